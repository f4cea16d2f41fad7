/*
 * Tests how database objects are opened, closed, erased, audited and reported to reactors. Each
 * test works on the database that its fixture holds in db: it adds objects, keeps their ids and
 * opens them through those ids, comparing the returned status with the one the rules call for.
 * Opens that succeed are matched by a close, by hand or by a scoped pointer, because an object
 * left open for write refuses later opens. Reactors and listeners are small local classes that
 * count their calls, and the raw pointers to them stay usable after close because the database
 * keeps the objects in memory.
 */
#include "db/binarydwgfiler.h"
#include "db/dbaudit.h"
#include "db/dbobjptr.h"
#include "dbfixture.h"

namespace vlt::db::test {
namespace {

using OpenTest = DbTest;

TEST_F(OpenTest, OpenStatesRefuseWhatTheyMust) {
  const AcDbObjectId id = addEntity(5);
  AcDbObject* first = nullptr;
  AcDbObject* second = nullptr;
  // Several readers at once.
  ASSERT_EQ(acdbOpenObject(first, id, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(second, id, AcDb::kForRead), Acad::eOk);
  // Both opens hand out the same object, so read and write access is a state of the object and not
  // of the pointer it is asked through.
  EXPECT_EQ(first, second);
  EXPECT_FALSE(first->isWriteEnabled());
  second->close();
  // A reader may be re-opened for write (drawing code does that).
  ASSERT_EQ(acdbOpenObject(second, id, AcDb::kForWrite), Acad::eOk);
  EXPECT_TRUE(second->isWriteEnabled());
  AcDbObject* third = nullptr;
  // One writer shuts out further readers and writers, and a refused open must leave third null,
  // which the check after these two calls covers for both.
  EXPECT_EQ(acdbOpenObject(third, id, AcDb::kForWrite), Acad::eWasOpenForWrite);
  EXPECT_EQ(acdbOpenObject(third, id, AcDb::kForRead), Acad::eWasOpenForWrite);
  EXPECT_EQ(third, nullptr);
  // An open for notify is let in beside a writer. It still counts as an open and needs its own
  // close.
  EXPECT_EQ(acdbOpenObject(third, id, AcDb::kForNotify), Acad::eOk);
  third->close();
  second->close();
  first->close();
  // Three closes match the three opens still held, so no access is left. The pointer itself still
  // leads to the object in the database.
  EXPECT_FALSE(first->isReadEnabled());

  EXPECT_EQ(acdbOpenObject(third, AcDbObjectId::kNull, AcDb::kForRead), Acad::eNullObjectId);
  AcDbDictionary* dict = nullptr;
  // The id names an entity, so opening it into a dictionary pointer fails on the class, although
  // the id and the mode are good.
  EXPECT_EQ(acdbOpenObject(dict, id, AcDb::kForRead), Acad::eNotThatKindOfClass);
}

TEST_F(OpenTest, ErasedObjectsOpenOnlyWhenAskedFor) {
  const AcDbObjectId id = addEntity(5);
  {
    AcDbEntityPointer ent(id, AcDb::kForWrite);
    ASSERT_EQ(ent.openStatus(), Acad::eOk);
    EXPECT_EQ(ent->erase(), Acad::eOk);
    // Erasing twice in one open reports eWasErased; it neither succeeds again nor brings the
    // object back.
    EXPECT_EQ(ent->erase(), Acad::eWasErased);
  }
  EXPECT_TRUE(id.isErased());
  // An erased id stays valid because its object is still there, which is what lets the open below
  // ask for it and undo the erasure.
  EXPECT_TRUE(id.isValid());
  AcDbObject* obj = nullptr;
  EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::ePermanentlyErased);
  // The fourth argument asks for erased objects too. Without it this open would end like the one
  // before, and erase(false) could not be reached.
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite, true), Acad::eOk);
  EXPECT_EQ(obj->erase(false), Acad::eOk);
  obj->close();
  EXPECT_FALSE(id.isErased());
}

TEST_F(OpenTest, LockedLayerRefusesWriteOpensOfItsEntities) {
  const AcDbObjectId id = addEntity(1);
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(acdbOpenObject(layer, db->layerZero(), AcDb::kForWrite), Acad::eOk);
  layer->setIsLocked(true);
  // The layer is closed before the entity is opened, so the refusal below comes from the lock
  // alone and not from a layer still open for write.
  layer->close();
  AcDbObject* obj = nullptr;
  EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOnLockedLayer);
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
  obj->close();
  // The fifth argument opens the entity for write in spite of the locked layer; the fourth stays
  // false since nothing here is erased.
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite, false, true), Acad::eOk);
  obj->close();
}

