#pragma once
// The ";"-separated lists of the settings texts.
#include "mfc/cstring.h"

#include <vector>

namespace vlt::carpet {

// Every piece between the separators, empty ones included; the part after
// the last ";" is the last entry.
std::vector<CString> splitEntries(const CString& text);

}  // namespace vlt::carpet
