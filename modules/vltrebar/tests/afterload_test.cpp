// The work after a drawing is read: faded-out bar marks told once, S2
// layings moved onto "_S2" copies of their styles, the changed calculation
// of distribution bars, and the editor application's callback interface.
#include "rebarfixture.h"
#include "stylerecords.h"

#include "db/dbdict.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltrebar/arxinterface.h"
#include "vltrebar/bmview.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/loadreactor.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/slview.h"
#include "vltrebar/stylekeys.h"
#include "vltrebar/vltrebar.h"

namespace vlt::rebar::testing {
namespace {

// Fixture for the work that follows the reading of a drawing. Each test puts marks, layings or
// frames into the drawing and then calls the reactor by hand, so no file is read. The drawing, the
// parameters and the assert counter come from RebarTest.
class AfterLoad : public RebarTest {
 protected:
  void SetUp() override {
    // The base goes first. Every class has to be registered by its rxInit before
    // acrxBuildClassHierarchy links the new classes into the runtime tree.
    RebarTest::SetUp();
    VLT_CRcSLView::rxInit();
    VLT_CRcBMView::rxInit();
    VLT_CBarMark::rxInit();
    acrxBuildClassHierarchy();
  }
  void TearDown() override {
    // The set of frames is static and kept per drawing, so it outlives a test. It is emptied while
    // the drawing still exists, before the base tears it down.
    VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get(db.get()).clear();
    RebarTest::TearDown();
  }
  // Counts the dialogs recorded so far that contain the text. The count adds up over calls, so a
  // second run that still gives 1 has told nothing new.
  static std::size_t notes(const wchar_t* text) {
    std::size_t n = 0;
    for (const auto& d : vlt::host::dialogRecords())
      if (d.text.find(text) != std::wstring::npos) ++n;
    return n;
  }
  // An old style (it holds its S2 line and radius) under `name`.
  AcDbObjectId addOldStyle(const wchar_t* name) {
    // The style gets its state by being read: the record is written to the filer, the filer is
    // rewound, and dwgInFields takes it in as from an old drawing.
    OldStyle p;
    p.version = 399;
    auto* style = new VLT_CRcStyle();
    vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
    oldStyleRecord(p).toDwg(&filer);
    filer.rewind();
    EXPECT_EQ(style->dwgInFields(&filer), Acad::eOk);
    return addToStyles(name, style);
  }
  // Adds a laying with the given style and puts it on the drawing's list of layings to convert, as
  // reading an old one would. It is closed again before the id is returned, so the reactor can
  // open it.
  AcDbObjectId s2Laying(AcDbObjectId styleId) {
    auto* view = new VLT_CRcSLView();
    view->setRcStyleId(styleId);
    const AcDbObjectId id = vlt::kit::testing::addEntity(*db, view);
    VLT_CRcSLView* open = nullptr;
    EXPECT_EQ(acdbOpenObject(open, id, AcDb::kForRead), Acad::eOk);
    VLT_CRcSLView::addConvertS2ToS1(open);
    open->close();
    return id;
  }
  // The null id stands both for a view that cannot be opened and for a view without a style.
  static AcDbObjectId styleOf(AcDbObjectId viewId) {
    VLT_CRcSLView* view = nullptr;
    if (acdbOpenObject(view, viewId, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
    const AcDbObjectId id = view->getRcStyleId();
    view->close();
    return id;
  }
  VLT_CLoadReactor reactor;
};

TEST_F(AfterLoad, FadedOutBarMarksAreToldOncePerReading) {
  // The flag is raised by hand. The first call tells the note and lowers the flag, so the second
  // call finds nothing to tell and the count stays at 1.
  VLT_CBarMark::setFadedOutObjtsExist(true, db.get());
  reactor.dxfInComplete(db.get());
  EXPECT_EQ(notes(L"faded out reinforcement positions"), 1u);
  EXPECT_FALSE(VLT_CBarMark::getFadedOutObjtsExist(db.get()));
  reactor.dxfInComplete(db.get());
  EXPECT_EQ(notes(L"faded out reinforcement positions"), 1u);
}

TEST_F(AfterLoad, S2LayingsMoveOntoOneNewStylePerOldStyle) {
  const AcDbObjectId a = addOldStyle(L"A");
  const AcDbObjectId b = addOldStyle(L"B");
  // The name the copy of A would take is already in use, so its copy has to become "A_S2_S2",
  // while B gets the plain "B_S2".
  addToStyles(L"A_S2", new VLT_CRcStyle());
  const AcDbObjectId first = s2Laying(a);
  const AcDbObjectId second = s2Laying(a);
  const AcDbObjectId third = s2Laying(b);
  reactor.initialDwgFileOpenComplete(db.get());

  EXPECT_EQ(styleOf(first), styleOf(second)) << "one copy of A for both";
  EXPECT_EQ(styleOf(first), get_RcStyleId(L"A_S2_S2", db.get()));
  EXPECT_EQ(styleOf(third), get_RcStyleId(L"B_S2", db.get()));
  const VLT_CRcStyle* copy = get_RcStyleObj(L"B_S2", db.get());
  const VLT_CRcStyle* old = get_RcStyleObj(L"B", db.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->getRcLine(VLT_CRcEnums::kCutLine) == old->getLineOldS2());
  EXPECT_DOUBLE_EQ(copy->getMinDiameter(), 0.8) << "0.4 times the old S2 radius 2.0";
  EXPECT_EQ(copy->getLayer(), old->getLayer());
  EXPECT_EQ(notes(L"S2 layings"), 1u);
  // The run uses up the list; three layings on two old styles gave two copies and a single note.
  EXPECT_TRUE(VLT_CRcSLView::getConvertS2ToS1(db.get()).empty());
  EXPECT_EQ(asserts.count(), 0);
}

TEST_F(AfterLoad, ALayingWithoutAStyleKeepsItsStyleAndNothingElseHappens) {
  // A laying with no style has nothing to copy. It is reported by one assert, keeps its null style
  // and still leaves the list.
  const AcDbObjectId loose = s2Laying(AcDbObjectId::kNull);
  reactor.initialDwgFileOpenComplete(db.get());
  EXPECT_TRUE(styleOf(loose).isNull());
  EXPECT_EQ(asserts.count(), 1);
  EXPECT_TRUE(VLT_CRcSLView::getConvertS2ToS1(db.get()).empty());

  // Without S2 layings: no note and no style.
  vlt::host::resetDialogs();
  // The dialogs were reset, so the 0 below counts this run alone. "_S2" is the name a copy of a
  // nameless style would have got.
  reactor.initialDwgFileOpenComplete(db.get());
  EXPECT_EQ(notes(L"S2 layings"), 0u);
  EXPECT_EQ(get_RcStyleObj(L"_S2", db.get()), nullptr);
}

TEST_F(AfterLoad, ANewStyleNeedsTheStyleDictionary) {
  // This style is on the stack and in no drawing, so there is no dictionary to file a copy in. The
  // answer is null, without an assert.
  VLT_CRcStyle loose;
  EXPECT_EQ(createS2Style(loose), nullptr) << "a drawing without styles takes no copy";
  EXPECT_EQ(asserts.count(), 0);
}

TEST_F(AfterLoad, TheChangedDistributionBarsAreToldForDrawingsWithDetailFrames) {
  auto* ve = new VLT_CRcBMView();
  ve->setViewType(VLT_CViewObject::kVE_BM);
  const AcDbObjectId veId = vlt::kit::testing::addEntity(*db, ve);
  auto* mark = new VLT_CBarMark();
  // The mark has to know its view before it is added, and it needs a label before the engine takes
  // it.
  mark->getViewIdsNc().append(veId);
  const AcDbObjectId markId = vlt::kit::testing::addEntity(*db, mark);
  VLT_CBarMark* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, markId, AcDb::kForRead), Acad::eOk);
  open->upgradeOpen();
  open->setLabel(L"1");
  // The engine is given the mark's address; the same address is taken out again at the end of the
  // test.
  vlt_RcEnginePM(db.get()).add(open);
  open->close();

