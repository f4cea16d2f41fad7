// Hatches: loops as polygons, pattern lines, area, drawing, grips, snaps,
// transformation, extents and explosion.
#include "acad/commandline.h"
#include "db/dbelipse.h"
#include "db/dbents.h"
#include "db/dbhatch.h"
#include "db/dbpl.h"
#include "entities/dbcurvepieces.h"
#include "entities/dbentfiling.h"
#include "entities/hatches/dbhatch_internal.h"
#include "entities/text/dbtextutil.h"
#include "ge/arc2d.h"
#include "ge/curve2d.h"
#include "ge/ellipse.h"
#include "ge/interval.h"
#include "ge/line2d.h"
#include "ge/line3d.h"
#include "ge/matrix2d.h"
#include "ge/nurbcurve2d.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"

#include <algorithm>
#include <cmath>

using vlt::db::hatch::kPi;

namespace {

using vlt::db::hatch::Polygon;
// Counted over all pattern families of one computeLines call, not for each family; going over it
// makes the call fail.
constexpr int kMaxLines = 100000;      // lines of one evaluation
// Each stored piece counts once, and the passes through a dash list have their own bound of four
// times this number.
constexpr int kMaxSegments = 2000000;  // dashes of one evaluation

// Gives the number of points to sample, both ends included. A quarter arc takes ceil(0.25 * 128) +
// 1 = 33 points, or 513 when fine. A line needs only its two ends, whatever the fineness.
int samplesFor(const AcGeCurve2d& curve, bool fine) {
  const int f = fine ? 16 : 1;
  if (curve.type() == AcGe::kLineSeg2d) return 2;
  if (curve.type() == AcGe::kCircArc2d) {
    const auto& a = static_cast<const AcGeCircArc2d&>(curve);
    // At least 3 points, so that even a very short arc keeps a point between its ends.
    return std::max(3, static_cast<int>(std::ceil((a.endAng() - a.startAng()) / (2 * kPi) * 128.0 * f)) + 1);
  }
  // The count grows with the control points, since a longer spline can bend more often; 17 is the
  // floor.
  if (curve.type() == AcGe::kNurbCurve2d)
    return std::max(17, 16 * f * static_cast<const AcGeNurbCurve2d&>(curve).numControlPoints() + 1);
  return 128 * f + 1;
}

// Appends the curve's points except its last.
void appendSamples(const AcGeCurve2d& curve, Polygon& out, bool fine = false) {
  AcGePoint2dArray pts;
  curve.getSamplePoints(samplesFor(curve, fine), pts);
  // The last point is left to the next edge, which starts there. This keeps doubled corners out of
  // the ring, but it relies on the edges following each other head to tail. An empty sample array
  // adds nothing.
  for (int i = 0; i + 1 < pts.length(); ++i) out.push_back(pts[i]);
}

}  // namespace

namespace vlt::db::hatch {

// Turns a loop into an open ring: the first point is not repeated at the end, so users of a
// Polygon close it by taking the index modulo its size.
Polygon polygonOf(const AcDbHatch::Loop& loop, bool fine) {
  Polygon poly;
  if (loop.isPolyline) {
    const int n = loop.vertices.length();
    for (int i = 0; i < n; ++i) {
      // The bulge list may be shorter than the vertex list; a vertex without an entry starts a
      // straight segment.
      const double b = i < loop.bulges.length() ? loop.bulges[i] : 0.0;
      const AcGePoint2d a = loop.vertices[i], e = loop.vertices[(i + 1) % n];
      // Two equal points have no chord to build an arc on, so such a segment is treated as
      // straight even if it has a bulge.
      if (std::fabs(b) < 1e-12 || a.isEqualTo(e)) {
        poly.push_back(a);
      } else {
        appendSamples(AcGeCircArc2d(a, e, b, true), poly, fine);
      }
    }
  } else {
    for (const auto& edge : loop.edges) appendSamples(*edge, poly, fine);
  }
  return poly;
}

// Splits polyline segments just as polygonOf does, but measures the curves themselves, so the
// length does not depend on the sampling density.
double loopLength(const AcDbHatch::Loop& loop) {
  double len = 0.0;
  if (loop.isPolyline) {
    const int n = loop.vertices.length();
    for (int i = 0; i < n; ++i) {
      const double b = i < loop.bulges.length() ? loop.bulges[i] : 0.0;
      const AcGePoint2d a = loop.vertices[i], e = loop.vertices[(i + 1) % n];
      if (std::fabs(b) < 1e-12 || a.isEqualTo(e)) {
        len += a.distanceTo(e);
      } else {
        const AcGeCircArc2d arc(a, e, b, true);
        // Arc length is radius times sweep, with the sweep taken in radians.
        len += arc.radius() * (arc.endAng() - arc.startAng());
      }
    }
    return len;
  }
  for (const auto& edge : loop.edges) {
    // A curve measures length between two parameters, so its own parameter range has to be fetched
    // first.
    AcGeInterval range;
    edge->getInterval(range);
    len += edge->length(range.lowerBound(), range.upperBound());
  }
  return len;
}

}  // namespace vlt::db::hatch

