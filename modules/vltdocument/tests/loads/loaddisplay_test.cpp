// The drawing of point, line and area loads on the host's recording
// display, the samplers and the export of a load.
#include "loads_fixture.h"

#include "vltdocument/loaddisplay.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/segmentedcurve.h"

#include "display/display.h"
#include "display/scene.h"
#include "db/dbents.h"

#include <boost/bind/bind.hpp>

#include <cmath>

namespace vlt::elem::test {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;
using vlt::smartassert::testing::AssertRecorder;

class FreeDrawTest : public LoadTest {
 protected:
  // The plug-in drawn as its element draws it: the pre-draw colour, the
  // world draw, the viewport draw.
  void draw(TestFreeLoad& load) {
    if (owner == nullptr) {
      owner = new OpenLoad();
      vlt::host::testing::addEntity(drawing.db(), owner);
      owner->close();
    }
    display.scene().clear();
    {
      load.onPreWorldDraw(*owner, display.worldDraw());
      vlt::AcadWorldDraw wd(display.worldDraw(), *owner);
      load.onWorldDraw(wd, system);
    }
    {
      load.onPreViewportDraw(*owner, display.viewportDraw());
      vlt::AcadViewportDraw vd(display.viewportDraw(), *owner);
      load.onViewportDraw(vd, system);
    }
  }

  std::vector<const Primitive*> of(Kind kind) const {
    std::vector<const Primitive*> found;
    for (const Primitive& p : display.scene().primitives())
      if (p.kind == kind) found.push_back(&p);
    return found;
  }

  vlt::host::testing::TestDrawing drawing;
  vlt::display::Display display{&drawing.db()};
  OpenLoad* owner = nullptr;
};

TEST_F(FreeDrawTest, APointLoadDrawsItsShaftHeadAndText) {
  TestFreeLoad load;
  load.setVertices({vertexAt({1, 2, 0}, 5, L"5 kN")});
  load.setProperties().set<std::wstring>(30001, L"P");
  draw(load);
  // Gravity +Z without a system record: the shaft runs from the point down
  // the scaled value, 0.2 · 5.
  const auto lines = of(Kind::kPolyline);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0]->points.front().isEqualTo(AcGePoint3d(1, 2, 0)));
  EXPECT_TRUE(lines[0]->points.back().isEqualTo(AcGePoint3d(1, 2, -1)));
  EXPECT_EQ(lines[0]->traits.rgb, 0xE50000u);
  ASSERT_FALSE(of(Kind::kPolygon).empty());
  const auto texts = of(Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text(), L"P:5 kN");
}

TEST_F(FreeDrawTest, ALineLoadDrawsShaftsDiagramAndHeads) {
  TestFreeLoad load;
  load.setType(15);  // +Y, neither local nor a moment
  load.setDistribution(LD_LINE);
  load.setVertices({vertexAt({0, 0, 0}, 1), vertexAt({10, 0, 0}, 2)});
  load.setVisCurve(polyline({{0, 0, 0}, {10, 0, 0}}));
  draw(load);
  ASSERT_TRUE(load.visualizationData());
  const auto& samples = load.visualizationData()->vertices;
  ASSERT_EQ(samples.size(), 17u);
  EXPECT_DOUBLE_EQ(samples.back().dist, 10.0);
  EXPECT_FALSE(load.refreshGraphics());
  // 17 shafts and 16 pieces of the value diagram; the tails lie at the
  // scaled values (0.2 and 0.4) against +Y.
  EXPECT_EQ(of(Kind::kPolyline).size(), 33u);
  EXPECT_TRUE(samples.front().valuePoint.isEqualTo(AcGePoint3d(0, -0.2, 0)));
  EXPECT_TRUE(samples.back().valuePoint.isEqualTo(AcGePoint3d(10, -0.4, 0)));
  EXPECT_EQ(of(Kind::kPolygon).size(), 17u);

  // A new value rebuilds the samples at the next drawing; a transform does
  // not ask for it.
  load.setValueAt(1, 4);
  draw(load);
  EXPECT_TRUE(load.visualizationData()->vertices.back().valuePoint.isEqualTo(AcGePoint3d(10, -0.8, 0)));
  load.onPostTransform(AcGeMatrix3d::translation(AcGeVector3d(0, 5, 0)));
  EXPECT_FALSE(load.refreshGraphics());
  EXPECT_EQ(load.getVertices()[0].pt, AcGePoint3d(0, 5, 0));
}

