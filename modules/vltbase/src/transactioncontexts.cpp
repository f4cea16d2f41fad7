// The two kinds of context and the layer unlock that lets an entity on a
// locked layer be opened for write.
#include "vltbase/transactionmanager.h"

#include "acad/resbuf.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbsymtb.h"
#include "db/dbtrans.h"
#include "vlt_assert/report.h"
#include "vlt_assert/status_check.h"

#include <memory>
#include <stdexcept>
#include <unordered_set>

namespace {

// Transactions whose contexts ended while they were not the host's top
// transaction; each is ended as soon as the ones above it are.
std::unordered_set<AcTransaction*>& pendingTransactions() {
  // One set for the whole process, created at first use and shared by the contexts of all
  // drawings. Its bare pointers serve only for comparison with a manager's top transaction;
  // nothing is dereferenced or deleted through them.
  static std::unordered_set<AcTransaction*> pending;
  return pending;
}

}  // namespace

// ---------------------------------------------------------------------------

TransactionContextBase::~TransactionContextBase() {
  // This base destructor runs after the derived one, which has by then dealt with its transaction
  // or closed its objects. The layers are therefore opened directly here and not through the
  // context.
  for (const AcDbObjectId& layerId : m_unlockedLayers) {
    AcDbObject* obj = nullptr;
    const Acad::ErrorStatus es = acdbOpenAcDbObject(obj, layerId, AcDb::kForWrite, false);
    AcDbLayerTableRecord* layer = es == Acad::eOk ? AcDbLayerTableRecord::cast(obj) : nullptr;
    if (layer == nullptr) {
      VLT_REPORT("0")(static_cast<int>(es));
      if (obj != nullptr) {
        // The open worked but the object is no layer record; it is open all the same and has to be
        // closed before going on to the next id.
        VLT_ASSERT_STATUS(obj->close());
      }
      continue;
    }
    // No earlier state needs to be stored: an id enters the set only after an open failed with
    // eOnLockedLayer, so the layer was locked before.
    layer->setIsLocked(true);
    VLT_ASSERT_STATUS(layer->close());
  }
  m_unlockedLayers.clear();
}

// Tries the context's own getObject first. Only eOnLockedLayer together with `unlockLayer` leads
// to the unlock and to one second attempt, whose status is final.
Acad::ErrorStatus TransactionContextBase::getObjectUnlocking(VLT_DOZTransactionManager& caller,
                                                             AcDbObject*& obj, AcDbObjectId id,
                                                             AcDb::OpenMode mode, bool openErased,
                                                             bool unlockLayer) {
  Acad::ErrorStatus es = getObject(obj, id, mode, openErased);
  if (es != Acad::eOnLockedLayer || !unlockLayer) return es;
  // This comes back through the caller's getObject to learn the entity's layer. It asks for read,
  // which a locked layer does not refuse, so the recursion ends there.
  const AcDbObjectId layerTableRecId = vltUnlockObjLayer(caller, id, openErased);
  if (layerTableRecId.isNull()) {
    VLT_REPORT("!layerTableRecId.isNull()");
    return Acad::eOnLockedLayer;
  }
  // Noted before the second attempt, so the layer is locked again even if that attempt fails. It
  // stays unlocked until the context ends, not just for this call.
  m_unlockedLayers.insert(layerTableRecId);
  return getObject(obj, id, mode, openErased);
}

// ---------------------------------------------------------------------------

TransactionBasedContext::TransactionBasedContext(VLT_DOZTransactionManager* creator,
                                                 AcDbDatabase* db)
    : TransactionContextBase(creator, db), m_acadTransactionMgr(db->transactionManager()) {
  if (m_acadTransactionMgr != nullptr) m_transaction = m_acadTransactionMgr->startTransaction();
  // Covers a missing transaction manager as well as a refused start. Throwing from the constructor
  // also means that the destructor below does not run, so it cannot end a transaction that was
  // never started.
  if (m_transaction == nullptr) {
    VLT_REPORT("0");
    throw std::runtime_error("Failed to start new AcTransaction.");
  }
}

