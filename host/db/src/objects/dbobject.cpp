// The open and close protocol of database objects and their notifications.
#include "db/dbmain.h"

#include "com/guid.h"
#include "db/dbapserv.h"
#include "db/dbaudit.h"
#include "db/dbdict.h"
#include "db/dbentity.h"
#include "db/dbreactor.h"
#include "db/dbreadfindings.h"
#include "db/dbsymtb.h"
#include "db/dbtrans.h"
#include "objects/dbobjectstate.h"
#include "objects/fixedpool.h"
#include "objects/referenceaudit.h"
#include "database/dbtransimpl.h"
#include "database/dbundo.h"

#include <algorithm>

ACRX_DXF_DEFINE_MEMBERS(AcDbObject, AcGiDrawable, 0, 0, 0, nullptr, nullptr)

namespace vlt::db {

// The assert methods count a breach of the open rules here and let the call go on; they throw
// nothing and stop nothing. The returned reference serves for raising the count as well as for
// reading it.
int& openStateViolations() {
  static int count = 0;
  return count;
}

AcDbStub* ObjectAccess::stub(const AcDbObject* obj) { return view(obj).stub; }
void ObjectAccess::setStub(AcDbObject* obj, AcDbStub* stub) {
  // An object may have no mState and then reads as having default values. Storing null in it would
  // make a state for nothing, so own is not called. setOwnerDirect and setNew keep to the same
  // rule.
  if (stub != nullptr || obj->mState) own(obj).stub = stub;
}
void ObjectAccess::setOwnerDirect(AcDbObject* obj, AcDbObjectId owner) {
  // Goes round assertWriteEnabled: no undo record, no modified mark and no openedForModify.
  // AcDbDictionary::setAt uses it for an object that is not open for write.
  if (!owner.isNull() || obj->mState) own(obj).owner = owner;
  noteChange(view(obj).stub);
}
void ObjectAccess::setNew(AcDbObject* obj, bool isNew) {
  if (isNew || obj->mState) own(obj).isNew = isNew;
}
// Filings nest by count. While the count is above zero the object passes as open for read and
// write, and assertWriteEnabled returns before undo and notifications. Each call therefore needs
// its endFiling.
void ObjectAccess::beginFiling(AcDbObject* obj) { ++own(obj).filing; }
void ObjectAccess::endFiling(AcDbObject* obj) {
  --own(obj).filing;
  noteFilingEnd(obj);
}
bool ObjectAccess::transactionHeld(const AcDbObject* obj) { return view(obj).transactionHolds > 0; }
bool ObjectAccess::transactionWrite(const AcDbObject* obj) { return view(obj).transactionWrite; }
void ObjectAccess::setTransactionWrite(AcDbObject* obj) {
  AcDbObject::State& s = own(obj);
  s.transactionWrite = true;
  noteChange(s.stub);
  obj->subOpen(AcDb::kForWrite);
}
ResItems& ObjectAccess::xdata(AcDbObject* obj) {
  AcDbObject::State& s = own(obj);
  // Asking for the list that can be edited already counts as a change, even if the caller then
  // changes nothing. The const overload is the one for reading.
  noteChange(s.stub);
  return s.editXdata();
}
const ResItems& ObjectAccess::xdata(const AcDbObject* obj) { return view(obj).xdata(); }
bool ObjectAccess::isModifiedFlag(const AcDbObject* obj) { return view(obj).modified; }

void ObjectAccess::setErasedDirect(AcDbObject* obj, bool erased) {
  AcDbStub* stub = view(obj).stub;
  // Flips the flag and nothing more: no subErase, no undo record and no reactor hears of it.
  // AcDbObject::erase is the way that does all of this.
  if (stub != nullptr) stub->erased = erased;
  noteChange(stub);
}

Acad::ErrorStatus ObjectAccess::callSubErase(AcDbObject* obj, bool erasing) { return obj->subErase(erasing); }

Acad::ErrorStatus ObjectAccess::callSubDeepClone(const AcDbObject* obj, AcDbObject* owner, AcDbObject*& clone,
                                                 AcDbIdMapping& map, bool isPrimary) {
  return obj->subDeepClone(owner, clone, map, isPrimary);
}

Acad::ErrorStatus ObjectAccess::callSubWblockClone(const AcDbObject* obj, AcRxObject* owner, AcDbObject*& clone,
                                                   AcDbIdMapping& map, bool isPrimary) {
  return obj->subWblockClone(owner, clone, map, isPrimary);
}

Acad::ErrorStatus ObjectAccess::transactionHold(AcDbObject* obj, bool write) {
  AcDbObject::State& s = own(obj);
  // Just the first hold asks the class, and a refusal returns before the hold is counted, so there
  // is nothing to release then.
  if (s.transactionHolds == 0) {
    // The class may refuse the open.
    const Acad::ErrorStatus es = obj->subOpen(write ? AcDb::kForWrite : AcDb::kForRead);
    if (es != Acad::eOk) return es;
    s.transactionWrite = false;
  }
  ++s.transactionHolds;
  if (write) {
    s.transactionWrite = true;
    noteChange(s.stub);
  }
  return Acad::eOk;
}

void ObjectAccess::transactionRelease(AcDbObject* obj) {
  AcDbObject::State& s = own(obj);
  if (s.transactionHolds == 0) return;
  // Holds are counted: after two holds the first release leaves one and ends here. The work below
  // belongs to the last release.
  if (--s.transactionHolds > 0) return;
  const bool wrote = s.transactionWrite;
  s.transactionWrite = false;
  obj->subClose();
  if (wrote) noteChange(s.stub);
  // A direct writer that is still open sends the notifications at its own close, so they are left
  // to it here.
  if (wrote && !s.writer) closeNotifications(obj);
  // The object counts as closed, and as no longer new, when no direct open is left either. The
  // reactors are walked in a copy, because a handler may add or remove one.
  if (s.readers == 0 && !s.writer) {
    s.isNew = false;
    const AcDbObjectId id = obj->objectId();
    for (AcDbObjectReactor* r : std::vector<AcDbObjectReactor*>(s.reactors())) r->objectClosed(id);
  }
}

namespace {

// Opens a persistent reactor for notify and runs `call` on it.
template <class Call>
void notifyPersistent(const AcDbObject* obj, Call call) {
  // persistentReactors returns a copy, so a handler may change the object's list during the loop.
  // Opening for notify works even while the reactor is open for read or write, and a reactor that
  // cannot be opened is passed over.
  for (const AcDbObjectId& id : obj->persistentReactors()) {
    AcDbObject* reactor = nullptr;
    if (acdbOpenObject(reactor, id, AcDb::kForNotify) == Acad::eOk && reactor != nullptr) {
      call(reactor);
      reactor->close();
    }
  }
}

template <class Call>
void notifyTransient(const AcDbObject* obj, Call call) {
  for (AcDbObjectReactor* r : obj->transientReactors()) call(r);
}

}  // namespace

void ObjectAccess::closeNotifications(AcDbObject* obj) {
  AcDbObject::State& s = own(obj);
  // A handler may open and close this object for write, which leads back here. The flag ends that
  // inner call, so the handlers are not called in a circle.
  if (s.notifying) return;
  s.notifying = true;
  // A write open that changed nothing sends no message and goes straight to the resets below.
  // Otherwise the order is xdata, modified, graphics, undo and last the database.
  if (s.modified) {
    AcDbDatabase* db = obj->database();
    if (s.modifiedXData) {
      notifyTransient(obj, [&](AcDbObjectReactor* r) { r->modifiedXData(obj); });
      notifyPersistent(obj, [&](AcDbObject* r) { r->modifiedXData(obj); });
    }
    notifyTransient(obj, [&](AcDbObjectReactor* r) { r->modified(obj); });
    notifyPersistent(obj, [&](AcDbObject* r) { r->modified(obj); });
    // A changed entity may look different: entity reactors and persistent
    // reactors (associative objects keep in step with it) hear of that too.
    if (const AcDbEntity* entity = AcDbEntity::cast(obj)) {
      notifyTransient(obj, [&](AcDbObjectReactor* r) {
        if (auto* er = AcDbEntityReactor::cast(r)) er->modifiedGraphics(entity);
      });
      notifyPersistent(obj, [&](AcDbObject* r) { r->modifiedGraphics(entity); });
    }
    if (s.undoing) {
      notifyTransient(obj, [&](AcDbObjectReactor* r) { r->modifyUndone(obj); });
      notifyPersistent(obj, [&](AcDbObject* r) { r->modifyUndone(obj); });
    }
    if (db != nullptr) db->impl().fireObjectModified(obj);
  }
  // Reset after the handlers have run, so that isModified and isEraseStatusToggled still answer
  // for the finished write while they are being called.
  s.modified = false;
  s.modifiedXData = false;
  s.openedForModifySent = false;
  s.eraseToggled = false;
  s.notifying = false;
}

// The rules of opening an object that is in a database.
Acad::ErrorStatus ObjectAccess::open(AcDbObject* obj, AcDb::OpenMode mode, bool openOnLockedLayer) {
  // Direct opens are kept as counts in the state: readers, one writer and notifiers. close takes
  // them back one at a time, so each successful open needs its own close.
  AcDbObject::State& s = own(obj);
  switch (mode) {
    case AcDb::kForRead:
      if (s.writer) return Acad::eWasOpenForWrite;
      // The class may refuse the open.
      if (s.readers == 0 && s.transactionHolds == 0) {
        const Acad::ErrorStatus es = obj->subOpen(AcDb::kForRead);
        if (es != Acad::eOk) return es;
      }
      ++s.readers;
      return Acad::eOk;
    case AcDb::kForWrite: {
      // The first write open of an object being loaded belongs to its loader. It counts as filing
      // and not as a writer, so the values read in cause no undo records and no messages. close
      // recognises it by loaderHeld.
      if (s.loading && !s.loaderHeld) {
        s.loaderHeld = true;
        ++s.filing;
        noteChange(s.stub);
        return Acad::eOk;
      }
      if (s.writer) return Acad::eWasOpenForWrite;
      // An entity on a locked layer is refused unless the caller asked to pass. Objects that are
      // not entities have no layer and skip the test.
      if (!openOnLockedLayer) {
        if (const AcDbEntity* ent = AcDbEntity::cast(obj)) {
          AcDbStub* ls = static_cast<AcDbStub*>(ent->layerId());
          AcDbLayerTableRecord* layer = ls == nullptr ? nullptr : AcDbLayerTableRecord::cast(ls->object);
          if (layer != nullptr) {
            // The layer is reached through its stub and not opened, so there is no close to make
            // up for. The filing scope covers the read of its lock flag instead.
            FilingScope scope(layer);
            if (layer->isLocked()) return Acad::eOnLockedLayer;
          }
        }
      }
      // Asked before the state changes, so a refusal leaves the object as it was.
      if (const Acad::ErrorStatus es = obj->subOpen(AcDb::kForWrite); es != Acad::eOk) return es;
      s.writer = true;
      // Cleared so that modified and openedForModify speak of this write open and not of an
      // earlier one.
      s.modified = false;
      s.openedForModifySent = false;
      noteChange(s.stub);
      return Acad::eOk;
    }
    case AcDb::kForNotify:
      // Not refused in any state, so a reactor can be told of a change while it is itself open for
      // write.
      ++s.notifiers;
      return Acad::eOk;
  }
  return Acad::eInvalidInput;
}

}  // namespace vlt::db

