// Modules and the drawings that hold objects of their classes: the load
// message comes while the drawing read is the working one, and a module's
// code stays mapped while objects of its classes live.
#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "core/settings.h"
#include "core/textcodec.h"
#include "db/binarydwgfiler.h"
#include "db/drawingfile.h"
#include "dbfixture.h"
#include "rx/rxdynlinker.h"

namespace vlt::db::test {
namespace {

namespace fs = std::filesystem;

// Each test runs with a test module loaded and puts one object of the module's class into the
// drawing's named-object dictionary through addRecord. One test saves that drawing in both formats
// and reads each file into a second database, and the DBTESTMODULE_LOADS setting carries what the
// module noted back to the test. The other unloads the module while the object lives, then files
// the object and deletes its database. The module must be loaded before addRecord, which finds the
// class by name.
class ModuleDrawingTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    vlt::host::setSetting("DBTESTMODULE_LOADS", std::nullopt);
    ASSERT_TRUE(acrxLoadModule(L"vlt_dbtestmodule", false)) << vlt::host::lastModuleError();
  }
  void TearDown() override {
    acrxUnloadModule(L"vlt_dbtestmodule");
    vlt::host::setSetting("DBTESTMODULE_LOADS", std::nullopt);
    DbTest::TearDown();
  }

  // An object of the module's class in the named-object dictionary.
  AcDbObjectId addRecord() {
    const AcRxClass* cls = vlt::host::findClass(L"VltDbTestRecord");
    AcDbObject* record = cls != nullptr ? AcDbObject::cast(cls->create()) : nullptr;
    // Without the module the class is not found; the null id then stops the calling test at its
    // ASSERT.
    if (record == nullptr) return {};
    AcDbDictionary* nod = nullptr;
    AcDbObjectId id;
    if (db->getNamedObjectsDictionary(nod, AcDb::kForWrite) == Acad::eOk) {
      nod->setAt(L"MODULE_RECORD", record, id);
      nod->close();
      record->close();
    }
    return id;
  }
};

TEST_F(ModuleDrawingTest, TheLoadMessageComesWhileTheDrawingReadIsTheWorkingOne) {
  ASSERT_FALSE(addRecord().isNull());
  const fs::path dir = fs::temp_directory_path() / ("vlt_modules_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::wstring dwg = vlt::host::utf8ToWide((dir / "plan.vdwg").string());
  const std::wstring dxf = vlt::host::utf8ToWide((dir / "plan.dxf").string());
  ASSERT_EQ(db->saveAs(dwg.c_str()), Acad::eOk);
  ASSERT_EQ(db->dxfOut(dxf.c_str()), Acad::eOk);
  for (const bool asDxf : {false, true}) {
    // Cleared before each pass, so that a value left by the first read cannot satisfy the check of
    // the second.
    vlt::host::setSetting("DBTESTMODULE_LOADS", std::nullopt);
    AcDbDatabase back(false, true);
    // Set after back is constructed, so that db is the working drawing when the read begins and
    // the read itself has to switch to back and return.
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    ASSERT_EQ(asDxf ? back.dxfIn(dxf.c_str()) : back.readDwgFile(dwg.c_str()), Acad::eOk)
        << vlt::host::lastDrawingFileResult().message;
    EXPECT_EQ(vlt::host::setting("DBTESTMODULE_LOADS").value_or(""), std::to_string(back.approxNumObjects()) + ";")
        << (asDxf ? "DXF" : "drawing") << ": the message names the drawing read, not the one worked on before";
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), db.get()) << "the working drawing is put back";
  }
  fs::remove_all(dir);
}

TEST_F(ModuleDrawingTest, AModuleStaysMappedWhileObjectsOfItsClassesLive) {
  const AcDbObjectId id = addRecord();
  ASSERT_FALSE(id.isNull());
  const auto file = vlt::host::resolveModule(L"vlt_dbtestmodule");
  ASSERT_TRUE(file.has_value());
  ASSERT_TRUE(acrxUnloadModule(L"vlt_dbtestmodule"));
  EXPECT_EQ(vlt::host::findClass(L"VltDbTestRecord"), nullptr);
  // RTLD_NOLOAD maps nothing new: it gives a handle only if the library is still resident. That
  // handle counts as a reference, which dlclose gives back.
  void* mapped = ::dlopen(file->c_str(), RTLD_NOW | RTLD_NOLOAD);
  EXPECT_NE(mapped, nullptr) << "the module's code was unmapped under a live object";
  if (mapped != nullptr) ::dlclose(mapped);
  // The object's code still runs: it files itself, and the database deletes
  // it through its own destructor.
  AcDbObject* record = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(record, id, AcDb::kForRead), Acad::eOk);
  vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
  EXPECT_EQ(record->dwgOutFields(&filer), Acad::eOk);
  record->close();
  db.reset();
}

}  // namespace
}  // namespace vlt::db::test
