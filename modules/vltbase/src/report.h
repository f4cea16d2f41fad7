#pragma once
// Reports of the module's own checks: a smart assertion with a fixed
// condition text and the source position, for checks whose condition is
// known to have failed at the point of the report.
#include "vlt_assert/smartassert.h"

#define VLT_REPORT(text) \
  ::vlt::smartassert::SmartAssert(text).setFileContext(__FILE__, __LINE__).VLT_ASSERT_A
