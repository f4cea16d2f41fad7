/*
 * Evaluates, cuts, reverses, compares and maps elliptical arcs in the plane and in space, each
 * held as a centre, two axis directions, two radii and a parameter range. A point is centre +
 * major a cos t + minor b sin t, so t is the ellipse's parameter and equals the angle at the
 * centre just when the radii agree. Setting an arc or its angles runs the range through fixAngles;
 * reversing, splitting and transforming write the fields directly and count on a range already in
 * order. Transforming also needs principal, because a shear or an uneven scale leaves the images
 * of the axes no longer perpendicular.
 */
#include "ge/ellipse.h"

#include <algorithm>
#include <cmath>

#include "arc_math.h"

namespace d = vlt::ge::detail;

namespace {

// Brings a pair of angles to s <= e <= s + 2 pi, up to rounding. Equal angles stay equal, so they
// mean an arc of no sweep and not a full turn.
void fixAngles(double& s, double& e) {
  // The start is settled first because an end that is not finite is replaced by one full turn from
  // it.
  if (!std::isfinite(s)) s = 0.0;
  if (!std::isfinite(e)) e = s + AcGe::k2Pi;
  // Whole turns are added until the end passes the start: in degrees, 350 to 10 gives ceil(340 /
  // 360) = 1 turn, so 350 to 370.
  if (e < s) e += std::ceil((s - e) / AcGe::k2Pi) * AcGe::k2Pi;
  // More than a turn would trace the ellipse twice; 0 to 5 pi is cut to 0 to 2 pi.
  if (e - s > AcGe::k2Pi) e = s + AcGe::k2Pi;
}

// From conjugate semi-diameters u, v (the images of a X and b Y): principal
// semi-axes p = u cos t0 + v sin t0, q = -u sin t0 + v cos t0 and the
// parameter shift t0 (new parameter = old - t0).
template <class V>
void principal(const V& u, const V& v, V& p, V& q, double& t0) {
  // p and q are perpendicular when tan 2 t0 = 2 u.v / (u.u - v.v); atan2 copes with equal lengths
  // and picks the root that makes p the longer. For u = (1, 0), v = (1, 1) it is half of atan2(2,
  // -1), about 58.3 degrees, with lengths about 1.618 and 0.618. If v is the longer of two
  // perpendicular vectors, t0 is a quarter turn and the axes change places.
  t0 = 0.5 * std::atan2(2.0 * u.dotProduct(v), u.dotProduct(u) - v.dotProduct(v));
  p = u * std::cos(t0) + v * std::sin(t0);
  q = u * -std::sin(t0) + v * std::cos(t0);
}

}  // namespace

// ---- plane ----

AcGeEllipArc2d::AcGeEllipArc2d(const AcGeCircArc2d& arc) {
  // For a clockwise arc the minor axis is turned clockwise from the reference vector, so that a
  // rising parameter runs the same way as the arc and its angles can be taken over unchanged.
  const AcGeVector2d ref = arc.refVec();
  const AcGeVector2d minor = arc.isClockWise() ? AcGeVector2d(ref.y, -ref.x) : ref.perpVector();
  set(arc.center(), ref, minor, arc.radius(), arc.radius(), arc.startAng(), arc.endAng());
}

AcGeEllipArc2d::AcGeEllipArc2d(const AcGePoint2d& center, const AcGeVector2d& majorAxis,
                               const AcGeVector2d& minorAxis, double majorRadius, double minorRadius,
                               double startAng, double endAng) {
  set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAng, endAng);
}

