// The bar-mark view's record: every filing path of the current form, the
// older versions with their defaults and the conversions after reading,
// and malformed or refused records.
#include "views/viewfixture.h"

#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "ge/polyline3d.h"
#include "vltbase/dwgarchive.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "acad/commandline.h"
#include "db/gedwgio.h"
#include <algorithm>
#include "vltrebar/rcparam.h"
#include "vltrebar/soclist.h"

namespace vlt::rebar::testing {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::MemoryDxfFiler;

// The application hook is static and so shared by all views; SetUp installs the fixture's viewApp
// before each test, so a test that puts in its own answers does not pass them on to the next one.
class BMViewRecord : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    VLT_CViewObject::setProtExt(&viewApp);
  }
};

// Returns a new view that the caller owns. Its fields get values that differ from one another and
// mostly from the defaults, so that a field lost or swapped in filing shows up in
// expectSameBMView, which repeats these numbers as literals. Change both together.
VLT_CRcBMView* filledView() {
  // The view is made as kSoC_BM because the stage number set further down has to survive filing; a
  // copy read from an older record comes back with 0 there. The vector (0.5, 0.25, 0) is expected
  // back as the block vector of the null-viewport entry.
  auto* view = new VLT_CRcBMView(nullptr, VLT_CViewObject::kSoC_BM, AcGePoint3d(1, 2, 0), 0.5,
                                 AcGeVector3d(0.5, 0.25, 0), 1);
  view->reset(Adesk::kFalse, 0);
  view->addVertexAt(0, AcGePoint2d(1, 2));
  view->addVertexAt(1, AcGePoint2d(1, 6));
  view->addVertexAt(2, AcGePoint2d(5, 6));
  // Each of the two dimensions carries one change only: the first an offset, the second a cleared
  // show switch. A reader that mixes up the two lists or their order would fail on one of them.
  view->getVecDimValuesNc().resize(2);
  view->getVecDimValuesNc()[0].m_PosLegDim = AcGeVector3d(0.1, 0.2, 0);
  view->getVecDimValuesNc()[1].m_ShowDim = 0;
  view->setScaleFactor(1.5);
  // The first symbol has the value 5, beyond a plain on/off switch, so a form that files symbols
  // as booleans would lose it.
  view->setBendingSymbol(VLT_CViewObject::kFilledCircle, 0);
  view->setBendingSymbol(VLT_CViewObject::kDownBending, 1);
  view->setCapped(0, 0.25);
  view->setCapped(1, 0.75);
  view->setE1ViewToggled(1);
  view->setSMMBView(VLT_CNBEnums::kOnlyPos);
  AcGePoint3dArray points;
  // The third point has z = 2, which the flat polyline above cannot supply, so the 3D bar must
  // have been filed on its own and not rebuilt from the vertices.
  for (const AcGePoint3d& p : {AcGePoint3d(1, 2, 0), AcGePoint3d(1, 6, 0), AcGePoint3d(5, 6, 2)}) points.append(p);
  view->get3DBarDataNc() = AcGePolyline3d(points);
  view->setShowAddition(1);
  view->setSoCAddNumber(4);
  // The offset starts at zero, so this relative move ends at exactly (0.5, -0.5), the value
  // checked after reading. The start is hidden and the end moved, to tell the two ends apart.
  view->barEndDimSpec().dimSpecEnd().move(AcGeVector2d(0.5, -0.5));
  view->barEndDimSpec().showStart(false);
  return view;
}

