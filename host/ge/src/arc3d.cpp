/*
 * Holds a circular arc in space as a centre, a radius, a unit normal, a unit reference axis and
 * two angles, so that a parameter is the angle from m_ref towards perp(). Setters that take a
 * normal or angles go through setAxes and setAngles, which keep the axes perpendicular and the
 * sweep between zero and one turn; the queries rely on that. Point queries use paramOf to pick an
 * angle and evalPoint to turn it back into a point. Intersections first collect candidate points,
 * then keep those that isOn accepts.
 */
#include "ge/arc3d.h"

#include <algorithm>
#include <cmath>

#include "arc_math.h"
#include "ge/ellipse.h"

namespace d = vlt::ge::detail;

AcGeCircArc3d::AcGeCircArc3d() = default;
AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) {
  set(center, normal, radius);
}
AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                             double radius, double startAngle, double endAngle) {
  set(center, normal, refVec, radius, startAngle, endAngle);
}
AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) { set(a, b, c); }

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) {
  // A full circle needs no particular reference axis, so one perpendicular to the normal is
  // picked; parameter 0 lies in that direction from the centre.
  return set(center, normal, normal.perpVector(), radius, 0.0, AcGe::k2Pi);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                                  double radius, double startAngle, double endAngle) {
  m_center = center;
  m_radius = std::fabs(radius);
  setAxes(normal, refVec);
  return setAngles(startAngle, endAngle);
}

