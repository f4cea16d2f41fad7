/*
 * Works with lines, rays and segments in the plane, all held as a point plus t times a vector and
 * told apart by the range of t. The vector keeps its length, so a parameter counts vector lengths
 * and must be multiplied by that length to be compared with a distance. Intersection and overlap
 * are solved on the infinite lines first and then limited to the ranges. Point queries build on
 * each other: isOn asks closestPointTo, which evaluates the clamped parameter from paramOf.
 */
#include "ge/line2d.h"

#include <cmath>
#include <limits>

const AcGeLine2d AcGeLine2d::kXAxis(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis);
const AcGeLine2d AcGeLine2d::kYAxis(AcGePoint2d::kOrigin, AcGeVector2d::kYAxis);

namespace {
constexpr double kLine2dInf = std::numeric_limits<double>::infinity();
}

void AcGeLinearEnt2d::getLine(AcGeLine2d& line) const { line.set(m_point, m_vec); }

// Measures how far t lies past the nearest allowed parameter as a distance: t = 1.001 on a segment
// of length 10 is 0.01 beyond its end.
bool AcGeLinearEnt2d::paramInRange(double t, const AcGeTol& tol) const {
  const double c = clampParam(t);
  return std::fabs(c - t) * m_vec.length() <= tol.equalPoint();
}

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& p, const AcGeTol& tol) const {
  const AcGeVector2d& d1 = m_vec;
  const AcGeVector2d& d2 = other.m_vec;
  // Each length once: the tests of zero length, of parallel vectors and of
  // the parameters' ranges are those of isZeroLength, isParallelTo and
  // paramInRange on the same numbers.
  const double l1 = d1.length(), l2 = d2.length();
  if (l1 <= tol.equalVector() || l2 <= tol.equalVector()) return false;
  const double denom = d1.crossProduct(d2);
  // The cross product over both lengths is the sine of the angle between the lines, so the limit
  // does not depend on how long the vectors are.
  if (std::fabs(denom) / (l1 * l2) <= tol.equalVector()) return false;
  // Stops a NaN, which passes the comparison above.
  if (!(std::fabs(denom) > 0.0)) return false;
  const AcGeVector2d w = other.m_point - m_point;
  // Crossing both sides of the line equation with one vector removes that vector's parameter. From
  // (0, 0) along (4, 0) and from (1, -1) along (0, 2), w = (1, -1) and denom = 8, so s = 2 / 8 =
  // 0.25 and t = 4 / 8 = 0.5, which meet at (1, 0).
  const double s = w.crossProduct(d2) / denom;
  const double t = w.crossProduct(d1) / denom;
  // Each parameter may overshoot its range by the point tolerance, so p can lie slightly past an
  // end. The negated tests also refuse NaN.
  if (!(std::fabs(clampParam(s) - s) * l1 <= tol.equalPoint()) ||
      !(std::fabs(other.clampParam(t) - t) * l2 <= tol.equalPoint()))
    return false;
  p = evalPoint(s);
  return true;
}

// On success result is a new line, ray or segment that the caller must delete; otherwise it is
// null.
bool AcGeLinearEnt2d::overlap(const AcGeLinearEnt2d& other, AcGeLinearEnt2d*& result, const AcGeTol& tol) const {
  result = nullptr;
  if (!isColinearTo(other, tol)) return false;
  AcGeInterval mine, theirs;
  getInterval(mine);
  other.getInterval(theirs);
  double lo = mine.isBoundedBelow() ? mine.lowerBound() : -kLine2dInf;
  double hi = mine.isBoundedAbove() ? mine.upperBound() : kLine2dInf;
  // The other's range in this entity's parameters.
  const double vv = m_vec.lengthSqrd();
  auto mapParam = [&](double t) { return (other.evalPoint(t) - m_point).dotProduct(m_vec) / vv; };
  double olo = -kLine2dInf, ohi = kLine2dInf;
  // If the vectors run opposite ways, the other's lower end becomes an upper end here. With this
  // segment from (0, 0) along (4, 0) and the other from (6, 0) along (-4, 0), its ends map to 1.5
  // and 0.5, and the overlap is 0.5..1, from (2, 0) to (4, 0).
  const bool same = m_vec.dotProduct(other.m_vec) > 0.0;
  if (theirs.isBoundedBelow()) (same ? olo : ohi) = mapParam(theirs.lowerBound());
  if (theirs.isBoundedAbove()) (same ? ohi : olo) = mapParam(theirs.upperBound());
  lo = std::fmax(lo, olo);
  hi = std::fmin(hi, ohi);
  const double len = std::sqrt(vv);
  // The tolerance is divided by the vector's length to compare it with parameters. Entities that
  // share just an end point do not overlap.
  if (!(hi - lo > tol.equalPoint() / len)) return false;
  // The infinite ends decide the type. A ray starts at its point, so one without a lower end
  // starts at hi and runs along the reversed vector.
  if (std::isinf(lo) && std::isinf(hi)) result = new AcGeLine2d(m_point, m_vec);
  else if (std::isinf(hi)) result = new AcGeRay2d(evalPoint(lo), m_vec);
  else if (std::isinf(lo)) result = new AcGeRay2d(evalPoint(hi), -m_vec);
  else result = new AcGeLineSeg2d(evalPoint(lo), evalPoint(hi));
  return true;
}

