// The reinforcement parameters: defaults and accessors, one set per
// drawing, the dictionary entry that keeps them, the editor application's
// part, and the entry through every filing path.
#include "rebarfixture.h"

#include "db/dbdict.h"
#include "db/dbproxy.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltrebar/stylekeys.h"

#include <cstring>

namespace vlt::rebar::testing {
namespace {

using Params = RebarTest;

TEST_F(Params, AFreshSetHasTheDefaults) {
  const VLT_CRcParam& set = params();
  EXPECT_EQ(set.getCountVar(), CString(L"1"));
  EXPECT_EQ(set.getPrefixSub(), CString(L"."));
  EXPECT_EQ(set.getSimEnd(), 5.0);
  EXPECT_EQ(set.getMaxBarLength(), 18.0);
  EXPECT_EQ(set.getHookAngle(), 2.617993877589793);
  EXPECT_EQ(set.getBMGridCell(), AcGePoint2d(4.0, 3.0));
  EXPECT_EQ(set.getBMGridLayer(), CString(L"T__STST"));
  EXPECT_EQ(set.getDIN1045(), VLT_CRcParam::kDIN1045New);
  EXPECT_EQ(set.getText4CPRM(), CString(L"lfdm"));
  EXPECT_EQ(set.getCPRMAddition(), 20.0);
  EXPECT_EQ(set.getDimPreSuffix(), CString(L"-"));
  EXPECT_TRUE(set.getNewLengthRoundMode());
  EXPECT_EQ(set.getInitDone(), 0);
  EXPECT_EQ(set.getExtStringIndex(), -1);
  ASSERT_NE(set.getSoCList(), nullptr);
  EXPECT_TRUE(set.getSoCList()->empty());
  EXPECT_EQ(set.getSoCText4Raster(), CString(L"Stage of construction:"));
  EXPECT_TRUE(set.getBarsDisplMap().empty());
  EXPECT_EQ(set.getLolue1045().m_dValue1, 500.0);

  // The extension block, byte for byte.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&set.getExtBlock());
  auto word = [&](int offset) {
    std::int32_t v = 0;
    std::memcpy(&v, bytes + offset, 4);
    return v;
  };
  EXPECT_EQ(word(56), 1);   // DispBV3Diam0
  EXPECT_EQ(word(88), 1);   // OldTBAlign
  EXPECT_EQ(word(120), 1);  // RegenRaster
  EXPECT_EQ(word(128), 1);  // HookLenInCM
  EXPECT_EQ(word(8), 1);    // the mesh lap lengths 1, 1, 2, 2, 1, 3, 1
  EXPECT_EQ(word(28), 3);
  double tolerance = 0;
  std::memcpy(&tolerance, bytes + 136, 8);
  EXPECT_EQ(tolerance, 0.01);
  double lap = 0;
  std::memcpy(&lap, bytes + 40, 8);
  EXPECT_EQ(lap, 1.0);
  for (int offset : {0, 4, 36, 48, 52, 60, 64, 68, 72, 76, 80, 84, 92, 96, 100, 104, 108, 112, 116, 124, 132})
    EXPECT_EQ(word(offset), 0) << offset;
}

TEST_F(Params, TheStageTextFollowsTheLanguage) {
  german();
  EXPECT_EQ(getSoCText4RasterDefault(), CString(L"Bauteil:"));
}

TEST_F(Params, AccessorsWithLogic) {
  VLT_CRcParam& set = params();
  EXPECT_EQ(set.getMaxVeBarLength(), 18.0);
  set.setCPRMSupplyLength(0.5);
  EXPECT_EQ(set.getMaxVeBarLength(), 0.5);
  // A laying type never seen gets the default display, and keeps it.
  EXPECT_EQ(set.getDrawAllBars(VLT_CRcEnums::kLT_VE), 1);
  EXPECT_EQ(set.getDrawNoBars(VLT_CRcEnums::kLT_VE), 0);
  const auto display = set.getNrBarsDispl(VLT_CRcEnums::kLT_VE);
  EXPECT_EQ(display.NrBarsDispl[1], 2);
  EXPECT_EQ(set.getBarsDisplMap().size(), 1u);
  set.setVEOptimizeNew();
  set.setS1NewCount();
  EXPECT_EQ(set.getVEOptimizeNew(), 1);
  EXPECT_EQ(set.getS1NewCount(), 1);
}

TEST_F(Params, EachDrawingHasOneSetThatGoesWithIt) {
  EXPECT_EQ(VLT_CRcParam::instance(nullptr), VLT_CRcParam::instance(db.get()));
  auto second = std::make_unique<AcDbDatabase>(true, true);
  const VLT_CRcParam* other = VLT_CRcParam::instance(second.get());
  EXPECT_NE(other, VLT_CRcParam::instance(db.get()));
  const auto held = VLT_CRcParam::ms_pInstance.size();
  second.reset();
  EXPECT_EQ(VLT_CRcParam::ms_pInstance.size(), held - 1) << "the set goes with its drawing";

  params().setPrefix(L"gone");
  VLT_CRcParam::destroy();
  EXPECT_EQ(VLT_CRcParam::instance()->getPrefix(), CString()) << "destroy builds a fresh set";
}

TEST_F(Params, TheEditorApplicationFillsNewSetsUntilTheyAreInitialised) {
  FakeBarMarkApp app;
  VLT_CBarMark::setProtExt(&app);
  auto drawing = std::make_unique<AcDbDatabase>(true, true);
  VLT_CRcParam::instance(drawing.get());
  EXPECT_EQ(app.paramFills, 2) << "at creation and once more while InitDone stays 0";
  VLT_CRcParam::instance(drawing.get());
  EXPECT_EQ(app.paramFills, 3);
  app.onParam = [](VLT_CRcParam& p) { p.setInitDone(); };
  VLT_CRcParam::instance(drawing.get());
  VLT_CRcParam::instance(drawing.get());
  EXPECT_EQ(app.paramFills, 4);

  FakeViewApp views;
  VLT_CViewObject::setProtExt(&views);
  VLT_CRcParam::instanceNc(drawing.get());
  EXPECT_EQ(views.writeEnabled, 0) << "another drawing than the working one";
  VLT_CRcParam::instanceNc();
  VLT_CRcParam::instanceNc(db.get());
  EXPECT_EQ(views.writeEnabled, 2);
}

TEST_F(Params, InitMakesTheEntryOnce) {
  EXPECT_TRUE(entryId(*db).isNull());
  params().init();
  const AcDbObjectId id = entryId(*db);
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(params().getInitDone(), 1);
  VLT_CDictRcParam* entry = nullptr;
  ASSERT_EQ(acdbOpenObject(entry, id, AcDb::kForRead), Acad::eOk);
  entry->close();
  params().init();
  EXPECT_EQ(entryId(*db), id) << "a second init changes nothing";
  EXPECT_EQ(asserts.count(), 0);
}

TEST_F(Params, InitAddsAnEntryAfterAnErasedOneAndLeavesWhatIsNotOurs) {
  params().init();
  AcDbObject* entry = nullptr;
  ASSERT_EQ(acdbOpenObject(entry, entryId(*db), AcDb::kForWrite), Acad::eOk);
  entry->erase();
  entry->close();
  EXPECT_TRUE(entryId(*db).isNull());
  params().init();
  EXPECT_FALSE(entryId(*db).isNull()) << "a new entry in place of the erased one";

  // A foreign object under the key is reported and stays.
  AcDbDatabase foreign(true, true);
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(foreign.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId xrecord;
  auto* style = new VLT_CRcStyle();
  ASSERT_EQ(nod->setAt(kParamDictionary, style, xrecord), Acad::eOk);
  style->close();
  nod->close();
  VLT_CRcParam::instanceNc(&foreign)->init(&foreign);
  EXPECT_EQ(asserts.count(), 1);
  AcDbObject* kept = nullptr;
  ASSERT_EQ(acdbOpenObject(kept, xrecord, AcDb::kForRead), Acad::eOk);
  EXPECT_NE(VLT_CRcStyle::cast(kept), nullptr);
  kept->close();
}

TEST_F(Params, AProxyEntryOfANewerVersionStaysAndTheSetInMemoryIsUsed) {
  params().setPrefix(L"P");
  params().init();
  // The drawing as a newer version would have written it.
  const auto bytes = vlt::kit::testing::drawingBytes(*db);
  vlt::kit::testing::withoutClass(VLT_CDictRcParam::desc(), &VLT_CDictRcParam::rxInit, [&] {
    AcDbDatabase newer(false, true);
    const auto result = vlt::host::readDrawing(newer, bytes);
    ASSERT_TRUE(result.ok()) << std::string(result.message.begin(), result.message.end());
    VLT_CDictRcParam::rxInit();
    acrxBuildClassHierarchy();
    const AcDbObjectId id = entryId(newer);
    VLT_CRcParam::instanceNc(&newer)->init(&newer);
    EXPECT_EQ(entryId(newer), id) << "the proxy stays, to be saved unchanged";
    AcDbObject* entry = nullptr;
    ASSERT_EQ(acdbOpenObject(entry, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(entry->isAProxy());
    entry->close();
    EXPECT_EQ(VLT_CRcParam::instance(&newer)->getPrefix(), CString()) << "a default set in memory";
    EXPECT_NE(lastDialogText().find(L"newer version"), std::wstring::npos);
    deleteAcRxClass(VLT_CDictRcParam::desc());
  });
}

TEST_F(Params, TheEntryFilesItsDrawingsParametersThroughEveryPath) {
  vlt::kit::testing::ObjectCase<VLT_CDictRcParam> c;
  c.make = [] {
    VLT_CRcParam::instanceNc()->setPrefix(L"HARNESS");
    VLT_CRcParam::instanceNc()->setNrBarsDispl(VLT_CRcEnums::kLT_BV2, VLT_CRcParam::BarsDispl{1, 1, {4, 5, 6}});
    return new VLT_CDictRcParam();
  };
  c.expectEqual = [](const VLT_CDictRcParam&, const VLT_CDictRcParam& got) {
    ASSERT_NE(got.parameters(), nullptr);
    EXPECT_EQ(got.parameters()->getPrefix(), CString(L"HARNESS"));
    EXPECT_EQ(got.parameters()->getNrBarsDispl(VLT_CRcEnums::kLT_BV2).NrBarsDispl[2], 6);
  };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(Params, UndoBringsThePreviousParametersBack) {
  params().init();
  params().setPrefix(L"before");
  db->endUndoStep();
  db->beginUndoStep();
  AcDbObject* entry = nullptr;
  ASSERT_EQ(acdbOpenObject(entry, entryId(*db), AcDb::kForWrite), Acad::eOk);
  entry->assertWriteEnabled();
  params().setPrefix(L"after");
  entry->close();
  db->endUndoStep();
  ASSERT_EQ(db->undo(), Acad::eOk);
  EXPECT_EQ(VLT_CRcParam::instance()->getPrefix(), CString(L"before"));
}

TEST_F(Params, R12DxfHoldsTheBasePartOnly) {
  VLT_CDictRcParam entry;
  vlt::host::MemoryDxfFiler filer;
  filer.setDwgVersion(AcDb::kDHL_1012, AcDb::kMReleaseCurrent);
  EXPECT_EQ(entry.dxfOutFields(&filer), Acad::eOk);
  for (const auto& item : filer.items()) EXPECT_NE(item.code, 90);
}

}  // namespace
}  // namespace vlt::rebar::testing
