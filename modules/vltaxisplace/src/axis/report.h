#pragma once
// The module's reports: a smart assertion named by its expression text, that
// records and reports and lets the operation go on.
#include "vlt_assert/smartassert.h"

#define VLT_AX_REPORT(text) ::vlt::smartassert::SmartAssert(text).setFileContext(__FILE__, __LINE__)