namespace {
using namespace vlt::db::hatch;

// Positive for counter-clockwise rings, negative for clockwise ones and 0 for an empty one. The
// ring (0,0), (1,0), (1,1), (0,1) gives 1.
double shoelace(const Polygon& p) {
  double a = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const AcGePoint2d& u = p[i];
    const AcGePoint2d& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2.0;
}

}  // namespace

namespace vlt::db::hatch {

// Sums half the integral of x dy - y dx along the loop, edge by edge, so the sign tells the
// direction. Lines and circular arcs are added by formula; a loop with another kind of edge is
// measured on its sampled polygon instead.
double signedArea(const AcDbHatch::Loop& loop) {
  if (loop.isPolyline) {
    double a = 0.0;
    const int n = loop.vertices.length();
    for (int i = 0; i < n; ++i) {
      const AcGePoint2d u = loop.vertices[i], v = loop.vertices[(i + 1) % n];
      a += (u.x * v.y - v.x * u.y) / 2.0;
      const double b = i < loop.bulges.length() ? loop.bulges[i] : 0.0;
      if (std::fabs(b) > 1e-12 && !u.isEqualTo(v)) {
        // A bulge is the tangent of a quarter of the arc's angle, so this gives the signed sweep.
        // With bulge 1 and a chord of 2, theta is pi and r is 1, and the next step adds pi / 2,
        // which is half a disc.
        const double theta = 4.0 * std::atan(b);
        const double r = u.distanceTo(v) / (2.0 * std::sin(std::fabs(theta) / 2.0));
        // The area between chord and arc. theta - sin(theta) changes sign with theta, so a
        // negative bulge takes its segment away without a separate case.
        a += (theta - std::sin(theta)) * r * r / 2.0;
      }
    }
    return a;
  }
  double a = 0.0;
  bool exact = true;
  for (const auto& edge : loop.edges) {
    if (edge->type() == AcGe::kLineSeg2d) {
      const auto& l = static_cast<const AcGeLineSeg2d&>(*edge);
      const AcGePoint2d u = l.startPoint(), v = l.endPoint();
      a += (u.x * v.y - v.x * u.y) / 2.0;
    } else if (edge->type() == AcGe::kCircArc2d) {
      const auto& c = static_cast<const AcGeCircArc2d&>(*edge);
      const AcGePoint2d u = c.evalPoint(c.startAng()), v = c.evalPoint(c.endAng());
      // The sweep must carry the direction, because endAng - startAng alone does not tell which
      // way the arc runs.
      const double sweep = (c.endAng() - c.startAng()) * (c.isClockWise() ? -1.0 : 1.0);
      const AcGePoint2d m = c.center();
      const double r = c.radius();
      // The same integral along an arc about m, the part from the origin included. For a full
      // circle u and v coincide, the centre terms vanish and pi * r * r remains, with the sign of
      // the sweep.
      a += (r * r * sweep + m.x * (v.y - u.y) - m.y * (v.x - u.x)) / 2.0;
    } else {
      // One such edge is enough to discard the sum so far, since the polygon then stands in for
      // the whole loop.
      exact = false;
    }
  }
  return exact ? a : shoelace(polygonOf(loop));
}

// Even-odd test: counts the edges crossed by a ray from p towards larger x, and an odd count means
// inside. The ring may run either way round.
bool inside(const Polygon& poly, const AcGePoint2d& p) {
  if (poly.empty()) return false;
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const AcGePoint2d& a = poly[i];
    const AcGePoint2d& b = poly[j];
    // An end exactly at p.y counts as below, so a corner shared by two edges is not counted twice.
    // Horizontal edges fail the first test, which also keeps the division away from zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// How many other loops hold each loop.
std::vector<int> depths(const std::vector<Polygon>& polys) {
  // Only the first point of each loop is tested, so the result has a meaning only for loops that
  // do not cross. Three squares nested in each other get 0, 1 and 2.
  std::vector<int> d(polys.size(), 0);
  for (std::size_t i = 0; i < polys.size(); ++i) {
    if (polys[i].empty()) continue;
    for (std::size_t j = 0; j < polys.size(); ++j)
      if (i != j && polys[j].size() >= 3 && inside(polys[j], polys[i][0])) ++d[i];
  }
  return d;
}

}  // namespace vlt::db::hatch

namespace {

// The loops that take part in filling, by the hatch style.
std::vector<std::size_t> usedLoops(const std::vector<AcDbHatch::Loop>& loops, const std::vector<Polygon>& polys,
                                   AcDbHatch::HatchStyle style) {
  // Returns indices, not polygons, so that callers can look up the loop, its polygon and its depth
  // with the same number. This needs polys to hold one entry for each loop, in the same order.
  std::vector<std::size_t> used;
  const std::vector<int> d = depths(polys);
  for (std::size_t i = 0; i < loops.size(); ++i) {
    // Fewer than three points enclose nothing.
    if (polys[i].size() < 3) continue;
    // Ignoring inner loops leaves only those at depth 0; the outer style below also keeps depth 1,
    // the holes. Other styles keep every depth.
    if (style == AcDbHatch::kIgnore && d[i] != 0) continue;
    if (style == AcDbHatch::kOuter && d[i] > 1) continue;
    used.push_back(i);
  }
  return used;
}

// Two parallel arrays: starts[i] and ends[i] are one piece and must be appended together.
struct LineSet {
  AcGePoint2dArray starts, ends;
};

// The pieces of the line p + t d inside the polygons (even-odd).
void clip(const std::vector<const Polygon*>& polys, const AcGePoint2d& p, const AcGeVector2d& d,
          std::vector<double>& ts) {
  // The values in ts are positions along d from p, and they are lengths only because the caller
  // passes a unit vector.
  ts.clear();
  for (const Polygon* poly : polys) {
    const std::size_t n = poly->size();
    for (std::size_t i = 0; i < n; ++i) {
      const AcGePoint2d& a = (*poly)[i];
      const AcGePoint2d& b = (*poly)[(i + 1) % n];
      // The cross product gives the signed distance of each edge end from the line; a change of
      // sign means the edge crosses it.
      const double sa = d.x * (a.y - p.y) - d.y * (a.x - p.x);
      const double sb = d.x * (b.y - p.y) - d.y * (b.x - p.x);
      // Zero counts as not positive, so a corner lying on the line is not counted for both edges
      // by mistake. A closed ring is thus crossed an even number of times, which lets the caller
      // take the crossings in pairs. It also keeps sa - sb from being zero.
      if ((sa > 0.0) == (sb > 0.0)) continue;
      const double f = sa / (sa - sb);
      const AcGePoint2d x(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f);
      ts.push_back((x.x - p.x) * d.x + (x.y - p.y) * d.y);
    }
  }
  // Sorting the crossings of all polygons together is what leaves holes open. An outer loop
  // crossed at 0 and 10 with a hole crossed at 4 and 6 gives 0, 4, 6, 10, so the pieces are 0 to 4
  // and 6 to 10.
  std::sort(ts.begin(), ts.end());
}

}  // namespace

namespace vlt::db::hatch {

// Pattern lines of a hatch; false when too dense.
bool computeLines(const std::vector<AcDbHatch::PatternLine>& families, const std::vector<Polygon>& polys,
                  const AcGePoint2d& origin, LineSet& out) {
  // The output is emptied first, but on a false return it may hold part of the pattern, so callers
  // use it only after true.
  out.starts.setLogicalLength(0);
  out.ends.setLogicalLength(0);
  if (polys.empty()) return true;
  std::vector<const Polygon*> ptrs;
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (const Polygon& poly : polys) {
    ptrs.push_back(&poly);
    for (const AcGePoint2d& q : poly) {
      minX = std::min(minX, q.x);
      minY = std::min(minY, q.y);
      maxX = std::max(maxX, q.x);
      maxY = std::max(maxY, q.y);
    }
  }
  // Shared by all families, so that many moderate families together still meet the limits.
  long lines = 0, segments = 0, steps = 0;
  std::vector<double> ts;
  for (const AcDbHatch::PatternLine& f : families) {
    const AcGeVector2d d(std::cos(f.angle), std::sin(f.angle));
    const AcGeVector2d n(-d.y, d.x);
    const AcGeVector2d o(f.offsetX, f.offsetY);
    // Only the part of the offset across the lines separates them. The part along them shifts the
    // dashes from one line to the next, which is why p below moves by the full offset.
    const double spacing = o.dotProduct(n);
    // Without spacing the lines of the family would all coincide, and the division below would
    // fail, so the family is skipped.
    if (std::fabs(spacing) < 1e-12) continue;
    const AcGePoint2d base(f.baseX + origin.x, f.baseY + origin.y);
    // The corners of the bounding box, projected on the normal, bound the line numbers that can
    // touch the polygons.
    double smin = 1e300, smax = -1e300;
    for (const AcGePoint2d& c : {AcGePoint2d(minX, minY), AcGePoint2d(maxX, minY), AcGePoint2d(minX, maxY),
                                 AcGePoint2d(maxX, maxY)}) {
      const double s = (c - base).dotProduct(n);
      smin = std::min(smin, s);
      smax = std::max(smax, s);
    }
    double k0 = smin / spacing, k1 = smax / spacing;
    // A negative spacing turns the range round.
    if (k0 > k1) std::swap(k0, k1);
    const double first = std::ceil(k0), last = std::floor(k1);
    // Counted, not stepped: far from the origin a step of 1 no longer
    // changes the line number, and a number that is none never ends.
    if (!std::isfinite(first) || !std::isfinite(last)) return false;
    if (last < first) continue;
    // Compared in floating point before the cast below, so a huge range is refused rather than
    // overflowing the long.
    if (last - first + 1 > kMaxLines - lines) return false;
    const long count = static_cast<long>(last - first) + 1;
    double period = 0.0;
    // Negative entries are gaps, so their size counts towards the period too.
    for (double dash : f.dashes) period += std::fabs(dash);
    for (long i = 0; i < count; ++i) {
      const double k = first + static_cast<double>(i);
      ++lines;
      const AcGePoint2d p = base + o * k;
      clip(ptrs, p, d, ts);
      for (std::size_t i = 0; i + 1 < ts.size(); i += 2) {
        const double ta = ts[i], tb = ts[i + 1];
        // A family without usable dashes draws each piece as one continuous line.
        if (f.dashes.empty() || period < 1e-12) {
          if (++segments > kMaxSegments) return false;
          out.starts.append(p + d * ta);
          out.ends.append(p + d * tb);
          continue;
        }
        // Dashes are counted from p, not from the edge of the polygon, so the pieces on both sides
        // of a hole stay in step. With dashes 2, -1 and a piece from 7 to 10, t starts at 6; the
        // results are 7 to 8 and 9 to 10.
        double t = std::floor(ta / period) * period;
        while (t < tb) {
          // Bounds passes that store nothing, such as lists made of gaps, and ends the loop when
          // the period is too small to change t.
          if (++steps > 4L * kMaxSegments) return false;
          for (double dash : f.dashes) {
            const double len = std::fabs(dash);
            if (dash >= 0.0) {
              const double s = std::max(t, ta), e = std::min(t + len, tb);
              // A zero entry is a dot, kept as a piece of no length if it lies within the span. A
              // real dash must have some length left after clipping.
              if (s <= e && (len == 0.0 ? (t >= ta && t <= tb) : s < e)) {
                if (++segments > kMaxSegments) return false;
                out.starts.append(p + d * s);
                out.ends.append(p + d * e);
              }
            }
            t += len;
            if (t >= tb) break;
          }
        }
      }
    }
  }
  return true;
}

}  // namespace vlt::db::hatch

// Gives one polygon for each loop, even an empty one, so the indices match mLoops.
std::vector<std::vector<AcGePoint2d>> AcDbHatch::loopPolygons() const {
  std::vector<Polygon> polys;
  for (const Loop& loop : mLoops) polys.push_back(polygonOf(loop));
  return polys;
}

namespace {

// The loops taking part, as polygons.
std::vector<Polygon> fillPolygons(const std::vector<AcDbHatch::Loop>& loops, const std::vector<Polygon>& all,
                                  AcDbHatch::HatchStyle style) {
  std::vector<Polygon> used;
  for (std::size_t i : usedLoops(loops, all, style)) used.push_back(all[i]);
  return used;
}

}  // namespace

Acad::ErrorStatus AcDbHatch::evaluateHatch(bool) {
  assertWriteEnabled();
  // Cleared before anything can fail, so a solid hatch or a pattern that is too dense ends with no
  // stored lines instead of outdated ones.
  mLineStarts.setLogicalLength(0);
  mLineEnds.setLogicalLength(0);
  if (isSolidFill()) return Acad::eOk;
  LineSet lines;
  if (!vlt::db::hatch::computeLines(effectiveLines(), fillPolygons(mLoops, loopPolygons(), mStyle), mOrigin, lines))
    return Acad::eNotApplicable;
  mLineStarts = lines.starts;
  mLineEnds = lines.ends;
  return Acad::eOk;
}

int AcDbHatch::numHatchLines() const {
  assertReadEnabled();
  // Counts stored pieces: a pattern line cut by dashes or holes counts several times.
  return mLineStarts.length();
}
Acad::ErrorStatus AcDbHatch::getHatchLineDataAt(int lineIndex, AcGePoint2d& startPoint, AcGePoint2d& endPoint) const {
  assertReadEnabled();
  // On a bad index the two output points are left as they were.
  if (lineIndex < 0 || lineIndex >= mLineStarts.length()) return Acad::eInvalidInput;
  startPoint = mLineStarts[lineIndex];
  endPoint = mLineEnds[lineIndex];
  return Acad::eOk;
}
Acad::ErrorStatus AcDbHatch::getHatchLinesData(AcGePoint2dArray& startPoints, AcGePoint2dArray& endPoints) const {
  assertReadEnabled();
  startPoints = mLineStarts;
  endPoints = mLineEnds;
  return Acad::eOk;
}

// Loops at even depth add their area and those at odd depth take it away. A 10 x 10 square with a
// 4 x 4 hole gives 84; a 2 x 2 island in the hole makes it 88, unless the style drops depth 2.
Acad::ErrorStatus AcDbHatch::getArea(double& area) const {
  assertReadEnabled();
  area = 0.0;
  const std::vector<Polygon> polys = loopPolygons();
  const std::vector<int> d = depths(polys);
  for (std::size_t i : usedLoops(mLoops, polys, mStyle)) {
    // The direction of a loop says nothing about whether it is a hole, so the sign is dropped here
    // and taken from the depth.
    const double a = std::fabs(signedArea(mLoops[i]));
    area += (d[i] % 2 == 0) ? a : -a;
  }
  return Acad::eOk;
}

namespace {

// One polygon of an outer loop with its holes joined by bridges, so that a
// plain polygon fill leaves the holes open.
Polygon keyhole(Polygon outer, std::vector<Polygon> holes) {
  // Outer ring counter-clockwise and holes clockwise, so that the joined ring keeps the filled
  // area on one side all the way. Both arguments are copies, so reversing them does not touch the
  // caller's polygons.
  if (shoelace(outer) < 0.0) std::reverse(outer.begin(), outer.end());
  for (Polygon& hole : holes) {
    if (hole.empty()) continue;
    if (shoelace(hole) > 0.0) std::reverse(hole.begin(), hole.end());
    // The bridge joins the closest pair of corners. Since outer grows with each hole, a later hole
    // may be bridged to an earlier one.
    std::size_t bi = 0, bj = 0;
    double best = 1e300;
    for (std::size_t i = 0; i < outer.size(); ++i)
      for (std::size_t j = 0; j < hole.size(); ++j) {
        const double dd = outer[i].distanceTo(hole[j]);
        if (dd < best) {
          best = dd;
          bi = i;
          bj = j;
        }
      }
    Polygon joined(outer.begin(), outer.begin() + static_cast<std::ptrdiff_t>(bi) + 1);
    // Runs one step past the hole's size to come back to its starting corner; the insert below
    // then repeats outer[bi]. The bridge is thus walked both ways, and two rings of 4 points join
    // into one of 10.
    for (std::size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(bj + k) % hole.size()]);
    joined.insert(joined.end(), outer.begin() + static_cast<std::ptrdiff_t>(bi), outer.end());
    outer = std::move(joined);
  }
  return outer;
}

AcGePoint3d toWorld(const AcGeMatrix3d& planeToWorld, const AcGePoint2d& p, double elevation) {
  return planeToWorld * AcGePoint3d(p.x, p.y, elevation);
}

}  // namespace

