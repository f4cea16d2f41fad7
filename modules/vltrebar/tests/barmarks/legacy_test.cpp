// The legacy set lists, sets of bars and single bars: their old records
// are read value by value, handed to their laying views, linked into the
// current tree and erased; what the writers write reads back.
#include "barmarkfixture.h"

#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "legacyrecords.h"
#include "recorditems.h"
#include "vltrebar/sbview.h"
#include "vltrebar/sobview.h"

#include <vector>

namespace vlt::rebar::testing {
namespace {

// Each test adds empty old objects and new views to the test database, builds a record item by
// item, and passes it to read(), which streams it into the object with that id. The field reader
// does the conversion itself, so the tests then open the views and bar marks by id to see what
// arrived, and check with erased() whether the old object is gone. Position managers and the view
// extension are shared between tests, so whatever a test puts there must be taken out again.
class Legacy : public BarMarkTest {
 protected:
  void SetUp() override {
    BarMarkTest::SetUp();
    // Class registration has to precede acrxBuildClassHierarchy(), which links the newly
    // registered classes into the runtime class tree.
    VLT_CSetOfBars::rxInit();
    VLT_CSingleBar::rxInit();
    VLT_CRcSoBView::rxInit();
    VLT_CRcSBView::rxInit();
    acrxBuildClassHierarchy();
  }
  void TearDown() override {
    // Both resets run before the base tear-down: the extension pointer is static and would carry
    // over into the next test, and the conversion entries are looked up through db.
    VLT_CViewObject::setProtExt(nullptr);
    VLT_CRcSLView::clearConvertS2ToS1(db.get());
    BarMarkTest::TearDown();
  }
  // Reads the record into the old object of that id, in DWG from a file.
  template <class T>
  Acad::ErrorStatus read(const AcDbObjectId& id, const RecordItems& items, bool dxf = false) {
    // Opened for write because reading fills the object and may also erase it.
    Open<T> object(id, AcDb::kForWrite);
    if (dxf) {
      vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
      items.toDxf(&filer);
      // Writing leaves the filer at its end, so without the rewind the reader would find no items.
      filer.rewindFiler();
      return object->dxfInFields(&filer);
    }
    vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
    items.toDwg(&filer);
    filer.rewind();
    return object->dwgInFields(&filer);
  }
  template <class T>
  AcDbObjectId add(T* object) {
    return vlt::kit::testing::addEntity(*db, object);
  }
  template <class T>
  bool erased(const AcDbObjectId& id) {
    // Opens the object even when it is erased; the tests rely on this to look at converted
    // objects.
    Open<T> object(id);
    return object->isErased();
  }
};

TEST_F(Legacy, ASetListHandsItsDataToItsViewUnderItsBarMark) {
  const AcDbObjectId view = add(new VLT_CRcSLView());
  const AcDbObjectId setView = add(new VLT_CRcSoBView());
  auto* set = new VLT_CSetOfBars();
  // The record names the set, not its view. This entry is what lets the list turn child setId into
  // setView, which is expected among the children below.
  set->getViewIdsNc().append(setView);
  const AcDbObjectId setId = add(set);
  const AcDbObjectId list = add(new VLT_CSetList());
  const AcDbObjectId mark = addMark({}, L"5");
  {
    Open<VLT_CBarMark> m(mark, AcDb::kForWrite);
    // The mark must already hold the list's id, because the conversion replaces that entry with
    // the view instead of adding a second one.
    m->getChildIdsNc().append(list);
  }
  ASSERT_EQ(read<VLT_CSetList>(list, setListRecord(112, mark, {setId}, view, 3)), Acad::eOk);
  EXPECT_TRUE(erased<VLT_CSetList>(list));
  Open<VLT_CRcSLView> v(view);
  EXPECT_EQ(v->getDiameterNV(), 12.0);
  EXPECT_EQ(v->getMultiplier(), 3);
  EXPECT_EQ(v->getMaterialNV(), CString(L"B500"));
  EXPECT_EQ(v->getText(), CString(L"oben"));
  EXPECT_EQ(static_cast<int>(v->getLayingType()), 3);
  EXPECT_EQ(v->getDrawTextBlock(), 0);
  EXPECT_EQ(v->getParentId(), mark);
  ASSERT_EQ(v->getNrOfChildren(), 1);
  EXPECT_EQ(v->getChildIds()[0], setView);
  // The collection is kept per database and holds view pointers, so it is asked for the address of
  // the opened view.
  EXPECT_EQ(VLT_CRcSLView::getCalcDistTo1stBar(db.get()).count(v.ptr), 1u) << "laying 3: distance to the first bar";
  Open<VLT_CBarMark> m(mark);
  ASSERT_EQ(m->getChildIds().length(), 1);
  EXPECT_EQ(m->getChildIds()[0], view) << "the set list's entry now holds its view";
}

TEST_F(Legacy, OldLayingTypesAndVersionGates) {
  // Laying 4 becomes 0 and sets the double-shear flag. Laying 6 and 8 drop by one, to 5 and 7, and
  // the view is noted for the S2 to S1 conversion. A stored 7 stays 7 without being noted, so the
  // result 7 alone does not tell the two apart. Version 104 turns the text block on, while 111 and
  // 112 leave it off.
  const struct {
    int version, laying, mapped, drawTextBlock;
    bool s2, doubleShear;
  } cases[] = {{112, 4, 0, 0, false, true}, {112, 6, 5, 0, true, false}, {112, 8, 7, 0, true, false},
               {104, 2, 2, 1, false, false}, {111, 7, 7, 0, false, false}};
  for (const auto& c : cases) {
    // Version and laying make one number for the failure message, such as 11206 for version 112
    // with laying 6.
    SCOPED_TRACE(c.version * 100 + c.laying);
    const AcDbObjectId view = add(new VLT_CRcSLView());
    const AcDbObjectId list = add(new VLT_CSetList());
    const AcDbObjectId mark = addMark({}, L"5");
    vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
    ASSERT_EQ(read<VLT_CSetList>(list, setListRecord(c.version, mark, {}, view, c.laying)), Acad::eOk);
    Open<VLT_CRcSLView> v(view);
    EXPECT_EQ(v->getLayingType(), c.mapped);
    EXPECT_EQ(v->getDrawTextBlock(), c.drawTextBlock);
    EXPECT_EQ(VLT_CRcSLView::getConvertS2ToS1(db.get()).count(v.ptr) != 0, c.s2);
    EXPECT_EQ(v->getDoubleShearStillDefined() != 0, c.doubleShear);
    EXPECT_TRUE(erased<VLT_CSetList>(list)) << "childless, read from a file: erased in any case";
  }
  // A newer record: neither converted nor erased.
  const AcDbObjectId view = add(new VLT_CRcSLView());
  const AcDbObjectId list = add(new VLT_CSetList());
  // Version 1200 is still read in the tests below, so 1201 is the first one refused. The refusal
  // comes before the view is touched, which is why its diameter stays 0.
  EXPECT_EQ(read<VLT_CSetList>(list, setListRecord(1201, AcDbObjectId::kNull, {}, view, 4)), Acad::eMakeMeProxy);
  EXPECT_FALSE(erased<VLT_CSetList>(list));
  Open<VLT_CRcSLView> v(view);
  EXPECT_EQ(v->getDiameterNV(), 0.0);
}

TEST_F(Legacy, ASetListWithoutBarMarkFindsItByLabelInBothFormats) {
  const AcDbObjectId mark = addMark({}, L"5");
  {
    Open<VLT_CBarMark> m(mark);
    // With a null mark id in the record, the label is the only way to the mark, and it is looked
    // up among the registered marks. The manager keeps the bare pointer after the mark is closed.
    vlt_RcEnginePM().add(m.ptr);
  }
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf);
    // Each format needs a fresh pair, since the list of the first pass is erased by its
    // conversion.
    const AcDbObjectId view = add(new VLT_CRcSLView());
    const AcDbObjectId list = add(new VLT_CSetList());
    ASSERT_EQ(read<VLT_CSetList>(list, setListRecord(1200, AcDbObjectId::kNull, {}, view, 0), dxf), Acad::eOk);
    EXPECT_TRUE(erased<VLT_CSetList>(list)) << "a set list from DXF is converted too";
    Open<VLT_CRcSLView> v(view);
    EXPECT_EQ(v->getLabel(), CString(L"5"));
    EXPECT_EQ(v->getParentId(), mark) << "the child of the bar mark of its label";
  }
  // An unknown label: a laying of its own in the laying-view manager.
  const AcDbObjectId view = add(new VLT_CRcSLView());
  const AcDbObjectId list = add(new VLT_CSetList());
  ASSERT_EQ(read<VLT_CSetList>(list, setListRecord(1200, AcDbObjectId::kNull, {}, view, 0, L"9")), Acad::eOk);
  Open<VLT_CRcSLView> v(view);
  EXPECT_TRUE(v->getParentId().isNull());
  EXPECT_EQ(vlt_getNSPM().first(L"9"), v.ptr);
  // The managers hold plain pointers, so the view and the mark must be forgotten before their
  // database goes.
  vlt_getNSPM().forget(v.ptr);
  Open<VLT_CBarMark> m(mark);
  vlt_RcEnginePM().forget(m.ptr);
}