AcGeEllipArc2d& AcGeEllipArc2d::set(const AcGePoint2d& center, const AcGeVector2d& majorAxis,
                                    const AcGeVector2d& minorAxis, double majorRadius, double minorRadius,
                                    double startAng, double endAng) {
  m_center = center;
  // A vector that does not normalise to unit length, such as a zero one, is replaced by the X
  // axis.
  const AcGeVector2d mj = majorAxis.normal();
  m_major = mj.isUnitLength() ? mj : AcGeVector2d::kXAxis;
  // The minor axis: perpendicular to the major, on the side minorAxis gives.
  const bool cw = m_major.crossProduct(minorAxis) < 0.0;
  // minorAxis gives just a side, not its length or slant: for major (1, 0) and minor (1, -3) the
  // cross product is -3, so the stored axis is (0, -1). A zero or parallel minorAxis falls to the
  // counterclockwise side.
  m_minor = cw ? AcGeVector2d(m_major.y, -m_major.x) : m_major.perpVector();
  // Signs are dropped, but the radii are not sorted, so m_a may be the smaller one.
  m_a = std::fabs(majorRadius);
  m_b = std::fabs(minorRadius);
  return setAngles(startAng, endAng);
}

AcGeEllipArc2d& AcGeEllipArc2d::setAngles(double s, double e) {
  fixAngles(s, e);
  m_start = s;
  m_end = e;
  return *this;
}

// The tolerance is a distance between the radii, not a ratio of them.
bool AcGeEllipArc2d::isCircular(const AcGeTol& tol) const { return std::fabs(m_a - m_b) <= tol.equalPoint(); }

// Tests against the whole ellipse, whatever the arc's range. The tolerance is not used, and a
// point exactly on the curve is not inside.
bool AcGeEllipArc2d::isInside(const AcGePoint2d& p, const AcGeTol&) const {
  // Without two positive radii there is no interior, and the divisions below would fail; the
  // negated tests turn away NaN as well.
  if (!(m_a > 0.0) || !(m_b > 0.0)) return false;
  const AcGeVector2d w = p - m_center;
  const double x = w.dotProduct(m_major) / m_a, y = w.dotProduct(m_minor) / m_b;
  return x * x + y * y < 1.0;
}

AcGePoint2d AcGeEllipArc2d::evalPoint(double t) const {
  return m_center + m_major * (m_a * std::cos(t)) + m_minor * (m_b * std::sin(t));
}

// Each derivative of cos and sin is a shift by a quarter turn, so the k-th is the same formula at
// t + k pi / 2 without the centre. At t = 0 the first is minor b.
AcGePoint2d AcGeEllipArc2d::evalPoint(double t, int numDeriv, AcGeVector2dArray& derivatives) const {
  derivatives.removeAll();
  for (int k = 1; k <= numDeriv; ++k) {
    const double s = t + k * AcGe::kHalfPi;
    derivatives.append(m_major * (m_a * std::cos(s)) + m_minor * (m_b * std::sin(s)));
  }
  return evalPoint(t);
}

// An unbounded interval leaves the arc unchanged; a bounded one longer than a turn is shortened by
// fixAngles.
bool AcGeEllipArc2d::setInterval(const AcGeInterval& interval) {
  if (!interval.isBounded()) return false;
  setAngles(interval.lowerBound(), interval.upperBound());
  return true;
}

AcGeEllipArc2d& AcGeEllipArc2d::reverseParam() {
  // The sweep is taken before m_start is overwritten. Negating the minor axis turns parameter t
  // into -t, so the old end becomes the new start, and adding the sweep keeps the arc's extent.
  const double sweep = m_end - m_start;
  m_minor = -m_minor;
  m_start = d::wrapAngle(-m_end);
  m_end = m_start + sweep;
  return *this;
}

// The pieces are new objects that the caller must delete. Both stay null when t is NaN or not
// strictly inside the range, so no piece is empty.
void AcGeEllipArc2d::getSplitCurves(double t, AcGeCurve2d*& piece1, AcGeCurve2d*& piece2) const {
  piece1 = piece2 = nullptr;
  if (!(t > m_start && t < m_end)) return;
  // Copying the whole arc and moving one bound keeps the parameters: a value of t gives the same
  // point on a piece as on the original.
  auto* a = new AcGeEllipArc2d(*this);
  auto* b = new AcGeEllipArc2d(*this);
  a->m_end = t;
  b->m_start = t;
  piece1 = a;
  piece2 = b;
}