Adesk::Boolean AcDbHatch::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  const AcGeMatrix3d toWorldM = AcGeMatrix3d::planeToWorld(mNormal);
  const std::vector<Polygon> all = loopPolygons();
  if (isSolidFill()) {
    const std::vector<int> d = depths(all);
    const std::vector<std::size_t> used = usedLoops(mLoops, all, mStyle);
    AcGiSubEntityTraits& traits = wd->subEntityTraits();
    // The fill type belongs to the draw context, so it is saved here and put back after the loop,
    // also when drawing is cut short.
    const AcGiFillType own = traits.fillType();
    traits.setFillType(kAcGiFillAlways);
    for (std::size_t i : used) {
      // Odd depths are holes, drawn only as part of the loop around them.
      if (d[i] % 2 != 0) continue;
      std::vector<Polygon> holes;
      for (std::size_t j : used)
        if (d[j] == d[i] + 1 && !all[j].empty() && inside(all[i], all[j][0])) holes.push_back(all[j]);
      const Polygon shape = keyhole(all[i], holes);
      std::vector<AcGePoint3d> pts;
      for (const AcGePoint2d& p : shape) pts.push_back(toWorld(toWorldM, p, mElevation));
      // A nonzero result asks to stop drawing.
      if (wd->geometry().polygon(static_cast<Adesk::UInt32>(pts.size()), pts.data())) break;
    }
    traits.setFillType(own);
    return Adesk::kTrue;
  }
  // Works on local copies: drawing only reads the hatch, so lines computed here are not stored in
  // it.
  AcGePoint2dArray starts = mLineStarts, ends = mLineEnds;
  if (starts.length() == 0) {
    LineSet lines;
    if (vlt::db::hatch::computeLines(effectiveLines(), fillPolygons(mLoops, all, mStyle), mOrigin, lines)) {
      starts = lines.starts;
      ends = lines.ends;
    }
  }
  for (int i = 0; i < starts.length(); ++i) {
    const AcGePoint3d pts[2] = {toWorld(toWorldM, starts[i], mElevation), toWorld(toWorldM, ends[i], mElevation)};
    if (wd->geometry().polyline(2, pts)) break;
  }
  return Adesk::kTrue;
}

