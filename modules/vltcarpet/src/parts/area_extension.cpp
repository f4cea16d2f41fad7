// The stretches of a bar line cut at a hole or kept inside a sub-area, and
// the outline pushed outward: the vertices on a line moved, or chosen edges
// moved along the bar direction and held at a limiting outline, the walk
// along a curve that both use, and the clean-up of the loops a push makes.
#include "ge/arc2d.h"
#include "ge/curvecurveint2d.h"
#include "ge/interval.h"
#include "ge/line2d.h"
#include "ge/pointoncurve.h"
#include "ge/tol.h"
#include "vltcarpet/area.h"
#include "vltbase/gl.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Bar parameters are compared almost exactly, unlike the points below with their 0.001, so a hole
// edge has to lie on or within a stretch to cut it.
constexpr double kIntervalTolerance = 1e-12;

// Equal points within 0.001.
AcGeTol extensionTolerance() {
  AcGeTol tol;
  tol.setEqualPoint(0.001);
  return tol;
}

bool same(const AcGePoint2d& a, const AcGePoint2d& b) { return a.isEqualTo(b, extensionTolerance()); }

// A bulge below GL_EPS gives a line segment, otherwise an arc. intersect casts the result back to
// AcGeCircArc2d above the same GL_EPS, so the two thresholds must stay in step.
std::unique_ptr<AcGeCurve2d> pieceOf(const AcGePoint2d& from, const AcGePoint2d& to, double bulge) {
  if (std::abs(bulge) < GL_EPS) return std::make_unique<AcGeLineSeg2d>(from, to);
  return std::make_unique<AcGeCircArc2d>(from, to, bulge, false);
}

// The stretches a cut gives, with the values at their ends.
struct Emitted {
  std::vector<double> params;
  // Refers to the caller's list, while params is its own and is returned; emit appends two entries
  // to both, so index i in one belongs to index i in the other.
  std::vector<double>& values;
  void emit(double lo, double hi, double v0, double v1) {
    params.push_back(lo);
    params.push_back(hi);
    values.push_back(v0);
    values.push_back(v1);
  }
};

// A list shorter than the parameters, even an empty one, counts as zeros at its missing ends.
double valueAt(const std::vector<double>& values, std::size_t i) { return i < values.size() ? values[i] : 0.0; }

int pieceCount(const AcGeCompositeCurve2d& curve) {
  AcGeVoidPointerArray pieces;
  curve.getCurveList(pieces);
  return pieces.length();
}

}  // namespace

// ---------------------------------------------------------------------------
// Bar cutting.

std::vector<double> VLT_CROLMAT_Area::cutBarsAtHole(const std::vector<double>& hole, const std::vector<double>& params,
                                                    const std::vector<double>& values,
                                                    std::vector<double>& newValues) const {
  if (hole.empty()) {
    newValues = values;
    return params;
  }
  newValues.clear();
  Emitted out{{}, newValues};
  for (std::size_t k = 0; k + 1 < params.size(); k += 2) {
    double lo = params[k];
    const double hi = params[k + 1];
    double v0 = valueAt(values, k);
    const double v1 = valueAt(values, k + 1);
    bool done = false;
    for (std::size_t j = 0; hole.size() >= 2 && j + 1 < hole.size(); j += 2) {
      // Built anew for each pair because lo moves: after a cut, the next pair is tested against
      // the remainder and not the original stretch.
      const AcGeInterval stretch(lo, hi, kIntervalTolerance);
      const double entry = hole[j];
      const double exit = hole[j + 1];
      const bool entryInside = stretch.contains(entry);
      const bool exitInside = stretch.contains(exit);
      if (entryInside) {
        out.emit(lo, entry, v0, 0.0);
        // The hole runs past the end of the stretch, so no remainder is left and the emit after
        // the loop must be skipped. Stretch 0 to 10 with hole 8 to 12 leaves 0 to 8.
        if (!exitInside) {
          done = true;
          break;
        }
        // The remainder begins at a cut and not at the bar's own end, so its start value becomes
        // 0.
        lo = exit;
        v0 = 0.0;
      } else if (exitInside) {
        // The stretch starts inside the hole: the part after its exit
        // remains and meets the hole's further pairs as any other part.
        lo = exit;
        v0 = 0.0;
      } else if (lo > entry && hi < exit) {
        // Neither end of the hole is inside because the hole covers the stretch on both sides;
        // nothing of it is emitted.
        done = true;
        break;
      }
    }
    if (!done) out.emit(lo, hi, v0, v1);
  }
  return out.params;
}

