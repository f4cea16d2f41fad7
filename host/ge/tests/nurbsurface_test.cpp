/*
 * Checks surfaces against shapes whose points and derivatives can be worked out by hand: a
 * bilinear patch, a quarter cylinder, and a definition with too few control points. Each test
 * fills a control point array, passes it with two knot vectors to the constructor, and then
 * queries the surface. The order of the array matters, because the constructor gets only a flat
 * list and the two counts.
 */
#include <cmath>

#include "testing.h"

namespace nurbsurface_test {

namespace {

AcGeKnotVector knots(std::initializer_list<double> l) {
  AcGeDoubleArray a;
  for (double k : l) a.append(k);
  return AcGeKnotVector(a);
}

TEST(NurbSurface, BilinearPatchMatchesItsClosedForm) {
  // P(u, v) = (1-u)(1-v) P00 + (1-u) v P01 + u (1-v) P10 + u v P11.
  const AcGePoint3d P00(0, 0, 0), P01(0, 2, 1), P10(3, 0, 0), P11(3, 2, 4);
  AcGePoint3dArray cp;
  // The second index runs fastest, so P01 comes before P10; swapping them would exchange u and v.
  // The check on controlPointAt(0, 1) pins this.
  for (const auto& p : {P00, P01, P10, P11}) cp.append(p);
  const AcGeNurbSurface s(1, 1, 0, 0, 2, 2, cp, AcGeDoubleArray(), knots({0, 0, 1, 1}), knots({0, 0, 1, 1}));
  ASSERT_TRUE(s.isValid());
  EXPECT_TRUE(near3(s.controlPointAt(0, 1), P01));
  for (double u : {0.0, 0.3, 1.0})
    for (double v : {0.0, 0.6, 1.0}) {
      const AcGeVector3d expected = P00.asVector() * ((1 - u) * (1 - v)) + P01.asVector() * ((1 - u) * v) +
                                    P10.asVector() * (u * (1 - v)) + P11.asVector() * (u * v);
      AcGeVector3dArray d;
      const AcGePoint3d p = s.evalPoint(AcGePoint2d(u, v), 2, d);
      EXPECT_TRUE(near3(p, AcGePoint3d::kOrigin + expected, 1e-12));
      // Derivatives up to order 2 are two first and three second ones, five in all.
      ASSERT_EQ(d.length(), 5);
      const AcGeVector3d du = (P10 - P00) * (1 - v) + (P11 - P01) * v;
      const AcGeVector3d dv = (P01 - P00) * (1 - u) + (P11 - P10) * u;
      EXPECT_TRUE(near3(d[0], du, 1e-12));
      EXPECT_TRUE(near3(d[1], dv, 1e-12));
      EXPECT_TRUE(near3(d[3], (P11 - P10) - (P01 - P00), 1e-12));  // d2/dudv
      EXPECT_TRUE(near3(d[2], {0, 0, 0}, 1e-12));
    }
  // The corners average to (1.5, 1, 1.25), which is the patch at u = v = 0.5.
  const AcGePoint2d uv = s.paramOf(AcGePoint3d(1.5, 1, 1.25) + AcGeVector3d(0, 0, 0));
  EXPECT_TRUE(near2(uv, {0.5, 0.5}, 1e-9));
}

TEST(NurbSurface, RationalCylinderPatch) {
  // A quarter cylinder of radius 2 about Z, height 5: rational quadratic in u.
  const double w = std::sqrt(0.5);
  AcGePoint3dArray cp;
  AcGeDoubleArray weights;
  const AcGePoint3d ring[3] = {{2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  const double rw[3] = {1, w, 1};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) {
      cp.append(ring[i] + AcGeVector3d(0, 0, 5.0 * j));
      // Weights follow the same order as the points, so both ends of a ruling get the same one.
      weights.append(rw[i]);
    }
  AcGeNurbSurface s(2, 1, 0, 0, 3, 2, cp, weights, knots({0, 0, 0, 1, 1, 1}), knots({0, 0, 1, 1}));
  ASSERT_TRUE(s.isValid());
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 4; ++j) {
      const AcGePoint3d p = s.evalPoint(AcGePoint2d(i / 10.0, j / 4.0));
      EXPECT_NEAR(std::hypot(p.x, p.y), 2, 1e-12);
      EXPECT_NEAR(p.z, 5.0 * j / 4.0, 1e-12);
      const AcGeVector3d n = s.normalAt(AcGePoint2d(i / 10.0, j / 4.0));
      EXPECT_TRUE(n.isParallelTo(AcGeVector3d(p.x, p.y, 0), AcGeTol(1e-9, 1e-9)));
    }
  // (3, 3) lies on the 45 degree ray, which meets radius 2 at (sqrt 2, sqrt 2); z = 2 is within
  // the height and stays.
  EXPECT_TRUE(near3(s.closestPointTo({3, 3, 2}), {std::sqrt(2.0), std::sqrt(2.0), 2}, 1e-8));
  AcGeNurbSurface moved = s;
  moved.transformBy(AcGeMatrix3d::translation({0, 0, 10}));
  EXPECT_TRUE(near3(moved.evalPoint(AcGePoint2d(0, 0)), {2, 0, 10}));
  EXPECT_FALSE(moved.isEqualTo(s));
  AcGeEntity3d* copy = s.copy();
  EXPECT_TRUE(copy->isEqualTo(s));
  delete copy;
}

TEST(NurbSurface, InvalidDefinitionAnswersSafely) {
  AcGePoint3dArray cp;
  cp.append(AcGePoint3d(1, 2, 3));
  // Two by two control points are announced but one is given. Evaluation then answers with that
  // point, and still fills two first derivatives.
  const AcGeNurbSurface s(1, 1, 0, 0, 2, 2, cp, AcGeDoubleArray(), knots({0, 0, 1, 1}), knots({0, 0, 1, 1}));
  EXPECT_FALSE(s.isValid());
  AcGeVector3dArray d;
  EXPECT_TRUE(near3(s.evalPoint(AcGePoint2d(0.5, 0.5), 1, d), {1, 2, 3}));
  EXPECT_EQ(d.length(), 2);
  EXPECT_TRUE(near3(AcGeNurbSurface().evalPoint(AcGePoint2d(0, 0)), {0, 0, 0}));
}

}  // namespace

}  // namespace nurbsurface_test
