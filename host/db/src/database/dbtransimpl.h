#pragma once
// The transaction manager of a database.
#include "db/dbtrans.h"
#include "db/dbentity.h"
#include "db/dbsymtb.h"
#include "objects/dbobjectstate.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vlt::db {

struct TransactionImpl {
  TransactionManagerImpl* manager = nullptr;
  std::vector<AcDbObject*> objects;      // held by this transaction, in order of first open
  std::map<AcDbStub*, Snapshot> before;  // states before the first change in this transaction
  std::vector<AcDbStub*> appended;       // objects added while it ran
  // The same objects, to look them up at once however many it holds; a
  // transaction of a few dozen objects (most of them: the drawing of an
  // entity with what it reaches) searches its list instead and fills the
  // set once it holds more.
  static constexpr std::size_t kListed = 64;
  std::unordered_set<const AcDbObject*> held;
  std::unordered_set<const AcDbStub*> added;

  bool holds(const AcDbObject* obj) const {
    if (objects.size() <= kListed) return std::find(objects.begin(), objects.end(), obj) != objects.end();
    return held.count(obj) != 0;
  }
  void hold(AcDbObject* obj) {
    objects.push_back(obj);
    if (objects.size() == kListed + 1) {
      held.insert(objects.begin(), objects.end());
    } else if (objects.size() > kListed) {
      held.insert(obj);
    }
  }
  bool release(AcDbObject* obj) {
    const auto at = std::find(objects.begin(), objects.end(), obj);
    if (at == objects.end()) return false;
    objects.erase(at);
    if (objects.size() < kListed) {
      held.clear();
    } else {
      held.erase(obj);
    }
    return true;
  }
  bool wasAppended(const AcDbStub* stub) const { return added.count(stub) != 0; }
  void append(AcDbStub* stub) {
    if (added.insert(stub).second) appended.push_back(stub);
  }
  // Empty again for the next transaction; false when it grew too large to
  // be kept for one.
  bool clear() {
    if (objects.capacity() > kKeptCapacity || appended.capacity() > kKeptCapacity) return false;
    objects.clear();
    before.clear();
    appended.clear();
    held.clear();
    added.clear();
    return true;
  }
  static constexpr std::size_t kKeptCapacity = 256;
};

class TransactionManagerImpl {
 public:
  explicit TransactionManagerImpl(AcDbDatabase* db) : mDb(db) {}
  ~TransactionManagerImpl() {
    while (!mStack.empty()) end(false);
  }

  // A transaction that ended is kept for the next start, so that the usual
  // short ones (one for each drawing of an entity) allocate nothing.
  AcTransaction* start() {
    if (mSpare.empty()) {
      mStack.emplace_back(new AcTransaction(this));
    } else {
      mStack.push_back(std::move(mSpare.back()));
      mSpare.pop_back();
    }
    return mStack.back().get();
  }

  AcTransaction* top() const { return mStack.empty() ? nullptr : mStack.back().get(); }
  int depth() const { return int(mStack.size()); }

  Acad::ErrorStatus getObject(AcTransaction* t, AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                              bool openErased, bool openOnLockedLayer) {
    obj = nullptr;
    if (t != top()) return Acad::eNotTopTransaction;
    AcDbStub* stub = static_cast<AcDbStub*>(id);
    if (stub == nullptr) return Acad::eNullObjectId;
    if (stub->object == nullptr || (stub->erased && !openErased)) return Acad::ePermanentlyErased;
    AcDbObject* object = stub->object;
    AcDbObject::State& s = ObjectAccess::own(object);
    if (s.writer) return Acad::eWasOpenForWrite;
    const bool write = mode == AcDb::kForWrite;
    if (write && !s.transactionWrite && !openOnLockedLayer && onLockedLayer(object)) return Acad::eOnLockedLayer;
    TransactionImpl& impl = *t->mImpl;
    if (!impl.holds(object)) {
      const Acad::ErrorStatus es = ObjectAccess::transactionHold(object, write);
      if (es != Acad::eOk) return es;
      impl.hold(object);
    } else if (write && !s.transactionWrite) {
      ObjectAccess::setTransactionWrite(object);
    }
    obj = object;
    return Acad::eOk;
  }

  void recordForAbort(AcDbObject* obj) {
    if (mStack.empty()) return;
    AcDbStub* stub = ObjectAccess::stub(obj);
    TransactionImpl& impl = *mStack.back()->mImpl;
    if (impl.before.count(stub) != 0) return;
    if (impl.wasAppended(stub)) return;
    Snapshot snapshot;
    if (takeSnapshot(obj, AcDb::kUndoFiler, snapshot) == Acad::eOk) impl.before.emplace(stub, std::move(snapshot));
  }

