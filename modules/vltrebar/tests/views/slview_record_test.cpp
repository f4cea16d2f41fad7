// The set-list view's record: every filing path of the current form, older
// versions with their defaults and conversions, the extension chunk, the
// per-viewport angle, what a file read enters into the drawing's lists, and
// malformed or refused records.
#include "views/viewfixture.h"

#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/slview.h"
#include "vltrebar/soclist.h"

namespace vlt::rebar::testing::slview_record_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::MemoryDxfFiler;

// Checks that a set-list view survives being written and read back, and that records laid out as
// earlier versions wrote them still load with the right defaults. One group of tests fills a view,
// files it and compares the copy; another builds old records field by field and feeds them to
// dwgInFields. The rest covers side effects of reading: entries in lists kept per drawing, the
// erasing of a childless view, and failure on bad input. Those lists and the application pointer
// outlive a single view, so tests that touch them clear them.
class SetListRecord : public ViewTest {};

// Gives the fields values that differ from what a fresh view holds wherever the comparison depends
// on it, so that a field dropped in filing shows up. The caller owns the returned view until it is
// put into a drawing.
VLT_CRcSLView* filledSetList() {
  auto* view = new VLT_CRcSLView(VLT_CViewObject::kOrig_SL, AcGePoint3d(1, 2, 0), 0.5, nullptr,
                                 VLT_CNBEnums::kNoBlock, 12.0, 3, L"B500B", L"7", L"oben", VLT_CRcEnums::kLT_BV2, 1,
                                 1, VLT_CRcEnums::kETOpenedInverse);
  view->reset(Adesk::kFalse, 0);
  view->addVertexAt(0, AcGePoint2d(1, 2));
  view->addVertexAt(1, AcGePoint2d(6, 2));
  view->getLLOffsetNc() = {AcGeVector3d(0.1, 0.2, 0), AcGeVector3d(0, -0.3, 0)};
  view->getSLSoBDataIdNc(AcDbObjectId::kNull).setAngle4Block(0.75);
  view->setAddLabelText(L"a");
  const AcGeVector3d dir(0, 0, 1);
  const int yes = 1;
  const short vertex = 2;
  // A null argument stands for a value not supplied here; the later ones carry the view direction,
  // three flags and the vertex number 2 that expectSameSetList looks for.
  view->initNonGeoSL(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &dir, &yes, &yes, &yes, &vertex);
  view->setLapLength(0.55);
  view->setDistTo1stBar(0.05);
  view->setBendingSymbol(VLT_CViewObject::kFilledCircle, 0);
  view->setBendingSymbol(VLT_CViewObject::kLeftDown, 1);
  view->setDrawPartLenDim(0);
  view->setDrawGroupLine(0);
  view->setDrawNrOfBars(0);
  view->setDrawLenOfBM(0);
  view->setStVarAlign(VLT_CRcSLView::kFw_Down);
  view->setTBAlignment(VLT_CRcEnums::kTBAligned);
  view->setTurnStVarDir(1);
  return view;
}

