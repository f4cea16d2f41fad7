#include "acad/commandline.h"
#include "core/settings.h"
#include "rx/rx.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using vlt::host::setSetting;
using vlt::host::setting;

namespace {

const vlt::host::LoadedModule* findModule(const std::wstring& name,
                                          const std::vector<vlt::host::LoadedModule>& all) {
  for (const auto& m : all)
    if (m.name == name) return &m;
  return nullptr;
}

class DynLinkerTest : public ::testing::Test {
 protected:
  void SetUp() override { resetSettings(); }
  void TearDown() override {
    // Leave no test module behind for the next test.
    for (const auto& m : vlt::host::loadedModules()) {
      acrxDynamicLinker->unlockApplication(const_cast<void*>(m.appId));
      setSetting("TESTMODULE_UNLOAD", std::nullopt);
      for (int i = 0; i < m.loadCount; ++i) acrxDynamicLinker->unloadModule(m.name.c_str());
    }
    resetSettings();
    vlt::host::clearModuleSearchFolders();
  }
  static void resetSettings() {
    for (const char* name : {"TESTMODULE_LOG", "TESTMODULE_INIT", "TESTMODULE_LOCK",
                             "TESTMODULE_UNLOAD", "TESTMODULE_AGAIN"})
      setSetting(name, std::nullopt);
  }
  static std::string log() { return setting("TESTMODULE_LOG").value_or(""); }
};

TEST_F(DynLinkerTest, TestModuleLoadsReceivesMessagesAndRegistersItsClasses) {
  AcRxDynamicLinker* linker = AcRxDynamicLinker::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER));
  ASSERT_NE(linker, nullptr);
  ASSERT_TRUE(linker->loadModule(L"vlt_testmodule.dbx", true, false))
      << vlt::host::lastModuleError();
  EXPECT_EQ(log(), "1,");
  EXPECT_TRUE(acrxAppIsLoaded(L"vlt_testmodule.dbx"));
  EXPECT_TRUE(acrxAppIsLoaded(L"VLT_TESTMODULE")) << "names compare without case";
  EXPECT_FALSE(linker->isApplicationLocked(L"vlt_testmodule"));
  EXPECT_TRUE(linker->isAppMDIAware(L"vlt_testmodule"));

  AcRxClass* item = vlt::host::findClass(L"VltTestItem");
  AcRxClass* part = vlt::host::findClass(L"VltTestPart");
  ASSERT_NE(item, nullptr);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->myParent(), item) << "parent registered after the child";
  EXPECT_STREQ(part->dxfName(), L"VLT_TEST_PART");
  EXPECT_STREQ(item->appName(), L"VLT_TEST_APP");
  std::unique_ptr<AcRxObject> object(part->create());
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->isKindOf(item));
  EXPECT_TRUE(acrxServiceIsRegistered(L"VLT_TEST_SERVICE"));
  object.reset();

  const auto modules = vlt::host::loadedModules();
  const auto* mine = findModule(L"vlt_testmodule", modules);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->path.filename(), "vlt_testmodule.so");
  EXPECT_EQ(vlt::host::classesOfModule(mine->appId), (std::vector<AcRxClass*>{part, item}))
      << "in the order the module registered them, not the class its helper library "
         "registered meanwhile";
  EXPECT_NE(vlt::host::findClass(L"VltTestHelperClass"), nullptr);
  auto* query = reinterpret_cast<const char* (*)()>(dlsym(mine->handle, "vlt_testmodule_log"));
  ASSERT_NE(query, nullptr);
  EXPECT_STREQ(query(), "1,");

  vlt::host::sendLoadDwgMessage();
  vlt::host::sendUnloadDwgMessage();
  EXPECT_EQ(log(), "1,3,4,");

  // A second load only counts; the first unload only counts down.
  EXPECT_TRUE(acrxLoadModule(L"vlt_testmodule", false));
  EXPECT_EQ(findModule(L"vlt_testmodule", vlt::host::loadedModules())->loadCount, 2);
  EXPECT_TRUE(linker->unloadModule(L"vlt_testmodule.dbx"));
  EXPECT_TRUE(acrxAppIsLoaded(L"vlt_testmodule"));
  EXPECT_EQ(log(), "1,3,4,");

  EXPECT_TRUE(acrxUnloadModule(L"vlt_testmodule.dbx"));
  EXPECT_EQ(log(), "1,3,4,2,");
  EXPECT_FALSE(acrxAppIsLoaded(L"vlt_testmodule"));
  EXPECT_EQ(acrxClassDictionary->at(L"VltTestItem"), nullptr);
  EXPECT_FALSE(acrxServiceIsRegistered(L"VLT_TEST_SERVICE"));
  EXPECT_FALSE(linker->unloadModule(L"vlt_testmodule.dbx")) << "not loaded any more";

  // It comes up again as before.
  setSetting("TESTMODULE_LOG", std::nullopt);
  EXPECT_TRUE(acrxLoadModule(L"vlt_testmodule.dbx", false));
  EXPECT_EQ(log(), "1,");
  EXPECT_NE(acrxClassDictionary->at(L"VltTestPart"), nullptr);
}

