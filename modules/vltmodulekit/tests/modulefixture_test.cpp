// The module fixture of module tests (vltmodulekit/testing/modulefixture.h)
// on a module of the tests' own: its class registered by the module's entry
// through its class table, the drawing it gives, objects by id in a mode,
// the drawing saved and read again, and a module that does not load.
#include "fixturemodule/notemodule.h"
#include "vltmodulekit/testing/modulefixture.h"

#include "db/dbapserv.h"
#include "rx/rx.h"
#include "rx/rxdynlinker.h"
#include "vlt_testpath.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using vlt::host::testing::Format;
using vlt::kit::testing::ModuleTest;

class NoteModule : public ModuleTest {
 protected:
  NoteModule() : ModuleTest({L"kitnotemodule.dbx"}) {}
  static void SetUpTestSuite() { vlt::host::addModuleSearchFolder(VLT_KIT_TEST_MODULES); }
};

TEST_F(NoteModule, RegistersTheClassesThroughTheModulesEntry) {
  const vlt::host::LoadedModule* note = nullptr;
  const auto modules = vlt::host::loadedModules();
  for (const vlt::host::LoadedModule& m : modules)
    if (m.name == L"kitnotemodule") note = &m;
  ASSERT_NE(note, nullptr);
  const std::vector<AcRxClass*> classes = vlt::host::classesOfModule(note->appId);
  ASSERT_EQ(classes.size(), 1u);
  EXPECT_EQ(classes[0], KitNote::desc());
  EXPECT_STREQ(KitNote::desc()->appName(), L"KIT_NOTE_APP");
  // The drawing is the working one.
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), db);
}

TEST_F(NoteModule, GivesObjectsByIdInAModeAndTheDrawingReadAgain) {
  auto* note = new KitNote();
  note->setText(L"A");
  const AcDbObjectId id = add(note);
  ASSERT_FALSE(id.isNull());
  open<KitNote>(id, AcDb::kForWrite)->setText(L"B");
  {
    auto read = open<KitNote>(id);
    ASSERT_NE(read.object(), nullptr);
    EXPECT_TRUE(read->isReadEnabled());
    EXPECT_FALSE(read->isWriteEnabled());
    EXPECT_EQ(read->text(), CString(L"B"));
  }
  for (Format format : {Format::kBinary, Format::kDxf}) {
    SCOPED_TRACE(vlt::host::testing::nameOf(format));
    std::string dxf;
    auto back = reopened(format, &dxf);
    ASSERT_NE(back, nullptr);
    const AcDbObjectId again = idIn(*back, id);
    ASSERT_FALSE(again.isNull());
    EXPECT_EQ(open<KitNote>(again)->text(), CString(L"B"));
    EXPECT_EQ(dxf.empty(), format == Format::kBinary);
  }
  // An id that names nothing fails the test and gives no object.
  KitNote* none = nullptr;
  EXPECT_NONFATAL_FAILURE(none = open<KitNote>(AcDbObjectId::kNull).object(), "opening the object");
  EXPECT_EQ(none, nullptr);
}

TEST(ModuleFixture, AModuleThatDoesNotLoadFailsWithItsName) {
  const ::testing::AssertionResult loaded = vlt::kit::testing::modulesLoaded({L"kitnosuchmodule.dbx"});
  EXPECT_FALSE(loaded);
  EXPECT_THAT(loaded.message(), ::testing::HasSubstr("kitnosuchmodule.dbx did not load"));
}

}  // namespace
