#pragma once
// A note (message level 1) on the command line for the utility library.
#include "mfc/cstring.h"

namespace vlt::base {
void writeNote(const CString& message);
}
