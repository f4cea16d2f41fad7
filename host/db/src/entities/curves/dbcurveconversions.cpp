// Curves in the geometry library's form and back (ellipse, light-weight
// polyline), projections of lines, arcs and circles onto a plane, and the
// splines of lines, arcs, circles and light-weight polylines.
#include "db/dbelipse.h"
#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/dbspline.h"
#include "ge/compositecurve3d.h"
#include "ge/ellipse.h"
#include "ge/line3d.h"
#include "ge/nurbcurve3d.h"

#include <cmath>
#include <memory>

namespace {

// Serves the ellipse conversion, both as the test for a full turn and, divided by four, as the
// shift between its axes.
constexpr double kTwoPi = 6.28318530717958647692;

// A projection needs a direction that leaves the plane.
bool projectable(const AcGePlane& plane, const AcGeVector3d& dir) {
  // For the XY plane, direction (1,0,0) is perpendicular to the normal and runs along the plane
  // without meeting it, so it is refused; (1,0,-1) is accepted.
  return !dir.isZeroLength() && !dir.isPerpendicularTo(plane.normal());
}

// The spline of a NURBS curve with the properties of an entity.
AcDbSpline* splineOf(const AcGeNurbCurve3d& curve, const AcDbEntity& props) {
  int degree = 0;
  bool rational = false, periodic = false;
  AcGeKnotVector knots;
  AcGePoint3dArray ctrl;
  AcGeDoubleArray weights;
  curve.getDefinitionData(degree, rational, periodic, knots, ctrl, weights);
  // The result is a new entity that the caller owns. The closed argument is passed as false
  // whatever the curve; periodicity is taken from the curve.
  auto* spline = new AcDbSpline(degree, rational, false, periodic, ctrl, knots.getArray(), weights);
  spline->setPropertiesFrom(&props);
  return spline;
}

// A curve entity of the geometry library's curve, with the properties of an
// entity; null when no entity holds that curve.
AcDbCurve* entityOf(const AcGeCurve3d& curve, const AcDbEntity& props) {
  AcDbCurve* made = nullptr;
  // The conversion nulls its result on failure, so nothing has to be freed on this return.
  if (acdbConvertGelibCurveToAcDbCurve(curve, made) != Acad::eOk) return nullptr;
  made->setPropertiesFrom(&props);
  return made;
}

// The projection of a curve through its geometry-library form.
Acad::ErrorStatus projectedThroughGe(const AcDbCurve& curve, const AcGePlane& plane, const AcGeVector3d& dir,
                                     AcDbCurve*& projCurve) {
  projCurve = nullptr;
  // Checked before getAcGeCurve allocates anything.
  if (!projectable(plane, dir)) return Acad::eInvalidInput;
  AcGeCurve3d* ge = nullptr;
  const Acad::ErrorStatus es = curve.getAcGeCurve(ge);
  if (es != Acad::eOk) return es;
  // From here the geometry is freed on every return, including the failing ones below.
  std::unique_ptr<AcGeCurve3d> owned(ge);
  std::unique_ptr<AcGeEntity3d> projected(owned->project(plane, dir));
  // project returns a general geometry entity, so its kind is tested before the cast to a curve.
  if (!projected || !projected->isKindOf(AcGe::kCurve3d)) return Acad::eDegenerateGeometry;
  // The entity gets its geometry by conversion and its properties from the source curve; the
  // projected geometry is freed when the function ends.
  projCurve = entityOf(static_cast<const AcGeCurve3d&>(*projected), curve);
  return projCurve != nullptr ? Acad::eOk : Acad::eDegenerateGeometry;
}

// The spline of a circle or an arc, through its geometry-library arc.
Acad::ErrorStatus splineOfRound(const AcDbCurve& round, AcDbSpline*& spline) {
  spline = nullptr;
  AcGeCurve3d* ge = nullptr;
  if (round.getAcGeCurve(ge) != Acad::eOk || ge == nullptr) return Acad::eDegenerateGeometry;
  std::unique_ptr<AcGeCurve3d> owned(ge);
  // The cast relies on the callers: AcDbCircle and AcDbArc pass themselves. A curve with another
  // geometry form must not be sent through here.
  spline = splineOf(AcGeNurbCurve3d(static_cast<const AcGeCircArc3d&>(*owned)), round);
  return Acad::eOk;
}

// Appends a quadratic rational piece to a chain of control points, weights
// and knots (the first point of the piece is the last of the chain).
void appendPiece(const AcGeNurbCurve3d& piece, double from, double to, AcGePoint3dArray& ctrl,
                 AcGeDoubleArray& weights, AcGeDoubleArray& knots) {
  int degree = 0;
  bool rational = false, periodic = false;
  AcGeKnotVector kv;
  AcGePoint3dArray pts;
  AcGeDoubleArray w;
  piece.getDefinitionData(degree, rational, periodic, kv, pts, w);
  const double lo = kv[0], hi = kv[kv.length() - 1];
  // Stretches the piece's knots linearly onto from..to: with knots running 0 to 1 and a target of
  // 3 to 4, an inner knot 0.5 becomes 3.5. A piece whose knots have no range maps to from, which
  // avoids a division by zero.
  auto mapped = [&](double k) { return hi > lo ? from + (k - lo) / (hi - lo) * (to - from) : from; };
  const bool first = ctrl.isEmpty();
  if (first) {
    // A clamped quadratic starts with a triple knot; later pieces lean on the double knot left by
    // the one before.
    for (int i = 0; i < 3; ++i) knots.append(from);
  }
  // A later piece drops its first point together with that point's weight, so neighbouring pieces
  // have to agree on the weight at their joint.
  for (int i = first ? 0 : 1; i < pts.length(); ++i) {
    ctrl.append(pts[i]);
    weights.append(w.isEmpty() ? 1.0 : w[i]);
  }
  // The piece's own inner knots (each arc of more than a quarter turn has
  // some), then a double knot where the next piece joins with C0; the
  // chain's last knot is added a third time when it is complete.
  for (int i = 3; i < kv.length() - 3; ++i) knots.append(mapped(kv[i]));
  // Two straight pieces over 0..1 and 1..2 give 0,0,0,1,1,2,2 and, with the caller's closing knot,
  // 8 knots for 5 control points. That is the count degree 2 needs: points plus 3.
  knots.append(to);
  knots.append(to);
}

}  // namespace

