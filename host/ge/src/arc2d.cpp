/*
 * Implements a circular arc as a centre, a radius, a unit reference vector, a direction flag and a
 * range of angles measured from that vector. The curve parameter is the angle itself and grows
 * along the direction of travel, clockwise or not. Angles given by callers pass through setAngles,
 * which keeps the end at or after the start and the sweep within one turn. Queries about a point
 * turn its direction into an angle with angleOfDirection, match that to the range with
 * paramInRange and, where a point is wanted, go back through evalPoint.
 */
#include "ge/arc2d.h"

#include <algorithm>
#include <cmath>

#include "arc_math.h"

namespace d = vlt::ge::detail;

AcGeCircArc2d::AcGeCircArc2d() = default;
AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius) { set(center, radius); }
AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAng, double endAng,
                             const AcGeVector2d& refVec, bool isClockWise) {
  set(center, radius, startAng, endAng, refVec, isClockWise);
}
AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint) {
  set(startPoint, point, endPoint);
}
AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge,
                             bool bulgeFlag) {
  set(startPoint, endPoint, bulge, bulgeFlag);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius) {
  return set(center, radius, 0.0, AcGe::k2Pi);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius, double startAng, double endAng,
                                  const AcGeVector2d& refVec, bool isClockWise) {
  m_center = center;
  // A negative radius counts by its size: -5 gives 5.
  m_radius = std::fabs(radius);
  m_clockwise = isClockWise;
  const AcGeVector2d r = refVec.normal();
  // normal() leaves a zero vector as it is, so the unit test catches an unusable reference and
  // falls back to the X axis.
  m_ref = r.isUnitLength() ? r : AcGeVector2d::kXAxis;
  return setAngles(startAng, endAng);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c) {
  AcGe::ErrorCondition e;
  return set(a, b, c, e);
}

// The arc from a through b to c. Each failure returns before a member is written, so the arc keeps
// its former shape and error tells why.
AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c,
                                  AcGe::ErrorCondition& error) {
  const AcGeTol& tol = AcGeContext::gTol;
  if (a.isEqualTo(b, tol)) return error = AcGe::kEqualArg1Arg2, *this;
  if (a.isEqualTo(c, tol)) return error = AcGe::kEqualArg1Arg3, *this;
  if (b.isEqualTo(c, tol)) return error = AcGe::kEqualArg2Arg3, *this;
  const AcGeVector2d ab = b - a, ac = c - a;
  const double cross = ab.crossProduct(ac);
  // The cross product is the product of both lengths and the sine of the angle between them, so
  // this bounds the sine whatever the size of the triangle. It also keeps the division by cross
  // away from zero.
  if (std::fabs(cross) <= tol.equalVector() * ab.length() * ac.length())
    return error = AcGe::kLinearlyDependentArg1Arg2Arg3, *this;
  // Circumcentre relative to a.
  const double ab2 = ab.lengthSqrd(), ac2 = ac.lengthSqrd();
  // For a (0,0), b (1,1), c (2,0): cross is -2, ab2 is 2 and ac2 is 4, so off is (1, 0). The
  // radius is 1 and the negative cross makes the arc clockwise.
  const AcGeVector2d off((ac.y * ab2 - ab.y * ac2) / (2 * cross), (ab.x * ac2 - ac.x * ab2) / (2 * cross));
  m_center = a + off;
  m_radius = off.length();
  m_clockwise = cross < 0.0;
  // Pointing the reference at a puts a at parameter 0. Centre, direction flag and reference must
  // all be set before angleOfDirection is used for c.
  m_ref = (a - m_center).normal();
  m_start = 0.0;
  m_end = angleOfDirection(c - m_center);
  // An end angle of 0 would collapse the arc to its start point, so a full turn replaces it.
  if (m_end <= 0.0) m_end = AcGe::k2Pi;
  error = AcGe::kOk;
  return *this;
}

// The bulge is the tangent of a quarter of the sweep, positive for counter-clockwise. A chord of 2
// with bulge 1 gives a sweep of pi, radius 1 and the centre at the chord's midpoint.
AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& p, const AcGePoint2d& q, double bulge, bool) {
  const AcGeVector2d w = q - p;
  const double chord = w.length();
  // The negated comparisons are also true for NaN. Coincident ends or a bulge that is zero,
  // infinite or NaN end up as a zero-radius arc at p, which avoids dividing by zero below.
  if (!(chord > AcGeContext::gTol.equalPoint()) || !(std::fabs(bulge) > 1.0e-12) || !std::isfinite(bulge)) {
    m_center = p;
    m_radius = 0.0;
    m_ref = AcGeVector2d::kXAxis;
    m_clockwise = bulge < 0.0;
    m_start = m_end = 0.0;
    return *this;
  }
  const double sweep = 4.0 * std::atan(std::fabs(bulge));
  const double half = 0.5 * sweep;
  m_radius = chord / (2.0 * std::sin(half));
  const AcGeVector2d left = (w / chord).perpVector();
  // The cosine turns negative once the sweep passes a half turn, which moves the centre across the
  // chord without a separate case. For a quarter circle over a chord of 2, offset is 1 and the
  // radius about 1.414.
  const double offset = 0.5 * chord * std::cos(half) / std::sin(half);
  const AcGePoint2d mid = p + w * 0.5;
  m_center = bulge > 0.0 ? mid + left * offset : mid - left * offset;
  m_clockwise = bulge < 0.0;
  m_ref = (p - m_center).normal();
  m_start = 0.0;
  m_end = sweep;
  return *this;
}

