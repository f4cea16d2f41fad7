// The bar mark's views, children and table; merging, erasing, its own
// registration and the per-drawing collections.
#include "barmarkfixture.h"

#include "core/dialogs.h"
#include "vltrebar/spiraldata.h"

namespace vlt::rebar::testing {
namespace {

// Adds two things to the bar-mark fixture: the undo flag is put back after each test, and a view's
// type can be read by id alone.
class BarMarkViews : public BarMarkTest {
 protected:
  // The undo flag is static, so a test that left it at UNDO would change how erasing behaves in
  // whatever runs next. It is reset before the base class tears down, so that this too runs
  // outside an undo.
  void TearDown() override {
    VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr);
    BarMarkTest::TearDown();
  }
  // Opens the view just for the length of the call, so the caller holds nothing open. The merging
  // test also uses it on a view that has been erased, which Open still hands out.
  static int viewType(AcDbObjectId id) {
    Open<VLT_CRcBMView> view(id);
    return view->getViewType();
  }
};

TEST_F(BarMarkViews, MainStageAndCopyViewsAreFoundInIndexOrder) {
  const AcDbObjectId copy1 = addView(VLT_CViewObject::kCopy_BM, {{0, 0}, {3, 0}});
  const AcDbObjectId copy2 = addView(VLT_CViewObject::kCopy_BM, {{0, 0}, {5, 0}});
  const AcDbObjectId origAtStage = addView(VLT_CViewObject::kOrig_BM, {{0, 0}, {1, 0}}, 4);
  const AcDbObjectId stage = addView(VLT_CViewObject::kSoC_BM, {{0, 0}, {2, 0}}, 4);
  {
    // The null id at index 0 has to be passed over without ending the search. The two copy views
    // end at x = 3 and x = 5, so the end point of the copied polyline tells which of them supplied
    // the shape.
    Open<VLT_CBarMark> copies(addMark({AcDbObjectId::kNull, copy1, copy2}));
    EXPECT_EQ(copies->getBMOrig(), nullptr);
    EXPECT_EQ(copies->existACopy(), 1);
    AcDbPolyline shape;
    copies->copyShape2Poly(shape);
    AcGePoint3d end;
    shape.getEndPoint(end);
    EXPECT_TRUE(end.isEqualTo(AcGePoint3d(3, 0, 0))) << "the first copy view";
  }
  // The view at index 0 also carries stage 4, so a search by stage number alone would return it.
  // getBMSoC(4) has to look at the view type as well and go on to index 1. With two views, index 2
  // is just past the end and gives null.
  Open<VLT_CBarMark> mark(addMark({origAtStage, stage}));
  ASSERT_NE(mark->getBMOrig(), nullptr);
  EXPECT_EQ(mark->getBMOrig()->objectId(), origAtStage);
  ASSERT_NE(mark->getBMSoC(4), nullptr);
  EXPECT_EQ(mark->getBMSoC(4)->objectId(), stage) << "a main view of that stage is no stage view";
  EXPECT_EQ(mark->getBMSoC(5), nullptr);
  EXPECT_EQ(mark->existACopy(), 0);
  EXPECT_EQ(mark->getNumVerts(), 2);
  EXPECT_EQ(mark->getViewNr(2), nullptr);
}

TEST_F(BarMarkViews, AttachedViewsAndChildrenPointBack) {
  const AcDbObjectId markId = addMark({});
  const AcDbObjectId viewId = addView(VLT_CViewObject::kOrig_BM);
  const AcDbObjectId layingId = vlt::kit::testing::addEntity(*db, new VLT_CRcSLView());
  {
    // Attaching changes both sides, the mark's list and the back reference in the view or child,
    // so all three objects are open for write. The block closes them again before they are
    // reopened for reading below.
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    Open<VLT_CRcBMView> view(viewId, AcDb::kForWrite);
    Open<VLT_CRcSLView> laying(layingId, AcDb::kForWrite);
    EXPECT_EQ(mark->addViewDBX(view.ptr), 1);
    EXPECT_EQ(mark->addChildDBX(laying.ptr), 1);
  }
  Open<VLT_CRcBMView> view(viewId);
  EXPECT_EQ(view->getBarMarkId(), markId);
  Open<VLT_CRcSLView> laying(layingId);
  EXPECT_EQ(laying->getParentId(), markId);
  Open<VLT_CBarMark> mark(markId);
  EXPECT_EQ(mark->getChildNr(0), laying.ptr);
  EXPECT_EQ(mark->getNoChildRedraw(), 1);
  // Comparing raw pointers works because a database keeps one object in memory for an id:
  // following the view's stored id leads to the very object that is open here.
  EXPECT_EQ(view->getBarMark(), mark.ptr);
}

TEST_F(BarMarkViews, MergingTakesOverTheOtherViewsInReverseOrder) {
  VLT_CBarMark::setProtExt(&barMarkApp);
  // The editor lets the views go.
  VLT_CViewObject::setProtExt(&viewApp);
  // What becomes of the giver's main view. With keepAll 0 it moves over and turns into a copy
  // view, or into a formwork view if the taker has an SM type. With keepAll 1 it is retyped to
  // formwork, erased and left out of the taker's list.
  struct Case {
    int keepAll;
    bool sm;
    int mainBecomes;
    bool mainKept;
  } cases[] = {{0, false, VLT_CViewObject::kCopy_BM, true},
               {0, true, VLT_CViewObject::kFormwork_BM, true},
               {1, false, VLT_CViewObject::kFormwork_BM, false}};
  for (const Case& c : cases) {
    // Names the failing case by number: 0, 1 and 10 for the three rows of the table.
    SCOPED_TRACE(c.keepAll * 10 + c.sm);
    const AcDbObjectId main = addView(VLT_CViewObject::kOrig_BM);
    const AcDbObjectId copy = addView(VLT_CViewObject::kCopy_BM);
    const AcDbObjectId takerId = addMark({addView(VLT_CViewObject::kOrig_BM)}, L"5");
    const AcDbObjectId giverId = addMark({main, copy}, L"6");
    {
      Open<VLT_CBarMark> taker(takerId, AcDb::kForWrite);
      if (c.sm) taker->setSMTypeDBX(L"Q188");
      Open<VLT_CBarMark> giver(giverId, AcDb::kForWrite);
      taker->getAllViewsFrom(giver.ptr, c.keepAll);
      EXPECT_TRUE(giver->isErased());
      EXPECT_TRUE(giver->getViewIds().isEmpty());
    }
    Open<VLT_CBarMark> taker(takerId);
    // The giver lists main before copy, and the taker ends up with its own view, then copy, then
    // main. The first entry is read back from the taker itself, so the comparison is about which
    // views were added and in which order.
    const AcArray<AcDbObjectId> expected = c.mainKept ? AcArray<AcDbObjectId>{taker->getViewIds()[0], copy, main}
                                                      : AcArray<AcDbObjectId>{taker->getViewIds()[0], copy};
    EXPECT_EQ(taker->getViewIds(), expected);
    EXPECT_EQ(viewType(main), c.mainBecomes);
    Open<VLT_CRcBMView> mainView(main);
    EXPECT_EQ(mainView->isErased(), !c.mainKept);
    ASSERT_FALSE(VLT_CAcMeshField::getLabels2Change().empty());
    // The pair is ordered: the label that stays (5) comes first, the label that went away (6)
    // second.
    EXPECT_EQ(VLT_CAcMeshField::getLabels2Change().count(std::make_pair(CString(L"5"), CString(L"6"))), 1u);
  }
  // Without the application the giver cannot be erased: it is collected to
  // be redrawn.
  VLT_CBarMark::setProtExt(nullptr);
  const AcDbObjectId takerId = addMark({addView(VLT_CViewObject::kOrig_BM)}, L"5");
  const AcDbObjectId giverId = addMark({addView(VLT_CViewObject::kCopy_BM)}, L"5");
  Open<VLT_CBarMark> taker(takerId, AcDb::kForWrite);
  Open<VLT_CBarMark> giver(giverId, AcDb::kForWrite);
  taker->getAllViewsFrom(giver.ptr, 0);
  EXPECT_FALSE(giver->isErased());
  EXPECT_EQ(VLT_CBarMark::getCollected4Redraw().count(giver.ptr), 1u);
}

TEST_F(BarMarkViews, RegisteringInThePositionManagers) {
  const AcDbObjectId first = addMark({addView(VLT_CViewObject::kOrig_BM)}, L"3");
  // Same label as the first mark but a leg ending at x = 9, so the label now stands for two
  // different shapes. This is what brings up the message checked below.
  const AcDbObjectId second = addMark({addView(VLT_CViewObject::kOrig_BM, {{0, 0}, {9, 0}})}, L"3");
  {
    Open<VLT_CBarMark> mark(first, AcDb::kForWrite);
    EXPECT_EQ(mark->correctPM(1), 1);
    EXPECT_EQ(vlt_RcEnginePM().contains(mark.ptr), 1);
  }
  // Clears what the first registration may have shown, so that the count of exactly one dialog
  // belongs to the second mark.
  vlt::host::resetDialogs();
  {
    Open<VLT_CBarMark> mark(second, AcDb::kForWrite);
    EXPECT_EQ(mark->correctPM(1), 1);
    EXPECT_EQ(vlt_RcEnginePM().contains(mark.ptr), 1) << "registered all the same";
  }
  ASSERT_EQ(dialogCount(), 1u);
  EXPECT_NE(lastDialogText().find(L"Bar mark 3 has more than one profile."), std::wstring::npos);

  // An SM bar whose search finds an equal bar mark under another label is
  // merged into it.
  VLT_CBarMark::setProtExt(&barMarkApp);
  // Both marks get the default view shape and the same SM type, so they differ in nothing but
  // their labels. The holder must be registered first, or the search made for the newcomer would
  // find no partner.
  const AcDbObjectId holder = addMark({addView(VLT_CViewObject::kOrig_BM)}, L"A");
  const AcDbObjectId newcomer = addMark({addView(VLT_CViewObject::kOrig_BM)}, L"B");
  for (const AcDbObjectId& id : {holder, newcomer}) {
    Open<VLT_CBarMark> mark(id, AcDb::kForWrite);
    mark->setSMTypeDBX(L"Q188");
  }
  {
    Open<VLT_CBarMark> mark(holder, AcDb::kForWrite);
    EXPECT_EQ(mark->correctPM(1), 1);
  }
  Open<VLT_CBarMark> mark(newcomer, AcDb::kForWrite);
  // A result of 0 tells the caller that the mark did not stay: it was merged and erased. A caller
  // must not go on using it as a registered mark, whereas 1 means that it is registered, even when
  // a message was shown.
  EXPECT_EQ(mark->correctPM(1), 0);
  EXPECT_TRUE(mark->isErased());
  Open<VLT_CBarMark> kept(holder);
  EXPECT_EQ(kept->getNrOfViews(), 1) << "the merged main view is erased, not taken over";
}

TEST_F(BarMarkViews, ErasingFollowsThePositionManagersOnlyDuringUndo) {
  const AcDbObjectId markId = addMark({addView(VLT_CViewObject::kOrig_BM)}, L"8");
  Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
  mark->correctPM(1);
  EXPECT_EQ(mark->erase(), Acad::eCannotBeErasedByCaller) << "refused without the application";
  EXPECT_EQ(vlt_RcEnginePM().contains(mark.ptr), 1);

  VLT_CBarMark::setProtExt(&barMarkApp);
  // With the flag set, erase and unerase keep the position manager in step by themselves: the mark
  // leaves it on erase() and comes back on erase(false). No correctPM call is made in between.
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO");
  ASSERT_EQ(mark->erase(), Acad::eOk);
  EXPECT_EQ(vlt_RcEnginePM().contains(mark.ptr), 0);
  ASSERT_EQ(mark->erase(false), Acad::eOk);
  EXPECT_EQ(vlt_RcEnginePM().contains(mark.ptr), 1);

  // Without views an unerased bar mark is not registered.
  const AcDbObjectId bare = addMark({}, L"9");
  // This mark never went through correctPM. It is erased with the flag off and unerased with the
  // flag on, so the unerase is the step that could register it, and the empty view list is what
  // stops that.
  Open<VLT_CBarMark> empty(bare, AcDb::kForWrite);
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr);
  ASSERT_EQ(empty->erase(), Acad::eOk);
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO");
  ASSERT_EQ(empty->erase(false), Acad::eOk);
  EXPECT_EQ(vlt_RcEnginePM().contains(empty.ptr), 0);
}