// ---- lines, arcs, circles ----

Acad::ErrorStatus AcDbLine::getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCurve) const {
  // The plane's own normal is the direction, so the slanted version does all the work.
  return getProjectedCurve(plane, plane.normal(), projCurve);
}

Acad::ErrorStatus AcDbLine::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,
                                              AcDbCurve*& projCurve) const {
  assertReadEnabled();
  projCurve = nullptr;
  if (!projectable(plane, projDir)) return Acad::eInvalidInput;
  // A straight line stays straight under projection, so moving its two end points is enough and no
  // geometry object is needed.
  auto* line = new AcDbLine(startPoint().project(plane, projDir), endPoint().project(plane, projDir));
  line->setPropertiesFrom(this);
  // Set after setPropertiesFrom, so the projected line ends up with the plane's normal.
  line->setNormal(plane.normal());
  projCurve = line;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getSpline(AcDbSpline*& spline) const {
  assertReadEnabled();
  spline = splineOf(AcGeNurbCurve3d(AcGeLineSeg3d(startPoint(), endPoint())), *this);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCurve) const {
  return getProjectedCurve(plane, plane.normal(), projCurve);
}

Acad::ErrorStatus AcDbCircle::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,
                                                AcDbCurve*& projCurve) const {
  assertReadEnabled();
  // Unlike a line, a circle seen at a slant changes its kind of curve, so the geometry library
  // does the projection and the result may be another entity class.
  return projectedThroughGe(*this, plane, projDir, projCurve);
}

Acad::ErrorStatus AcDbCircle::getSpline(AcDbSpline*& spline) const {
  assertReadEnabled();
  return splineOfRound(*this, spline);
}

Acad::ErrorStatus AcDbArc::getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCurve) const {
  return getProjectedCurve(plane, plane.normal(), projCurve);
}

Acad::ErrorStatus AcDbArc::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,
                                             AcDbCurve*& projCurve) const {
  assertReadEnabled();
  return projectedThroughGe(*this, plane, projDir, projCurve);
}

Acad::ErrorStatus AcDbArc::getSpline(AcDbSpline*& spline) const {
  assertReadEnabled();
  return splineOfRound(*this, spline);
}

// ---- ellipse ----

