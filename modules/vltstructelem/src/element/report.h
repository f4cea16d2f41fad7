#pragma once
// An assertion of a failed call, named by the call's text (the call is not
// made again to report it).
namespace vlt::be {

void reportFailed(const char* expression, const char* file, int line);

}  // namespace vlt::be

#define VLT_BE_REPORT(expression) ::vlt::be::reportFailed((expression), __FILE__, __LINE__)