TEST_F(FreeDrawTest, LocalTypesEndArrowsAndMoments) {
  // Type 52 is local: without an element nothing of the line load shows.
  TestFreeLoad local;
  local.setType(52);
  local.setDistribution(LD_LINE);
  local.setVertices({vertexAt({0, 0, 0}, 1), vertexAt({10, 0, 0}, 1)});
  local.setVisCurve(polyline({{0, 0, 0}, {10, 0, 0}}));
  draw(local);
  EXPECT_TRUE(display.scene().primitives().empty());
  EXPECT_EQ(local.visualizationData()->flags, 6u);

  // Bound to an element: the first and last shafts, the diagram, no heads,
  // in green.
  TestFreeLoad bound;
  bound.setType(52);
  bound.setDistribution(LD_LINE);
  bound.setVertices({vertexAt({0, 0, 0}, 1), vertexAt({10, 0, 0}, 1)});
  bound.setVisCurve(polyline({{0, 0, 0}, {10, 0, 0}}));
  draw(bound);  // makes the owner
  bound.setElement(owner->objectId());
  draw(bound);
  EXPECT_EQ(of(Kind::kPolyline).size(), 2u + 16u);
  EXPECT_TRUE(of(Kind::kPolygon).empty());
  EXPECT_EQ(of(Kind::kPolyline)[0]->traits.rgb, 0x1BBA00u);

  TestFreeLoad moment;
  moment.setType(24);
  moment.setDistribution(LD_LINE);
  moment.setVertices({vertexAt({0, 0, 0}, 1), vertexAt({10, 0, 0}, 1)});
  moment.setVisCurve(polyline({{0, 0, 0}, {10, 0, 0}}));
  draw(moment);
  EXPECT_EQ(moment.visualizationData()->flags, 1u | 2u | 4u | 8u | 16u);
  EXPECT_EQ(of(Kind::kPolygon).size(), 2u * 17u);
}

TEST_F(FreeDrawTest, AnAreaLoadIsHatchedInRed) {
  TestFreeLoad area;
  area.setType(16);
  area.setDistribution(LD_AREA);
  area.setVertices({vertexAt({0, 0, 0}, 1), vertexAt({4, 0, 0}, 1), vertexAt({4, 3, 0}, 1)});
  area.setVisCurve(polyline({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}, true));
  draw(area);
  const auto lines = of(Kind::kPolyline);
  std::size_t red = 0;
  for (const Primitive* p : lines)
    if (p->traits.hasTrueColor && p->traits.rgb == 0xFF0000u) ++red;
  EXPECT_GT(red, 0u) << "the hatch lines";
  EXPECT_EQ(area.visualizationData()->vertices.size(), 24u);  // a boundary of 14 at spacing 0.6: 23 steps

  // Its value text: the prefix, the vertex's text, on the value surface
  // (+Z, the value scaled to 0.2) and one text height further out.
  area.setTextAt(0, L"q");
  display.scene().clear();
  {
    vlt::AcadViewportDraw vd(display.viewportDraw(), *owner);
    area._draw_areaload_text_at(vd, system, AcGePoint3d(2, 1, 0), 0, L"A ");
  }
  const auto texts = of(Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text(), L"A q");
  ASSERT_EQ(of(Kind::kCircle).size(), 1u);
  EXPECT_TRUE(of(Kind::kCircle)[0]->center().isEqualTo(AcGePoint3d(2, 1, -0.2)));
}