// The normal is settled first because the reference axis is projected square to it. A normal that
// cannot be made unit length falls back to the Z axis, and a reference parallel to the normal,
// whose projection vanishes, is replaced by some perpendicular.
AcGeCircArc3d& AcGeCircArc3d::setAxes(const AcGeVector3d& normal, const AcGeVector3d& refVec) {
  const AcGeVector3d n = normal.normal();
  m_normal = n.isUnitLength() ? n : AcGeVector3d::kZAxis;
  AcGeVector3d r = refVec.orthoProject(m_normal).normal();
  if (!r.isUnitLength()) r = m_normal.perpVector();
  m_ref = r;
  return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setRadius(double r) {
  m_radius = std::fabs(r);
  return *this;
}

// Stores the angles so that the end is not below the start and the sweep is at most one turn. The
// start itself is not wrapped, so parameters may lie outside 0 to 2 pi.
AcGeCircArc3d& AcGeCircArc3d::setAngles(double startAng, double endAng) {
  if (!std::isfinite(startAng)) startAng = 0.0;
  // An end that is not finite means a full turn. This comes after the start is repaired, since it
  // builds on it.
  if (!std::isfinite(endAng)) endAng = startAng + AcGe::k2Pi;
  // Whole turns are added until the end is no longer below the start: 5 to 1 gives ceil(4 / 6.283)
  // = 1 turn, so the arc runs from 5 to 7.283.
  if (endAng < startAng) endAng += std::ceil((startAng - endAng) / AcGe::k2Pi) * AcGe::k2Pi;
  if (endAng - startAng > AcGe::k2Pi) endAng = startAng + AcGe::k2Pi;
  m_start = startAng;
  m_end = endAng;
  return *this;
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
  // The error code is dropped here; on failure the arc just stays as it was.
  AcGe::ErrorCondition e;
  return set(a, b, c, e);
}

// The arc through three points worked out in their plane without building the
// plane and the flat arc as objects: the same operations in the same order as
// AcGePlane(a, b - a, c - a) and AcGeCircArc2d::set(origin, b', c'), so every
// double comes out the same. The vector operations are made here, in the
// vector classes' own order, without a call each; a length that two of them
// take (a distance and the length of its difference either way round, of
// which the signs do not change a bit) is worked out once. Returns false,
// with nothing changed, where the plane or the flat arc would not be made;
// the general path handles those.
namespace {
// The start angle is not carried because it is 0 by construction: the reference axis points at a,
// so end is also the sweep.
struct ThreePointArc {
  AcGePoint3d center;
  double radius = 0.0;
  double end = 0.0;
};

double length3(const AcGeVector3d& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The unit vector of v of the given length: v itself where that is zero
// (under the tolerance) or not finite.
AcGeVector3d unit3(const AcGeVector3d& v, double length, const AcGeTol& tol) {
  if (!(length > tol.equalVector()) || !std::isfinite(length)) return v;
  return {v.x / length, v.y / length, v.z / length};
}

AcGeVector2d unit2(const AcGeVector2d& v, double length, const AcGeTol& tol) {
  if (!(length > tol.equalVector()) || !std::isfinite(length)) return v;
  return {v.x / length, v.y / length};
}

// The lengths of b - a, c - a and c - b are given.
bool throughInPlane(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, double lab, double lac,
                    ThreePointArc& out) {
  const AcGeTol& tol = AcGeContext::gTol;
  // The plane's frame: origin a, first axis along a->b, second in the plane.
  const AcGeVector3d ab = b - a, ac = c - a;
  const AcGeVector3d u = unit3(ab, lab, tol);
  const AcGeVector3d un = u.crossProduct(ac);
  const double lun = length3(un);
  // The first test compares the distance of c from the line a-b with a tolerance that grows with
  // the length of a-c. The second rejects a first axis that unit3 left unscaled.
  if (lun <= tol.equalVector() * std::fmax(lac, 1.0) || !(std::fabs(length3(u) - 1.0) <= tol.equalVector()))
    return false;
  const AcGeVector3d v = unit3(un, lun, tol).crossProduct(u);
  // The points in the plane; a is its origin.
  const AcGeVector2d fab(ab.dotProduct(u) - 0.0, ab.dotProduct(v) - 0.0);
  const AcGeVector2d fac(ac.dotProduct(u) - 0.0, ac.dotProduct(v) - 0.0);
  const double lb = std::hypot(fab.x, fab.y), lc = std::hypot(fac.x, fac.y);
  if (lb <= tol.equalPoint() || lc <= tol.equalPoint() ||
      std::hypot(fab.x - fac.x, fab.y - fac.y) <= tol.equalPoint())
    return false;
  const double cross = fab.crossProduct(fac);
  if (std::fabs(cross) <= tol.equalVector() * lb * lc) return false;
  // Circumcentre relative to a.
  const double ab2 = fab.lengthSqrd(), ac2 = fac.lengthSqrd();
  // With a = (0, 0), b = (2, 0), c = (0, 2): cross is 4, both squared lengths are 4, and the
  // centre comes out at (8 / 8, 8 / 8) = (1, 1).
  const AcGeVector2d off((fac.y * ab2 - fab.y * ac2) / (2 * cross), (fab.x * ac2 - fac.x * ab2) / (2 * cross));
  // Adding to 0.0 can change a bit: it turns a negative zero into a positive one, so the additions
  // must stay.
  const AcGePoint2d center2(0.0 + off.x, 0.0 + off.y);
  const AcGeVector2d back(0.0 - center2.x, 0.0 - center2.y);
  const double radius = std::hypot(off.x, off.y);
  const AcGeVector2d ref2 = unit2(back, radius, tol);
  const AcGeVector2d toC(fac.x - center2.x, fac.y - center2.y);
  // The signed angle at the centre from a to c. In the example above it is -pi/2, which wrapAngle
  // turns into 3 pi/2: the long way round, the one that passes b.
  const double turn = std::atan2(ref2.crossProduct(toC), ref2.dotProduct(toC));
  double end = d::wrapAngle(cross < 0.0 ? -turn : turn);
  if (end <= 0.0) end = AcGe::k2Pi;
  out.center = a + u * center2.x + v * center2.y;
  out.radius = radius;
  out.end = end - 0.0;
  return true;
}
}  // namespace

// Sets the arc that starts at a, passes b and ends at c. Each failure returns before any member is
// written, with the error naming the points that coincide or saying that all three are in line.
AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c,
                                  AcGe::ErrorCondition& error) {
  const AcGeTol& tol = AcGeContext::gTol;
  const double lab = length3(a - b), lac = length3(a - c), lbc = length3(b - c);
  if (lab <= tol.equalPoint()) return error = AcGe::kEqualArg1Arg2, *this;
  if (lac <= tol.equalPoint()) return error = AcGe::kEqualArg1Arg3, *this;
  if (lbc <= tol.equalPoint()) return error = AcGe::kEqualArg2Arg3, *this;
  const AcGeVector3d n = (b - a).crossProduct(c - b);
  const double ln = length3(n);
  // The cross product's length is the product of the two sides and the sine of the angle between
  // them, so dividing out the sides makes this a test of the angle, whatever the size of the
  // triangle.
  if (ln <= tol.equalVector() * lab * lbc) return error = AcGe::kLinearlyDependentArg1Arg2Arg3, *this;
  if (ThreePointArc fast; throughInPlane(a, b, c, lab, lac, fast)) {
    m_center = fast.center;
    m_radius = fast.radius;
    // The normal is taken from the cross product of the sides, so the points run counterclockwise
    // about it and the sweep is positive.
    m_normal = unit3(n, ln, tol);
    const AcGeVector3d back = a - fast.center;
    m_ref = unit3(back, length3(back), tol);
    m_start = 0.0;
    m_end = fast.end;
    error = AcGe::kOk;
    return *this;
  }
  // Work in the plane of the points.
  const AcGePlane plane(a, b - a, c - a);
  AcGeCircArc2d flat;
  AcGe::ErrorCondition e2;
  // The plane's origin is a, so its flat coordinates are (0, 0) without converting it.
  flat.set(AcGePoint2d(0, 0), b.convert2d(plane), c.convert2d(plane), e2);
  if (e2 != AcGe::kOk) return error = e2, *this;
  const AcGePoint3d center(plane, flat.center());
  m_center = center;
  m_radius = flat.radius();
  m_normal = n.normal();
  // Pointing the reference axis at a makes parameter 0 the first point; the end is then the flat
  // arc's sweep, not its own end angle.
  m_ref = (a - center).normal();
  m_start = 0.0;
  m_end = flat.endAng() - flat.startAng();
  error = AcGe::kOk;
  return *this;
}

void AcGeCircArc3d::getPlane(AcGePlane& plane) const { plane.set(m_center, m_ref, perp()); }

// Coordinates along m_ref and perp() from the centre. The height above the plane is lost, so
// fromLocal restores only points that lie in the plane.
AcGePoint2d AcGeCircArc3d::toLocal(const AcGePoint3d& p) const {
  const AcGeVector3d v = p - m_center;
  return {v.dotProduct(m_ref), v.dotProduct(perp())};
}

AcGePoint3d AcGeCircArc3d::fromLocal(const AcGePoint2d& p) const { return m_center + m_ref * p.x + perp() * p.y; }

AcGeCircArc2d AcGeCircArc3d::toLocal2d() const {
  return AcGeCircArc2d(AcGePoint2d::kOrigin, m_radius, m_start, m_end, AcGeVector2d::kXAxis, false);
}

// Measured in the arc's plane against the whole circle: neither the height of p nor the sweep
// counts. A point within tolerance of the rim is not inside.
bool AcGeCircArc3d::isInside(const AcGePoint3d& p, const AcGeTol& tol) const {
  return toLocal(p).distanceTo(AcGePoint2d::kOrigin) < m_radius - tol.equalPoint();
}

AcGePoint3d AcGeCircArc3d::evalPoint(double t) const {
  return m_center + (m_ref * std::cos(t) + perp() * std::sin(t)) * m_radius;
}

AcGePoint3d AcGeCircArc3d::evalPoint(double t, int numDeriv, AcGeVector3dArray& derivatives) const {
  derivatives.removeAll();
  const AcGeVector3d q = perp();
  for (int k = 1; k <= numDeriv; ++k) {
    // Each derivative of a sine or cosine is the same function a quarter turn further on, so the
    // k-th derivative is the radius vector at t + k pi/2. It lands at index k - 1.
    const double s = t + k * AcGe::kHalfPi;
    derivatives.append((m_ref * std::cos(s) + q * std::sin(s)) * m_radius);
  }
  return evalPoint(t);
}

double AcGeCircArc3d::paramOf(const AcGePoint3d& p, const AcGeTol& tol) const {
  const AcGePoint2d q = toLocal(p);
  // At the centre every direction is equally near and the angle means nothing, so the start is
  // returned.
  if (q.distanceTo(AcGePoint2d::kOrigin) <= tol.equalPoint()) return m_start;
  double t;
  if (d::angleInRange(std::atan2(q.y, q.x), m_start, m_end, 0.0, t)) return t;
  return p.distanceTo(startPoint()) <= p.distanceTo(endPoint()) ? m_start : m_end;
}

// Since closestPointTo stops at the arc's ends, a point on the circle but beyond the sweep is
// refused unless it is within tolerance of an end.
bool AcGeCircArc3d::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  return closestPointTo(p, tol).isEqualTo(p, tol);
}

