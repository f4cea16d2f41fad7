// Change counts: every way an object's state changes raises its count and
// its owners' (a block's with its entities'); reads and notify opens leave
// them as they are.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "acad/resbuf.h"
#include "db/binarydwgfiler.h"
#include "db/dbchanges.h"
#include "db/dbents.h"
#include "db/dbidmap.h"
#include "db/dbkeptcopy.h"
#include "db/dbpl.h"
#include "db/dbtrans.h"
#include "db/memorydxffiler.h"
#include "database/dbinternal.h"
#include "dbfixture.h"

namespace vlt::db::test {
namespace {

// Gives each test one block, SYMBOL, that holds one entity of value 1. The tests watch the pair: a
// change to the entity has to show in the block's stamp as well. Both ids are kept rather than
// pointers, so a test opens the objects in whatever way it is about to examine.
class ChangeCountTest : public DbTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the lines after it already use the database it provides.
    DbTest::SetUp();
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord();
    record->setName(L"SYMBOL");
    ASSERT_EQ(table->add(block, record), Acad::eOk);
    auto* ent = new TestEntity();
    ent->setValue(1);
    ASSERT_EQ(record->appendAcDbEntity(entity, ent), Acad::eOk);
    ent->close();
    record->close();
    table->close();
    // Ends the undo step after the block and its entity are in place, so a step begun later in a
    // test starts from a finished drawing.
    db->endUndoStep();
  }

  // Opens an object for write, runs the change on it and closes it. The class defaults to the test
  // entity, and a caller names another for dictionaries, block records or plain entities. A failed
  // open returns from this helper only, so the change is then not run but the calling test goes
  // on.
  template <class T = TestEntity, class Change>
  void edit(AcDbObjectId id, Change change) {
    T* obj = nullptr;
    // The last argument lets erased objects be opened too. The unerase case needs it, because the
    // case before it has left the entity erased.
    ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite, true), Acad::eOk);
    change(*obj);
    obj->close();
  }

  AcDbObjectId block, entity;
};

