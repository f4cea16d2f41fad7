#pragma once
// The support symbols of a node of the structural model: which of its
// displacements and rotations are held, drawn through the older drawing
// interface as spatial symbols (pyramid, wedge, block, slide lines,
// brackets, hinge cylinders), as planar plan-view symbols, as reaction
// arrows or as the fixation code in text; or, in extents mode, only the box
// of what would be drawn. Plain code over a plain versioned record: no
// state between calls, single precision, no allocation but the text's.
#include "vltloads/vltczeichne.h"

#include <cstdint>
#include <string>

// Option bits of tagLager::options.
inline constexpr std::uint32_t kSupportPositive = 0x1;
inline constexpr std::uint32_t kSupportNegative = 0x2;
inline constexpr std::uint32_t kSupportTextBelow = 0x4;
inline constexpr std::uint32_t kSupportTextAbove = 0x8;
inline constexpr std::uint32_t kSupportTextStar = 0x10;
inline constexpr std::uint32_t kSupportTextLeft = 0x20;
inline constexpr std::uint32_t kSupportBoxesUnlessGravity = 0x80;
inline constexpr std::uint32_t kSupportPlaneSystem = 0x100;
inline constexpr std::uint32_t kSupportPlateSystem = 0x200;
inline constexpr std::uint32_t kSupportTextRight = 0x400;
inline constexpr std::uint32_t kSupportShadedSolids = 0x10000;
inline constexpr std::uint32_t kSupportCallerTraits = 0x20000;
inline constexpr std::uint32_t kSupportMaskFilters = 0x40000;
// Bits of tagLager::flags.
inline constexpr std::uint32_t kSupportBox1Valid = 0x1;
inline constexpr std::uint32_t kSupportBox2Valid = 0x2;
inline constexpr std::uint32_t kSupportSpareValid = 0x4;
inline constexpr std::uint32_t kSupportExtentsMode = 0x10000;

// The support record, version 4. A caller built against an older version
// fills the fields of that version only (new fields are only appended).
// Mask bits (set = held): 0..2 translations and 3..5 rotations along the
// first, second and third axis of axes1, 6 a seventh degree of freedom;
// 7..9 and 10..12 the same along axes2.
struct tagLager {
  static constexpr std::int32_t kCurrentVersion = 4;

  std::int32_t version = kCurrentVersion;
  std::int32_t kind = 0;  // 1 spatial, 2 planar, 3 reaction arrows, 4 fixation code; 0 counts as 1
  std::uint32_t options = 0;
  std::uint32_t flags = 0;
  std::int32_t mask = 0;
  VLT_Point3d position;
  VLT_Point3d axes1[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  VLT_Point3d axes2[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  std::int32_t gravityAxis = 0;  // -3..3; 0 counts as +3
  float size = 0.0f;
  VLT_Point3d box1Min;
  VLT_Point3d box1Max;
  VLT_Point3d box2Min;
  VLT_Point3d box2Max;
  VLT_Point3d box2Eye;
  VLT_Point3d spare[4];
  VLT_Point3d extMin;  // outputs of extents mode
  VLT_Point3d extMax;
  // Version 2.
  std::intptr_t userRef = -1;
  // Version 3.
  std::int32_t userValue = 0;
  // Version 4.
  std::int32_t colour = 2;
  std::int32_t showPartial = 1;
  std::int32_t showRotations = 1;
};

// The record as a caller starts it: every field 0 but the version (4), the
// identity axes of both groups, the caller's reference (-1), the colour (2)
// and the two display switches (1). Null is ignored.
void resetSupportRecord(tagLager* record);

// Draws the support symbol of one node: 0 after drawing, 0 at once for a
// mask of 0, -1 for a kind outside 0..4. Snaps the record's vectors in
// place; in extents mode writes extMin and extMax and draws nothing. An
// older record is upgraded (the outputs come back in the caller's record).
int drawSupportSymbol(tagLager* record, CVltBaseDraw* draw);

// The fixation code of a processed mask as text at the node (kind 4): the
// codes of the held axes per group ("PP", "ZZM", "PX", ...), "F " for a full
// second group, "?" for none. Answers 0.
int buildFixationText(CVltBaseDraw* draw, int mask, tagLager* record);

// The code text of a processed mask alone.
std::string fixationCode(int mask);
