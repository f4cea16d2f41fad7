// The view base's behaviour: construction, geometry, extents, drawing,
// the registers, the results without the editor application, the listing
// and the check.
#include "views/viewfixture.h"

#include "db/dbextents.h"
#include "gi/gitextstyle.h"
#include "ge/matrix3d.h"
#include "vltbase/gidraw.h"
#include "acad/commandline.h"
#include "vltbase/ostream.h"
#include "vltrebar/bmview.h"
#include "vltrebar/meshfield.h"

#include <cmath>

namespace vlt::rebar::testing {
namespace {

using ViewBehaviour = ViewTest;

TEST_F(ViewBehaviour, ConstructionAndGeometry) {
  TestView view(VLT_CViewObject::kCopy_BM, AcGePoint3d(3, 4, 0), 0.5);
  EXPECT_EQ(view.numVerts(), 2u) << "two vertices at the insertion point";
  AcGePoint3d p;
  ASSERT_EQ(view.getPointAt(1, p), Acad::eOk);
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(3, 4, 0)));
  TestView plain;
  EXPECT_EQ(plain.getViewType(), VLT_CViewObject::kUndefined);
  EXPECT_EQ(plain.getTransYourselfFlag(), TRUE);

  // 7.0 lies beyond one full turn (about 6.283), so the kept angle is about 0.717. The null
  // insertion point leaves the vertices where they are.
  const double seven = 7.0;
  plain.initGeoVO(nullptr, &seven);
  EXPECT_NEAR(plain.getAngle(), 7.0 - 2 * M_PI, 1e-12) << "reduced into [0, 2 pi)";
  // The lowest finite double marks a vertex that has no place yet. Setting both coordinates to it
  // makes vertex 0 eligible for the move that initGeoVO does when it is given an insertion point.
  const double unset = -1.7976931348623157e308;
  plain.setPointAt(0, AcGePoint2d(unset, unset));
  const AcGePoint3d insert(5, 6, 0);
  plain.initGeoVO(&insert);
  ASSERT_EQ(plain.getPointAt(0, p), Acad::eOk);
  EXPECT_TRUE(p.isEqualTo(insert)) << "unset vertices move to the new insertion point";

  // The start value of -1 shows that the call really writes its result. The view's vertices give
  // no length to measure here, so the lower bound itself comes back and can be compared exactly.
  double dist = -1;
  plain.getDistAtParam(0.0, dist);
  EXPECT_EQ(dist, 0.00001) << "never below 0.00001";
  TestView line(VLT_CViewObject::kCopy_BM, AcGePoint3d(0, 0, 0), 0.0);
  line.setPointAt(1, AcGePoint2d(4, 0));
  // Both overloads answer eOk although the view keeps its end at (4, 0). A caller can't tell from
  // the status that nothing was extended.
  EXPECT_EQ(line.extend(9.0), Acad::eOk);
  EXPECT_EQ(line.extend(Adesk::kFalse, AcGePoint3d(9, 0, 0)), Acad::eOk);
  ASSERT_EQ(line.getPointAt(1, p), Acad::eOk);
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(4, 0, 0))) << "extending changes nothing";

  // The kind of block comes from the owner block.
  EXPECT_EQ(plain.calcKindOfBlock(), VLT_CNBEnums::kNoBlock) << "outside a drawing the kept value";
  // This view has no owner, so calcKindOfBlock can only hand back what setKindOfBlock stored. The
  // second expectation follows the stored value from kNoBlock to kStdBlock.
  plain.setKindOfBlock(VLT_CNBEnums::kStdBlock);
  EXPECT_EQ(plain.calcKindOfBlock(), VLT_CNBEnums::kStdBlock);
  const AcDbObjectId inModel = add(new TestView());
  Open<TestView> model(inModel);
  EXPECT_EQ(model->calcKindOfBlock(), VLT_CNBEnums::kNoBlock);
}

