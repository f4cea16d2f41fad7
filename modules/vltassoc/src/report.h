#pragma once
// Reports of filer calls that did not succeed, on the host's VLT_REPORT.
#include "vlt_assert/report.h"

// Reports a filer call that did not succeed under its text; the caller goes on.
#define VLT_ASSOC_REPORT_IF(call, text)                            \
  if (const ::Acad::ErrorStatus vlt_assoc_es_ = (call);            \
      vlt_assoc_es_ == ::Acad::eOk) {                              \
  } else                                                           \
    VLT_REPORT(text).addValue(static_cast<int>(vlt_assoc_es_), "errorStatus")