void AcDbHatch::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"\n                  Hatch pattern %s", mPatternName.c_str());
  if (!mSolid) {
    acutPrintf(L"\n                  Hatch scale %10.4f", mPatternScale);
    acutPrintf(L"\n                  Hatch angle %10.4f", mPatternAngle * 180.0 / kPi);
  }
  acutPrintf(L"\n                  Associative: %s", mAssociative ? L"yes" : L"no");
  acutPrintf(L"\n                  Loops: %d", static_cast<int>(mLoops.size()));
  double area = 0.0;
  getArea(area);
  acutPrintf(L"\n                  Area %10.4f", area);
  acutPrintf(L"\n");
}

Acad::ErrorStatus AcDbHatch::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents = AcDbExtents();
  const AcGeMatrix3d toWorldM = AcGeMatrix3d::planeToWorld(mNormal);
  // Uses the boundary loops, not the pattern lines, so the result does not depend on whether the
  // pattern has been evaluated.
  for (const Polygon& poly : loopPolygons())
    for (const AcGePoint2d& p : poly) extents.addPoint(toWorld(toWorldM, p, mElevation));
  return extents.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

// One grip in the middle of the loops; moving it moves the hatch.
Acad::ErrorStatus AcDbHatch::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  AcDbExtents ext;
  // A hatch without points simply has no grip; that is not an error.
  if (subGetGeomExtents(ext) != Acad::eOk) return Acad::eOk;
  gripPoints.append(ext.minPoint() + (ext.maxPoint() - ext.minPoint()) / 2.0);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  // There is only one grip, so it is enough to know that some index was passed.
  if (indices.length() == 0) return Acad::eOk;
  return transformBy(AcGeMatrix3d::translation(offset));
}