using vlt::db::ObjectAccess;

namespace {

// Rounds the size up to a multiple of 16: 40 bytes give 55 / 16 * 16 = 48, and 49 bytes would give
// 64 and stop the build below.
constexpr std::size_t kStateBlock = (sizeof(AcDbObject::State) + 15) / 16 * 16;
static_assert(kStateBlock <= 48, "an object's state has outgrown its 48 bytes");

vlt::db::FixedPool<kStateBlock>& statePool() {
  // Never destroyed: objects may outlive the static objects of the library.
  static auto* pool = new vlt::db::FixedPool<kStateBlock>();
  return *pool;
}

}  // namespace

void* AcDbObject::State::operator new(std::size_t size) {
  // The pool hands out blocks of one size. A request of another size, as from a derived class,
  // goes to the global allocator.
  return size == sizeof(State) ? statePool().take() : ::operator new(size);
}

void AcDbObject::State::operator delete(void* state, std::size_t size) noexcept {
  // Must make the same choice as operator new, from the same size. A block returned to the wrong
  // allocator would damage it.
  if (size == sizeof(State)) statePool().give(state);
  else ::operator delete(state);
}

AcDbObject::AcDbObject() = default;

AcDbObject::~AcDbObject() {
  if (!mState) return;
  // By now the derived parts of the object are destroyed, so a goodbye handler has just the base
  // class to work with. The loop runs over a copy because handlers may remove themselves.
  if (!mState->reactors().empty())
    for (AcDbObjectReactor* r : std::vector<AcDbObjectReactor*>(mState->reactors())) r->goodbye(this);
  // The stub outlives the object. Its pointer is cleared so that ids report the object as not
  // valid, but just if it still names this object and not one that took its place.
  if (mState->stub != nullptr && mState->stub->object == this) mState->stub->object = nullptr;
}

