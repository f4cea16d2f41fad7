// Annotative level marks: the scales a mark supports, the two protocol
// extensions, the names carried over, and where an annotative mark shows.
#include "db/dbannoscale.h"
#include "db/dbaudit.h"
#include "db/dbents.h"
#include "db/dblayout.h"
#include "db/dbviewport.h"
#include "display/display.h"
#include "fixture.h"
#include "vltdrafting/lmanno.h"

#include <memory>

namespace vlt::drafting::test {
namespace {

// Gives the tests their annotation scales, the two protocol extensions registered on the level
// mark class, and a count of what a mark draws. Scales belong to the drawing of the fixture, and
// marks refer to them by unique identifier, so a scale has to exist before a mark can be given it.
class AnnoTest : public DraftingTest {
 protected:
  AcDbObjectContextCollection* scales() {
    return db->objectContextManager()->contextCollection(ACDB_ANNOTATIONSCALES_COLLECTION);
  }
  // Adds the scale when the drawing lacks it and hands out an object that the caller owns. For a
  // name already present, drawingUnits has no effect. 50.0 means that one paper unit stands for 50
  // drawing units.
  std::unique_ptr<AcDbAnnotationScale> scale(const wchar_t* name, double drawingUnits) {
    if (!scales()->hasContext(name)) {
      AcDbAnnotationScale made(name, 1.0, drawingUnits);
      EXPECT_EQ(scales()->addContext(&made), Acad::eOk);
    }
    return std::unique_ptr<AcDbAnnotationScale>(static_cast<AcDbAnnotationScale*>(scales()->getContext(name)));
  }
  static AcDbAnnotativeObjectPE* annotativePE() {
    return AcDbAnnotativeObjectPE::cast(VLT_CHoehenKote::desc()->queryX(AcDbAnnotativeObjectPE::desc()));
  }
  static AcDbObjectContextInterface* contextPE() {
    return AcDbObjectContextInterface::cast(VLT_CHoehenKote::desc()->queryX(AcDbObjectContextInterface::desc()));
  }
  std::size_t drawnCount(AcDbObjectId id) {
    // A new display for each call keeps the primitives of earlier draws out of the count.
    vlt::display::Display display(db);
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    display.draw(entity, id);
    entity->close();
    return display.scene().primitives().size();
  }
};

TEST_F(AnnoTest, TheExtensionsAnswerForMarksOnlyAndForAnnotationScalesOnly) {
  AcDbAnnotativeObjectPE* annotative = annotativePE();
  AcDbObjectContextInterface* contexts = contextPE();
  ASSERT_NE(annotative, nullptr);
  ASSERT_NE(contexts, nullptr);
  const AcDbObjectId mark = addMark(addChain(), {0, 0, 0}, {0, 1, 0});
  const std::unique_ptr<AcDbAnnotationScale> fifty = scale(L"1:50", 50.0);
  // A plain line shows that the extensions refuse foreign entities: queries answer false and
  // changes answer eInvalidInput.
  AcDbLine line;
  EXPECT_FALSE(annotative->annotative(&line));
  EXPECT_EQ(annotative->setAnnotative(&line, true), Acad::eInvalidInput);
  EXPECT_FALSE(contexts->hasContext(&line, *fifty));
  EXPECT_EQ(contexts->addContext(&line, *fifty), Acad::eInvalidInput);
  with<VLT_CHoehenKote>(mark, AcDb::kForWrite, [&](VLT_CHoehenKote& m) {
    EXPECT_FALSE(annotative->annotative(&m));
    EXPECT_EQ(annotative->setAnnotative(&m, true), Acad::eOk);
    EXPECT_TRUE(annotative->annotative(&m));
    bool updated = false;
    EXPECT_EQ(annotative->setFromStyle(&m, updated), Acad::eOk);
    // Success and "updated" are separate answers: the call is accepted, yet it changes nothing.
    EXPECT_FALSE(updated);
    EXPECT_FALSE(annotative->forceAnnoAllVisible(&m));
    EXPECT_EQ(annotative->setForceAnnoAllVisible(&m, true), Acad::eNotImplementedYet);
    EXPECT_EQ(annotative->resetScaleDependentProperties(&m), Acad::eNotImplementedYet);
    EXPECT_FALSE(contexts->supportsCollection(&m, ACDB_ANNOTATIONSCALES_COLLECTION));
    EXPECT_FALSE(contexts->hasContext(&m, *fifty));
    EXPECT_EQ(contexts->addContext(&m, *fifty), Acad::eOk);
    // Adding the same scale again succeeds, but the mark still holds it once, as the size below
    // shows.
    EXPECT_EQ(contexts->addContext(&m, *fifty), Acad::eOk);
    EXPECT_TRUE(contexts->hasContext(&m, *fifty));
    EXPECT_EQ(m.getAnnoScales().size(), 1u);
    EXPECT_EQ(contexts->removeContext(&m, *fifty), Acad::eOk);
    EXPECT_TRUE(m.getAnnoScales().empty());
    // The same rules are checked on the mark's own methods, which take the identifier instead of
    // the scale object.
    m.addContext(static_cast<long>(fifty->uniqueIdentifier()));
    m.addContext(static_cast<long>(fifty->uniqueIdentifier()));
    EXPECT_EQ(m.getAnnoScales().size(), 1u);
    EXPECT_TRUE(m.hasContext(fifty.get()));
    m.removeContext(static_cast<long>(fifty->uniqueIdentifier()));
    EXPECT_FALSE(m.hasContext(fifty.get()));
  });
}

TEST_F(AnnoTest, RecordedNamesBecomeTheScalesOfTheMarksDrawingThoseItLacksAreDropped) {
  const std::unique_ptr<AcDbAnnotationScale> fifty = scale(L"1:50", 50.0);
  const AcDbObjectId mark = addMark(addChain(), {0, 0, 0}, {0, 1, 0});
  with<VLT_CHoehenKote>(mark, AcDb::kForWrite, [&](VLT_CHoehenKote& m) {
    // An arbitrary identifier that makes it visible whether the set was touched.
    m.setAnnoScales({4711});
    m.attachClonedAnnoScales();  // nothing recorded: nothing changes
    EXPECT_EQ(m.getAnnoScales(), std::set<long>{4711});
    m.recordClonedAnnoScales({L"1:50", L"1:3"});
    m.attachClonedAnnoScales();
    // Recorded names replace the set instead of adding to it: 4711 is gone, 1:50 has become its
    // identifier in this drawing, and 1:3 is dropped.
    EXPECT_EQ(m.getAnnoScales(), std::set<long>{static_cast<long>(fifty->uniqueIdentifier())});
    // The names are used up by attaching, so a second call would find nothing recorded.
    EXPECT_TRUE(m.clonedAnnoScales().empty());
    m.recordClonedAnnoScales({L"1:3"});
    m.attachClonedAnnoScales();
    // Names that all fail to resolve empty the set, unlike the case with no names at all, which
    // leaves it alone.
    EXPECT_TRUE(m.getAnnoScales().empty());
  });
}

TEST_F(AnnoTest, AnAnnotativeMarkShowsOnlyAtItsScalesUnlessAllAreShown) {
  const std::unique_ptr<AcDbAnnotationScale> fifty = scale(L"1:50", 50.0);
  const std::unique_ptr<AcDbAnnotationScale> hundred = scale(L"1:100", 100.0);
  ASSERT_EQ(scales()->setCurrentContext(fifty.get()), Acad::eOk);
  const AcDbObjectId plain = addMark(addChain(), {0, 0, 0}, {0, 1, 0});
  // Annotative but without any scale, so it can appear only while all annotative objects are
  // shown.
  const AcDbObjectId none = addMark(addChain(), {0, 0, 0}, {0, 1, 0}, nullptr, [](VLT_CHoehenKote& m) { m.annotative(true); });
  const AcDbObjectId atFifty = addMark(addChain(), {0, 0, 0}, {0, 1, 0}, nullptr, [&](VLT_CHoehenKote& m) {
    m.annotative(true);
    m.setAnnoScales({static_cast<long>(fifty->uniqueIdentifier())});
  });
  db->setAnnoAllVisible(true);
  EXPECT_GT(drawnCount(none), 0u);
  db->setAnnoAllVisible(false);
  // The switch does not concern a mark that is not annotative.
  EXPECT_GT(drawnCount(plain), 0u);
  EXPECT_EQ(drawnCount(none), 0u);
  EXPECT_GT(drawnCount(atFifty), 0u);
  // The mark itself stays unchanged; the current scale alone decides that it disappears.
  ASSERT_EQ(scales()->setCurrentContext(hundred.get()), Acad::eOk);
  EXPECT_EQ(drawnCount(atFifty), 0u);
}

TEST_F(AnnoTest, InALayoutViewportTheLayoutDecidesWhetherAllAreShown) {
  const std::unique_ptr<AcDbAnnotationScale> fifty = scale(L"1:50", 50.0);
  const std::unique_ptr<AcDbAnnotationScale> hundred = scale(L"1:100", 100.0);
  // Stays off for the whole test, so what appears at the end is due to the layout's own switch.
  db->setAnnoAllVisible(false);
  const AcDbObjectId mark = addMark(addChain(), {0, 0, 0}, {0, 1, 0}, nullptr, [&](VLT_CHoehenKote& m) {
    m.annotative(true);
    m.setAnnoScales({static_cast<long>(fifty->uniqueIdentifier())});
  });
  // The layout's first viewport is its paper-space view; the second shows the model.
  auto* paper = new AcDbViewport();
  paper->setOn();
  vlt::host::testing::addEntity(*db, paper, db->paperSpaceId());
  auto* vp = new AcDbViewport();
  // A view 40 high in a viewport 40 high shows the model at full size around the origin, where the
  // mark stands. If nothing is drawn, the reason is the scale and not the position.
  vp->setCenterPoint(AcGePoint3d(0, 0, 0));
  vp->setWidth(40);
  vp->setHeight(40);
  vp->setViewCenter(AcGePoint2d(0, 0));
  vp->setViewHeight(40);
  vp->setOn();
  vp->setAnnotationScale(hundred.get());
  const AcDbObjectId viewport = vlt::host::testing::addEntity(*db, vp, db->paperSpaceId());
  auto throughViewport = [&] {
    vlt::display::Display display(db);
    EXPECT_EQ(display.drawViewport(viewport), Acad::eOk);
    std::size_t ofMark = 0;
    // Counts the primitives of the mark alone, since the viewport may draw other things as well.
    for (const auto& p : display.scene().primitives()) ofMark += p.entityId == mark;
    return ofMark;
  };
  auto showAll = [&](bool all) {
    with<AcDbLayout>(vlt::db::layoutOfBlock(db, db->paperSpaceId()), AcDb::kForWrite,
                     [&](AcDbLayout& l) { l.setAnnoAllVisible(all); });
  };
  showAll(false);
  EXPECT_EQ(throughViewport(), 0u);  // the viewport's scale is not the mark's
  showAll(true);
  EXPECT_GT(throughViewport(), 0u);
}

TEST_F(AnnoTest, TheAuditFindsAnAnnotativeMarkWhoseScalesAreAllGone) {
  const std::unique_ptr<AcDbAnnotationScale> gone = scale(L"1:7", 7.0);
  const AcDbObjectId mark = addMark(addChain(), {0, 0, 0}, {0, 1, 0}, nullptr, [&](VLT_CHoehenKote& m) {
    m.annotative(true);
    // The mark keeps the bare identifier, so it goes on naming the scale after the drawing has
    // lost it.
    m.setAnnoScales({static_cast<long>(gone->uniqueIdentifier())});
  });
  auto errors = [&] {
    // The audit runs without fixing, so each call sees the mark as it is and the counts do not
    // influence one another.
    AcDbAuditInfo info(false);
    with<VLT_CHoehenKote>(mark, AcDb::kForWrite, [&](VLT_CHoehenKote& m) { m.audit(&info); });
    return info.numErrors();
  };
  EXPECT_EQ(errors(), 0);
  ASSERT_EQ(scales()->removeContext(L"1:7"), Acad::eOk);
  EXPECT_EQ(errors(), 1);
  with<VLT_CHoehenKote>(mark, AcDb::kForWrite, [](VLT_CHoehenKote& m) { m.annotative(false); });
  // The scale is still missing, but the audit counts that only for an annotative mark.
  EXPECT_EQ(errors(), 0);
}

}  // namespace
}  // namespace vlt::drafting::test