// Here the stretch is not shortened as it goes: each area pair is tested against the whole of it
// and gives its own piece. A piece end made by the area gets the value 0, an end of the stretch
// itself keeps its value. Stretch 0 to 10 with area 4 to 15 gives 4 to 10 with 0 and the stretch's
// end value.
std::vector<double> VLT_CROLMAT_Area::cutBarsAtArea(const std::vector<double>& params, const std::vector<double>& values,
                                                    const std::vector<double>& area,
                                                    std::vector<double>& newValues) const {
  newValues.clear();
  syncAdditionalReinforcement();
  Emitted out{{}, newValues};
  if (params.empty()) return out.params;
  for (std::size_t k = 0; k + 1 < params.size(); k += 2) {
    const double lo = params[k];
    const double hi = params[k + 1];
    const AcGeInterval stretch(lo, hi, kIntervalTolerance);
    for (std::size_t j = 0; j + 1 < area.size(); j += 2) {
      const double entry = area[j];
      const double exit = area[j + 1];
      const bool entryInside = stretch.contains(entry);
      const bool exitInside = stretch.contains(exit);
      if (entryInside && exitInside) {
        out.emit(entry, exit, 0.0, 0.0);
      } else if (entryInside) {
        out.emit(entry, hi, 0.0, valueAt(values, k + 1));
      } else if (exitInside) {
        out.emit(lo, exit, valueAt(values, k), 0.0);
      } else {
        // With neither area end inside, the area either covers the stretch or misses it. For
        // stretch 2 to 5 and area 0 to 10 the overlap is 2 to 5, and since both bounds are the
        // stretch's own ends, both values survive.
        AcGeInterval overlap(kIntervalTolerance);
        if (stretch.intersectWith(AcGeInterval(entry, exit, kIntervalTolerance), overlap)) {
          const double a = overlap.lowerBound();
          const double b = overlap.upperBound();
          out.emit(a, b, std::abs(a - lo) < GL_EPS ? valueAt(values, k) : 0.0,
                   std::abs(b - hi) < GL_EPS ? valueAt(values, k + 1) : 0.0);
        }
      }
    }
  }
  return out.params;
}

// ---------------------------------------------------------------------------
// Walking along a curve, crossing edges and loops.

bool VLT_CROLMAT_Area::addCurvePart(std::vector<ControlPoint>& points, double staggeringLength,
                                    const AcGeCompositeCurve2d& curve, double from, double to,
                                    const std::vector<double>& pieceValues, std::vector<double>& pointValues) const {
  int p1 = 0;
  int p2 = 0;
  const double u1 = curve.globalToLocalParam(from, p1);
  const double u2 = curve.globalToLocalParam(to, p2);
  AcGeVoidPointerArray pieces;
  curve.getCurveList(pieces);
  // Parameters that map to no piece leave both lists untouched; the false returned then looks the
  // same as a forward walk.
  if (p1 < 0 || p2 < 0 || p1 >= pieces.length() || p2 >= pieces.length()) return false;
  const auto pieceValue = [&](int p) {
    return p >= 0 && static_cast<std::size_t>(p) < pieceValues.size() ? pieceValues[static_cast<std::size_t>(p)] : 0.0;
  };
  const auto interval = [&](int p) {
    AcGeInterval range;
    static_cast<const AcGeCurve2d*>(pieces[p])->getInterval(range);
    return range;
  };
  // The part of piece p from a to b; the first one may take over the last
  // point when it starts there.
  const auto append = [&](int p, double a, double b, bool first) {
    AcGePoint2d start;
    AcGePoint2d end;
    double bulge = 0.0;
    extractParametersFromEntity(static_cast<AcGeEntity2d*>(pieces[p]), a, start, b, end, bulge);
    if (first) {
      // Taking over the last point avoids a doubled vertex: that vertex now starts the curve's
      // piece, so it needs the piece's bulge.
      if (!points.empty() && same(points.back().m_pt, start)) {
        points.back().m_dBulge = bulge;
        points.back().m_dStaggeringLength = staggeringLength;
      } else {
        points.push_back({start, bulge, staggeringLength});
      }
      // Padding brings the values up to the number of points, so that the later pieces can push to
      // both lists and stay aligned.
      if (pointValues.size() < points.size()) pointValues.resize(points.size(), 0.0);
      if (!pointValues.empty()) pointValues.back() = pieceValue(p);
    } else {
      points.push_back({start, bulge, staggeringLength});
      pointValues.push_back(pieceValue(p));
    }
  };
  if (p1 == p2) {
    append(p1, u1, u2, true);
    return u2 < u1;
  }
  if (p1 < p2) {
    append(p1, u1, interval(p1).upperBound(), true);
    for (int p = p1 + 1; p < p2; ++p) append(p, interval(p).lowerBound(), interval(p).upperBound(), false);
    append(p2, interval(p2).lowerBound(), u2, false);
    return false;
  }
  // Against the direction, each piece is taken from its upper to its lower bound, so the start
  // handed out is the end met first on the way.
  append(p1, u1, interval(p1).lowerBound(), true);
  for (int p = p1 - 1; p > p2; --p) append(p, interval(p).upperBound(), interval(p).lowerBound(), false);
  append(p2, interval(p2).upperBound(), u2, false);
  return true;
}

