/*
 * Exercises planes, intervals and bounding boxes through small cases with results known by hand.
 * The plane tests build one plane in several ways, then check that its normal, distances, foot
 * points and axes agree with each other, and that degenerate input is reported by isValid. The
 * interval and box tests cover touching, tolerance, empty and reversed bounds, where an
 * off-by-a-little error would otherwise go unseen.
 */
#include <cmath>
#include <cstring>

#include "testing.h"

namespace {

TEST(Plane, ConstructionsAndDistances) {
  struct Case {
    const char* what;
    AcGePlane plane;
    AcGeVector3d normal;
    AcGePoint3d probe;
    // Positive on the side the normal points to, negative on the other.
    double signedDistance;
  };
  // The sign of each normal follows from the input order: axes Y then X give -Z, and the three
  // points turn about the middle one, X cross Y, giving +Z. The coefficients mean x + y - 2 = 0,
  // so the probe (2, 2, 9) is (2 + 2 - 2) / sqrt 2 = sqrt 2 away.
  const Case cases[] = {
      {"point and normal", AcGePlane({0, 0, 2}, AcGeVector3d(0, 0, 5)), {0, 0, 1}, {3, 4, 7}, 5},
      {"three points", AcGePlane(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0)), {0, 0, 1}, {3, 4, -2}, -2},
      {"origin and axes", AcGePlane({0, 0, 0}, AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0)), {0, 0, -1}, {0, 0, 1},
       -1},
      {"coefficients", AcGePlane(1, 1, 0, -2), {1 / std::sqrt(2.0), 1 / std::sqrt(2.0), 0}, {2, 2, 9},
       std::sqrt(2.0)},
      {"skewed axes made orthonormal", AcGePlane({0, 0, 0}, AcGeVector3d(2, 0, 0), AcGeVector3d(1, 1, 0)), {0, 0, 1},
       {5, 5, 3}, 3},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(near3(c.plane.normal(), c.normal, 1e-12)) << c.what;
    EXPECT_NEAR(c.plane.signedDistanceTo(c.probe), c.signedDistance, 1e-12) << c.what;
    const AcGePoint3d foot = c.plane.closestPointTo(c.probe);
    EXPECT_TRUE(c.plane.isOn(foot)) << c.what;
    EXPECT_NEAR(c.probe.distanceTo(foot), std::fabs(c.signedDistance), 1e-12) << c.what;
    AcGePoint3d o;
    AcGeVector3d u, v;
    c.plane.getCoordSystem(o, u, v);
    EXPECT_TRUE(u.isUnitLength() && v.isUnitLength() && u.isPerpendicularTo(v)) << c.what;
    // The axes must form a right-handed frame with the normal, not merely be perpendicular.
    EXPECT_TRUE(near3(u.crossProduct(v), c.normal, 1e-12)) << c.what;
  }
}