// Holds only for views that come from filledView, since many expected values are literals. The
// function returns void because the ASSERT inside needs it; a failed ASSERT leaves this helper but
// not the test that called it.
void expectSameBMView(const VLT_CRcBMView& want, const VLT_CRcBMView& got) {
  EXPECT_TRUE(got.getPtInsert().isEqualTo(want.getPtInsert()));
  EXPECT_EQ(got.getViewType(), want.getViewType());
  EXPECT_TRUE(got.getBMViewDataId(AcDbObjectId::kNull).getVecToBlock().isEqualTo(AcGeVector3d(0.5, 0.25, 0)));
  // Asserted, not just expected, because the next lines index both entries.
  ASSERT_EQ(got.getVecDimValues().size(), 2u);
  EXPECT_TRUE(got.getVecDimValues()[0].m_PosLegDim.isEqualTo(AcGeVector3d(0.1, 0.2, 0)));
  EXPECT_EQ(got.getVecDimValues()[1].m_ShowDim, 0);
  EXPECT_EQ(got.getMirrorFlag(), 1);
  EXPECT_EQ(got.getScaleFactorRaw(), 1.5);
  EXPECT_EQ(got.getBendingSymbol(0), VLT_CViewObject::kFilledCircle) << "symbols above 1 keep their value";
  EXPECT_EQ(got.getBendingSymbol(1), VLT_CViewObject::kDownBending);
  // Taken from want and not written as 0.25, because the round-trip case changes this one value to
  // 0.5; the second end is left alone there and can stay a literal.
  EXPECT_EQ(got.getCapped(0), want.getCapped(0));
  EXPECT_EQ(got.getCapped(1), 0.75);
  EXPECT_EQ(got.getE1ViewToggled(), 1);
  EXPECT_EQ(got.getSMMBView(), VLT_CNBEnums::kOnlyPos);
  // The view's numVerts counts the points of the 3D bar when it has one, which is also three here;
  // the check on point 2 below is the one that proves the z value.
  EXPECT_EQ(got.numVerts(), 3u) << "the 3D bar's points";
  EXPECT_TRUE(got.get3DBarData().controlPointAt(2).isEqualTo(AcGePoint3d(5, 6, 2)));
  EXPECT_EQ(got.getShowAddition(), 1);
  EXPECT_EQ(got.getSoCAddNumber(), 4);
  EXPECT_EQ(got.getCreateVersion(), want.getCreateVersion());
  EXPECT_EQ(got.getExInFwReestablish(), want.getExInFwReestablish());
  EXPECT_FALSE(got.barEndDimSpec().showStart());
  EXPECT_TRUE(got.barEndDimSpec().dimSpecEnd().offset().isEqualTo(AcGeVector2d(0.5, -0.5)));
}

TEST_F(BMViewRecord, TheRecordThroughEveryFilingPath) {
  // The case only supplies how to make, compare and change a view; expectRoundTrips runs the
  // filing paths with these three functions.
  vlt::kit::testing::ObjectCase<VLT_CRcBMView> c;
  c.make = [] { return filledView(); };
  c.expectEqual = [](const VLT_CRcBMView& want, const VLT_CRcBMView& got) { expectSameBMView(want, got); };
  c.change = [](VLT_CRcBMView& v) {
    // assertWriteEnabled has to come before the change, since AcDb takes the undo state at that
    // moment; after it, the old value would already be gone.
    v.assertWriteEnabled();
    v.setCapped(0, 0.5);
  };
  vlt::kit::testing::expectRoundTrips(c);
}

// The view written through a filer of `type` and read back into a new view.
std::unique_ptr<VLT_CRcBMView> throughDwg(const VLT_CRcBMView& view, AcDb::FilerType type,
                                          Acad::ErrorStatus* read = nullptr) {
  // The filer's type is what dwgOutFields and dwgInFields can ask for, so one helper covers copy,
  // file, undo and purge filing.
  BinaryDwgFiler filer(type);
  EXPECT_EQ(view.dwgOutFields(&filer), Acad::eOk);
  // Writing leaves the position at the end, so the filer must go back to the start before the same
  // data can be read.
  filer.rewind();
  auto back = std::make_unique<VLT_CRcBMView>();
  const Acad::ErrorStatus es = back->dwgInFields(&filer);
  if (read != nullptr) *read = es;
  // A successful read must consume the record to its last item; a field written but not read, or
  // the reverse, shows here. After an error the position says nothing, so it is not checked.
  EXPECT_TRUE(filer.atEnd() || es != Acad::eOk) << "everything written is read";
  return back;
}

TEST_F(BMViewRecord, ACopyKeepsTheDrawSwitchesAFileDoesNot) {
  std::unique_ptr<VLT_CRcBMView> view(filledView());
  // The two one-time draw switches and the was-original flag are set to 1, as a new view reading
  // them back as 0 is what tells "not filed" from "filed".
  view->nextWdNoBlock();
  view->nextWdOutLine();
  view->setWasOnceABMOrig(1);
  for (AcDb::FilerType type : {AcDb::kCopyFiler, AcDb::kFileFiler, AcDb::kUndoFiler, AcDb::kPurgeFiler}) {
    SCOPED_TRACE(static_cast<int>(type));
    const auto back = throughDwg(*view, type);
    // Only the copy filer carries the three switches; for file, undo and purge filing the expected
    // value is 0.
    const int kept = type == AcDb::kCopyFiler ? 1 : 0;
    EXPECT_EQ(back->getWdNoBlock(), kept);
    EXPECT_EQ(back->getWdOutLine(), kept);
    EXPECT_EQ(back->getWasOnceABMOrig(), kept);
    // All other fields must be equal for each filer type, so the type may affect nothing but the
    // three switches above.
    expectSameBMView(*view, *back);
  }
}

