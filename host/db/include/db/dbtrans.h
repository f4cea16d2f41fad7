#pragma once
// Transactions: groups of opened objects that are closed together when the
// transaction ends, or restored when it is aborted. Transactions nest; only
// the top (innermost) one opens objects.
#include "core/acarray.h"
#include "db/dbmain.h"

#include <memory>
#include <vector>

class AcDbDatabase;
class AcTransactionManager;

namespace vlt::db {
struct TransactionImpl;
class TransactionManagerImpl;
}  // namespace vlt::db

class AcTransaction : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcTransaction);
  ~AcTransaction() override;

  // Opens an object in this transaction: 251 when this is not the top
  // transaction. An object opened before in this or an outer transaction
  // is given again (upgraded for write when asked). Opening for write an
  // entity on a locked layer gives 87 unless openOnLockedLayer.
  virtual Acad::ErrorStatus getObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                      bool openErased = false, bool openOnLockedLayer = false);
  virtual Acad::ErrorStatus getAllObjects(AcArray<AcDbObject*>& objects);
  int numOpenedObjects() const;

 private:
  friend class vlt::db::TransactionManagerImpl;
  explicit AcTransaction(vlt::db::TransactionManagerImpl* manager);
  std::unique_ptr<vlt::db::TransactionImpl> mImpl;
};

class AcTransactionManager : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcTransactionManager);
  ~AcTransactionManager() override;

  virtual AcTransaction* startTransaction();
  // Ends the top transaction: its objects that no outer transaction holds
  // are closed (and their reactors told); the others stay with the outer one.
  virtual Acad::ErrorStatus endTransaction();
  // Aborts the top transaction: objects it changed get their state back,
  // objects it added are erased.
  virtual Acad::ErrorStatus abortTransaction();
  virtual int numActiveTransactions();
  virtual AcTransaction* topTransaction();
  // Opens through the top transaction; eNoActiveTransactions-like 2 without one.
  virtual Acad::ErrorStatus getObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                      bool openErased = false, bool openOnLockedLayer = false);
  // Puts an object added to the database while a transaction runs into the
  // top transaction, so that it is closed when the transaction ends.
  virtual Acad::ErrorStatus addNewlyCreatedDBRObject(AcDbObject* obj, bool add = true);
  virtual Acad::ErrorStatus getAllObjects(AcArray<AcDbObject*>& objects);

  vlt::db::TransactionManagerImpl& impl() const { return *mImpl; }

 protected:
  explicit AcTransactionManager(AcDbDatabase* db);

 private:
  std::unique_ptr<vlt::db::TransactionManagerImpl> mImpl;
};

class AcDbTransactionManager : public AcTransactionManager {
 public:
  ACRX_DECLARE_MEMBERS(AcDbTransactionManager);
  explicit AcDbTransactionManager(AcDbDatabase* db) : AcTransactionManager(db) {}
};
