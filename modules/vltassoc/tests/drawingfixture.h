#pragma once
// What the tests of the drawing side share: the module's two classes
// registered, journal actions and test link types creatable by name, lines
// of a drawing as nodes, and a record written into the host's binary filer.
#include "assocfixture.h"
#include "linkfixture.h"
#include "vltassoc/assocnetwork.h"
#include "vltassoc/assocobjectreactor.h"

#include "db/binarydwgfiler.h"
#include "db/dbdict.h"
#include "db/drawingfile.h"
#include "rx/rxdynlinker.h"
#include "vlt_assert/smartassert.h"
#include "vltdocument/dictionaries.h"
#include "vltdocument/movedelements.h"

#include <memory>

namespace vlt::assoc::test {

using vlt::host::BinaryDwgFiler;

class DrawingTest : public AssocTest {
 protected:
  // The module loaded once through the dynamic linker, so that its classes
  // are the module's (drawings list them, DXF names them in its classes).
  static void SetUpTestSuite() {
    static const bool loaded = acrxDynamicLinker->loadModule(L"vltassoc.dbx", false);
    ASSERT_TRUE(loaded) << vlt::host::lastModuleError();
    // The base module silences the lower assertion levels; tests count them.
    vlt::smartassert::SmartAssert::unignore_all_levels();
  }
  void SetUp() override {
    AssocTest::SetUp();
    Action::factory().add(JournalAction::desc(), [] { return new JournalAction("read", nullptr); });
  }
  void TearDown() override {
    Action::factory().remove(JournalAction::desc());
    MovedElements::instance(&db()).clear();
    AssocTest::TearDown();
  }

  // The object's fields written by the filer of `type`, positioned for reading.
  template <class T>
  static std::unique_ptr<BinaryDwgFiler> recordOf(const T& object, AcDb::FilerType type = AcDb::kFileFiler) {
    auto filer = std::make_unique<BinaryDwgFiler>(type, nullptr);
    EXPECT_EQ(object.dwgOutFields(filer.get()), Acad::eOk);
    filer->rewind();
    return filer;
  }

  // The "AssocGraphs" dictionary of the drawing, null when there is none.
  AcDbObjectId assocGraphsId() {
    AcDbObjectId data = vlt::dictionary::getVeltPLUSDATA(&db());
    if (data.isNull()) return AcDbObjectId();
    return vlt::acad::get_subDict_id(data, L"AssocGraphs", false, &db());
  }

  // The text read into a new drawing.
  static std::unique_ptr<AcDbDatabase> readDxfText(const std::string& dxf) {
    auto back = std::make_unique<AcDbDatabase>(false, true);
    const auto result = vlt::host::readDxf(*back, dxf);
    EXPECT_TRUE(result.ok()) << std::string(result.message.begin(), result.message.end());
    if (!result.ok()) return nullptr;
    return back;
  }

  vlt::test::RegisteredTestLinks links;
};

}  // namespace vlt::assoc::test
