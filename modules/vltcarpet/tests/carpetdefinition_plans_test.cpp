// The definition's plans in both passes on the recording viewport draw: what
// each plan kind draws, while dragging and for an automatically laid carpet,
// the traits set back, the belt layer's visibility, the symbols' sizes and
// texts, the mirrored normal and the extents.
#include "carpetparts.h"
#include "entitysettings.h"
#include "fixture.h"

#include "db/dbents.h"
#include "db/dbextents.h"
#include "db/dbsymtb.h"
#include "display/display.h"
#include "ge/matrix3d.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetname.h"
#include "vltcarpet/properties.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vlt::carpet::test::carpetdefinition_plans_test {
namespace {

using Def = VLT_CROLMAT_PaperSpaceDefinition::Def;
using vlt::display::Kind;
using vlt::display::Primitive;

std::size_t countOf(const std::vector<Primitive>& drawn, Kind kind) {
  // count_if returns a signed count; the cast lets the tests compare it with container sizes
  // without mixing signedness.
  return static_cast<std::size_t>(
      std::count_if(drawn.begin(), drawn.end(), [kind](const Primitive& p) { return p.kind == kind; }));
}

// The text is looked for as a substring, so L"D1" also matches a longer text that contains it.
bool hasText(const std::vector<Primitive>& drawn, const std::wstring& text) {
  return std::any_of(drawn.begin(), drawn.end(), [&](const Primitive& p) {
    return p.kind == Kind::kText && p.text().find(text) != std::wstring::npos;
  });
}

// A two-point polyline from `a` to `b`.
bool hasLine(const std::vector<Primitive>& drawn, const AcGePoint3d& a, const AcGePoint3d& b) {
  // The points are compared in order: a line drawn from `b` to `a` does not count, nor does a
  // polyline of three points that passes through both. isEqualTo compares within a tolerance, not
  // bit by bit.
  return std::any_of(drawn.begin(), drawn.end(), [&](const Primitive& p) {
    return p.kind == Kind::kPolyline && p.points.size() == 2 && p.points[0].isEqualTo(a) && p.points[1].isEqualTo(b);
  });
}

// A drawing with the belt layer and the roll symbol's block, a display on that drawing, and one
// carpet with a laid-out definition. The tests draw through pass(), which checks the traits on the
// way, and then examine the recorded primitives. Two tests call worldDrawTop directly because they
// need a view twist or a model transform that pass() does not offer.
class DefinitionPlans : public CarpetTest {
 protected:
  // The layer and the block are in the drawing before a definition is built, and the carpet's
  // geometry is complete before its belts are calculated. A failed ASSERT leaves SetUp at once and
  // the test body is then not run, so the tests can rely on the members.
  void SetUp() override {
    CarpetTest::SetUp();
    settings_ = std::make_unique<SettingsDrawing>(beltAnswers(2.0, 1.0, 0.1));
    AcDbDatabase& db = settings_->db();
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getSymbolTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(L"VLT_ROLMAT");
    // add() hands the record to the database and fills in its id. From here on the record is
    // closed, never deleted; the id is kept so that a test can open the layer again.
    ASSERT_EQ(layers->add(layer_, layer), Acad::eOk);
    layer->close();
    layers->close();
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(db.getSymbolTable(blocks, AcDb::kForWrite), Acad::eOk);
    auto* symbol = new AcDbBlockTableRecord();
    symbol->setName(L"ROLMATRollSymbol");
    ASSERT_EQ(blocks->add(block_, symbol), Acad::eOk);
    AcDbObjectId lineId;
    // The block holds exactly one line, so the roll symbol adds one primitive to a pass. The
    // comparison of the overview with the laying plan counts on this; a second entity here would
    // break its "- 1".
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    ASSERT_EQ(symbol->appendAcDbEntity(lineId, line), Acad::eOk);
    line->close();
    symbol->close();
    blocks->close();
    display_ = std::make_unique<vlt::display::Display>(&db);
    display_->setResolveTraits(false);
    carpet_ = std::make_unique<TestCarpet>();
    VLT_CROLMAT_Carpet& c = carpet_->carpet();
    const VLT_CROLMAT_CarpetDefinition named(VLT_CROLMAT_Area(), new VLT_CROLMAT_CarpetNameRolmat(L"D1"),
                                             AcGeVector2d(0, 1));
    // The name reaches the carpet's own definition through a record: a temporary named definition
    // is written out and read into it. Area and parameters are set afterwards, so the read cannot
    // overwrite them.
    host::BinaryDwgFiler in = dwgOfPart(named);
    ASSERT_EQ(c.getDefinition().dwgInFields(&in, 50), Acad::eOk);
    TestArea area;
    // The outline below the base line, so that each can be told apart.
    area.setOutline(rectangle(0, -1, 6, 3));
    carpet_->setArea(area);
    VLT_CROLMAT_CarpetDefinition& d = c.getDefinition();
    d.setRollDirection(AcGeVector2d(0, 1));
    d.setParameters(AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(6, 0)), AcGePoint2d(0, 0), AcGeVector2d(1, 0), 0, 6);
    // With the left edge at 0, an overlap of 0.5 puts the limit line at x = 0.5, which is where
    // the tests look for it.
    d.leftOverlapLength(0.5);
    d.calculateInterconnects(AcGeMatrix3d());
  }
  // The display was given a pointer to the settings' database, so it has to go before the settings
  // do; the carpet goes before both.
  void TearDown() override {
    carpet_.reset();
    display_.reset();
    settings_.reset();
    CarpetTest::TearDown();
  }
  VLT_CROLMAT_CarpetDefinition& definition() { return carpet_->carpet().getDefinition(); }
  // One pass of the definition, the traits checked to be set back (the
  // layer but where the area's outline leaves its own on an overview).
  std::vector<Primitive> pass(const Def& def, bool top, bool dragging = false) {
    // The scene keeps collecting primitives until it is cleared, and the counts in the tests are
    // those of a single pass.
    display_->scene().clear();
    display_->setDragging(dragging);
    AcGiViewportDraw& vd = display_->viewportDraw();
    AcGiSubEntityTraits& traits = vd.subEntityTraits();
    // Colour 5 and the 0.09 mm weight are deliberate entry values: a pass that went back to some
    // default instead of the values it found would fail the checks below.
    traits.setColor(5);
    traits.setLineWeight(AcDb::kLnWt009);
    traits.setLineType(AcDbObjectId::kNull);
    traits.setLayer(settings_->db().layerZero());
    // Read back from the traits, so that later comparisons are with the layer the traits
    // themselves report. Every pass sets it anew.
    entryLayer_ = traits.layerId();
    const bool stopped = top ? definition().worldDrawTop(&vd, dragging, 0.0, def, 0.02)
                             : definition().worldDraw(&vd, dragging, 0.0, def, 0.02);
    EXPECT_FALSE(stopped);
    EXPECT_EQ(traits.color(), 5);
    EXPECT_EQ(traits.lineWeight(), AcDb::kLnWt009);
    EXPECT_TRUE(traits.lineTypeId().isNull());
    // True for the base pass with all three switches at No. That is the one case in which the
    // layer may differ afterwards; colour, weight and linetype are checked even then.
    const bool overviewBase = !top && def.productionPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No && def.layingPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No && def.checkPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
    if (!overviewBase) {
      EXPECT_EQ(traits.layerId(), entryLayer_);
    }
    display_->setDragging(false);
    // Returned by value, so a test can hold the results of several passes although each pass
    // clears the scene.
    return display_->scene().primitives();
  }

