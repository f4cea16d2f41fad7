// The document module's entry through the dynamic linker beyond every
// module's class table (the kit's module test, vltdocument.module): what
// its load registers besides its classes, the analysis systems built once
// per load message, and what its unload asks of the linker.
#include "../store/store_fixture.h"
#include "../system/system_fixture.h"

#include "acad/commandline.h"
#include "rx/rx.h"
#include "rx/rxdynlinker.h"
#include "vltdocument/keyvalue.h"
#include "vltdocument/log.h"
#include "vltdocument/pluginregistry.h"
#include "vltdocument/systemmanager.h"
#include "vltdocument/valuetypes.h"
#include "vlt_testpath.h"

#include <unistd.h>

#include <filesystem>

namespace vlt::doc::test {
namespace {

namespace fs = std::filesystem;

// The module's classes, as its class table registers them.
constexpr std::size_t kClassCount = 5;

std::vector<AcRxClass*> classesOfTheModule() {
  for (const vlt::host::LoadedModule& m : vlt::host::loadedModules())
    if (m.name == L"vltdocument") return vlt::host::classesOfModule(m.appId);
  return {};
}

// Counts the systems built: one "iprob" line per store read.
struct SystemLines : vlt::ILogListener {
  int built = 0;
  void onLog(const std::string&, const std::string&, vlt::LogLevel, const std::string& text) override {
    if (text.rfind("iprob = ", 0) == 0) ++built;
  }
};

class DocumentEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    vlt::host::addModuleSearchFolder(VLT_DOCUMENT_TEST_MODULES);
    ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltdocument.dbx", false)) << vlt::host::lastModuleError();
  }
  void TearDown() override {
    acrxDynamicLinker->unloadModule(L"vltdocument.dbx", false);
    vlt::host::clearModuleSearchFolders();
    vlt::clearLogs();
  }
};

TEST_F(DocumentEntry, RegistersItsStoreCreatorValueTypesAndPluginsAtLoad) {
  EXPECT_EQ(classesOfTheModule().size(), kClassCount);
  // The store creator is there before any message: the static registrations.
  vlt::kit::testing::TestDrawing drawing;
  makeStoreDictionaries(drawing.db(), L"DIZID");
  EXPECT_TRUE(vlt::adb::AdbManager::instance().open(L"DIZID", vlt::adb::kNodAdb, vlt::adb::kVirazuLocking));
  vlt::adb::AdbManager::instance().closeAll();
  // So are the element framework's two creators and fourteen value types.
  EXPECT_TRUE(vlt::elem::ElementPluginRegistry::isRegistered("vlt.base.general"));
  EXPECT_TRUE(vlt::elem::ElementPluginRegistry::isRegistered("vlt.se.connectedelements.1"));
  const std::pair<const std::type_info*, unsigned> types[] = {
      {&typeid(unsigned char), 0},  {&typeid(unsigned short), 1}, {&typeid(unsigned int), 2},
      {&typeid(std::uint64_t), 3},  {&typeid(signed char), 10},   {&typeid(short), 11},
      {&typeid(int), 12},           {&typeid(std::int64_t), 13},  {&typeid(bool), 20},
      {&typeid(double), 21},        {&typeid(std::wstring), 100}, {&typeid(AcGePoint3d), 200},
      {&typeid(AcGeVector3d), 201}, {&typeid(AcDbObjectId), 202},
  };
  for (const auto& [type, id] : types) {
    unsigned found = 9999;
    EXPECT_TRUE(vlt::elem::ValueTypes::instance().idOf(*type, found)) << type->name();
    EXPECT_EQ(found, id);
  }
  unsigned none = 0;
  EXPECT_FALSE(vlt::elem::ValueTypes::instance().idOf(typeid(float), none));
}

TEST_F(DocumentEntry, EachLoadMessageBuildsTheSystemsOfTheDrawingReadOnce) {
  const fs::path dir = fs::temp_directory_path() / ("vlt_docentry_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::wstring file = (dir / "plan.vdwg").wstring();
  {
    vlt::kit::testing::TestDrawing drawing;
    makeStoreDictionaries(drawing.db(), L"DIZID");
    vlt::adb::NodAdb store(&drawing.db());
    store.open(L"DIZID", vlt::adb::kVirazuLocking);
    const auto record = systemRecord(15, -2);
    store.write(10, 0, record.data(), static_cast<unsigned>(record.size()), vlt::adb::kFirst);
    ASSERT_EQ(drawing.db().saveAs(file.c_str()), Acad::eOk);
  }
  auto lines = std::make_shared<SystemLines>();
  vlt::addLogListener("sys", lines);
  vlt::kit::testing::TestDrawing working;
  AcDbDatabase read(false, true);
  ASSERT_EQ(read.readDwgFile(file.c_str()), Acad::eOk);
  EXPECT_EQ(lines->built, 1);
  const auto system = vlt::SystemManager::instance().getSystemByName(&read, L"DIZID");
  ASSERT_TRUE(system) << "the drawing read, not the working one";
  EXPECT_EQ(system->get_type(), SYSTEM_1);
  EXPECT_FALSE(vlt::SystemManager::instance().wasDatabaseCheckedAtLeastOnce(&working.db()));

  acdbHostApplicationServices()->setWorkingDatabase(&read);
  vlt::host::sendLoadDwgMessage();
  EXPECT_EQ(lines->built, 2);
  EXPECT_NE(vlt::SystemManager::instance().getSystemByName(&read, L"DIZID"), system) << "built anew";
  acdbHostApplicationServices()->setWorkingDatabase(&working.db());
  fs::remove_all(dir);
}

TEST_F(DocumentEntry, UnloadTakesTheModulesThatDependOnItFirst) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltassoc.dbx", false));
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltloads.dbx", false));
  vlt::KeyValueSerialization::instance().addValue_any(typeid(int), "int", [](vlt::KeyValueTreeReaderWriter&, const boost::any&) {},
                                                     [](vlt::KeyValueTreeReaderWriter&, boost::any&) {});
  ASSERT_EQ(vlt::KeyValueSerialization::instance().getTypeId(typeid(int)), "int");
  vlt::host::CommandLineCapture capture;
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"vltdocument.dbx", false));
  EXPECT_EQ(capture.text(), L"unload vltloads\nunload vltassoc\n") << "in the module's order";
  EXPECT_FALSE(acrxAppIsLoaded(L"vltloads"));
  EXPECT_FALSE(acrxAppIsLoaded(L"vltassoc"));
  EXPECT_TRUE(classesOfTheModule().empty());
  AssertRecorder asserts;
  EXPECT_EQ(vlt::KeyValueSerialization::instance().getTypeId(typeid(int)), "") << "the table is emptied";
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltdocument.dbx", false));
  EXPECT_EQ(classesOfTheModule().size(), kClassCount) << "and the module comes up again";
}

}  // namespace
}  // namespace vlt::doc::test
