// The references of a block: direct ones from every space and block, the
// nested ones on request, erased ones left out.
#include "db/dbblockref.h"
#include "db/dbents.h"
#include "db/testing/drawings.h"
#include "dbfixture.h"

#include <gtest/gtest.h>

namespace vlt::db::test {
namespace {

using BlockReferences = DbTest;

// The record is closed again before the ids are returned, so a test can open the block or its
// entities right after the call. The array is a copy of ids and stays usable once the record is
// closed.
AcDbObjectIdArray referencesOf(AcDbObjectId block, bool directOnly) {
  AcDbBlockTableRecord* record = nullptr;
  EXPECT_EQ(acdbOpenObject(record, block, AcDb::kForRead), Acad::eOk);
  AcDbObjectIdArray ids;
  EXPECT_EQ(record->getBlockReferenceIds(ids, directOnly), Acad::eOk);
  record->close();
  return ids;
}

TEST_F(BlockReferences, DirectAndNestedReferencesOfABlock) {
  using vlt::host::testing::addEntity;
  const AcDbObjectId inner = vlt::host::testing::addBlock(*db, L"INNER");
  const AcDbObjectId outer = vlt::host::testing::addBlock(*db, L"OUTER");
  addEntity(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), inner);
  // INNER gets three references: one in model space, one inside OUTER, and one in model space that
  // is erased below. OUTER is itself inserted once, which makes that insert an indirect reference
  // of INNER.
  const AcDbObjectId inModel = addEntity(*db, new AcDbBlockReference(AcGePoint3d(), inner));
  const AcDbObjectId inOuter = addEntity(*db, new AcDbBlockReference(AcGePoint3d(), inner), outer);
  const AcDbObjectId ofOuter = addEntity(*db, new AcDbBlockReference(AcGePoint3d(5, 0, 0), outer));
  const AcDbObjectId gone = addEntity(*db, new AcDbBlockReference(AcGePoint3d(9, 0, 0), inner));
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, gone, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(entity->erase(), Acad::eOk);
  entity->close();

  const AcDbObjectIdArray direct = referencesOf(inner, true);
  // Three references name INNER and one of them is erased, so 3 - 1 = 2.
  ASSERT_EQ(direct.length(), 2);
  EXPECT_TRUE(direct.contains(inModel));
  EXPECT_TRUE(direct.contains(inOuter));
  const AcDbObjectIdArray nested = referencesOf(inner, false);
  // The two direct ones plus the insert of OUTER, which shows INNER through the reference it
  // holds: 2 + 1 = 3.
  EXPECT_EQ(nested.length(), 3);
  EXPECT_TRUE(nested.contains(ofOuter)) << "the reference of the block that holds one";
  // Model space is a block record too, but nothing inserts it. The call still gives eOk, which the
  // helper checks, with an empty array.
  EXPECT_EQ(referencesOf(db->modelSpaceId(), true).length(), 0);
}

}  // namespace
}  // namespace vlt::db::test