  std::unique_ptr<SettingsDrawing> settings_;
  std::unique_ptr<vlt::display::Display> display_;
  std::unique_ptr<TestCarpet> carpet_;
  // Id of the VLT_ROLMAT layer, which the belt test switches off and later erases.
  AcDbObjectId layer_;
  AcDbObjectId block_;
  // The layer in force when the latest pass began.
  AcDbObjectId entryLayer_;
};

TEST_F(DefinitionPlans, EachPlanDrawsItsOwnElementsInItsPass) {
  const int belts = definition().numberOfInterconnects();
  // Without belts the counts below would prove nothing: an empty production pass would match a
  // count of 0.
  ASSERT_GT(belts, 0);
  const double length = definition().carpetLength();
  // The left overlap limit: x is the left edge 0 plus the overlap 0.5, and y runs from the base
  // line to the carpet's length along the roll direction (0, 1).
  const AcGePoint3d limitFrom(0.5, 0, 0);
  const AcGePoint3d limitTo(0.5, length, 0);
  // Production: the belts below the bars, the symbol above.
  const auto productionBase = pass(plan(1, 0, 0), false);
  // An exact count: one primitive for each belt and nothing else in this pass.
  EXPECT_EQ(productionBase.size(), static_cast<std::size_t>(belts));
  const auto productionTop = pass(plan(1, 0, 0), true);
  EXPECT_TRUE(hasText(productionTop, L"Roll direction"));
  EXPECT_TRUE(hasText(productionTop, L"Mark this bar in red"));
  EXPECT_TRUE(hasText(productionTop, L"D1"));
  EXPECT_EQ(countOf(productionTop, Kind::kCircle), 1u) << "the dot";
  // Laying: outline, base line and arrow; then roll symbol and name.
  const auto layingBase = pass(plan(0, 1, 0), false);
  EXPECT_EQ(countOf(layingBase, Kind::kText), 0u);
  EXPECT_TRUE(hasLine(layingBase, AcGePoint3d(0, 0, 0), AcGePoint3d(6, 0, 0))) << "the base line";
  EXPECT_FALSE(hasLine(layingBase, limitFrom, limitTo));
  const auto layingTop = pass(plan(0, 1, 0), true);
  EXPECT_TRUE(hasText(layingTop, L"D1"));
  EXPECT_EQ(countOf(layingTop, Kind::kArc), 2u) << "the frame's round ends";
  // Three is the least that can be right: one line from the symbol's block and two straight sides
  // between the frame's arcs.
  EXPECT_GE(countOf(layingTop, Kind::kPolyline), 3u) << "the symbol's line and the frame's sides";
  // Check: the laying plan's elements with the overlap limit and the belts.
  const auto checkBase = pass(plan(0, 0, 1), false);
  EXPECT_TRUE(hasLine(checkBase, limitFrom, limitTo));
  // The 1 stands for the overlap limit. With three belts, for instance, the check plan needs at
  // least four primitives more than the laying plan.
  EXPECT_GE(checkBase.size(), layingBase.size() + static_cast<std::size_t>(belts) + 1);
  EXPECT_TRUE(hasText(pass(plan(0, 0, 1), true), L"D1"));
  // Overview: no belts, no symbol, the name.
  const auto overviewBase = pass(plan(0, 0, 0), false);
  EXPECT_EQ(overviewBase.size(), layingBase.size());
  const auto overviewTop = pass(plan(0, 0, 0), true);
  EXPECT_TRUE(hasText(overviewTop, L"D1"));
  EXPECT_EQ(overviewTop.size(), layingTop.size() - 1) << "the symbol's line left out";
  // Production and check together draw both; a switch of 2 draws nothing.
  EXPECT_EQ(pass(plan(1, 0, 1), false).size(), productionBase.size() + checkBase.size());
  EXPECT_TRUE(pass(plan(2, 0, 0), false).empty());
  EXPECT_TRUE(pass(plan(2, 0, 0), true).empty());
}

