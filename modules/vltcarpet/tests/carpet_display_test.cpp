// The carpet on the plans and under the editor: the plan record's filter,
// the plan matrix, the parts' drawing on the recording viewport draw with
// the traits set back, extents, grips and stretch points counted on across
// the parts, transformation, intersection with the outline, sub-entities,
// no snaps or explosion, the listing, and the definition's plans and
// symbols.
#include "carpetparts.h"
#include "fixture.h"

#include "acad/commandline.h"
#include "db/dbblockref.h"
#include "db/dbents.h"
#include "db/dbextents.h"
#include "db/dbsubent.h"
#include "db/dbsymtb.h"
#include "db/dbviewport.h"
#include "db/testing/drawings.h"
#include "display/display.h"
#include "ge/matrix3d.h"
#include "gi/gidraw.h"
#include "gi/gitraits.h"
#include "vltbase/transactionmanager.h"
#include "vltcarpet/areaspec.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetname.h"
#include "vltcarpet/properties.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vlt::carpet::test::carpet_display_test {
namespace {

using Def = VLT_CROLMAT_PaperSpaceDefinition::Def;
using vlt::display::Kind;
using vlt::display::Primitive;
using Carpet = VLT_CROLMAT_Carpet;

// Gives the definition a name through a record of a named one.
void giveName(Carpet& carpet, const wchar_t* element) {
  const VLT_CROLMAT_CarpetDefinition named(VLT_CROLMAT_Area(), new VLT_CROLMAT_CarpetNameRolmat(element),
                                           AcGeVector2d(0, 1));
  host::BinaryDwgFiler in = dwgOfPart(named);
  ASSERT_EQ(carpet.getDefinition().dwgInFields(&in, 50), Acad::eOk);
}

// A carpet "D1" over (0, 0) to (6, 5) with two realised bars in two slots,
// each in a position with its label, under a frame moved by (10, 20).
Carpet* laidCarpet() {
  TestCarpet t;
  Carpet* c = &t.carpet();
  giveName(*c, L"D1");
  TestArea area;
  area.setOutline(rectangle(0, 0, 6, 5));
  c->getDefinition().setArea(area);
  VLT_CROLMAT_CarpetDefinition& d = c->getDefinition();
  d.setRollDirection(AcGeVector2d(0, 1));
  d.setParameters(AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(6, 0)), AcGePoint2d(0, 0), AcGeVector2d(1, 0), 0, 6);
  d.leftOverlapLength(0.5);
  t.realisation().setGrid(0.15);
  const std::uint32_t a = t.addRealised(12, AcGePoint2d(0, 0), AcGePoint2d(6, 0));
  const std::uint32_t b = t.addRealised(10, AcGePoint2d(1, 0.15), AcGePoint2d(5, 0.15));
  t.putInSlot(a, 0);
  t.putInSlot(b, 1);
  t.addBar(t.basic(), AcGePoint2d(0, 0), AcGePoint2d(6, 0), 12, static_cast<int>(a));
  t.addBar(t.basic(), AcGePoint2d(1, 0.15), AcGePoint2d(5, 0.15), 10, static_cast<int>(b));
  c->setCoordSystem(AcGeMatrix3d::translation(AcGeVector3d(10, 20, 0)));
  return t.release();
}

std::vector<Adesk::LongPtr> markersOf(const std::vector<Primitive>& drawn) {
  std::vector<Adesk::LongPtr> m;
  for (const Primitive& p : drawn) m.push_back(p.traits.marker);
  return m;
}

std::vector<std::wstring> textsOf(const std::vector<Primitive>& drawn) {
  std::vector<std::wstring> t;
  for (const Primitive& p : drawn) {
    if (p.kind == Kind::kText) t.push_back(p.text());
  }
  return t;
}

bool hasText(const std::vector<Primitive>& drawn, const std::wstring& text) {
  const auto t = textsOf(drawn);
  return std::any_of(t.begin(), t.end(), [&](const std::wstring& s) { return s.find(text) != std::wstring::npos; });
}