bool AcGeLinearEnt2d::isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
  return m_vec.isParallelTo(other.m_vec, tol);
}
bool AcGeLinearEnt2d::isPerpendicularTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
  return m_vec.isPerpendicularTo(other.m_vec, tol);
}
// This entity is widened to an infinite line first, so two separate segments on one line are
// colinear. Given parallel directions, one point of the other is enough.
bool AcGeLinearEnt2d::isColinearTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
  if (!isParallelTo(other, tol)) return false;
  const AcGeLine2d line(m_point, m_vec);
  return line.isOn(other.m_point, tol);
}

void AcGeLinearEnt2d::getPerpLine(const AcGePoint2d& p, AcGeLine2d& line) const { line.set(p, m_vec.perpVector()); }

// The first derivative is the vector itself, and higher ones are zero because the motion is
// linear.
AcGePoint2d AcGeLinearEnt2d::evalPoint(double param, int numDeriv, AcGeVector2dArray& derivatives) const {
  derivatives.removeAll();
  for (int i = 0; i < numDeriv; ++i) derivatives.append(i == 0 ? m_vec : AcGeVector2d::kIdentity);
  return evalPoint(param);
}

// Projects p onto the line and clamps to the range, which gives the nearest allowed point: for
// vector (4, 0) from the origin and p = (6, 3), 24 / 16 = 1.5 becomes 1 on a segment. A zero
// vector has a single point, so 0 is returned before the division.
double AcGeLinearEnt2d::paramOf(const AcGePoint2d& p, const AcGeTol&) const {
  const double vv = m_vec.lengthSqrd();
  if (!(vv > 0.0)) return 0.0;
  return clampParam((p - m_point).dotProduct(m_vec) / vv);
}

bool AcGeLinearEnt2d::isOn(const AcGePoint2d& p, const AcGeTol& tol) const {
  return closestPointTo(p, tol).isEqualTo(p, tol);
}

AcGePoint2d AcGeLinearEnt2d::closestPointTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  return evalPoint(paramOf(p, tol));
}

double AcGeLinearEnt2d::length(double fromParam, double toParam, double) const {
  return std::fabs(toParam - fromParam) * m_vec.length();
}

double AcGeLinearEnt2d::paramAtLength(double datumParam, double len, bool posParamDir, double) const {
  const double l = m_vec.length();
  if (!(l > 0.0)) return datumParam;
  return clampParam(datumParam + (posParamDir ? len : -len) / l);
}

void AcGeLinearEnt2d::getSamplePoints(double fromParam, double toParam, double, AcGePoint2dArray& points,
                                      AcGeDoubleArray& params) const {
  points.removeAll();
  params.removeAll();
  points.append(evalPoint(fromParam));
  params.append(fromParam);
  // Two points describe a straight piece exactly, whatever the tolerance; equal parameters give
  // one.
  if (toParam != fromParam) {
    points.append(evalPoint(toParam));
    params.append(toParam);
  }
}

bool AcGeLinearEnt2d::isLinear(AcGeLine2d& line, const AcGeTol& tol) const {
  if (m_vec.isZeroLength(tol)) return false;
  getLine(line);
  return true;
}

