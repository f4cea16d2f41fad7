// Sequences of sub-entities: the sequence end, the object iterator and the
// owners' sequence bookkeeping.
#include "db/dbseqend.h"

#include "database/dbinternal.h"
#include "objects/classregistration.h"
#include "objects/ownedlists.h"

// Keeps an owner entity's ordered list of sub-entities, closed by a sequence end, and lets callers
// walk it. EntitySequence holds an entry either as a pending entity it owns, while the owner has
// no database, or as the id of a database object. insert picks the form, and settle turns pending
// entries into ids once the owner has a database. Reading goes through forEach and with, which
// reach stored entries by way of Reach, or through newIterator, which hands out a snapshot. dwgOut
// and dwgIn file the list either as ids or with the entities written in place.
ACRX_DXF_DEFINE_MEMBERS(AcDbSequenceEnd, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, L"SEQEND", L"")
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbObjectIterator, AcRxObject)

namespace {
const vlt::db::ClassRegistration registeredSequenceEnd{AcDbSequenceEnd::rxInit, AcDbObjectIterator::rxInit};
}  // namespace

AcDbSequenceEnd::AcDbSequenceEnd() = default;
AcDbSequenceEnd::~AcDbSequenceEnd() = default;

// ---- iterator ----

bool AcDbObjectIterator::skip(std::size_t i) const { return mSkipDeleted && mEntries[i].id.isErased(); }

// Walks in both directions finish on mEntries.size(), so this one test serves backward steps too,
// and an empty list is done from the start.
Adesk::Boolean AcDbObjectIterator::done() const { return mPos >= mEntries.size(); }

// Skips erased entries whatever an earlier step asked for. With three entries and the last one
// erased, starting at the end goes 3, 2 (skipped), 1 and stays there. If nothing is left, the
// position returns to the size, which done() reads as finished.
void AcDbObjectIterator::start(Adesk::Boolean atEnd) {
  mSkipDeleted = true;
  if (atEnd) {
    mPos = mEntries.size();
    while (mPos > 0) {
      --mPos;
      if (!skip(mPos)) return;
    }
    mPos = mEntries.size();
    return;
  }
  mPos = 0;
  while (mPos < mEntries.size() && skip(mPos)) ++mPos;
}

// The skipDeleted given here stays in force until the next step or start. A finished iterator does
// not move in either direction; it takes start or setPosition to use it again.
void AcDbObjectIterator::step(Adesk::Boolean backwards, Adesk::Boolean skipDeleted) {
  mSkipDeleted = skipDeleted;
  if (mPos >= mEntries.size()) return;
  if (backwards) {
    while (mPos > 0) {
      --mPos;
      if (!skip(mPos)) return;
    }
    mPos = mEntries.size();
    return;
  }
  ++mPos;
  while (mPos < mEntries.size() && skip(mPos)) ++mPos;
}

AcDbObjectId AcDbObjectIterator::objectId() const { return done() ? AcDbObjectId::kNull : mEntries[mPos].id; }

// Null for an entry stored in the database: newIterator fills this pointer from the pending entity
// alone, so stored entries are reached through objectId().
AcDbEntity* AcDbObjectIterator::entity() { return done() ? nullptr : mEntries[mPos].entity; }

// Parks at the end first, so an id that is null or not in the list leaves the iterator done.
void AcDbObjectIterator::setPosition(AcDbObjectId id) {
  mPos = mEntries.size();
  if (id.isNull()) return;
  for (std::size_t i = 0; i < mEntries.size(); ++i)
    if (mEntries[i].id == id) mPos = i;
}

void AcDbObjectIterator::setPosition(AcDbEntity* entity) {
  mPos = mEntries.size();
  if (entity == nullptr) return;
  for (std::size_t i = 0; i < mEntries.size(); ++i)
    if (mEntries[i].entity == entity) mPos = i;
}

// ---- sequences ----

