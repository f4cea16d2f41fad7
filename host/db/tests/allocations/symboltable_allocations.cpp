// What looking records up by name allocates (the program counts its
// allocations): a table answers a name, in any case, without copying the
// names of the records it passes.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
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
