// Helpers the entities share to draw themselves.
#include "entities/entitydraw.h"

#include "gi/curvedeviation.h"
#include "gi/gi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vlt::db {

// The sign of the thickness picks the side, and a zero normal extrudes along Z.
AcGeVector3d extrusion(double thickness, const AcGeVector3d& normal) {
  return normal.isZeroLength() ? AcGeVector3d(0, 0, thickness) : normal.normal() * thickness;
}

int segmentsFor(AcGiWorldDraw* wd, const AcGePoint3d& at, double radius, double sweep) {
  const double dev = vlt::gi::curveDeviation(wd->deviation(kAcGiMaxDevForCurve, at), radius);
  // The largest step whose chord stays within the deviation: radius 10 and deviation 0.1 give
  // about 0.283, so 23 segments for a circle.
  double step = radius > dev ? 2.0 * std::acos(1.0 - dev / radius) : std::numbers::pi / 2;
  if (!(step > 0.0)) step = std::numbers::pi / 2;
  const double n = std::ceil(std::abs(sweep) / step);
  return static_cast<int>(std::clamp(n, 8.0, 2048.0));
}

}  // namespace vlt::db
