#pragma once
// The module's retired operations, reported on the host's VLT_REPORT.
#include "vlt_assert/report.h"

// A retired operation: reports "DEACTIVATED" and does nothing else.
#define VLT_LOADS_DEACTIVATED() VLT_REPORT("false").debug("DEACTIVATED")
