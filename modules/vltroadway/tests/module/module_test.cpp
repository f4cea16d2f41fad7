// The module through the host's dynamic linker: its class table, the
// demand-load record only for an installed loader, the messages it leaves
// alone, a second initialisation, and unload taking the classes back.
#include "core/settings.h"
#include "rx/appinfo.h"
#include "rx/rx.h"
#include "win/libloaderapi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// One expected class. The names are compared as text, so a row matches whatever class object the
// host created for it.
struct ClassRow {
  const wchar_t* name;
  const wchar_t* parent;
  const wchar_t* dxfName;
};

// The rows stand in registration order, since the test compares them with the module's classes
// index by index. The same rows serve after the unload, to look each name up again.
const ClassRow kTable[] = {
    {L"VLT_CVGrad", L"AcDbEntity", L"VLT_V_GRADIENT"},
    {L"VLT_CVQnb", L"AcDbEntity", L"VLT_V_QNB"},
    {L"VLT_CVRegion", L"AcDbEntity", L"VLT_V_REGION"},
    {L"VLT_CV164StCrSect", L"AcDbObject", L"VLT_V_STANDARDCROSSSECTION"},
    {L"VLT_CV164CrSect", L"AcDbEntity", L"VLT_V_164CROSSSECTION"},
};

// The demand-load record's application, spelled so.
constexpr const wchar_t* kDemandLoadApp = L"DoruZODO_DEZ";

// Finds the module under its name without the extension and lists the classes held under its
// application id. With no such module loaded the list is empty, so the size check in the test
// fails before any row is read.
std::vector<AcRxClass*> classesOfTheModule() {
  for (const vlt::host::LoadedModule& m : vlt::host::loadedModules())
    if (m.name == L"vltroadway") return vlt::host::classesOfModule(m.appId);
  return {};
}

using Entry = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*);

// Gives each test its own folder for COMMON_FILES_DIR, named after the process so that parallel
// runs don't share it.
class RoadwayModule : public ::testing::Test {
 protected:
  void SetUp() override {
    common = fs::absolute(fs::path(::testing::TempDir()) / ("roadway_common_" + std::to_string(::getpid())));
    fs::remove_all(common);
    fs::create_directories(common);
    vlt::host::setSetting("COMMON_FILES_DIR", common.string());
    // The store outlives a single load, so an entry left from before would break the check that no
    // record is written.
    vlt::host::appRegistryStore().remove(kDemandLoadApp);
  }
  void TearDown() override {
    vlt::host::setSetting("COMMON_FILES_DIR", std::nullopt);
    vlt::host::appRegistryStore().remove(kDemandLoadApp);
    fs::remove_all(common);
  }
  fs::path common;
};

TEST_F(RoadwayModule, RegistersItsClassesInOrderAndTakesThemBackOnUnload) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltroadway.dbx", false));
  std::vector<AcRxClass*> classes = classesOfTheModule();
  // Must stop the test on a mismatch, because the loop below uses the index of one list in the
  // other.
  ASSERT_EQ(classes.size(), std::size(kTable));
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const ClassRow& row = kTable[i];
    AcRxClass* cls = classes[i];
    EXPECT_STREQ(cls->name(), row.name);
    ASSERT_NE(cls->myParent(), nullptr) << "the hierarchy is built";
    EXPECT_STREQ(cls->myParent()->name(), row.parent);
    EXPECT_STREQ(cls->dxfName(), row.dxfName);
    EXPECT_STREQ(cls->appName(), L"DORUZODO_DEZ");
    EXPECT_EQ(cls->proxyFlags(), 0) << "no editing as proxies";
    // Starts at a value other than the expected 7, so a call that leaves it unfilled shows.
    int maintenance = 0;
    EXPECT_EQ(cls->dwgVersion(maintenance), 31);
    EXPECT_EQ(maintenance, 7);
  }
  // No loader installed: no demand-load record.
  EXPECT_FALSE(vlt::host::demandLoadEntry(kDemandLoadApp).has_value());

  auto entry = reinterpret_cast<Entry>(GetProcAddress(GetModuleHandleW(L"vltroadway.dbx"), "acrxEntryPoint"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(entry(AcRx::kUnloadDwgMsg, nullptr), AcRx::kRetOK);
  // A second initialisation finds its classes and registers nothing anew.
  EXPECT_EQ(entry(AcRx::kInitAppMsg, nullptr), AcRx::kRetOK);
  // Compares the pointers and their order, so classes made anew under the same names would fail
  // too.
  EXPECT_EQ(classesOfTheModule(), classes);

  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"vltroadway.dbx", false));
  for (const ClassRow& row : kTable) EXPECT_EQ(vlt::host::findClass(row.name), nullptr) << row.name;

  // With the loader installed the record names it, for proxies and on request.
  const fs::path loader = common / "Dodazova Virazu" / "vltloader.dbx";
  // The loader file appears only between the two loads: the first one had to find none, this one
  // has to find it.
  fs::create_directories(loader.parent_path());
  std::ofstream(loader) << "loader";
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltroadway", false));
  const auto record = vlt::host::demandLoadEntry(kDemandLoadApp);
  ASSERT_TRUE(record.has_value());
  // Compared whole: 9 is 8 + 1, so a missing or an additional reason fails alike.
  EXPECT_EQ(record->loadReasons, 9u);
  EXPECT_NE(record->moduleName.find(L"vltloader.dbx"), std::wstring::npos);
  EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"vltroadway", false));
}

}  // namespace
