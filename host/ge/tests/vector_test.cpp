/*
 * Pins down the vector and point operations at their awkward spots: zero vectors, opposite
 * directions, angles at the edge of a full turn, signed zeros and infinities. Most tests run a
 * table of cases through one operation and compare with values worked out by hand. The rotation by
 * zero is instead held against a reference formula bit for bit, and the last test carries points
 * and vectors through a plane's coordinates and back.
 */
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "testing.h"

namespace {

TEST(Vector3d, AngleToWithAndWithoutReference) {
  struct Case {
    AcGeVector3d a, b, ref;
    // The first angle ignores the sense of turning and ends at pi; the second is counted about ref
    // and covers a full turn.
    double unsignedAngle, aboutRef;
  };
  // Reversing ref turns pi / 2 into 3 pi / 2. For (1, 1, sqrt 2) the length is 2 and the dot
  // product 1, so the cosine is 1/2 and the angle pi / 3, though ref is not perpendicular to the
  // two.
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, kPi / 2, kPi / 2},
      {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, kPi / 2, 3 * kPi / 2},
      {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}, kPi / 2, 3 * kPi / 2},
      {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, kPi, kPi},
      {{1, 0, 0}, {2, 0, 0}, {0, 0, 1}, 0, 0},
      {{1, 1, 0}, {-1, 1, 0}, {0, 0, 1}, kPi / 2, kPi / 2},
      {{1, 0, 0}, {1, 1, std::sqrt(2.0)}, {0, 0, 1}, kPi / 3, kPi / 3},
      {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0, 0},  // zero vector: defined result
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.a.angleTo(c.b), c.unsignedAngle, 1e-12);
    const double a = c.a.angleTo(c.b, c.ref);
    EXPECT_NEAR(a, c.aboutRef, 1e-12);
    EXPECT_GE(a, 0.0);
    // A full turn must come out as 0, so the upper end is excluded.
    EXPECT_LT(a, 2 * kPi);
  }
}

TEST(Vector3d, DirectionTestsWithTolerances) {
  // The second tolerance, for directions, works as the sine of the angle allowed: half a degree
  // passes and one and a half does not.
  const AcGeTol sin1deg(1e-10, std::sin(kPi / 180));
  struct Case {
    AcGeVector3d a, b;
    AcGeTol tol;
    bool parallel, codirectional, perpendicular;
  };
  const Case cases[] = {
      {{1, 0, 0}, {3, 0, 0}, AcGeTol(), true, true, false},
      {{1, 0, 0}, {-3, 0, 0}, AcGeTol(), true, false, false},
      {{1, 0, 0}, {0, 0, 2}, AcGeTol(), false, false, true},
      {{1, 0, 0}, {1, std::tan(0.5 * kPi / 180), 0}, sin1deg, true, true, false},
      {{1, 0, 0}, {1, std::tan(1.5 * kPi / 180), 0}, sin1deg, false, false, false},
      {{1, 0, 0}, {1, 1e-11, 0}, AcGeTol(), true, true, false},
      {{0, 0, 0}, {1, 0, 0}, AcGeTol(), false, false, false},  // zero vector is neither
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a.isParallelTo(c.b, c.tol), c.parallel);
    EXPECT_EQ(c.a.isCodirectionalTo(c.b, c.tol), c.codirectional);
    EXPECT_EQ(c.a.isPerpendicularTo(c.b, c.tol), c.perpendicular);
  }
}

TEST(Vector3d, NormalOfZeroStaysZeroAndNeverNaN) {
  AcGeVector3d z(0, 0, 0);
  EXPECT_TRUE(z.normal().isZeroLength());
  AcGe::ErrorCondition flag = AcGe::kOk;
  // The vector stays as it is and the flag names the cause: the object itself has zero length.
  z.normalize(AcGeContext::gTol, flag);
  EXPECT_EQ(flag, AcGe::k0This);
  EXPECT_FALSE(std::isnan(z.x));
  const AcGeVector3d v(3, 4, 12);
  // 9 + 16 + 144 = 169, so the length is 13.
  EXPECT_TRUE(near3(v.normal(), {3.0 / 13, 4.0 / 13, 12.0 / 13}, 1e-15));
  EXPECT_TRUE(v.normal().isUnitLength());
  EXPECT_TRUE(AcGeVector3d(1e-11, 0, 0).isZeroLength());
}

