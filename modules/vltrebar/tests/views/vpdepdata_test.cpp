// The per-viewport data: lookups, copy to all and filing.
#include "views/viewfixture.h"

#include "db/binarydwgfiler.h"
#include "db/dbviewport.h"
#include "db/memorydxffiler.h"
#include "vltbase/gidraw.h"

namespace vlt::rebar::testing {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::MemoryDxfFiler;

// The editor's current viewport.
struct CurrentViewport : VLT_CGiViewportDraw2ARX {
  // A test switches the viewport by assigning the member; until then the id is null.
  AcDbObjectId getCurrentViewportId() override { return current; }
  AcDbObjectId current;
};

class VpDepData : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // The registered extension is a member of this fixture, so TearDown() must take it out before
    // the fixture ends, or the static pointer would dangle.
    VLT_CGiViewportDraw::setProtExt(&viewports);
  }
  void TearDown() override {
    VLT_CGiViewportDraw::setProtExt(nullptr);
    ViewTest::TearDown();
  }
  // Decides which record getForDraw() answers and cpyActual2All() copies from: the current
  // viewport's when on, the null id's when off.
  static void perViewport(bool on) { VLT_CMeshParam::instanceNc(nullptr)->setTbPerVp(on); }
  AcDbObjectId addViewport() { return add(new AcDbViewport()); }
  // A record with a single flag set; the index of the flag tells the records apart after filing.
  static VLT_CTextBlockVecs layout(int needed) {
    VLT_CTextBlockVecs v;
    v.setNeeded(needed, 1);
    return v;
  }

  CurrentViewport viewports;
};

TEST_F(VpDepData, LookupsSeedNewEntriesFromTheFirst) {
  VLT_CVpDepData<VLT_CTextBlockVecs> data;
  // A lookup by id is not a plain read: it adds the missing entry, which is why the size is 1
  // afterwards.
  EXPECT_EQ(data.getById(AcDbObjectId::kNull).numberOfNeededVecs(), 0) << "a default record";
  EXPECT_EQ(data.size(), 1u);
  data.getById(AcDbObjectId::kNull).setNeeded(2, 1);
  const AcDbObjectId vp = addViewport();
  EXPECT_EQ(data.getById(vp).getNeeded(2), 1) << "a new viewport copies the null id's entry";
  EXPECT_EQ(data.size(), 2u);

  // The draw context's key.
  viewports.current = vp;
  perViewport(false);
  // Set after the viewport's entry was seeded, so the null id's entry lacks flag 3 and the two can
  // be told apart.
  data.getById(vp).setNeeded(3, 1);
  EXPECT_EQ(data.getForDraw(nullptr).getNeeded(3), 0) << "without data per viewport: the null id's";
  perViewport(true);
  EXPECT_EQ(data.getForDraw(nullptr).getNeeded(3), 1) << "the current viewport's";

  // Copy to all: the current viewport's record over every other one.
  const AcDbObjectId other = addViewport();
  // Called for its effect alone: it adds the third entry, which the copy then has to reach.
  data.getById(other);
  data.getById(vp).setNeeded(4, 1);
  data.cpyActual2All();
  EXPECT_EQ(data.size(), 3u) << "no entry added";
  for (const auto& [id, record] : data.records()) EXPECT_EQ(record.getNeeded(4), 1);
  perViewport(false);
  // With data per viewport off, the source of the copy changes to the null id although a current
  // viewport is still set.
  data.getById(AcDbObjectId::kNull).setNeeded(5, 1);
  data.cpyActual2All();
  for (const auto& [id, record] : data.records()) EXPECT_EQ(record.getNeeded(5), 1) << "from the null id";
}

