#pragma once
// The steel section's record list: a count (UInt32), then per entry its
// length (Int32) and that many bytes of one geometry record, read as the
// kinds the drawing and the snaps use: 100 centre mark, 101 contour vertex,
// 102 circle, 103 plate.
#include "ge/point2d.h"
#include "vltadbaccess/blob.h"

#include <cstdint>
#include <vector>

namespace vlt::ck::steel {

enum Kind : std::int32_t { kCentreMark = 100, kVertex = 101, kCircle = 102, kPlate = 103 };

struct Record {
  std::int32_t kind = 0;
  // 101: bit 7 ends the contour.
  std::int32_t code = 0;
  // x, y at 16 and 20; 102: the radius at 24; 103: the second point at 24,
  // 28 and the thickness at 32.
  AcGePoint2d first;
  AcGePoint2d second;
  double radius = 0.0;
  double thickness = 0.0;
  // The record's bytes (a plate's panel keeps them).
  vlt::Blob bytes;

  bool endsContour() const { return (code & 0x80) != 0; }
};

// The records of the list in order. An empty list gives none, one shorter
// than its count word none with a report; an entry of length 0 is skipped;
// a negative length ends the unpacking with a report, an entry that runs
// past the data (or a count beyond them) ends it; a record of the four kinds shorter than the bytes
// its kind reads (24, 24, 28, 36) is skipped with a report, and so is one
// shorter than its kind word.
std::vector<Record> unpack(const vlt::Blob& list);

}  // namespace vlt::ck::steel
