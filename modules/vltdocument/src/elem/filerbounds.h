#pragma once
// Bounds of counts and sizes read from a DWG filer: the data left to read,
// when the filer can tell it (the host's binary filer, which every drawing,
// undo and clone path uses).
#include "db/binarydwgfiler.h"

#include <cstdint>
#include <optional>

namespace vlt::elem::detail {

inline std::optional<std::uint64_t> dataLeft(const AcDbDwgFiler& filer) {
  const auto* binary = dynamic_cast<const vlt::host::BinaryDwgFiler*>(&filer);
  if (binary == nullptr) return std::nullopt;
  const auto position = static_cast<std::uint64_t>(binary->tell());
  const std::uint64_t size = binary->bytes().size();
  return position < size ? size - position : 0;
}

// Whether `count` items of at least `itemSize` bytes each can still follow.
inline bool fitsInData(const AcDbDwgFiler& filer, std::uint64_t count, std::uint64_t itemSize) {
  const std::optional<std::uint64_t> left = dataLeft(filer);
  return !left || count <= *left / (itemSize == 0 ? 1 : itemSize);
}

}  // namespace vlt::elem::detail