TEST_F(Legacy, SetsOfBarsAndSingleBarsJoinTheirParentsViews) {
  const AcDbObjectId listView = add(new VLT_CRcSLView());
  auto* list = new VLT_CSetList();
  list->getViewIdsNc().append(listView);
  const AcDbObjectId listId = add(list);
  const AcDbObjectId setView = add(new VLT_CRcSoBView());
  const AcDbObjectId barView = add(new VLT_CRcSBView());
  auto* bar = new VLT_CSingleBar();
  // The bar gets its view up front because the set is read first and must already resolve barId to
  // barView.
  bar->getViewIdsNc().append(barView);
  const AcDbObjectId barId = add(bar);
  const AcDbObjectId setId = add(new VLT_CSetOfBars());
  {
    Open<VLT_CRcSoBView> v(setView, AcDb::kForWrite);
    // One slot above zero is enough for the set to count as showing bars, which later keeps the
    // view of the single bar alive.
    v->setNrBarsDispl(2, 1);
  }
  RecordItems set;
  // The null child is deliberate: it keeps its place, so the view ends up with two children, the
  // second one null.
  legacyBase(set, 150, listId, {barId, AcDbObjectId::kNull}, {setView}, L"VLT_CSetOfBars");
  set.real(2.5).real(0.2).chunk({0, 0, 0, 0, 0, 0, 0, 0}).int32(VLT_CRcBase::kEndMarker);
  ASSERT_EQ(read<VLT_CSetOfBars>(setId, set), Acad::eOk);
  EXPECT_TRUE(erased<VLT_CSetOfBars>(setId));
  {
    Open<VLT_CRcSoBView> v(setView);
    EXPECT_EQ(v->getLength(), 2.5);
    EXPECT_EQ(v->getMaxDistOfBars(), 0.2);
    EXPECT_EQ(v->getParentId(), listView);
    ASSERT_EQ(v->getNrOfChildren(), 2);
    EXPECT_EQ(v->getChildIds()[0], barView);
    EXPECT_TRUE(v->getChildIds()[1].isNull());
  }
  RecordItems single;
  legacyBase(single, 150, setId, {}, {barView}, L"VLT_CSingleBar");
  single.int16(4).chunk({0}).int32(VLT_CRcBase::kEndMarker);
  // The check for hidden bars takes effect only with this extension set; without it the last
  // expectation would hold whatever the set shows.
  VLT_CViewObject::setProtExt(&viewApp);
  // The set is already erased here, yet the bar still reaches setView through it, so the parent
  // link does not depend on the set being alive.
  ASSERT_EQ(read<VLT_CSingleBar>(barId, single), Acad::eOk);
  EXPECT_TRUE(erased<VLT_CSingleBar>(barId));
  Open<VLT_CRcSBView> v(barView);
  EXPECT_EQ(v->getNr4BarBundles(), 4);
  EXPECT_EQ(v->getParentId(), setView);
  EXPECT_FALSE(v->isErased()) << "its set shows bars";
}

