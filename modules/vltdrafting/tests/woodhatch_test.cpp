// The wood hatch's grain: rings about the centre beyond the first loop's
// box, cut to plain, island and bulged loops, drawn or exploded into arcs
// with the hatch's properties; nothing for a hatch without a readable first
// loop, and no more than the ring limit in one call.
#include "db/dbents.h"
#include "display/display.h"
#include "fixture.h"
#include "ge/line2d.h"
#include "vltdrafting/woodhatch.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace vlt::drafting::test {
namespace {

void addBox(AcDbHatch& hatch, double x0, double y0, double x1, double y1, AcGeDoubleArray bulges = {}) {
  AcGePoint2dArray vertices{AcGePoint2d(x0, y0), AcGePoint2d(x1, y0), AcGePoint2d(x1, y1), AcGePoint2d(x0, y1)};
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kPolyline, vertices, bulges), Acad::eOk);
}

std::vector<std::unique_ptr<AcDbArc>> exploded(const VLT_CWoodHatch& hatch) {
  AcDbVoidPtrArray parts;
  EXPECT_EQ(hatch.explode(parts), Acad::eOk);
  std::vector<std::unique_ptr<AcDbArc>> arcs;
  for (void* p : parts) {
    auto* arc = AcDbArc::cast(static_cast<AcRxObject*>(p));
    EXPECT_NE(arc, nullptr);
    arcs.emplace_back(arc);
  }
  return arcs;
}

std::array<AcGePoint3d, 2> endsOf(const AcDbArc& arc) {
  std::array<AcGePoint3d, 2> ends;
  arc.getStartPoint(ends[0]);
  arc.getEndPoint(ends[1]);
  return ends;
}

class WoodHatchTest : public DraftingTest {};

TEST_F(WoodHatchTest, ARectangleGivesOneArcPerRingAboutTheCentreBeyondItsCorner) {
  VLT_CWoodHatch hatch;
  addBox(hatch, 0, 0, 100, 30);
  hatch.setPatternScale(1.0);
  hatch.setColorIndex(4);
  hatch.setLayer(L"0");
  const auto arcs = exploded(hatch);
  ASSERT_EQ(arcs.size(), 738u);
  EXPECT_NEAR(arcs.front()->center().x, 107.0711, 1e-4);
  EXPECT_NEAR(arcs.front()->center().y, 37.0711, 1e-4);
  EXPECT_NEAR(arcs.front()->radius(), 10.07, 1e-9);
  EXPECT_NEAR(arcs.back()->radius(), 10.07 + 737 * 0.14, 1e-6);
  EXPECT_LT(arcs.back()->radius(), 113.3070);
  for (const auto& arc : arcs) {
    EXPECT_EQ(arc->colorIndex(), 4);
    // Both ends lie on the rectangle.
    for (const AcGePoint3d& end : endsOf(*arc)) {
      const bool onSide = std::fabs(end.x) < 1e-6 || std::fabs(end.x - 100) < 1e-6 || std::fabs(end.y) < 1e-6 ||
                          std::fabs(end.y - 30) < 1e-6;
      EXPECT_TRUE(onSide) << end.x << " " << end.y;
    }
  }
  // The display draws the same arcs.
  vlt::display::Display display(db);
  display.draw(&hatch);
  EXPECT_EQ(display.scene().primitives().size(), 738u);
}

TEST_F(WoodHatchTest, IslandsInterruptTheRingsAndLoopsOutsideTheBoxDoNotWidenIt) {
  VLT_CWoodHatch plain;
  addBox(plain, 0, 0, 100, 30);
  const std::size_t rings = exploded(plain).size();
  VLT_CWoodHatch island;
  addBox(island, 0, 0, 100, 30);
  addBox(island, 40, 10, 60, 20);
  const auto arcs = exploded(island);
  EXPECT_GT(arcs.size(), rings);
  for (const auto& arc : arcs) {
    // No arc runs through the island's middle.
    const AcGePoint3d middle = arc->center() + (endsOf(*arc)[0] - arc->center()).rotateBy(
                                                   (arc->endAngle() - arc->startAngle()) / 2, AcGeVector3d::kZAxis);
    EXPECT_FALSE(middle.x > 41 && middle.x < 59 && middle.y > 11 && middle.y < 19);
  }
  VLT_CWoodHatch outside;
  addBox(outside, 0, 0, 100, 30);
  addBox(outside, 500, 500, 600, 600);
  EXPECT_EQ(exploded(outside).size(), rings);
}

TEST_F(WoodHatchTest, ABulgedLoopIsCutAlongItsArcs) {
  // The right side bulges out to x = 110: rings end on the arc there.
  VLT_CWoodHatch hatch;
  addBox(hatch, 0, 0, 100, 30, AcGeDoubleArray{0.0, 2.0 * 10.0 / 30.0, 0.0, 0.0});
  const auto arcs = exploded(hatch);
  ASSERT_FALSE(arcs.empty());
  const AcGeCircArc2d bulge(AcGePoint2d(100, 0), AcGePoint2d(100, 30), 2.0 * 10.0 / 30.0, false);
  bool endsOnBulge = false;
  for (const auto& arc : arcs)
    for (const AcGePoint3d& end : endsOf(*arc))
      endsOnBulge = endsOnBulge || (end.x > 100.5 && bulge.isOn(AcGePoint2d(end.x, end.y), AcGeTol(1e-6, 1e-6)));
  EXPECT_TRUE(endsOnBulge);
}

