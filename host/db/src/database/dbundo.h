#pragma once
// Undo recording of a database: steps of recorded object states.
#include "database/dbinternal.h"

#include <memory>
#include <vector>

namespace vlt::db {

class UndoManager {
 public:
  explicit UndoManager(DatabaseImpl& db) : mDb(db) {}

  // The first write check of an object in a step records its state.
  void recordModify(AcDbObject* obj);
  // A new partial record of the object in the step: the filer it writes to
  // (null when nothing is recorded). While a partial record is applied, the
  // object's own records go to the record's other direction.
  AcDbDwgFiler* recordPartial(AcDbObject* obj);
  // A new object: undo erases it, redo brings it back.
  void recordAppend(AcDbObject* obj);
  // The first change of a header variable in a step records them all.
  void recordHeader();
  // Gives an object the state recorded for it in the open step (cancel).
  void restoreLast(AcDbObject* obj);

  void beginStep();
  void endStep();
  bool stepOpen() const { return mOpen; }
  Acad::ErrorStatus undo();
  Acad::ErrorStatus redo();
  int numUndo() const { return int(mUndo.size()) + (mOpen && !mCurrent.records.empty() ? 1 : 0); }
  int numRedo() const { return int(mRedo.size()); }
  bool running() const { return mRunning; }
  bool recording() const;
  // Forgets everything recorded (objects go away with the database).
  void clear();

 private:
  struct Record {
    AcDbStub* stub = nullptr;  // null for the header variables
    bool appended = false;
    HeaderVariables headerBefore;
    HeaderVariables headerAfter;
    Snapshot before;
    Snapshot after;
    // Partial records: what undo and redo hand to applyPartialUndo.
    std::unique_ptr<vlt::host::BinaryDwgFiler> partialUndo;
    std::unique_ptr<vlt::host::BinaryDwgFiler> partialRedo;
  };
  struct Step {
    Adesk::UInt64 stamp = 0;
    bool headerRecorded = false;
    std::vector<Record> records;
  };
  Step& current();
  void apply(Record& record, bool undoing);
  void applyPartial(AcDbObject* obj, Record& record, bool undoing);

  DatabaseImpl& mDb;
  Step mCurrent;
  bool mOpen = false;
  bool mExplicit = false;
  bool mRunning = false;
  // While a partial record is applied: the object and the filer that takes
  // what it records.
  AcDbObject* mCapturing = nullptr;
  vlt::host::BinaryDwgFiler* mCapture = nullptr;
  Adesk::UInt64 mNextStamp = 1;
  std::vector<Step> mUndo;
  std::vector<Step> mRedo;
};

}  // namespace vlt::db