TEST_F(OpenTest, ChecksCountWritesWithoutWriteAccess) {
  const AcDbObjectId id = addEntity(1);
  TestEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
  // The count runs on across the process, so the checks compare with its value at this point and
  // not with zero.
  const int before = vlt::db::openStateViolations();
  ent->setValue(3);
  EXPECT_EQ(vlt::db::openStateViolations(), before + 1);
  // upgradeOpen turns the reader held here into a writer in place. The same setValue call then
  // adds nothing to the count, which stays at before + 1 to the end of the test.
  EXPECT_EQ(ent->upgradeOpen(), Acad::eOk);
  ent->setValue(3);
  EXPECT_EQ(vlt::db::openStateViolations(), before + 1);
  EXPECT_EQ(ent->downgradeOpen(), Acad::eOk);
  EXPECT_FALSE(ent->isWriteEnabled());
  ent->close();
  EXPECT_EQ(valueOf(id), 3);
  // Objects outside a database are always writable.
  TestEntity loose;
  loose.setValue(4);
  EXPECT_EQ(vlt::db::openStateViolations(), before + 1);
}

TEST_F(OpenTest, NewObjectsAreNewUntilFirstClosedAndNotifyReactors) {
  struct Reactor : AcDbObjectReactor {
    int modifiedCount = 0;
    int erasedCount = 0;
    int openedCount = 0;
    void modified(const AcDbObject*) override { ++modifiedCount; }
    void erased(const AcDbObject*, Adesk::Boolean) override { ++erasedCount; }
    void openedForModify(const AcDbObject*) override { ++openedCount; }
  } reactor;
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* ent = new TestEntity();
  EXPECT_EQ(ent->database(), nullptr);
  AcDbObjectId id;
  ASSERT_EQ(space->appendAcDbEntity(id, ent), Acad::eOk);
  space->close();
  // Appending leaves the entity open with its caller, and closing the block does not close it. It
  // counts as new until its own first close.
  EXPECT_TRUE(ent->isNewObject());
  EXPECT_EQ(ent->ownerId(), db->modelSpaceId());
  EXPECT_EQ(ent->layerId(), db->layerZero());
  ent->close();
  EXPECT_FALSE(ent->isNewObject());
  ent->addReactor(&reactor);
  TestEntity* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
  open->setValue(1);
  open->setValue(2);
  // Two changes in one open give one openedForModify, sent at the first change, while modified
  // waits for the close. That is why its count is still 0 here and 1 after the close.
  EXPECT_EQ(reactor.openedCount, 1);
  EXPECT_EQ(reactor.modifiedCount, 0);
  open->close();
  EXPECT_EQ(reactor.modifiedCount, 1);
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
  open->erase();
  open->close();
  EXPECT_EQ(reactor.erasedCount, 1);
  // The reactor is a local and the entity lives on in db, so it has to be taken off before this
  // scope ends or the entity would keep a dangling pointer.
  open->removeReactor(&reactor);
}

TEST_F(OpenTest, PersistentReactorsHearOfChanges) {
  // A dictionary-held xrecord subclass would need a module; a test class
  // does the same from this library's view.
  struct Listener : TestEntity {
    void modified(const AcDbObject*) override { ++heard; }
    int heard = 0;
  };
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* listener = new Listener();
  AcDbObjectId listenerId;
  space->appendAcDbEntity(listenerId, listener);
  listener->close();
  space->close();
  const AcDbObjectId id = addEntity(1);
  TestEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
  ent->addPersistentReactor(listenerId);
  ent->close();
  ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
  ent->setValue(9);
  ent->close();
  // Adding the persistent reactor is itself a change that the new listener hears of when the
  // entity closes. That is the first notice, and setValue(9) in the next open gives the second.
  EXPECT_EQ(listener->heard, 2);
}