// The cases run in the order listed on the same entity, and later ones build on earlier ones:
// unerase needs the erase, the dictionary entry needs the extension dictionary, and redo needs the
// undo. The value goes 1, 2, 3 and stays 3 until the undo case sets 7 and takes it back, so moving
// or removing a case can break the ones after it.
TEST_F(ChangeCountTest, EveryWayOfChangeRaisesTheObjectsAndItsBlocksCount) {
  const AcDbObjectId other = addEntity(5);
  // The control object: it hangs in a dictionary and not in the block, and no case touches it. Its
  // count has to stay the same through the whole table, which shows that a change is counted where
  // it happens and not across the drawing's objects.
  const AcDbObjectId xrecord = addXrecord(L"KEY", 1);
  {
    // Extended data can be attached only under a registered application name, so APP is registered
    // here for the case that sets it.
    AcDbRegAppTable* apps = nullptr;
    ASSERT_EQ(db->getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
    auto* app = new AcDbRegAppTableRecord();
    app->setName(L"APP");
    ASSERT_EQ(apps->add(app), Acad::eOk);
    app->close();
    apps->close();
  }
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a write open and its close", [&] { edit(entity, [](TestEntity&) {}); }},
      {"a value set", [&] { edit(entity, [](TestEntity& e) { e.setValue(2); }); }},
      {"a write check of an object held by a transaction",
       [&] {
         // The transaction owns the open: the object is not closed here, and ending the
         // transaction does that and commits the value 3. The undo case later expects to find this
         // 3.
         AcTransaction* tr = db->transactionManager()->startTransaction();
         AcDbObject* obj = nullptr;
         ASSERT_EQ(tr->getObject(obj, entity, AcDb::kForWrite), Acad::eOk);
         static_cast<TestEntity*>(obj)->setValue(3);
         db->transactionManager()->endTransaction();
       }},
      {"an upgrade of a read open",
       [&] {
         AcDbObject* obj = nullptr;
         ASSERT_EQ(acdbOpenObject(obj, entity, AcDb::kForRead), Acad::eOk);
         // The upgrade turns the read open into a write open on the same pointer, so one close
         // ends both.
         ASSERT_EQ(obj->upgradeOpen(), Acad::eOk);
         obj->close();
       }},
      {"an upgrade from notify",
       [&] {
         AcDbObject* obj = nullptr;
         ASSERT_EQ(acdbOpenObject(obj, entity, AcDb::kForNotify), Acad::eOk);
         // Receives the write state the object had before the upgrade. It is handed back to the
         // downgrade so that the object returns to the state it was in.
         Adesk::Boolean was = false;
         obj->upgradeFromNotify(was);
         obj->downgradeToNotify(was);
         obj->close();
       }},
      {"a binary read of its fields",
       [&] {
         edit(entity, [](TestEntity& e) {
           // The entity is written to memory and then read back into itself. Its fields end up
           // with the values they had, so the count has to rise because a read took place and not
           // because a value differs.
           vlt::host::BinaryDwgFiler out(AcDb::kCopyFiler, e.database());
           ASSERT_EQ(e.dwgOut(&out), Acad::eOk);
           // The reading filer takes both the bytes and the references that the writing one
           // collected; the object needs both to be read back.
           vlt::host::BinaryDwgFiler in(out.data(), out.references(), AcDb::kCopyFiler, e.database());
           const std::uint32_t before = changeCount(e.objectId());
           ASSERT_EQ(e.dwgIn(&in), Acad::eOk);
           EXPECT_GT(changeCount(e.objectId()), before);
         });
       }},
      {"a read of its fields while the host files it (its owners hear at the end)",
       [&] {
         AcDbObject* obj = nullptr;
         ASSERT_EQ(acdbOpenObject(obj, entity, AcDb::kForRead), Acad::eOk);
         vlt::host::BinaryDwgFiler out(AcDb::kCopyFiler, db.get());
         ASSERT_EQ(obj->dwgOut(&out), Acad::eOk);
         obj->close();
         // Taken after the object is closed and just before the read, so that only the filing
         // below can end it.
         const ChangeStamp owner = ChangeStamp::of(block);
         {
           // The inner block sets the life of this scope. While it lives, the read leaves the
           // owner's stamp valid, and its end is what tells the owner. Without the braces the
           // second check would run too early and still find the stamp holding.
           FilingScope scope(obj);
           vlt::host::BinaryDwgFiler in(out.data(), out.references(), AcDb::kCopyFiler, db.get());
           ASSERT_EQ(obj->dwgIn(&in), Acad::eOk);
           EXPECT_TRUE(owner.holdsFor(block)) << "not yet";
         }
         EXPECT_FALSE(owner.holdsFor(block));
       }},
      {"a DXF read of its fields",
       [&] {
         edit<AcDbEntity>(entity, [](AcDbEntity& e) {
           vlt::host::MemoryDxfFiler filer(AcDb::kCopyFiler, e.database());
           ASSERT_EQ(e.dxfOut(&filer, false, nullptr), Acad::eOk);
           // The same filer is written and then read, so it has to go back to its start before the
           // entity can read what it wrote.
           filer.rewindFiler();
           const std::uint32_t before = changeCount(e.objectId());
           e.dxfIn(&filer);
           EXPECT_GT(changeCount(e.objectId()), before);
         });
       }},
      {"erase", [&] { edit(entity, [](TestEntity& e) { e.erase(); }); }},
      {"unerase", [&] { edit(entity, [](TestEntity& e) { e.erase(false); }); }},
      {"extended data",
       [&] {
         edit(entity, [](TestEntity& e) {
           // A list of result buffers: 1001 names the application, 1000 carries a string, and the
           // final 0 ends the list. The list still belongs to the test after it is set on the
           // entity, hence the release below.
           resbuf* list = acutBuildList(1001, L"APP", 1000, L"x", 0);
           const std::uint32_t before = changeCount(e.objectId());
           EXPECT_EQ(e.setXData(list), Acad::eOk);
           EXPECT_GT(changeCount(e.objectId()), before);
           acutRelRb(list);
         });
       }},
      {"an extension dictionary",
       [&] {
         edit(entity, [](TestEntity& e) {
           const std::uint32_t before = changeCount(e.objectId());
           EXPECT_EQ(e.createExtensionDictionary(), Acad::eOk);
           EXPECT_GT(changeCount(e.objectId()), before);
         });
       }},
      {"an entry of its extension dictionary",
       [&] {
         AcDbObjectId dictId;
         // The dictionary was made by the case before this one. Its id is fetched in one open and
         // used in a second, so the entity is already closed when the dictionary changes.
         edit(entity, [&](TestEntity& e) { dictId = e.extensionDictionary(); });
         ASSERT_FALSE(dictId.isNull());
         edit<AcDbDictionary>(dictId, [](AcDbDictionary& dict) {
           auto* rec = new AcDbXrecord();
           AcDbObjectId id;
           EXPECT_EQ(dict.setAt(L"ENTRY", rec, id), Acad::eOk);
           rec->close();
         });
       }},
      {"undo", [&] {
         // The edit gets an undo step of its own, so a single undo takes back just the 7 and
         // returns the entity to 3. The count still has to go up: going back to an old value is a
         // new change and must not bring back an old count.
         db->beginUndoStep();
         edit(entity, [](TestEntity& e) { e.setValue(7); });
         db->endUndoStep();
         const std::uint32_t before = changeCount(entity);
         ASSERT_EQ(db->undo(), Acad::eOk);
         EXPECT_EQ(valueOf(entity), 3);
         EXPECT_GT(changeCount(entity), before);
       }},
      {"redo", [&] { ASSERT_EQ(db->redo(), Acad::eOk); }},
      {"a hand-over", [&] {
         // The new object takes the id over and is the one closed.
         TestEntity* obj = nullptr;
         ASSERT_EQ(acdbOpenObject(obj, entity, AcDb::kForWrite), Acad::eOk);
         auto* next = new TestEntity();
         ASSERT_EQ(obj->handOverTo(next), Acad::eOk);
         next->close();
         // After the hand-over the old object no longer belongs to the database, so the test has
         // to free it. The new one stays in the database and is only closed.
         delete obj;
       }},
      {"a swap of ids", [&] {
         edit(entity, [&](TestEntity& e) {
           // Both objects are open for write while their ids are exchanged. Each is closed through
           // its own pointer, whichever id it then has. From here on the id kept in the fixture
           // names the object that was the other one.
           TestEntity* o = nullptr;
           ASSERT_EQ(acdbOpenObject(o, other, AcDb::kForWrite), Acad::eOk);
           EXPECT_EQ(e.swapIdWith(other), Acad::eOk);
           o->close();
         });
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    // Stamps and counts are taken anew before each case, so what an earlier case raised cannot
    // make a later one pass.
    const ChangeStamp ownBefore = ChangeStamp::of(entity), blockBefore = ChangeStamp::of(block);
    const std::uint32_t xrecordBefore = changeCount(xrecord);
    const std::uint64_t drawingBefore = databaseChangeCount(db.get());
    change();
    EXPECT_GT(databaseChangeCount(db.get()), drawingBefore);
    // The entity's own count has to grow, not merely differ, so that an old count cannot come
    // round again within the table.
    EXPECT_GT(changeCount(entity), ownBefore.count);
    EXPECT_FALSE(ownBefore.holdsFor(entity));
    EXPECT_FALSE(blockBefore.holdsFor(block));
    EXPECT_EQ(changeCount(xrecord), xrecordBefore) << "an object that did not change";
  }
}

TEST_F(ChangeCountTest, ReadsAndNotifyOpensChangeNothing) {
  // The stamps are taken once before the loop and compared once after it, so a change caused by
  // any read in any of the three rounds would show at the end.
  const ChangeStamp own = ChangeStamp::of(entity), owner = ChangeStamp::of(block);
  const std::uint64_t drawing = databaseChangeCount(db.get());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(valueOf(entity), 1);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, entity, AcDb::kForNotify), Acad::eOk);
    obj->close();
    AcDbBlockTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, block, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(record->entityIds().size(), 1u);
    record->close();
    // The transaction is ended and not aborted: committing one that only read must count as little
    // as a plain read open does.
    AcTransaction* tr = db->transactionManager()->startTransaction();
    ASSERT_EQ(tr->getObject(obj, entity, AcDb::kForRead), Acad::eOk);
    db->transactionManager()->endTransaction();
    // Writing an object's fields out is a read of the object, so it belongs among the operations
    // that must leave the counts alone.
    vlt::host::BinaryDwgFiler out(AcDb::kCopyFiler, db.get());
    ASSERT_EQ(acdbOpenObject(obj, entity, AcDb::kForRead), Acad::eOk);
    obj->dwgOut(&out);
    obj->close();
  }
  EXPECT_TRUE(own.holdsFor(entity));
  EXPECT_TRUE(owner.holdsFor(block));
  EXPECT_EQ(databaseChangeCount(db.get()), drawing);
}

