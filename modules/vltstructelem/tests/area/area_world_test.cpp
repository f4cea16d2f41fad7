// The structural area's world drawing: what the display switches hide, the
// material, each surface kind (the Coons patch's shell of a square, a long
// rectangle and a curved side; sides without length; the dashed external
// surface), the SubD mesh always or while highlighted, the check log's
// arrows and distances, the local system's marker, the segment arrows, the
// inner loops, the critical-error notice given once, and the highlight
// marks of the whole area against one edge.
#include "areas.h"
#include "draw_fixture.h"

#include "acad/commandline.h"
#include "db/dbdict.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "db/dbxrecord.h"
#include "vltdocument/elementlog.h"
#include "vltdocument/systemmanager.h"
#include "vltstructelem/plugins/attributeareadata.h"
#include "vltstructelem/plugins/openingdata.h"
#include "vltstructelem/plugins/structuralareadata.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace vlt::be::test {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;

// The two regeneration types the tests compare. A patch's faces are expected under the first and
// must be missing under the second, while its boundary is expected under both.
constexpr int kShaded = kAcGiHideOrShadeCommand;
constexpr int kWireframe = kAcGiStandardDisplay;

// The display's world draw, failing when asked for the regeneration type.
class FailingDraw final : public AcGiWorldDraw {
 public:
  // Keeps a reference to the wrapped draw, so that draw must outlive this object. Everything but
  // regenType() is passed on, so a drawing fails at that one question and nowhere else through
  // this wrapper.
  explicit FailingDraw(AcGiWorldDraw& inner) : m_inner(inner) {}
  AcGiRegenType regenType() const override { throw std::runtime_error("no regeneration type"); }
  Adesk::Boolean regenAbort() const override { return m_inner.regenAbort(); }
  AcGiSubEntityTraits& subEntityTraits() const override { return m_inner.subEntityTraits(); }
  AcGiGeometry* rawGeometry() const override { return m_inner.rawGeometry(); }
  Adesk::Boolean isDragging() const override { return m_inner.isDragging(); }
  AcGiContext* context() override { return m_inner.context(); }
  double deviation(const AcGiDeviationType type, const AcGePoint3d& point) const override {
    return m_inner.deviation(type, point);
  }
  Adesk::UInt32 numberOfIsolines() const override { return m_inner.numberOfIsolines(); }
  AcGiWorldGeometry& geometry() const override { return m_inner.geometry(); }

 private:
  AcGiWorldDraw& m_inner;
};

// An area whose check log the test writes.
struct LoggedArea : VLT_BEArea {
  using vlt::elem::ElementBase::assertLog;
};

// Fixture that fixes the display settings, builds areas in the states the tests need, and sorts
// the drawn primitives by shape, colour or marker.
class AreaWorldTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    // The switches turned on here hide areas when they are off, so a test starts with its areas
    // visible. Those turned off below add extra drawing or change it, and a test turns on the ones
    // it is about.
    for (unsigned int on : {0u, 107u, 113u, 114u}) settings().setSwitch(on, 1);
    for (unsigned int off : {1u, 5u, 111u, 124u, 125u, 127u, 128u, 252u}) settings().setSwitch(off, 0);
    // The expected positions and heights below rest on these: 0.5 is the arrow size in every 1.1 *
    // 0.5 offset, and 0.25 is the height expected of the distance text.
    settings().setSize(2, 0.5);
    settings().setSize(4, 0.25);
    settings().setSize(6, 2.0);
  }

  // Hands back the same pointer so that calls can be nested, as in add(joined(squareArea())).
  VLT_BEArea* joined(VLT_BEArea* area) {
    useSystem(*area);
    return area;
  }
  // With area data, checked.
  VLT_BEArea* slab(VLT_BEArea* area) {
    // The area data goes on before the check, so the check already sees an area that carries it.
    joined(area)->addPlugin(std::make_shared<BEPlugin_StructuralAreaData>());
    area->checkGeometry();
    return area;
  }
  VLT_BEArea* patch(VLT_BEArea* area) {
    // Set before slab() runs the check, so the area is checked as a patch and not under its former
    // surface type.
    area->setSurfaceType(VLT_BEArea::ST_QUADRILATERAL_PATCH);
    return slab(area);
  }

  // Drawn in that regeneration; the world drawing's answer in `result`.
  std::vector<Primitive> drawnAs(const AcDbObjectId& id, int regenType, bool* result = nullptr) {
    // A new display for each call, so the primitives returned come from this one drawing and
    // counts do not add up over calls.
    vlt::display::Display display(db);
    display.setRegenType(regenType);
    auto entity = open<AcDbEntity>(id);
    const bool done = entity->worldDraw(&display.worldDraw());
    if (result != nullptr) *result = done;
    // Follows the host's protocol: worldDraw() returning true means the entity is done, and
    // viewportDraw() is called only after false. A test that expects nothing drawn therefore has
    // to look at the result too.
    if (!done) entity->viewportDraw(&display.viewportDraw());
    return display.scene().primitives();
  }

  // Picks the four-cornered polygons, which is how the faces of a shell or mesh arrive here, one
  // primitive for each face.
  static std::vector<Primitive> quads(const std::vector<Primitive>& all) {
    std::vector<Primitive> out;
    for (const auto& p : all)
      if (p.kind == Kind::kPolygon && p.points.size() == 4) out.push_back(p);
    return out;
  }
  static std::vector<Primitive> coloured(const std::vector<Primitive>& all, Adesk::UInt16 colour) {
    std::vector<Primitive> out;
    for (const auto& p : all)
      if (p.traits.colorIndex == colour) out.push_back(p);
    return out;
  }
  static std::size_t outlineCount(const std::vector<Primitive>& all) {
    std::size_t n = 0;
    // Boundary segments carry markers from 2 to 99, so a polyline with a marker such as 1202 is
    // not counted. A square gives 4, a triangle 3.
    for (const auto& p : all) n += (p.kind == Kind::kPolyline && p.traits.marker >= 2 && p.traits.marker < 100);
    return n;
  }
};