TEST_F(Legacy, ASetShowingNoBarsDropsItsSingleBars) {
  auto* shown = new VLT_CRcSoBView();
  // All three slots are zeroed, in contrast to the test above, where slot 2 holds 1.
  for (int k = 0; k < 3; ++k) shown->setNrBarsDispl(k, 0);
  const AcDbObjectId setView = add(shown);
  auto* set = new VLT_CSetOfBars();
  set->getViewIdsNc().append(setView);
  const AcDbObjectId setId = add(set);
  const AcDbObjectId barView = add(new VLT_CRcSBView());
  const AcDbObjectId barId = add(new VLT_CSingleBar());
  RecordItems single;
  legacyBase(single, 150, setId, {}, {barView}, L"VLT_CSingleBar");
  single.int16(1).chunk({0}).int32(VLT_CRcBase::kEndMarker);
  ASSERT_EQ(read<VLT_CSingleBar>(barId, single), Acad::eOk);
  EXPECT_FALSE(erased<VLT_CRcSBView>(barView)) << "without the view extension the view stays";
  // A second bar and view repeat the same read with only the extension changed, so the different
  // outcome comes from it alone.
  const AcDbObjectId barView2 = add(new VLT_CRcSBView());
  const AcDbObjectId barId2 = add(new VLT_CSingleBar());
  RecordItems second;
  legacyBase(second, 150, setId, {}, {barView2}, L"VLT_CSingleBar");
  second.int16(1).chunk({0}).int32(VLT_CRcBase::kEndMarker);
  VLT_CViewObject::setProtExt(&viewApp);
  ASSERT_EQ(read<VLT_CSingleBar>(barId2, second), Acad::eOk);
  EXPECT_TRUE(erased<VLT_CRcSBView>(barView2));
}

