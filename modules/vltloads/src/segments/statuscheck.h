#pragma once
// The status check of the tendon curves' records: a status other than eOk
// is reported as "errorStatus" with the status and its host text, and the
// operation ends with it.
#include "core/acad_status.h"
#include "db/dwgfiler.h"
#include "report.h"
#include "vlt_assert/status_check.h"

#include <string>

namespace vlt::seg::detail {

inline void reportStatus(Acad::ErrorStatus es, const char* file, int line) {
  const wchar_t* text = acadErrorStatusText(es);
  ::vlt::smartassert::SmartAssert("errorStatus")
      .setFileContext(file, line)
      .addValue(static_cast<int>(es), "errorStatus")
      .addValue(std::wstring(text != nullptr ? text : L""), "text");
}

}  // namespace vlt::seg::detail

#define VLT_SEG_CHECK(expr)                                                   \
  do {                                                                        \
    if (const ::Acad::ErrorStatus vlt_seg_es_ = (expr); vlt_seg_es_ != ::Acad::eOk) { \
      ::vlt::seg::detail::reportStatus(vlt_seg_es_, __FILE__, __LINE__);      \
      return vlt_seg_es_;                                                     \
    }                                                                         \
  } while (false)

// A read under the check: the call's status, then the filer's.
#define VLT_SEG_READ(filer, call)                  \
  do {                                             \
    VLT_SEG_CHECK((filer).call);                   \
    VLT_SEG_CHECK((filer).filerStatus());          \
  } while (false)
