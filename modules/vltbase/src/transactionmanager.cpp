#include "vltbase/transactionmanager.h"

VLT_CDocData<VLT_DOZTransactionManager::DbData> VLT_DOZTransactionManager::ms_mdiData;

bool VLT_DOZTransactionManager::getTransactionsAllowed(AcDbDatabase* db) {
  return ms_mdiData.get(db).transactionsAllowed;
}

void VLT_DOZTransactionManager::setTransactionsAllowed(bool allowed, AcDbDatabase* db) {
  ms_mdiData.get(db).transactionsAllowed = allowed;
}

bool VLT_DOZTransactionManager::getUndoRedoActive() {
  if (vlt::base::detail::workingDatabase() == nullptr) return false;
  return ms_mdiData.get().undoRedoActive;
}