TEST(Vector3d, RotateByFollowsTheRightHandRule) {
  struct Case {
    AcGeVector3d v, axis;
    double angle;
    AcGeVector3d expected;
  };
  // A third of a turn about (1, 1, 1) moves X to Y, Y to Z and Z to X. That axis is not of unit
  // length, so the rotation has to normalize it.
  const Case cases[] = {
      {{1, 0, 0}, {0, 0, 1}, kPi / 2, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, kPi / 2, {0, 0, 1}},
      {{0, 0, 1}, {0, 1, 0}, kPi / 2, {1, 0, 0}},
      {{1, 0, 0}, {1, 1, 1}, 2 * kPi / 3, {0, 1, 0}},
      {{1, 2, 3}, {0, 0, 0}, 1.0, {1, 2, 3}},  // zero axis: unchanged
  };
  for (const auto& c : cases) {
    AcGeVector3d v = c.v;
    EXPECT_TRUE(near3(v.rotateBy(c.angle, c.axis), c.expected, 1e-12));
  }
}

// A turn by zero of either sign comes out to the bit as the rotation worked
// out with the library's cosine and sine: zeros keep or lose their sign and
// infinities make what they make.
TEST(Vector3d, RotateByZeroIsTheRotationByTheCosineAndSineOfZero) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  // An early return for angle zero would keep -0.0 where the sum in the formula can give 0.0, and
  // would keep an infinity where infinity times zero gives NaN. These vectors bring out both.
  const AcGeVector3d vectors[] = {{1, 2, 3}, {-0.0, 0.0, -0.0}, {-0.0, -0.0, -0.0}, {0.0, -5, -0.0},
                                  {1e-300, -1e300, 7}, {inf, 0, 1}, {nan, 1, -0.0}, {-0.0, 3, inf}};
  const AcGeVector3d axes[] = {{0, 0, 1}, {0, 0, -1}, {-0.0, 0.0, 2}, {1, 1, 1}, {-3, 0.5, -0.0}, {1e-200, 0, 0}};
  const auto reference = [](const AcGeVector3d& v, double angle, const AcGeVector3d& axis) {
    const double len = axis.length();
    // Written as a negation so that a NaN length also leaves the vector unchanged.
    if (!(len > 0.0)) return v;
    const AcGeVector3d k = axis / len;
    volatile double given = angle;  // the library's own cosine and sine, not folded away
    const double c = std::cos(given), s = std::sin(given);
    // Rodrigues' formula: the part turned within the plane, plus the share along the axis. The
    // order of the terms matters, since the result is compared to the last bit.
    return v * c + k.crossProduct(v) * s + k * (k.dotProduct(v) * (1.0 - c));
  };
  const auto bits = [](const AcGeVector3d& v) {
    // Bit patterns are compared because == holds 0.0 and -0.0 equal and a NaN unequal to itself.
    return std::array<std::uint64_t, 3>{std::bit_cast<std::uint64_t>(v.x), std::bit_cast<std::uint64_t>(v.y),
                                        std::bit_cast<std::uint64_t>(v.z)};
  };
  for (const AcGeVector3d& v : vectors)
    for (const AcGeVector3d& axis : axes)
      for (const double angle : {0.0, -0.0}) {
        AcGeVector3d got = v;
        got.rotateBy(angle, axis);
        EXPECT_EQ(bits(got), bits(reference(v, angle, axis)))
            << "(" << v.x << ", " << v.y << ", " << v.z << ") by " << angle << " about (" << axis.x << ", " << axis.y
            << ", " << axis.z << ")";
      }
}

TEST(Vector3d, ArbitraryAxisRule) {
  struct Case {
    AcGeVector3d n, x;
  };
  // Near the Z axis the x direction is Y cross N, elsewhere Z cross N; the switch is at 1/64,
  // about 0.0156, in both x and y of the unit normal. The cases 0.01 and 0.02 lie on either side
  // of it.
  const Case cases[] = {
      {{0, 0, 1}, {1, 0, 0}},
      {{0, 0, -1}, {-1, 0, 0}},
      {{1, 0, 0}, {0, 1, 0}},  // Wz x N
      {{0, 1, 0}, {-1, 0, 0}},
      {{0.01, 0, 1}, AcGeVector3d(0, 1, 0).crossProduct(AcGeVector3d(0.01, 0, 1).normal()).normal()},
      {{0.02, 0, 1}, AcGeVector3d(0, 0, 1).crossProduct(AcGeVector3d(0.02, 0, 1).normal()).normal()},
      {{0, 0, 5}, {1, 0, 0}},  // length does not matter
  };
  for (const auto& c : cases) {
    AcGeVector3d x;
    AcGeContext::gOrthoVector(c.n, x);
    EXPECT_TRUE(near3(x, c.x, 1e-12));
    EXPECT_TRUE(near3(c.n.perpVector(), c.x, 1e-12));
    EXPECT_TRUE(x.isPerpendicularTo(c.n));
  }
  AcGeVector3d x;
  AcGeContext::gOrthoVector(AcGeVector3d(0, 0, 0), x);
  // A zero normal still gets a usable unit direction.
  EXPECT_TRUE(x.isUnitLength());
}