Acad::ErrorStatus AcDbEllipse::getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol&) const {
  assertReadEnabled();
  curve = nullptr;
  // Without a major axis there is no direction to normalise below.
  if (isNull()) return Acad::eDegenerateGeometry;
  double s = 0.0, e = 0.0;
  getStartParam(s);
  // Yields the end unrolled above the start, not the stored angle, so the geometry arc sweeps
  // forward.
  getEndParam(e);
  // Directions and radii are passed apart, hence the unit vectors. The caller owns the new curve.
  curve = new AcGeEllipArc3d(center(), majorAxis().normal(), minorAxis().normal(), majorRadius(), minorRadius(), s,
                             e);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::setFromAcGeCurve(const AcGeCurve3d& curve, AcGeVector3d*, const AcGeTol&) {
  if (curve.type() != AcGe::kEllipArc3d) return Acad::eNotApplicable;
  const auto& e = static_cast<const AcGeEllipArc3d&>(curve);
  // Written as a negation so that NaN is refused as well; the radius is a divisor below.
  if (!(e.majorRadius() > 0.0)) return Acad::eInvalidInput;
  // The ellipse keeps its major radius the larger one.
  AcGeVector3d major = e.majorAxis() * e.majorRadius();
  double ratio = e.minorRadius() / e.majorRadius();
  double start = e.startAng(), end = e.endAng();
  if (ratio > 1.0) {
    // Radii 2 and 5 give a ratio of 2.5: the old minor axis becomes the major one with length 5
    // and the ratio becomes 0.4. Parameters are now counted from an axis a quarter turn further
    // on, so both drop by a quarter turn to name the same points.
    major = e.minorAxis() * e.minorRadius();
    ratio = 1.0 / ratio;
    start -= kTwoPi / 4.0;
    end -= kTwoPi / 4.0;
  }
  const bool full = std::fabs(end - start - kTwoPi) < 1e-12;
  // A full ellipse is stored from 0 to 2 pi wherever its sweep began; an open one keeps its
  // parameters.
  return set(e.center(), e.normal().normal(), major, ratio, full ? 0.0 : start, full ? kTwoPi : end);
}

// ---- light-weight polyline ----

Acad::ErrorStatus AcDbPolyline::getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol&) const {
  assertReadEnabled();
  curve = nullptr;
  const unsigned n = numVerts();
  // n is unsigned, so without the test for 0 an empty polyline would wrap round to a huge segment
  // count. A closed one has an extra segment from the last vertex to the first.
  const unsigned segs = isClosed() ? n : (n == 0 ? 0 : n - 1);
  AcGeVoidPointerArray pieces;
  AcGeIntArray owned;
  for (unsigned i = 0; i < segs; ++i) {
    // Segments that are neither line nor arc, such as those between coinciding vertices, add no
    // piece.
    const SegType t = segType(i);
    if (t == kLine) {
      auto* seg = new AcGeLineSeg3d();
      getLineSegAt(i, *seg);
      pieces.append(seg);
      // The flag tells the composite curve that it owns this piece and has to delete it.
      owned.append(1);
    } else if (t == kArc) {
      auto* arc = new AcGeCircArc3d();
      getArcSegAt(i, *arc);
      pieces.append(arc);
      owned.append(1);
    }
  }
  if (pieces.isEmpty()) return Acad::eDegenerateGeometry;
  curve = new AcGeCompositeCurve3d(pieces, owned);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setFromAcGeCurve(const AcGeCurve3d& curve, AcGeVector3d* normal,
                                                 const AcGeTol& tol) {
  if (curve.type() != AcGe::kCompositeCrv3d) return Acad::eNotApplicable;
  const auto& composite = static_cast<const AcGeCompositeCurve3d&>(curve);
  if (composite.numCurves() == 0) return Acad::eInvalidInput;
  AcGePlane plane;
  if (!composite.isPlanar(plane, tol)) return Acad::eNotApplicable;
  // The caller's normal comes first, then that of the first arc, then the plane's. Following the
  // arc keeps its bulge positive when the caller gives no normal.
  AcGeVector3d n = normal != nullptr && !normal->isZeroLength() ? normal->normal() : plane.normal();
  for (int i = 0; i < composite.numCurves(); ++i) {
    const AcGeCurve3d* c = composite.curveAt(i);
    if (c->type() == AcGe::kCircArc3d) {
      if (normal == nullptr) n = static_cast<const AcGeCircArc3d*>(c)->normal();
      break;
    }
  }
  // The vertices are stored in two dimensions across this normal, so it has to be perpendicular to
  // the curve's plane, in either sense.
  if (!n.isParallelTo(plane.normal(), tol)) return Acad::eNotApplicable;
  struct Vertex {
    AcGePoint3d point;
    double bulge = 0.0;
  };
  std::vector<Vertex> verts;
  AcGePoint3d end;
  for (int i = 0; i < composite.numCurves(); ++i) {
    const AcGeCurve3d* c = composite.curveAt(i);
    if (c->type() == AcGe::kLineSeg3d) {
      const auto* s = static_cast<const AcGeLineSeg3d*>(c);
      verts.push_back({s->startPoint(), 0.0});
      end = s->endPoint();
    } else if (c->type() == AcGe::kCircArc3d) {
      const auto* a = static_cast<const AcGeCircArc3d*>(c);
      // Bulge is the tangent of a quarter of the sweep: a half circle gives tan(pi/4) = 1, a
      // quarter circle about 0.414. An arc whose normal opposes n runs clockwise seen from n and
      // gets the negative value.
      const double b = std::tan((a->endAng() - a->startAng()) / 4.0);
      verts.push_back({a->startPoint(), a->normal().dotProduct(n) < 0.0 ? -b : b});
      end = a->endPoint();
    } else {
      return Acad::eNotApplicable;
    }
  }
  // When the chain returns to its start, the closed flag supplies the last segment, and another
  // vertex there would be a duplicate.
  const bool closed = end.isEqualTo(verts.front().point, tol);
  if (!closed) verts.push_back({end, 0.0});
  // The refusals lie above this line, so a curve that cannot be held leaves the old vertices in
  // place.
  assertWriteEnabled();
  reset(Adesk::kFalse, 0);
  setNormal(n);
  const AcGePoint3d first = vlt::db::worldToEcs(n, verts.front().point);
  // The first vertex supplies the one elevation; the heights of the others are dropped, which the
  // planarity test above allows within tol.
  setElevation(first.z);
  for (unsigned i = 0; i < verts.size(); ++i) {
    const AcGePoint3d p = vlt::db::worldToEcs(n, verts[i].point);
    addVertexAt(i, AcGePoint2d(p.x, p.y), verts[i].bulge, 0.0, 0.0);
  }
  setClosed(closed);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getSpline(AcDbSpline*& spline) const {
  assertReadEnabled();
  spline = nullptr;
  const unsigned n = numVerts();
  const unsigned segs = isClosed() ? n : (n == 0 ? 0 : n - 1);
  AcGePoint3dArray ctrl;
  AcGeDoubleArray weights, knots;
  for (unsigned i = 0; i < segs; ++i) {
    const SegType t = segType(i);
    if (t == kLine) {
      AcGeLineSeg3d seg;
      getLineSegAt(i, seg);
      // A straight piece raised to the second degree.
      AcGePoint3dArray pts;
      pts.append(seg.startPoint());
      // With the midpoint as middle control point the quadratic runs evenly along the line: ends 0
      // and 10 give controls 0, 5, 10. The shared degree lets it join arc pieces.
      pts.append(seg.midPoint());
      pts.append(seg.endPoint());
      AcGeKnotVector kv;
      for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0}) kv.append(k);
      appendPiece(AcGeNurbCurve3d(2, kv, pts), i, i + 1.0, ctrl, weights, knots);
    } else if (t == kArc) {
      AcGeCircArc3d arc;
      getArcSegAt(i, arc);
      appendPiece(AcGeNurbCurve3d(arc), i, i + 1.0, ctrl, weights, knots);
    }
  }
  // A single quadratic piece already has three control points, so fewer means that no segment was
  // usable.
  if (ctrl.length() < 3) return Acad::eDegenerateGeometry;
  // Completes the triple knot at the end of the chain, which appendPiece leaves double.
  knots.append(knots.last());
  bool rational = false;
  // Straight pieces add weights of 1, so a polyline without arcs comes out as a plain spline with
  // its weights cleared.
  for (int i = 0; i < weights.length(); ++i) rational = rational || std::fabs(weights[i] - 1.0) > 1e-15;
  if (!rational) weights.setLogicalLength(0);
  spline = new AcDbSpline(2, rational, isClosed(), false, ctrl, knots, weights);
  spline->setPropertiesFrom(this);
  return Acad::eOk;
}
