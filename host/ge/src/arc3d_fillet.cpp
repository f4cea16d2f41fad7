// The arc of a given radius tangent to two coplanar curves.
#include "ge/arc3d.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

// A curve as the fillet sees it: a line through a point along a unit
// direction, or a circle about a centre; both in the plane's 2D frame.
struct Locus {
  // Tells which fields count: a circle leaves dir unset, a line leaves radius at 0.
  bool circle = false;
  AcGePoint2d point;  // a point of the line, the circle's centre
  AcGeVector2d dir;   // the line's unit direction
  double radius = 0.0;
};

// An origin with three perpendicular unit axes. to2d drops the part along n, so only points in the
// plane survive the trip there and back.
struct Frame {
  AcGePoint3d origin;
  AcGeVector3d x, y, n;
  AcGePoint2d to2d(const AcGePoint3d& p) const {
    const AcGeVector3d v = p - origin;
    return AcGePoint2d(v.dotProduct(x), v.dotProduct(y));
  }
  AcGePoint3d to3d(const AcGePoint2d& p) const { return origin + x * p.x + y * p.y; }
};

// An arc fixes the plane by itself, so its normal is preferred; two lines give one by their cross
// product, and parallel lines give none. The casts need the caller to have checked the kinds
// first.
std::optional<AcGeVector3d> planeNormal(const AcGeCurve3d& a, const AcGeCurve3d& b) {
  if (a.isKindOf(AcGe::kCircArc3d)) return static_cast<const AcGeCircArc3d&>(a).normal();
  if (b.isKindOf(AcGe::kCircArc3d)) return static_cast<const AcGeCircArc3d&>(b).normal();
  const AcGeVector3d n = static_cast<const AcGeLinearEnt3d&>(a).direction().crossProduct(
      static_cast<const AcGeLinearEnt3d&>(b).direction());
  if (n.length() <= 1e-12) return std::nullopt;
  return n.normal();
}

Locus locusOf(const AcGeCurve3d& c, const Frame& f) {
  Locus l;
  if (c.isKindOf(AcGe::kCircArc3d)) {
    const auto& arc = static_cast<const AcGeCircArc3d&>(c);
    l.circle = true;
    l.point = f.to2d(arc.center());
    l.radius = arc.radius();
  } else {
    const auto& line = static_cast<const AcGeLinearEnt3d&>(c);
    l.point = f.to2d(line.pointOnLine());
    const AcGeVector3d d = line.direction();
    l.dir = AcGeVector2d(d.dotProduct(f.x), d.dotProduct(f.y)).normal();
  }
  return l;
}

// The curves at distance r from the locus: two parallels or up to two
// concentric circles.
std::vector<Locus> offsets(const Locus& l, double r) {
  std::vector<Locus> out;
  if (l.circle) {
    out.push_back({true, l.point, {}, l.radius + r});
    // A circle of radius 5 and a fillet of 2 give centres on radius 7 (outside) and 3 (inside).
    // Equal radii would leave a circle of no size, which is skipped.
    if (std::fabs(l.radius - r) > 1e-12) out.push_back({true, l.point, {}, std::fabs(l.radius - r)});
  } else {
    const AcGeVector2d side(-l.dir.y, l.dir.x);
    out.push_back({false, l.point + side * r, l.dir, 0.0});
    out.push_back({false, l.point - side * r, l.dir, 0.0});
  }
  return out;
}

// Appends the common points of two loci, up to two, and adds nothing when they are parallel,
// concentric or apart.
void meet(const Locus& a, const Locus& b, std::vector<AcGePoint2d>& points) {
  if (!a.circle && !b.circle) {
    const double det = a.dir.x * b.dir.y - a.dir.y * b.dir.x;
    if (std::fabs(det) <= 1e-12) return;
    const AcGeVector2d w = b.point - a.point;
    const double t = (w.x * b.dir.y - w.y * b.dir.x) / det;
    points.push_back(a.point + a.dir * t);
    return;
  }
  if (a.circle && b.circle) {
    const AcGeVector2d w = b.point - a.point;
    const double d = w.length();
    // Rejects circles with one centre, too far apart to meet, or one within the other; the slack
    // lets circles that just touch through.
    if (d <= 1e-12 || d > a.radius + b.radius + 1e-12 || d < std::fabs(a.radius - b.radius) - 1e-12) return;
    // Distance from a's centre to the common chord, h being half that chord: two radii of 5 with
    // centres 6 apart give 36 / 12 = 3 and h = 4.
    const double along = (a.radius * a.radius - b.radius * b.radius + d * d) / (2.0 * d);
    // For circles that just touch, rounding can push the difference below zero, so it is held at
    // zero before the root.
    const double h = std::sqrt(std::max(0.0, a.radius * a.radius - along * along));
    const AcGeVector2d u = w / d;
    const AcGeVector2d v(-u.y, u.x);
    points.push_back(a.point + u * along + v * h);
    if (h > 1e-12) points.push_back(a.point + u * along - v * h);
    return;
  }
  const Locus& line = a.circle ? b : a;
  const Locus& circle = a.circle ? a : b;
  const AcGeVector2d w = line.point - circle.point;
  const double along = w.dotProduct(line.dir);
  const double q = w.dotProduct(w) - circle.radius * circle.radius;
  // The points solve t^2 + 2 along t + q = 0. For radius 5 about the origin and a line along x
  // through (0, 3), q is -16 and the root 4, giving (4, 3) and (-4, 3).
  const double disc = along * along - q;
  if (disc < -1e-12) return;
  const double root = std::sqrt(std::max(0.0, disc));
  points.push_back(line.point + line.dir * (-along + root));
  if (root > 1e-12) points.push_back(line.point + line.dir * (-along - root));
}

