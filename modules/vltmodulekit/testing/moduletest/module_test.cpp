// An object module through the host's dynamic linker alone (not linked in),
// as vlt_object_module (cmake/Vlt.cmake) describes it:
//
//   vltmodulekit_moduletest [gtest flags] --module NAME
//       --class "CLASS PARENT DXFNAME APPLICATION PROXYFLAGS [VERSION.MAINTENANCE]" ...
//       [--demand-load APPLICATION | --framework-record APPLICATION] [--loads MODULE[=COUNT]]...
//       [--keeps-classes]
//   vltmodulekit_moduletest [gtest flags] --module NAME --no-classes ...
//
// Its classes registered in table order with their places in the class
// tree, names and proxy flags; drawing messages left alone; a second
// initialisation registering nothing anew; unload taking the classes back and
// a second load registering them again; the modules it loads (--loads)
// loaded once with it and unloaded with it. With --demand-load: the demand-load
// record written only for a loader installed in the configured common
// program-files folder (never one in the current folder or a relative
// folder), naming it with the platform's separators, and kept after unload.
// With --framework-record (a module on the application framework): the
// record written at load, naming the module's own file where no loader lies
// beside it. With --keeps-classes (a module whose classes others derive
// from or whose objects outlive it): unload leaves the classes registered
// and a second load finds them. With --no-classes (a module whose
// registrations go into other modules' registries): it registers no class,
// at load, at a second initialisation or a second load. A class's version is 31.7 unless its row gives another; one
// without a DXF name is checked only where its row gives one.
#include "core/settings.h"
#include "core/textcodec.h"
#include "rx/appinfo.h"
#include "rx/rx.h"
#include "rx/rxdynlinker.h"
#include "win/libloaderapi.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ClassRow {
  std::wstring name, parent, dxfName, app;
  int proxyFlags = 0;
  int version = -1, maintenance = -1;  // -1: 31.7 for a class with a DXF name, else not checked
};

struct ModuleUnderTest {
  std::wstring name;
  std::vector<ClassRow> classes;
  std::wstring demandLoadApp;  // empty: the module writes no record of its own
  std::wstring frameworkApp;   // the record the application framework writes at load
  // The modules it loads itself, with their load counts while it stands
  // loaded (1 unless a module loaded with it loads the same one too).
  std::vector<std::pair<std::wstring, int>> loads;
  bool keepsClasses = false;        // unload leaves its classes registered
  bool noClasses = false;           // registers no class at all
};

ModuleUnderTest& module() {
  static ModuleUnderTest m;
  return m;
}

std::wstring dbxName() { return module().name + L".dbx"; }

// A class's name as vltdbx lists it: "-" for none.
std::wstring named(const wchar_t* text) { return text != nullptr && *text != L'\0' ? text : L"-"; }

// How often the module of that name is loaded (0: not loaded).
int loadCount(const std::wstring& name) {
  for (const vlt::host::LoadedModule& m : vlt::host::loadedModules())
    if (m.name == name) return m.loadCount;
  return 0;
}

std::vector<AcRxClass*> classesOfTheModule() {
  for (const vlt::host::LoadedModule& m : vlt::host::loadedModules())
    if (m.name == module().name) return vlt::host::classesOfModule(m.appId);
  return {};
}

using Entry = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*);

Entry entryPoint() {
  return reinterpret_cast<Entry>(GetProcAddress(GetModuleHandleW(dbxName().c_str()), "acrxEntryPoint"));
}

class ObjectModule : public ::testing::Test {
 protected:
  void SetUp() override {
    common = fs::absolute(fs::path(::testing::TempDir()) /
                          ("module_common_" + vlt::host::wideToUtf8(module().name) + "_" + std::to_string(::getpid())));
    fs::remove_all(common);
    fs::create_directories(common);
    vlt::host::setSetting("COMMON_FILES_DIR", common.string());
    forgetRecord();
  }
  void TearDown() override {
    vlt::host::setSetting("COMMON_FILES_DIR", std::nullopt);
    forgetRecord();
    fs::remove_all(common);
  }
  static void forgetRecord() {
    for (const std::wstring& app : {module().demandLoadApp, module().frameworkApp})
      if (!app.empty()) vlt::host::appRegistryStore().remove(app);
  }
  static bool hasRecord() { return vlt::host::demandLoadEntry(module().demandLoadApp).has_value(); }
  static void installLoader(const fs::path& folder) {
    fs::create_directories(folder / "Dodazova Virazu");
    std::ofstream(folder / "Dodazova Virazu" / "vltloader.dbx") << "loader";
  }
  fs::path common;
};

