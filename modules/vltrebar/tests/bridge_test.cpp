// The classes whose records come later: in drawings they stay proxies and
// are written back unchanged; their accessors, per-drawing sets and the
// sub-records the parameters hold.
#include "rebarfixture.h"

#include "db/dbproxy.h"
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltrebar/additions.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/bmview.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/sbview.h"
#include "vltrebar/shapeadds.h"
#include "vltrebar/slview.h"

namespace vlt::rebar::testing {
namespace {

// Registers the rebar classes on top of the shared fixture and then puts their objects through
// drawings: saved and reopened, written to DXF and read again, opened by id, and destroyed while
// still listed in static sets. Objects are found again by handle after a round trip, and the
// records must come back as real objects that write the same data once more. The static sets and
// the position engine outlive a single object, so the tests check that they are empty again
// afterwards. The last tests work on plain records and send them directly through the DWG and DXF
// filers.
class Bridge : public RebarTest {
 protected:
  void SetUp() override {
    RebarTest::SetUp();
    VLT_CBarMark::rxInit();
    VLT_CRcBMView::rxInit();
    VLT_CRcSLView::rxInit();
    VLT_CRcSBView::rxInit();
    VLT_CRcNut::rxInit();
    VLT_CAcMeshField::rxInit();
    VLT_CCPRMFrame::rxInit();
    VLT_CBMGrid::rxInit();
    // Must follow the rxInit calls: a newly initialised class is linked into the run-time class
    // tree by this call, and until then it cannot be relied on for class lookups and casts.
    acrxBuildClassHierarchy();
  }
};

// Looks the object up by handle because object ids do not carry over to a reopened drawing. An
// object that cannot be opened also gives false, so false means that no proxy was found under the
// handle.
bool isProxyIn(AcDbDatabase& back, const AcDbHandle& handle) {
  AcDbObject* object = nullptr;
  if (acdbOpenAcDbObject(object, vlt::kit::testing::idOfHandle(back, handle), AcDb::kForRead) != Acad::eOk)
    return false;
  // Asked before close(), since the pointer must not be used once the object is closed.
  const bool proxy = object->isAProxy();
  object->close();
  return proxy;
}

TEST_F(Bridge, AdditionsAndViewsReadTheirRecordsAndWriteThemBackUnchanged) {
  vlt::kit::testing::TestDrawing drawing;
  auto* nut = new VLT_CRcNut();
  nut->addVertexAt(0, AcGePoint2d(0, 0));
  nut->addVertexAt(1, AcGePoint2d(1, 1));
  const AcDbHandle nutHandle = vlt::kit::testing::addEntity(drawing.db(), nut).handle();
  const AcDbHandle viewHandle = vlt::kit::testing::addEntity(drawing.db(), new VLT_CRcSLView()).handle();
  {
    auto back = vlt::kit::testing::saveAndReopen(drawing.db());
    EXPECT_FALSE(isProxyIn(*back, nutHandle)) << "the nut reads its record";
    EXPECT_FALSE(isProxyIn(*back, viewHandle)) << "the set list reads its record";
    // Compares the reopened drawing with its own next generation, so a field that is lost or
    // altered in one pass of reading and writing shows up as a difference in the bytes.
    EXPECT_EQ(vlt::kit::testing::drawingBytes(*back), vlt::kit::testing::drawingBytes(*vlt::kit::testing::saveAndReopen(*back)));
  }
  {
    std::string dxf;
    auto back = vlt::kit::testing::dxfOutAndIn(drawing.db(), &dxf);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(isProxyIn(*back, nutHandle)) << "the nut reads its record";
    EXPECT_FALSE(isProxyIn(*back, viewHandle)) << "the set list reads its record";
    std::string again;
    auto twice = vlt::kit::testing::dxfOutAndIn(*back, &again);
    const auto start = dxf.find("VLT_B_ZOROVO_NUT");
    ASSERT_NE(start, std::string::npos);
    // Cuts from the first occurrence of the name up to the next group code 0, which begins a new
    // record in DXF. The piece is then searched for in the second output as a whole, so its place
    // in the text may differ but not its content.
    const std::string nutRecord = dxf.substr(start, dxf.find("\n  0\n", start) - start);
    EXPECT_NE(again.find(nutRecord), std::string::npos) << "the record is written back as it came";
    EXPECT_TRUE(vlt::kit::testing::ezdxfAuditsClean(dxf));
  }
}

TEST_F(Bridge, TheBarMarksPrimaryViewIsTheFirstMainOrDistributionView) {
  vlt::kit::testing::TestDrawing drawing;
  auto* other = new VLT_CRcBMView();
  other->setViewType(static_cast<VLT_CViewObject::ViewType>(5));
  auto* ve = new VLT_CRcBMView();
  ve->setViewType(VLT_CViewObject::kVE_BM);
  const AcDbObjectId otherId = vlt::kit::testing::addEntity(drawing.db(), other);
  const AcDbObjectId veId = vlt::kit::testing::addEntity(drawing.db(), ve);
  auto* mark = new VLT_CBarMark();
  // The null id comes first, so getBMOrig has to pass over it to reach the kVE_BM view; the view
  // of type 5 stands behind that one.
  mark->getViewIdsNc().append(AcDbObjectId::kNull);
  mark->getViewIdsNc().append(veId);
  mark->getViewIdsNc().append(otherId);
  const AcDbObjectId markId = vlt::kit::testing::addEntity(drawing.db(), mark);
  VLT_CBarMark* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, markId, AcDb::kForRead), Acad::eOk);
  const VLT_CRcBMView* primary = open->getBMOrig();
  ASSERT_NE(primary, nullptr);
  EXPECT_EQ(primary->objectId(), veId);
  open->close();
}

