// The curve base: defaults of the curve protocol and intersections of
// curves through their line and arc pieces.
#include "db/dbcurve.h"

#include "database/dbinternal.h"
#include "db/dbelipse.h"
#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/dbspline.h"
#include "entities/dbcurvepieces.h"
#include "ge/arc3d.h"
#include "ge/line3d.h"
#include "objects/classregistration.h"

#include <cmath>

// Supplies the fallback behaviour of curve entities. Queries by parameter answer eNotApplicable
// here, while those by point or distance are composed from them, so a derived curve that overrides
// the parameter queries gets end points, distances and derivatives at a point without further
// code. Closest points and intersections work on the pieces that curvePieces builds for the curve.
// The free functions at the end convert to and from the geometry library: they pick the entity
// class for a geometry type and leave the copying to that class's setFromAcGeCurve.
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbCurve, AcDbEntity)

namespace {
// Built during static initialisation, so rxInit is handed over without a call from the code here.
const vlt::db::ClassRegistration registeredCurve{AcDbCurve::rxInit};
}  // namespace

AcDbCurve::AcDbCurve() = default;
AcDbCurve::~AcDbCurve() = default;

// Open is the default; a curve that can close has to override this, as AcDbEllipse does by testing
// its sweep.
Adesk::Boolean AcDbCurve::isClosed() const { return Adesk::kFalse; }
Adesk::Boolean AcDbCurve::isPeriodic() const { return Adesk::kFalse; }

// The reference stays unwritten on this path, so a caller must look at the status before using the
// parameter.
Acad::ErrorStatus AcDbCurve::getStartParam(double&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getEndParam(double&) const { return Acad::eNotApplicable; }

// Takes the start parameter from the override, then evaluates there. If the first step fails its
// error is passed on and point is not written.
Acad::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d& point) const {
  double p = 0.0;
  const Acad::ErrorStatus es = getStartParam(p);
  return es != Acad::eOk ? es : getPointAtParam(p, point);
}

// For a ray the end parameter is infinity, which AcDbRay::getPointAtParam refuses, so the caller
// gets eInvalidInput rather than a point with infinite coordinates.
Acad::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d& point) const {
  double p = 0.0;
  const Acad::ErrorStatus es = getEndParam(p);
  return es != Acad::eOk ? es : getPointAtParam(p, point);
}

