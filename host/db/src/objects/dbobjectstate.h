#pragma once
// The private state of AcDbObject.
#include "database/dbinternal.h"

#include <vector>

struct AcDbObject::State {
  AcDbStub* stub = nullptr;
  AcDbObjectId owner;
  AcDbObjectId extDict;
  std::vector<AcDbObjectId> persistentReactors;
  std::vector<AcDbObjectReactor*> reactors;
  vlt::db::ResItems xdata;

  // Opens through acdbOpenObject and close().
  int readers = 0;
  bool writer = false;
  int notifiers = 0;
  // Holds by transactions (any number of nested ones count once).
  int transactionHolds = 0;
  bool transactionWrite = false;
  // Host filing in progress (reading a drawing, undo, copies).
  int filing = 0;

  // Placed by a drawing read and not yet closed: the reader's write open
  // counts as host filing, so that the object's own code may open it.
  bool loading = false;
  bool loaderHeld = false;

  bool isNew = false;
  bool modified = false;        // changed since the write open began
  bool openedForModifySent = false;
  bool modifiedXData = false;
  bool eraseToggled = false;
  bool undoDisabled = false;
  bool notifying = false;
  bool undoing = false;
  // References of a clone not yet translated (setAcDbObjectIdsInFlux).
  bool idsInFlux = false;
  // The undo step in which the state was recorded (0: none).
  Adesk::UInt64 undoStamp = 0;
};