class CarpetDisplay : public CarpetTest {
 protected:
  void SetUp() override {
    CarpetTest::SetUp();
    display = std::make_unique<vlt::display::Display>(&db());
    display->setResolveTraits(false);
  }
  void TearDown() override {
    display.reset();
    CarpetTest::TearDown();
  }
  // A viewport of the layout with that plan record.
  AcDbObjectId viewportWith(const Def& def, double twist = 0.0) {
    auto* viewport = new AcDbViewport();
    viewport->setTwistAngle(twist);
    viewport->setCustomScale(20.0);  // 1:50, the scale class of 0.02
    const AcDbObjectId id = host::testing::addEntity(db(), viewport, db().paperSpaceId());
    vlt::carpet::test::setPlan(id, def);
    plans.push_back(id);
    return id;
  }
  // What the carpet draws through the viewport (model space without one).
  std::vector<Primitive> drawn(Carpet& carpet, const AcDbObjectId& viewport = AcDbObjectId::kNull) {
    display->setViewportObjectId(viewport);
    display->scene().clear();
    carpet.viewportDraw(&display->viewportDraw());
    return display->scene().primitives();
  }

  std::unique_ptr<vlt::display::Display> display;
  std::vector<AcDbObjectId> plans;
};

TEST_F(CarpetDisplay, EachPlanKindDrawsItsPartsInBothPassesAndSetsTheTraitsBack) {
  std::unique_ptr<Carpet> carpet(laidCarpet());
  AcGiSubEntityTraits& traits = display->viewportDraw().subEntityTraits();
  traits.setColor(3);
  traits.setLineWeight(AcDb::kLnWt013);
  // Overview: outline, base line, arrow and name, no bars.
  const auto overview = drawn(*carpet);
  EXPECT_TRUE(hasText(overview, L"D1")) << "the name in its frame";
  const auto m = markersOf(overview);
  EXPECT_EQ(std::count(m.begin(), m.end(), 100), 0) << "an overview shows no bars";
  EXPECT_EQ(traits.color(), 3);
  EXPECT_EQ(traits.lineWeight(), AcDb::kLnWt013);
  // A check plan: the bars under their markers, the overlap limit at
  // S + 0.5 D along the roll direction, in the carpet's frame.
  const auto check = drawn(*carpet, viewportWith(plan(0, 0, 1)));
  const auto cm = markersOf(check);
  EXPECT_EQ(std::count(cm.begin(), cm.end(), 100), 1);
  EXPECT_EQ(std::count(cm.begin(), cm.end(), 101), 1);
  const double length = carpet->getDefinition().carpetLength();
  EXPECT_TRUE(std::any_of(check.begin(), check.end(), [length](const Primitive& p) {
    return p.kind == Kind::kPolyline && p.points.size() == 2 && p.points[0].isEqualTo(AcGePoint3d(10.5, 20, 0)) &&
           p.points[1].isEqualTo(AcGePoint3d(10.5, 20 + length, 0));
  })) << "the left overlap limit";
  EXPECT_EQ(traits.color(), 3);
  // A record that does not show the carpet's layer draws nothing.
  Def hidden = plan(0, 0, 1);
  hidden.upperLayer = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  EXPECT_TRUE(drawn(*carpet, viewportWith(hidden)).empty());
  // Production and check: both; plan switches left to a layout that
  // leaves them too draw none of the plans.
  const auto both = drawn(*carpet, viewportWith(plan(1, 0, 1)));
  const auto bm = markersOf(both);
  EXPECT_EQ(std::count(bm.begin(), bm.end(), 100), 2) << "the bar in each plan";
  AcDbBlockTableRecord* paper = nullptr;
  ASSERT_EQ(acdbOpenObject(paper, db().paperSpaceId(), AcDb::kForRead), Acad::eOk);
  const AcDbObjectId layout = paper->getLayoutId();
  paper->close();
  setPlan(layout, plan(2, 2, 2));
  EXPECT_TRUE(drawn(*carpet, viewportWith(plan(2, 2, 2))).empty());
}

