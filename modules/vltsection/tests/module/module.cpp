// What the cross-section module does through the host's dynamic linker
// beyond every module's class table (the kit's module test,
// vltsection.module): unloading it unloads the editor application first,
// then the structural-element and the geometry module it loaded, in that
// order.
#include "rx/rx.h"
#include "rx/rxdynlinker.h"
#include "vlt_testpath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The built modules linked into a folder of their own; the editor
// application stands in as the host's test module.
fs::path moduleFolder() {
  const fs::path folder = fs::temp_directory_path() / ("vltsection_module_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(VLT_MODULE_DIR)) {
    if (entry.path().extension() == ".so") fs::create_symlink(entry.path(), folder / entry.path().filename());
  }
  fs::create_symlink(fs::path(VLT_MODULE_DIR) / "vlt_testmodule.so", folder / "vlt_kestrum.so");
  return folder;
}

TEST(SectionModule, UnloadingItUnloadsTheEditorApplicationThenTheModulesItLoaded) {
  const fs::path folder = moduleFolder();
  vlt::host::clearModuleSearchFolders();
  vlt::host::addModuleSearchFolder(folder);
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vlt_kestrum.arx", false));
    ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltsection.dbx", false));
    EXPECT_TRUE(acrxAppIsLoaded(L"vltgeometry"));
    EXPECT_TRUE(acrxAppIsLoaded(L"vltstructelem"));
    EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"vltsection.dbx", false));
    EXPECT_FALSE(acrxAppIsLoaded(L"vlt_kestrum")) << "the editor application goes first";
    EXPECT_FALSE(acrxAppIsLoaded(L"vltstructelem"));
    EXPECT_FALSE(acrxAppIsLoaded(L"vltgeometry"));
  }
  fs::remove_all(folder);
}

}  // namespace