// A straight piece lies within the box of its two ends, which searchRange supplies.
AcGeBoundBlock2d AcGeLinearEnt2d::boundBlock() const {
  double lo, hi;
  searchRange(lo, hi);
  return AcGeBoundBlock2d(evalPoint(lo), evalPoint(hi));
}

AcGeLinearEnt2d& AcGeLinearEnt2d::transformBy(const AcGeMatrix2d& m) {
  // The tip is mapped before m_point is overwritten. Taking the vector as the difference of two
  // mapped points cancels the translation.
  const AcGePoint2d end = m * (m_point + m_vec);
  m_point = m * m_point;
  m_vec = end - m_point;
  return *this;
}

// Keeps the point and turns parameter t into -t, which makes a ray point the other way. A segment
// must still cover the same points, so it has its own version.
AcGeLinearEnt2d& AcGeLinearEnt2d::reverseParam() {
  m_vec = -m_vec;
  return *this;
}

AcGeLine2d& AcGeLine2d::set(const AcGePoint2d& point, const AcGeVector2d& vec) {
  m_point = point;
  m_vec = vec;
  return *this;
}
AcGeLine2d& AcGeLine2d::set(const AcGePoint2d& p1, const AcGePoint2d& p2) { return set(p1, p2 - p1); }

// The chosen point, the vector's length and its sense do not matter, since they describe the same
// infinite line.
bool AcGeLine2d::isEqualTo(const AcGeEntity2d& other, const AcGeTol& tol) const {
  return other.type() == AcGe::kLine2d && isColinearTo(static_cast<const AcGeLine2d&>(other), tol);
}

AcGeRay2d& AcGeRay2d::set(const AcGePoint2d& point, const AcGeVector2d& vec) {
  m_point = point;
  m_vec = vec;
  return *this;
}
AcGeRay2d& AcGeRay2d::set(const AcGePoint2d& p1, const AcGePoint2d& p2) { return set(p1, p2 - p1); }

// The start and the sense of a ray count, but not the length of its vector.
bool AcGeRay2d::isEqualTo(const AcGeEntity2d& other, const AcGeTol& tol) const {
  if (other.type() != AcGe::kRay2d) return false;
  const auto& r = static_cast<const AcGeRay2d&>(other);
  return m_point.isEqualTo(r.m_point, tol) && m_vec.isCodirectionalTo(r.m_vec, tol);
}

AcGeLineSeg2d& AcGeLineSeg2d::set(const AcGePoint2d& start, const AcGePoint2d& end) {
  m_point = start;
  m_vec = end - start;
  return *this;
}
AcGeLineSeg2d& AcGeLineSeg2d::set(const AcGePoint2d& point, const AcGeVector2d& vec) {
  m_point = point;
  m_vec = vec;
  return *this;
}

// The ends are compared in order, so a segment and its reverse are not equal.
bool AcGeLineSeg2d::isEqualTo(const AcGeEntity2d& other, const AcGeTol& tol) const {
  if (other.type() != AcGe::kLineSeg2d) return false;
  const auto& s = static_cast<const AcGeLineSeg2d&>(other);
  return startPoint().isEqualTo(s.startPoint(), tol) && endPoint().isEqualTo(s.endPoint(), tol);
}

bool AcGeLineSeg2d::setInterval(const AcGeInterval& interval) {
  if (!interval.isBounded()) return false;
  // Both points are evaluated before set replaces the segment they come from. The kept part then
  // runs from 0 to 1 again.
  const AcGePoint2d a = evalPoint(interval.lowerBound()), b = evalPoint(interval.upperBound());
  set(a, b);
  return true;
}

// The caller owns both pieces, each with its own range 0..1. A parameter at an end, outside or NaN
// leaves both null.
void AcGeLineSeg2d::getSplitCurves(double param, AcGeCurve2d*& piece1, AcGeCurve2d*& piece2) const {
  piece1 = piece2 = nullptr;
  if (!(param > 0.0 && param < 1.0)) return;
  const AcGePoint2d m = evalPoint(param);
  piece1 = new AcGeLineSeg2d(startPoint(), m);
  piece2 = new AcGeLineSeg2d(m, endPoint());
}

AcGeLineSeg2d& AcGeLineSeg2d::reverseParam() {
  // The point moves to the far end with the old vector, so this must come before the vector is
  // negated.
  m_point = m_point + m_vec;
  m_vec = -m_vec;
  return *this;
}