TEST_F(VpDepData, VanishedAndErasedViewportsAreNotFiled) {
  const AcDbObjectId kept = addViewport();
  const AcDbObjectId erased = addViewport();
  {
    // Erased in a scope of its own, so the viewport is closed again before the data is filed.
    Open<AcDbViewport> vp(erased, AcDb::kForWrite);
    ASSERT_EQ(vp->erase(), Acad::eOk);
  }
  auto* view = new TestView();
  view->getTextBlockVecsIdNc(AcDbObjectId::kNull) = layout(0);
  view->getTextBlockVecsIdNc(kept) = layout(1);
  view->getTextBlockVecsIdNc(erased) = layout(2);
  const AcDbObjectId viewId = add(view);
  Open<TestView> open(viewId);
  {
    BinaryDwgFiler filer;
    ASSERT_EQ(open->textBlockVecsData().dwgOutFields(&filer, open.ptr), Acad::eOk);
    filer.rewind();
    Adesk::Int32 n = 0;
    // The count is the first item of the record. Three entries are held and two written; the filer
    // is rewound after this look so that the whole record can be read.
    filer.readInt32(&n);
    EXPECT_EQ(n, 2) << "the null id and the kept viewport";
    filer.rewind();
    VLT_CVpDepData<VLT_CTextBlockVecs> back;
    // Gives the target an entry beforehand, to show that reading replaces the content and does not
    // add to it.
    back.getById(erased);
    ASSERT_EQ(back.dwgInFields(&filer, 1200), Acad::eOk);
    EXPECT_EQ(back.size(), 2u) << "entries held before are dropped";
    EXPECT_EQ(back.getById(kept).getNeeded(1), 1);
  }
  {
    MemoryDxfFiler filer;
    ASSERT_EQ(open->textBlockVecsData().dxfOutFields(&filer), Acad::eOk);
    EXPECT_EQ(filer.items()[0].integer, 2);
    filer.rewindFiler();
    VLT_CVpDepData<VLT_CTextBlockVecs> back;
    ASSERT_EQ(back.dxfInFields(&filer, 1200), Acad::eOk);
    EXPECT_EQ(back.size(), 2u);
    // Flag 0 was set in the null id's layout alone, so finding it proves that the entry came back
    // under the right key.
    EXPECT_EQ(back.getById(AcDbObjectId::kNull).getNeeded(0), 1) << "the written null id reads as the null id";
  }
}

TEST_F(VpDepData, WrittenIntoAnotherDrawingOnlyTheFirstEntryGoes) {
  auto* view = new TestView();
  view->getTextBlockVecsIdNc(AcDbObjectId::kNull) = layout(0);
  view->getTextBlockVecsIdNc(addViewport()) = layout(1);
  view->getTextBlockVecsIdNc(addViewport()) = layout(2);
  const AcDbObjectId viewId = add(view);
  Open<TestView> open(viewId);
  BinaryDwgFiler filer;
  // No object is passed here, and all three entries are written.
  ASSERT_EQ(open->textBlockVecsData().dwgOutFields(&filer, nullptr), Acad::eOk);
  filer.rewind();
  Adesk::Int32 n = 0;
  filer.readInt32(&n);
  EXPECT_EQ(n, 3) << "the working drawing's own object";
  vlt::kit::testing::TestDrawing other;
  // The object and its data stay as they were; changing the working drawing is what cuts the count
  // from 3 to 1.
  acdbHostApplicationServices()->setWorkingDatabase(&other.db());
  BinaryDwgFiler foreign;
  ASSERT_EQ(open->textBlockVecsData().dwgOutFields(&foreign, open.ptr), Acad::eOk);
  // Set back before the other drawing ends with this test.
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  foreign.rewind();
  foreign.readInt32(&n);
  EXPECT_EQ(n, 1) << "written while another drawing is the working one";
}

TEST_F(VpDepData, MalformedCountsAndIdsFailWithoutAllocating) {
  // Nothing follows the count in these records, so each one is either negative or promises entries
  // that are not there.
  for (Adesk::Int32 count : {-1, 100000, 50000}) {
    SCOPED_TRACE(count);
    BinaryDwgFiler filer;
    filer.writeInt32(count);
    filer.rewind();
    VLT_CVpDepData<VLT_CTextBlockVecs> back;
    EXPECT_NE(back.dwgInFields(&filer, 1200), Acad::eOk);
    EXPECT_EQ(back.size(), 0u);
    MemoryDxfFiler dxf;
    dxf.writeInt32(90, count);
    dxf.rewindFiler();
    EXPECT_NE(back.dxfInFields(&dxf, 1200), Acad::eOk);
    EXPECT_EQ(back.size(), 0u);
  }
  // A DXF entry whose id item is of another kind ends the record.
  MemoryDxfFiler dxf;
  dxf.writeInt32(90, 2);
  dxf.writeObjectId(330, AcDbObjectId::kNull);
  layout(1).dxfOutFields(&dxf);
  // A string stands where the second entry's id belongs, so reading fails there although the count
  // said 2.
  dxf.writeString(1, L"no id");
  layout(2).dxfOutFields(&dxf);
  dxf.rewindFiler();
  VLT_CVpDepData<VLT_CTextBlockVecs> back;
  EXPECT_NE(back.dxfInFields(&dxf, 1200), Acad::eOk);
  // Unlike with a bad count, the entry read before the failure stays in the data, so a caller must
  // look at the status and not at the size.
  ASSERT_EQ(back.size(), 1u) << "only the entry whose id read";
  EXPECT_EQ(back.records().begin()->second.getNeeded(1), 1);
}

}  // namespace
}  // namespace vlt::rebar::testing
