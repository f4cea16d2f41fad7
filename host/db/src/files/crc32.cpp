// The checksum of drawing files: CRC-32 (the reflected polynomial
// 0xEDB88320, as zip and PNG use it), computed by libdeflate, which picks
// at run time the processor's carry-less multiply where it has one and a
// table-driven loop elsewhere.
#include "db/drawingfile.h"

#include <libdeflate.h>

namespace vlt::host {

std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
  // The library answers its initial value for a null buffer, whatever the
  // running value: nothing to add keeps it.
  if (bytes.empty()) return crc;
  return libdeflate_crc32(crc, bytes.data(), bytes.size());
}

}  // namespace vlt::host
