#pragma once
// Runs a program with an argument vector (no shell between), found through
// PATH when its name has no slash, and waits for it. False when it could not
// be started or did not end with status 0.
#include <string>
#include <vector>

namespace vlt::assoc {

bool runProgram(const std::vector<std::string>& argv);

}  // namespace vlt::assoc