TEST_F(FreeDrawTest, LineLoadTextsStandOnTheDiagramOrNowhere) {
  TestFreeLoad load;
  load.setType(15);
  load.setDistribution(LD_LINE);
  load.setVertices({vertexAt({0, 0, 0}, 1, L"1 kN/m"), vertexAt({10, 0, 0}, 1)});
  load.setVisCurve(polyline({{0, 0, 0}, {10, 0, 0}}));
  draw(load);
  display.scene().clear();
  {
    vlt::AcadViewportDraw vd(display.viewportDraw(), *owner);
    load._draw_lineload_text_at(vd, system, 5.0, 0);
    AssertRecorder asserts;
    load._draw_lineload_text_at(vd, system, 50.0, 0);  // no point there: no text
    EXPECT_EQ(asserts.count("m_vis->visCurve->getPointAtDist(dist,pt)"), 1u);
    load._draw_lineload_text_at(vd, system, 5.0, 2);
    EXPECT_EQ(asserts.count("vertexIndex < m_vertices.size()"), 1u);
  }
  const auto texts = of(Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text(), L"1 kN/m");
  ASSERT_EQ(of(Kind::kCircle).size(), 1u);
  EXPECT_TRUE(of(Kind::kCircle)[0]->center().isEqualTo(AcGePoint3d(5, -0.2, 0)));

  // An empty value function throws.
  load.visualizationData()->getValueAtDistFn.clear();
  vlt::AcadViewportDraw vd(display.viewportDraw(), *owner);
  EXPECT_THROW(load._draw_lineload_text_at(vd, system, 5.0, 0), boost::bad_function_call);
}

TEST_F(LoadTest, EvenStepsAlongTheCurve) {
  TestFreeLoad load;
  load.setDistribution(LD_LINE);
  load.setVertices({vertexAt({}, 1), vertexAt({}, 1)});
  for (const auto& [length, steps] : {std::pair{10.0, 16u}, {0.3, 1u}, {100.0, 50u}}) {
    auto curve = polyline({{0, 0, 0}, {length, 0, 0}});
    LoadVisualizationData data;
    data.visCurve = curve.get();
    detail::prepareLoadVisualization(system, load, data);
    unsigned count = 0;
    detail::sampleLoadValues(system, *curve, data, count);
    EXPECT_EQ(count, steps) << length;
    EXPECT_EQ(data.vertices.size(), steps + 1);
    EXPECT_DOUBLE_EQ(data.vertices.back().dist, length);
  }
  system.visSettings().setSize(3, 0.0);
  auto curve = polyline({{0, 0, 0}, {6, 0, 0}});
  LoadVisualizationData data;
  data.visCurve = curve.get();
  detail::prepareLoadVisualization(system, load, data);
  AssertRecorder asserts;
  EXPECT_TRUE(detail::buildLoadVisualization(system, data));
  EXPECT_EQ(asserts.count("0"), 1u);
  EXPECT_EQ(data.vertices.size(), 11u);
}

TEST_F(LoadTest, ALoadThatCannotBePreparedKeepsNothingStale) {
  TestFreeLoad load;
  load.setDistribution(LD_LINE);
  load.setVertices({vertexAt({}, 1), vertexAt({}, 2)});
  auto curve = polyline({{0, 0, 0}, {5, 0, 0}});
  LoadVisualizationData data;
  data.visCurve = curve.get();
  detail::updateLoadVisualization(system, load, data);
  ASSERT_EQ(data.vertices.size(), 9u);
  // Three segments, two vertices: not prepared, nothing left to draw.
  auto longer = polyline({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 5, 0}});
  data.visCurve = longer.get();
  AssertRecorder asserts;
  detail::updateLoadVisualization(system, load, data);
  EXPECT_EQ(asserts.count("0"), 1u);
  EXPECT_FALSE(data.getValueAtDistFn);
  EXPECT_TRUE(data.vertices.empty());
}

