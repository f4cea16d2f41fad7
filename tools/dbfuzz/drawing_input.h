#pragma once
// Fuzz inputs that start like a binary drawing get their body length and
// checksum made to match, so that changed bytes reach the sections and
// records rather than stopping at the checksum (the tests show that a
// wrong length or checksum is refused).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "db/drawingfile.h"

namespace vlt::fuzz {

inline constexpr char kDrawingMagic[8] = {'V', 'L', 'T', 'D', 'W', 'G', '\r', '\n'};

inline bool looksLikeDrawing(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= sizeof kDrawingMagic && std::memcmp(bytes.data(), kDrawingMagic, sizeof kDrawingMagic) == 0;
}

inline std::vector<std::uint8_t> withMatchingChecksum(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kBodyLengthAt = 8 + 4 + 4 + 4;
  constexpr std::size_t kPrologueSize = kBodyLengthAt + 8;
  std::vector<std::uint8_t> bytes(data, data + size);
  if (bytes.size() < kPrologueSize + 4 || !looksLikeDrawing(bytes)) return bytes;
  auto put = [&](std::size_t at, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  const std::size_t body = bytes.size() - kPrologueSize - 4;
  put(kBodyLengthAt, body, 8);
  put(kPrologueSize + body, vlt::host::crc32(std::span<const std::uint8_t>(bytes).first(kPrologueSize + body)), 4);
  return bytes;
}

}  // namespace vlt::fuzz
