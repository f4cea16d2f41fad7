// The module through the host's dynamic linker alone (not linked in): its
// two classes with their places in the class tree, the demand-load record
// only for an installed loader in an absolute folder, the messages it
// leaves alone, a second initialisation, and unload taking the classes back.
#include "core/settings.h"
#include "rx/appinfo.h"
#include "rx/rx.h"
#include "win/libloaderapi.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* kDemandLoadApp = L"VIVEDIDE_ZIZ";

struct ClassRow {
  const wchar_t* name;
  const wchar_t* parent;
  const wchar_t* dxfName;
  int proxyFlags;
};

const ClassRow kTable[] = {
    {L"VLT_CAxis", L"AcDbCurve", L"VLT_AXIS", 3071},
    {L"VLT_CAxisRaster", L"AcDbEntity", L"VLT_AXISRASTER", 0},
};

std::vector<AcRxClass*> classesOfTheModule() {
  for (const vlt::host::LoadedModule& m : vlt::host::loadedModules())
    if (m.name == L"vltgridaxis") return vlt::host::classesOfModule(m.appId);
  return {};
}

using Entry = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*);

class GridAxisModule : public ::testing::Test {
 protected:
  void SetUp() override {
    common = fs::absolute(fs::path(::testing::TempDir()) / ("gridaxis_common_" + std::to_string(::getpid())));
    fs::remove_all(common);
    fs::create_directories(common);
    vlt::host::setSetting("COMMON_FILES_DIR", common.string());
    vlt::host::appRegistryStore().remove(kDemandLoadApp);
  }
  void TearDown() override {
    vlt::host::setSetting("COMMON_FILES_DIR", std::nullopt);
    vlt::host::appRegistryStore().remove(kDemandLoadApp);
    fs::remove_all(common);
  }
  void installLoader(const fs::path& folder) {
    fs::create_directories(folder / "Dodazova Virazu");
    std::ofstream(folder / "Dodazova Virazu" / "vltloader.dbx") << "loader";
  }
  fs::path common;
};

TEST_F(GridAxisModule, RegistersTheAxisUnderTheCurveAndTheRasterUnderTheEntity) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltgridaxis.dbx", false));
  std::vector<AcRxClass*> classes = classesOfTheModule();
  ASSERT_EQ(classes.size(), std::size(kTable));
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const ClassRow& row = kTable[i];
    AcRxClass* cls = classes[i];
    EXPECT_STREQ(cls->name(), row.name);
    ASSERT_NE(cls->myParent(), nullptr);
    EXPECT_STREQ(cls->myParent()->name(), row.parent);
    EXPECT_STREQ(cls->dxfName(), row.dxfName);
    EXPECT_STREQ(cls->appName(), L"VLT_OE_LOADER_191");
    EXPECT_EQ(cls->proxyFlags(), row.proxyFlags);
    int maintenance = 0;
    EXPECT_EQ(cls->dwgVersion(maintenance), 31);
    EXPECT_EQ(maintenance, 7);
  }
  // The raster is no curve and no axis in the class tree.
  AcRxClass* axis = vlt::host::findClass(L"VLT_CAxis");
  AcRxClass* raster = vlt::host::findClass(L"VLT_CAxisRaster");
  EXPECT_FALSE(raster->isDerivedFrom(axis));
  EXPECT_FALSE(raster->isDerivedFrom(vlt::host::findClass(L"AcDbCurve")));
  EXPECT_TRUE(axis->isDerivedFrom(vlt::host::findClass(L"AcDbCurve")));
  // No loader installed: no record.
  EXPECT_FALSE(vlt::host::demandLoadEntry(kDemandLoadApp).has_value());

  // Drawing messages change nothing; a second initialisation registers
  // nothing anew.
  auto entry = reinterpret_cast<Entry>(GetProcAddress(GetModuleHandleW(L"vltgridaxis.dbx"), "acrxEntryPoint"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(entry(AcRx::kUnloadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(entry(AcRx::kInitAppMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(vlt::host::findClass(L"VLT_CAxis"), axis);
  EXPECT_EQ(vlt::host::findClass(L"VLT_CAxisRaster"), raster);

  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"vltgridaxis.dbx", false));
  for (const ClassRow& row : kTable) EXPECT_EQ(vlt::host::findClass(row.name), nullptr) << row.name;
}

TEST_F(GridAxisModule, WritesTheDemandLoadRecordOnlyForALoaderInTheConfiguredFolder) {
  // The loader in the current folder while the host names no common
  // program-files folder: no record.
  const fs::path previous = fs::current_path();
  fs::current_path(common);
  installLoader(common);
  std::ofstream("vltloader.dbx") << "loader";
  vlt::host::setSetting("COMMON_FILES_DIR", std::string());
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltgridaxis.dbx", false));
  EXPECT_FALSE(vlt::host::demandLoadEntry(kDemandLoadApp).has_value());
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"vltgridaxis.dbx", false));
  // A relative folder is no folder either.
  vlt::host::setSetting("COMMON_FILES_DIR", std::string("."));
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltgridaxis.dbx", false));
  EXPECT_FALSE(vlt::host::demandLoadEntry(kDemandLoadApp).has_value());
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"vltgridaxis.dbx", false));
  fs::current_path(previous);

  // Installed in the configured folder: the record names it, for proxies
  // and on request, with the platform's separators.
  vlt::host::setSetting("COMMON_FILES_DIR", common.string());
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltgridaxis", false));
  const auto record = vlt::host::demandLoadEntry(kDemandLoadApp);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->loadReasons, 9u);
  EXPECT_NE(record->moduleName.find(L"Dodazova Virazu\\vltloader.dbx"), std::wstring::npos);
  EXPECT_EQ(record->moduleName.find(L'/'), std::wstring::npos);
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"vltgridaxis", false));
  // The record stays after unload.
  EXPECT_TRUE(vlt::host::demandLoadEntry(kDemandLoadApp).has_value());
}

}  // namespace