TEST_F(AreaWorldTest, TheSwitchesHideAreasByKind) {
  struct Case {
    const char* what;
    std::function<void(VLT_BEArea&)> kind;
    unsigned int hidingSwitch;
  };
  // Each row pairs a way of making the area's kind with the switch that hides that kind. Switch 0
  // hides areas of every kind listed.
  const std::vector<Case> cases{
      {"any area", [](VLT_BEArea&) {}, 0},
      {"with area data", [](VLT_BEArea& a) { a.addPlugin(std::make_shared<BEPlugin_StructuralAreaData>()); }, 107},
      {"an opening", [](VLT_BEArea& a) { a.addPlugin(std::make_shared<BEPlugin_StructuralOpeningData>()); }, 113},
      {"an attribute area", [](VLT_BEArea& a) { a.addPlugin(std::make_shared<BEPlugin_AttributeAreaData>()); }, 114},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new area for each row, since the plugin added by the row stays on it.
    VLT_BEArea* area = joined(squareArea());
    c.kind(*area);
    const AcDbObjectId id = add(area);
    EXPECT_EQ(outlineCount(drawnAs(id, kWireframe)), 4u);
    // Another kind's switch leaves it drawn.
    for (const Case& other : cases) {
      // Skips the row's own switch, tested further down, and switch 0, which would hide this area
      // whatever its kind. For the opening, 107 and 114 remain to be tried.
      if (other.hidingSwitch == c.hidingSwitch || other.hidingSwitch == 0) continue;
      SCOPED_TRACE(other.what);
      settings().setSwitch(other.hidingSwitch, 0);
      EXPECT_EQ(outlineCount(drawnAs(id, kWireframe)), 4u);
      // Turned back on at once, so that no more than one switch is off during any drawing.
      settings().setSwitch(other.hidingSwitch, 1);
    }
    settings().setSwitch(c.hidingSwitch, 0);
    // Starts as false, so the expectation below holds only if worldDraw() itself answered true.
    bool result = false;
    EXPECT_TRUE(drawnAs(id, kWireframe, &result).empty());
    EXPECT_TRUE(result) << "no viewport drawing follows";
    settings().setSwitch(c.hidingSwitch, 1);
  }
}

TEST_F(AreaWorldTest, AreasTakeTheirOwnOrTheDefaultMaterial) {
  AcDbObjectId standard;
  {
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* materials = new AcDbDictionary();
    AcDbObjectId materialsId;
    ASSERT_EQ(nod->setAt(L"ACAD_MATERIAL", materials, materialsId), Acad::eOk);
    // Plain records are enough here, because the test compares object ids and reads nothing from
    // the materials. The second name is there so that a wrong choice would show as a different id.
    for (const wchar_t* name : {L"Veltrane_StructuralArea", L"Concrete"}) {
      auto* material = new AcDbXrecord();
      AcDbObjectId id;
      ASSERT_EQ(materials->setAt(name, material, id), Acad::eOk);
      // Keeps the id of the first name in the list; the second pass finds it set and leaves it
      // alone.
      if (standard.isNull()) standard = id;
      material->close();
    }
    materials->close();
    nod->close();
  }
  const AcDbObjectId id = add(joined(squareArea()));
  for (const Primitive& p : drawnAs(id, kWireframe)) EXPECT_EQ(p.traits.materialId, standard);
}

