// The drawing files' checksum: the standard check value, and the same
// result as a bit-at-a-time CRC for every length and start, whole or in
// pieces.
#include "db/drawingfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

std::uint32_t bitwise(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0) {
  crc = ~crc;
  for (std::uint8_t b : bytes) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  return ~crc;
}

TEST(Crc32, MatchesTheStandardAndABitwiseCrc) {
  constexpr std::string_view kCheck = "123456789";
  EXPECT_EQ(vlt::host::crc32(std::span(reinterpret_cast<const std::uint8_t*>(kCheck.data()), kCheck.size())),
            0xCBF43926u);
  EXPECT_EQ(vlt::host::crc32({}), 0u);
  std::vector<std::uint8_t> bytes(100);
  std::uint32_t x = 12345;
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>((x = x * 1103515245u + 12345u) >> 24);
  const std::span<const std::uint8_t> all(bytes);
  for (std::size_t start = 0; start < 9; ++start) {
    for (std::size_t n = 0; start + n <= bytes.size(); ++n) {
      const auto piece = all.subspan(start, n);
      ASSERT_EQ(vlt::host::crc32(piece), bitwise(piece)) << start << " " << n;
    }
  }
  // In pieces, each continuing the last.
  for (std::size_t cut = 0; cut <= bytes.size(); cut += 7)
    EXPECT_EQ(vlt::host::crc32(all.subspan(cut), vlt::host::crc32(all.first(cut))), bitwise(all)) << cut;
}

}  // namespace