// A changed entity tells its entity reactors and persistent reactors that
// its graphics changed; other objects and unchanged entities do not.
TEST_F(OpenTest, ChangedEntitiesTellTheirReactorsOfNewGraphics) {
  struct EntityListener : AcDbEntityReactor {
    int graphics = 0;
    int modifiedCount = 0;
    void modified(const AcDbObject*) override { ++modifiedCount; }
    void modifiedGraphics(const AcDbEntity*) override { ++graphics; }
  };
  struct PersistentListener : TestEntity {
    int graphics = 0;
    const AcDbEntity* from = nullptr;
    void modifiedGraphics(const AcDbEntity* entity) override {
      ++graphics;
      from = entity;
    }
  };
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* listener = new PersistentListener();
  AcDbObjectId listenerId;
  ASSERT_EQ(space->appendAcDbEntity(listenerId, listener), Acad::eOk);
  listener->close();
  space->close();

  const AcDbObjectId entityId = addEntity(1);
  const AcDbObjectId xrecordId = addXrecord(L"PLAIN", 1);
  struct Case {
    const char* what;
    AcDbObjectId id;
    bool change;
    int graphics;  // what each listener hears
  } cases[] = {
      {"changed entity", entityId, true, 1},
      {"entity opened and closed unchanged", entityId, false, 0},
      {"changed xrecord", xrecordId, true, 0},
  };
  for (const Case& c : cases) {
    EntityListener transient;
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, c.id, AcDb::kForWrite), Acad::eOk);
    obj->addPersistentReactor(listenerId);
    obj->addReactor(&transient);
    obj->close();
    // Attaching the listeners was a change too, and listener is shared by all cases, so the counts
    // start from zero only after that open has been closed.
    listener->graphics = 0;
    transient.graphics = 0;
    transient.modifiedCount = 0;
    ASSERT_EQ(acdbOpenObject(obj, c.id, AcDb::kForWrite), Acad::eOk);
    if (c.change) {
      // Each cast gives null for an object of another class, so one of the two branches runs for a
      // case: an entity takes a new value, an xrecord a new list.
      if (auto* ent = TestEntity::cast(obj)) ent->setValue(ent->value() + 1);
      if (auto* rec = AcDbXrecord::cast(obj)) {
        resbuf* items = acutBuildList(90, 7, 0);
        rec->setFromRbChain(*items);
        acutRelRb(items);
      }
    }
    obj->close();
    EXPECT_EQ(transient.modifiedCount, c.change ? 1 : 0) << c.what;
    EXPECT_EQ(transient.graphics, c.graphics) << c.what;
    EXPECT_EQ(listener->graphics, c.graphics) << c.what;
    if (c.graphics != 0) {
      // The field from keeps its value from one case to the next, so it is compared only where
      // this case must have set it.
      EXPECT_EQ(listener->from, obj) << c.what;
    }
    ASSERT_EQ(acdbOpenObject(obj, c.id, AcDb::kForWrite), Acad::eOk);
    // The transient reactor dies with this pass of the loop, and the first two cases share one
    // entity, so both reactors are taken off before the next case.
    obj->removeReactor(&transient);
    obj->removePersistentReactor(listenerId);
    obj->close();
  }
}

TEST_F(OpenTest, AuditReportsAndDropsReferencesThatAreGone) {
  const AcDbObjectId id = addEntity(1);
  AcDbObjectId gone;
  // With true as second argument the call makes an id for a handle that has no object. That gives
  // a reference leading nowhere, which the audit has to find.
  ASSERT_EQ(db->getAcDbObjectId(gone, true, AcDbHandle(0x9999)), Acad::eOk);
  EXPECT_FALSE(gone.isValid());
  TestEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
  ent->addPersistentReactor(gone);
  // An audit that may not fix counts the error and leaves the reference in place. The second one,
  // with fixing on, drops it, and each has its own info so the counts do not add up.
  AcDbAuditInfo check(false);
  EXPECT_EQ(ent->audit(&check), Acad::eOk);
  EXPECT_EQ(check.numErrors(), 1);
  EXPECT_EQ(ent->persistentReactors().size(), 1u);
  AcDbAuditInfo fix(true);
  EXPECT_EQ(ent->audit(&fix), Acad::eOk);
  EXPECT_EQ(fix.numFixes(), 1);
  EXPECT_TRUE(ent->persistentReactors().empty());
  ent->close();
}

// Readers of drawings may open and erase the object they are reading.
struct SelfEraser : TestEntity {
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    const Acad::ErrorStatus es = TestEntity::dwgInFields(filer);
    // Only a read from a file goes on to the erasure; reads by other filers stop here with the
    // base class's result.
    if (filer->filerType() != AcDb::kFileFiler) return es;
    AcDbObject* me = nullptr;
    opened = acdbOpenObject(me, objectId(), AcDb::kForWrite);
    if (opened == Acad::eOk) {
      me->erase();
      me->close();
    }
    return es;
  }
  // Starts with a status that is not eOk, so a read that never gets to the nested open cannot pass
  // for one where it worked.
  Acad::ErrorStatus opened = Acad::eNotApplicable;
};

