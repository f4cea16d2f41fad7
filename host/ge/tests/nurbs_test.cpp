/*
 * Checks spatial NURBS curves against independent answers: a hand-written Bernstein form, circle
 * geometry, integrated lengths and a plain reference tessellation. Two subclasses count
 * evaluations by overriding one evalPoint overload each, which lets the tests see whether a length
 * was kept or a test point skipped, not just whether the numbers agree. The tessellation tests
 * demand exactly equal coordinates and parameters, so a shortcut may save work but may not change
 * the output. The remaining tests cover interpolation, conversions, invalid definitions and knot
 * vectors.
 */
#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "testing.h"

namespace nurbs_test {

namespace {

// Lets a test write its points as a braced list; the array is filled one append at a time, so the
// order of the list is the order of the control or fit points.
AcGePoint3dArray pts3(std::initializer_list<AcGePoint3d> l) {
  AcGePoint3dArray a;
  for (const auto& p : l) a.append(p);
  return a;
}

AcGeKnotVector knots(std::initializer_list<double> l) {
  AcGeDoubleArray a;
  for (double k : l) a.append(k);
  return AcGeKnotVector(a);
}

// The cubic Bezier curve with these control points, by its Bernstein form.
struct Bezier {
  AcGePoint3d p[4];
  AcGePoint3d at(double t) const {
    const double s = 1 - t;
    return AcGePoint3d::kOrigin + p[0].asVector() * (s * s * s) + p[1].asVector() * (3 * s * s * t) +
           p[2].asVector() * (3 * s * t * t) + p[3].asVector() * (t * t * t);
  }
  // First derivative: three times the quadratic Bernstein blend of the differences of neighbouring
  // points. The middle factor 6st is 3 times 2st.
  AcGeVector3d d1(double t) const {
    const double s = 1 - t;
    return (p[1] - p[0]) * (3 * s * s) + (p[2] - p[1]) * (6 * s * t) + (p[3] - p[2]) * (3 * t * t);
  }
  // Second derivative: a and b are the second differences of the control points, blended linearly
  // and multiplied by 3 * 2 = 6.
  AcGeVector3d d2(double t) const {
    const AcGeVector3d a = (p[2] - p[1]) - (p[1] - p[0]);
    const AcGeVector3d b = (p[3] - p[2]) - (p[2] - p[1]);
    return a * (6 * (1 - t)) + b * (6 * t);
  }
};

TEST(NurbCurve3d, CubicMatchesTheBernsteinForm) {
  const Bezier bz{{{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}}};
  // Four equal knots at each end and none between leave a single span, on which the cubic B-spline
  // is exactly the Bezier curve of the same four points.
  const AcGeNurbCurve3d c(3, knots({0, 0, 0, 0, 1, 1, 1, 1}), pts3({bz.p[0], bz.p[1], bz.p[2], bz.p[3]}));
  ASSERT_TRUE(c.isValid());
  for (double t : {0.0, 0.1, 0.25, 0.5, 0.8, 1.0}) {
    AcGeVector3dArray d;
    // Asking for two derivatives fills d with the first at index 0 and the second at index 1. The
    // point must agree with the overload that computes no derivatives, which is checked next.
    const AcGePoint3d p = c.evalPoint(t, 2, d);
    EXPECT_TRUE(near3(p, bz.at(t), 1e-12)) << t;
    EXPECT_TRUE(near3(c.evalPoint(t), bz.at(t), 1e-12)) << t;
    ASSERT_EQ(d.length(), 2);
    EXPECT_TRUE(near3(d[0], bz.d1(t), 1e-12)) << t;
    EXPECT_TRUE(near3(d[1], bz.d2(t), 1e-12)) << t;
  }
}

TEST(NurbCurve3d, CircleFromAnArcIsExact) {
  struct Case {
    AcGeCircArc3d arc;
    // Expected length, radius times sweep, worked out apart from the curve: the second case has
    // radius 1 and runs from 0.3 to 2.0, which gives 1.7.
    double length;
  };
  const Case cases[] = {
      {AcGeCircArc3d({1, 2, 3}, AcGeVector3d(0, 0, 1), 2.5), 2 * kPi * 2.5},
      {AcGeCircArc3d({0, 0, 0}, AcGeVector3d(1, 1, 1), AcGeVector3d(1, -1, 0), 1, 0.3, 2.0), 1.7},
      {AcGeCircArc3d({0, 0, 0}, AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0), 4, 0, kPi), 4 * kPi},
  };
  for (const auto& c : cases) {
    const AcGeNurbCurve3d n(c.arc);
    ASSERT_TRUE(n.isValid());
    // A polynomial spline cannot follow a circle exactly, so the converted curve must carry
    // weights.
    EXPECT_TRUE(n.isRational());
    AcGeInterval iv;
    n.getInterval(iv);
    EXPECT_NEAR(n.length(iv.lowerBound(), iv.upperBound()), c.length, 1e-9);
    EXPECT_TRUE(near3(n.startPoint(), c.arc.startPoint(), 1e-12));
    EXPECT_TRUE(near3(n.endPoint(), c.arc.endPoint(), 1e-12));
    for (int i = 0; i <= 20; ++i) {
      const double t = iv.lowerBound() + iv.length() * i / 20;
      AcGeVector3dArray d;
      const AcGePoint3d p = n.evalPoint(t, 1, d);
      EXPECT_NEAR(p.distanceTo(c.arc.center()), c.arc.radius(), 1e-12);
      // On a circle the tangent is square to the radius and to the plane's normal. The parameter
      // need not run evenly with the angle, so only the direction of the derivative is tested, not
      // its length.
      EXPECT_TRUE(d[0].isPerpendicularTo(p - c.arc.center(), AcGeTol(1e-9, 1e-9)));
      EXPECT_TRUE(d[0].isPerpendicularTo(c.arc.normal(), AcGeTol(1e-9, 1e-9)));
    }
  }
  // Closest points on the NURBS circle lie along the radius.
  const AcGeNurbCurve3d circle(AcGeCircArc3d({0, 0, 0}, AcGeVector3d(0, 0, 1), 2));
  // The point drops to (3, 3, 0) in the circle's plane, and the radius 2 towards it ends at 2 /
  // sqrt(2) = sqrt(2) in x and y.
  EXPECT_TRUE(near3(circle.closestPointTo({3, 3, 1}), {std::sqrt(2.0), std::sqrt(2.0), 0}, 1e-9));
  EXPECT_NEAR(circle.distanceTo({0, 5, 0}), 3, 1e-9);
  EXPECT_TRUE(circle.isClosed());
}

TEST(NurbCurve3d, KnotInsertionSplitAndReverseKeepTheShape) {
  // Five control points of degree 3 need 5 + 3 + 1 = 9 knots: four at each end and one inner knot
  // at 1, so the curve has two spans.
  const AcGeNurbCurve3d c(3, knots({0, 0, 0, 0, 1, 2, 2, 2, 2}), pts3({{0, 0, 0}, {1, 3, 0}, {2, -1, 1}, {4, 2, 0}, {5, 0, 0}}),
                          [] {
                            AcGeDoubleArray w;
                            for (double x : {1.0, 2.0, 0.5, 1.0, 1.5}) w.append(x);
                            return w;
                          }());
  ASSERT_TRUE(c.isValid());
  AcGeNurbCurve3d refined = c;
  // The knot 1.0 is already there and becomes a double one, while 0.5 and 1.7 are new. Each
  // insertion adds one control point and must leave the points of the curve where they were.
  refined.insertKnot(0.5).insertKnot(1.0).insertKnot(1.7);
  EXPECT_EQ(refined.numControlPoints(), c.numControlPoints() + 3);
  for (int i = 0; i <= 40; ++i) {
    const double t = 2.0 * i / 40;
    EXPECT_TRUE(near3(refined.evalPoint(t), c.evalPoint(t), 1e-12)) << t;
  }
  AcGeCurve3d* a = nullptr;
  AcGeCurve3d* b = nullptr;
  c.getSplitCurves(0.7, a, b);
  ASSERT_TRUE(a && b);
  // The pieces keep the parameters of the whole curve, 0 to 0.7 and 0.7 to 2, so the same t can be
  // asked of a piece and of the original.
  for (double t : {0.0, 0.3, 0.7}) EXPECT_TRUE(near3(a->evalPoint(t), c.evalPoint(t), 1e-12));
  for (double t : {0.7, 1.2, 2.0}) EXPECT_TRUE(near3(b->evalPoint(t), c.evalPoint(t), 1e-12));
  EXPECT_NEAR(a->length(0, 0.7) + b->length(0.7, 2), c.length(0, 2), 1e-9);
  delete a;
  delete b;
  // Splitting at the end leaves nothing on one side, so no pieces are made. Both pointers still
  // hold the deleted curves' addresses here, and the check needs the call to set them to null.
  c.getSplitCurves(2.0, a, b);
  EXPECT_TRUE(a == nullptr && b == nullptr);
  AcGeNurbCurve3d rev = c;
  rev.reverseParam();
  // Reversal keeps the range 0 to 2 and mirrors it, so what was at t is now at 2 - t.
  for (double t : {0.0, 0.4, 1.3, 2.0}) EXPECT_TRUE(near3(rev.evalPoint(2.0 - t), c.evalPoint(t), 1e-12));
  // paramAtLength against the integrated length.
  const double half = c.length(0, 2) / 2;
  const double t = c.paramAtLength(0, half);
  EXPECT_NEAR(c.length(0, t), half, 1e-8);
  // Backwards from the end, and every length asked again after a change of
  // the curve measures the changed curve.
  const double back = c.paramAtLength(2, half, false);
  EXPECT_NEAR(c.length(back, 2), half, 1e-8);
  const double whole = c.length(0, 2);
  AcGeNurbCurve3d changed = c;
  changed.transformBy(AcGeMatrix3d::scaling(2.0));
  EXPECT_NEAR(changed.length(0, 2), 2.0 * whole, 1e-8);
  // Assigning over a curve whose own length was just measured must not leave that doubled length
  // behind.
  changed = c;
  EXPECT_NEAR(changed.length(0, 2), whole, 1e-12);
  // The curve starts at its first control point, so it now has to climb from 5 units higher in z,
  // which lengthens it by well over 1.
  changed.setControlPointAt(0, changed.controlPointAt(0) + AcGeVector3d(0, 0, 5));
  EXPECT_GT(changed.length(0, 2), whole + 1.0);
  changed = c;
  changed.reverseParam();
  EXPECT_NEAR(changed.length(0, 2), whole, 1e-9);
}

// Counts the evaluations with derivatives (what lengths integrate).
class CountingNurb : public AcGeNurbCurve3d {
 public:
  using AcGeNurbCurve3d::AcGeNurbCurve3d;
  using AcGeNurbCurve3d::evalPoint;
  AcGePoint3d evalPoint(double param, int numDeriv, AcGeVector3dArray& derivatives) const override {
    ++evaluations;
    return AcGeNurbCurve3d::evalPoint(param, numDeriv, derivatives);
  }
  // Mutable because evalPoint is const. The tests set it back to zero before a stretch they want
  // to measure.
  mutable int evaluations = 0;
};

TEST(NurbCurve3d, TheWholeLengthStaysKeptThroughASearchAlongTheCurve) {
  CountingNurb c(pts3({{0, 0, 0}, {1, 1, 0}, {3, 1, 0}, {4, 3, 1}, {6, 2, 1}}));
  ASSERT_TRUE(c.isValid());
  const double s = c.startParam(), e = c.endParam();
  const double whole = c.length(s, e);
  // Shows that the counter does see the integration; without this the zero expected further down
  // would prove nothing.
  EXPECT_GT(c.evaluations, 0);
  // The search integrates its steps' pieces; the whole length asked again
  // is the one kept, and the search's answer is where the half lies.
  const double t = c.paramAtLength(s, 0.5 * whole);
  c.evaluations = 0;
  // Exact equality is right here, since a kept value is handed back and not integrated anew. The
  // counter is cleared after the search, so it covers this call alone.
  EXPECT_EQ(c.length(s, e), whole);
  EXPECT_EQ(c.evaluations, 0);
  EXPECT_NEAR(c.length(s, t), 0.5 * whole, 1e-8);
  EXPECT_GT(c.evaluations, 0) << "a length not asked before is integrated";
  // A change forgets the kept length.
  c.setControlPointAt(1, c.controlPointAt(1) + AcGeVector3d(0, 0, 2));
  c.evaluations = 0;
  EXPECT_GT(c.length(s, e), whole);
  EXPECT_GT(c.evaluations, 0);
}

// Counts the evaluations of points alone (what tessellating takes).
class PointCountingNurb : public AcGeNurbCurve3d {
 public:
  using AcGeNurbCurve3d::AcGeNurbCurve3d;
  using AcGeNurbCurve3d::evalPoint;
  // Only the overload without derivatives is counted; the call goes on to the base class, so the
  // curve's numbers do not change.
  AcGePoint3d evalPoint(double param) const override {
    ++evaluations;
    return AcGeNurbCurve3d::evalPoint(param);
  }
  mutable int evaluations = 0;
};

// The chord tessellation tested at every piece's thirds and middle, all
// three evaluated, as the points to draw are defined.
void chordPointsByEveryTest(const AcGeCurve3d& c, double from, double to, double eps, AcGePoint3dArray& pts,
                            AcGeDoubleArray& params) {
  // Distance from q to the segment a-b, not to the endless line: s is clamped to 0 to 1. A chord
  // of no length, as between the ends of a closed piece, would divide by zero, so the distance to
  // a is taken instead.
  auto dist = [](const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& q) {
    const AcGeVector3d ab = b - a;
    const double l2 = ab.lengthSqrd();
    if (!(l2 > 0.0)) return (q - a).length();
    const double s = std::clamp((q - a).dotProduct(ab) / l2, 0.0, 1.0);
    return (q - (a + ab * s)).length();
  };
  // Takes itself as its first argument, because a lambda held in an auto variable cannot name
  // itself in its own body.
  auto piece = [&](auto&& self, double a, const AcGePoint3d& pa, double b, const AcGePoint3d& pb, int depth) -> void {
    const double m1 = a + (b - a) / 3.0, m2 = a + 2.0 * (b - a) / 3.0, m = 0.5 * (a + b);
    const AcGePoint3d q1 = c.evalPoint(m1), q2 = c.evalPoint(m2), qm = c.evalPoint(m);
    // The middle alone would not do: an S-shaped piece can cross its chord there, at distance 0,
    // and still bulge to both sides at the thirds.
    const double d = std::max({dist(pa, pb, q1), dist(pa, pb, q2), dist(pa, pb, qm)});
    // The depth limit ends the halving even when eps can never be met. Only the end point is
    // added, as the start was already added by the piece before, so no joint appears twice.
    if (depth <= 0 || d <= eps) {
      pts.append(pb);
      params.append(b);
      return;
    }
    // The middle point already evaluated becomes the shared end of both halves, and the left half
    // goes first to keep the parameters in order along the curve.
    self(self, a, pa, m, qm, depth - 1);
    self(self, m, qm, b, pb, depth - 1);
  };
  AcGePoint3d pa = c.evalPoint(from);
  pts.append(pa);
  params.append(from);
  double a = from;
  for (int i = 1; i <= 8; ++i) {
    // The last of the eight starting pieces takes the given end itself, so rounding in the
    // division cannot move the final parameter. With the first point this gives at least 9 points.
    const double b = i == 8 ? to : from + (to - from) * i / 8;
    const AcGePoint3d pb = c.evalPoint(b);
    piece(piece, a, pa, b, pb, 16);
    a = b;
    pa = pb;
  }
}

TEST(NurbCurve3d, TessellatingEvaluatesOnlyThePointsItsTestsNeed) {
  // A weightless curve answers the very numbers of the same curve with
  // weights of 1.
  const AcGePoint3dArray ctrl = pts3({{0, 0, 0}, {1.3, 2.1, 0}, {3.7, -1.9, 0.4}, {4.1, 3.3, 1}, {6.9, 2.2, -1}, {7.5, 0, 0}});
  const AcGeKnotVector kv = knots({0, 0, 0, 0, 0.31, 0.7, 1.1, 1.1, 1.1, 1.1});
  PointCountingNurb plain(3, kv, ctrl);
  AcGeDoubleArray ones;
  for (int i = 0; i < ctrl.length(); ++i) ones.append(1.0);
  const AcGeNurbCurve3d weighted(3, kv, ctrl, ones);
  ASSERT_TRUE(weighted.isRational());
  for (int i = 0; i <= 1000; ++i) {
    const double t = 1.1 * i / 1000.0;
    const AcGePoint3d a = plain.evalPoint(t), b = weighted.evalPoint(t);
    // Compared with == and no tolerance: blending with weights of 1 and dividing by 1 must not
    // change a single coordinate.
    ASSERT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z) << "at " << t;
  }
  // The same points at the same parameters as testing every piece at all
  // three points, with fewer evaluations, for fine and coarse tolerances,
  // a weighted curve among them.
  AcGeDoubleArray weights;
  for (double w : {1.0, 0.5, 2.0, 1.0, 0.7, 1.0}) weights.append(w);
  PointCountingNurb rational(3, kv, ctrl, weights);
  for (PointCountingNurb* c : {&plain, &rational})
    for (double eps : {1e-5, 1e-3, 0.05, 10.0}) {
      AcGePoint3dArray want, got;
      AcGeDoubleArray wantParams, gotParams;
      c->evaluations = 0;
      chordPointsByEveryTest(*c, 0.0, 1.1, eps, want, wantParams);
      // The count for the plain method, which is the yardstick for the counts below; the counter
      // is then cleared for the curve's own tessellation.
      const int every = c->evaluations;
      c->evaluations = 0;
      c->getSamplePoints(0.0, 1.1, eps, got, gotParams);
      ASSERT_EQ(got.length(), want.length()) << eps;
      for (int i = 0; i < got.length(); ++i) {
        ASSERT_EQ(gotParams[i], wantParams[i]) << eps << " " << i;
        ASSERT_TRUE(got[i].x == want[i].x && got[i].y == want[i].y && got[i].z == want[i].z) << eps << " " << i;
      }
      // Pieces not halved need all three; each halving saves about a third
      // (and pieces of the weightless curve its control points show flat
      // need none).
      if (want.length() > 50) {
        // Less than 70 percent. With many kept pieces L there are about as many halved ones, so
        // the plain method takes near 6L evaluations. If a halved piece needs only its middle,
        // that falls to about 4L, two thirds.
        EXPECT_LT(c->evaluations * 10, every * 7) << eps << ": " << c->evaluations << " of " << every;
      } else if (want.length() > 9) {
        EXPECT_LT(c->evaluations, every) << eps;
      } else {
        // At 9 points none of the eight starting pieces was halved, so there may be nothing to
        // save and an equal count is accepted.
        EXPECT_LE(c->evaluations, every) << eps;
      }
    }
}

