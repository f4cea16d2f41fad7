/*
 * Works with lines, rays and segments in space, held as a point plus t times a vector of any
 * length, and with their meetings with planes. Two lines in space usually miss each other, so
 * intersections are found as points of closest approach, and the projected forms use the same
 * equations. The ranges are checked after the infinite lines are solved, with paramInRange turning
 * an overshoot into a distance. Two planes are joined into a line at the end.
 */
#include "ge/line3d.h"

#include <cmath>
#include <limits>

const AcGeLine3d AcGeLine3d::kXAxis(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis);
const AcGeLine3d AcGeLine3d::kYAxis(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis);
const AcGeLine3d AcGeLine3d::kZAxis(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);

namespace {
constexpr double kLine3dInf = std::numeric_limits<double>::infinity();
}

void AcGeLinearEnt3d::getLine(AcGeLine3d& line) const { line.set(m_point, m_vec); }

// The overshoot is scaled by the vector's length, so the same tolerance suits short and long
// vectors.
bool AcGeLinearEnt3d::paramInRange(double t, const AcGeTol& tol) const {
  const double c = clampParam(t);
  return std::fabs(c - t) * m_vec.length() <= tol.equalPoint();
}

// Finds the closest points of the two infinite lines and accepts them if they coincide within the
// tolerance and lie in both ranges.
bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& p, const AcGeTol& tol) const {
  const AcGeVector3d& d1 = m_vec;
  const AcGeVector3d& d2 = other.m_vec;
  // Parallel lines have no single closest pair, and a zero vector gives no direction to solve for.
  if (d1.isZeroLength(tol) || d2.isZeroLength(tol) || d1.isParallelTo(d2, tol)) return false;
  const AcGeVector3d w = m_point - other.m_point;
  // These are the terms of the two equations that make the joining vector perpendicular to both
  // lines. From the origin along (2, 0, 0) and from (1, -1, 0) along (0, 2, 0), a = c = 4, b = 0,
  // d = -2, e = 2, so s = t = 8 / 16 = 0.5, which both give (1, 0, 0).
  const double a = d1.dotProduct(d1), b = d1.dotProduct(d2), c = d2.dotProduct(d2);
  const double d = d1.dotProduct(w), e = d2.dotProduct(w);
  // Equals the squared lengths times the squared sine of the angle, so it falls to zero as the
  // lines become parallel.
  const double denom = a * c - b * b;
  if (!(std::fabs(denom) > 0.0)) return false;
  const double s = (b * e - c * d) / denom;
  const double t = (a * e - b * d) / denom;
  const AcGePoint3d q1 = evalPoint(s), q2 = other.evalPoint(t);
  // Skew lines are turned away here, when the gap between them exceeds the tolerance.
  if (!q1.isEqualTo(q2, tol)) return false;
  if (!paramInRange(s, tol) || !other.paramInRange(t, tol)) return false;
  // The reported point is the one on this entity, which may differ from the other's within the
  // tolerance.
  p = q1;
  return true;
}

bool AcGeLinearEnt3d::intersectWith(const AcGePlanarEnt& plane, AcGePoint3d& p, const AcGeTol& tol) const {
  const AcGeVector3d n = plane.normal();
  if (n.isZeroLength(tol) || m_vec.isZeroLength(tol)) return false;
  const double nv = n.dotProduct(m_vec);
  // With a unit normal this compares the sine of the angle between line and plane with the
  // tolerance. A line lying in the plane also counts as parallel and gives false.
  if (std::fabs(nv) <= tol.equalVector() * m_vec.length()) return false;
  // Solves for where the distance to the plane is zero: from (0, 0, 1) along (0, 0, 4) to the
  // plane z = 3, t = 2 / 4 = 0.5.
  const double t = -(m_point - plane.pointOnPlane()).dotProduct(n) / nv;
  if (!paramInRange(t, tol)) return false;
  p = evalPoint(t);
  return true;
}

// The plane enters through its normal and one point, so it is taken as unbounded here, while the
// line keeps its range.
bool AcGePlanarEnt::intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& point, const AcGeTol& tol) const {
  return line.intersectWith(*this, point, tol);
}

