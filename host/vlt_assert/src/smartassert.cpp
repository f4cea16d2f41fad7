#include "vlt_assert/smartassert.h"

#include "core/textcodec.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

namespace vlt::smartassert {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<HandlerFn> handlers;
  std::set<int> ignored;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

// Set while this thread runs report handlers: an assertion raised by a
// handler goes to stderr only, so that a faulty handler cannot recurse.
thread_local bool t_reporting = false;

void reportToStderr(const SmartAssertContext& context) {
  const std::string text = vlt::host::wideToUtf8(context.reportText());
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
}

}  // namespace

SmartAssert::SmartAssert(const std::string& expression) : m_context(expression) {}

SmartAssert::~SmartAssert() {
  try {
    std::vector<HandlerFn> handlers;
    {
      auto& r = registry();
      std::lock_guard lock(r.mutex);
      if (r.ignored.count(static_cast<int>(m_context.level()))) return;
      handlers = r.handlers;
    }
    if (t_reporting || handlers.empty()) {
      reportToStderr(m_context);
      return;
    }
    t_reporting = true;
    for (HandlerFn handler : handlers) {
      try {
        handler(m_context);
      } catch (...) {
        // A handler's failure must not reach the code that asserted.
      }
    }
    t_reporting = false;
  } catch (...) {
    t_reporting = false;
  }
}

SmartAssert& SmartAssert::setFileContext(const std::string& file, int line) {
  m_context.setFileContext(file, line);
  return *this;
}

SmartAssert& SmartAssert::printValue(const std::string& value, const std::string& name) {
  // Value texts may carry any character: they are taken as UTF-8.
  m_context.addValuePair(widen(name), vlt::host::utf8ToWide(value));
  return *this;
}

SmartAssert& SmartAssert::debug(const std::string& message) { return level(lvl_debug, message); }
SmartAssert& SmartAssert::warning(const std::string& message) {
  return level(lvl_warning, message);
}
SmartAssert& SmartAssert::error(const std::string& message) { return level(lvl_error, message); }
SmartAssert& SmartAssert::fatal(const std::string& message) { return level(lvl_fatal, message); }

SmartAssert& SmartAssert::level(AssertionLevel level, const std::string& message) {
  m_context.setLevel(level);
  m_context.setMessage(message);
  return *this;
}

void SmartAssert::regHandlerFn(HandlerFn handler) {
  if (!handler) return;
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  if (std::find(r.handlers.begin(), r.handlers.end(), handler) == r.handlers.end())
    r.handlers.push_back(handler);
}

void SmartAssert::unregHandlerFn(HandlerFn handler) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  std::erase(r.handlers, handler);
}

bool SmartAssert::isHandlerRegistered(HandlerFn handler) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  return std::find(r.handlers.begin(), r.handlers.end(), handler) != r.handlers.end();
}

void SmartAssert::ignore_level(AssertionLevel level) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.ignored.insert(static_cast<int>(level));
}

void SmartAssert::unignore_level(AssertionLevel level) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.ignored.erase(static_cast<int>(level));
}

void SmartAssert::unignore_all_levels() {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.ignored.clear();
}

bool SmartAssert::is_level_ignored(AssertionLevel level) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  return r.ignored.count(static_cast<int>(level)) != 0;
}

}  // namespace vlt::smartassert
