// The module through the host's dynamic linker alone (not linked in): its
// classes in table order, the annotation extensions on the level mark, the
// event reactor made at the first drawing loaded and removed with the last,
// the demand-load record only for an installed loader, and unload taking
// back the reactor, the extensions and the classes.
#include "core/settings.h"
#include "db/dbannotativeobjectpe.h"
#include "rx/appinfo.h"
#include "rx/rx.h"
#include "rx/rxevent.h"
#include "win/libloaderapi.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* kApp = L"VELTCAD_DBX";

struct ClassRow {
  const wchar_t* name;
  const wchar_t* parent;
  const wchar_t* dxfName;
  int proxyFlags;
};

const ClassRow kTable[] = {
    {L"VLT_CHoehenKotenKette", L"AcDbEntity", L"VLT_HOEHENKOTENKETTE", 0x49},
    {L"VLT_CHoehenKote", L"AcDbEntity", L"VLT_HOEHENKOTE", 0x49},
    {L"VLT_CRectangle", L"AcDbPolyline", L"VLT_RECTLWPOLYLINE", 0xBFF},
    {L"VLT_CWoodHatch", L"AcDbHatch", L"VLT_WOODHATCH", 0xBFF},
    {L"VELThatchCurveReactor", L"AcDbObject", L"VELTHATCHCURVEREACTOR", 0},
    {L"VLTCPositioningStyle", L"AcDbObject", L"VLT_POSSTYLE", 0},
    {L"VLT_CPosSymbol", L"AcDbEntity", L"VLT_POSSYMBOL", 0},
    {L"VLT_CPosSingle", L"VLT_CPosSymbol", L"VLT_EINZELPOSITIONIERUNG", 0},
    {L"VLT_CPosLine", L"VLT_CPosSymbol", L"VLT_LINIENPOSITIONIERUNG", 0},
    {L"VLT_CPosArea", L"VLT_CPosSymbol", L"VLT_FLAECHENPOSITIONIERUNG", 0},
};

std::vector<AcRxClass*> classesOfTheModule() {
  for (const vlt::host::LoadedModule& m : vlt::host::loadedModules())
    if (m.name == L"vltdrafting") return vlt::host::classesOfModule(m.appId);
  return {};
}

using Entry = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*);

Entry entryPoint() {
  return reinterpret_cast<Entry>(GetProcAddress(GetModuleHandleW(L"vltdrafting.dbx"), "acrxEntryPoint"));
}

std::size_t eventReactors() { return vlt::host::hostEvent().reactors().size(); }

class DraftingModule : public ::testing::Test {
 protected:
  void SetUp() override {
    common = fs::absolute(fs::path(::testing::TempDir()) / ("drafting_common_" + std::to_string(::getpid())));
    fs::remove_all(common);
    fs::create_directories(common);
    vlt::host::setSetting("COMMON_FILES_DIR", common.string());
    vlt::host::appRegistryStore().remove(kApp);
  }
  void TearDown() override {
    vlt::host::setSetting("COMMON_FILES_DIR", std::nullopt);
    vlt::host::appRegistryStore().remove(kApp);
    fs::remove_all(common);
  }
  fs::path common;
};

