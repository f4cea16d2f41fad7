// The segment's curve protocol: what passes straight on to the wrapped
// curve, and what the segment adds (normalised derivatives, distance range
// checks, clipped intersections, splits into segments, offsets towards a
// side, transformation, explosion, copies and drawing).
#include "vltgeometry/geomcurve.h"

#include "curves/offsetarc.h"
#include "db/dbents.h"
#include "db/dbspline.h"
#include "gi/gidraw.h"
#include "vlt_assert/report.h"
#include "vltbase/gl.h"

#include <algorithm>
#include <cmath>

namespace vlt::geom {

// ---- forwarded members ----

Adesk::Boolean VLT_GeomCurve::isClosed() const {
  assertReadEnabled();
  // An empty segment is neither closed nor periodic; these two have no status to report the
  // missing curve with.
  return m_curve ? m_curve->isClosed() : Adesk::kFalse;
}

Adesk::Boolean VLT_GeomCurve::isPeriodic() const {
  assertReadEnabled();
  return m_curve ? m_curve->isPeriodic() : Adesk::kFalse;
}

// On an empty segment the status is eNullEntityPointer and the output argument keeps what the
// caller put there. The same holds for the parameter, point and distance queries that follow, so a
// caller that ignores the status has to initialise its variable.
Acad::ErrorStatus VLT_GeomCurve::getStartParam(double& param) const {
  assertReadEnabled();
  return m_curve ? m_curve->getStartParam(param) : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::getEndParam(double& param) const {
  assertReadEnabled();
  return m_curve ? m_curve->getEndParam(param) : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::getStartPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  return m_curve ? m_curve->getStartPoint(point) : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::getEndPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  return m_curve ? m_curve->getEndPoint(point) : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::getPointAtParam(double param, AcGePoint3d& point) const {
  assertReadEnabled();
  return m_curve ? m_curve->getPointAtParam(param, point) : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  return m_curve ? m_curve->getParamAtPoint(point, param) : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::getDistAtParam(double param, double& dist) const {
  assertReadEnabled();
  return m_curve ? m_curve->getDistAtParam(param, dist) : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::getParamAtDist(double dist, double& param) const {
  assertReadEnabled();
  return m_curve ? m_curve->getParamAtDist(dist, param) : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  assertReadEnabled();
  return m_curve ? m_curve->getDistAtPoint(point, dist) : Acad::eNullEntityPointer;
}

// With extend set, the host may answer a point on the curve's extension, which then lies outside
// the segment's own ends.
Acad::ErrorStatus VLT_GeomCurve::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                   Adesk::Boolean extend) const {
  assertReadEnabled();
  return m_curve ? m_curve->getClosestPointTo(givenPoint, pointOnCurve, extend) : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                                   AcGePoint3d& pointOnCurve, Adesk::Boolean extend) const {
  assertReadEnabled();
  return m_curve ? m_curve->getClosestPointTo(givenPoint, direction, pointOnCurve, extend)
                 : Acad::eNullEntityPointer;
}

// projCurve is not cleared when the segment is empty, so it may be read only after eOk.
Acad::ErrorStatus VLT_GeomCurve::getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCurve) const {
  assertReadEnabled();
  return m_curve ? m_curve->getOrthoProjectedCurve(plane, projCurve) : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,
                                                   AcDbCurve*& projCurve) const {
  assertReadEnabled();
  return m_curve ? m_curve->getProjectedCurve(plane, projDir, projCurve) : Acad::eNullEntityPointer;
}

// The results are the host's own curves, not segments, and belong to the caller. Only the splits
// below are wrapped into segments again.
Acad::ErrorStatus VLT_GeomCurve::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  assertReadEnabled();
  return m_curve ? m_curve->getOffsetCurves(offsetDist, offsetCurves) : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::getSpline(AcDbSpline*& spline) const {
  assertReadEnabled();
  return m_curve ? m_curve->getSpline(spline) : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::getArea(double& area) const {
  assertReadEnabled();
  return m_curve ? m_curve->getArea(area) : Acad::eNullEntityPointer;
}

// The wrapped curve is changed in place, so its kind stays as it is and m_curveType needs no
// update.
Acad::ErrorStatus VLT_GeomCurve::extend(double newParam) {
  assertWriteEnabled();
  return m_curve ? m_curve->extend(newParam) : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  assertWriteEnabled();
  return m_curve ? m_curve->extend(extendStart, toPoint) : Acad::eNullEntityPointer;
}

// The host's own pieces of the wrapped curve: closest points and
// intersections that other entities ask of the segment are exact.
Acad::ErrorStatus VLT_GeomCurve::getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol& tol) const {
  assertReadEnabled();
  // Cleared first, so that an empty segment does not leave the caller with an old pointer.
  curve = nullptr;
  return m_curve ? m_curve->getAcGeCurve(curve, tol) : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                   AcDbIntArray& geomIds) const {
  assertReadEnabled();
  return m_curve ? m_curve->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                                           geomIds)
                 : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  assertReadEnabled();
  return m_curve ? m_curve->getStretchPoints(stretchPoints) : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  return m_curve ? m_curve->moveStretchPointsAt(indices, offset) : Acad::eNullEntityPointer;
}

void VLT_GeomCurve::subList() const {
  assertReadEnabled();
  if (m_curve) m_curve->list();
}

Acad::ErrorStatus VLT_GeomCurve::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  // Having no curve is no error here: the answer is eOk and extents stays as it was passed in.
  return m_curve ? m_curve->getGeomExtents(extents) : Acad::eOk;
}

// ---- derivatives and distances ----

namespace {

// Scales v to unit length if the host call succeeded and passes the status through. A derivative
// of (3, 4, 0) becomes (0.6, 0.8, 0). After a failure v is not touched.
Acad::ErrorStatus normalised(Acad::ErrorStatus es, AcGeVector3d& v) {
  if (es == Acad::eOk) v = v.normal(AcGeContext::gTol);
  return es;
}

}  // namespace

// Only the direction of the derivative survives, here and in the three overloads that follow.
// Speed along the curve or curvature cannot be worked out from their results; that needs the
// wrapped curve's own derivatives.
Acad::ErrorStatus VLT_GeomCurve::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  assertReadEnabled();
  return m_curve ? normalised(m_curve->getFirstDeriv(param, firstDeriv), firstDeriv) : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const {
  assertReadEnabled();
  return m_curve ? normalised(m_curve->getFirstDeriv(point, firstDeriv), firstDeriv) : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::getSecondDeriv(double param, AcGeVector3d& secDeriv) const {
  assertReadEnabled();
  // Scaled like the first derivative: the direction of bending remains, its amount is lost.
  return m_curve ? normalised(m_curve->getSecondDeriv(param, secDeriv), secDeriv) : Acad::eNullEntityPointer;
}

Acad::ErrorStatus VLT_GeomCurve::getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secDeriv) const {
  assertReadEnabled();
  return m_curve ? normalised(m_curve->getSecondDeriv(point, secDeriv), secDeriv) : Acad::eNullEntityPointer;
}

// Distances of the curve's start and end, each found from its parameter. Both begin at 0, which is
// also the answer for an empty segment. The start distance is asked for, not assumed to be 0, so
// callers have to add ds to any offset along the curve.
void VLT_GeomCurve::distanceRange(double& ds, double& de) const {
  ds = de = 0.0;
  if (!m_curve) return;
  double ps = 0.0, pe = 0.0;
  m_curve->getStartParam(ps);
  m_curve->getDistAtParam(ps, ds);
  m_curve->getEndParam(pe);
  m_curve->getDistAtParam(pe, de);
}

Acad::ErrorStatus VLT_GeomCurve::getPointAtDist(double dist, AcGePoint3d& point) const {
  assertReadEnabled();
  if (!m_curve) return Acad::eNullEntityPointer;
  if (m_curveType == CT_SPLINE) {
    double ds = 0.0, de = 0.0;
    distanceRange(ds, de);
    // This check only asserts and does not clamp: a distance outside the range still goes to the
    // host, whose status is the answer. GL_EPS leaves room for rounding at both ends, as when ds +
    // 1.0 * (de - ds) lands just past de.
    VLT_ASSERT((ds-GL_EPS) <= dist && dist <= (de+GL_EPS))(ds)(de)(dist);
  }
  return m_curve->getPointAtDist(dist, point);
}

double VLT_GeomCurve::length() const {
  assertReadEnabled();
  if (!m_curve) return 0.0;
  double ds = 0.0, de = 0.0;
  distanceRange(ds, de);
  // The absolute value keeps the length from being negative, whichever end has the larger
  // distance.
  return std::fabs(de - ds);
}

AcGePoint3d VLT_GeomCurve::startPoint() const {
  assertReadEnabled();
  VLT_ASSERT(m_curve.get());
  // The point starts as the origin, and this is what an empty segment returns after the assertion.
  // Test empty() first where the origin would be a plausible result.
  AcGePoint3d p;
  if (m_curve) m_curve->getStartPoint(p);
  return p;
}

AcGePoint3d VLT_GeomCurve::endPoint() const {
  assertReadEnabled();
  VLT_ASSERT(m_curve.get());
  AcGePoint3d p;
  if (m_curve) m_curve->getEndPoint(p);
  return p;
}

AcGeVector3d VLT_GeomCurve::startTangent() const {
  assertReadEnabled();
  VLT_ASSERT(m_curve.get());
  if (!m_curve) return {};
  AcGeVector3d deriv;
  // The wrapped curve is asked directly, so the vector is scaled to unit length once, at the
  // return. It points along the direction of travel, at the start therefore into the curve.
  const Acad::ErrorStatus es = m_curve->getFirstDeriv(startPoint(), deriv);
  if (es != Acad::eOk) {
    VLT_REPORT("es").addValue(static_cast<int>(es), "es");
    m_curve->list();
  }
  return deriv.normal(AcGeContext::gTol);
}

AcGeVector3d VLT_GeomCurve::endTangent() const {
  assertReadEnabled();
  VLT_ASSERT(m_curve.get());
  if (!m_curve) return {};
  AcGeVector3d deriv;
  if (m_curve->getFirstDeriv(endPoint(), deriv) != Acad::eOk) {
    VLT_REPORT("m_curve->getFirstDeriv(endPoint(),deriv)");
  }
  // This too follows the direction of travel, so at the end it points away from the curve.
  // Reversing a segment needs both tangents negated as well as exchanged.
  return deriv.normal(AcGeContext::gTol);
}

// Turns a fraction of the length into a point. With distances from 0 to 8, t = 0.25 gives distance
// 2; a t of 1.5 is clamped to 1 and gives the end point. The fraction is one of arc length, not of
// the parameter, so 0.5 is the true middle of a spline too.
AcGePoint3d VLT_GeomCurve::getPointAtNormalizedDist(double t) const {
  assertReadEnabled();
  double ds = 0.0, de = 0.0;
  distanceRange(ds, de);
  t = std::clamp(t, 0.0, 1.0);
  AcGePoint3d p;
  getPointAtDist(ds + t * (de - ds), p);
  return p;
}

// The result is already of unit length. A zero vector means that no derivative was found, which
// callers must tell apart from a direction.
AcGeVector3d VLT_GeomCurve::getFirstDerivAtNormalizedDist(double t) const {
  assertReadEnabled();
  AcGeVector3d deriv;
  if (getFirstDeriv(getPointAtNormalizedDist(t), deriv) != Acad::eOk) return {};
  return deriv;
}

// Here s is a distance in the curve's own range, not a fraction as in the method above.
AcGeVector3d VLT_GeomCurve::getFirstDerivAtDist(double s) const {
  assertReadEnabled();
  AcGePoint3d pt;
  if (getPointAtDist(s, pt) != Acad::eOk) VLT_REPORT("getPointAtDist(s,pt)");
  AcGeVector3d deriv;
  if (getFirstDeriv(pt, deriv) != Acad::eOk) return {};
  return deriv;
}

// ---- offsets ----

bool VLT_GeomCurve::isCurveInDirection(const AcDbCurve& other, const AcGeVector3d& dir) const {
  // Tells on which side the other curve lies by comparing the two middles by length. The vector
  // from this middle to the other has to make less than a right angle with dir. With middles at
  // (0, 0) and (0, 2), dir +y gives angle 0 and true, dir -y gives pi and false.
  double ds = 0.0, de = 0.0;
  distanceRange(ds, de);
  AcGePoint3d m1;
  getPointAtDist(ds + 0.5 * (de - ds), m1);
  double os = 0.0, oe = 0.0, ps = 0.0, pe = 0.0;
  other.getStartParam(ps);
  other.getDistAtParam(ps, os);
  other.getEndParam(pe);
  // The other curve's range is read by hand, because distanceRange knows only the wrapped curve of
  // this object.
  other.getDistAtParam(pe, oe);
  AcGePoint3d m2;
  other.getPointAtDist(os + 0.5 * (oe - os), m2);
  const AcGeVector3d v = (m2 - m1).normal(AcGeContext::gTol);
  // The constant is half of pi; exactly a right angle counts as not in the direction.
  return v.angleTo(dir) < 1.5707963267948966;
}

Acad::ErrorStatus VLT_GeomCurve::getOffsetCurvesGivenPlaneNormal(const AcGeVector3d& normal, double offsetDist,
                                                                 AcDbVoidPtrArray& offsetCurves) const {
  assertReadEnabled();
  if (!m_curve) return Acad::eNullEntityPointer;
  // Arcs take the module's own offsetArc, all other kinds the host's offset. The test is on the
  // object's class and not on m_curveType.
  if (const AcDbArc* arc = AcDbArc::cast(m_curve.get())) {
    AcDbArc* made = nullptr;
    const Acad::ErrorStatus es = offsetArc(*arc, normal, offsetDist, made);
    if (es != Acad::eOk) {
      // offsetArc may have made an arc before failing. It is freed here, and the caller's array
      // stays unchanged; deleting null does nothing.
      delete made;
      return es;
    }
    offsetCurves.append(made);
    return Acad::eOk;
  }
  return m_curve->getOffsetCurvesGivenPlaneNormal(normal, offsetDist, offsetCurves);
}

Acad::ErrorStatus VLT_GeomCurve::getOffsetCurvesGivenDirection(const AcGeVector3d& dir, double dist,
                                                               AcDbVoidPtrArray& offsetCurves) const {
  assertReadEnabled();
  // The offset plane is spanned by dir and the tangent at the middle of the curve. For dir +y and
  // tangent +x the cross product gives the normal -z.
  AcGeVector3d t = getFirstDerivAtNormalizedDist(0.5);
  // A tangent parallel to dir spans no plane with it, and the cross product would vanish. The
  // second derivative, which points across the curve where it bends, then takes the tangent's
  // place.
  if (t.isParallelTo(dir, AcGeContext::gTol)) {
    const AcGePoint3d p = getPointAtNormalizedDist(0.5);
    const Acad::ErrorStatus es = getSecondDeriv(p, t);
    if (es != Acad::eOk) {
      VLT_ASSERT(0);
      return es;
    }
  }
  const AcGeVector3d n = dir.crossProduct(t).normal(AcGeContext::gTol);
  Acad::ErrorStatus status = getOffsetCurvesGivenPlaneNormal(n, dist, offsetCurves);
  if (status != Acad::eOk) return status;
  // The array has to be empty on entry: its first element is taken for the new offset, and the
  // retry below deletes everything in it.
  if (offsetCurves.isEmpty() || offsetCurves[0] == nullptr) {
    VLT_ASSERT(0);
    return Acad::eDegenerateGeometry;
  }
  // The sign that leads towards dir is not known beforehand, so the first result is tested. If
  // distance 5 lands on the wrong side, its curves are deleted and the offset is made again with
  // -5.
  if (!isCurveInDirection(*static_cast<const AcDbCurve*>(offsetCurves[0]), dir)) {
    for (int i = 0; i < offsetCurves.length(); ++i) delete static_cast<AcDbEntity*>(offsetCurves[i]);
    // The pointers are dead after the loop, and the second call appends, so the array must be
    // emptied in between.
    offsetCurves.setLogicalLength(0);
    const Acad::ErrorStatus res = getOffsetCurvesGivenPlaneNormal(n, -dist, offsetCurves);
    VLT_ASSERT(res == Acad::eOk);
    VLT_ASSERT(!offsetCurves.isEmpty());
    status = res;
  }
  return status;
}

// ---- splits, intersections ----

namespace {

// Wraps each host piece in a new object of the segment's own class.
Acad::ErrorStatus wrapPieces(const VLT_GeomCurve& self, AcDbVoidPtrArray& pieces, AcDbVoidPtrArray& out) {
  for (int i = 0; i < pieces.length(); ++i) {
    // The piece has an owner from here on, so it is freed even when no segment can be made for it.
    std::shared_ptr<AcDbCurve> piece(static_cast<AcDbCurve*>(pieces[i]));
    // Created through the run-time class of self, so splitting an object of a derived class yields
    // objects of that class.
    AcRxObject* made = self.isA()->create();
    auto* segment = VLT_GeomCurve::cast(made);
    if (segment == nullptr) {
      delete made;
      continue;
    }
    // The segment shares ownership of the piece, which outlives the local pointer at the end of
    // the turn.
    if (piece) segment->replaceCurve(piece);
    out.append(segment);
  }
  // The pieces belong to the segments now; clearing the list keeps the caller from deleting them a
  // second time.
  pieces.setLogicalLength(0);
  return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus VLT_GeomCurve::getSplitCurves(const AcGeDoubleArray& params,
                                                AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  if (!m_curve) return Acad::eNullEntityPointer;
  AcDbVoidPtrArray pieces;
  const Acad::ErrorStatus es = m_curve->getSplitCurves(params, pieces);
  if (es != Acad::eOk) {
    // Pieces delivered along with an error have no other owner. curveSegments has not been touched
    // at this point.
    for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcDbEntity*>(pieces[i]);
    return es;
  }
  return wrapPieces(*this, pieces, curveSegments);
}

Acad::ErrorStatus VLT_GeomCurve::getSplitCurves(const AcGePoint3dArray& points,
                                                AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  if (!m_curve) return Acad::eNullEntityPointer;
  AcDbVoidPtrArray pieces;
  const Acad::ErrorStatus es = m_curve->getSplitCurves(points, pieces);
  if (es != Acad::eOk) {
    for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcDbEntity*>(pieces[i]);
    return es;
  }
  // Split points follow the same ownership as split parameters: the new segments go to the caller.
  return wrapPieces(*this, pieces, curveSegments);
}

namespace {

// Keeps the points whose parameter on the line lies within its range.
void clipToLine(const AcDbCurve& line, const AcGePoint3dArray& found, AcGePoint3dArray& points) {
  double ps = 0.0, pe = 0.0;
  line.getStartParam(ps);
  line.getEndParam(pe);
  for (int i = 0; i < found.length(); ++i) {
    double p = 0.0;
    // Both ends count as inside. On a line with parameters 0 to 10, a point at 10 is kept and one
    // at 12 dropped, as is a point for which the host finds no parameter.
    if (line.getParamAtPoint(found[i], p) == Acad::eOk && ps <= p && p <= pe) points.append(found[i]);
  }
}

}  // namespace

Acad::ErrorStatus VLT_GeomCurve::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                  AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                  Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  if (!m_curve) return Acad::eNullEntityPointer;
  // Only a line is clipped; other kinds write straight into the caller's array. The clipping does
  // not look at intType, so points on the line's extension are dropped even where the type asks
  // for extending.
  if (m_curveType != CT_LINE) return m_curve->intersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
  // Collected apart, so that points already in the caller's array are neither clipped nor lost.
  AcGePoint3dArray found;
  const Acad::ErrorStatus es = m_curve->intersectWith(ent, intType, found, thisGsMarker, otherGsMarker);
  clipToLine(*m_curve, found, points);
  return es;
}

Acad::ErrorStatus VLT_GeomCurve::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                  const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                  Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  if (!m_curve) return Acad::eNullEntityPointer;
  if (m_curveType != CT_LINE) {
    return m_curve->intersectWith(ent, intType, projPlane, points, thisGsMarker, otherGsMarker);
  }
  // The same detour as without a plane: the host's points are clipped against the line's own
  // parameter range before they are handed on.
  AcGePoint3dArray found;
  const Acad::ErrorStatus es = m_curve->intersectWith(ent, intType, projPlane, found, thisGsMarker, otherGsMarker);
  clipToLine(*m_curve, found, points);
  return es;
}

// ---- transformation, explosion, copies, drawing ----

Acad::ErrorStatus VLT_GeomCurve::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  if (!m_curve) return Acad::eNotImplementedYet;
  Acad::ErrorStatus es = Acad::eOk;
  if (m_curveType == CT_ARC) {
    // The ends are carried through the matrix beforehand, to know where each one should land. Take
    // an arc from (1, 0) to (0, 1) mirrored at the y axis: its start belongs at (-1, 0). If the
    // host keeps it counter-clockwise by exchanging the ends, the start is at (0, 1) instead, and
    // reinvertSwappedArc turns the arc back.
    AcGePoint3d s = startPoint(), e = endPoint();
    s.transformBy(xform);
    e.transformBy(xform);
    es = m_curve->transformBy(xform);
    reinvertSwappedArc(s, e);
  } else {
    es = m_curve->transformBy(xform);
  }
  recordGraphicsModified(true);
  return es;
}

