#pragma once
// Small angle helpers shared by the arc classes.
#include <cmath>

#include "ge/acge.h"

namespace vlt::ge::detail {

// a brought into [0, 2 pi).
inline double wrapAngle(double a) {
  if (!std::isfinite(a)) return 0.0;
  double r = std::fmod(a, AcGe::k2Pi);
  if (r < 0.0) r += AcGe::k2Pi;
  if (r >= AcGe::k2Pi) r = 0.0;
  return r;
}

// The representative of angle a (any turn) within [start - tol, end + tol];
// false when none.
inline bool angleInRange(double a, double start, double end, double tol, double& t) {
  double c = start + wrapAngle(a - start);
  if (c <= end + tol) {
    t = c > end ? end : c;
    return true;
  }
  if (c - AcGe::k2Pi >= start - tol) {
    t = start;
    return true;
  }
  return false;
}

}  // namespace vlt::ge::detail