// The mark is registered in both managers, then its SM type and its label are changed. At deletion
// neither value tells where it is registered, so the destructor has to remove it by identity from
// each manager and each static set. A pointer left behind in one of them would dangle.
TEST_F(BarMarkViews, ABarMarkThatGoesLeavesEveryManagerAndCollection) {
  auto* mark = new VLT_CBarMark();
  mark->setLabel(L"4");
  mark->setSMTypeDBX(L"Q188");
  vlt_getPM().add(mark);
  mark->setSMTypeDBX(L"");
  vlt_RcEnginePM().add(mark);
  mark->setLabel(L"renamed");
  VLT_CBarMark::addCollected4Reestablish(mark);
  VLT_CBarMark::getstaticSetOfStirrup105().insert(mark);
  // The mark never joined a database, so the test owns it and may delete it directly.
  delete mark;
  EXPECT_TRUE(vlt_RcEnginePM().empty());
  EXPECT_TRUE(vlt_getPM().empty()) << "the mesh-bar manager too";
  EXPECT_TRUE(VLT_CBarMark::getCollected4Reestablish().empty());
  EXPECT_TRUE(VLT_CBarMark::getSetOfStirrup105().empty());
}

TEST_F(BarMarkViews, SpiralBarMarksTakeThePendingSpiralData) {
  // The accessor returns a reference, so the static slot can be filled by assignment. The next E1
  // bar mark constructed takes the data, becomes its owner and empties the slot.
  VLT_CBarMark::getStaticSpiralData() = new VLT_CSpiralData();
  VLT_CBarMark::getStaticSpiralData()->setDist(1, 4.0);
  VLT_CBarMark first(VLT_CExGeoAdds(8.0, VLT_CNBEnums::kE1), VLT_CExDimAdds(), VLT_CBarEndDefAcad(), 0.0, L"", L"", 0,
                     VLT_CNBEnums::kNoBlock, nullptr, 0.0, 0.0);
  ASSERT_NE(first.getSpiralData(), nullptr);
  EXPECT_EQ(first.getSpiralData()->getDist(1), 4.0);
  EXPECT_EQ(first.getSpiralData()->getOwner(), &first);
  EXPECT_EQ(VLT_CBarMark::getStaticSpiralData(), nullptr);
  // Built exactly like the first one. It gets no data because the slot is already empty: pending
  // data serves one bar mark, not all that follow.
  VLT_CBarMark second(VLT_CExGeoAdds(8.0, VLT_CNBEnums::kE1), VLT_CExDimAdds(), VLT_CBarEndDefAcad(), 0.0, L"", L"", 0,
                      VLT_CNBEnums::kNoBlock, nullptr, 0.0, 0.0);
  EXPECT_EQ(second.getSpiralData(), nullptr);
}