// The small allowance takes up rounding in the angles. Coinciding ends count too, so an arc of no
// sweep is closed.
bool AcGeEllipArc2d::isClosed(const AcGeTol& tol) const {
  return m_end - m_start >= AcGe::k2Pi - 1e-12 || startPoint().isEqualTo(endPoint(), tol);
}

// Compares points at five equal fractions of the two ranges, so direction matters but a different
// start parameter or choice of axes does not. On a full turn the first and fifth coincide, and the
// centre serves as a further check.
bool AcGeEllipArc2d::isEqualTo(const AcGeEntity2d& other, const AcGeTol& tol) const {
  if (other.type() != AcGe::kEllipArc2d) return false;
  const auto& o = static_cast<const AcGeEllipArc2d&>(other);
  for (int i = 0; i <= 4; ++i) {
    const double a = m_start + (m_end - m_start) * i / 4, b = o.m_start + (o.m_end - o.m_start) * i / 4;
    if (!evalPoint(a).isEqualTo(o.evalPoint(b), tol)) return false;
  }
  return m_center.isEqualTo(o.m_center, tol);
}

AcGeEllipArc2d& AcGeEllipArc2d::transformBy(const AcGeMatrix2d& m) {
  const AcGePoint2d c = m * m_center;
  // The axes are scaled by the radii before mapping, so the lengths of p and q are the new radii.
  const AcGeVector2d u = m * (m_major * m_a), v = m * (m_minor * m_b);
  AcGeVector2d p, q;
  double t0;
  principal(u, v, p, q, t0);
  m_center = c;
  m_a = p.length();
  m_b = q.length();
  // p is never the shorter, so a zero p means the ellipse has shrunk to a point; the old direction
  // is then kept to avoid dividing by zero.
  if (m_a > 0.0) m_major = p / m_a;
  // A zero q means the ellipse is flattened to a line; a perpendicular of the major axis then
  // stands in as the minor direction.
  if (m_b > 0.0) m_minor = q / m_b;
  else m_minor = u.crossProduct(v) < 0.0 ? AcGeVector2d(m_major.y, -m_major.x) : m_major.perpVector();
  // Shifting both bounds by t0 keeps the end points. With u = (1, 0) and v = (0, 2), q is -u, and
  // old parameter 0 becomes -pi / 2, where the point is -q = u again.
  m_start -= t0;
  m_end -= t0;
  return *this;
}

// ---- space ----

AcGeEllipArc3d::AcGeEllipArc3d(const AcGeCircArc3d& arc) {
  set(arc.center(), arc.refVec(), arc.normal().crossProduct(arc.refVec()), arc.radius(), arc.radius(),
      arc.startAng(), arc.endAng());
}

AcGeEllipArc3d::AcGeEllipArc3d(const AcGePoint3d& center, const AcGeVector3d& majorAxis,
                               const AcGeVector3d& minorAxis, double majorRadius, double minorRadius,
                               double startAng, double endAng) {
  set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAng, endAng);
}

AcGeEllipArc3d& AcGeEllipArc3d::set(const AcGePoint3d& center, const AcGeVector3d& majorAxis,
                                    const AcGeVector3d& minorAxis, double majorRadius, double minorRadius,
                                    double startAng, double endAng) {
  m_center = center;
  const AcGeVector3d mj = majorAxis.normal();
  m_major = mj.isUnitLength() ? mj : AcGeVector3d::kXAxis;
  // The part of minorAxis along the major axis is removed. If nothing is left, Z x major is tried,
  // which gives Y for a major axis along X; that fails in turn for a major axis along Z, where a
  // perpendicular is taken.
  AcGeVector3d mn = minorAxis.orthoProject(m_major).normal();
  if (!mn.isUnitLength()) mn = AcGeVector3d::kZAxis.crossProduct(m_major).normal();
  if (!mn.isUnitLength()) mn = m_major.perpVector();
  m_minor = mn;
  m_a = std::fabs(majorRadius);
  m_b = std::fabs(minorRadius);
  return setAngles(startAng, endAng);
}

