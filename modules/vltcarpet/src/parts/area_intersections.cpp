// Where a bar line runs inside the area: the crossings of a line with one
// outline as sorted signed distances (vertices, touches and edges along the
// line counted so that the pairs stay right), the area with and without its
// holes, a sub-area restricted to the area, the points where the outline
// meets a curve, and the starting edge of a laying.
#include "ge/arc2d.h"
#include "ge/curvecurveint2d.h"
#include "ge/interval.h"
#include "ge/line2d.h"
#include "ge/tol.h"
#include "vltcarpet/area.h"
#include "vltcarpet/properties.h"
#include "vltbase/gl.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Sideways step of a repeated scan. With the nine retries used for the outline the line moves by
// at most 0.009.
constexpr double kShift = 0.001;

// Equal points and vectors within 0.001: the intersections of edges with
// the line and the parallel tests of straight edges.
AcGeTol scanTolerance() {
  AcGeTol tol;
  tol.setEqualPoint(0.001);
  tol.setEqualVector(0.001);
  return tol;
}

// The line moved sideways by k times 0.001, with the same direction.
AcGeLine2d movedLine(const AcGeLine2d& line, int k) {
  const AcGeVector2d direction = line.directionVector();
  const AcGeVector2d w = direction.perpVector().normal();
  // Since the direction stays the same, positions found on the moved line can still be measured
  // from the same origin as those on the unmoved one.
  return AcGeLine2d(line.pointOnLine() + w * (k * kShift), direction);
}

}  // namespace

// The signed distance of q from o, positive along u: with o at (0,0) and u as (1,0), (3,0) gives 3
// and (-2,0) gives -2. The size is the full length, so a point on a moved line includes its tiny
// sideways offset.
double VLT_CROLMAT_Area::lineParameter(const AcGePoint2d& q, const AcGePoint2d& o, const AcGeVector2d& u) {
  const AcGeVector2d d = q - o;
  return d.dotProduct(u) < GL_EPS ? -d.length() : d.length();
}

// True if the outline only touches the line at p2, with p1 and p3 not on opposite sides. For a
// horizontal line through (5,0), neighbours (0,2) and (10,2) give the product 4, a touch; (0,2)
// and (10,-2) give -4, a crossing. Only the direction of the line is used, since p2 is taken to
// lie on it.
bool VLT_CROLMAT_Area::dontCountIntersectPt(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3,
                                            const AcGeLinearEnt2d& line) const {
  const AcGeVector2d d = line.directionVector().normal();
  const auto side = [&](const AcGePoint2d& p) {
    if (std::abs(d.x) < GL_EPS) return p.x - p2.x;
    if (std::abs(d.y) < GL_EPS) return p.y - p2.y;
    // This is the height over the line and not the square distance. Only its sign matters, but a
    // vertical line has no slope and needs the case above.
    return (p.y - p2.y) - (d.y / d.x) * (p.x - p2.x);
  };
  return !(side(p1) * side(p3) < -GL_EPS);
}