// A class's setter may change an object open for write without a check for
// write: while it is open for write in any way, no stamp of it, of its block
// or of its drawing holds from one look to the next; once it is closed
// they hold again.
TEST_F(ChangeCountTest, NothingHoldsWhileAnObjectIsOpenForWrite) {
  // Each way of opening is paired with its own way of ending, because they differ: an object got
  // through a transaction is released by ending that transaction, and one upgraded from notify
  // first steps back down. The loop below can then treat them all alike.
  const struct {
    const char* way;
    std::function<AcDbObject*()> open;
    std::function<void(AcDbObject*)> close;
  } ways[] = {
      {"a write open",
       [&] {
         AcDbObject* obj = nullptr;
         EXPECT_EQ(acdbOpenObject(obj, entity, AcDb::kForWrite), Acad::eOk);
         return obj;
       },
       [](AcDbObject* obj) { obj->close(); }},
      {"an upgrade from read",
       [&] {
         AcDbObject* obj = nullptr;
         EXPECT_EQ(acdbOpenObject(obj, entity, AcDb::kForRead), Acad::eOk);
         EXPECT_EQ(obj->upgradeOpen(), Acad::eOk);
         return obj;
       },
       [](AcDbObject* obj) { obj->close(); }},
      {"a transaction's",
       [&] {
         AcDbObject* obj = nullptr;
         // The transaction stays open when this function returns, which keeps the object open for
         // write. The matching close function ends it.
         db->transactionManager()->startTransaction();
         EXPECT_EQ(db->transactionManager()->getObject(obj, entity, AcDb::kForWrite), Acad::eOk);
         return obj;
       },
       [&](AcDbObject*) { db->transactionManager()->endTransaction(); }},
      {"an upgrade from notify",
       [&] {
         AcDbObject* obj = nullptr;
         EXPECT_EQ(acdbOpenObject(obj, entity, AcDb::kForNotify), Acad::eOk);
         Adesk::Boolean was = Adesk::kFalse;
         obj->upgradeFromNotify(was);
         return obj;
       },
       [](AcDbObject* obj) {
         obj->downgradeToNotify(Adesk::kFalse);
         obj->close();
       }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    AcDbObject* obj = w.open();
    ASSERT_NE(obj, nullptr);
    // These stamps are taken while the object is already open for write, so it is not the opening
    // that ends them. They fail at the very next look although nothing was set in between.
    const ChangeStamp own = ChangeStamp::of(entity), owner = ChangeStamp::of(block);
    const std::uint32_t count = changeCount(entity);
    const std::uint64_t drawing = databaseChangeCount(db.get());
    EXPECT_FALSE(own.holdsFor(entity));
    EXPECT_FALSE(owner.holdsFor(block)) << "its block";
    // Two looks in a row give different counts, so a reader that keeps a count cannot take its
    // data as current while a setter may still be at work.
    EXPECT_NE(changeCount(entity), count);
    EXPECT_NE(databaseChangeCount(db.get()), drawing) << "its drawing";
    w.close(obj);
    // New stamps are needed here, since those taken during the open never hold. The read that
    // follows must not disturb them.
    const ChangeStamp closed = ChangeStamp::of(entity), closedOwner = ChangeStamp::of(block);
    const std::uint64_t closedDrawing = databaseChangeCount(db.get());
    EXPECT_EQ(valueOf(entity), 1);
    EXPECT_TRUE(closed.holdsFor(entity));
    EXPECT_TRUE(closedOwner.holdsFor(block));
    EXPECT_EQ(databaseChangeCount(db.get()), closedDrawing);
  }
  // A new object is open for write until it is first closed.
  auto* added = new TestEntity();
  AcDbObjectId addedId;
  // The object is added without a block to own it, so only its own stamp and the drawing's count
  // are looked at.
  ASSERT_EQ(db->addAcDbObject(addedId, added), Acad::eOk);
  const std::uint64_t drawing = databaseChangeCount(db.get());
  EXPECT_NE(databaseChangeCount(db.get()), drawing) << "a new object";
  const ChangeStamp fresh = ChangeStamp::of(addedId);
  EXPECT_FALSE(fresh.holdsFor(addedId));
  added->close();
  // The first close ends the state a new object starts in, and two looks at the drawing then agree
  // again.
  const std::uint64_t closed = databaseChangeCount(db.get());
  EXPECT_EQ(databaseChangeCount(db.get()), closed);
}

TEST_F(ChangeCountTest, ABlocksCountFollowsWhatItGainsAndLoses) {
  // Takes the block's stamp, runs the change and tells whether the stamp was lost. The stamp is
  // new on each call, so the steps of this test do not cover for one another.
  auto changesBlock = [&](const std::function<void()>& change) {
    const ChangeStamp before = ChangeStamp::of(block);
    change();
    return !before.holdsFor(block);
  };
  AcDbObjectId added;
  EXPECT_TRUE(changesBlock([&] {
    edit<AcDbBlockTableRecord>(block, [&](AcDbBlockTableRecord& record) {
      auto* ent = new TestEntity();
      ASSERT_EQ(record.appendAcDbEntity(added, ent), Acad::eOk);
      ent->close();
    });
  })) << "an entity appended";
  // A block whose entry is taken out while it is closed (as the host's own
  // code does) counts that too.
  EXPECT_TRUE(changesBlock([&] {
    AcDbBlockTableRecord* record = nullptr;
    // Opened for read on purpose: a write open would raise the count by itself, and only the
    // removal should be able to do so here.
    ASSERT_EQ(acdbOpenObject(record, block, AcDb::kForRead), Acad::eOk);
    record->removeEntity(added);
    record->close();
  })) << "an entity removed";
  EXPECT_TRUE(changesBlock([&] {
    AcDbObjectIdArray ids;
    ids.append(entity);
    AcDbIdMapping map;
    // The entity is cloned into the block it already lies in, so the block gains an entry while
    // its source entity stays.
    ASSERT_EQ(db->deepCloneObjects(ids, block, map), Acad::eOk);
  })) << "a deep clone into it";
  AcDbDatabase dest;
  AcDbBlockTableRecord* destSpace = nullptr;
  ASSERT_EQ(acdbOpenObject(destSpace, dest.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  destSpace->close();
  // Taken before the clone and in a second database. The clone is started on the source drawing,
  // but the change has to be counted in the drawing that receives it.
  const ChangeStamp target = ChangeStamp::of(dest.modelSpaceId());
  AcDbObjectIdArray ids;
  ids.append(entity);
  AcDbIdMapping map;
  ASSERT_EQ(db->wblockCloneObjects(ids, dest.modelSpaceId(), map, AcDb::kDrcIgnore), Acad::eOk);
  EXPECT_FALSE(target.holdsFor(dest.modelSpaceId())) << "a wblock clone into another drawing's space";
  // The key is the source's id and the value starts out null; a successful lookup in the mapping
  // fills in the id of the clone.
  AcDbIdPair pair(entity, AcDbObjectId::kNull, false);
  ASSERT_TRUE(map.compute(pair));
  // Zero is the count a null id gives, so a greater count shows that the clone is known as an
  // object of its own.
  EXPECT_GT(changeCount(pair.value()), 0u) << "the clone itself";
}

// An aborted deep clone erases its clones: a change of each, and of its
// block's entries, as any erase is.
TEST_F(ChangeCountTest, AnAbortedDeepClonesEraseChangesTheClonesAndTheirBlock) {
  AcDbObjectIdArray ids;
  ids.append(entity);
  AcDbIdMapping map;
  ASSERT_EQ(db->deepCloneObjects(ids, block, map), Acad::eOk);
  AcDbIdPair pair(entity, AcDbObjectId::kNull, false);
  ASSERT_TRUE(map.compute(pair));
  const AcDbObjectId clone = pair.value();
  // Makes sure the clone is alive first, so that finding it erased later can be put down to the
  // abort.
  ASSERT_FALSE(clone.isErased());
  // Taken after the clone was added, because adding it changes the block as well. What ends these
  // stamps can then only be the abort.
  const ChangeStamp own = ChangeStamp::of(clone), owner = ChangeStamp::of(block);
  db->abortDeepClone(map);
  EXPECT_TRUE(clone.isErased());
  EXPECT_FALSE(own.holdsFor(clone));
  EXPECT_FALSE(owner.holdsFor(block));
}

TEST_F(ChangeCountTest, StampsTellDatabasesApart) {
  // A null id gives the empty stamp and a count of 0, and a null database gives 0 for both serial
  // and count. A live database has a serial other than 0, so the stamp of an object in it cannot
  // equal the empty one.
  EXPECT_EQ(ChangeStamp::of(AcDbObjectId::kNull), ChangeStamp{});
  EXPECT_EQ(changeCount(AcDbObjectId::kNull), 0u);
  EXPECT_NE(databaseSerial(db.get()), 0u);
  const ChangeStamp here = ChangeStamp::of(entity);
  EXPECT_EQ(here.database, databaseSerial(db.get()));
  // Kept as a number, because the assignment below destroys the database it came from.
  const std::uint64_t first = databaseSerial(db.get());
  db = std::make_unique<AcDbDatabase>();
  // The working database has to follow, as the one before it is gone after the assignment.
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  EXPECT_NE(databaseSerial(db.get()), first) << "a new database, perhaps at the same address";
  EXPECT_EQ(databaseSerial(nullptr), 0u);
  EXPECT_EQ(databaseChangeCount(nullptr), 0u);
}

// The filed bytes of an object, as a copy filer sees them.
std::vector<std::uint8_t> filed(const AcDbObject& obj) {
  vlt::host::BinaryDwgFiler filer(AcDb::kCopyFiler, obj.database());
  EXPECT_EQ(obj.dwgOut(&filer), Acad::eOk);
  return filer.data();
}

TEST_F(ChangeCountTest, AKeptCopyMakesWhatCloneMakes) {
  auto* polyline = new AcDbPolyline();
  // The vertices carry bulges of both signs and widths, and the polyline is closed and has a
  // colour set. Fields that differ from one another make it visible if a kept copy drops or mixes
  // one up.
  polyline->addVertexAt(0, AcGePoint2d(0, 0), 0.5, 0.1, 0.2);
  polyline->addVertexAt(1, AcGePoint2d(2, 1), -1.0, 0.0, 0.0);
  polyline->addVertexAt(2, AcGePoint2d(3, -1));
  polyline->setClosed(true);
  polyline->setColorIndex(0);
  std::vector<AcDbEntity*> sources = {polyline, new AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)),
                                      new AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2.5), new TestEntity()};
  AcDbBlockTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, block, AcDb::kForWrite), Acad::eOk);
  // Appending leaves each source open; it is closed at the end of its own turn in the loop below,
  // after it has been kept and cloned.
  for (AcDbEntity* source : sources) ASSERT_EQ(record->appendAcDbEntity(source), Acad::eOk);
  record->close();
  for (AcDbEntity* source : sources) {
    SCOPED_TRACE(source->isA()->name());
    const std::uint64_t before = KeptCopy::taken();
    const std::optional<KeptCopy> kept = KeptCopy::of(*source);
    // Keeping one object raises the counter by exactly one. The value before is read anew for each
    // source because the counter also covers the earlier ones.
    EXPECT_EQ(KeptCopy::taken(), before + 1);
    ASSERT_TRUE(kept.has_value());
    std::unique_ptr<AcDbObject> cloned(AcDbObject::cast(source->clone()));
    ASSERT_NE(cloned, nullptr);
    // Made twice from one kept copy: making an object must not use the copy up, and the second has
    // to come out like the first.
    for (int i = 0; i < 2; ++i) {
      std::unique_ptr<AcDbObject> copy(kept->make());
      ASSERT_NE(copy, nullptr);
      EXPECT_EQ(copy->isA(), source->isA());
      EXPECT_EQ(copy->database(), nullptr);
      // The measure is what clone() gives and not the source itself, so whatever cloning changes
      // or leaves out has to be the same in the made object.
      EXPECT_EQ(filed(*copy), filed(*cloned));
    }
    source->close();
  }
}

