#pragma once
// Scoped database access. A VLT_DOZTransactionManager is made on the stack;
// objects are opened through its getObject, and when the last manager that
// works on an open context goes out of scope, everything opened through it is
// committed (host transaction ended) or closed. Each drawing keeps a stack of
// contexts: managers made while another manager of the same drawing is alive
// share its context where they can, so nested code sees the same open
// objects. While a drawing is saved, or while the host runs UNDO or REDO,
// objects are opened directly instead of through host transactions.
//
//   VLT_DOZTransactionManager tm(db);
//   AcDbObject* obj = nullptr;
//   if (tm.getObject(obj, id, AcDb::kForWrite) == Acad::eOk) ...;
//
// Transactions are always ended, never aborted.
#include "core/acad_status.h"
#include "db/dbid.h"
#include "db/dbmain.h"
#include "vltbase/docdata.h"

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <set>

class AcDbDatabase;
class AcTransaction;
class AcTransactionManager;
class VLT_CSimpleDocLock2ARX;
class VLT_DOZTransactionManager;

// A context on the stack of a drawing: objects are opened in it until it is
// popped. It remembers the layers it unlocked to reach an object and locks
// them again when it ends.
class TransactionContextBase {
 public:
  TransactionContextBase(VLT_DOZTransactionManager* creator, AcDbDatabase* db)
      : m_creator(creator), m_db(db) {}
  virtual ~TransactionContextBase();  // locks the unlocked layers again
  TransactionContextBase(const TransactionContextBase&) = delete;
  TransactionContextBase& operator=(const TransactionContextBase&) = delete;

  virtual Acad::ErrorStatus getObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                      bool openErased) = 0;

  // getObject, and when the object lies on a locked layer and unlockLayer is
  // set: the layer is unlocked through `caller` (the manager asking, which
  // is alive; the context's creator may have ended), remembered, and the
  // object opened once more.
  Acad::ErrorStatus getObjectUnlocking(VLT_DOZTransactionManager& caller, AcDbObject*& obj,
                                       AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                       bool unlockLayer);

  // The manager that pushed the context; null once it has ended.
  VLT_DOZTransactionManager* creator() const { return m_creator; }
  void creatorEnded() { m_creator = nullptr; }
  AcDbDatabase* database() const { return m_db; }
  const std::set<AcDbObjectId>& unlockedLayers() const { return m_unlockedLayers; }

 private:
  VLT_DOZTransactionManager* m_creator;
  AcDbDatabase* m_db;
  std::set<AcDbObjectId> m_unlockedLayers;
};

// Opens objects in a host transaction started with the context and ended
// with it.
class TransactionBasedContext : public TransactionContextBase {
 public:
  // Throws std::runtime_error when the host starts no transaction.
  TransactionBasedContext(VLT_DOZTransactionManager* creator, AcDbDatabase* db);
  ~TransactionBasedContext() override;
  Acad::ErrorStatus getObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                              bool openErased) override;

  AcTransaction* transaction() const { return m_transaction; }

 private:
  AcTransactionManager* m_acadTransactionMgr;
  AcTransaction* m_transaction = nullptr;
  bool m_writeDuringUndo = false;
};

// Opens objects directly, once each, and closes them (in ascending id order)
// when it ends.
class OpenCloseContext : public TransactionContextBase {
 public:
  using TransactionContextBase::TransactionContextBase;
  ~OpenCloseContext() override;
  Acad::ErrorStatus getObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                              bool openErased) override;

  std::size_t numOpenedObjects() const { return m_objects.size(); }

 private:
  std::map<AcDbObjectId, AcDbObject*> m_objects;
};

class VLT_DOZTransactionManager {
 public:
  struct DbData {
    std::deque<std::shared_ptr<TransactionContextBase>> contextStack;  // top at the back
    bool undoRedoActive = false;
    bool transactionsAllowed = true;
  };

