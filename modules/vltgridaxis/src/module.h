#pragma once
// The module as a library: its resource handle (its string table) and its
// texts.
#include "core/wintypes.h"
#include "mfc/cstring.h"

namespace vlt::gridaxis {

HINSTANCE moduleInstance();
// Text `id` of the module's string table in the host's language.
CString moduleText(unsigned id);

}  // namespace vlt::gridaxis