TEST_F(ObjectModule, RegistersItsClassesInTableOrderAndTakesThemBackOnUnload) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(dbxName().c_str(), false)) << vlt::host::lastModuleError();
  const std::vector<AcRxClass*> classes = classesOfTheModule();
  const std::vector<ClassRow>& table = module().classes;
  ASSERT_EQ(classes.size(), table.size());
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const ClassRow& row = table[i];
    AcRxClass* cls = classes[i];
    SCOPED_TRACE(vlt::host::wideToUtf8(row.name));
    EXPECT_EQ(std::wstring(cls->name()), row.name);
    ASSERT_NE(cls->myParent(), nullptr) << "the hierarchy is built";
    EXPECT_EQ(std::wstring(cls->myParent()->name()), row.parent);
    EXPECT_EQ(named(cls->dxfName()), row.dxfName);
    EXPECT_EQ(named(cls->appName()), row.app);
    EXPECT_EQ(cls->proxyFlags(), row.proxyFlags);
    if (row.version >= 0 || row.dxfName != L"-") {
      int maintenance = 0;
      EXPECT_EQ(cls->dwgVersion(maintenance), row.version >= 0 ? row.version : 31);
      EXPECT_EQ(maintenance, row.version >= 0 ? row.maintenance : 7);
    }
  }
  for (const auto& [needed, count] : module().loads)
    EXPECT_EQ(loadCount(needed), count) << vlt::host::wideToUtf8(needed) << " is loaded " << count << " times";
  // No loader installed: no demand-load record.
  if (!module().demandLoadApp.empty()) {
    EXPECT_FALSE(hasRecord());
  }
  // The framework's record, for proxies and on request, names the module.
  if (!module().frameworkApp.empty()) {
    const auto record = vlt::host::demandLoadEntry(module().frameworkApp);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->loadReasons, 9u);
    EXPECT_NE(record->moduleName.find(module().name), std::wstring::npos) << vlt::host::wideToUtf8(record->moduleName);
  }

  // Drawing messages change nothing; a second initialisation while the
  // classes stand registers nothing anew.
  const Entry entry = entryPoint();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(entry(AcRx::kUnloadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(entry(AcRx::kInitAppMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(classesOfTheModule(), classes);
  for (const ClassRow& row : table) EXPECT_NE(vlt::host::findClass(row.name.c_str()), nullptr);

  ASSERT_TRUE(acrxDynamicLinker->unloadModule(dbxName().c_str(), false));
  for (const ClassRow& row : table) {
    if (module().keepsClasses) {
      EXPECT_NE(vlt::host::findClass(row.name.c_str()), nullptr) << vlt::host::wideToUtf8(row.name) << " stays";
    } else {
      EXPECT_EQ(vlt::host::findClass(row.name.c_str()), nullptr) << vlt::host::wideToUtf8(row.name);
    }
  }
  EXPECT_EQ(loadCount(module().name), 0);
  for (const auto& [needed, count] : module().loads)
    EXPECT_EQ(loadCount(needed), 0) << vlt::host::wideToUtf8(needed) << " is unloaded with the module";
  // Loaded again after the unload, the classes register again (or are
  // found where they stayed).
  ASSERT_TRUE(acrxDynamicLinker->loadModule(dbxName().c_str(), false));
  if (module().keepsClasses) {
    for (const ClassRow& row : table) EXPECT_NE(vlt::host::findClass(row.name.c_str()), nullptr);
  } else {
    EXPECT_EQ(classesOfTheModule().size(), table.size());
  }
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(dbxName().c_str(), false));
}

TEST_F(ObjectModule, WritesTheDemandLoadRecordOnlyForALoaderInTheConfiguredFolder) {
  if (module().demandLoadApp.empty()) GTEST_SKIP() << "the module writes no demand-load record of its own";
  // The loader in the current folder while the host names no common
  // program-files folder: no record.
  const fs::path previous = fs::current_path();
  fs::current_path(common);
  installLoader(common);
  std::ofstream("vltloader.dbx") << "loader";
  vlt::host::setSetting("COMMON_FILES_DIR", std::string());
  ASSERT_TRUE(acrxDynamicLinker->loadModule(dbxName().c_str(), false));
  EXPECT_FALSE(hasRecord());
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(dbxName().c_str(), false));
  // A relative folder is no folder either.
  vlt::host::setSetting("COMMON_FILES_DIR", std::string("."));
  ASSERT_TRUE(acrxDynamicLinker->loadModule(dbxName().c_str(), false));
  EXPECT_FALSE(hasRecord());
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(dbxName().c_str(), false));
  fs::current_path(previous);
  // The configured folder without the loader: none either.
  const fs::path empty = common / "empty";
  fs::create_directories(empty);
  vlt::host::setSetting("COMMON_FILES_DIR", empty.string());
  ASSERT_TRUE(acrxDynamicLinker->loadModule(dbxName().c_str(), false));
  EXPECT_FALSE(hasRecord());
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(dbxName().c_str(), false));

  // Installed in the configured folder: the record names it, for proxies
  // and on request, with the platform's separators (the module named
  // without its extension loads the same).
  vlt::host::setSetting("COMMON_FILES_DIR", common.string());
  ASSERT_TRUE(acrxDynamicLinker->loadModule(module().name.c_str(), false));
  const auto record = vlt::host::demandLoadEntry(module().demandLoadApp);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->loadReasons, 9u);
  std::wstring expected = (common / "Dodazova Virazu" / "vltloader.dbx").wstring();
  std::replace(expected.begin(), expected.end(), L'/', L'\\');
  EXPECT_EQ(record->moduleName, expected);
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(module().name.c_str(), false));
  // The record stays after unload.
  EXPECT_TRUE(hasRecord());
}

