#pragma once
// Small geometry helpers of the realisation's parts: a unit vector that is
// zero for a zero vector, and the interval between two relative positions.
#include "ge/interval.h"
#include "ge/vector2d.h"

#include <algorithm>

namespace vlt::carpet {

inline AcGeVector2d unitOf(const AcGeVector2d& v) {
  const double length = v.length();
  return length > 0.0 ? AcGeVector2d(v.x / length, v.y / length) : AcGeVector2d(0.0, 0.0);
}

// From the smaller to the larger value.
inline AcGeInterval intervalOf(double a, double b, double tol = 1e-12) {
  return AcGeInterval(std::min(a, b), std::max(a, b), tol);
}

}  // namespace vlt::carpet
