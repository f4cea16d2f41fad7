// The edge tests of the linear object: whether a segment of another
// outline is one of the border's segments, and which part of it lies on
// one. Only the segments from vertex i to i + 1 count (not the closing one
// of a closed border).
#include "vltbase/gl.h"
#include "vltbase/setupaccess.h"
#include "vlt_assert/status_check.h"
#include "vltslabparts/linearobject.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr double kEps = GL_EPS;

struct Segment {
  AcGePoint3d from;
  AcGePoint3d to;
  double bulge = 0.0;
};

// A vertex or bulge the border cannot give counts as the origin or 0.
std::vector<Segment> segmentsOf(const AcDbPolyline& border) {
  std::vector<Segment> out;
  const unsigned n = border.numVerts();
  if (n < 2) return out;
  std::vector<AcGePoint3d> points(n);
  for (unsigned i = 0; i < n; ++i) {
    const Acad::ErrorStatus es = border.getPointAt(i, points[i]);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) points[i] = AcGePoint3d::kOrigin;
  }
  for (unsigned i = 0; i + 1 < n; ++i) {
    Segment s{points[i], points[i + 1], 0.0};
    const Acad::ErrorStatus es = border.getBulgeAt(i, s.bulge);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) s.bulge = 0.0;
    out.push_back(s);
  }
  return out;
}

// An arc in the plane of a unit normal: its circle, and where it starts and
// how far it turns about the normal (angles from the frame's x axis).
struct Arc {
  AcGePoint3d centre;
  double radius = 0.0;
  double start = 0.0;
  double sweep = 0.0;
};

struct Frame {
  AcGeVector3d normal;
  AcGeVector3d x;
  AcGeVector3d y;

  explicit Frame(const AcGeVector3d& n) : normal(n.normal()), x(normal.perpVector().normal()), y(normal.crossProduct(x)) {}
  double angleOf(const AcGeVector3d& v) const { return std::atan2(v.dotProduct(y), v.dotProduct(x)); }
  AcGePoint3d at(const Arc& arc, double angle) const {
    return arc.centre + (x * std::cos(angle) + y * std::sin(angle)) * arc.radius;
  }
};

std::optional<Arc> arcOf(const AcGePoint3d& a, const AcGePoint3d& b, double bulge, const Frame& f) {
  AcGeVector3d chord = b - a;
  chord -= f.normal * chord.dotProduct(f.normal);
  if (chord.length() < kEps) return std::nullopt;
  Arc arc;
  arc.sweep = 4.0 * std::atan(bulge);
  arc.centre = a + chord * 0.5 + f.normal.crossProduct(chord) * (0.5 / std::tan(arc.sweep / 2.0));
  arc.radius = (a - arc.centre).length();
  arc.start = f.angleOf(a - arc.centre);
  return arc;
}

double turnOf(double angle) {
  double t = std::fmod(angle, 2.0 * M_PI);
  return t < 0 ? t + 2.0 * M_PI : t;
}

// The common part of two arcs of one circle, as the interval [from, to]
// measured counter-clockwise from the counter-clockwise start of `given`;
// the longer part where they meet twice.
std::optional<std::pair<double, double>> overlapOf(const Arc& given, const Arc& edge) {
  const double s1 = given.sweep >= 0 ? given.start : given.start + given.sweep;
  const double l1 = std::fabs(given.sweep);
  const double s2 = edge.sweep >= 0 ? edge.start : edge.start + edge.sweep;
  const double l2 = std::fabs(edge.sweep);
  const double o = turnOf(s2 - s1);
  std::optional<std::pair<double, double>> best;
  auto consider = [&](double from, double to) {
    if (to - from < kEps) return;
    if (!best || to - from > best->second - best->first) best = std::make_pair(from, to);
  };
  if (o < l1) consider(o, std::min(o + l2, l1));
  if (o + l2 > 2.0 * M_PI) consider(0.0, std::min(o + l2 - 2.0 * M_PI, l1));
  return best;
}

}  // namespace

double VLT_CLinearObject::containmentTolerance() const { return 0.001 * vlt_getScaleFacFromSetup(databaseToUse()); }

bool VLT_CLinearObject::isOnEdge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge) const {
  assertReadEnabled();
  const double tol = containmentTolerance();
  for (const Segment& s : segmentsOf(m_border)) {
    const bool same = start.distanceTo(s.from) < tol && end.distanceTo(s.to) < tol && std::fabs(bulge - s.bulge) < kEps;
    // Given the other way round, the arc turns the other way.
    const bool reverse =
        start.distanceTo(s.to) < tol && end.distanceTo(s.from) < tol && std::fabs(bulge + s.bulge) < kEps;
    if (same || reverse) return true;
  }
  return false;
}