TEST_F(DynLinkerTest, LockedOrRefusingModuleStaysLoaded) {
  setSetting("TESTMODULE_LOCK", "keep");
  ASSERT_TRUE(acrxLoadModule(L"vlt_testmodule.dbx", false));
  EXPECT_TRUE(acrxDynamicLinker->isApplicationLocked(L"vlt_testmodule.dbx"));
  EXPECT_FALSE(acrxUnloadModule(L"vlt_testmodule.dbx"));
  EXPECT_NE(vlt::host::lastModuleError().find(L"locked"), std::wstring::npos);
  EXPECT_TRUE(acrxAppIsLoaded(L"vlt_testmodule"));
  EXPECT_EQ(log(), "1,") << "a locked module is not asked";

  void* appId = const_cast<void*>(findModule(L"vlt_testmodule", vlt::host::loadedModules())->appId);
  EXPECT_TRUE(acrxDynamicLinker->unlockApplication(appId));
  setSetting("TESTMODULE_UNLOAD", "error");
  EXPECT_FALSE(acrxUnloadModule(L"vlt_testmodule.dbx"));
  EXPECT_TRUE(acrxAppIsLoaded(L"vlt_testmodule"));
  EXPECT_NE(acrxClassDictionary->at(L"VltTestPart"), nullptr);

  setSetting("TESTMODULE_UNLOAD", std::nullopt);
  EXPECT_TRUE(acrxUnloadModule(L"vlt_testmodule.dbx"));
  EXPECT_EQ(log(), "1,2,2,");
  EXPECT_FALSE(acrxDynamicLinker->unlockApplication(appId)) << "unknown application id";
}

// A module whose unload reaches its own unload again (a module it unloads
// unloads it in turn) is unloaded once: the inner request is refused.
TEST_F(DynLinkerTest, AModuleBeingUnloadedIsNotUnloadedAgain) {
  ASSERT_TRUE(acrxLoadModule(L"vlt_testmodule.dbx", false));
  setSetting("TESTMODULE_UNLOAD", "again");
  EXPECT_TRUE(acrxUnloadModule(L"vlt_testmodule.dbx"));
  EXPECT_EQ(setting("TESTMODULE_AGAIN").value_or(""), "refused");
  EXPECT_EQ(log(), "1,2,") << "one unload message";
  EXPECT_FALSE(acrxAppIsLoaded(L"vlt_testmodule"));
  EXPECT_EQ(acrxClassDictionary->at(L"VltTestItem"), nullptr);
  // It loads and unloads as before.
  setSetting("TESTMODULE_UNLOAD", std::nullopt);
  ASSERT_TRUE(acrxLoadModule(L"vlt_testmodule.dbx", false));
  EXPECT_TRUE(acrxUnloadModule(L"vlt_testmodule.dbx"));
}