namespace vlt::db {
namespace {

// An entity of a sequence for the length of a call: opened when it can be,
// else (open elsewhere, or being filed) reached directly.
class Reach {
 public:
  Reach(AcDbObjectId id, AcDb::OpenMode mode) {
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, id, mode, true) == Acad::eOk && obj != nullptr) {
      mEntity = AcDbEntity::cast(obj);
      mOpened = true;
      // An object of another class is closed at once. mEntity stays null, so the destructor has
      // nothing left to release.
      if (mEntity == nullptr) obj->close();
      return;
    }
    AcDbStub* stub = id;
    if (stub != nullptr && stub->object != nullptr) {
      mEntity = AcDbEntity::cast(stub->object);
      // Paired with endFiling in the destructor, where mOpened tells which of the two releases is
      // due.
      if (mEntity != nullptr) ObjectAccess::beginFiling(mEntity);
    }
  }
  ~Reach() {
    if (mEntity == nullptr) return;
    if (mOpened) mEntity->close();
    else ObjectAccess::endFiling(mEntity);
  }
  // A copy would close the same entity, or end its filing, a second time.
  Reach(const Reach&) = delete;
  Reach& operator=(const Reach&) = delete;
  AcDbEntity* get() const { return mEntity; }

 private:
  AcDbEntity* mEntity = nullptr;
  bool mOpened = false;
};

// The first value of a filed sequence, tested by dwgIn; the numbers are part of the stored form.
constexpr Adesk::Int16 kById = 1;
constexpr Adesk::Int16 kInline = 2;

}  // namespace

// mKind filters what forEach, with and holdsKindAt accept; mMake creates the blank entities that
// dwgIn fills from the inline form.
EntitySequence::EntitySequence(const AcRxClass* kind, Factory make) : mKind(kind), mMake(std::move(make)) {}
EntitySequence::~EntitySequence() = default;

// Puts the entity before position index; an index equal to the size appends. On eOk the entity
// belongs to the database or to this list, on an error it is still the caller's. id stays null
// while the owner has no database.
Acad::ErrorStatus EntitySequence::insert(AcDbEntity* owner, std::size_t index, AcDbEntity* entity,
                                         AcDbObjectId& id) {
  id = AcDbObjectId::kNull;
  if (entity == nullptr) return Acad::eNullEntityPointer;
  if (index > mItems.size()) return Acad::eInvalidInput;
  if (entity->database() != nullptr) return status::kAlreadyInDb;
  // A pending entity has no database, so the test above misses it; held by two items it would be
  // deleted twice.
  for (const Item& item : mItems)
    if (item.pending.get() == entity) return status::kAlreadyInDb;
  AcDbDatabase* db = owner->database();
  Item item;
  if (db != nullptr) {
    entity->setPropertiesFrom(owner);
    const Acad::ErrorStatus es = db->addAcDbObject(item.id, entity);
    if (es != Acad::eOk) return es;
    entity->setOwnerId(owner->objectId());
    entity->close();
    id = item.id;
    if (mEnd.isNull()) {
      auto* end = new AcDbSequenceEnd();
      end->setPropertiesFrom(owner);
      if (db->addAcDbObject(mEnd, end) == Acad::eOk) {
        end->setOwnerId(owner->objectId());
        end->close();
      } else {
        delete end;
      }
    }
  } else {
    item.pending.reset(entity);
  }
  mItems.insert(mItems.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
  return Acad::eOk;
}

// The entry is dropped even when its object cannot be opened for erasing. A pending entity is
// deleted along with its item.
Acad::ErrorStatus EntitySequence::remove(std::size_t index) {
  if (index >= mItems.size()) return Acad::eInvalidInput;
  if (!mItems[index].id.isNull() && mItems[index].id != mEnd) {
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, mItems[index].id, AcDb::kForWrite, false) == Acad::eOk) {
      obj->erase();
      obj->close();
    }
  }
  mItems.erase(mItems.begin() + static_cast<std::ptrdiff_t>(index));
  return Acad::eOk;
}

void EntitySequence::clear() {
  // Back to front, so a removal does not shift the entries still to come.
  for (std::size_t i = mItems.size(); i > 0; --i) remove(i - 1);
  if (!mEnd.isNull()) {
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, mEnd, AcDb::kForWrite, false) == Acad::eOk) {
      obj->erase();
      obj->close();
    }
    mEnd = AcDbObjectId::kNull;
  }
}

