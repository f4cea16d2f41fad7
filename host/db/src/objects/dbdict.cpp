/*
 * Keeps a map from names to object ids, compared without regard to case, and files it in DWG and
 * DXF records. The dictionary owns its entries: setAt adds a new object to the database and takes
 * ownership, replacing a name erases the object that held it, and erasing the dictionary erases
 * the entries. The entry of an erased object stays in the map, so getAt, the count and the
 * listings pass over it while the DWG record still carries it. Changes need the dictionary open
 * for write. The iterator walks a copy of the live entries, so later changes do not disturb it.
 */
#include "db/dbdict.h"

#include "db/dbdatabase.h"
#include "db/dbidmap.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "database/dbinternal.h"
#include "filers/dxfgroups.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbDictionary, AcDbObject, 0, 0, 0, L"DICTIONARY", nullptr)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDictionaryIterator, AcRxObject)

bool AcDbDictionary::NameLess::operator()(std::wstring_view a, std::wstring_view b) const {
  // Names that differ in case alone compare as 0 and so are neither less nor greater: "Plan" and
  // "PLAN" are one key.
  return vlt::db::compareNoCase(a, b) < 0;
}

AcDbDictionary::AcDbDictionary() = default;
AcDbDictionary::~AcDbDictionary() = default;

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* entryName, AcDbObjectId& entryId) const {
  assertReadEnabled();
  // Cleared before the checks, so a failed lookup does not leave the caller with an id from an
  // earlier call.
  entryId = AcDbObjectId::kNull;
  if (entryName == nullptr) return Acad::eInvalidInput;
  auto it = mEntries.find(std::wstring_view(entryName));
  // Finding the name is not enough: an erased object keeps its entry, and counts as missing until
  // the erase is undone.
  if (it == mEntries.end() || it->second.isErased()) return Acad::eKeyNotFound;
  entryId = it->second;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* entryName, AcDbObject*& entryObj, AcDb::OpenMode mode) const {
  entryObj = nullptr;
  AcDbObjectId id;
  // An unknown name or an erased object ends here and nothing is opened. After a successful open
  // the caller has to close the object.
  const Acad::ErrorStatus es = getAt(entryName, id);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(entryObj, id, mode);
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId objId, std::wstring& entryName) const {
  assertReadEnabled();
  // The map is sorted by name, so looking for an id means walking it. Erased objects are found
  // too, unlike in getAt.
  for (const auto& [name, id] : mEntries) {
    if (id == objId) {
      entryName = name;
      return Acad::eOk;
    }
  }
  return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId objId, ACHAR*& entryName) const {
  entryName = nullptr;
  std::wstring name;
  const Acad::ErrorStatus es = nameAt(objId, name);
  // The caller gets a copy of its own to free, because the local string ends with this call.
  if (es == Acad::eOk) entryName = acutNewString(name.c_str());
  return es;
}

bool AcDbDictionary::has(const ACHAR* entryName) const {
  AcDbObjectId id;
  return getAt(entryName, id) == Acad::eOk;
}

bool AcDbDictionary::has(AcDbObjectId objId) const {
  std::wstring name;
  // nameAt also finds erased objects, so the erased test has to be made here.
  return !objId.isErased() && nameAt(objId, name) == Acad::eOk;
}

Adesk::UInt32 AcDbDictionary::numEntries() const {
  assertReadEnabled();
  Adesk::UInt32 n = 0;
  // With three entries of which one is erased this gives 2, while mEntries.size() would give 3.
  for (const auto& entry : mEntries) n += entry.second.isErased() ? 0 : 1;
  return n;
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key) {
  AcDbObjectId id;
  return remove(key, id);
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key, AcDbObjectId& returnId) {
  returnId = AcDbObjectId::kNull;
  if (key == nullptr) return Acad::eInvalidInput;
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  auto it = mEntries.find(std::wstring_view(key));
  // There is no erased test here, so the entry of an erased object can be removed as well.
  if (it == mEntries.end()) return Acad::eKeyNotFound;
  assertWriteEnabled();
  returnId = it->second;
  mEntries.erase(it);
  // The object stays, without owner.
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, returnId, AcDb::kForWrite, true) == Acad::eOk) {
    // An object that has meanwhile been given another owner keeps it. If the object cannot be
    // opened the entry is gone all the same and the call still succeeds.
    if (obj->ownerId() == objectId()) obj->setOwnerId(AcDbObjectId::kNull);
    obj->close();
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId objId) {
  std::wstring name;
  // The name is copied out of the map, so it outlives the entry that remove erases.
  const Acad::ErrorStatus es = nameAt(objId, name);
  if (es != Acad::eOk) return es;
  return remove(name.c_str());
}

