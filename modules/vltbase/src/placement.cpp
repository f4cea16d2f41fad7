// Where an entity lies: its block, model space, and appending to a block.
#include "vltbase/doclock.h"

#include "core/charcase.h"
#include "core/dialogs.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbsymtb.h"
#include "vlt_assert/report.h"
#include "vlt_assert/status_check.h"
#include "vltbase/databaseof.h"
#include "vltbase/docdata.h"
#include "vltbase/hostservices.h"
#include "vltbase/transactionmanager.h"

#include <string>

namespace {

// The owner of an object opened through `manager`: 1 when it is the model
// space block.
int ownerIsModelSpace(VLT_DOZTransactionManager& manager, AcDbObjectId ownerId) {
  // Starts as null so that a failed open can be told below from an owner of another type.
  AcDbObject* pRec = nullptr;
  VLT_ASSERT_STATUS(manager.getObject(pRec, ownerId, AcDb::kForRead, false, true));
  if (pRec == nullptr) {
    VLT_REPORT("pRec");
    return 0;
  }
  // An entity may be owned by something other than a block, such as another entity; the cast then
  // gives null and the answer is 0.
  const AcDbBlockTableRecord* block = AcDbBlockTableRecord::cast(pRec);
  if (block == nullptr) return 0;
  const ACHAR* name = block->getName();
  return name != nullptr && vlt::host::compareNoCase(name, L"*Model_Space") == 0 ? 1 : 0;
}

// The database an object works in: its own, else the working one.
using vlt::base::databaseOf;

}  // namespace

// Gives the name of the block that owns the entity, or null when it cannot be found. The result
// points into one static string that the next successful call overwrites, so a caller that needs
// it longer must copy it. A call that returns null leaves the earlier name intact.
const wchar_t* vlt_BlockTable(const AcDbEntity* pEntity) {
  static std::wstring name;
  if (pEntity == nullptr || pEntity->objectId().isNull()) return nullptr;
  AcDbDatabase* db = pEntity->database();
  VLT_ASSERT(pEntity->database());
  if (db == nullptr) return nullptr;
  const AcDbObjectId ownerId = pEntity->ownerId();
  if (ownerId.isNull()) return nullptr;
  VLT_DOZTransactionManager manager(db);
  AcDbObject* owner = nullptr;
  VLT_ASSERT_STATUS(manager.getObject(owner, ownerId, AcDb::kForRead, false, true));
  const AcDbBlockTableRecord* block = AcDbBlockTableRecord::cast(owner);
  if (block == nullptr) return nullptr;
  const ACHAR* text = nullptr;
  VLT_ASSERT_STATUS(block->getName(text));
  if (text == nullptr) return nullptr;
  // The copy outlives the transaction manager, which ends with this call.
  name = text;
  return name.c_str();
}

// The object is looked at in its own drawing, which need not be the working
// one.
int vltInModelSpace(AcDbObjectId objId) {
  // A null id is reported, but the function still goes on to answer 0.
  if (objId.isNull()) VLT_REPORT("objId");
  AcDbDatabase* db = databaseOf(objId);
  if (objId.isNull() || db == nullptr) return 0;
  VLT_DOZTransactionManager manager(db);
  AcDbObject* pObj = nullptr;
  VLT_ASSERT_STATUS(manager.getObject(pObj, objId, AcDb::kForRead, false, true));
  if (pObj == nullptr) {
    VLT_REPORT("pObj");
    return 0;
  }
  return ownerIsModelSpace(manager, pObj->ownerId());
}

// The entity is already open, so only its owner is fetched. An entity without a database of its
// own is looked up in the working one, provided it has an owner at all.
int vltInModelSpace(const AcDbEntity* pEntity) {
  if (pEntity == nullptr) return 0;
  AcDbDatabase* db = pEntity->database();
  if (db == nullptr) db = vlt::base::detail::workingDatabase();
  if (db == nullptr || pEntity->ownerId().isNull()) return 0;
  VLT_DOZTransactionManager manager(db);
  return ownerIsModelSpace(manager, pEntity->ownerId());
}

// Returns 1 once the entity is in the block, with its id in newId. On success the entity has been
// closed, so the caller must reopen it through newId to use it again. On failure it is not closed
// here and remains the caller's to deal with.
int vlt_AddToDatabaseDbx(AcDbEntity* pEntity, AcDbObjectId& newId, AcDbObjectId blockId) {
  AcDbDatabase* db = databaseOf(blockId);
  // Stays null for a null id, a missing database, a failed open or an object that is not a block;
  // all four end in the message at the bottom.
  AcDbBlockTableRecord* block = nullptr;
  if (db != nullptr && !blockId.isNull()) {
    VLT_DOZTransactionManager manager(db);
    AcDbObject* obj = nullptr;
    if (manager.getObject(obj, blockId, AcDb::kForWrite, false, true) == Acad::eOk) {
      block = AcDbBlockTableRecord::cast(obj);
    }
    if (block != nullptr) {
      if (pEntity != nullptr && block->appendAcDbEntity(newId, pEntity) == Acad::eOk) {
        // Appending leaves the entity open, and it would stay locked for others until closed.
        VLT_ASSERT_STATUS(pEntity->close());
        return 1;
      }
      vlt_messageBox(L"Failed to append entity!", MB_OK, 0);
      return 0;
    }
  }
  vlt_messageBox(L"Failed to get block table record!", MB_OK, 0);
  return 0;
}