// Walks the closed outline edge by edge and collects crossings in outline order, then sorts them
// along u and corrects those at edges lying on the line. params and values stay parallel: each
// value is the staggering length of the edge on which the crossing was recorded. Neighbouring
// pairs of params are meant as the stretches inside, so callers check for an odd count.
void VLT_CROLMAT_Area::getIntersectionPointsOfArea(const std::vector<ControlPoint>& pts, const AcGeLine2d& line,
                                                   const AcGePoint2d& o, const AcGeVector2d& u,
                                                   std::vector<double>& params, std::vector<double>& values) const {
  params.clear();
  values.clear();
  const std::size_t n = pts.size();
  if (n == 0) return;
  const AcGeTol tol = scanTolerance();

  struct Crossing {
    AcGePoint2d pt;
    double s;
  };
  // A stretch of outline edges lying on the line. counts is true if the outline leaves it on the
  // other side from where it came, false if it returns to the same side.
  struct Run {
    bool counts;
    AcGePoint2d start;
    AcGePoint2d end;
  };
  std::vector<Crossing> found;
  std::vector<Run> runs;
  bool runOpen = false;
  AcGePoint2d runStart;
  AcGePoint2d before;
  // Set when the edge just handled recorded a crossing at its end point, so the next edge knows
  // that its start is on the line even if its own intersection test misses it.
  bool atEnd = false;
  const AcGePoint2d& p0 = pts[0].m_pt;

  // The point of the outline just before a run that opens at vertex i.
  const auto pointBefore = [&](std::size_t i) {
    const ControlPoint& prev = pts[(i + n - 1) % n];
    // For a straight edge the previous vertex tells the side the outline comes from. An arc may
    // start on the line as well, so its point farthest from the line is used instead.
    if (std::abs(prev.m_dBulge) < GL_EPS) return prev.m_pt;
    const AcGeCircArc2d arc(prev.m_pt, pts[i].m_pt, prev.m_dBulge, false);
    const AcGeVector2d w = u.perpVector().normal();
    const AcGePoint2d plus = arc.center() + w * arc.radius();
    const AcGePoint2d minus = arc.center() - w * arc.radius();
    const bool plusCounts = !plus.isEqualTo(pts[i].m_pt) && arc.isOn(plus);
    const bool minusCounts = !minus.isEqualTo(pts[i].m_pt) && arc.isOn(minus);
    if (plusCounts && minusCounts) {
      const double at = arc.paramOf(pts[i].m_pt);
      // Both extremes are on the arc; the one closer to vertex i in parameter is the side from
      // which the outline last reached the line.
      return std::abs(arc.paramOf(plus) - at) < std::abs(arc.paramOf(minus) - at) ? plus : minus;
    }
    if (plusCounts) return plus;
    if (minusCounts) return minus;
    return prev.m_pt;
  };

  for (std::size_t i = 0; i < n; ++i) {
    const AcGePoint2d& pi = pts[i].m_pt;
    const AcGePoint2d& q = pts[(i + 1) % n].m_pt;
    const double bulge = pts[i].m_dBulge;
    const double s = pts[i].m_dStaggeringLength;

    if (std::abs(bulge) >= GL_EPS) {
      const AcGeCircArc2d arc(pi, q, bulge, false);
      int count = 0;
      AcGePoint2d ip1;
      AcGePoint2d ip2;
      if (arc.intersectWith(line, count, ip1, ip2, tol) && count > 0) {
        // A crossing at the arc's start that the previous edge recorded.
        const auto recordedAtStart = [&](const AcGePoint2d& ip) {
          if (i == 0 || !ip.isEqualTo(pi) || found.empty() || !found.back().pt.isEqualTo(ip)) return false;
          // The crossing at the shared vertex is already in the list: it stays there once if the
          // outline passes through and is removed if it only touches. Either way the arc must not
          // add it again.
          if (dontCountIntersectPt(pts[i - 1].m_pt, pi, q, line)) found.pop_back();
          return true;
        };
        if (!recordedAtStart(ip1)) {
          // Two hits, or a hit at an end of the arc, are recorded directly. A single interior hit
          // is checked first, because a touch does not change between inside and outside and would
          // spoil the pairs.
          if (count == 2 || ip1.isEqualTo(pi) || ip1.isEqualTo(q)) {
            found.push_back({ip1, s});
          } else {
            // An interior point where the line is the arc's tangent is a touch.
            AcGeLine2d tangent;
            if (arc.tangent(ip1, tangent) &&
                !(line.isParallelTo(tangent) && line.isOn(tangent.pointOnLine()))) {
              found.push_back({ip1, s});
            }
          }
        }
        if (count == 2 && !recordedAtStart(ip2)) found.push_back({ip2, s});
      }
      runOpen = false;
      continue;
    }

    // A zero-length edge has no direction for the parallel test and cannot cross anything.
    if (pi.isEqualTo(q)) continue;
    const AcGeLineSeg2d segment(pi, q);
    AcGePoint2d ip;
    const bool hit = segment.intersectWith(line, ip, tol);
    const bool parallel = (q - pi).isParallelTo(line.directionVector(), tol);
    bool ordinary = false;
    if ((hit || atEnd) && !parallel) {
      if (atEnd && !hit) ip = pi;
      // Edge 0 has no earlier edge to compare with, so a crossing at its start is recorded as it
      // is. The last edge puts this right when the ring closes.
      if (i == 0) {
        ordinary = true;
      } else if (!runOpen) {
        if (!ip.isEqualTo(pi)) {
          ordinary = true;
        } else {
          // A crossing at vertex i: counted once where the outline passes
          // through the line, not at all where it only touches it.
          if (dontCountIntersectPt(pts[i - 1].m_pt, pi, q, line)) {
            // The previous edge recorded this vertex at its end; for (0,2), (5,0), (10,2) and the
            // line y = 0 that entry is taken back, so the touch leaves nothing.
            if (!found.empty() && found.back().pt.isEqualTo(ip)) found.pop_back();
          } else if (found.empty() || !found.back().pt.isEqualTo(ip)) {
            found.push_back({ip, s});
          }
          atEnd = false;
          continue;
        }
      } else if (!atEnd && !ip.isEqualTo(pi)) {
        ordinary = true;
      } else {
        // This edge leaves the line and ends the run. Its end is recorded as a crossing for now;
        // which of the run's two ends stays is decided after sorting, when it is known whether the
        // line was inside before.
        runs.push_back({!dontCountIntersectPt(before, pi, q, line), runStart, ip});
        found.push_back({ip, s});
        runOpen = false;
        atEnd = false;
        continue;
      }
    } else if (parallel && line.isOn(pi)) {
      // Along the line: a run opens, or goes on.
      if (!runOpen) {
        runOpen = true;
        runStart = pi;
        // Must be taken when the run opens, because later edges of the run all lie on the line and
        // no longer tell the side.
        before = pointBefore(i);
      }
      continue;
    } else {
      runOpen = false;
      continue;
    }
    if (ordinary) {
      const bool closing = ip.isEqualTo(p0) || (!found.empty() && found.front().pt.isEqualTo(p0));
      // The last edge meets the ring's start, which edge 0 may have recorded already. Parity
      // decides: an even list is left alone, and an odd one loses the entry at that vertex or, if
      // the front is another point, gains this crossing. A triangle touching the line only at its
      // first vertex has one entry, which is removed.
      if (i == n - 1 && closing) {
        if (found.size() % 2 == 1) {
          if (found.front().pt.isEqualTo(ip)) {
            found.erase(found.begin());
          } else {
            found.push_back({ip, s});
          }
        }
      } else {
        found.push_back({ip, s});
        atEnd = ip.isEqualTo(q);
      }
      runOpen = false;
    }
  }
  // The run reaches back to the first vertex, so no later edge could end it. Its end is not added
  // to the list, as edge 0 has recorded that point.
  if (runOpen && !found.empty() && found.front().pt.isEqualTo(p0)) {
    runs.push_back({!dontCountIntersectPt(before, p0, pts[1 % n].m_pt, line), runStart, p0});
  }

  std::vector<std::pair<double, double>> pairs;
  for (const Crossing& c : found) pairs.emplace_back(lineParameter(c.pt, o, u), c.s);
  std::vector<std::pair<double, bool>> starts;
  for (const Run& r : runs) {
    // The outline may follow the run against u, so the smaller position is taken as the near end.
    starts.emplace_back(std::min(lineParameter(r.start, o, u), lineParameter(r.end, o, u)), r.counts);
  }
  std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::sort(starts.begin(), starts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Runs are treated from low to high, so that entries before a run are already corrected and the
  // index k tells whether the line is inside on reaching it.
  for (const auto& [start, counts] : starts) {
    std::size_t k = 0;
    while (k < pairs.size() && !(std::abs(pairs[k].first - start) < GL_EPS)) ++k;
    if (k == pairs.size()) continue;
    // At an odd index the line is already inside, so the near end is no boundary: with 0, 4, 10
    // and a run from 4 to 10, the 4 goes and 0, 10 remain.
    if (k % 2 == 1) {
      pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(k));
    } else if (counts) {
      pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(k + 1 < pairs.size() ? k + 1 : k));
    }
  }
  for (const auto& [t, s] : pairs) {
    params.push_back(t);
    values.push_back(s);
  }
}

