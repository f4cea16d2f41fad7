#pragma once
// Internal state of databases and objects, shared by the sources of the
// database library (the drawing files use it too).
#include "db/dbdatabase.h"
#include "db/dbheadervar.h"
#include "db/dblineweight.h"
#include "db/dbmain.h"
#include "db/binarydwgfiler.h"
#include "db/dbreadfindings.h"
#include "db/dbresitem.h"
#include "database/handletable.h"

#include <array>
#include <boost/container/deque.hpp>
#include <boost/container/options.hpp>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

class AcDbObjectReactor;
class AcDbDatabaseReactor;
class AcDbTransactionManager;
class AcDbObjectContextManager;

// The slot of one handle: what an AcDbObjectId points at. Slots live as
// long as their database.
class AcDbStub {
 public:
  AcDbDatabase* database = nullptr;
  AcDbHandle handle;
  AcDbObject* object = nullptr;  // owned by the database; null for a forward reference
  bool erased = false;
  // On its database's list of objects that may be open for write (see
  // DatabaseImpl::writable).
  bool listedWritable = false;
  // The slot's change count (db/dbchanges.h; raised through noteChange).
  std::uint32_t changes = 0;
};

namespace vlt::host {
class KeptGraphics;
}

namespace vlt::db {

// Short names the host's sources use for some statuses.
namespace status {
inline constexpr Acad::ErrorStatus kDuplicateKey = Acad::eDuplicateKey;
inline constexpr Acad::ErrorStatus kAlreadyInDb = Acad::eAlreadyInDb;
inline constexpr Acad::ErrorStatus kWrongDatabase = Acad::eWrongDatabase;
inline constexpr Acad::ErrorStatus kNotOpenForWrite = Acad::eNotOpenForWrite;
inline constexpr Acad::ErrorStatus kHandleInUse = Acad::eHandleInUse;
inline constexpr Acad::ErrorStatus kFileNotFound = Acad::eFileNotFound;
inline constexpr Acad::ErrorStatus kWasOpenForRead = Acad::eWasOpenForRead;
inline constexpr Acad::ErrorStatus kDuplicateRecordName = Acad::eDuplicateRecordName;
inline constexpr Acad::ErrorStatus kSelfReference = Acad::eSelfReference;
inline constexpr Acad::ErrorStatus kWasNotOpenForWrite = Acad::eWasNotOpenForWrite;
inline constexpr Acad::ErrorStatus kWasNotErased = Acad::eWasNotErased;
}  // namespace status

class UndoManager;

// Raises the change count of a slot and of its owners' up the ownership
// (bounded, and within the slot's database).
void noteChange(AcDbStub* stub);
// The same for an object, whose owners wait, while the host files it,
// until the filing ends (a read checks for write at every field).
void noteChange(AcDbObject* obj);
// Ends the host's filing of an object that changed meanwhile.
void noteFilingEnd(AcDbObject* obj);
// A slot whose object is no longer open for write in any way: the last one
// listed open for write leaves the list at once (a drawing's read holds each
// object it places for a moment, and would list every object of the drawing
// until the counts next look).
inline void noteClosed(AcDbStub* stub);
// Whether no object of the database but `self`'s (null: none) is open for
// write in any way; false also when too many are listed to look at.
bool nothingElseOpenForWrite(DatabaseImpl& d, const AcDbStub* self);

// The largest handle, which no object takes (see DatabaseImpl::newStub).
inline constexpr Adesk::UInt64 kLastHandle = ~Adesk::UInt64{0};

class DatabaseImpl {
 public:
  explicit DatabaseImpl(AcDbDatabase* self);
  ~DatabaseImpl();

  // A new slot for a handle (seed moves past it); null when in use.
  AcDbStub* newStub(Adesk::UInt64 handle);
  AcDbStub* stubOf(Adesk::UInt64 handle) const;
  // Places an object in a new slot with the next handle.
  AcDbStub* place(AcDbObject* obj);
  void deleteAllObjects();
  void fireObjectAppended(const AcDbObject* obj);
  void fireObjectErased(const AcDbObject* obj, bool erasing);
  void fireObjectModified(const AcDbObject* obj);
  void fireObjectOpenedForModify(const AcDbObject* obj);