TEST_F(DefinitionPlans, WhileDraggingNeitherBeltsNorOverlapLimitsAreDrawn) {
  // The production plan's base pass consists of belts alone, so without them the list has to be
  // empty.
  EXPECT_TRUE(pass(plan(1, 0, 0), false, true).empty());
  const auto check = pass(plan(0, 0, 1), false, true);
  EXPECT_FALSE(hasLine(check, AcGePoint3d(0.5, 0, 0), AcGePoint3d(0.5, definition().carpetLength(), 0)));
  EXPECT_TRUE(hasLine(check, AcGePoint3d(0, 0, 0), AcGePoint3d(6, 0, 0))) << "the base line stays";
}

TEST_F(DefinitionPlans, AnAutomaticallyLaidCarpetShowsItsOutlineAndLimitsOnly) {
  AcDbExtents before;
  // Taken before the switch to automatic laying, as the measure for the extents afterwards.
  definition().getGeomExtents(before, AcGeMatrix3d(), plan(0, 0, 1), 0.02);
  carpet_->carpet().setAutomaticLaying(true);
  const auto base = pass(plan(0, 0, 1), false);
  EXPECT_TRUE(hasLine(base, AcGePoint3d(0.5, 0, 0), AcGePoint3d(0.5, definition().carpetLength(), 0)));
  EXPECT_FALSE(hasLine(base, AcGePoint3d(0, 0, 0), AcGePoint3d(6, 0, 0))) << "no base line";
  // Nothing is drawn on top, yet the extents compared below stay as they were: extents must not be
  // derived from what a pass happens to draw.
  EXPECT_TRUE(pass(plan(0, 0, 1), true).empty());
  AcDbExtents after;
  definition().getGeomExtents(after, AcGeMatrix3d(), plan(0, 0, 1), 0.02);
  EXPECT_TRUE(after.minPoint().isEqualTo(before.minPoint()));
  EXPECT_TRUE(after.maxPoint().isEqualTo(before.maxPoint())) << "the symbol and name still count";
}

