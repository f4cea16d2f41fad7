#include "rx/appinfo.h"

#include "core/settings.h"
#include "rx/rx.h"
#include "win/registry.h"
#include "win/winerror.h"
#include "win/winreg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

namespace {

constexpr const wchar_t* kKey = L"Software\\VltHost\\Applications\\VLT_RX_APP";

class AppInfoTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const auto& e : vlt::host::demandLoadEntries()) {
      AcadAppInfo info;
      info.setAppName(e.appName.c_str());
      info.delFromRegistry();
    }
  }
};

TEST_F(AppInfoTest, RegistrationRoundTripsThroughTheHostRegistry) {
  AcadAppInfo info;
  info.setAppName(L"VLT_RX_APP");
  info.setModuleName(L"C:\\Program Files\\Common Files\\Vlt\\vltloader.dbx");
  info.setLoadReason(AcadApp::LoadReasons(AcadApp::kOnProxyDetection | AcadApp::kOnLoadRequest));
  ASSERT_EQ(info.writeToRegistry(true, false), AcadApp::eOk);

  // Anybody can read it with the registry functions.
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD reasons = 0, size = sizeof reasons, type = 0;
  EXPECT_EQ(RegQueryValueExW(key, L"LoadReasons", nullptr, &type,
                             reinterpret_cast<BYTE*>(&reasons), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(reasons, 9u);
  wchar_t loader[260] = {};
  size = sizeof loader;
  EXPECT_EQ(RegQueryValueExW(key, L"Loader", nullptr, &type, reinterpret_cast<BYTE*>(loader),
                             &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(loader, L"C:\\Program Files\\Common Files\\Vlt\\vltloader.dbx");
  RegCloseKey(key);

  const auto entry = vlt::host::demandLoadEntry(L"vlt_rx_app");
  ASSERT_TRUE(entry.has_value()) << "names compare without case";
  EXPECT_EQ(entry->appName, L"VLT_RX_APP");
  EXPECT_EQ(entry->loadReasons, 9u);

  AcadAppInfo read;
  read.setAppName(L"VLT_RX_APP");
  ASSERT_EQ(read.readFromRegistry(), AcadApp::eOk);
  EXPECT_STREQ(read.moduleName(), info.moduleName());
  EXPECT_EQ(read.loadReason(), 9);

  // Without the load-reason flag the registered reasons stay.
  info.setLoadReason(AcadApp::kOnCommandInvocation);
  info.setModuleName(L"other.dbx");
  ASSERT_EQ(info.writeToRegistry(false, false), AcadApp::eOk);
  EXPECT_EQ(vlt::host::demandLoadEntry(L"VLT_RX_APP")->loadReasons, 9u);
  EXPECT_EQ(vlt::host::demandLoadEntry(L"VLT_RX_APP")->moduleName, L"other.dbx");

  EXPECT_EQ(info.delFromRegistry(), AcadApp::eOk);
  EXPECT_EQ(info.delFromRegistry(), AcadApp::eKeyNotFound);
  EXPECT_EQ(read.readFromRegistry(), AcadApp::eKeyNotFound);
  EXPECT_FALSE(vlt::host::registry().keyExists(vlt::host::RegistryHive::LocalMachine, kKey));

  AcadAppInfo unnamed;
  EXPECT_EQ(unnamed.writeToRegistry(), AcadApp::eInvalidKey);
  unnamed.setAppName(L"a\\b");
  EXPECT_EQ(unnamed.writeToRegistry(), AcadApp::eInvalidKey);
  EXPECT_TRUE(vlt::host::demandLoadEntries().empty());
}

TEST_F(AppInfoTest, AnotherStoreKeepsTheHostRegistryUntouched) {
  auto previous = vlt::host::setAppRegistryStore(vlt::host::makeMemoryAppRegistryStore());
  AcadAppInfo info;
  info.setAppName(L"VLT_RX_APP");
  info.setModuleName(L"m.dbx");
  info.setLoadReason(8);
  EXPECT_EQ(info.writeToRegistry(), AcadApp::eOk);
  EXPECT_EQ(vlt::host::demandLoadEntries().size(), 1u);
  EXPECT_FALSE(vlt::host::registry().keyExists(vlt::host::RegistryHive::LocalMachine, kKey));
  vlt::host::setAppRegistryStore(std::move(previous));
  EXPECT_TRUE(vlt::host::demandLoadEntries().empty());
}

TEST_F(AppInfoTest, RegisteredApplicationIsLoadedForItsReasonsOnly) {
  AcadAppInfo info;
  info.setAppName(L"VLT_TEST_APP");
  info.setModuleName(L"C:\\Program Files\\Common Files\\Vlt\\vlt_testmodule.dbx");
  info.setLoadReason(9);
  ASSERT_EQ(info.writeToRegistry(true, false), AcadApp::eOk);

  EXPECT_FALSE(vlt::host::loadApp(L"VLT_TEST_APP", AcadApp::kOnCommandInvocation, false));
  EXPECT_FALSE(acrxAppIsLoaded(L"vlt_testmodule"));
  EXPECT_FALSE(vlt::host::loadApp(L"NOBODY", AcadApp::kOnProxyDetection, false));
  ASSERT_TRUE(vlt::host::loadApp(L"VLT_TEST_APP", AcadApp::kOnProxyDetection, false))
      << vlt::host::lastModuleError();
  EXPECT_TRUE(acrxAppIsLoaded(L"vlt_testmodule"));
  EXPECT_NE(vlt::host::findClass(L"VltTestItem"), nullptr);
  EXPECT_TRUE(acrxUnloadModule(L"vlt_testmodule"));
  vlt::host::setSetting("TESTMODULE_LOG", std::nullopt);
}

// One application served by several modules: each registers itself, all
// stay registered, and all are loaded for it.
TEST_F(AppInfoTest, SeveralModulesServeOneApplication) {
  const wchar_t* modules[] = {L"C:\\Program Files\\Common Files\\Vlt\\vlt_testmodule.dbx", L"vlt_testdbxapp.dbx"};
  for (const wchar_t* module : modules) {
    AcadAppInfo info;
    info.setAppName(L"VLT_SHARED_APP");
    info.setModuleName(module);
    info.setLoadReason(AcadApp::kOnProxyDetection);
    ASSERT_EQ(info.writeToRegistry(true, false), AcadApp::eOk);
  }
  // A module registering again keeps its place, and the application keeps
  // its module (the newest one registered): the registry is not written.
  const std::string before = vlt::host::registry().dump();
  const auto stamp = std::filesystem::last_write_time(vlt::host::registry().file());
  AcadAppInfo again;
  again.setAppName(L"vlt_shared_app");
  again.setModuleName(modules[0]);
  ASSERT_EQ(again.writeToRegistry(false, false), AcadApp::eOk);
  EXPECT_EQ(vlt::host::registry().dump(), before);
  EXPECT_EQ(std::filesystem::last_write_time(vlt::host::registry().file()), stamp);

  const auto entry = vlt::host::demandLoadEntry(L"VLT_SHARED_APP");
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->modules, (std::vector<std::wstring>{modules[0], modules[1]}));
  EXPECT_EQ(entry->moduleName, modules[1]);
  // The list is in the host registry for anybody to read.
  vlt::host::RegistryValue value;
  ASSERT_EQ(vlt::host::registry().queryValue(vlt::host::RegistryHive::LocalMachine,
                                             L"Software\\VltHost\\Applications\\VLT_SHARED_APP", L"Modules", value),
            ERROR_SUCCESS);
  EXPECT_EQ(value.type, REG_MULTI_SZ);

  EXPECT_FALSE(vlt::host::loadAppModules(L"VLT_SHARED_APP", AcadApp::kOnCommandInvocation, false));
  ASSERT_TRUE(vlt::host::loadAppModules(L"VLT_SHARED_APP", AcadApp::kOnProxyDetection, false))
      << vlt::host::lastModuleError();
  EXPECT_TRUE(acrxAppIsLoaded(L"vlt_testmodule"));
  EXPECT_TRUE(acrxAppIsLoaded(L"vlt_testdbxapp"));
  EXPECT_TRUE(acrxUnloadModule(L"vlt_testdbxapp"));
  EXPECT_TRUE(acrxUnloadModule(L"vlt_testmodule"));
  vlt::host::setSetting("TESTMODULE_LOG", std::nullopt);
}

}  // namespace
