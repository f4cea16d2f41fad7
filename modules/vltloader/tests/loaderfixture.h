#pragma once
// The tests' installation: one folder under the test's host home that holds
// a copy of the built loader, loaded once through the dynamic linker, so
// that the discovery finds it as the running loader. Each test writes the
// loader.json, settings, registry values and module sets it needs; copies of
// a stub module stand for the modules and support libraries.
#include "core/dialogs.h"
#include "core/settings.h"
#include "rx/rxdynlinker.h"
#include "vltloader/platform.h"
#include "vlt_testpath.h"
#include "win/libloaderapi.h"
#include "win/processenv.h"
#include "win/registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace vlt::loader::testing {

namespace fs = std::filesystem;

inline fs::path installRoot() { return vlt::host::homeDir() / "install"; }

class LoaderTest : public ::testing::Test {
 protected:
  // Once per process: every suite of the program shares the one loader.
  static void SetUpTestSuite() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    fs::remove_all(installRoot());
    fs::create_directories(installRoot());
    fs::copy_file(VLT_LOADER_MODULE, installRoot() / "vltloader.so");
    vlt::host::setDialogEcho(false);
    ASSERT_TRUE(acrxDynamicLinker->loadModule(vlt::loader::toText(installRoot() / "vltloader.dbx").c_str(), false))
        << vlt::host::lastModuleError();
  }

  void SetUp() override {
    clearInstallation();
    vlt::host::resetDialogs();
    vlt::host::setSetting("COMPANY_NAME", "Other Maker");
    vlt::host::setSetting("COMMON_FILES_DIR", (installRoot() / "common").string());
    SetEnvironmentVariableW(L"VLT_KQ_ROOT", nullptr);
    vlt::host::registry().reset();
  }

  void TearDown() override {
    unloadStubModules();
    vlt::host::setSetting("COMPANY_NAME", std::nullopt);
    vlt::host::setSetting("COMMON_FILES_DIR", std::nullopt);
    SetEnvironmentVariableW(L"VLT_KQ_ROOT", nullptr);
    SetDllDirectoryW(nullptr);
  }

  static fs::path loaderDir() { return installRoot(); }

  static void writeConfig(const std::string& json) { std::ofstream(installRoot() / "loader.json") << json; }

  // A folder of the installation with copies of the stub module under the
  // given file names ("vltbase.so", "libvlt_assert_30.so", ...).
  static fs::path moduleSet(const std::string& name, std::initializer_list<std::string> files) {
    const fs::path dir = installRoot() / name;
    fs::create_directories(dir);
    for (const std::string& file : files) fs::copy_file(VLT_LOADER_STUB_MODULE, dir / file);
    return dir;
  }

  // Every module file of an installation, the support libraries too.
  static std::vector<std::string> allFiles() {
    return {"libvlt_assert_30.so", "libvlt_assert_mfc_30.so", "libvlt_propertytree_json_30.so",
            "vltbase.so", "vltgridaxis.so", "vltgeometry.so", "vltdrafting.so", "vltrebar.so",
            "vltmacrostore.so", "vltslabparts.so", "vltcarpet.so", "vltroadway.so", "vltdocument.so",
            "vltloads.so", "vltfemodel.so", "vltstructmodel.so", "vltassoc.so", "vltstructelem.so",
            "vltsection.so", "vltaxisplace.so", "vltprestress.so"};
  }

  // The modules the dynamic linker loaded from `dir`, in load order (stems).
  static std::vector<std::wstring> loadedFrom(const fs::path& dir) {
    std::vector<std::wstring> out;
    for (const auto& module : vlt::host::loadedModules())
      if (module.path.parent_path() == dir) out.push_back(module.name);
    return out;
  }

  static std::vector<vlt::host::DialogRecord> boxes() { return vlt::host::dialogRecords(); }

 private:
  static void clearInstallation() {
    for (const auto& entry : fs::directory_iterator(installRoot()))
      if (entry.path().filename() != "vltloader.so") fs::remove_all(entry.path());
  }

  static void unloadStubModules() {
    for (const auto& module : vlt::host::loadedModules()) {
      if (module.name == L"vltloader") continue;
      if (module.path.parent_path().parent_path() == installRoot())
        acrxDynamicLinker->unloadModule(module.name.c_str(), false);
    }
  }
};

}  // namespace vlt::loader::testing