TEST_F(DraftingModule, RegistersItsClassesInTableOrderWithTheAnnotationExtensions) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltdrafting.dbx", false));
  const std::vector<AcRxClass*> classes = classesOfTheModule();
  ASSERT_EQ(classes.size(), std::size(kTable));
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const ClassRow& row = kTable[i];
    AcRxClass* cls = classes[i];
    EXPECT_STREQ(cls->name(), row.name);
    ASSERT_NE(cls->myParent(), nullptr);
    EXPECT_STREQ(cls->myParent()->name(), row.parent);
    EXPECT_STREQ(cls->dxfName(), row.dxfName);
    EXPECT_STREQ(cls->appName(), kApp);
    EXPECT_EQ(cls->proxyFlags(), row.proxyFlags);
    int maintenance = 0;
    EXPECT_EQ(cls->dwgVersion(maintenance), 31);
    EXPECT_EQ(maintenance, 7);
  }
  AcRxClass* mark = vlt::host::findClass(L"VLT_CHoehenKote");
  ASSERT_NE(mark, nullptr);
  EXPECT_NE(mark->queryX(AcDbAnnotativeObjectPE::desc()), nullptr);
  EXPECT_NE(mark->queryX(AcDbObjectContextInterface::desc()), nullptr);
  // No loader installed: no record; no service of its own.
  EXPECT_FALSE(vlt::host::demandLoadEntry(kApp).has_value());
  EXPECT_EQ(acrxServiceDictionary->at(kApp), nullptr);

  // A second initialisation while the classes stand registers nothing anew.
  const Entry entry = entryPoint();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry(AcRx::kInitAppMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(vlt::host::findClass(L"VLT_CHoehenKote"), mark);

  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"vltdrafting.dbx", false));
  for (const ClassRow& row : kTable) EXPECT_EQ(vlt::host::findClass(row.name), nullptr) << row.name;
  // Loaded again after the unload, the classes register again.
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltdrafting.dbx", false));
  EXPECT_EQ(classesOfTheModule().size(), std::size(kTable));
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"vltdrafting.dbx", false));
}

TEST_F(DraftingModule, TheEventReactorServesTheDrawingsLoadedAndGoesWithTheLastOrWithTheModule) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltdrafting.dbx", false));
  const Entry entry = entryPoint();
  ASSERT_NE(entry, nullptr);
  const std::size_t before = eventReactors();
  // Made at the first drawing, once for two.
  EXPECT_EQ(entry(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(eventReactors(), before + 1);
  EXPECT_EQ(entry(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(eventReactors(), before + 1);
  EXPECT_EQ(entry(AcRx::kUnloadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(eventReactors(), before + 1);
  EXPECT_EQ(entry(AcRx::kUnloadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(eventReactors(), before);
  EXPECT_EQ(entry(AcRx::kUnloadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(eventReactors(), before);
  // Unloaded while a drawing is open: the reactor and the extensions go.
  EXPECT_EQ(entry(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(eventReactors(), before + 1);
  AcRxClass* mark = vlt::host::findClass(L"VLT_CHoehenKote");
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"vltdrafting.dbx", false));
  EXPECT_EQ(eventReactors(), before);
  EXPECT_EQ(vlt::host::findClass(L"VLT_CHoehenKote"), nullptr);
  (void)mark;
}

TEST_F(DraftingModule, WritesTheDemandLoadRecordOnlyForALoaderInTheConfiguredFolder) {
  // The loader in the current folder while the host names no common
  // program-files folder: no record.
  const fs::path previous = fs::current_path();
  fs::current_path(common);
  std::ofstream("vltloader.dbx") << "loader";
  fs::create_directories("Dodazova Virazu");
  std::ofstream("Dodazova Virazu/vltloader.dbx") << "loader";
  vlt::host::setSetting("COMMON_FILES_DIR", std::string());
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltdrafting.dbx", false));
  EXPECT_FALSE(vlt::host::demandLoadEntry(kApp).has_value());
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"vltdrafting.dbx", false));
  fs::current_path(previous);
  // The configured folder without the loader: none either.
  const fs::path empty = common / "empty";
  fs::create_directories(empty);
  vlt::host::setSetting("COMMON_FILES_DIR", empty.string());
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltdrafting.dbx", false));
  EXPECT_FALSE(vlt::host::demandLoadEntry(kApp).has_value());
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"vltdrafting.dbx", false));
  // Installed there: the record names it, for proxies and on request.
  vlt::host::setSetting("COMMON_FILES_DIR", common.string());
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltdrafting.dbx", false));
  const auto record = vlt::host::demandLoadEntry(kApp);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->loadReasons, 9u);
  EXPECT_NE(record->moduleName.find(L"Dodazova Virazu\\vltloader.dbx"), std::wstring::npos);
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"vltdrafting.dbx", false));
}

}  // namespace