// Inverts the bulge form of set(): a quarter turn gives tan(pi/8), about 0.414, and clockwise arcs
// get a minus sign.
double AcGeCircArc2d::bulge() const {
  const double b = std::tan((m_end - m_start) / 4.0);
  return m_clockwise ? -b : b;
}

AcGeCircArc2d& AcGeCircArc2d::setRadius(double r) {
  m_radius = std::fabs(r);
  return *this;
}

AcGeCircArc2d& AcGeCircArc2d::setAngles(double startAng, double endAng) {
  // The start is repaired first because a replacement end is computed from it.
  if (!std::isfinite(startAng)) startAng = 0.0;
  if (!std::isfinite(endAng)) endAng = startAng + AcGe::k2Pi;
  // Adds as many whole turns as the end needs to reach the start: 3pi/2 to pi/2 becomes 3pi/2 to
  // 5pi/2. Equal angles stay an empty sweep, and the start is not wrapped.
  if (endAng < startAng) endAng += std::ceil((startAng - endAng) / AcGe::k2Pi) * AcGe::k2Pi;
  if (endAng - startAng > AcGe::k2Pi) endAng = startAng + AcGe::k2Pi;
  m_start = startAng;
  m_end = endAng;
  return *this;
}

AcGeCircArc2d& AcGeCircArc2d::setToComplement() {
  // Both new angles are taken before either member changes. An arc from 0 to pi/2 becomes pi/2 to
  // 2pi, and a full circle becomes an empty sweep.
  const double s = m_end, e = m_start + AcGe::k2Pi;
  m_start = s;
  m_end = e;
  return *this;
}

// The angles stay as they are, so a new reference turns the whole arc about its centre. A zero
// vector is ignored.
AcGeCircArc2d& AcGeCircArc2d::setRefVec(const AcGeVector2d& v) {
  const AcGeVector2d r = v.normal();
  if (r.isUnitLength()) m_ref = r;
  return *this;
}

// Tests against the whole disk, not the arc's range of angles; points within the tolerance of the
// rim do not count as inside.
bool AcGeCircArc2d::isInside(const AcGePoint2d& p, const AcGeTol& tol) const {
  return p.distanceTo(m_center) < m_radius - tol.equalPoint();
}

double AcGeCircArc2d::angleOfDirection(const AcGeVector2d& v) const {
  // Sine and cosine parts carry the same factor, the length of v, so v need not be a unit vector.
  const double a = std::atan2(m_ref.crossProduct(v), m_ref.dotProduct(v));
  return d::wrapAngle(m_clockwise ? -a : a);
}

// A range can pass a full turn, such as 3pi/2 to 5pi/2, so a wrapped angle cannot simply be
// compared with its ends. t receives the matching parameter.
bool AcGeCircArc2d::paramInRange(double a, double& t, double tolAngle) const {
  return d::angleInRange(a, m_start, m_end, tolAngle, t);
}

AcGePoint2d AcGeCircArc2d::evalPoint(double t) const {
  return m_center + (m_ref * std::cos(t) + perp() * std::sin(t)) * m_radius;
}

AcGePoint2d AcGeCircArc2d::evalPoint(double t, int numDeriv, AcGeVector2dArray& derivatives) const {
  derivatives.removeAll();
  for (int k = 1; k <= numDeriv; ++k) {
    // Each derivative of sine and cosine is a shift by a quarter turn, so derivative k is the
    // radius vector at t plus k quarter turns. Entry 0 of the array is the first derivative.
    const double s = t + k * AcGe::kHalfPi;
    derivatives.append((m_ref * std::cos(s) + perp() * std::sin(s)) * m_radius);
  }
  return evalPoint(t);
}

double AcGeCircArc2d::paramOf(const AcGePoint2d& p, const AcGeTol& tol) const {
  const AcGeVector2d v = p - m_center;
  // The centre has no direction and is equally far from the whole arc, so the start is returned.
  if (v.length() <= tol.equalPoint()) return m_start;
  double t;
  if (paramInRange(angleOfDirection(v), t, 0.0)) return t;
  // Outside the range the nearer end wins, and a tie goes to the start.
  return p.distanceTo(startPoint()) <= p.distanceTo(endPoint()) ? m_start : m_end;
}

