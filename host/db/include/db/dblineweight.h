#pragma once
// The line weights there are: a value read from a file or handed in as an
// integer must be one of them before it is taken as an AcDb::LineWeight.

namespace vlt::db {

// Hundredths of a millimetre, and by layer, by block, default.
inline bool isLineWeight(int w) {
  switch (w) {
    case 0: case 5: case 9: case 13: case 15: case 18: case 20: case 25: case 30: case 35: case 40: case 50:
    case 53: case 60: case 70: case 80: case 90: case 100: case 106: case 120: case 140: case 158: case 200:
    case 211: case -1: case -2: case -3:
      return true;
    default:
      return false;
  }
}

}  // namespace vlt::db