// Tests edge a to b against edge c to d. On a crossing, a keeps its point but gets the bulge of
// its shortened arc, and c moves to the crossing with the bulge of what remains up to d. b is left
// alone, so the caller must put c in its place. When false is returned, neither a nor c has
// changed.
bool VLT_CROLMAT_Area::intersect(ControlPoint& a, const ControlPoint& b, ControlPoint& c, const ControlPoint& d) const {
  // Edges shorter than the point tolerance have no usable direction and count as not crossing.
  if (same(a.m_pt, b.m_pt) || same(c.m_pt, d.m_pt)) return false;
  const std::unique_ptr<AcGeCurve2d> first = pieceOf(a.m_pt, b.m_pt, a.m_dBulge);
  const std::unique_ptr<AcGeCurve2d> second = pieceOf(c.m_pt, d.m_pt, c.m_dBulge);
  const AcGeCurveCurveInt2d hits(*first, *second);
  if (hits.numIntPoints() == 0) return false;
  // Edges that only meet at their shared vertex do not cross.
  if (same(b.m_pt, c.m_pt) && hits.numIntPoints() == 1) return false;
  const AcGePoint2d x = hits.intPoint(0);
  if (std::abs(a.m_dBulge) > GL_EPS) a.m_dBulge = calcBulge(*static_cast<const AcGeCircArc2d*>(first.get()), a.m_pt, x);
  // The former arc can be rebuilt only from its old start and old bulge, so the start is saved
  // before c moves and the bulge is replaced last.
  const AcGePoint2d formerStart = c.m_pt;
  c.m_pt = x;
  if (std::abs(c.m_dBulge) > GL_EPS) {
    const AcGeCircArc2d former(formerStart, d.m_pt, c.m_dBulge, false);
    c.m_dBulge = calcBulge(former, x, d.m_pt);
  }
  return true;
}