TEST_F(ViewBehaviour, BoxesOverlapWhenAnEdgeCrossesOrACornerLiesWithin) {
  TestView view(VLT_CViewObject::kCopy_BM, AcGePoint3d(0, 0, 0), 0.0);
  view.setPointAt(1, AcGePoint2d(10, 10));
  // The two vertices span the box from (0, 0) to (10, 10), against which each window below is
  // tested.
  struct Case {
    const char* what;
    AcGePoint3d lo, hi;
    int inside;
  };
  // Each case reaches the answer differently. The window from 5 to 15 crosses the view's edges,
  // the one from -1 to 11 encloses its corners, and the one from 4 to 6 crosses no edge and is
  // found only because its own corners lie in the view's box. The last meets none of these
  // conditions.
  for (const Case& c : {Case{"partly overlapping", {5, 5, 0}, {15, 15, 0}, 1},
                        Case{"the view within the window", {-1, -1, 0}, {11, 11, 0}, 1},
                        Case{"a small window within the view's box", {4, 4, 0}, {6, 6, 0}, 1},
                        Case{"apart", {20, 20, 0}, {30, 30, 0}, 0}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(view.isInExtents(AcDbExtents(c.lo, c.hi)), c.inside);
  }
}

TEST_F(ViewBehaviour, ExtentsOfAViewOfAnotherDrawingAreItsOwn) {
  vlt::kit::testing::TestDrawing other;
  auto* view = new TestView(VLT_CViewObject::kCopy_BM, AcGePoint3d(0, 0, 0), 0.0);
  view->setPointAt(1, AcGePoint2d(2, 1));
  // The view goes into a second drawing, not the fixture's own, so its extents have to come from
  // its own vertices (0, 0) and (2, 1).
  const AcDbObjectId id = vlt::kit::testing::addEntity(other.db(), view);
  Open<TestView> open(id);
  AcDbExtents box;
  AcGePoint3d base;
  ASSERT_EQ(open->getGeomExtents(box, 0.0, base, 0), Acad::eOk);
  EXPECT_TRUE(box.maxPoint().isEqualTo(AcGePoint3d(2, 1, 0))) << "not left unchanged";
  // The second call measures along a direction turned by a quarter and asks for the base point as
  // well. Only the base point is compared, and it has to be the first vertex.
  AcDbExtents turned;
  ASSERT_EQ(open->getGeomExtents(turned, M_PI / 2, base, 1), Acad::eOk);
  EXPECT_TRUE(base.isEqualTo(AcGePoint3d(0, 0, 0))) << "the first drawn point";
}

TEST_F(ViewBehaviour, DrawingIsPreparedOrLeftOut) {
  auto* view = new TestView(VLT_CViewObject::kCopy_BM, AcGePoint3d(0, 0, 0), 0.0);
  view->setPointAt(1, AcGePoint2d(2, 0));
  const AcDbObjectId id = add(view);
  Open<TestView> open(id, AcDb::kForWrite);
  // commonDrawBase returns 1 when the caller may go on drawing and 0 when the view is to be left
  // out. It also sets the selection marker to 1, from which nextSelectionMarker counts up.
  VLT_CGiWorldDraw draw;
  EXPECT_EQ(open->commonDrawBase(&draw), 1);
  EXPECT_EQ(open->getSelectionMarker(), 1);
  EXPECT_EQ(open->nextSelectionMarker(&draw), 2);
  VLT_CViewObject::setExportLayoutIsActive(true);
  EXPECT_EQ(open->commonDrawBase(&draw), 0) << "a layout export draws no view";
  // The flag is static and outlives this test. Left on, it would keep later views from being
  // drawn.
  VLT_CViewObject::setExportLayoutIsActive(false);

  // In a layout, before loading completes, the world draw defers.
  db->setTilemode(false);
  // With tile mode off and loading not complete, worldDraw returns true but only notes the
  // deferral. It never reaches commonDraw, which counts its calls in m_Draws, so the counter stays
  // 0.
  VLT_CAcMeshField::setLoadComplete(0);
  VLT_CGiWorldDraw world;
  EXPECT_TRUE(open->worldDraw(&world));
  EXPECT_EQ(open->getDrawDeferred(), 1);
  EXPECT_EQ(open->m_Draws, 0) << "nothing drawn";
  // Once loading is complete and only the world draw is wanted, the same call draws at once,
  // clears the deferral and leaves no world draw marked as active.
  VLT_CAcMeshField::setOnlyWorldDraw(1);
  VLT_CAcMeshField::setLoadComplete(1);
  EXPECT_TRUE(open->worldDraw(&world));
  EXPECT_EQ(open->m_Draws, 1);
  EXPECT_EQ(open->getDrawDeferred(), 0);
  EXPECT_EQ(open->getWorldDrawActive(), 0);
  // Back in the usual mode, worldDraw returns false, which is how an entity asks the host to call
  // its viewport draw.
  VLT_CAcMeshField::setOnlyWorldDraw(0);
  EXPECT_FALSE(open->worldDraw(&world)) << "the viewport draw follows";
  db->setTilemode(true);
}

TEST_F(ViewBehaviour, WithoutTheEditorViewsAnswerTheirFixedResults) {
  // With no editor object installed, the view has nobody to pass these requests to and answers
  // with fixed results.
  VLT_CViewObject::setProtExt(nullptr);
  auto* laying = new TestLaying();
  const AcDbObjectId id = add(laying);
  {
    Open<TestLaying> open(id, AcDb::kForWrite);
    EXPECT_EQ(open->erase(), Acad::eCannotBeErasedByCaller);
    AcDbVoidPtrArray parts;
    EXPECT_EQ(open->explode(parts), Acad::eCannotExplodeEntity);
    EXPECT_EQ(open->infoEditMultiEnabled(AcDbObjectIdArray()), 0);
    EXPECT_EQ(open->veltExplodeEnabled(), 0);
  }
  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(id);
  ASSERT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk);
  // compute looks up the clone by the source id. Either a missing entry or an entry with a null
  // value counts as not cloned, so both are accepted.
  AcDbIdPair pair(id, AcDbObjectId(), false);
  EXPECT_FALSE(map.compute(pair) && !pair.value().isNull()) << "no clone";

  // With the editor, erasing and exploding are its.
  struct Editor : FakeViewApp {
    // Only the two hooks that this test observes are replaced; FakeViewApp supplies the others.
    // The counter shows that erase was passed on and not answered by the view itself.
    Acad::ErrorStatus eraseLaying(VLT_CLayingBase*, Adesk::Boolean) override {
      ++erased;
      return Acad::eOk;
    }
    int explodeEnabledLaying(const VLT_CLayingBase*) override { return 1; }
    int erased = 0;
  } editor;
  VLT_CViewObject::setProtExt(&editor);
  Open<TestLaying> open(id, AcDb::kForWrite);
  EXPECT_EQ(open->erase(), Acad::eOk);
  EXPECT_EQ(editor.erased, 1);
  EXPECT_EQ(open->veltExplodeEnabled(), 1);
  // The editor object is a local of this test, so the static pointer to it has to be cleared
  // before the function returns.
  VLT_CViewObject::setProtExt(nullptr);
}