// Finds where the two entities cross when seen along projDir. The points returned lie on the two
// entities themselves and may be at different depths.
bool AcGeLinearEnt3d::projIntersectWith(const AcGeLinearEnt3d& other, const AcGeVector3d& projDir,
                                        AcGePoint3d& pntOnThis, AcGePoint3d& pntOnOther, const AcGeTol& tol) const {
  const AcGeVector3d k = projDir.normal(tol);
  if (k.isZeroLength(tol)) return false;
  // Removes the part of a vector along k, which works because k has unit length.
  auto flat = [&](const AcGeVector3d& v) { return v - k * v.dotProduct(k); };
  const AcGeVector3d d1 = flat(m_vec), d2 = flat(other.m_vec);
  // An entity that runs along the projection direction flattens to a point and is refused.
  if (d1.isZeroLength(tol) || d2.isZeroLength(tol) || d1.isParallelTo(d2, tol)) return false;
  const AcGeVector3d w = flat(m_point - other.m_point);
  const double a = d1.dotProduct(d1), b = d1.dotProduct(d2), c = d2.dotProduct(d2);
  const double d = d1.dotProduct(w), e = d2.dotProduct(w);
  const double denom = a * c - b * b;
  if (!(std::fabs(denom) > 0.0)) return false;
  // The flattened lines share a plane and are not parallel, so they meet, and no gap has to be
  // tested as in intersectWith.
  const double s = (b * e - c * d) / denom;
  const double t = (a * e - b * d) / denom;
  if (!paramInRange(s, tol) || !other.paramInRange(t, tol)) return false;
  // Flattening is linear, so the parameters found on the flattened lines hold for the originals.
  pntOnThis = evalPoint(s);
  pntOnOther = other.evalPoint(t);
  return true;
}

// Gives the shared part of two colinear entities as a new object that the caller must delete.
// Result is null when they are not colinear or share no more than a point.
bool AcGeLinearEnt3d::overlap(const AcGeLinearEnt3d& other, AcGeLinearEnt3d*& result, const AcGeTol& tol) const {
  result = nullptr;
  if (!isColinearTo(other, tol)) return false;
  AcGeInterval mine, theirs;
  getInterval(mine);
  other.getInterval(theirs);
  double lo = mine.isBoundedBelow() ? mine.lowerBound() : -kLine3dInf;
  double hi = mine.isBoundedAbove() ? mine.upperBound() : kLine3dInf;
  // The other's range in this entity's parameters.
  const double vv = m_vec.lengthSqrd();
  // Projects a point of the other onto this vector, so that both ranges can be compared in this
  // entity's parameters.
  auto mapParam = [&](double t) { return (other.evalPoint(t) - m_point).dotProduct(m_vec) / vv; };
  double olo = -kLine3dInf, ohi = kLine3dInf;
  // Opposite vectors exchange the other's ends: its lower bound then limits the overlap from
  // above.
  const bool same = m_vec.dotProduct(other.m_vec) > 0.0;
  if (theirs.isBoundedBelow()) (same ? olo : ohi) = mapParam(theirs.lowerBound());
  if (theirs.isBoundedAbove()) (same ? ohi : olo) = mapParam(theirs.upperBound());
  lo = std::fmax(lo, olo);
  hi = std::fmin(hi, ohi);
  const double len = std::sqrt(vv);
  // The division turns the distance tolerance into a parameter length.
  if (!(hi - lo > tol.equalPoint() / len)) return false;
  // No infinite end gives a segment, one a ray and two a line; a ray open downwards starts at hi
  // with its vector reversed.
  if (std::isinf(lo) && std::isinf(hi)) result = new AcGeLine3d(m_point, m_vec);
  else if (std::isinf(hi)) result = new AcGeRay3d(evalPoint(lo), m_vec);
  else if (std::isinf(lo)) result = new AcGeRay3d(evalPoint(hi), -m_vec);
  else result = new AcGeLineSeg3d(evalPoint(lo), evalPoint(hi));
  return true;
}

// The base point must lie in the plane and the vector must be perpendicular to its normal. A zero
// vector leaves a single point, so the point alone decides.
bool AcGeLinearEnt3d::isOn(const AcGePlane& plane, const AcGeTol& tol) const {
  return plane.isOn(m_point, tol) && (m_vec.isZeroLength(tol) || m_vec.isPerpendicularTo(plane.normal(), tol));
}

bool AcGeLinearEnt3d::isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
  return m_vec.isParallelTo(other.m_vec, tol);
}
// Parallel to a plane means perpendicular to its normal, so this test and the perpendicular one
// below use the opposite vector tests.
bool AcGeLinearEnt3d::isParallelTo(const AcGePlanarEnt& plane, const AcGeTol& tol) const {
  return m_vec.isPerpendicularTo(plane.normal(), tol);
}
bool AcGeLinearEnt3d::isPerpendicularTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
  return m_vec.isPerpendicularTo(other.m_vec, tol);
}
bool AcGeLinearEnt3d::isPerpendicularTo(const AcGePlanarEnt& plane, const AcGeTol& tol) const {
  return m_vec.isParallelTo(plane.normal(), tol);
}
// Ranges are ignored, since the other's point is tested against the infinite line through this
// entity.
bool AcGeLinearEnt3d::isColinearTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
  if (!isParallelTo(other, tol)) return false;
  const AcGeLine3d line(m_point, m_vec);
  return line.isOn(other.m_point, tol);
}

