// The laying family: tree walks, bar data, bar counts, what may go, the
// redraw request, the per-document pairs and the check.
#include "views/viewfixture.h"

#include "vltrebar/rcparam.h"

namespace vlt::rebar::testing {
namespace {

using Laying = ViewTest;

// Every case builds a new set of three children whose middle one is null, so a count of 3 shows
// that a null child is counted like a bar.
TEST_F(Laying, BarCountsOfSetsOfBarsAndSetLists) {
  // add returns the id that setSoCId takes below. The factor 2 given here turns the three bars of
  // the last case into 3 * 2 = 6, and only when the first argument of the count is 1.
  const int stage = VLT_CRcParam::instanceNc(db.get())->getSoCListNc()->add(L"OG", 2);
  struct Case {
    const char* what;
    VLT_CRcEnums::LayingType type;
    int drawBaseLine;
    int first;
    double bars;
  };
  for (const Case& c : {Case{"linear: single bars and a dummy bar", VLT_CRcEnums::kLT_BV1, 1, 0, 3},
                        Case{"a cut without base line", VLT_CRcEnums::kLT_S1, 0, 0, 0},
                        Case{"a cut with base line", VLT_CRcEnums::kLT_S1, 1, 0, 3},
                        Case{"a pointer laying without base line", VLT_CRcEnums::kLT_BV3, 0, 0, 0},
                        Case{"the stage's multiplier", VLT_CRcEnums::kLT_BV1, 1, 1, 6}}) {
    SCOPED_TRACE(c.what);
    const AcDbObjectId sob = addSetOfBars({addSingleBar(), AcDbObjectId::kNull, addSingleBar()}, c.drawBaseLine);
    // The set of bars reads its laying type from the set list above it, so the link must exist
    // before the bars are counted.
    addSetList(c.type, {sob});
    Open<VLT_CRcSoBView> open(sob, AcDb::kForWrite);
    open->setSoCId(c.first != 0 ? stage : -1);
    EXPECT_EQ(open->getRealNumberOfBars(c.first, 0, CString(), 0), c.bars);
  }

  // Set lists: their sets of bars, their multiplier on request.
  const AcDbObjectId three = addSetOfBars({AcDbObjectId::kNull, AcDbObjectId::kNull, AcDbObjectId::kNull});
  const AcDbObjectId four =
      addSetOfBars({AcDbObjectId::kNull, AcDbObjectId::kNull, AcDbObjectId::kNull, AcDbObjectId::kNull});
  // The sets hold 3 and 4 null children and the list's multiplier is 2. With the second argument
  // at 1 the count is (3 + 4) * 2 = 14, with 0 it stays at 7.
  const AcDbObjectId list = addSetList(VLT_CRcEnums::kLT_BV1, {three, four}, 2);
  {
    Open<VLT_CRcSLView> open(list);
    EXPECT_EQ(open->getRealNumberOfBars(0, 1, CString(), 0), 14.0);
    EXPECT_EQ(open->getRealNumberOfBars(0, 0, CString(), 0), 7.0);
  }
  // A set list without text block adds nothing; an entity of another kind adds one.
  const AcDbObjectId hidden = addSetList(VLT_CRcEnums::kLT_BV1, {AcDbObjectId::kNull});
  {
    Open<VLT_CRcSLView> open(hidden, AcDb::kForWrite);
    open->setDrawTextBlock(0);
  }
  // The total of 1 is 0 from the hidden list plus 1 from the TestView. The hidden list does have a
  // set with a null child, so its 0 comes from the missing text block and not from being empty.
  const AcDbObjectId mixed = addSetList(VLT_CRcEnums::kLT_BV1);
  link(mixed, hidden);
  link(mixed, add(new TestView()));
  {
    Open<VLT_CRcSLView> open(mixed);
    EXPECT_EQ(open->getRealNumberOfBars(0, 0, CString(), 0), 1.0);
  }
  // The multiplier is requested here as well, yet a spiral list answers 0 although it holds a set
  // with a dummy bar.
  const AcDbObjectId spiral = addSetList(VLT_CRcEnums::kLT_Spiral, {AcDbObjectId::kNull});
  Open<VLT_CRcSLView> open(spiral);
  EXPECT_EQ(open->getRealNumberOfBars(0, 1, CString(), 0), 0.0) << "a spiral set list";
}

// Whether a set of bars may go depends on its laying type as well as on its children. Null
// children do not keep a linear laying alive, but they do keep a cut, and a pointer laying stays
// even with no children at all.
TEST_F(Laying, WhatMayGo) {
  struct Case {
    const char* what;
    VLT_CRcEnums::LayingType type;
    int children;  // -1: none; else that many null children
    bool erased;
    bool toDelete;
  };
  for (const Case& c : {Case{"no children", VLT_CRcEnums::kLT_BV1, -1, false, true},
                        Case{"no children, erased", VLT_CRcEnums::kLT_BV1, -1, true, false},
                        Case{"a pointer laying without children", VLT_CRcEnums::kLT_BV3, -1, false, false},
                        Case{"a linear laying of dummy bars", VLT_CRcEnums::kLT_BV2, 2, false, true},
                        Case{"a cut of dummy bars", VLT_CRcEnums::kLT_S1, 2, false, false}}) {
    SCOPED_TRACE(c.what);
    const AcDbObjectId sob = addSetOfBars();
    // With -1 the loop does not run, so the set stays without children.
    for (int i = 0; i < c.children; ++i) link(sob, AcDbObjectId::kNull);
    addSetList(c.type, {sob});
    Open<VLT_CRcSoBView> open(sob, AcDb::kForWrite);
    if (c.erased) {
      // The view application is installed for the erase alone and taken away again, so isToDelete
      // answers under the same conditions in all five cases.
      VLT_CViewObject::setProtExt(&viewApp);
      ASSERT_EQ(open->erase(), Acad::eOk);
      VLT_CViewObject::setProtExt(nullptr);
    }
    EXPECT_EQ(open->isToDelete(), c.toDelete);
  }
}

TEST_F(Laying, WalksOverTheChildren) {
  // Single bars that draw their line.
  const auto drawnBar = [&] {
    auto* bar = new TestSingleBar();
    bar->setPointAt(1, AcGePoint2d(0.5, 0));
    return add(bar);
  };
  const AcDbObjectId a = drawnBar();
  const AcDbObjectId b = drawnBar();
  // The null child between a and b tells the two walks apart: getAllBV1SB passes over it and
  // reaches b, while barsInExtents stops there and returns a alone, although b lies in the same
  // box.
  const AcDbObjectId sob = addSetOfBars({a, AcDbObjectId::kNull, b});
  const AcDbObjectId list = addSetList(VLT_CRcEnums::kLT_BV1, {sob});
  Open<VLT_CRcSoBView> open(sob);
  std::set<const VLT_CViewObject*> all;
  open->getAllBV1SB(all);
  EXPECT_EQ(all.size(), 2u) << "a and b";
  std::vector<VLT_CViewObject*> inBox;
  open->barsInExtents(inBox, AcDbExtents(AcGePoint3d(-1, -1, 0), AcGePoint3d(1, 1, 0)));
  ASSERT_EQ(inBox.size(), 1u) << "the null child ends the walk";
  EXPECT_EQ(inBox[0]->objectId(), a);
  Open<VLT_CRcSBView> second(b);
  // The index is the position in the child list with null children counted: a is 0, the dummy bar
  // 1, b 2.
  EXPECT_EQ(second->getChildIndex(), 2);
  std::vector<VLT_CViewObject*> apart;
  open->barsInExtents(apart, AcDbExtents(AcGePoint3d(5, 5, 0), AcGePoint3d(6, 6, 0)));
  EXPECT_TRUE(apart.empty());
  Open<VLT_CRcSLView> setList(list);
  EXPECT_EQ(setList->getChildIndex(), -1) << "its parent is a bar mark";
  // Compared by pointer: the way up from a bar must end at the very object opened here, not at a
  // copy of it.
  EXPECT_EQ(second->getRcSLView(), setList.ptr);
  EXPECT_EQ(second->getParent()->objectId(), sob);
  EXPECT_EQ(open->getChildNr(1), nullptr) << "a dummy bar has no view";
}

// All three levels above the bar start with the flag at FALSE, so a TRUE at the end can only come
// from the one redrawParent call on the bar.
TEST_F(Laying, ARedrawRequestClimbsToTheBarMark) {
  const AcDbObjectId bar = addSingleBar();
  const AcDbObjectId sob = addSetOfBars({bar});
  const AcDbObjectId list = addSetList(VLT_CRcEnums::kLT_BV1, {sob});
  const AcDbObjectId markId = addMark({addView(VLT_CViewObject::kOrig_BM)});
  {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    // The link between mark and list is made by hand in both directions: the child id here, the
    // parent id in the next block. The climb from the bar needs the parent id to get past the set
    // list.
    mark->getChildIdsNc().append(list);
    mark->setNoChildRedraw(FALSE);
  }
  {
    Open<VLT_CRcSLView> l(list, AcDb::kForWrite);
    l->setParentIdDBX(markId);
    l->setNoChildRedraw(FALSE);
  }
  {
    Open<VLT_CRcSoBView> s(sob);
    s->setNoChildRedraw(FALSE);
  }
  {
    Open<VLT_CRcSBView> b(bar, AcDb::kForWrite);
    b->redrawParent();
  }
  Open<VLT_CRcSoBView> s(sob);
  Open<VLT_CRcSLView> l(list);
  Open<VLT_CBarMark> mark(markId);
  EXPECT_EQ(s->getNoChildRedraw(), TRUE);
  EXPECT_EQ(l->getNoChildRedraw(), TRUE);
  EXPECT_EQ(mark->getNoChildRedraw(), TRUE);
  EXPECT_EQ(l->getBarMark(), mark.ptr);
  EXPECT_EQ(s->getBarMark(), mark.ptr) << "through its set list";
}

TEST_F(Laying, BarDataWithoutBarMarkOrSetList) {
  // With neither bar mark nor set list above it, a laying has nowhere to read bar data from. The
  // getters then give fixed answers, such as an empty label, diameter 0 and shape 10 shown as "-",
  // instead of failing.
  Open<TestLaying> orphan(add(new TestLaying()), AcDb::kForWrite);
  EXPECT_TRUE(orphan->getLabel().IsEmpty());
  EXPECT_EQ(orphan->getDiameter(), 0.0);
  EXPECT_EQ(orphan->getRealDiameter(), 0.0);
  EXPECT_TRUE(orphan->getMaterial().IsEmpty());
  EXPECT_EQ(orphan->getLayingType(), VLT_CRcEnums::kUndefined);
  EXPECT_EQ(static_cast<int>(orphan->getShape()), 10);
  EXPECT_EQ(orphan->getShapeAsStr(), CString(L"-"));
  EXPECT_EQ(orphan->getBendingSymbol(0), VLT_CViewObject::kNoSymbol);
  orphan->setBendingSymbol(VLT_CViewObject::kUpBending, 1);
  EXPECT_EQ(orphan->getBendingSymbol(1), VLT_CViewObject::kNoSymbol) << "nothing to set";
  EXPECT_EQ(orphan->getMulti(), 1) << "its own insertion point";

  // A set list's own data serve a laying without bar mark.
  const AcDbObjectId sob = addSetOfBars();
  const AcDbObjectId list = addSetList(VLT_CRcEnums::kLT_Harp, {sob});
  {
    Open<VLT_CRcSLView> l(list, AcDb::kForWrite);
    const double diameter = 14.0;
    const CString grade = L"B500B";
    // The values are passed by pointer, so only the diameter and the steel grade are given here.
    // The set of bars stores none of this itself and reads it through its parent.
    l->initNonGeoSL(&diameter, nullptr, &grade, nullptr, nullptr, nullptr);
    l->setLabel(L"7");
    l->setBendingSymbol(VLT_CViewObject::kDownBending, 0);
  }
  Open<VLT_CRcSoBView> s(sob);
  EXPECT_EQ(s->getLabel(), CString(L"7"));
  EXPECT_EQ(s->getDiameter(), 14.0);
  EXPECT_EQ(s->getMaterial(), CString(L"B500B"));
  EXPECT_EQ(s->getLayingType(), VLT_CRcEnums::kLT_Harp);
  EXPECT_TRUE(s->isLinearLaying());
  EXPECT_EQ(s->getBendingSymbol(0), VLT_CViewObject::kDownBending) << "the set list's";
  // Cleared so that the counts below cover the getMulti calls alone. An empty list still answers
  // 1, but reports the absent set of bars once.
  asserts.clear();
  Open<VLT_CRcSLView> l(list);
  EXPECT_EQ(l->getMulti(), 1);
  EXPECT_EQ(asserts.count(), 0u) << "its first set of bars is there";
  const AcDbObjectId empty = addSetList(VLT_CRcEnums::kLT_BV1);
  Open<VLT_CRcSLView> bare(empty);
  EXPECT_EQ(bare->getMulti(), 1);
  EXPECT_EQ(asserts.count("pRcSoBView"), 1u) << "a set list without set of bars is reported";
}

TEST_F(Laying, PairsOfDiameterAndSteelGradeOccurOnce) {
  // The pairs sit behind static functions and outlive a single test, so leftovers have to go
  // before the size is checked.
  VLT_CLayingBase::getMissingDBR().clear();
  VLT_CLayingBase::addMissingDBR({10.0, L"A"});
  VLT_CLayingBase::addMissingDBR({8.0, L"B"});
  VLT_CLayingBase::addMissingDBR({10.0, L"A"});
  VLT_CLayingBase::addMissingDBR({10.0, L"B"});
  const std::set<VLT_CDblStr>& pairs = VLT_CLayingBase::getMissingDBR();
  // Four additions leave three pairs, ordered by diameter first and by grade second: (8, B), (10,
  // A), (10, B).
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs.begin()->m_Double, 8.0);
  EXPECT_EQ(std::next(pairs.begin())->m_String, CString(L"A"));
  EXPECT_EQ(std::prev(pairs.end())->m_String, CString(L"B"));
}

TEST_F(Laying, TheCheckFindsADuplicateChild) {
  const AcDbObjectId bar = addSingleBar();
  const AcDbObjectId list = addSetList(VLT_CRcEnums::kLT_BV1);
  const AcDbObjectId sob = addSetOfBars({bar});
  link(list, sob);
  // Linking the same set twice is the point of the test. For i = 0 the search finds the child at
  // 0, for i = 1 it finds it at 0 again, so foundAt == i fails exactly once. Two children stay far
  // below the length limit.
  link(list, sob);
  asserts.clear();
  Open<VLT_CRcSLView> open(list);
  open->check();
  EXPECT_EQ(asserts.count("foundAt == i"), 1u) << "the second occurrence";
  EXPECT_EQ(asserts.count("m_ChildIdList.length() < 100000"), 0u);
}

}  // namespace
}  // namespace vlt::rebar::testing
