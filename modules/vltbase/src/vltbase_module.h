#pragma once
// Module-wide state of the library itself.
#include "core/wintypes.h"

namespace vlt::base {
// The library's own instance handle (its resources).
HINSTANCE moduleResourceHandle();
// The host's resource handle at the time the library was attached.
HINSTANCE defaultResourceHandle();
}  // namespace vlt::base
