#pragma once
// A working drawing with the module's settings classes registered, a clean
// registry of the product family, recorded dialogs and assertions, and fake
// extensions of the editor application that count what they are asked.
#include "core/dialogs.h"
#include "core/settings.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "rx/rxclass.h"
#include "vlt_assert/recorder.h"
#include "vltbase/objsetup.h"
#include "vltbase/registryobject.h"
#include "vltrebar/barmark.h"
#include "vltrebar/dictrcparam.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/stlitab.h"
#include "vltrebar/stylekeys.h"
#include "vltrebar/viewobject.h"
#include "win/winreg.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace vlt::rebar::testing {

// The editor application's bar-mark extension.
struct FakeBarMarkApp : VLT_CBarMark2ARX {
  const CString& getRcStyleLayer(const VLT_CRcStyle*) override { return layer; }
  void initRcStyle(VLT_CRcStyle* style, VLT_CRcStyle::StyleType) override {
    ++stylesMade;
    if (onStyle) onStyle(*style);
  }
  void initRcParam(VLT_CRcParam* param, AcDbDatabase*) override {
    ++paramFills;
    if (onParam) onParam(*param);
  }
  void prepareRcStyle() override { ++prepared; }
  Acad::ErrorStatus audit(VLT_CBarMark*, AcDbAuditInfo*) override {
    ++audits;
    return auditAnswer;
  }
  Acad::ErrorStatus subErase(VLT_CBarMark*, Adesk::Boolean) override {
    ++erases;
    return eraseAnswer;
  }
  void onUndoLabelChange(VLT_CBarMark*, int, int) override { ++undoLabelChanges; }
  int likeMeshPlaced(const VLT_CBarMark*, const VLT_CMeshPlaced*, bool) override { return likeAnswer; }
  int likeBarMark(const VLT_CBarMark*, const VLT_CBarMark*, bool) override { return likeAnswer; }
  CString layer = L"APP_LAYER";
  int audits = 0;
  int erases = 0;
  int undoLabelChanges = 0;
  int likeAnswer = 0;
  Acad::ErrorStatus auditAnswer = Acad::eOk;
  Acad::ErrorStatus eraseAnswer = Acad::eOk;
  int stylesMade = 0;
  int paramFills = 0;
  int prepared = 0;
  std::function<void(VLT_CRcStyle&)> onStyle;
  std::function<void(VLT_CRcParam&)> onParam;
};

// The editor application's view extension.
struct FakeViewApp : VLT_CViewObject2ARX {
  void prepareRcParamAccess() override { ++writeEnabled; }
  void onRcParamStringsRead() override { ++listsRead; }
  void onRcParamStringsWrite() override { ++listsWritten; }
  AcDbObjectId getDefaultRcStyle() override { return currentStyle; }
  bool isDrawSuppressed() override { return suppress != 0; }
  int getProxySaveMode() override { return proxySaveMode; }
  double calcDBR(double, const CString&, int forHooks, int) override { return forHooks != 0 ? hookRadius : barRadius; }
  CString getRcStyleName(const AcDbObjectId&) override { return L"style"; }
  // The editor lets layings, bar-mark views, set-list views and single-bar views go.
  Acad::ErrorStatus eraseLaying(VLT_CLayingBase*, Adesk::Boolean) override { return Acad::eOk; }
  Acad::ErrorStatus eraseBMView(VLT_CRcBMView*, Adesk::Boolean) override { return Acad::eOk; }
  Acad::ErrorStatus eraseSLView(VLT_CRcSLView*, Adesk::Boolean) override { return Acad::eOk; }
  Acad::ErrorStatus eraseSBView(VLT_CRcSBView*, Adesk::Boolean) override { return Acad::eOk; }
  int suppress = 0;
  int proxySaveMode = 0;
  double barRadius = 0.03;
  double hookRadius = 0.02;
  int writeEnabled = 0;
  int listsRead = 0;
  int listsWritten = 0;
  AcDbObjectId currentStyle;
};

// The editor application's mesh-field extension.
struct FakeMeshFieldApp : VLT_CMeshField2ARX {
  void fillStliTab(VLT_CStliTab* table) override {
    ++fills;
    if (onFill) onFill(*table);
  }
  int getWipeOutOff() override { return wipeOutOff; }
  int fills = 0;
  int wipeOutOff = 0;
  std::function<void(VLT_CStliTab&)> onFill;
};

// The id of the drawing's parameters entry; null when it has none.
inline AcDbObjectId entryId(AcDbDatabase& database) {
  AcDbDictionary* nod = nullptr;
  if (database.getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId dictId;
  AcDbObjectId id;
  if (nod->getAt(kParamDictionary, dictId) == Acad::eOk) {
    AcDbDictionary* dict = nullptr;
    if (acdbOpenObject(dict, dictId, AcDb::kForRead) == Acad::eOk) {
      if (dict->getAt(kParamEntry, id) != Acad::eOk) id = AcDbObjectId::kNull;
      dict->close();
    }
  }
  nod->close();
  return id;
}

class RebarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Veltrane");
    VLT_CObjSetup::rxInit();
    VLT_CRegistry::rxInit();
    VLT_CDictRcParam::rxInit();
    VLT_CRcStyle::rxInit();
    acrxBuildClassHierarchy();
    vlt::host::resetDialogs();
    vlt::host::setDialogEcho(false);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
  }
  void TearDown() override {
    VLT_CBarMark::setProtExt(nullptr);
    VLT_CViewObject::setProtExt(nullptr);
    VLT_CAcMeshField::setProtExt(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    vlt::host::setSetting("LANG", std::nullopt);
    vlt::host::setSetting("PRODUCT", std::nullopt);
    vlt::host::setSetting("PRODUCT_CODE", std::nullopt);
    vlt::host::resetDialogs();
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Veltrane");
  }

  static void german() { vlt::host::setSetting("LANG", std::string("de")); }
  static std::size_t dialogCount() { return vlt::host::dialogRecords().size(); }
  static std::wstring lastDialogText() {
    const auto records = vlt::host::dialogRecords();
    return records.empty() ? std::wstring() : records.back().text;
  }
  // The object under `name` in the drawing's style dictionary (made when
  // missing); closed.
  AcDbObjectId addToStyles(const wchar_t* name, AcDbObject* object) {
    AcDbDictionary* nod = nullptr;
    EXPECT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId dictId;
    if (nod->getAt(L"VLT_RCSTYLE", dictId) != Acad::eOk) {
      auto* dict = new AcDbDictionary();
      nod->setAt(L"VLT_RCSTYLE", dict, dictId);
      dict->close();
    }
    nod->close();
    AcDbDictionary* dict = nullptr;
    EXPECT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(dict->setAt(name, object, id), Acad::eOk);
    object->close();
    dict->close();
    return id;
  }
  VLT_CRcParam& params(AcDbDatabase* database = nullptr) {
    return *VLT_CRcParam::instanceNc(database != nullptr ? database : db.get());
  }

  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(true, true);
  vlt::smartassert::testing::AssertRecorder asserts;
};

}  // namespace vlt::rebar::testing