TEST_F(AreaWorldTest, ASquarePatchIsAShellOfElevenByElevenInShadedViews) {
  const AcDbObjectId id = add(patch(squareArea()));
  const std::vector<Primitive> shaded = drawnAs(id, kShaded);
  const std::vector<Primitive> shell = quads(shaded);
  // Both sides are 10 long and get 11 intervals each, so 11 * 11 = 121 faces.
  ASSERT_EQ(shell.size(), 121u);
  // Face (r, c) runs G[r][c], G[r][c+1], G[r+1][c+1], G[r+1][c].
  const double h = 10.0 / 11.0;
  const std::vector<AcGePoint3d> first{{0, 0, 0}, {h, 0, 0}, {h, h, 0}, {0, h, 0}};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(shell[0].points[i].isEqualTo(first[i])) << i;
  // Face 120 is the last one, r = c = 10. Its third point is G[11][11], the corner opposite the
  // origin.
  EXPECT_TRUE(shell[120].points[2].isEqualTo(AcGePoint3d(10, 10, 0)));
  EXPECT_EQ(outlineCount(shaded), 4u) << "the boundary as well";

  const std::vector<Primitive> wire = drawnAs(id, kWireframe);
  EXPECT_TRUE(quads(wire).empty());
  EXPECT_EQ(outlineCount(wire), 4u);
}

TEST_F(AreaWorldTest, APatchSharesItsIntervalsByTheMeanSideLengths) {
  const AcDbObjectId id = add(patch(areaThrough({{0, 0, 0}, {10, 0, 0}, {10, 1, 0}, {0, 1, 0}})));
  // 10 / 0.495 is about 20.2 and 1 / 0.495 about 2.02, which gives 20 and 2 intervals and 20 * 2 =
  // 40 faces.
  const std::vector<Primitive> shell = quads(drawnAs(id, kShaded));
  // Step 0.495: 20 intervals along, 2 across.
  ASSERT_EQ(shell.size(), 40u);
  // The whole intervals are spread evenly over the sides, so a face measures 10 / 20 by 1 / 2,
  // that is 0.5 by 0.5, and not the step of 0.495.
  const std::vector<AcGePoint3d> first{{0, 0, 0}, {0.5, 0, 0}, {0.5, 0.5, 0}, {0, 0.5, 0}};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(shell[0].points[i].isEqualTo(first[i])) << i;
}

TEST_F(AreaWorldTest, APatchFollowsACurvedSide) {
  // The first side sags below the chord on an arc about (5, 5).
  auto* area = new VLT_BEArea();
  // The distance from (5, 5) to the corners (0, 0) and (10, 0), about 7.07. From 225 to 315
  // degrees the arc therefore runs from the first corner to the second, with its lowest point at
  // about (5, -2.07), and meets the straight sides without a gap.
  const double r = 5.0 * std::numbers::sqrt2;
  area->appendSegment(VLT_BEArea::createSegment(std::make_shared<AcDbArc>(
      AcGePoint3d(5, 5, 0), r, 1.25 * std::numbers::pi, 1.75 * std::numbers::pi)));
  for (const auto& [from, to] : {std::pair{AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0)},
                                 std::pair{AcGePoint3d(10, 10, 0), AcGePoint3d(0, 10, 0)},
                                 std::pair{AcGePoint3d(0, 10, 0), AcGePoint3d(0, 0, 0)}})
    area->appendSegment(VLT_BEArea::createSegment(std::make_shared<AcDbLine>(from, to)));
  const AcDbObjectId id = add(patch(area));
  const std::vector<Primitive> shell = quads(drawnAs(id, kShaded));
  ASSERT_FALSE(shell.empty());
  // In face 0 this is G[0][1], the first grid point along the curved side after the corner. On the
  // chord its y would be 0.
  const AcGePoint3d onSide = shell[0].points[1];
  EXPECT_NEAR(onSide.distanceTo(AcGePoint3d(5, 5, 0)), r, 1e-6) << "on the arc, not on its chord";
  EXPECT_LT(onSide.y, 0.0);
  // The opposite corner of the first face is blended from all four sides.
  const AcGePoint3d inside = shell[0].points[2];
  EXPECT_GT(inside.y, onSide.y);
  EXPECT_LT(inside.distanceTo(AcGePoint3d(5, 5, 0)), r);
}

