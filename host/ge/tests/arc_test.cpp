/*
 * Checks 2D and 3D circular arcs against results worked out by hand, from construction and
 * evaluation to intersections, closest points, transforms and fillets. Many tests run a table of
 * cases through one loop, with a label printed where a failure would be hard to place.
 * Intersection points are accepted in either order. Tests build their own arcs and share only
 * constants, so they do not depend on running order.
 */
#include <cmath>

#include "testing.h"

namespace {

// The coordinates at 45 degrees on a unit circle are both 1 / r2.
const double r2 = std::sqrt(2.0);

// The bulge is the tangent of a quarter of the sweep, positive for counter-clockwise. The radius
// follows as chord * (1 + b * b) / (4 * |b|): a chord of 2 with b = tan(pi / 8), about 0.4142,
// gives 2 * 1.1716 / 1.6569, about 1.4142.
TEST(CircArc2d, BulgeFormMatchesClosedForms) {
  struct Case {
    AcGePoint2d p, q;
    double bulge;
    AcGePoint2d center;
    double radius;
    bool clockwise;
    AcGePoint2d mid;  // the point half way along the arc
  };
  // A positive bulge puts the arc below a chord running along +X. The centre lies above the chord
  // for a quarter circle, on it for a half, and below it once the sweep passes a half turn.
  const Case cases[] = {
      {{0, 0}, {2, 0}, 1, {1, 0}, 1, false, {1, -1}},    // half circle, counter-clockwise
      {{0, 0}, {2, 0}, -1, {1, 0}, 1, true, {1, 1}},     // half circle, clockwise
      {{0, 0}, {2, 0}, std::tan(kPi / 8), {1, 1}, r2, false, {1, 1 - r2}},  // quarter circle
      {{1, 0}, {0, 1}, std::tan(kPi / 8), {0, 0}, 1, false, {1 / r2, 1 / r2}},
      {{0, 0}, {2, 0}, std::tan(3 * kPi / 8), {1, -1}, r2, false, {1, -1 - r2}},  // three quarters
  };
  for (const auto& c : cases) {
    const AcGeCircArc2d arc(c.p, c.q, c.bulge, false);
    EXPECT_TRUE(near2(arc.center(), c.center, 1e-12));
    EXPECT_NEAR(arc.radius(), c.radius, 1e-12);
    EXPECT_EQ(arc.isClockWise(), c.clockwise);
    EXPECT_TRUE(near2(arc.startPoint(), c.p, 1e-12));
    EXPECT_TRUE(near2(arc.endPoint(), c.q, 1e-12));
    // The arc and the rest of its circle share centre, radius and end points; only the middle
    // point tells them apart.
    EXPECT_TRUE(near2(arc.evalPoint(0.5 * (arc.startAng() + arc.endAng())), c.mid, 1e-12));
    EXPECT_NEAR(arc.bulge(), c.bulge, 1e-12);
    // The sweep is four times the arc tangent of the bulge, so a half circle of radius 1 gives 4 *
    // pi / 4 = pi.
    EXPECT_NEAR(arc.length(arc.startAng(), arc.endAng()), c.radius * 4 * std::atan(std::fabs(c.bulge)), 1e-12);
  }
  const AcGeCircArc2d flat({0, 0}, AcGePoint2d(2, 0), 0.0, false);
  EXPECT_EQ(flat.radius(), 0.0);  // straight: degenerate, no NaN
  EXPECT_FALSE(std::isnan(flat.center().x));
}

TEST(CircArc2d, ThreePointsAndOtherConstructors) {
  // The middle point decides the direction. Both arcs here pass through (0, 1), and swapping the
  // ends turns a counter-clockwise run into a clockwise one.
  const AcGeCircArc2d ccw(AcGePoint2d(1, 0), AcGePoint2d(0, 1), AcGePoint2d(-1, 0));
  EXPECT_TRUE(near2(ccw.center(), {0, 0}));
  EXPECT_NEAR(ccw.radius(), 1, 1e-15);
  EXPECT_FALSE(ccw.isClockWise());
  EXPECT_NEAR(ccw.endAng() - ccw.startAng(), kPi, 1e-12);
  const AcGeCircArc2d cw(AcGePoint2d(-1, 0), AcGePoint2d(0, 1), AcGePoint2d(1, 0));
  EXPECT_TRUE(cw.isClockWise());
  // On a clockwise arc the angle grows clockwise from the start direction, so a quarter turn from
  // (-1, 0) reaches the top.
  EXPECT_TRUE(near2(cw.evalPoint(kPi / 2), {0, 1}));
  // Starts as the default arc of radius 1, so reading exactly 1 after a refused set shows that the
  // radius was not overwritten.
  AcGeCircArc2d bad;
  AcGe::ErrorCondition e;
  bad.set(AcGePoint2d(0, 0), AcGePoint2d(1, 1), AcGePoint2d(2, 2), e);
  EXPECT_EQ(e, AcGe::kLinearlyDependentArg1Arg2Arg3);
  EXPECT_NEAR(bad.radius(), 1, 0);  // unchanged
  // Two equal points are also on one line with any third, so this pins down that equality is
  // reported first.
  bad.set(AcGePoint2d(0, 0), AcGePoint2d(0, 0), AcGePoint2d(2, 2), e);
  EXPECT_EQ(e, AcGe::kEqualArg1Arg2);
  // The reference vector points up, so angle 0 is (1, 1) + 2 * (0, 1) = (1, 3); a quarter turn
  // clockwise from there leads to (3, 1).
  const AcGeCircArc2d byAngles({1, 1}, 2, 0, kPi / 2, AcGeVector2d(0, 1), true);
  EXPECT_TRUE(near2(byAngles.startPoint(), {1, 3}));
  EXPECT_TRUE(near2(byAngles.endPoint(), {3, 1}));
}

TEST(CircArc2d, IntersectionsWithLinesAndArcs) {
  const AcGeCircArc2d circle({0, 0}, 1);
  const AcGeCircArc2d upper({0, 0}, 1, 0, kPi);
  // The base class reference lets lines and segments share one column without slicing.
  struct LineCase {
    const char* what;
    const AcGeCircArc2d& arc;
    const AcGeLinearEnt2d& line;
    int n;
    AcGePoint2d a, b;
  };
  const AcGeLine2d horizontal({-5, 0.5}, AcGeVector2d(1, 0));
  const AcGeLine2d tangentLine({-5, 1}, AcGeVector2d(1, 0));
  const AcGeLine2d miss({-5, 2}, AcGeVector2d(1, 0));
  // Starts at x = 0, so of the two crossings at x = -sqrt(0.75) and sqrt(0.75) it reaches only the
  // second.
  const AcGeLineSeg2d halfSeg({0, 0.5}, AcGePoint2d(5, 0.5));
  const AcGeLine2d below({-5, -0.5}, AcGeVector2d(1, 0));
  const LineCase lines[] = {
      {"secant", circle, horizontal, 2, {-std::sqrt(0.75), 0.5}, {std::sqrt(0.75), 0.5}},
      {"tangent", circle, tangentLine, 1, {0, 1}, {}},
      {"miss", circle, miss, 0, {}, {}},
      {"segment holds one", circle, halfSeg, 1, {std::sqrt(0.75), 0.5}, {}},
      {"arc range excludes both", upper, below, 0, {}, {}},
  };
  for (const auto& c : lines) {
    // Starting from -1 means that a count of 0 must really be written by the call.
    int n = -1;
    AcGePoint2d p1, p2;
    EXPECT_EQ(c.arc.intersectWith(c.line, n, p1, p2), c.n > 0) << c.what;
    // Stops the test on a wrong count, so the points below are read only when they should have
    // been set.
    ASSERT_EQ(n, c.n) << c.what;
    if (n >= 1) {
      EXPECT_TRUE(near2(p1, c.a) || near2(p1, c.b)) << c.what;
    }
    if (n == 2) {
      EXPECT_TRUE(near2(p2, c.a) || near2(p2, c.b)) << c.what;
    }
  }
  // A whole circle holds a point of its radius at any angle, an arc only
  // within its range.
  const AcGeCircArc2d turned({0, 0}, 1, 1.0, 1.0 + 2 * kPi);
  // Covers both sides of the seam at angle 0, and angles below the turned circle's start of 1.0.
  // The point at 7.0 is the one at about 0.717, which that circle reaches only after a full turn
  // is added.
  for (double a : {0.0, 1.0, kPi, 1.5 * kPi, 2 * kPi - 1e-12, -1e-12, 7.0}) {
    const AcGePoint2d p(std::cos(a), std::sin(a));
    EXPECT_TRUE(circle.isOn(p)) << a;
    EXPECT_TRUE(turned.isOn(p)) << a;
    EXPECT_FALSE(circle.isOn(AcGePoint2d(1.1 * p.x, 1.1 * p.y))) << a;
  }
  EXPECT_TRUE(upper.isOn(AcGePoint2d(0, 1)));
  EXPECT_FALSE(upper.isOn(AcGePoint2d(0, -1)));
  struct ArcCase {
    const char* what;
    AcGeCircArc2d other;
    int n;
    AcGePoint2d a, b;
  };
  // Two unit circles with centres 1 apart meet at x = 0.5, y = +-sqrt(1 - 0.25). Identical circles
  // share endlessly many points and are expected to report 0.
  const ArcCase arcs[] = {
      {"two points", AcGeCircArc2d({1, 0}, 1), 2, {0.5, std::sqrt(0.75)}, {0.5, -std::sqrt(0.75)}},
      {"outer touch", AcGeCircArc2d({2, 0}, 1), 1, {1, 0}, {}},
      {"inner touch", AcGeCircArc2d({0.5, 0}, 0.5), 1, {1, 0}, {}},
      {"apart", AcGeCircArc2d({3, 0}, 1), 0, {}, {}},
      {"inside", AcGeCircArc2d({0.1, 0}, 0.2), 0, {}, {}},
      {"same circle overlaps", AcGeCircArc2d({0, 0}, 1), 0, {}, {}},
      {"lower arc of the other", AcGeCircArc2d({1, 0}, 1, kPi, 2 * kPi), 1, {0.5, -std::sqrt(0.75)}, {}},
  };
  for (const auto& c : arcs) {
    int n = -1;
    AcGePoint2d p1, p2;
    circle.intersectWith(c.other, n, p1, p2);
    ASSERT_EQ(n, c.n) << c.what;
    if (n >= 1) {
      EXPECT_TRUE(near2(p1, c.a) || near2(p1, c.b)) << c.what;
    }
    if (n == 2) {
      EXPECT_TRUE(near2(p2, c.a) || near2(p2, c.b)) << c.what;
    }
  }
}

TEST(CircArc2d, ClosestPointsTangentsAndBounds) {
  const AcGeCircArc2d arc({0, 0}, 2, 0, kPi / 2);
  struct Case {
    AcGePoint2d p, closest;
  };
  // Within the quarter, a point is scaled out to radius 2: (1, 0.1) has length sqrt(1.01), hence
  // the factor 2 / sqrt(1.01). Outside it the nearer end wins. The centre is equally far from the
  // whole arc, so the answer there is a convention.
  const Case cases[] = {
      {{3, 3}, {r2, r2}},
      {{1, 0.1}, {2 / std::sqrt(1.01), 0.2 / std::sqrt(1.01)}},
      {{5, -1}, {2, 0}},  {{-1, 5}, {0, 2}},
      {{0, 0}, {2, 0}},  // the centre: the start point
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(near2(arc.closestPointTo(c.p), c.closest, 1e-12));
    EXPECT_NEAR(arc.distanceTo(c.p), c.p.distanceTo(c.closest), 1e-12);
  }
  AcGeLine2d t;
  ASSERT_TRUE(arc.tangent(AcGePoint2d(r2, r2), t));
  // The tangent is square to the radius; the parallel test accepts it in either sense.
  EXPECT_TRUE(t.direction().isParallelTo(AcGeVector2d(-1, 1)));
  EXPECT_FALSE(arc.tangent(AcGePoint2d(1, 1), t));
  EXPECT_FALSE(arc.tangent(AcGePoint2d(-2, 0), t));  // on the circle, off the arc
  AcGePoint2d lo, hi;
  // The range from 45 to 135 degrees contains the top of the circle, so the upper bound is y = 2
  // there, while the other bounds come from the end points.
  AcGeCircArc2d({1, 1}, 1, kPi / 4, 3 * kPi / 4).boundBlock().getMinMaxPoints(lo, hi);
  EXPECT_TRUE(near2(lo, {1 - 1 / r2, 1 + 1 / r2}));
  EXPECT_TRUE(near2(hi, {1 + 1 / r2, 2}));
  // On radius 2, a length of pi / 2 covers an angle of pi / 4.
  EXPECT_NEAR(arc.paramAtLength(0, kPi / 2), kPi / 4, 1e-15);
  AcGeCircArc2d rev = arc;
  rev.reverseParam();
  EXPECT_TRUE(near2(rev.startPoint(), arc.endPoint()));
  EXPECT_TRUE(near2(rev.endPoint(), arc.startPoint()));
  EXPECT_FALSE(rev.isEqualTo(arc));  // same points, opposite run
  // Swapped ends would also fit the other three quarters of the circle, so the middle has to stay
  // in place.
  EXPECT_TRUE(near2(rev.evalPoint(0.5 * (rev.startAng() + rev.endAng())), {r2, r2}));
}

TEST(CircArc3d, ThreePointConventionsAndEvaluation) {
  // Points running clockwise seen from +Z: the normal comes out as -Z.
  const AcGeCircArc3d arc(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, -1, 0));
  EXPECT_TRUE(near3(arc.center(), {0, 0, 0}));
  EXPECT_NEAR(arc.radius(), 1, 1e-15);
  EXPECT_TRUE(near3(arc.normal(), {0, 0, -1}));
  EXPECT_TRUE(near3(arc.refVec(), {0, 1, 0}));
  EXPECT_EQ(arc.startAng(), 0.0);
  EXPECT_NEAR(arc.endAng(), kPi, 1e-12);
  EXPECT_TRUE(near3(arc.evalPoint(kPi / 2), {1, 0, 0}));
  // A half turn has a bulge of magnitude tan(pi / 4) = 1; the downward normal makes it negative.
  EXPECT_NEAR(vlt::ge::bulgeOf(arc), -1, 1e-12);
  // The second axis is the normal crossed with the reference vector, so a quarter turn ends at (1,
  // 2, 3) + 2 * (0, 0, -1).
  const AcGeCircArc3d tilted({1, 2, 3}, AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0), 2, 0, kPi / 2);
  EXPECT_TRUE(near3(tilted.startPoint(), {3, 2, 3}));
  EXPECT_TRUE(near3(tilted.endPoint(), {1, 2, 1}));  // Y x X = -Z
  EXPECT_NEAR(tilted.length(0, kPi / 2), kPi, 1e-15);
  AcGeVector3dArray d;
  // The array holds derivatives only, beginning with the first: 2 * (0, 0, -1) at angle 0, then
  // the second, which points back to the centre as -2 * (1, 0, 0).
  tilted.evalPoint(0, 2, d);
  EXPECT_TRUE(near3(d[0], {0, 0, -2}));
  EXPECT_TRUE(near3(d[1], {-2, 0, 0}));
  // With no reference vector or angles given, a +Z normal is expected to yield +X and a full turn.
  const AcGeCircArc3d circle({0, 0, 0}, AcGeVector3d(0, 0, 1), 3);
  EXPECT_TRUE(near3(circle.refVec(), {1, 0, 0}));
  EXPECT_TRUE(circle.isClosed());
  EXPECT_NEAR(circle.length(circle.startAng(), circle.endAng()), 6 * kPi, 1e-12);
}