void AcGeLinearEnt3d::getPerpPlane(const AcGePoint3d& p, AcGePlane& plane) const { plane.set(p, m_vec); }

// The vector is the first derivative at each parameter, and those after it are zero.
AcGePoint3d AcGeLinearEnt3d::evalPoint(double param, int numDeriv, AcGeVector3dArray& derivatives) const {
  derivatives.removeAll();
  for (int i = 0; i < numDeriv; ++i) derivatives.append(i == 0 ? m_vec : AcGeVector3d::kIdentity);
  return evalPoint(param);
}

// The projection is clamped to the range, so closestPointTo and isOn respect the ends of rays and
// segments. A zero vector gives 0 instead of a division by zero.
double AcGeLinearEnt3d::paramOf(const AcGePoint3d& p, const AcGeTol&) const {
  const double vv = m_vec.lengthSqrd();
  if (!(vv > 0.0)) return 0.0;
  return clampParam((p - m_point).dotProduct(m_vec) / vv);
}

bool AcGeLinearEnt3d::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  return closestPointTo(p, tol).isEqualTo(p, tol);
}

AcGePoint3d AcGeLinearEnt3d::closestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return evalPoint(paramOf(p, tol));
}

// Finds the point of this entity nearest to the line through p along direction, using the equation
// for s from intersectWith with that line as the second one.
AcGePoint3d AcGeLinearEnt3d::projClosestPointTo(const AcGePoint3d& p, const AcGeVector3d& direction,
                                                const AcGeTol& tol) const {
  const AcGeVector3d& d1 = m_vec;
  const AcGeVector3d d2 = direction;
  if (d1.isZeroLength(tol)) return m_point;
  // Along a zero direction there is no line to approach, and a parallel one keeps the same
  // distance throughout and would make the divisor below zero; both fall back on the ordinary
  // closest point.
  if (d2.isZeroLength(tol) || d1.isParallelTo(d2, tol)) return closestPointTo(p, tol);
  const AcGeVector3d w = m_point - p;
  const double a = d1.dotProduct(d1), b = d1.dotProduct(d2), c = d2.dotProduct(d2);
  const double d = d1.dotProduct(w), e = d2.dotProduct(w);
  return evalPoint(clampParam((b * e - c * d) / (a * c - b * b)));
}

double AcGeLinearEnt3d::length(double fromParam, double toParam, double) const {
  return std::fabs(toParam - fromParam) * m_vec.length();
}

// A negative len moves against the chosen direction, and the result stops at the end of the range.
// A zero vector cannot cover any distance, so the datum comes back.
double AcGeLinearEnt3d::paramAtLength(double datumParam, double len, bool posParamDir, double) const {
  const double l = m_vec.length();
  if (!(l > 0.0)) return datumParam;
  return clampParam(datumParam + (posParamDir ? len : -len) / l);
}

void AcGeLinearEnt3d::getSamplePoints(double fromParam, double toParam, double, AcGePoint3dArray& points,
                                      AcGeDoubleArray& params) const {
  points.removeAll();
  params.removeAll();
  points.append(evalPoint(fromParam));
  params.append(fromParam);
  // The ends alone describe a straight piece; equal parameters would give the same point twice.
  if (toParam != fromParam) {
    points.append(evalPoint(toParam));
    params.append(toParam);
  }
}

bool AcGeLinearEnt3d::isPlanar(AcGePlane& plane, const AcGeTol& tol) const {
  // A line lies in many planes, so one is picked through a perpendicular of the vector; a single
  // point gets a horizontal plane. The result is therefore always true.
  plane.set(m_point, m_vec.isZeroLength(tol) ? AcGeVector3d::kZAxis : m_vec.perpVector());
  return true;
}

bool AcGeLinearEnt3d::isLinear(AcGeLine3d& line, const AcGeTol& tol) const {
  // A zero vector is a point and has no direction to give a line.
  if (m_vec.isZeroLength(tol)) return false;
  getLine(line);
  return true;
}

AcGeBoundBlock3d AcGeLinearEnt3d::boundBlock() const {
  double lo, hi;
  searchRange(lo, hi);
  return AcGeBoundBlock3d(evalPoint(lo), evalPoint(hi));
}

AcGeLinearEnt3d& AcGeLinearEnt3d::transformBy(const AcGeMatrix3d& m) {
  // The tip is mapped while m_point still holds the old base, and the difference of the mapped
  // points drops the translation.
  const AcGePoint3d end = m * (m_point + m_vec);
  m_point = m * m_point;
  m_vec = end - m_point;
  return *this;
}

AcGeLinearEnt3d& AcGeLinearEnt3d::reverseParam() {
  // The base point stays, which for a segment would move it off its own points; AcGeLineSeg3d
  // therefore has its own version.
  m_vec = -m_vec;
  return *this;
}