  AcDbDatabase* self;
  // Tells this database apart from every other of the process.
  const std::uint64_t serial;
  // Changes of any of its objects (see noteChange).
  std::uint64_t objectChanges = 0;
  // The slots whose objects were opened for write since they were last
  // found closed: each object open for write is on it (noteChange puts it
  // there), a closed one leaves it when the change counts next look.
  std::vector<AcDbStub*> writable;
  // The slots in blocks of 512 (16 KiB; std::deque's 16 made one
  // allocation for every 16 objects of a drawing read).
  boost::container::deque<AcDbStub, void, boost::container::deque_options_t<boost::container::block_size<512u>>>
      stubs;
  HandleTable byHandle;
  Adesk::UInt64 seed = 1;
  // Asked once, before the next object is placed with a handle of the
  // seed's (a reader that has not yet seen every handle of its file).
  std::function<void()> beforePlacing;
  HeaderVariables header;
  std::unique_ptr<AcDbTransactionManager> transactions;
  std::unique_ptr<AcDbObjectContextManager> contexts;
  std::unique_ptr<UndoManager> undo;
  std::vector<AcDbDatabaseReactor*> reactors;
  bool undoRecordingDisabled = false;
  bool destroying = false;
  std::wstring fileName;
  std::wstring originalFileName;
  std::vector<ReadFinding> readFindings;
  // The handles a DXF file gave groups that are no objects here (a block's
  // BLOCK and ENDBLK, the SEQEND after a reference's attributes), by owner
  // handle and group name. Their slots stay reserved, and writing DXF again
  // gives those groups the same handles.
  std::map<std::pair<Adesk::UInt64, std::wstring>, Adesk::UInt64> dxfGroupHandles;

