#pragma once
// Small helpers of the views' drawing code: checked host calls, the
// module's zero and equality tolerances, turned vectors and two-point
// strokes through the context's geometry.
#include "core/acad_status.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "gi/gidraw.h"
#include "vlt_assert/status_check.h"

#include <cmath>

class VLT_CRcBMStVar;
class VLT_CViewObject;

namespace vlt::rebar::viewdraw {

inline constexpr double kTol = 2.220446049250313e-10;
inline constexpr double kPi = 3.14159265358979323846;
// Unset values.
inline constexpr double kUnsetCoordinate = -1.7976931348623157e308;
inline constexpr double kUnsetLength = -3.4028234663852886e38;

// Reports a failing status; true for eOk.
inline bool ok(Acad::ErrorStatus status) {
  VLT_ASSERT_STATUS(status);
  return status == Acad::eOk;
}

inline bool isZero(double value) { return std::fabs(value) <= kTol; }
// The module's tolerant equality of doubles.
inline bool isEqual(double a, double b) {
  const double d = std::fabs(a - b);
  return d <= kTol || (a != 0.0 && d <= std::fabs(a) * 2.220446049250313e-12);
}

inline AcGeVector3d turned(AcGeVector3d v, double angle, const AcGeVector3d& axis) { return v.rotateBy(angle, axis); }

inline bool isUnset(const AcGePoint3d& p) {
  return p.x == kUnsetCoordinate && p.y == kUnsetCoordinate && p.z == kUnsetCoordinate;
}

// A two-point polyline without normal and sub-entity marker.
inline void stroke(AcGiCommonDraw* draw, const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGePoint3d points[2] = {a, b};
  draw->rawGeometry()->polyline(2, points, nullptr, -1);
}

// The size of line entry `entry` of the view's style, its traits set on
// the context: 0 without a style or when the entry has no width.
double lineSize(const VLT_CViewObject& view, AcGiCommonDraw* draw, int entry);

// The row of a variable-length table bar `index` belongs to: the first row
// whose running sum of bar counts exceeds it, the number of rows when none
// does.
int rowOfBar(const VLT_CRcBMStVar& table, int index);

}  // namespace vlt::rebar::viewdraw