TEST_F(BMViewRecord, TheDxfFormCarriesSymbolsAndLabelModeAsIntegers) {
  std::unique_ptr<VLT_CRcBMView> view(filledView());
  MemoryDxfFiler dxf;
  ASSERT_EQ(view->dxfOutFields(&dxf), Acad::eOk);
  // Symbol 5 under 70 and label mode 2 under 90 keep their values.
  std::vector<long> seventies;
  bool atSubclass = false;
  for (const auto& item : dxf.items()) {
    // Group 100 names the class whose data follows. Values under 70 that come before the view's
    // own marker belong to its base classes and must not be taken for symbols.
    if (item.code == 100 && item.text == L"VLT_CRcBMView") atSubclass = true;
    if (atSubclass && item.code == 70) seventies.push_back(static_cast<long>(item.integer));
  }
  EXPECT_NE(std::find(seventies.begin(), seventies.end(), 5L), seventies.end());
  // The same items are now read back, which needs the filer at its first item again.
  dxf.rewindFiler();
  VLT_CRcBMView back;
  ASSERT_EQ(back.dxfInFields(&dxf), Acad::eOk);
  expectSameBMView(*view, back);
  // The re-establish switch goes through group 310.
  VLT_CRcBMView formwork(nullptr, VLT_CViewObject::kFormwork_BM);
  // The switch is 1 in a new view, so it has to be written as 0; a 1 could not be told from a
  // value that was never read.
  formwork.setExInFwReestablish(0);
  MemoryDxfFiler own;
  ASSERT_EQ(formwork.dxfOutFields(&own), Acad::eOk);
  own.rewindFiler();
  VLT_CRcBMView read;
  // Makes sure the starting value is 1, without which the 0 after reading would prove nothing.
  ASSERT_EQ(read.getExInFwReestablish(), 1);
  ASSERT_EQ(read.dxfInFields(&own), Acad::eOk);
  EXPECT_EQ(read.getExInFwReestablish(), 0);
}

TEST_F(BMViewRecord, ARefusedDxfReadLeavesTheViewUnchanged) {
  struct CommandViewApp : FakeViewApp {
    // Answers 1 only to VLTCMDACTIVE, so any other state that is asked for still counts as
    // inactive.
    int getCommandState(const CString& state) override { return state == L"VLTCMDACTIVE" ? 1 : 0; }
  } app;
  const AcDbObjectId mark = addMark({});
  std::unique_ptr<VLT_CRcBMView> source(filledView());
  MemoryDxfFiler dxf;
  ASSERT_EQ(source->dxfOutFields(&dxf), Acad::eOk);
  // Installed after the source has been written, so that the active command bears on the reads and
  // not on preparing the data.
  VLT_CViewObject::setProtExt(&app);
  vlt::host::CommandLineCapture told;
  VLT_CRcBMView view;
  view.setBarMarkId(mark);
  // The record holds 0.25 for this end; 3.0 still standing after the refusal shows that nothing
  // was taken over.
  view.setCapped(0, 3.0);
  dxf.rewindFiler();
  EXPECT_EQ(view.dxfInFields(&dxf), Acad::eNotApplicable) << "a refusal is no success";
  EXPECT_EQ(view.getCapped(0), 3.0);
  EXPECT_FALSE(told.text().empty()) << "the extract cannot be modified so";
  // Without a bar mark, or following its own bar ends, the view is read.
  VLT_CRcBMView own;
  // The earlier read may have moved the position. The command still counts as active here, so the
  // missing bar mark is the only thing that lets this second read through.
  dxf.rewindFiler();
  EXPECT_EQ(own.dxfInFields(&dxf), Acad::eOk);
}

