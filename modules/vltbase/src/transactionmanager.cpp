// The scoped manager: the context stack of each drawing and its switches.
#include "vltbase/transactionmanager.h"

#include "db/dbdatabase.h"
#include "db/dbtrans.h"
#include "vlt_assert/report.h"

#include <cstring>
#include <stdexcept>

// Gives each drawing a stack of contexts and opens objects through them. A manager's constructor
// either pushes a context or shares the one on top: a transaction in normal work, plain open and
// close while UNDO or REDO runs or transactions are switched off. getObject hands its requests to
// that context, and the destructor takes off only what its own constructor pushed. Managers are
// meant to end in reverse order of construction; a context whose manager ends too early waits in a
// set until it is on top.
VLT_CDocData<VLT_DOZTransactionManager::DbData> VLT_DOZTransactionManager::ms_mdiData;
// Unlike the stacks, this is one set for all drawings. It shares ownership of the waiting
// contexts.
std::set<std::shared_ptr<TransactionContextBase>> VLT_DOZTransactionManager::s_pendingContexts;
VLT_CSimpleDocLock2ARX* VLT_CProtExtBase::ms_pProtExt = nullptr;

namespace {

thread_local std::size_t g_objectsAsked = 0;

bool hasActiveTransactions(AcDbDatabase* db) {
  AcTransactionManager* tm = db != nullptr ? db->transactionManager() : nullptr;
  return tm != nullptr && tm->numActiveTransactions() != 0;
}

}  // namespace

VLT_DOZTransactionManager::VLT_DOZTransactionManager(AcDbDatabase* db, bool forceNewTransaction)
    : m_db(db != nullptr ? db : vlt::base::detail::workingDatabase()) {
  if (m_db == nullptr) {
    VLT_REPORT("0");
    throw std::runtime_error("Failed to determine current AcDbDatabase.");
  }
  DbData& d = ms_mdiData.get(m_db);
  if (!d.undoRedoActive && d.transactionsAllowed) {
    // The last test matters when the stack still has a context but the host has no transaction
    // running: sharing that context would give nothing to open objects with.
    if (forceNewTransaction || d.contextStack.empty() || !hasActiveTransactions(m_db)) {
      // Throws before anything is pushed when the host refuses.
      auto context = std::make_shared<TransactionBasedContext>(this, m_db);
      d.contextStack.push_back(std::move(context));
      m_pushed = true;
    }
  } else if (d.contextStack.empty() ||
             dynamic_cast<OpenCloseContext*>(d.contextStack.back().get()) == nullptr) {
    // An open-and-close context already on top is shared even with `forceNewTransaction`, which
    // counts only where transactions may be used.
    d.contextStack.push_back(std::make_shared<OpenCloseContext>(this, m_db));
    m_pushed = true;
  }
  // The weak pointer tells whether the context still exists; the bare one is used for the call
  // itself.
  m_context = d.contextStack.back();
  m_contextPtr = d.contextStack.back().get();
}

VLT_DOZTransactionManager::~VLT_DOZTransactionManager() {
  DbData& d = ms_mdiData.get(m_db);
  if (d.contextStack.empty()) VLT_REPORT("!mdiData.contextStack.empty()");
  // A manager that shared another's context leaves the stack as it is.
  if (m_pushed) {
    if (std::shared_ptr<TransactionContextBase> own = m_context.lock()) {
      own->creatorEnded();
      if (!d.contextStack.empty() && d.contextStack.back() == own) {
        // This drops only the stack's share. The context ends with `own` at the close of the
        // block, when the stack no longer lists it and before the loop below looks at the new top.
        d.contextStack.pop_back();
      } else {
        VLT_REPORT("0");
        s_pendingContexts.insert(std::move(own));
      }
    }
  }
  // Contexts that waited for the ones above them.
  while (!s_pendingContexts.empty() && !d.contextStack.empty()) {
    // Example: A lies below B and A's manager ends first, so A is put in the set but stays on the
    // stack. When B's manager ends, B is popped above, A becomes the top, is found here and ended.
    auto it = s_pendingContexts.find(d.contextStack.back());
    if (it == s_pendingContexts.end()) break;
    // Held locally so that stack and set are both up to date before the context's destructor runs.
    std::shared_ptr<TransactionContextBase> done = std::move(d.contextStack.back());
    d.contextStack.pop_back();
    s_pendingContexts.erase(it);
    done.reset();  // ends its transaction or closes its objects
  }
  m_context.reset();
  m_contextPtr = nullptr;
}

Acad::ErrorStatus VLT_DOZTransactionManager::getObject(AcDbObject*& obj, AcDbObjectId id,
                                                       AcDb::OpenMode mode, bool openErased,
                                                       bool unlockLayer) {
  // Counts requests, not successes, and per thread. A write on a locked layer counts twice: once
  // for the request and once for the read inside vltUnlockObjLayer; the second attempt goes
  // straight to the context and is not counted.
  ++g_objectsAsked;
  obj = nullptr;
  if (id.isNull()) {
    VLT_REPORT("0");
    return Acad::eNullObjectId;
  }
  // A context ends only when a manager's scope ends, never while it opens an
  // object, so the pointer stays good for the call.
  if (m_context.expired()) {
    VLT_REPORT("0");
    return Acad::eNotApplicable;
  }
  return m_contextPtr->getObjectUnlocking(*this, obj, id, mode, openErased, unlockLayer);
}

std::size_t VLT_DOZTransactionManager::objectsAsked() { return g_objectsAsked; }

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

void VLT_DOZTransactionManager::setUndoRedoActiveFlag(const wchar_t* cmdStr) {
  VLT_ASSERT(!cmdStr || cmdStr[0] != L'#');
  AcDbDatabase* working = vlt::base::detail::workingDatabase();
  if (working == nullptr) return;
  bool active = false;
  if (cmdStr != nullptr) {
    // Whole names in exact case are compared. "U" sets the flag; "LINE" or a null pointer clears
    // it.
    for (const wchar_t* name : {L"UNDO", L"MREDO", L"U", L"REDO"}) {
      if (std::wcscmp(cmdStr, name) == 0) active = true;
    }
  }
  DbData& d = ms_mdiData.get(working);
  const bool old = d.undoRedoActive;
  d.undoRedoActive = active;
  // Contexts already on the stack were chosen under the old value, so a change with transactions
  // running is reported; the flag is changed all the same.
  if (active != old && hasActiveTransactions(working)) {
    VLT_REPORT(
        "bUndoRedoActive == bUndoRedoActiveOld || "
        "!acdbCurDwg()->transactionManager()->numActiveTransactions()");
  }
}

// Overrides may be nested, as each keeps the value it found, provided they end in reverse order.
VLT_OverrideTransactionManagerMethod::VLT_OverrideTransactionManagerMethod(bool allowed)
    : m_db(vlt::base::detail::workingDatabase()),
      m_bOld(m_db == nullptr || VLT_DOZTransactionManager::getTransactionsAllowed(m_db)) {
  if (m_db != nullptr) VLT_DOZTransactionManager::setTransactionsAllowed(allowed, m_db);
}

// The database that was working at construction gets its value back, even
// when another drawing became the working one meanwhile.
VLT_OverrideTransactionManagerMethod::~VLT_OverrideTransactionManagerMethod() {
  if (m_db != nullptr) VLT_DOZTransactionManager::setTransactionsAllowed(m_bOld, m_db);
}