AcDbObjectId AcDbObject::objectId() const { return AcDbObjectId(ObjectAccess::view(this).stub); }
Adesk::Boolean AcDbObject::isPersistent() const { return !objectId().isNull(); }
AcDbObjectId AcDbObject::id() const { return objectId(); }
AcDbObjectId AcDbObject::ownerId() const { return ObjectAccess::view(this).owner; }

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId owner) {
  // The first argument leaves out the undo record, while the second still marks the object as
  // modified. An object that is not open for write is counted as a violation and gets the owner
  // all the same.
  assertWriteEnabled(false, true);
  if (owner.isNull() && !mState) return Acad::eOk;
  State& s = ObjectAccess::own(this);
  s.owner = owner;
  // The new owner gains an entry.
  vlt::db::noteChange(s.stub);
  return Acad::eOk;
}

AcDbDatabase* AcDbObject::database() const {
  const AcDbStub* stub = ObjectAccess::view(this).stub;
  return stub == nullptr ? nullptr : stub->database;
}

AcDbDatabase* AcDbObject::databaseToUse() const {
  AcDbDatabase* db = database();
  return db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
}

void AcDbObject::getAcDbHandle(AcDbHandle& handle) const { handle = this->handle(); }
AcDbHandle AcDbObject::handle() const {
  const AcDbStub* stub = ObjectAccess::view(this).stub;
  return stub == nullptr ? AcDbHandle() : stub->handle;
}

bool AcDbObject::isReadEnabled() const {
  const State& s = ObjectAccess::view(this);
  // An object that is in no database has no open state and can always be read. Otherwise one hold
  // of any kind is enough, a notify open included.
  return s.stub == nullptr || s.readers > 0 || s.writer || s.notifiers > 0 || s.transactionHolds > 0 ||
         s.filing > 0;
}

bool AcDbObject::isWriteEnabled() const {
  const State& s = ObjectAccess::view(this);
  // A notify open alone does not allow changes: upgradeFromNotify has to raise the upgraded count
  // first. A transaction allows them if one of its holds was for write.
  return s.stub == nullptr || s.writer || s.transactionWrite || s.filing > 0 || s.upgraded > 0;
}

bool AcDbObject::isNotifyEnabled() const {
  const State& s = ObjectAccess::view(this);
  return s.notifiers > 0 || s.notifying;
}
bool AcDbObject::isModified() const { return ObjectAccess::view(this).modified; }
bool AcDbObject::isNewObject() const { return ObjectAccess::view(this).isNew; }
bool AcDbObject::isNotifying() const { return ObjectAccess::view(this).notifying; }
bool AcDbObject::isUndoing() const { return ObjectAccess::view(this).undoing; }
bool AcDbObject::isTransactionResident() const { return ObjectAccess::view(this).transactionHolds > 0; }
bool AcDbObject::isReallyClosing() const {
  const State& s = ObjectAccess::view(this);
  // True when at most one direct open is left, so the next close ends them: two readers give 2 and
  // false. Notify opens and transaction holds are not counted.
  return s.readers + (s.writer ? 1 : 0) <= 1;
}
bool AcDbObject::isErased() const {
  const AcDbStub* stub = ObjectAccess::view(this).stub;
  return stub != nullptr && stub->erased;
}
// Each change of the erased flag flips this mark, so erasing and bringing back within one write
// open ends as not toggled.
bool AcDbObject::isEraseStatusToggled() const { return ObjectAccess::view(this).eraseToggled; }

void AcDbObject::assertReadEnabled() const {
  if (!isReadEnabled()) ++vlt::db::openStateViolations();
}

void AcDbObject::assertNotifyEnabled() const {
  // Having the object open for read is also enough for a notification.
  if (!isNotifyEnabled() && !isReadEnabled()) ++vlt::db::openStateViolations();
}