// The tangent point on the locus of a circle about c.
AcGePoint2d touch(const Locus& l, const AcGePoint2d& c) {
  if (l.circle) {
    const AcGeVector2d v = c - l.point;
    return l.point + v.normal() * l.radius;
  }
  // The foot of the perpendicular from c; dir must be of unit length for the product to be a
  // distance.
  return l.point + l.dir * (c - l.point).dotProduct(l.dir);
}

}  // namespace

// A fillet's centre lies at the fillet radius from both curves, so the centres are found where the
// offsets of the two curves meet. Unless success comes back true, the arc and both parameters are
// left as they were.
AcGeCircArc3d& AcGeCircArc3d::set(const AcGeCurve3d& curve1, const AcGeCurve3d& curve2, double radius, double& param1,
                                  double& param2, bool& success) {
  success = false;
  const auto usable = [](const AcGeCurve3d& c) {
    return c.isKindOf(AcGe::kCircArc3d) || c.isKindOf(AcGe::kLinearEnt3d);
  };
  if (!(radius > 0.0) || !usable(curve1) || !usable(curve2)) return *this;
  const std::optional<AcGeVector3d> normal = planeNormal(curve1, curve2);
  if (!normal) return *this;
  Frame f;
  f.n = *normal;
  f.x = f.n.perpVector().normal();
  f.y = f.n.crossProduct(f.x);
  f.origin = curve1.isKindOf(AcGe::kCircArc3d) ? static_cast<const AcGeCircArc3d&>(curve1).center()
                                                : static_cast<const AcGeLinearEnt3d&>(curve1).pointOnLine();
  // Two skew lines still yield a normal, square to both; it is the distance of the second line's
  // point from the plane that exposes them.
  const auto inPlane = [&](const AcGeCurve3d& c) {
    const AcGePoint3d p = c.isKindOf(AcGe::kCircArc3d) ? static_cast<const AcGeCircArc3d&>(c).center()
                                                        : static_cast<const AcGeLinearEnt3d&>(c).pointOnLine();
    if (std::fabs((p - f.origin).dotProduct(f.n)) > AcGeContext::gTol.equalPoint()) return false;
    if (c.isKindOf(AcGe::kCircArc3d))
      return static_cast<const AcGeCircArc3d&>(c).normal().crossProduct(f.n).length() <= 1e-9;
    return std::fabs(static_cast<const AcGeLinearEnt3d&>(c).direction().dotProduct(f.n)) <= 1e-9;
  };
  if (!inPlane(curve1) || !inPlane(curve2)) return *this;

  const Locus l1 = locusOf(curve1, f);
  const Locus l2 = locusOf(curve2, f);
  std::vector<AcGePoint2d> centres;
  // Every offset of one curve is met with every offset of the other, which gives at most eight
  // centres, one for each side the fillet may lie on.
  for (const Locus& a : offsets(l1, radius))
    for (const Locus& b : offsets(l2, radius)) meet(a, b, centres);

  double best = std::numeric_limits<double>::max();
  for (const AcGePoint2d& c : centres) {
    const AcGePoint3d t1 = f.to3d(touch(l1, c));
    const AcGePoint3d t2 = f.to3d(touch(l2, c));
    // The loci are whole lines and circles, while the curves may be bounded, so a touch point
    // beyond a curve's end is dropped here.
    if (!curve1.isOn(t1) || !curve2.isOn(t2)) continue;
    const double gap = t1.distanceTo(t2);
    // The fillet with the closest touch points wins, and the first one found wins a tie.
    if (gap >= best) continue;
    best = gap;
    const AcGePoint3d centre = f.to3d(c);
    const AcGeVector3d from = t1 - centre;
    const AcGeVector3d to = t2 - centre;
    double sweep = from.angleTo(to, f.n);
    AcGeVector3d n = f.n;
    // The fillet takes the short way round: a sweep of 3 pi/2 becomes pi/2 about the reversed
    // normal, between the same two points.
    if (sweep > AcGe::kPi) {
      n = -n;
      sweep = AcGe::k2Pi - sweep;
    }
    m_center = centre;
    m_radius = radius;
    // With the reference axis towards the first touch point, the arc starts on curve1 at parameter
    // 0 and ends on curve2.
    setAxes(n, from);
    setAngles(0.0, sweep);
    param1 = curve1.paramOf(t1);
    param2 = curve2.paramOf(t2);
    success = true;
  }
  return *this;
}