bool AcDbDictionary::setName(const ACHAR* oldName, const ACHAR* newName) {
  if (oldName == nullptr || newName == nullptr || *newName == 0 || !isWriteEnabled()) return false;
  auto it = mEntries.find(std::wstring_view(oldName));
  if (it == mEntries.end()) return false;
  auto clash = mEntries.find(std::wstring_view(newName));
  // Finding the same entry under both names is allowed: renaming "plan" to "PLAN" changes the case
  // of the key and clashes with nothing.
  if (clash != mEntries.end() && clash != it) return false;
  assertWriteEnabled();
  // A key cannot be changed inside the map, so the entry is taken out and added again. The id is
  // copied first because erase makes the iterator invalid.
  const AcDbObjectId id = it->second;
  mEntries.erase(it);
  mEntries.emplace(newName, id);
  return true;
}

Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* srchKey, AcDbObject* newValue) {
  AcDbObjectId id;
  return setAt(srchKey, newValue, id);
}

Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* srchKey, AcDbObject* newValue, AcDbObjectId& retObjId) {
  retObjId = AcDbObjectId::kNull;
  if (srchKey == nullptr || *srchKey == 0 || newValue == nullptr) return Acad::eInvalidInput;
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  AcDbDatabase* db = database();
  if (db == nullptr) return Acad::eNoDatabase;
  if (newValue == this) return vlt::db::status::kSelfReference;
  if (newValue->database() != nullptr && newValue->database() != db) return vlt::db::status::kWrongDatabase;
  // Reached after the arguments have passed their checks, so a call refused above leaves no undo
  // record and no modified mark.
  assertWriteEnabled();
  // Noted before the add, because afterwards the object has a database in both cases.
  const bool added = newValue->database() == nullptr;
  if (added) {
    Acad::ErrorStatus es = db->addAcDbObject(retObjId, newValue);
    if (es != Acad::eOk) return es;
  } else {
    retObjId = newValue->objectId();
  }
  auto it = mEntries.find(std::wstring_view(srchKey));
  if (it != mEntries.end()) {
    const AcDbObjectId old = it->second;
    // Setting the same object again under its own name must not erase it, so just a different
    // object is erased.
    if (old != retObjId) {
      // The replaced object goes: the dictionary owned it.
      AcDbObject* obj = nullptr;
      if (acdbOpenObject(obj, old, AcDb::kForWrite) == Acad::eOk) {
        obj->erase();
        obj->close();
      }
    }
    mEntries.erase(it);
  }
  // An object held under another name moves to the new one (a new object
  // cannot be held yet).
  for (auto e = mEntries.begin(); !added && e != mEntries.end(); ++e) {
    if (e->second == retObjId) {
      mEntries.erase(e);
      // The loop must stop here, since erase has made its iterator invalid.
      break;
    }
  }
  mEntries.emplace(srchKey, retObjId);
  // setOwnerId goes through assertWriteEnabled, which counts a violation for an object that is not
  // open for write. An object already in the database may come in like that and gets its owner
  // directly.
  if (newValue->isWriteEnabled()) {
    newValue->setOwnerId(objectId());
  } else {
    vlt::db::ObjectAccess::setOwnerDirect(newValue, objectId());
  }
  return Acad::eOk;
}

bool AcDbDictionary::isTreatElementsAsHard() const {
  assertReadEnabled();
  return mTreatAsHard;
}

void AcDbDictionary::setTreatElementsAsHard(bool doIt) {
  assertWriteEnabled();
  mTreatAsHard = doIt;
}

AcDb::DuplicateRecordCloning AcDbDictionary::mergeStyle() const { return mMergeStyle; }
void AcDbDictionary::setMergeStyle(AcDb::DuplicateRecordCloning style) {
  // Only the styles the record can be read back with.
  if (!vlt::db::isMergeStyle(style)) return;
  assertWriteEnabled();
  mMergeStyle = style;
}

std::vector<std::pair<std::wstring, AcDbObjectId>> AcDbDictionary::entries() const {
  std::vector<std::pair<std::wstring, AcDbObjectId>> list;
  for (const auto& [name, id] : mEntries) {
    if (!id.isErased()) list.emplace_back(name, id);
  }
  return list;
}

AcDbDictionaryIterator* AcDbDictionary::newIterator() const {
  assertReadEnabled();
  return new AcDbDictionaryIterator(entries());
}