// Pieces of a weightless spline that its control points show to lie within
// the distance of their chord are kept without evaluating their test
// points; the points drawn stay those of the test itself (the curve's
// generic tessellation), to the bit, whatever the degree, the knots, the
// place and the size of the curve and the distance asked.
TEST(NurbCurve3d, PiecesKeptByTheControlPointsAreThePiecesTheTestKeeps) {
  struct Case {
    const char* what;
    int degree;
    std::vector<double> knots;
    std::vector<AcGePoint3d> ctrl;
  };
  const std::vector<AcGePoint3d> wave = {{0, 0, 0}, {1.3, 2.1, 0}, {3.7, -1.9, 0.4}, {4.1, 3.3, 1},
                                         {6.9, 2.2, -1}, {7.5, 0, 0}, {9.1, 0.4, 0.2}};
  // Scales the wave about the origin first and then shifts it, so the shift is not itself scaled.
  const auto moved = [&](const AcGeVector3d& by, double scale) {
    std::vector<AcGePoint3d> out;
    for (const AcGePoint3d& p : wave) out.push_back(AcGePoint3d::kOrigin + p.asVector() * scale + by);
    return out;
  };
  const std::vector<Case> cases = {
      {"cubic", 3, {0, 0, 0, 0, 0.31, 0.7, 0.9, 1.1, 1.1, 1.1, 1.1}, wave},
      {"cubic with a double knot", 3, {0, 0, 0, 0, 0.5, 0.5, 0.8, 1, 1, 1, 1}, wave},
      {"cubic with a triple knot (a corner)", 3, {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1}, wave},
      {"cubic, not clamped", 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, wave},
      {"cubic far from the origin", 3, {0, 0, 0, 0, 0.31, 0.7, 0.9, 1.1, 1.1, 1.1, 1.1},
       moved(AcGeVector3d(3e7, -2e7, 1e6), 1.0)},
      {"cubic of a millionth's size", 3, {0, 0, 0, 0, 0.31, 0.7, 0.9, 1.1, 1.1, 1.1, 1.1},
       moved(AcGeVector3d(1, 1, 0), 1e-6)},
      {"cubic of huge coordinates", 3, {0, 0, 0, 0, 0.31, 0.7, 0.9, 1.1, 1.1, 1.1, 1.1},
       moved(AcGeVector3d(), 1e120)},
      {"cubic with coincident points", 3, {0, 0, 0, 0, 0.2, 0.4, 0.6, 1, 1, 1, 1},
       {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {2, 1, 0}, {2, 1, 0}, {4, 0, 0}, {5, 3, 0}}},
      {"straight pieces", 1, {0, 0, 1, 2, 3, 4, 5, 6, 6}, wave},
      {"quadratic", 2, {0, 0, 0, 1, 2, 3, 4, 5, 5, 5}, wave},
      {"quartic", 4, {0, 0, 0, 0, 0, 1, 2, 3, 3, 3, 3, 3}, wave},
      {"quintic", 5, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, {wave.begin(), wave.begin() + 6}},
  };
  for (const Case& c : cases) {
    AcGeDoubleArray k;
    for (double v : c.knots) k.append(v);
    AcGePoint3dArray ctrl;
    for (const AcGePoint3d& p : c.ctrl) ctrl.append(p);
    PointCountingNurb curve(c.degree, AcGeKnotVector(k), ctrl);
    ASSERT_TRUE(curve.isValid()) << c.what;
    const double s = curve.startParam(), e = curve.endParam();
    // The distance between the first and fourth control points stands for the size of the curve.
    // The positive tolerances are multiplied by it, so 1e-2 asks for similar fineness of a tiny
    // curve and a huge one.
    const double size = curve.controlPointAt(0).distanceTo(curve.controlPointAt(3));
    for (double eps : {0.0, -1.0, 1e-6, 1e-4, 1e-2, 0.3, 100.0}) {
      // The default distance (none asked) halves a huge curve to the
      // deepest pieces everywhere: its own distances show that well enough.
      if (!(eps > 0.0) && size > 1e6) continue;
      // Zero and negative values are passed on as they are, since they ask for the default
      // distance and must not become a scaled one.
      const double asked = eps > 0.0 ? eps * size : eps;
      // The whole range, an inner stretch whose ends need not fall on knots, and the whole range
      // backwards, where the parameters decrease.
      for (const auto& [from, to] : {std::pair{s, e}, std::pair{s + 0.3 * (e - s), s + 0.6 * (e - s)}, std::pair{e, s}}) {
        AcGePoint3dArray want, got;
        AcGeDoubleArray wantParams, gotParams;
        // Naming the base class bypasses the NURBS override and runs the generic tessellation on
        // the same object, which gives the reference points.
        curve.AcGeCurve3d::getSamplePoints(from, to, asked, want, wantParams);
        curve.evaluations = 0;
        curve.getSamplePoints(from, to, asked, got, gotParams);
        ASSERT_EQ(got.length(), want.length()) << c.what << " " << eps;
        for (int i = 0; i < got.length(); ++i) {
          ASSERT_EQ(gotParams[i], wantParams[i]) << c.what << " " << eps << " " << i;
          ASSERT_TRUE(got[i].x == want[i].x && got[i].y == want[i].y && got[i].z == want[i].z)
              << c.what << " " << eps << " " << i;
        }
      }
    }
  }
  // The fine tessellation of a cubic evaluates far fewer points.
  AcGePoint3dArray waveArray;
  for (const AcGePoint3d& p : wave) waveArray.append(p);
  PointCountingNurb cubic(3, knots({0, 0, 0, 0, 0.31, 0.7, 0.9, 1.1, 1.1, 1.1, 1.1}), waveArray);
  AcGePoint3dArray pts;
  AcGeDoubleArray params;
  cubic.AcGeCurve3d::getSamplePoints(0.0, 1.1, 1e-4, pts, params);
  // The generic method still evaluates through the virtual evalPoint, so the subclass counts its
  // points too.
  const int every = cubic.evaluations;
  cubic.evaluations = 0;
  cubic.getSamplePoints(0.0, 1.1, 1e-4, pts, params);
  // The control points must spare more than half of the evaluations on this curve.
  EXPECT_LT(cubic.evaluations * 2, every) << cubic.evaluations << " of " << every;
}