// The bar-mark part of an older record after the view block, as the
// writers of `version` left it: two leg dimensions (the second hidden),
// mirrored, bar mark and style, hook switches and so on.
struct OldRecord {
  // Must stay the first member, followed by the mark: the tests fill this struct by position, as
  // in OldRecord{1200} and r{c.version, markId}.
  Adesk::Int32 version = 1200;
  AcDbObjectId mark{};
  AcDbObjectId style{};
  AcDbObjectId setOfBars{};
  double blockAngle = 0.0;
  // Kept as a 32-bit integer because its four bytes are written raw as a binary chunk. The value 0
  // also keeps the hook conversion from running.
  Adesk::Int32 reestablish = 1;
  int dims = 2;
  // Added to the polyline in the view block; with 2 the polyline has four vertices, the outer ones
  // standing for hook legs.
  int extraVertices = 0;
};

// Writes the fields in exactly the order the reader expects them; records carry no field names, so
// one item too many or in the wrong place shifts everything after it. Each condition on v gives
// the versions that hold that field.
void writeOldBMView(BinaryDwgFiler& filer, const OldRecord& r) {
  const Adesk::Int32 v = r.version;
  // The view block gets the style too, since before version 200 that is the only place the reader
  // can find it.
  writeOldView(filer, v, true, r.mark, r.style, 0.0, r.extraVertices);
  // From 800 on the block data is a counted list, here one entry with a null viewport, a vector
  // and an angle. Older records have the bare vector, which the reader must turn into that same
  // entry.
  if (v >= 800) {
    filer.writeInt32(1);
    filer.writeSoftPointerId(AcDbObjectId::kNull);
    filer.writeVector3d(AcGeVector3d(0, 3, 0));
    filer.writeDouble(r.blockAngle);
  } else {
    filer.writeVector3d(AcGeVector3d(0, 3, 0));
  }
  // The count is written as given, even if negative; the loops below then write nothing, which is
  // how the malformed record with -3 is made.
  filer.writeInt32(r.dims);
  for (int i = 0; i < r.dims; ++i) filer.writeVector3d(AcGeVector3d(i + 1.0, 0.5, 0));
  // The show switches follow as a second run after all vectors, not in pairs with them. With two
  // dimensions this writes 1, 0.
  if (v > 118)
    for (int i = 0; i < r.dims; ++i) filer.writeInt32(i == 1 ? 0 : 1);
  if (v >= 102) filer.writeInt32(1);
  // Only versions 102 to 105 hold this vector. Its value is checked nowhere, but a reader that
  // fails to skip it would misread everything behind it.
  if (v >= 102 && v <= 105) filer.writeVector3d(AcGeVector3d(9, 9, 9));
  if (v >= 200) {
    filer.writeSoftPointerId(r.mark);
    filer.writeHardPointerId(r.style);
  }
  if (v >= 300) filer.writeSoftPointerId(r.setOfBars);
  if (v >= 400) {
    filer.writeDouble(2.0);
    // The end marker sits here for 400 to 899 only. Entry 0 is set, whereas the view block of
    // later records sets entry 1, so a test can tell which place was read.
    if (v < 900) {
      VLT_CEndMarker marker;
      marker.setEntry(0, 1);
      marker.dwgOutFields(&filer);
    }
    filer.writeInt16(3);
    filer.writeInt16(-1);
    filer.writeDouble(0.1);
    filer.writeDouble(0.2);
    filer.writeInt32(1);
  }
  if (v >= 700) {
    filer.writeInt32(VLT_CNBEnums::kPosType);
    // An empty 3D bar, so that numVerts and the drawing data stay with the polyline.
    AcGePolyline3d empty;
    AcGeDwgIO::outFields(&filer, empty);
  }
  if (v >= 703) filer.writeInt32(1);
  if (v >= 900) {
    filer.writeString(AcString(L"Stage 9"));
    filer.writeInt16(6);
    // The creating version 950 differs from each record version used in the tests, so it cannot be
    // mistaken for the record's own number.
    filer.writeInt32(950);
  }
  if (v >= 1102) {
    VLT_CBarEndDefAcad def;
    // Only the start gets a hook; the end keeps what a new definition holds.
    def.setStart(std::make_unique<VLT_CStandardHookBarEnd>(VLT_CBarEnd::kHookCounterClockwise, 0.1));
    def.dwgOutFields(&filer);
  }
  if (v >= 1105) {
    // Shown and offset of each end; the rotation came with 1200.
    vlt::serialization::AcadDWGIOutArchive archive(filer);
    // Start is written first as shown, then end as hidden, so showEnd is false exactly from 1105
    // on.
    for (bool shown : {true, false}) {
      archive & shown & AcGeVector2d(0, 0);
      if (v >= 1200) archive & 0.0;
    }
  }
  if (v >= 1200) {
    filer.writeHardPointerId(AcDbObjectId::kNull);
    filer.writeHardPointerId(AcDbObjectId::kNull);
  }
  // The chunk points straight at the four bytes of r.reestablish without copying them; the cast is
  // needed because the buffer pointer of ads_binary is not const.
  ads_binary chunk{4, reinterpret_cast<char*>(const_cast<Adesk::Int32*>(&r.reestablish))};
  filer.writeBChunk(chunk);
  filer.writeInt32(VLT_CViewObject::kEndMarker);
}

