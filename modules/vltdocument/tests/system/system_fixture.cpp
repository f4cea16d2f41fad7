/*
 * Builds system and unit records as raw bytes, placing chosen fields with putValue at their
 * offsets and leaving the rest of the system record zero.
 */
#include "system_fixture.h"

#include <cstddef>

namespace vlt::doc::test {

std::vector<std::uint8_t> systemRecord(std::int32_t iprob, std::int32_t iachs, float unit, std::size_t size) {
  std::vector<std::uint8_t> bytes(size, 0);
  putValue(bytes, offsetof(tagADB_SYST, iprob), iprob);
  putValue(bytes, offsetof(tagADB_SYST, iachs), iachs);
  putValue(bytes, offsetof(tagADB_SYST, igdiv), std::int32_t{250});
  const std::size_t frame = offsetof(tagADB_SYST, m_tg);
  putValue(bytes, frame + 12, unit);
  putValue(bytes, frame + 28, 1.0f);
  putValue(bytes, frame + 44, 1.0f);
  // putValue grows the vector for a field beyond `size`, so a short record such as 14 bytes is cut
  // back here.
  bytes.resize(size);
  return bytes;
}

std::vector<std::uint8_t> unitRecord(std::int32_t version, std::int32_t unit, double factor) {
  std::vector<std::uint8_t> bytes;
  putValue(bytes, 0, version);
  putValue(bytes, 4, unit);
  putValue(bytes, 8, factor);
  return bytes;
}

}  // namespace vlt::doc::test
