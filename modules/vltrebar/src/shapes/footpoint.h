#pragma once
// The foot of a perpendicular for the dimensions of bending shapes.
#include "ge/point3d.h"
#include "vltrebar/meshgeometry.h"

namespace vlt::rebar {

// The foot of the perpendicular from p onto the line through a and b; a
// itself for a line of no length.
inline AcGePoint3d footOf(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b) {
  if (a == b) return a;
  AcGePoint3d foot = a;
  vlt_LotRX(p, a, b, foot);
  return foot;
}

}  // namespace vlt::rebar