TEST_F(BMViewRecord, OlderRecordsReadWithTheirDefaults) {
  // Plain test views serve as style and set of bars, because only their ids are compared.
  const AcDbObjectId style = add(new TestView());
  const AcDbObjectId sob = add(new TestView());
  for (Adesk::Int32 version :
       {101, 105, 106, 112, 118, 119, 200, 300, 400, 700, 703, 800, 900, 1101, 1102, 1105, 1200}) {
    SCOPED_TRACE(version);
    BinaryDwgFiler filer;
    // The list of versions takes both sides of several limits, such as 105 and 106, 118 and 119 or
    // 1101 and 1102, where a wrong comparison in the reader would show.
    OldRecord r{version};
    r.style = style;
    r.setOfBars = sob;
    r.reestablish = 0;  // no hook conversion here
    writeOldBMView(filer, r);
    filer.rewind();
    VLT_CRcBMView back;
    ASSERT_EQ(back.dwgInFields(&filer), Acad::eOk);
    EXPECT_TRUE(filer.atEnd()) << "everything written is read";
    EXPECT_TRUE(back.getPtInsert().isEqualTo(AcGePoint3d(7, 8, 0)));
    EXPECT_TRUE(back.getBMViewDataId(AcDbObjectId::kNull).getVecToBlock().isEqualTo(AcGeVector3d(0, 3, 0)));
    ASSERT_EQ(back.getVecDimValues().size(), 2u);
    EXPECT_TRUE(back.getVecDimValues()[1].m_PosLegDim.isEqualTo(AcGeVector3d(2, 0.5, 0)));
    EXPECT_EQ(back.getVecDimValues()[1].m_ShowDim, version >= 119 ? 0 : 1) << "all shown before 119";
    EXPECT_EQ(back.getMirrorFlag(), version >= 102 ? 1 : 0);
    EXPECT_EQ(back.getRcStyleId(), style) << "in the view block before 200";
    EXPECT_EQ(back.getSetOfBarId(), version >= 300 ? sob : AcDbObjectId::kNull);
    EXPECT_EQ(back.getScaleFactorRaw(), version >= 400 ? 2.0 : 1.0);
    EXPECT_EQ(back.getEndMarker().getEntry(0), version >= 400 && version < 900 ? 1 : 0)
        << "the end marker between scale and symbols from 400 to 899";
    EXPECT_EQ(back.getEndMarker().getEntry(1), version >= 900 ? 1 : 0) << "in the view block from 900";
    EXPECT_EQ(back.getCapped(1), version >= 400 ? 0.2 : 0.0);
    EXPECT_EQ(back.getSMMBView(), version >= 700 ? VLT_CNBEnums::kPosType : VLT_CNBEnums::kPosTypeSize);
    EXPECT_EQ(back.getShowAddition(), version >= 703 ? 1 : 0);
    EXPECT_EQ(back.getCreateVersion(), version >= 900 ? 950 : 0);
    EXPECT_EQ(back.getSoCAddNumber(), 0) << "a copy keeps no stage number";
    EXPECT_EQ(back.barEndDefConst().getStart().isHook(), version >= 1102);
    EXPECT_EQ(back.barEndDimSpec().showEnd(), version < 1105);
    // Reading a record below 113 puts the view on a static list. It stays at 1 and does not grow
    // over the versions because back is destroyed at the end of each pass and takes itself off.
    EXPECT_EQ(VLT_CRcBMView::bmCorrDimLength(), version < 113 ? 1 : 0) << "old dimensions wait";
  }
  EXPECT_EQ(VLT_CRcBMView::bmCorrDimLength(), 0) << "views that go leave the list";
}