TEST_F(OpenTest, AReaderMayOpenAndEraseTheObjectItReads) {
  TestEntity source;
  source.setValue(12);
  vlt::host::BinaryDwgFiler out(AcDb::kFileFiler, db.get());
  ASSERT_EQ(source.dwgOutFields(&out), Acad::eOk);
  // Ends the step that the work so far may have begun, so that steps is a fixed base for the
  // comparison after the read.
  db->endUndoStep();
  const int steps = db->numUndoSteps();

  auto* obj = new SelfEraser();
  AcDbObjectId id;
  ASSERT_EQ(db->addObjectWithHandle(id, obj, AcDbHandle(0x5000)), Acad::eOk);
  SelfEraser second;
  AcDbObjectId secondId;
  // The handle is taken by obj, so the add is refused and second, a local, stays outside the
  // database.
  EXPECT_EQ(db->addObjectWithHandle(secondId, &second, AcDbHandle(0x5000)), Acad::ErrorStatus(48));
  AcDbObject* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
  vlt::host::BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db.get());
  EXPECT_EQ(open->dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(obj->opened, Acad::eOk);
  open->close();
  EXPECT_TRUE(id.isErased());
  // The base class reads the fields before the object erases itself, so the value 12 from source
  // is there although the object is erased.
  EXPECT_EQ(valueOf(id), 12);
  // Reading a drawing is no undo step.
  db->endUndoStep();
  EXPECT_EQ(db->numUndoSteps(), steps);
  // Afterwards the usual rules hold.
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite, true), Acad::eOk);
  AcDbObject* again = nullptr;
  EXPECT_EQ(acdbOpenObject(again, id, AcDb::kForWrite, true), Acad::eWasOpenForWrite);
  open->close();
}

// A typed pointer opens only objects of its class and closes what it opened
// when it goes; a new object it made is deleted with it unless handed over.
TEST_F(OpenTest, TypedPointersOpenTheirClassAndCloseWhenTheyGo) {
  const AcDbObjectId entity = addEntity(5);
  const AcDbObjectId erased = addEntity(6);
  {
    AcDbEntityPointer ent(erased, AcDb::kForWrite);
    ASSERT_EQ(ent->erase(), Acad::eOk);
  }
  struct Case {
    const char* what;
    AcDbObjectId id;
    bool openErased;
    Acad::ErrorStatus status;
  } cases[] = {
      {"dictionary", db->namedObjectsDictionaryId(), false, Acad::eOk},
      {"entity", entity, false, Acad::eNotThatKindOfClass},
      {"null", AcDbObjectId::kNull, false, Acad::eNullObjectId},
  };
  for (const Case& c : cases) {
    {
      AcDbObjectPointer<AcDbDictionary> dict(c.id, AcDb::kForWrite, c.openErased);
      EXPECT_EQ(dict.openStatus(), c.status) << c.what;
      EXPECT_EQ(dict.object() != nullptr, c.status == Acad::eOk) << c.what;
    }
    if (c.id.isNull()) continue;
    AcDbObject* again = nullptr;
    // A second open for write works only if the pointer closed the object when it went. The entity
    // case shows that a refusal for the wrong class leaves nothing open either.
    ASSERT_EQ(acdbOpenObject(again, c.id, AcDb::kForWrite), Acad::eOk) << c.what << " was left open";
    again->close();
  }
  AcDbEntityPointer gone(erased, AcDb::kForRead);
  EXPECT_EQ(gone.openStatus(), Acad::ePermanentlyErased);
  EXPECT_EQ(gone.open(erased, AcDb::kForRead, true), Acad::eOk);
  EXPECT_TRUE(gone->isErased());
  EXPECT_EQ(gone.close(), Acad::eOk);
  // The first close emptied the pointer, so a second one finds nothing to close and says so with a
  // status.
  EXPECT_EQ(gone.close(), Acad::eNullObjectId);

  // A new object: handed over into the database, or deleted with the pointer.
  AcDbObjectPointer<AcDbXrecord> made;
  ASSERT_EQ(made.create(), Acad::eOk);
  AcDbXrecord* raw = nullptr;
  // After release the pointer holds nothing and will not delete the xrecord; raw is the only hold
  // on it until setAt gives it to the dictionary.
  made.release(raw);
  EXPECT_EQ(made.object(), nullptr);
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId rawId;
  ASSERT_EQ(nod->setAt(L"MADE", raw, rawId), Acad::eOk);
  nod->close();
  // A pointer built from an object that is already open takes over closing it. The open for read
  // below would be refused if raw were still open for write.
  AcDbObjectPointer<AcDbXrecord> held(raw);
  held.close();
  AcDbObjectPointer<AcDbXrecord> reopened(rawId, AcDb::kForRead);
  EXPECT_EQ(reopened.openStatus(), Acad::eOk);
}

}  // namespace
}  // namespace vlt::db::test