  AcDbObjectId blockTable, layerTable, textStyleTable, linetypeTable, viewTable, ucsTable, viewportTable,
      regAppTable, dimStyleTable, namedObjects;
  AcDbObjectId modelSpace, paperSpace, layerZero, byLayer, byBlock, continuous;
  // The attaching drawing's block when this drawing was read as its
  // external reference.
  AcDbObjectId xrefBlock;
  void* thumbnail = nullptr;
  // Objects added, changed or erased so far (each counts once or more).
  std::uint64_t changes = 0;
  // The entities queued to be drawn anew at the next regeneration.
  std::vector<AcDbObjectId> regenQueue;
  // The custom entities' graphics of the file the drawing was read from,
  // while they stand for it.
  std::shared_ptr<vlt::host::KeptGraphics> keptGraphics;
  // The record the layer table [0] and the linetype table [1] last gave for
  // a name (an entity's DXF read looks its layer and linetype up by name):
  // given again while the table's and the record's change counts stand (see
  // AcDbEntity::dxfInFields).
  struct RecordByName {
    const AcDbStub* table = nullptr;
    std::uint32_t changes = 0;        // the table's
    std::uint32_t recordChanges = 0;  // the record's
    std::wstring name;
    AcDbObjectId record;
  };
  std::array<RecordByName, 2> recordsByName;
};

inline void noteClosed(AcDbStub* stub) {
  // A listed slot is in its database's list.
  if (!stub->listedWritable) return;
  std::vector<AcDbStub*>& list = stub->database->impl().writable;
  if (list.back() != stub) return;
  stub->listedWritable = false;
  list.pop_back();
}

// Every live database (for checks of old ids).
std::vector<DatabaseImpl*>& liveDatabases();

// Access to the private state of objects.
struct ObjectAccess {
  // An object's bookkeeping is made at its first need (objects outside a
  // database mostly never need it): view() reads what a new object's holds
  // until then, own() makes it (objects/dbobjectstate.h).
  static const AcDbObject::State& view(const AcDbObject* obj);
  static AcDbObject::State& own(const AcDbObject* obj);
  // The bookkeeping as it stands, null before it is made (for prefetches).
  static const AcDbObject::State* held(const AcDbObject* obj) { return obj->mState.get(); }
  static AcDbStub* stub(const AcDbObject* obj);
  static void setStub(AcDbObject* obj, AcDbStub* stub);
  static void setOwnerDirect(AcDbObject* obj, AcDbObjectId owner);
  // Opens an object already looked up (rules of acdbOpenObject).
  static Acad::ErrorStatus open(AcDbObject* obj, AcDb::OpenMode mode, bool openOnLockedLayer);
  static void setNew(AcDbObject* obj, bool isNew);
  // Host filing (reading a drawing, undo): write-enabled without an open.
  static void beginFiling(AcDbObject* obj);
  static void endFiling(AcDbObject* obj);
  // Transactions hold objects apart from the open/close counts.
  static Acad::ErrorStatus transactionHold(AcDbObject* obj, bool write);
  static void transactionRelease(AcDbObject* obj);
  static bool transactionHeld(const AcDbObject* obj);
  static bool transactionWrite(const AcDbObject* obj);
  static void setTransactionWrite(AcDbObject* obj);
  static ResItems& xdata(AcDbObject* obj);
  static const ResItems& xdata(const AcDbObject* obj);
  static void setErasedDirect(AcDbObject* obj, bool erased);
  static Acad::ErrorStatus callSubErase(AcDbObject* obj, bool erasing);
  static Acad::ErrorStatus callSubDeepClone(const AcDbObject* obj, AcDbObject* owner, AcDbObject*& clone,
                                            AcDbIdMapping& map, bool isPrimary);
  static Acad::ErrorStatus callSubWblockClone(const AcDbObject* obj, AcRxObject* owner, AcDbObject*& clone,
                                              AcDbIdMapping& map, bool isPrimary);
  // Closes what a transaction held: notifications as at close.
  static void closeNotifications(AcDbObject* obj);
  static bool isModifiedFlag(const AcDbObject* obj);
};

// Walks over many objects wait on memory: the memory of an object a few
// steps ahead, and of its state once the object's own is near, is asked
// for before it is used. Visits each object of `slots` (a range of AcDbStub)
// in order, with its slot.
template <class Slots, class Visit>
void forEachPlacedObject(Slots& slots, Visit&& visit) {
  constexpr int kObjectAhead = 16, kStateAhead = 8;
  auto objectAhead = slots.begin(), stateAhead = slots.begin();
  const auto end = slots.end();
  for (int k = 0; k < kObjectAhead && objectAhead != end; ++k, ++objectAhead) __builtin_prefetch(objectAhead->object);
  for (int k = 0; k < kStateAhead && stateAhead != end; ++k, ++stateAhead)
    if (stateAhead->object != nullptr) __builtin_prefetch(ObjectAccess::held(stateAhead->object));
  for (auto at = slots.begin(); at != end; ++at) {
    if (objectAhead != end) __builtin_prefetch((objectAhead++)->object);
    if (stateAhead != end) {
      if (stateAhead->object != nullptr) __builtin_prefetch(ObjectAccess::held(stateAhead->object));
      ++stateAhead;
    }
    if (at->object != nullptr) visit(*at);
  }
}

// Scoped host filing of one object.
class FilingScope {
 public:
  explicit FilingScope(AcDbObject* obj) : mObj(obj) { ObjectAccess::beginFiling(obj); }
  ~FilingScope() { ObjectAccess::endFiling(mObj); }
  FilingScope(const FilingScope&) = delete;
  FilingScope& operator=(const FilingScope&) = delete;

 private:
  AcDbObject* mObj;
};

// The state of an object as the undo and copy filers see it.
struct Snapshot {
  std::vector<std::uint8_t> data;
  std::vector<vlt::host::DwgReference> references;
  bool erased = false;
};
// Files the object out through a filer of the given kind.
Acad::ErrorStatus takeSnapshot(const AcDbObject* obj, AcDb::FilerType type, Snapshot& out);
// Files the snapshot back into the object (replacing its fields).
// The filer names `database` (by default the object's own): a copy read
// before it joins a database names the one it will join.
Acad::ErrorStatus restoreSnapshot(AcDbObject* obj, AcDb::FilerType type, const Snapshot& snapshot,
                                  AcDbDatabase* database = nullptr);

// Counts failed read and write checks (assertReadEnabled/assertWriteEnabled
// on an object not open in that mode).
int& openStateViolations();

// Registers the host's database classes (once).
void registerClasses();

// Case-insensitive comparison of names (Latin-1 letters folded).
int compareNoCase(std::wstring_view a, std::wstring_view b);
std::wstring upperName(const std::wstring& text);
// Whether upperName would give `text` back unchanged.
bool isUpperName(std::wstring_view text);

// The ways of cloning records with names the destination holds already.
inline bool isMergeStyle(int style) { return style >= AcDb::kDrcNotApplicable && style <= AcDb::kDrcUnmangleName; }

}  // namespace vlt::db
