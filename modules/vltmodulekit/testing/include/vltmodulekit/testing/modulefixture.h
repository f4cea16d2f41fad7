#pragma once
// The fixture of a module's tests, on the host's test drawings
// (db/testing/drawings.h): the module, after the modules its objects need,
// loaded through the host's dynamic linker once per program, so that its
// entry registers its classes through its class table as in a host (no test
// registers a class by hand); a drawing that is the working one while a test
// runs; objects added to it; an object opened by id in a mode (closed when
// the pointer goes); and the drawing saved and read again.
//
//   class MarkerTest : public vlt::kit::testing::ModuleTest {
//    protected:
//     MarkerTest() : ModuleTest({L"vltbase.dbx", L"vltexample.dbx"}) {}
//   };
//   TEST_F(MarkerTest, KeepsItsSize) {
//     const AcDbObjectId id = add(new VLT_CMarker());
//     open<VLT_CMarker>(id, AcDb::kForWrite)->setSize(3.0);
//     auto back = reopened();
//     EXPECT_EQ(open<VLT_CMarker>(idIn(*back, id))->size(), 3.0);
//   }
#include "core/textcodec.h"
#include "db/dbobjptr.h"
#include "db/testing/drawings.h"
#include "rx/rxdynlinker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace vlt::kit::testing {

// Loads the modules through the host's dynamic linker, in order, those not
// loaded yet; the failure names the module and the linker's reason.
inline ::testing::AssertionResult modulesLoaded(const std::vector<std::wstring>& modules) {
  for (const std::wstring& module : modules) {
    const std::wstring stem = std::filesystem::path(module).stem().wstring();
    bool loaded = false;
    for (const vlt::host::LoadedModule& m : vlt::host::loadedModules()) loaded = loaded || m.name == stem;
    if (!loaded && !acrxDynamicLinker->loadModule(module.c_str(), false)) {
      return ::testing::AssertionFailure() << vlt::host::wideToUtf8(module)
                                           << " did not load: " << vlt::host::wideToUtf8(vlt::host::lastModuleError());
    }
  }
  return ::testing::AssertionSuccess();
}

// An object opened by id, closed when it goes (movable, unlike the host's
// AcDbObjectPointer it holds).
template <class T>
class Opened {
 public:
  Opened(AcDbObjectId id, AcDb::OpenMode mode) : pointer_(std::make_unique<AcDbObjectPointer<T>>(id, mode)) {}
  T* object() const { return pointer_->object(); }
  T* operator->() const { return pointer_->object(); }
  Acad::ErrorStatus openStatus() const { return pointer_->openStatus(); }

 private:
  std::unique_ptr<AcDbObjectPointer<T>> pointer_;
};

class ModuleTest : public ::testing::Test {
 protected:
  // The modules by name ("vltbase.dbx"), those the module's objects need
  // first, the module last.
  explicit ModuleTest(std::initializer_list<const wchar_t*> modules) : modules_(modules.begin(), modules.end()) {}

  void SetUp() override { ASSERT_TRUE(modulesLoaded(modules_)); }

  // Entities to model space, other objects under `key` of the named-object
  // dictionary; closed. Null id when the host refused it.
  AcDbObjectId add(AcDbObject* object, const wchar_t* key = L"TEST_OBJECT") { return drawing_.add(object, key); }

  // The object of `id` opened in `mode` as a T, closed when the pointer
  // goes; a failed open (or another class) fails the test and gives null.
  template <class T = AcDbObject>
  Opened<T> open(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead) {
    Opened<T> object(id, mode);
    EXPECT_EQ(object.openStatus(), Acad::eOk) << "opening the object of handle " << id.handle().value();
    return object;
  }

  // The drawing written in `format` and read into a new database (the DXF
  // text in `dxf` when given).
  std::unique_ptr<AcDbDatabase> reopened(vlt::host::testing::Format format = vlt::host::testing::Format::kBinary,
                                         std::string* dxf = nullptr) {
    return vlt::host::testing::reopened(*db, format, dxf);
  }
  // The id in `other` of the object of `id`'s handle (null when none).
  static AcDbObjectId idIn(AcDbDatabase& other, AcDbObjectId id) {
    return vlt::host::testing::idOfHandle(other, id.handle());
  }

 private:
  std::vector<std::wstring> modules_;
  vlt::host::testing::TestDrawing drawing_;

 protected:
  // The test's drawing, the working one while the test runs.
  AcDbDatabase* const db = &drawing_.db();
};

}  // namespace vlt::kit::testing
