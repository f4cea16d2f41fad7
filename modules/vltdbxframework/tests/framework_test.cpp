// The module application framework: a module built on it comes up through the
// dynamic linker, receives its messages through the dispatch table, loads and
// unloads its dependencies and writes the loader's demand-load entry; objects
// made in the test show the naming rules and the early end of the start-up.
#include "vltdbxframework/dbxapplication.h"
#include "vlt_testpath.h"

#include "acad/commandline.h"
#include "rx/appinfo.h"
#include "rx/rxclass.h"
#include "rx/rxdynlinker.h"
#include "win/libloaderapi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kModules = VLT_FRAMEWORK_TEST_MODULES;
constexpr const wchar_t* kApp = L"VLT_OE_LOADER_191";

template <class F>
F procedure(const char* name) {
  HMODULE module = GetModuleHandleW(L"vltfwtest.dbx");
  return module != nullptr ? reinterpret_cast<F>(GetProcAddress(module, name)) : nullptr;
}

std::wstring calls() { return procedure<const wchar_t* (*)()>("vltFwTestCalls")(); }
void clearCalls() { procedure<void (*)()>("vltFwTestClear")(); }

std::wstring backslashed(const fs::path& path) {
  std::wstring text = path.wstring();
  std::replace(text.begin(), text.end(), L'/', L'\\');
  return text;
}

class Framework : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = vlt::host::setAppRegistryStore(vlt::host::makeMemoryAppRegistryStore());
    vlt::host::addModuleSearchFolder(kModules);
  }
  void TearDown() override {
    for (const wchar_t* name : {L"vltloader.dbx", L"vltloader.so"}) fs::remove(kModules / name);
    vlt::host::clearModuleSearchFolders();
    vlt::host::setAppRegistryStore(std::move(previous_));
  }
  static std::optional<vlt::host::DemandLoadEntry> entry() { return vlt::host::demandLoadEntry(kApp); }
  static void placeLoader(const wchar_t* name) { std::ofstream(kModules / name) << "loader"; }

  std::unique_ptr<vlt::host::AppRegistryStore> previous_;
};

TEST_F(Framework, ModuleStartsUpLoadsItsDependenciesAndUnloadsThemLastFirst) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltfwtest.dbx", false));
  EXPECT_EQ(calls(), L"onInitApp initModule registerServerComponents registerClasses onDemandLoadRegistered");
  EXPECT_TRUE(acrxAppIsLoaded(L"fwdep_a"));
  EXPECT_TRUE(acrxAppIsLoaded(L"fwdep_b"));
  EXPECT_EQ(std::wstring(procedure<const wchar_t* (*)()>("vltFwTestDependencies")()), L"fwdep_b.dbx fwdep_a.dbx")
      << "newest first; the module that failed to load is not remembered";

  const fs::path own = kModules / "vltfwtest.so";
  EXPECT_EQ(fs::path(procedure<const wchar_t* (*)()>("vltFwTestModulePath")()), own)
      << "the host's file of the .dbx module";
  const auto written = entry();
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(fs::path(written->moduleName), own) << "no loader beside the module: its own path";
  EXPECT_EQ(written->loadReasons, 9u);

  vlt::host::CommandLineCapture capture;
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"vltfwtest.dbx", false));
  EXPECT_EQ(capture.text(), L"unload fwdep_b\nunload fwdep_a\n") << "a module goes before the modules it needs";
  EXPECT_FALSE(acrxAppIsLoaded(L"fwdep_a"));
  EXPECT_FALSE(acrxAppIsLoaded(L"fwdep_b"));
}

TEST_F(Framework, MessagesReachTheirOperationsThroughTheDispatchTable) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltfwtest.dbx", false));
  HMODULE module = GetModuleHandleW(L"vltfwtest.dbx");
  auto entryPoint = reinterpret_cast<AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*)>(GetProcAddress(module, "acrxEntryPoint"));
  ASSERT_NE(entryPoint, nullptr);
  clearCalls();
  for (int code : {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 40, -1})
    EXPECT_EQ(entryPoint(static_cast<AcRx::AppMsgCode>(code), nullptr), AcRx::kRetOK) << code;
  EXPECT_EQ(calls(),
            L"onNullMessage onLoadDwg onUnloadDwg onInvokeSubroutine onConfigure onEnd onQuit onSaveDwg onDependency "
            L"onNoDependency onOleUnloadApp onPreQuit onInitDialog onEndDialog")
      << "codes 16 and above call nothing";
  EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"vltfwtest.dbx", false));
}

TEST_F(Framework, TheEntryNamesTheLoaderBesideTheModule) {
  for (const wchar_t* loader : {L"vltloader.dbx", L"vltloader.so"}) {
    placeLoader(loader);
    ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltfwtest.dbx", false));
    const auto written = entry();
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->moduleName, backslashed(kModules / "vltloader.dbx")) << loader;
    EXPECT_EQ(written->loadReasons, 9u);
    EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"vltfwtest.dbx", false));
    fs::remove(kModules / loader);
  }
}

// Objects of the test program itself, named after a module it loaded.
class Recording : public vlt::DBX_Application {
 public:
  using vlt::DBX_Application::DBX_Application;
  int initModule(void*) override {
    trace += L"initModule ";
    return initResult;
  }
  int registerClasses(void*) override {
    trace += L"registerClasses ";
    return registerResult;
  }
  int initResult = 0;
  int registerResult = 0;
  std::wstring trace;
};