// Random weightless cubics (knots on a grid, so some repeat; bends of every
// size down to none; places and sizes from a millionth to a billion; fine
// and coarse distances): the points and parameters the control points'
// bound leaves are those of the curve's generic tessellation, to the bit.
TEST(NurbCurve3d, RandomCubicsTessellateAsTheGenericTestDoes) {
  // A fixed seed draws the same curves on each run, so the index n printed on failure leads back
  // to the same curve.
  std::mt19937 random(131);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> count(4, 12), grid(1, 6), pick(0, 9);
  for (int n = 0; n < 300; ++n) {
    const int points = count(random);
    // The inner term maps -1 to 1 onto 0 to 1, so the exponent runs from -6 to 9; a draw of 0
    // gives 10 to the 1.5, about 32.
    const double size = std::pow(10.0, 15.0 * (0.5 * unit(random) + 0.5) - 6.0);
    const AcGeVector3d at(unit(random) * size * 100.0, unit(random) * size * 100.0, unit(random) * size);
    AcGePoint3dArray ctrl;
    for (int i = 0; i < points; ++i) {
      // Some flat, some points repeated, so a span may bend not at all.
      const double z = pick(random) < 3 ? 0.0 : unit(random) * size;
      // The test for i > 0 keeps last() from being asked of an empty array.
      const bool again = pick(random) < 2 && i > 0;
      const AcGePoint3d p = again ? ctrl.last() : AcGePoint3d(unit(random) * size, unit(random) * size, z) + at;
      ctrl.append(p);
    }
    AcGeDoubleArray k;
    // Four knots at the start, points - 4 inner ones and four at the end make points + 4, the
    // count a cubic needs.
    for (int i = 0; i < 4; ++i) k.append(0.0);
    double last = 0.0;
    for (int i = 0; i < points - 4; ++i) {
      // A step of zero repeats the knot before it, which lowers the smoothness there and can leave
      // a corner or a break.
      last += pick(random) < 2 ? 0.0 : grid(random) * 0.125;
      k.append(last);
    }
    // This step is at least 0.125, so the end lies past the last inner knot and the range is never
    // empty.
    last += grid(random) * 0.125;
    for (int i = 0; i < 4; ++i) k.append(last);
    PointCountingNurb curve(3, AcGeKnotVector(k), ctrl);
    if (!curve.isValid()) continue;
    // The exponent runs from -5 to -1, so the distance is between a hundred-thousandth and a tenth
    // of the size.
    const double eps = size * std::pow(10.0, -1.0 - 4.0 * (0.5 * unit(random) + 0.5));
    AcGePoint3dArray want, got;
    AcGeDoubleArray wantParams, gotParams;
    curve.AcGeCurve3d::getSamplePoints(0.0, last, eps, want, wantParams);
    curve.getSamplePoints(0.0, last, eps, got, gotParams);
    ASSERT_EQ(got.length(), want.length()) << n;
    for (int i = 0; i < got.length(); ++i) {
      ASSERT_EQ(gotParams[i], wantParams[i]) << n << " " << i;
      ASSERT_TRUE(got[i].x == want[i].x && got[i].y == want[i].y && got[i].z == want[i].z) << n << " " << i;
    }
  }
}

