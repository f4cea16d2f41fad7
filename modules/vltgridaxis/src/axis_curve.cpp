// The curve interface of a grid axis, answered from a geometric curve built
// from the axis's fields each time: the segment of a straight axis (its
// parameter 0 at the start, 1 at the end) or the arc of an arc axis (its
// parameter the angle, from the start angle to the end angle). Snaps and
// intersections come from what the axis draws.
#include "vltgridaxis/axis.h"

#include "db/dbents.h"
#include "vltbase/doclock.h"
#include "vltbase/drawqueries.h"
#include "vltbase/polygeom.h"
#include "vltmodulekit/guard.h"

namespace {

// Below this a distance along the axis is not told from its start.
constexpr double kDistFloor = 0.00001;

}  // namespace

// Built by value from the current fields, so a segment obtained earlier does not follow later
// changes. Parameters run evenly from start to end: 0.5 is the middle.
AcGeLineSeg3d VLT_CAxis::lineGeometry() const { return AcGeLineSeg3d(m_startPoint, m_endPoint); }

// The vector vlt_GetArbitraryXAxis gives for the normal is where angle zero lies, so the stored
// angles mean something only together with the normal. Passing another normal can turn the arc
// within its plane as well as tilt it.
AcGeCircArc3d VLT_CAxis::arcGeometry(const AcGeVector3d& normal) const {
  return AcGeCircArc3d(m_centerPoint, normal, vlt_GetArbitraryXAxis(normal), m_dRadius, m_dStartAng, m_dEndAng);
}

Adesk::Boolean VLT_CAxis::isPlanar() const {
  assertReadEnabled();
  return true;
}

Acad::ErrorStatus VLT_CAxis::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  assertReadEnabled();
  // A line alone lies in many planes; the normal picks one of them, through the start point. An
  // arc's plane goes through its centre. For a member the normal is the raster's.
  plane.set(m_axisType == kLine ? m_startPoint : m_centerPoint, normal());
  planarity = AcDb::kPlanar;
  return Acad::eOk;
}

// A temporary line or arc, never added to a drawing, works out the coordinate system, so the
// result follows the convention of those entities.
void VLT_CAxis::getEcs(AcGeMatrix3d& retVal) const {
  assertReadEnabled();
  if (m_axisType == kLine) {
    AcDbLine(m_startPoint, m_endPoint).getEcs(retVal);
  } else {
    AcDbArc(m_centerPoint, normal(), m_dRadius, m_dStartAng, m_dEndAng).getEcs(retVal);
  }
}

// Holds for an arc of a full turn too: it keeps a separate start and end, and isPeriodic answers
// alike.
Adesk::Boolean VLT_CAxis::isClosed() const {
  assertReadEnabled();
  return false;
}

Adesk::Boolean VLT_CAxis::isPeriodic() const {
  assertReadEnabled();
  return false;
}

Acad::ErrorStatus VLT_CAxis::getStartParam(double& param) const {
  assertReadEnabled();
  // Taken from the built arc instead of the field, so that it matches what evalPoint and paramOf
  // of the same geometry use. An arc from 25 to 155 degrees runs from about 0.436 to 2.705.
  param = m_axisType == kLine ? 0.0 : arcGeometry(m_normal).startAng();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAxis::getEndParam(double& param) const {
  assertReadEnabled();
  param = m_axisType == kLine ? 1.0 : arcGeometry(m_normal).endAng();
  return Acad::eOk;
}

// Makes no read check itself; the callers do that first. An arc's middle point is computed along
// with its ends and dropped.
void VLT_CAxis::getEnds(AcGePoint3d& start, AcGePoint3d& end) const {
  if (m_axisType == kLine) {
    start = m_startPoint;
    end = m_endPoint;
    return;
  }
  AcGePoint3d middle;
  calcArcPoints(start, end, middle);
}

Acad::ErrorStatus VLT_CAxis::getStartPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  AcGePoint3d end;
  getEnds(point, end);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAxis::getEndPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  AcGePoint3d start;
  getEnds(start, point);
  return Acad::eOk;
}

// The parameter is handed to the geometry without a range check: 0 to 1 for a straight axis,
// radians for an arc.
Acad::ErrorStatus VLT_CAxis::getPointAtParam(double param, AcGePoint3d& point) const {
  assertReadEnabled();
  point = m_axisType == kLine ? lineGeometry().evalPoint(param) : arcGeometry(m_normal).evalPoint(param);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAxis::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  param = m_axisType == kLine ? lineGeometry().paramOf(point) : arcGeometry(m_normal).paramOf(point);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAxis::getDistAtParam(double param, double& dist) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertReadEnabled();
    // Along the curve: t x length, or R x (t - start angle).
    if (m_axisType == kLine) {
      // A segment 9 long at parameter 0.5 gives 4.5.
      dist = param * m_startPoint.distanceTo(m_endPoint);
    } else {
      // With radius 4 and a start of 25 degrees, the parameter for 155 degrees gives 4 x 2.269,
      // about 9.08.
      dist = m_dRadius * (param - arcGeometry(m_normal).startAng());
    }
    // The start itself, and any parameter before it, therefore reports 0.00001 and not zero or a
    // negative distance.
    if (dist < kDistFloor) dist = kDistFloor;
    return Acad::eOk;
  });
}