void VLT_CROLMAT_Area::getIntersectionPointsOfArea(const std::vector<ControlPoint>& pts, const AcGeLine2d& line,
                                                   const AcGePoint2d& o, const AcGeVector2d& u,
                                                   std::vector<double>& params) const {
  std::vector<double> values;
  getIntersectionPointsOfArea(pts, line, o, u, params, values);
}

// An odd count cannot be split into pairs and mostly comes from a line that grazes a vertex or
// edge, so the scan is repeated slightly beside it. The first even result replaces the original
// and ends the loop; if there is none, the odd result of the unmoved line is returned, and the
// caller has to deal with it.
void VLT_CROLMAT_Area::scanWithRetries(const std::vector<ControlPoint>& pts, const AcGeLine2d& line,
                                       const AcGePoint2d& o, const AcGeVector2d& u, int retries,
                                       std::vector<double>& params, std::vector<double>& values) const {
  getIntersectionPointsOfArea(pts, line, o, u, params, values);
  std::vector<double> movedParams;
  std::vector<double> movedValues;
  for (int k = 1; k <= retries && params.size() % 2 == 1; ++k) {
    getIntersectionPointsOfArea(pts, movedLine(line, k), o, u, movedParams, movedValues);
    if (movedParams.size() % 2 == 0) {
      params.swap(movedParams);
      values.swap(movedValues);
    }
  }
}