Acad::ErrorStatus AcDbDictionary::subErase(Adesk::Boolean erasing) {
  // The entries go (and come back) with the dictionary.
  for (const auto& [name, id] : mEntries) {
    AcDbObject* obj = nullptr;
    // Erased objects are opened too, otherwise erase(false) could not bring them back. The last
    // argument lets entities on locked layers through.
    if (acdbOpenObject(obj, id, AcDb::kForWrite, true, true) == Acad::eOk) {
      // Entries already in the wanted state are passed over, as erase would answer them with an
      // error.
      if (obj->isErased() != bool(erasing)) obj->erase(erasing);
      obj->close();
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // Comes before the entries because the reader must know which kind of ownership id follows each
  // name.
  filer->writeBool(mTreatAsHard);
  filer->writeInt16(Adesk::Int16(mMergeStyle));
  // The size counts erased entries too, and the loop writes them too: both must agree or the
  // reader loses its place.
  filer->writeUInt32(Adesk::UInt32(mEntries.size()));
  for (const auto& [name, id] : mEntries) {
    filer->writeString(name.c_str());
    // Entries are owned: deep clones take them along; wblock clones too
    // when the dictionary treats them as hard.
    if (mTreatAsHard) {
      filer->writeHardOwnershipId(AcDbHardOwnershipId(id));
    } else {
      filer->writeSoftOwnershipId(AcDbSoftOwnershipId(id));
    }
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readBool(&mTreatAsHard);
  Adesk::Int16 merge = 0;
  filer->readInt16(&merge);
  // An unknown style fails the read before the entries are touched. The filer's status is set as
  // well, so later reads and callers see the failure.
  if (filer->filerStatus() == Acad::eOk && !vlt::db::isMergeStyle(merge)) {
    filer->setFilerStatus(Acad::eDwgReadFailed);
    return Acad::eDwgReadFailed;
  }
  mMergeStyle = AcDb::DuplicateRecordCloning(merge);
  Adesk::UInt32 n = 0;
  filer->readUInt32(&n);
  mEntries.clear();
  // The status test ends the loop at the first failed read, so a count larger than the data does
  // not keep it running.
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    ACHAR* name = nullptr;
    filer->readString(&name);
    AcDbObjectId id;
    if (mTreatAsHard) {
      AcDbHardOwnershipId h;
      filer->readHardOwnershipId(&h);
      id = h;
    } else {
      AcDbSoftOwnershipId s;
      filer->readSoftOwnershipId(&s);
      id = s;
    }
    // Entries whose object did not come along (a clone left them out) are dropped.
    if (filer->filerStatus() == Acad::eOk && name != nullptr && *name != 0 && !id.isNull()) mEntries[name] = id;
    // Freed whether the entry was kept or dropped; the map holds its own copy of the name.
    acdbFree(name);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbDictionary");
  filer->writeInt16(280, Adesk::Int16(mTreatAsHard ? 1 : 0));
  filer->writeInt16(281, Adesk::Int16(mMergeStyle));
  for (const auto& [name, id] : mEntries) {
    // DXF writes no entry count, so erased entries can simply be left out here.
    if (id.isErased()) continue;
    filer->writeString(3, name.c_str());
    filer->writeObjectId(mTreatAsHard ? AcDb::kDxfHardOwnershipId : 350, id);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbDictionary")) return filer->setError(Acad::eBadDxfSequence, L"no AcDbDictionary data");
  mEntries.clear();
  // Holds the name of group 3 until the id that belongs to it arrives. For 3 "A" followed by 350
  // the entry "A" is made and the name cleared, so a second id without a name of its own is
  // dropped.
  std::wstring pending;
  vlt::db::readDxfGroups(filer, [&](const resbuf& item) {
    switch (item.restype) {
      case 280: mTreatAsHard = item.resval.rint != 0; break;
      case 281:
        if (vlt::db::isMergeStyle(item.resval.rint)) mMergeStyle = AcDb::DuplicateRecordCloning(item.resval.rint);
        break;
      case 3: pending = item.resval.rstring == nullptr ? L"" : item.resval.rstring; break;
      // Both ownership codes are taken whatever mTreatAsHard says, so an entry does not depend on
      // group 280 coming first.
      case 350:
      case 360: {
        AcDbObjectId id;
        acdbGetObjectId(id, item.resval.rlname);
        if (!pending.empty() && !id.isNull()) mEntries[pending] = id;
        pending.clear();
        break;
      }
      default: break;
    }
  });
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                               Adesk::Boolean isPrimary) const {
  return AcDbObject::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus AcDbDictionary::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                 Adesk::Boolean isPrimary) const {
  return AcDbObject::subWblockClone(owner, clone, idMap, isPrimary);
}

// Iterator.
const ACHAR* AcDbDictionaryIterator::name() const { return done() ? nullptr : mEntries[mPos].first.c_str(); }
AcDbObjectId AcDbDictionaryIterator::objectId() const { return done() ? AcDbObjectId::kNull : mEntries[mPos].second; }
bool AcDbDictionaryIterator::done() const { return mPos >= mEntries.size(); }
bool AcDbDictionaryIterator::next() {
  // The position stops at the end of the list, so further calls keep returning false.
  if (!done()) ++mPos;
  return !done();
}
Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& obj, AcDb::OpenMode mode) {
  obj = nullptr;
  if (done()) return Acad::eInvalidInput;
  return acdbOpenObject(obj, mEntries[mPos].second, mode);
}
bool AcDbDictionaryIterator::setPosition(AcDbObjectId objId) {
  // When the id is not in the list the position stays where it was.
  for (std::size_t i = 0; i < mEntries.size(); ++i) {
    if (mEntries[i].second == objId) {
      mPos = i;
      return true;
    }
  }
  return false;
}
