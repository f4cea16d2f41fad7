#pragma once
// The module's string table.
#include "mfc/cstring.h"

namespace vlt::loads {

// The text of the load type of loads whose type varies.
inline constexpr unsigned kTextVaries = 92;

// Text `id` of the module's table in the current language (empty when none).
CString moduleText(unsigned id);

}  // namespace vlt::loads
