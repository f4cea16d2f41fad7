/*
 * Finds the middle of the shorter arc between two points around a centre; parallel or zero radii
 * return false and leave mid unset.
 */
#include "vltgeometry/arcmidpoint.h"

#include "ge/context.h"
#include "ge/vector3d.h"
#include "vlt_assert/smartassert.h"
#include "vltgeometry/geomcurve.h"

#include <cmath>

namespace vlt {

bool arcMidPoint(const AcGePoint3d& center, const AcGePoint3d& start, const AcGePoint3d& end, AcGePoint3d& mid) {
  AcGeVector3d toStart = start - center;
  const AcGeVector3d toEnd = end - center;
  VLT_ASSERT(fabs(toStart.length() - toEnd.length()) < 0.01)(toStart.length())(toEnd.length());
  const bool parallel = toStart.isParallelTo(toEnd, geom::gTol()) || toStart.isZeroLength() || toEnd.isZeroLength();
  VLT_ASSERT(!toStart.isParallelTo(toEnd,geom::gTol()));
  if (parallel) return false;
  // Taking the normal from start to end keeps the angle below 180 degrees. Radii along +x and +y
  // give 90, so mid lies at 45.
  const AcGeVector3d n = toStart.crossProduct(toEnd).normal(AcGeContext::gTol);
  const double angle = toStart.angleTo(toEnd, n);
  mid = center + toStart.rotateBy(angle / 2.0, n);
  return true;
}

}  // namespace vlt