AcGePoint3d AcGeCircArc3d::closestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return evalPoint(paramOf(p, tol));
}

double AcGeCircArc3d::length(double fromParam, double toParam, double) const {
  return m_radius * std::fabs(toParam - fromParam);
}

double AcGeCircArc3d::paramAtLength(double datumParam, double len, bool posParamDir, double) const {
  // Guards the division below; a radius that is not a number also ends here.
  if (!(m_radius > 0.0)) return datumParam;
  // Arc length over radius is an angle: from 1 on radius 2, a length of 1 leads to 1.5, or to 0.5
  // backwards. A length that runs past an end stops there.
  return std::clamp(datumParam + (posParamDir ? len : -len) / m_radius, m_start, m_end);
}

bool AcGeCircArc3d::setInterval(const AcGeInterval& interval) {
  if (!interval.isBounded()) return false;
  setAngles(interval.lowerBound(), interval.upperBound());
  return true;
}

bool AcGeCircArc3d::isPeriodic(double& period) const {
  // The period is written even when the arc is open and the answer is false.
  period = AcGe::k2Pi;
  return isClosed();
}

// Turning the normal over makes an old angle t read as -t while m_ref stays, so the ends swap with
// their signs changed. An arc from 0 to pi/2 becomes 3 pi/2 to 2 pi: the same points, run
// backwards.
AcGeCircArc3d& AcGeCircArc3d::reverseParam() {
  const double sweep = m_end - m_start;
  m_normal = -m_normal;
  m_start = d::wrapAngle(-m_end);
  m_end = m_start + sweep;
  return *this;
}

