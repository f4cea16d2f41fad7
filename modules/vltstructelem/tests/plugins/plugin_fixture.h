#pragma once
// The plug-in tests: the module fixture with every assertion level reported
// (the base module silences the lower ones when it is loaded; the record
// checks of plug-ins report at the debug level).
#include "fixture.h"

#include "vlt_assert/smartassert.h"

namespace vlt::be::test {

class PluginTest : public StructElemTest {
 protected:
  PluginTest() { vlt::smartassert::SmartAssert::unignore_all_levels(); }
};

}  // namespace vlt::be::test