TEST(NurbCurve3d, FitPointInterpolationPassesThroughThePoints) {
  const AcGePoint3dArray fit = pts3({{0, 0, 0}, {1, 1, 0}, {3, 1, 0}, {4, 3, 1}, {6, 2, 1}});
  const AcGeNurbCurve3d free(fit);
  ASSERT_TRUE(free.isValid());
  EXPECT_EQ(free.degree(), 3);
  EXPECT_EQ(free.numFitPoints(), 5);
  // The same points with the directions at both ends given; the curve has to pass through the
  // points all the same.
  const AcGeNurbCurve3d tangents(fit, AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0));
  ASSERT_TRUE(tangents.isValid());
  for (const AcGeNurbCurve3d* c : {&free, &tangents}) {
    for (const auto& p : fit) {
      EXPECT_TRUE(c->isOn(p, AcGeTol(1e-9, 1e-9)));
    }
    EXPECT_TRUE(near3(c->startPoint(), fit.first(), 1e-12));
    EXPECT_TRUE(near3(c->endPoint(), fit.last(), 1e-12));
  }
  AcGeVector3dArray d;
  tangents.evalPoint(tangents.startParam(), 1, d);
  // Only the direction of the end derivative is compared; its length is left open.
  EXPECT_TRUE(d[0].isCodirectionalTo(AcGeVector3d(0, 1, 0), AcGeTol(1e-9, 1e-9)));
  tangents.evalPoint(tangents.endParam(), 1, d);
  EXPECT_TRUE(d[0].isCodirectionalTo(AcGeVector3d(1, 0, 0), AcGeTol(1e-9, 1e-9)));
  // Two points: the straight line; coincident points collapse.
  const AcGeNurbCurve3d line(pts3({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}}));
  EXPECT_EQ(line.degree(), 1);
  EXPECT_TRUE(near3(line.evalPoint(1), {1, 0, 0}));
  const AcGeNurbCurve3d single(pts3({{1, 1, 1}}));
  // One point makes no curve, yet evaluating it must still answer with that point, even at an
  // arbitrary parameter such as 3.
  EXPECT_FALSE(single.isValid());
  EXPECT_TRUE(near3(single.evalPoint(3), {1, 1, 1}));
}

