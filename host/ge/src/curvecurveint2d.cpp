/*
 * Finds where two plane curves meet, as single points and as shared stretches, with the parameters
 * on both curves. Setting the curves runs the computation at once: both are broken into linear and
 * arc pieces, pairs of pieces are solved in closed form, and the local results are mapped back to
 * curve parameters and clipped to the requested ranges. Crossings found on a sampled polygon are
 * then sharpened on the real curves. After that, overlaps are joined, points inside them dropped,
 * tangency marked and the points sorted along the first curve. The accessors read these stored
 * results, and swapping or reordering rearranges them without computing again.
 */
#include "ge/curvecurveint2d.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>

#include "arc_math.h"
#include "curvecurveint_count.h"
#include "ge/arc2d.h"
#include "ge/compositecurve2d.h"
#include "ge/line2d.h"
#include "ge/polyline3d.h"

namespace {

constexpr double kIntersectInf = std::numeric_limits<double>::infinity();

// A closed-form piece of a curve: global parameter = a + b * local. A
// line or arc of the curves intersected is used where it stands; pieces
// made for the purpose (a polyline's segments, a sampled curve's polygon)
// are owned.
struct Piece {
  // What the solvers use, whether the geometry is borrowed or held in owned. Moving a Piece when
  // its vector grows keeps this pointer good, because a unique_ptr hands over its object without
  // relocating it.
  const AcGeCurve2d* geom = nullptr;
  std::unique_ptr<AcGeCurve2d> owned;
  double a = 0.0;
  double b = 1.0;
  // Marks a polygon side standing in for a curve, so its hits are starting values that compute()
  // must refine.
  bool approx = false;
  // False means a circular arc: piecePair() picks its static_cast by this flag alone, so a new
  // kind of piece needs handling there too.
  bool isLinear = false;
  double global(double local) const { return a + b * local; }
  bool linear() const { return isLinear; }
};

void addPiece(std::vector<Piece>& out, const AcGeCurve2d& geom, double a, double b, bool linear) {
  out.push_back({&geom, nullptr, a, b, false, linear});
}

void addOwnedPiece(std::vector<Piece>& out, std::unique_ptr<AcGeCurve2d> geom, double a, double b, bool approx) {
  const AcGeCurve2d* borrowed = geom.get();
  out.push_back({borrowed, std::move(geom), a, b, approx, true});
}

// Appends the pieces of c, where a and b map c's own parameter to that of the outermost curve.
// Composites recurse with an adjusted a, so nesting works to any depth. Lines, arcs and the
// members of a composite are borrowed, so they must outlive the list.
void decompose(const AcGeCurve2d& c, double a, double b, std::vector<Piece>& out, const AcGeTol& tol) {
  const bool linear = c.isKindOf(AcGe::kLinearEnt2d);
  if (linear || c.type() == AcGe::kCircArc2d) {
    addPiece(out, c, a, b, linear);
    return;
  }
  if (c.type() == AcGe::kPolyline2d) {
    const auto& pl = static_cast<const AcGePolyline2d&>(c);
    // With one knot per point the knots are the parameters; otherwise the point's index serves as
    // its parameter.
    const bool own = pl.numKnots() == pl.numFitPoints();
    for (int i = 0; i + 1 < pl.numFitPoints(); ++i) {
      // A segment runs from 0 to 1 locally, so its scale is the knot span. With a = 0, b = 1 and
      // knots 2 and 5, the piece gets a = 2 and b = 3, and local 0.5 maps to 3.5.
      const double k0 = own ? pl.knots()[i] : i, k1 = own ? pl.knots()[i + 1] : i + 1;
      addOwnedPiece(out, std::make_unique<AcGeLineSeg2d>(pl.fitPointAt(i), pl.fitPointAt(i + 1)), a + b * k0,
                    b * (k1 - k0), false);
    }
    return;
  }
  if (c.type() == AcGe::kCompositeCrv2d) {
    const auto& cc = static_cast<const AcGeCompositeCurve2d&>(c);
    for (int i = 0; i < cc.numCurves(); ++i)
      decompose(*cc.curveAt(i), a + b * cc.localToGlobalParam(0.0, i), b, out, tol);
    return;
  }
  // Any other curve: a fine polygon; its hits are refined on the curve.
  AcGeInterval iv;
  c.getInterval(iv);
  // Sampling needs two finite ends, so an unbounded curve of another kind adds no pieces and
  // yields no results.
  if (!iv.isBounded()) return;
  AcGePoint2dArray pts;
  AcGeDoubleArray params;
  // The polygon may be coarse, since it only has to supply starting values for refine(). A
  // tolerance of 1e-9 samples to 1e-5, and one of 1e-10 or less to the floor of 1e-6.
  c.getSamplePoints(iv.lowerBound(), iv.upperBound(), std::max(tol.equalPoint() * 1e4, 1e-6), pts, params);
  for (int i = 0; i + 1 < pts.length(); ++i)
    addOwnedPiece(out, std::make_unique<AcGeLineSeg2d>(pts[i], pts[i + 1]), a + b * params[i],
                  b * (params[i + 1] - params[i]), true);
}

// The unclamped parameter of p on a linear entity.
double lineParam(const AcGeLinearEnt2d& l, const AcGePoint2d& p) {
  const AcGeVector2d v = l.directionVector();
  const double vv = v.lengthSqrd();
  // Projects p on the direction, in units of that vector's length. A zero direction answers 0
  // instead of dividing by zero.
  return vv > 0.0 ? (p - l.pointOnLine()).dotProduct(v) / vv : 0.0;
}

void bounds(const AcGeCurve2d& c, double& lo, double& hi) {
  AcGeInterval iv;
  c.getInterval(iv);
  lo = iv.isBoundedBelow() ? iv.lowerBound() : -kIntersectInf;
  hi = iv.isBoundedAbove() ? iv.upperBound() : kIntersectInf;
}

// A single meeting point of two pieces, before global() turns its parameters into those of the
// whole curves.
struct RawHit {
  AcGePoint2d p;
  double t1, t2;  // local parameters
};
// A shared stretch of two pieces. Both ranges run from low to high even when the pieces run
// against each other; that fact is carried by same.
struct RawOverlap {
  double a1, b1, a2, b2;  // local ranges
  bool same;
};

void linearPair(const AcGeLinearEnt2d& l1, const AcGeLinearEnt2d& l2, const AcGeTol& tol, std::vector<RawHit>& hits,
                std::vector<RawOverlap>& overlaps) {
  // isColinearTo's test of parallel vectors, told once: parallel pieces not
  // on one line have no crossing (intersectWith would answer none).
  const bool parallel = l1.directionVector().isParallelTo(l2.directionVector(), tol);
  // Collinear pieces are compared as ranges of l1's parameter: the ends of l2 are projected on l1
  // and the two ranges intersected.
  if (parallel && AcGeLine2d(l1.pointOnLine(), l1.directionVector()).isOn(l2.pointOnLine(), tol)) {
    double lo1, hi1, lo2, hi2;
    bounds(l1, lo1, hi1);
    bounds(l2, lo2, hi2);
    const bool same = l1.directionVector().dotProduct(l2.directionVector()) > 0.0;
    // An infinite end cannot be evaluated, so it is mapped by direction: the low end of an
    // opposite line lies at plus infinity on l1.
    const double e0 = std::isinf(lo2) ? (same ? -kIntersectInf : kIntersectInf) : lineParam(l1, l2.evalPoint(lo2));
    const double e1 = std::isinf(hi2) ? (same ? kIntersectInf : -kIntersectInf) : lineParam(l1, l2.evalPoint(hi2));
    // Take l1 from (0,0) to (10,0) and l2 from (15,0) to (5,0), each with parameters 0 to 1. The
    // ends of l2 fall at 1.5 and 0.5, so the shared range on l1 is 0.5 to 1, which is 0.5 to 1 on
    // l2 as well, with same false.
    const double t0 = std::max(lo1, std::min(e0, e1)), t1 = std::min(hi1, std::max(e0, e1));
    const double len = l1.directionVector().length();
    // Multiplying by len turns parameter differences into distances, which is what the tolerance
    // measures. A gap wider than the tolerance means the pieces do not meet.
    if (!(len > 0.0) || t1 < t0 - tol.equalPoint() / len) return;
    // Pieces that merely touch end to end give a point, not an overlap of no length.
    if ((t1 - t0) * len <= tol.equalPoint()) {
      const AcGePoint2d p = l1.evalPoint(t0);
      hits.push_back({p, t0, l2.paramOf(p, tol)});
      return;
    }
    if (std::isinf(t0) || std::isinf(t1)) {
      const double f0 = std::isinf(t0) ? t0 : lineParam(l2, l1.evalPoint(t0));
      const double f1 = std::isinf(t1) ? t1 : lineParam(l2, l1.evalPoint(t1));
      overlaps.push_back({t0, t1, std::min(f0, f1), std::max(f0, f1), same});
      return;
    }
    const double f0 = lineParam(l2, l1.evalPoint(t0)), f1 = lineParam(l2, l1.evalPoint(t1));
    overlaps.push_back({t0, t1, std::min(f0, f1), std::max(f0, f1), same});
    return;
  }
  AcGePoint2d p;
  if (!parallel && l1.intersectWith(l2, p, tol)) hits.push_back({p, l1.paramOf(p, tol), l2.paramOf(p, tol)});
}

// The world (counter-clockwise) angle of an arc's parameter and back.
double worldAngle(const AcGeCircArc2d& a, double t) {
  // A clockwise arc's parameter grows against the world angle, hence the sign change.
  return a.refVec().angle() + (a.isClockWise() ? -t : t);
}

// Arcs on different circles are left to the circle intersection. Arcs on the same circle are
// compared as angular ranges, which can share up to two separate stretches.
void arcPair(const AcGeCircArc2d& a1, const AcGeCircArc2d& a2, const AcGeTol& tol, std::vector<RawHit>& hits,
             std::vector<RawOverlap>& overlaps) {
  namespace d = vlt::ge::detail;
  const bool sameCircle =
      a1.center().isEqualTo(a2.center(), tol) && std::fabs(a1.radius() - a2.radius()) <= tol.equalPoint();
  if (!sameCircle) {
    int n = 0;
    AcGePoint2d p[2];
    a1.intersectWith(a2, n, p[0], p[1], tol);
    for (int i = 0; i < n; ++i) hits.push_back({p[i], a1.paramOf(p[i], tol), a2.paramOf(p[i], tol)});
    return;
  }
  const double r = a1.radius();
  // Below this radius the tolerance would span an angle of a radian or more, and a zero radius
  // would divide by zero.
  if (!(r > tol.equalPoint())) return;
  const double tolAngle = tol.equalPoint() / r;
  // Counter-clockwise world ranges [w0, w0 + sweep].
  auto range = [](const AcGeCircArc2d& a, double& w0, double& sweep) {
    sweep = a.endAng() - a.startAng();
    // The range must begin at its lowest world angle, which for a clockwise arc is its end: with
    // the reference at angle 0 and parameters 0 to 1, the world angles run from 0 down to -1.
    w0 = d::wrapAngle(a.isClockWise() ? worldAngle(a, a.endAng()) : worldAngle(a, a.startAng()));
  };
  double u0, us, v0, vs;
  range(a1, u0, us);
  range(a2, v0, vs);
  // Takes a world angle back to the arc's own parameter, undoing worldAngle().
  auto paramAt = [&](const AcGeCircArc2d& a, double w) {
    const double local = a.isClockWise() ? a.refVec().angle() - w : w - a.refVec().angle();
    double t = a.startAng();
    if (!d::angleInRange(local, a.startAng(), a.endAng(), tolAngle, t)) {
      // Just outside by rounding: the nearer end.
      const double off = d::wrapAngle(local - a.endAng());
      // The offset is measured onward from the arc's end: under half a turn the end is nearer,
      // beyond that the start.
      t = off < AcGe::kPi ? a.endAng() : a.startAng();
    }
    return t;
  };
  // Ranges that cross the zero angle meet only after a full turn is added or taken away. Starting
  // at 6.0 with sweep 1.0 and at 0.2 with sweep 0.5, they miss each other unshifted, but one turn
  // moves the second to about 6.48 to 6.98, inside the first. Ranges 0 to 4 and 3 to 7 share 3 to
  // 4 unshifted and 0 to about 0.72 one turn back.
  for (double shift : {-AcGe::k2Pi, 0.0, AcGe::k2Pi}) {
    const double s0 = v0 + shift;
    const double lo = std::max(u0, s0), hi = std::min(u0 + us, s0 + vs);
    if (hi < lo - tolAngle) continue;
    // A touch at one angle becomes a point. Two full circles with the same start also touch this
    // way at both shifted turns; compute() later drops those points, as they lie in the overlap
    // found unshifted.
    if (hi - lo <= tolAngle) {
      const AcGePoint2d p = a1.center() + AcGeVector2d(std::cos(lo), std::sin(lo)) * r;
      hits.push_back({p, a1.paramOf(p, tol), a2.paramOf(p, tol)});
      continue;
    }
    const double p1a = paramAt(a1, lo), p1b = paramAt(a1, hi);
    const double p2a = paramAt(a2, lo), p2b = paramAt(a2, hi);
    // The ends are sorted because lo and hi come out reversed as parameters of a clockwise arc.
    overlaps.push_back({std::min(p1a, p1b), std::max(p1a, p1b), std::min(p2a, p2b), std::max(p2a, p2b),
                        a1.isClockWise() == a2.isClockWise()});
  }
}

void piecePair(const Piece& p1, const Piece& p2, const AcGeTol& tol, std::vector<RawHit>& hits,
               std::vector<RawOverlap>& overlaps) {
  if (p1.linear() && p2.linear()) {
    linearPair(static_cast<const AcGeLinearEnt2d&>(*p1.geom), static_cast<const AcGeLinearEnt2d&>(*p2.geom), tol,
               hits, overlaps);
  } else if (!p1.linear() && !p2.linear()) {
    arcPair(static_cast<const AcGeCircArc2d&>(*p1.geom), static_cast<const AcGeCircArc2d&>(*p2.geom), tol, hits,
            overlaps);
  } else {
    // The arc always leads the call below, so the parameters are put back in the order of p1 and
    // p2 when the hit is stored.
    const bool arcFirst = !p1.linear();
    const auto& arc = static_cast<const AcGeCircArc2d&>(arcFirst ? *p1.geom : *p2.geom);
    const auto& line = static_cast<const AcGeLinearEnt2d&>(arcFirst ? *p2.geom : *p1.geom);
    int n = 0;
    AcGePoint2d p[2];
    arc.intersectWith(line, n, p[0], p[1], tol);
    for (int i = 0; i < n; ++i) {
      const double ta = arc.paramOf(p[i], tol), tl = line.paramOf(p[i], tol);
      hits.push_back({p[i], arcFirst ? ta : tl, arcFirst ? tl : ta});
    }
  }
}

// Counts the pairs that passed the box and side tests, over all threads. Relaxed ordering is
// enough because no other data depends on the count.
std::atomic<long> piecePairsWorked{0};

// An unbounded (or half-bounded) linear piece as a point and unit normal,
// to tell bounded pieces that lie wholly on one side of it: such a piece
// keeps more than the margin from every point of the line, so the pair can
// give neither a crossing nor an overlap within the tolerance.
struct SideTest {
  // While false, apart() answers false and the pair is solved in full, so a piece that cannot be
  // tested costs time but loses no result.
  bool usable = false;
  AcGePoint2d point;
  AcGeVector2d normal;
  double margin = 0.0;

