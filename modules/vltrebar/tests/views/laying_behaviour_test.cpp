// What sets of bars and set lists do beyond their records: the number of
// bars from length and spacing, which bars a set draws, the spacing vector
// of a BV2 set, the grips and erasing handed to the editor, label order,
// comparison and listing.
#include "views/viewfixture.h"

#include "acad/commandline.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gripappdata.h"
#include "vltbase/secscale.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"
#include "db/dbaudit.h"
#include "db/dbtrans.h"

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace vlt::rebar::testing {
namespace {

class LayingBehaviour : public ViewTest {
 protected:
  // A set of bars of `bars` bars (null children) over `length` with the
  // spacing, under a set list of the type.
  AcDbObjectId setOfBars(int bars, double length, double spacing,
                         VLT_CRcEnums::LayingType type = VLT_CRcEnums::kLT_BV1, double angle = 0.0) {
    auto* view = new VLT_CRcSoBView(VLT_CViewObject::kUndefined, AcGePoint3d(0, 0, 0), angle, 0.0, nullptr, 0, 0, 0, 1,
                                    nullptr, VLT_CNBEnums::kNoBlock, length, spacing, 0.0);
    for (int i = 0; i < bars; ++i) view->getChildIdsNc().append(AcDbObjectId::kNull);
    const AcDbObjectId id = add(view);
    list = addSetList(type, {id});
    return id;
  }
  std::set<int> drawn(const AcDbObjectId& id) {
    Open<VLT_CRcSoBView> view(id);
    std::set<int> out;
    for (int i = 0; i < view->getNrOfChildren(); ++i)
      if (view->drawBarNr(i) != 0) out.insert(i);
    return out;
  }
  AcDbObjectId list;
};

TEST_F(LayingBehaviour, TheNumberOfBarsRoundsDownWithinTheRoundingLimit) {
  const AcDbObjectId id = setOfBars(1, 1.9, 0.1);
  Open<VLT_CRcSoBView> view(id);
  const double limit = params().getRndLimit();
  EXPECT_EQ(view->calcNrOfBars(0.0, 1.9), 20) << "19 spaces, 20 bars";
  EXPECT_EQ(view->calcNrOfBars(0.0, 1.9 + 0.1 * limit / 2.0), 20) << "a rest within the limit adds no bar";
  EXPECT_EQ(view->calcNrOfBars(0.0, 1.95), limit < 0.5 ? 21 : 20);
  EXPECT_EQ(view->calcNrOfBars(25.0, 1.0), 5) << "a spacing given in centimetres";
  EXPECT_EQ(view->calcNrOfBars(0.0, VLT_CRcSoBView::kUnsetDouble), 20) << "the set's own length";
}

TEST_F(LayingBehaviour, ASetDrawsTheFirstTheMiddleAndTheLastBarsItIsToShow) {
  const AcDbObjectId id = setOfBars(20, 1.9, 0.1);
  {
    Open<VLT_CRcSoBView> view(id, AcDb::kForWrite);
    view->setNrBarsDispl(0, 2);
    view->setNrBarsDispl(1, 3);
    view->setNrBarsDispl(2, 2);
    view->setPosMiddleBars(0.5);
  }
  EXPECT_EQ(drawn(id), (std::set<int>{0, 1, 9, 10, 11, 18, 19}));
  {
    Open<VLT_CRcSoBView> view(id, AcDb::kForWrite);
    view->setNrBarsDispl(2, -1);
  }
  EXPECT_EQ(drawn(id).size(), 20u) << "-1: every bar";
  {
    Open<VLT_CRcSoBView> view(id, AcDb::kForWrite);
    for (int k = 0; k < 3; ++k) view->setNrBarsDispl(k, 0);
  }
  EXPECT_TRUE(drawn(id).empty()) << "nothing to show";
  {
    Open<VLT_CRcSoBView> view(id, AcDb::kForWrite);
    view->setDrawAllBars(1);
  }
  EXPECT_EQ(drawn(id).size(), 20u) << "all bars";
  {
    Open<VLT_CRcSoBView> view(id, AcDb::kForWrite);
    view->setDrawNoBars(1);
  }
  EXPECT_TRUE(drawn(id).empty()) << "a linear laying drawing no bars";
}

TEST_F(LayingBehaviour, TheSpacingVectorOfABV2SetFollowsItsAngle) {
  int count = 0;
  {
    Open<VLT_CRcSoBView> view(setOfBars(5, 2.0, 0.5, VLT_CRcEnums::kLT_BV2));
    EXPECT_TRUE(view->getVecBV2(count).isEqualTo(AcGeVector3d(0.5, 0, 0)));
    EXPECT_EQ(count, 5);
  }
  {
    Open<VLT_CRcSoBView> view(setOfBars(5, 2.0, 0.5, VLT_CRcEnums::kLT_BV2, std::acos(-1.0) / 2.0));
    EXPECT_TRUE(view->getVecBV2(count).isEqualTo(AcGeVector3d(0, 0.5, 0)));
  }
  Open<VLT_CRcSoBView> view(setOfBars(1, 0.0, 0.0, VLT_CRcEnums::kLT_BV2));
  EXPECT_TRUE(view->getVecBV2(count).isZeroLength()) << "no length: no bars apart";
  EXPECT_EQ(count, 1);
}

// The editor receives the grips moved, as indices.
struct GripEditor : FakeViewApp {
  Acad::ErrorStatus moveGripPointsAtSLView(VLT_CRcSLView*, const AcDbIntArray& indices, const AcGeVector3d& offset,
                                           int) override {
    ++moves;
    moved = indices;
    lastOffset = offset;
    return Acad::eOk;
  }
  int moves = 0;
  AcDbIntArray moved;
  AcGeVector3d lastOffset;
};

TEST_F(LayingBehaviour, TheSetListHandsTheMovedGripsToTheEditor) {
  setOfBars(1, 1.0, 0.1);
  GripEditor editor;
  VLT_CViewObject::setProtExt(&editor);
  VLT_CGripAppData first(2);
  VLT_CGripAppData second(5);
  AcDbVoidPtrArray data;
  data.append(&first);
  data.append(&second);
  {
    Open<VLT_CRcSLView> view(list, AcDb::kForWrite);
    EXPECT_EQ(view->moveGripPointsAt(data, AcGeVector3d(1, 0, 0), 0), Acad::eOk);
    EXPECT_EQ(view->moveGripPointsAt(data, AcGeVector3d(0, 0, 0), 0), Acad::eOk);
  }
  EXPECT_EQ(editor.moves, 1) << "no move, nothing handed for a view in the drawing";
  ASSERT_EQ(editor.moved.length(), 2);
  EXPECT_EQ(editor.moved[0], 2);
  EXPECT_EQ(editor.moved[1], 5);
  EXPECT_TRUE(editor.lastOffset.isEqualTo(AcGeVector3d(1, 0, 0)));
  VLT_CViewObject::setProtExt(nullptr);
  Open<VLT_CRcSLView> view(list, AcDb::kForWrite);
  EXPECT_EQ(view->moveGripPointsAt(data, AcGeVector3d(1, 0, 0), 0), Acad::eOk) << "no editor: nothing to do";
  EXPECT_EQ(view->erase(), Acad::eCannotBeErasedByCaller) << "no editor: the set list stays";
}

TEST_F(LayingBehaviour, LabelsSortWithTheDashFirst) {
  EXPECT_TRUE(VLT_CRcSLView::posSort(L"-", L"A"));
  EXPECT_FALSE(VLT_CRcSLView::posSort(L"A", L"-"));
  EXPECT_FALSE(VLT_CRcSLView::posSort(L"-", L"-"));
  EXPECT_TRUE(VLT_CRcSLView::posSort(L"2", L"10"));
}

TEST_F(LayingBehaviour, SetListsCompareByTheirDiameter) {
  VLT_CRcSLView a(VLT_CViewObject::kOrig_SL, AcGePoint3d(0, 0, 0), 0.0, nullptr, VLT_CNBEnums::kNoBlock, 12.0, 2,
                  L"B500B", L"7", L"", VLT_CRcEnums::kLT_BV1, 1, 1, VLT_CRcEnums::kETOpenedInverse);
  VLT_CRcSLView b(VLT_CViewObject::kOrig_SL, AcGePoint3d(0, 0, 0), 0.0, nullptr, VLT_CNBEnums::kNoBlock, 12.0, 2,
                  L"B500B", L"7", L"", VLT_CRcEnums::kLT_BV1, 1, 1, VLT_CRcEnums::kETOpenedInverse);
  EXPECT_TRUE(a == b);
  b.setMultiplier(3);
  EXPECT_TRUE(a == b) << "only the diameter counts";
  b.setDiameter(12.0 + 1e-14);
  EXPECT_TRUE(a == b) << "within the relative tolerance";
  b.setDiameter(14.0);
  EXPECT_FALSE(a == b);
}

TEST_F(LayingBehaviour, TheListingNamesTheLayingTypeAndItsParts) {
  const AcDbObjectId id = setOfBars(3, 1.0, 0.5);
  std::wstring listed;
  {
    vlt::host::CommandLineCapture capture;
    Open<VLT_CRcSLView> view(list);
    view->list();
    listed = capture.text();
  }
  EXPECT_EQ(listed.rfind(L"\nReinforcement laying\nNo bar mark assigned\nPosition : \nLaying type : ", 0), 0u)
      << listed;
  EXPECT_NE(listed.find(L", 1 part lengths\n"), std::wstring::npos) << listed;
  {
    vlt::host::CommandLineCapture capture;
    Open<VLT_CRcSoBView> view(id);
    view->list();
    listed = capture.text();
  }
  EXPECT_EQ(listed.rfind(L"\nReinforcement laying\n", 0), 0u) << listed;
  EXPECT_EQ(listed.find(L"part lengths"), std::wstring::npos) << "one part: no count of parts";
}

}  // namespace
}  // namespace vlt::rebar::testing