bool VLT_CLinearObject::isContainedInEdge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                                          const AcGeVector3d& normal, AcGePoint3d& overlapStart,
                                          AcGePoint3d& overlapEnd, double& bulgeBefore, double& bulgeInside,
                                          double& bulgeAfter) const {
  if (std::fabs(bulge) > kEps)
    return arcIsContainedInEdge(start, end, bulge, normal, overlapStart, overlapEnd, bulgeBefore, bulgeInside,
                                bulgeAfter);
  bulgeBefore = bulgeInside = bulgeAfter = 0.0;
  return lineIsContainedInEdge(start, end, overlapStart, overlapEnd);
}

bool VLT_CLinearObject::lineIsContainedInEdge(const AcGePoint3d& start, const AcGePoint3d& end,
                                              AcGePoint3d& overlapStart, AcGePoint3d& overlapEnd) const {
  assertReadEnabled();
  const double tol = containmentTolerance();
  const AcGeVector3d along = end - start;
  if (along.isZeroLength()) return false;
  const AcGeVector3d d = along.normal();
  const double len = along.dotProduct(d);
  auto offLine = [&](const AcGePoint3d& p) {
    const AcGeVector3d v = p - start;
    return (v - d * v.dotProduct(d)).length();
  };
  for (const Segment& s : segmentsOf(m_border)) {
    if (std::fabs(s.bulge) > kEps || offLine(s.from) > tol || offLine(s.to) > tol) continue;
    const double t0 = (s.from - start).dotProduct(d), t1 = (s.to - start).dotProduct(d);
    double lo = std::min(t0, t1), hi = std::max(t0, t1);
    if (hi < 0 || lo > len - tol || std::fabs(hi - lo) < kEps) continue;
    lo = std::max(lo, 0.0);
    if (len <= hi) hi = len;
    if (std::fabs(hi - lo) < kEps) continue;
    // The overlap runs the way the border's segment does.
    const bool forward = t0 <= t1;
    overlapStart = start + d * (forward ? lo : hi);
    overlapEnd = start + d * (forward ? hi : lo);
    return true;
  }
  return false;
}

bool VLT_CLinearObject::arcIsContainedInEdge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                                             const AcGeVector3d& normal, AcGePoint3d& overlapStart,
                                             AcGePoint3d& overlapEnd, double& bulgeBefore, double& bulgeInside,
                                             double& bulgeAfter) const {
  assertReadEnabled();
  const double tol = containmentTolerance();
  const AcGeVector3d own = m_border.normal();
  if (normal.isZeroLength() || !normal.isParallelTo(own)) return false;
  // The border's arcs seen about the given normal turn the other way when
  // it is anti-parallel.
  const double sense = normal.dotProduct(own) < 0 ? -1.0 : 1.0;
  const Frame frame(normal);
  const std::optional<Arc> given = arcOf(start, end, bulge, frame);
  if (!given) return false;
  for (const Segment& s : segmentsOf(m_border)) {
    if (std::fabs(s.bulge) < kEps) continue;
    const std::optional<Arc> edge = arcOf(s.from, s.to, sense * s.bulge, frame);
    if (!edge || edge->centre.distanceTo(given->centre) > tol || std::fabs(edge->radius - given->radius) > tol)
      continue;
    const auto overlap = overlapOf(*given, *edge);
    if (!overlap) continue;
    const auto [u0, u1] = *overlap;
    const double total = std::fabs(given->sweep);
    const double from = given->sweep >= 0 ? given->start : given->start + given->sweep;
    // From A towards B: counter-clockwise arcs run up the interval, clockwise ones down.
    const bool ccw = given->sweep >= 0;
    overlapStart = frame.at(*given, from + (ccw ? u0 : u1));
    overlapEnd = frame.at(*given, from + (ccw ? u1 : u0));
    const double sign = bulge < 0 ? -1.0 : 1.0;
    bulgeBefore = sign * std::tan((ccw ? u0 : total - u1) / 4.0);
    bulgeInside = sign * std::tan((u1 - u0) / 4.0);
    bulgeAfter = sign * std::tan((ccw ? total - u1 : u0) / 4.0);
    return true;
  }
  return false;
}
