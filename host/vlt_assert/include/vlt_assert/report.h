#pragma once
// Reports where a check's condition is known to have failed, under a text
// of the caller's (for checks whose text is not the C++ condition tested).
#include "vlt_assert/smartassert.h"

// VLT_REPORT(text): a smart assertion under `text` at the source position;
// values and a level may follow as with VLT_ASSERT.
#define VLT_REPORT(text) \
  ::vlt::smartassert::SmartAssert(text).setFileContext(__FILE__, __LINE__).VLT_ASSERT_A

// VLT_REPORT_IF(condition, text): the report under `text` when `condition` is false.
#define VLT_REPORT_IF(condition, text) \
  if (condition) {                     \
  } else                               \
    VLT_REPORT(text)