TEST_F(DynLinkerTest, ModuleThatKeepsItsClassesStaysMappedAndComesBackWithThem) {
  ASSERT_TRUE(acrxLoadModule(L"vlt_testmodule.dbx", false));
  AcRxClass* part = vlt::host::findClass(L"VltTestPart");
  setSetting("TESTMODULE_UNLOAD", "keep");
  ASSERT_TRUE(acrxUnloadModule(L"vlt_testmodule.dbx"));
  EXPECT_FALSE(acrxAppIsLoaded(L"vlt_testmodule"));
  ASSERT_EQ(vlt::host::findClass(L"VltTestPart"), part);
  // The class's code is still there.
  std::unique_ptr<AcRxObject> object(part->create());
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->isA(), part);
  object.reset();

  // A second initialisation finds its own descriptors: no mismatch.
  setSetting("TESTMODULE_UNLOAD", std::nullopt);
  ASSERT_TRUE(acrxLoadModule(L"vlt_testmodule.dbx", false)) << vlt::host::lastModuleError();
  EXPECT_EQ(vlt::host::findClass(L"VltTestPart"), part);
  EXPECT_EQ(log(), "1,2,1,");
  const auto modules = vlt::host::loadedModules();
  ASSERT_EQ(modules.size(), 1u);
  EXPECT_EQ(vlt::host::classesOfModule(modules[0].appId).size(), 2u);
}

TEST_F(DynLinkerTest, FailingLoadsReturnFalseWithTheReason) {
  struct Case {
    const wchar_t* module;
    const char* initMode;
    const wchar_t* reason;
  };
  const Case cases[] = {
      {L"no_such_module.dbx", nullptr, L"no file no_such_module.so in the module search path"},
      {L"vlt_testmodule_noentry.dbx", nullptr, L"it has no entry point acrxEntryPoint"},
      {L"vlt_testmodule.dbx", "error", L"its initialisation answered kRetError"},
      {L"vlt_testmodule.dbx", "abort", L"its initialisation aborted: Class mismatch"},
      {L"vlt_testmodule.dbx", "throw", L"its initialisation raised an exception: init failed"},
      {L"", nullptr, L"no module name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.initMode ? c.initMode : "-"));
    setSetting("TESTMODULE_INIT", c.initMode ? std::optional<std::string>(c.initMode) : std::nullopt);
    vlt::host::CommandLineCapture capture;
    EXPECT_FALSE(acrxDynamicLinker->loadModule(c.module, true));
    const std::wstring printed = capture.text();
    const std::wstring error = vlt::host::lastModuleError();
    EXPECT_NE(error.find(c.reason), std::wstring::npos) << error;
    EXPECT_NE(error.find(L"Cannot load module \"" + std::wstring(c.module) + L"\""),
              std::wstring::npos);
    EXPECT_EQ(printed, error + L"\n") << "printed on the command line as asked";
    EXPECT_FALSE(acrxAppIsLoaded(c.module));
    EXPECT_TRUE(vlt::host::loadedModules().empty());
    EXPECT_EQ(acrxClassDictionary->at(L"VltTestPart"), nullptr)
        << "classes of a failed module are taken back";
    if (c.initMode != nullptr) {
      EXPECT_NE(vlt::host::findClass(L"VltTestHelperClass"), nullptr) << "not those of others";
    }
  }
  // Quiet when not asked to print.
  vlt::host::CommandLineCapture capture;
  EXPECT_FALSE(acrxLoadModule(L"no_such_module", false));
  EXPECT_EQ(capture.text(), L"");

  // After the failures the module still loads.
  setSetting("TESTMODULE_INIT", std::nullopt);
  EXPECT_TRUE(acrxLoadModule(L"vlt_testmodule.dbx", false)) << vlt::host::lastModuleError();
  EXPECT_TRUE(vlt::host::lastModuleError().empty());
}

class ModuleNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("vlt_rx_names_" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* dir : {"program", "setting1", "setting2"}) fs::create_directories(root / dir);
    touch(root / "program" / "first.so");
    touch(root / "setting1" / "first.so");
    touch(root / "setting1" / "second.so");
    touch(root / "setting2" / "third.so");
    touch(root / "setting2" / "odd.txt");
    touch(root / "setting2" / "libsixth.so");
    vlt::host::addModuleSearchFolder(root / "program");
    // Empty and relative elements are passed over.
    setSetting("MODULE_PATH", (root / "setting1").string() + "::.:relative/dir:" + (root / "setting2").string() + ":");
  }
  void TearDown() override {
    vlt::host::clearModuleSearchFolders();
    setSetting("MODULE_PATH", std::nullopt);
    fs::remove_all(root);
  }
  static void touch(const fs::path& p) { std::ofstream(p) << "x"; }
  fs::path root;
};