TEST_F(BarMarkViews, CollectionsAndTextsOfTheDrawing) {
  const AcDbObjectId markId = addMark({addView(VLT_CViewObject::kOrig_BM)});
  {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    VLT_CBarMark::addCollected4Redraw(mark.ptr);
    EXPECT_EQ(VLT_CBarMark::getCollected4Redraw().size(), 1u);
    mark->setKindOfBlock(VLT_CNBEnums::kStdBlock);
    // Without this the mark added above would still be in the set, and the check for emptiness
    // could not show that the second add was refused.
    VLT_CBarMark::clearCollected4Redraw();
    VLT_CBarMark::addCollected4Redraw(mark.ptr);
    EXPECT_TRUE(VLT_CBarMark::getCollected4Redraw().empty()) << "a bar mark in a block";
  }
  AcDbDatabase other(true, true);
  auto* foreign = new VLT_CBarMark();
  // The other database owns the mark from here on and frees it, so the test does not delete it.
  vlt::kit::testing::addEntity(other, foreign);
  VLT_CBarMark::addCollected4Redraw(foreign);
  EXPECT_TRUE(VLT_CBarMark::getCollected4Redraw().empty()) << "a bar mark of another drawing";

  EXPECT_EQ(VLT_CBarMark::msg4Empty(), CString(L"No Steelbar objects found in position management"));
  VLT_CRcSLView laying;
  laying.setLabel(L"2");
  vlt_getNSPM().add(&laying);
  EXPECT_EQ(VLT_CBarMark::msg4Empty(), CString(L"No Steelbar extracts found in position management"));
  // The laying lives on the stack, so it must leave the manager before the test returns. While it
  // was registered the message spoke of extracts instead of objects.
  vlt_getNSPM().remove(&laying);

  VLT_CBarMark::newGreatest();
  EXPECT_TRUE(VLT_CBarMark::getCalculateNewTopPosition());
  VLT_CBarMark::clearCalculateNewTopPosition();
  EXPECT_FALSE(VLT_CBarMark::getCalculateNewTopPosition());
}

