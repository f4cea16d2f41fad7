#pragma once
// The visual settings of an analysis system: the defaults, in fifteen
// numbered steps so that settings stored by an older version get the
// defaults of every newer step, and record 10/100 that stores them:
//
//   int 1 (format), int version, int n, n packed colours (unsigned int
//   0xRRGGBBAA), int m, m sizes (float raw value, unsigned int flags), int k,
//   k switches (unsigned char)
//
// through the binary archives. The record holds raw sizes only.
#include "vltbase/archive.h"
#include "vltgeometry/settings.h"

#include <cstdint>

namespace vlt::detail {

// The base step (with reset only), then every step N with reset or when
// `version` is below N, then the sizes scaled by the raw value of size 1.
void setVisDefaults(vlt::settings::Settings& settings, std::uint32_t version, bool reset);
void writeVisSettings(const vlt::settings::Settings& settings, vlt::serialization::IOutArchive& archive);
// The stored version; 0 for a block not of this format, which is reported.
// A version above the container's is reported and nothing more read. Counts
// above the container's capacity are reported and their extra entries read
// and dropped; entries a short block does not hold keep their values.
std::int32_t readVisSettings(vlt::settings::Settings& settings, vlt::serialization::IInArchive& archive);

}  // namespace vlt::detail
