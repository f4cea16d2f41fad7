#pragma once
// Reports a smart assertion with a given expression text (for checks whose
// text is not the C++ condition tested), at the source position.
#include "vlt_assert/smartassert.h"

#define VLT_LOADS_REPORT(text) ::vlt::smartassert::SmartAssert(text).setFileContext(__FILE__, __LINE__)
// A retired operation: reports "DEACTIVATED" and does nothing else.
#define VLT_LOADS_DEACTIVATED() VLT_LOADS_REPORT("false").debug("DEACTIVATED")