TEST(CircArc3d, IntersectionsInAndAcrossThePlane) {
  const AcGeCircArc3d circle({0, 0, 0}, AcGeVector3d(0, 0, 1), 1);
  struct Case {
    const char* what;
    AcGeLine3d line;
    int n;
    AcGePoint3d a, b;
  };
  // A line crossing the plane counts only if it hits the curve itself, not the disc inside. The
  // oblique line meets the plane at (1, 1, 0), which is sqrt(2) from the centre.
  const Case cases[] = {
      {"in plane", AcGeLine3d({-3, 0, 0}, AcGeVector3d(1, 0, 0)), 2, {-1, 0, 0}, {1, 0, 0}},
      {"across at the circle", AcGeLine3d({0, 1, -1}, AcGeVector3d(0, 0, 1)), 1, {0, 1, 0}, {}},
      {"across inside", AcGeLine3d({0, 0.5, -1}, AcGeVector3d(0, 0, 1)), 0, {}, {}},
      {"parallel above", AcGeLine3d({-3, 0, 1}, AcGeVector3d(1, 0, 0)), 0, {}, {}},
      {"oblique", AcGeLine3d({1, 0, -1}, AcGeVector3d(0, 1, 1)), 0, {}, {}},
  };
  for (const auto& c : cases) {
    int n = -1;
    AcGePoint3d p1, p2;
    circle.intersectWith(c.line, n, p1, p2);
    ASSERT_EQ(n, c.n) << c.what;
    if (n >= 1) {
      EXPECT_TRUE(near3(p1, c.a) || near3(p1, c.b)) << c.what;
    }
    if (n == 2) {
      EXPECT_TRUE(near3(p2, c.a) || near3(p2, c.b)) << c.what;
    }
  }
  // Arc/arc: coplanar with opposite normals, and crossing planes.
  int n = 0;
  AcGePoint3d p1, p2;
  const AcGeCircArc3d flipped({1, 0, 0}, AcGeVector3d(0, 0, -1), AcGeVector3d(1, 0, 0), 1, 0, 2 * kPi);
  circle.intersectWith(flipped, n, p1, p2);
  ASSERT_EQ(n, 2);
  // Either of the two points may come first, so only the size of y is compared.
  EXPECT_NEAR(std::fabs(p1.y), std::sqrt(0.75), 1e-12);
  EXPECT_NEAR(p1.x, 0.5, 1e-12);
  // A vertical circle crossing the plane at (-1, 0, 0) (on the circle) and (3, 0, 0).
  const AcGeCircArc3d vertical({1, 0, 0}, AcGeVector3d(0, 1, 0), 2);
  circle.intersectWith(vertical, n, p1, p2);
  ASSERT_EQ(n, 1);
  EXPECT_TRUE(near3(p1, {-1, 0, 0}));
  // Crosses the plane at x = 4 and x = 6, both outside the unit circle. The count still holds 1
  // from the previous call, so the failing call has to reset it.
  const AcGeCircArc3d apart({5, 0, 0}, AcGeVector3d(0, 1, 0), 1);
  EXPECT_FALSE(circle.intersectWith(apart, n, p1, p2));
  EXPECT_EQ(n, 0);
}

