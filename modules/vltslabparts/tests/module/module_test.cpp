// The module through the host's dynamic linker: its class table, the
// demand-load record only for an installed loader, the messages it leaves
// alone, and unload taking the classes back.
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

struct ClassRow {
  const wchar_t* name;
  const wchar_t* parent;
  const wchar_t* dxfName;
  const wchar_t* appName;
  int proxyFlags;
};

const ClassRow kTable[] = {
    {L"VLT_CAreaObject", L"AcDbCurve", L"VLT_AREA_OBJECT", L"VLT_SLAB_ELEMENTS_DBX", 0},
    {L"VLT_CHoleObject", L"VLT_CAreaObject", L"VLT_HOLE_OBJECT", L"VLT_ConstrCompDBX", 0},
    {L"VLT_CSlabObject", L"VLT_CAreaObject", L"VLT_SLAB_OBJECT", L"VLT_ConstrCompDBX", 0},
    {L"VLT_CSlabObjectPlugin", L"AcDbObject", L"VLT_SLAB_OBJECT_PLUGIN", L"VLT_ConstrCompDBX", 4095},
    {L"VLT_CLinearObject", L"AcDbCurve", L"VLT_LINEAR_OBJECT", L"VLT_SLAB_ELEMENTS_DBX", 0},
    {L"VLT_CEdgeModifier", L"VLT_CLinearObject", L"VLT_EDGE_MODIFIER", L"VLT_SLAB_ELEMENTS_DBX", 0},
    {L"VLT_CEdgeModifierPlugin", L"AcDbObject", L"VLT_EDGE_MODIFIER_PLUGIN", L"VLT_ConstrCompDBX", 4095},
};

std::vector<AcRxClass*> classesOfTheModule() {
  for (const vlt::host::LoadedModule& m : vlt::host::loadedModules())
    if (m.name == L"vltslabparts") return vlt::host::classesOfModule(m.appId);
  return {};
}

class SlabPartsModule : public ::testing::Test {
 protected:
  void SetUp() override {
    common = fs::absolute(fs::path(::testing::TempDir()) / ("slabparts_common_" + std::to_string(::getpid())));
    fs::remove_all(common);
    fs::create_directories(common);
    vlt::host::setSetting("COMMON_FILES_DIR", common.string());
    vlt::host::appRegistryStore().remove(L"VLT_ConstrCompDBX");
  }
  void TearDown() override {
    vlt::host::setSetting("COMMON_FILES_DIR", std::nullopt);
    vlt::host::appRegistryStore().remove(L"VLT_ConstrCompDBX");
    fs::remove_all(common);
  }
  fs::path common;
};

TEST_F(SlabPartsModule, RegistersItsClassesInOrderAndTakesThemBackOnUnload) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltslabparts.dbx", false));
  // In the order of the table, each with its parent, names and flags.
  std::vector<AcRxClass*> classes = classesOfTheModule();
  ASSERT_EQ(classes.size(), std::size(kTable));
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const ClassRow& row = kTable[i];
    AcRxClass* cls = classes[i];
    EXPECT_STREQ(cls->name(), row.name);
    ASSERT_NE(cls->myParent(), nullptr) << "the hierarchy is built";
    EXPECT_STREQ(cls->myParent()->name(), row.parent);
    EXPECT_STREQ(cls->dxfName(), row.dxfName);
    EXPECT_STREQ(cls->appName(), row.appName);
    EXPECT_EQ(cls->proxyFlags(), row.proxyFlags);
    int maintenance = 0;
    EXPECT_EQ(cls->dwgVersion(maintenance), 31);
    EXPECT_EQ(maintenance, 7);
  }
  // No loader installed: no demand-load record.
  EXPECT_FALSE(vlt::host::demandLoadEntry(L"VLT_ConstrCompDBX").has_value());

  // Drawing messages change nothing and answer ok.
  using Entry = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*);
  auto entry = reinterpret_cast<Entry>(GetProcAddress(GetModuleHandleW(L"vltslabparts.dbx"), "acrxEntryPoint"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(entry(AcRx::kUnloadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(classesOfTheModule().size(), std::size(kTable));

  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"vltslabparts.dbx", false));
  for (const ClassRow& row : kTable) EXPECT_EQ(vlt::host::findClass(row.name), nullptr) << row.name;

  // With the loader installed the record names it, for proxies and on request.
  const fs::path loader = common / "Dodazova Virazu" / "vltloader.dbx";
  fs::create_directories(loader.parent_path());
  std::ofstream(loader) << "loader";
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltslabparts", false));
  const auto record = vlt::host::demandLoadEntry(L"VLT_ConstrCompDBX");
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->loadReasons, 9u);
  EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"vltslabparts", false));
}

}  // namespace