  SideTest() = default;
  SideTest(const Piece& piece, const AcGeTol& tol) {
    if (!piece.linear()) return;
    const auto& line = static_cast<const AcGeLinearEnt2d&>(*piece.geom);
    const AcGeVector2d v = line.directionVector();
    const double length = v.length();
    if (!(length > 0.0) || !std::isfinite(length)) return;
    point = line.pointOnLine();
    // Unit length makes the dot product in apart() a signed distance that can be compared with the
    // margin.
    normal = AcGeVector2d(-v.y / length, v.x / length);
    margin = 10.0 * tol.equalPoint();
    usable = std::isfinite(point.x) && std::isfinite(point.y) && margin > 0.0;
  }
  bool apart(const AcGeBoundBlock2d& box) const {
    if (!usable || box.isEmpty()) return false;
    const AcGePoint2d lo = box.minPoint(), hi = box.maxPoint();
    const AcGePoint2d corners[4] = {lo, {hi.x, lo.y}, {lo.x, hi.y}, hi};
    int above = 0, below = 0;
    for (const AcGePoint2d& c : corners) {
      // The slack grows with the coordinates. For a tolerance of 1e-10 the margin is 1e-9, but
      // with all four coordinates near 1e6 the rounding share is about 1.4e-8 and decides.
      const double d = (c - point).dotProduct(normal);
      // Beyond what rounding can make of a distance at these coordinates.
      const double slack = margin + 16.0 * std::numeric_limits<double>::epsilon() *
                                        (std::fabs(c.x) + std::fabs(c.y) + std::fabs(point.x) + std::fabs(point.y));
      if (d > slack) ++above;
      else if (d < -slack) ++below;
    }
    // A box is convex, so four corners on one side put all of it there. A corner within the slack
    // counts for neither side and keeps the pair.
    return above == 4 || below == 4;
  }
};

// Newton steps on c1(t1) = c2(t2).
void refine(const AcGeCurve2d& c1, const AcGeCurve2d& c2, double& t1, double& t2) {
  for (int it = 0; it < 20; ++it) {
    AcGeVector2dArray d1, d2;
    const AcGePoint2d q1 = c1.evalPoint(t1, 1, d1), q2 = c2.evalPoint(t2, 1, d2);
    const AcGeVector2d f = q1 - q2;
    if (f.length() < 1e-15) break;
    // Zero when the tangents are parallel or one vanishes; the step is then undefined and the
    // parameters reached so far are kept.
    const double det = -d1[0].crossProduct(d2[0]);
    if (!(std::fabs(det) > 0.0)) break;
    // [d1, -d2] (dt1, dt2) = -f
    const double dt1 = -(f.crossProduct(-d2[0])) / det;
    const double dt2 = -(d1[0].crossProduct(f)) / det;
    t1 += dt1;
    t2 += dt2;
  }
}

}  // namespace