// Rings leave out the straight edges they cannot reach and take each
// loop's edges once: the arcs are, to the bit, those found by crossing every
// ring with every loop through getIntPkt and pairing the crossings in the
// order of their angles about the centre; plain, bulged and edge loops.
TEST_F(WoodHatchTest, TheRingsCrossOnlyTheEdgesTheyReachAndCutWhereEveryEdgeWouldCutThem) {
  VLT_CWoodHatch hatch;
  addBox(hatch, 0, 0, 100, 30, AcGeDoubleArray{0.0, 2.0 * 10.0 / 30.0, 0.0, 0.0});
  addBox(hatch, 40, 10, 60, 20);
  AcGeLineSeg2d a(AcGePoint2d(10, 5), AcGePoint2d(20, 5)), b(AcGePoint2d(20, 5), AcGePoint2d(15, 12)),
      c(AcGePoint2d(15, 12), AcGePoint2d(10, 5));
  AcGeCircArc2d round(AcGePoint2d(80, 15), 4.0);
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kDefault, AcGeVoidPointerArray{&a, &b, &c},
                             AcGeIntArray{AcDbHatch::kLine, AcDbHatch::kLine, AcDbHatch::kLine}),
            Acad::eOk);
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kDefault, AcGeVoidPointerArray{&round}, AcGeIntArray{AcDbHatch::kCirArc}),
            Acad::eOk);
  const unsigned long before = VLT_CWoodHatch::lineCrossingsTried();
  const auto arcs = exploded(hatch);
  const unsigned long tried = VLT_CWoodHatch::lineCrossingsTried() - before;
  ASSERT_FALSE(arcs.empty());

  // Every ring crossed with every edge.
  const AcGePoint2d centre(arcs.front()->center().x, arcs.front()->center().y);
  const auto angleOf = [](const AcGeVector2d& v) {
    const double angle = std::atan2(v.y, v.x);
    return angle < 0.0 ? angle + 2.0 * std::numbers::pi : angle;
  };
  std::vector<std::array<double, 3>> want;  // radius, start and end angle
  unsigned rings = 0;
  for (double radius = arcs.front()->radius(); radius <= arcs.back()->radius(); radius += 0.14, ++rings) {
    AcArray<AcGePoint2d> crossings;
    for (int loop = 0; loop < hatch.numLoops(); ++loop)
      hatch.getIntPkt(loop, AcGeCircArc2d(centre, radius), crossings);
    std::vector<AcGePoint2d> sorted(crossings.begin(), crossings.end());
    std::stable_sort(sorted.begin(), sorted.end(), [&](const AcGePoint2d& p, const AcGePoint2d& q) {
      return angleOf(centre - p) < angleOf(centre - q);
    });
    for (std::size_t i = 0; i + 1 < sorted.size(); i += 2)
      want.push_back({radius, angleOf(sorted[i] - centre), angleOf(sorted[i + 1] - centre)});
  }
  const unsigned long everyEdge = VLT_CWoodHatch::lineCrossingsTried() - before - tried;
  ASSERT_EQ(arcs.size(), want.size());
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(arcs[i]->radius(), want[i][0]);
    EXPECT_EQ(arcs[i]->startAngle(), want[i][1]);
    EXPECT_EQ(arcs[i]->endAngle(), want[i][2]);
  }
  // Ten straight edges (three of the outline, four of the island, three
  // of the triangle) for every ring; far fewer reach.
  EXPECT_EQ(everyEdge, 10u * rings);
  EXPECT_LT(tried, everyEdge / 2);
}

TEST_F(WoodHatchTest, NothingWithoutAFirstLoopAndNoMoreRingsThanTheLimit) {
  VLT_CWoodHatch empty;
  EXPECT_TRUE(exploded(empty).empty());
  VLT_CWoodHatch huge;
  addBox(huge, 0, 0, 1e6, 1e6);
  huge.setPatternScale(0.001);
  asserts.clear();
  EXPECT_LE(exploded(huge).size(), static_cast<std::size_t>(VLT_CWoodHatch::kMaxRings));
  EXPECT_EQ(asserts.count("rings <= kMaxRings"), 1u);
  exploded(huge);
  EXPECT_EQ(asserts.count("rings <= kMaxRings"), 1u);  // told once
  double factor = 0.0;
  huge.setm_Faktor(2.5);
  EXPECT_EQ(huge.m_Faktor(factor), Acad::eOk);
  EXPECT_DOUBLE_EQ(factor, 2.5);
}

}  // namespace
}  // namespace vlt::drafting::test
