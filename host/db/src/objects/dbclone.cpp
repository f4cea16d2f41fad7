// Cloning: the id mapping, deep clone within a database and wblock clone
// into another, with the translation of the references of every clone.
#include "db/dbidmap.h"

#include "db/dbblockref.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbentity.h"
#include "db/dbreactor.h"
#include "db/dbscale.h"
#include "db/dbsymtb.h"
#include "objects/cloneowners.h"
#include "objects/dbobjectstate.h"
#include "rx/rxevent.h"

#include <map>

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbIdMapping, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbIdMappingIter, AcRxObject)

using vlt::db::ObjectAccess;
using vlt::host::ReferenceKind;

AcDbIdMapping::AcDbIdMapping() = default;
AcDbIdMapping::~AcDbIdMapping() = default;

Acad::ErrorStatus AcDbIdMapping::assign(const AcDbIdPair& pair) {
  if (pair.key().isNull()) return Acad::eNullObjectId;
  // A second pair for the same key overwrites the first, flags included.
  mPairs[pair.key()] = pair;
  return Acad::eOk;
}

// The caller fills in the key only. A hit overwrites the whole pair, so its cloned and primary
// flags can be read afterwards; a miss sets the value to null but leaves the flags as the caller
// made them. Callers here therefore start with the cloned flag false.
bool AcDbIdMapping::compute(AcDbIdPair& pair) const {
  auto it = mPairs.find(pair.key());
  if (it == mPairs.end()) {
    pair.setValue(AcDbObjectId::kNull);
    return false;
  }
  pair = it->second;
  return true;
}