  onDrawingLoaded();
  EXPECT_EQ(notes(L"distribution reinforcement in detail frames"), 0u) << "no detail frames";
  // The parameter is switched to 1 even when there is no detail frame and so no note.
  EXPECT_EQ(params().getVEOptimizeNew(), 1);

  // A drawing with a detail frame, opened while another is the working one.
  VLT_CRcParam::destroy();
  VLT_CCPRMFrame frame;
  // The set holds the address of a frame on the stack, so it must be emptied before that frame
  // goes out of scope.
  VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get(db.get()).insert(&frame);
  AcDbDatabase other(true, true);
  // With another drawing as the working one, code that asked for the working drawing would change
  // the wrong parameters: the checks below want 1 for the opened drawing and 0 for this one.
  acdbHostApplicationServices()->setWorkingDatabase(&other);
  reactor.initialDwgFileOpenComplete(db.get());
  // The reactor's call and the load message together must give one note, not two.
  EXPECT_EQ(acrxEntryPoint(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(notes(L"distribution reinforcement in detail frames"), 1u) << "for the drawing opened, not the working one";
  EXPECT_EQ(VLT_CRcParam::instance(db.get())->getVEOptimizeNew(), 1);
  EXPECT_EQ(VLT_CRcParam::instance(&other)->getVEOptimizeNew(), 0);
  // Put back before `other` is destroyed at the end of the test, or the host would keep a dangling
  // working drawing.
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get(db.get()).clear();
  vlt_RcEnginePM(db.get()).remove(open);
}

TEST_F(AfterLoad, ADatabaseOnlyHostWorksOnTheOpenedDrawing) {
  vlt::host::setSetting("PRODUCT_CODE", std::string("4"));
  // With no working drawing beforehand, the one found afterwards can only have been set by the
  // call.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  reactor.initialDwgFileOpenComplete(db.get());
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), db.get()) << "and stays the working one";
}

// Stands in for the application. The count of destructions lies outside the object, because it is
// read after the object is gone.
struct FakeInterface : VeltCADBArxInterface {
  explicit FakeInterface(int* destroyed = nullptr) : destroyed(destroyed) {}
  ~FakeInterface() override {
    if (destroyed != nullptr) ++*destroyed;
  }
  double calcHookLength(VLT_CNBEnums::ShapeForm, double diameter, VLT_CNBEnums::HookType, const CString&) override {
    // Ten times the diameter, 120 for 12, cannot be mistaken for the fixed answer 0.1 given
    // without an application.
    return diameter * 10;
  }
  std::vector<std::wstring> readCouplerDescriptions(VLT_CBarEnd::CouplerType) override { return {}; }
  AcDbObjectId provideBlock(std::wstring, AcDbDatabase*) override {
    ++provided;
    return AcDbObjectId::kNull;
  }
  // Forward to the base's registration. The registry owns what it is given: it destroys a refused
  // object at once and the accepted one on removal.
  static void add(VeltCADBArxInterface* impl) { registerImpl(impl); }
  static void remove() { deregisterImpl(); }
  int* destroyed;
  int provided = 0;
};

TEST_F(AfterLoad, TheCallbackInterfaceHasFixedAnswersWithoutTheApplication) {
  // Starts as true, so the false expected below proves that the call writes it.
  bool found = true;
  EXPECT_EQ(VeltCADBArxInterface::vltHookLength(VLT_CNBEnums::kB1, 12.0, VLT_CNBEnums::kStandardHook, L"B500"), 0.1);
  EXPECT_TRUE(VeltCADBArxInterface::getCouplerDescriptionsFromIni(VLT_CBarEnd::kCollar, found).empty());
  EXPECT_FALSE(found);
  EXPECT_TRUE(VeltCADBArxInterface::getBlockId(L"MISSING", db.get()).isNull());
  FakeInterface::remove();

  int destroyed = 0;
  // The pointer stays usable for reading `provided` until remove() destroys the object.
  auto* impl = new FakeInterface(&destroyed);
  FakeInterface::add(impl);
  FakeInterface::add(new FakeInterface(&destroyed));
  EXPECT_EQ(destroyed, 1) << "a second implementation is refused and gone";
  EXPECT_EQ(VeltCADBArxInterface::vltHookLength(VLT_CNBEnums::kB1, 12.0, VLT_CNBEnums::kStandardHook, L"B500"), 120.0);
  EXPECT_TRUE(VeltCADBArxInterface::getCouplerDescriptionsFromIni(VLT_CBarEnd::kCollar, found).empty());
  EXPECT_TRUE(found) << "an empty list from the application";
  // The block is not in the drawing, so the application is asked. The fake answers with the null
  // id, which is why the counter and not the result shows the call.
  EXPECT_TRUE(VeltCADBArxInterface::getBlockId(L"MISSING", db.get()).isNull());
  EXPECT_EQ(impl->provided, 1);
  EXPECT_EQ(VeltCADBArxInterface::getBlockId(L"*Model_Space", db.get()), db->modelSpaceId());
  EXPECT_EQ(impl->provided, 1) << "a block that exists is not asked for";
  FakeInterface::remove();
  EXPECT_EQ(destroyed, 2);
}

}  // namespace
}  // namespace vlt::rebar::testing
