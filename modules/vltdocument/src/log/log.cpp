/*
 * Messages sent through the free log functions go to the listeners of the named channel and then
 * to those of "default", so a listener there hears the other channels too. Channels come into
 * being on first use and sit in one shared table, which makeLogs sets up and destroyLogs gives up.
 * LogStream gathers text into lines and sends them down the same path.
 */
#include "vltdocument/log.h"

#include "common/modulestatic.h"
#include "core/textcodec.h"
#include "entry/statics.h"

namespace vlt {
namespace {

using Channels = std::map<std::string, std::shared_ptr<Log>>;

constinit vlt::doc::ModuleStatic<Channels> g_channels;

Channels& channels() { return g_channels.get(); }

// Null until setGetAcApDocumentNameFn sets it; listeners then get an empty document name.
std::wstring (*g_documentName)() = nullptr;

// The channel of that name, made empty when new.
std::shared_ptr<Log> channel(const std::string& name) {
  // A new name gets a null pointer here, filled on the next line; logging to an unknown name thus
  // also adds its channel.
  std::shared_ptr<Log>& slot = channels()[name];
  if (!slot) slot = std::make_shared<Log>();
  return slot;
}

}  // namespace

std::wstring to_string(LogLevel level) {
  switch (level) {
    case LogLevel::INFO: return L"INFO";
    case LogLevel::WARNING: return L"WARNING";
    case LogLevel::DEBUG: return L"DEBUG";
    case LogLevel::ERROR: return L"ERROR";
    case LogLevel::FATAL: return L"FATAL";
  }
  return L"unknown";
}

void Log::log(const std::string& channelName, LogLevel level, const std::string& message) const {
  const std::string document = g_documentName != nullptr ? vlt::host::wideToAnsi(g_documentName()) : std::string();
  // Copies: a listener may attach listeners while it is called.
  const Listeners all = listeners_;
  for (const auto& listener : all) listener->onLog(document, channelName, level, message);
  // Looked up after the first round, so a listener attached to this level during that round still
  // gets this message.
  auto it = byLevel_.find(level);
  if (it == byLevel_.end()) return;
  const Listeners some = it->second;
  for (const auto& listener : some) listener->onLog(document, channelName, level, message);
}

void Log::addListener(std::shared_ptr<ILogListener> listener) {
  // Null is dropped here, so the delivery loops can call their listeners without a test.
  if (listener) listeners_.insert(std::move(listener));
}

void Log::addListener(LogLevel level, std::shared_ptr<ILogListener> listener) {
  if (listener) byLevel_[level].insert(std::move(listener));
}

void log(const std::string& channelName, LogLevel level, const std::string& message) {
  // The channels are held while they deliver: a listener may clear the table.
  channel(channelName)->log(channelName, level, message);
  // The message keeps its own channel name, which tells a listener on "default" where it came
  // from. The test keeps a message for "default" itself from being delivered twice.
  if (channelName != "default") channel("default")->log(channelName, level, message);
}

void log(LogLevel level, const std::string& message) { log("default", level, message); }

void addLogListener(const std::string& channelName, std::shared_ptr<ILogListener> listener) {
  channel(channelName)->addListener(std::move(listener));
}

void addLogListener(std::shared_ptr<ILogListener> listener) { addLogListener("default", std::move(listener)); }

void addListener(const std::string& channelName, ILogListener* listener) {
  // Takes ownership: the listener is deleted with its last holder, so the caller must neither
  // delete it nor pass the same pointer again, which would start a second count.
  std::shared_ptr<ILogListener> owned(listener);
  addLogListener(channelName, std::move(owned));
}

void addListener(ILogListener* listener) { addListener("default", listener); }

void clearLogs() { channels().clear(); }

void setGetAcApDocumentNameFn(std::wstring (*function)()) { g_documentName = function; }

LogStream::~LogStream() { flush(); }

// With "ab" pending, appending "c\nd" logs "abc" and leaves "d" pending until a line break, a
// flush or the destructor.
void LogStream::append(const std::string& text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) {
      pending_.append(text, begin, std::string::npos);
      return;
    }
    pending_.append(text, begin, end - begin);
    flush();
    begin = end + 1;
  }
}

void LogStream::flush() {
  if (pending_.empty()) return;
  std::string line;
  // Emptied before the call, so text that a listener appends to this stream meanwhile starts a new
  // line.
  line.swap(pending_);
  vlt::log(channel_, level_, line);
}

}  // namespace vlt

namespace vlt::doc::statics {
void makeLogs() { g_channels.make(); }
void destroyLogs() { g_channels.destroy(); }
}  // namespace vlt::doc::statics
