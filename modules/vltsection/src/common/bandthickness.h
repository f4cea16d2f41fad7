#pragma once
// The thickness of the band the panel and the weld draw: the float of their
// record's word 8. An empty record takes the member's default; so does one
// too short to hold the word, with a report.
#include <cstring>

#include "vlt_assert/smartassert.h"
#include "vltadbaccess/blob.h"

namespace vlt::ck {

inline double bandThickness(const vlt::Blob& record, double fallback) {
  constexpr std::uint32_t kOffset = 8 * 4;
  if (record.empty()) return fallback;
  VLT_ASSERT(record.size() >= kOffset + 4);
  if (record.size() < kOffset + 4) return fallback;
  float thickness = 0;
  std::memcpy(&thickness, record.data() + kOffset, sizeof thickness);
  return thickness;
}

}  // namespace vlt::ck