bool AcGeCircArc2d::isOn(const AcGePoint2d& p, const AcGeTol& tol) const {
  const double dist = p.distanceTo(m_center);
  if (std::fabs(dist - m_radius) > tol.equalPoint()) return false;
  // An arc this small is a single point; returning here also keeps the division by the radius
  // below away from zero.
  if (m_radius <= tol.equalPoint()) return true;
  // A whole circle from angle 0 holds every angle.
  if (m_start == 0.0 && m_end >= AcGe::k2Pi) return true;
  double t;
  // Dividing by the radius turns the distance tolerance into an angle: 1e-10 at radius 1000 is
  // 1e-13 radians.
  return paramInRange(angleOfDirection(p - m_center), t, tol.equalPoint() / m_radius);
}

AcGePoint2d AcGeCircArc2d::closestPointTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  return evalPoint(paramOf(p, tol));
}

double AcGeCircArc2d::length(double fromParam, double toParam, double) const {
  return m_radius * std::fabs(toParam - fromParam);
}

double AcGeCircArc2d::paramAtLength(double datumParam, double len, bool posParamDir, double) const {
  if (!(m_radius > 0.0)) return datumParam;
  // The result stays on the arc: with radius 2 and range 0 to pi, going back a length of 1 from
  // parameter 1 gives 0.5.
  return std::clamp(datumParam + (posParamDir ? len : -len) / m_radius, m_start, m_end);
}

bool AcGeCircArc2d::setInterval(const AcGeInterval& interval) {
  if (!interval.isBounded()) return false;
  setAngles(interval.lowerBound(), interval.upperBound());
  return true;
}

bool AcGeCircArc2d::isPeriodic(double& period) const {
  period = AcGe::k2Pi;
  return isClosed();
}

// The point at angle t moves to -t when the direction flips, so the old end becomes the new start.
// A counter-clockwise arc from 0 to pi/2 becomes a clockwise one from 3pi/2 to 2pi. The sweep is
// saved first because m_start is overwritten.
AcGeCircArc2d& AcGeCircArc2d::reverseParam() {
  const double sweep = m_end - m_start;
  m_clockwise = !m_clockwise;
  m_start = d::wrapAngle(-m_end);
  m_end = m_start + sweep;
  return *this;
}

void AcGeCircArc2d::getSplitCurves(double t, AcGeCurve2d*& piece1, AcGeCurve2d*& piece2) const {
  piece1 = piece2 = nullptr;
  // A split at or beyond either end, or at NaN, leaves both pieces null. Otherwise the caller owns
  // two new arcs that keep the original parameters and meet at t.
  if (!(t > m_start && t < m_end)) return;
  auto* a = new AcGeCircArc2d(*this);
  auto* b = new AcGeCircArc2d(*this);
  a->m_end = t;
  b->m_start = t;
  piece1 = a;
  piece2 = b;
}

bool AcGeCircArc2d::isClosed(const AcGeTol& tol) const {
  return m_end - m_start >= AcGe::k2Pi - (m_radius > 0 ? tol.equalPoint() / m_radius : 0.0) ||
         startPoint().isEqualTo(endPoint(), tol);
}

bool AcGeCircArc2d::isLinear(AcGeLine2d&, const AcGeTol&) const { return false; }

