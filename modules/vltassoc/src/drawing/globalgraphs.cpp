// The global association graph of a drawing and the persistent reactors of
// entities.
#include "vltassoc/globalgraphs.h"

#include "drawing/graphsdictionary.h"
#include "report.h"
#include "vltassoc/assocobjectreactor.h"

#include "db/dbents.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"

namespace vlt {

// The graph id is not used, so every value leads to the one entry "Global1". The lambda runs only
// when the entry has to be made, and the two strings are texts for the failure reports.
AcDbObjectId getGlobalAssocGraphObjectId(AcDbDatabase* db, GlobalAssocGraphId, AcDb::OpenMode mode,
                                         bool createIfNotExists) {
  return assoc::arx::detail::assocGraphsEntry(
      db, L"Global1", mode, createIfNotExists, [] { return new VLT_AssocObjectReactor(); },
      "refGraphs->setAt(L\"Global1\", r, graphId)", "r->close()");
}

// Gives the graph together with the id of the reactor that owns it, so a caller can also attach
// that reactor to entities. The graph belongs to the reactor and must not be deleted by the
// caller.
std::pair<AssocGraph*, AcDbObjectId> openGlobalAssocGraphAndObjectId(AcDbDatabase* db, GlobalAssocGraphId id,
                                                                     AcDb::OpenMode mode, bool createIfNotExists) {
  if (db == nullptr) {
    VLT_REPORT("db");
    return {nullptr, AcDbObjectId()};
  }
  if (createIfNotExists && mode != AcDb::kForWrite)
    VLT_REPORT("createIfNotExists ? (openMode==AcDb::kForWrite) : true").error("createIfNotExists implies kForWrite");
  VLT_DOZTransactionManager tm(db, false);
  const AcDbObjectId graphId = getGlobalAssocGraphObjectId(db, id, mode, createIfNotExists);
  // No report is made here: a drawing without the graph is a normal answer when createIfNotExists
  // is false.
  if (graphId.isNull()) return {nullptr, AcDbObjectId()};
  auto* r = vltGetObject<VLT_AssocObjectReactor>(tm, graphId, mode);
  if (r == nullptr) {
    VLT_REPORT("r");
    return {nullptr, AcDbObjectId()};
  }
  if (mode == AcDb::kForWrite) {
    VLT_ASSERT(r->isWriteEnabled());
  } else {
    VLT_ASSERT(r->isReadEnabled());
  }
  AssocGraph* g = r->refGraphPtr();
  if (g == nullptr) VLT_REPORT("g");
  return {g, graphId};
}

AssocGraph* openGlobalAssocGraph(AcDbDatabase* db, GlobalAssocGraphId id, AcDb::OpenMode mode,
                                 bool createIfNotExists) {
  return openGlobalAssocGraphAndObjectId(db, id, mode, createIfNotExists).first;
}

void removeGlobalAssocObjectReactor(const AcDbObjectId& entityId) {
  VLT_DOZTransactionManager tm(entityId.database(), false);
  auto* ent = vltGetObject<AcDbEntity>(tm, entityId, AcDb::kForWrite);
  if (ent == nullptr) {
    VLT_REPORT("ent");
    return;
  }
  // Looks the graph up without creating it, as there is no point in making one just to detach an
  // entity from it.
  const AcDbObjectId gId = getGlobalAssocGraphObjectId(ent->database(), kGlobalAssocGraph, AcDb::kForWrite, false);
  if (gId.isNull() || gId.isErased()) {
    VLT_REPORT("!gId.isNull() && !gId.isErased()");
    return;
  }
  // An entity can hold the same reactor more than once, so it is removed until none is left.
  while (ent->hasPersistentReactor(gId)) {
    if (ent->removePersistentReactor(gId) != Acad::eOk) {
      VLT_REPORT("ent->removePersistentReactor(gId)");
      return;
    }
  }
}

// Needs the entity open for write. The global graph is created if missing, even when the entity
// turns out to have no local reactor; such an entity is otherwise left as it is and does not gain
// the global reactor. The first local reactor found is replaced, and the call ends there.
void replaceLocalAssocObjectReactorsWithGlobalObjectReactors(AcDbEntity& ent, GlobalAssocGraphId id) {
  VLT_ASSERT(ent.isWriteEnabled());
  const auto g = openGlobalAssocGraphAndObjectId(ent.database(), id, AcDb::kForWrite, true);
  if (g.first == nullptr || g.second.isNull()) {
    VLT_REPORT("g.first && !g.second.isNull()");
    return;
  }
  for (const AcDbObjectId& rId : ent.persistentReactors()) {
    // The global reactor is of the same class as the local ones, so it has to be told apart by its
    // id before the class test, or it would be taken for a local one and erased.
    if (rId == g.second || rId.isNull()) continue;
    // The class is taken from the id, so reactors of other kinds are passed over without being
    // opened.
    AcRxClass* cls = rId.objectClass();
    if (cls == nullptr || !cls->isDerivedFrom(VLT_AssocObjectReactor::desc())) continue;
    if (ent.removePersistentReactor(rId) != Acad::eOk) VLT_REPORT("ent.removePersistentReactor(rId)");
    VLT_DOZTransactionManager tm(rId.database(), false);
    if (auto* local = vltGetObject<VLT_AssocObjectReactor>(tm, rId, AcDb::kForWrite)) {
      // Its links go to the global graph first: erasing the local reactor
      // must not lose them. The global reactor is opened for write for it.
      if (auto* global = vltGetObject<VLT_AssocObjectReactor>(tm, g.second, AcDb::kForWrite))
        local->refGraph().handContentsOverTo(global->refGraph());
      local->erase();
    }
    ent.addPersistentReactor(g.second);
    return;
  }
}

// Opens the entity for write, which the overload taking a reference requires, and then leaves the
// work to it.
void replaceLocalAssocObjectReactorsWithGlobalObjectReactors(const AcDbObjectId& entityId, GlobalAssocGraphId id) {
  VLT_DOZTransactionManager tm(entityId.database(), false);
  auto* ent = vltGetObject<AcDbEntity>(tm, entityId, AcDb::kForWrite);
  if (ent == nullptr) {
    VLT_REPORT("ent");
    return;
  }
  replaceLocalAssocObjectReactorsWithGlobalObjectReactors(*ent, id);
}

}  // namespace vlt

namespace vlt::acad {

// Repeated calls leave a single attachment, because the reactor is added only when absent. The
// result is eOk in either case.
Acad::ErrorStatus addPersistentReactorIfNotExists(AcDbObject& obj, const AcDbObjectId& reactor) {
  VLT_ASSERT(obj.isWriteEnabled());
  if (!obj.hasPersistentReactor(reactor)) obj.addPersistentReactor(reactor);
  return Acad::eOk;
}

// An object that cannot be opened for write gives eInvalidInput and stays without the reactor.
Acad::ErrorStatus addPersistentReactorIfNotExists(const AcDbObjectId& objId, const AcDbObjectId& reactor) {
  VLT_DOZTransactionManager tm(objId.database(), false);
  auto* obj = vltGetObject<AcDbObject>(tm, objId, AcDb::kForWrite);
  if (obj == nullptr) {
    VLT_REPORT("obj");
    return Acad::eInvalidInput;
  }
  return addPersistentReactorIfNotExists(*obj, reactor);
}

}  // namespace vlt::acad