TEST(CircArc3d, TransformsAndClosestPoints) {
  AcGeCircArc3d arc({0, 0, 0}, AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 1, 0, kPi / 2);
  // The height of 5 is dropped by projecting onto the arc's plane, then the point is pulled in to
  // radius 1.
  EXPECT_TRUE(near3(arc.closestPointTo({2, 2, 5}), {1 / r2, 1 / r2, 0}));
  EXPECT_TRUE(near3(arc.closestPointTo({-2, -1, 0}), {0, 1, 0}) || near3(arc.closestPointTo({-2, -1, 0}), {1, 0, 0}));
  EXPECT_NEAR(arc.paramOf({0, 5, 0}), kPi / 2, 1e-12);
  AcGeCircArc3d moved = arc;
  // The right-hand factor applies first: the quarter turn about X takes +Y to +Z and +Z to -Y,
  // then the scale doubles the radius.
  moved.transformBy(AcGeMatrix3d::scaling(2) * AcGeMatrix3d::rotation(kPi / 2, {1, 0, 0}));
  EXPECT_NEAR(moved.radius(), 2, 1e-12);
  EXPECT_TRUE(near3(moved.normal(), {0, -1, 0}));
  EXPECT_TRUE(near3(moved.endPoint(), {0, 0, 2}));
  AcGeCircArc3d mirrored = arc;
  mirrored.transformBy(AcGeMatrix3d::mirroring(AcGePlane::kYZPlane));
  EXPECT_TRUE(near3(mirrored.startPoint(), {-1, 0, 0}));
  EXPECT_TRUE(near3(mirrored.endPoint(), {0, 1, 0}));
  // Mirroring reverses the run as seen from +Z, so the normal flips to keep angles growing from
  // start to end.
  EXPECT_TRUE(near3(mirrored.normal(), {0, 0, -1}));
  AcGeCircArc3d rev = arc;
  rev.reverseParam();
  EXPECT_TRUE(near3(rev.startPoint(), arc.endPoint()));
  EXPECT_TRUE(near3(rev.endPoint(), arc.startPoint()));
  EXPECT_TRUE(near3(rev.evalPoint(0.5 * (rev.startAng() + rev.endAng())), {1 / r2, 1 / r2, 0}));
  AcGeCurve3d* a = nullptr;
  AcGeCurve3d* b = nullptr;
  arc.getSplitCurves(kPi / 4, a, b);
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(near3(static_cast<AcGeCircArc3d*>(a)->endPoint(), {1 / r2, 1 / r2, 0}));
  // The two pieces are allocated by getSplitCurves and belong to the caller.
  delete a;
  delete b;
  AcGePoint3d lo, hi;
  // A circle reaches radius * sqrt(1 - n * n) along an axis, n being the unit normal's component
  // there. The normal (1, 0, 1) has 1 / r2 along X and Z and 0 along Y.
  AcGeCircArc3d({0, 0, 0}, AcGeVector3d(1, 0, 1), 1).boundBlock().getMinMaxPoints(lo, hi);
  EXPECT_TRUE(near3(hi, {1 / r2, 1, 1 / r2}));
  AcGeLine3d t;
  EXPECT_TRUE(arc.tangent(AcGePoint3d(0, 1, 0), t));
  EXPECT_TRUE(t.direction().isParallelTo(AcGeVector3d::kXAxis));
  // Three points on the quarter must lead to the same arc as centre, axes and angles do.
  EXPECT_TRUE(arc.isEqualTo(AcGeCircArc3d(AcGePoint3d(1, 0, 0), AcGePoint3d(1 / r2, 1 / r2, 0), AcGePoint3d(0, 1, 0))));
}

}  // namespace