// Expects an open chain: one whose last vertex repeats its first would shrink to that single
// vertex. Neighbouring duplicates count as the smallest loop and are merged too.
void VLT_CROLMAT_Area::removeIsolatedAreas(std::vector<ControlPoint>& points) const {
  // A vertex met again closes a loop: the loop goes, the later vertex stays.
  for (std::size_t r = 0; r < points.size(); ++r) {
    for (std::size_t a = r + 1; a < points.size();) {
      if (same(points[a].m_pt, points[r].m_pt)) {
        // For A B C A D this removes the first A, B and C, leaving A D. The surviving A carries
        // the bulge of the edge that leaves the loop, and the search restarts behind it because
        // the indices have shifted.
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(r), points.begin() + static_cast<std::ptrdiff_t>(a));
        a = r + 1;
      } else {
        ++a;
      }
    }
  }
  // An edge crossing a later one cuts off what lies between.
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    ControlPoint t = points[i];
    // Neighbouring edges share a vertex, which intersect ignores as a single hit. With an arc they
    // can meet a second time, and the corner then moves to that crossing.
    if (intersect(points[i - 1], points[i], t, points[i + 1]) && !same(t.m_pt, points[i].m_pt)) points[i] = t;
    for (std::size_t g = i + 2; g < points.size();) {
      t = points[g - 1];
      if (intersect(points[i - 1], points[i], t, points[g])) {
        // The crossing replaces the end of the earlier edge and starts the rest of the later one.
        // With i = 1 and g = 4, point 1 becomes the crossing, points 2 and 3 go, and the old point
        // 4 follows at index 2. The shortened edge is then tested again from i + 2.
        points[i] = t;
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(i + 1), points.begin() + static_cast<std::ptrdiff_t>(g));
        g = i + 2;
      } else {
        ++g;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Outline extension.

bool VLT_CROLMAT_Area::extend(const AcGeLine2d& line, double length, const AcGeVector2d& direction, bool& kept) {
  kept = true;
  AcGeVector2d v = direction.normal(AcGeContext::gTol);
  for (const ControlPoint& vertex : m_vecOfBoundary) {
    if (line.isOn(vertex.m_pt)) continue;
    // The push goes away from the rest of the outline.
    if ((vertex.m_pt - line.pointOnLine()).dotProduct(v) > 0.0) {
      v = -v;
      kept = false;
    }
    break;
  }
  if (m_vecOfBoundary.empty()) return false;
  bool moved = false;
  for (ControlPoint& vertex : m_vecOfBoundary) {
    if (!line.isOn(vertex.m_pt)) continue;
    vertex.m_pt += v * length;
    moved = true;
  }
  return moved;
}

// Adds one piece of the pushed outline to the chain, replacing what lies beyond the limit by the
// limit itself. outside and lastExit carry over between calls: a piece that ends outside records
// where it left, and the next call draws the limit from there. Calls must therefore follow the
// outline in order with the same two variables. The point `from` is not added.
void VLT_CROLMAT_Area::extendBoundary(const AcGePoint2d& from, const AcGePoint2d& to, double bulge,
                                      double staggeringLength, const AcGeCompositeCurve2d& limit,
                                      std::vector<ControlPoint>& chain, bool& outside, AcGePoint2d& lastExit) const {
  const std::unique_ptr<AcGeCurve2d> piece = pieceOf(from, to, bulge);
  const AcGeCurveCurveInt2d hits(*piece, limit);
  std::vector<AcGePoint2d> crossings;
  for (int k = 0; k < hits.numIntPoints(); ++k) {
    const AcGePoint2d x = hits.intPoint(k);
    // Touching the limit at an end of the piece is no change of side, so such hits must not enter
    // the parity count below.
    if (!same(x, from) && !same(x, to)) crossings.push_back(x);
  }
  const std::vector<double> zeros(static_cast<std::size_t>(pieceCount(limit)), 0.0);
  // addCurvePart leaves out the end point, so each trace is followed by a push of the point it
  // leads to. The values it collects are not needed here and are dropped.
  const auto trace = [&](double a, double b) {
    std::vector<double> scratch;
    addCurvePart(chain, staggeringLength, limit, a, b, zeros, scratch);
  };
  if (crossings.empty()) {
    const AcGePoint2d end = hits.numIntPoints() == 1 ? hits.intPoint(0) : to;
    if (outside) trace(limit.paramOf(lastExit), limit.paramOf(end));
    chain.push_back({end, 0.0, staggeringLength});
    outside = false;
    return;
  }
  // Distance from the start grows along a line and along an arc up to a half circle, so it gives
  // the order of travel that the alternation below relies on.
  std::sort(crossings.begin(), crossings.end(),
            [&](const AcGePoint2d& a, const AcGePoint2d& b) { return a.distanceTo(from) < b.distanceTo(from); });
  std::vector<AcGePoint2d> feet;
  std::vector<double> footParams;
  for (const AcGePoint2d& c : crossings) {
    AcGePointOnCurve2d foot;
    limit.getClosestPointTo(c, foot);
    feet.push_back(foot.point());
    footParams.push_back(foot.parameter());
  }
  if (outside) {
    trace(limit.paramOf(lastExit), footParams.front());
    chain.push_back({feet.front(), 0.0, staggeringLength});
  }
  const int startOutside = isInsideBoundary(from, to - from, limit) ? 0 : 1;
  const int endOutside = isInsideBoundary(to, from - to, limit) ? 0 : 1;
  const int k = static_cast<int>(crossings.size());
  // Step j covers the span between crossings j - 1 and j, and sides alternate from startOutside.
  // Starting and ending inside with two crossings, j = 1 is outside and follows the limit between
  // the two feet. If the piece ends outside, the last crossing is left to the next call, which
  // starts its trace there.
  for (int j = 1; j <= k - 1 - endOutside; ++j) {
    if (j % 2 == startOutside) {
      chain.push_back({crossings[static_cast<std::size_t>(j)], 0.0, staggeringLength});
    } else {
      // Outside the limit the boundary follows the limit.
      trace(footParams[static_cast<std::size_t>(j - 1)], footParams[static_cast<std::size_t>(j)]);
      chain.push_back({feet[static_cast<std::size_t>(j)], 0.0, 0.0});
    }
  }
  outside = false;
  lastExit = crossings.back();
  if (endOutside == 1) {
    outside = true;
  } else {
    chain.push_back({to, 0.0, staggeringLength});
  }
}

std::vector<VLT_CROLMAT_Area::ControlPoint> VLT_CROLMAT_Area::extendBoundary(
    const AcGePoint2d& heldStart, const AcGePoint2d& freeStart, const AcGePoint2d& freeEnd, const AcGePoint2d& heldEnd,
    double bulge, double staggeringLength, const AcGeCompositeCurve2d& limit) const {
  std::vector<ControlPoint> chain;
  bool outside = false;
  AcGePoint2d lastExit(0.0, 0.0);
  if (same(heldStart, freeStart)) {
    chain.push_back({freeStart, 0.0, 0.0});
  } else {
    extendBoundary(heldStart, freeStart, 0.0, staggeringLength, limit, chain, outside, lastExit);
  }
  extendBoundary(freeStart, freeEnd, bulge, staggeringLength, limit, chain, outside, lastExit);
  if (same(freeEnd, heldEnd)) {
    chain.push_back({freeEnd, 0.0, staggeringLength});
  } else {
    extendBoundary(freeEnd, heldEnd, 0.0, staggeringLength, limit, chain, outside, lastExit);
  }
  // Where pieces join, a corner can be in the chain twice; this merges such repeats along with
  // real loops.
  removeIsolatedAreas(chain);
  return chain;
}

// Pushes each edge whose factor is not near zero, edge i running from vertex i to the next. New
// points are first collected with their positions and inserted after the loop, so that i and n
// stay valid while the edges are worked through.
void VLT_CROLMAT_Area::extend(const std::vector<double>& factors, double firstLength, double secondLength,
                              const AcGeVector2d& barDirection, bool swap, const AcGeCompositeCurve2d& limit,
                              const std::vector<AcGePoint2d>& limitPts, const std::vector<double>& limitBulges) {
  AcGeCompositeCurve2d outline;
  // Taken before the first push, so the ray tests of later edges still see the outline as it was.
  curveFromBoundary(m_vecOfBoundary, true, outline);
  const std::size_t n = m_vecOfBoundary.size();
  const AcGeTol tol = extensionTolerance();
  const auto factor = [&](std::size_t i) { return i < factors.size() ? factors[i] : 0.0; };
  std::vector<ControlPoint> added;
  std::vector<std::size_t> positions;
  const auto add = [&](const ControlPoint& p, std::size_t at) {
    added.push_back(p);
    positions.push_back(at);
  };

  for (std::size_t i = 0; i < n; ++i) {
    if (std::abs(factor(i)) < GL_EPS) continue;
    const std::size_t next = (i + 1) % n;
    ControlPoint& vertex = m_vecOfBoundary[i];
    const ControlPoint& end = m_vecOfBoundary[next];

    // Which way is out: the normal of the edge at its middle, turned
    // towards the bar direction, and then by the parity of its ray.
    AcGePoint2d middle = vertex.m_pt + (end.m_pt - vertex.m_pt) / 2.0;
    if (std::abs(vertex.m_dBulge) > GL_EPS) {
      const AcGeCircArc2d arc(vertex.m_pt, end.m_pt, vertex.m_dBulge, false);
      AcGeInterval range;
      arc.getInterval(range);
      middle = arc.evalPoint((range.lowerBound() + range.upperBound()) / 2.0);
    }
    AcGePointOnCurve2d closest;
    outline.getClosestPointTo(middle, closest, tol);
    AcGeVector2dArray derivatives;
    outline.evalPoint(closest.parameter(), 1, derivatives);
    const AcGeVector2d tangent = derivatives.length() > 0 ? derivatives[0] : AcGeVector2d(end.m_pt - vertex.m_pt);
    const AcGeVector2d left(-tangent.y, tangent.x);
    double sign = left.dotProduct(barDirection) < 0.0 ? -1.0 : 1.0;
    const AcGeCurveCurveInt2d hits(AcGeRay2d(middle, left), outline);
    std::vector<AcGePoint2d> distinct;
    // Two counts are kept: distinct merges hits at the same place, as at a vertex, and decides the
    // side, while reported keeps repeats and chooses the length.
    int reported = hits.numIntPoints();
    bool metMiddle = false;
    for (int k = 0; k < hits.numIntPoints(); ++k) {
      const AcGePoint2d x = hits.intPoint(k);
      if (same(x, middle)) {
        if (!metMiddle) --reported;
        metMiddle = true;
        continue;
      }
      if (std::none_of(distinct.begin(), distinct.end(), [&](const AcGePoint2d& p) { return same(p, x); }))
        distinct.push_back(x);
    }
    // An even count means the left side is outside. For a counterclockwise square with bars along
    // (0, 1), the bottom edge's left ray meets the top once: the count is odd, sign stays 1, and
    // the offset below points to (0, -1), away from the square.
    if (distinct.size() % 2 == 0) sign = -sign;
    if (swap) ++reported;
    // One reported hit picks firstLength; with swap the count becomes 2 and secondLength is used.
    const double length = reported % 2 == 1 ? firstLength : secondLength;

    // The corner stays where an unpushed edge ends.
    if (std::abs(factor((i + n - 1) % n)) < GL_EPS) add(vertex, i);
    const AcGeVector2d offset = barDirection * (-sign * length * factor(i));
    const AcGeVector2d along = end.m_pt - vertex.m_pt;
    bool startHeld = false;
    bool endHeld = false;
    const AcGePoint2d heldStart = constrainPoint(vertex.m_pt, offset, limit, limitPts, limitBulges, along, startHeld);
    const AcGePoint2d heldEnd = constrainPoint(end.m_pt, offset, limit, limitPts, limitBulges, -along, endHeld);
    if (startHeld || endHeld) {
      const std::vector<ControlPoint> chain = extendBoundary(heldStart, vertex.m_pt + offset, end.m_pt + offset,
                                                             heldEnd, vertex.m_dBulge, vertex.m_dStaggeringLength, limit);
      for (std::size_t c = 0; c + 1 < chain.size(); ++c) add(chain[c], i + 1);
      // heldEnd is added below in any case, so a chain that already ends there leaves its last
      // point out.
      if (!chain.empty() && !chain.back().m_pt.isEqualTo(heldEnd)) add(chain.back(), i + 1);
    }
    vertex.m_pt = heldStart;
    add({heldEnd, 0.0, end.m_dStaggeringLength}, i + 1);
  }

  // The new points from the last to the first, so that lower positions stay.
  for (std::size_t k = added.size(); k-- > 0;) {
    const ControlPoint& x = added[k];
    const std::size_t size = m_vecOfBoundary.size();
    const std::size_t at = positions[k];
    if (size == 0) break;
    if (at < size) {
      const std::size_t prev = (at + size - 1) % size;
      if (same(x.m_pt, m_vecOfBoundary[at].m_pt) || same(x.m_pt, m_vecOfBoundary[prev].m_pt)) continue;
      ControlPoint probe = x;
      // If the edge to the new point would cross the edge after it, the point is not inserted;
      // intersect has already moved the vertex at this position to the crossing and trimmed the
      // bulge before it.
      if (intersect(m_vecOfBoundary[prev], probe, m_vecOfBoundary[at], m_vecOfBoundary[(at + 1) % size])) {
        // The crossing fell on the previous vertex, so one of the two must go; at position 0 that
        // is the last element, otherwise the vertex at the position itself.
        if (same(m_vecOfBoundary[prev].m_pt, m_vecOfBoundary[at].m_pt)) {
          m_vecOfBoundary.erase(m_vecOfBoundary.begin() + static_cast<std::ptrdiff_t>(at == 0 ? size - 1 : at));
        }
      } else {
        m_vecOfBoundary.insert(m_vecOfBoundary.begin() + static_cast<std::ptrdiff_t>(at), x);
      }
    } else {
      // A position past the end belongs to the closing edge, so the neighbours are the last and
      // the first vertex.
      if (same(x.m_pt, m_vecOfBoundary.front().m_pt) || same(x.m_pt, m_vecOfBoundary.back().m_pt)) continue;
      ControlPoint first = m_vecOfBoundary.front();
      ControlPoint probe = x;
      if (intersect(m_vecOfBoundary.back(), probe, first, m_vecOfBoundary[1 % size])) {
        // Unlike above, intersect worked on a copy of the first vertex, which is taken over only
        // if it does not collapse onto the second.
        if (!same(first.m_pt, m_vecOfBoundary[1 % size].m_pt)) m_vecOfBoundary.front() = first;
      } else {
        m_vecOfBoundary.push_back(x);
      }
    }
  }
}
