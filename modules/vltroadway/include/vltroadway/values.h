#pragma once
// What the road-alignment objects share: the undefined value, the tolerant
// equality of reals, the labelled stations of a band (ordinates) and the
// running extremes of one drawing or explosion.
#include "ge/point3d.h"
#include "mfc/cstring.h"

#include <map>

// Inclines, radii and stations that are not given hold this value (the most
// negative finite double).
inline constexpr double kVltvUndefined = -1.7976931348623157e+308;

// a and b are equal when |a - b| <= 2.220446049250313e-10, or when both are
// non-zero and |a - b| <= |a| * 2.220446049250313e-12.
bool vltv_isEqual(double a, double b);
// vltv_isEqual(value, kVltvUndefined).
bool vltv_isUndefined(double value);

// One labelled station of a band: its text, its point on the drawn line and
// the value shown there (a height or a cross fall).
struct ORDINATE_VALUE {
  CString strStation;
  AcGePoint3d ptDraw;
  double dValue = 0.0;
};

// Station-ordered maps are keyed by vltv_station_real2sword (millimetres).
using VLT_COrdinateMap = std::map<int, ORDINATE_VALUE>;

// The running extremes of one drawing: drawing y of the vertices and the
// values (heights or cross falls) of the points.
struct ABSZISSE_VALUE {
  double dMaxY = 0.0;
  double dMinY = 0.0;
  double dMaxValue = 0.0;
  double dMinValue = 0.0;
};