long vlt::ge::detail::curvePiecePairsWorked() { return piecePairsWorked.load(std::memory_order_relaxed); }

AcGeCurveCurveInt2d::AcGeCurveCurveInt2d(const AcGeCurve2d& c1, const AcGeCurve2d& c2, const AcGeTol& tol) {
  set(c1, c2, tol);
}

AcGeCurveCurveInt2d::AcGeCurveCurveInt2d(const AcGeCurve2d& c1, const AcGeCurve2d& c2, const AcGeInterval& r1,
                                         const AcGeInterval& r2, const AcGeTol& tol) {
  set(c1, c2, r1, r2, tol);
}

// Without given ranges, each curve is searched over its whole interval.
AcGeCurveCurveInt2d& AcGeCurveCurveInt2d::set(const AcGeCurve2d& c1, const AcGeCurve2d& c2, const AcGeTol& tol) {
  AcGeInterval r1, r2;
  c1.getInterval(r1);
  c2.getInterval(r2);
  return set(c1, c2, r1, r2, tol);
}

AcGeCurveCurveInt2d& AcGeCurveCurveInt2d::set(const AcGeCurve2d& c1, const AcGeCurve2d& c2, const AcGeInterval& r1,
                                              const AcGeInterval& r2, const AcGeTol& tol) {
  // The curves are kept by address, and getPointOnCurve1() and getPointOnCurve2() use them later,
  // so they must outlive this object or its next set().
  m_curve1 = &c1;
  m_curve2 = &c2;
  m_range1 = r1;
  m_range2 = r2;
  m_tol = tol;
  compute();
  return *this;
}