// Both pieces keep the axes of this arc, so a parameter means the same point on them as here. They
// are new objects handed to the caller; at or beyond an end nothing is split and both pointers are
// null.
void AcGeCircArc3d::getSplitCurves(double t, AcGeCurve3d*& piece1, AcGeCurve3d*& piece2) const {
  piece1 = piece2 = nullptr;
  if (!(t > m_start && t < m_end)) return;
  auto* a = new AcGeCircArc3d(*this);
  auto* b = new AcGeCircArc3d(*this);
  a->m_end = t;
  b->m_start = t;
  piece1 = a;
  piece2 = b;
}

bool AcGeCircArc3d::isClosed(const AcGeTol& tol) const {
  // The point tolerance divided by the radius is the angle it spans: 0.001 on radius 10 lets the
  // sweep fall 0.0001 short of a full turn.
  return m_end - m_start >= AcGe::k2Pi - (m_radius > 0 ? tol.equalPoint() / m_radius : 0.0) ||
         startPoint().isEqualTo(endPoint(), tol);
}

bool AcGeCircArc3d::isPlanar(AcGePlane& plane, const AcGeTol&) const {
  getPlane(plane);
  return true;
}

bool AcGeCircArc3d::isLinear(AcGeLine3d&, const AcGeTol&) const { return false; }

AcGeBoundBlock3d AcGeCircArc3d::boundBlock() const {
  AcGeBoundBlock3d box(startPoint(), endPoint());
  const AcGeVector3d q = perp();
  for (unsigned k = 0; k < 3; ++k) {
    // Coordinate k varies as m_ref[k] cos t + q[k] sin t, which peaks at this angle and is lowest
    // half a turn away. Only those within the sweep widen the box; the ends are in it already.
    const double a = std::atan2(q[k], m_ref[k]);
    for (double cand : {a, a + AcGe::kPi}) {
      double t;
      if (d::angleInRange(cand, m_start, m_end, 0.0, t)) box.extend(evalPoint(t));
    }
  }
  return box;
}

