// The geometry module through the host's dynamic linker beyond every
// module's class table and record (the kit's module test,
// vltgeometry.module): an unload that takes the modules built on it down
// while its classes still stand, then removes them.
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
