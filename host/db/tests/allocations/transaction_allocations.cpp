// What transactions allocate (the program counts its allocations): a short
// transaction, as every drawing of an entity starts one, takes no memory
// once one like it has run, and one that ended leaves nothing behind for the
// next.
#include "../dbfixture.h"
#include "db/dbtrans.h"
#include "db/testing/allocationcount.h"

#include <vector>

namespace vlt::db::test {
namespace {

using TransactionAllocations = DbTest;

// Opens each object in a transaction of its own, read and then write, and
// ends it; the allocations this took.
long oneTransaction(AcTransactionManager* tm, const std::vector<AcDbObjectId>& ids) {
  const long before = vlt::testing::allocationCount.load();
  AcTransaction* t = tm->startTransaction();
  for (const AcDbObjectId& id : ids) {
    AcDbObject* obj = nullptr;
    EXPECT_EQ(t->getObject(obj, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(t->getObject(obj, id, AcDb::kForRead), Acad::eOk);
  }
  EXPECT_EQ(t->numOpenedObjects(), static_cast<int>(ids.size()));
  EXPECT_EQ(tm->endTransaction(), Acad::eOk);
  return vlt::testing::allocationCount.load() - before;
}

TEST_F(TransactionAllocations, AShortTransactionAllocatesNothingOnceOneRan) {
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < 48; ++i) ids.push_back(addEntity(i));
  AcTransactionManager* tm = db->transactionManager();
  // Of 12 objects, and of 48 (a drawing that reaches a few dozen).
  oneTransaction(tm, std::vector<AcDbObjectId>(ids.begin(), ids.begin() + 12));
  EXPECT_EQ(oneTransaction(tm, std::vector<AcDbObjectId>(ids.begin(), ids.begin() + 12)), 0);
  oneTransaction(tm, ids);
  EXPECT_EQ(oneTransaction(tm, ids), 0);
  // Nested: the inner one allocates nothing either once one ran nested.
  tm->startTransaction();
  oneTransaction(tm, {ids[0], ids[1]});
  EXPECT_EQ(oneTransaction(tm, {ids[2], ids[3]}), 0);
  EXPECT_EQ(tm->endTransaction(), Acad::eOk);
  for (const AcDbObjectId& id : ids) {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk) << "every object was closed";
    obj->close();
  }
}

TEST_F(TransactionAllocations, ATransactionStartedAgainHoldsNothingOfTheLast) {
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < 80; ++i) ids.push_back(addEntity(i));
  AcTransactionManager* tm = db->transactionManager();
  oneTransaction(tm, ids);  // more than a short one: its lookup set was filled
  AcTransaction* t = tm->startTransaction();
  EXPECT_EQ(t->numOpenedObjects(), 0);
  AcDbObject* obj = nullptr;
  ASSERT_EQ(t->getObject(obj, ids[5], AcDb::kForWrite), Acad::eOk);
  static_cast<TestEntity*>(obj)->setValue(55);
  AcArray<AcDbObject*> all;
  ASSERT_EQ(t->getAllObjects(all), Acad::eOk);
  ASSERT_EQ(all.length(), 1);
  EXPECT_EQ(all[0]->objectId(), ids[5]);
  ASSERT_EQ(tm->abortTransaction(), Acad::eOk);
  EXPECT_EQ(valueOf(ids[5]), 5) << "the abort restored only what this transaction changed";
  EXPECT_EQ(valueOf(ids[6]), 6);
}

}  // namespace
}  // namespace vlt::db::test
