// The point at a fraction of a curve's length: lines, arcs and segmented
// curves, fractions clamped to the curve, and curves that cannot answer a
// distance or a point.
#include "db/dbents.h"
#include "segmented_fixture.h"
#include "vltgeometry/curvequeries.h"

#include <cmath>
#include <limits>

namespace vlt::geom::test {
namespace {

// A line whose distance at its start parameter cannot be asked.
class NoStartDistanceLine : public AcDbLine {
 public:
  using AcDbLine::AcDbLine;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override {
    double s = 0.0;
    getStartParam(s);
    if (param == s) return Acad::eNotApplicable;
    return AcDbLine::getDistAtParam(param, dist);
  }
};

// A line that has no point at any distance.
class PointlessLine : public AcDbLine {
 public:
  using AcDbLine::AcDbLine;
  Acad::ErrorStatus getPointAtDist(double, AcGePoint3d&) const override { return Acad::eNotApplicable; }
};

TEST_F(SegmentedTest, PointsAtFractionsOfTheLength) {
  const AcDbLine line(P(1, 1), P(5, 1));
  const AcDbArc half(P(0, 0), 2.0, 0.0, kPi);
  VLT_SegmentedCurve chain;
  addLines(chain, {P(0, 0), P(1, 0), P(1, 3)});
  struct Case {
    const AcDbCurve* curve;
    double f;
    AcGePoint3d expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {&line, 0.0, P(1, 1)},   {&line, 0.49, P(2.96, 1)}, {&line, 1.0, P(5, 1)},
      {&line, -0.5, P(1, 1)},  {&line, 7.0, P(5, 1)},     {&line, nan, P(1, 1)},
      {&half, 0.5, P(0, 2)},   {&half, 1.0, P(-2, 0)},    {&chain, 0.25, P(1, 0)},
      {&chain, 0.49, P(1, 0.96)}, {&chain, 2.0, P(1, 3)},
  };
  for (const Case& c : cases) {
    const AcGePoint3d p = getPointAtFraction(*c.curve, c.f);
    EXPECT_TRUE(p.isEqualTo(c.expected, AcGeTol(1e-9, 1e-9))) << c.f << ": " << p.x << "," << p.y;
  }

  // A start distance it cannot answer counts as 0 (here it is 0 anyway).
  const NoStartDistanceLine noStart(P(0, 0), P(2, 0));
  EXPECT_TRUE(getPointAtFraction(noStart, 0.5).isEqualTo(P(1, 0)));
  // No point at the distance: the origin.
  const PointlessLine pointless(P(3, 3), P(4, 4));
  EXPECT_EQ(getPointAtFraction(pointless, 0.5), AcGePoint3d::kOrigin);
  // An empty segmented curve has neither.
  const VLT_SegmentedCurve empty;
  EXPECT_EQ(getPointAtFraction(empty, 0.5), AcGePoint3d::kOrigin);
}

}  // namespace
}  // namespace vlt::geom::test
