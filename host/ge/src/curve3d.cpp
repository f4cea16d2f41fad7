/*
 * Supplies numeric defaults for space curves from their interval and evaluation, and adds the
 * questions that need a third dimension: projection and planarity. Nearest-point queries minimise
 * a distance over searchRange, while lengths, samples and splits go to the shared templates in g.
 * The planar tests turn curves into sample points and leave the decision to planeOfPoints, so they
 * hold for the samples and not strictly for what lies between them.
 */
#include "ge/curve3d.h"

#include <cmath>

#include "curve_generic.h"
#include "ge/line3d.h"

namespace g = vlt::ge::detail;

void AcGeCurve3d::getInterval(AcGeInterval& interval, AcGePoint3d& start, AcGePoint3d& end) const {
  getInterval(interval);
  // An end is evaluated only where the interval has one, since an unbounded side has no parameter
  // to evaluate at.
  if (interval.isBoundedBelow()) start = evalPoint(interval.lowerBound());
  if (interval.isBoundedAbove()) end = evalPoint(interval.upperBound());
}

bool AcGeCurve3d::setInterval(const AcGeInterval&) { return false; }

bool AcGeCurve3d::isBounded() const {
  AcGeInterval iv;
  getInterval(iv);
  return iv.isBounded();
}

bool AcGeCurve3d::isPeriodic(double& period) const {
  period = 0.0;
  return false;
}

void AcGeCurve3d::searchRange(double& lo, double& hi) const { g::searchRange(*this, lo, hi); }

double AcGeCurve3d::closestParam(const AcGePoint3d& p, double lo, double hi) const {
  return g::closestParam(*this, p, lo, hi);
}

double AcGeCurve3d::paramOf(const AcGePoint3d& p, const AcGeTol&) const {
  double lo, hi;
  // The search needs finite limits, so an open side is replaced by a window of 1e6. A nearest
  // point farther out is not found.
  searchRange(lo, hi);
  return closestParam(p, lo, hi);
}

bool AcGeCurve3d::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  double t;
  return isOn(p, t, tol);
}

bool AcGeCurve3d::isOn(const AcGePoint3d& p, double& param, const AcGeTol& tol) const {
  const double t = paramOf(p, tol);
  if (!evalPoint(t).isEqualTo(p, tol)) return false;
  // The parameter is passed on only when the point lies on the curve; otherwise the caller's
  // variable is untouched.
  param = t;
  return true;
}

bool AcGeCurve3d::isOn(double param, const AcGeTol&) const {
  AcGeInterval iv;
  getInterval(iv);
  return iv.contains(param);
}

AcGePoint3d AcGeCurve3d::closestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return evalPoint(paramOf(p, tol));
}

AcGePoint3d AcGeCurve3d::closestPointTo(const AcGeCurve3d& other, AcGePoint3d& pntOnOther,
                                        const AcGeTol& tol) const {
  return g::closestPointToCurve(*this, other, pntOnOther, tol);
}

double AcGeCurve3d::distanceTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return p.distanceTo(closestPointTo(p, tol));
}

double AcGeCurve3d::distanceTo(const AcGeCurve3d& other, const AcGeTol& tol) const {
  AcGePoint3d q;
  const AcGePoint3d p = closestPointTo(other, q, tol);
  return p.distanceTo(q);
}

AcGePoint3d AcGeCurve3d::projClosestPointTo(const AcGePoint3d& p, const AcGeVector3d& direction,
                                            const AcGeTol& tol) const {
  const AcGeVector3d d = direction.normal(tol);
  // A direction without usable length defines no projection, so the plain closest point is
  // returned.
  if (d.isZeroLength(tol)) return closestPointTo(p, tol);
  double lo, hi;
  searchRange(lo, hi);
  auto f = [&](double t) {
    const AcGeVector3d w = evalPoint(t) - p;
    // Removing the part of w along d leaves the distance as seen along the direction. With d = (0,
    // 0, 1) and w = (3, 4, 10) the value is 9 + 16 = 25, whatever the height.
    return (w - d * w.dotProduct(d)).lengthSqrd();
  };
  // The result is a point on the curve itself, not its projected image.
  return evalPoint(g::minimiseOver(f, lo, hi));
}

double AcGeCurve3d::length(double fromParam, double toParam, double tol) const {
  return g::arcLength<AcGeCurve3d, AcGeVector3dArray>(*this, fromParam, toParam, tol);
}

double AcGeCurve3d::paramAtLength(double datumParam, double len, bool posParamDir, double tol) const {
  // The search runs towards the upper end when posParamDir is true and the lower end otherwise,
  // and stops there if len is longer than what remains.
  return g::paramAtLength<AcGeCurve3d, AcGeVector3dArray>(*this, datumParam, len, posParamDir, tol);
}

void AcGeCurve3d::getSamplePoints(int numSample, AcGePoint3dArray& points) const {
  AcGeDoubleArray params;
  getSamplePoints(numSample, points, params);
}

void AcGeCurve3d::getSamplePoints(int numSample, AcGePoint3dArray& points, AcGeDoubleArray& params) const {
  g::evenSamples(*this, numSample, points, params);
}

void AcGeCurve3d::getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points,
                                  AcGeDoubleArray& params) const {
  g::chordSample<AcGeCurve3d, AcGePoint3d>(*this, fromParam, toParam, approxEps, points, params);
}

