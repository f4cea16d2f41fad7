#pragma once
// The private state of AcDbObject. An object gets it at its first need: on
// placing it in a database, or when a value of it is set that a new state
// does not hold already (an owner, reactors, extended data, an open). An
// entity nested in another's record, or a copy made for a moment, mostly
// never needs one.
#include "database/dbinternal.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct AcDbObject::State {
  // What most objects never have lies apart, made at its first change.
  struct Lists {
    std::vector<AcDbObjectId> persistentReactors;
    std::vector<AcDbObjectReactor*> reactors;
    vlt::db::ResItems xdata;
    AcDbObjectId extDict;
  };

  AcDbStub* stub = nullptr;
  AcDbObjectId owner;
  std::unique_ptr<Lists> lists;
  // The undo step in which the state was recorded (0: none).
  Adesk::UInt64 undoStamp = 0;

  // Opens through acdbOpenObject and close().
  int readers = 0;
  int notifiers = 0;
  // Holds by transactions (any number of nested ones count once), host
  // filing in progress (reading a drawing, undo, copies) and upgrades from
  // notify (write-enabled; changes are recorded as for a writer): each as
  // deep as calls nest.
  std::int16_t transactionHolds = 0;
  std::int16_t filing = 0;
  std::int16_t upgraded = 0;
  bool writer : 1 = false;
  bool transactionWrite : 1 = false;

  // Placed by a drawing read and not yet closed: the reader's write open
  // counts as host filing, so that the object's own code may open it.
  bool loading : 1 = false;
  bool loaderHeld : 1 = false;

  bool isNew : 1 = false;
  bool modified : 1 = false;        // changed since the write open began
  bool openedForModifySent : 1 = false;
  bool modifiedXData : 1 = false;
  bool eraseToggled : 1 = false;
  bool undoDisabled : 1 = false;
  bool notifying : 1 = false;
  bool undoing : 1 = false;
  // References of a clone not yet translated (setAcDbObjectIdsInFlux).
  bool idsInFlux : 1 = false;
  // Changed while the host files it: its owners' counts are raised once
  // the filing ends (see noteChange).
  bool changedWhileFiling : 1 = false;

  // What an object without a state reads: a new state's values.
  static const State& none();

  // Nearly every object has one: they come from a pool of their own size
  // (the flags above are bits and the nesting counts short, so that a state
  // takes 48 bytes).
  static void* operator new(std::size_t size);
  static void operator delete(void* state, std::size_t size) noexcept;

  const std::vector<AcDbObjectId>& persistentReactors() const { return view().persistentReactors; }
  const std::vector<AcDbObjectReactor*>& reactors() const { return view().reactors; }
  const vlt::db::ResItems& xdata() const { return view().xdata; }
  AcDbObjectId extDict() const { return view().extDict; }
  std::vector<AcDbObjectId>& editPersistentReactors() { return edit().persistentReactors; }
  std::vector<AcDbObjectReactor*>& editReactors() { return edit().reactors; }
  vlt::db::ResItems& editXdata() { return edit().xdata; }
  void setPersistentReactors(std::vector<AcDbObjectId> ids) {
    if (!ids.empty() || lists) editPersistentReactors() = std::move(ids);
    trim();
  }
  void setXdata(vlt::db::ResItems items) {
    if (!items.empty() || lists) editXdata() = std::move(items);
    trim();
  }
  void setExtDict(AcDbObjectId id) {
    if (!id.isNull() || lists) edit().extDict = id;
    trim();
  }
  // Drops the lists once all are empty.
  void trim() {
    if (lists && lists->persistentReactors.empty() && lists->reactors.empty() && lists->xdata.empty() &&
        lists->extDict.isNull())
      lists.reset();
  }

 private:
  const Lists& view() const {
    static const Lists none;
    return lists ? *lists : none;
  }
  Lists& edit() {
    if (!lists) lists = std::make_unique<Lists>();
    return *lists;
  }
};

namespace vlt::db {
// Made before any object: set at compile time.
inline constinit const AcDbObject::State kNoState{};
}  // namespace vlt::db

inline const AcDbObject::State& AcDbObject::State::none() { return vlt::db::kNoState; }

namespace vlt::db {

inline const AcDbObject::State& ObjectAccess::view(const AcDbObject* obj) {
  return obj->mState ? *obj->mState : AcDbObject::State::none();
}

inline AcDbObject::State& ObjectAccess::own(const AcDbObject* obj) {
  // The state is the object's bookkeeping, not its value: a const object
  // (a reactor added to it) may make it.
  auto& state = const_cast<AcDbObject*>(obj)->mState;
  if (!state) state = std::make_unique<AcDbObject::State>();
  return *state;
}

}  // namespace vlt::db