namespace vlt::db::hatch {

void loopOsnaps(const std::vector<AcDbHatch::Loop>& loops, const AcGeVector3d& normal, double elevation,
                AcDb::OsnapMode mode, const AcGePoint3d& pick, AcGePoint3dArray& snaps) {
  const AcGeMatrix3d toWorldM = AcGeMatrix3d::planeToWorld(normal);
  const double mElevation = elevation;
  auto add = [&](const AcGePoint2d& p) { snaps.append(toWorld(toWorldM, p, mElevation)); };
  if (mode == AcDb::kOsModeNear) {
    // Searches the sampled segments of all loops, closing ones included, and adds just the single
    // nearest point.
    double best = 1e300;
    AcGePoint3d bestPoint;
    for (const AcDbHatch::Loop& loop : loops) {
      const Polygon poly = polygonOf(loop);
      for (std::size_t i = 0; i < poly.size(); ++i) {
        const AcGeLineSeg3d seg(toWorld(toWorldM, poly[i], mElevation),
                                toWorld(toWorldM, poly[(i + 1) % poly.size()], mElevation));
        const AcGePoint3d c = seg.closestPointTo(pick);
        if (c.distanceTo(pick) < best) {
          best = c.distanceTo(pick);
          bestPoint = c;
        }
      }
    }
    // The starting value survives only when no loop had a point, and then bestPoint was never set.
    if (best < 1e300) snaps.append(bestPoint);
    return;
  }
  for (const AcDbHatch::Loop& loop : loops) {
    if (loop.isPolyline) {
      const int n = loop.vertices.length();
      for (int i = 0; i < n; ++i) {
        const AcGePoint2d a = loop.vertices[i], b = loop.vertices[(i + 1) % n];
        const double bulge = i < loop.bulges.length() ? loop.bulges[i] : 0.0;
        if (mode == AcDb::kOsModeEnd) add(a);
        if (std::fabs(bulge) < 1e-12) {
          if (mode == AcDb::kOsModeMid) add(a + (b - a) / 2.0);
        } else {
          const AcGeCircArc2d arc(a, b, bulge, true);
          if (mode == AcDb::kOsModeMid) add(arc.evalPoint((arc.startAng() + arc.endAng()) / 2));
          if (mode == AcDb::kOsModeCen) add(arc.center());
        }
      }
      continue;
    }
    for (const auto& edge : loop.edges) {
      AcGeInterval range;
      edge->getInterval(range);
      if (mode == AcDb::kOsModeEnd) {
        // Both ends are added for each edge, so a corner where two edges meet appears twice.
        add(edge->evalPoint(range.lowerBound()));
        add(edge->evalPoint(range.upperBound()));
      }
      if (mode == AcDb::kOsModeMid) {
        const double len = edge->length(range.lowerBound(), range.upperBound());
        // Halfway by length, because the middle of the parameter range need not be the middle of
        // an ellipse arc or spline.
        add(edge->evalPoint(edge->paramAtLength(range.lowerBound(), len / 2)));
      }
      if (mode == AcDb::kOsModeCen) {
        if (edge->type() == AcGe::kCircArc2d) add(static_cast<const AcGeCircArc2d&>(*edge).center());
        if (edge->type() == AcGe::kEllipArc2d) add(static_cast<const AcGeEllipArc2d&>(*edge).center());
      }
    }
  }
}

}  // namespace vlt::db::hatch

