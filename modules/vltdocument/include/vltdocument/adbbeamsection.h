#pragma once
// The beam-section records of the analysis database, as stored (little-
// endian, 32-bit words): the current record and the older one it replaced.
#include <cstdint>

namespace vlt {

// One cross-section entry of a beam: the entry's index, its profile number,
// its type word, the packed hinge word (work law × 65536 + hinge bits) and
// the absolute position along the beam.
struct tagADB_BEAM_SCT {
  std::uint32_t index;
  std::uint32_t iprof;
  std::uint32_t ityp;
  std::int32_t itp2;
  float x;
};
using typeADB_BEAM_SCT = tagADB_BEAM_SCT;
static_assert(sizeof(tagADB_BEAM_SCT) == 20);

// The older section record: twelve words, of which the last four are the
// profile number, the type word, the packed hinge word and the position.
struct ABSCHN {
  std::int32_t words[8];
  std::int32_t iprof;
  std::int32_t ityp;
  std::int32_t itp2;
  float x;
};
static_assert(sizeof(ABSCHN) == 48);

}  // namespace vlt
