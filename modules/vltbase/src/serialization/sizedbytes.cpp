/*
 * Moves byte blocks through a DWG filer. The writer puts a 32-bit count before the bytes, while
 * the readers expect the caller to have read that count already and to pass it as the length.
 */
#include "vltbase/sizedbytes.h"

#include "db/dwgfiler.h"

#include <algorithm>
#include <limits>

namespace vlt::serialization {

namespace {

constexpr std::uint32_t kSlice = 64 * 1024;

// Into `out` itself (a caller's buffer keeps its storage from one block to
// the next); empty again when the filer fails.
template <class Bytes>
Acad::ErrorStatus readInSlices(AcDbDwgFiler& filer, std::uint32_t length, Bytes& out) {
  out.clear();
  while (out.size() < length) {
    const std::size_t done = out.size();
    // Growing by slices ties memory to the bytes really read, not to the length claimed: 150000 is
    // read as 65536, 65536 and 18928.
    const std::size_t slice = std::min<std::size_t>(kSlice, length - done);
    out.resize(done + slice);
    const Acad::ErrorStatus es = filer.readBytes(out.data() + done, slice);
    if (es != Acad::eOk) {
      out.clear();
      return es;
    }
  }
  return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus readSizedBytes(AcDbDwgFiler& filer, std::uint32_t length, std::string& out) {
  return readInSlices(filer, length, out);
}

Acad::ErrorStatus readSizedBytes(AcDbDwgFiler& filer, std::uint32_t length, std::vector<std::uint8_t>& out) {
  return readInSlices(filer, length, out);
}

Acad::ErrorStatus writeSizedBytes(AcDbDwgFiler& filer, const std::string& bytes) {
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) return Acad::eInvalidInput;
  Acad::ErrorStatus es = filer.writeUInt32(static_cast<Adesk::UInt32>(bytes.size()));
  // An empty string is filed as the count 0 alone.
  if (es != Acad::eOk || bytes.empty()) return es;
  return filer.writeBytes(bytes.data(), bytes.size());
}

}  // namespace vlt::serialization
