#pragma once
// The module's load-time registrations, in the order they are made (and
// undone in reverse): what the library does when it is loaded and released.
#include <string>
#include <vector>

namespace vlt::assoc {

// The names of the steps: factory keys and kind ids, in order.
std::vector<std::string> moduleRegistrationNames();
// What loading and releasing the library run.
void makeModuleRegistrations();
void undoModuleRegistrations();

}  // namespace vlt::assoc