namespace {

// The working lists of one intersection, kept per thread with their room
// for the next one (a drawing intersects many lines with one outline).
struct Scratch {
  // The boxes, open flags and side tests run parallel to these lists, with entry i describing
  // piece i.
  std::vector<Piece> pieces1, pieces2;
  std::vector<AcGeBoundBlock2d> box1, box2;
  std::vector<char> open1, open2;
  std::vector<SideTest> side1, side2;
  std::vector<RawHit> hits;
  std::vector<RawOverlap> overlaps;
  AcGeVector2dArray derivatives1, derivatives2;
  bool busy = false;
};

}  // namespace

void AcGeCurveCurveInt2d::compute() {
  m_points.clear();
  m_overlaps.clear();
  // With a curve unset the results stay empty, the old ones having been cleared just above.
  if (!m_curve1 || !m_curve2) return;
  // A curve whose own geometry intersects curves while being decomposed
  // would find the lists in use: it gets lists of its own.
  thread_local Scratch kept;
  std::unique_ptr<Scratch> own;
  Scratch& w = kept.busy ? *(own = std::make_unique<Scratch>()) : kept;
  // Runs on every way out, exceptions included. The pieces are cleared because they point into
  // this call's curves; being declared after own, it runs while those lists still exist.
  struct Release {
    Scratch& w;
    ~Release() {
      w.pieces1.clear();
      w.pieces2.clear();
      w.busy = false;
    }
  } release{w};
  // Set before decompose(), which is where a nested intersection could begin.
  w.busy = true;
  // Most intersections find a point or two: room for a few at once.
  if (m_points.capacity() == 0) m_points.reserve(4);
  std::vector<Piece>& pieces1 = w.pieces1;
  std::vector<Piece>& pieces2 = w.pieces2;
  pieces1.clear();
  pieces2.clear();
  decompose(*m_curve1, 0.0, 1.0, pieces1, m_tol);
  decompose(*m_curve2, 0.0, 1.0, pieces2, m_tol);
  const AcGeInterval r1(m_range1), r2(m_range2);
  auto inRange = [](const AcGeInterval& r, double t) {
    AcGeInterval slack = r;
    // The slack grows with the parameter: at least 1e-9 near 0 and 1e-7 at 99.
    slack.setTolerance(std::max(r.tolerance(), 1e-9 * (1.0 + std::fabs(t))));
    return slack.contains(t);
  };
  // Boxes once per piece; unbounded pieces meet everything but the bounded
  // pieces wholly beside them (the side test).
  auto boxes = [&](const std::vector<Piece>& pieces, std::vector<AcGeBoundBlock2d>& out, std::vector<char>& open,
                   std::vector<SideTest>& sides) {
    out.clear();
    open.clear();
    sides.clear();
    for (const Piece& p : pieces) {
      open.push_back(!p.geom->isBounded());
      // An open piece gets an empty placeholder box, so that the indices stay aligned.
      out.push_back(open.back() ? AcGeBoundBlock2d() : p.geom->boundBlock());
      sides.emplace_back(open.back() ? SideTest(p, m_tol) : SideTest());
    }
  };
  boxes(pieces1, w.box1, w.open1, w.side1);
  boxes(pieces2, w.box2, w.open2, w.side2);
  const std::vector<AcGeBoundBlock2d>& box1 = w.box1;
  const std::vector<AcGeBoundBlock2d>& box2 = w.box2;
  const std::vector<char>& open1 = w.open1;
  const std::vector<char>& open2 = w.open2;
  // One pair's findings at a time, their room kept for the next pair.
  std::vector<RawHit>& hits = w.hits;
  std::vector<RawOverlap>& overlaps = w.overlaps;
  for (std::size_t i = 0; i < pieces1.size(); ++i)
    for (std::size_t j = 0; j < pieces2.size(); ++j) {
      const Piece& a = pieces1[i];
      const Piece& b = pieces2[j];
      bool meet = open1[i] || open2[j] || !box1[i].isDisjoint(box2[j], m_tol);
      // The side test needs one open piece and one box. Two open pieces are always solved, and two
      // bounded ones were already settled by their boxes.
      if (meet && open1[i] != open2[j])
        meet = open1[i] ? !w.side1[i].apart(box2[j]) : !w.side2[j].apart(box1[i]);
      if (meet) {
        piecePairsWorked.fetch_add(1, std::memory_order_relaxed);
        hits.clear();
        overlaps.clear();
        piecePair(a, b, m_tol, hits, overlaps);
        for (const RawHit& h : hits) {
          double g1 = a.global(h.t1), g2 = b.global(h.t2);
          AcGePoint2d p = h.p;
          if (a.approx || b.approx) {
            // The starting values lie on the polygon, so the steps run on the whole original
            // curves with global parameters, and the point is taken anew from the first curve.
            refine(*m_curve1, *m_curve2, g1, g2);
            p = m_curve1->evalPoint(g1);
          }
          // Checked after refining, because the steps can carry a parameter across the end of a
          // range.
          if (!inRange(r1, g1) || !inRange(r2, g2)) continue;
          // Neighbouring pieces both report a crossing at their common vertex. Points are compared
          // by place, not by parameter, and the first one found stays.
          const bool dup = std::any_of(m_points.begin(), m_points.end(),
                                       [&](const Hit& x) { return x.point.isEqualTo(p, m_tol); });
          if (!dup) m_points.push_back({p, g1, g2, false});
        }
        for (const RawOverlap& o : overlaps) {
          double lo1 = a.global(o.a1), hi1 = a.global(o.b1), lo2 = b.global(o.a2), hi2 = b.global(o.b2);
          AcGeInterval i1, i2;
          AcGeInterval o1(lo1, hi1), o2(lo2, hi2);
          // Clips the overlap to the requested ranges, and drops it when either curve has nothing
          // left.
          if (!r1.intersectWith(o1, i1) || !r2.intersectWith(o2, i2)) continue;
          m_overlaps.push_back({i1, i2, o.same});
        }
      }
    }
  // Join overlaps that continue one another (pieces of one polyline or composite).
  std::sort(m_overlaps.begin(), m_overlaps.end(),
            [](const Overlap& x, const Overlap& y) { return x.range1.lowerBound() < y.range1.lowerBound(); });
  std::vector<Overlap> joined;
  const double pt = 1e-9;
  for (const Overlap& o : m_overlaps) {
    if (!joined.empty()) {
      Overlap& last = joined.back();
      const bool cont1 = std::fabs(o.range1.lowerBound() - last.range1.upperBound()) <= pt;
      // On the second curve the next stretch may follow or precede. First ranges 0 to 1 and 1 to
      // 2, with second ranges 4 to 5 and 3 to 4 in the opposite direction, join into 0 to 2 and 3
      // to 5.
      const bool cont2 = std::fabs(o.range2.lowerBound() - last.range2.upperBound()) <= pt ||
                         std::fabs(o.range2.upperBound() - last.range2.lowerBound()) <= pt;
      if (cont1 && cont2 && o.sameDirection == last.sameDirection) {
        last.range1.set(last.range1.lowerBound(), o.range1.upperBound());
        last.range2.set(std::min(last.range2.lowerBound(), o.range2.lowerBound()),
                        std::max(last.range2.upperBound(), o.range2.upperBound()));
        continue;
      }
    }
    joined.push_back(o);
  }
  // Must come before points are removed, since that step tests them against the joined ranges.
  m_overlaps = std::move(joined);
  // Points inside an overlap belong to it.
  m_points.erase(std::remove_if(m_points.begin(), m_points.end(),
                                [&](const Hit& h) {
                                  return std::any_of(m_overlaps.begin(), m_overlaps.end(), [&](const Overlap& o) {
                                    // Both parameters must lie in the same overlap. A point where
                                    // just one curve passes through the stretch is a separate
                                    // meeting and stays.
                                    return inRange(o.range1, h.param1) && inRange(o.range2, h.param2);
                                  });
                                }),
                 m_points.end());
  // Tangency is judged with a fixed direction tolerance of 1e-8, whatever the caller's own
  // tolerance for vectors is.
  const AcGeTol tangentTol(m_tol.equalPoint(), 1e-8);
  for (Hit& h : m_points) {
    AcGeVector2dArray& d1 = w.derivatives1;
    AcGeVector2dArray& d2 = w.derivatives2;
    d1.removeAll();
    d2.removeAll();
    m_curve1->evalPoint(h.param1, 1, d1);
    m_curve2->evalPoint(h.param2, 1, d2);
    h.tangential = d1[0].isParallelTo(d2[0], tangentTol);
  }
  // From here index i counts the points along the first curve.
  orderWrt1();
}