TEST_F(BarMarkViews, ChildrenTablesAndCloning) {
  auto* spiral = new VLT_CRcSLView();
  spiral->setLayingType(VLT_CRcEnums::kLT_Spiral);
  spiral->setViewType(VLT_CViewObject::kSpiral);
  spiral->getChildIdsNc().append(addView(VLT_CViewObject::kOrig_BM));
  spiral->setSoCId(3);
  const AcDbObjectId spiralId = vlt::kit::testing::addEntity(*db, spiral);
  // A valid id of the wrong class: it opens, but to a view and not to a table, which a check for a
  // null id alone would let through.
  const AcDbObjectId notATable = addView(VLT_CViewObject::kCopy_BM);
  auto* mark = new VLT_CBarMark(VLT_CExGeoAdds(8.0, VLT_CNBEnums::kE1), VLT_CExDimAdds(), VLT_CBarEndDefAcad(), 0.0,
                                L"", L"", 0, VLT_CNBEnums::kNoBlock, nullptr, 0.0, 0.0);
  mark->getChildIdsNc().append(spiralId);
  mark->getViewIdsNc().append(addView(VLT_CViewObject::kOrig_BM));
  mark->setStVarId(notATable);
  const AcDbObjectId markId = vlt::kit::testing::addEntity(*db, mark);
  Open<VLT_CBarMark> open(markId, AcDb::kForWrite);
  EXPECT_EQ(open->getNrSpiralChildren(), 1);
  ASSERT_NE(open->getSpiralChild(), nullptr);
  EXPECT_EQ(open->getSpiralChild()->objectId(), spiralId);
  EXPECT_EQ(open->existChild4SoC(3), 1);
  EXPECT_EQ(open->existChild4SoC(4), 0);
  EXPECT_EQ(open->getStVar(), nullptr);
  EXPECT_EQ(open->getStVarNc(), nullptr);
  EXPECT_TRUE(open->getStVarId().isNull()) << "an id that names no table is dropped";
  // One null id among the children turns the count from 1 into -1, so callers must treat a
  // negative result as a failure and not as a number of children.
  open->getChildIdsNc().append(AcDbObjectId::kNull);
  EXPECT_EQ(open->getNrSpiralChildren(), -1);

  // Without the view extension a bar mark is not cloned.
  AcDbObject* clone = reinterpret_cast<AcDbObject*>(1);
  AcDbIdMapping map;
  EXPECT_EQ(open->wblockClone(nullptr, clone, map), Acad::eOk);
  EXPECT_EQ(clone, nullptr);
}

}  // namespace
}  // namespace vlt::rebar::testing
