// The geometry of the area's outlines: control points from polylines and
// point lists, outlines as polylines, point and bulge lists and composite
// curves, the bulge of a piece of an arc, extents, the ray-parity inside
// test and the clipping of a moved point at a limit.
#include "db/dbpl.h"
#include "ge/arc2d.h"
#include "ge/boundblock.h"
#include "ge/curvecurveint2d.h"
#include "ge/interval.h"
#include "ge/line2d.h"
#include "ge/matrix2d.h"
#include "ge/tol.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltcarpet/area.h"

#include <cmath>
#include <limits>
#include <set>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Smaller bulges are flattened to straight edges when a polyline is read. A bulge is the tangent
// of a quarter of the arc's angle, so 0.001 on a chord of 1000 bows out by only 0.5.
constexpr double kAreaBulgeZero = 0.001;

// Equal points within 0.001, vectors at the library's tolerance.
AcGeTol pointTolerance() {
  AcGeTol tol;
  tol.setEqualPoint(0.001);
  return tol;
}

// Equal points and vectors within 0.001.
AcGeTol looseTolerance() {
  AcGeTol tol;
  tol.setEqualPoint(0.001);
  tol.setEqualVector(0.001);
  return tol;
}

// The unsigned angle between two vectors, 0 to pi.
double unsignedAngle(const AcGeVector2d& a, const AcGeVector2d& b) {
  return std::atan2(std::abs(a.x * b.y - a.y * b.x), a.x * b.x + a.y * b.y);
}

// The caller owns the returned curve; curveFromBoundary hands it on to the composite curve. The
// last argument, false, makes the arc constructor read the bulge as the tangent of a quarter of
// the angle and not as a height over the chord.
AcGeCurve2d* edgeCurve(const AcGePoint2d& from, const AcGePoint2d& to, double bulge) {
  if (std::abs(bulge) < GL_EPS) return new AcGeLineSeg2d(from, to);
  return new AcGeCircArc2d(from, to, bulge, false);
}

void widen(AcGePoint2d& min, AcGePoint2d& max, const AcGePoint2d& p) {
  min.set(std::min(min.x, p.x), std::min(min.y, p.y));
  max.set(std::max(max.x, p.x), std::max(max.y, p.y));
}

}  // namespace

// Both p and q are taken to lie on the arc. The angle at the centre is at most pi, so the short
// way round is built first and the long way is chosen only if the parameters demand it. For a
// quarter turn the two results are about 0.414 and 2.414 in size, with opposite signs.
double VLT_CROLMAT_Area::calcBulge(const AcGeCircArc2d& arc, const AcGePoint2d& p, const AcGePoint2d& q) const {
  const AcGePoint2d c = arc.center();
  const double theta = unsignedAngle(p - c, q - c);
  const bool forward = arc.paramOf(q) >= arc.paramOf(p);
  double b = std::tan(theta / 4.0);
  // The angle has no sign, so the side is found by trial: if the positive bulge puts the centre
  // elsewhere, the negative one is used. At a half circle both signs give the same centre, and the
  // turn test below settles the sign.
  AcGeCircArc2d rebuilt(p, q, b, false);
  if (!rebuilt.center().isEqualTo(c, pointTolerance())) {
    b = -b;
    rebuilt.set(p, q, b, false);
  }
  const bool sameTurn = arc.isClockWise() == rebuilt.isClockWise();
  // With q after p along the arc the piece must turn as the arc does, with q before p the other
  // way. If the short piece breaks this, the long one is meant, which turns opposite to the short
  // one.
  if (sameTurn != forward) {
    double major = std::tan((2.0 * kPi - theta) / 4.0);
    if ((major > 0) == (b > 0)) major = -major;
    return major;
  }
  return b;
}

// The control points form a ring that is closed implicitly: the bulge of a point belongs to the
// edge that starts there, and the last edge leads back to the first point. A null polyline gives
// an empty list.
std::vector<VLT_CROLMAT_Area::ControlPoint> VLT_CROLMAT_Area::convertPolyline(const AcDbPolyline* polyline,
                                                                               const AcGeMatrix2d& matrix) const {
  std::vector<ControlPoint> points;
  if (polyline == nullptr) return points;
  const AcGeTol tol = pointTolerance();
  for (unsigned i = 0; i < polyline->numVerts(); ++i) {
    // A zero-length segment is skipped with its start vertex; the next vertex has the same
    // position and carries the bulge of the edge that follows.
    if (polyline->segType(i) == AcDbPolyline::kCoincident) continue;
    AcGePoint3d point;
    double bulge = 0.0;
    VLT_ASSERT_STATUS(polyline->getPointAt(i, point));
    VLT_ASSERT_STATUS(polyline->getBulgeAt(i, bulge));
    if (std::abs(bulge) < kAreaBulgeZero) bulge = 0.0;
    const AcGePoint2d mapped = matrix * convertPoint(point);
    if (!points.empty() && points.back().m_pt.isEqualTo(mapped, tol)) continue;
    points.push_back({mapped, bulge, 0.0});
  }
  // A repeated first vertex would add a zero-length closing edge to the ring. A single remaining
  // point equals itself and goes too, which leaves the list empty.
  if (!points.empty() && points.front().m_pt.isEqualTo(points.back().m_pt)) points.pop_back();
  return points;
}

