/*
 * Builds planar NURBS curves from fit points and from circular arcs and checks them against known
 * points, radii and lengths. The first test also moves and splits such curves, and the second
 * sends one through the curve-to-curve intersection code. Comparisons go through near2 with a
 * tolerance, as the results are computed in floating point.
 */
#include <cmath>

#include "testing.h"

namespace nurbcurve2d_test {

namespace {

AcGePoint2dArray pts2(std::initializer_list<AcGePoint2d> l) {
  AcGePoint2dArray a;
  for (const auto& p : l) a.append(p);
  return a;
}

TEST(NurbCurve2d, FitPointsAndArcs) {
  const AcGePoint2dArray fit = pts2({{0, 0}, {1, 2}, {3, 1}, {5, 3}});
  const AcGeNurbCurve2d spline(fit);
  ASSERT_TRUE(spline.isValid());
  ASSERT_EQ(spline.numFitPoints(), 4);
  for (int i = 0; i < fit.length(); ++i) {
    AcGePoint2d p;
    ASSERT_TRUE(spline.getFitPointAt(i, p));
    EXPECT_TRUE(near2(p, fit[i]));
    EXPECT_TRUE(spline.isOn(fit[i], AcGeTol(1e-9, 1e-9)));
  }
  AcGePoint2d none;
  EXPECT_FALSE(spline.getFitPointAt(4, none));
  // A clockwise arc converts onto the same points.
  const AcGeCircArc2d cw(AcGePoint2d(0, 1), AcGePoint2d(1, 0), -std::tan(kPi / 8), false);
  const AcGeNurbCurve2d n(cw);
  EXPECT_TRUE(near2(n.startPoint(), {0, 1}, 1e-12));
  EXPECT_TRUE(near2(n.endPoint(), {1, 0}, 1e-12));
  for (int i = 0; i <= 8; ++i) {
    const double t = n.startParam() + (n.endParam() - n.startParam()) * i / 8;
    EXPECT_NEAR(n.evalPoint(t).distanceTo(cw.center()), 1, 1e-12);
  }
  // The bulge is the tangent of a quarter of the sweep, so tan(pi/8) gives a sweep of pi/2; over a
  // chord of sqrt(2) that is radius 1 and length pi/2.
  EXPECT_NEAR(n.length(n.startParam(), n.endParam()), kPi / 2, 1e-9);
  AcGeNurbCurve2d moved = n;
  moved.transformBy(AcGeMatrix2d::translation({2, 3}));
  EXPECT_TRUE(near2(moved.startPoint(), {2, 4}, 1e-12));
  AcGeCurve2d* a = nullptr;
  AcGeCurve2d* b = nullptr;
  spline.getSplitCurves(0.5 * (spline.startParam() + spline.endParam()), a, b);
  ASSERT_TRUE(a && b);
  // The first half keeps the parameters of the whole curve, so it is asked at the spline's own
  // start. Both halves belong to the caller, hence the deletes.
  EXPECT_TRUE(near2(a->evalPoint(spline.startParam()), fit.first(), 1e-12));
  delete a;
  delete b;
}

TEST(NurbCurve2d, IntersectionsThroughTheGeneralPath) {
  // A NURBS circle (not a closed-form piece) against a line and a segment.
  const AcGeNurbCurve2d circle(AcGeCircArc2d({0, 0}, 2));
  const AcGeLine2d line({-5, 1}, AcGeVector2d(1, 0));
  const AcGeCurveCurveInt2d cci(line, circle);
  ASSERT_EQ(cci.numIntPoints(), 2);
  EXPECT_TRUE(near2(cci.intPoint(0), {-std::sqrt(3.0), 1}, 1e-9));
  EXPECT_TRUE(near2(cci.intPoint(1), {std::sqrt(3.0), 1}, 1e-9));
  double t1, t2;
  cci.getIntParams(1, t1, t2);
  EXPECT_TRUE(near2(circle.evalPoint(t2), {std::sqrt(3.0), 1}, 1e-9));
  // The segment ends at distance 1 from the centre, wholly inside radius 2, so it never meets the
  // circle.
  const AcGeCurveCurveInt2d none(AcGeLineSeg2d({-1, 0}, AcGePoint2d(1, 0)), circle);
  EXPECT_EQ(none.numIntPoints(), 0);
}

}  // namespace

}  // namespace nurbcurve2d_test
