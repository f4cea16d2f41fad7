// Transactions.
#include "db/dbtrans.h"

#include "db/dbentity.h"
#include "db/dbsymtb.h"
#include "objects/dbobjectstate.h"

#include <algorithm>
#include <map>

// Public transaction classes that pass their work to TransactionManagerImpl, which keeps the stack
// of running transactions. Opening through the manager goes to the top transaction, which calls
// back into the same implementation with itself as the holder. Objects opened this way stay held
// until the transaction ends or they are taken out of it.
ACRX_NO_CONS_DEFINE_MEMBERS(AcTransaction, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcTransactionManager, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbTransactionManager, AcTransactionManager)

#include "database/dbtransimpl.h"


AcTransaction::AcTransaction(vlt::db::TransactionManagerImpl* manager)
    : mImpl(std::make_unique<vlt::db::TransactionImpl>()) {
  mImpl->manager = manager;
}

AcTransaction::~AcTransaction() = default;

Acad::ErrorStatus AcTransaction::getObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                           bool openOnLockedLayer) {
  // Passing this lets the manager refuse with eNotTopTransaction while a nested transaction is
  // running.
  return mImpl->manager->getObject(this, obj, id, mode, openErased, openOnLockedLayer);
}

Acad::ErrorStatus AcTransaction::getAllObjects(AcArray<AcDbObject*>& objects) {
  objects.setLogicalLength(0);
  for (AcDbObject* obj : mImpl->objects) objects.append(obj);
  return Acad::eOk;
}

int AcTransaction::numOpenedObjects() const { return int(mImpl->objects.size()); }

AcTransactionManager::AcTransactionManager(AcDbDatabase* db)
    : mImpl(std::make_unique<vlt::db::TransactionManagerImpl>(db)) {}
// Transactions still running are ended as by endTransaction, innermost first, not aborted.
AcTransactionManager::~AcTransactionManager() = default;

AcTransaction* AcTransactionManager::startTransaction() { return mImpl->start(); }
Acad::ErrorStatus AcTransactionManager::endTransaction() { return mImpl->end(false); }
// Abort puts back the snapshots taken before each object's first change and marks objects appended
// meanwhile as erased.
Acad::ErrorStatus AcTransactionManager::abortTransaction() { return mImpl->end(true); }
int AcTransactionManager::numActiveTransactions() { return mImpl->depth(); }
AcTransaction* AcTransactionManager::topTransaction() { return mImpl->top(); }

Acad::ErrorStatus AcTransactionManager::getObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                                  bool openErased, bool openOnLockedLayer) {
  // Cleared first, so the caller gets null also when no transaction is running.
  obj = nullptr;
  AcTransaction* t = mImpl->top();
  if (t == nullptr) return Acad::eNotApplicable;
  return t->getObject(obj, id, mode, openErased, openOnLockedLayer);
}

Acad::ErrorStatus AcTransactionManager::addNewlyCreatedDBRObject(AcDbObject* obj, bool add) {
  return mImpl->addNewlyCreated(obj, add);
}

Acad::ErrorStatus AcTransactionManager::getAllObjects(AcArray<AcDbObject*>& objects) {
  // Covers the whole stack, listing an object held at several levels once.
  return mImpl->allObjects(objects);
}