// Merges the points of a straight stretch into one edge: (0,0), (1,0), (2,0), (2,1) loses (1,0).
// Parallel includes the opposite direction, so a point where the path doubles back is dropped as
// well.
std::vector<VLT_CROLMAT_Area::ControlPoint> VLT_CROLMAT_Area::convertPointVector(
    const std::vector<AcGePoint2d>& pts) const {
  std::vector<ControlPoint> points;
  // Fewer than two points make no outline.
  if (pts.size() < 2) return points;
  const AcGeTol tol = looseTolerance();
  points.push_back({pts[0], 0.0, 0.0});
  points.push_back({pts[1], 0.0, 0.0});
  AcGePoint2d prev = pts[0];
  AcGePoint2d cur = pts[1];
  for (std::size_t k = 2; k < pts.size(); ++k) {
    // While points are merged, prev stays where the straight stretch began, so the test uses the
    // whole stretch and not just its last step.
    if (cur.isEqualTo(prev, tol) || (cur - prev).isParallelTo(pts[k] - cur, tol)) {
      points.back().m_pt = pts[k];
    } else {
      points.push_back({pts[k], 0.0, 0.0});
      prev = cur;
    }
    cur = pts[k];
  }
  // The last point goes too if the closing edge continues the last one. With just two points the
  // way back is parallel, so one point is left.
  if (cur.isEqualTo(prev, tol) || (cur - prev).isParallelTo(pts[0] - cur, tol)) points.pop_back();
  return points;
}

void VLT_CROLMAT_Area::curveFromBoundary(const std::vector<ControlPoint>& pts, bool closed,
                                         AcGeCompositeCurve2d& cc) const {
  const std::size_t n = pts.size();
  const std::size_t count = closed ? n : (n == 0 ? 0 : n - 1);
  AcGeVoidPointerArray pieces;
  AcGeIntArray owned;
  for (std::size_t i = 0; i < count; ++i) {
    pieces.append(edgeCurve(pts[i].m_pt, pts[(i + 1) % n].m_pt, pts[i].m_dBulge));
    // The 1 makes the composite curve the owner that deletes the piece; nothing here frees it.
    owned.append(1);
  }
  cc.setCurveList(pieces, owned);
}

// The returned curve is the whole edge i, while bulge describes only the part from p to q. An
// index past the last edge gives null and a bulge of 0.
std::unique_ptr<AcGeCurve2d> VLT_CROLMAT_Area::convertSegToCurve(unsigned i, const AcGePoint2d& p,
                                                                 const AcGePoint2d& q, double& bulge) const {
  const std::size_t n = m_vecOfBoundary.size();
  bulge = 0.0;
  if (i >= n) return nullptr;
  const ControlPoint& from = m_vecOfBoundary[i];
  const AcGePoint2d& to = m_vecOfBoundary[(i + 1) % n].m_pt;
  if (std::abs(from.m_dBulge) > kAreaBulgeZero) {
    auto arc = std::make_unique<AcGeCircArc2d>(from.m_pt, to, from.m_dBulge, false);
    bulge = calcBulge(*arc, p, q);
    return arc;
  }
  return std::make_unique<AcGeLineSeg2d>(from.m_pt, to);
}

// For a null entity, or one that is neither a circular arc nor a line segment, p, q and bulge keep
// their old values, so the caller has to set them beforehand.
void VLT_CROLMAT_Area::extractParametersFromEntity(AcGeEntity2d* e, double t1, AcGePoint2d& p, double t2,
                                                   AcGePoint2d& q, double& bulge) const {
  if (e == nullptr) return;
  if (e->type() == AcGe::kCircArc2d) {
    const auto* arc = static_cast<const AcGeCircArc2d*>(e);
    p = arc->evalPoint(t1);
    q = arc->evalPoint(t2);
    bulge = calcBulge(*arc, p, q);
  } else if (e->type() == AcGe::kLineSeg2d) {
    const auto* segment = static_cast<const AcGeLineSeg2d*>(e);
    p = segment->evalPoint(t1);
    q = segment->evalPoint(t2);
    bulge = 0.0;
  }
}