// o and u are results: a position t in params stands for the point o + u * t. With an empty
// outline they keep their old values. The count may stay odd after the single retry.
void VLT_CROLMAT_Area::getIntersectionPointsIgnoringHoles(const AcGeLine2d& line, AcGePoint2d& o, AcGeVector2d& u,
                                                          std::vector<double>& params) const {
  if (m_vecOfBoundary.empty()) {
    params.clear();
    return;
  }
  o = line.closestPointTo(m_vecOfBoundary.front().m_pt);
  u = line.directionVector().normal();
  std::vector<double> values;
  scanWithRetries(m_vecOfBoundary, line, o, u, 1, params, values);
}

// Holes are scanned with the o and u of the outline, so that their positions can be compared
// directly with those in params. Each hole works on the result of the one before.
void VLT_CROLMAT_Area::getIntersectionPoints(const AcGeLine2d& line, AcGePoint2d& o, AcGeVector2d& u,
                                             std::vector<double>& params, std::vector<double>& values,
                                             bool withHoles) const {
  if (m_vecOfBoundary.empty()) {
    params.clear();
    return;
  }
  // Has to come before the loop over m_lstOfHoles, so that the list is brought up to date first.
  if (withHoles) syncHoles();
  o = line.closestPointTo(m_vecOfBoundary.front().m_pt);
  u = line.directionVector().normal();
  scanWithRetries(m_vecOfBoundary, line, o, u, 9, params, values);
  if (!withHoles) return;
  for (const std::vector<ControlPoint>& hole : m_lstOfHoles) {
    std::vector<double> holeParams;
    std::vector<double> holeValues;
    scanWithRetries(hole, line, o, u, 1, holeParams, holeValues);
    // A hole whose count stays odd is left out.
    if (holeParams.size() % 2 == 1) continue;
    // The copy keeps the values given to cutBarsAtHole apart from the vector that it is passed for
    // its result.
    const std::vector<double> kept = values;
    params = cutBarsAtHole(holeParams, params, kept, values);
  }
}

void VLT_CROLMAT_Area::getIntersectionPoints(const AcGeLine2d& line, AcGePoint2d& o, AcGeVector2d& u,
                                             std::vector<double>& params, bool withHoles) const {
  std::vector<double> values;
  getIntersectionPoints(line, o, u, params, values, withHoles);
}

