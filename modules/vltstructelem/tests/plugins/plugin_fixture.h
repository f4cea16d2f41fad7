#pragma once
// The plug-in tests: the module fixture with every assertion level reported
// while a test runs (the base module silences the lower ones when it is
// loaded, so the levels are opened once the modules stand loaded; the
// record checks of plug-ins report at the debug level). The levels silenced
// before are silenced again after the test.
#include "fixture.h"

#include "vlt_assert/smartassert.h"

#include <array>

namespace vlt::be::test {

class PluginTest : public StructElemTest {
 protected:
  void SetUp() override {
    StructElemTest::SetUp();
    for (std::size_t i = 0; i < kLevels.size(); ++i) m_muted[i] = Assert::is_level_ignored(kLevels[i]);
    Assert::unignore_all_levels();
  }
  void TearDown() override {
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
      if (m_muted[i]) Assert::ignore_level(kLevels[i]);
    }
    StructElemTest::TearDown();
  }

 private:
  using Assert = vlt::smartassert::SmartAssert;
  static constexpr std::array<vlt::smartassert::AssertionLevel, 4> kLevels{
      vlt::smartassert::lvl_debug, vlt::smartassert::lvl_warning, vlt::smartassert::lvl_error,
      vlt::smartassert::lvl_fatal};
  std::array<bool, 4> m_muted{};
};

}  // namespace vlt::be::test