void AcDbObject::assertWriteEnabled(Adesk::Boolean autoUndo, Adesk::Boolean recordModified) {
  // An object outside a database may always change.
  if (!mState || mState->stub == nullptr) return;
  State& s = *mState;
  // A change is coming, also one that breaks the open rules.
  vlt::db::noteChange(this);
  if (!isWriteEnabled()) {
    // The breach is counted and the caller carries on with its change, for which no undo record is
    // made and no message sent.
    ++vlt::db::openStateViolations();
    return;
  }
  // Changes made while filing come from reading a record, so they are neither recorded nor
  // announced.
  if (s.filing > 0) return;
  AcDbDatabase* db = s.stub->database;
  if (autoUndo && !s.undoDisabled) {
    db->impl().undo->recordModify(this);
  }
  // Independent of autoUndo and undoDisabled: an object without undo recording can still be put
  // back when a transaction is aborted.
  if (AcDbTransactionManager* tm = db->transactionManager()) tm->impl().recordForAbort(this);
  if (recordModified) {
    s.modified = true;
    if (!s.openedForModifySent) {
      // Set before the handlers run, so a handler that changes this object does not start the
      // messages again. Three setters within one write open ask for three undo records but send
      // openedForModify once.
      s.openedForModifySent = true;
      for (AcDbObjectReactor* r : transientReactors()) r->openedForModify(this);
      // A copy, since handlers may change the list while it is walked.
      for (const AcDbObjectId& id : std::vector<AcDbObjectId>(s.persistentReactors())) {
        AcDbObject* reactor = nullptr;
        if (acdbOpenObject(reactor, id, AcDb::kForNotify) == Acad::eOk) {
          reactor->openedForModify(this);
          reactor->close();
        }
      }
      db->impl().fireObjectOpenedForModify(this);
    }
  }
}

void AcDbObject::disableUndoRecording(Adesk::Boolean disable) {
  if (disable || mState) ObjectAccess::own(this).undoDisabled = disable;
}

AcDbDwgFiler* AcDbObject::undoFiler() {
  const State& s = ObjectAccess::view(this);
  // Callers have to expect null: for an object in no database, with undo recording switched off,
  // or not open for write there is no partial record to fill.
  if (s.stub == nullptr || s.undoDisabled || !isWriteEnabled()) return nullptr;
  return s.stub->database->impl().undo->recordPartial(this);
}

// The base class writes no partial records of its own, so it answers that the record belongs to
// another class.
Acad::ErrorStatus AcDbObject::applyPartialUndo(AcDbDwgFiler*, AcRxClass*) { return Acad::eNotThatKindOfClass; }

