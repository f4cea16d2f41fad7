#pragma once
// The report handler for hosts with a user interface: shows each assertion in
// a message box (in the stand-in host: a recorded, non-blocking one).
#include "vlt_assert/context.h"

void vlt_assert_mfc_handler(const vlt::smartassert::SmartAssertContext& context);
