#pragma once
// The association records' reports in their own texts: a failed filer call
// with its status, another end word with both words.
#include "report.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/kithooks.h"

namespace vlt::assoc {

inline vlt::kit::Hooks recordReports() {
  vlt::kit::Hooks hooks = vlt::kit::baseHooks();
  hooks.failedCall = [](Acad::ErrorStatus es) {
    VLT_REPORT("errorStatus").addValue(static_cast<int>(es), "errorStatus");
  };
  hooks.endWordMismatch = [](unsigned found, unsigned expected, const char*, const char*) {
    const Adesk::UInt32 magic = found;
    const Adesk::UInt32 kMagic = expected;
    VLT_ASSERT(magic == kMagic)(magic)(kMagic);
  };
  return hooks;
}

}  // namespace vlt::assoc