Acad::ErrorStatus AcDbObject::close() {
  if (!mState || mState->stub == nullptr) return Acad::eOk;
  State& s = *mState;
  // Ends the loader's open once no other direct open or notify is left. Modified is cleared
  // without calling the reactors, because reading an object in is not a change to it.
  if (s.loaderHeld && !s.writer && s.readers == 0 && s.notifiers == 0) {
    s.loaderHeld = false;
    s.loading = false;
    --s.filing;
    s.isNew = false;
    s.modified = false;
    // The read's changes reach the owners now.
    s.changedWhileFiling = false;
    vlt::db::noteChange(s.stub);
    if (!s.transactionWrite && s.upgraded == 0) vlt::db::noteClosed(s.stub);
    return Acad::eOk;
  }
  // Notify opens are the innermost (reactors opened while others hold the
  // object): they are closed first.
  if (s.notifiers > 0) {
    --s.notifiers;
    return Acad::eOk;
  }
  if (s.writer) {
    s.writer = false;
    vlt::db::noteChange(s.stub);
    // The class finishes its own work before the reactors are told, so they see the object as
    // subClose leaves it.
    subClose();
    // Under a transaction write the messages wait for transactionRelease, so several opens within
    // one transaction are announced together at its end.
    if (!s.transactionWrite) ObjectAccess::closeNotifications(this);
    if (!s.transactionWrite && s.upgraded == 0 && !s.loaderHeld) vlt::db::noteClosed(s.stub);
  } else if (s.readers > 0) {
    --s.readers;
    // Just the last reader closes the object for the class, and a transaction hold puts that off
    // to its release.
    if (s.readers == 0 && s.transactionHolds == 0) subClose();
  } else {
    // Held by a transaction only: the transaction closes it.
    return Acad::eOk;
  }
  // Handlers above may have opened the object again, so the state is tested afresh. The object
  // stops being new at its first full close, and objectClosed follows after all other messages.
  if (!s.writer && s.readers == 0 && s.transactionHolds == 0) {
    s.isNew = false;
    if (!s.reactors().empty()) {
      const AcDbObjectId id = objectId();
      for (AcDbObjectReactor* r : transientReactors()) r->objectClosed(id);
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::cancel() {
  if (!mState || mState->stub == nullptr) return Acad::eOk;
  State& s = *mState;
  // Without a stamp nothing was recorded during this open, so there is no earlier state to return
  // to.
  if (s.writer && s.undoStamp != 0) {
    // Give the object its state of the open back.
    s.stub->database->impl().undo->restoreLast(this);
  }
  subCancel();
  for (AcDbObjectReactor* r : transientReactors()) r->cancelled(this);
  // Cleared before close, so that closeNotifications does not announce a change that has been
  // taken back.
  s.modified = false;
  return close();
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
  if (!mState || mState->stub == nullptr) return Acad::eOk;
  State& s = *mState;
  // An object already open for write stays as it is. No second open is counted, so the caller
  // still owes just one close.
  if (s.writer || s.transactionWrite) return Acad::eOk;
  // With nothing but transaction holds, the transaction's own access is raised to write. The
  // transaction closes it, and no writer is set.
  if (s.transactionHolds > 0 && s.readers == 0) {
    ObjectAccess::setTransactionWrite(this);
    return Acad::eOk;
  }
  if (s.readers == 0) return vlt::db::status::kNotOpenForWrite;
  // Other readers rely on the object not changing under them, so just a single reader may become
  // the writer.
  if (s.readers > 1) return vlt::db::status::kWasOpenForRead;
  // The read open turns into the write open, so the one close the caller owes remains right.
  s.readers = 0;
  s.writer = true;
  s.modified = false;
  s.openedForModifySent = false;
  vlt::db::noteChange(s.stub);
  subOpen(AcDb::kForWrite);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
  if (!mState || mState->stub == nullptr) return Acad::eOk;
  State& s = *mState;
  // A transaction hold without a direct writer counts as success and changes nothing.
  if (!s.writer) return s.transactionHolds > 0 ? Acad::eOk : vlt::db::status::kWasNotOpenForWrite;
  s.writer = false;
  vlt::db::noteChange(s.stub);
  // The write ends here, so its messages go out now and not at the later close, which finds just a
  // reader. subClose is not called because the object stays open.
  if (!s.transactionWrite) ObjectAccess::closeNotifications(this);
  s.readers = 1;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::upgradeFromNotify(Adesk::Boolean& wasWritable) {
  // The caller must pass this answer on to downgradeToNotify. In a nested pair the outer call gets
  // false and raises the count to 1, the inner one gets true and leaves it. Going back, just the
  // outer call lowers it to 0.
  wasWritable = isWriteEnabled();
  if (!wasWritable) ++ObjectAccess::own(this).upgraded;
  vlt::db::noteChange(ObjectAccess::view(this).stub);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeToNotify(Adesk::Boolean wasWritable) {
  if (!wasWritable && ObjectAccess::view(this).upgraded > 0) --ObjectAccess::own(this).upgraded;
  vlt::db::noteChange(ObjectAccess::view(this).stub);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::erase(Adesk::Boolean erasing) {
  if (!mState || mState->stub == nullptr) return Acad::eNoDatabase;
  State& s = *mState;
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  // Asking for the state the object is already in is an error, which is why callers such as
  // AcDbDictionary::subErase compare first.
  if (bool(erasing) == s.stub->erased) {
    return erasing ? Acad::eWasErased : vlt::db::status::kWasNotErased;
  }
  // The class may refuse, so it is asked before the flag changes or a reactor hears of it. A
  // dictionary erases its entries at this point.
  const Acad::ErrorStatus es = subErase(erasing);
  if (es != Acad::eOk) return es;
  // Must come before the flag is flipped, as the undo record has to hold the object with its old
  // state.
  assertWriteEnabled(true, true);
  s.stub->erased = erasing;
  vlt::db::noteChange(s.stub);
  s.eraseToggled = !s.eraseToggled;
  for (AcDbObjectReactor* r : transientReactors()) r->erased(this, erasing);
  for (const AcDbObjectId& id : std::vector<AcDbObjectId>(s.persistentReactors())) {
    AcDbObject* reactor = nullptr;
    // Erased reactors are opened too, so one that was erased earlier still hears when this object
    // is brought back.
    if (acdbOpenObject(reactor, id, AcDb::kForNotify, true) == Acad::eOk) {
      reactor->erased(this, erasing);
      reactor->close();
    }
  }
  s.stub->database->impl().fireObjectErased(this, erasing);
  // What the object owns goes with it.
  if (const AcDbObjectId extDict = s.extDict(); !extDict.isNull()) {
    AcDbObject* dict = nullptr;
    // When the object is brought back its extension dictionary is still erased and opens only if
    // erased objects are allowed, hence !erasing.
    if (acdbOpenObject(dict, extDict, AcDb::kForWrite, !erasing) == Acad::eOk) {
      if (dict->isErased() != bool(erasing)) dict->erase(erasing);
      dict->close();
    }
  }
  return Acad::eOk;
}

// A class overrides these to take part in opening, closing, cancelling and erasing. An error from
// subErase stops erase, and one from subOpen stops a first read or write open.
Acad::ErrorStatus AcDbObject::subOpen(AcDb::OpenMode) { return Acad::eOk; }
Acad::ErrorStatus AcDbObject::subClose() { return Acad::eOk; }
Acad::ErrorStatus AcDbObject::subCancel() { return Acad::eOk; }
Acad::ErrorStatus AcDbObject::subErase(Adesk::Boolean) { return Acad::eOk; }

// Reactors.
void AcDbObject::addReactor(AcDbObjectReactor* reactor) const {
  if (reactor == nullptr) return;
  // The list stores plain pointers and adding one twice has no effect. The object does not delete
  // its reactors, so a reactor that goes first has to be removed.
  auto& list = ObjectAccess::own(this).editReactors();
  if (std::find(list.begin(), list.end(), reactor) == list.end()) list.push_back(reactor);
}

void AcDbObject::removeReactor(AcDbObjectReactor* reactor) const {
  // Looks before it edits, so removing from an object without reactors does not make a state for
  // it.
  if (ObjectAccess::view(this).reactors().empty()) return;
  auto& list = mState->editReactors();
  list.erase(std::remove(list.begin(), list.end(), reactor), list.end());
  mState->trim();
}

void AcDbObject::addPersistentReactor(AcDbObjectId reactorId) {
  assertWriteEnabled();
  if (reactorId.isNull()) return;
  auto& list = ObjectAccess::own(this).editPersistentReactors();
  if (!reactorId.isNull() && std::find(list.begin(), list.end(), reactorId) == list.end()) list.push_back(reactorId);
}

Acad::ErrorStatus AcDbObject::removePersistentReactor(AcDbObjectId reactorId) {
  assertWriteEnabled();
  const auto& current = ObjectAccess::view(this).persistentReactors();
  // Searched in the view first, so a missing id does not ask for a list that can be edited.
  if (std::find(current.begin(), current.end(), reactorId) == current.end()) return Acad::eKeyNotFound;
  auto& list = mState->editPersistentReactors();
  list.erase(std::find(list.begin(), list.end(), reactorId));
  mState->trim();
  return Acad::eOk;
}

bool AcDbObject::hasPersistentReactor(AcDbObjectId reactorId) const {
  const auto& list = ObjectAccess::view(this).persistentReactors();
  return std::find(list.begin(), list.end(), reactorId) != list.end();
}

std::vector<AcDbObjectId> AcDbObject::persistentReactors() const {
  // Returned as a copy, here and for the transient reactors. Loops that call handlers depend on
  // this, because a handler may change the object's list.
  return ObjectAccess::view(this).persistentReactors();
}
std::vector<AcDbObjectReactor*> AcDbObject::transientReactors() const { return ObjectAccess::view(this).reactors(); }

bool acdbIsPersistentReactor(const AcDbObjectId& id) { return !id.isNull(); }

// Default notification handlers do nothing.
void AcDbObject::cancelled(const AcDbObject*) {}
void AcDbObject::copied(const AcDbObject*, const AcDbObject*) {}
void AcDbObject::erased(const AcDbObject*, Adesk::Boolean) {}
void AcDbObject::goodbye(const AcDbObject*) {}
void AcDbObject::openedForModify(const AcDbObject*) {}
void AcDbObject::modified(const AcDbObject*) {}
void AcDbObject::subObjModified(const AcDbObject*, const AcDbObject*) {}
void AcDbObject::modifyUndone(const AcDbObject*) {}
void AcDbObject::modifiedXData(const AcDbObject*) {}
void AcDbObject::unappended(const AcDbObject*) {}
void AcDbObject::reappended(const AcDbObject*) {}
void AcDbObject::objectClosed(const AcDbObjectId) {}
void AcDbObject::modifiedGraphics(const AcDbEntity*) {}
void AcDbObject::recvPropagateModify(const AcDbObject*) {}

Acad::ErrorStatus AcDbObject::recordGraphicsModified(Adesk::Boolean set) {
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  // Sets the mark without an undo record or openedForModify. closeNotifications then sends
  // modified and, for an entity, modifiedGraphics. Passing false leaves an earlier mark alone.
  if (set) ObjectAccess::own(this).modified = true;
  return Acad::eOk;
}

void AcDbObject::xmitPropagateModify() const {
  AcDbObject* owner = nullptr;
  // Reaches the direct owner and goes no further. To pass the message up the chain the owner's
  // recvPropagateModify has to call this method on itself.
  if (acdbOpenObject(owner, ObjectAccess::view(this).owner, AcDb::kForNotify) == Acad::eOk) {
    owner->recvPropagateModify(this);
    owner->close();
  }
}

// In the first pass (so that each finding counts once): what the drawing's
// reader mended for the object (a record it made, a reference it dropped)
// is noted apart from the errors, and accepted when fixing; reactors and an extension
// dictionary that are gone are dropped, and the other references of the
// object's record that name nothing in the drawing are nulled. The owner,
// and an entity's layer, are their classes' to judge.
Acad::ErrorStatus AcDbObject::audit(AcDbAuditInfo* info) {
  if (info == nullptr) return Acad::eInvalidInput;
  info->noteBaseAudit(objectId());
  if (info->auditPass() != AcDbAuditInfo::PASS1) return Acad::eOk;
  // Without write access the audit still counts and reports, but reads "kept" where it would have
  // repaired.
  const bool fix = info->fixErrors() && isWriteEnabled();
  if (AcDbDatabase* db = database()) {
    for (const vlt::db::ReadFinding& finding : vlt::db::readFindingsOf(*db, objectId()))
      info->noteReadMend(finding.text.c_str());
    if (fix) vlt::db::clearReadFindings(*db, objectId());
  }
  State& s = ObjectAccess::own(this);
  // An object that owns itself, whose owner is gone, or whose owner does not
  // own it, loses that owner (an entity's owner is the entity's audit's).
  auto dropOwner = [&](const ACHAR* value, const ACHAR* validation) {
    // The error is counted and printed in either case, and errorsFixed follows just when the owner
    // was really cleared.
    info->errorsFound(1);
    info->printError(L"owner", value, validation, fix ? L"none" : L"kept");
    if (fix) {
      assertWriteEnabled();
      s.owner = AcDbObjectId::kNull;
      info->errorsFixed(1);
    }
  };
  if (!s.owner.isNull() && AcDbEntity::cast(this) == nullptr) {
    // The tests go from certain to detailed: self first, because an object owning itself has a
    // valid owner id, then an owner that is gone, and last the owner's list. No list means nothing
    // to compare, and the owner stays.
    if (s.owner == objectId()) {
      dropOwner(L"the object itself", L"another object");
    } else if (!s.owner.isValid()) {
      dropOwner(L"not found", L"an owner that lists it");
    } else if (const std::unordered_set<AcDbObjectId>* owned = vlt::db::describedOwnedIds(s.owner, info)) {
      if (owned->count(objectId()) == 0) dropOwner(L"does not list the object", L"an owner that lists it");
    }
  }
  // The references a module's record describes, each named by its field.
  std::unordered_map<AcDbObjectId, int> described = vlt::db::auditDescribedReferences(this, info, fix);
  // Dead reactors and a dead extension dictionary are reported as one finding with their total:
  // two reactors and the dictionary make 3.
  int gone = 0;
  for (const AcDbObjectId& id : s.persistentReactors()) gone += id.isValid() ? 0 : 1;
  const bool goneDict = !s.extDict().isNull() && !s.extDict().isValid();
  gone += goneDict ? 1 : 0;
  if (gone > 0) {
    info->errorsFound(gone);
    info->printError(L"references", L"not found", L"objects of the drawing", fix ? L"removed" : L"kept");
    if (fix) {
      assertWriteEnabled();
      std::vector<AcDbObjectId> kept = s.persistentReactors();
      std::erase_if(kept, [](const AcDbObjectId& id) { return !id.isValid(); });
      s.setPersistentReactors(std::move(kept));
      if (goneDict) s.setExtDict(AcDbObjectId::kNull);
      info->errorsFixed(gone);
    }
  }
  vlt::db::Snapshot snapshot;
  // The snapshot holds the object's record with its references in a list that can be edited and
  // put back. Without one the findings so far stand, and the audit ends as a success.
  if (vlt::db::takeSnapshot(this, AcDb::kUndoFiler, snapshot) != Acad::eOk) return Acad::eOk;
  // What the described references reported is not counted again here.
  std::vector<bool> judgedAbove(snapshot.references.size(), false);
  // The range test matters because the snapshot is taken again after a repair and may then hold
  // more references than were marked.
  auto judged = [&](std::size_t i) { return i < judgedAbove.size() && judgedAbove[i]; };
  for (std::size_t i = 0; i < snapshot.references.size(); ++i) {
    // Marks as many references as were described, and no more. If X was described once and the
    // record names it twice, the first is marked, the count drops to 0 and the second is still
    // judged below.
    auto it = described.find(snapshot.references[i].id);
    if (it != described.end() && it->second > 0) {
      --it->second;
      judgedAbove[i] = true;
    }
  }
  const AcDbEntity* entity = AcDbEntity::cast(this);
  const AcDbObjectId layer = entity != nullptr ? entity->layerId() : AcDbObjectId::kNull;
  auto judgedHere = [&](const AcDbObjectId& id) {
    // Counts just references that are set and name nothing. The owner, the layer, the extension
    // dictionary and the reactors are judged elsewhere and would be reported twice.
    if (id.isNull() || id.isValid() || id == s.owner || id == layer || id == s.extDict()) return false;
    const auto& reactors = s.persistentReactors();
    return std::find(reactors.begin(), reactors.end(), id) == reactors.end();
  };
  // A pointer that owns or holds the object itself makes it its own part:
  // only damage does that (a soft pointer to itself may be meant).
  auto itself = [&](const vlt::host::DwgReference& ref) {
    return !ref.id.isNull() && ref.id == objectId() &&
           (ref.kind == vlt::host::ReferenceKind::kHardOwnership || ref.kind == vlt::host::ReferenceKind::kHardPointer);
  };
  int self = 0;
  for (std::size_t i = 0; i < snapshot.references.size(); ++i) self += !judged(i) && itself(snapshot.references[i]) ? 1 : 0;
  if (self > 0) {
    info->errorsFound(self);
    info->printError(L"pointers", (std::to_wstring(self) + L" own or hold the object itself").c_str(),
                     L"other objects", fix ? L"nulled" : L"kept");
    if (fix) {
      // Called before the record is put back, so that undo can return to the state before the
      // repair.
      assertWriteEnabled();
      for (vlt::host::DwgReference& ref : snapshot.references)
        if (itself(ref)) ref.id = AcDbObjectId::kNull;
      if (vlt::db::restoreSnapshot(this, AcDb::kUndoFiler, snapshot) == Acad::eOk) info->errorsFixed(self);
      // Taken again so that the search for dangling references works on the object as it is now,
      // and a later restore does not bring back the old pointers.
      if (vlt::db::takeSnapshot(this, AcDb::kUndoFiler, snapshot) != Acad::eOk) return Acad::eOk;
    }
  }
  int dangling = 0;
  for (std::size_t i = 0; i < snapshot.references.size(); ++i)
    dangling += !judged(i) && judgedHere(snapshot.references[i].id) ? 1 : 0;
  if (dangling == 0) return Acad::eOk;
  info->errorsFound(dangling);
  info->printError(L"pointers", (std::to_wstring(dangling) + L" name nothing").c_str(), L"objects of the drawing",
                   fix ? L"nulled" : L"kept");
  if (!fix) return Acad::eOk;
  // As above, the undo record comes first. The references are nulled in the snapshot and reach the
  // object through restoreSnapshot, and they count as repaired when that succeeds.
  assertWriteEnabled();
  for (vlt::host::DwgReference& ref : snapshot.references)
    if (judgedHere(ref.id)) ref.id = AcDbObjectId::kNull;
  if (vlt::db::restoreSnapshot(this, AcDb::kUndoFiler, snapshot) == Acad::eOk) info->errorsFixed(dangling);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::decomposeForSave(AcDb::AcDbDwgVersion, AcDbObject*& replaceObj, AcDbObjectId& replaceId,
                                               Adesk::Boolean& exchangeXData) {
  // The base class needs no replacement for an older format, so it clears the outputs and reports
  // success.
  replaceObj = nullptr;
  replaceId = AcDbObjectId::kNull;
  exchangeXData = false;
  return Acad::eOk;
}

// Extension dictionaries.
AcDbObjectId AcDbObject::extensionDictionary() const { return ObjectAccess::view(this).extDict(); }

Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
  if (!mState || mState->stub == nullptr) return Acad::eNoDatabase;
  State& s = *mState;
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  // A live dictionary is kept. An erased one does not stand in the way, and its id is replaced by
  // that of the new one.
  if (!s.extDict().isNull() && !s.extDict().isErased()) return vlt::db::status::kAlreadyInDb;
  assertWriteEnabled();
  auto* dict = new AcDbDictionary();
  AcDbObjectId id;
  const Acad::ErrorStatus es = s.stub->database->addAcDbObject(id, dict);
  if (es != Acad::eOk) {
    // The database has not taken the dictionary when the add fails, so it still belongs to this
    // method.
    delete dict;
    return es;
  }
  // Owner and reactor are set while the new dictionary is still open from being added, which is
  // why the close comes after them.
  ObjectAccess::setOwnerDirect(dict, objectId());
  dict->addPersistentReactor(objectId());
  dict->close();
  // Stored last, so a failed add leaves the object with the id it had.
  s.setExtDict(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary() {
  if (!mState || mState->extDict().isNull()) return Acad::eNotApplicable;
  State& s = *mState;
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  AcDbDictionary* dict = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(dict, s.extDict(), AcDb::kForWrite, true);
  if (es != Acad::eOk) return es;
  // numEntries leaves erased entries out, so a dictionary in which just erased entries remain can
  // be released. One already erased is not erased again, and its id is simply dropped.
  if (!dict->isErased() && dict->numEntries() > 0) {
    dict->close();
    return Acad::eNotApplicable;
  }
  if (!dict->isErased()) dict->erase();
  dict->close();
  assertWriteEnabled();
  s.setExtDict(AcDbObjectId::kNull);
  return Acad::eOk;
}

// Hand-over: another object takes this one's place (id, handle, owner).
Acad::ErrorStatus AcDbObject::handOverTo(AcDbObject* newObject, Adesk::Boolean keepXData, Adesk::Boolean keepExtDict) {
  if (newObject == nullptr || newObject == this) return Acad::eInvalidInput;
  if (!mState || mState->stub == nullptr) return Acad::eNoDatabase;
  State& s = *mState;
  if (newObject->database() != nullptr) return vlt::db::status::kAlreadyInDb;
  // A transaction's write access is not enough. The direct write open, or the loader's, is what
  // moves over to the new object below.
  if (!s.writer && !s.loaderHeld) return vlt::db::status::kNotOpenForWrite;
  // The last step that can refuse, placed before either object is changed.
  Acad::ErrorStatus es = subHandOverTo(newObject);
  if (es != Acad::eOk) return es;
  State& n = ObjectAccess::own(newObject);
  // Id, handle and database are all reached through the stub, so taking it over is what makes the
  // new object the old one for the rest of the drawing.
  n.stub = s.stub;
  n.owner = s.owner;
  n.setPersistentReactors(s.persistentReactors());
  if (keepXData) n.setXdata(s.xdata());
  if (keepExtDict) n.setExtDict(s.extDict());
  if (s.loaderHeld) {
    // The loader's open moves along with its filing count: raised on the new object and lowered on
    // the old. The loader's later close then finds it on the object that now has the id.
    n.loading = true;
    n.loaderHeld = true;
    ++n.filing;
    s.loaderHeld = false;
    s.loading = false;
    --s.filing;
  } else {
    // The new object is now open for write and the caller has to close it. Being marked as
    // modified, it tells its reactors at that close.
    n.writer = true;
    n.modified = true;
  }
  s.stub->object = newObject;
  vlt::db::noteChange(n.stub);
  // The old object is left outside the database and without an open. It is not deleted here.
  s.stub = nullptr;
  s.writer = false;
  s.readers = 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::swapIdWith(AcDbObjectId otherId, Adesk::Boolean swapXdata, Adesk::Boolean swapExtDict) {
  AcDbStub* other = static_cast<AcDbStub*>(otherId);
  if (!mState || mState->stub == nullptr || other == nullptr || other->object == nullptr)
    return Acad::eInvalidInput;
  State& s = *mState;
  if (other->database != s.stub->database) return vlt::db::status::kWrongDatabase;
  if (other == s.stub) return Acad::eOk;
  // Both objects must be open for write, since each gets a new identity.
  if (!isWriteEnabled() || !other->object->isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  Acad::ErrorStatus es = subSwapIdWith(otherId, swapXdata, swapExtDict);
  if (es != Acad::eOk) return es;
  AcDbObject* obj = other->object;
  State& o = ObjectAccess::own(obj);
  // First the stubs exchange their objects, then the objects their stubs, so both directions agree
  // again. The erased flags lie in the stubs and are exchanged back: an erased object is still
  // erased under its new id.
  std::swap(s.stub->object, other->object);
  std::swap(s.stub, o.stub);
  std::swap(s.stub->erased, o.stub->erased);
  if (!swapXdata) {
    // Xdata sits in the object and so moves to the other id with it. When it is not to be swapped,
    // the objects exchange their lists, and each id keeps the xdata it had.
    vlt::db::ResItems mine = s.xdata(), theirs = o.xdata();
    s.setXdata(std::move(theirs));
    o.setXdata(std::move(mine));
  }
  if (!swapExtDict) {
    // The same rule as for xdata: exchanging the ids of the dictionaries leaves each with the id
    // it belonged to.
    const AcDbObjectId mine = s.extDict();
    s.setExtDict(o.extDict());
    o.setExtDict(mine);
  }
  vlt::db::noteChange(s.stub);
  vlt::db::noteChange(o.stub);
  return Acad::eOk;
}

// Both hooks agree by default. A class that overrides one can return an error to stop the
// hand-over or swap before anything has changed.
Acad::ErrorStatus AcDbObject::subHandOverTo(AcDbObject*) { return Acad::eOk; }
Acad::ErrorStatus AcDbObject::subSwapIdWith(AcDbObjectId, Adesk::Boolean, Adesk::Boolean) { return Acad::eOk; }

// The public call goes through the sub method, so a derived class changes its answer by overriding
// that one.
Acad::ErrorStatus AcDbObject::getClassID(GUID* pClsid) const { return subGetClassID(pClsid); }

Acad::ErrorStatus AcDbObject::subGetClassID(GUID* pClsid) const {
  if (pClsid == nullptr) return Acad::eInvalidInput;
  // {6A1D3C2E-5B7F-4E10-9C3A-0F2B8D4E6A11}: the host's object class.
  *pClsid = GUID{0x6A1D3C2E, 0x5B7F, 0x4E10, {0x9C, 0x3A, 0x0F, 0x2B, 0x8D, 0x4E, 0x6A, 0x11}};
  return Acad::eOk;
}