TEST(Vector3d, ProjectionsOntoPlanes) {
  const AcGeVector3d v(1, 2, 3);
  EXPECT_TRUE(near3(v.orthoProject({0, 0, 2}), {1, 2, 0}));
  // Along (1, 0, 1) the z of 3 is removed by taking off three times the direction: (1 - 3, 2, 0).
  EXPECT_TRUE(near3(v.project({0, 0, 1}, {1, 0, 1}), {-2, 2, 0}));
  AcGe::ErrorCondition flag;
  // The direction lies in the plane, so moving along it never reaches the plane; only the flag
  // tells.
  v.project({0, 0, 1}, {1, 0, 0}, AcGeContext::gTol, flag);
  EXPECT_EQ(flag, AcGe::kPerpendicularArg1Arg2);
  v.orthoProject({0, 0, 0}, AcGeContext::gTol, flag);
  EXPECT_EQ(flag, AcGe::k0Arg1);
}

TEST(Vector2d, AnglesAreCounterClockwiseInZeroToTwoPi) {
  struct Case {
    AcGeVector2d a, b;
    double angleTo;
  };
  // For (1, -1e-300) the angle is a tiny negative number, and adding 2 pi would round to 2 pi
  // itself; it has to come out as 0 to stay below a full turn.
  const Case cases[] = {
      {{1, 0}, {0, 1}, kPi / 2},   {{1, 0}, {0, -1}, 3 * kPi / 2}, {{0, 1}, {1, 0}, 3 * kPi / 2},
      {{1, 0}, {-1, 0}, kPi},      {{1, 0}, {1, 0}, 0},            {{1, 0}, {1, -1e-300}, 0},
      {{0, 0}, {1, 0}, 0},
  };
  for (const auto& c : cases) {
    const double a = c.a.angleTo(c.b);
    EXPECT_NEAR(a, c.angleTo, 1e-12);
    EXPECT_LT(a, 2 * kPi);
  }
  EXPECT_NEAR(AcGeVector2d(-1, -1).angle(), 5 * kPi / 4, 1e-15);
  EXPECT_TRUE(near2(AcGeVector2d(2, 1).perpVector(), {-1, 2}));
  // 2 * 3 - 1 * 1 = 5, exact in doubles, hence the tolerance of 0.
  EXPECT_NEAR(AcGeVector2d(2, 1).crossProduct({1, 3}), 5, 0);
}

TEST(Point3d, ConversionsThroughAPlaneRoundTrip) {
  // The plane is x = 1 with Y and Z as its axes, so (5, 7, 11) has the coordinates 7 - 2 and 11 -
  // 3. Going back gives x = 1: the distance from the plane is lost.
  const AcGePlane plane(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
  const AcGePoint3d p(5, 7, 11);
  const AcGePoint2d q = p.convert2d(plane);
  EXPECT_TRUE(near2(q, {5, 8}));  // along the plane's y then z
  EXPECT_TRUE(near3(AcGePoint3d(plane, q), {1, 7, 11}));
  EXPECT_TRUE(near3(q.convert3d(plane), {1, 7, 11}));
  // A vector takes only the axes and not the plane's origin, unlike a point.
  EXPECT_TRUE(near3(AcGeVector2d(5, 6).convert3d(plane), {0, 5, 6}));
  EXPECT_TRUE(near3(p.orthoProject(plane), {1, 7, 11}));
  // Four steps back along (1, 1, 0) bring x from 5 to 1 and y from 7 to 3.
  EXPECT_TRUE(near3(p.project(plane, {1, 1, 0}), {1, 3, 11}));
  const AcGeVector3d v(4, 5, 6);
  EXPECT_TRUE(near2(v.convert2d(plane), {5, 6}));
  EXPECT_TRUE(near3(AcGeVector3d(plane, AcGeVector2d(5, 6)), {0, 5, 6}));
  // mirror changes the point in place, so it works on a copy; x becomes 2 * 1 - 5 = -3.
  AcGePoint3d m = p;
  EXPECT_TRUE(near3(m.mirror(plane), {-3, 7, 11}));
}

}  // namespace