TEST_F(AreaWorldTest, APatchWithoutSideLengthsOrFourSidesDrawsItsBoundaryOnly) {
  // Never checked, so its log stays empty: the patch is attempted.
  auto* point = new VLT_BEArea();
  // Each line starts and ends at (1, 1), so a segment is closed in itself; the flag passed with it
  // allows that.
  for (int i = 0; i < 4; ++i)
    point->appendSegment(VLT_BEArea::createSegment(std::make_shared<AcDbLine>(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0))),
                         vlt::geom::VLT_SegmentedCurve::AF_ALLOW_CLOSED);
  joined(point);
  // The area data is added by hand because slab() would also run the check and could fill the log.
  point->addPlugin(std::make_shared<BEPlugin_StructuralAreaData>());
  point->setSurfaceType(VLT_BEArea::ST_QUADRILATERAL_PATCH);
  const AcDbObjectId pointId = add(point);
  // Makes sure all four segments without length were taken. With fewer, the drawing would be
  // turned away for its side count and the lengths would not be tested.
  ASSERT_EQ(open<VLT_BEArea>(pointId)->getSegmentCount(), 4u);
  const std::vector<Primitive> all = drawnAs(pointId, kShaded);
  EXPECT_TRUE(quads(all).empty());
  EXPECT_EQ(outlineCount(all), 4u);

  const AcDbObjectId triangle = add(patch(areaThrough({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}})));
  // Cleared after the area has been checked and added, so the single assert counted below comes
  // from the drawing.
  asserts.clear();
  const std::vector<Primitive> three = drawnAs(triangle, kShaded);
  EXPECT_TRUE(quads(three).empty());
  EXPECT_EQ(outlineCount(three), 3u);
  EXPECT_EQ(asserts.count("!\"getSegmentCount() == 4\""), 1u);
}

