#include <cmath>

#include "testing.h"

namespace {

TEST(EllipArc, EvaluationLengthAndNearestPoints) {
  const AcGeEllipArc3d e({1, 1, 0}, AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), 2, 1);
  EXPECT_TRUE(near3(e.evalPoint(0), {3, 1, 0}));
  EXPECT_TRUE(near3(e.evalPoint(kPi / 2), {1, 2, 0}));
  // Perimeter of the ellipse with semi-axes 2 and 1 (complete elliptic integral).
  EXPECT_NEAR(e.length(0, 2 * kPi), 9.688448220547675, 1e-8);
  EXPECT_TRUE(near3(e.closestPointTo({6, 1, 3}), {3, 1, 0}, 1e-8));
  EXPECT_TRUE(near3(e.normal(), {0, 0, 1}));
  const AcGeEllipArc2d e2({0, 0}, AcGeVector2d(0, 1), AcGeVector2d(1, 0), 3, 1, 0, kPi / 2);
  EXPECT_TRUE(e2.isClockWise());
  EXPECT_TRUE(near2(e2.startPoint(), {0, 3}));
  EXPECT_TRUE(near2(e2.endPoint(), {1, 0}));
  EXPECT_TRUE(e2.isInside({0, 2}));
  EXPECT_FALSE(e2.isInside({1, 1}));
}

TEST(EllipArc, AffineImagesStayEllipses) {
  // A unit circle stretched by 3 along Y: semi-axes 3 (along Y) and 1.
  const AcGeEllipArc2d circle(AcGeCircArc2d({0, 0}, 1));
  AcGeMatrix2d stretch;
  stretch.entry[1][1] = 3;
  AcGeEllipArc2d e = circle;
  e.transformBy(stretch);
  EXPECT_NEAR(e.majorRadius(), 3, 1e-12);
  EXPECT_NEAR(e.minorRadius(), 1, 1e-12);
  EXPECT_TRUE(e.majorAxis().isParallelTo(AcGeVector2d::kYAxis));
  for (int i = 0; i < 8; ++i) {
    const double t = i * kPi / 4;
    const AcGePoint2d expected(std::cos(t), 3 * std::sin(t));
    EXPECT_NEAR(e.distanceTo(expected), 0.0, 1e-8);
  }
  // The parameters follow the points: the start stays where the circle's start went.
  EXPECT_TRUE(near2(e.evalPoint(e.startAng()), {1, 0}, 1e-12));
  AcGeEllipArc3d e3(AcGeCircArc3d({0, 0, 0}, AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 2, 0, kPi));
  e3.transformBy(AcGeMatrix3d::rotation(kPi / 2, {1, 0, 0}));
  EXPECT_TRUE(near3(e3.endPoint(), {-2, 0, 0}, 1e-12));
  EXPECT_TRUE(near3(e3.evalPoint(0.5 * (e3.startAng() + e3.endAng())), {0, 0, 2}, 1e-12));
  AcGeEllipArc3d rev = e3;
  rev.reverseParam();
  EXPECT_TRUE(near3(rev.startPoint(), e3.endPoint(), 1e-12));
  EXPECT_TRUE(near3(rev.endPoint(), e3.startPoint(), 1e-12));
}

}  // namespace

namespace {

TEST(CurveProjection, ArcsBecomeEllipsesOrStayCircles) {
  // A unit circle in the YZ plane, projected orthogonally onto a plane at 45 degrees.
  const AcGeCircArc3d circle({0, 0, 0}, AcGeVector3d(1, 0, 0), 1);
  const AcGePlane tilted({0, 0, 0}, AcGeVector3d(1, 0, 1));
  AcGeEntity3d* image = circle.orthoProject(tilted);
  ASSERT_EQ(image->type(), AcGe::kEllipArc3d);
  const auto* e = static_cast<const AcGeEllipArc3d*>(image);
  EXPECT_NEAR(e->majorRadius(), 1, 1e-12);
  EXPECT_NEAR(e->minorRadius(), std::sqrt(0.5), 1e-12);
  for (int i = 0; i < 8; ++i) {
    const AcGePoint3d p = circle.evalPoint(i * kPi / 4);
    EXPECT_NEAR(e->distanceTo(p.orthoProject(tilted)), 0, 1e-8);
  }
  delete image;
  // Along its own normal a circle stays a circle.
  const AcGeCircArc3d flat({1, 2, 5}, AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 2, 0, kPi);
  image = flat.project(AcGePlane::kXYPlane, {0, 0, 1});
  ASSERT_EQ(image->type(), AcGe::kCircArc3d);
  const auto* a = static_cast<const AcGeCircArc3d*>(image);
  EXPECT_TRUE(near3(a->center(), {1, 2, 0}));
  EXPECT_TRUE(near3(a->startPoint(), {3, 2, 0}));
  EXPECT_TRUE(near3(a->endPoint(), {-1, 2, 0}));
  delete image;
  // A segment projected obliquely.
  image = AcGeLineSeg3d({0, 0, 1}, AcGePoint3d(1, 0, 1)).project(AcGePlane::kXYPlane, {1, 0, 1});
  EXPECT_TRUE(static_cast<AcGeLineSeg3d*>(image)->isEqualTo(AcGeLineSeg3d({-1, 0, 0}, AcGePoint3d(0, 0, 0))));
  delete image;
}

TEST(CurveProjection, PolylinePlanarityUsesEveryVertex) {
  AcGePoint3dArray pts;
  for (int i = 0; i < 200; ++i) pts.append(AcGePoint3d(i, i % 2, 0));
  AcGePolyline3d pl(pts);
  AcGePlane plane;
  EXPECT_TRUE(pl.isPlanar(plane));
  pts[137].z = 1e-3;  // one vertex off the plane, between evenly spaced samples
  pl = AcGePolyline3d(pts);
  EXPECT_FALSE(pl.isPlanar(plane));
}

}  // namespace