void AcGeCurveCurveInt2d::getIntRanges(AcGeInterval& range1, AcGeInterval& range2) const {
  range1 = m_range1;
  range2 = m_range2;
}

// An index out of range gives a default point, so check it against numIntPoints() where that
// matters.
AcGePoint2d AcGeCurveCurveInt2d::intPoint(int i) const {
  return i >= 0 && i < numIntPoints() ? m_points[static_cast<std::size_t>(i)].point : AcGePoint2d();
}

bool AcGeCurveCurveInt2d::getIntParams(int i, double& param1, double& param2) const {
  // On failure the outputs are left as they were.
  if (i < 0 || i >= numIntPoints()) return false;
  param1 = m_points[static_cast<std::size_t>(i)].param1;
  param2 = m_points[static_cast<std::size_t>(i)].param2;
  return true;
}

bool AcGeCurveCurveInt2d::getPointOnCurve1(int i, AcGePointOnCurve2d& point) const {
  double p1, p2;
  if (!m_curve1 || !getIntParams(i, p1, p2)) return false;
  point.setCurve(*m_curve1).setParameter(p1);
  return true;
}

bool AcGeCurveCurveInt2d::getPointOnCurve2(int i, AcGePointOnCurve2d& point) const {
  double p1, p2;
  if (!m_curve2 || !getIntParams(i, p1, p2)) return false;
  point.setCurve(*m_curve2).setParameter(p2);
  return true;
}

