// Curve approximation: chords within the tolerance, segmented curves with
// their joints and a closed curve's start once (the comparisons strict),
// fixed numbers of points, and what cannot be approximated.
#include "db/dbents.h"
#include "segmented_fixture.h"
#include "vltgeometry/approximatecurve.h"

#include <cmath>

namespace vlt::geom::test {
namespace {

std::vector<AcGePoint3d> points(const AcGePoint3dArray& a) { return {a.asArrayPtr(), a.asArrayPtr() + a.length()}; }

TEST_F(SegmentedTest, ChordsOfCurvesAndSegmentedCurves) {
  const vlt::ApproximateCurve approx(0.01);
  EXPECT_EQ(points(approx.create(AcDbLine(P(0, 0), P(4, 0)))), (std::vector<AcGePoint3d>{P(0, 0), P(4, 0)}));

  VLT_SegmentedCurve chain;
  addLines(chain, {P(0, 0), P(1, 0), P(1, 1)});
  EXPECT_EQ(points(approx.create(chain)), (std::vector<AcGePoint3d>{P(0, 0), P(1, 0), P(1, 1)}));
  VLT_SegmentedCurve square;
  addLines(square, {P(0, 0), P(1, 0), P(1, 1), P(0, 1), P(0, 0)});
  EXPECT_EQ(approx.create(square).length(), 4) << "the start once";
  VLT_SegmentedCurve one;
  addLines(one, {P(0, 0), P(0.005, 0)});
  EXPECT_EQ(approx.create(one).length(), 2) << "the closing rule needs more than two points";

  // Segment ends exactly the tolerance apart stay both.
  const vlt::ApproximateCurve quarter(0.25);
  VLT_SegmentedCurve gapped;
  ASSERT_TRUE(gapped.appendSegment(lineSeg(P(0, 0), P(1, 0))));
  ASSERT_TRUE(gapped.appendSegment(lineSeg(P(1.25, 0), P(2, 0)), VLT_SegmentedCurve::AF_FORCE_ATTACH));
  EXPECT_EQ(quarter.create(gapped).length(), 4);

  // An arc: every chord within the tolerance, both ends included.
  const AcDbArc arc(P(0, 0), 2.0, 0.0, kPi);
  const AcGePoint3dArray arcPoints = approx.create(arc);
  ASSERT_GT(arcPoints.length(), 2);
  EXPECT_TRUE(near(arcPoints.first(), P(2, 0)));
  EXPECT_TRUE(near(arcPoints.last(), P(-2, 0)));
  for (int i = 1; i < arcPoints.length(); ++i) {
    const AcGePoint3d mid = arcPoints[i - 1] + (arcPoints[i] - arcPoints[i - 1]) / 2.0;
    EXPECT_LE(2.0 - mid.asVector().length(), 0.01 + 1e-9);
  }
}

TEST_F(SegmentedTest, FixedNumbersOfPoints) {
  const vlt::ApproximateCurve approx(0.1);
  const AcGePoint3dArray four = approx.createNumSegments(AcDbLine(P(0, 0), P(10, 0)), 4);
  ASSERT_EQ(four.length(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(near(four[i], P(2.5 * i, 0)));
  EXPECT_TRUE(approx.createNumSegments(AcDbLine(P(0, 0), P(10, 0)), 0).isEmpty());
  EXPECT_EQ(asserts.count("numSegments >= 1"), 1u);
  // What the curve cannot give is the origin.
  const AcGePoint3dArray empty = approx.createNumSegments(VLT_SegmentedCurve(), 2);
  ASSERT_EQ(empty.length(), 3);
  EXPECT_EQ(empty[1], AcGePoint3d::kOrigin);
  const vlt::ApproximateCurve negative(-1.0);
  EXPECT_EQ(asserts.count("m_eps >= 0."), 1u);
  EXPECT_TRUE(approx.create(VLT_GeomCurve()).isEmpty());
  EXPECT_EQ(asserts.count("geCurve.get()"), 1u);
}

}  // namespace
}  // namespace vlt::geom::test
