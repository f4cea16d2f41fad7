#include "acad/commandline.h"

#include "core/textcodec.h"
#include "core/wformat.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>

namespace vlt::host {
namespace {

struct Line {
  std::mutex mutex;
  std::shared_ptr<const CommandLineSink> sink;  // null: stdout
};

Line& line() {
  static Line instance;
  return instance;
}

void writeStdout(std::wstring_view text) {
  const std::string bytes = wideToUtf8(text);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

CommandLineSink setCommandLineSink(CommandLineSink sink) {
  auto& l = line();
  std::lock_guard lock(l.mutex);
  std::shared_ptr<const CommandLineSink> previous = std::move(l.sink);
  l.sink = sink ? std::make_shared<const CommandLineSink>(std::move(sink)) : nullptr;
  return previous ? *previous : CommandLineSink{};
}

void writeCommandLine(std::wstring_view text) {
  std::shared_ptr<const CommandLineSink> sink;
  {
    auto& l = line();
    std::lock_guard lock(l.mutex);
    sink = l.sink;
  }
  if (sink)
    (*sink)(text);
  else
    writeStdout(text);
}

struct CommandLineCapture::State {
  mutable std::mutex mutex;
  std::vector<std::wstring> writes;
};

CommandLineCapture::CommandLineCapture() : m_state(std::make_shared<State>()) {
  std::weak_ptr<State> weak = m_state;
  m_previous = setCommandLineSink([weak](std::wstring_view text) {
    if (auto state = weak.lock()) {
      std::lock_guard lock(state->mutex);
      state->writes.emplace_back(text);
    }
  });
}

CommandLineCapture::~CommandLineCapture() { setCommandLineSink(std::move(m_previous)); }

std::wstring CommandLineCapture::text() const {
  std::lock_guard lock(m_state->mutex);
  std::wstring all;
  for (const auto& w : m_state->writes) all += w;
  return all;
}

std::vector<std::wstring> CommandLineCapture::writes() const {
  std::lock_guard lock(m_state->mutex);
  return m_state->writes;
}

void CommandLineCapture::clear() {
  std::lock_guard lock(m_state->mutex);
  m_state->writes.clear();
}

}  // namespace vlt::host

int acutPrintf(const ACHAR* format, ...) {
  if (!format) return -1;
  va_list args;
  va_start(args, format);
  const std::wstring text = vlt::host::vformatWide(format, args);
  va_end(args);
  vlt::host::writeCommandLine(text);
  return static_cast<int>(text.size());
}