AcGeBoundBlock2d AcGeCircArc2d::boundBlock() const {
  // The end points alone miss the bulge of the arc, so each axis direction inside the range adds
  // its extreme point. A half circle from 0 to pi would otherwise get a flat box.
  AcGeBoundBlock2d box(startPoint(), endPoint());
  const AcGeVector2d dirs[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (const auto& dir : dirs) {
    double t;
    if (paramInRange(angleOfDirection(dir), t, 0.0)) box.extend(evalPoint(t));
  }
  return box;
}

bool AcGeCircArc2d::isEqualTo(const AcGeEntity2d& other, const AcGeTol& tol) const {
  if (other.type() != AcGe::kCircArc2d) return false;
  const auto& a = static_cast<const AcGeCircArc2d&>(other);
  // Two arcs can share circle and ends yet cover opposite sides, so the midpoints are compared
  // too. Start is matched with start, so a reversed arc is not equal.
  const double midA = 0.5 * (m_start + m_end), midB = 0.5 * (a.m_start + a.m_end);
  return m_center.isEqualTo(a.m_center, tol) && std::fabs(m_radius - a.m_radius) <= tol.equalPoint() &&
         startPoint().isEqualTo(a.startPoint(), tol) && endPoint().isEqualTo(a.endPoint(), tol) &&
         evalPoint(midA).isEqualTo(a.evalPoint(midB), tol);
}

AcGeCircArc2d& AcGeCircArc2d::transformBy(const AcGeMatrix2d& m) {
  const AcGePoint2d c = m * m_center;
  const AcGeVector2d u = m * (m_ref * m_radius);
  // Both axes are transformed before m_ref changes, since the old pair belongs together.
  const AcGeVector2d v = m * (perp() * m_radius);
  m_center = c;
  const double r = u.length();
  if (r > 0.0) {
    m_ref = u / r;
    // A mirroring matrix reverses the turn from u to v, so the direction flag follows while the
    // angles stay the same. The radius comes from u alone.
    m_clockwise = u.crossProduct(v) < 0.0;
  }
  m_radius = r;
  return *this;
}

bool AcGeCircArc2d::tangent(const AcGePoint2d& p, AcGeLine2d& line, const AcGeTol& tol) const {
  AcGe::ErrorCondition e;
  return tangent(p, line, tol, e);
}

bool AcGeCircArc2d::tangent(const AcGePoint2d& p, AcGeLine2d& line, const AcGeTol& tol,
                            AcGe::ErrorCondition& error) const {
  if (!(m_radius > tol.equalPoint())) return error = AcGe::kDegenerateGeometry, false;
  if (!isOn(p, tol)) return error = AcGe::kArg1TooBig, false;
  AcGeVector2dArray d1;
  evalPoint(paramOf(p, tol), 1, d1);
  // The first derivative points along growing parameters, so the line runs in the arc's direction
  // of travel. It is set only when the point passed the checks above.
  line.set(p, d1[0].normal());
  error = AcGe::kOk;
  return true;
}

bool AcGeCircArc2d::intersectWith(const AcGeLinearEnt2d& line, int& numInt, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const {
  numInt = 0;
  const AcGeVector2d dir = line.direction();
  if (dir.isZeroLength()) return false;
  const AcGePoint2d base = line.pointOnLine();
  // The projection treats dir as a unit vector; foot is then the line's nearest point to the
  // centre.
  const double along = (m_center - base).dotProduct(dir);
  const AcGePoint2d foot = base + dir * along;
  const double h = foot.distanceTo(m_center);
  if (h > m_radius + tol.equalPoint()) return false;
  AcGePoint2d cand[2];
  int n = 0;
  const double r2 = m_radius * m_radius - h * h;
  // Within the tolerance h may slightly exceed the radius and make r2 negative, so the root is
  // taken as 0. With radius 5 and h 3, s is 4 and the candidates lie 4 to each side of foot.
  const double s = r2 > 0.0 ? std::sqrt(r2) : 0.0;
  if (s <= tol.equalPoint()) {
    cand[n++] = foot;
  } else {
    cand[n++] = foot - dir * s;
    cand[n++] = foot + dir * s;
  }
  AcGePoint2d* out[2] = {&p1, &p2};
  // The candidates belong to the full circle and the endless line, so each must also lie on the
  // arc and on the given line. Survivors fill p1 first; an output beyond numInt is not written.
  for (int i = 0; i < n; ++i)
    if (isOn(cand[i], tol) && line.isOn(cand[i], tol)) *out[numInt++] = cand[i];
  return numInt > 0;
}

bool AcGeCircArc2d::intersectWith(const AcGeCircArc2d& arc, int& numInt, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const {
  numInt = 0;
  const AcGeVector2d w = arc.m_center - m_center;
  const double dist = w.length();
  const double r1 = m_radius, r2 = arc.m_radius;
  const double t = tol.equalPoint();
  if (dist <= t) return false;  // concentric: no point or the same circle (overlap)
  // The circles are too far apart to touch, or one lies inside the other.
  if (dist > r1 + r2 + t || dist < std::fabs(r1 - r2) - t) return false;
  const AcGeVector2d u = w / dist;
  // Distance from this centre to the line through both crossings. For radii 4 and 3 with centres 5
  // apart, a is 3.2 and h is 2.4.
  const double a = (r1 * r1 - r2 * r2 + dist * dist) / (2.0 * dist);
  const double h2 = r1 * r1 - a * a;
  const double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
  AcGePoint2d cand[2];
  int n = 0;
  const AcGePoint2d m = m_center + u * a;
  // Touching circles give one point instead of two nearly equal ones.
  if (h <= t) {
    cand[n++] = m;
  } else {
    cand[n++] = m + u.perpVector() * h;
    cand[n++] = m - u.perpVector() * h;
  }
  AcGePoint2d* out[2] = {&p1, &p2};
  for (int i = 0; i < n; ++i)
    if (isOn(cand[i], tol) && arc.isOn(cand[i], tol)) *out[numInt++] = cand[i];
  return numInt > 0;
}
