#pragma once
// Reports a smart assertion with a given expression text (for checks whose
// text is not the C++ condition tested), at the source position.
#include "vlt_assert/smartassert.h"

#define VLT_STRUCT_REPORT(text) ::vlt::smartassert::SmartAssert(text).setFileContext(__FILE__, __LINE__)