Acad::ErrorStatus AcDbHatch::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                               const AcGePoint3d& last, const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                               AcDbIntArray&) const {
  assertReadEnabled();
  // The insertion point of a hatch is its pattern origin.
  if (mode == AcDb::kOsModeIns) {
    snaps.append(AcGeMatrix3d::planeToWorld(mNormal) * AcGePoint3d(mOrigin.x, mOrigin.y, mElevation));
    return Acad::eOk;
  }
  if (mode == AcDb::kOsModeQuad || mode == AcDb::kOsModePerp || mode == AcDb::kOsModeIntersec)
    vlt::db::entityOsnaps(this, mode, pick, last, snaps);
  else
    vlt::db::hatch::loopOsnaps(mLoops, mNormal, mElevation, mode, pick, snaps);
  return Acad::eOk;
}

namespace vlt::db::hatch {

// Splits a 3D transformation into a new plane and a 2D matrix within it. On false the outputs are
// not set.
bool planeTransform(const AcGeVector3d& normal, double elevation, const AcGeMatrix3d& xform, AcGeMatrix2d& m,
                    AcGeVector3d& newNormal, double& newElevation, double& scale) {
  const AcGeVector3d x = vlt::db::ecsXAxis(normal);
  const AcGeVector3d y = normal.crossProduct(x);
  const AcGePoint3d origin = AcGePoint3d::kOrigin + normal * elevation;
  AcGeVector3d X = x, Y = y;
  X.transformBy(xform);
  Y.transformBy(xform);
  const AcGePoint3d O = xform * origin;
  const double sx = X.length(), sy = Y.length();
  // The images of the plane's axes must be equally long and perpendicular, or circles would become
  // ellipses. The tolerances are relative, so they hold at any scale. Stretching along the normal
  // alone passes, as it does not change shapes in the plane.
  if (sx < 1e-12 || sy < 1e-12 || std::fabs(sx - sy) > 1e-9 * std::max(sx, sy) ||
      std::fabs(X.dotProduct(Y)) > 1e-9 * sx * sy)
    return false;
  // Taking the normal from the transformed axes means that a mirroring turns the plane over
  // instead of mirroring the 2D matrix. The matrix therefore keeps the turning direction, and
  // bulges stay valid as they are.
  const AcGeVector3d n2 = X.crossProduct(Y).normal();
  const AcGeVector3d x2 = vlt::db::ecsXAxis(n2);
  const AcGeVector3d y2 = n2.crossProduct(x2);
  m = AcGeMatrix2d();
  m.entry[0][0] = X.dotProduct(x2);
  m.entry[0][1] = Y.dotProduct(x2);
  m.entry[0][2] = (O - AcGePoint3d::kOrigin).dotProduct(x2);
  m.entry[1][0] = X.dotProduct(y2);
  m.entry[1][1] = Y.dotProduct(y2);
  m.entry[1][2] = (O - AcGePoint3d::kOrigin).dotProduct(y2);
  newNormal = n2;
  // The distance of the moved plane from the world origin along the new normal; scaling by 2 about
  // the origin turns an elevation of 3 into 6.
  newElevation = (O - AcGePoint3d::kOrigin).dotProduct(n2);
  scale = sx;
  return true;
}

void transformLoops(std::vector<AcDbHatch::Loop>& loops, const AcGeMatrix2d& m) {
  for (AcDbHatch::Loop& loop : loops) {
    for (int i = 0; i < loop.vertices.length(); ++i) loop.vertices[i].transformBy(m);
    for (auto& edge : loop.edges) {
      // Edges are held by shared pointers, so each is copied before the change; otherwise any
      // other holder of the same curve would see it move.
      std::shared_ptr<AcGeCurve2d> copy(edge->copyCurve());
      copy->transformBy(m);
      edge = std::move(copy);
    }
  }
}

}  // namespace vlt::db::hatch