// "CLASS PARENT DXFNAME APPLICATION PROXYFLAGS [VERSION.MAINTENANCE]";
// false when it is not.
bool parseRow(const std::string& text, ClassRow& row) {
  std::istringstream in(text);
  std::string name, parent, dxf, app, flags, version, rest;
  if (!(in >> name >> parent >> dxf >> app >> flags)) return false;
  in >> version;
  if (in >> rest) return false;
  char* end = nullptr;
  const long value = std::strtol(flags.c_str(), &end, 0);
  if (end == flags.c_str() || *end != '\0') return false;
  row = {vlt::host::utf8ToWide(name), vlt::host::utf8ToWide(parent), vlt::host::utf8ToWide(dxf),
         vlt::host::utf8ToWide(app), static_cast<int>(value)};
  if (!version.empty()) {
    int major = -1, minor = -1;
    char dot = 0;
    std::istringstream parts(version);
    if (!(parts >> major >> dot >> minor) || dot != '.' || (parts >> rest) || major < 0 || minor < 0) return false;
    row.version = major;
    row.maintenance = minor;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ModuleUnderTest& m = module();
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--keeps-classes") {
      m.keepsClasses = true;
      continue;
    }
    if (option == "--no-classes") {
      m.noClasses = true;
      continue;
    }
    const std::string value = i + 1 < argc ? argv[++i] : "";
    ClassRow row;
    if (option == "--module" && !value.empty()) {
      m.name = vlt::host::utf8ToWide(value);
    } else if (option == "--class" && parseRow(value, row)) {
      m.classes.push_back(row);
    } else if (option == "--loads" && !value.empty()) {
      // MODULE or MODULE=COUNT.
      const std::size_t eq = value.find('=');
      const int count = eq == std::string::npos ? 1 : std::atoi(value.c_str() + eq + 1);
      m.loads.emplace_back(vlt::host::utf8ToWide(value.substr(0, eq)), count);
    } else if (option == "--framework-record" && !value.empty()) {
      m.frameworkApp = vlt::host::utf8ToWide(value);
    } else if (option == "--demand-load" && !value.empty()) {
      m.demandLoadApp = vlt::host::utf8ToWide(value);
    } else {
      std::cerr << "vltmodulekit_moduletest: bad argument " << option << " " << value << "\n";
      return 2;
    }
  }
  if (m.name.empty() || m.classes.empty() != m.noClasses) {
    std::cerr << "usage: vltmodulekit_moduletest --module NAME --class \"CLASS PARENT DXFNAME APPLICATION FLAGS\"... "
                 "[--demand-load APPLICATION | --framework-record APPLICATION] [--loads MODULE]... [--keeps-classes]\n"
                 "       vltmodulekit_moduletest --module NAME --no-classes [...]\n";
    return 2;
  }
  return RUN_ALL_TESTS();
}