namespace vlt::rebar::testing {
namespace {

// A bar count that starts afresh is kept while no object of the drawing
// changes: counted again it walks no laying; an edited bar, an undo, a
// child taken out, a changed multiplier and an added child each give the count
// their change makes, walking again.
TEST_F(LayingBehaviour, ABarCountIsKeptUntilAnObjectOfTheDrawingChanges) {
  const AcDbObjectId a = addSingleBar(), b = addSingleBar(), c = addSingleBar();
  const AcDbObjectId set = addSetOfBars({a, b, c, AcDbObjectId::kNull});
  const AcDbObjectId setList = addSetList(VLT_CRcEnums::kLT_BV1, {set}, 2);
  // The count of the set list and the layings its walk visited.
  auto count = [&](int first, int second) {
    Open<VLT_CRcSLView> view(setList);
    const std::size_t before = VLT_CLayingBase::barCountWalksForTests();
    const double bars = view->getRealNumberOfBars(first, second, CString(), 0);
    return std::pair(bars, VLT_CLayingBase::barCountWalksForTests() - before);
  };
  using Count = std::pair<double, std::size_t>;
  EXPECT_EQ(count(1, 1), Count(8.0, 2u)) << "three bars and an empty place, twice";
  EXPECT_EQ(count(1, 1), Count(8.0, 0u));
  EXPECT_EQ(count(0, 0), Count(4.0, 2u)) << "other flags, another count";
  EXPECT_EQ(count(0, 0), Count(4.0, 0u));
  EXPECT_EQ(count(1, 1), Count(8.0, 0u));

  db->beginUndoStep();
  {
    Open<VLT_CRcSBView> bar(b, AcDb::kForWrite);
    bar->setNr4BarBundles(3);
  }
  db->endUndoStep();
  EXPECT_EQ(count(1, 1), Count(12.0, 2u)) << "an edited bar";
  EXPECT_EQ(count(1, 1), Count(12.0, 0u));
  ASSERT_EQ(db->undo(), Acad::eOk);
  EXPECT_EQ(count(1, 1), Count(8.0, 2u)) << "undo";
  {
    Open<VLT_CRcSoBView> bars(set, AcDb::kForWrite);
    bars->getChildIdsNc().removeLast();
  }
  EXPECT_EQ(count(1, 1), Count(6.0, 2u)) << "the empty place taken out";
  {
    Open<VLT_CRcSLView> view(setList, AcDb::kForWrite);
    view->setMultiplier(3);
  }
  EXPECT_EQ(count(1, 1), Count(9.0, 2u)) << "the set list's multiplier";
  EXPECT_EQ(count(0, 0), Count(3.0, 2u));
  link(set, addSingleBar());
  EXPECT_EQ(count(0, 0), Count(4.0, 2u)) << "an added bar";
  EXPECT_EQ(count(0, 0), Count(4.0, 0u));
}

// A kept count is dropped by every way what it was counted from changes,
// the class's setters (which do not check for write) on an object still
// open for write among them. A set list of 3 + 4 bars with multiplier 2
// counts 14; each way of change is made after a first count and gives the
// count it makes.
TEST_F(LayingBehaviour, AKeptBarCountFollowsEveryWayOfChange) {
  const auto bars = [&](int n) {
    std::vector<AcDbObjectId> ids;
    for (int i = 0; i < n; ++i) ids.push_back(addSingleBar());
    return ids;
  };
  const auto setOf = [&](const std::vector<AcDbObjectId>& ids) {
    const AcDbObjectId set = addSetOfBars();
    for (const AcDbObjectId& id : ids) link(set, id);
    return set;
  };
  const auto countOf = [](const VLT_CLayingBase& laying) { return laying.getRealNumberOfBars(0, 1, L"", 0); };
  const auto counted = [&](const AcDbObjectId& id) {
    Open<VLT_CLayingBase> laying(id);
    return countOf(*laying);
  };
  struct Drawing {
    AcDbObjectId list, three, four, bar;  // bar: one of the three
  };
  const struct {
    const char* way;
    // Changes the drawing after its first count; the count then.
    std::function<double(const Drawing&)> change;
    double count;
  } ways[] = {
      {"a setter on the open set list, counted before and after",
       [&](const Drawing& d) {
         Open<VLT_CRcSLView> view(d.list, AcDb::kForWrite);
         EXPECT_EQ(countOf(*view), 14.0);
         view->setLayingType(VLT_CRcEnums::kLT_Spiral);
         return countOf(*view);
       },
       0.0},
      {"a setter on the open set list, closed",
       [&](const Drawing& d) {
         Open<VLT_CRcSLView>(d.list, AcDb::kForWrite)->setMultiplier(3);
         return counted(d.list);
       },
       21.0},
      {"a child held for write by a transaction, edited",
       [&](const Drawing& d) {
         AcDbTransactionManager* manager = db->transactionManager();
         manager->startTransaction();
         AcDbObject* obj = nullptr;
         EXPECT_EQ(manager->getObject(obj, d.four, AcDb::kForWrite), Acad::eOk);
         auto* set = VLT_CRcSoBView::cast(obj);
         const double before = counted(d.list);
         EXPECT_EQ(before, 14.0);
         set->getChildIdsNc().removeLast();
         const double after = counted(d.list);
         manager->endTransaction();
         return after;
       },
       12.0},
      {"a child taken out of the closed set list",
       [&](const Drawing& d) {
         Open<VLT_CRcSLView>(d.list, AcDb::kForWrite)->getChildIdsNc().removeLast();
         return counted(d.list);
       },
       6.0},
      {"an edited bar, undone",
       [&](const Drawing& d) {
         db->beginUndoStep();
         Open<VLT_CRcSBView>(d.bar, AcDb::kForWrite)->setNr4BarBundles(3);
         db->endUndoStep();
         EXPECT_EQ(counted(d.list), 18.0);
         EXPECT_EQ(db->undo(), Acad::eOk);
         return counted(d.list);
       },
       14.0},
      {"a like laying in another drawing, changed there",
       [&](const Drawing& d) {
         // The same drawing made again in another database, then changed.
         auto other = std::make_unique<AcDbDatabase>(true, true);
         std::swap(db, other);
         acdbHostApplicationServices()->setWorkingDatabase(db.get());
         const AcDbObjectId there = addSetList(VLT_CRcEnums::kLT_BV1, {setOf(bars(3)), setOf(bars(4))}, 2);
         EXPECT_EQ(counted(there), 14.0);
         Open<VLT_CRcSLView>(there, AcDb::kForWrite)->setMultiplier(1);
         std::swap(db, other);
         acdbHostApplicationServices()->setWorkingDatabase(db.get());
         EXPECT_EQ(counted(d.list), 14.0) << "this drawing's laying";
         return counted(there);
       },
       7.0},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    Drawing d;
    const std::vector<AcDbObjectId> three = bars(3);
    d.bar = three.front();
    d.three = setOf(three);
    d.four = setOf(bars(4));
    d.list = addSetList(VLT_CRcEnums::kLT_BV1, {d.three, d.four}, 2);
    ASSERT_EQ(counted(d.list), 14.0);
    EXPECT_EQ(counted(d.list), 14.0) << "kept";
    EXPECT_EQ(w.change(d), w.count);
  }
}

// A set list's count takes its sets of bars' counts where they are kept:
// a set of bars counted first, or one of two set lists, is walked once.
// The set of bars' count is taken only while nothing of the drawing
// changed and while no laying its walk went to is on the set list's walk
// (there it would count that laying, which the set list's walk does not).
TEST_F(LayingBehaviour, ASetListTakesTheCountsKeptForItsSetsOfBars) {
  const auto setOfBars = [&](int n) {
    const AcDbObjectId set = addSetOfBars();
    for (int i = 0; i < n; ++i) link(set, addSingleBar());
    return set;
  };
  // The count and how many layings were walked for it.
  const auto count = [&](const AcDbObjectId& id) {
    Open<VLT_CLayingBase> laying(id);
    const std::size_t before = VLT_CLayingBase::barCountWalksForTests();
    const double bars = laying->getRealNumberOfBars(0, 0, CString(), 0);
    return std::pair(bars, VLT_CLayingBase::barCountWalksForTests() - before);
  };
  using Count = std::pair<double, std::size_t>;
  const struct {
    const char* way;
    std::function<void()> test;
  } ways[] = {
      {"the set of bars counted first",
       [&] {
         const AcDbObjectId three = setOfBars(3);
         const AcDbObjectId list = addSetList(VLT_CRcEnums::kLT_BV1, {three, setOfBars(4)});
         EXPECT_EQ(count(three), Count(3.0, 1u));
         EXPECT_EQ(count(list), Count(7.0, 2u)) << "the list and the other set";
       }},
      {"two set lists of one set of bars",
       [&] {
         const AcDbObjectId three = setOfBars(3);
         const AcDbObjectId first = addSetList(VLT_CRcEnums::kLT_BV1, {three});
         const AcDbObjectId second = addSetList(VLT_CRcEnums::kLT_BV1);
         link(second, three);
         link(second, setOfBars(4));
         EXPECT_EQ(count(first), Count(3.0, 2u));
         EXPECT_EQ(count(second), Count(7.0, 2u)) << "the list and the other set";
       }},
      {"a bar of the set of bars edited between the counts",
       [&] {
         const AcDbObjectId bar = addSingleBar();
         const AcDbObjectId three = setOfBars(2);
         link(three, bar);
         const AcDbObjectId list = addSetList(VLT_CRcEnums::kLT_BV1, {three});
         EXPECT_EQ(count(three), Count(3.0, 1u));
         Open<VLT_CRcSBView>(bar, AcDb::kForWrite)->setNr4BarBundles(3);
         EXPECT_EQ(count(list), Count(5.0, 2u));
       }},
      {"a bar edited and undone between the counts",
       [&] {
         const AcDbObjectId bar = addSingleBar();
         const AcDbObjectId three = setOfBars(2);
         link(three, bar);
         const AcDbObjectId list = addSetList(VLT_CRcEnums::kLT_BV1, {three});
         db->beginUndoStep();
         Open<VLT_CRcSBView>(bar, AcDb::kForWrite)->setNr4BarBundles(3);
         db->endUndoStep();
         EXPECT_EQ(count(three), Count(5.0, 1u));
         ASSERT_EQ(db->undo(), Acad::eOk);
         EXPECT_EQ(count(list), Count(3.0, 2u));
       }},
      {"a set of bars whose walk leads back to the set list",
       [&] {
         // The list holds the sets of 3 and 4 bars, the set of 3 the list:
         // on its own the set counts 3 + (4 of the list), on the list's
         // walk 3 (the list is on that walk already) + 4.
         const AcDbObjectId three = setOfBars(3);
         const AcDbObjectId list = addSetList(VLT_CRcEnums::kLT_BV1, {three, setOfBars(4)});
         link(three, list);
         EXPECT_EQ(count(three).first, 7.0);
         EXPECT_EQ(count(list), Count(7.0, 2u)) << "the list and the set of 3 walked, the set of 4 taken";
       }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    w.test();
  }
}

// The multiplied area a set of bars stands in, as a count asks for it: the
// lookup's answer is kept while the drawing, its list of areas and the point
// looked up stand, and every way they change gives the count a lookup
// afresh gives. A set of three bars at (3, 0) in an area of multiplier 2
// counts 6.
class RegionMultipliers : public LayingBehaviour {
 protected:
  void SetUp() override {
    LayingBehaviour::SetUp();
    VLT_CRegion::rxInit();
    VLT_CMultiplArea::rxInit();
    acrxBuildClassHierarchy();
  }
  void TearDown() override {
    get_MultiplList().setLogicalLength(0);
    VLT_CDrawScaler::ms_ScaleMatrix.get() = AcGeMatrix3d::kIdentity;
    LayingBehaviour::TearDown();
  }
  AcDbObjectId area(double from, double to, int multiplier) {
    return add(new VLT_CMultiplArea(AcGePoint2d(from, from), AcGePoint2d(to, to), multiplier, 0));
  }
};

TEST_F(RegionMultipliers, AKeptLookupFollowsEveryWayOfChange) {
  struct Drawing {
    AcDbObjectId set, list, area, other;  // other: an area of multiplier 5, in no list
  };
  const auto counted = [](const AcDbObjectId& list) {
    Open<VLT_CRcSLView> view(list);
    return view->getRealNumberOfBars(1, 1, L"", 0);
  };
  const struct {
    const char* way;
    std::function<double(const Drawing&)> change;  // the count after
    double count;
  } ways[] = {
      {"nothing", [&](const Drawing& d) { return counted(d.list); }, 6.0},
      {"the area's multiplier",
       [&](const Drawing& d) {
         Open<VLT_CMultiplArea>(d.area, AcDb::kForWrite)->setMultiplier(3);
         return counted(d.list);
       },
       9.0},
      {"the area open for write, its multiplier set",
       [&](const Drawing& d) {
         Open<VLT_CMultiplArea> open(d.area, AcDb::kForWrite);
         open->setMultiplier(4);
         // The lookup cannot read an area open for write: as without it.
         return counted(d.list);
       },
       3.0},
      {"a multiplier set, undone",
       [&](const Drawing& d) {
         db->beginUndoStep();
         Open<VLT_CMultiplArea>(d.area, AcDb::kForWrite)->setMultiplier(3);
         db->endUndoStep();
         EXPECT_EQ(counted(d.list), 9.0);
         EXPECT_EQ(db->undo(), Acad::eOk);
         return counted(d.list);
       },
       6.0},
      {"the list of areas emptied, no object changed",
       [&](const Drawing& d) {
         get_MultiplList().setLogicalLength(0);
         return counted(d.list);
       },
       3.0},
      {"another area entered in the list, no object changed",
       [&](const Drawing& d) {
         get_MultiplList().append(d.other);
         return counted(d.list);
       },
       15.0},
      {"the draw scale, then the coordinate system",
       [&](const Drawing& d) {
         // Scaled by 2 about the origin the set stands at (6, 0), outside;
         // with the origin of the coordinate system at (3, 0) it stays put.
         VLT_CDrawScaler::ms_ScaleMatrix.get() = AcGeMatrix3d::scaling(2.0, AcGePoint3d::kOrigin);
         EXPECT_EQ(counted(d.list), 3.0);
         EXPECT_EQ(db->setUcs(AcGePoint3d(3, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis), Acad::eOk);
         return counted(d.list);
       },
       6.0},
      {"a set at another point, counted right after this one",
       [&](const Drawing& d) {
         const AcDbObjectId set = add(new VLT_CRcSoBView(VLT_CViewObject::kUndefined, AcGePoint3d(8, 0, 0), 0.0, 0.0,
                                                       nullptr, 0, 0, 0, 1, nullptr, VLT_CNBEnums::kNoBlock, 1.0,
                                                       0.1, 0.0));
         for (int i = 0; i < 3; ++i) link(set, addSingleBar());
         const AcDbObjectId there = addSetList(VLT_CRcEnums::kLT_BV1, {set});
         EXPECT_EQ(counted(d.list), 6.0) << "this set, in the area";
         return counted(there);
       },
       3.0},
      {"a like set in another drawing",
       [&](const Drawing& d) {
         auto other = std::make_unique<AcDbDatabase>(true, true);
         std::swap(db, other);
         acdbHostApplicationServices()->setWorkingDatabase(db.get());
         const AcDbObjectId set = add(new VLT_CRcSoBView(VLT_CViewObject::kUndefined, AcGePoint3d(3, 0, 0), 0.0, 0.0,
                                                       nullptr, 0, 0, 0, 1, nullptr, VLT_CNBEnums::kNoBlock, 1.0,
                                                       0.1, 0.0));
         for (int i = 0; i < 3; ++i) link(set, addSingleBar());
         const AcDbObjectId there = addSetList(VLT_CRcEnums::kLT_BV1, {set});
         const double count = counted(there);
         std::swap(db, other);
         acdbHostApplicationServices()->setWorkingDatabase(db.get());
         EXPECT_EQ(counted(d.list), 6.0) << "this drawing's set";
         return count;
       },
       3.0},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    Drawing d;
    d.set = add(new VLT_CRcSoBView(VLT_CViewObject::kUndefined, AcGePoint3d(3, 0, 0), 0.0, 0.0, nullptr, 0, 0, 0, 1,
                                   nullptr, VLT_CNBEnums::kNoBlock, 1.0, 0.1, 0.0));
    for (int i = 0; i < 3; ++i) link(d.set, addSingleBar());
    d.list = addSetList(VLT_CRcEnums::kLT_BV1, {d.set});
    d.area = area(-5, 5, 2);
    d.other = area(-5, 5, 5);
    get_MultiplList().setLogicalLength(0);
    get_MultiplList().append(d.area);
    ASSERT_EQ(counted(d.list), 6.0);
    const std::size_t lookups = VLT_CLayingBase::regionLookupsForTests();
    EXPECT_EQ(counted(d.list), 6.0);
    EXPECT_EQ(VLT_CLayingBase::regionLookupsForTests(), lookups) << "kept";
    EXPECT_EQ(w.change(d), w.count);
    VLT_CDrawScaler::ms_ScaleMatrix.get() = AcGeMatrix3d::kIdentity;
    EXPECT_EQ(db->setUcs(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis), Acad::eOk);
  }
}

// Views that are their own children, directly or through another, only a
// damaged drawing makes: the walks over them end, and the audit names the
// cycle in its first pass and, when fixing, breaks it.
TEST_F(LayingBehaviour, ViewsThatAreTheirOwnChildrenEndTheirWalksAndAuditAsACycle) {
  const AcDbObjectId self = addSetList(VLT_CRcEnums::kLT_BV1);
  const AcDbObjectId a = addSetList(VLT_CRcEnums::kLT_BV1);
  const AcDbObjectId b = addSetList(VLT_CRcEnums::kLT_BV1);
  link(self, self);
  link(a, b);
  link(b, a);
  for (const AcDbObjectId& id : {self, a, b}) {
    Open<VLT_CRcSLView> view(id);
    EXPECT_TRUE(std::isfinite(view->getRealNumberOfBars(1, 1, CString(), 0)));
    std::set<const VLT_CViewObject*> views;
    view->getAllBV1SB(views);
    std::vector<VLT_CViewObject*> inExtents;
    view->barsInExtents(inExtents, AcDbExtents(AcGePoint3d(-1e9, -1e9, -1e9), AcGePoint3d(1e9, 1e9, 1e9)));
    view->upDateArrowToBM();
  }
  const auto audit = [&](const AcDbObjectId& id, bool fix) {
    AcDbAuditInfo info(fix);
    for (const auto pass : {AcDbAuditInfo::PASS1, AcDbAuditInfo::PASS2}) {
      info.setAuditPass(pass);
      Open<VLT_CRcSLView> view(id, fix ? AcDb::kForWrite : AcDb::kForRead);
      view->audit(&info);
    }
    return std::make_tuple(info.numErrors(), info.numFixes(), info.report());
  };
  {
    const auto [found, fixed, report] = audit(self, false);
    EXPECT_EQ(found, 1) << "once, not once a pass";
    EXPECT_EQ(fixed, 0);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_NE(report[0].find(L"leads back"), std::wstring::npos);
  }
  EXPECT_EQ(std::get<0>(audit(a, false)), 1);
  EXPECT_EQ(std::get<1>(audit(self, true)), 1);
  EXPECT_EQ(std::get<1>(audit(a, true)), 1);
  EXPECT_EQ(std::get<0>(audit(self, false)), 0) << "the cycle is broken";
  EXPECT_EQ(std::get<0>(audit(a, false)), 0);
  EXPECT_EQ(std::get<0>(audit(b, false)), 0);
}

}  // namespace
}  // namespace vlt::rebar::testing
