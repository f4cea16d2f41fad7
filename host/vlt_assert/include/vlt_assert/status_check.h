#pragma once
// The check after a host call: a status other than eOk raises a smart
// assertion, with the expression text "acadErrorStatusText(stat)", the source
// position and the status as the value "stat", but only when the host has no
// text for that status. The caller deals with the status itself.
//
//   Acad::ErrorStatus es = filer->writeInt32(v);
//   VLT_ASSERT_STATUS(es);
#include "core/acad_status.h"
#include "vlt_assert/smartassert.h"

namespace vlt::smartassert {

// True when `status` must be reported: not eOk and unknown to the host.
inline bool statusNeedsReport(Acad::ErrorStatus status) {
  return status != Acad::eOk && acadErrorStatusText(status) == nullptr;
}

}  // namespace vlt::smartassert

#define VLT_ASSERT_STATUS(stat)                                                   \
  if (const ::Acad::ErrorStatus vlt_assert_stat_ = (stat);                        \
      !::vlt::smartassert::statusNeedsReport(vlt_assert_stat_)) {                 \
  } else                                                                          \
    ::vlt::smartassert::SmartAssert("acadErrorStatusText(stat)")                  \
        .setFileContext(__FILE__, __LINE__)                                       \
        .addValue(static_cast<int>(vlt_assert_stat_), "stat")                     \
        .VLT_ASSERT_A
