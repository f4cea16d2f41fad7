#pragma once
// Questions about host curves and boxes: whether and where two curves meet,
// whether a point lies on a curve, unit tangents, points at a fraction of the
// length, parameter intervals, the
// normal of a polygon, a linear field given by two planes, and containment
// and overlap of extents and bounding boxes.
#include "db/dbcurve.h"
#include "db/dbextents.h"
#include "ge/boundblock.h"
#include "ge/interval.h"
#include "ge/plane.h"

#include <deque>

namespace vlt::geom {

// a and b meet at a point within a's parameter range (neither extended).
bool intersect(const AcDbCurve& a, const AcDbCurve& b);
// The points where a and b meet, in `points` (emptied first). Flags bit 0
// (1): only crossings away from the four end points count; otherwise end
// points of one curve lying on the other count too, once per test.
bool intersect(const AcDbCurve& a, const AcDbCurve& b, AcGePoint3dArray& points, int flags);

bool isPointOnCurve(const AcDbCurve& curve, const AcGePoint3d& point);

// Unit tangents at the start, the end and at the relative position S of the
// distance range (0 the start, 1 the end); each falls back to a parameter
// GL_EPS inside where the derivative at the point fails.
AcGeVector3d getStartTangent(const AcDbCurve& curve);
AcGeVector3d getEndTangent(const AcDbCurve& curve);
AcGeVector3d getTangentAtS(const AcDbCurve& curve, double S);

// The point at the fraction f (clamped to [0, 1]) of the distance range: f 0
// the start, 1 the end. A distance the curve cannot answer counts as 0; the
// origin where the curve has no point at that distance.
AcGePoint3d getPointAtFraction(const AcDbCurve& curve, double f);

// Parameter intervals, tolerance 0.001.
AcGeInterval getInterval(const AcDbCurve& curve);
AcGeInterval getInterval(const AcGeCurve3d& curve);

// The unit normal of the polygon (Newell's method); the zero vector for two
// points or fewer.
AcGeVector3d calculateSurfaceNormal(const std::deque<AcGePoint3d>& points);

// The value at `point` of the linear field whose values are the heights,
// along the normal of geomPlane, of valuePlane above it.
double getValueOnGeomAndValuePlanes(const AcGePlane& geomPlane, const AcGePlane& valuePlane,
                                    const AcGePoint3d& point);

// Containment (within GL_EPS) and overlap (touching counts) of boxes.
bool extentsContains(const AcDbExtents& extents, const AcGePoint3d& point);
bool extentsContains(const AcDbExtents& outer, const AcDbExtents& inner);
bool extendsIntersect(const AcDbExtents& a, const AcDbExtents& b);
bool orthoBoundsIntersect(const AcGeBoundBlock3d& a, const AcGeBoundBlock3d& b);

}  // namespace vlt::geom
