// The view block and the laying block through every filer, older records
// with their defaults, and malformed records.
#include "views/viewfixture.h"
#include "viewrecords.h"

#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <cfloat>

namespace vlt::rebar::testing::view_record_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::MemoryDxfFiler;

// Runs the record tests with the editor object installed. ViewTest::TearDown takes it out again,
// so no counterpart is needed here.
class ViewRecord : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    VLT_CViewObject::setProtExt(&viewApp);
  }
};

// Builds a view whose members carry distinct values, so that a field which is dropped or read out
// of order shows up. The caller owns the result until it is added to a drawing.
TestView* filledView() {
  auto* view = new TestView(VLT_CViewObject::kCopy_BM, AcGePoint3d(1, 2, 0), 0.5);
  view->setNmCorrect(2.5);
  const double anglePoly = 0.25;
  // Only the fourth argument is given. The null ones leave insertion point and angle as the
  // constructor set them.
  view->initGeoVO(nullptr, nullptr, nullptr, &anglePoly);
  view->m_Own = 77;
  VLT_CTextBlockVecs& layout = view->getTextBlockVecsIdNc(AcDbObjectId::kNull);
  layout.setNeeded(1, 1);
  layout.setVector(1, AcGeVector3d(0.5, 0.25, 0));
  view->setKindOfBlock(VLT_CNBEnums::kStdBlock);
  return view;
}

// Doubles are compared exactly because filing must not change them. The kind of block is left out
// on purpose, since a deep clone does not carry it over, and the derived member is left to the
// callers.
void expectSameView(const VLT_CViewObject& want, const VLT_CViewObject& got) {
  EXPECT_TRUE(got.getPtInsert().isEqualTo(want.getPtInsert()));
  EXPECT_EQ(got.getAngle(), want.getAngle());
  EXPECT_EQ(got.getAnglePoly(), want.getAnglePoly());
  EXPECT_EQ(got.getViewType(), want.getViewType());
  EXPECT_EQ(got.getNmCorrect(), want.getNmCorrect());
  EXPECT_TRUE(got.getTextBlockVecsId(AcDbObjectId::kNull) == want.getTextBlockVecsId(AcDbObjectId::kNull));
  EXPECT_EQ(got.numVerts(), want.numVerts());
}