void EntitySequence::setErased(bool erasing) {
  auto eraseOne = [erasing](AcDbObjectId id) {
    if (id.isNull()) return;
    AcDbObject* obj = nullptr;
    // Erased objects are opened as well, or erasing = false could bring nothing back. The state
    // test leaves alone an object that is already as wanted.
    if (acdbOpenAcDbObject(obj, id, AcDb::kForWrite, true) == Acad::eOk) {
      if (obj->isErased() != erasing) obj->erase(erasing);
      obj->close();
    }
  };
  for (const Item& item : mItems) eraseOne(item.id);
  eraseOne(mEnd);
}

void EntitySequence::settle(AcDbEntity* owner) {
  AcDbDatabase* db = owner->database();
  if (db == nullptr) return;
  bool added = false;
  for (Item& item : mItems) {
    if (!item.pending) continue;
    // Released before the call because the database takes the entity over on success. On failure
    // it goes back to pending, and a later settle tries again.
    AcDbEntity* entity = item.pending.release();
    if (entity->layerId().isNull()) entity->setPropertiesFrom(owner);
    if (db->addAcDbObject(item.id, entity) != Acad::eOk) {
      item.pending.reset(entity);
      continue;
    }
    entity->setOwnerId(owner->objectId());
    entity->close();
    added = true;
  }
  // The inline form carries no end id, so after dwgIn has read one mEnd is null and the end is
  // made here.
  if (added && mEnd.isNull()) {
    auto* end = new AcDbSequenceEnd();
    end->setPropertiesFrom(owner);
    if (db->addAcDbObject(mEnd, end) == Acad::eOk) {
      end->setOwnerId(owner->objectId());
      end->close();
    } else {
      delete end;
    }
  }
}

// Replaces the list, deleting pending entities. A sequence end among the ids goes to mEnd and not
// to the items; without one mEnd keeps its value.
void EntitySequence::join(const std::vector<AcDbObjectId>& ids) {
  mItems.clear();
  for (AcDbObjectId id : ids) {
    if (id.objectClass() != nullptr && id.objectClass()->isDerivedFrom(AcDbSequenceEnd::desc())) {
      mEnd = id;
      continue;
    }
    Item item;
    item.id = id;
    mItems.push_back(std::move(item));
  }
}

// visit gets the place in mItems, counting the entries passed over, so the index can be handed to
// with(). Returning false from visit stops the walk.
void EntitySequence::forEach(AcDb::OpenMode mode, const std::function<bool(AcDbEntity*, std::size_t)>& visit) const {
  for (std::size_t i = 0; i < mItems.size(); ++i) {
    if (mItems[i].pending) {
      if (!visit(mItems[i].pending.get(), i)) return;
      continue;
    }
    if (mItems[i].id.isErased()) continue;
    Reach r(mItems[i].id, mode);
    if (r.get() != nullptr && r.get()->isKindOf(mKind) && !visit(r.get(), i)) return;
  }
}

bool EntitySequence::with(std::size_t index, AcDb::OpenMode mode, const std::function<void(AcDbEntity*)>& visit) const {
  if (index >= mItems.size()) return false;
  if (mItems[index].pending) {
    visit(mItems[index].pending.get());
    return true;
  }
  Reach r(mItems[index].id, mode);
  if (r.get() == nullptr || !r.get()->isKindOf(mKind)) return false;
  visit(r.get());
  return true;
}

// Entries that cannot be judged (null, invalid or erased ids) count as held, so dwgOut tries them
// and reports a failed write if one is out of reach, where false would drop it silently.
bool EntitySequence::holdsKindAt(std::size_t index) const {
  if (index >= mItems.size() || mItems[index].pending) return true;
  const AcDbObjectId id = mItems[index].id;
  if (id.isNull() || !id.isValid() || id.isErased()) return true;
  const AcRxClass* cls = id.objectClass();
  return cls != nullptr && cls->isDerivedFrom(mKind);
}

// The caller owns the iterator. It works on a copy of the list, so later inserts and removals do
// not show in it, and its pending pointers are borrowed from this sequence.
AcDbObjectIterator* EntitySequence::newIterator() const {
  std::vector<AcDbObjectIterator::Entry> entries;
  for (const Item& item : mItems) entries.push_back({item.id, item.pending.get()});
  return new AcDbObjectIterator(std::move(entries));
}