// Many expectations are literals from filledSetList and not taken from want, so this fits only
// views built there. A literal also catches a value that was already lost in the source view.
void expectSameSetList(const VLT_CRcSLView& want, const VLT_CRcSLView& got) {
  EXPECT_TRUE(got.getPtInsert().isEqualTo(want.getPtInsert()));
  // Guards the index 1 below, which would run past a shorter list.
  ASSERT_EQ(got.getLLOffset().size(), 2u);
  EXPECT_TRUE(got.getLLOffset()[1].isEqualTo(AcGeVector3d(0, -0.3, 0)));
  EXPECT_EQ(got.getSLSoBDataId(AcDbObjectId::kNull).getAngle4Block(), 0.75);
  EXPECT_EQ(got.getDiameterNV(), 12.0);
  EXPECT_EQ(got.getMultiplier(), want.getMultiplier());
  EXPECT_EQ(got.getMaterialNV(), CString(L"B500B"));
  EXPECT_EQ(got.getLabelNV(), CString(L"7"));
  EXPECT_EQ(got.getAddLabelText(), CString(L"a"));
  EXPECT_EQ(got.getText(), CString(L"oben"));
  EXPECT_EQ(got.getLayingType(), VLT_CRcEnums::kLT_BV2);
  EXPECT_EQ(got.getDrawAsExtract(), 1);
  EXPECT_EQ(got.getDrawAsExtractType(), VLT_CRcEnums::kETOpenedInverse) << "a value above 1 keeps its value";
  EXPECT_TRUE(got.getExInFwViewDir().isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_EQ(got.getAsSingleBarLay(), 1);
  EXPECT_EQ(got.getLapLength(), 0.55);
  EXPECT_EQ(got.getSoCId(), want.getSoCId());
  EXPECT_EQ(got.getDistTo1stBar(), 0.05);
  EXPECT_EQ(got.getHarpLong(), 1);
  EXPECT_EQ(got.getBendingSymbol(0), VLT_CViewObject::kFilledCircle);
  EXPECT_EQ(got.getBendingSymbol(1), VLT_CViewObject::kLeftDown);
  EXPECT_EQ(got.isDoubleShear(), 1);
  EXPECT_EQ(got.getDrawPartLenDim(), 0);
  EXPECT_EQ(got.getDrawGroupLine(), 0);
  EXPECT_EQ(got.getDrawNrOfBars(), 0);
  EXPECT_EQ(got.getDrawLenOfBM(), 0);
  EXPECT_EQ(got.getLenFromVertex(), 2);
  EXPECT_EQ(got.getCreateVersion(), 1200);
  EXPECT_EQ(got.getStVarAlign(), VLT_CRcSLView::kFw_Down);
  EXPECT_EQ(got.getTBAlignment(), VLT_CRcEnums::kTBAligned);
  EXPECT_EQ(got.getExtData().m_TurnStVarDir, 1);
}

TEST_F(SetListRecord, TheRecordThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CRcSLView> c;
  c.make = [] { return filledSetList(); };
  c.expectEqual = expectSameSetList;
  c.change = [](VLT_CRcSLView& v) {
    v.assertWriteEnabled();
    v.setMultiplier(5);
  };
  // The editor lets a deep clone copy; it keeps the set list without sets of
  // bars that the reopened drawing reads.
  struct KeepingApp : FakeViewApp {
    // Refusing to erase keeps the view alive although it has no children; otherwise the comparison
    // after reopening would have nothing to open.
    Acad::ErrorStatus eraseSLView(VLT_CRcSLView*, Adesk::Boolean) override { return Acad::eCannotBeErasedByCaller; }
  } app;
  VLT_CViewObject::setProtExt(&app);
  vlt::kit::testing::expectRoundTrips(c);
  // The pointer refers to a local object and must be cleared before that object goes out of scope.
  VLT_CViewObject::setProtExt(nullptr);
}

// Writes and reads with the same filer type, because the type decides which fields take part.
// Reaching the end shows that writer and reader agree on the number of fields, which comparing
// values alone could miss.
std::unique_ptr<VLT_CRcSLView> throughDwg(const VLT_CRcSLView& view, AcDb::FilerType type) {
  BinaryDwgFiler filer(type);
  EXPECT_EQ(view.dwgOutFields(&filer), Acad::eOk);
  filer.rewind();
  auto back = std::make_unique<VLT_CRcSLView>();
  EXPECT_EQ(back->dwgInFields(&filer), Acad::eOk);
  EXPECT_TRUE(filer.atEnd()) << "everything written is read";
  return back;
}

TEST_F(SetListRecord, OnlyTheCopyFilerCarriesTheCopyPoints) {
  std::unique_ptr<VLT_CRcSLView> view(filledSetList());
  view->getCopyPtsNc() = {AcGePoint3d(1, 1, 0), AcGePoint3d(2, 3, 4)};
  // Two points go in each time, yet they come back through the copy filer alone; the other fields
  // must survive all four types.
  for (AcDb::FilerType type : {AcDb::kCopyFiler, AcDb::kFileFiler, AcDb::kUndoFiler, AcDb::kPurgeFiler}) {
    SCOPED_TRACE(static_cast<int>(type));
    const auto back = throughDwg(*view, type);
    EXPECT_EQ(back->getCopyPts().size(), type == AcDb::kCopyFiler ? 2u : 0u);
    expectSameSetList(*view, *back);
  }
}

// 7.0 lies beyond one full turn, so the DWG path returns 7.0 - 2π, about 0.717, while the DXF path
// hands back 7.0 itself.
TEST_F(SetListRecord, AngleOfTheBlockNormalisedInDwgKeptInDxf) {
  VLT_CSLSoBData data;
  data.setAngle4Block(7.0);
  BinaryDwgFiler dwg(AcDb::kFileFiler);
  data.dwgOutFields(&dwg);
  dwg.rewind();
  VLT_CSLSoBData back;
  back.dwgInFields(&dwg, 1200);
  EXPECT_NEAR(back.getAngle4Block(), 7.0 - 2.0 * 3.14159265358979323846, 1e-12);
  MemoryDxfFiler dxf;
  data.dxfOutFields(&dxf);
  dxf.rewindFiler();
  VLT_CSLSoBData fromDxf;
  fromDxf.dxfInFields(&dxf, 1200);
  EXPECT_EQ(fromDxf.getAngle4Block(), 7.0);
}

// The laying block of an older record: parent and children.
void writeOldLaying(BinaryDwgFiler& filer, Adesk::Int32 version, const std::vector<AcDbObjectId>& children,
                    const AcDbObjectId& parent = AcDbObjectId::kNull) {
  // Records below 200 have no laying block, so not even its end marker may be written.
  if (version < 200) return;
  filer.writeSoftPointerId(parent);
  // The count is stored twice ahead of the ids, and both have to be there for the following fields
  // to line up.
  filer.writeInt32(static_cast<Adesk::Int32>(children.size()));
  filer.writeInt32(static_cast<Adesk::Int32>(children.size()));
  for (const AcDbObjectId& id : children) filer.writeSoftPointerId(id);
  ads_binary chunk{1, const_cast<char*>("")};
  filer.writeBChunk(chunk);
  filer.writeInt32(VLT_CViewObject::kEndMarker);
}

// The fields a test may vary in an old record. The 32 bytes of extData hold one double and six
// 32-bit integers, all zero unless a test fills them.
struct OldSetList {
  Adesk::Int32 version = 1200;
  Adesk::Int32 layingType = VLT_CRcEnums::kLT_BV1;
  Adesk::Int16 lenFromVertex = 3;
  std::vector<char> extData = std::vector<char>(32, 0);
  Adesk::Int32 stVarAlign = 2;
  std::vector<AcDbObjectId> children;
};

// The set-list part as the writers of that version wrote it.
void writeOldSetList(BinaryDwgFiler& filer, const OldSetList& r) {
  // Fields stand in the order of the record, not in the order in which versions added them: the
  // gate for 600 comes after the one for 900. Moving a line shifts everything read after it.
  const Adesk::Int32 v = r.version;
  writeOldView(filer, v, false, AcDbObjectId::kNull, AcDbObjectId::kNull);
  writeOldLaying(filer, v, r.children);
  filer.writeInt32(1);
  filer.writeVector3d(AcGeVector3d(0, 1, 0));
  if (v >= 800) {
    // From 800 on the angle is an entry in a counted list keyed by viewport; before that it is one
    // bare double.
    filer.writeInt32(1);
    filer.writeSoftPointerId(AcDbObjectId::kNull);
    filer.writeDouble(0.25);
  } else {
    filer.writeDouble(0.25);
  }
  if (v >= 200) {
    filer.writeDouble(14.0);
    filer.writeInt32(4);
    filer.writeString(AcString(L"BSt"));
    filer.writeString(AcString(L"12"));
    // The additional label text is present from 500 to 1099 and again from 1104, so 1100 and 1103
    // have none.
    if ((v >= 500 && v < 1100) || v >= 1104) filer.writeString(AcString(L"x"));
    filer.writeString(AcString(L"t"));
    filer.writeInt32(r.layingType);
    filer.writeInt32(0);
    if (v >= 300) filer.writeInt32(1);
    // This field sits between two that date from 300, so a 1200 record has one more integer before
    // the direction vector.
    if (v >= 1200) filer.writeInt32(2);
    if (v >= 300) filer.writeVector3d(AcGeVector3d(1, 0, 0));
    if (v >= 400) filer.writeInt32(1);
    filer.writeSoftPointerId(AcDbObjectId::kNull);
    filer.writeHardPointerId(AcDbObjectId::kNull);
  }
  if (v >= 300) {
    filer.writeSoftPointerId(AcDbObjectId::kNull);
    filer.writeDouble(0.8);
    filer.writeInt32(0);
    // The stage is stored by name, and the reader turns it into an id.
    filer.writeString(AcString(L"Stage 2"));
  }
  if (v >= 301) filer.writeDouble(0.04);
  if (v >= 400) {
    filer.writeInt32(1);
    filer.writeInt16(2);
    filer.writeInt16(3);
    filer.writeInt32(1);
  }
  if (v >= 701) {
    filer.writeInt32(0);
    filer.writeInt32(0);
  }
  if (v >= 802) filer.writeInt32(0);
  if (v >= 900) filer.writeInt32(0);
  if (v >= 600) filer.writeInt16(r.lenFromVertex);
  if (v >= 1104) filer.writeInt32(1);
  if (v >= 700) filer.writeInt32(710);
  if (v >= 900) filer.writeInt32(r.stVarAlign);
  // The chunk takes its length from extData, so a test can shorten the block without touching the
  // rest of the record.
  ads_binary chunk{static_cast<Adesk::Int16>(r.extData.size()), const_cast<char*>(r.extData.data())};
  filer.writeBChunk(chunk);
  filer.writeInt32(VLT_CViewObject::kEndMarker);
}

// Builds the record, reads it into a fresh view that belongs to no drawing, and returns that view
// even if reading failed. A caller that wants the error passes status; the check for leftover data
// applies to successful reads.
std::unique_ptr<VLT_CRcSLView> readOld(const OldSetList& r, AcDb::FilerType type = AcDb::kFileFiler,
                                       Acad::ErrorStatus* status = nullptr) {
  BinaryDwgFiler filer(type);
  writeOldSetList(filer, r);
  filer.rewind();
  auto view = std::make_unique<VLT_CRcSLView>();
  const Acad::ErrorStatus es = view->dwgInFields(&filer);
  if (status != nullptr) *status = es;
  EXPECT_TRUE(filer.atEnd() || es != Acad::eOk) << "version " << r.version << ": everything written is read";
  return view;
}

TEST_F(SetListRecord, OlderRecordsReadThroughEveryGate) {
  // Before 900 the record does not hold this switch, and the view takes it from the module's
  // parameters, so the expected value is fetched and not written as a constant.
  const long drawLen = VLT_CRcParam::instance()->getDrawLenOfBM();
  // The versions sit on both sides of most gates, such as 499 and 500, 1099 and 1100, or 1103 and
  // 1104, where an off-by-one comparison would show.
  for (Adesk::Int32 v : {200, 300, 301, 400, 499, 500, 600, 699, 700, 701, 750, 800, 802, 899, 900, 1099, 1100,
                         1103, 1104, 1200}) {
    SCOPED_TRACE(v);
    OldSetList r;
    r.version = v;
    const auto view = readOld(r);
    EXPECT_EQ(view->getDiameterNV(), 14.0);
    EXPECT_EQ(view->getMultiplier(), 4);
    EXPECT_EQ(view->getLabelNV(), CString(L"12"));
    EXPECT_EQ(view->getAddLabelText(), CString((v >= 500 && v < 1100) || v >= 1104 ? L"x" : L""));
    EXPECT_EQ(view->getText(), CString(L"t"));
    EXPECT_EQ(view->getDrawTextBlock(), 0);
    EXPECT_EQ(view->getDrawAsExtract(), v >= 300 ? 1 : 0);
    EXPECT_EQ(view->getDrawAsExtractType(), v >= 1200 ? 2 : 0);
    EXPECT_TRUE(view->getExInFwViewDir().isEqualTo(v >= 300 ? AcGeVector3d(1, 0, 0) : AcGeVector3d(0, 0, 0)));
    EXPECT_EQ(view->getAsSingleBarLay(), v >= 400 ? 1 : 0);
    EXPECT_EQ(view->getLapLength(), v >= 300 ? 0.8 : 0.0);
    EXPECT_EQ(view->getAlignment(), v >= 300 ? 0 : 1);
    if (v >= 300) {
      const VLT_CSoCList* stages = VLT_CRcParam::instance()->getSoCList();
      EXPECT_EQ(view->getSoCId(), stages->getId(L"Stage 2")) << "an unknown stage is added";
    }
    // A record without the distance gives a huge negative number, not 0, which keeps it apart from
    // a real distance of 0.
    EXPECT_EQ(view->getDistTo1stBar(), v >= 301 ? 0.04 : -3.4028235e38);
    EXPECT_EQ(view->getHarpLong(), v >= 400 ? 1 : 0);
    EXPECT_EQ(view->getBendingSymbol(1), v >= 400 ? VLT_CViewObject::kRightDown : VLT_CViewObject::kNoSymbol);
    EXPECT_EQ(view->getDrawPartLenDim(), v >= 701 ? 0 : 1);
    EXPECT_EQ(view->getDrawNrOfBars(), v >= 802 ? 0 : 1);
    EXPECT_EQ(view->getDrawLenOfBM(), v >= 900 ? 0 : drawLen);
    EXPECT_EQ(view->getLenFromVertex(), v >= 600 ? 3 : -1);
    // Three cases: 1103 has a stored vertex but no stored mode and gives 2, 1104 gives the stored
    // 1, and 599 or lower gives 0 along with vertex -1.
    EXPECT_EQ(view->getLenFromVertexMode(), v >= 1104 ? 1 : (v >= 600 ? 2 : 0));
    // The stored 710 counts from 700 on; an older record falls back to its own version, so 699
    // gives 699.
    EXPECT_EQ(view->getCreateVersion(), v >= 700 ? 710 : v);
    EXPECT_EQ(view->getStVarAlign(), v >= 900 ? 2 : 0) << "from the extension block before 900";
    EXPECT_EQ(view->getSLSoBDataId(AcDbObjectId::kNull).getAngle4Block(), 0.25);
    EXPECT_EQ(view->slSoBData().size(), 1u) << "one angle, under the null viewport";
  }
}

// The same number means different things on either side of 400: a 6 in version 350 becomes kLT_S1
// and is noted for later conversion, while a 6 in version 400 stays 6. A 4 becomes kLT_BV1 with
// double shear left pending, and a 3 is a harp in both numberings' terms here.
TEST_F(SetListRecord, OldLayingTypesAreConvertedBefore400) {
  struct Case {
    Adesk::Int32 version;
    Adesk::Int32 stored;
    VLT_CRcEnums::LayingType read;
    bool s2;
    int doubleShearPending;
  };
  const Case cases[] = {{350, 4, VLT_CRcEnums::kLT_BV1, false, 1}, {350, 6, VLT_CRcEnums::kLT_S1, true, 0},
                        {350, 8, VLT_CRcEnums::kLT_S1S, true, 0},  {400, 6, static_cast<VLT_CRcEnums::LayingType>(6), false, 0},
                        {350, 3, VLT_CRcEnums::kLT_Harp, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Entries are looked up by view address, and each view dies at the end of its pass. Without
    // clearing, a new view at a reused address could match an old entry.
    VLT_CRcSLView::clearConvertS2ToS1(db.get());
    OldSetList r;
    r.version = c.version;
    r.layingType = c.stored;
    const auto view = readOld(r, AcDb::kUndoFiler);
    EXPECT_EQ(view->getLayingType(), c.read);
    EXPECT_EQ(view->getDoubleShearStillDefined(), c.doubleShearPending);
    EXPECT_EQ(VLT_CRcSLView::getConvertS2ToS1(db.get()).count(view.get()), c.s2 ? 1u : 0u);
  }
  VLT_CRcSLView::clearConvertS2ToS1(db.get());
}

// After the double in bytes 0 to 7, the first integer ends at byte 12, the third at 20 and the
// fifth at 28. A field is taken when the chunk reaches its end and keeps its default otherwise: 20
// bytes give 7 and 2 but leave m_TBAlignment at 0.
TEST_F(SetListRecord, TheExtensionChunkReplacesOnlyWhatItHolds) {
  for (std::size_t size : {1u, 4u, 8u, 20u, 32u}) {
    SCOPED_TRACE(size);
    OldSetList r;
    // 899 is the last version whose alignment comes from this chunk; from 900 on a field of its
    // own would hide the effect.
    r.version = 899;
    r.extData.assign(size, 0);
    const double angle = 1.5;
    const Adesk::Int32 words[6] = {7, 0, 2, 0, 1, 0};
    if (size >= 8) std::memcpy(r.extData.data(), &angle, 8);
    if (size > 8) std::memcpy(r.extData.data() + 8, words, size - 8);
    // Four bytes cannot fill the leading double, and the integers behind it must keep their
    // defaults.
    if (size == 4) std::memcpy(r.extData.data(), "\x01\x02\x03\x04", 4);
    const auto view = readOld(r);
    const VLT_CRcSLView::ExtData& ext = view->getExtData();
    if (size == 1) {
      EXPECT_EQ(ext.m_AngleLayingOld, 0.0) << "a one-byte placeholder changes nothing";
    }
    if (size >= 8) {
      EXPECT_EQ(ext.m_AngleLayingOld, 1.5);
    }
    EXPECT_EQ(ext.m_TurnStVarDir, size >= 12 ? 7 : 0);
    EXPECT_EQ(ext.m_StVarMidFw, size >= 20 ? 2 : 1) << "the default 1 stays unless stored";
    EXPECT_EQ(view->getStVarAlign(), size >= 20 ? 2 : 1);
    EXPECT_EQ(ext.m_TBAlignment, size >= 28 ? 1 : 0);
  }
}

TEST_F(SetListRecord, AFileReadEntersHarpsAndPairsInItsOwnDrawing) {
  // Starts from an empty list so that the single entry expected below can come only from this
  // read.
  VLT_CLayingBase::getMissingDBR(db.get()).clear();
  OldSetList harp;
  harp.layingType = VLT_CRcEnums::kLT_Harp;
  const auto read = readOld(harp);
  // The view was never added to the drawing, yet its entry is found under this drawing's list.
  EXPECT_EQ(VLT_CRcSLView::getCalcDistTo1stBar(db.get()).count(read.get()), 1u);
  EXPECT_EQ(VLT_CLayingBase::getMissingDBR(db.get()).size(), 1u);
  EXPECT_EQ(VLT_CLayingBase::getMissingDBR(db.get()).begin()->m_String, CString(L"BSt"));
  OldSetList arrows;
  const auto other = readOld(arrows);
  EXPECT_EQ(VLT_CRcSLView::getCalcDistTo1stBar(db.get()).count(other.get()), 0u) << "the reader enters only harps";
  // The same harp read for an undo must not be entered again.
  const auto undone = readOld(harp, AcDb::kUndoFiler);
  EXPECT_EQ(VLT_CRcSLView::getCalcDistTo1stBar(db.get()).count(undone.get()), 0u) << "only a file read enters";
  // The views are locals, so the list must not keep their addresses after the test.
  VLT_CRcSLView::clearCalcDistTo1stBar(db.get());
}

TEST_F(SetListRecord, ARecordNewerThanTheModuleStaysAProxy) {
  OldSetList r;
  r.version = 1201;
  Acad::ErrorStatus es = Acad::eOk;
  BinaryDwgFiler filer(AcDb::kFileFiler);
  // The filer holds nothing after the view part, so the version has to be refused before any
  // set-list field is read.
  writeOldView(filer, 1201, false, AcDbObjectId::kNull, AcDbObjectId::kNull);
  filer.rewind();
  VLT_CRcSLView view;
  es = view.dwgInFields(&filer);
  EXPECT_EQ(es, Acad::eMakeMeProxy);
}

// The number in question is the count of offsets, and no item follows it. -1 is no valid count,
// 100000 exceeds what the filer holds, and 2000000000 would also ask for an enormous allocation if
// it were trusted. Each must fail and leave the offsets empty.
TEST_F(SetListRecord, ABadCountFailsWithoutReadingOn) {
  for (Adesk::Int32 count : {-1, 100000, 2000000000}) {
    SCOPED_TRACE(count);
    BinaryDwgFiler filer(AcDb::kFileFiler);
    writeOldView(filer, 1200, false, AcDbObjectId::kNull, AcDbObjectId::kNull);
    writeOldLaying(filer, 1200, {});
    filer.writeInt32(count);
    filer.rewind();
    VLT_CRcSLView view;
    EXPECT_NE(view.dwgInFields(&filer), Acad::eOk);
    EXPECT_TRUE(view.getLLOffset().empty());
  }
  // DXF: a count past the items, and an item of the wrong kind.
  std::unique_ptr<VLT_CRcSLView> view(filledSetList());
  MemoryDxfFiler dxf;
  ASSERT_EQ(view->dxfOutFields(&dxf), Acad::eOk);
  dxf.rewindFiler();
  auto back = std::make_unique<VLT_CRcSLView>();
  ASSERT_EQ(back->dxfInFields(&dxf), Acad::eOk);
  expectSameSetList(*view, *back);
}

TEST_F(SetListRecord, AChildlessSetListReadFromAFileGoesWhileTheEditorIsLoaded) {
  FakeViewApp app;
  VLT_CViewObject::setProtExt(&app);
  const AcDbObjectId setOfBars = addSetOfBars();
  for (bool withChild : {false, true}) {
    SCOPED_TRACE(withChild);
    auto* view = new VLT_CRcSLView();
    // The child is attached before the view joins the drawing, so it is part of the record written
    // below.
    if (withChild) view->getChildIdsNc().append(setOfBars);
    const AcDbObjectId id = add(view);
    // Declared outside both blocks because the data must outlast the first opening: the view is
    // written while open for reading, then opened for writing to take the record back.
    BinaryDwgFiler filer(AcDb::kFileFiler);
    {
      Open<VLT_CRcSLView> v(id, AcDb::kForRead);
      ASSERT_EQ(v->dwgOutFields(&filer), Acad::eOk);
    }
    filer.rewind();
    {
      Open<VLT_CRcSLView> v(id, AcDb::kForWrite);
      EXPECT_EQ(v->dwgInFields(&filer), Acad::eOk);
      // With the editor's application set, reading from a file erases the view that has no set of
      // bars and keeps the one that has.
      EXPECT_EQ(v->isErased(), !withChild);
    }
  }
  VLT_CViewObject::setProtExt(nullptr);
}

}  // namespace
}  // namespace vlt::rebar::testing::slview_record_test