  void recordAppended(AcDbObject* obj) {
    if (mStack.empty()) return;
    mStack.back()->mImpl->append(ObjectAccess::stub(obj));
  }

  Acad::ErrorStatus addNewlyCreated(AcDbObject* obj, bool add) {
    if (mStack.empty()) return Acad::eNotApplicable;
    if (obj == nullptr || obj->database() != mDb) return Acad::eInvalidInput;
    TransactionImpl& impl = *mStack.back()->mImpl;
    AcDbObject::State& s = ObjectAccess::own(obj);
    if (add) {
      if (impl.holds(obj)) return Acad::eOk;
      // The transaction takes over the caller's write open.
      const bool write = s.writer || s.transactionWrite;
      if (s.writer) s.writer = false;
      ObjectAccess::transactionHold(obj, write);
      impl.hold(obj);
    } else {
      if (!impl.release(obj)) return Acad::eKeyNotFound;
      ObjectAccess::transactionRelease(obj);
    }
    return Acad::eOk;
  }

  Acad::ErrorStatus end(bool abort) {
    if (mStack.empty()) return Acad::eNotApplicable;
    std::unique_ptr<AcTransaction> t = std::move(mStack.back());
    mStack.pop_back();
    TransactionImpl& impl = *t->mImpl;
    if (abort) {
      for (auto& [stub, snapshot] : impl.before) {
        if (stub->object == nullptr) continue;
        restoreSnapshot(stub->object, AcDb::kUndoFiler, snapshot);
        if (stub->erased != snapshot.erased) {
          FilingScope scope(stub->object);
          ObjectAccess::callSubErase(stub->object, snapshot.erased);
          stub->erased = snapshot.erased;
        }
        ObjectAccess::own(stub->object).modified = false;
      }
      for (AcDbStub* stub : impl.appended) {
        if (stub->object == nullptr) continue;
        stub->erased = true;
        ObjectAccess::own(stub->object).modified = false;
      }
    } else if (!mStack.empty()) {
      // What the outer transaction must restore on its abort.
      TransactionImpl& outer = *mStack.back()->mImpl;
      for (auto& [stub, snapshot] : impl.before) {
        if (outer.before.count(stub) == 0 && !outer.wasAppended(stub)) outer.before.emplace(stub, std::move(snapshot));
      }
      for (AcDbStub* stub : impl.appended) outer.append(stub);
    }
    // Objects go in ascending id order (the transaction is off the stack:
    // nothing opens through it while they go).
    const auto byId = [](const AcDbObject* a, const AcDbObject* b) { return a->objectId() < b->objectId(); };
    if (!std::is_sorted(impl.objects.begin(), impl.objects.end(), byId)) {
      if (impl.objects.size() <= kSortedInPlace) {
        std::sort(impl.objects.begin(), impl.objects.end(), byId);
      } else {
        // Many objects: each one's id taken once, rather than through its
        // state at every comparison (memory far apart).
        std::vector<std::pair<AcDbObjectId, AcDbObject*>> keyed;
        keyed.reserve(impl.objects.size());
        for (AcDbObject* obj : impl.objects) keyed.emplace_back(obj->objectId(), obj);
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) impl.objects[i] = keyed[i].second;
      }
    }
    for (AcDbObject* obj : impl.objects) ObjectAccess::transactionRelease(obj);
    if (mSpare.size() < kSpares && impl.clear()) mSpare.push_back(std::move(t));
    return Acad::eOk;
  }

  Acad::ErrorStatus allObjects(AcArray<AcDbObject*>& out) const {
    out.setLogicalLength(0);
    for (const auto& t : mStack) {
      for (AcDbObject* obj : t->mImpl->objects) {
        if (!out.contains(obj)) out.append(obj);
      }
    }
    return Acad::eOk;
  }

 private:
  static bool onLockedLayer(const AcDbObject* obj) {
    const AcDbEntity* ent = AcDbEntity::cast(obj);
    if (ent == nullptr) return false;
    AcDbObjectId layerId;
    {
      FilingScope scope(const_cast<AcDbEntity*>(ent));
      layerId = ent->layerId();
    }
    AcDbStub* ls = static_cast<AcDbStub*>(layerId);
    AcDbLayerTableRecord* layer = ls == nullptr ? nullptr : AcDbLayerTableRecord::cast(ls->object);
    if (layer == nullptr) return false;
    FilingScope scope(layer);
    return layer->isLocked();
  }

  static constexpr std::size_t kSpares = 4;
  static constexpr std::size_t kSortedInPlace = 64;
  AcDbDatabase* mDb;
  std::vector<std::unique_ptr<AcTransaction>> mStack;
  std::vector<std::unique_ptr<AcTransaction>> mSpare;  // ended, empty, for the next starts
};

}  // namespace vlt::db