Acad::ErrorStatus AcDbCurve::getPointAtParam(double, AcGePoint3d&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getParamAtPoint(const AcGePoint3d&, double&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getDistAtParam(double, double&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getParamAtDist(double, double&) const { return Acad::eNotApplicable; }

// Goes through the parameter: when getParamAtPoint refuses a point as off the curve, that error is
// returned and dist is left alone.
Acad::ErrorStatus AcDbCurve::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  double p = 0.0;
  const Acad::ErrorStatus es = getParamAtPoint(point, p);
  return es != Acad::eOk ? es : getDistAtParam(p, dist);
}

// Inverts distance to parameter before evaluating. On an ellipse that first step is a bisection
// over arc length, so this costs far more than getPointAtParam.
Acad::ErrorStatus AcDbCurve::getPointAtDist(double dist, AcGePoint3d& point) const {
  double p = 0.0;
  const Acad::ErrorStatus es = getParamAtDist(dist, p);
  return es != Acad::eOk ? es : getPointAtParam(p, point);
}

Acad::ErrorStatus AcDbCurve::getFirstDeriv(double, AcGeVector3d&) const { return Acad::eNotApplicable; }

// Since p is a double, the last call picks the overload by parameter and not this one again.
Acad::ErrorStatus AcDbCurve::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const {
  double p = 0.0;
  const Acad::ErrorStatus es = getParamAtPoint(point, p);
  return es != Acad::eOk ? es : getFirstDeriv(p, firstDeriv);
}

Acad::ErrorStatus AcDbCurve::getSecondDeriv(double, AcGeVector3d&) const { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbCurve::getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secDeriv) const {
  double p = 0.0;
  const Acad::ErrorStatus es = getParamAtPoint(point, p);
  return es != Acad::eOk ? es : getSecondDeriv(p, secDeriv);
}

Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                               Adesk::Boolean extend) const {
  vlt::db::CurvePieces own;
  std::shared_ptr<const vlt::db::CurvePieces> held;
  // Both own and held live to the end of the method, so pieces that rest on either of them remain
  // valid while closestPoint reads them. Do not let the pointer outlive these locals.
  const vlt::db::CurvePieces* pieces = vlt::db::curvePieces(this, extend, own, held);
  if (pieces == nullptr) return Acad::eNotApplicable;
  return vlt::db::closestPoint(*pieces, givenPoint, pointOnCurve) ? Acad::eOk : Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                               AcGePoint3d& pointOnCurve, Adesk::Boolean extend) const {
  // A zero vector gives no line of sight to search along, so it is refused before any pieces are
  // built.
  if (direction.isZeroLength()) return Acad::eInvalidInput;
  vlt::db::CurvePieces own;
  std::shared_ptr<const vlt::db::CurvePieces> held;
  const vlt::db::CurvePieces* pieces = vlt::db::curvePieces(this, extend, own, held);
  if (pieces == nullptr) return Acad::eNotApplicable;
  return vlt::db::closestPointAlong(*pieces, givenPoint, direction, pointOnCurve) ? Acad::eOk
                                                                                  : Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbCurve::getOrthoProjectedCurve(const AcGePlane&, AcDbCurve*&) const {
  return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getProjectedCurve(const AcGePlane&, const AcGeVector3d&, AcDbCurve*&) const {
  return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getOffsetCurves(double, AcDbVoidPtrArray&) const { return Acad::eNotApplicable; }

// The sign of offsetDist is read as seen from the given normal, not from the curve's own. A line
// is offset here directly, because it has no plane of its own; other curves go to getOffsetCurves
// with the sign adjusted.
Acad::ErrorStatus AcDbCurve::getOffsetCurvesGivenPlaneNormal(const AcGeVector3d& normal, double offsetDist,
                                                             AcDbVoidPtrArray& offsetCurves) const {
  AcGePlane plane;
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  if (getPlane(plane, planarity) != Acad::eOk || planarity == AcDb::kNonPlanar) return Acad::eNotApplicable;
  // A line lies in every plane through it: the offset goes within the plane
  // of the given normal, to the right of the line seen from that normal.
  if (const AcDbLine* line = AcDbLine::cast(this); line != nullptr && planarity == AcDb::kLinear) {
    const AcGeVector3d along = line->endPoint() - line->startPoint();
    // With the line along +X and the normal +Z the product points to -Y, so an offset of 2 moves
    // the line to y = -2 and an offset of -2 to y = 2. It is zero when the normal runs along the
    // line, and then no side exists.
    const AcGeVector3d side = along.crossProduct(normal);
    if (along.isZeroLength() || side.isZeroLength()) return Acad::eInvalidInput;
    const AcGeVector3d shift = side.normal() * offsetDist;
    // Cloning first keeps the line's other properties; just the two end points are then replaced.
    // The new entity is passed to the caller through the array.
    auto* offset = static_cast<AcDbLine*>(line->clone());
    offset->setStartPoint(line->startPoint() + shift);
    offset->setEndPoint(line->endPoint() + shift);
    offsetCurves.append(offset);
    return Acad::eOk;
  }
  // A planar curve can be offset within its own plane alone, so a tilted normal is refused.
  if (planarity == AcDb::kPlanar && !plane.normal().isParallelTo(normal)) return Acad::eNotApplicable;
  // If the given normal is opposite to the plane's, left and right change places: a distance of 5
  // is passed on as -5.
  const bool flipped = planarity == AcDb::kPlanar && plane.normal().dotProduct(normal) < 0.0;
  return getOffsetCurves(flipped ? -offsetDist : offsetDist, offsetCurves);
}

Acad::ErrorStatus AcDbCurve::getSpline(AcDbSpline*&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getSplitCurves(const AcGeDoubleArray&, AcDbVoidPtrArray&) const {
  return Acad::eNotApplicable;
}

// Converts the points to parameters in the order given, without sorting them. One point that
// getParamAtPoint refuses ends the call before curveSegments is touched.
Acad::ErrorStatus AcDbCurve::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const {
  AcGeDoubleArray params;
  for (int i = 0; i < points.length(); ++i) {
    double p = 0.0;
    const Acad::ErrorStatus es = getParamAtPoint(points[i], p);
    if (es != Acad::eOk) return es;
    params.append(p);
  }
  return getSplitCurves(params, curveSegments);
}

Acad::ErrorStatus AcDbCurve::extend(double) { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::extend(Adesk::Boolean, const AcGePoint3d&) { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getArea(double&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::reverseCurve() { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol&) const {
  // Cleared even on failure, so a caller that deletes the result does not delete a stale pointer.
  curve = nullptr;
  return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::setFromAcGeCurve(const AcGeCurve3d&, AcGeVector3d*, const AcGeTol&) {
  return Acad::eNotApplicable;
}

namespace {

// Once the operands change places, "this" and "argument" do too. The remaining modes are symmetric
// and pass through.
AcDb::Intersect swapped(AcDb::Intersect type) {
  if (type == AcDb::kExtendThis) return AcDb::kExtendArg;
  if (type == AcDb::kExtendArg) return AcDb::kExtendThis;
  return type;
}

}  // namespace

// Another curve meets this one where their pieces do; an entity of another
// kind is asked first and otherwise taken by its pieces (what it draws).
Acad::ErrorStatus AcDbCurve::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                              AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const {
  if (ent == nullptr) return Acad::eNullEntityPointer;
  if (AcDbCurve::cast(ent) == nullptr) {
    AcGePoint3dArray found;
    // Points are gathered in a separate array, so a failed attempt adds nothing to the caller's.
    // An eOk with no points is a final answer: the pieces are not tried after it.
    if (ent->intersectWith(this, swapped(intType), found) == Acad::eOk) {
      points.append(found);
      return Acad::eOk;
    }
  }
  vlt::db::CurvePieces own;
  std::shared_ptr<const vlt::db::CurvePieces> held;
  // This flag lengthens this curve's own pieces; extension of the other operand is left to
  // intersectPieces, which receives intType unchanged.
  const bool extendThis = intType == AcDb::kExtendThis || intType == AcDb::kExtendBoth;
  const vlt::db::CurvePieces* mine = vlt::db::curvePieces(this, extendThis, own, held);
  if (mine == nullptr) return Acad::eNotApplicable;
  return vlt::db::intersectPieces(*mine, ent, intType, nullptr, points);
}

// Same path with a projection plane handed to intersectPieces. Here an entity of another kind is
// not asked first but goes straight to the pieces.
Acad::ErrorStatus AcDbCurve::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                              const AcGePlane& projPlane, AcGePoint3dArray& points,
                                              Adesk::GsMarker, Adesk::GsMarker) const {
  if (ent == nullptr) return Acad::eNullEntityPointer;
  vlt::db::CurvePieces own;
  std::shared_ptr<const vlt::db::CurvePieces> held;
  const bool extendThis = intType == AcDb::kExtendThis || intType == AcDb::kExtendBoth;
  const vlt::db::CurvePieces* mine = vlt::db::curvePieces(this, extendThis, own, held);
  if (mine == nullptr) return Acad::eNotApplicable;
  return vlt::db::intersectPieces(*mine, ent, intType, &projPlane, points);
}

// Conversions between the database's curves and the geometry library's.

Acad::ErrorStatus acdbConvertAcDbCurveToGelibCurve(const AcDbCurve* dbCurve, AcGeCurve3d*& geCurve,
                                                   const AcGeTol& tol) {
  // Cleared before the null check, so it is defined on each return made here.
  geCurve = nullptr;
  if (dbCurve == nullptr) return Acad::eNullEntityPointer;
  return dbCurve->getAcGeCurve(geCurve, tol);
}

// Creates an empty entity of the matching class and lets it read the geometry. On success the
// caller owns the entity; on failure dbCurve is null.
Acad::ErrorStatus acdbConvertGelibCurveToAcDbCurve(const AcGeCurve3d& geCurve, AcDbCurve*& dbCurve,
                                                   AcGeVector3d* normal, const AcGeTol& tol) {
  dbCurve = nullptr;
  AcDbCurve* made = nullptr;
  if (geCurve.type() == AcGe::kLineSeg3d) {
    made = new AcDbLine();
  } else if (geCurve.type() == AcGe::kCircArc3d) {
    const auto& arc = static_cast<const AcGeCircArc3d&>(geCurve);
    // A full turn needs a circle: start and end angles that differ by 2 pi would describe the same
    // direction in an arc. A sweep of pi gives an arc.
    if (std::fabs(arc.endAng() - arc.startAng() - AcGe::k2Pi) < 1e-12) made = new AcDbCircle();
    else made = new AcDbArc();
  } else if (geCurve.type() == AcGe::kNurbCurve3d) {
    made = new AcDbSpline();
  } else if (geCurve.type() == AcGe::kEllipArc3d) {
    made = new AcDbEllipse();
  } else if (geCurve.type() == AcGe::kCompositeCrv3d) {
    made = new AcDbPolyline();
  } else {
    return Acad::eNotApplicable;
  }
  const Acad::ErrorStatus es = made->setFromAcGeCurve(geCurve, normal, tol);
  if (es != Acad::eOk) {
    // The entity has not been handed to anyone yet, so it must be freed here.
    delete made;
    return es;
  }
  // Assigned last, so the caller does not see an entity whose geometry was refused.
  dbCurve = made;
  return Acad::eOk;
}
