// Slabs: spikes found and taken out, the offset outline, the directions,
// the audit, and how plug-ins decide whether and what the slab shows.
#include "fixture.h"
#include "testplugins.h"

#include "acad/commandline.h"
#include "core/textcodec.h"
#include "db/dbaudit.h"
#include "display/display.h"

#include <cmath>

namespace vlt::slabparts::test {
namespace {

// The slab's protected outline checks, for the tests.
class CheckedSlab : public VLT_CSlabObject {
 public:
  using VLT_CSlabObject::VLT_CSlabObject;
  using VLT_CSlabObject::checkPolyline;
  using VLT_CSlabObject::fixPolyline;
};

std::vector<AcGePoint2d> verticesOf(const AcDbPolyline& pl) {
  std::vector<AcGePoint2d> out(pl.numVerts());
  for (unsigned i = 0; i < pl.numVerts(); ++i) pl.getPointAt(i, out[i]);
  return out;
}

// A closed outline whose vertex `spike` has its two segments `degrees` apart.
Outline withSpike(double degrees, int spike) {
  const double rise = 10 * std::tan(degrees * M_PI / 180);
  std::vector<Vertex> v = {{20, 0, 0}, {10, rise, 0}, {0, 10, 0}, {0, 0, 0}, {10, 0, 0}};
  std::rotate(v.begin(), v.begin() + (5 - spike) % 5, v.end());
  return polyline(v, true);
}

TEST_F(SlabPartsTest, SpikesAreFoundAndTakenOut) {
  const double rise = 10 * std::tan(0.5 * M_PI / 180);
  struct Case {
    const char* name;
    Outline outline;
    bool sound;
    std::vector<AcGePoint2d> fixed;
  } cases[] = {
      {"half a degree", withSpike(0.5, 2), false, {{0, 0}, {10, 0}, {10, rise}, {0, 10}}},
      {"two degrees", withSpike(2.0, 2), true, verticesOf(*withSpike(2.0, 2))},
      // A spike at vertex 0: the new first vertex is repeated at the end.
      {"at the first vertex", withSpike(0.5, 0), false, {{10, rise}, {0, 10}, {0, 0}, {10, 0}, {10, rise}}},
      {"three in a row", polyline({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, false), false, {{5, 0}, {5, 0}}},
      {"two with an arc", polyline({{0, 0, 1}, {10, 0, 0}}, true), true, {{0, 0}, {10, 0}}},
      {"two straight", polyline({{0, 0, 0}, {10, 0, 0}}, true), false, {{0, 0}, {10, 0}}},
      {"one", polyline({{1, 1, 0}}, false), false, {{1, 1}}},
  };
  for (const Case& c : cases) {
    CheckedSlab slab;
    AcDbPolyline* outline = &*c.outline;
    EXPECT_EQ(slab.checkPolyline(outline), c.sound) << c.name;
    slab.fixPolyline(outline);
    EXPECT_EQ(verticesOf(*outline), c.fixed) << c.name;
  }
}

TEST_F(SlabPartsTest, ASlabOfTwoStraightVerticesInADrawingErasesItself) {
  const AcDbObjectId id = append(new VLT_CSlabObject(square(0, 0, 10), 0.0, 0.2));
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  VLT_CSlabObject::cast(object)->setPolyline(polyline({{0, 0, 0}, {10, 0, 0}}, true));
  EXPECT_TRUE(object->isErased());
  object->close();
  // Outside a drawing it stays as it is.
  VLT_CSlabObject loose(polyline({{0, 0, 0}, {10, 0, 0}}, true), 0.0, 0.2);
  EXPECT_FALSE(loose.isErased());
  double end = 0.0;
  loose.getEndParam(end);
  EXPECT_DOUBLE_EQ(end, 2.0);
}

TEST_F(SlabPartsTest, TheOffsetOutlineLiesAtTheCover) {
  for (bool ccw : {true, false}) {
    EXPECT_NEAR(widthOf(VLT_CSlabObject(square(0, 0, 10, ccw), -1.0, 0.2).getOffsetPoly()), 8.0, 1e-9) << ccw;
    EXPECT_NEAR(widthOf(VLT_CSlabObject(square(0, 0, 10, ccw), 1.0, 0.2).getOffsetPoly()), 12.0, 1e-9) << ccw;
  }
  // No cover: a copy of the border; the default slab's cover is -1.
  VLT_CSlabObject none(square(0, 0, 10), 1e-12, 0.2);
  EXPECT_NEAR(widthOf(none.getOffsetPoly()), 10.0, 1e-12);
  EXPECT_EQ(listed(VLT_CSlabObject(), L"cover"), L"-1");
  // Rounded outlines are offset too; millimetre drawings take metres.
  useMillimetres();
  VLT_CSlabObject rounded(polyline({{0, 0, 0}, {4000, 0, 1}, {4000, 2000, 0}, {0, 2000, 1}}, true), 0.05, 0.2);
  EXPECT_NEAR(widthOf(rounded.getOffsetPoly()), 6100.0, 1e-6);
}

TEST_F(SlabPartsTest, DirectionsAreKeptInTheBordersPlane) {
  VLT_CSlabObject slab(square(0, 0, 10), 0.0, 0.2);
  slab.reinfMainDir(AcGeVector3d(1, 2, 3));
  EXPECT_TRUE(slab.reinfMainDir().isEqualTo(AcGeVector2d(1, 2)));
  // A border upright in the XZ plane: its object coordinates.
  Outline upright = square(0, 0, 10);
  upright->setNormal(AcGeVector3d(0, -1, 0));
  VLT_CSlabObject wall(upright, 0.0, 0.2);
  wall.reinfCrossDir(AcGeVector3d(0, 0, 1));
  AcGeMatrix3d ecs;
  upright->getEcs(ecs);
  AcGeVector3d back(wall.reinfCrossDir().x, wall.reinfCrossDir().y, 0);
  back.transformBy(ecs);
  EXPECT_TRUE(back.isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_DOUBLE_EQ(slab.slabWidth(), 0.2);
  slab.steelGrade(L"B500A");
  EXPECT_STREQ(slab.steelGrade().GetString(), L"B500A");
}

TEST_F(SlabPartsTest, TheAuditFindsAndRepairsSpikes) {
  const AcDbObjectId id = append(new VLT_CSlabObject(square(0, 0, 10), 0.1, 0.2));
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  auto* slab = VLT_CSlabObject::cast(object);
  AcDbAuditInfo sound(true);
  EXPECT_EQ(slab->audit(&sound), Acad::eOk);
  EXPECT_EQ(sound.numErrors(), 0);
  // A spiky outline past the slab's own repair (as a record may bring it).
  slab->VLT_CAreaObject::setPolyline(withSpike(0.5, 2));
  AcDbAuditInfo find(false);
  EXPECT_EQ(slab->audit(&find), Acad::eOk);
  EXPECT_EQ(find.numErrors(), 1);
  EXPECT_EQ(find.numFixes(), 0);
  AcDbAuditInfo fix(true);
  EXPECT_EQ(slab->audit(&fix), Acad::eOk);
  EXPECT_EQ(fix.numErrors(), 1);
  EXPECT_EQ(fix.numFixes(), 1);
  double end = 0.0;
  slab->getEndParam(end);
  EXPECT_DOUBLE_EQ(end, 4.0);
  // The offset outline follows the repaired border.
  EXPECT_NEAR(widthOf(slab->getOffsetPoly()), 10.2, 1e-9);
  object->close();
}

// The slab's plug-ins in name order: a plug-in asking to show wins over
// those that ask to hide, and those after it are not asked.
TEST_F(SlabPartsTest, PluginsDecideWhetherTheSlabIsShown) {
  registerTestPlugins();
  struct Case {
    const char* name;
    std::vector<std::pair<bool, bool>> plugins;  // hides, shows, in name order
    bool drawn;
    int asked;
  } cases[] = {
      {"no plug-ins", {}, true, 0},
      {"hide, then show", {{true, false}, {false, true}}, true, 2},
      {"show, then hide", {{false, true}, {true, false}}, true, 1},
      {"only hiding", {{true, false}, {true, false}}, false, 2},
      {"neither", {{false, false}}, true, 1},
  };
  for (const Case& c : cases) {
    auto* slab = new VLT_CSlabObject(square(0, 0, 10), 0.0, 0.2);
    const AcDbObjectId id = append(slab);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    slab = VLT_CSlabObject::cast(object);
    int n = 0;
    for (const auto& [hides, shows] : c.plugins) {
      auto plugin = std::make_unique<TestSlabPlugin>(1);
      plugin->hides = hides;
      plugin->shows = shows;
      slab->addPlugin(CString(std::wstring(1, static_cast<wchar_t>(L'A' + n++)).c_str()), std::move(plugin));
    }
    object->close();
    TestSlabPlugin::asked = 0;
    vlt::display::Display display(db);
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    display.draw(object);
    object->close();
    EXPECT_EQ(!display.scene().primitives().empty(), c.drawn) << c.name;
    EXPECT_EQ(TestSlabPlugin::asked, c.asked) << c.name;
  }
}

// The slab draws per viewport: its border and its plug-ins about the centre
// of its extents; proxy graphics only when the drawing keeps them.
TEST_F(SlabPartsTest, TheSlabDrawsItsBorderAndItsPluginsAboutItsCentre) {
  registerTestPlugins();
  auto* slab = new VLT_CSlabObject(square(10, 20, 4), 0.5, 0.2);
  const AcDbObjectId id = append(slab);
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  VLT_CSlabObject::cast(object)->addPlugin(L"ROLMAT", std::make_unique<TestSlabPlugin>(1));
  object->close();
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
  auto* resident = VLT_CSlabObject::cast(object);
  vlt::display::Display display(db);
  display.draw(resident);
  bool circle = false;
  for (const auto& p : display.scene().primitives()) {
    if (p.kind == vlt::display::Kind::kCircle) {
      circle = true;
      EXPECT_TRUE(p.center().isEqualTo(AcGePoint3d(12, 22, 0)));
      EXPECT_DOUBLE_EQ(p.radius(), 1.0);
    }
  }
  EXPECT_TRUE(circle);
  // The offset outline is not drawn: the picture is the border's.
  AcGePoint3d min, max;
  ASSERT_TRUE(display.scene().extents(min, max));
  EXPECT_NEAR(max.x - min.x, 4.0, 1e-9);
  for (int keep : {0, 1}) {
    db->setSaveproxygraphics(keep);
    vlt::display::Display proxy(db);
    proxy.drawSaveAs(resident, AcDb::kR13Save);
    EXPECT_EQ(!proxy.scene().primitives().empty(), keep == 1);
  }
  object->close();
}

TEST_F(SlabPartsTest, PluginsAreFoundByTheirExactName) {
  registerTestPlugins();
  const AcDbObjectId id = append(new VLT_CSlabObject(square(0, 0, 10), 0.0, 0.2));
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  auto* slab = VLT_CSlabObject::cast(object);
  slab->addPlugin(L"ROLMAT", std::make_unique<TestSlabPlugin>(1));
  const AcDbObjectId first = slab->getPlugin(L"ROLMAT");
  EXPECT_FALSE(first.isNull());
  EXPECT_TRUE(slab->getPlugin(L"rolmat").isNull());
  EXPECT_TRUE(slab->getPlugin(L"OTHER").isNull());
  // The plug-in is the slab's.
  AcDbObject* plugin = nullptr;
  ASSERT_EQ(acdbOpenObject(plugin, first, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(plugin->ownerId(), id);
  plugin->close();
  // A plug-in that replaces another: the other is reported and erased.
  asserts.clear();
  slab->addPlugin(L"ROLMAT", std::make_unique<TestSlabPlugin>(2));
  EXPECT_NE(slab->getPlugin(L"ROLMAT"), first);
  EXPECT_EQ(asserts.count("noneReplaced"), 1);
  ASSERT_EQ(acdbOpenObject(plugin, first, AcDb::kForRead, true), Acad::eOk);
  EXPECT_TRUE(plugin->isErased());
  plugin->close();
  object->close();
}

// An exception while the slab draws ends the drawing and tells the
// critical error once; an outline the host cannot offset is listed.
TEST_F(SlabPartsTest, FailuresWhileDrawingAndOffsettingAreTold) {
  registerTestPlugins();
  const AcDbObjectId id = append(new VLT_CSlabObject(square(0, 0, 10), 0.0, 0.2));
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  VLT_CSlabObject::cast(object)->addPlugin(L"A", std::make_unique<TestSlabPlugin>(1));
  object->close();
  TestSlabPlugin::throwInDraw = true;
  vlt::host::CommandLineCapture capture;
  for (int i = 0; i < 2; ++i) {
    vlt::display::Display display(db);
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    display.draw(object);
    object->close();
  }
  TestSlabPlugin::throwInDraw = false;
  const std::wstring told = capture.text();
  const std::wstring message = L"Kritischer Fehler in VeltCAD";
  ASSERT_NE(told.find(message), std::wstring::npos);
  EXPECT_EQ(told.find(message, told.find(message) + 1), std::wstring::npos) << "told twice";

  vlt::host::CommandLineCapture listing;
  VLT_CSlabObject point(polyline({{1, 2, 0}, {1, 2, 0}}, true), 0.5, 0.2);
  EXPECT_NE(listing.text().find(L"0: 1.0,2.0\n1: 1.0,2.0\n"), std::wstring::npos) << vlt::host::wideToUtf8(listing.text());
  EXPECT_DOUBLE_EQ(widthOf(point.getOffsetPoly()), 0.0);
}

}  // namespace
}  // namespace vlt::slabparts::test
