#pragma once
// A failing host status reported through the smart assertion
// "acadErrorStatusText(stat)" with its value; eOk reports nothing.
#include "core/acad_status.h"
#include "vlt_assert/smartassert.h"

namespace vlt::ck {

inline void reportStatus(Acad::ErrorStatus es) {
  if (es == Acad::eOk) return;
  vlt::smartassert::SmartAssert("acadErrorStatusText(stat)")
      .setFileContext(__FILE__, __LINE__)
      .addValue(static_cast<int>(es), "stat");
}

}  // namespace vlt::ck