TransactionBasedContext::~TransactionBasedContext() {
  auto& pending = pendingTransactions();
  // endTransaction ends whatever transaction is on top. Called while another one lies above, it
  // would end that one in place of this context's own.
  if (m_acadTransactionMgr->topTransaction() == m_transaction) {
    VLT_ASSERT_STATUS(m_acadTransactionMgr->endTransaction());
  } else {
    VLT_REPORT("0");
    pending.insert(m_transaction);
  }
  m_transaction = nullptr;
  // Example: A was started before B, but A's context ends first, so A goes into the set. When B's
  // context ends, B is on top and is ended above; now A is on top, is found in the set and ended
  // here. The loop stops at the first top transaction still in use.
  while (!pending.empty() && m_acadTransactionMgr->numActiveTransactions() != 0) {
    AcTransaction* top = m_acadTransactionMgr->topTransaction();
    auto it = pending.find(top);
    if (it == pending.end()) break;
    // Taken out before the end, so that no pointer to a finished transaction stays behind and
    // matches a later one at the same address.
    pending.erase(it);
    VLT_ASSERT_STATUS(m_acadTransactionMgr->endTransaction());
  }
}

Acad::ErrorStatus TransactionBasedContext::getObject(AcDbObject*& obj, AcDbObjectId id,
                                                     AcDb::OpenMode mode, bool openErased) {
  obj = nullptr;
  if (id.isNull()) {
    VLT_REPORT("0");
    return Acad::eNullObjectId;
  }
  // UNDO or REDO of the context's own drawing: a drawing read beside the
  // working one is not being undone.
  const bool undoRedo = VLT_DOZTransactionManager::ms_mdiData.get(database()).undoRedoActive;
  if (m_writeDuringUndo || (mode == AcDb::kForWrite && undoRedo)) {
    VLT_REPORT("0");
    m_writeDuringUndo = true;
  }
  // No object is given out of a transaction while UNDO or REDO runs; the
  // caller learns it from the status rather than from a null object.
  if (undoRedo && !m_writeDuringUndo) {
    VLT_REPORT("0");
    return Acad::eNotApplicable;
  }
  if (m_acadTransactionMgr->numActiveTransactions() == 0) {
    VLT_REPORT("m_acadTransactionMgr.numActiveTransactions()");
  }
  const Acad::ErrorStatus es = m_transaction->getObject(obj, id, mode, openErased);
  // Another transaction lies above this one. The request is repeated with the top transaction of
  // the drawing that owns the id, which need not be the context's drawing; if none can be found,
  // the first status stands.
  if (es != Acad::eNotTopTransaction) return es;
  AcDbDatabase* owner = id.database();
  if (owner == nullptr || owner->transactionManager() == nullptr) return es;
  AcTransaction* top = owner->transactionManager()->topTransaction();
  if (top == nullptr) return es;
  return top->getObject(obj, id, mode, openErased);
}

// ---------------------------------------------------------------------------

OpenCloseContext::~OpenCloseContext() {
  // The map has one entry per id, so an object is closed once however often it was asked for.
  for (auto& [id, obj] : m_objects) VLT_ASSERT_STATUS(obj->close());
  m_objects.clear();
}

Acad::ErrorStatus OpenCloseContext::getObject(AcDbObject*& obj, AcDbObjectId id,
                                              AcDb::OpenMode mode, bool openErased) {
  obj = nullptr;
  if (id.isNull()) {
    VLT_REPORT("0");
    return Acad::eNullObjectId;
  }
  // A repeated request must be served from the map: opening an object a second time fails once it
  // is open for write.
  auto it = m_objects.find(id);
  if (it == m_objects.end()) {
    const Acad::ErrorStatus es = acdbOpenAcDbObject(obj, id, mode, openErased);
    // Only successful opens are kept; after a failure the next request tries the host again.
    if (es == Acad::eOk && obj != nullptr) m_objects.emplace(id, obj);
    return es;
  }
  AcDbObject* pObj = it->second;
  const bool openErasedObject = openErased;
  VLT_ASSERT(openErasedObject || !pObj->isErased());
  // An object first opened for read is raised to write on demand and is not lowered again before
  // the context ends.
  if (mode == AcDb::kForWrite && !pObj->isWriteEnabled()) {
    // An object that cannot be had for write (another reader holds it) is
    // not handed out as if it could.
    const Acad::ErrorStatus es = pObj->upgradeOpen();
    VLT_ASSERT_STATUS(es);
    // `obj` is still null here, while the map keeps the object, open for read as before.
    if (es != Acad::eOk) return es;
  }
  obj = pObj;
  return Acad::eOk;
}