void VLT_CROLMAT_Area::boundaryAsPolyline(AcDbPolyline& pl) const {
  pl.reset(false, 0);
  const std::size_t n = m_vecOfBoundary.size();
  for (std::size_t i = 0; i < n; ++i) {
    pl.addVertexAt(static_cast<unsigned>(i), m_vecOfBoundary[i].m_pt, m_vecOfBoundary[i].m_dBulge, -1, -1, 0);
  }
  // The closing edge comes from repeating the first vertex, not from setting a closed flag, so
  // four control points give five vertices.
  if (n > 0) pl.addVertexAt(static_cast<unsigned>(n), m_vecOfBoundary[0].m_pt, m_vecOfBoundary[0].m_dBulge, -1, -1, 0);
}

void VLT_CROLMAT_Area::getBoundary(AcGeCompositeCurve2d& cc) const { curveFromBoundary(m_vecOfBoundary, true, cc); }

std::vector<AcGePoint2d> VLT_CROLMAT_Area::getBoundaryPts() const {
  std::vector<AcGePoint2d> points;
  for (const ControlPoint& vertex : m_vecOfBoundary) points.push_back(vertex.m_pt);
  return points;
}

// Entry i belongs to entry i of getBoundaryPts. constrainPoint takes two lists paired in this way.
std::vector<double> VLT_CROLMAT_Area::getBoundaryBulges() const {
  std::vector<double> bulges;
  for (const ControlPoint& vertex : m_vecOfBoundary) bulges.push_back(vertex.m_dBulge);
  return bulges;
}

void VLT_CROLMAT_Area::getExtentsInternal(const std::vector<ControlPoint>& pts, AcGePoint2d& min,
                                          AcGePoint2d& max) const {
  // An empty list leaves the extents as they were.
  if (pts.empty()) return;
  min = max = pts.front().m_pt;
  const std::size_t n = pts.size();
  for (std::size_t i = 0; i < n; ++i) {
    widen(min, max, pts[i].m_pt);
    if (std::abs(pts[i].m_dBulge) <= GL_EPS) continue;
    // An arc can reach beyond its end points: with bulge 1 from (0,0) to (2,0) it goes down to y =
    // -1.
    const AcGeCircArc2d arc(pts[i].m_pt, pts[(i + 1) % n].m_pt, pts[i].m_dBulge, false);
    AcGePoint2d low;
    AcGePoint2d high;
    arc.orthoBoundBlock().getMinMaxPoints(low, high);
    widen(min, max, low);
    widen(min, max, high);
  }
}

void VLT_CROLMAT_Area::getExtents(AcGePoint2d& min, AcGePoint2d& max) const {
  getExtentsInternal(m_vecOfBoundary, min, max);
}

// Finds how far the outline reaches from the line towards dir; parts on the other side count as 0.
// The line is made infinite so that the ends of a segment do not limit it.
double VLT_CROLMAT_Area::getExtents(const AcGeLinearEnt2d& line, const AcGeVector2d& dir) const {
  const AcGeLine2d infinite(line.pointOnLine(), line.directionVector());
  const AcGeVector2d u = dir.normal();
  double result = 0.0;
  const auto take = [&](const AcGePoint2d& p) {
    const double d = distanceLinePt(infinite, p, u);
    if (d > 0.0) result = std::max(result, d);
  };
  const std::size_t n = m_vecOfBoundary.size();
  for (std::size_t i = 0; i < n; ++i) {
    take(m_vecOfBoundary[i].m_pt);
    if (std::abs(m_vecOfBoundary[i].m_dBulge) <= GL_EPS) continue;
    const AcGeCircArc2d arc(m_vecOfBoundary[i].m_pt, m_vecOfBoundary[(i + 1) % n].m_pt, m_vecOfBoundary[i].m_dBulge,
                            false);
    // These are the arc's farthest points only if dir is square to the line, and they count only
    // where they lie on the drawn part of the circle.
    for (const AcGePoint2d& extreme : {arc.center() + u * arc.radius(), arc.center() - u * arc.radius()}) {
      if (arc.isOn(extreme)) take(extreme);
    }
  }
  return result;
}