// Returns the size when nothing matches. A null id is refused because pending entries carry null
// ids and the first of them would match.
std::size_t EntitySequence::indexOf(AcDbObjectId id) const {
  for (std::size_t i = 0; i < mItems.size(); ++i)
    if (!id.isNull() && mItems[i].id == id) return i;
  return mItems.size();
}

std::size_t EntitySequence::indexOf(const AcDbEntity* entity) const {
  for (std::size_t i = 0; i < mItems.size(); ++i) {
    if (entity == nullptr) break;
    if (mItems[i].pending.get() == entity) return i;
    if (!mItems[i].id.isNull() && mItems[i].id == entity->objectId()) return i;
  }
  return mItems.size();
}

Acad::ErrorStatus EntitySequence::dwgOut(AcDbDwgFiler* filer) const {
  bool pending = false;
  for (const Item& item : mItems) pending |= static_cast<bool>(item.pending);
  // A pending entity has no id to write, and a copy needs sub-entities of its own. One pending
  // entry switches the whole list to the inline form.
  const bool byValue = pending || filer->filerType() == AcDb::kCopyFiler;
  filer->writeInt16(byValue ? kInline : kById);
  if (!byValue) {
    std::vector<AcDbObjectId> all;
    all.reserve(mItems.size());
    for (const Item& item : mItems) all.push_back(item.id);
    const std::vector<AcDbObjectId> ids = idsToFile(filer, all);
    filer->writeInt32(static_cast<Adesk::Int32>(ids.size()));
    for (const AcDbObjectId& id : ids) filer->writeHardOwnershipId(AcDbHardOwnershipId(id));
    filer->writeHardOwnershipId(AcDbHardOwnershipId(mEnd));
    return filer->filerStatus();
  }
  // A copy takes the sub-entities alone, not what a damaged drawing lists
  // besides them.
  std::vector<std::size_t> held;
  for (std::size_t i = 0; i < mItems.size(); ++i)
    if (holdsKindAt(i)) held.push_back(i);
  filer->writeInt32(static_cast<Adesk::Int32>(held.size()));
  for (std::size_t i : held) {
    Acad::ErrorStatus es = Acad::eOk;
    const bool reached = with(i, AcDb::kForRead, [&](AcDbEntity* e) { es = e->dwgOutFields(filer); });
    if (!reached) {
      filer->setFilerStatus(Acad::eWriteFailed);
      return Acad::eWriteFailed;
    }
    if (es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus EntitySequence::dwgIn(AcDbDwgFiler* filer) {
  auto fail = [filer]() {
    if (filer->filerStatus() == Acad::eOk) filer->setFilerStatus(Acad::eDwgReadFailed);
    return filer->filerStatus();
  };
  Adesk::Int16 form = 0;
  Adesk::Int32 count = 0;
  filer->readInt16(&form);
  filer->readInt32(&count);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (count < 0 || (form != kById && form != kInline)) return fail();
  // Read into locals, so a failed read leaves the old list and end as they were.
  std::vector<Item> items;
  AcDbObjectId end;
  if (form == kById) {
    // One id after another: a count beyond the data fails on the first missing id.
    for (Adesk::Int32 i = 0; i < count; ++i) {
      AcDbHardOwnershipId id;
      if (filer->readHardOwnershipId(&id) != Acad::eOk || filer->filerStatus() != Acad::eOk) return fail();
      // Null ids are dropped: five filed ids with one null among them give four items.
      if (id.isNull()) continue;
      Item item;
      item.id = id;
      items.push_back(std::move(item));
    }
    AcDbHardOwnershipId e;
    if (filer->readHardOwnershipId(&e) != Acad::eOk) return fail();
    end = e;
  } else {
    for (Adesk::Int32 i = 0; i < count; ++i) {
      std::unique_ptr<AcDbEntity> entity(mMake());
      if (!entity || entity->dwgInFields(filer) != Acad::eOk || filer->filerStatus() != Acad::eOk) return fail();
      Item item;
      item.pending = std::move(entity);
      items.push_back(std::move(item));
    }
  }
  mItems = std::move(items);
  mEnd = end;
  return Acad::eOk;
}

}  // namespace vlt::db