  // On db (the working database when null). A manager shares the context on
  // top of the drawing's stack when it can; with forceNewTransaction it
  // starts a nested transaction (while transactions are in use). Throws
  // std::runtime_error without a database or when the host refuses a
  // transaction.
  explicit VLT_DOZTransactionManager(AcDbDatabase* db = nullptr, bool forceNewTransaction = false);
  ~VLT_DOZTransactionManager();
  VLT_DOZTransactionManager(const VLT_DOZTransactionManager&) = delete;
  VLT_DOZTransactionManager& operator=(const VLT_DOZTransactionManager&) = delete;

  // obj is null unless eOk. eNullObjectId for a null id; eNotApplicable when
  // the context this manager shared has ended. With unlockLayer, an entity
  // on a locked layer is opened for write by unlocking the layer until the
  // context ends.
  Acad::ErrorStatus getObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                              bool openErased = false, bool unlockLayer = true);

  AcDbDatabase* db() const { return m_db; }
  // The manager stands where a pointer to it is expected.
  VLT_DOZTransactionManager* operator->() { return this; }
  VLT_DOZTransactionManager& operator*() { return *this; }
  operator const VLT_DOZTransactionManager*() const { return this; }

  // The context this manager works on; null once it has ended.
  std::shared_ptr<TransactionContextBase> context() const { return m_context.lock(); }
  bool pushedContext() const { return m_pushed; }

  // The objects asked of managers on this thread so far (getObject calls;
  // a count for tests of how much a piece of work opens).
  static std::size_t objectsAsked();

  // UNDO or REDO running in the working database (false without one).
  static bool getUndoRedoActive();
  // The editor application reports the command that runs (null: none).
  static void setUndoRedoActiveFlag(const wchar_t* cmdStr);
  // The flag of `db`, of the working database when db is null.
  static bool getTransactionsAllowed(AcDbDatabase* db = nullptr);
  static void setTransactionsAllowed(bool allowed, AcDbDatabase* db = nullptr);

  static VLT_CDocData<DbData> ms_mdiData;
  // Contexts whose creators ended while they were not on top of their stack.
  static std::set<std::shared_ptr<TransactionContextBase>> s_pendingContexts;

 private:
  AcDbDatabase* m_db = nullptr;
  std::weak_ptr<TransactionContextBase> m_context;
  // The same context while m_context has not expired: asking through it
  // takes no reference count (contexts live on one thread).
  TransactionContextBase* m_contextPtr = nullptr;
  bool m_pushed = false;
};

// Sets the transactions-allowed flag of the working database for its scope
// and puts the old value back, on that same database, when it ends.
class VLT_OverrideTransactionManagerMethod {
 public:
  explicit VLT_OverrideTransactionManagerMethod(bool allowed);
  ~VLT_OverrideTransactionManagerMethod();
  VLT_OverrideTransactionManagerMethod(const VLT_OverrideTransactionManagerMethod&) = delete;
  VLT_OverrideTransactionManagerMethod& operator=(const VLT_OverrideTransactionManagerMethod&) =
      delete;

 private:
  AcDbDatabase* m_db;
  bool m_bOld;
};

// Unlocks the layer of the entity `id` (opened for read through the
// manager); the layer's id, null when nothing was unlocked. Without a
// manager a local one on the object's database is used.
AcDbObjectId vltUnlockObjLayer(VLT_DOZTransactionManager& manager, AcDbObjectId id,
                               bool openErased);
AcDbObjectId vltUnlockObjLayer(AcDbObjectId id, bool openErased);
// Locks the layer, opened for write through the manager (committed with its
// context). Without a manager a local one on the layer's database is used.
void vltLockLayer(VLT_DOZTransactionManager& manager, AcDbObjectId layerId);
void vltLockLayer(AcDbObjectId layerId);

// Where the editor application registers its document extension (document
// locks, maximized viewport, units, region containment); null in a host
// without it.
class VLT_CProtExtBase {
 public:
  static VLT_CSimpleDocLock2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CSimpleDocLock2ARX* protExt) { ms_pProtExt = protExt; }

 private:
  static VLT_CSimpleDocLock2ARX* ms_pProtExt;
};