bool AcGeCircArc3d::isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol) const {
  if (other.type() != AcGe::kCircArc3d) return false;
  const auto& a = static_cast<const AcGeCircArc3d&>(other);
  // Arcs are compared by their points, not their angles, so a turned reference axis with shifted
  // angles still matches. The midpoints tell apart two arcs of one circle that share their ends.
  const double midA = 0.5 * (m_start + m_end), midB = 0.5 * (a.m_start + a.m_end);
  return m_center.isEqualTo(a.m_center, tol) && std::fabs(m_radius - a.m_radius) <= tol.equalPoint() &&
         m_normal.isParallelTo(a.m_normal, tol) && startPoint().isEqualTo(a.startPoint(), tol) &&
         endPoint().isEqualTo(a.endPoint(), tol) && evalPoint(midA).isEqualTo(a.evalPoint(midB), tol);
}

// The images of both in-plane axes are taken before any member changes, since perp() depends on
// them. The normal is rebuilt from those images rather than mapped itself, so under a mirror each
// parameter still gives the image of its old point.
AcGeCircArc3d& AcGeCircArc3d::transformBy(const AcGeMatrix3d& m) {
  const AcGePoint3d c = m * m_center;
  const AcGeVector3d u = m * m_ref;
  const AcGeVector3d v = m * perp();
  const AcGeVector3d n = u.crossProduct(v);
  m_center = c;
  // m_ref has unit length, so the length of its image is the factor for the radius.
  const double scale = u.length();
  // A map that flattens the axes gives no usable direction; the old ones are kept and only the
  // centre and radius change.
  if (scale > 0.0 && n.length() > 0.0) {
    m_ref = u / scale;
    m_normal = n.normal();
  }
  m_radius *= scale;
  return *this;
}

bool AcGeCircArc3d::tangent(const AcGePoint3d& p, AcGeLine3d& line, const AcGeTol& tol) const {
  AcGe::ErrorCondition e;
  return tangent(p, line, tol, e);
}

bool AcGeCircArc3d::tangent(const AcGePoint3d& p, AcGeLine3d& line, const AcGeTol& tol,
                            AcGe::ErrorCondition& error) const {
  if (!(m_radius > tol.equalPoint())) return error = AcGe::kDegenerateGeometry, false;
  if (!isOn(p, tol)) return error = AcGe::kArg1TooBig, false;
  AcGeVector3dArray d1;
  evalPoint(paramOf(p, tol), 1, d1);
  // The first derivative points towards growing parameters, and so does the line.
  line.set(p, d1[0].normal());
  error = AcGe::kOk;
  return true;
}

