#pragma once
// Reports of checks whose condition is known to have failed where they are
// made: a smart assertion with a fixed condition text and the source
// position; values and a level may follow as with VLT_ASSERT.
#include "vlt_assert/smartassert.h"

#define VLT_DOC_REPORT(text) \
  ::vlt::smartassert::SmartAssert(text).setFileContext(__FILE__, __LINE__).VLT_ASSERT_A

// The report when `condition` is false (the report's text is `text`, not the
// condition's source).
#define VLT_DOC_REPORT_IF(condition, text) \
  if (condition) {                         \
  } else                                   \
    VLT_DOC_REPORT(text)