bool VLT_CROLMAT_Area::isInsideBoundary(AcGePoint2d pt, AcGeVector2d dir, const AcGeCompositeCurve2d& c) const {
  const AcGeTol tol = pointTolerance();
  const AcGeRay2d ray(pt, dir);
  const AcGeCurveCurveInt2d hits(ray, c, tol);
  int k = hits.numIntPoints();
  std::set<int> discounted;
  for (int o = 0; o < hits.overlapCount(); ++o) {
    AcGeInterval onRay(1e-12);
    AcGeInterval onCurve(1e-12);
    hits.getOverlapRanges(o, onRay, onCurve);
    const AcGePoint2d low = c.evalPoint(onCurve.lowerBound());
    const AcGePoint2d high = c.evalPoint(onCurve.upperBound());
    // Where the ray runs along an edge, the end of the shared stretch nearer to pt is not counted.
    // The set keeps a point that two stretches share from being subtracted twice.
    const AcGePoint2d nearer = high.distanceTo(pt) < low.distanceTo(pt) ? high : low;
    for (int i = 0; i < hits.numIntPoints(); ++i) {
      if (hits.intPoint(i).isEqualTo(nearer, tol)) discounted.insert(i);
    }
  }
  // A start on the outline gives a hit at pt itself. From the left side of a square with the ray
  // to the right, two hits become one, so the point counts as inside.
  if (k > 0 && k % 2 == 0) {
    for (int i = 0; i < hits.numIntPoints(); ++i) {
      if (discounted.count(i) == 0 && hits.intPoint(i).isEqualTo(pt, tol)) {
        --k;
        break;
      }
    }
  }
  return (k - static_cast<int>(discounted.size())) % 2 != 0;
}

// In a square from 0 to 10, the point (2,5) moved by (12,0) meets the limit once, at distance 8,
// and ends clipped at (10,5); moved by (3,0) it arrives at (5,5) unclipped.
AcGePoint2d VLT_CROLMAT_Area::constrainPoint(const AcGePoint2d& pt, const AcGeVector2d& move,
                                             const AcGeCompositeCurve2d& limit,
                                             const std::vector<AcGePoint2d>& limitPts,
                                             const std::vector<double>& limitBulges, const AcGeVector2d& across,
                                             bool& clipped) const {
  clipped = false;
  if (move.length() < GL_EPS) return pt;
  const AcGeTol tol = pointTolerance();
  AcGeCurveCurveInt2d hits(AcGeRay2d(pt, move), limit, tol);

  // A crossing at a vertex or a tangential touch of an arc: count from a
  // start moved a little across instead.
  const std::size_t n = limitPts.size();
  bool doubtful = false;
  for (int h = 0; h < hits.numIntPoints() && !doubtful; ++h) {
    const AcGePoint2d ip = hits.intPoint(h);
    if (ip.isEqualTo(pt, tol)) continue;
    for (std::size_t i = 0; i < n && !doubtful; ++i) {
      if (limitPts[i].isEqualTo(ip, tol)) {
        doubtful = true;
        break;
      }
      const double bulge = i < limitBulges.size() ? limitBulges[i] : 0.0;
      if (std::abs(bulge) <= GL_EPS) continue;
      const AcGeCircArc2d arc(limitPts[i], limitPts[(i + 1) % n], bulge, false);
      double t = 0.0;
      if (!arc.isOn(ip, t, tol)) continue;
      AcGeVector2dArray derivatives;
      arc.evalPoint(t, 1, derivatives);
      if (derivatives.length() > 0 && derivatives[0].isParallelTo(move, tol)) doubtful = true;
    }
  }
  // The shift is ten times the point tolerance, enough to take the ray off the vertex or touch
  // that made the count doubtful.
  if (doubtful) hits.set(AcGeRay2d(pt + across.normal() * 0.01, move), limit, tol);

  int k = hits.numIntPoints();
  // After the loop k is the number of crossings away from pt, and d is the distance to the nearest
  // of them. An odd k therefore means that d was set and 1e10 is never used for the cut.
  double d = 1e10;
  for (int h = 0; h < hits.numIntPoints(); ++h) {
    const AcGePoint2d ip = hits.intPoint(h);
    if (ip.isEqualTo(pt, tol)) {
      --k;
    } else {
      d = std::min(d, pt.distanceTo(ip));
    }
  }
  const AcGePoint2d moved = pt + move;
  // A move that slides along the limit is allowed whole, before the parity is looked at, if both
  // its ends lie on the one shared stretch, with 0.01 to spare.
  if (k > 0 && hits.overlapCount() == 1) {
    AcGeInterval onRay(1e-12);
    AcGeInterval onCurve(1e-12);
    hits.getOverlapRanges(0, onRay, onCurve);
    const AcGeInterval range(onCurve.lowerBound(), onCurve.upperBound(), 0.01);
    double tp = 0.0;
    double tq = 0.0;
    if (limit.isOn(pt, tp, tol) && limit.isOn(moved, tq, tol) && range.contains(tp) && range.contains(tq)) {
      return moved;
    }
  }
  // An even count, zero included, means that pt is not inside the limit in this direction, so it
  // stays where it is.
  if (k % 2 == 0) {
    clipped = true;
    return pt;
  }
  if (move.length() - d > GL_EPS) {
    clipped = true;
    return pt + move.normal() * d;
  }
  return moved;
}