Acad::ErrorStatus AcDbHatch::subTransformBy(const AcGeMatrix3d& xform) {
  AcGeMatrix2d m;
  AcGeVector3d n2;
  double elevation = 0.0, scale = 1.0;
  // Tested before anything is changed, so a refused transformation leaves the hatch whole.
  if (!vlt::db::hatch::planeTransform(mNormal, mElevation, xform, m, n2, elevation, scale))
    return Acad::eNotApplicable;  // only uniform scaling keeps arcs arcs
  assertWriteEnabled();
  vlt::db::hatch::transformLoops(mLoops, m);
  for (int i = 0; i < mSeeds.length(); ++i) mSeeds[i].transformBy(m);
  mOrigin.transformBy(m);
  // The first column of the matrix is the image of the plane's x axis, so its direction is the
  // rotation to add. A quarter turn gives atan2(1, 0), that is pi / 2.
  mPatternAngle = vlt::db::normalizedAngle(mPatternAngle + std::atan2(m.entry[1][0], m.entry[0][0]));
  // User-defined patterns are sized by their spacing, others by their scale, so just one of the
  // two takes the factor.
  if (mPatternType == kUserDefined) {
    mPatternSpace *= scale;
    resetPattern();
  } else {
    mPatternScale *= scale;
  }
  mNormal = n2;
  mElevation = elevation;
  // Must come last, as it builds the lines from the moved loops, origin and pattern values. A
  // hatch without stored lines stays so.
  if (mLineStarts.length() != 0) evaluateHatch();
  return Acad::eOk;
}