TEST(NurbCurve3d, ConversionsAndInvalidDefinitions) {
  const AcGeNurbCurve3d seg(AcGeLineSeg3d({1, 1, 1}, AcGePoint3d(3, 1, 1)));
  EXPECT_TRUE(near3(seg.evalPoint(0.25), {1.5, 1, 1}));
  EXPECT_NEAR(seg.length(0, 1), 2, 1e-12);
  AcGePoint3dArray pl = pts3({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  const AcGeNurbCurve3d poly(AcGePolyline3d{pl});
  // Whole parameters fall on the vertices, so 1.5 is the middle of the second segment, from (1, 0,
  // 0) to (1, 1, 0).
  EXPECT_TRUE(near3(poly.evalPoint(1.5), {1, 0.5, 0}));
  // Wrong knot count, negative weight, degree 0: defined answers, no NaN.
  const AcGeNurbCurve3d badKnots(3, knots({0, 0, 1, 1}), pts3({{1, 2, 3}, {2, 2, 2}, {0, 0, 0}, {5, 5, 5}}));
  EXPECT_FALSE(badKnots.isValid());
  EXPECT_TRUE(near3(badKnots.evalPoint(0.5), {1, 2, 3}));
  EXPECT_EQ(badKnots.length(0, 1), 0.0);
  AcGeDoubleArray w;
  w.append(1);
  w.append(-1);
  const AcGeNurbCurve3d badWeight(1, knots({0, 0, 1, 1}), pts3({{0, 0, 0}, {1, 0, 0}}), w);
  EXPECT_FALSE(badWeight.isValid());
  AcGeVector3dArray d;
  badWeight.evalPoint(0.5, 2, d);
  // An invalid curve still fills as many derivatives as were asked, so callers may index the array
  // without checking validity first.
  EXPECT_EQ(d.length(), 2);
  EXPECT_FALSE(std::isnan(d[0].x));
  int degree = 0;
  // Both start as true so that the false values expected below can only come from the call.
  bool rational = true, periodic = true;
  AcGeKnotVector k;
  AcGePoint3dArray cp;
  AcGeDoubleArray ww;
  seg.getDefinitionData(degree, rational, periodic, k, cp, ww);
  EXPECT_EQ(degree, 1);
  EXPECT_FALSE(rational);
  EXPECT_FALSE(periodic);
  // Two control points of degree 1 need 2 + 1 + 1 = 4 knots, and a curve without weights hands
  // back an empty weight array.
  EXPECT_EQ(k.length(), 4);
  EXPECT_EQ(cp.length(), 2);
  EXPECT_TRUE(ww.isEmpty());
}

TEST(KnotVector, MultiplicityAndDistinctKnots) {
  // The knots 2 and 2 + 1e-12 differ by less than the tolerance 1e-9 and count as one value. That
  // leaves 0, 1, 2 and 3 with multiplicities 3, 1, 2 and 3, and three intervals between them.
  const AcGeKnotVector k = knots({0, 0, 0, 1, 2, 2 + 1e-12, 3, 3, 3});
  EXPECT_EQ(k.multiplicityAt(0), 3);
  EXPECT_EQ(k.multiplicityAt(2.0), 2);  // within the knot tolerance
  AcGeDoubleArray d;
  AcGeIntArray m;
  k.getDistinctKnots(d, &m);
  ASSERT_EQ(d.length(), 4);
  EXPECT_EQ(m[0], 3);
  EXPECT_EQ(m[2], 2);
  EXPECT_EQ(k.numIntervals(), 3);
  AcGeKnotVector r = k;
  r.reverse();
  // Reversal mirrors each knot in the range 0 to 3, so index 3 of 9 comes from index 5: 3 - (2 +
  // 1e-12) = 1 - 1e-12. The tight tolerance shows that the near-equal knots are mirrored and not
  // merged.
  EXPECT_NEAR(r[3], 1 - 1e-12, 1e-15);
  EXPECT_EQ(AcGeKnotVector::globalKnotTolerance, 1e-9);
}

}  // namespace

}  // namespace nurbs_test
