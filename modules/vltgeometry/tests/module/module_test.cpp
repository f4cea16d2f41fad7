// The geometry module through the host's dynamic linker: its four classes
// in order with their parents, DXF and application names, the demand-load
// entry, and an unload that takes the modules built on it down while its
// classes still stand, then removes them.
#include "rx/appinfo.h"
#include "rx/rx.h"
#include "rx/rxclass.h"
#include "rx/rxdynlinker.h"
#include "vltgeometry/segmentedcurve.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

class GeometryModule : public ::testing::Test {
 protected:
  void TearDown() override {
    while (acrxAppIsLoaded(L"vltgeometry")) {
      if (!acrxDynamicLinker->unloadModule(L"vltgeometry.dbx", false)) break;
    }
    vlt::host::appRegistryStore().remove(L"VLT_OE_LOADER_191");
    unsetenv("VLT_TEST_GEOMETRY_AT_UNLOAD");
  }
  static bool load() { return acrxDynamicLinker->loadModule(L"vltgeometry.dbx", false); }
  static bool unload() { return acrxDynamicLinker->unloadModule(L"vltgeometry.dbx", false); }
};

struct Row {
  const wchar_t* name;
  const wchar_t* parent;
  const wchar_t* dxf;
  const wchar_t* app;
};
const Row kTable[] = {
    {L"VLT_EndpointInterface_Rx", L"AcRxObject", nullptr, nullptr},
    {L"VLT_GeomCurve", L"AcDbCurve", L"VLT_GEOM_CURVE", L"VLT_OE_LOADER_191"},
    {L"VLT_SegmentedCurve", L"AcDbCurve", L"VLT_GEOM_SEGMENTEDCURVE", L"VLT_OE_LOADER_191"},
    {L"VLT_GeomAxis", L"AcDbEntity", L"VLT_GEOM_AXIS", L"VLT_OE_LOADER_191"},
};

std::wstring orNone(const wchar_t* text) { return text != nullptr ? text : L"(none)"; }

TEST_F(GeometryModule, RegistersItsFourClassesAndRemovesThemAtUnload) {
  ASSERT_TRUE(load()) << vlt::host::lastModuleError();
  for (const Row& row : kTable) {
    SCOPED_TRACE(std::string(row.name, row.name + std::wcslen(row.name)));
    AcRxClass* cls = vlt::host::findClass(row.name);
    ASSERT_NE(cls, nullptr);
    ASSERT_NE(cls->myParent(), nullptr);
    EXPECT_STREQ(cls->myParent()->name(), row.parent);
    EXPECT_EQ(orNone(cls->dxfName()), orNone(row.dxf));
    EXPECT_EQ(orNone(cls->appName()), orNone(row.app));
    if (row.dxf != nullptr) {
      int maintenance = 0;
      EXPECT_EQ(cls->dwgVersion(maintenance), 31);
      EXPECT_EQ(maintenance, 7);
    }
  }
  // The one entry of the loader's application, naming this module (no
  // loader lies beside it), for proxies and requests.
  const auto entry = vlt::host::demandLoadEntry(L"VLT_OE_LOADER_191");
  ASSERT_TRUE(entry);
  EXPECT_NE(entry->moduleName.find(L"vltgeometry"), std::wstring::npos) << std::string(entry->moduleName.begin(), entry->moduleName.end());
  EXPECT_EQ(entry->loadReasons, 9u);
  ASSERT_TRUE(unload());
  for (const Row& row : kTable) EXPECT_EQ(vlt::host::findClass(row.name), nullptr);
}

TEST_F(GeometryModule, ModulesBuiltOnItGoWhileItsClassesStand) {
  ASSERT_TRUE(load());
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltassoc.dbx", false)) << vlt::host::lastModuleError();
  ASSERT_TRUE(unload());
  EXPECT_FALSE(acrxAppIsLoaded(L"vltassoc"));
  ASSERT_NE(std::getenv("VLT_TEST_GEOMETRY_AT_UNLOAD"), nullptr);
  EXPECT_STREQ(std::getenv("VLT_TEST_GEOMETRY_AT_UNLOAD"), "standing");
}

TEST_F(GeometryModule, UnloadingWithNoneOfThemLoadedSucceeds) {
  ASSERT_TRUE(load());
  EXPECT_TRUE(unload());
  EXPECT_EQ(vlt::host::findClass(L"VLT_GeomAxis"), nullptr);
}

}  // namespace