Acad::ErrorStatus AcDbIdMapping::del(AcDbObjectId key) { return mPairs.erase(key) ? Acad::eOk : Acad::eKeyNotFound; }
Acad::ErrorStatus AcDbIdMapping::destDb(AcDbDatabase*& db) const {
  db = mDestDb;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbIdMapping::setDestDb(AcDbDatabase* db) {
  mDestDb = db;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbIdMapping::origDb(AcDbDatabase*& db) const {
  db = mOrigDb;
  return Acad::eOk;
}

// The iterator keeps a pointer to the mapping and a position inside it, so the mapping has to
// outlive it.
AcDbIdMappingIter::AcDbIdMappingIter(const AcDbIdMapping& map) : mMap(&map), mIt(map.pairs().begin()) {}
Acad::ErrorStatus AcDbIdMappingIter::iterateOn(const AcDbIdMapping& map) {
  mMap = &map;
  mIt = map.pairs().begin();
  return Acad::eOk;
}
void AcDbIdMappingIter::start() { mIt = mMap->pairs().begin(); }
bool AcDbIdMappingIter::getMap(AcDbIdMapping*& map) {
  map = const_cast<AcDbIdMapping*>(mMap);
  return true;
}
bool AcDbIdMappingIter::done() { return mIt == mMap->pairs().end(); }
bool AcDbIdMappingIter::next() {
  // Stepping past the end is harmless: the position stays at the end and the result stays false.
  if (!done()) ++mIt;
  return !done();
}
bool AcDbIdMappingIter::getPair(AcDbIdPair& pair) {
  if (done()) return false;
  pair = mIt->second;
  return true;
}

namespace vlt::db {

void rememberPrimaryOwner(AcDbIdMapping& idMap, AcDbObjectId clone, AcDbObjectId owner);

namespace {

// The requested owners of the primary clones, applied after translation.
std::map<const AcDbIdMapping*, std::map<AcDbObjectId, AcDbObjectId>>& primaryOwners() {
  // Keyed by the address of the mapping, then by the id of the clone. The entry lives from the
  // first remembered owner until translateIds drops it, which with deferred translation can be
  // long after the cloning call has returned.
  static std::map<const AcDbIdMapping*, std::map<AcDbObjectId, AcDbObjectId>> owners;
  return owners;
}

// Puts the clone into the database of its owner, below the owner.
Acad::ErrorStatus placeClone(AcDbObject* clone, AcDbDatabase* db, AcDbObject* ownerObj) {
  // A record goes in through its table and an entity through its block, so that the container
  // lists it. Anything else is added to the database directly and only gets its owner id set; with
  // a null owner it stays without one.
  if (auto* table = AcDbSymbolTable::cast(ownerObj)) {
    if (auto* record = AcDbSymbolTableRecord::cast(clone)) {
      FilingScope scope(table);
      return table->add(record);
    }
  }
  AcDbBlockTableRecord* block = AcDbBlockTableRecord::cast(ownerObj);
  AcDbEntity* entity = AcDbEntity::cast(clone);
  if (block != nullptr && entity != nullptr) {
    FilingScope scope(block);
    return block->appendAcDbEntity(entity);
  }
  // The database comes first and the owner second: if the add fails, the clone has no database yet
  // and cloneCommon may still delete it.
  Acad::ErrorStatus es = db->addAcDbObject(clone);
  if (es != Acad::eOk) return es;
  if (ownerObj != nullptr) clone->setOwnerId(ownerObj->objectId());
  return Acad::eOk;
}

// "$0$name", "$1$name", ... (with a prefix for records of another
// drawing): the first the table does not hold.
template <class Container>
std::wstring mangledName(const std::wstring& name, const std::wstring& prefix, const Container* names) {
  // With "$0$WALL" already in the table, "WALL" with an empty prefix becomes "$1$WALL"; with the
  // prefix "PLAN" it becomes "PLAN$0$WALL".
  for (int n = 0;; ++n) {
    const std::wstring candidate = prefix + L"$" + std::to_wstring(n) + L"$" + name;
    if (!names->has(candidate.c_str())) return candidate;
  }
}

// The name after the last "$<digits>$" of a mangled name.
std::wstring unmangledName(const std::wstring& name) {
  // Scans pairs of dollar signs from the right. In "PLAN$0$WALL" the last pair encloses "0", so
  // "WALL" is returned. In "A$0$B$C" the last pair encloses "B", which is no number; the next pair
  // to the left encloses "0" and the result is "B$C". A name without such a pair comes back
  // unchanged.
  std::size_t end = name.size();
  while (end > 0) {
    const std::size_t close = name.rfind(L'$', end - 1);
    // A dollar sign at position 0 can close nothing, and stopping here also keeps close - 1 from
    // wrapping round below.
    if (close == std::wstring::npos || close == 0) break;
    const std::size_t open = name.rfind(L'$', close - 1);
    if (open == std::wstring::npos) break;
    const std::wstring digits = name.substr(open + 1, close - open - 1);
    // The last condition refuses a name that would be left empty: "$0$" stays "$0$".
    if (!digits.empty() && digits.find_first_not_of(L"0123456789") == std::wstring::npos && close + 1 < name.size())
      return name.substr(close + 1);
    end = close;
  }
  return name;
}

// The drawing name that prefixes the mangled names of its records.
std::wstring drawingPrefix(const AcDbIdMapping& idMap) {
  AcDbDatabase* orig = nullptr;
  idMap.origDb(orig);
  const ACHAR* file = nullptr;
  if (orig == nullptr || orig->getFilename(file) != Acad::eOk || file == nullptr || *file == 0) return L"";
  std::wstring stem = file;
  // Reduces a path to its stem: "jobs/plan.v2.dwg" gives "plan.v2". A dot in first place is kept,
  // since cutting there would leave nothing.
  if (const std::size_t slash = stem.find_last_of(L"/\\"); slash != std::wstring::npos) stem.erase(0, slash + 1);
  if (const std::size_t dot = stem.rfind(L'.'); dot != std::wstring::npos && dot > 0) stem.erase(dot);
  return stem;
}

// kNone means the new object is placed, perhaps under a changed name; kUseExisting drops it and
// maps the source onto the existing record; kReplace copies the source's fields into the existing
// record.
enum class Duplicate { kNone, kUseExisting, kReplace };

// A symbol table record cloned into a table that holds its name already:
// the mapping's duplicate record cloning decides. The existing record is
// used as it is (ignore), takes the source's fields (replace), or the
// clone gets a mangled name. Unmangling takes the name back first.
Duplicate duplicateRecord(AcDbSymbolTableRecord* made, AcDbObject* ownerObj, const AcDbObject* source,
                          const AcDbIdMapping& idMap, AcDbObjectId& existing) {
  auto* table = AcDbSymbolTable::cast(ownerObj);
  if (table == nullptr) return Duplicate::kNone;
  FilingScope scope(table);
  std::wstring name = made->getName();
  const AcDb::DuplicateRecordCloning drc = idMap.duplicateRecordCloning();
  if (drc == AcDb::kDrcUnmangleName) {
    const std::wstring plain = unmangledName(name);
    // If the plain name is taken, the clone keeps its mangled name and goes through the ordinary
    // check below. "PLAN$0$WALL" thus stays as it is when only "WALL" exists, and falls to the
    // default case when "PLAN$0$WALL" exists too.
    if (plain != name && !table->has(plain.c_str())) {
      made->setName(plain.c_str());
      return Duplicate::kNone;
    }
  }
  // From here on there is a clash, and `existing` holds the id of the record that has the name.
  if (table->getAt(name.c_str(), existing) != Acad::eOk) return Duplicate::kNone;
  switch (drc) {
    // Cloning a record into its own table finds the source itself under the name; there is nothing
    // to copy then.
    case AcDb::kDrcReplace:
      // A block keeps its own entities: replacing them is redefining the block.
      if (existing == source->objectId() || AcDbBlockTableRecord::cast(made) != nullptr) return Duplicate::kUseExisting;
      return Duplicate::kReplace;
    case AcDb::kDrcMangleName:
      made->setName(mangledName(name, L"", table).c_str());
      return Duplicate::kNone;
    case AcDb::kDrcXrefMangleName:
      made->setName(mangledName(name, drawingPrefix(idMap), table).c_str());
      return Duplicate::kNone;
    // Ignore ends here, and so does unmangling when neither name is free.
    default:
      return Duplicate::kUseExisting;
  }
}

// Makes an empty object of the source's class, fills it from a snapshot of the source, settles
// name clashes, places it, records the pair and then follows the references to clone what belongs
// to it. The references in the copy still hold the source's ids until translateIds runs. On
// success `clone` is open and the caller closes it; it is null when an existing record was used
// instead.
Acad::ErrorStatus cloneCommon(const AcDbObject* source, AcDbObject* ownerObj, AcDbDatabase* destDb,
                              AcDbObject*& clone, AcDbIdMapping& idMap, bool isPrimary, AcDb::FilerType type) {
  clone = nullptr;
  AcRxClass* cls = source->isA();
  // isA gives the run-time class, so a derived object is copied as what it is. A class that cannot
  // create an instance ends in eNotApplicable.
  AcDbObject* made = cls == nullptr ? nullptr : AcDbObject::cast(cls->create());
  if (made == nullptr) return Acad::eNotApplicable;
  Snapshot snapshot;
  Acad::ErrorStatus es = takeSnapshot(source, type, snapshot);
  if (es == Acad::eOk) es = restoreSnapshot(made, type, snapshot, destDb);
  // A record that names its own owner by a hard pointer in a wblock clone
  // asks for that owner to come along: the copy stands in the owner's copy,
  // not in the owner it was given.
  AcDbObject* ownerAlong = nullptr;
  if (type == AcDb::kWblockCloneFiler && es == Acad::eOk && !source->ownerId().isNull()) {
    for (const vlt::host::DwgReference& ref : snapshot.references) {
      if (ref.kind != ReferenceKind::kHardPointer || ref.id != source->ownerId()) continue;
      ownerAlong = ownerInDestination(ref.id, idMap, destDb);
      break;
    }
    if (ownerAlong != nullptr) ownerObj = ownerAlong;
  }
  bool replaced = false;
  if (auto* record = AcDbSymbolTableRecord::cast(made); record != nullptr && es == Acad::eOk) {
    AcDbObjectId existing;
    switch (duplicateRecord(record, ownerObj, source, idMap, existing)) {
      case Duplicate::kNone:
        break;
      case Duplicate::kUseExisting:
        // The new object is in no database yet, so it can simply be deleted. The pair is recorded
        // as not cloned: translateIds still redirects references to the existing record, but does
        // not rewrite that record's own references.
        delete made;
        idMap.assign(AcDbIdPair(source->objectId(), existing, false));
        return Acad::eOk;
      case Duplicate::kReplace: {
        // The existing record keeps its id (references to it stay) and takes the source's fields.
        AcDbObject* target = nullptr;
        // A record that cannot be opened for writing is used as it stands, as if the choice had
        // been to ignore.
        if (acdbOpenObject(target, existing, AcDb::kForWrite) != Acad::eOk || target == nullptr) {
          delete made;
          idMap.assign(AcDbIdPair(source->objectId(), existing, false));
          return Acad::eOk;
        }
        delete made;
        // From here `made` is an object resident in the database and open for write, so the error
        // path below closes it and does not delete it.
        made = target;
        made->assertWriteEnabled();
        es = restoreSnapshot(made, type, snapshot);
        if (es != Acad::eOk) {
          made->close();
          return es;
        }
        replaced = true;
        break;
      }
    }
  }
  // A replaced record already stands in its table under the right name; adding it again would
  // clash with itself.
  if (es == Acad::eOk && !replaced) es = placeClone(made, destDb, ownerObj);
  if (es != Acad::eOk) {
    // Once an object has a database, that database holds it and it must not be deleted here.
    if (made->database() == nullptr) delete made;
    return es;
  }
  clone = made;
  // Recorded before any reference is followed. An object further down that refers back to this
  // source then finds it in the mapping, which ends cycles and keeps shared objects from being
  // copied twice.
  idMap.assign(AcDbIdPair(source->objectId(), clone->objectId(), true, isPrimary));
  if (ownerAlong != nullptr) rememberPrimaryOwner(idMap, clone->objectId(), ownerAlong->objectId());
  for (AcDbObjectReactor* r : source->transientReactors()) r->copied(source, clone);
  for (const AcDbObjectId& reactorId : source->persistentReactors()) {
    // A reactor that cannot be opened is passed over; the clone is made all the same.
    AcDbObject* reactor = nullptr;
    if (acdbOpenObject(reactor, reactorId, AcDb::kForNotify) == Acad::eOk) {
      reactor->copied(source, clone);
      reactor->close();
    }
  }
  // What the source owns is cloned below the clone; a wblock clone also
  // takes what the source needs (hard pointers).
  const bool wblock = type == AcDb::kWblockCloneFiler;
  for (const vlt::host::DwgReference& ref : snapshot.references) {
    // A deep clone follows hard and soft ownership; a wblock clone follows hard ownership and hard
    // pointers, and leaves softly owned objects behind unless they are reached another way.
    const bool follow = ref.kind == ReferenceKind::kHardOwnership ||
                        (!wblock && ref.kind == ReferenceKind::kSoftOwnership) ||
                        (wblock && ref.kind == ReferenceKind::kHardPointer);
    // The reference to the source's owner is skipped, or cloning one entity would climb up and
    // pull in its block with everything in it.
    if (!follow || ref.id.isNull() || ref.id == source->ownerId()) continue;
    AcDbIdPair pair(ref.id, AcDbObjectId::kNull, false);
    // Any mapping will do, cloned or not. Standard objects such as layer zero are mapped
    // beforehand and are therefore never followed.
    if (idMap.compute(pair)) continue;
    AcDbObject* owned = objectOf(ref.id);
    if (owned == nullptr || ref.id.isErased()) continue;
    AcDbObject* sub = nullptr;
    FilingScope scope(owned);
    if (ref.kind == ReferenceKind::kHardPointer) {
      // A record of a table: the destination's record of that name, when there is one.
      if (auto* rec = AcDbSymbolTableRecord::cast(owned)) {
        // The table itself was normally mapped by mapStandardObjects. Without a mapping the value
        // is null, no table is found, and the record goes the general way below.
        AcDbIdPair tablePair(rec->ownerId(), AcDbObjectId::kNull, false);
        idMap.compute(tablePair);
        auto* destTable = AcDbSymbolTable::cast(objectOf(tablePair.value()));
        if (destTable != nullptr) {
          // A record of that name there is what the duplicate record cloning says.
          FilingScope tableScope(destTable);
          // `sub` stays null if the existing record was used, so there is nothing to close. Either
          // way the mapping now knows the record.
          if (owned->wblockClone(destTable, sub, idMap, false) == Acad::eOk && sub != nullptr) sub->close();
          continue;
        }
      }
      // Below the copy of its owner; a dictionary it stands in comes along.
      AcDbObject* destOwner = ownerInDestination(owned->ownerId(), idMap, destDb);
      if (destOwner != nullptr) {
        if (owned->wblockClone(destOwner, sub, idMap, false) == Acad::eOk && sub != nullptr) sub->close();
      } else if (owned->wblockClone(destDb, sub, idMap, false) == Acad::eOk && sub != nullptr) {
        sub->close();
      }
      continue;
    }
    // Owned objects go below the new clone, not below the counterpart of their old owner, and are
    // not primary.
    Acad::ErrorStatus subEs = wblock ? owned->wblockClone(clone, sub, idMap, false)
                                     : owned->deepClone(clone, sub, idMap, false);
    if (subEs == Acad::eOk && sub != nullptr) sub->close();
  }
  // A failure while cloning an owned or needed object does not fail the source; that reference is
  // left to translateIds.
  return Acad::eOk;
}

}  // namespace

// Translates the references of every clone of the mapping; references
// outside the mapping stay within one database and become null across
// databases.
Acad::ErrorStatus translateIds(AcDbIdMapping& idMap) {
  AcDbDatabase* dest = nullptr;
  idMap.destDb(dest);
  // Creates an empty entry when no owner was remembered, so the lookups below work for every
  // mapping.
  auto& owners = primaryOwners()[&idMap];
  std::vector<AcDbIdPair> pairs;
  // The loops run over a copy of the pairs, so changes made to the dictionaries and clones
  // meanwhile cannot disturb the iteration.
  for (const auto& [key, pair] : idMap.pairs()) pairs.push_back(pair);
  // Dictionaries mapped onto existing ones (the named-object dictionary)
  // take the entries whose objects were cloned.
  for (const AcDbIdPair& pair : pairs) {
    if (pair.isCloned()) continue;
    auto* from = AcDbDictionary::cast(objectOf(pair.key()));
    auto* to = AcDbDictionary::cast(objectOf(pair.value()));
    // Within one database a dictionary may be mapped onto itself; its entries are already there.
    if (from == nullptr || to == nullptr || from == to) continue;
    FilingScope a(from);
    FilingScope b(to);
    for (const auto& [name, id] : from->entries()) {
      AcDbIdPair entry(id, AcDbObjectId::kNull, false);
      // Only entries with a clone of their own are carried over; one mapped onto an existing
      // object is not filed a second time.
      if (!idMap.compute(entry) || !entry.isCloned()) continue;
      // An entry of that name there stays (ignore), goes (replace) or the
      // clone comes in under a mangled name.
      std::wstring key = name;
      if (to->has(name.c_str())) {
        const AcDb::DuplicateRecordCloning drc = idMap.duplicateRecordCloning();
        if (drc == AcDb::kDrcMangleName) {
          key = mangledName(name, L"", to);
        } else if (drc == AcDb::kDrcXrefMangleName) {
          key = mangledName(name, drawingPrefix(idMap), to);
        } else if (drc != AcDb::kDrcReplace) {
          continue;
        }
      }
      AcDbObject* clone = objectOf(entry.value());
      if (clone == nullptr) continue;
      FilingScope c(clone);
      to->setAt(key.c_str(), clone);
    }
  }
  for (const AcDbIdPair& pair : pairs) {
    if (!pair.isCloned()) continue;
    AcDbObject* clone = objectOf(pair.value());
    if (clone == nullptr) continue;
    Snapshot snapshot;
    // Takes the clone's references out, changes the list and files it back. For example, a line
    // cloned from drawing A still names A's layer; if that layer is mapped, the reference becomes
    // the one in B, and if not, it becomes null. In a deep clone an unmapped layer belongs to the
    // same database and stays.
    takeSnapshot(clone, AcDb::kIdXlateFiler, snapshot);
    for (vlt::host::DwgReference& ref : snapshot.references) {
      if (ref.id.isNull()) continue;
      AcDbIdPair mapped(ref.id, AcDbObjectId::kNull, false);
      // A pair with a null value counts as unmapped, so it cannot wipe out a valid reference
      // within the same database.
      if (idMap.compute(mapped) && !mapped.value().isNull()) {
        ref.id = mapped.value();
      } else if (ref.id.database() != clone->database()) {
        ref.id = AcDbObjectId::kNull;
      }
    }
    restoreSnapshot(clone, AcDb::kIdXlateFiler, snapshot);
    ObjectAccess::own(clone).idsInFlux = false;
    auto owner = owners.find(pair.value());
    // Comes after the references are filed back, because that step may set the owner as well; the
    // remembered owner has the last word.
    if (owner != owners.end() && clone->ownerId() != owner->second) {
      FilingScope scope(clone);
      clone->setOwnerId(owner->second);
    }
  }
  // Has to be the last use of `owners`, which refers into this entry. It also keeps a later
  // mapping at the same address from inheriting these owners.
  primaryOwners().erase(&idMap);
  return Acad::eOk;
}

// The first owner named for a clone holds: where a record asked to stand
// in the copy of its own owner, the owner its caller gave comes after.
void rememberPrimaryOwner(AcDbIdMapping& idMap, AcDbObjectId clone, AcDbObjectId owner) {
  primaryOwners()[&idMap].try_emplace(clone, owner);
}

Acad::ErrorStatus defaultDeepClone(const AcDbObject* source, AcDbObject* owner, AcDbObject*& clone,
                                   AcDbIdMapping& idMap, bool isPrimary) {
  // The destination database is taken from the owner, so the owner must already be resident in
  // one.
  if (owner == nullptr || owner->database() == nullptr) return Acad::eInvalidInput;
  return cloneCommon(source, owner, owner->database(), clone, idMap, isPrimary, AcDb::kDeepCloneFiler);
}

Acad::ErrorStatus defaultWblockClone(const AcDbObject* source, AcRxObject* owner, AcDbObject*& clone,
                                     AcDbIdMapping& idMap, bool isPrimary) {
  // The owner may be a database or an object. An object supplies the database it lives in; one
  // that has no database is refused.
  AcDbDatabase* destDb = AcDbDatabase::cast(owner);
  AcDbObject* ownerObj = AcDbObject::cast(owner);
  if (destDb == nullptr && ownerObj != nullptr) destDb = ownerObj->database();
  if (destDb == nullptr) return Acad::eInvalidInput;
  if (ownerObj == nullptr) {
    // Owned by the database: below the clone of the source's owner.
    AcDbIdPair ownerPair(source->ownerId(), AcDbObjectId::kNull, false);
    // If the source's owner is not mapped, the owner stays null and placeClone adds the clone to
    // the database without one.
    idMap.compute(ownerPair);
    ownerObj = objectOf(ownerPair.value());
  }
  return cloneCommon(source, ownerObj, destDb, clone, idMap, isPrimary, AcDb::kWblockCloneFiler);
}

}  // namespace vlt::db

Acad::ErrorStatus AcDbObject::deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                        Adesk::Boolean isPrimary) const {
  clone = nullptr;
  AcDbIdPair pair(objectId(), AcDbObjectId::kNull, false);
  // An object cloned earlier under this mapping gives eOk with a null `clone`, so callers have to
  // test the pointer as well as the status. One that is merely mapped onto an existing object
  // passes on to the virtual subDeepClone.
  if (idMap.compute(pair) && pair.isCloned()) return Acad::eOk;
  return subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus AcDbObject::wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                          Adesk::Boolean isPrimary) const {
  clone = nullptr;
  AcDbIdPair pair(objectId(), AcDbObjectId::kNull, false);
  // A table record mapped onto an existing one is not stopped here; it reaches the check for
  // duplicates again.
  if (idMap.compute(pair) && pair.isCloned()) return Acad::eOk;
  return subWblockClone(owner, clone, idMap, isPrimary);
}

void AcDbObject::setAcDbObjectIdsInFlux() { vlt::db::ObjectAccess::own(this).idsInFlux = true; }
bool AcDbObject::isAcDbObjectIdsInFlux() const { return vlt::db::ObjectAccess::view(this).idsInFlux; }

Acad::ErrorStatus acdbSetReferenced(AcDbObjectId objId) {
  if (objId.isNull()) return Acad::eNullObjectId;
  AcDbObject* obj = nullptr;
  // Erased objects are opened too; the result says whether the id leads to an object that can be
  // opened for reading.
  const Acad::ErrorStatus es = acdbOpenObject(obj, objId, AcDb::kForRead, true);
  if (es != Acad::eOk) return es;
  obj->close();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                           Adesk::Boolean isPrimary) const {
  return vlt::db::defaultDeepClone(this, owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus AcDbObject::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                             Adesk::Boolean isPrimary) const {
  return vlt::db::defaultWblockClone(this, owner, clone, idMap, isPrimary);
}

namespace {

// Maps the standard objects of one database onto those of another.
void mapStandardObjects(AcDbDatabase* from, AcDbDatabase* to, AcDbIdMapping& idMap) {
  // These pairs are marked as not cloned: the objects exist on both sides. A cloned entity on
  // layer zero thereby ends up on the destination's layer zero, and records find the table they
  // belong in. This has to be done before any cloning.
  const std::pair<AcDbObjectId, AcDbObjectId> pairs[] = {
      {from->namedObjectsDictionaryId(), to->namedObjectsDictionaryId()},
      {from->blockTableId(), to->blockTableId()},
      {from->layerTableId(), to->layerTableId()},
      {from->textStyleTableId(), to->textStyleTableId()},
      {from->linetypeTableId(), to->linetypeTableId()},
      {from->viewTableId(), to->viewTableId()},
      {from->UCSTableId(), to->UCSTableId()},
      {from->viewportTableId(), to->viewportTableId()},
      {from->regAppTableId(), to->regAppTableId()},
      {from->dimStyleTableId(), to->dimStyleTableId()},
      {from->modelSpaceId(), to->modelSpaceId()},
      {from->paperSpaceId(), to->paperSpaceId()},
      {from->layerZero(), to->layerZero()},
      {from->byLayerLinetype(), to->byLayerLinetype()},
      {from->byBlockLinetype(), to->byBlockLinetype()},
      {from->continuousLinetype(), to->continuousLinetype()},
  };
  for (const auto& [a, b] : pairs) {
    AcDbIdPair existing(a, AcDbObjectId::kNull, false);
    // A pair the caller put into the mapping beforehand wins, and an object either drawing lacks
    // is left unmapped.
    if (!a.isNull() && !b.isNull() && !idMap.compute(existing)) idMap.assign(AcDbIdPair(a, b, false));
  }
}

// Clones each id as a primary object. Ids that cannot be opened or cloned are skipped and the
// result stays eOk, so a caller who needs to know looks in the mapping.
Acad::ErrorStatus cloneAll(const AcDbObjectIdArray& ids, AcDbObject* ownerObj, AcRxObject* owner,
                           AcDbIdMapping& idMap, bool wblock) {
  for (int i = 0; i < ids.length(); ++i) {
    AcDbObject* obj = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(obj, ids[i], AcDb::kForRead);
    if (es != Acad::eOk) continue;
    AcDbObject* clone = nullptr;
    es = wblock ? obj->wblockClone(owner, clone, idMap, true) : obj->deepClone(ownerObj, clone, idMap, true);
    if (es == Acad::eOk && clone != nullptr) {
      // In a wblock clone of an entity, its own owner may be mapped to another block than the one
      // requested; remembering the requested one lets translateIds put it right.
      if (ownerObj != nullptr) vlt::db::rememberPrimaryOwner(idMap, clone->objectId(), ownerObj->objectId());
      clone->close();
    }
    obj->close();
  }
  return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::deepCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                                 AcDbIdMapping& idMap, bool deferXlation) {
  for (int i = 0; i < objectIds.length(); ++i) {
    // All ids are checked before the first notice or change, so a wrong one leaves the database
    // untouched.
    if (objectIds[i].database() != this) return vlt::db::status::kWrongDatabase;
  }
  if (owner.database() != this) return vlt::db::status::kWrongDatabase;
  idMap.setOrigDb(this);
  idMap.setDestDb(this);
  AcDbObject* ownerObj = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(ownerObj, owner, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  vlt::host::fireBeginDeepClone(this, idMap);
  cloneAll(objectIds, ownerObj, ownerObj, idMap, false);
  ownerObj->close();
  // With deferral the clones keep untranslated references, the remembered owners stay in place and
  // no end notice goes out.
  if (deferXlation) return Acad::eOk;
  Acad::ErrorStatus xlate = Acad::eOk;
  vlt::host::fireBeginDeepCloneXlation(idMap, &xlate);
  vlt::db::translateIds(idMap);
  vlt::host::fireEndDeepClone(idMap);
  return xlate;
}

Acad::ErrorStatus AcDbDatabase::wblockCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                                   AcDbIdMapping& idMap, AcDb::DuplicateRecordCloning drc,
                                                   bool deferXlation) {
  // The destination is not passed separately; it follows from the owner's id, and a null owner
  // therefore fails here.
  AcDbDatabase* dest = owner.database();
  if (dest == nullptr) return Acad::eNullObjectId;
  for (int i = 0; i < objectIds.length(); ++i) {
    if (objectIds[i].database() != this) return vlt::db::status::kWrongDatabase;
  }
  idMap.setOrigDb(this);
  idMap.setDestDb(dest);
  idMap.setDuplicateRecordCloning(drc);
  // A context other than plain copy, set by the caller, is kept.
  if (idMap.deepCloneContext() == AcDb::kDcCopy) idMap.setDeepCloneContext(AcDb::kDcWblkObjects);
  mapStandardObjects(this, dest, idMap);
  AcDbObject* ownerObj = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(ownerObj, owner, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  vlt::host::fireBeginWblockObjects(this, idMap);
  vlt::host::fireBeginDeepClone(dest, idMap);
  cloneAll(objectIds, ownerObj, ownerObj, idMap, true);
  ownerObj->close();
  if (deferXlation) return Acad::eOk;
  Acad::ErrorStatus xlate = Acad::eOk;
  vlt::host::fireBeginDeepCloneXlation(idMap, &xlate);
  vlt::db::translateIds(idMap);
  vlt::host::fireEndDeepClone(idMap);
  return xlate;
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& outputDb, const AcDbObjectIdArray& outObjIds,
                                       const AcGePoint3d& basePoint) {
  outputDb = nullptr;
  for (int i = 0; i < outObjIds.length(); ++i) {
    if (outObjIds[i].database() != this) return vlt::db::status::kWrongDatabase;
  }
  vlt::host::fireWblockNotice(this);
  // Built with the default drawing contents, so that mapStandardObjects finds tables, spaces and
  // layer zero to map onto. The new database belongs to this method until it is handed over at the
  // end; each failure path deletes it, and outputDb stays null.
  auto* out = new AcDbDatabase(true, true);
  const AcGePoint3d* base = &basePoint;
  vlt::host::fireBeginWblock(out, this, base);
  AcDbIdMapping idMap;
  idMap.setOrigDb(this);
  idMap.setDestDb(out);
  idMap.setDeepCloneContext(AcDb::kDcWblock);
  mapStandardObjects(this, out, idMap);
  // The copied variables include ids of this drawing's records, which mean nothing in the new one.
  // The copy must therefore come before the settings below, or it would overwrite them.
  out->headerVariables() = headerVariables();
  // Current records that did not come along fall back to the standard ones.
  out->headerVariables().set(L"CLAYER", out->layerZero());
  out->headerVariables().set(L"CELTYPE", out->byLayerLinetype());
  vlt::host::fireBeginDeepClone(out, idMap);
  AcDbObject* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, out->modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) {
    vlt::host::fireAbortWblock(out);
    delete out;
    return es;
  }
  cloneAll(outObjIds, space, space, idMap, true);
  space->close();
  // The drawing's annotation scales go along: its CANNOSCALE names one.
  vlt::db::copyScaleList(*this, *out);
  Acad::ErrorStatus xlate = Acad::eOk;
  vlt::host::fireBeginDeepCloneXlation(idMap, &xlate);
  if (xlate != Acad::eOk) {
    // A listener failed the copy: the half-made drawing is given up.
    vlt::host::fireAbortDeepClone(idMap);
    vlt::host::fireAbortWblock(out);
    delete out;
    return xlate;
  }
  vlt::db::translateIds(idMap);
  // Sent after the translation, so listeners see clones whose references already point into the
  // new drawing.
  vlt::host::fireOtherWblock(out, idMap, this);
  vlt::host::fireEndDeepClone(idMap);
  vlt::host::fireEndWblock(out);
  outputDb = out;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& outputDb) {
  AcDbObjectIdArray ids;
  AcDbBlockTableRecord* space = nullptr;
  // If model space cannot be opened, the list stays empty and the new drawing gets no entities.
  // Erased entities are left out.
  if (acdbOpenObject(space, modelSpaceId(), AcDb::kForRead) == Acad::eOk) {
    for (const AcDbObjectId& id : space->entityIds()) {
      if (!id.isErased()) ids.append(id);
    }
    space->close();
  }
  return wblock(outputDb, ids, AcGePoint3d(0, 0, 0));
}

namespace {

// Places the primary clones of a mapping by `xform`.
void transformPrimaryClones(const AcDbIdMapping& idMap, const AcGeMatrix3d& xform) {
  // Saves opening every clone for write when nothing would move.
  if (xform.isEqualTo(AcGeMatrix3d::kIdentity)) return;
  for (const auto& [key, pair] : idMap.pairs()) {
    // Only the objects asked for are moved. If an insert shifts by 10 and a block's own entities
    // were shifted along with the reference to it, the block would appear 20 away.
    if (!pair.isCloned() || !pair.isPrimary()) continue;
    AcDbEntity* entity = nullptr;
    // The typed open fails for clones that are not entities, and those are skipped.
    if (acdbOpenObject(entity, pair.value(), AcDb::kForWrite) != Acad::eOk) continue;
    entity->transformBy(xform);
    entity->close();
  }
}

// Returns a copy of the ids with the block closed again, so cloning can open and extend blocks
// without disturbing the list. A block that cannot be opened gives an empty list.
std::vector<AcDbObjectId> liveEntitiesOf(AcDbObjectId blockId) {
  std::vector<AcDbObjectId> ids;
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return ids;
  for (const AcDbObjectId& id : block->entityIds()) {
    if (!id.isErased()) ids.push_back(id);
  }
  block->close();
  return ids;
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::insert(const AcGeMatrix3d& xform, AcDbDatabase* source, bool) {
  if (source == nullptr || source == this) return Acad::eInvalidInput;
  vlt::host::fireBeginInsert(this, xform, source);
  AcDbIdMapping idMap;
  idMap.setOrigDb(source);
  idMap.setDestDb(this);
  idMap.setDeepCloneContext(AcDb::kDcInsert);
  // On a name clash the destination's definition holds: if both drawings have a block "DOOR", the
  // inserted references show the destination's.
  idMap.setDuplicateRecordCloning(AcDb::kDrcIgnore);
  mapStandardObjects(source, this, idMap);
  AcDbObject* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) {
    vlt::host::fireAbortInsert(this);
    return es;
  }
  vlt::host::fireBeginDeepClone(this, idMap);
  AcDbObjectIdArray ids;
  for (const AcDbObjectId& id : liveEntitiesOf(source->modelSpaceId())) ids.append(id);
  cloneAll(ids, space, space, idMap, true);
  space->close();
  Acad::ErrorStatus xlate = Acad::eOk;
  vlt::host::fireBeginDeepCloneXlation(idMap, &xlate);
  if (xlate != Acad::eOk) {
    // This database goes on living after a failure, so the clones are erased one by one, where
    // wblock can delete its whole new drawing.
    abortDeepClone(idMap);
    vlt::host::fireAbortInsert(this);
    return xlate;
  }
  vlt::db::translateIds(idMap);
  vlt::host::fireOtherInsert(this, idMap, source);
  vlt::host::fireEndDeepClone(idMap);
  // The clones are moved after translation, when their references and owners are final.
  transformPrimaryClones(idMap, xform);
  vlt::host::fireEndInsert(this);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::explodeToOwnerSpace() const {
  assertReadEnabled();
  AcDbDatabase* db = database();
  if (db == nullptr) return Acad::eNoDatabase;
  if (ownerId().isNull()) return Acad::eNotApplicable;
  AcDbObjectIdArray ids;
  for (const AcDbObjectId& id : liveEntitiesOf(blockTableRecord())) ids.append(id);
  // An empty block is no error; there is just nothing to copy.
  if (ids.isEmpty()) return Acad::eOk;
  AcDbIdMapping idMap;
  idMap.setDeepCloneContext(AcDb::kDcExplode);
  const Acad::ErrorStatus es = db->deepCloneObjects(ids, ownerId(), idMap);
  if (es != Acad::eOk) return es;
  // Carries the copies from the block's coordinates to those of the owner. With the block's origin
  // at zero and a plain reference at (10,0,0), a point at (1,0,0) lands at (11,0,0). The reference
  // itself remains.
  transformPrimaryClones(idMap, blockTransform());
  return Acad::eOk;
}

void AcDbDatabase::abortDeepClone(AcDbIdMapping& idMap) {
  for (const auto& [key, pair] : idMap.pairs()) {
    // Objects that were only mapped, such as the standard ones, are not touched.
    if (!pair.isCloned()) continue;
    AcDbStub* s = static_cast<AcDbStub*>(pair.value());
    if (s == nullptr || s->object == nullptr) continue;
    // The clones are marked as erased and not deleted, so ids still held elsewhere, in the mapping
    // for one, keep pointing at a valid stub.
    s->erased = true;
    // A change of the clone (and of its owner's entries), as any erase is.
    vlt::db::noteChange(s);
  }
  vlt::host::fireAbortDeepClone(idMap);
}
