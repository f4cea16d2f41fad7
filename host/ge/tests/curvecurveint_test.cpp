#include <cmath>
#include <memory>

#include "testing.h"
#include "../src/curvecurveint_count.h"

namespace curvecurveint_test {

namespace {

const double s3 = std::sqrt(3.0);

AcGePoint2dArray pts2(std::initializer_list<AcGePoint2d> l) {
  AcGePoint2dArray a;
  for (const auto& p : l) a.append(p);
  return a;
}

// A composite of a segment (0,0)-(2,0) and the half circle from (2,0) to
// (2,2) bulging to the right (centre (2,1)).
std::unique_ptr<AcGeCompositeCurve2d> hook() {
  AcGeVoidPointerArray list;
  list.append(new AcGeLineSeg2d({0, 0}, AcGePoint2d(2, 0)));
  list.append(new AcGeCircArc2d({2, 0}, AcGePoint2d(2, 2), 1.0, false));
  AcGeIntArray owned;
  owned.append(1);
  owned.append(1);
  return std::make_unique<AcGeCompositeCurve2d>(list, owned);
}

TEST(CurveCurveInt2d, PointsOfEveryCurvePair) {
  const auto cc = hook();
  const AcGeLineSeg2d seg({1, -1}, AcGePoint2d(1, 1));
  const AcGeLine2d vertical({2.5, 0}, AcGeVector2d(0, 1));
  const AcGeCircArc2d circle({0, 0}, 1);
  const AcGeCircArc2d unitAt1({1, 0}, 1);
  const AcGeCircArc2d tangentCircle({0, 2}, 1);
  const AcGePolyline2d zigzag(pts2({{-2, -1}, {0, 1}, {2, -1}}));
  const AcGeRay2d ray({0, 0}, AcGeVector2d(1, 1));
  struct Case {
    const char* what;
    const AcGeCurve2d& a;
    const AcGeCurve2d& b;
    std::vector<AcGePoint2d> points;  // in order along a
    std::vector<double> params1;
    int tangential;
  };
  const Case cases[] = {
      {"segment/circle", seg, circle, {{1, 0}}, {0.5}, 1},
      {"circle/circle", circle, unitAt1, {{0.5, s3 / 2}, {0.5, -s3 / 2}}, {kPi / 3, 5 * kPi / 3}, 0},
      {"circles touching", circle, tangentCircle, {{0, 1}}, {kPi / 2}, 1},
      {"ray/polyline", ray, zigzag, {{0.5, 0.5}}, {0.5}, 0},
  };
  for (const auto& c : cases) {
    const AcGeCurveCurveInt2d cci(c.a, c.b);
    ASSERT_EQ(cci.numIntPoints(), static_cast<int>(c.points.size())) << c.what;
    int tangential = 0;
    for (int i = 0; i < cci.numIntPoints(); ++i) {
      EXPECT_TRUE(near2(cci.intPoint(i), c.points[i], 1e-9)) << c.what << " " << i;
      double t1, t2;
      ASSERT_TRUE(cci.getIntParams(i, t1, t2));
      EXPECT_NEAR(t1, c.params1[i], 1e-9) << c.what;
      EXPECT_TRUE(near2(c.a.evalPoint(t1), c.points[i], 1e-9)) << c.what;
      EXPECT_TRUE(near2(c.b.evalPoint(t2), c.points[i], 1e-9)) << c.what;
      tangential += cci.isTangential(i) ? 1 : 0;
    }
    EXPECT_EQ(tangential, c.tangential) << c.what;
    EXPECT_EQ(cci.overlapCount(), 0) << c.what;
  }
  // Polyline/circle: the zigzag's legs y = x + 1 and y = 1 - x meet the unit circle at
  // (-1, 0), (0, 1) (the shared vertex, reported once) and (1, 0).
  const AcGeCurveCurveInt2d pc(zigzag, circle);
  ASSERT_EQ(pc.numIntPoints(), 3);
  EXPECT_TRUE(near2(pc.intPoint(0), {-1, 0}));
  EXPECT_TRUE(near2(pc.intPoint(1), {0, 1}));
  EXPECT_TRUE(near2(pc.intPoint(2), {1, 0}));
  double t1, t2;
  pc.getIntParams(1, t1, t2);
  EXPECT_NEAR(t1, 1, 1e-12);
  EXPECT_NEAR(t2, kPi / 2, 1e-12);
  // Line/composite: the line x = 2.5 crosses the half circle (2,1) r 1 twice.
  const AcGeCurveCurveInt2d lc(vertical, *cc);
  ASSERT_EQ(lc.numIntPoints(), 2);
  EXPECT_TRUE(near2(lc.intPoint(0), {2.5, 1 - s3 / 2}));
  EXPECT_TRUE(near2(lc.intPoint(1), {2.5, 1 + s3 / 2}));
  lc.getIntParams(0, t1, t2);
  EXPECT_NEAR(t2, 1 + kPi / 6, 1e-9);  // composite: segment covers [0, 1], then the arc angle
}

TEST(CurveCurveInt2d, OverlapsAreReportedAsRanges) {
  // Colinear segments sharing [1, 2] on x.
  const AcGeLineSeg2d a({0, 0}, AcGePoint2d(2, 0));
  const AcGeLineSeg2d b({3, 0}, AcGePoint2d(1, 0));
  const AcGeCurveCurveInt2d ab(a, b);
  EXPECT_EQ(ab.numIntPoints(), 0);
  ASSERT_EQ(ab.overlapCount(), 1);
  AcGeInterval r1, r2;
  ASSERT_TRUE(ab.getOverlapRanges(0, r1, r2));
  EXPECT_NEAR(r1.lowerBound(), 0.5, 1e-12);
  EXPECT_NEAR(r1.upperBound(), 1.0, 1e-12);
  EXPECT_NEAR(r2.lowerBound(), 0.5, 1e-12);
  EXPECT_NEAR(r2.upperBound(), 1.0, 1e-12);
  EXPECT_FALSE(ab.overlapDirection());
  // Colinear segments only touching: a point, no overlap.
  const AcGeCurveCurveInt2d touch(a, AcGeLineSeg2d({2, 0}, AcGePoint2d(5, 0)));
  EXPECT_EQ(touch.overlapCount(), 0);
  ASSERT_EQ(touch.numIntPoints(), 1);
  EXPECT_TRUE(near2(touch.intPoint(0), {2, 0}));
  // Arcs of one circle: [0, pi] and [pi/2, 3 pi/2] share [pi/2, pi].
  const AcGeCircArc2d upper({0, 0}, 1, 0, kPi);
  const AcGeCircArc2d left({0, 0}, 1, kPi / 2, 3 * kPi / 2);
  const AcGeCurveCurveInt2d arcs(upper, left);
  ASSERT_EQ(arcs.overlapCount(), 1);
  arcs.getOverlapRanges(0, r1, r2);
  EXPECT_NEAR(r1.lowerBound(), kPi / 2, 1e-12);
  EXPECT_NEAR(r1.upperBound(), kPi, 1e-12);
  EXPECT_NEAR(r2.lowerBound(), kPi / 2, 1e-12);
  EXPECT_NEAR(r2.upperBound(), kPi, 1e-12);
  EXPECT_TRUE(arcs.overlapDirection());
  EXPECT_EQ(arcs.numIntPoints(), 0);
  // A clockwise arc over the same stretch overlaps the other way.
  const AcGeCircArc2d cwArc(AcGePoint2d(0, 1), AcGePoint2d(1, 0), -std::tan(kPi / 8), false);
  const AcGeCurveCurveInt2d opposite(upper, cwArc);
  ASSERT_EQ(opposite.overlapCount(), 1);
  EXPECT_FALSE(opposite.overlapDirection());
  opposite.getOverlapRanges(0, r1, r2);
  EXPECT_NEAR(r1.lowerBound(), 0, 1e-12);
  EXPECT_NEAR(r1.upperBound(), kPi / 2, 1e-12);
  // Polyline pieces along one line join into a single overlap.
  const AcGePolyline2d along(pts2({{0, 0}, {1, 0}, {2, 0}, {2, 5}}));
  const AcGeCurveCurveInt2d joined(along, AcGeLine2d({-1, 0}, AcGeVector2d(1, 0)));
  ASSERT_EQ(joined.overlapCount(), 1);
  joined.getOverlapRanges(0, r1, r2);
  EXPECT_NEAR(r1.lowerBound(), 0, 1e-12);
  EXPECT_NEAR(r1.upperBound(), 2, 1e-12);
  EXPECT_EQ(joined.numIntPoints(), 0);
}

TEST(CurveCurveInt2d, RangesOrderAndBadIndices) {
  const AcGeCircArc2d circle({0, 0}, 1);
  const AcGeLine2d line({-5, 0}, AcGeVector2d(1, 0));
  const AcGeCurveCurveInt2d all(line, circle);
  ASSERT_EQ(all.numIntPoints(), 2);
  EXPECT_TRUE(near2(all.intPoint(0), {-1, 0}));  // along the line: left first
  AcGeCurveCurveInt2d swapped = all;
  swapped.changeCurveOrder();
  EXPECT_TRUE(near2(swapped.intPoint(0), {1, 0}));  // along the circle: angle 0 first
  EXPECT_EQ(swapped.curve1(), &circle);
  const AcGeCurveCurveInt2d clipped(line, circle, AcGeInterval(5, 10), AcGeInterval(0, 2 * kPi));
  ASSERT_EQ(clipped.numIntPoints(), 1);
  EXPECT_TRUE(near2(clipped.intPoint(0), {1, 0}));
  double t1 = 7, t2 = 7;
  EXPECT_FALSE(all.getIntParams(5, t1, t2));
  EXPECT_EQ(t1, 7);
  EXPECT_TRUE(near2(all.intPoint(-1), {0, 0}));
  AcGeInterval r1, r2;
  EXPECT_FALSE(all.getOverlapRanges(0, r1, r2));
  EXPECT_EQ(AcGeCurveCurveInt2d().numIntPoints(), 0);
}

}  // namespace

// A line across a closed outline of many segments works out only the pairs
// of the segments it may touch: the others lie wholly beside it. What it
// finds stays the same: crossings, a corner it passes through once, an
// edge it runs along as an overlap, and a corner it touches.
TEST(CurveCurveInt2d, ALineAcrossAnOutlineWorksOutOnlyTheSegmentsBesideIt) {
  // A regular 40-gon of radius 10 around the origin, corner 0 at (10, 0).
  constexpr int kCorners = 40;
  AcGeVoidPointerArray list;
  AcGeIntArray owned;
  auto corner = [](int i) {
    const double a = 2.0 * AcGe::kPi * (i % kCorners) / kCorners;
    return AcGePoint2d(10.0 * std::cos(a), 10.0 * std::sin(a));
  };
  for (int i = 0; i < kCorners; ++i) {
    list.append(new AcGeLineSeg2d(corner(i), corner(i + 1)));
    owned.append(1);
  }
  const AcGeCompositeCurve2d outline(list, owned);
  auto worked = [&](const AcGeLine2d& line, AcGeCurveCurveInt2d& found) {
    const long before = vlt::ge::detail::curvePiecePairsWorked();
    found.set(outline, line);
    return vlt::ge::detail::curvePiecePairsWorked() - before;
  };

  AcGeCurveCurveInt2d across;
  EXPECT_LE(worked(AcGeLine2d(AcGePoint2d(0, 0.3), AcGeVector2d(1, 0)), across), 4);
  ASSERT_EQ(across.numIntPoints(), 2);
  EXPECT_NEAR(across.intPoint(0).y, 0.3, 1e-12);
  EXPECT_NEAR(std::fabs(across.intPoint(0).x), std::fabs(across.intPoint(1).x), 1e-9);

  // Through corner 0 (the end of the last segment and the start of the
  // first): one point there, and one where it leaves on the left.
  AcGeCurveCurveInt2d throughCorner;
  EXPECT_LE(worked(AcGeLine2d(AcGePoint2d(10, 0), AcGeVector2d(-1, 0)), throughCorner), 6);
  ASSERT_EQ(throughCorner.numIntPoints(), 2);
  EXPECT_TRUE(throughCorner.intPoint(0).isEqualTo(AcGePoint2d(10, 0)) ||
              throughCorner.intPoint(1).isEqualTo(AcGePoint2d(10, 0)));

  // Along the first edge: an overlap, the edge's ends not reported apart.
  AcGeCurveCurveInt2d along;
  EXPECT_LE(worked(AcGeLine2d(corner(0), corner(1)), along), 6);
  EXPECT_EQ(along.overlapCount(), 1);

  // Touching the outermost corner: that one point.
  AcGeCurveCurveInt2d touching;
  EXPECT_LE(worked(AcGeLine2d(AcGePoint2d(10.0, 0), AcGeVector2d(0, 1)), touching), 4);
  ASSERT_EQ(touching.numIntPoints(), 1);
  EXPECT_TRUE(touching.intPoint(0).isEqualTo(AcGePoint2d(10, 0)));
  // Beside it by more: nothing, and no pair worked out at all.
  AcGeCurveCurveInt2d beside;
  EXPECT_EQ(worked(AcGeLine2d(AcGePoint2d(10.5, 0), AcGeVector2d(0, 1)), beside), 0);
  EXPECT_EQ(beside.numIntPoints(), 0);
}

}  // namespace curvecurveint_test
