// The gradient: its points and the geometry of vertical curves, its
// longitudinal section on the display and in its explosion, and the host's
// editing with and without the editor application's extension.
#include "fixture.h"
#include "samples.h"
#include "vltroadway/station.h"

#include "db/dbpoly2d3d.h"
#include "db/dbtext.h"

#include <cmath>

namespace vlt::roadway::test {
namespace {

using vlt::display::Kind;

// A gradient of (station, height, radius) points, inclines computed.
VLT_CVGrad* gradient(std::initializer_list<std::array<double, 3>> points, AcGePoint3d start = {0, 0, 0}) {
  auto* g = new VLT_CVGrad();
  g->setStartPoint(start);
  for (const auto& [station, height, radius] : points)
    g->getPointMap()[vltv_station_real2sword(station)] = new VLT_CVGradPoint(height, station, radius);
  g->recomputeInclines();
  return g;
}

VLT_CVGradPoint crest(double prev, double follow, double radius) {
  VLT_CVGradPoint p(120.0, 0.5, radius);
  p.setInclinePrev(prev);
  p.setInclineFollow(follow);
  return p;
}

TEST_F(RoadwayTest, GradientPointsKeepTheirRadiusAsItsSize) {
  EXPECT_EQ(VLT_CVGradPoint(1, 1, kVltvUndefined).getRootRadius(), kVltvUndefined);
  EXPECT_EQ(VLT_CVGradPoint(1, 1, -250).getRootRadius(), 250);
  EXPECT_EQ(VLT_CVGradPoint(1, 1, 0).getRootRadius(), 0);
  const VLT_CVGradPoint fresh(1, 1, 100);
  EXPECT_EQ(fresh.getInclinePrev(), kVltvUndefined);
  EXPECT_TRUE(fresh.getOffset().isEqualTo(AcGeVector3d(0, 5, 0)));
  EXPECT_EQ(fresh.getTangent(), 0.0) << "undefined inclines";
  EXPECT_EQ(fresh.getStich(), 0.0);
}

TEST_F(RoadwayTest, VerticalCurvesHaveTheirTangentAndArrowHeight) {
  const struct {
    double prev, follow, tangent, stich;
    int dome;
  } cases[] = {{2, -1, 75, -0.5625, 1}, {-1, 2, 75, 0.5625, 0}, {1, 3, 50, 0.25, 0}};
  for (const auto& c : cases) {
    const VLT_CVGradPoint p = crest(c.prev, c.follow, 5000);
    EXPECT_NEAR(p.getTangent(), c.tangent, 1e-9);
    EXPECT_NEAR(p.getStich(), c.stich, 1e-12);
    EXPECT_EQ(p.isItADome(), c.dome);
  }
}

TEST_F(RoadwayTest, InclinesAreComputedFromHeightsAndStations) {
  std::unique_ptr<VLT_CVGrad> g(gradient({{0.1, 100, 0}, {0.2, 101, 0}}));
  const VLT_CVGradPoint* first = g->getPointMap().begin()->second;
  const VLT_CVGradPoint* second = g->getPointMap().rbegin()->second;
  EXPECT_EQ(first->getInclinePrev(), kVltvUndefined);
  EXPECT_NEAR(first->getInclineFollow(), 1.0, 1e-9);
  EXPECT_NEAR(second->getInclinePrev(), 1.0, 1e-9);
  EXPECT_EQ(second->getInclineFollow(), kVltvUndefined);
  EXPECT_DOUBLE_EQ(g->getStartStation(), 0.1);
  EXPECT_DOUBLE_EQ(g->getEndStation(), 0.2);
  EXPECT_DOUBLE_EQ(g->getStartHeight(), 100);
  const VLT_CVGrad empty;
  EXPECT_EQ(empty.getStartStation(), kVltvUndefined);
  EXPECT_EQ(empty.getEndStation(), kVltvUndefined);
  EXPECT_EQ(empty.getStartHeight(), kVltvUndefined);
}

TEST_F(RoadwayTest, ACrestRecordsItsCurveStartEndAndTop) {
  const VLT_CVGradPoint p = crest(2, -1, 5000);
  VLT_COrdinateMap ordinates;
  AcGePoint3d a, e, c;
  AcGePoint2d sh(0, 0);
  p.getRoundingOffPoints(10, 1, AcGePoint3d(100, 50, 0), ordinates, a, e, sh);
  EXPECT_TRUE(a.isEqualTo(AcGePoint3d(25, 35, 0)));
  EXPECT_TRUE(e.isEqualTo(AcGePoint3d(175, 42.5, 0)));
  EXPECT_NEAR(sh.x, 0.425, 1e-12);
  EXPECT_NEAR(sh.y, 118.5, 1e-12);
  p.getDomeOrSagPoint(10, 1, a, e, ordinates, c, sh);
  EXPECT_TRUE(c.isEqualTo(AcGePoint3d(125, 45, 0)));
  ASSERT_EQ(ordinates.size(), 3U);
  const double stations[] = {0.425, 0.525, 0.575};
  const double heights[] = {118.5, 119.5, 119.25};
  int i = 0;
  for (const auto& [key, o] : ordinates) {
    EXPECT_EQ(key, vltv_station_real2sword(stations[i]));
    EXPECT_NEAR(o.dValue, heights[i], 1e-9);
    ++i;
  }
  // Asked again, the map keeps one entry per station.
  p.getRoundingOffPoints(10, 1, AcGePoint3d(100, 50, 0), ordinates, a, e, sh);
  EXPECT_EQ(ordinates.size(), 3U);
}

TEST_F(RoadwayTest, AnExtremeOutsideTheCurveGivesTheCurvePointAtTheVertex) {
  const VLT_CVGradPoint p = crest(1, 3, 5000);  // rising on both sides
  VLT_COrdinateMap ordinates;
  AcGePoint3d a, e, c;
  AcGePoint2d sh(0, 0);
  p.getRoundingOffPoints(1, 1, AcGePoint3d(100, 50, 0), ordinates, a, e, sh);
  p.getDomeOrSagPoint(1, 1, a, e, ordinates, c, sh);
  EXPECT_EQ(ordinates.size(), 2U) << "only the curve's start and end";
  const double t = p.getTangent();
  EXPECT_NEAR(c.x, a.x + t, 1e-9);
  EXPECT_NEAR(c.y, a.y + t * t * 0.5 / 5000 + 0.01 * t, 1e-9);
}

// The drawing of a gradient with a rounded vertex: only per viewport, the
// grade line, the tangents, the curve arc, the labels and the band.
TEST_F(RoadwayTest, TheGradientDrawsItsLongitudinalSectionPerViewport) {
  db->setLuprec(4);
  std::unique_ptr<VLT_CVGrad> g(gradient({{0.0, 100, 0}, {0.5, 110, 5000}, {1.0, 105, 0}}));
  std::vector<vlt::display::Primitive> p = drawn(*g);
  EXPECT_EQ(countOf(p, Kind::kArc), 1U);
  EXPECT_EQ(countOf(p, Kind::kCircle), 2U) << "an incline label at each vertex after the first";
  const std::vector<std::wstring> texts = textsOf(p);
  const VLT_CVGradPoint* vertex = std::next(g->getPointMap().begin())->second;
  const double t = vertex->getTangent();
  EXPECT_NE(textNamed(p, L"H = -5000.0000m"), nullptr);
  CString tangent;
  tangent.Format(L"t = %.4fm", t);
  EXPECT_NE(textNamed(p, tangent.GetString()), nullptr);
  EXPECT_NE(textNamed(p, L"s = 2.0000%"), nullptr);
  EXPECT_NE(textNamed(p, L"s = -1.0000%"), nullptr);
  // The data block stacks f, t and H over the vertex.
  const double ts = g->getTextStyle().textSize();
  const auto* h = textNamed(p, L"H = -5000.0000m");
  ASSERT_NE(h, nullptr);
  EXPECT_NEAR(h->center.y, 10.0 + 10.0 * ts, 1e-9) << "10 text sizes above the vertex (500, 10)";
  // Stations and heights in the band, written downwards.
  const auto* station = textNamed(p, L"0+500.0000");
  ASSERT_NE(station, nullptr);
  EXPECT_TRUE(station->direction.isEqualTo(AcGeVector3d(0, -1, 0)));
  EXPECT_NE(textNamed(p, L"110.0000"), nullptr);
  // The world draw alone draws nothing.
  vlt::display::Display world(db.get());
  EXPECT_FALSE(g->worldDraw(&world.worldDraw()));
  EXPECT_TRUE(world.scene().primitives().empty());
}

}  // namespace
}  // namespace vlt::roadway::test
