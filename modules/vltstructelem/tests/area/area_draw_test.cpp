// The structural area drawn: the planar face and slab (alignments, edge
// thicknesses, collinear vertices, arcs by deviation, the outline for too few
// vertices), the polymesh surface, the coordinate system (when shown, its
// parameters towards a reference element, the angle's arc and text), the
// viewport drawing without a system, and the edge coordinate systems at the
// area's symbol size.
#include "arearecord.h"
#include "areas.h"
#include "draw_fixture.h"

#include "db/dbents.h"
#include "vltdocument/systemmanager.h"
#include "vltstructelem/plugins/areaedgedata.h"
#include "vltstructelem/plugins/attributeareadata.h"
#include "vltstructelem/plugins/general.h"
#include "vltstructelem/plugins/structuralareadata.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vlt::be::test {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;

class AreaDrawTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    for (unsigned int on : {0u, 107u, 252u}) settings().setSwitch(on, 1);
    for (unsigned int off : {1u, 5u, 111u, 124u}) settings().setSwitch(off, 0);
    settings().setSize(6, 2.0);
    settings().setSize(4, 0.5);
  }

  vlt::System& system() { return *vlt::SystemManager::instance().getSystemById(addSystem()); }
  // An analysis-database length in drawing units.
  double drawing(double adb) { return system().converter().fromAdb(adb); }

  // The area joined to the system, with area data of that thickness and
  // alignment.
  VLT_BEArea* withAreaData(VLT_BEArea* area, double thickness = 0.2, int alignment = 0) {
    useSystem(*area);
    auto data = std::make_shared<BEPlugin_StructuralAreaData>();
    data->setThickness(thickness);
    data->setExcentricity(static_cast<BEPlugin_StructuralAreaData::Excentricity>(alignment));
    area->addPlugin(data);
    area->checkGeometry();
    return area;
  }

  std::vector<Primitive> drawnAs(const AcDbObjectId& id, int regenType) {
    vlt::display::Display display(db);
    display.setRegenType(regenType);
    auto entity = open<AcDbEntity>(id);
    display.draw(entity.object(), id);
    return display.scene().primitives();
  }
  std::vector<Primitive> shaded(const AcDbObjectId& id) { return drawnAs(id, kAcGiHideOrShadeCommand); }

  static std::vector<Primitive> faces(const std::vector<Primitive>& all) {
    std::vector<Primitive> out;
    for (const auto& p : all)
      if (p.kind == Kind::kPolygon && p.traits.marker == 1) out.push_back(p);
    return out;
  }
  static std::vector<Primitive> outline(const std::vector<Primitive>& all) {
    std::vector<Primitive> out;
    for (const auto& p : all)
      if (p.kind == Kind::kPolyline && p.traits.marker >= 2) out.push_back(p);
    return out;
  }
  static void expectAtHeight(const Primitive& face, double z) {
    for (const AcGePoint3d& p : face.points) EXPECT_NEAR(p.z, z, 1e-9);
  }
};

TEST_F(AreaDrawTest, ASlabHasItsBaseTopAndSideFacesByAlignment) {
  struct Case {
    int alignment;
    double base;  // heights in thicknesses
    double top;
  };
  for (const Case c : {Case{0, 0.5, -0.5}, Case{1, 0.0, -1.0}, Case{2, 0.0, 1.0}}) {
    SCOPED_TRACE(c.alignment);
    const AcDbObjectId id = add(withAreaData(squareArea(), 0.2, c.alignment));
    const double h = drawing(0.2);
    const auto all = faces(shaded(id));
    ASSERT_EQ(all.size(), 6u);
    ASSERT_EQ(all[0].points.size(), 4u);
    expectAtHeight(all[0], c.base * h);
    ASSERT_EQ(all[1].points.size(), 4u);
    expectAtHeight(all[1], c.top * h);
    for (std::size_t i = 2; i < 6; ++i) EXPECT_EQ(all[i].points.size(), 4u);
  }
}

TEST_F(AreaDrawTest, WithoutThicknessDisplayOrThicknessTheAreaIsOneFace) {
  settings().setSwitch(252, 0);
  {
    const auto all = faces(shaded(add(withAreaData(squareArea()))));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].points.size(), 4u);
    expectAtHeight(all[0], 0.0);
  }
  settings().setSwitch(252, 1);
  // No thickness and no edge data: no top face to refer to, the plain face.
  const auto all = faces(shaded(add(withAreaData(squareArea(), 0.0))));
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].points.size(), 4u);
}