TEST_F(ViewBehaviour, RegistersForgetViewsThatGo) {
  auto* view = new TestView();
  const AcDbObjectId id = add(view);
  {
    Open<TestView> open(id);
    // The same open view is entered in both registers. These are static and hold the view's
    // pointer, unlike the offset objects further down, which are held by id.
    VLT_CViewObject::addRedrawAfterCommand(open.ptr);
    VLT_CLayingBase::addToEraseList(open.ptr);
    EXPECT_EQ(VLT_CViewObject::getRedrawAfterCommand().count(open.ptr), 1u);
    EXPECT_TRUE(VLT_CLayingBase::containEraseList(open.ptr));
  }
  auto* loose = new TestView();
  VLT_CViewObject::addRedrawAfterCommand(loose);
  EXPECT_EQ(VLT_CViewObject::getRedrawAfterCommand().size(), 1u) << "a view outside the drawing is not recorded";
  // The erase list does take a view without a drawing, so it holds two entries here. The delete is
  // allowed because the view was never handed to a database, and it has to bring the list back to
  // one.
  VLT_CLayingBase::addToEraseList(loose);
  delete loose;
  EXPECT_EQ(VLT_CLayingBase::getEraseList()->size(), 1u) << "a deleted view leaves the erase list";
  // Both registers live on after the test, so they are emptied by hand to give the next one a
  // clean start.
  VLT_CLayingBase::clearEraseList();
  VLT_CViewObject::getRedrawAfterCommand().clear();

  // Offset objects are kept by id; those that no longer open are skipped.
  auto* offset = new TestView();
  const AcDbObjectId offsetId = add(offset);
  auto* gone = new TestView();
  const AcDbObjectId goneId = add(gone);
  {
    Open<TestView> a(offsetId);
    // This view is registered and then erased, so its id stays in the register but no longer
    // opens. The end of the scope closes both views before eraseOffsetObjects opens them by id.
    Open<TestView> b(goneId, AcDb::kForWrite);
    VLT_CViewObject::addToOffsetObjects(a.ptr);
    VLT_CViewObject::addToOffsetObjects(b.ptr);
    VLT_CViewObject::setProtExt(&viewApp);
    b->erase();
  }
  VLT_CViewObject::eraseOffsetObjects();
  EXPECT_TRUE(offsetId.isErased());
  EXPECT_TRUE(VLT_CViewObject::getStaticOffsetObjects().empty());
  VLT_CViewObject::setProtExt(nullptr);
}