TEST_F(Framework, OnlyADbxModuleWritesAnEntry) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"fwdep_a.dbx", false));
  struct Case {
    const wchar_t* name;
    bool keepsPath;
  };
  for (const Case& c : {Case{L"fwdep_a.dbx", true}, Case{L"fwdep_a.DBX", true}, Case{L"FWDEP_A.Dbx", true},
                        Case{L"fwdep_a.arx", false}, Case{L"fwdep_a", false}, Case{L"", false},
                        Case{L"notloaded.dbx", false}}) {
    vlt::host::appRegistryStore().remove(kApp);
    Recording app(c.name);
    EXPECT_EQ(app.modulePath().empty(), !c.keepsPath) << c.name;
    if (c.keepsPath) {
      EXPECT_EQ(fs::path(app.modulePath()), kModules / "fwdep_a.so");
    }
    EXPECT_EQ(app.moduleHandle() != nullptr, std::wstring(c.name).starts_with(L"fwdep") ||
                                                 std::wstring(c.name).starts_with(L"FWDEP"))
        << c.name;
    EXPECT_EQ(app.onInitApp(nullptr), 0);
    EXPECT_EQ(app.trace, L"initModule registerClasses ") << c.name;
    EXPECT_EQ(entry().has_value(), c.keepsPath) << c.name << ": without a module name no entry is written";
    app.onUnloadApp(nullptr);
  }
  EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"fwdep_a.dbx", false));
}

TEST_F(Framework, AFailingStepEndsTheStartUpWithItsResult) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"fwdep_a.dbx", false));
  {
    Recording app(L"fwdep_a.dbx");
    app.initResult = 3;
    EXPECT_EQ(app.onInitApp(nullptr), 3);
    EXPECT_EQ(app.trace, L"initModule ");
    EXPECT_FALSE(entry().has_value());
    app.onUnloadApp(nullptr);
  }
  {
    Recording app(L"fwdep_a.dbx");
    app.registerResult = 5;
    EXPECT_EQ(app.onInitApp(nullptr), 5);
    EXPECT_EQ(app.trace, L"initModule registerClasses ");
    EXPECT_FALSE(entry().has_value()) << "the entry is the last step";
    app.onUnloadApp(nullptr);
  }
  EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"fwdep_a.dbx", false));
}

TEST_F(Framework, DependenciesAreUnloadedOnceLastFirst) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"fwdep_a.dbx", false)) << "held by the test as well";
  Recording app(L"");
  for (int round = 0; round < 2; ++round) {
    app.loadDependentModule(L"fwdep_a.dbx");
    app.loadDependentModule(L"fwdep_b.dbx");
    app.loadDependentModule(L"fwdep_missing.dbx");
    app.loadDependentModule(nullptr);
    EXPECT_EQ(app.loadedDependencies(), (std::deque<std::wstring>{L"fwdep_b.dbx", L"fwdep_a.dbx"}));
    vlt::host::CommandLineCapture capture;
    EXPECT_EQ(app.onUnloadApp(nullptr), 0);
    EXPECT_EQ(capture.text(), L"unload fwdep_b\n") << "fwdep_a is still held by the test";
    EXPECT_TRUE(app.loadedDependencies().empty());
    EXPECT_TRUE(acrxAppIsLoaded(L"fwdep_a")) << "a module loaded again unloads its dependencies once";
    EXPECT_FALSE(acrxAppIsLoaded(L"fwdep_b"));
  }
  EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"fwdep_a.dbx", false));
}

// Two classes of a module's table whose registration and deletion are logged.
std::vector<std::wstring> g_classLog;

template <int N>
struct TableClass {
  static const wchar_t* name() { return N == 1 ? L"FwTableBase" : L"FwTableDerived"; }
  static void rxInit() {
    g_classLog.push_back(std::wstring(L"+") + name());
    if (vlt::host::findClass(name()) == nullptr) newAcRxClass(name(), N == 1 ? L"AcRxObject" : L"FwTableBase");
  }
  static AcRxClass* desc() { return vlt::host::findClass(name()); }
};

const vlt::kit::ClassTable kTable{
    vlt::kit::ClassEntry{&TableClass<1>::rxInit, &TableClass<1>::desc},
    vlt::kit::ClassEntry{&TableClass<2>::rxInit, &TableClass<2>::desc},
};

TEST_F(Framework, TheClassTableIsRegisteredInOrderAndDeletedLastFirstBeforeTheDependencies) {
  g_classLog.clear();
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"fwdep_a.dbx", false)) << "held by the test as well";
  vlt::DBX_Application app(L"", &kTable);
  ASSERT_EQ(app.onInitApp(nullptr), 0);
  EXPECT_EQ(g_classLog, (std::vector<std::wstring>{L"+FwTableBase", L"+FwTableDerived"}));
  ASSERT_NE(vlt::host::findClass(L"FwTableDerived"), nullptr);
  EXPECT_EQ(vlt::host::findClass(L"FwTableDerived")->myParent(), vlt::host::findClass(L"FwTableBase"))
      << "the hierarchy is rebuilt";
  app.loadDependentModule(L"fwdep_a.dbx");
  EXPECT_EQ(app.onUnloadApp(nullptr), 0);
  EXPECT_EQ(vlt::host::findClass(L"FwTableBase"), nullptr);
  EXPECT_EQ(vlt::host::findClass(L"FwTableDerived"), nullptr);
  EXPECT_EQ(app.onUnloadApp(nullptr), 0) << "a second unload deletes nothing twice";
  EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"fwdep_a.dbx", false));
}

}  // namespace