TEST_F(AreaDrawTest, EdgeThicknessesRaiseTheTopAtTheirEdges) {
  VLT_BEArea* area = withAreaData(squareArea(), 0.2, 1);
  auto edges = std::make_shared<BEPlugin_AreaEdgeData>();
  area->addPlugin(edges);
  for (double t : {0.0, 0.4, 0.0, 0.0}) {
    BEPlugin_AreaEdgeData::EdgeData e;
    e.thickness = t;
    edges->push_back(e);
  }
  const auto all = faces(shaded(add(area)));
  ASSERT_EQ(all.size(), 6u);
  expectAtHeight(all[0], 0.0);
  // Edge 0 takes its next edge's thickness, edges 2 and 3 (and the first
  // vertex, looking back to edge 3) the area's.
  ASSERT_EQ(all[1].points.size(), 4u);
  const double expected[] = {-0.2, -0.4, -0.4, -0.2};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(all[1].points[i].z, drawing(expected[i]), 1e-9) << i;

  // Without thickness display the plain face, whatever the edges say.
  settings().setSwitch(252, 0);
  EXPECT_EQ(faces(shaded(area->objectId())).size(), 1u);
}

TEST_F(AreaDrawTest, CollinearVerticesAreDroppedFromThePlainFace) {
  settings().setSwitch(252, 0);
  const AcDbObjectId id = add(withAreaData(areaThrough({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}})));
  const auto all = faces(shaded(id));
  ASSERT_EQ(all.size(), 1u);
  ASSERT_EQ(all[0].points.size(), 4u);
  for (const AcGePoint3d& p : all[0].points) EXPECT_FALSE(p.isEqualTo(AcGePoint3d(5, 0, 0)));
}

TEST_F(AreaDrawTest, AnArcIsApproximatedWithinTheDeviation) {
  settings().setSwitch(252, 0);
  auto arcArea = [&] {
    auto* area = new VLT_BEArea();
    area->appendSegment(VLT_BEArea::createSegment(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))));
    area->appendSegment(VLT_BEArea::createSegment(
        std::make_shared<AcDbArc>(AcGePoint3d(5, 0, 0), 5.0, 0.0, std::numbers::pi)));
    return add(withAreaData(area));
  };
  auto facePoints = [&](double pointSize) {
    system().setPointSize(pointSize);
    const auto all = faces(shaded(arcArea()));
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? std::size_t{0} : all[0].points.size();
  };
  const std::size_t coarse = facePoints(0.05);
  const std::size_t fine = facePoints(1e-7);
  EXPECT_GT(coarse, 3u);
  EXPECT_GT(fine, coarse);
}

TEST_F(AreaDrawTest, TooFewVerticesOrAStandardRegenerationDrawTheOutline) {
  // There and back: two vertices.
  const AcDbObjectId flat = add(withAreaData(areaThrough({{0, 0, 0}, {10, 0, 0}})));
  auto all = shaded(flat);
  EXPECT_TRUE(faces(all).empty());
  EXPECT_EQ(outline(all).size(), 2u);

  const AcDbObjectId square = add(withAreaData(squareArea()));
  all = drawnAs(square, kAcGiStandardDisplay);
  EXPECT_TRUE(faces(all).empty());
  EXPECT_EQ(outline(all).size(), 4u);
  // Render regenerations fill it as hide/shade ones do.
  EXPECT_EQ(faces(drawnAs(square, kAcGiRenderCommand)).size(), 6u);
}

TEST_F(AreaDrawTest, APolymeshAreaDrawsItsMeshFromThreeByThree) {
  auto meshOf = [&](unsigned m, unsigned n) {
    VLT_BEArea* area = meshArea(m, n);
    useSystem(*area);
    std::size_t quads = 0;
    for (const auto& p : drawn(add(area)))
      if (p.kind == Kind::kPolygon && p.points.size() == 4) ++quads;
    return quads;
  };
  EXPECT_EQ(meshOf(3, 3), 4u);
  EXPECT_EQ(meshOf(2, 3), 0u);
}

TEST_F(AreaDrawTest, APolymeshAreaReadBackIsSoundAndDrawsItsMesh) {
  VLT_BEArea* area = meshArea(3, 3);
  useSystem(*area);
  area->checkGeometry();
  const AcDbObjectId id = add(area);
  ASSERT_TRUE(open<VLT_BEArea>(id)->geometryValid());
  // Reading rebuilds the border from the points: checked again once built,
  // not left as the empty loop's check found it.
  auto back = reopened();
  auto read = open<VLT_BEArea>(idIn(*back, id));
  EXPECT_TRUE(read->geometryValid());
  EXPECT_EQ(read->getSegmentCount(), 4u);
}