TEST_F(AreaWorldTest, SurfaceKindsDrawTheirBoundaryOrGrid) {
  AcDbObjectId dashed;
  {
    AcDbLinetypeTable* table = nullptr;
    ASSERT_EQ(db->getLinetypeTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLinetypeTableRecord();
    record->setName(L"STRICHLINIE");
    ASSERT_EQ(table->add(dashed, record), Acad::eOk);
    record->close();
    table->close();
  }
  VLT_BEArea* external = slab(squareArea());
  // A null id is enough here: the call alone is expected to make the area's outline dashed.
  external->setExternalGeometry(AcDbObjectId::kNull);
  const std::vector<Primitive> outline = drawnAs(add(external), kShaded);
  ASSERT_EQ(outlineCount(outline), 4u);
  // What the system's converter makes of 1.0; the expected linetype scale is 0.02 times this
  // factor.
  const double factor = vlt::SystemManager::instance().getSystemById(addSystem())->converter().fromAdb(1.0);
  for (const Primitive& p : outline) {
    // Boundary markers start at 2, so other primitives of the area are free to have another
    // linetype.
    if (p.traits.marker < 2) continue;
    EXPECT_EQ(p.traits.linetypeId, dashed);
    EXPECT_DOUBLE_EQ(p.traits.linetypeScale, 0.02 * factor);
  }

  VLT_BEArea* nurb = slab(squareArea());
  nurb->setSurfaceType(VLT_BEArea::ST_LOOP_ON_NURB_SURFACE);
  const std::vector<Primitive> loop = drawnAs(add(nurb), kShaded);
  EXPECT_EQ(outlineCount(loop), 4u);
  EXPECT_TRUE(quads(loop).empty());

  // Three by three mesh points enclose two by two cells, hence the four faces.
  const std::vector<Primitive> grid = drawnAs(add(slab(meshArea(3, 3))), kShaded);
  EXPECT_EQ(quads(grid).size(), 4u);
  EXPECT_EQ(outlineCount(grid), 0u) << "the grid in place of the boundary";
}

TEST_F(AreaWorldTest, TheSubDMeshShowsAlwaysOrWhileHighlighted) {
  VLT_BEArea* area = joined(squareArea());
  auto* mesh = new AcDbSubDMesh();
  // One division along each axis and no smoothing leave the box with its six plain faces, the 6
  // expected below.
  ASSERT_EQ(mesh->setBox(2, 2, 2, 1, 1, 1, 0), Acad::eOk);
  area->setVeltMSHC(mesh);
  const AcDbObjectId id = add(area);
  // Draws the area anew on each call, so the count reflects the switches and the highlight state
  // at that moment.
  auto meshFaces = [&] { return quads(drawnAs(id, kWireframe)).size(); };
  EXPECT_EQ(meshFaces(), 0u);
  settings().setSwitch(127, 1);
  EXPECT_EQ(meshFaces(), 0u) << "only while highlighted";
  open<VLT_BEArea>(id)->highlight();
  EXPECT_EQ(meshFaces(), 6u);
  open<VLT_BEArea>(id)->unhighlight();
  EXPECT_EQ(meshFaces(), 0u);
  // Switch 127 is still on, but the area is no longer highlighted, so the faces now come from
  // switch 128.
  settings().setSwitch(128, 1);
  EXPECT_EQ(meshFaces(), 6u);
}

TEST_F(AreaWorldTest, TheCheckLogPointsAreMarkedWithTheirDistances) {
  // The log is written by hand and the area is not checked, so the entries below are the ones the
  // test put there.
  auto* area = new LoggedArea();
  const AcGePoint3d corners[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  for (int i = 0; i < 4; ++i)
    area->appendSegment(VLT_BEArea::createSegment(std::make_shared<AcDbLine>(corners[i], corners[(i + 1) % 4])));
  joined(area);
  vlt::ElementLog::Entry offPlane(vlt::LogLevel::WARNING, VLT_BEArea::kMsgNotPlanar, 0);
  // A point, the distance and a string. The distance is written as D=0.0123, and the string must
  // not appear among the texts.
  offPlane.values = {AcGePoint3d(10, 5, 0), 0.0123, std::wstring(L"skipped")};
  area->assertLog().append(offPlane);
  // Another code: the point is marked, its number is not written.
  vlt::ElementLog::Entry crossing(vlt::LogLevel::WARNING, VLT_BEArea::kMsgSelfIntersection, 0);
  // The point is the second value here, between two numbers, so the drawing must find it without
  // relying on its place.
  crossing.values = {0.5, AcGePoint3d(5, 5, 0), 0.5};
  area->assertLog().append(crossing);
  const AcDbObjectId id = add(area);
  const std::vector<Primitive> all = drawnAs(id, kWireframe);
  EXPECT_EQ(texts(all), std::vector<std::wstring>{L"D=0.0123"});
  // The arrow to (10, 5) starts 1.1 sizes before it, on the centre's side.
  const AcGePoint3d start(10 - 1.1 * 0.5, 5, 0);
  bool atStart = false;
  for (const Primitive& p : all)
    if (p.kind == Kind::kText) {
      // A plain assignment is enough, as the comparison above has already shown that there is
      // exactly one text.
      atStart = p.center().isEqualTo(start);
      EXPECT_DOUBLE_EQ(p.height(), 0.25);
    }
  EXPECT_TRUE(atStart);
  const std::vector<Primitive> marks = coloured(all, 6);
  ASSERT_FALSE(marks.empty());
  bool fromStart = false, atCentre = false;
  for (const Primitive& p : marks)
    for (const AcGePoint3d& q : p.points) {
      fromStart |= q.isEqualTo(start);
      // The second point coincides with the centre, which leaves no direction towards it. The x
      // axis is taken instead, giving a start at (4.45, 5).
      atCentre |= q.isEqualTo(AcGePoint3d(5 - 1.1 * 0.5, 5, 0));
    }
  EXPECT_TRUE(fromStart);
  EXPECT_TRUE(atCentre) << "a point on the centre is marked along x";
}

TEST_F(AreaWorldTest, SegmentArrowsByTheSwitchOrTheAreasPropertyNotForOpenings) {
  const AcDbObjectId plain = add(joined(squareArea()));
  VLT_BEArea* opening = joined(squareArea());
  opening->addPlugin(std::make_shared<BEPlugin_StructuralOpeningData>());
  const AcDbObjectId hole = add(opening);
  // Neither the switch nor the property is on yet, so nothing in the arrows' colour may appear.
  EXPECT_TRUE(coloured(drawnAs(plain, kWireframe), 5).empty());
  open<VLT_BEArea>(plain, AcDb::kForWrite)->setProperties().set(VLT_BEArea::PropId_ShowSegmentArrows, true);
  const std::vector<Primitive> arrows = coloured(drawnAs(plain, kWireframe), 5);
  ASSERT_FALSE(arrows.empty());
  // The first segment's arrow points at its start (0, 0) from the centre's
  // side.
  const double off = 1.1 * 0.5 / std::numbers::sqrt2;
  bool first = false;
  for (const Primitive& p : arrows)
    for (const AcGePoint3d& q : p.points) first |= q.isEqualTo(AcGePoint3d(off, off, 0));
  EXPECT_TRUE(first);

  settings().setSwitch(125, 1);
  EXPECT_FALSE(coloured(drawnAs(plain, kWireframe), 5).empty());
  const std::vector<Primitive> holeDrawn = drawnAs(hole, kWireframe);
  // Shows that the opening itself was drawn, so the missing arrows below are not due to a hidden
  // area.
  EXPECT_EQ(outlineCount(holeDrawn), 4u);
  EXPECT_TRUE(coloured(holeDrawn, 5).empty());
}

TEST_F(AreaWorldTest, TheLocalSystemAndTheInnerLoopsAreDrawn) {
  for (unsigned int on : {1u, 111u}) settings().setSwitch(on, 1);
  VLT_BEArea* area = slab(squareArea());
  // The inner loop is held by a shared pointer and is not added to the database by itself; it
  // reaches the drawing through the outer area.
  auto loop = std::shared_ptr<VLT_BEArea>(joined(areaThrough({{2, 2, 0}, {4, 2, 0}, {4, 4, 0}, {2, 4, 0}})));
  area->addInnerLoop(loop);
  const AcDbObjectId id = add(area);
  const std::vector<Primitive> all = drawnAs(id, kWireframe);
  EXPECT_FALSE(withMarker(all, 1202).empty());
  bool inner = false;
  // The outer square's corners lie at 0 and 10, so a polyline starting at (2, 2) can be told apart
  // as the inner loop.
  for (const Primitive& p : all)
    if (p.kind == Kind::kPolyline && !p.points.empty()) inner |= p.points[0].isEqualTo(AcGePoint3d(2, 2, 0));
  EXPECT_TRUE(inner);
}

TEST_F(AreaWorldTest, AFailedDrawingIsToldOnceAndEndsTheDrawing) {
  const AcDbObjectId id = add(joined(squareArea()));
  // Opened before the first drawing, since the notice is expected during that one.
  vlt::host::CommandLineCapture capture;
  for (int i = 0; i < 2; ++i) {
    vlt::display::Display display(db);
    // Declared after the display because it refers to the display's world draw. The area is drawn
    // twice so that a repeated notice would show up in the captured text.
    FailingDraw failing(display.worldDraw());
    EXPECT_TRUE(open<AcDbEntity>(id)->worldDraw(&failing)) << "no viewport drawing follows";
  }
  const std::wstring text = capture.text();
  const std::size_t at = text.find(L"Kritischer Fehler in VeltCAD");
  ASSERT_NE(at, std::wstring::npos);
  // Searches on from just behind the first hit with the shorter wording, so a second notice is
  // found even if its text continues differently.
  EXPECT_EQ(text.find(L"Kritischer Fehler", at + 1), std::wstring::npos);
}

TEST_F(AreaWorldTest, HighlightingAnEdgeLeavesNoMark) {
  const AcDbObjectId id = add(squareArea());
  auto area = open<VLT_BEArea>(id, AcDb::kForWrite);
  // The mark may be kept in two places, and either one counts. An expectation of false therefore
  // demands that both are empty.
  auto marked = [&] {
    const auto entry = area->properties().get_child_optional("is_highlighted");
    return entry.has_value() || area->getProperties().getValueNotThrow<bool>(1011).has_value();
  };
  // The path names a single edge, the one with index 2, and not the area as a whole.
  area->highlight(AcDbFullSubentPath(id, AcDbSubentId(AcDb::kEdgeSubentType, 2)));
  EXPECT_FALSE(marked());
  area->highlight();
  EXPECT_TRUE(marked());
  area->unhighlight(AcDbFullSubentPath(id, AcDbSubentId(AcDb::kEdgeSubentType, 2)));
  EXPECT_FALSE(marked()) << "any unhighlight clears both";
}

}  // namespace
}  // namespace vlt::be::test
