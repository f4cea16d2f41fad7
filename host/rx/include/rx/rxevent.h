#pragma once
// Host events: the event object ("AcRxEvent" in the system registry) tells
// every added reactor about drawings being created, opened, saved, cloned,
// inserted, written out and destroyed. The database library fires them
// through the vlt::host::fire... functions below.
#include "rx/rxregistry.h"

#include <vector>

class AcDbDatabase;
class AcDbIdMapping;
class AcDbObjectId;
class AcGeMatrix3d;
class AcGePoint3d;

// Every callback does nothing unless a reactor overrides it.
class AcRxEventReactor : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcRxEventReactor);
  AcRxEventReactor() = default;

  virtual void dwgFileOpened(AcDbDatabase* db, const ACHAR* fileName);
  virtual void initialDwgFileOpenComplete(AcDbDatabase* db);
  virtual void databaseConstructed(AcDbDatabase* db);
  virtual void databaseToBeDestroyed(AcDbDatabase* db);

  virtual void beginSave(AcDbDatabase* db, const ACHAR* intendedName);
  virtual void saveComplete(AcDbDatabase* db, const ACHAR* actualName);
  virtual void abortSave(AcDbDatabase* db);

  virtual void beginDxfIn(AcDbDatabase* db);
  virtual void abortDxfIn(AcDbDatabase* db);
  virtual void dxfInComplete(AcDbDatabase* db);
  virtual void beginDxfOut(AcDbDatabase* db);
  virtual void abortDxfOut(AcDbDatabase* db);
  virtual void dxfOutComplete(AcDbDatabase* db);

  virtual void beginInsert(AcDbDatabase* to, const ACHAR* blockName, AcDbDatabase* from);
  virtual void beginInsert(AcDbDatabase* to, const AcGeMatrix3d& xform, AcDbDatabase* from);
  virtual void otherInsert(AcDbDatabase* to, AcDbIdMapping& idMap, AcDbDatabase* from);
  virtual void abortInsert(AcDbDatabase* to);
  virtual void endInsert(AcDbDatabase* to);

  virtual void wblockNotice(AcDbDatabase* db);
  virtual void beginWblock(AcDbDatabase* to, AcDbDatabase* from, const AcGePoint3d*& insertionPoint);
  virtual void beginWblock(AcDbDatabase* to, AcDbDatabase* from, const AcDbObjectId& blockId);
  virtual void beginWblock(AcDbDatabase* to, AcDbDatabase* from);
  virtual void otherWblock(AcDbDatabase* to, AcDbIdMapping& idMap, AcDbDatabase* from);
  virtual void abortWblock(AcDbDatabase* to);
  virtual void endWblock(AcDbDatabase* to);
  virtual void beginWblockObjects(AcDbDatabase* db, AcDbIdMapping& idMap);

  virtual void beginDeepClone(AcDbDatabase* to, AcDbIdMapping& idMap);
  virtual void beginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus* status);
  virtual void abortDeepClone(AcDbIdMapping& idMap);
  virtual void endDeepClone(AcDbIdMapping& idMap);

  virtual void partialOpenNotice(AcDbDatabase* db);
};

class AcRxEvent : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcRxEvent);
  AcRxEvent() = default;
  // A reactor is added once; adding it again changes nothing. The event
  // object does not own its reactors.
  virtual void addReactor(AcRxEventReactor* reactor);
  virtual void removeReactor(AcRxEventReactor* reactor);
  // The reactors in the order they were added.
  const std::vector<AcRxEventReactor*>& reactors() const { return reactors_; }

 private:
  std::vector<AcRxEventReactor*> reactors_;
};

// The host's event object (null when it was taken out of the system registry).
#define acrxEvent (AcRxEvent::cast(acrxSysRegistry()->at(ACRX_EVENT_OBJ)))

namespace vlt::host {

// The host's event object, also when the registry entry was removed.
AcRxEvent& hostEvent();

// Calls `notice` on every reactor of the host's event object, in the order
// they were added. A reactor removed by an earlier one meanwhile is skipped;
// one added meanwhile is told from the next event on.
template <class Notice>
void notifyEventReactors(Notice&& notice) {
  const std::vector<AcRxEventReactor*> snapshot = hostEvent().reactors();
  for (AcRxEventReactor* reactor : snapshot) {
    const auto& now = hostEvent().reactors();
    bool present = false;
    for (AcRxEventReactor* r : now) present = present || r == reactor;
    if (present) notice(*reactor);
  }
}

void fireDwgFileOpened(AcDbDatabase* db, const ACHAR* fileName);
void fireInitialDwgFileOpenComplete(AcDbDatabase* db);
void fireDatabaseConstructed(AcDbDatabase* db);
void fireDatabaseToBeDestroyed(AcDbDatabase* db);
void fireBeginSave(AcDbDatabase* db, const ACHAR* intendedName);
void fireSaveComplete(AcDbDatabase* db, const ACHAR* actualName);
void fireAbortSave(AcDbDatabase* db);
void fireBeginDxfIn(AcDbDatabase* db);
void fireAbortDxfIn(AcDbDatabase* db);
void fireDxfInComplete(AcDbDatabase* db);
void fireBeginDxfOut(AcDbDatabase* db);
void fireAbortDxfOut(AcDbDatabase* db);
void fireDxfOutComplete(AcDbDatabase* db);
void fireBeginInsert(AcDbDatabase* to, const ACHAR* blockName, AcDbDatabase* from);
void fireBeginInsert(AcDbDatabase* to, const AcGeMatrix3d& xform, AcDbDatabase* from);
void fireOtherInsert(AcDbDatabase* to, AcDbIdMapping& idMap, AcDbDatabase* from);
void fireAbortInsert(AcDbDatabase* to);
void fireEndInsert(AcDbDatabase* to);
void fireWblockNotice(AcDbDatabase* db);
void fireBeginWblock(AcDbDatabase* to, AcDbDatabase* from, const AcGePoint3d*& insertionPoint);
void fireBeginWblock(AcDbDatabase* to, AcDbDatabase* from, const AcDbObjectId& blockId);
void fireBeginWblock(AcDbDatabase* to, AcDbDatabase* from);
void fireOtherWblock(AcDbDatabase* to, AcDbIdMapping& idMap, AcDbDatabase* from);
void fireAbortWblock(AcDbDatabase* to);
void fireEndWblock(AcDbDatabase* to);
void fireBeginWblockObjects(AcDbDatabase* db, AcDbIdMapping& idMap);
void fireBeginDeepClone(AcDbDatabase* to, AcDbIdMapping& idMap);
// Every reactor is told; the first failing status a reactor sets stays in
// *status (status may be null).
void fireBeginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus* status);
void fireAbortDeepClone(AcDbIdMapping& idMap);
void fireEndDeepClone(AcDbIdMapping& idMap);
void firePartialOpenNotice(AcDbDatabase* db);

}  // namespace vlt::host
