#pragma once
// Reading the words of an analysis-database record; the caller checks the
// record holds them.
#include "vltadbaccess/blob.h"

#include <cstdint>
#include <cstring>

namespace vlt::axis {

inline std::int32_t int32At(const vlt::Blob& b, std::size_t offset) {
  std::int32_t v = 0;
  std::memcpy(&v, b.data() + offset, sizeof v);
  return v;
}
inline float floatAt(const vlt::Blob& b, std::size_t offset) {
  float v = 0;
  std::memcpy(&v, b.data() + offset, sizeof v);
  return v;
}
// The record's kind (its first word); records shorter than it have none.
inline bool hasKind(const vlt::Blob& b, std::int32_t kind) { return b.size() >= 4 && int32At(b, 0) == kind; }

}  // namespace vlt::axis
