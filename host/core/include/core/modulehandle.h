#pragma once
// Module handles: the dynamic loader's handle of a loaded shared object,
// shared by the module loader functions, resources and string tables.
#include "core/wintypes.h"

#include <filesystem>

namespace vlt::host {

// The handle of the shared object that contains `address` (a function or
// variable of it); the main program's handle for addresses in the program.
HMODULE moduleHandleOf(const void* address);

// The file of a loaded module; empty when the handle is unknown.
std::filesystem::path modulePath(HMODULE module);

}  // namespace vlt::host