TEST_F(BMViewRecord, TheStageIsFiledByNameAndAnUnknownOneIsAdded) {
  VLT_CSoCList& stages = *VLT_CRcParam::instanceNc(db.get())->getSoCListNc();
  // An existing stage makes sure the new name gets an id of its own and is not matched to whatever
  // stage is already there.
  const int first = stages.add(L"Bauteil 1", 2);
  BinaryDwgFiler filer;
  // Version 1200 is past 900, so this record carries the stage name "Stage 9", which the drawing
  // does not have yet.
  writeOldBMView(filer, OldRecord{1200});
  filer.rewind();
  VLT_CRcBMView back;
  ASSERT_EQ(back.dwgInFields(&filer), Acad::eOk);
  const int added = stages.getId(L"Stage 9");
  ASSERT_GE(added, 0) << "the name is added to the drawing's stages";
  EXPECT_EQ(stages.getMultiplier(added), 1);
  EXPECT_NE(added, first);

  VLT_CRcBMView stageView(nullptr, VLT_CViewObject::kSoC_BM);
  // The id is set here, but the file form carries the name; reading looks the name up in the same
  // drawing and must come back to the same id.
  stageView.setSoCId(first);
  const auto through = throughDwg(stageView, AcDb::kFileFiler);
  EXPECT_EQ(through->getSoCId(), first) << "a known name gives its id";
  VLT_CRcBMView none(nullptr, VLT_CViewObject::kSoC_BM);
  const auto empty = throughDwg(none, AcDb::kFileFiler);
  EXPECT_EQ(empty->getSoCId(), -1) << "an empty name is no stage";
}

