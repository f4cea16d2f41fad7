#pragma once
// The module's own instance handle (its resources).
#include "core/wintypes.h"

namespace vlt::roadway {
HINSTANCE moduleInstance();
}