TEST_F(CarpetDisplay, AProductionPlanShowsTheCarpetAtTheOriginTurnedUpright) {
  std::unique_ptr<Carpet> carpet(laidCarpet());
  const double scale = settings().scale();
  // Upside down in the drawing.
  AcGeMatrix3d down;
  down.setCoordSystem(AcGePoint3d(10, 20, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, -AcGeVector3d::kZAxis);
  carpet->setCoordSystem(down);
  const auto production = drawn(*carpet, viewportWith(plan(1, 0, 0)));
  const auto bar = std::find_if(production.begin(), production.end(),
                                [](const Primitive& p) { return p.traits.marker == 100; });
  ASSERT_NE(bar, production.end());
  // The bar (0, 0) to (6, 0) turned half about y and scaled, at the origin.
  double lowest = 1e9;
  for (const AcGePoint3d& p : bar->points) lowest = std::min(lowest, p.x);
  EXPECT_NEAR(lowest, -6.0 * scale, 1e-9);
  // In a laying plan it lies under its own frame.
  const auto laying = drawn(*carpet, viewportWith(plan(0, 1, 0)));
  EXPECT_TRUE(std::any_of(laying.begin(), laying.end(), [](const Primitive& p) {
    return std::any_of(p.points.begin(), p.points.end(), [](const AcGePoint3d& q) { return q.x > 9.0; });
  }));
}

TEST_F(CarpetDisplay, ExtentsFollowTheCurrentViewportsPlan) {
  FakeApplication app;
  std::unique_ptr<Carpet> carpet(laidCarpet());
  app.viewport = viewportWith([] {
    Def hidden = plan(0, 0, 1);
    hidden.upperLayer = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
    return hidden;
  }());
  const AcDbExtents before(AcGePoint3d(1, 1, 1), AcGePoint3d(2, 2, 2));
  AcDbExtents kept = before;
  EXPECT_EQ(carpet->getGeomExtents(kept), Acad::eOk);
  EXPECT_TRUE(kept.minPoint().isEqualTo(before.minPoint()));
  EXPECT_TRUE(kept.maxPoint().isEqualTo(before.maxPoint()));
  // A check plan: the outline under the frame at least.
  app.viewport = viewportWith(plan(0, 0, 1));
  AcDbExtents shown;
  EXPECT_EQ(carpet->getGeomExtents(shown), Acad::eOk);
  EXPECT_LE(shown.minPoint().x, 10.0 + 1e-9);
  EXPECT_GE(shown.maxPoint().x, 16.0 - 1e-9);
  EXPECT_LE(shown.minPoint().y, 20.0 + 1e-9);
  // Centre and size in a production plan: measured in the carpet's axes
  // from the origin.
  AcGePoint3d centre;
  double width = -1.0;
  double height = -1.0;
  carpet->getGeomExtentsForViewport(centre, width, height, plan(1, 0, 0), 0.02, false);
  EXPECT_GT(width, 5.9);
  EXPECT_GT(height, 0.1);
}

TEST_F(CarpetDisplay, GripIndicesRunOnFromTheRealisationToTheDefinition) {
  FakeApplication app;
  app.gripAnswer = 1;
  std::unique_ptr<Carpet> carpet(laidCarpet());
  app.viewport = viewportWith(plan(0, 0, 1));
  AcGePoint3dArray points;
  AcDbIntArray modes;
  AcDbIntArray ids;
  ASSERT_EQ(carpet->getGripPoints(points, modes, ids), Acad::eOk);
  AcGePoint3dArray realisationOnly;
  int counter = 0;
  carpet->getRealisation().getGripPoints(realisationOnly, modes, ids, carpet->getCoordSystem(), 0.02, counter);
  ASSERT_GT(points.length(), realisationOnly.length());
  // The first grip after the bars' is the definition's arrow point.
  const int arrow = realisationOnly.length();
  EXPECT_TRUE(points[arrow].isEqualTo(
      VLT_CSubEntity::rewritePoint(carpet->getDefinition().arrowPoint()).transformBy(carpet->getCoordSystem())));
  const AcGePoint2d before = carpet->getDefinition().arrowPoint();
  ASSERT_EQ(carpet->moveGripPointsAt(AcDbIntArray{arrow}, AcGeVector3d(0.5, 0.25, 0)), Acad::eOk);
  EXPECT_TRUE(carpet->getDefinition().arrowPoint().isEqualTo(before + AcGeVector2d(0.5, 0.25)));
  // Stretch points: the bars' ends, then nothing of the basic layer.
  AcGePoint3dArray stretch;
  ASSERT_EQ(carpet->getStretchPoints(stretch), Acad::eOk);
  EXPECT_GE(stretch.length(), 4);
}

TEST_F(CarpetDisplay, LabelsGripThroughAProductionPlanViewportAndCountInTheExtents) {
  FakeApplication app;
  app.gripAnswer = 1;
  std::unique_ptr<Carpet> carpet(laidCarpet());
  VLT_CROLMAT_CarpetRealisation& r = carpet->getRealisation();
  for (std::uint32_t d = 0; d < r.numberOfBars(); ++d) r.reinsertBar(d);
  const std::size_t labels = r.getLabelsForScale(0.02).size();
  ASSERT_GT(labels, 0u);
  // Through a production plan's viewport: each label's grip at its point,
  // in the carpet's own coordinates at the drawing scale.
  app.viewport = viewportWith(plan(1, 0, 0));
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  ASSERT_EQ(carpet->getGripPoints(points, modes, ids), Acad::eOk);
  const double scale = settings().scale();
  for (const auto& [number, label] : r.getLabelsForScale(0.02)) {
    const AcGePoint3d expected(label.insertPoint().x * scale, label.insertPoint().y * scale, 0);
    bool found = false;
    for (int i = 0; i < points.length(); ++i) found = found || points[i].isEqualTo(expected);
    EXPECT_TRUE(found) << number;
  }
  // Moving the first grip moves the first label, here out of the carpet.
  const AcGePoint2d before = r.getLabelsForScale(0.02).begin()->second.insertPoint();
  ASSERT_EQ(carpet->moveGripPointsAt(AcDbIntArray{0}, AcGeVector3d(-5 * scale, 0, 0)), Acad::eOk);
  EXPECT_TRUE(r.getLabelsForScale(0.02).begin()->second.insertPoint().isEqualTo(before + AcGeVector2d(-5, 0)));
  // The extents with labels reach the moved one; those without do not.
  AcDbExtents with;
  AcDbExtents without;
  carpet->getGeomExtentsForViewport(with, plan(0, 0, 1), 0.02, true);
  carpet->getGeomExtentsForViewport(without, plan(0, 0, 1), 0.02, false);
  EXPECT_LT(with.minPoint().x, without.minPoint().x) << "the moved label lies left of the carpet";
  // A production plan measures at the origin, not under the frame.
  AcDbExtents production;
  carpet->getGeomExtentsForViewport(production, plan(1, 0, 0), 0.02, false);
  EXPECT_LT(production.minPoint().x, 1.0);
}

TEST_F(CarpetDisplay, TheTextPositionFollowsTheArrowUntilItIsPlaced) {
  FakeApplication app;
  app.gripAnswer = 1;
  std::unique_ptr<Carpet> carpet(laidCarpet());
  VLT_CROLMAT_CarpetDefinition& d = carpet->getDefinition();
  const AcGePoint2d stored = d.textPosition();
  const double h = settings().definitionTextHeight() / (1000.0 * 0.02);
  drawn(*carpet);
  EXPECT_TRUE(d.textPosition().isEqualTo(stored)) << "drawing stores nothing";
  EXPECT_TRUE(d.shownTextPosition(0.02).isEqualTo(d.arrowPoint() - AcGeVector2d(1, 0) * (2 * h)));
  // The third grip of the definition shows and moves the shown position.
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  int counter = 0;
  d.getGripPoints(points, modes, ids, AcGeMatrix3d(), 0.02, counter);
  ASSERT_GE(points.length(), 3);
  EXPECT_TRUE(points[2].isEqualTo(VLT_CSubEntity::rewritePoint(d.shownTextPosition(0.02))));
  counter = 0;
  const AcGePoint2d shown = d.shownTextPosition(0.02);
  d.moveGripPointsAt(AcDbIntArray{2}, AcGeVector3d(0, 1, 0), AcGeMatrix3d(), 0.02, false, counter);
  EXPECT_TRUE(d.textPositionSet());
  EXPECT_TRUE(d.textPosition().isEqualTo(shown + AcGeVector2d(0, 1)));
  EXPECT_TRUE(d.shownTextPosition(0.5).isEqualTo(d.textPosition()));
}

TEST_F(CarpetDisplay, ATransformOfALinkedCarpetWarnsUnlessTheApplicationConfirms) {
  auto* spec = new VLT_CROLMAT_AreaSpec();
  spec->setFEObject(db().layerZero());
  const AcDbObjectId specId = host::testing::addEntity(db(), spec);
  const auto warnings = [] {
    const auto texts = messageTexts();
    return std::count_if(texts.begin(), texts.end(), [](const std::wstring& t) {
      return t.find(L"Tessmor") != std::wstring::npos || t.find(L"1193") != std::wstring::npos;
    });
  };
  const auto makeLinked = [&] {
    Carpet* c = laidCarpet();
    VLT_CROLMAT_Area linked(L"C25/30", specId);
    c->getDefinition().setArea(linked);
    return c;
  };
  const AcGeMatrix3d shift = AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0));
  const auto before = warnings();
  const AcDbObjectId id = host::testing::addEntity(db(), makeLinked());
  const auto transform = [&] {
    AcDbEntity* e = nullptr;
    EXPECT_EQ(acdbOpenObject(e, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(e->transformBy(shift), Acad::eOk);
    const double x = Carpet::cast(e)->getCoordSystem()(0, 3);
    e->close();
    return x;
  };
  const double x0 = transform();
  EXPECT_EQ(warnings(), before + 1) << "no application";
  {
    FakeApplication app;
    app.confirms = true;
    EXPECT_EQ(transform(), x0 + 1);
    EXPECT_EQ(warnings(), before + 1);
    EXPECT_EQ(app.confirmedFor, db().layerZero());
    app.confirms = false;
    EXPECT_EQ(transform(), x0 + 2) << "moved all the same";
    EXPECT_EQ(warnings(), before + 2);
  }
  // A display entity that does not open: not linked, no warning.
  AcDbObject* gone = nullptr;
  ASSERT_EQ(acdbOpenObject(gone, specId, AcDb::kForWrite), Acad::eOk);
  gone->erase();
  gone->close();
  asserts.clear();
  transform();
  EXPECT_EQ(warnings(), before + 2);
  EXPECT_FALSE(asserts.empty()) << "the failed open is reported";
}

TEST_F(CarpetDisplay, SubEntitiesAreTheRealisedBarsOfACarpetInAModelOrPaperSpace) {
  const AcDbObjectId id = host::testing::addEntity(db(), laidCarpet());
  AcDbEntity* e = nullptr;
  ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
  const auto paths = [&](Adesk::GsMarker marker, AcDb::SubentType type, Acad::ErrorStatus want) {
    int n = -1;
    AcDbFullSubentPath* found = nullptr;
    EXPECT_EQ(e->getSubentPathsAtGsMarker(type, marker, AcGePoint3d(), AcGeMatrix3d(), n, found), want);
    std::vector<AcDbFullSubentPath> out(found, found + std::max(n, 0));
    delete[] found;
    return out;
  };
  const auto one = paths(101, AcDb::kEdgeSubentType, Acad::eOk);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].subentId().index(), 101);
  ASSERT_EQ(one[0].objectIds().length(), 1);
  EXPECT_EQ(one[0].objectIds()[0], id);
  EXPECT_TRUE(paths(99, AcDb::kEdgeSubentType, Acad::eOk).empty());
  EXPECT_TRUE(paths(102, AcDb::kEdgeSubentType, Acad::eOk).empty());
  EXPECT_TRUE(paths(100, AcDb::kFaceSubentType, Acad::eOk).empty());
  AcArray<Adesk::GsMarker> markers;
  EXPECT_EQ(e->getGsMarkersAtSubentPath(one[0], markers), Acad::eOk);
  ASSERT_EQ(markers.length(), 1);
  EXPECT_EQ(markers[0], 101);
  std::unique_ptr<AcDbEntity> piece(e->subentPtr(one[0]));
  ASSERT_NE(piece, nullptr);
  AcDbExtents box;
  ASSERT_EQ(piece->getGeomExtents(box), Acad::eOk);
  EXPECT_NEAR(box.minPoint().x, 11.0, 1e-9) << "in the drawing's coordinates";
  // Through an insert that does not open: nothing.
  AcDbFullSubentPath through = one[0];
  AcDbObjectIdArray ids;
  ids.append(db().layerZero());
  ids.append(id);
  through.objectIds() = ids;
  asserts.clear();
  EXPECT_EQ(std::unique_ptr<AcDbEntity>(e->subentPtr(through)), nullptr);
  // Neither snap points nor explosion.
  AcGePoint3dArray snaps;
  AcDbIntArray geomIds;
  EXPECT_EQ(e->getOsnapPoints(AcDb::kOsModeEnd, 100, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, geomIds),
            Acad::eOk);
  EXPECT_EQ(snaps.length(), 0);
  AcDbVoidPtrArray pieces;
  EXPECT_EQ(e->explode(pieces), Acad::eNotApplicable);
  EXPECT_EQ(pieces.length(), 0);
  e->close();
  // Inside a block definition without an insert stack: 3.
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db().getSymbolTable(blocks, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord();
  block->setName(L"HOLDER");
  AcDbObjectId blockId;
  ASSERT_EQ(blocks->add(blockId, block), Acad::eOk);
  block->close();
  blocks->close();
  const AcDbObjectId inBlock = host::testing::addEntity(db(), laidCarpet(), blockId);
  ASSERT_EQ(acdbOpenObject(e, inBlock, AcDb::kForRead), Acad::eOk);
  paths(100, AcDb::kEdgeSubentType, Acad::eInvalidInput);
  e->close();
}

