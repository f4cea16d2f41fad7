// What looking records up by name allocates (the program counts its
// allocations): a table or a dictionary answers a name, in any case,
// without copying the names of the records it passes.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbsymtb.h"
#include "db/testing/allocationcount.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SymbolTableLookup, NamesAreFoundWithoutAnAllocation) {
  AcDbDatabase db(true, true);
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db.getSymbolTable(blocks, AcDb::kForWrite), Acad::eOk);
  // Names longer than a short string keeps in place.
  for (int i = 0; i < 20; ++i) {
    auto* record = new AcDbBlockTableRecord;
    record->setName((L"A block of a longer name " + std::to_wstring(i)).c_str());
    AcDbObjectId id;
    ASSERT_EQ(blocks->add(id, record), Acad::eOk);
    record->close();
  }
  AcDbObjectId found;
  AcDbObjectId missing;
  const long before = vlt::testing::allocationCount.load();
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(blocks->getAt(L"a BLOCK of a longer name 19", found), Acad::eOk);
    ASSERT_EQ(blocks->getAt(L"A block of a longer name 20", missing), Acad::eKeyNotFound);
  }
  EXPECT_EQ(vlt::testing::allocationCount.load() - before, 0);
  blocks->close();

  AcDbBlockTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, found, AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(record->getName(), L"A block of a longer name 19");
  record->close();
  EXPECT_TRUE(missing.isNull());
}

}  // namespace

namespace {

// Dimension styles answer their variables by name: the upper-case names
// the members and the draw code ask with are found without a copy; other
// cases still find the same variable.
TEST(DimStyleLookup, UpperCaseNamesAreFoundWithoutAnAllocation) {
  AcDbDimStyleTableRecord style;
  ASSERT_EQ(style.setVariable(L"DIMTXT", 3.5), Acad::eOk);
  ASSERT_EQ(style.setVariable(L"dimAnotherLongName", 7.0), Acad::eOk);
  ASSERT_EQ(style.setTextVariable(L"DIMPOST", L"<> m"), Acad::eOk);
  double text = 0, other = 0, missing = -1;
  const long before = vlt::testing::allocationCount.load();
  for (int i = 0; i < 100; ++i) {
    ASSERT_TRUE(style.getVariable(L"DIMTXT", text));
    ASSERT_TRUE(style.getVariable(L"DIMANOTHERLONGNAME", other));
    ASSERT_FALSE(style.getVariable(L"DIMNOTKEPTBYTHESTYLE", missing));
    ASSERT_EQ(style.dimscale(), 1.0);
  }
  EXPECT_EQ(vlt::testing::allocationCount.load() - before, 0);
  EXPECT_EQ(text, 3.5);
  EXPECT_EQ(other, 7.0);
  EXPECT_EQ(missing, -1);

  double folded = 0;
  EXPECT_TRUE(style.getVariable(L"dimAnotherLongName", folded));
  EXPECT_EQ(folded, 7.0);
  EXPECT_TRUE(style.getVariable(L"DimTxt", folded));
  EXPECT_EQ(folded, 3.5);
  std::wstring post;
  EXPECT_TRUE(style.getTextVariable(L"dimpost", post));
  EXPECT_EQ(post, L"<> m");
}

}  // namespace

namespace {

// A dictionary looked up by a C string compares its names with it in place.
TEST(DictionaryLookup, NamesAreFoundWithoutAnAllocation) {
  AcDbDatabase db(true, true);
  AcDbDictionary* named = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
  for (int i = 0; i < 20; ++i) {
    auto* entry = new AcDbDictionary;
    AcDbObjectId id;
    ASSERT_EQ(named->setAt((L"AN ENTRY OF A LONGER NAME " + std::to_wstring(i)).c_str(), entry, id), Acad::eOk);
    entry->close();
  }
  AcDbObjectId found, missing;
  const long before = vlt::testing::allocationCount.load();
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(named->getAt(L"an entry of a longer name 7", found), Acad::eOk);
    ASSERT_EQ(named->getAt(L"AN ENTRY OF A LONGER NAME 20", missing), Acad::eKeyNotFound);
    ASSERT_TRUE(named->has(L"AN ENTRY OF A LONGER NAME 19"));
  }
  EXPECT_EQ(vlt::testing::allocationCount.load() - before, 0);
  std::wstring name;
  ASSERT_EQ(named->nameAt(found, name), Acad::eOk);
  EXPECT_EQ(name, L"AN ENTRY OF A LONGER NAME 7");
  EXPECT_TRUE(named->setName(L"an entry of a longer name 7", L"A RENAMED ENTRY OF A LONGER NAME"));
  EXPECT_TRUE(named->has(L"a renamed entry of a longer name"));
  EXPECT_FALSE(named->has(L"AN ENTRY OF A LONGER NAME 7"));
  named->close();
}

}  // namespace