TEST_F(BMViewRecord, ConversionsAfterReading) {
  // Hooks kept in the polyline of records before 1102: the hook legs go
  // from the polyline and their dimensions into the bar-end dimensions.
  const AcDbObjectId markId = addMark({}, L"1", VLT_CNBEnums::kB4);
  {
    // The block closes the bar mark again before any view is read, since an object open for write
    // cannot be opened by the conversion.
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    VLT_CHookValues hooks;
    hooks.m_StartType = 1;
    hooks.m_EndType = 1;
    mark->getGeoDataNc().setHookValues(hooks);
    mark->barEndDef().setStart(std::make_unique<VLT_CStandardHookBarEnd>(VLT_CBarEnd::kHookCounterClockwise, 0.1));
  }
  struct Case {
    const char* what;
    int dims;
    AcDb::FilerType type;
    Adesk::Int32 version;
    std::size_t dimsLeft;
    bool startShown, endShown;
  };
  // In the first case the values are (1, 0.5), (2, 0.5) and (3, 0.5), with the second hidden. The
  // start takes the first and stays shown, the end takes the second, the last but one, with its
  // cleared switch, and one value is left.
  for (const Case& c : {Case{"B4: start and the last but one", 3, AcDb::kFileFiler, 1101, 1, true, false},
                        Case{"B4 with one value: no end step", 1, AcDb::kFileFiler, 1101, 0, true, false},
                        Case{"not the file filer", 3, AcDb::kUndoFiler, 1101, 3, true, true},
                        Case{"from 1102 on the hooks are bar ends", 3, AcDb::kFileFiler, 1102, 3, true, true}}) {
    SCOPED_TRACE(c.what);
    BinaryDwgFiler filer(c.type);
    OldRecord r{c.version, markId};
    r.dims = c.dims;
    r.extraVertices = 2;
    writeOldBMView(filer, r);
    filer.rewind();
    VLT_CRcBMView back;
    ASSERT_EQ(back.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(back.getVecDimValues().size(), c.dimsLeft);
    EXPECT_EQ(back.barEndDimSpec().showStart(), c.startShown);
    EXPECT_EQ(back.barEndDimSpec().showEnd(), c.endShown);
    const bool converted = c.type == AcDb::kFileFiler && c.version < 1102;
    // The qualified call counts the polyline's own vertices; the view's numVerts can answer for
    // the 3D bar instead. Four vertices become two once both hook legs are gone.
    EXPECT_EQ(back.AcDbPolyline::numVerts(), converted ? 2u : 4u) << "the hook legs leave the polyline";
    // With a single dimension there is no last but one value, so the end offset is only checked
    // for three.
    if (converted && c.dims == 3) {
      EXPECT_TRUE(back.barEndDimSpec().dimSpecStart().offset().isEqualTo(AcGeVector2d(-1, -0.5)));
      EXPECT_TRUE(back.barEndDimSpec().dimSpecEnd().offset().isEqualTo(AcGeVector2d(2, -0.5)))
          << "the last but one value";
    }
  }

  // The block angle of a single null-viewport entry goes to the view.
  for (double angle : {0.5, 1e-10}) {
    BinaryDwgFiler filer;
    OldRecord r{1200};
    r.blockAngle = angle;
    writeOldBMView(filer, r);
    filer.rewind();
    VLT_CRcBMView back;
    ASSERT_EQ(back.dwgInFields(&filer), Acad::eOk);
    // The 0.1 here only tells the two loop values apart and is not the limit used by the
    // conversion.
    EXPECT_DOUBLE_EQ(back.getAngle(), angle > 0.1 ? 1.0 : 0.5);
    EXPECT_EQ(back.getBMViewDataId(AcDbObjectId::kNull).getAngle4Block(), angle > 0.1 ? 0.0 : angle);
  }
}

TEST_F(BMViewRecord, NewerMalformedAndMistypedRecords) {
  {
    BinaryDwgFiler filer;
    // One above the newest version known here. All conditions in the writer are open upwards, so
    // the content equals a 1200 record and the number alone causes the refusal.
    writeOldBMView(filer, OldRecord{1201});
    filer.rewind();
    VLT_CRcBMView back;
    EXPECT_EQ(back.dwgInFields(&filer), Acad::eMakeMeProxy);
    EXPECT_TRUE(back.getVecDimValues().empty()) << "nothing more is read";
  }
  {
    BinaryDwgFiler filer;
    OldRecord r{1200};
    // No vectors or switches are written for this count, so the reader must stop at the number
    // itself.
    r.dims = -3;
    writeOldBMView(filer, r);
    filer.rewind();
    VLT_CRcBMView back;
    EXPECT_EQ(back.dwgInFields(&filer), Acad::eDwgReadFailed) << "a negative count";
  }
  {
    // More dimensions claimed than the record holds.
    BinaryDwgFiler claimed;
    writeOldView(claimed, 1200, true, AcDbObjectId::kNull, AcDbObjectId::kNull);
    // No block entries, so the next integer is the dimension count: fifty million are claimed and
    // one vector follows. Reading must end with an error, and not even that one vector may stay in
    // the list.
    claimed.writeInt32(0);
    claimed.writeInt32(50000000);
    claimed.writeVector3d(AcGeVector3d(1, 1, 1));
    claimed.rewind();
    VLT_CRcBMView back;
    EXPECT_EQ(back.dwgInFields(&claimed), Acad::eDwgReadFailed);
    EXPECT_TRUE(back.getVecDimValues().empty());
  }
  // DXF: an item of another kind ends the record and keeps the member.
  std::unique_ptr<VLT_CRcBMView> view(filledView());
  MemoryDxfFiler dxf;
  ASSERT_EQ(view->dxfOutFields(&dxf), Acad::eOk);
  bool atSubclass = false;
  for (auto& item : dxf.items()) {
    if (item.code == 100 && item.text == L"VLT_CRcBMView") atSubclass = true;
    // Group 40 also occurs in other classes' data, hence the subclass check; within the view's
    // part 1.5 is compared exactly, as it was stored from the same literal.
    if (atSubclass && item.code == 40 && item.real[0] == 1.5) {  // the scale factor
      item = vlt::host::DxfItem::makeText(1, L"not a number");
      break;
    }
  }
  dxf.rewindFiler();
  VLT_CRcBMView back;
  // 4.0 is neither the default 1.0 nor the filed 1.5, so the final check tells a kept member from
  // a reset or read one.
  back.setScaleFactor(4.0);
  EXPECT_NE(back.dxfInFields(&dxf), Acad::eOk);
  EXPECT_EQ(back.getScaleFactorRaw(), 4.0);
}

}  // namespace
}  // namespace vlt::rebar::testing