TEST_F(AreaDrawTest, AMeshWhosePointsDoNotFillItIsReportedAndNotDrawn) {
  std::unique_ptr<VLT_BEArea> area = shortMeshArea(3, 3, 4);
  useSystem(*area);
  const AcDbObjectId id = add(area.release());
  asserts.clear();
  std::size_t polygons = 0;
  for (const auto& p : drawn(id))
    if (p.kind == Kind::kPolygon) ++polygons;
  EXPECT_EQ(polygons, 0u);
  EXPECT_TRUE((asserts.count("fills") > 0));
}

class AreaSystemTest : public AreaDrawTest {
 protected:
  // A square area with area data and a general plug-in whose label offset
  // moves the origin off the centre (5, 5).
  AcDbObjectId referencedArea(const AcDbObjectId& reference, double angle) {
    VLT_BEArea* area = withAreaData(squareArea());
    makeGeneral(*area, 1, L"A");
    area->findPlugin<BEPlugin_General>()->setTextAttachmentOffset(AcGeVector3d(1, 0, 0));
    if (!reference.isNull()) area->setProperties().set(VLT_BEArea::PropId_ReferenceElement, reference);
    area->setProperties().set(VLT_BEArea::PropId_XAxisAngle, angle);
    return add(area);
  }
};

TEST_F(AreaSystemTest, TheSystemIsShownBySwitchesOrTheShowProperty) {
  // The drawing shows the system (marker 1202 in the world drawing, its
  // labels under 1203 in the viewport's) exactly when isDisplayCS says so.
  const auto shown = [&](const AcDbObjectId& area) {
    const bool displayed = open<VLT_BEArea>(area)->isDisplayCS();
    const std::vector<Primitive> all = drawn(area);
    EXPECT_EQ(!withMarker(all, 1202).empty(), displayed);
    EXPECT_EQ(!texts(withMarker(all, 1203)).empty(), displayed);
    return displayed;
  };
  const AcDbObjectId id = add(withAreaData(squareArea()));
  EXPECT_FALSE(shown(id));
  settings().setSwitch(1, 1);
  settings().setSwitch(111, 1);
  EXPECT_TRUE(shown(id));
  settings().setSwitch(111, 0);
  settings().setSwitch(5, 1);
  EXPECT_FALSE(shown(id));
  open<VLT_BEArea>(id, AcDb::kForWrite)->setProperties().set(VLT_BEArea::PropId_ShowCoordinateSystem, true);
  EXPECT_TRUE(shown(id));

  // An attribute area shows it when it has a reference element.
  VLT_BEArea* attribute = squareArea();
  useSystem(*attribute);
  attribute->addPlugin(std::make_shared<BEPlugin_AttributeAreaData>());
  const AcDbObjectId attributeId = add(attribute);
  EXPECT_FALSE(shown(attributeId));
  open<VLT_BEArea>(attributeId, AcDb::kForWrite)->setProperties().set(VLT_BEArea::PropId_ReferenceElement, id);
  EXPECT_TRUE(shown(attributeId));

  // Neither: never, a reference element of its own or not.
  VLT_BEArea* plain = squareArea();
  useSystem(*plain);
  const AcDbObjectId plainId = add(plain);
  EXPECT_FALSE(shown(plainId));
  open<VLT_BEArea>(plainId, AcDb::kForWrite)->setProperties().set(VLT_BEArea::PropId_ReferenceElement, id);
  EXPECT_FALSE(shown(plainId));
}

TEST_F(AreaSystemTest, TheParametersTurnTowardsTheReferenceElement) {
  const AcDbObjectId circle = add(new AcDbCircle(AcGePoint3d(6, 30, 3), AcGeVector3d::kZAxis, 1.0));
  struct Case {
    double angle;
    AcGeVector3d x;
  };
  for (const Case c : {Case{0.0, {0, 1, 0}}, Case{std::numbers::pi / 2, {-1, 0, 0}}}) {
    SCOPED_TRACE(c.angle);
    auto area = open<VLT_BEArea>(referencedArea(circle, c.angle));
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    double size = 0.0;
    ASSERT_TRUE(area->getCSParameter(origin, x, y, z, size));
    EXPECT_TRUE(origin.isEqualTo(AcGePoint3d(6, 5, 0)));
    EXPECT_DOUBLE_EQ(size, 2.0);
    EXPECT_TRUE(x.isEqualTo(c.x)) << x.x << " " << x.y << " " << x.z;
    EXPECT_TRUE(y.isEqualTo(z.crossProduct(x)));
    EXPECT_TRUE(z.isEqualTo(AcGeVector3d::kZAxis));
  }
}

