// The module through the host's dynamic linker alone: the construction
// components first, the class table in order, the reinforcement module, the
// demand-load record only for an installed loader, and unload taking back
// the classes, then the modules it loaded, each once.
#include "core/settings.h"
#include "rx/appinfo.h"
#include "rx/rx.h"
#include "win/libloaderapi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ClassRow {
  const wchar_t* name;
  const wchar_t* parent;
  const wchar_t* dxfName;
  int proxyFlags;
};

const ClassRow kTable[] = {
    {L"VLT_CROLMAT_PaperSpaceDefinition", L"AcDbObject", L"VLT_ROLMAT_PAPERSPACEDEFINITION", 0},
    {L"VLT_CROLMAT_Carpet", L"AcDbEntity", L"VLT_ROLMAT_CARPET", 0},
    {L"VLT_CROLMAT_SteelList", L"AcDbEntity", L"VLT_ROLMAT_STEELLIST", 0},
    {L"VLT_CROLMAT_BasicParameters", L"AcDbEntity", L"VLT_ROLMAT_BASICPARAMETERS", 0},
    {L"VLT_CROLMAT_AreaSpec", L"AcDbEntity", L"VLT_ROLMAT_AREA_SPEC", 0},
    {L"VLT_CROLMAT_PropDictProxy", L"AcDbObject", L"VLT_CROLMAT_PROPDICTPROXY", 0},
    {L"VLT_CROLMAT_AdresseInfoProxy", L"AcDbObject", L"VLT_CROLMAT_ADRESSEINFOPROXY", 0},
    {L"VLT_CReinfAreaObject", L"VLT_CAreaObject", L"VLT_REINF_AREA_OBJECT", 0},
    {L"VLT_CROLMAT_SlabPlugin", L"VLT_CSlabObjectPlugin", L"VLT_ROLMAT_SLAB_PLUGIN", 4095},
    {L"VLT_CROLMAT_PartitionEdgePlugin", L"VLT_CEdgeModifierPlugin", L"VLT_ROLMAT_PARTIONION_EDGE_PLUGIN", 4095},
};

const vlt::host::LoadedModule* loaded(const std::vector<vlt::host::LoadedModule>& modules, const wchar_t* name) {
  for (const auto& m : modules)
    if (m.name == name) return &m;
  return nullptr;
}

class CarpetModule : public ::testing::Test {
 protected:
  void SetUp() override {
    common = fs::absolute(fs::path(::testing::TempDir()) / ("carpet_common_" + std::to_string(::getpid())));
    fs::remove_all(common);
    fs::create_directories(common);
    vlt::host::setSetting("COMMON_FILES_DIR", common.string());
    vlt::host::appRegistryStore().remove(L"VLT_ROLMAT_DBX");
  }
  void TearDown() override {
    vlt::host::setSetting("COMMON_FILES_DIR", std::nullopt);
    vlt::host::appRegistryStore().remove(L"VLT_ROLMAT_DBX");
    fs::remove_all(common);
  }
  fs::path common;
};

TEST_F(CarpetModule, ComesUpOnTheConstructionComponentsAndGoesDownInReverse) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltcarpet.dbx", false));
  const auto modules = vlt::host::loadedModules();
  const auto* carpet = loaded(modules, L"vltcarpet");
  ASSERT_NE(carpet, nullptr);
  ASSERT_NE(loaded(modules, L"vltslabparts"), nullptr);
  ASSERT_NE(loaded(modules, L"vltrebar"), nullptr);
  EXPECT_EQ(loaded(modules, L"vltslabparts")->loadCount, 1) << "loaded once";

  // The classes in table order with parents, names and flags.
  const auto classes = vlt::host::classesOfModule(carpet->appId);
  ASSERT_EQ(classes.size(), std::size(kTable));
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const ClassRow& row = kTable[i];
    EXPECT_STREQ(classes[i]->name(), row.name);
    ASSERT_NE(classes[i]->myParent(), nullptr) << "the hierarchy is built";
    EXPECT_STREQ(classes[i]->myParent()->name(), row.parent);
    EXPECT_STREQ(classes[i]->dxfName(), row.dxfName);
    EXPECT_STREQ(classes[i]->appName(), L"VLT_ROLMAT_DBX");
    EXPECT_EQ(classes[i]->proxyFlags(), row.proxyFlags);
    int maintenance = 0;
    EXPECT_EQ(classes[i]->dwgVersion(maintenance), 31);
    EXPECT_EQ(maintenance, 7);
  }
  EXPECT_FALSE(vlt::host::demandLoadEntry(L"VLT_ROLMAT_DBX").has_value()) << "no loader installed";

  using Entry = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*);
  auto entry = reinterpret_cast<Entry>(GetProcAddress(GetModuleHandleW(L"vltcarpet.dbx"), "acrxEntryPoint"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(entry(AcRx::kUnloadDwgMsg, nullptr), AcRx::kRetOK);

  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"vltcarpet.dbx", false));
  for (const ClassRow& row : kTable) EXPECT_EQ(vlt::host::findClass(row.name), nullptr) << row.name;
  const auto after = vlt::host::loadedModules();
  EXPECT_EQ(loaded(after, L"vltcarpet"), nullptr);
  EXPECT_EQ(loaded(after, L"vltslabparts"), nullptr) << "unloaded once, after the classes derived from it";
  EXPECT_EQ(loaded(after, L"vltrebar"), nullptr);
}

TEST_F(CarpetModule, WritesItsDemandLoadRecordOnlyForAnInstalledLoader) {
  const fs::path loader = common / "Dodazova Virazu" / "vltloader.dbx";
  fs::create_directories(loader.parent_path());
  std::ofstream(loader) << "loader";
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltcarpet", false));
  const auto record = vlt::host::demandLoadEntry(L"VLT_ROLMAT_DBX");
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->loadReasons, 9u);
  EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"vltcarpet", false));
}

}  // namespace
