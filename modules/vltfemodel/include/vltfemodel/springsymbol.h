#pragma once
// The spring and constraint symbols of the FE elements: coils, rotational
// spirals, spheres, chains, plain links, three-axis node springs, the
// releases at element ends and beddings along a line, drawn through the
// older drawing interface; or, in extents mode, only the box of what would
// be drawn. Plain code over a plain versioned record, as the support
// symbols: no state between calls, single precision.
#include "vltloads/vltczeichne.h"

#include <cstdint>

// Option bits of tagFeder::options.
inline constexpr std::uint32_t kSpringSecondEndAxes = 0x8;     // type 8: springAxesB at the second end
inline constexpr std::uint32_t kSpringBeddingCoil = 0x80;      // type 9: second component as a coil
inline constexpr std::uint32_t kSpringShadedSolids = 0x10000;  // solids as filled shells
inline constexpr std::uint32_t kSpringCallerTraits = 0x20000;  // no colour, line type or fill set here
inline constexpr std::uint32_t kSpringShortCoil = 0x80000;     // type 1: a short coil between leads
// Bits of tagFeder::flags.
inline constexpr std::uint32_t kSpringLocalAxesValid = 0x4;
inline constexpr std::uint32_t kSpringExtentsMode = 0x10000;

// Counts the symbols derive from lengths (turns, links, stations) are
// bounded by this.
inline constexpr int kSpringMaxCount = 1000;

// The spring record, version 8. A caller built against an older version
// fills the fields of that version only (new fields are only appended).
struct tagFeder {
  static constexpr std::int32_t kCurrentVersion = 8;
  // 0 one-node coil, 1 two-node coil, 2 one-node spiral, 3 two-node spiral,
  // 4 sphere, 5 chain, 6 plain link, 7 three-axis node spring, 8 releases
  // at element ends, 9 bedding along a line.
  enum tagType : std::int32_t {
    kCoil = 0,
    kCoilBetween = 1,
    kSpiral = 2,
    kSpiralBetween = 3,
    kSphere = 4,
    kChain = 5,
    kLink = 6,
    kNodeSpring = 7,
    kEndReleases = 8,
    kBedding = 9,
  };

  std::int32_t version = kCurrentVersion;
  tagType type = kCoil;
  std::uint32_t options = 0;
  std::uint32_t flags = 0;
  VLT_Point3d pointA;
  VLT_Point3d pointB;
  VLT_Point3d direction;
  float length = 0.0f;
  float diameter = 0.0f;
  VLT_Point3d localAxes[3];
  VLT_Point3d extMin;  // outputs of extents mode
  VLT_Point3d extMax;
  // Version 2.
  VLT_Point3d springAxes[3];
  float springValues[3][3] = {};  // [value][axis]
  std::int32_t endMask = 0;       // both ends of type 8 before version 6 (bits 0..6, 7..13)
  std::int32_t beddingCount = 0;
  float beddingSpacing = 0.0f;
  float beddingValues[3] = {};
  VLT_Point3d beddingDirection;
  VLT_Point3d endPointA;  // outputs of type 8
  VLT_Point3d endPointB;
  // Version 3.
  VLT_Point3d springAxesB[3];
  // Version 4.
  std::intptr_t userRef = -1;
  // Version 5.
  std::int32_t userValue = 0;
  // Version 6.
  std::int32_t endMaskA = 0;
  std::int32_t endMaskB = 0;
  // Version 7.
  VLT_Point3d coilDirection;
  float coilLength = 0.0f;
  // Version 8.
  std::int32_t colour = 2;
};

// The record as a caller starts it: every field 0 but the version (8), the
// caller's reference (-1) and the line colour (2). Null is ignored.
void resetFederRecord(tagFeder* record);

// Draws one symbol: 0 after drawing, -1 for a type outside 0..9. Snaps the
// record's vectors in place; in extents mode writes extMin and extMax and
// draws nothing; type 8 always writes endPointA and endPointB. An older
// record is upgraded (the outputs come back in the caller's record).
int drawSpringSymbol(tagFeder* record, CVltBaseDraw* draw);

// The names the kinematic constraint knows them by: the constraint symbols
// are the sphere (4) and the chain (5) of this record.
using VLT_SupportSymbolData = tagFeder;
inline int vlt_drawSupportSymbol(VLT_SupportSymbolData* record, CVltBaseDraw* draw) {
  return drawSpringSymbol(record, draw);
}