TEST_F(AreaSystemTest, ParametersKeepTheAxesWithoutADirection) {
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  double size = 0.0;
  {
    // The origin on the centre: no reference is looked at.
    VLT_BEArea* area = withAreaData(squareArea());
    area->setProperties().set(VLT_BEArea::PropId_ReferenceElement,
                              add(new AcDbCircle(AcGePoint3d(5, 30, 0), AcGeVector3d::kZAxis, 1.0)));
    ASSERT_TRUE(open<VLT_BEArea>(add(area))->getCSParameter(origin, x, y, z, size));
    EXPECT_TRUE(x.isEqualTo(AcGeVector3d::kXAxis));
  }
  {
    // A point has no extents to point to.
    const AcDbObjectId id = referencedArea(add(new AcDbPoint(AcGePoint3d(6, 30, 0))), 0.0);
    asserts.clear();
    ASSERT_TRUE(open<VLT_BEArea>(id)->getCSParameter(origin, x, y, z, size));
    EXPECT_TRUE(x.isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE((asserts.count("!extentDiag.isZeroLength()") > 0));
    EXPECT_TRUE((asserts.count("0") > 0));
  }
  // No segments: no origin.
  VLT_BEArea* empty = new VLT_BEArea();
  useSystem(*empty);
  EXPECT_FALSE(open<VLT_BEArea>(add(empty))->getCSParameter(origin, x, y, z, size));
}

TEST_F(AreaSystemTest, TheViewportShowsTheSystemWithTheAngle) {
  settings().setSwitch(1, 1);
  settings().setSwitch(111, 1);
  const AcDbObjectId circle = add(new AcDbCircle(AcGePoint3d(6, 30, 3), AcGeVector3d::kZAxis, 1.0));
  {
    const auto all = drawn(referencedArea(circle, std::numbers::pi / 2));
    const auto shown = texts(withMarker(all, 1203));
    EXPECT_NE(std::find(shown.begin(), shown.end(), L"90.0\u00B0"), shown.end());
    std::size_t arcs = 0;
    for (const auto& p : withMarker(all, 1203))
      if (p.kind == Kind::kArc) {
        ++arcs;
        EXPECT_NEAR(p.radius(), 1.2, 1e-9);
        EXPECT_NEAR(p.sweep(), std::numbers::pi / 2, 1e-9);
      }
    EXPECT_EQ(arcs, 1u);
  }
  // Without the angle: the labelled system alone.
  const auto all = withMarker(drawn(referencedArea(circle, 0.0)), 1203);
  EXPECT_FALSE(all.empty());
  for (const auto& p : all) EXPECT_NE(p.kind, Kind::kArc);
  for (const auto& t : texts(all)) EXPECT_EQ(t.find(L"\u00B0"), std::wstring::npos);
}

TEST_F(AreaSystemTest, WithoutASystemTheViewportDrawsNothing) {
  VLT_BEArea* area = squareArea();
  area->addPlugin(std::make_shared<BEPlugin_StructuralAreaData>());
  EXPECT_TRUE(drawn(add(area)).empty());
}

TEST_F(AreaSystemTest, EdgeSystemsTakeTheAreasSymbolSize) {
  VLT_BEArea* area = withAreaData(squareArea());
  auto edges = std::make_shared<BEPlugin_AreaEdgeData>();
  area->addPlugin(edges);
  edges->resize(4);
  const AcDbObjectId id = add(area);
  open<VLT_BEArea>(id, AcDb::kForWrite)->findPlugin<BEPlugin_AreaEdgeData>()->highlightEdge(0);
  // The symbol at 0.49 of edge 0, its axes of size 6 (shafts of 3/4).
  bool found = false;
  for (const auto& p : drawn(id)) {
    if (p.kind != Kind::kPolyline || p.points.size() != 2) continue;
    if (!p.points[0].isEqualTo(AcGePoint3d(4.9, 0, 0))) continue;
    found = true;
    EXPECT_NEAR(p.points[0].distanceTo(p.points[1]), 0.75 * 2.0, 1e-9);
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace vlt::be::test