namespace vlt::rebar::testing {
namespace {

TEST_F(BMViewRecord, OldDimensionsAreCorrectedFromTheirBarMark) {
  VLT_CRcBMView::bmCorrDim();
  EXPECT_EQ(VLT_CRcBMView::bmCorrDimLength(), 0) << "an empty list does nothing";

  // Two views of one bar mark along x: a leg's text is taken relative to
  // the middle of the leg (1, 0).
  const auto along = [&](VLT_CViewObject::ViewType type) {
    // The legs run from 0 to 2 and from 2 to 4 on the x axis, both of length 2, so half a leg is
    // (1, 0) for either of them.
    auto* v = new VLT_CRcBMView(nullptr, type);
    v->reset(Adesk::kFalse, 0);
    v->addVertexAt(0, AcGePoint2d(0, 0));
    v->addVertexAt(1, AcGePoint2d(2, 0));
    v->addVertexAt(2, AcGePoint2d(4, 0));
    return add(v);
  };
  const AcDbObjectId main = along(VLT_CViewObject::kOrig_BM);
  const AcDbObjectId copy = along(VLT_CViewObject::kCopy_BM);
  const AcDbObjectId lone = along(VLT_CViewObject::kCopy_BM);
  const AcDbObjectId mark = addMark({main, copy}, L"1", VLT_CNBEnums::kNoCode);
  {
    Open<VLT_CBarMark> m(mark, AcDb::kForWrite);
    // A reference into the bar mark's own data; it is only valid while m is open, which the block
    // ensures.
    auto& dims = m->getDimDataNc().getVecDimValuesNc();
    dims.resize(2);
    dims[0].m_PosLegDim = AcGeVector3d(0.5, 0.5, 0);
    dims[1].m_PosLegDim = AcGeVector3d(1, 1, 0);
    dims[1].m_ShowDim = 0;
  }
  {
    Open<VLT_CRcBMView> m(main, AcDb::kForWrite);
    m->setBarMarkId(mark);
    Open<VLT_CRcBMView> c(copy, AcDb::kForWrite);
    c->setBarMarkId(mark);
    // This view has one dimension of its own against two in the bar mark, to show that its own
    // count is kept and its own offset is added.
    c->getVecDimValuesNc().resize(1);
    c->getVecDimValuesNc()[0].m_PosLegDim = AcGeVector3d(0.1, 0, 0);
    Open<VLT_CRcBMView> l(lone, AcDb::kForWrite);
    // The static list is filled by hand with plain pointers, in place of reading old records. The
    // block ends before the correction runs, so that it finds views and mark closed.
    auto& list = VLT_CRcBMView::getStaticBMViewsCorrDim();
    list = {m.ptr, l.ptr, c.ptr};  // the view without bar mark is passed over
  }
  VLT_CRcBMView::bmCorrDim();
  EXPECT_EQ(VLT_CRcBMView::bmCorrDimLength(), 0);
  {
    Open<VLT_CRcBMView> m(main);
    ASSERT_EQ(m->getVecDimValues().size(), 2u) << "an empty view takes the bar mark's";
    // Half a leg is taken off each offset: (0.5, 0.5) - (1, 0) gives (-0.5, 0.5), and (1, 1) - (1,
    // 0) gives (0, 1).
    EXPECT_TRUE(m->getVecDimValues()[0].m_PosLegDim.isEqualTo(AcGeVector3d(-0.5, 0.5, 0)));
    EXPECT_TRUE(m->getVecDimValues()[1].m_PosLegDim.isEqualTo(AcGeVector3d(0, 1, 0)));
    Open<VLT_CRcBMView> c(copy);
    ASSERT_EQ(c->getVecDimValues().size(), 1u);
    // (0.5, 0.5) - (1, 0) + (0.1, 0) gives (-0.4, 0.5). The copy comes after the main view in the
    // list, so the bar mark's offsets must still have been there for it.
    EXPECT_TRUE(c->getVecDimValues()[0].m_PosLegDim.isEqualTo(AcGeVector3d(-0.4, 0.5, 0))) << "its own added";
  }
  Open<VLT_CBarMark> m(mark);
  const auto& dims = m->getDimData().getVecDimValues();
  ASSERT_EQ(dims.size(), 2u);
  // The offsets have moved into the views. If they stayed in the bar mark, a later correction
  // would add them again.
  EXPECT_TRUE(dims[0].m_PosLegDim.isZeroLength() && dims[1].m_PosLegDim.isZeroLength()) << "cleared once";
  EXPECT_EQ(dims[1].m_ShowDim, 0) << "the switches stay";
}

}  // namespace
}  // namespace vlt::rebar::testing
