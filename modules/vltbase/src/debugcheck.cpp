// Finiteness checks of values for debug checks.
#include "vltbase/rbutil.h"

// Accepts a number only between the lowest and highest finite value of its type, so infinities
// fail, and NaN fails because its comparisons are false; points, vectors and matrices pass when
// every component does.
bool vltDBGChk(double value) { return value >= -1.7976931348623157e308 && value <= 1.7976931348623157e308; }

bool vltDBGChk(float value) { return value >= -3.4028235e38f && value <= 3.4028235e38f; }

bool vltDBGChk(const AcGePoint2d& value) { return vltDBGChk(value.x) && vltDBGChk(value.y); }

bool vltDBGChk(const AcGeVector2d& value) { return vltDBGChk(value.x) && vltDBGChk(value.y); }

bool vltDBGChk(const AcGePoint3d& value) { return vltDBGChk(value.x) && vltDBGChk(value.y) && vltDBGChk(value.z); }

bool vltDBGChk(const AcGeVector3d& value) {
  return vltDBGChk(value.x) && vltDBGChk(value.y) && vltDBGChk(value.z);
}

bool vltDBGChk(const AcGeMatrix2d& value) {
  // Three rows and columns, since a 2D transform also carries a translation column and a bottom
  // row.
  for (unsigned r = 0; r < 3; ++r)
    for (unsigned c = 0; c < 3; ++c)
      if (!vltDBGChk(value(r, c))) return false;
  return true;
}

bool vltDBGChk(const AcGeMatrix3d& value) {
  // All sixteen entries count, so a NaN in the translation alone gives false.
  for (unsigned r = 0; r < 4; ++r)
    for (unsigned c = 0; c < 4; ++c)
      if (!vltDBGChk(value(r, c))) return false;
  return true;
}
