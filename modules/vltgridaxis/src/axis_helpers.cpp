// Helpers the module offers the editor application for laying out labels:
// lengths between caption points, intersection points collected one by one
// and the first of them taken as a new start.
#include "vltgridaxis/axis.h"

#include "core/wintypes.h"
#include "ge/plane.h"
#include "vlt_assert/smartassert.h"

double VLT_CAxis::vlt_lengthAxis(const AcGePoint3d& p, const AcGePoint3d& q, const int& useP,
                                 const int& useQ) const {
  const AcGePoint3d start = startPoint();
  const AcGePoint3d end = endPoint();
  const bool atStart = captionStart() == 1;
  const bool atEnd = captionEnd() == 1;
  if (atStart && atEnd) {
    if (useP == 1 && useQ == 1) return p.distanceTo(q);
    if (useP == 1 && useQ == 0) return p.distanceTo(end);
    if (useP == 0 && useQ == 1) return start.distanceTo(q);
    return 0.0;
  }
  if (atStart) return p.distanceTo(end);
  if (atEnd) return start.distanceTo(q);
  return start.distanceTo(end);
}

int VLT_CAxis::vlt_interceptPoints(const AcGePoint2d& pick, const AcGePoint3d& from, AcGePoint3d& to,
                                   const AcGePoint3d& c, const AcGePoint3d& d, AcGePoint3d& hit,
                                   const AcGeMatrix3d& m, AcArray<AcGePoint3d>& points) const {
  to.x = pick.x;
  to.y = pick.y;
  AcGePoint3d meet;
  if (!AcGeLineSeg3d(from, to).intersectWith(AcGeLineSeg3d(c, d), meet)) return 0;
  // Transformed, then back onto the axis plane through the point met.
  hit = (m * meet).orthoProject(AcGePlane(meet, normal()));
  for (const AcGePoint3d& known : points) {
    if (known.isEqualTo(hit)) return 0;
  }
  points.append(hit);
  return 1;
}

void VLT_CAxis::vlt_newStartPoint(const AcArray<AcGePoint3d>& points, AcGePoint3d& start, int& found) const {
  const int& boControl = found;
  VLT_ASSERT((boControl == TRUE) || (boControl == FALSE));
  if (points.isEmpty()) return;
  start = points[0];
  found = 1;
}