void AcGeCurve3d::getSplitCurves(double param, AcGeCurve3d*& piece1, AcGeCurve3d*& piece2) const {
  // On success both pieces are new curves that the caller must delete. They stay null if param is
  // not inside the interval or a copy refuses its new one.
  g::splitByInterval(*this, param, piece1, piece2);
}

bool AcGeCurve3d::explode(AcGeVoidPointerArray& curves, AcGeIntArray& newCurve) const {
  curves.append(copyCurve());
  newCurve.append(0);
  return true;
}

bool AcGeCurve3d::hasStartPoint(AcGePoint3d& p) const { return g::endOfInterval(*this, true, p); }

bool AcGeCurve3d::hasEndPoint(AcGePoint3d& p) const { return g::endOfInterval(*this, false, p); }

bool AcGeCurve3d::isClosed(const AcGeTol& tol) const {
  AcGePoint3d s, e;
  return hasStartPoint(s) && hasEndPoint(e) && s.isEqualTo(e, tol);
}

AcGeEntity3d* AcGeCurve3d::project(const AcGePlane& plane, const AcGeVector3d& dir, const AcGeTol&) const {
  AcGeEntity3d* c = copy();
  // The copy is transformed, so this curve stays as it is and the caller owns the result.
  c->transformBy(AcGeMatrix3d::projection(plane, dir));
  return c;
}

AcGeEntity3d* AcGeCurve3d::orthoProject(const AcGePlane& plane, const AcGeTol& tol) const {
  return project(plane, plane.normal(), tol);
}

namespace vlt::ge::detail {
// The plane through the points when they are coplanar within tol; linear
// or single-point sets lie in a plane through them as well.
bool planeOfPoints(const AcGePoint3dArray& pts, AcGePlane& plane, const AcGeTol& tol) {
  if (pts.isEmpty()) return false;
  const AcGePoint3d p0 = pts[0];
  // The farthest point from the first one gives the longest base line, which makes its direction
  // least sensitive to rounding.
  int far = 0;
  for (int i = 1; i < pts.length(); ++i)
    if (pts[i].distanceTo(p0) > pts[far].distanceTo(p0)) far = i;
  const AcGeVector3d u = pts[far] - p0;
  // All points coincide within tol, so any plane through p0 would do; the one with its normal
  // along Z is chosen.
  if (u.length() <= tol.equalPoint()) {
    plane.set(p0, AcGeVector3d::kZAxis);
    return true;
  }
  const AcGeVector3d ud = u.normal();
  int off = -1;
  // Starting at the tolerance means that only a point clearly off the base line can be picked. If
  // none is, off stays -1 and the set counts as linear.
  double best = tol.equalPoint();
  for (int i = 0; i < pts.length(); ++i) {
    const AcGeVector3d w = pts[i] - p0;
    const double d = (w - ud * w.dotProduct(ud)).length();
    if (d > best) {
      best = d;
      off = i;
    }
  }
  if (off < 0) {
    // A line lies in many planes, and any normal perpendicular to it gives one of them.
    plane.set(p0, ud.perpVector());
    return true;
  }
  // Two directions within the plane give its normal. For p0 = (0, 0, 0), a far point (4, 0, 0) and
  // an off point (1, 2, 0), the product is (0, 0, 2), so the plane is z = 0. It is set before the
  // points are tested, so the caller's plane changes even when the result is false.
  plane.set(p0, ud.crossProduct(pts[off] - p0));
  for (const auto& p : pts)
    if (std::fabs(plane.signedDistanceTo(p)) > tol.equalPoint()) return false;
  return true;
}
}  // namespace vlt::ge::detail

using vlt::ge::detail::planeOfPoints;

bool AcGeCurve3d::isPlanar(AcGePlane& plane, const AcGeTol& tol) const {
  AcGePoint3dArray pts;
  // The 65 samples split the search range into 64 equal parameter steps, ends included.
  getSamplePoints(65, pts);
  return planeOfPoints(pts, plane, tol);
}

bool AcGeCurve3d::isLinear(AcGeLine3d& line, const AcGeTol& tol) const {
  // The line is written only when all samples lie on it. A curve whose samples all coincide is not
  // linear here, although isPlanar accepts it.
  return g::sampledLine<AcGeLine3d, AcGePoint3dArray>(*this, line, tol);
}

bool AcGeCurve3d::isCoplanarWith(const AcGeCurve3d& other, AcGePlane& plane, const AcGeTol& tol) const {
  AcGePoint3dArray a, b;
  getSamplePoints(33, a);
  other.getSamplePoints(33, b);
  // Both sample sets are tested as one, so a single plane must hold all 66 points. Two curves that
  // are each planar but in different planes fail.
  a.append(b);
  return planeOfPoints(a, plane, tol);
}

AcGeBoundBlock3d AcGeCurve3d::boundBlock() const {
  double lo, hi;
  searchRange(lo, hi);
  return boundBlock(AcGeInterval(lo, hi));
}

AcGeBoundBlock3d AcGeCurve3d::boundBlock(const AcGeInterval& range) const {
  // The box encloses sample points whose chords keep within about 1e-6 of the curve, so the curve
  // may bulge past it by a similar amount. The range needs both bounds, as they are used as the
  // sampling limits.
  return g::sampledBox<AcGeBoundBlock3d, AcGePoint3dArray>(*this, range);
}
