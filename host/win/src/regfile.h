#pragma once
// The registry file: the tree as JSON text and back.
#include "regtree.h"

#include <cstdint>
#include <string>

namespace vlt::host::detail {

// The tree as the file holds it; volatile keys only when `withVolatile`
// (they are then marked "volatile").
std::string serializeRegistry(const RegistryTree& tree, bool withVolatile);

// A larger file is not read: the parsed tree takes many times its size.
inline constexpr std::uintmax_t kMaxRegistryFileSize = std::uintmax_t{64} << 20;

// Parses `text` into `tree` (cleared first); false with the reason in
// `error` when the text is not a registry file of this format (also when
// it nests deeper than the parser goes). Never throws.
bool parseRegistry(const std::string& text, RegistryTree& tree, std::string& error);

}  // namespace vlt::host::detail