TEST_F(LoadTest, ExportSamplesAreThinnedToSixtyThree) {
  // Bound to an element: its vertices need not match the segments.
  vlt::host::testing::TestDrawing drawing;
  TestFreeLoad load;
  load.setElement(vlt::host::testing::addEntity(drawing.db(), new OpenLoad()));
  load.setDistribution(LD_LINE);
  load.setVertices({vertexAt({}, 2), vertexAt({}, 4)});
  // A wavy line approximated by many points.
  auto curve = std::make_shared<vlt::geom::VLT_SegmentedCurve>();
  for (int i = 0; i < 100; ++i) {
    curve->appendSegment(vlt::geom::VLT_SegmentedCurve::createSegment(
        std::make_shared<AcDbLine>(AcGePoint3d(i, (i % 2) * 0.5, 0), AcGePoint3d(i + 1, ((i + 1) % 2) * 0.5, 0))));
  }
  LoadVisualizationData data;
  data.visCurve = curve.get();
  detail::prepareLoadVisualization(system, load, data);
  detail::sampleLoadValuesForExport(system, data);
  ASSERT_EQ(data.vertices.size(), 63u);
  EXPECT_TRUE(data.vertices.front().point.isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(data.vertices.back().point.isEqualTo(AcGePoint3d(100, 0, 0)));
  EXPECT_NEAR(data.vertices.back().value, 4.0, 1e-9);
  EXPECT_EQ(data.vertices[5].dist, 0.0);

  // Without a system the export is empty after a report.
  AssertRecorder asserts;
  EXPECT_TRUE(load.getVerticesForExport().empty());
  EXPECT_EQ(asserts.count("system"), 1u);
}

TEST_F(LoadTest, ProjectedCurves) {
  auto curve = polyline({{0, 0, 1}, {10, 0, 3}});
  vlt::geom::VLT_SegmentedCurve* projected = nullptr;
  ASSERT_TRUE(getProjectedLoadCurve(AcGeVector3d(0, 0, -1), *curve, projected));
  std::unique_ptr<vlt::geom::VLT_SegmentedCurve> owned(projected);
  EXPECT_NEAR(projected->startPoint().z, 3.0, 1e-9);  // through the maximum point
  vlt::geom::VLT_SegmentedCurve empty;
  EXPECT_FALSE(getProjectedLoadCurve(AcGeVector3d::kZAxis, empty, projected));

  // The part of the element a projected load covers: fraction 0.25 to
  // distance 12 (limited to 10).
  vlt::host::testing::TestDrawing drawing;
  auto* elementCurve = new vlt::geom::VLT_SegmentedCurve();
  elementCurve->appendSegment(vlt::geom::VLT_SegmentedCurve::createSegment(
      std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))));
  const AcDbObjectId element = vlt::host::testing::addEntity(drawing.db(), elementCurve);
  elementCurve->close();
  TestElementLoad load;
  load.setType(17);
  load.setDistribution(LD_LINE);
  LoadVertex first = vertexAt({}, 1);
  first.param = {0, 0.25, 0};
  LoadVertex last = vertexAt({}, 1);
  last.param = {1, 12.0, 0};
  load.setVertices({first, last});
  load.GenericLoad::setElement(element);
  std::unique_ptr<vlt::geom::VLT_SegmentedCurve> part = load.getExportCurveForProjectedLoad();
  ASSERT_NE(part, nullptr);
  EXPECT_TRUE(part->startPoint().isEqualTo(AcGePoint3d(2.5, 0, 0)));
  EXPECT_TRUE(part->endPoint().isEqualTo(AcGePoint3d(10, 0, 0)));

  // An element that is no segmented curve: null after the report.
  const AcDbObjectId other = vlt::host::testing::addEntity(drawing.db(), new OpenLoad());
  load.GenericLoad::setElement(other);
  AssertRecorder asserts;
  EXPECT_EQ(load.getExportCurveForProjectedLoad(), nullptr);
  EXPECT_EQ(asserts.count("refCrv"), 1u);
  load.setType(16);
  EXPECT_EQ(load.getExportCurveForProjectedLoad(), nullptr);
  EXPECT_EQ(asserts.count("0"), 1u);
}

}  // namespace
}  // namespace vlt::elem::test