namespace {

TEST(CircArc3d, FilletOfARadiusBetweenALineAndAnArc) {
  // A line along x up to the origin, then an arc about (5, 0) turning down.
  const AcGeLineSeg3d line(AcGePoint3d(-10, 0, 0), AcGePoint3d(0, 0, 0));
  const AcGeCircArc3d arc(AcGePoint3d(5, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5.0, kPi, 1.5 * kPi);
  AcGeCircArc3d fillet;
  double p1 = 0.0;
  double p2 = 0.0;
  bool ok = false;
  fillet.set(line, arc, 1.0, p1, p2, ok);
  ASSERT_TRUE(ok);
  // The fillet's centre lies 1 below the line and 5 + 1 = 6 from the arc's centre, so (5 - x)^2 +
  // 1 = 36 and x is about -0.916.
  const double x = 5.0 - std::sqrt(35.0);
  EXPECT_TRUE(near3(fillet.center(), AcGePoint3d(x, -1, 0)));
  EXPECT_DOUBLE_EQ(fillet.radius(), 1.0);
  EXPECT_TRUE(near3(fillet.startPoint(), AcGePoint3d(x, 0, 0)));
  // The touching point is on the line between the two centres, 5 of the 6 units away from the
  // arc's centre.
  const AcGePoint3d onArc = AcGePoint3d(5, 0, 0) + (AcGePoint3d(x, -1, 0) - AcGePoint3d(5, 0, 0)) * (5.0 / 6.0);
  EXPECT_TRUE(near3(fillet.endPoint(), onArc));
  // Two arcs of the fillet circle join the touching points; the shorter one is wanted.
  EXPECT_LT(fillet.endAng() - fillet.startAng(), kPi);
  // The parameter on the segment runs from 0 to 1 over its length of 10, giving about 0.908 here.
  EXPECT_NEAR(p1, (x + 10.0) / 10.0, 1e-9);
  EXPECT_TRUE(near3(arc.evalPoint(p2), onArc));
  // The other way round: the arc first, the fillet starts on it.
  AcGeCircArc3d back;
  back.set(arc, line, 1.0, p1, p2, ok);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(near3(back.startPoint(), onArc));
  EXPECT_TRUE(near3(back.endPoint(), AcGePoint3d(x, 0, 0)));
}

TEST(CircArc3d, FilletFailsWithoutATangentArc) {
  const AcGeLineSeg3d a(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  const AcGeLineSeg3d parallel(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0));
  const AcGeCircArc3d arc(AcGePoint3d(5, 0, 0), AcGeVector3d::kZAxis, 1.0);
  // Given an unusual centre so that the last check can tell whether a refused set touched it.
  AcGeCircArc3d fillet(AcGePoint3d(7, 7, 0), AcGeVector3d::kZAxis, 2.0);
  double p1 = 0.0;
  double p2 = 0.0;
  bool ok = true;
  fillet.set(a, parallel, 0.5, p1, p2, ok);  // no common plane from two parallels
  EXPECT_FALSE(ok);
  fillet.set(a, arc, 0.0, p1, p2, ok);
  EXPECT_FALSE(ok);
  // A fillet of 0.1 outside the circle would touch the line no earlier than x = 5 - sqrt(1.1 * 1.1
  // - 0.1 * 0.1), about 3.90, while the segment stops at 1.
  fillet.set(a, arc, 0.1, p1, p2, ok);  // the segment ends before any fillet could touch it
  EXPECT_FALSE(ok);
  EXPECT_TRUE(near3(fillet.center(), AcGePoint3d(7, 7, 0)));
}

}  // namespace
