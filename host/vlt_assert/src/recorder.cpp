#include "vlt_assert/recorder.h"

#include "vlt_assert/smartassert.h"

#include <algorithm>

namespace vlt::smartassert::testing {
namespace {

struct Live {
  std::mutex mutex;
  std::vector<AssertRecorder*> recorders;
};

Live& live() {
  static Live instance;
  return instance;
}

}  // namespace

void recordAssertion(const SmartAssertContext& context) {
  auto& l = live();
  std::lock_guard lock(l.mutex);
  for (AssertRecorder* recorder : l.recorders) {
    std::lock_guard own(recorder->m_mutex);
    recorder->m_records.push_back(context);
  }
}

AssertRecorder::AssertRecorder() {
  auto& l = live();
  std::lock_guard lock(l.mutex);
  l.recorders.push_back(this);
  SmartAssert::regHandlerFn(&recordAssertion);
}

AssertRecorder::~AssertRecorder() {
  auto& l = live();
  std::lock_guard lock(l.mutex);
  std::erase(l.recorders, this);
  if (l.recorders.empty()) SmartAssert::unregHandlerFn(&recordAssertion);
}

std::size_t AssertRecorder::count() const {
  std::lock_guard lock(m_mutex);
  return m_records.size();
}

std::size_t AssertRecorder::count(std::string_view expression) const {
  std::lock_guard lock(m_mutex);
  return static_cast<std::size_t>(
      std::count_if(m_records.begin(), m_records.end(),
                    [&](const SmartAssertContext& c) { return c.expression() == expression; }));
}

std::vector<SmartAssertContext> AssertRecorder::records() const {
  std::lock_guard lock(m_mutex);
  return m_records;
}

SmartAssertContext AssertRecorder::last() const {
  std::lock_guard lock(m_mutex);
  return m_records.empty() ? SmartAssertContext{} : m_records.back();
}

void AssertRecorder::clear() {
  std::lock_guard lock(m_mutex);
  m_records.clear();
}

}  // namespace vlt::smartassert::testing