TEST_F(Bridge, PerDrawingSetsForgetObjectsThatGo) {
  vlt::kit::testing::TestDrawing drawing;
  auto* view = new VLT_CRcSLView();
  const AcDbObjectId id = vlt::kit::testing::addEntity(drawing.db(), view);
  VLT_CRcSLView::addConvertS2ToS1(view);
  EXPECT_EQ(VLT_CRcSLView::getConvertS2ToS1(&drawing.db()).size(), 1u);
  // Built on the stack and not added to a database, so there is no drawing to file it under and
  // the count stays at 1.
  VLT_CRcSLView loose;
  VLT_CRcSLView::addConvertS2ToS1(&loose);
  EXPECT_EQ(VLT_CRcSLView::getConvertS2ToS1(&drawing.db()).size(), 1u) << "a view in no drawing is not recorded";

  auto* frame = new VLT_CCPRMFrame();
  VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get().insert(frame);
  // The set holds raw pointers, so destroying a frame must take its entry out; otherwise a
  // dangling pointer would stay behind.
  delete frame;
  EXPECT_TRUE(VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get().empty());
  {
    auto* grid = new VLT_CBMGrid();
    VLT_CBMGrid::ms_GridsWithoutCalculatedDirs.get().insert(grid);
    // Working off the set also empties it, which is why the grid can be deleted afterwards without
    // an entry being left.
    VLT_CBMGrid::calculateGridsWithoutDirs();
    EXPECT_TRUE(VLT_CBMGrid::ms_GridsWithoutCalculatedDirs.get().empty());
    delete grid;
  }
  {
    VLT_CRcSBView spiral;
    // The spiral lives on the stack, so its address has to be out of the set before the block
    // ends; correctOldSpirals does that.
    VLT_CRcSBView::ms_OldSpirals.get().insert(&spiral);
    VLT_CRcSBView::correctOldSpirals();
    EXPECT_TRUE(VLT_CRcSBView::ms_OldSpirals.get().empty());
  }
  {
    // The inner block is what is tested here: its end destroys the mark, and the engine must be
    // empty right after it.
    VLT_CBarMark mark;
    mark.setLabel(L"1");
    vlt_RcEnginePM().add(&mark);
    EXPECT_FALSE(vlt_RcEnginePM().empty());
  }
  EXPECT_TRUE(vlt_RcEnginePM().empty()) << "a bar mark that goes leaves its position";
  // The recorded view still belongs to the drawing at this point, so the entry is cleared by hand
  // before the drawing goes.
  VLT_CRcSLView::clearConvertS2ToS1(&drawing.db());
  (void)id;
}

TEST_F(Bridge, MeshFieldAccessors) {
  VLT_CAcMeshField field;
  field.setWidth(2.0);
  field.setMeshView(2);
  EXPECT_EQ(field.getWidth(), 2.0);
  EXPECT_EQ(field.bothSides(), 0) << "no distance";
  VLT_CExtractAdds adds;
  field.setExtractAdds(&adds);
  EXPECT_EQ(field.isAStirrup(), 1);
  // Taking the adds away does not undo what setting them did: isAStirrup still answers 1, so it
  // cannot be derived from the current pointer.
  field.setExtractAdds(nullptr);
  EXPECT_EQ(field.isAStirrup(), 1) << "null leaves the field a stirrup";
  field.setDrawOnlyFrame(1);
  field.setDraw4PolymeshDlg();
  EXPECT_EQ(field.getDrawOnlyFrame(), 1);
  // Copies the current geometry into the old values, so the old width becomes the 2.0 set above.
  field.saveOldGeoValues();
  EXPECT_EQ(field.getOldWidth(), 2.0);
  VLT_CMeshRow row(&field);
  EXPECT_EQ(row.getMesh(), field.getMesh());
  EXPECT_EQ(row.getExtractAdds(), nullptr);
  VLT_CExGeoAdds a, b;
  EXPECT_EQ(a != b, 0);
}

TEST_F(Bridge, MeshFieldsAreRedrawnOnceTheDrawingIsLoaded) {
  vlt::kit::testing::TestDrawing drawing;
  const AcDbObjectId id = vlt::kit::testing::addEntity(drawing.db(), new VLT_CAcMeshField());
  VLT_CAcMeshField::ms_Objects2Redraw.get().insert(id);
  // Switches to paper space first, so the redraw has to cope with a drawing whose model tab is not
  // current. The call must empty the list, set the load flag and raise no assert.
  drawing.db().setTilemode(false);
  VLT_CAcMeshField::redrawObject2Redraw();
  EXPECT_TRUE(VLT_CAcMeshField::ms_Objects2Redraw.get().empty());
  EXPECT_EQ(VLT_CAcMeshField::ms_LoadComplete.get(), 1);
  EXPECT_EQ(asserts.count(), 0);
}

