#pragma once
// A smart assertion under a given condition text, for checks whose text
// names members of the original layout; values and a level may follow.
#include "vlt_assert/smartassert.h"

#define VLT_ASSOC_REPORT(text) ::vlt::smartassert::SmartAssert(text).setFileContext(__FILE__, __LINE__)

// Reports a filer call that did not succeed under its text; the caller goes on.
#define VLT_ASSOC_REPORT_IF(call, text)                            \
  if (const ::Acad::ErrorStatus vlt_assoc_es_ = (call);            \
      vlt_assoc_es_ == ::Acad::eOk) {                              \
  } else                                                           \
    VLT_ASSOC_REPORT(text).addValue(static_cast<int>(vlt_assoc_es_), "errorStatus")