// A transformed copy is a segment of this object's class wrapping the
// transformed curve.
Acad::ErrorStatus VLT_GeomCurve::subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& ent) const {
  assertReadEnabled();
  ent = nullptr;
  if (!m_curve) return Acad::eNullEntityPointer;
  // Held by a unique_ptr so that the copy is freed when the transformation fails; ent then stays
  // null. This object itself is only read.
  std::unique_ptr<VLT_GeomCurve> copy(makeClone());
  if (!copy) return Acad::eNotApplicable;
  const Acad::ErrorStatus es = copy->transformBy(xform);
  if (es != Acad::eOk) return es;
  ent = copy.release();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_GeomCurve::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  if (!m_curve) return Acad::eNullEntityPointer;
  // Exploding yields a plain curve of the wrapped class, not a segment. It is a copy, so the new
  // entity and this segment can be changed or deleted independently.
  AcRxObject* clonedCurve = m_curve->isA()->create();
  VLT_ASSERT(clonedCurve);
  if (clonedCurve == nullptr) return Acad::eNullEntityPointer;
  const Acad::ErrorStatus es = clonedCurve->copyFrom(m_curve.get());
  VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
  if (es != Acad::eOk) {
    // Ownership passes to entitySet only at the append, so a failed copy has to be freed here.
    delete clonedCurve;
    return es;
  }
  entitySet.append(clonedCurve);
  return Acad::eOk;
}

// Returns a new object that the caller owns, or null. The callers have to test for null before
// using it.
VLT_GeomCurve* VLT_GeomCurve::makeClone() const {
  assertReadEnabled();
  VLT_ASSERT(this->desc());
  if (desc() == nullptr) return nullptr;
  AcRxObject* made = clone();
  VLT_GeomCurve* copy = VLT_GeomCurve::cast(made);
  if (copy == nullptr) VLT_REPORT("clone");
  if (copy == nullptr) {
    // A clone that is not a segment is freed here, through the pointer it came in, as the cast has
    // given null.
    delete made;
    return nullptr;
  }
  copy->copyFrom(this);
  return copy;
}

Adesk::Boolean VLT_GeomCurve::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  VLT_ASSERT(mode);
  if (mode != nullptr && m_curve) m_curve->worldDraw(mode);
  // kFalse asks the host for the viewport-dependent drawing as well. The wrapped curve's own
  // answer is not passed on.
  return Adesk::kFalse;
}

}  // namespace vlt::geom