TEST_F(DefinitionPlans, TheOverviewAndTheCheckLimitsStayOnTheLayerInForce) {
  // The overview's outline starts on the layer of the call.
  const auto base = pass(plan(0, 0, 0), false);
  ASSERT_FALSE(base.empty());
  // Just the first primitive is compared, since the area's outline may change the layer while it
  // draws.
  EXPECT_EQ(base.front().traits.layerId, entryLayer_);
  for (const Primitive& p : pass(plan(0, 0, 0), true)) EXPECT_EQ(p.traits.layerId, entryLayer_);
  bool sawLimit = false;
  for (const Primitive& p : pass(plan(0, 0, 1), false)) {
    // The limit is recognised by its starting point at x = 0.5; the other primitives of the check
    // plan are left out of the layer check.
    if (p.kind == Kind::kPolyline && p.points.size() == 2 && p.points[0].isEqualTo(AcGePoint3d(0.5, 0, 0))) {
      sawLimit = true;
      EXPECT_EQ(p.traits.layerId, entryLayer_);
    }
  }
  // Guards against a loop that found no limit and so compared nothing.
  EXPECT_TRUE(sawLimit);
}

TEST_F(DefinitionPlans, BeltsOfACheckPlanNeedALayerThatShows) {
  const int belts = definition().numberOfInterconnects();
  // The count with the layer visible. Both cases below must fall short of it by exactly the belts,
  // so the outline, base line and limit have to remain.
  const std::size_t shown = pass(plan(0, 0, 1), false).size();
  // Off: no belts.
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(acdbOpenObject(layer, layer_, AcDb::kForWrite), Acad::eOk);
  layer->setIsOff(true);
  // Closed before drawing, because a record still open for write could not be opened by the pass.
  layer->close();
  EXPECT_EQ(pass(plan(0, 0, 1), false).size(), shown - static_cast<std::size_t>(belts));
  // A layer record that cannot be opened: no belts, reported.
  ASSERT_EQ(acdbOpenObject(layer, layer_, AcDb::kForWrite), Acad::eOk);
  // Switched on again first, so that the missing belts in this second case come from the erased
  // record and not from the layer being off.
  layer->setIsOff(false);
  layer->erase();
  layer->close();
  // Emptied here so that a report found below can only come from the pass that follows.
  asserts.clear();
  EXPECT_EQ(pass(plan(0, 0, 1), false).size(), shown - static_cast<std::size_t>(belts));
  EXPECT_FALSE(asserts.empty());
}

