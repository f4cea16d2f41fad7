#pragma once
// The listings' lines: formatted to their length (never past a buffer) and
// printed on the command line one by one with "%s\n".
#include <string>
#include <vector>

namespace vlt::structmodel {

// printf-style formatting of a wide text, the result as long as it needs.
std::wstring formatLine(const wchar_t* format, ...);
void printLines(const std::vector<std::wstring>& lines);

}  // namespace vlt::structmodel
