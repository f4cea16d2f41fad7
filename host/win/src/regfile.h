#pragma once
// The registry file: the tree as JSON text and back.
#include "regtree.h"

#include <string>

namespace vlt::host::detail {

// The tree as the file holds it; volatile keys only when `withVolatile`
// (they are then marked "volatile").
std::string serializeRegistry(const RegistryTree& tree, bool withVolatile);

// Parses `text` into `tree` (cleared first); false with the reason in
// `error` when the text is not a registry file of this format.
bool parseRegistry(const std::string& text, RegistryTree& tree, std::string& error);

}  // namespace vlt::host::detail
