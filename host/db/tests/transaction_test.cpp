/*
 * Opens objects through nested transactions and checks what ending or aborting does to them.
 * Transactions stack up in the manager, and only the top one may open objects. What a transaction
 * opened it also closes, so the tests don't close pointers got from getObject. An inner
 * transaction that ends leaves its objects to the outer one; the end of the outermost closes them
 * and sends the change notices, while an abort puts the old states back. Results are read with
 * valueOf after the outermost transaction is over.
 */
#include "db/dbtrans.h"
#include "dbfixture.h"
#include "db/dbreactor.h"

#include <algorithm>
#include <vector>

namespace vlt::db::test {
namespace {

using TransactionTest = DbTest;

TEST_F(TransactionTest, NestedTransactionsShareObjectsAndOnlyTheTopOpens) {
  const AcDbObjectId id = addEntity(1);
  AcTransactionManager* tm = db->transactionManager();
  AcTransaction* outer = tm->startTransaction();
  AcDbObject* a = nullptr;
  ASSERT_EQ(outer->getObject(a, id, AcDb::kForWrite), Acad::eOk);
  AcTransaction* inner = tm->startTransaction();
  EXPECT_EQ(tm->numActiveTransactions(), 2);
  EXPECT_EQ(tm->topTransaction(), inner);
  AcDbObject* b = nullptr;
  EXPECT_EQ(outer->getObject(b, id, AcDb::kForRead), Acad::eNotTopTransaction);
  // A refused open leaves the pointer null.
  EXPECT_EQ(b, nullptr);
  // Asks only for read, yet gets the same object that outer opened for write, which is why
  // setValue works on b below.
  ASSERT_EQ(inner->getObject(b, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(a, b);
  // Code outside the transaction may open it as well.
  AcDbObject* direct = nullptr;
  EXPECT_EQ(acdbOpenObject(direct, id, AcDb::kForWrite), Acad::eOk);
  // Gives up only this direct open; the transactions keep theirs.
  EXPECT_EQ(direct->close(), Acad::eOk);
  static_cast<TestEntity*>(b)->setValue(5);
  ASSERT_EQ(tm->endTransaction(), Acad::eOk);
  // Still held by the outer transaction.
  EXPECT_TRUE(a->isWriteEnabled());
  ASSERT_EQ(tm->endTransaction(), Acad::eOk);
  EXPECT_FALSE(a->isReadEnabled());
  EXPECT_EQ(valueOf(id), 5);
  // With the stack empty, a further end is refused.
  EXPECT_EQ(tm->endTransaction(), Acad::eNotApplicable);
}

TEST_F(TransactionTest, AbortGivesBackStatesAndDropsNewObjects) {
  const AcDbObjectId id = addEntity(1);
  AcTransactionManager* tm = db->transactionManager();
  tm->startTransaction();
  AcDbObject* obj = nullptr;
  ASSERT_EQ(tm->getObject(obj, id, AcDb::kForWrite), Acad::eOk);
  static_cast<TestEntity*>(obj)->setValue(9);
  // Added while the transaction runs but not opened through it; the abort must still drop it.
  const AcDbObjectId added = addEntity(2);
  tm->startTransaction();
  ASSERT_EQ(tm->getObject(obj, id, AcDb::kForWrite), Acad::eOk);
  obj->erase();
  // Ending the inner transaction does not settle the erase, since the outer one can still take it
  // back.
  ASSERT_EQ(tm->endTransaction(), Acad::eOk);
  // Takes back both the erase and the 9, so the entity is alive with value 1.
  ASSERT_EQ(tm->abortTransaction(), Acad::eOk);
  EXPECT_FALSE(id.isErased());
  EXPECT_EQ(valueOf(id), 1);
  EXPECT_TRUE(added.isErased());
}

// A transaction holds each object once, in the order first opened, however
// often and however many are opened; one handed back leaves the rest.
TEST_F(TransactionTest, ObjectsAreHeldOnceInTheOrderFirstOpened) {
  std::vector<AcDbObjectId> ids;
  // Each value equals its index, which the last loop relies on.
  for (int i = 0; i < 200; ++i) ids.push_back(addEntity(i));
  AcTransactionManager* tm = db->transactionManager();
  AcTransaction* t = tm->startTransaction();
  for (int round = 0; round < 3; ++round) {
    for (const AcDbObjectId& id : ids) {
      AcDbObject* obj = nullptr;
      // The last round asks for write on objects already held for read. Altogether 600 calls must
      // leave 200 entries.
      ASSERT_EQ(t->getObject(obj, id, round == 2 ? AcDb::kForWrite : AcDb::kForRead), Acad::eOk);
    }
  }
  EXPECT_EQ(t->numOpenedObjects(), 200);
  AcDbObject* tenth = nullptr;
  ASSERT_EQ(acdbOpenObject(tenth, ids[10], AcDb::kForRead), Acad::eOk);
  // Closing a direct open must not take the object out of the transaction.
  ASSERT_EQ(tenth->close(), Acad::eOk);
  AcDbObject* held = nullptr;
  ASSERT_EQ(t->getObject(held, ids[10], AcDb::kForRead), Acad::eOk);
  // With false the call takes the object out of the transaction; a second try finds no entry.
  ASSERT_EQ(tm->addNewlyCreatedDBRObject(held, false), Acad::eOk);
  EXPECT_EQ(tm->addNewlyCreatedDBRObject(held, false), Acad::eKeyNotFound);
  AcArray<AcDbObject*> all;
  ASSERT_EQ(t->getAllObjects(all), Acad::eOk);
  ASSERT_EQ(all.length(), 199);
  // Entry 10 is gone and the rest closed up in order: slot 9 still has ids[9], and slot 10 now has
  // ids[11].
  EXPECT_EQ(all[9]->objectId(), ids[9]);
  EXPECT_EQ(all[10]->objectId(), ids[11]);
  ASSERT_EQ(tm->endTransaction(), Acad::eOk);
  // The loop variable refers into the vector, so the address difference is the index; a copy would
  // break this.
  for (const AcDbObjectId& id : ids) EXPECT_EQ(valueOf(id), &id - ids.data());
}

// Ending, a transaction lets its objects go in ascending id order, few or
// many, whatever the order they were opened in.
TEST_F(TransactionTest, ObjectsGoInIdOrderWhenTheTransactionEnds) {
  // Keeps the ids in the order the notices arrive, which shows the order the objects are let go
  // in.
  struct Reactor : AcDbDatabaseReactor {
    std::vector<AcDbObjectId> modified;
    void objectModified(const AcDbDatabase*, const AcDbObject* obj) override { modified.push_back(obj->objectId()); }
  } reactor;
  for (int count : {5, 300}) {
    SCOPED_TRACE(count);
    std::vector<AcDbObjectId> ids;
    for (int i = 0; i < count; ++i) ids.push_back(addEntity(i));
    AcTransactionManager* tm = db->transactionManager();
    tm->startTransaction();
    // With 5 objects, 7k mod 5 runs 0, 2, 4, 1, 3, so they are opened as 4, 2, 0, 3, 1: each once
    // and not in id order.
    for (std::size_t k = 0; k < ids.size(); ++k) {
      // In steps of seven from the back (seven shares no factor with the counts).
      const std::size_t i = ids.size() - 1 - (7 * k) % ids.size();
      AcDbObject* obj = nullptr;
      ASSERT_EQ(tm->getObject(obj, ids[i], AcDb::kForWrite), Acad::eOk);
      static_cast<TestEntity*>(obj)->setValue(count);
    }
    // Attached after the edits, so the list holds only what ending the transaction sends.
    db->addReactor(&reactor);
    reactor.modified.clear();
    ASSERT_EQ(tm->endTransaction(), Acad::eOk);
    db->removeReactor(&reactor);
    std::vector<AcDbObjectId> sorted = reactor.modified;
    std::sort(sorted.begin(), sorted.end());
    // Needed beside the order check, as an empty list would pass for sorted.
    EXPECT_EQ(reactor.modified.size(), ids.size());
    EXPECT_EQ(reactor.modified, sorted);
  }
}

TEST_F(TransactionTest, LockedLayerAndErasedObjectsInTransactions) {
  const AcDbObjectId id = addEntity(1);
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(acdbOpenObject(layer, db->layerZero(), AcDb::kForWrite), Acad::eOk);
  layer->setIsLocked(true);
  layer->close();
  AcTransactionManager* tm = db->transactionManager();
  AcTransaction* t = tm->startTransaction();
  AcDbObject* obj = nullptr;
  EXPECT_EQ(t->getObject(obj, id, AcDb::kForWrite), Acad::eOnLockedLayer);
  // The last argument opens the object in spite of the locked layer; the one before it, still
  // false, is for erased objects.
  EXPECT_EQ(t->getObject(obj, id, AcDb::kForWrite, false, true), Acad::eOk);
  obj->erase();
  EXPECT_EQ(t->getObject(obj, AcDbObjectId::kNull, AcDb::kForRead), Acad::eNullObjectId);
  tm->endTransaction();
  t = tm->startTransaction();
  EXPECT_EQ(t->getObject(obj, id, AcDb::kForRead), Acad::ePermanentlyErased);
  // The same id opens once erased objects are asked for, so the erase left the object in place.
  EXPECT_EQ(t->getObject(obj, id, AcDb::kForRead, true), Acad::eOk);
  tm->endTransaction();
}

}  // namespace
}  // namespace vlt::db::test