TEST_F(Legacy, AViewThatDoesNotOpenIsSkippedAndWhatIsWrittenReadsBack) {
  const AcDbObjectId list = add(new VLT_CSetList());
  // The view id is null. The read still succeeds and erases the list; the failed opening shows
  // only as an assert.
  ASSERT_EQ(read<VLT_CSetList>(list, setListRecord(1200, AcDbObjectId::kNull, {}, AcDbObjectId::kNull, 0)), Acad::eOk);
  EXPECT_GE(asserts.count(), 1) << "reported";
  EXPECT_TRUE(erased<VLT_CSetList>(list));
  // The writers write the base part and the items, which read back.
  VLT_CSetList written;
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf);
    VLT_CSetList back;
    if (dxf) {
      vlt::host::MemoryDxfFiler filer;
      ASSERT_EQ(written.dxfOutFields(&filer), Acad::eOk);
      filer.rewindFiler();
      EXPECT_EQ(back.dxfInFields(&filer), Acad::eOk);
    } else {
      vlt::host::BinaryDwgFiler filer;
      ASSERT_EQ(written.dwgOutFields(&filer), Acad::eOk);
      filer.rewind();
      EXPECT_EQ(back.dwgInFields(&filer), Acad::eOk);
      // Success alone could hide a reader that takes fewer values than were written; reaching the
      // end shows that both sides agree on the amount of data.
      EXPECT_TRUE(filer.atEnd());
    }
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
