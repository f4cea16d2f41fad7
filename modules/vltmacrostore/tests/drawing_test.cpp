// A drawing that holds macro dictionary objects saves, reopens and converts
// to DXF and back with nothing lost.
#include "vltmacrostore/macrodictobj.h"

#include "macrofixture.h"
#include "vltmacrostore/macrocontent.h"

#include "core/settings.h"
#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "rx/rx.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace vlt::macrostore::testing;

namespace {

std::wstring entryName(int kind) { return L"VLT_MACRO_" + std::to_wstring(kind); }

// The filed input of each macro object of the drawing's named-object dictionary.
std::map<int, std::vector<std::uint8_t>> macrosOf(AcDbDatabase& db) {
  // A kind without an entry gets no key, so a lost object shows as a difference from the expected
  // map.
  std::map<int, std::vector<std::uint8_t>> found;
  AcDbDictionary* nod = nullptr;
  EXPECT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
  // The EXPECT above only records a failure and goes on, so the null pointer has to be caught
  // here.
  if (!nod) return found;
  for (int kind : {0, 1, 2, 3}) {
    AcDbObjectId id;
    if (nod->getAt(entryName(kind).c_str(), id) != Acad::eOk) continue;
    VLT_CMacroDictObj* obj = nullptr;
    EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
    if (!obj) continue;
    EXPECT_EQ(obj->m_iKind, kind);
    found[kind] = filedInput(*obj);
    obj->close();
  }
  nod->close();
  return found;
}

std::filesystem::path workFolder() {
  const std::filesystem::path folder = vlt::host::homeDir();
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

// Each stage reads what the one before it wrote: drawing file, DXF, second drawing file. Comparing
// after every read shows which step lost something.
TEST(MacroDictDrawing, SavesReopensAndConvertsToDxfAndBack) {
  VLT_CMacroDictObj::rxInit();
  acrxBuildClassHierarchy();

  std::map<int, std::vector<std::uint8_t>> expected;
  AcDbDatabase db(true, true);
  {
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    for (int kind : {0, 1, 2, 3}) {
      auto* obj = new VLT_CMacroDictObj;
      fillKind(*obj, kind);
      // Taken before the object enters the database, so the reference doesn't depend on the host's
      // own filing.
      expected[kind] = filedInput(*obj);
      AcDbObjectId id;
      ASSERT_EQ(nod->setAt(entryName(kind).c_str(), obj, id), Acad::eOk);
      // After setAt the database owns the object, but it is still open. It has to be closed, not
      // deleted.
      obj->close();
    }
    // Must come before macrosOf, which opens the same dictionary for read and can't while it is
    // open for write.
    nod->close();
  }
  ASSERT_EQ(macrosOf(db), expected);

  const std::filesystem::path folder = workFolder();
  const std::wstring dwg = (folder / "macros.vdwg").wstring();
  const std::wstring dxf = (folder / "macros.dxf").wstring();
  ASSERT_EQ(db.saveAs(dwg.c_str()), Acad::eOk);

  // The first argument is false because readDwgFile and dxfIn need a database without the default
  // contents.
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(reopened.readDwgFile(dwg.c_str()), Acad::eOk);
  EXPECT_EQ(macrosOf(reopened), expected);

  ASSERT_EQ(reopened.dxfOut(dxf.c_str()), Acad::eOk);
  AcDbDatabase fromDxf(false, true);
  ASSERT_EQ(fromDxf.dxfIn(dxf.c_str()), Acad::eOk);
  EXPECT_EQ(macrosOf(fromDxf), expected);

  const std::wstring again = (folder / "macros-again.vdwg").wstring();
  ASSERT_EQ(fromDxf.saveAs(again.c_str()), Acad::eOk);
  AcDbDatabase last(false, true);
  ASSERT_EQ(last.readDwgFile(again.c_str()), Acad::eOk);
  EXPECT_EQ(macrosOf(last), expected);
}