// The line is scanned against the sub-area, then against the outline, and the two results are
// joined by cutBarsAtArea before the holes are cut. All scans share the o taken from the
// sub-area's first point, not from the outline as in getIntersectionPoints.
void VLT_CROLMAT_Area::getInnerIntersectionPoints(int index, const AcGeLine2d& line, AcGePoint2d& o,
                                                  AcGeVector2d& u, std::vector<double>& params,
                                                  std::vector<double>& values) const {
  syncAdditionalReinforcement();
  syncHoles();
  const ReinforcementArea* area = subArea(index);
  if (area == nullptr || area->m_vecOfPoints.empty()) {
    params.clear();
    return;
  }
  o = line.closestPointTo(area->m_vecOfPoints.front().m_pt);
  u = line.directionVector().normal();
  std::vector<double> inner;
  std::vector<double> innerValues;
  scanWithRetries(area->m_vecOfPoints, line, o, u, 1, inner, innerValues);
  // Without proper pairs for the sub-area there is nothing to restrict, so both lists are returned
  // empty.
  if (inner.size() % 2 == 1) {
    params.clear();
    values.clear();
    return;
  }
  std::vector<double> outline;
  std::vector<double> outlineValues;
  scanWithRetries(m_vecOfBoundary, line, o, u, 3, outline, outlineValues);
  params = cutBarsAtArea(outline, outlineValues, inner, values);
  for (const std::vector<ControlPoint>& hole : m_lstOfHoles) {
    std::vector<double> holeParams;
    std::vector<double> holeValues;
    // A hole whose count stays odd is used as it is.
    scanWithRetries(hole, line, o, u, 1, holeParams, holeValues);
    const std::vector<double> kept = values;
    params = cutBarsAtHole(holeParams, params, kept, values);
  }
}

void VLT_CROLMAT_Area::getInnerIntersectionPoints(int index, const AcGeLine2d& line, AcGePoint2d& o,
                                                  AcGeVector2d& u, std::vector<double>& params) const {
  std::vector<double> values;
  getInnerIntersectionPoints(index, line, o, u, params, values);
}

// The points come out in the order of the outline's parameter, starting at its first vertex, and
// not in the order along the curve.
void VLT_CROLMAT_Area::getIntersectionPointsOfArea(const std::vector<ControlPoint>& pts,
                                                   const AcGeCompositeCurve2d& curve,
                                                   std::vector<AcGePoint2d>& points) const {
  points.clear();
  AcGeCompositeCurve2d outline;
  curveFromBoundary(pts, true, outline);
  const AcGeCurveCurveInt2d hits(outline, curve);
  struct Record {
    bool overlap;
    double a;
    double b;
  };
  std::vector<Record> records;
  // Overlaps are recorded before the single points, because the check below drops a point that is
  // just the end of an overlap.
  for (int k = 0; k < hits.overlapCount(); ++k) {
    AcGeInterval onOutline(1e-12);
    AcGeInterval onCurve(1e-12);
    hits.getOverlapRanges(k, onOutline, onCurve);
    records.push_back({true, onOutline.lowerBound(), onOutline.upperBound()});
  }
  for (int k = 0; k < hits.numIntPoints(); ++k) {
    double a = 0.0;
    double other = 0.0;
    hits.getIntParams(k, a, other);
    // A point already recorded, or at the end of an overlap, is left out.
    const bool known = std::any_of(records.begin(), records.end(), [&](const Record& r) {
      return std::abs(r.a - a) < GL_EPS || (r.overlap && std::abs(r.b - a) < GL_EPS);
    });
    if (!known) records.push_back({false, a, 0.0});
  }
  std::sort(records.begin(), records.end(), [](const Record& x, const Record& y) { return x.a < y.a; });
  for (const Record& r : records) {
    if (!r.overlap) {
      points.push_back(outline.evalPoint(r.a));
    } else {
      // An overlap gives one point. If the number so far is odd, it closes a pair with its far
      // end, otherwise it opens one with its near end: after one point an overlap from 5 to 7
      // gives 7, as the first record it gives 5.
      points.push_back(outline.evalPoint(points.size() % 2 == 1 ? r.b : r.a));
    }
  }
}

