#pragma once
// Bounds of counts and sizes read from a DWG filer: held against the data
// left to read, when the filer can tell it (the host's binary filer, which every drawing,
// undo and clone path uses).
#include "db/binarydwgfiler.h"

#include <cstdint>

namespace vlt::elem::detail {

// Whether `count` items of at least `itemSize` bytes each (in the filer's
// fixed encoding) can still follow.
inline bool fitsInData(const AcDbDwgFiler& filer, std::uint64_t count, std::uint64_t itemSize) {
  const vlt::host::BinaryDwgFiler* binary = vlt::host::binaryFilerOf(filer);
  return binary == nullptr || binary->mayHold(count, itemSize);
}

}  // namespace vlt::elem::detail