// A default plane is the XY plane made of its origin and axes, to the bit.
TEST(Plane, TheDefaultPlaneIsTheXYPlaneToTheBit) {
  const AcGePlane made(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  const AcGePlane byDefault;
  AcGePoint3d o1, o2;
  AcGeVector3d u1, u2, v1, v2;
  made.getCoordSystem(o1, u1, v1);
  byDefault.getCoordSystem(o2, u2, v2);
  const AcGeVector3d n1 = made.normal(), n2 = byDefault.normal();
  // Comparing bytes tells -0.0 from 0.0, which a comparison of the values would let pass.
  EXPECT_EQ(std::memcmp(&o1, &o2, sizeof o1), 0);
  EXPECT_EQ(std::memcmp(&u1, &u2, sizeof u1), 0);
  EXPECT_EQ(std::memcmp(&v1, &v2, sizeof v1), 0);
  EXPECT_EQ(std::memcmp(&n1, &n2, sizeof n1), 0);
}

TEST(Plane, DegenerateInputGivesAnInvalidPlaneNotNaN) {
  const AcGePlane parallelAxes({1, 1, 1}, AcGeVector3d(1, 0, 0), AcGeVector3d(2, 0, 0));
  EXPECT_FALSE(parallelAxes.isValid());
  AcGePoint3d o;
  AcGeVector3d u, v;
  parallelAxes.getCoordSystem(o, u, v);
  EXPECT_TRUE(v.isZeroLength());  // the second axis vanishes
  // With no usable normal the distance is exactly zero for a point well away from the origin, so
  // isValid has to be asked before a distance is believed.
  EXPECT_EQ(parallelAxes.signedDistanceTo({5, 5, 5}), 0.0);
  const AcGePlane zeroNormal({0, 0, 0}, AcGeVector3d(0, 0, 0));
  EXPECT_FALSE(zeroNormal.isValid());
  const AcGePlane samePoints(AcGePoint3d(1, 1, 1), AcGePoint3d(1, 1, 1), AcGePoint3d(1, 1, 1));
  EXPECT_FALSE(samePoints.isValid());
}

TEST(Plane, IntersectionsWithLinesAndPlanes) {
  const AcGePlane p({0, 0, 1}, AcGeVector3d(0, 0, 1));
  AcGePoint3d hit;
  // The line is (1 + t, 1, t) and reaches z = 1 at t = 1, hence (2, 1, 1).
  EXPECT_TRUE(p.intersectWith(AcGeLine3d({1, 1, 0}, AcGeVector3d(1, 0, 1)), hit));
  EXPECT_TRUE(near3(hit, {2, 1, 1}));
  EXPECT_FALSE(p.intersectWith(AcGeLine3d({0, 0, 0}, AcGeVector3d(1, 0, 0)), hit));  // parallel
  EXPECT_FALSE(p.intersectWith(AcGeLineSeg3d(AcGePoint3d(0, 0, 2), AcGePoint3d(0, 0, 3)), hit));            // short of it
  // The same start as the segment above, but running down through z = 1; the bounds of the segment
  // decide, not its carrier line.
  EXPECT_TRUE(p.intersectWith(AcGeLineSeg3d(AcGePoint3d(0, 0, 2), AcGePoint3d(0, 0, 0)), hit));
  EXPECT_TRUE(near3(hit, {0, 0, 1}));
  AcGeLine3d common;
  // z = 1 and x = 3 share the line through (3, y, 1), parallel to Y.
  EXPECT_TRUE(p.intersectWith(AcGePlane({3, 0, 0}, AcGeVector3d(1, 0, 0)), common));
  EXPECT_TRUE(common.isOn(AcGePoint3d(3, 7, 1)));
  EXPECT_TRUE(common.direction().isParallelTo(AcGeVector3d::kYAxis));
  EXPECT_FALSE(p.intersectWith(AcGePlane::kXYPlane, common));
}

TEST(Interval, BoundsAndSetOperations) {
  const AcGeInterval a(0, 10, 1e-12);
  AcGeInterval r;
  EXPECT_TRUE(a.intersectWith(AcGeInterval(5, 20), r));
  EXPECT_EQ(r.lowerBound(), 5);
  EXPECT_EQ(r.upperBound(), 10);
  EXPECT_TRUE(a.intersectWith(AcGeInterval(10, 20), r));  // touching counts
  EXPECT_TRUE(r.isSingleton());
  EXPECT_FALSE(a.intersectWith(AcGeInterval(10.1, 20), r));
  EXPECT_TRUE(a.isDisjoint(AcGeInterval(11, 12)));
  EXPECT_FALSE(a.isDisjoint(AcGeInterval(10, 12)));
  // The interval's tolerance is 1e-12: 1e-13 beyond the bound still counts as inside, 1e-11 does
  // not.
  EXPECT_TRUE(a.contains(10 + 1e-13));
  EXPECT_FALSE(a.contains(10 + 1e-11));
  EXPECT_TRUE(AcGeInterval(0, 10, 0.01).contains(10.005));
  EXPECT_EQ(a.length(), 10);
  EXPECT_EQ(AcGeInterval().length(), -1);
  // Bounds given in reverse are put in order, so 3 and 1 become 1 to 3.
  EXPECT_TRUE(AcGeInterval(3, 1).isBounded());
  EXPECT_EQ(AcGeInterval(3, 1).lowerBound(), 1);

  struct Case {
    AcGeInterval other;
    // How many intervals remain: l0 and l1 bound the left one, r0 and r1 the right one. Bounds of
    // a piece that does not exist are zero here and are not compared.
    int pieces;
    double l0, l1, r0, r1;
  };
  // Taking 2 to 3 out of 0 to 10 leaves 0 to 2 and 3 to 10. A single remainder comes back in the
  // left result even when it is the upper part, as 3 to 10 is after taking out -5 to 3.
  const Case cases[] = {
      {AcGeInterval(2, 3), 2, 0, 2, 3, 10},
      {AcGeInterval(-5, 3), 1, 3, 10, 0, 0},
      {AcGeInterval(7, 15), 1, 0, 7, 0, 0},
      {AcGeInterval(-1, 11), 0, 0, 0, 0, 0},
      {AcGeInterval(20, 30), 1, 0, 10, 0, 0},
  };
  for (const auto& c : cases) {
    AcGeInterval left, right;
    ASSERT_EQ(a.subtract(c.other, left, right), c.pieces);
    if (c.pieces >= 1) {
      EXPECT_EQ(left.lowerBound(), c.l0);
      EXPECT_EQ(left.upperBound(), c.l1);
    }
    if (c.pieces == 2) {
      EXPECT_EQ(right.lowerBound(), c.r0);
      EXPECT_EQ(right.upperBound(), c.r1);
    }
  }
  double v = 7 * kPi;
  // The value is passed in and out: 7 pi less three periods of 2 pi is pi, which lies in the
  // interval.
  EXPECT_TRUE(AcGeInterval(0, 2 * kPi).isPeriodicallyOn(2 * kPi, v));
  EXPECT_NEAR(v, kPi, 1e-12);
}

TEST(BoundBlock, ExtendSwellAndTransform) {
  AcGeBoundBlock3d box;
  EXPECT_TRUE(box.isEmpty());
  // The first point makes an empty box that point alone; the origin must not slip in as a corner.
  box.extend({1, 2, 3});
  AcGePoint3d lo, hi;
  box.getMinMaxPoints(lo, hi);
  EXPECT_TRUE(near3(lo, {1, 2, 3}) && near3(hi, {1, 2, 3}));
  box.extend({-1, 5, 3});
  // The box is (-1, 2, 3) to (1, 5, 3) before this, and grows by 1 on both sides of each axis, the
  // flat z included.
  box.swell(1);
  box.getMinMaxPoints(lo, hi);
  EXPECT_TRUE(near3(lo, {-2, 1, 2}));
  EXPECT_TRUE(near3(hi, {2, 6, 4}));
  EXPECT_TRUE(box.contains({0, 3, 3}));
  EXPECT_FALSE(box.contains({0, 7, 3}));
  EXPECT_TRUE(box.isDisjoint(AcGeBoundBlock3d({3, 0, 0}, {4, 1, 1})));
  // A quarter turn sends (x, y) to (-y, x), so y from 1 to 6 becomes x from -6 to -1, and x from
  // -2 to 2 becomes y.
  box.transformBy(AcGeMatrix3d::rotation(kPi / 2, {0, 0, 1}));
  box.getMinMaxPoints(lo, hi);
  EXPECT_TRUE(near3(lo, {-6, -2, 2}, 1e-12));
  EXPECT_TRUE(near3(hi, {-1, 2, 4}, 1e-12));
}

}  // namespace