// Works on the unbounded line first, then keeps the points that lie on both the arc and the given
// line, which may be bounded. Only the first numInt of p1 and p2 are written.
bool AcGeCircArc3d::intersectWith(const AcGeLinearEnt3d& line, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const {
  numInt = 0;
  const AcGeVector3d dir = line.direction();
  if (dir.isZeroLength()) return false;
  AcGePlane plane;
  getPlane(plane);
  AcGePoint3d cand[2];
  int n = 0;
  if (std::fabs(dir.dotProduct(m_normal)) <= tol.equalVector()) {
    // Parallel to the plane: only a line in the plane meets the arc.
    if (std::fabs(plane.signedDistanceTo(line.pointOnLine())) > tol.equalPoint()) return false;
    const AcGeLine2d flatLine(toLocal(line.pointOnLine()), AcGeVector2d(dir.dotProduct(m_ref), dir.dotProduct(perp())));
    AcGePoint2d q1, q2;
    int k = 0;
    toLocal2d().intersectWith(flatLine, k, q1, q2, tol);
    if (k > 0) cand[n++] = fromLocal(q1);
    if (k > 1) cand[n++] = fromLocal(q2);
  } else {
    // A line that crosses the plane meets it once, so there is at most one candidate here.
    const AcGeLine3d full(line.pointOnLine(), dir);
    AcGePoint3d x;
    if (full.intersectWith(plane, x, tol)) cand[n++] = x;
  }
  AcGePoint3d* out[2] = {&p1, &p2};
  for (int i = 0; i < n; ++i)
    if (isOn(cand[i], tol) && line.isOn(cand[i], tol)) *out[numInt++] = cand[i];
  return numInt > 0;
}

bool AcGeCircArc3d::intersectWith(const AcGeCircArc3d& arc, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const {
  numInt = 0;
  AcGePlane mine, theirs;
  getPlane(mine);
  arc.getPlane(theirs);
  AcGePoint3d cand[4];
  int n = 0;
  if (m_normal.isParallelTo(arc.m_normal, tol)) {
    if (std::fabs(mine.signedDistanceTo(arc.m_center)) > tol.equalPoint()) return false;
    // Coplanar: the other arc in this arc's plane coordinates.
    const AcGeVector3d r = arc.m_ref;
    const bool same = m_normal.dotProduct(arc.m_normal) > 0.0;
    // When the normals oppose, the other arc runs the other way round as seen in this plane, which
    // the last argument records.
    const AcGeCircArc2d other(toLocal(arc.m_center), arc.m_radius, arc.m_start, arc.m_end,
                              AcGeVector2d(r.dotProduct(m_ref), r.dotProduct(perp())), !same);
    AcGePoint2d q1, q2;
    int k = 0;
    toLocal2d().intersectWith(other, k, q1, q2, tol);
    if (k > 0) cand[n++] = fromLocal(q1);
    if (k > 1) cand[n++] = fromLocal(q2);
  } else {
    AcGeLine3d common;
    // Arcs in different planes can meet only on the line the planes share, so this arc is cut with
    // that line and the other arc is tested below.
    if (!mine.intersectWith(theirs, common, tol)) return false;
    AcGePoint3d q1, q2;
    int k = 0;
    intersectWith(common, k, q1, q2, tol);
    if (k > 0) cand[n++] = q1;
    if (k > 1) cand[n++] = q2;
  }
  AcGePoint3d* out[2] = {&p1, &p2};
  for (int i = 0; i < n && numInt < 2; ++i)
    if (arc.isOn(cand[i], tol) && isOn(cand[i], tol)) *out[numInt++] = cand[i];
  return numInt > 0;
}

bool AcGeCircArc3d::intersectWith(const AcGePlanarEnt& plane, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const {
  numInt = 0;
  AcGePlane mine;
  getPlane(mine);
  // Only a point and the normal of the entity are used, so the cut is made with its unbounded
  // plane.
  const AcGePlane other(plane.pointOnPlane(), plane.normal());
  AcGeLine3d common;
  if (!mine.intersectWith(other, common, tol)) return false;
  return intersectWith(common, numInt, p1, p2, tol);
}

namespace vlt::ge {
// The bulge is the tangent of a quarter of the sweep: a half circle gives tan(pi/4) = 1, a quarter
// circle about 0.414. It is negative when the arc turns against the given normal, and grows
// without bound as the sweep nears a full turn.
double bulgeOf(const AcGeCircArc3d& arc, const AcGeVector3d& normal) {
  const double b = std::tan((arc.endAng() - arc.startAng()) / 4.0);
  return arc.normal().dotProduct(normal) < 0.0 ? -b : b;
}
}  // namespace vlt::ge

// A projected circle is in general an ellipse, so the work is done on an elliptical arc. The
// result is a new object: a circular arc if the image is round and not tiny, otherwise the
// ellipse.
AcGeEntity3d* AcGeCircArc3d::project(const AcGePlane& plane, const AcGeVector3d& dir, const AcGeTol& tol) const {
  AcGeEllipArc3d e(*this);
  e.transformBy(AcGeMatrix3d::projection(plane, dir));
  if (e.isCircular(tol) && e.majorRadius() > tol.equalPoint())
    return new AcGeCircArc3d(e.center(), e.normal(), e.majorAxis(), e.majorRadius(), e.startAng(), e.endAng());
  return new AcGeEllipArc3d(e);
}