// An index out of range answers false here and in isTransversal(), so one is not simply the
// negation of the other.
bool AcGeCurveCurveInt2d::isTangential(int i) const {
  return i >= 0 && i < numIntPoints() && m_points[static_cast<std::size_t>(i)].tangential;
}

bool AcGeCurveCurveInt2d::isTransversal(int i) const {
  return i >= 0 && i < numIntPoints() && !m_points[static_cast<std::size_t>(i)].tangential;
}

// The same tolerance holds for all points, so the index is ignored.
double AcGeCurveCurveInt2d::intPointTol(int) const { return m_tol.equalPoint(); }

bool AcGeCurveCurveInt2d::overlapDirection() const {
  // Speaks for the first overlap alone, and false can also mean that there is none.
  return !m_overlaps.empty() && m_overlaps.front().sameDirection;
}

bool AcGeCurveCurveInt2d::getOverlapRanges(int i, AcGeInterval& range1, AcGeInterval& range2) const {
  if (i < 0 || i >= overlapCount()) return false;
  range1 = m_overlaps[static_cast<std::size_t>(i)].range1;
  range2 = m_overlaps[static_cast<std::size_t>(i)].range2;
  return true;
}

// Exchanges the roles of the curves in the stored results. Tangency is the same either way round,
// but the points need sorting again because param1 now belongs to the other curve.
AcGeCurveCurveInt2d& AcGeCurveCurveInt2d::changeCurveOrder() {
  std::swap(m_curve1, m_curve2);
  std::swap(m_range1, m_range2);
  for (Hit& h : m_points) std::swap(h.param1, h.param2);
  for (Overlap& o : m_overlaps) std::swap(o.range1, o.range2);
  return orderWrt1();
}

namespace {
// A stable sort: by insertion for the few points most intersections find
// (the library's stable sort takes a buffer from the heap).
template <class Points, class Less>
void sortStably(Points& points, Less less) {
  if (points.size() > 16) {
    std::stable_sort(points.begin(), points.end(), less);
    return;
  }
  for (std::size_t i = 1; i < points.size(); ++i) {
    // The swap needs a strict less, so equal points never pass each other, which keeps the sort
    // stable.
    for (std::size_t j = i; j > 0 && less(points[j], points[j - 1]); --j) std::swap(points[j], points[j - 1]);
  }
}
}  // namespace

AcGeCurveCurveInt2d& AcGeCurveCurveInt2d::orderWrt1() {
  sortStably(m_points, [](const Hit& a, const Hit& b) { return a.param1 < b.param1; });
  return *this;
}

// Changes which point an index refers to, so indices taken earlier no longer apply. The order
// lasts until the next reordering, swap or set().
AcGeCurveCurveInt2d& AcGeCurveCurveInt2d::orderWrt2() {
  sortStably(m_points, [](const Hit& a, const Hit& b) { return a.param2 < b.param2; });
  return *this;
}
