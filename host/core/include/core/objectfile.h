#pragma once
// The loaded object (a shared object or the program) whose segments hold an
// address, found from the dynamic loader's program headers. Unlike dladdr it
// searches no symbol table, so a look-up costs one pass over the loaded
// objects however many symbols they have (dladdr takes most of a
// millisecond in a module of the size of the reinforcement module).
#include <optional>
#include <string>

namespace vlt::host {

// The file name the dynamic loader gives the object that holds `address`
// (its link map's name: empty for the program itself); none when no loaded
// object holds it.
std::optional<std::string> objectFileOf(const void* address);

}  // namespace vlt::host
