#include "rx/rxevent.h"

#include <algorithm>

ACRX_NO_CONS_DEFINE_MEMBERS(AcRxEventReactor, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcRxEvent, AcRxObject)

void AcRxEventReactor::dwgFileOpened(AcDbDatabase*, const ACHAR*) {}
void AcRxEventReactor::initialDwgFileOpenComplete(AcDbDatabase*) {}
void AcRxEventReactor::databaseConstructed(AcDbDatabase*) {}
void AcRxEventReactor::databaseToBeDestroyed(AcDbDatabase*) {}
void AcRxEventReactor::beginSave(AcDbDatabase*, const ACHAR*) {}
void AcRxEventReactor::saveComplete(AcDbDatabase*, const ACHAR*) {}
void AcRxEventReactor::abortSave(AcDbDatabase*) {}
void AcRxEventReactor::beginDxfIn(AcDbDatabase*) {}
void AcRxEventReactor::abortDxfIn(AcDbDatabase*) {}
void AcRxEventReactor::dxfInComplete(AcDbDatabase*) {}
void AcRxEventReactor::beginDxfOut(AcDbDatabase*) {}
void AcRxEventReactor::abortDxfOut(AcDbDatabase*) {}
void AcRxEventReactor::dxfOutComplete(AcDbDatabase*) {}
void AcRxEventReactor::beginInsert(AcDbDatabase*, const ACHAR*, AcDbDatabase*) {}
void AcRxEventReactor::beginInsert(AcDbDatabase*, const AcGeMatrix3d&, AcDbDatabase*) {}
void AcRxEventReactor::otherInsert(AcDbDatabase*, AcDbIdMapping&, AcDbDatabase*) {}
void AcRxEventReactor::abortInsert(AcDbDatabase*) {}
void AcRxEventReactor::endInsert(AcDbDatabase*) {}
void AcRxEventReactor::wblockNotice(AcDbDatabase*) {}
void AcRxEventReactor::beginWblock(AcDbDatabase*, AcDbDatabase*, const AcGePoint3d*&) {}
void AcRxEventReactor::beginWblock(AcDbDatabase*, AcDbDatabase*, const AcDbObjectId&) {}
void AcRxEventReactor::beginWblock(AcDbDatabase*, AcDbDatabase*) {}
void AcRxEventReactor::otherWblock(AcDbDatabase*, AcDbIdMapping&, AcDbDatabase*) {}
void AcRxEventReactor::abortWblock(AcDbDatabase*) {}
void AcRxEventReactor::endWblock(AcDbDatabase*) {}
void AcRxEventReactor::beginWblockObjects(AcDbDatabase*, AcDbIdMapping&) {}
void AcRxEventReactor::beginDeepClone(AcDbDatabase*, AcDbIdMapping&) {}
void AcRxEventReactor::beginDeepCloneXlation(AcDbIdMapping&, Acad::ErrorStatus*) {}
void AcRxEventReactor::abortDeepClone(AcDbIdMapping&) {}
void AcRxEventReactor::endDeepClone(AcDbIdMapping&) {}
void AcRxEventReactor::partialOpenNotice(AcDbDatabase*) {}

void AcRxEvent::addReactor(AcRxEventReactor* reactor) {
  if (reactor == nullptr) return;
  if (std::find(reactors_.begin(), reactors_.end(), reactor) == reactors_.end())
    reactors_.push_back(reactor);
}

void AcRxEvent::removeReactor(AcRxEventReactor* reactor) {
  reactors_.erase(std::remove(reactors_.begin(), reactors_.end(), reactor), reactors_.end());
}

namespace vlt::host {

void fireDwgFileOpened(AcDbDatabase* db, const ACHAR* fileName) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.dwgFileOpened(db, fileName); });
}

void fireInitialDwgFileOpenComplete(AcDbDatabase* db) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.initialDwgFileOpenComplete(db); });
}

void fireDatabaseConstructed(AcDbDatabase* db) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.databaseConstructed(db); });
}

void fireDatabaseToBeDestroyed(AcDbDatabase* db) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.databaseToBeDestroyed(db); });
}

void fireBeginSave(AcDbDatabase* db, const ACHAR* intendedName) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.beginSave(db, intendedName); });
}

void fireSaveComplete(AcDbDatabase* db, const ACHAR* actualName) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.saveComplete(db, actualName); });
}

void fireAbortSave(AcDbDatabase* db) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.abortSave(db); });
}

void fireBeginDxfIn(AcDbDatabase* db) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.beginDxfIn(db); });
}

void fireAbortDxfIn(AcDbDatabase* db) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.abortDxfIn(db); });
}

void fireDxfInComplete(AcDbDatabase* db) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.dxfInComplete(db); });
}

void fireBeginDxfOut(AcDbDatabase* db) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.beginDxfOut(db); });
}

void fireAbortDxfOut(AcDbDatabase* db) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.abortDxfOut(db); });
}

void fireDxfOutComplete(AcDbDatabase* db) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.dxfOutComplete(db); });
}

void fireBeginInsert(AcDbDatabase* to, const ACHAR* blockName, AcDbDatabase* from) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.beginInsert(to, blockName, from); });
}

void fireBeginInsert(AcDbDatabase* to, const AcGeMatrix3d& xform, AcDbDatabase* from) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.beginInsert(to, xform, from); });
}

void fireOtherInsert(AcDbDatabase* to, AcDbIdMapping& idMap, AcDbDatabase* from) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.otherInsert(to, idMap, from); });
}

void fireAbortInsert(AcDbDatabase* to) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.abortInsert(to); });
}

void fireEndInsert(AcDbDatabase* to) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.endInsert(to); });
}

void fireWblockNotice(AcDbDatabase* db) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.wblockNotice(db); });
}

void fireBeginWblock(AcDbDatabase* to, AcDbDatabase* from, const AcGePoint3d*& insertionPoint) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.beginWblock(to, from, insertionPoint); });
}

void fireBeginWblock(AcDbDatabase* to, AcDbDatabase* from, const AcDbObjectId& blockId) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.beginWblock(to, from, blockId); });
}

void fireBeginWblock(AcDbDatabase* to, AcDbDatabase* from) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.beginWblock(to, from); });
}

void fireOtherWblock(AcDbDatabase* to, AcDbIdMapping& idMap, AcDbDatabase* from) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.otherWblock(to, idMap, from); });
}

void fireAbortWblock(AcDbDatabase* to) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.abortWblock(to); });
}

void fireEndWblock(AcDbDatabase* to) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.endWblock(to); });
}

void fireBeginWblockObjects(AcDbDatabase* db, AcDbIdMapping& idMap) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.beginWblockObjects(db, idMap); });
}

void fireBeginDeepClone(AcDbDatabase* to, AcDbIdMapping& idMap) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.beginDeepClone(to, idMap); });
}

void fireAbortDeepClone(AcDbIdMapping& idMap) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.abortDeepClone(idMap); });
}

void fireEndDeepClone(AcDbIdMapping& idMap) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.endDeepClone(idMap); });
}

void firePartialOpenNotice(AcDbDatabase* db) {
  notifyEventReactors([&](AcRxEventReactor& r) { r.partialOpenNotice(db); });
}

void fireBeginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus* status) {
  Acad::ErrorStatus first = status != nullptr ? *status : Acad::eOk;
  notifyEventReactors([&](AcRxEventReactor& r) {
    Acad::ErrorStatus mine = Acad::eOk;
    r.beginDeepCloneXlation(idMap, &mine);
    if (first == Acad::eOk && mine != Acad::eOk) first = mine;
  });
  if (status != nullptr) *status = first;
}

}  // namespace vlt::host
