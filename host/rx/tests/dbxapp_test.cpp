#include "rx/rx.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

TEST(DbxAppTest, RegistrationTableComesUpAndGoesWithTheModule) {
  ASSERT_TRUE(acrxLoadModule(L"vlt_testdbxapp.dbx", false)) << vlt::host::lastModuleError();
  AcRxClass* item = vlt::host::findClass(L"VltDbxAppItem");
  AcRxClass* part = vlt::host::findClass(L"VltDbxAppPart");
  ASSERT_NE(item, nullptr);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->myParent(), item) << "hierarchy rebuilt after the table";
  EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(L"vlt_testdbxapp"));
  EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(L"vlt_testdbxapp"));

  const auto modules = vlt::host::loadedModules();
  ASSERT_EQ(modules.size(), 1u);
  const auto entries = vlt::host::objectEntriesOf(modules[0].appId);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->desc(), part) << "table order is the order of the source";
  EXPECT_TRUE(entries[0]->registered && entries[1]->registered);
  auto instance = reinterpret_cast<HINSTANCE (*)()>(dlsym(modules[0].handle, "vlt_testdbxapp_instance"));
  auto servers = reinterpret_cast<int (*)()>(dlsym(modules[0].handle, "vlt_testdbxapp_server_components"));
  ASSERT_TRUE(instance && servers);
  EXPECT_EQ(instance(), modules[0].handle);
  EXPECT_EQ(servers(), 1);

  // Unloading deletes the derived class before its parent.
  ASSERT_TRUE(acrxUnloadModule(L"vlt_testdbxapp"));
  EXPECT_EQ(vlt::host::findClass(L"VltDbxAppItem"), nullptr);
  EXPECT_EQ(vlt::host::findClass(L"VltDbxAppPart"), nullptr);

  ASSERT_TRUE(acrxLoadModule(L"vlt_testdbxapp", false)) << "comes up again";
  EXPECT_NE(vlt::host::findClass(L"VltDbxAppPart"), nullptr);
  EXPECT_TRUE(acrxUnloadModule(L"vlt_testdbxapp"));
}

}  // namespace
