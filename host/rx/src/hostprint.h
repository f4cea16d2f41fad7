#pragma once
// Where the runtime prints its messages to the user.
#include <string_view>

namespace vlt::host::rx {

// Prints one line of host output (stderr).
void printHostLine(std::wstring_view text);

}  // namespace vlt::host::rx
