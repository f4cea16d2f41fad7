#pragma once
// Where the runtime prints its messages to the user.
#include <string_view>

namespace vlt::host::rx {

// Prints one line on the host's command line.
void printHostLine(std::wstring_view text);

}  // namespace vlt::host::rx