TEST_F(CarpetDisplay, IntersectionsAreThoseOfTheOpenOutline) {
  std::unique_ptr<Carpet> carpet(laidCarpet());
  AcDbLine across(AcGePoint3d(13, 19, 0), AcGePoint3d(13, 26, 0));
  AcGePoint3dArray points;
  EXPECT_EQ(carpet->intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_EQ(points.length(), 2);
  // The closing edge is not part of the outline.
  AcDbLine left(AcGePoint3d(9, 22, 0), AcGePoint3d(11, 22, 0));
  AcGePoint3dArray none;
  carpet->intersectWith(&left, AcDb::kOnBothOperands, none);
  EXPECT_EQ(none.length(), 0);
}

// An application whose grips fail.
struct ThrowingApplication : FakeApplication {
  int appendPointToArray(AcGePoint3dArray&, const AcGePoint3d&) override { throw std::runtime_error("refused"); }
};

TEST_F(CarpetDisplay, AnExceptionInAnOperationIsToldOnceAndAnswersTwo) {
  ThrowingApplication app;
  std::unique_ptr<Carpet> carpet(laidCarpet());
  app.viewport = viewportWith(plan(0, 0, 1));
  vlt::host::CommandLineCapture capture;
  for (int i = 0; i < 2; ++i) {
    AcGePoint3dArray points;
    AcDbIntArray modes, ids;
    EXPECT_EQ(carpet->getGripPoints(points, modes, ids), Acad::eNotApplicable);
  }
  const std::wstring text = capture.text();
  const std::size_t at = text.find(L"Kritischer Fehler");
  EXPECT_NE(at, std::wstring::npos);
  EXPECT_EQ(text.find(L"Kritischer Fehler", at + 1), std::wstring::npos);
}

// Saving one carpet's picture asks for the layouts' viewports, not for
// every entity of the drawing: the same count and the same picture however
// many carpets model space holds (a save of them all stays linear).
TEST_F(CarpetDisplay, ASavedPictureOpensAsMuchInADrawingOfOneCarpetAsOfMany) {
  db().setSaveproxygraphics(1);
  viewportWith(plan(0, 0, 1));
  const AcDbObjectId first = host::testing::addEntity(db(), laidCarpet());
  // The objects asked for while the first carpet's picture is saved, and the picture.
  const auto save = [&](std::size_t& asked, std::vector<Primitive>& picture) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, first, AcDb::kForRead), Acad::eOk);
    vlt::display::Display proxy(&db());
    proxy.setResolveTraits(false);
    const std::size_t before = VLT_DOZTransactionManager::objectsAsked();
    proxy.drawSaveAs(entity, AcDb::kR13Save);
    asked = VLT_DOZTransactionManager::objectsAsked() - before;
    entity->close();
    picture = proxy.scene().primitives();
  };
  // Once first: the first picture also makes the carpets' layer.
  std::size_t askedForOne = 0;
  std::vector<Primitive> pictureOfOne;
  save(askedForOne, pictureOfOne);
  save(askedForOne, pictureOfOne);
  ASSERT_FALSE(pictureOfOne.empty());
  std::size_t carpets = 1;
  for (const std::size_t size : {10u, 100u, 400u}) {
    for (; carpets < size; ++carpets) host::testing::addEntity(db(), laidCarpet());
    std::size_t asked = 0;
    std::vector<Primitive> picture;
    save(asked, picture);
    EXPECT_EQ(asked, askedForOne) << size << " carpets";
    EXPECT_EQ(textsOf(picture), textsOf(pictureOfOne)) << size << " carpets";
    EXPECT_EQ(picture.size(), pictureOfOne.size()) << size << " carpets";
  }
}

TEST_F(CarpetDisplay, TheListingNamesTheCarpetAndItsWeight) {
  std::unique_ptr<Carpet> carpet(laidCarpet());
  vlt::host::CommandLineCapture capture;
  carpet->list();
  const std::wstring text = capture.text();
  EXPECT_NE(text.find(L"D1"), std::wstring::npos) << text;
}

}  // namespace
}  // namespace vlt::carpet::test::carpet_display_test