namespace vlt::db::hatch {

// Appends new entities as raw pointers, which then belong to whoever takes over entitySet.
void loopEntities(const AcDbHatch::Loop& loop, const AcGeVector3d& normal, double elevation,
                  const AcDbEntity* props, AcDbVoidPtrArray& entitySet) {
  const AcGeMatrix3d toWorldM = AcGeMatrix3d::planeToWorld(normal);
  auto keep = [&](AcDbEntity* e) {
    if (props != nullptr) e->setPropertiesFrom(props);
    entitySet.append(e);
  };
  const AcGeVector3d ex = vlt::db::ecsXAxis(normal);
  const AcGeVector3d ey = normal.crossProduct(ex);
  // Turns a direction of the plane into a world one; unlike toWorld it leaves the elevation out.
  auto worldVec = [&](const AcGeVector2d& v) { return ex * v.x + ey * v.y; };
    if (loop.isPolyline) {
      auto* pl = new AcDbPolyline();
      for (int i = 0; i < loop.vertices.length(); ++i)
        pl->addVertexAt(static_cast<unsigned>(i), loop.vertices[i], i < loop.bulges.length() ? loop.bulges[i] : 0.0);
      // The closing segment is not stored as a vertex, so the flag is needed to keep it, along
      // with the last vertex's bulge.
      pl->setClosed(true);
      pl->setNormal(normal);
      pl->setElevation(elevation);
      keep(pl);
      return;
    }
    for (const auto& edge : loop.edges) {
      if (edge->type() == AcGe::kLineSeg2d) {
        const auto& l = static_cast<const AcGeLineSeg2d&>(*edge);
        keep(new AcDbLine(toWorld(toWorldM, l.startPoint(), elevation), toWorld(toWorldM, l.endPoint(), elevation)));
      } else if (edge->type() == AcGe::kCircArc2d) {
        const auto& c = static_cast<const AcGeCircArc2d&>(*edge);
        const AcGePoint3d centre = toWorld(toWorldM, c.center(), elevation);
        // A full turn starts and ends at the same point, so an arc built from those angles would
        // lose its sweep; it becomes a circle.
        if (c.endAng() - c.startAng() >= 2 * kPi - 1e-12) {
          keep(new AcDbCircle(centre, normal, c.radius()));
          continue;
        }
        // Arc angles in the plane's own system, counter-clockwise.
        const AcGePoint2d s = c.evalPoint(c.isClockWise() ? c.endAng() : c.startAng());
        const AcGePoint2d e = c.evalPoint(c.isClockWise() ? c.startAng() : c.endAng());
        const double a0 = std::atan2(s.y - c.center().y, s.x - c.center().x);
        const double a1 = std::atan2(e.y - c.center().y, e.x - c.center().x);
        keep(new AcDbArc(centre, normal, c.radius(), a0, a1));
      } else if (edge->type() == AcGe::kEllipArc2d) {
        const auto& el = static_cast<const AcGeEllipArc2d&>(*edge);
        const AcGeVector3d major = worldVec(el.majorAxis()) * el.majorRadius();
        const double ratio = el.minorRadius() / el.majorRadius();
        keep(new AcDbEllipse(toWorld(toWorldM, el.center(), elevation), normal, major, ratio, el.startAng(),
                             el.endAng()));
      } else {
        Polygon pts;
        appendSamples(*edge, pts);
        AcGeInterval range;
        edge->getInterval(range);
        // appendSamples leaves out the last point, and this polyline is open, so the end has to be
        // added here.
        pts.push_back(edge->evalPoint(range.upperBound()));
        auto* pl = new AcDbPolyline();
        for (std::size_t i = 0; i < pts.size(); ++i) pl->addVertexAt(static_cast<unsigned>(i), pts[i]);
        pl->setNormal(normal);
        pl->setElevation(elevation);
        keep(pl);
      }
    }
  }

}  // namespace vlt::db::hatch

Acad::ErrorStatus AcDbHatch::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  const AcGeMatrix3d toWorldM = AcGeMatrix3d::planeToWorld(mNormal);
  auto keep = [&](AcDbEntity* e) {
    e->setPropertiesFrom(this);
    entitySet.append(e);
  };
  // A pattern hatch explodes into its lines, one AcDbLine for each piece, without the boundary. A
  // solid one has no lines and gives its boundary loops instead.
  if (!isSolidFill()) {
    AcGePoint2dArray starts = mLineStarts, ends = mLineEnds;
    if (starts.length() == 0) {
      LineSet lines;
      if (vlt::db::hatch::computeLines(effectiveLines(), fillPolygons(mLoops, loopPolygons(), mStyle), mOrigin, lines)) {
        starts = lines.starts;
        ends = lines.ends;
      }
    }
    for (int i = 0; i < starts.length(); ++i)
      keep(new AcDbLine(toWorld(toWorldM, starts[i], mElevation), toWorld(toWorldM, ends[i], mElevation)));
    return Acad::eOk;
  }
  for (const Loop& loop : mLoops) vlt::db::hatch::loopEntities(loop, mNormal, mElevation, this, entitySet);
  return Acad::eOk;
}
