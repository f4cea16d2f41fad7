/*
 * Gathers changes to a database into an open step and replays whole steps, newest record first for
 * undo and oldest first for redo. The record calls open a step when none is open, and endStep()
 * moves it to the undo stack if it holds anything. A new record empties the redo stack, since the
 * undone steps no longer follow from the present state. During a replay recording() is false, so
 * what the replay changes makes no new step; only partial records are still captured, for the
 * opposite direction.
 */
#include "database/dbundo.h"

#include "db/dbreactor.h"
#include "objects/dbobjectstate.h"

namespace vlt::db {

bool UndoManager::recording() const { return !mDb.undoRecordingDisabled && !mRunning && !mDb.destroying; }

// Opens a step on demand, so a change made without beginStep() is still undoable. Stamps only
// count up, even across clear(), so a stamp left on an object by an earlier step cannot match a
// new one.
UndoManager::Step& UndoManager::current() {
  if (!mOpen) {
    mCurrent = Step();
    mCurrent.stamp = mNextStamp++;
    mOpen = true;
    mExplicit = false;
  }
  return mCurrent;
}

void UndoManager::recordModify(AcDbObject* obj) {
  if (!recording()) return;
  AcDbStub* stub = ObjectAccess::stub(obj);
  if (stub == nullptr) return;
  Step& step = current();
  AcDbObject::State& state = ObjectAccess::own(obj);
  // A matching stamp means this step already has the state from before its first change, or
  // created the object, which undo then erases whole.
  if (state.undoStamp == step.stamp) return;
  Record record;
  record.stub = stub;
  if (takeSnapshot(obj, AcDb::kUndoFiler, record.before) != Acad::eOk) return;
  // Stamped only once the snapshot has succeeded; after a failure the next change tries again.
  state.undoStamp = step.stamp;
  step.records.push_back(std::move(record));
  mRedo.clear();
}

AcDbDwgFiler* UndoManager::recordPartial(AcDbObject* obj) {
  // Tested before recording(), which is false during a replay and would refuse the capture. Other
  // objects get no filer meanwhile.
  if (mCapturing != nullptr) return obj == mCapturing ? mCapture : nullptr;
  if (!recording()) return nullptr;
  AcDbStub* stub = ObjectAccess::stub(obj);
  if (stub == nullptr) return nullptr;
  Step& step = current();
  Record record;
  record.stub = stub;
  record.partialUndo = std::make_unique<vlt::host::BinaryDwgFiler>(AcDb::kUndoFiler, mDb.self);
  record.partialRedo = std::make_unique<vlt::host::BinaryDwgFiler>(AcDb::kUndoFiler, mDb.self);
  // Taken before the move empties the record. The filer lives on the heap, so the pointer stays
  // good when the vector of records grows.
  AcDbDwgFiler* filer = record.partialUndo.get();
  step.records.push_back(std::move(record));
  mRedo.clear();
  return filer;
}

// Hands the records of one direction to the object, in the order written,
// and keeps what it records meanwhile for the other direction.
void UndoManager::applyPartial(AcDbObject* obj, Record& record, bool undoing) {
  std::unique_ptr<vlt::host::BinaryDwgFiler>& from = undoing ? record.partialUndo : record.partialRedo;
  std::unique_ptr<vlt::host::BinaryDwgFiler>& to = undoing ? record.partialRedo : record.partialUndo;
  // Emptied first, or a second undo or redo would add to what the previous round captured.
  to->clear();
  from->rewind();
  from->resetFilerStatus();
  mCapturing = obj;
  mCapture = to.get();
  {
    FilingScope scope(obj);
    while (!from->atEnd() && from->filerStatus() == Acad::eOk) {
      void* address = nullptr;
      // Each entry starts with a class address, which tells the object whose data follows; a null
      // one or a refused entry ends the replay of this record.
      if (from->readAddress(&address) != Acad::eOk || address == nullptr) break;
      if (obj->applyPartialUndo(from.get(), static_cast<AcRxClass*>(address)) != Acad::eOk) break;
    }
  }
  mCapturing = nullptr;
  mCapture = nullptr;
}

void UndoManager::recordAppend(AcDbObject* obj) {
  if (!recording()) return;
  AcDbStub* stub = ObjectAccess::stub(obj);
  if (stub == nullptr) return;
  Step& step = current();
  Record record;
  record.stub = stub;
  record.appended = true;
  ObjectAccess::own(obj).undoStamp = step.stamp;
  step.records.push_back(std::move(record));
  mRedo.clear();
}

void UndoManager::recordHeader() {
  if (!recording()) return;
  Step& step = current();
  if (step.headerRecorded) return;
  step.headerRecorded = true;
  Record record;
  // All variables are copied, so one record per step covers later header changes too. Its null
  // stub is what apply() knows it by.
  record.headerBefore = mDb.header;
  step.records.push_back(std::move(record));
  mRedo.clear();
}

void UndoManager::restoreLast(AcDbObject* obj) {
  if (!mOpen) return;
  AcDbStub* stub = ObjectAccess::stub(obj);
  for (auto it = mCurrent.records.rbegin(); it != mCurrent.records.rend(); ++it) {
    if (stub != nullptr && it->stub == stub && !it->appended) {
      restoreSnapshot(obj, AcDb::kUndoFiler, it->before);
      return;
    }
  }
}

void UndoManager::beginStep() {
  endStep();
  current();
  mExplicit = true;
}

void UndoManager::endStep() {
  if (!mOpen) return;
  mOpen = false;
  // An empty step is dropped, so that undo() never uses up a call on nothing.
  if (!mCurrent.records.empty()) mUndo.push_back(std::move(mCurrent));
  mCurrent = Step();
}

void UndoManager::apply(Record& record, bool undoing) {
  if (record.stub == nullptr) {
    if (undoing) {
      record.headerAfter = mDb.header;
      mDb.header = record.headerBefore;
    } else {
      mDb.header = record.headerAfter;
    }
    return;
  }
  AcDbObject* obj = record.stub->object;
  if (obj == nullptr) return;
  AcDbObject::State& state = ObjectAccess::own(obj);
  state.undoing = true;
  noteChange(record.stub);
  if (record.appended) {
    const bool erase = undoing;
    // The object itself stays in memory; undo and redo only flip its erased state, and only where
    // it differs.
    if (record.stub->erased != erase) {
      FilingScope scope(obj);
      ObjectAccess::callSubErase(obj, erase);
      record.stub->erased = erase;
    }
    for (AcDbObjectReactor* r : obj->transientReactors()) {
      if (erase) {
        r->unappended(obj);
      } else {
        r->reappended(obj);
      }
    }
  } else if (record.partialUndo != nullptr) {
    applyPartial(obj, record, undoing);
    for (AcDbObjectReactor* r : obj->transientReactors()) r->modifyUndone(obj);
  } else {
    Snapshot& from = undoing ? record.after : record.before;
    Snapshot& to = undoing ? record.before : record.after;
    // Must come before the restore, which overwrites the state that redo needs.
    if (undoing) takeSnapshot(obj, AcDb::kUndoFiler, from);
    restoreSnapshot(obj, AcDb::kUndoFiler, to);
    // Erasing is part of the snapshot: if the step erased the object, before.erased is false while
    // the stub says true, and undo revives it here.
    if (record.stub->erased != to.erased) {
      FilingScope scope(obj);
      ObjectAccess::callSubErase(obj, to.erased);
      record.stub->erased = to.erased;
      for (AcDbObjectReactor* r : obj->transientReactors()) r->erased(obj, to.erased);
    }
    for (AcDbObjectReactor* r : obj->transientReactors()) r->modifyUndone(obj);
  }
  // What undo filed in is a change too, after the state taken for redo.
  noteChange(record.stub);
  state.undoing = false;
}

Acad::ErrorStatus UndoManager::undo() {
  endStep();
  if (mUndo.empty()) return Acad::eNotApplicable;
  Step step = std::move(mUndo.back());
  mUndo.pop_back();
  mRunning = true;
  // A record's "after" state is taken when the step is undone.
  for (auto it = step.records.rbegin(); it != step.records.rend(); ++it) apply(*it, true);
  mRunning = false;
  mRedo.push_back(std::move(step));
  return Acad::eOk;
}

Acad::ErrorStatus UndoManager::redo() {
  // Closing an open step with records does no harm to redo, as those records had already emptied
  // mRedo; the call then returns eNotApplicable.
  endStep();
  if (mRedo.empty()) return Acad::eNotApplicable;
  Step step = std::move(mRedo.back());
  mRedo.pop_back();
  mRunning = true;
  for (Record& record : step.records) apply(record, false);
  mRunning = false;
  mUndo.push_back(std::move(step));
  return Acad::eOk;
}

void UndoManager::clear() {
  mUndo.clear();
  mRedo.clear();
  mCurrent = Step();
  mOpen = false;
}

}  // namespace vlt::db