TEST_F(ModuleNameTest, OneRuleForEveryName) {
  struct Case {
    std::wstring name;
    std::wstring stem;
    const char* found;  // relative to root; null when not found
  };
  const std::string rootText = root.string();
  const std::wstring rootWide(rootText.begin(), rootText.end());
  const Case cases[] = {
      {L"first.dbx", L"first", "program/first.so"},
      {L"first", L"first", "program/first.so"},
      {L"second.arx", L"second", "setting1/second.so"},
      {L"second.CRX", L"second", "setting1/second.so"},
      {L"third.dll", L"third", "setting2/third.so"},
      {L"third.so", L"third", "setting2/third.so"},
      {L"C:\\Program Files\\Common\\third.dbx", L"third", "setting2/third.so"},
      {L"/no/such/folder/second.dbx", L"second", "setting1/second.so"},
      {rootWide + L"/setting2/odd.txt", L"odd.txt", "setting2/odd.txt"},
      // A name with a folder is looked for there first, then by its stem.
      {rootWide + L"/setting1/first.dbx", L"first", "setting1/first.so"},
      {rootWide + L"/setting2/first.dbx", L"first", "program/first.so"},
      {rootWide + L"/setting2/Sixth.DBX", L"Sixth", "setting2/libsixth.so"},
      {L"odd.txt", L"odd.txt", nullptr},
      {L"Third.dbx", L"Third", nullptr},
      {L"fourth.dbx", L"fourth", nullptr},
      {L"", L"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
    EXPECT_EQ(vlt::host::moduleStem(c.name), c.stem);
    const auto found = vlt::host::resolveModule(c.name);
    if (c.found == nullptr) {
      EXPECT_FALSE(found.has_value());
    } else {
      ASSERT_TRUE(found.has_value());
      EXPECT_EQ(*found, (root / c.found).lexically_normal());
    }
  }
  const auto path = vlt::host::moduleSearchPath();
  ASSERT_EQ(path.size(), 4u) << "program folder, two setting folders, executable's modules";
  EXPECT_EQ(path[0], root / "program");
  EXPECT_EQ(path[3].filename(), "modules");
}

// A module is never found through the current folder: neither by an empty
// or relative search-path element nor by a name that comes with a path.
TEST_F(ModuleNameTest, NothingIsFoundInTheCurrentFolder) {
  fs::create_directories(root / "cwd");
  touch(root / "cwd" / "fifth.so");
  const fs::path before = fs::current_path();
  fs::current_path(root / "cwd");
  EXPECT_FALSE(vlt::host::resolveModule(L"fifth").has_value());
  EXPECT_FALSE(vlt::host::resolveModule(L"fifth.dbx").has_value());
  EXPECT_FALSE(acrxLoadModule(L"fifth", false));
  fs::current_path(before);
  for (const auto& folder : vlt::host::moduleSearchPath()) EXPECT_TRUE(folder.is_absolute()) << folder;
}

TEST(ModuleNames, OnlyPlainNamesPassAsNamesFromADrawing) {
  struct Case {
    const wchar_t* name;
    bool plain;
  };
  const Case cases[] = {
      {L"vltbase", true},         {L"VLT_OE_LOADER_191", true}, {L"vlt base.dbx", true},
      {L"/proc/self/cwd/x.so", false}, {L"./x.so", false},      {L"sub/x", false},
      {L"..\\x.dll", false},     {L"C:x.dbx", false},          {L"C:\\x\\y.dbx", false},
      {L".", false},              {L"..", false},               {L"", false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(vlt::host::isModuleName(cases[i].name), cases[i].plain) << "case " << i;
}

}  // namespace
