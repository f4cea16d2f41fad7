// What the structural-element module does through the host's dynamic linker
// beyond every module's class table (the kit's module test,
// vltstructelem.module): a module it stands on that does not load is
// reported and start-up goes on; its plug-in creators and its action types
// are registered while it is loaded and go with it; unloading it unloads
// the editor application.
#include "acad/commandline.h"
#include "core/textcodec.h"
#include "rx/rx.h"
#include "rx/rxclass.h"
#include "rx/rxdynlinker.h"
#include "vltassoc/action.h"
#include "vltassoc/assocaction.h"
#include "vltdocument/pluginregistry.h"
#include "vlt_testpath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The built modules, each linked into a folder of its own, one of them
// damaged; the editor application stands in as the host's test module.
// The folders lie in the test's home and stay until the next run: modules
// loaded from them stay mapped until the process ends, and the leak check
// at its exit reads their symbols through these paths.
fs::path moduleFolder(const std::string& name, const std::string& without) {
  const char* home = std::getenv("VLT_HOME");
  const fs::path base =
      home != nullptr && *home != '\0' ? fs::path(home) : fs::temp_directory_path() / "vltstructelem_module_tests";
  const fs::path folder = base / ("modules_" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(VLT_MODULE_DIR)) {
    const std::string file = entry.path().filename().string();
    if (entry.path().extension() != ".so") continue;
    if (file == without) {
      std::ofstream(folder / file) << "no module";  // found first, and no shared object
      continue;
    }
    fs::create_symlink(entry.path(), folder / file);
  }
  fs::create_symlink(fs::path(VLT_MODULE_DIR) / "vlt_testmodule.so", folder / "veltplbe.so");
  return folder;
}

// Runs first: no module of the process is loaded yet.
TEST(StructElemModule, AModuleItStandsOnThatDoesNotLoadIsReportedAndStartUpGoesOn) {
  const fs::path folder = moduleFolder("missing", "vltstructmodel.so");
  vlt::host::clearModuleSearchFolders();
  vlt::host::addModuleSearchFolder(folder);
  vlt::host::CommandLineCapture capture;
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltstructelem.dbx", false)) << vlt::host::lastModuleError().size();
  const std::wstring said = capture.text();
  EXPECT_NE(said.find(L"vltstructmodel.dbx"), std::wstring::npos) << vlt::host::wideToUtf8(said);
  EXPECT_EQ(said.find(L"vltfemodel.dbx"), std::wstring::npos) << "the others loaded";
  EXPECT_TRUE(acrxAppIsLoaded(L"vltfemodel"));
  // In their order, each after the module that loads them.
  std::vector<std::wstring> order;
  for (const vlt::host::LoadedModule& m : vlt::host::loadedModules()) {
    if (m.name != L"vltgridaxis") order.push_back(m.name);  // the loads module's own
  }
  EXPECT_EQ(order, (std::vector<std::wstring>{L"vltstructelem", L"vltbase", L"vltgeometry", L"vltdocument",
                                             L"vltloads", L"vltfemodel", L"vltassoc"}));
  EXPECT_FALSE(acrxAppIsLoaded(L"vltstructmodel"));
  EXPECT_NE(vlt::host::findClass(L"VLT_BEGrouper"), nullptr) << "the classes are registered all the same";
  EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"vltstructelem.dbx", false));
}

TEST(StructElemModule, ThePlugInCreatorsAndTheEditorApplicationGoWithTheModule) {
  const fs::path folder = moduleFolder("whole", "");
  vlt::host::clearModuleSearchFolders();
  vlt::host::addModuleSearchFolder(folder);
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(acrxDynamicLinker->loadModule(L"veltplbe.arx", false));
    ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltstructelem.dbx", false));
    EXPECT_TRUE(vlt::elem::ElementPluginRegistry::isRegistered("referencetoaxis.1"));
    EXPECT_TRUE(vlt::elem::ElementPluginRegistry::create("referencetoaxis.1"));
    for (const char* id : {"vlt.se.attribute_area.data", "vlt.load.se_area_load.1"})
      EXPECT_TRUE(vlt::elem::ElementPluginRegistry::create(id)) << id;
    const auto& actions = vlt::assoc::Action::factory();
    ASSERT_TRUE(actions.contains("CoordinateSystemAlignmentAssocAction"));
    EXPECT_TRUE(actions.contains("Action_ReferenceToSurface"));
    EXPECT_TRUE(actions.contains("Action_RemoveReferenceToSurface"));
    EXPECT_EQ(vlt::AssocActionRegistry::instance().m_actions.count("RefToExternalSurface_1"), 1u);
    EXPECT_EQ(actions.create("CoordinateSystemAlignmentAssocAction")->isA(), "CoordinateSystemAlignmentAssocAction");
    EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"vltstructelem.dbx", false));
    EXPECT_FALSE(vlt::elem::ElementPluginRegistry::isRegistered("referencetoaxis.1"));
    EXPECT_FALSE(vlt::elem::ElementPluginRegistry::isRegistered("vlt.load.se_area_load.1"));
    EXPECT_FALSE(actions.contains("CoordinateSystemAlignmentAssocAction")) << "the action goes with the module";
    EXPECT_FALSE(actions.contains("Action_ReferenceToSurface"));
    EXPECT_FALSE(actions.contains("Action_RemoveReferenceToSurface"));
    EXPECT_EQ(vlt::AssocActionRegistry::instance().m_actions.count("RefToExternalSurface_1"), 0u);
    EXPECT_FALSE(acrxAppIsLoaded(L"veltplbe")) << "the editor application goes first";
    EXPECT_TRUE(acrxAppIsLoaded(L"vltdocument")) << "the modules it loaded stay";
  }
}

}  // namespace
