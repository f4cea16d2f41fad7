#pragma once
// A working drawing with the module's classes registered, an assertion
// recorder, the editor application's callback as tests set it, and helpers
// that file objects through the host's filers.
#include "db/binarydwgfiler.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/memorydxffiler.h"
#include "db/testing/drawings.h"
#include "vlt_assert/recorder.h"
#include "vltmodulekit/record.h"
#include "vltslabparts/componentinterface.h"
#include "vltslabparts/edgemodifier.h"
#include "vltslabparts/holeobject.h"
#include "vltslabparts/slabobject.h"

#include "vltmodulekit/testing/modulefixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vlt::slabparts::test {

// The editor application as tests play it: a linetype per name, texts, and
// the lists it answers, counting what it is asked.
class TestApplication : public VLT_CSE_ARX_Interface {
 public:
  TestApplication() { setInstance(this); }
  ~TestApplication() override { setInstance(nullptr); }

  AcDbObjectId getLinetypeId(CString name) override;
  CString getString(int id) override { return CString(L"text ") + CString(std::to_wstring(id).c_str()); }
  std::vector<AcDbObjectId> collectObjects(AcRxClass* cls, const CString& listName, AcDbDatabase* db) override;

  std::map<std::wstring, AcDbObjectId> linetypes;
  std::map<std::wstring, std::vector<AcDbObjectId>> lists;
  std::vector<std::wstring> linetypesAsked;
  int collected = 0;
  AcRxClass* lastClass = nullptr;
  AcDbDatabase* lastDatabase = nullptr;
};

// Loads the module through the host's dynamic linker (once): its entry
// registers the classes in table order with their field listings.
void loadModule();

// The kit's module fixture (the module loaded, a working drawing in metres).
class SlabPartsTest : public vlt::kit::testing::ModuleTest {
 protected:
  SlabPartsTest() : ModuleTest({L"vltslabparts.dbx"}) {}
  void SetUp() override;

  // Appends the entity to model space of `into` (the fixture's drawing by
  // default) and closes it.
  AcDbObjectId append(AcDbEntity* entity, AcDbDatabase* into = nullptr);
  // Sets the drawing's units: 1 drawing unit per metre or millimetres.
  void useMetres(AcDbDatabase* into = nullptr);
  void useMillimetres(AcDbDatabase* into = nullptr);

  // The binary record of an object, ready to be read; its DXF items.
  static vlt::host::BinaryDwgFiler dwgOf(const AcDbObject& object);
  static std::vector<vlt::host::DxfItem> dxfOf(const AcDbObject& object);

  vlt::smartassert::testing::AssertRecorder asserts;
};

// Outlines.
struct Vertex {
  double x, y, bulge;
};
// A polyline held for a test; it stands where a polyline is taken.
class Outline {
 public:
  Outline() : pl_(std::make_unique<AcDbPolyline>()) {}
  operator const AcDbPolyline&() const { return *pl_; }
  AcDbPolyline& operator*() const { return *pl_; }
  AcDbPolyline* operator->() const { return pl_.get(); }

 private:
  std::unique_ptr<AcDbPolyline> pl_;
};
Outline polyline(const std::vector<Vertex>& vertices, bool closed);
Outline square(double x0, double y0, double side, bool counterClockwise = true);

// The value a described field lists (vltdbx's listing), by field name.
template <class T>
std::wstring listed(const T& object, const std::wstring& field) {
  for (const vlt::kit::ListedField& f : vlt::kit::recordOf<T>().list(object))
    if (f.name == field) return f.value;
  return L"<no field " + field + L">";
}

double widthOf(const AcDbEntity& entity);

}  // namespace vlt::slabparts::test