void VLT_CROLMAT_Area::outlineSpread(const std::vector<ControlPoint>& pts, const AcGeLine2d& r,
                                     const AcGeVector2d& u, double& dmin, double& dmax) const {
  // Starting at 0 fits the callers, which lay r through the first point of the outline. dmin is
  // therefore never above 0 and dmax never below it.
  dmin = dmax = 0.0;
  const std::size_t n = pts.size();
  const auto widen = [&](const AcGePoint2d& p) {
    const double d = distanceLinePt(r, p, u);
    dmin = std::min(dmin, d);
    dmax = std::max(dmax, d);
  };
  for (std::size_t i = 0; i < n; ++i) {
    widen(pts[i].m_pt);
    if (std::abs(pts[i].m_dBulge) < GL_EPS) continue;
    const AcGeCircArc2d arc(pts[i].m_pt, pts[(i + 1) % n].m_pt, pts[i].m_dBulge, false);
    // A bowed edge can reach farther along u than its end points. The circle's extreme points
    // count only if they are on the arc itself.
    for (const AcGePoint2d& extreme : {arc.center() + u * arc.radius(), arc.center() - u * arc.radius()}) {
      if (arc.isOn(extreme)) widen(extreme);
    }
  }
}

// The floor of 0.01 keeps the step positive even if both distances are 0; otherwise the searches
// for a starting edge would never advance.
double VLT_CROLMAT_Area::startingEdgeStep(double distance) const {
  return std::max({distance, getProperties().minimalBarDistance(), 0.01});
}

// The edge runs square to the bars. It begins where the outline reaches farthest against the bar
// direction and advances until the line has at least one stretch inside the area with the holes
// cut out.
void VLT_CROLMAT_Area::calculateStartingEdge(const AcGeVector2d& barDirection, double distance) {
  // An empty outline has no edge to start from: the edge stays.
  if (m_vecOfBoundary.empty()) return;
  const AcGePoint2d p0 = m_vecOfBoundary.front().m_pt;
  const AcGeVector2d across(-barDirection.y, barDirection.x);
  const AcGeVector2d u = barDirection.normal();
  double dmin = 0.0;
  double dmax = 0.0;
  outlineSpread(m_vecOfBoundary, AcGeLine2d(p0, across), u, dmin, dmax);
  const double step = startingEdgeStep(distance);
  AcGePoint2d o;
  AcGeVector2d v;
  std::vector<double> params;
  std::vector<double> values;
  m_lineStartingEdge = AcGeLine2d(p0 + u * dmin, across);
  getIntersectionPoints(m_lineStartingEdge, o, v, params, values, true);
  // The last step is shortened to end exactly at dmax: from -3 to 10 with step 5 the edge is tried
  // at -3, 2, 7 and 10. If none has two crossings, it stays at dmax.
  while (params.size() < 2 && dmin < dmax) {
    dmin = std::min(dmin + step, dmax);
    m_lineStartingEdge = AcGeLine2d(p0 + u * dmin, across);
    getIntersectionPoints(m_lineStartingEdge, o, v, params, values, true);
  }
}

// Searches like calculateStartingEdge, but over the sub-area's own spread and with crossings
// restricted to it. The result is returned and m_lineStartingEdge is not changed.
AcGeLine2d VLT_CROLMAT_Area::calculateInnerStartingEdge(int index, const AcGeVector2d& barDirection, double step) {
  syncAdditionalReinforcement();
  const ReinforcementArea* area = subArea(index);
  // An unknown index or a sub-area without points gives a default line, which the caller cannot
  // tell from a found edge by the result alone.
  if (area == nullptr || area->m_vecOfPoints.empty()) return AcGeLine2d();
  const AcGePoint2d p0 = area->m_vecOfPoints.front().m_pt;
  const AcGeVector2d across(-barDirection.y, barDirection.x);
  const AcGeVector2d u = barDirection.normal();
  double dmin = 0.0;
  double dmax = 0.0;
  outlineSpread(area->m_vecOfPoints, AcGeLine2d(p0, across), u, dmin, dmax);
  const double move = startingEdgeStep(step);
  AcGePoint2d o;
  AcGeVector2d v;
  std::vector<double> params;
  std::vector<double> values;
  AcGeLine2d edge = AcGeLine2d(p0 + u * dmin, across);
  getInnerIntersectionPoints(index, edge, o, v, params, values);
  while (params.size() < 2 && dmin < dmax) {
    dmin = std::min(dmin + move, dmax);
    edge = AcGeLine2d(p0 + u * dmin, across);
    getInnerIntersectionPoints(index, edge, o, v, params, values);
  }
  return edge;
}
