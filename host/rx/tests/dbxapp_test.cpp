#include "rx/rx.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

TEST(DbxAppTest, InitTakesTheInstanceUnlocksAsTheFlagsSayAndRegistersServers) {
  ASSERT_TRUE(acrxLoadModule(L"vlt_testdbxapp.dbx", false)) << vlt::host::lastModuleError();
  EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(L"vlt_testdbxapp"));
  EXPECT_FALSE(acrxDynamicLinker->isAppMDIAware(L"vlt_testdbxapp")) << "the module cleared the flag";

  const auto modules = vlt::host::loadedModules();
  ASSERT_EQ(modules.size(), 1u);
  auto instance = reinterpret_cast<HINSTANCE (*)()>(dlsym(modules[0].handle, "vlt_testdbxapp_instance"));
  auto servers = reinterpret_cast<int (*)()>(dlsym(modules[0].handle, "vlt_testdbxapp_server_components"));
  ASSERT_TRUE(instance && servers);
  EXPECT_EQ(instance(), modules[0].handle);
  EXPECT_EQ(servers(), 1);

  ASSERT_TRUE(acrxUnloadModule(L"vlt_testdbxapp"));
  ASSERT_TRUE(acrxLoadModule(L"vlt_testdbxapp", false)) << "comes up again";
  EXPECT_TRUE(acrxUnloadModule(L"vlt_testdbxapp"));
}

}  // namespace