// Objects closed after a write open leave the drawing's list of writable
// ones at once when they are its last (a read places and closes every object
// of the drawing in turn), and the counts still see every object left open.
TEST_F(ChangeCountTest, ClosedObjectsLeaveTheListOfWritableOnesAndOpenOnesStay) {
  // The list is reached through the database's implementation, since the test is about its length
  // and not only about the counts that are worked out from it.
  DatabaseImpl& d = db->impl();
  const std::size_t before = d.writable.size();
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < 200; ++i) ids.push_back(addEntity(i));
  for (const AcDbObjectId& id : ids) edit(id, [](TestEntity& e) { e.setValue(e.value() + 1); });
  // Two hundred objects were added and then opened and closed again, yet the list may be longer by
  // one at most. If closed objects stayed, it would have grown with their number.
  EXPECT_LE(d.writable.size(), before + 1);

  TestEntity* first = nullptr;
  TestEntity* second = nullptr;
  ASSERT_EQ(acdbOpenObject(first, ids[0], AcDb::kForWrite), Acad::eOk);
  // Opened after the first, so the first is no longer the last in the list when it is closed and
  // cannot leave it at once.
  ASSERT_EQ(acdbOpenObject(second, ids[1], AcDb::kForWrite), Acad::eOk);
  // Not the last listed: it stays until the counts look.
  first->close();
  const std::uint64_t open = databaseChangeCount(db.get());
  // The look has to pass over the closed object and still find the open one, which keeps the count
  // moving from one call to the next.
  EXPECT_GT(databaseChangeCount(db.get()), open) << "the second is open for write";
  second->close();
  const std::uint64_t closed = databaseChangeCount(db.get());
  EXPECT_EQ(databaseChangeCount(db.get()), closed);
  // With both closed and the counts looked at, the list is back within the same limit as before
  // the two opens.
  EXPECT_LE(d.writable.size(), before + 1);
}

}  // namespace
}  // namespace vlt::db::test