TEST_F(DefinitionPlans, TheStartOfCarpetSymbolIsSizedInPaperMillimetres) {
  // s = 2 mm at 1:50 without a viewport: 0.1; arrows of 4 s and 5 s.
  const double s = settings().definitionProductionPlanTextHeight() / (1000.0 * 0.02);
  const auto top = pass(plan(1, 0, 0), true);
  const AcGePoint3d q(0, definition().carpetLength(), 0);
  // Relies on the arrow being the first polyline of the top pass. Its three points give the two
  // legs measured below.
  const auto first = std::find_if(top.begin(), top.end(), [](const Primitive& p) { return p.kind == Kind::kPolyline; });
  ASSERT_NE(first, top.end());
  ASSERT_EQ(first->points.size(), 3u);
  EXPECT_TRUE(first->points[0].isEqualTo(q));
  EXPECT_NEAR(first->points[0].distanceTo(first->points[1]), 4 * s, 1e-9);
  EXPECT_NEAR(first->points[1].distanceTo(first->points[2]), 5 * s, 1e-9);
  const auto dot = std::find_if(top.begin(), top.end(), [](const Primitive& p) { return p.kind == Kind::kCircle; });
  ASSERT_NE(dot, top.end());
  EXPECT_NEAR(dot->radius(), s, 1e-9);
  EXPECT_TRUE(dot->center().isEqualTo(q));
}

// A name that would read upside down in the view runs the other way; its
// frame stays where it is.
TEST_F(DefinitionPlans, ANameThatWouldReadUpsideDownIsReversed) {
  // Draws with a twist of its own, since pass() fixes it at 0. The overview plan leaves the symbol
  // out, so the name and its frame are what is compared.
  const auto drawnWith = [&](double twist) {
    display_->scene().clear();
    definition().worldDrawTop(&display_->viewportDraw(), false, twist, plan(0, 0, 0), 0.02);
    return display_->scene().primitives();
  };
  const auto upright = drawnWith(0.0);
  // Half a turn, with pi cut to 14 decimals; the comparisons below are made within a tolerance, so
  // the remainder does not matter.
  const auto turned = drawnWith(3.14159265358979);
  const auto textOf = [](const std::vector<Primitive>& drawn) {
    return *std::find_if(drawn.begin(), drawn.end(), [](const Primitive& p) { return p.kind == Kind::kText; });
  };
  const auto arcsOf = [](const std::vector<Primitive>& drawn) {
    std::vector<AcGePoint3d> centres;
    for (const Primitive& p : drawn) {
      if (p.kind == Kind::kArc) centres.push_back(p.center());
    }
    return centres;
  };
  EXPECT_TRUE(textOf(turned).direction().isEqualTo(-textOf(upright).direction()));
  const auto a = arcsOf(upright);
  const auto b = arcsOf(turned);
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  // Compared index by index, so the arcs must keep their order as well as their centres when the
  // name is reversed.
  for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(a[i].isEqualTo(b[i]));
}

// Texts and blocks take the normal down under a mirroring model transform,
// so that in the drawing they still face up.
TEST_F(DefinitionPlans, UnderAMirroringTransformTextsStillFaceUp) {
  display_->scene().clear();
  AcGiViewportDraw& vd = display_->viewportDraw();
  // Mirroring in the XY plane turns the normal (0, 0, 1) into (0, 0, -1). A text must therefore be
  // given the downward normal to end up facing +z. The push needs the matching pop below, or later
  // drawing on this display would be mirrored too.
  vd.geometry().pushModelTransform(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis)));
  definition().worldDrawTop(&vd, false, 0.0, plan(0, 1, 0), 0.02);
  vd.geometry().popModelTransform();
  const auto drawn = display_->scene().primitives();
  bool sawText = false;
  for (const Primitive& p : drawn) {
    if (p.kind == Kind::kText) {
      sawText = true;
      EXPECT_GT(p.normal().z, 0.0);
    }
  }
  // If no text was drawn, the loop would have checked nothing.
  EXPECT_TRUE(sawText);
}

}  // namespace
}  // namespace vlt::carpet::test::carpetdefinition_plans_test