TEST_F(ViewBehaviour, CommandsThatViewsDoNotServe) {
  TestView view(VLT_CViewObject::kCopy_BM, AcGePoint3d(2, 0, 0), 0.0);
  view.setPointAt(1, AcGePoint2d(4, 0));
  CommandApp commands;
  // The view learns the running command from this object. It is a local, so the pointer is reset
  // at the end of the test.
  vlt::base::setRegionProtExt(&commands);
  commands.command = L"BREAK";
  vlt::host::CommandLineCapture told;
  std::vector<std::size_t> lengths;
  // The message comes on every second call, starting with the first. The capture keeps adding up
  // text, so the three lengths have to go up, stay equal, and go up again.
  for (int i = 0; i < 3; ++i) {
    AcGePoint3d closest;
    EXPECT_EQ(view.getClosestPointTo(AcGePoint3d(3, 5, 0), closest), Acad::eNotApplicable);
    EXPECT_TRUE(closest.isEqualTo(AcGePoint3d(2, 0, 0))) << "the start point";
    lengths.push_back(told.text().size());
  }
  EXPECT_GT(lengths[0], 0u) << "told on the first call";
  EXPECT_EQ(lengths[1], lengths[0]) << "not on the second";
  EXPECT_GT(lengths[2], lengths[1]) << "again on the third";
  commands.command = L"3DORBIT";
  // A new AcDbExtents is inverted, with its minimum above its maximum. It is still inverted after
  // the call, which shows that eOk was returned without a point being added.
  AcDbExtents box;
  AcGePoint3d base;
  EXPECT_EQ(view.getGeomExtents(box, 0.0, base, 0), Acad::eOk);
  EXPECT_TRUE(box.minPoint().x > box.maxPoint().x) << "unchanged during 3DORBIT";
  vlt::base::setRegionProtExt(nullptr);
}

TEST_F(ViewBehaviour, TheListingInBothLanguages) {
  TestView view(VLT_CViewObject::kCopy_BM, AcGePoint3d(1, 2, 0), 0.5);
  view.setKindOfBlock(VLT_CNBEnums::kStdBlock);
  // German runs first and the language setting is removed at the end of each pass, so the second
  // pass lists in the default language, English.
  for (bool de : {true, false}) {
    if (de) german();
    vlt::host::CommandLineCapture capture;
    vltBeep << view << endl;
    const std::wstring text = capture.text();
    SCOPED_TRACE(de ? "German" : "English");
    EXPECT_NE(text.find(de ? L"Einf\u00fcgepunkt:               " : L"Insertion point:               "),
              std::wstring::npos);
    EXPECT_NE(text.find(de ? L"Nebenma\u00dfstabskorrektur:     " : L"Correction of secondary scale:     "),
              std::wstring::npos);
    EXPECT_NE(text.find(de ? L"In einem Block:             JA" : L"In a block:             YES"), std::wstring::npos);
    vlt::host::setSetting("LANG", std::nullopt);
  }
}

TEST_F(ViewBehaviour, TheCheckTellsWhatFails) {
  TestView view(VLT_CViewObject::kCopy_BM, AcGePoint3d(1, 2, 0), 0.5);
  // Two members are broken at once, and both have to be reported in a single check. The value 3 is
  // neither of the two permitted kinds, hence the cast.
  view.setNmCorrect(-1.0);
  view.setKindOfBlock(static_cast<VLT_CNBEnums::KindOfBlock>(3));
  asserts.clear();
  view.check();
  // Failures are counted by the text of the failed condition, so a change to the wording of a
  // condition in check has to be repeated here.
  EXPECT_EQ(asserts.count("m_nmCorrection > 0"), 1u);
  EXPECT_EQ(asserts.count("m_KindOfBlock == VLT_CNBEnums::kNoBlock || m_KindOfBlock == VLT_CNBEnums::kStdBlock"), 1u);
  DebugCheckActive = 0;
  asserts.clear();
  view.check();
  EXPECT_EQ(asserts.count(), 0u) << "switched off";
  // The switch is global, so it is turned on again for the tests that follow.
  DebugCheckActive = 1;
}


TEST_F(ViewBehaviour, ABarMarkViewWithoutBarMarkHasNoMaterial) {
  // No bar mark is attached, so the material can only come back as an empty string, not as an
  // error.
  VLT_CRcBMView view;
  EXPECT_TRUE(view.getMaterial().IsEmpty());
  TestView plain;
  EXPECT_TRUE(plain.getMaterial().IsEmpty()) << "a view of another kind";
}

}  // namespace
}  // namespace vlt::rebar::testing
