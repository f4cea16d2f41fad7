#pragma once
// A report handler for tests: while an AssertRecorder lives, every reported
// assertion is recorded (muted levels are not reported, so not recorded).
// Recorders nest; each one sees the assertions raised during its own life.
//
//   vlt::smartassert::testing::AssertRecorder asserts;
//   codeUnderTest();
//   EXPECT_EQ(asserts.count(), 1u);
//   EXPECT_EQ(asserts.last().expression(), "acadErrorStatusText(stat)");
#include "vlt_assert/context.h"

#include <cstddef>
#include <mutex>
#include <string_view>
#include <vector>

namespace vlt::smartassert::testing {

class AssertRecorder {
 public:
  AssertRecorder();
  ~AssertRecorder();
  AssertRecorder(const AssertRecorder&) = delete;
  AssertRecorder& operator=(const AssertRecorder&) = delete;

  std::size_t count() const;
  // The number of recorded assertions with exactly this expression text.
  std::size_t count(std::string_view expression) const;
  bool empty() const { return count() == 0; }

  std::vector<SmartAssertContext> records() const;
  // The latest assertion; an empty context when none was recorded.
  SmartAssertContext last() const;

  void clear();

 private:
  friend void recordAssertion(const SmartAssertContext& context);
  mutable std::mutex m_mutex;
  std::vector<SmartAssertContext> m_records;
};

// The handler behind the recorders (registered while any recorder lives).
void recordAssertion(const SmartAssertContext& context);

}  // namespace vlt::smartassert::testing