TEST_F(Bridge, StagesOfConstruction) {
  VLT_CSoCList list;
  // add() returns the index of the new stage, or -1 when it refuses. The name is trimmed before it
  // is stored.
  EXPECT_EQ(list.add(L"  EG  ", 0), 0);
  EXPECT_EQ(list.getName(0), CString(L"EG"));
  EXPECT_EQ(list.getMultiplier(0), 1) << "below 1 becomes 1";
  EXPECT_EQ(list.getCurrentSoCId(), 0) << "the first stage becomes current";
  // Refused as a duplicate, since the stage above is held under its trimmed name; the different
  // multiplier does not make it a new one.
  EXPECT_EQ(list.add(L"EG", 2), -1);
  for (const wchar_t* refused : {L"", L"   ", L"A/B", L"A\u00a7", L"x\u00b0", L"a|b"}) EXPECT_EQ(list.add(refused, 1), -1) << refused;
  EXPECT_EQ(list.add(L"OG", 3), 1);
  // With two stages the indices are 0 and 1, so 7 is refused. -1 is accepted although it is not an
  // index.
  EXPECT_FALSE(list.setCurrentSoC(7));
  EXPECT_TRUE(list.setCurrentSoC(1));
  EXPECT_TRUE(list.setCurrentSoC(-1));
  // Makes the second stage current before filing, so a reader that left the current stage at the
  // first one would be noticed.
  list.setCurrentSoC(1);
  for (bool dxf : {false, true}) {
    VLT_CSoCList back;
    back.add(L"held", 1);
    if (dxf) {
      vlt::host::MemoryDxfFiler filer;
      ASSERT_EQ(list.dxfOutFields(&filer), Acad::eOk);
      filer.rewindFiler();
      ASSERT_EQ(back.dxfInFields(&filer, 1200), Acad::eOk);
    } else {
      vlt::host::BinaryDwgFiler filer;
      ASSERT_EQ(list.dwgOutFields(&filer), Acad::eOk);
      filer.rewind();
      ASSERT_EQ(back.dwgInFields(&filer, 1200), Acad::eOk);
    }
    EXPECT_EQ(back.size(), 2u) << "the list read replaces what was held";
    // Stages are looked up by name, so the test does not depend on the index they get when read.
    EXPECT_EQ(back.getMultiplier(back.getId(L"OG")), 3);
    EXPECT_EQ(back.getCurrentSoCId(), back.getId(L"OG"));
  }
  vlt::host::BinaryDwgFiler newer;
  // Version 1201 is one above the 1200 read in the loop. The refusal has to come before the list
  // is touched, which the two stages still held confirm.
  EXPECT_EQ(list.dwgInFields(&newer, 1201), Acad::eMakeMeProxy);
  EXPECT_EQ(list.size(), 2u);
}

TEST_F(Bridge, LapLengthsPerDin1045) {
  VLT_CLoLue1045 table;
  // 65536 + 5 is 0x10005; filed as 16 bits, 0x0005 remains and reads back as 5. The -1 below is
  // filed as 0xFFFF and must be extended with its sign to come back as -1.
  table.m_nValue1 = 65536 + 5;
  table.m_nValue2 = -1;
  table.m_bFlag2 = 1;
  table.m_dValue3 = 2.5;
  {
    vlt::host::BinaryDwgFiler filer;
    ASSERT_EQ(table.dwgOutFields(&filer), Acad::eOk);
    filer.rewind();
    VLT_CLoLue1045 back;
    ASSERT_EQ(back.dwgInFields(&filer, 1200), Acad::eOk);
    EXPECT_EQ(back.m_nValue1, 5) << "the low 16 bits";
    EXPECT_EQ(back.m_nValue2, -1);
    EXPECT_EQ(back.m_dValue3, 2.5);
    // The reader must take exactly what the writer put out, or whatever follows in the same filer
    // would be read from the wrong place.
    EXPECT_TRUE(filer.atEnd());
  }
  {
    vlt::host::MemoryDxfFiler filer;
    ASSERT_EQ(table.dxfOutFields(&filer), Acad::eOk);
    // Count and positions pin the order of the DXF groups: 70 carries a 16-bit integer and 290 a
    // boolean. A field inserted further up shifts these indices.
    ASSERT_EQ(filer.items().size(), 12u);
    EXPECT_EQ(filer.items()[7].code, 70);
    EXPECT_EQ(filer.items()[9].code, 290);
    filer.rewindFiler();
    VLT_CLoLue1045 back;
    ASSERT_EQ(back.dxfInFields(&filer, 1200), Acad::eOk);
    EXPECT_EQ(back.m_bFlag2, 1);
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