AcGeEllipArc3d& AcGeEllipArc3d::setAngles(double s, double e) {
  fixAngles(s, e);
  m_start = s;
  m_end = e;
  return *this;
}

bool AcGeEllipArc3d::isCircular(const AcGeTol& tol) const { return std::fabs(m_a - m_b) <= tol.equalPoint(); }

AcGePoint3d AcGeEllipArc3d::evalPoint(double t) const {
  return m_center + m_major * (m_a * std::cos(t)) + m_minor * (m_b * std::sin(t));
}

// Fills derivatives afresh by quarter-turn shifts, as in the plane; numDeriv of zero or less
// leaves the array empty.
AcGePoint3d AcGeEllipArc3d::evalPoint(double t, int numDeriv, AcGeVector3dArray& derivatives) const {
  derivatives.removeAll();
  for (int k = 1; k <= numDeriv; ++k) {
    const double s = t + k * AcGe::kHalfPi;
    derivatives.append(m_major * (m_a * std::cos(s)) + m_minor * (m_b * std::sin(s)));
  }
  return evalPoint(t);
}

bool AcGeEllipArc3d::setInterval(const AcGeInterval& interval) {
  if (!interval.isBounded()) return false;
  setAngles(interval.lowerBound(), interval.upperBound());
  return true;
}

AcGeEllipArc3d& AcGeEllipArc3d::reverseParam() {
  const double sweep = m_end - m_start;
  // Negating the minor axis also turns major x minor round, so the arc seen from its new normal
  // keeps its sense.
  m_minor = -m_minor;
  m_start = d::wrapAngle(-m_end);
  m_end = m_start + sweep;
  return *this;
}

// As in the plane, the caller owns both pieces, and they keep the parameters of the whole arc.
void AcGeEllipArc3d::getSplitCurves(double t, AcGeCurve3d*& piece1, AcGeCurve3d*& piece2) const {
  piece1 = piece2 = nullptr;
  if (!(t > m_start && t < m_end)) return;
  auto* a = new AcGeEllipArc3d(*this);
  auto* b = new AcGeEllipArc3d(*this);
  a->m_end = t;
  b->m_start = t;
  piece1 = a;
  piece2 = b;
}

bool AcGeEllipArc3d::isClosed(const AcGeTol& tol) const {
  return m_end - m_start >= AcGe::k2Pi - 1e-12 || startPoint().isEqualTo(endPoint(), tol);
}

bool AcGeEllipArc3d::isPlanar(AcGePlane& plane, const AcGeTol&) const {
  getPlane(plane);
  return true;
}

// The type is checked first because the cast below is valid just for this class; then five
// matching points and the centre decide.
bool AcGeEllipArc3d::isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol) const {
  if (other.type() != AcGe::kEllipArc3d) return false;
  const auto& o = static_cast<const AcGeEllipArc3d&>(other);
  for (int i = 0; i <= 4; ++i) {
    const double a = m_start + (m_end - m_start) * i / 4, b = o.m_start + (o.m_end - o.m_start) * i / 4;
    if (!evalPoint(a).isEqualTo(o.evalPoint(b), tol)) return false;
  }
  return m_center.isEqualTo(o.m_center, tol);
}

AcGeEllipArc3d& AcGeEllipArc3d::transformBy(const AcGeMatrix3d& m) {
  const AcGePoint3d c = m * m_center;
  // The two images still span the mapped ellipse's plane, so principal works on them with dot
  // products alone and needs no normal.
  const AcGeVector3d u = m * (m_major * m_a), v = m * (m_minor * m_b);
  AcGeVector3d p, q;
  double t0;
  principal(u, v, p, q, t0);
  m_center = c;
  m_a = p.length();
  m_b = q.length();
  if (m_a > 0.0) m_major = p / m_a;
  if (m_b > 0.0) m_minor = q / m_b;
  // The parameters follow the axes that principal turned, leaving the sweep unchanged.
  m_start -= t0;
  m_end -= t0;
  return *this;
}