// ---------------------------------------------------------------------------

AcDbObjectId vltUnlockObjLayer(VLT_DOZTransactionManager& manager, AcDbObjectId id,
                               bool openErased) {
  AcDbObject* obj = nullptr;
  VLT_ASSERT_STATUS(manager.getObject(obj, id, AcDb::kForRead, openErased, true));
  const AcDbEntity* entity = AcDbEntity::cast(obj);
  // Catches a failed getObject as well as an object that has no layer of its own, such as a
  // dictionary.
  if (entity == nullptr) return AcDbObjectId::kNull;
  AcDbDatabase* db = entity->database();
  struct HostText {
    void operator()(ACHAR* text) const { acdbFree(text); }
  };
  // layer() returns a string the caller has to free; the holder does so on each of the returns
  // below.
  std::unique_ptr<ACHAR, HostText> layerName(entity->layer());
  if (db == nullptr || layerName == nullptr) return AcDbObjectId::kNull;

  AcDbLayerTable* pLayerTbl = nullptr;
  VLT_ASSERT_STATUS(db->getLayerTable(pLayerTbl, AcDb::kForRead));
  if (pLayerTbl == nullptr) {
    VLT_REPORT("pLayerTbl");
    return AcDbObjectId::kNull;
  }
  VLT_ASSERT(!VLT_DOZTransactionManager::getUndoRedoActive());
  AcDbLayerTableRecord* pLayerTblRec = nullptr;
  // Table and record are opened directly, outside the context, so each path from here on has to
  // close what it opened.
  if (pLayerTbl->getAt(layerName.get(), pLayerTblRec, AcDb::kForWrite) != Acad::eOk ||
      pLayerTblRec == nullptr) {
    VLT_ASSERT_STATUS(pLayerTbl->close());
    return AcDbObjectId::kNull;
  }
  pLayerTblRec->setIsLocked(false);
  // The id is read while the record is still open, as the pointer must not be used after close().
  const AcDbObjectId layerId = pLayerTblRec->objectId();
  VLT_ASSERT_STATUS(pLayerTbl->close());
  VLT_ASSERT_STATUS(pLayerTblRec->close());
  return layerId;
}

// Nothing here notes the layer for relocking. The returned id is what the caller needs to lock it
// again with vltLockLayer.
AcDbObjectId vltUnlockObjLayer(AcDbObjectId id, bool openErased) {
  if (id.database() == nullptr) return AcDbObjectId::kNull;
  VLT_DOZTransactionManager manager(id.database());
  return vltUnlockObjLayer(manager, id, openErased);
}

void vltLockLayer(VLT_DOZTransactionManager& manager, AcDbObjectId layerId) {
  AcDbObject* obj = nullptr;
  VLT_ASSERT_STATUS(manager.getObject(obj, layerId, AcDb::kForWrite, false, true));
  // A failed getObject leaves `obj` null and ends in the report below, like an id that is no
  // layer.
  if (AcDbLayerTableRecord* layer = AcDbLayerTableRecord::cast(obj)) {
    layer->setIsLocked(true);
  } else {
    VLT_REPORT("0");
  }
}

void vltLockLayer(AcDbObjectId layerId) {
  if (layerId.database() == nullptr) return;
  VLT_DOZTransactionManager manager(layerId.database());
  vltLockLayer(manager, layerId);
}