// The reverse of getDistAtParam, without its floor. The distance is not limited to the curve: 18
// on a segment 9 long gives parameter 2.
Acad::ErrorStatus VLT_CAxis::getParamAtDist(double dist, double& param) const {
  assertReadEnabled();
  if (m_axisType == kLine) {
    const double length = m_startPoint.distanceTo(m_endPoint);
    // Guards the division for an axis whose ends coincide; param is left unset, so callers must
    // look at the status. The radius test below does the same for an arc.
    if (length <= 0.0) return Acad::eInvalidInput;
    param = dist / length;
    return Acad::eOk;
  }
  if (m_dRadius <= 0.0) return Acad::eInvalidInput;
  param = arcGeometry(normal()).startAng() + dist / m_dRadius;
  return Acad::eOk;
}

// A straight axis measures directly from its start to the point, so the result has no sign and no
// floor. An arc goes through the point's parameter and gets the floor of getDistAtParam.
Acad::ErrorStatus VLT_CAxis::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  assertReadEnabled();
  if (m_axisType == kLine) {
    dist = m_startPoint.distanceTo(point);
    return Acad::eOk;
  }
  double param = 0.0;
  getParamAtPoint(point, param);
  return getDistAtParam(param, dist);
}

Acad::ErrorStatus VLT_CAxis::getPointAtDist(double, AcGePoint3d&) const {
  assertReadEnabled();
  return Acad::eNotImplementedYet;
}

// The derivative is taken by parameter and is not a unit vector: its length is the axis length for
// a segment and the radius for an arc. Callers that need a direction have to normalise it.
Acad::ErrorStatus VLT_CAxis::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const {
  assertReadEnabled();
  AcGeVector3dArray derivatives;
  if (m_axisType == kLine) {
    const AcGeLineSeg3d seg = lineGeometry();
    seg.evalPoint(seg.paramOf(point), 1, derivatives);
  } else {
    const AcGeCircArc3d arc = arcGeometry(m_normal);
    // Called for the derivatives it fills in; the point it returns is not needed. Index 0 holds
    // the first derivative.
    arc.evalPoint(arc.paramOf(point), 1, derivatives);
  }
  // With no derivative available the result is a zero vector, still with eOk.
  firstDeriv = derivatives.isEmpty() ? AcGeVector3d() : derivatives[0];
  return Acad::eOk;
}

// The unnamed last argument, the request to extend the curve, is not used: the search stays on the
// segment or arc itself.
Acad::ErrorStatus VLT_CAxis::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                               Adesk::Boolean) const {
  assertReadEnabled();
  pointOnCurve = m_axisType == kLine ? lineGeometry().closestPointTo(givenPoint)
                                     : arcGeometry(m_normal).closestPointTo(givenPoint);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAxis::getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                               AcGePoint3d& pointOnCurve, Adesk::Boolean) const {
  assertReadEnabled();
  // Nearness is judged as seen along the direction, but the point returned lies on the axis and
  // not on a projection plane. The extend request is unused here too.
  pointOnCurve = m_axisType == kLine ? lineGeometry().projClosestPointTo(givenPoint, direction)
                                     : arcGeometry(m_normal).projClosestPointTo(givenPoint, direction);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAxis::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                               const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                               const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                               AcDbIntArray& geomIds) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    // Declared inside the lambda so that the lock is held until the snap query has finished, then
    // released on return or exception alike.
    const VLT_CSimpleDocLockDBX lock;
    return vlt_getOsnapPoints(this, osnapMode, static_cast<int>(gsSelectionMark), pickPoint, lastPoint, viewXform,
                              snapPoints, geomIds, nullptr);
  });
}

// The axis hands itself to the shared query, so what counts as a crossing is the drawn picture,
// bubbles included, and not just the bare segment or arc. The lock covers the whole query.
Acad::ErrorStatus VLT_CAxis::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                              AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                              Adesk::GsMarker otherGsMarker) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    const VLT_CSimpleDocLockDBX lock;
    return vlt_intersectWith(this, ent, intType, points, static_cast<int>(thisGsMarker),
                             static_cast<int>(otherGsMarker), nullptr);
  });
}

Acad::ErrorStatus VLT_CAxis::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane&,
                                              AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                              Adesk::GsMarker otherGsMarker) const {
  // The plane is not used.
  return VLT_CAxis::subIntersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
}