TEST_F(ViewRecord, TheViewBlockThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<TestView> c;
  c.make = [] { return filledView(); };
  c.expectEqual = [](const TestView& want, const TestView& got) {
    expectSameView(want, got);
    EXPECT_EQ(got.m_Own, want.m_Own) << "the derived part follows the view block";
  };
  c.change = [](TestView& v) {
    // Opens the object's state for change before the member is touched directly. This is what lets
    // undo record the earlier state; a plain assignment to m_Own would not do so.
    v.assertWriteEnabled();
    v.m_Own = 5;
    v.setNmCorrect(3.0);
  };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(ViewRecord, TheLayingBlockThroughEveryFilingPath) {
  const AcDbObjectId a = add(new TestView());
  const AcDbObjectId b = add(new TestView());
  vlt::kit::testing::ObjectCase<TestLaying> c;
  c.make = [&] {
    auto* laying = new TestLaying();
    laying->setParentIdDBX(a);
    // The null id sits between two real ones, so a filer that skips or compacts null children
    // would move b and change the count.
    for (const AcDbObjectId& id : {a, AcDbObjectId::kNull, b}) laying->getChildIdsNc().append(id);
    laying->m_Own = 9;
    return laying;
  };
  c.expectEqual = [](const TestLaying& want, const TestLaying& got) {
    expectSameView(want, got);
    // This has to be an ASSERT, because the next line indexes into the array and would read past
    // its end if children were missing.
    ASSERT_EQ(got.getNrOfChildren(), 3);
    EXPECT_TRUE(got.getChildIds()[1].isNull()) << "the null child stays in its place";
    EXPECT_EQ(got.m_Own, want.m_Own);
  };
  c.change = [](TestLaying& l) {
    l.assertWriteEnabled();
    l.m_Own = 10;
  };
  vlt::kit::testing::expectRoundTrips(c);
}

// A view written through a filer of `type` and read back into a new view.
template <class T>
std::unique_ptr<T> throughDwg(const T& view, AcDb::FilerType type, Acad::ErrorStatus* read = nullptr) {
  // Writes and reads with the same filer type, since the type decides which items are in the
  // stream. A successful read has to end exactly at the last item; anything left over means that
  // writer and reader disagree about the layout.
  BinaryDwgFiler filer(type);
  EXPECT_EQ(view.dwgOutFields(&filer), Acad::eOk);
  filer.rewind();
  auto back = std::make_unique<T>();
  const Acad::ErrorStatus es = back->dwgInFields(&filer);
  if (read != nullptr) *read = es;
  EXPECT_TRUE(filer.atEnd() || es != Acad::eOk) << "everything written is read";
  return back;
}

TEST_F(ViewRecord, FilerTypesDecideTheKindOfBlockTheOwnIdAndTheStyleOfWblock) {
  // The view is added to a drawing first so that it has an id of its own, which the copy filer
  // case below expects to find again as getOrigId.
  const AcDbObjectId viewId = add(filledView());
  Open<TestView> view(viewId);
  struct Case {
    AcDb::FilerType type;
    bool kindKept;
    bool ownId;
  };
  // Two rows stand out. The deep clone filer alone loses the kind of block, so kStdBlock comes
  // back as kNoBlock, and the copy filer alone carries the view's own id.
  for (const Case& c : {Case{AcDb::kFileFiler, true, false}, Case{AcDb::kCopyFiler, true, true},
                        Case{AcDb::kUndoFiler, true, false}, Case{AcDb::kDeepCloneFiler, false, false},
                        Case{AcDb::kPurgeFiler, true, false}, Case{AcDb::kWblockCloneFiler, true, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const auto back = throughDwg(*view, c.type);
    EXPECT_EQ(back->kindOfBlock(), c.kindKept ? VLT_CNBEnums::kStdBlock : VLT_CNBEnums::kNoBlock);
    EXPECT_EQ(back->getOrigId(), c.ownId ? viewId : AcDbObjectId::kNull) << "the copy filer keeps the own id";
    EXPECT_EQ(back->m_Own, 77);
  }

  // The wblock filer puts the set list's style between parent and children.
  const AcDbObjectId style = add(new TestView());
  // The style belongs to the set list, not to the set of bars. The set of bars reaches it through
  // its parent id, which is why the list is stored and given its style first.
  auto* list = new VLT_CRcSLView();
  list->setLayingType(VLT_CRcEnums::kLT_BV1);
  const AcDbObjectId listId = add(list);
  {
    Open<VLT_CRcSLView> l(listId, AcDb::kForWrite);
    l->setRcStyleId(style);
  }
  auto* setOfBars = new TestSetOfBars();
  setOfBars->setParentIdDBX(listId);
  const AcDbObjectId sobId = add(setOfBars);
  Open<TestSetOfBars> sob(sobId);
  std::size_t plain = 0;
  // The file filer has to come first, because its number of references is the baseline for the
  // wblock filer.
  for (AcDb::FilerType type : {AcDb::kFileFiler, AcDb::kWblockCloneFiler}) {
    BinaryDwgFiler filer(type);
    ASSERT_EQ(sob->dwgOutFields(&filer), Acad::eOk);
    if (type == AcDb::kFileFiler) {
      plain = filer.references().size();
    } else {
      EXPECT_EQ(filer.references().size(), plain + 1) << "one hard pointer more";
    }
    // The reader has to consume the additional style id too. If it did not, the ids after it would
    // shift and the filer would not be at its end.
    filer.rewind();
    TestSetOfBars back;
    EXPECT_EQ(back.dwgInFields(&filer), Acad::eOk);
    EXPECT_TRUE(filer.atEnd());
    EXPECT_EQ(back.getParentId(), listId);
  }
  // Without a set list a null style id is written.
  TestSetOfBars orphan;
  // The id is written even when there is no parent to ask, so the number of items in a wblock
  // record does not depend on the parent and the reader needs no special case.
  BinaryDwgFiler filer(AcDb::kWblockCloneFiler);
  ASSERT_EQ(orphan.dwgOutFields(&filer), Acad::eOk);
  filer.rewind();
  TestSetOfBars back;
  EXPECT_EQ(back.dwgInFields(&filer), Acad::eOk);
  EXPECT_TRUE(filer.atEnd());
}

TEST_F(ViewRecord, APointerLayingWritesEveryChildId) {
  const AcDbObjectId a = add(new TestView());
  const AcDbObjectId b = add(new TestView());
  // The set of bars is never given a laying type itself. It takes kLT_BV3 from this parent list,
  // as the ASSERT below confirms before anything is filed.
  const AcDbObjectId list = addSetList(VLT_CRcEnums::kLT_BV3);
  auto* sob = new TestSetOfBars();
  sob->setParentIdDBX(list);
  for (const AcDbObjectId& id : {a, AcDbObjectId::kNull, b}) sob->getChildIdsNc().append(id);
  const AcDbObjectId sobId = add(sob);
  Open<TestSetOfBars> open(sobId);
  ASSERT_EQ(open->getLayingType(), VLT_CRcEnums::kLT_BV3);
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "DWG");
    TestSetOfBars back;
    if (dxf) {
      MemoryDxfFiler filer;
      ASSERT_EQ(open->dxfOutFields(&filer), Acad::eOk);
      filer.rewindFiler();
      ASSERT_EQ(back.dxfInFields(&filer), Acad::eOk);
    } else {
      BinaryDwgFiler filer;
      ASSERT_EQ(open->dwgOutFields(&filer), Acad::eOk);
      filer.rewind();
      ASSERT_EQ(back.dwgInFields(&filer), Acad::eOk);
    }
    // The whole array is compared, so order, length and the null in the middle all have to survive
    // in both formats.
    EXPECT_EQ(back.getChildIds(), (AcArray<AcDbObjectId>{a, AcDbObjectId::kNull, b})) << "b is not orphaned";
  }
}

// Writes a laying record by hand: the view block of `version`, then the
// laying block with counts n and m and m ids.
void writeLayingRecord(BinaryDwgFiler& filer, Adesk::Int32 n, Adesk::Int32 m, const AcDbObjectId& id) {
  // The items have to follow the order in which the reader takes them: view block, parent id, the
  // two counts, the child ids, a chunk and the marker. The last two integers are the derived
  // class's own part, its value 5 and a closing marker.
  RecordItems block;
  viewBlock(block, VLT_CViewObject::kVersion, L"VltTestLaying", false);
  block.toDwg(&filer);
  filer.writeSoftPointerId(AcDbObjectId::kNull);
  // The first count is the length of the child array, the second the number of ids that really
  // follow. They may differ.
  filer.writeInt32(n);
  filer.writeInt32(m);
  for (Adesk::Int32 i = 0; i < m; ++i) filer.writeSoftPointerId(id);
  ads_binary chunk{1, const_cast<char*>("")};
  filer.writeBChunk(chunk);
  filer.writeInt32(VLT_CViewObject::kEndMarker);
  filer.writeInt32(5);
  filer.writeInt32(VLT_CViewObject::kEndMarker);
}

TEST_F(ViewRecord, ChildCountsAreBoundedByTheRecord) {
  const AcDbObjectId a = add(new TestView());
  struct Case {
    const char* what;
    Adesk::Int32 n, m;
    Acad::ErrorStatus status;
    int children;
  };
  // With n = 3 and m = 1 the result is a followed by two nulls. With n = 1 and m = 3 all three ids
  // are consumed and one is kept, so the items after them are still found in the right place. The
  // other rows have to fail on the counts.
  for (const Case& c : {Case{"m < n: the rest stays null", 3, 1, Acad::eOk, 3},
                        Case{"m > n: the surplus is read and dropped", 1, 3, Acad::eOk, 1},
                        Case{"negative n", -1, 0, Acad::eInvalidInput, 0},
                        Case{"negative m", 2, -4, Acad::eInvalidInput, 0},
                        Case{"the child invariant", 100000, 0, Acad::eInvalidInput, 0},
                        Case{"more ids than the record holds", 5, 90000, Acad::eInvalidInput, 0}}) {
    SCOPED_TRACE(c.what);
    BinaryDwgFiler filer;
    // A large m is not written out as ids. The record made here is replaced below by one that only
    // claims them.
    writeLayingRecord(filer, c.n, c.m < 5 ? c.m : 0, a);
    if (c.m >= 5) {
      // Only the counts claim the ids.
      BinaryDwgFiler claimed;
      RecordItems block;
      viewBlock(block, VLT_CViewObject::kVersion, L"VltTestLaying", false);
      block.toDwg(&claimed);
      claimed.writeSoftPointerId(AcDbObjectId::kNull);
      claimed.writeInt32(c.n);
      claimed.writeInt32(c.m);
      // One id follows a claim of 90000, so the reader runs out of data long before the count is
      // met and has to report eInvalidInput.
      claimed.writeSoftPointerId(a);
      filer.reset(claimed.data(), claimed.references());
    }
    filer.rewind();
    TestLaying back;
    // A child is put in beforehand to show that reading replaces the list. If it appended, the
    // first case would end with four children instead of three.
    back.getChildIdsNc().append(a);
    EXPECT_EQ(back.dwgInFields(&filer), c.status);
    if (c.status == Acad::eOk) {
      EXPECT_EQ(back.getNrOfChildren(), c.children);
      EXPECT_EQ(back.getChildIds()[0], a);
      EXPECT_EQ(back.m_Own, 5);
    }
  }
}

TEST_F(ViewRecord, OlderRecordsReadWithTheirDefaults) {
  const AcDbObjectId addition = add(new TestView());
  const AcDbObjectId style = add(new TestView());
  // The versions lie on both sides of the points where the layout changes: the laying block starts
  // at 200, the kind of block and the list of layouts at 800, and the end marker entries at 900.
  for (Adesk::Int32 version : {150, 199, 650, 750, 850, 900}) {
    SCOPED_TRACE(version);
    BinaryDwgFiler filer;
    // For 650 the first vertex gets x = 1e39, beyond the largest float of about 3.4e38, and is
    // expected back at the origin. The other versions use 0.5, which is kept.
    writeOldView(filer, version, true, addition, style, version == 650 ? 1e39 : 0.5);
    // From 200 on the laying block follows the view block. It announces two children but only one
    // id, so the second child is read as null.
    if (version >= 200) {
      filer.writeSoftPointerId(addition);
      filer.writeInt32(2);
      filer.writeInt32(1);
      filer.writeSoftPointerId(addition);
      ads_binary chunk{1, const_cast<char*>("")};
      filer.writeBChunk(chunk);
      filer.writeInt32(VLT_CViewObject::kEndMarker);
    }
    filer.writeInt32(3);
    filer.writeInt32(VLT_CViewObject::kEndMarker);
    filer.rewind();
    TestSingleBar back;
    ASSERT_EQ(back.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(back.m_ReadVersion, version);
    EXPECT_TRUE(back.getPtInsert().isEqualTo(AcGePoint3d(7, 8, 0)));
    EXPECT_EQ(back.getViewType(), VLT_CViewObject::kCopy_BM);
    EXPECT_EQ(back.getNmCorrect(), 2.0);
    ASSERT_EQ(back.textBlockVecsData().size(), 1u) << "one layout, under the null viewport";
    EXPECT_EQ(back.getTextBlockVecsId(AcDbObjectId::kNull).getNeeded(0), 1);
    EXPECT_EQ(back.getAdditionIds(), (AcArray<AcDbObjectId>{addition})) << "the null addition id goes";
    EXPECT_EQ(back.kindOfBlock(), version >= 800 ? VLT_CNBEnums::kStdBlock : VLT_CNBEnums::kNoBlock)
        << "a stored 2 reads as 1";
    EXPECT_EQ(back.getEndMarker().getEntry(1), version >= 900 ? 1 : 0);
    AcGePoint3d first;
    // The qualified call reads the vertex as the polyline stores it, without going through a
    // view's override.
    ASSERT_EQ(back.AcDbPolyline::getPointAt(0, first), Acad::eOk);
    if (version == 650) {
      EXPECT_TRUE(first.isEqualTo(AcGePoint3d::kOrigin)) << "a vertex beyond the float range is reset";
    } else {
      EXPECT_EQ(first.x, 0.5);
    }
    AcGePoint3d second;
    back.AcDbPolyline::getPointAt(1, second);
    EXPECT_TRUE(second.isEqualTo(AcGePoint3d(4, 5, 0))) << "other vertices keep their place";
    if (version < 200) {
      EXPECT_TRUE(back.getParentId().isNull()) << "no laying block before 200";
      EXPECT_EQ(back.getNrOfChildren(), 0);
    } else {
      EXPECT_EQ(back.getParentId(), addition);
      EXPECT_EQ(back.getChildIds(), (AcArray<AcDbObjectId>{addition, AcDbObjectId::kNull}));
    }
    EXPECT_EQ(back.m_Own, 3) << "the derived part follows";
  }
}

TEST_F(ViewRecord, ANewerRecordIsLeftAloneAndTheDxfSubclassMustBeThere) {
  BinaryDwgFiler filer;
  // A version above the known ones makes the reader stop before it takes over any member. The
  // object is then to be kept as a proxy, so its data is not lost.
  writeOldView(filer, 1201, false, AcDbObjectId::kNull, AcDbObjectId::kNull);
  filer.rewind();
  TestView back;
  EXPECT_EQ(back.dwgInFields(&filer), Acad::eMakeMeProxy);
  EXPECT_EQ(back.m_OwnRead, 0) << "the derived reader reads nothing more";
  EXPECT_TRUE(back.getPtInsert().isEqualTo(AcGePoint3d::kOrigin));

  TestView view(VLT_CViewObject::kCopy_BM, AcGePoint3d(1, 1, 0), 0.0);
  // DXF is stricter than DWG: version 199, which the DWG reader accepts in the test above, is
  // refused here just like 1201.
  for (Adesk::Int32 version : {199, 1201}) {
    MemoryDxfFiler dxf;
    ASSERT_EQ(view.dxfOutFields(&dxf), Acad::eOk);
    bool atSubclass = false;
    for (auto& item : dxf.items()) {
      // The polyline writes a group 90 of its own for its number of vertices. Only the first 90
      // after the view's subclass marker is the version, so the search has to pass that marker
      // first.
      if (item.code == 100 && item.text == L"VltTestView") atSubclass = true;
      if (atSubclass && item.code == 90) {
        item = vlt::host::DxfItem::makeInteger(90, version);
        break;
      }
    }
    dxf.rewindFiler();
    TestView read;
    EXPECT_EQ(read.dxfInFields(&dxf), Acad::eMakeMeProxy) << version;
  }
  MemoryDxfFiler other;
  ASSERT_EQ(view.dxfOutFields(&other), Acad::eOk);
  // Renaming the marker hides the view block from the reader, which reports a bad sequence and
  // does not go on with default values.
  for (auto& item : other.items())
    if (item.code == 100 && item.text == L"VltTestView") item = vlt::host::DxfItem::makeText(100, L"Other");
  other.rewindFiler();
  TestView read;
  EXPECT_EQ(read.dxfInFields(&other), Acad::eBadDxfSequence);
}

TEST_F(ViewRecord, ADxfItemOfAnotherKindEndsTheRecordAndKeepsTheMember) {
  TestView view(VLT_CViewObject::kCopy_BM, AcGePoint3d(1, 1, 0), 0.0);
  view.setNmCorrect(4.0);
  MemoryDxfFiler dxf;
  ASSERT_EQ(view.dxfOutFields(&dxf), Acad::eOk);
  // Each group 40 now holds text where a real is expected, so the correction factor can't be read.
  for (auto& item : dxf.items())
    if (item.code == 40) item = vlt::host::DxfItem::makeText(40, L"wrong");
  dxf.rewindFiler();
  TestView read;
  // 9.0 differs from the 4.0 in the record, which tells a kept value from one that was read.
  read.setNmCorrect(9.0);
  EXPECT_NE(read.dxfInFields(&dxf), Acad::eOk);
  EXPECT_EQ(read.getNmCorrect(), 9.0) << "the member keeps its value";
  EXPECT_EQ(read.textBlockVecsData().size(), 0u) << "nothing after the failed item is read";
}


TEST_F(ViewRecord, AnAdditionsCountBeyondTheRecordFails) {
  // The three counts are negative, far too large, and plausible but not backed by data, since the
  // record ends right after the count.
  for (Adesk::Int32 count : {-1, 100000, 5}) {
    SCOPED_TRACE(count);
    BinaryDwgFiler filer;
    // An empty polyline stands for the base class part, which the reader takes before it comes to
    // the view block.
    AcDbPolyline poly;
    poly.dwgOutFields(&filer);
    filer.writeInt32(1200);
    filer.writePoint3d(AcGePoint3d(7, 8, 0));
    filer.writeDouble(0.5);
    filer.writeDouble(0.25);
    filer.writeInt32(VLT_CViewObject::kCopy_BM);
    filer.writeDouble(2.0);
    filer.writeInt32(0);
    filer.writeInt32(count);
    filer.rewind();
    TestView back;
    // One addition is held before the read. The failed read must not clear or resize the list, so
    // the count is still 1 afterwards.
    back.addAdditionId(add(new TestView()));
    EXPECT_NE(back.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(back.getNrOfAdds(), 1) << "the list held stays";
  }
}

}  // namespace
}  // namespace vlt::rebar::testing::view_record_test