AcGeLine3d& AcGeLine3d::set(const AcGePoint3d& point, const AcGeVector3d& vec) {
  m_point = point;
  m_vec = vec;
  return *this;
}
AcGeLine3d& AcGeLine3d::set(const AcGePoint3d& p1, const AcGePoint3d& p2) { return set(p1, p2 - p1); }

// Any point and any nonzero multiple of the vector describe the same line, so being colinear is
// enough.
bool AcGeLine3d::isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol) const {
  return other.type() == AcGe::kLine3d && isColinearTo(static_cast<const AcGeLine3d&>(other), tol);
}

AcGeRay3d& AcGeRay3d::set(const AcGePoint3d& point, const AcGeVector3d& vec) {
  m_point = point;
  m_vec = vec;
  return *this;
}
AcGeRay3d& AcGeRay3d::set(const AcGePoint3d& p1, const AcGePoint3d& p2) { return set(p1, p2 - p1); }

// Rays must start together and point the same way; the lengths of their vectors are free.
bool AcGeRay3d::isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol) const {
  if (other.type() != AcGe::kRay3d) return false;
  const auto& r = static_cast<const AcGeRay3d&>(other);
  return m_point.isEqualTo(r.m_point, tol) && m_vec.isCodirectionalTo(r.m_vec, tol);
}

AcGeLineSeg3d& AcGeLineSeg3d::set(const AcGePoint3d& start, const AcGePoint3d& end) {
  m_point = start;
  m_vec = end - start;
  return *this;
}
AcGeLineSeg3d& AcGeLineSeg3d::set(const AcGePoint3d& point, const AcGeVector3d& vec) {
  m_point = point;
  m_vec = vec;
  return *this;
}

// Start is matched with start and end with end, so direction counts.
bool AcGeLineSeg3d::isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol) const {
  if (other.type() != AcGe::kLineSeg3d) return false;
  const auto& s = static_cast<const AcGeLineSeg3d&>(other);
  return startPoint().isEqualTo(s.startPoint(), tol) && endPoint().isEqualTo(s.endPoint(), tol);
}

bool AcGeLineSeg3d::setInterval(const AcGeInterval& interval) {
  if (!interval.isBounded()) return false;
  // Both ends are taken from the old segment before set overwrites it: 0.25..0.5 keeps the second
  // quarter, with parameters 0..1 again.
  const AcGePoint3d a = evalPoint(interval.lowerBound()), b = evalPoint(interval.upperBound());
  set(a, b);
  return true;
}

// The caller owns the two new segments, which share the split point exactly. Without a param
// strictly between 0 and 1 both are null.
void AcGeLineSeg3d::getSplitCurves(double param, AcGeCurve3d*& piece1, AcGeCurve3d*& piece2) const {
  piece1 = piece2 = nullptr;
  if (!(param > 0.0 && param < 1.0)) return;
  const AcGePoint3d m = evalPoint(param);
  piece1 = new AcGeLineSeg3d(startPoint(), m);
  piece2 = new AcGeLineSeg3d(m, endPoint());
}

AcGeLineSeg3d& AcGeLineSeg3d::reverseParam() {
  // The old vector is needed to reach the far end, so it is negated afterwards.
  m_point = m_point + m_vec;
  m_vec = -m_vec;
  return *this;
}

// The line of two planes runs along the cross product of their normals; parallel planes,
// coinciding ones included, give false.
bool AcGePlane::intersectWith(const AcGePlane& other, AcGeLine3d& line, const AcGeTol& tol) const {
  const AcGeVector3d n1 = normal(), n2 = other.normal();
  if (!isValid() || !other.isValid() || n1.isParallelTo(n2, tol)) return false;
  const AcGeVector3d dir = n1.crossProduct(n2);
  // The point of both planes nearest the origin: a n1 + b n2 with n1.p = h1, n2.p = h2.
  const double h1 = n1.dotProduct(m_origin.asVector()), h2 = n2.dotProduct(other.pointOnPlane().asVector());
  // With unit normals c is the cosine of the angle between the planes and det its squared sine,
  // which the parallel test keeps from being zero.
  const double c = n1.dotProduct(n2), det = 1.0 - c * c;
  // Solves a + b c = h1 and a c + b = h2. For the planes x = 2 and y = 3, c = 0 and det = 1, so a
  // = 2 and b = 3 give the point (2, 3, 0).
  const double a = (h1 - h2 * c) / det, b = (h2 - h1 * c) / det;
  // The cross product's length is the sine of the angle, so it is normalised to give the line a
  // unit vector.
  line.set(AcGePoint3d::kOrigin + n1 * a + n2 * b, dir.normal());
  return true;
}
