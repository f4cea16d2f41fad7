// Symbol tables and records.
#include "db/dbsymtb.h"

#include "core/acstring.h"
#include "db/binarydwgfiler.h"
#include "db/dbannoscale.h"
#include "db/dbblockref.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbscale.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "database/dbinternal.h"
#include "filers/compactids.h"
#include "filers/dxfgroups.h"
#include "objects/ownedlists.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <memory>

// Keeps a drawing's named records: tables list record ids, and records carry a name plus the
// settings of a layer, linetype, text style, view, viewport, UCS or block. A record is built and
// named, then add puts it in the database, lists its id and sets its owner; lookups scan the id
// list and compare names held by the records themselves. Erased ids stay listed, so lookups,
// counts and iterators check for them. Each filing method calls its base class first and stops on
// an error, and its reader takes fields in the order the writer put them.
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject)
ACRX_DXF_DEFINE_MEMBERS(AcDbBlockTable, AcDbSymbolTable, 0, 0, 0, L"BLOCK_TABLE", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbLayerTable, AcDbSymbolTable, 0, 0, 0, L"LAYER_TABLE", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbTextStyleTable, AcDbSymbolTable, 0, 0, 0, L"STYLE_TABLE", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbLinetypeTable, AcDbSymbolTable, 0, 0, 0, L"LTYPE_TABLE", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbViewTable, AcDbSymbolTable, 0, 0, 0, L"VIEW_TABLE", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbUCSTable, AcDbSymbolTable, 0, 0, 0, L"UCS_TABLE", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbViewportTable, AcDbSymbolTable, 0, 0, 0, L"VPORT_TABLE", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbRegAppTable, AcDbSymbolTable, 0, 0, 0, L"APPID_TABLE", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbDimStyleTable, AcDbSymbolTable, 0, 0, 0, L"DIMSTYLE_TABLE", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord, 0, 0, 0, L"BLOCK_RECORD", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbSymbolTableRecord, 0, 0, 0, L"LAYER", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, 0, 0, 0, L"STYLE", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, 0, 0, 0, L"LTYPE", nullptr)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbAbstractViewTableRecord, AcDbSymbolTableRecord)
ACRX_DXF_DEFINE_MEMBERS(AcDbViewTableRecord, AcDbAbstractViewTableRecord, 0, 0, 0, L"VIEW", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbViewportTableRecord, AcDbAbstractViewTableRecord, 0, 0, 0, L"VPORT", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbUCSTableRecord, AcDbSymbolTableRecord, 0, 0, 0, L"UCS", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, 0, 0, 0, L"APPID", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, 0, 0, 0, L"DIMSTYLE", nullptr)

using vlt::db::FilingScope;

// Checks a name against the strict rules: 1 to 255 characters, no control characters, none of the
// listed punctuation. The pipe is decided by the caller, so "A|B" gives eOk with pipeAllowed and
// eInvalidInput without it. This is stricter than validName, which has no length limit and lets an
// asterisk through.
Acad::ErrorStatus acdbSNValid(const ACHAR* name, bool pipeAllowed) {
  if (name == nullptr || *name == 0 || std::wcslen(name) > 255) return Acad::eInvalidInput;
  for (const ACHAR* p = name; *p != 0; ++p) {
    // wcschr would also match the terminating zero of the list, but the loop condition ends the
    // scan before a zero character gets here.
    if (*p < 0x20 || std::wcschr(L"<>/\\\":;?*,=`", *p) != nullptr || (*p == L'|' && !pipeAllowed))
      return Acad::eInvalidInput;
  }
  return Acad::eOk;
}

// Compares without case. A null equals only another null, so null and an empty string are
// different names here.
bool acdbSymbolNameEqual(const ACHAR* a, const ACHAR* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return vlt::db::compareNoCase(a, b) == 0;
}

namespace {

// Gets at the record object through the id's stub, with no open or close. Gives null for a null
// id, and callers must also expect null where the stub's object is not a symbol table record.
AcDbSymbolTableRecord* recordOf(AcDbObjectId id) {
  AcDbStub* s = static_cast<AcDbStub*>(id);
  return s == nullptr ? nullptr : AcDbSymbolTableRecord::cast(s->object);
}

// The name of a record without opening it.
std::wstring nameOf(AcDbObjectId id) {
  AcDbSymbolTableRecord* rec = recordOf(id);
  if (rec == nullptr) return std::wstring();
  // getName asserts read access and nobody has opened the record here, so the scope has to live
  // until the name is copied into the returned string.
  FilingScope scope(rec);
  return rec->getName();
}

// Whether a record is named `name` (without case), read in place.
bool named(AcDbObjectId id, const ACHAR* name) {
  // The caller must pass a non-null name, as it is dereferenced without a check; getAt refuses
  // null before it comes here. An id with no record behind it matches only the empty name.
  AcDbSymbolTableRecord* rec = recordOf(id);
  if (rec == nullptr) return *name == 0;
  FilingScope scope(rec);
  return vlt::db::compareNoCase(rec->getName(), name) == 0;
}

// A valid record name: not empty, no characters the tables refuse.
bool validName(const ACHAR* name) {
  // Looser than acdbSNValid on purpose of use: asterisk and pipe pass, so names such as
  // "*Model_Space" and "xref|Walls" can be stored. Both add and setName rely on this check.
  if (name == nullptr || *name == 0) return false;
  for (const ACHAR* p = name; *p != 0; ++p) {
    if (std::wcschr(L"<>/\\\":;?,=`", *p) != nullptr) return false;
  }
  return true;
}

// Files a count and then that many ids. The count comes from the list idsToFile returns, not from
// the full list, because readIds trusts it to say how many ids follow.
Acad::ErrorStatus writeIds(AcDbDwgFiler* filer, const std::vector<AcDbObjectId>& all) {
  const std::vector<AcDbObjectId> ids = vlt::db::idsToFile(filer, all);
  filer->writeUInt32(Adesk::UInt32(ids.size()));
  for (const AcDbObjectId& id : ids) filer->writeHardOwnershipId(AcDbHardOwnershipId(id));
  return filer->filerStatus();
}

// Reads what writeIds wrote, replacing the old contents of ids. Null ids are dropped, so the
// result can be shorter than the filed count.
Acad::ErrorStatus readIds(AcDbDwgFiler* filer, std::vector<AcDbObjectId>& ids) {
  ids.clear();
  Adesk::UInt32 n = 0;
  filer->readUInt32(&n);
  // Room for all at once where the record's bytes can hold them (a block
  // of a large drawing lists most of its objects).
  if (const auto* binary = dynamic_cast<const vlt::host::BinaryDwgFiler*>(filer);
      binary != nullptr && binary->mayHold(n, sizeof(Adesk::UInt32)))
    ids.reserve(n);
  // takeCompactIds may take a first run of ids in one go and returns the index to go on from: with
  // n = 10 and a result of 4, the loop reads the remaining 6 one by one. The status test keeps a
  // large count from spinning on after the filer has failed.
  for (Adesk::UInt32 i = vlt::host::takeCompactIds(*filer, n, ids); i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbHardOwnershipId id;
    if (filer->readHardOwnershipId(&id) != Acad::eOk) break;
    if (!id.isNull()) ids.push_back(id);
  }
  return filer->filerStatus();
}

}  // namespace

// Tables.
AcDbSymbolTable::AcDbSymbolTable() = default;
AcDbSymbolTable::~AcDbSymbolTable() = default;

// Walks the list in order, comparing names without case. The first live match ends the search; the
// first erased match is only remembered and is handed out after the whole list has shown no live
// one, and only if getErasedRecord is set. With no result recordId is null.
Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* entryName, AcDbObjectId& recordId, bool getErasedRecord) const {
  assertReadEnabled();
  recordId = AcDbObjectId::kNull;
  if (entryName == nullptr) return Acad::eInvalidInput;
  // A name may belong to several erased records; a live one is preferred.
  AcDbObjectId erasedMatch;
  for (const AcDbObjectId& id : mRecords) {
    if (!named(id, entryName)) continue;
    if (!id.isErased()) {
      recordId = id;
      return Acad::eOk;
    }
    if (erasedMatch.isNull()) erasedMatch = id;
  }
  if (getErasedRecord && !erasedMatch.isNull()) {
    recordId = erasedMatch;
    return Acad::eOk;
  }
  return Acad::eKeyNotFound;
}

// Finds the id first and then opens it. openErasedRec goes to both steps, since a lookup that may
// return an erased id needs an open that accepts one. On success the caller has an open record to
// close.
Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* entryName, AcDbSymbolTableRecord*& rec, AcDb::OpenMode mode,
                                         bool openErasedRec) const {
  rec = nullptr;
  AcDbObjectId id;
  const Acad::ErrorStatus es = getAt(entryName, id, openErasedRec);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(rec, id, mode, openErasedRec);
}

// Inherits the rules of the name lookup: no match of case is needed, and a null name counts as not
// found.
bool AcDbSymbolTable::has(const ACHAR* name) const {
  AcDbObjectId id;
  return getAt(name, id) == Acad::eOk;
}

// An erased record is still in mRecords, so being listed is not enough; the id must also be live.
bool AcDbSymbolTable::has(AcDbObjectId id) const {
  assertReadEnabled();
  return !id.isErased() && std::find(mRecords.begin(), mRecords.end(), id) != mRecords.end();
}

// For callers that don't need the new id; the other overload does the work.
Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record) {
  AcDbObjectId id;
  return add(id, record);
}

// Adds a new record that is named but not yet in a database. Every refusal up to addAcDbObject
// leaves the table and the record as they were, so the caller still owns the record then. The name
// must be set before the call, because an empty one fails validName.
Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& recordId, AcDbSymbolTableRecord* record) {
  recordId = AcDbObjectId::kNull;
  if (record == nullptr) return Acad::eInvalidInput;
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  AcDbDatabase* db = database();
  if (db == nullptr) return Acad::eNoDatabase;
  if (record->database() != nullptr) return vlt::db::status::kAlreadyInDb;
  // recordClass is supplied by the concrete table, which keeps a text style record, for instance,
  // out of the layer table.
  if (!record->isKindOf(recordClass())) return Acad::eNotThatKindOfClass;
  const ACHAR* name = record->getName();
  if (!validName(name)) return Acad::eInvalidInput;
  // Names are unique within a table without regard to case, so "WALLS" is refused when "Walls" is
  // there. setName keeps the same rule for later renames.
  if (has(name)) return vlt::db::status::kDuplicateRecordName;
  assertWriteEnabled();
  // The id exists only once the database has taken the record, so listing it and setting the owner
  // must come after this call and be skipped if it fails. The owner link is what lets setName find
  // the table again.
  Acad::ErrorStatus es = db->addAcDbObject(recordId, record);
  if (es != Acad::eOk) return es;
  mRecords.push_back(recordId);
  record->setOwnerId(objectId());
  return Acad::eOk;
}

// The iterator gets its own copy of the id list, so records added later do not show up in it. It
// is allocated with new and belongs to the caller.
Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const {
  assertReadEnabled();
  iterator = new AcDbSymbolTableIterator(mRecords, atBeginning, skipDeleted);
  return Acad::eOk;
}

// Returns a copy that includes erased records; callers that want live ones must test each id.
std::vector<AcDbObjectId> AcDbSymbolTable::recordIds() const { return mRecords; }
// Nothing to update on a rename: the table holds ids alone, and getAt reads the current name from
// each record.
void AcDbSymbolTable::recordRenamed(AcDbObjectId) {}

// Refuses to erase but lets an unerase through.
Acad::ErrorStatus AcDbSymbolTable::subErase(Adesk::Boolean erasing) {
  // The standard tables stay as long as their database.
  if (erasing) return Acad::eCannotBeErasedByCaller;
  return Acad::eOk;
}

// Files the ids of the records, not their contents; each record files itself through its own
// dwgOutFields.
Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  return writeIds(filer, mRecords);
}

// Replaces mRecords with the filed list. If the base part fails, the old list is left alone.
Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return readIds(filer, mRecords);
}

Acad::ErrorStatus AcDbSymbolTable::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbSymbolTable");
  // The count covers live records only: five listed with two erased gives 3.
  Adesk::Int32 live = 0;
  for (const AcDbObjectId& id : mRecords) live += id.isErased() ? 0 : 1;
  filer->writeInt16(AcDb::kDxfInt16, Adesk::Int16(live));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // The records come as objects of their own and join the table when read.
  return vlt::db::readDxfSubclass(filer, L"AcDbSymbolTable", [](const resbuf&) {});
}

// Table iterators.
AcDbSymbolTableIterator::AcDbSymbolTableIterator(std::vector<AcDbObjectId> ids, bool atBeginning, bool skipDeleted)
    : mIds(std::move(ids)) {
  // start derives the position from the size of mIds, so the ids must already be in place; the
  // initialiser list sees to that.
  start(atBeginning, skipDeleted);
}

// Moves past erased ids in the direction of travel and stops at the first live one or at either
// end. Without skipDeleted it does nothing. For ids A, B (erased), C, a forward step from A first
// lands on B and skip then moves it to C.
void AcDbSymbolTableIterator::skip(bool forward, bool skipDeleted) {
  while (!done() && skipDeleted && mIds[std::size_t(mPos)].isErased()) mPos += forward ? 1 : -1;
}

// Goes to the first or the last id, then on to the nearest live one if asked. For an empty list
// both starts are done at once: position 0 is not below size 0, and the backward start is -1.
void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
  mPos = atBeginning ? 0 : long(mIds.size()) - 1;
  skip(atBeginning, skipDeleted);
}

// The position is signed so that -1 can mean "ran off the front", just as the size means "ran off
// the end".
bool AcDbSymbolTableIterator::done() const { return mPos < 0 || mPos >= long(mIds.size()); }

// Once the iterator is done a step has no effect, even in the other direction; only start or seek
// brings it back into the list.
void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
  if (done()) return;
  mPos += forward ? 1 : -1;
  skip(forward, skipDeleted);
}

// Sets id to null and returns eInvalidInput when the iterator is done, so a caller that ignores
// the status does not keep a stale id.
Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const {
  id = done() ? AcDbObjectId::kNull : mIds[std::size_t(mPos)];
  return done() ? Acad::eInvalidInput : Acad::eOk;
}

// Opens the current record, which the caller then closes. When iterating with erased records
// included, openErasedRec has to be set as well to get at them.
Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                                     bool openErasedRec) const {
  record = nullptr;
  if (done()) return Acad::eInvalidInput;
  return acdbOpenObject(record, mIds[std::size_t(mPos)], mode, openErasedRec);
}

// Jumps to an id by linear search, also from the done state. If the id is not in the copied list
// the position stays where it was. An erased id is accepted.
Acad::ErrorStatus AcDbSymbolTableIterator::seek(AcDbObjectId id) {
  for (std::size_t i = 0; i < mIds.size(); ++i) {
    if (mIds[i] == id) {
      mPos = long(i);
      return Acad::eOk;
    }
  }
  return Acad::eKeyNotFound;
}

// The typed tables.
#define VLT_DB_DEFINE_TABLE(TABLE, RECORD)                                                          \
  Acad::ErrorStatus TABLE::getAt(const ACHAR* entryName, RECORD*& rec, AcDb::OpenMode mode,        \
                                 bool openErasedRec) const {                                        \
    rec = nullptr;                                                                                  \
    AcDbObjectId id;                                                                                \
    const Acad::ErrorStatus es = AcDbSymbolTable::getAt(entryName, id, openErasedRec);              \
    if (es != Acad::eOk) return es;                                                                 \
    return acdbOpenObject(rec, id, mode, openErasedRec);                                            \
  }                                                                                                 \
  AcRxClass* TABLE::recordClass() const { return RECORD::desc(); }
// Each use gives one table a getAt that opens the entry as its own record type, and a recordClass
// that add tests new records against. The table and record types in a pair must belong together,
// since recordClass alone decides what add lets in.
VLT_DB_DEFINE_TABLE(AcDbBlockTable, AcDbBlockTableRecord)
VLT_DB_DEFINE_TABLE(AcDbLayerTable, AcDbLayerTableRecord)
VLT_DB_DEFINE_TABLE(AcDbTextStyleTable, AcDbTextStyleTableRecord)
VLT_DB_DEFINE_TABLE(AcDbLinetypeTable, AcDbLinetypeTableRecord)
VLT_DB_DEFINE_TABLE(AcDbViewTable, AcDbViewTableRecord)
VLT_DB_DEFINE_TABLE(AcDbUCSTable, AcDbUCSTableRecord)
VLT_DB_DEFINE_TABLE(AcDbViewportTable, AcDbViewportTableRecord)
VLT_DB_DEFINE_TABLE(AcDbRegAppTable, AcDbRegAppTableRecord)
VLT_DB_DEFINE_TABLE(AcDbDimStyleTable, AcDbDimStyleTableRecord)
#undef VLT_DB_DEFINE_TABLE

// Records.
AcDbSymbolTableRecord::AcDbSymbolTableRecord() = default;
AcDbSymbolTableRecord::~AcDbSymbolTableRecord() = default;

// Hands out a new copy of the name, which the caller must free.
Acad::ErrorStatus AcDbSymbolTableRecord::getName(ACHAR*& name) const {
  assertReadEnabled();
  name = acutNewString(mName.c_str());
  return Acad::eOk;
}

// Hands out a pointer into mName. It must not be freed, and it goes stale when the name is changed
// or the record is destroyed.
Acad::ErrorStatus AcDbSymbolTableRecord::getName(const ACHAR*& name) const {
  assertReadEnabled();
  name = mName.c_str();
  return Acad::eOk;
}

// Same borrowed pointer as above, returned directly; copy it if it has to outlive a rename.
const ACHAR* AcDbSymbolTableRecord::getName() const {
  assertReadEnabled();
  return mName.c_str();
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(AcString& name) const {
  assertReadEnabled();
  name = AcString(mName);
  return Acad::eOk;
}

// Refuses bad names and, for a record already in a table, names taken by another record there. A
// record without an owner is not checked for duplicates here; that happens when add takes it.
Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR* name) {
  if (!validName(name)) return Acad::eInvalidInput;
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  // Within a table the name stays unique.
  AcDbStub* ts = static_cast<AcDbStub*>(ownerId());
  if (auto* table = ts == nullptr ? nullptr : AcDbSymbolTable::cast(ts->object)) {
    // getAt asserts read access on the table, which has not been opened here, so the scope must
    // cover the lookup.
    FilingScope scope(table);
    AcDbObjectId other;
    // Finding the record itself is no clash. This allows a change of case alone: renaming "walls"
    // to "WALLS" finds this same record, and the rename goes ahead.
    if (table->getAt(name, other) == Acad::eOk && other != objectId()) return vlt::db::status::kDuplicateRecordName;
  }
  assertWriteEnabled();
  mName = name;
  return Acad::eOk;
}

// Stores a name as a file gives it, with neither the character check nor the duplicate check of
// setName, so a name the tables would refuse from a caller can still be read. Null and empty names
// are refused and leave the old name in place.
Acad::ErrorStatus AcDbSymbolTableRecord::vltSetNameAsRead(const ACHAR* name) {
  if (name == nullptr || *name == 0) return Acad::eInvalidInput;
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  assertWriteEnabled();
  mName = name;
  return Acad::eOk;
}

// A pipe separates a drawing's name from the symbol's own, as in "xref|Walls", and marks the
// record as coming from another drawing.
bool AcDbSymbolTableRecord::isDependent() const { return mName.find(L'|') != std::wstring::npos; }
// Unnamed records, names that start with an asterisk such as "*Model_Space", and the name "0" are
// fixed. This only reports; setName does not consult it.
bool AcDbSymbolTableRecord::isRenamable() const { return !mName.empty() && mName[0] != L'*' && mName != L"0"; }

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(mName.c_str());
  return filer->filerStatus();
}

// readString hands over an allocated string, so it is copied into mName and then freed. A null
// result becomes an empty name.
Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  ACHAR* name = nullptr;
  filer->readString(&name);
  mName = name == nullptr ? L"" : name;
  acdbFree(name);
  return filer->filerStatus();
}

// Writes the subclass marker alone. The name follows later, under the marker of the concrete
// class, through VLT_DB_RECORD_NAME_OUT.
Acad::ErrorStatus AcDbSymbolTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbSymbolTableRecord");
  return filer->filerStatus();
}

// The handler takes nothing from this section; the concrete classes pick up the name with takeName
// in their own section.
Acad::ErrorStatus AcDbSymbolTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  return vlt::db::readDxfSubclass(filer, L"AcDbSymbolTableRecord", [](const resbuf&) {});
}

Acad::ErrorStatus AcDbSymbolTableRecord::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                        Adesk::Boolean isPrimary) const {
  return AcDbObject::subWblockClone(owner, clone, idMap, isPrimary);
}

// Writes the name under group 2 after the record's subclass marker.
#define VLT_DB_RECORD_NAME_OUT(SUBCLASS)                 \
  filer->writeString(AcDb::kDxfSubclass, SUBCLASS);      \
  filer->writeString(AcDb::kDxfSymbolTableName, getName())

namespace {
// Takes group 2 as the record's name while reading, as the file holds it
// (the reader of the file gives a name to a record without one).
void takeName(AcDbSymbolTableRecord* rec, const resbuf& item) {
  // The result is ignored, so an empty name in the file leaves the record's name unchanged. The
  // record must be open for write, or vltSetNameAsRead refuses.
  if (item.restype == AcDb::kDxfSymbolTableName && item.resval.rstring != nullptr)
    rec->vltSetNameAsRead(item.resval.rstring);
}
// resval is a union, so this is meaningful only for groups that carry a real number; callers
// select by group code first.
double realOf(const resbuf& item) { return item.resval.rreal; }
}  // namespace

// Blocks.
AcDbBlockTableRecord::AcDbBlockTableRecord() = default;
AcDbBlockTableRecord::~AcDbBlockTableRecord() = default;

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity) {
  AcDbObjectId id;
  return appendAcDbEntity(id, entity);
}

// Adds a new entity to the block's database and to the end of its entity list. As with a table's
// add, the checks come before any change, and an entity that is already in a database is refused.
Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity) {
  id = AcDbObjectId::kNull;
  if (entity == nullptr) return Acad::eInvalidInput;
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  AcDbDatabase* db = database();
  if (db == nullptr) return Acad::eNoDatabase;
  if (entity->database() != nullptr) return vlt::db::status::kAlreadyInDb;
  assertWriteEnabled();
  // An entity with no layer takes the database defaults before it is added. One whose layer was
  // already set is left as the caller prepared it.
  if (entity->layerId().isNull()) entity->setDatabaseDefaults(db);
  Acad::ErrorStatus es = db->addAcDbObject(id, entity);
  if (es != Acad::eOk) return es;
  // List order is the order of appending, which iterators and filing follow. The id has to be
  // valid by now, so this comes after addAcDbObject.
  mEntities.push_back(id);
  entity->setOwnerId(objectId());
  return Acad::eOk;
}

// Works on a copy of the entity list, so appending while iterating does not disturb the iterator.
// The const_cast is there because the iterator keeps a non-const pointer to its block. The caller
// owns the iterator.
Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                    bool skipDeleted) const {
  assertReadEnabled();
  iterator = new AcDbBlockTableRecordIterator(const_cast<AcDbBlockTableRecord*>(this), mEntities, atBeginning,
                                              skipDeleted);
  return Acad::eOk;
}

// A copy in list order, with erased entities included.
std::vector<AcDbObjectId> AcDbBlockTableRecord::entityIds() const { return mEntities; }

// The references that insert this block, in handle order: those of every
// space and block (directOnly), and with the references of blocks that hold
// one of them (nested), as long as new blocks turn up. Erased references
// are left out.
Acad::ErrorStatus AcDbBlockTableRecord::getBlockReferenceIds(AcDbObjectIdArray& ids, bool directOnly, bool) const {
  assertReadEnabled();
  // The caller's array is emptied first, so a block outside any database yields an empty result
  // with eOk.
  ids.setLogicalLength(0);
  AcDbDatabase* db = database();
  if (db == nullptr) return Acad::eOk;
  // Work list for the nested search. If C is inserted in B and B in model space, the pass for C
  // finds the reference inside B and adds B; the pass for B finds the one in model space and adds
  // that; the last pass finds nothing. The loop goes by index because push_back may move the
  // vector's storage.
  std::vector<AcDbObjectId> blocks{objectId()};
  for (std::size_t next = 0; next < blocks.size(); ++next) {
    // Every block on the list costs a full walk over the database's stubs, so a nested query on a
    // large drawing is far dearer than a direct one.
    for (AcDbStub& stub : db->impl().stubs) {
      const auto* reference = AcDbBlockReference::cast(stub.object);
      if (reference == nullptr || stub.erased || reference->blockTableRecord() != blocks[next]) continue;
      const AcDbObjectId id = reference->objectId();
      if (!ids.contains(id)) ids.append(id);
      if (directOnly) continue;
      const AcDbObjectId holder = reference->ownerId();
      // Queuing a block once only is what ends the search, also when many references share the
      // same holder.
      if (std::find(blocks.begin(), blocks.end(), holder) == blocks.end()) blocks.push_back(holder);
    }
    if (directOnly) break;
  }
  return Acad::eOk;
}

AcGePoint3d AcDbBlockTableRecord::origin() const { return mOrigin; }
Acad::ErrorStatus AcDbBlockTableRecord::setOrigin(const AcGePoint3d& origin) {
  assertWriteEnabled();
  mOrigin = origin;
  return Acad::eOk;
}
// A block counts as a layout by its name or by having a layout id, so model space and paper space
// qualify even before an id is set. subErase and isAnonymous both depend on this.
bool AcDbBlockTableRecord::isLayout() const {
  return acdbSymbolNameEqual(getName(), ACDB_MODEL_SPACE) || acdbSymbolNameEqual(getName(), ACDB_PAPER_SPACE) ||
         !mLayoutId.isNull();
}
AcDbObjectId AcDbBlockTableRecord::getLayoutId() const { return mLayoutId; }
Acad::ErrorStatus AcDbBlockTableRecord::setLayoutId(AcDbObjectId layoutId) {
  assertWriteEnabled();
  mLayoutId = layoutId;
  return Acad::eOk;
}
// Gives a pointer into the record, valid until the path is set again.
Acad::ErrorStatus AcDbBlockTableRecord::pathName(const ACHAR*& path) const {
  assertReadEnabled();
  path = mPathName.c_str();
  return Acad::eOk;
}
// Null clears the path, and with it the answer of isFromExternalReference, which looks only at
// whether a path is present.
Acad::ErrorStatus AcDbBlockTableRecord::setPathName(const ACHAR* path) {
  assertWriteEnabled();
  mPathName = path == nullptr ? L"" : path;
  return Acad::eOk;
}
bool AcDbBlockTableRecord::isFromExternalReference() const { return !mPathName.empty(); }
// The asterisk alone is not enough, as layout blocks have it too: "*U12" without a layout id is
// anonymous, "*Model_Space" is not.
bool AcDbBlockTableRecord::isAnonymous() const {
  const ACHAR* name = getName();
  return name[0] == L'*' && !isLayout();
}
// Unlike pathName, this returns a new string that the caller must free.
Acad::ErrorStatus AcDbBlockTableRecord::comments(ACHAR*& text) const {
  text = acutNewString(mComments.c_str());
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockTableRecord::setComments(const ACHAR* text) {
  assertWriteEnabled();
  mComments = text == nullptr ? L"" : text;
  return Acad::eOk;
}
// Takes the id out of the list, in all places it occurs, but does not erase the entity or change
// its owner. The change is reported with noteChange, as this method makes no assertWriteEnabled
// call.
void AcDbBlockTableRecord::removeEntity(AcDbObjectId id) {
  mEntities.erase(std::remove(mEntities.begin(), mEntities.end(), id), mEntities.end());
  vlt::db::noteChange(vlt::db::ObjectAccess::stub(this));
}

// Erasing or unerasing a block does the same to its entities. Layout blocks cannot be erased. An
// entity that fails to open is passed over, and the block's own result is still eOk.
Acad::ErrorStatus AcDbBlockTableRecord::subErase(Adesk::Boolean erasing) {
  if (erasing && isLayout()) return Acad::eCannotBeErasedByCaller;
  // The entities go with the block.
  for (const AcDbObjectId& id : mEntities) {
    AcDbObject* ent = nullptr;
    // When unerasing, the entities are themselves erased, so the open must accept erased objects;
    // when erasing, it needs only the live ones.
    if (acdbOpenObject(ent, id, AcDb::kForWrite, !erasing, true) == Acad::eOk) {
      // Skips an entity that is already in the wanted state, so erase is called only for a real
      // change.
      if (ent->isErased() != bool(erasing)) ent->erase(erasing);
      ent->close();
    }
  }
  return Acad::eOk;
}

// Order after the name: origin, layout id, comments, entity ids. dwgInFields depends on it, so a
// new field has to go into both methods at the same place.
Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(mOrigin);
  filer->writeSoftPointerId(AcDbSoftPointerId(mLayoutId));
  filer->writeString(mComments.c_str());
  return writeIds(filer, mEntities);
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readPoint3d(&mOrigin);
  // The id is read into a soft pointer, the kind it was written as, and then stored as a plain id.
  AcDbSoftPointerId layout;
  filer->readSoftPointerId(&layout);
  mLayoutId = layout;
  ACHAR* text = nullptr;
  filer->readString(&text);
  mComments = text == nullptr ? L"" : text;
  acdbFree(text);
  return readIds(filer, mEntities);
}

// The DXF record consists of the name and the layout id; origin, comments and the entity list are
// not written by this method.
Acad::ErrorStatus AcDbBlockTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  VLT_DB_RECORD_NAME_OUT(L"AcDbBlockTableRecord");
  filer->writeObjectId(AcDb::kDxfHardPointerId, mLayoutId);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // The handler runs for the items of this subclass during the call, which is why it can capture
  // by reference. Groups it does not know are ignored.
  return vlt::db::readDxfSubclass(filer, L"AcDbBlockTableRecord", [&](const resbuf& item) {
    takeName(this, item);
    if (item.restype == AcDb::kDxfHardPointerId) {
      AcDbObjectId id;
      acdbGetObjectId(id, item.resval.rlname);
      mLayoutId = id;
    }
  });
}

// Block iterators.
AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(AcDbBlockTableRecord* block, std::vector<AcDbObjectId> ids,
                                                           bool atBeginning, bool skipDeleted)
    : mBlock(block), mIds(std::move(ids)) {
  // As with table iterators, the ids must be in place before start computes a position from their
  // number.
  start(atBeginning, skipDeleted);
}
// Same rule as in the table iterator: move over erased ids in the direction of travel, and do
// nothing when skipDeleted is false.
void AcDbBlockTableRecordIterator::skip(bool forward, bool skipDeleted) {
  while (!done() && skipDeleted && mIds[std::size_t(mPos)].isErased()) mPos += forward ? 1 : -1;
}
// A backward start on an empty list gives -1, which done reports as finished.
void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
  mPos = atBeginning ? 0 : long(mIds.size()) - 1;
  skip(atBeginning, skipDeleted);
}
bool AcDbBlockTableRecordIterator::done() const { return mPos < 0 || mPos >= long(mIds.size()); }
// Has no effect once done; use start or seek to go on.
void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
  if (done()) return;
  mPos += forward ? 1 : -1;
  skip(forward, skipDeleted);
}
// Gives a null id together with eInvalidInput when there is no current entity.
Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const {
  id = done() ? AcDbObjectId::kNull : mIds[std::size_t(mPos)];
  return done() ? Acad::eInvalidInput : Acad::eOk;
}
// Opens the current entity for the caller to close. Erased entities need openErasedEntity here as
// well as skipDeleted off while stepping.
Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErasedEntity) const {
  entity = nullptr;
  if (done()) return Acad::eInvalidInput;
  return acdbOpenAcDbEntity(entity, mIds[std::size_t(mPos)], mode, openErasedEntity);
}
// Leaves the position unchanged when the id is not among those copied at creation.
Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId id) {
  for (std::size_t i = 0; i < mIds.size(); ++i) {
    if (mIds[i] == id) {
      mPos = long(i);
      return Acad::eOk;
    }
  }
  return Acad::eKeyNotFound;
}

// Layers.
AcDbLayerTableRecord::AcDbLayerTableRecord() = default;
// The layer getters assert read access and the setters write access, so the layer must be open in
// the matching mode before either is used.
bool AcDbLayerTableRecord::isFrozen() const { assertReadEnabled(); return mFrozen; }
Acad::ErrorStatus AcDbLayerTableRecord::setIsFrozen(bool frozen) { assertWriteEnabled(); mFrozen = frozen; return Acad::eOk; }
bool AcDbLayerTableRecord::isOff() const { assertReadEnabled(); return mOff; }
void AcDbLayerTableRecord::setIsOff(bool off) { assertWriteEnabled(); mOff = off; }
bool AcDbLayerTableRecord::isLocked() const { assertReadEnabled(); return mLocked; }
void AcDbLayerTableRecord::setIsLocked(bool locked) { assertWriteEnabled(); mLocked = locked; }
bool AcDbLayerTableRecord::isPlottable() const { assertReadEnabled(); return mPlottable; }
Acad::ErrorStatus AcDbLayerTableRecord::setIsPlottable(bool p) { assertWriteEnabled(); mPlottable = p; return Acad::eOk; }
bool AcDbLayerTableRecord::isHidden() const { assertReadEnabled(); return mHidden; }
Acad::ErrorStatus AcDbLayerTableRecord::setIsHidden(bool h) { assertWriteEnabled(); mHidden = h; return Acad::eOk; }
AcDbObjectId AcDbLayerTableRecord::linetypeObjectId() const { assertReadEnabled(); return mLinetype; }
Acad::ErrorStatus AcDbLayerTableRecord::setLinetypeObjectId(AcDbObjectId id) { assertWriteEnabled(); mLinetype = id; return Acad::eOk; }
Adesk::UInt16 AcDbLayerTableRecord::colorIndex() const { assertReadEnabled(); return mColor; }
// Accepts 1 to 255 and silently ignores anything else, so 0 (ByBlock) and 256 (ByLayer) never
// reach a layer through here. The DXF form also needs a non-zero colour, because it shows an off
// layer by a minus sign.
void AcDbLayerTableRecord::setColorIndex(Adesk::UInt16 index) {
  if (index < 1 || index > 255) return;
  assertWriteEnabled();
  mColor = index;
}
AcDb::LineWeight AcDbLayerTableRecord::lineWeight() const { assertReadEnabled(); return mLineWeight; }
// Only the weights a layer record can be read back with.
Acad::ErrorStatus AcDbLayerTableRecord::setLineWeight(AcDb::LineWeight w) {
  // dwgInFields treats an unknown weight as a failed read, so refusing it here keeps such a value
  // from being filed at all.
  if (!vlt::db::isLineWeight(w)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mLineWeight = w;
  return Acad::eOk;
}
AcDbObjectId AcDbLayerTableRecord::materialId() const { assertReadEnabled(); return mMaterial; }
Acad::ErrorStatus AcDbLayerTableRecord::setMaterialId(AcDbObjectId id) { assertWriteEnabled(); mMaterial = id; return Acad::eOk; }

Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // Five switches share one byte. A frozen, plottable layer that is neither off, locked nor hidden
  // gives 1 + 8 = 9. The bit values must match those tested in dwgInFields.
  Adesk::UInt8 flags = (mFrozen ? 1 : 0) | (mOff ? 2 : 0) | (mLocked ? 4 : 0) | (mPlottable ? 8 : 0) | (mHidden ? 16 : 0);
  filer->writeUInt8(flags);
  filer->writeHardPointerId(AcDbHardPointerId(mLinetype));
  filer->writeUInt16(mColor);
  filer->writeInt16(Adesk::Int16(mLineWeight));
  filer->writeHardPointerId(AcDbHardPointerId(mMaterial));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt8 flags = 0;
  filer->readUInt8(&flags);
  // The masked value converts to bool, so any set bit gives true: 9 & 8 is 8, which makes the
  // layer plottable.
  mFrozen = flags & 1;
  mOff = flags & 2;
  mLocked = flags & 4;
  mPlottable = flags & 8;
  mHidden = flags & 16;
  AcDbHardPointerId lt, mat;
  filer->readHardPointerId(&lt);
  mLinetype = lt;
  filer->readUInt16(&mColor);
  Adesk::Int16 lw = 0;
  filer->readInt16(&lw);
  // A weight outside the known set fails the whole read, and the filer is marked so that its other
  // users see the failure. The status is tested first so that an earlier error is not replaced by
  // this one.
  if (filer->filerStatus() == Acad::eOk && !vlt::db::isLineWeight(lw)) {
    filer->setFilerStatus(Acad::eDwgReadFailed);
    return Acad::eDwgReadFailed;
  }
  mLineWeight = AcDb::LineWeight(lw);
  filer->readHardPointerId(&mat);
  mMaterial = mat;
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  VLT_DB_RECORD_NAME_OUT(L"AcDbLayerTableRecord");
  // The DXF bits are 1 for frozen and 4 for locked. Off travels in the sign of group 62 and
  // plottable in group 290, so this is not the byte used by dwgOutFields.
  filer->writeInt16(70, Adesk::Int16((mFrozen ? 1 : 0) | (mLocked ? 4 : 0)));
  // A layer of colour 7 is written as 7 when on and as -7 when off.
  filer->writeInt16(62, Adesk::Int16(mOff ? -Adesk::Int16(mColor) : Adesk::Int16(mColor)));
  // DXF refers to the linetype by name. nameOf gives an empty string when no linetype record can
  // be reached, and "Continuous" stands in then.
  std::wstring linetype = nameOf(mLinetype);
  filer->writeString(6, linetype.empty() ? L"Continuous" : linetype.c_str());
  filer->writeBool(290, mPlottable);
  filer->writeInt16(370, Adesk::Int16(mLineWeight));
  if (!mMaterial.isNull()) filer->writeObjectId(347, mMaterial);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // Group 347 is written only when there is a material, so its absence has to mean none. Without
  // this reset a record that is read again would keep its old material.
  mMaterial = AcDbObjectId();
  return vlt::db::readDxfSubclass(filer, L"AcDbLayerTableRecord", [&](const resbuf& item) {
    takeName(this, item);
    switch (item.restype) {
      case 70:
        mFrozen = item.resval.rint & 1;
        mLocked = item.resval.rint & 4;
        break;
      case 62:
        // Undoes the sign convention: -7 reads as off with colour 7, and 7 as on with colour 7.
        mOff = item.resval.rint < 0;
        mColor = Adesk::UInt16(item.resval.rint < 0 ? -item.resval.rint : item.resval.rint);
        break;
      case 6: {
        // The filer's database comes first, with the record's own as the fallback, since a record
        // that is still being read may not belong to one yet.
        AcDbDatabase* db = filer->database() != nullptr ? filer->database() : database();
        AcDbLinetypeTable* table = nullptr;
        if (db != nullptr && item.resval.rstring != nullptr && db->getLinetypeTable(table) == Acad::eOk) {
          AcDbObjectId id;
          // The linetype must already be in the table for its name to resolve, so linetypes have
          // to be read before layers. An unknown name leaves mLinetype as it was.
          if (table->getAt(item.resval.rstring, id) == Acad::eOk) mLinetype = id;
          // The table was opened by getLinetypeTable and must be closed whether or not the name
          // was found.
          table->close();
        }
        break;
      }
      case 290: mPlottable = item.resval.rint != 0; break;
      case 370:
        // An unknown weight is skipped and the old one kept, where dwgInFields would fail the
        // read.
        if (vlt::db::isLineWeight(item.resval.rint)) mLineWeight = AcDb::LineWeight(item.resval.rint);
        break;
      case 347: {
        AcDbObjectId id;
        // Checks that the item really holds an object name before rlname is read, because resval
        // is a union. Only a name that resolves replaces the null set above.
        if (vlt::host::dxfItemHolds(*filer, item, vlt::host::ResbufValue::Name) &&
            acdbGetObjectId(id, item.resval.rlname) == Acad::eOk)
          mMaterial = id;
        break;
      }
      default: break;
    }
  });
}

// Text styles.
AcDbTextStyleTableRecord::AcDbTextStyleTableRecord() = default;
double AcDbTextStyleTableRecord::textSize() const { assertReadEnabled(); return mTextSize; }
Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double v) {
  // Zero is allowed: it stands for a style without a fixed height.
  if (v < 0) return Acad::eInvalidInput;
  assertWriteEnabled(); mTextSize = v; return Acad::eOk;
}
double AcDbTextStyleTableRecord::xScale() const { assertReadEnabled(); return mXScale; }
Acad::ErrorStatus AcDbTextStyleTableRecord::setXScale(double v) {
  // Written as a negated comparison so that NaN is refused along with zero and negative values.
  if (!(v > 0)) return Acad::eInvalidInput;
  assertWriteEnabled(); mXScale = v; return Acad::eOk;
}
double AcDbTextStyleTableRecord::obliquingAngle() const { assertReadEnabled(); return mOblique; }
Acad::ErrorStatus AcDbTextStyleTableRecord::setObliquingAngle(double v) { assertWriteEnabled(); mOblique = v; return Acad::eOk; }
double AcDbTextStyleTableRecord::priorSize() const { assertReadEnabled(); return mPriorSize; }
Acad::ErrorStatus AcDbTextStyleTableRecord::setPriorSize(double v) { assertWriteEnabled(); mPriorSize = v; return Acad::eOk; }
Adesk::UInt8 AcDbTextStyleTableRecord::flagBits() const { assertReadEnabled(); return mFlagBits; }
void AcDbTextStyleTableRecord::setFlagBits(Adesk::UInt8 f) { assertWriteEnabled(); mFlagBits = f; }
bool AcDbTextStyleTableRecord::isShapeFile() const { assertReadEnabled(); return mShape; }
void AcDbTextStyleTableRecord::setIsShapeFile(bool v) { assertWriteEnabled(); mShape = v; }
bool AcDbTextStyleTableRecord::isVertical() const { assertReadEnabled(); return mVertical; }
void AcDbTextStyleTableRecord::setIsVertical(bool v) { assertWriteEnabled(); mVertical = v; }
// The pointer refers to the record's own string and holds until setFileName is called or the
// record goes away.
Acad::ErrorStatus AcDbTextStyleTableRecord::fileName(const ACHAR*& name) const { name = mFileName.c_str(); return Acad::eOk; }
// Null is stored as an empty name, so the getter never returns null.
Acad::ErrorStatus AcDbTextStyleTableRecord::setFileName(const ACHAR* name) {
  assertWriteEnabled(); mFileName = name == nullptr ? L"" : name; return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::bigFontFileName(const ACHAR*& name) const { name = mBigFont.c_str(); return Acad::eOk; }
Acad::ErrorStatus AcDbTextStyleTableRecord::setBigFontFileName(const ACHAR* name) {
  assertWriteEnabled(); mBigFont = name == nullptr ? L"" : name; return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeDouble(mTextSize);
  filer->writeDouble(mXScale);
  filer->writeDouble(mOblique);
  filer->writeDouble(mPriorSize);
  // Packs two switches above the flag bits: mFlagBits of 2 with vertical on gives 0x82. This
  // counts on mFlagBits staying below 0x40, as the two top bits are read back as shape and
  // vertical.
  filer->writeUInt8(Adesk::UInt8(mFlagBits | (mShape ? 0x40 : 0) | (mVertical ? 0x80 : 0)));
  filer->writeString(mFileName.c_str());
  filer->writeString(mBigFont.c_str());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readDouble(&mTextSize);
  filer->readDouble(&mXScale);
  filer->readDouble(&mOblique);
  filer->readDouble(&mPriorSize);
  Adesk::UInt8 flags = 0;
  filer->readUInt8(&flags);
  mShape = flags & 0x40;
  mVertical = flags & 0x80;
  // Strips the two switches again, so 0x82 gives vertical on and flag bits of 2.
  mFlagBits = Adesk::UInt8(flags & 0x3F);
  ACHAR* text = nullptr;
  filer->readString(&text);
  mFileName = text == nullptr ? L"" : text;
  acdbFree(text);
  // The first string has just been freed. Starting again from null keeps the old pointer from
  // being used or freed a second time if the next read delivers nothing.
  text = nullptr;
  filer->readString(&text);
  mBigFont = text == nullptr ? L"" : text;
  acdbFree(text);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  VLT_DB_RECORD_NAME_OUT(L"AcDbTextStyleTableRecord");
  // Shape and vertical are bits 1 and 4 here, not the 0x40 and 0x80 of the binary form, and the
  // flag bits have group 71 to themselves.
  filer->writeInt16(70, Adesk::Int16((mShape ? 1 : 0) | (mVertical ? 4 : 0)));
  filer->writeDouble(40, mTextSize);
  filer->writeDouble(41, mXScale);
  filer->writeDouble(50, mOblique);
  filer->writeInt16(71, Adesk::Int16(mFlagBits));
  filer->writeDouble(42, mPriorSize);
  filer->writeString(3, mFileName.c_str());
  filer->writeString(4, mBigFont.c_str());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // Groups may come in any order, and one that is missing leaves its field at the value it had
  // before the read.
  return vlt::db::readDxfSubclass(filer, L"AcDbTextStyleTableRecord", [&](const resbuf& item) {
    takeName(this, item);
    switch (item.restype) {
      case 70:
        mShape = item.resval.rint & 1;
        mVertical = item.resval.rint & 4;
        break;
      case 40: mTextSize = realOf(item); break;
      case 41: mXScale = realOf(item); break;
      case 50: mOblique = realOf(item); break;
      case 71: mFlagBits = Adesk::UInt8(item.resval.rint); break;
      case 42: mPriorSize = realOf(item); break;
      case 3: mFileName = item.resval.rstring == nullptr ? L"" : item.resval.rstring; break;
      case 4: mBigFont = item.resval.rstring == nullptr ? L"" : item.resval.rstring; break;
      default: break;
    }
  });
}

// Linetypes.
AcDbLinetypeTableRecord::AcDbLinetypeTableRecord() = default;
// Borrowed pointer into the record; setComments makes it stale.
Acad::ErrorStatus AcDbLinetypeTableRecord::comments(const ACHAR*& text) const { assertReadEnabled(); text = mComments.c_str(); return Acad::eOk; }
Acad::ErrorStatus AcDbLinetypeTableRecord::setComments(const ACHAR* text) {
  assertWriteEnabled(); mComments = text == nullptr ? L"" : text; return Acad::eOk;
}
double AcDbLinetypeTableRecord::patternLength() const { assertReadEnabled(); return mPatternLength; }
// The length is stored as given and is not computed from the dashes, so a caller who changes the
// dashes has to set it too.
Acad::ErrorStatus AcDbLinetypeTableRecord::setPatternLength(double v) {
  if (v < 0) return Acad::eInvalidInput;
  assertWriteEnabled(); mPatternLength = v; return Acad::eOk;
}
int AcDbLinetypeTableRecord::numDashes() const { assertReadEnabled(); return int(mDashes.size()); }
// An index outside the pattern gives 0.0 rather than an error, so use numDashes to tell a real
// zero-length dash from a missing one.
double AcDbLinetypeTableRecord::dashLengthAt(int i) const {
  assertReadEnabled();
  return (i < 0 || i >= int(mDashes.size())) ? 0.0 : mDashes[std::size_t(i)];
}
// Allows 0 to 12 dashes. Growing from 2 to 4 keeps the first two lengths and adds two of 0.0;
// shrinking drops the last ones.
Acad::ErrorStatus AcDbLinetypeTableRecord::setNumDashes(int count) {
  if (count < 0 || count > 12) return Acad::eInvalidInput;
  assertWriteEnabled(); mDashes.resize(std::size_t(count), 0.0); return Acad::eOk;
}
// Sets existing dashes only, so setNumDashes must come first. Negative lengths are accepted, as
// gaps in a pattern are stored that way.
Acad::ErrorStatus AcDbLinetypeTableRecord::setDashLengthAt(int i, double v) {
  if (i < 0 || i >= int(mDashes.size())) return Acad::eInvalidInput;
  assertWriteEnabled(); mDashes[std::size_t(i)] = v; return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(mComments.c_str());
  filer->writeDouble(mPatternLength);
  // The count goes before the dashes in one byte, which is ample for the 12 that setNumDashes
  // allows.
  filer->writeUInt8(Adesk::UInt8(mDashes.size()));
  for (double d : mDashes) filer->writeDouble(d);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  ACHAR* text = nullptr;
  filer->readString(&text);
  mComments = text == nullptr ? L"" : text;
  acdbFree(text);
  filer->readDouble(&mPatternLength);
  Adesk::UInt8 n = 0;
  filer->readUInt8(&n);
  // The dashes are appended below, so the old pattern must go first. The loop also watches the
  // filer's status, so it stops early when the data ends before the count is reached.
  mDashes.clear();
  for (int i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    double d = 0;
    filer->readDouble(&d);
    mDashes.push_back(d);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  VLT_DB_RECORD_NAME_OUT(L"AcDbLinetypeTableRecord");
  filer->writeInt16(70, 0);
  filer->writeString(3, mComments.c_str());
  filer->writeInt16(72, 65);
  filer->writeInt16(73, Adesk::Int16(mDashes.size()));
  filer->writeDouble(40, mPatternLength);
  // Each dash is a pair of groups, 49 with the length and then 74 with 0.
  for (double d : mDashes) {
    filer->writeDouble(49, d);
    filer->writeInt16(74, 0);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // Group 49 appends, so an earlier pattern has to be cleared before reading.
  mDashes.clear();
  return vlt::db::readDxfSubclass(filer, L"AcDbLinetypeTableRecord", [&](const resbuf& item) {
    takeName(this, item);
    switch (item.restype) {
      case 3: mComments = item.resval.rstring == nullptr ? L"" : item.resval.rstring; break;
      case 40: mPatternLength = realOf(item); break;
      case 49:
        // The pattern is built from the group 49 items themselves; the count in group 73 is not
        // used. Items past the twelfth are dropped, the same limit as in setNumDashes.
        if (mDashes.size() < 12) mDashes.push_back(realOf(item));
        break;
      default: break;
    }
  });
}

// Views and viewports.
Acad::ErrorStatus AcDbAbstractViewTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  // The fields below are common to views and viewports. AcDbViewportTableRecord files its own
  // fields after them, so a change in this order affects both kinds of record.
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint2d(mCenter);
  filer->writeDouble(mHeight);
  filer->writeDouble(mWidth);
  filer->writePoint3d(mTarget);
  filer->writeVector3d(mDirection);
  filer->writeDouble(mTwist);
  filer->writeDouble(mLens);
  filer->writeBool(mPerspective);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAbstractViewTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Same order as dwgOutFields: centre, height, width, target, direction, twist, lens,
  // perspective.
  filer->readPoint2d(&mCenter);
  filer->readDouble(&mHeight);
  filer->readDouble(&mWidth);
  filer->readPoint3d(&mTarget);
  filer->readVector3d(&mDirection);
  filer->readDouble(&mTwist);
  filer->readDouble(&mLens);
  filer->readBool(&mPerspective);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAbstractViewTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  // One method serves both kinds of record, and this test picks the subclass marker and the group
  // codes. The codes overlap with different meanings: 11 is the upper right corner in a viewport
  // but the view direction in a view.
  const bool viewport = AcDbViewportTableRecord::cast(this) != nullptr;
  VLT_DB_RECORD_NAME_OUT(viewport ? L"AcDbViewportTableRecord" : L"AcDbViewTableRecord");
  filer->writeInt16(70, 0);
  if (viewport) {
    const auto* vp = static_cast<const AcDbViewportTableRecord*>(this);
    filer->writePoint2d(10, vp->lowerLeftCorner());
    filer->writePoint2d(11, vp->upperRightCorner());
    filer->writePoint2d(12, mCenter);
    filer->writeVector3d(16, mDirection);
    filer->writePoint3d(17, mTarget);
    filer->writeDouble(40, mHeight);
    // A viewport files its width as a ratio to the height: 20 wide and 10 high gives 2.0. A height
    // of zero gives 1.0 instead of a division by zero.
    filer->writeDouble(41, mHeight > 0 ? mWidth / mHeight : 1.0);
    filer->writeDouble(42, mLens);
    filer->writeDouble(51, mTwist);
    // The annotation scale: the drawing's SCALE object of that name (349),
    // else the name (300).
    if (const std::wstring anno = vp->annotationScaleName(); !anno.empty()) {
      // A scale taken off the list is written by its name.
      AcDbObjectId ref = vp->mAnnoScaleRef.isErased() ? AcDbObjectId::kNull : vp->mAnnoScaleRef;
      // With no usable reference, the scale is looked up by name in the drawing's collection. This
      // covers scales set with setAnnotationScale or read from a binary file, as both store the
      // name alone.
      if (ref.isNull() && database() != nullptr) {
        AcDbObjectContextCollection* scales =
            database()->objectContextManager()->contextCollection(acdbAnnotationScaleCollectionName);
        // The context returned by getContext has to be deleted here, which the unique_ptr does on
        // every path.
        std::unique_ptr<AcDbObjectContext> found(scales != nullptr ? scales->getContext(anno) : nullptr);
        // The context's identifier is used as a handle to find the SCALE object's id. If that
        // fails, ref stays null and the name is written instead.
        if (found != nullptr)
          database()->getAcDbObjectId(ref, false, AcDbHandle(static_cast<Adesk::UInt64>(found->uniqueIdentifier())));
      }
      // Exactly one of the two groups is written for a viewport that has a scale.
      if (!ref.isNull()) filer->writeObjectId(349, ref);
      else filer->writeString(300, anno.c_str());
    }
  } else {
    filer->writeDouble(40, mHeight);
    filer->writePoint2d(10, mCenter);
    filer->writeDouble(41, mWidth);
    filer->writeVector3d(11, mDirection);
    filer->writePoint3d(12, mTarget);
    filer->writeDouble(42, mLens);
    filer->writeDouble(50, mTwist);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAbstractViewTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  const bool viewport = AcDbViewportTableRecord::cast(this) != nullptr;
  double aspect = 1.0;
  if (viewport) {
    auto* vp = static_cast<AcDbViewportTableRecord*>(this);
    // A file may hold neither group 300 nor 349, and then the viewport must end up with no scale
    // instead of the one it had before.
    vp->mAnnoScaleName.clear();
    vp->mAnnoScaleRef = AcDbObjectId::kNull;
  }
  es = vlt::db::readDxfSubclass(filer, viewport ? L"AcDbViewportTableRecord" : L"AcDbViewTableRecord", [&](const resbuf& item) {
    takeName(this, item);
    // Points into the item's union, so p is used only under the group codes that carry a point or
    // vector.
    const double* p = item.resval.rpoint;
    if (viewport) {
      auto* vp = static_cast<AcDbViewportTableRecord*>(this);
      switch (item.restype) {
        case 10: vp->setLowerLeftCorner(AcGePoint2d(p[0], p[1])); break;
        case 11: vp->setUpperRightCorner(AcGePoint2d(p[0], p[1])); break;
        case 12: mCenter = AcGePoint2d(p[0], p[1]); break;
        case 16: mDirection = AcGeVector3d(p[0], p[1], p[2]); break;
        case 17: mTarget = AcGePoint3d(p[0], p[1], p[2]); break;
        case 40: mHeight = realOf(item); break;
        case 41: aspect = realOf(item); break;
        case 42: mLens = realOf(item); break;
        case 51: mTwist = realOf(item); break;
        case 300: vp->mAnnoScaleName = item.resval.rstring != nullptr ? item.resval.rstring : L""; break;
        case 349: {
          AcDbObjectId id;
          // Keeps just the id. The name is not fetched yet, because the SCALE object comes in a
          // later section of a DXF file; annotationScaleName opens it when asked.
          if (acdbGetObjectId(id, item.resval.rlname) == Acad::eOk) vp->mAnnoScaleRef = id;
          break;
        }
        default: break;
      }
    } else {
      switch (item.restype) {
        case 40: mHeight = realOf(item); break;
        case 10: mCenter = AcGePoint2d(p[0], p[1]); break;
        case 41: mWidth = realOf(item); break;
        case 11: mDirection = AcGeVector3d(p[0], p[1], p[2]); break;
        case 12: mTarget = AcGePoint3d(p[0], p[1], p[2]); break;
        case 42: mLens = realOf(item); break;
        case 50: mTwist = realOf(item); break;
        default: break;
      }
    }
  });
  // Done after all items are read, since the ratio in group 41 may come before or after the height
  // in group 40. With height 10 and ratio 2.0 the width is 20; without group 41 the width equals
  // the height.
  if (viewport) mWidth = mHeight * aspect;
  return es;
}

// The reference wins over the stored name, so a renamed scale shows its current name. The stored
// name serves when there is no reference or it cannot be opened.
std::wstring AcDbViewportTableRecord::annotationScaleName() const {
  if (mAnnoScaleRef.isNull()) return mAnnoScaleName;
  // A scale taken off the list still tells its name.
  AcDbScale* scale = nullptr;
  if (acdbOpenObject(scale, mAnnoScaleRef, AcDb::kForRead, true) != Acad::eOk) return mAnnoScaleName;
  std::wstring name = scale->scaleName();
  scale->close();
  return name;
}

// Finds the scale by name in the drawing's collection. Gives null when the viewport has no scale,
// is in no database, or the collection is absent. As in dxfOutFields, the returned object is the
// caller's to delete.
AcDbAnnotationScale* AcDbViewportTableRecord::annotationScale() const {
  assertReadEnabled();
  const std::wstring name = annotationScaleName();
  if (name.empty() || database() == nullptr) return nullptr;
  AcDbObjectContextCollection* scales =
      database()->objectContextManager()->contextCollection(acdbAnnotationScaleCollectionName);
  return scales == nullptr ? nullptr : static_cast<AcDbAnnotationScale*>(scales->getContext(name));
}

Acad::ErrorStatus AcDbViewportTableRecord::setAnnotationScale(const AcDbAnnotationScale* scale) {
  if (scale == nullptr) return Acad::eInvalidInput;
  assertWriteEnabled();
  scale->getName(mAnnoScaleName);
  // The old reference must be cleared, or annotationScaleName would go on returning the previous
  // scale.
  mAnnoScaleRef = AcDbObjectId::kNull;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewportTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbAbstractViewTableRecord::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint2d(mLowerLeft);
  filer->writePoint2d(mUpperRight);
  // Binary filing stores the resolved name and not the reference, so what is written is right even
  // when the scale is known only by its id.
  filer->writeString(annotationScaleName().c_str());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewportTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbAbstractViewTableRecord::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readPoint2d(&mLowerLeft);
  filer->readPoint2d(&mUpperRight);
  ACHAR* text = nullptr;
  filer->readString(&text);
  mAnnoScaleName = text == nullptr ? L"" : text;
  // Only a name was filed. An old reference would take precedence over it, so it is dropped.
  mAnnoScaleRef = AcDbObjectId::kNull;
  acdbFree(text);
  return filer->filerStatus();
}

// UCS.
Acad::ErrorStatus AcDbUCSTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // Files the origin and two vectors, in the order dwgInFields reads them.
  filer->writePoint3d(mOrigin);
  filer->writeVector3d(mX);
  filer->writeVector3d(mY);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbUCSTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readPoint3d(&mOrigin);
  filer->readVector3d(&mX);
  filer->readVector3d(&mY);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbUCSTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  // The name goes straight after the class's own subclass marker, where takeName looks for it on
  // reading.
  VLT_DB_RECORD_NAME_OUT(L"AcDbUCSTableRecord");
  filer->writeInt16(70, 0);
  filer->writePoint3d(10, mOrigin);
  filer->writeVector3d(11, mX);
  filer->writeVector3d(12, mY);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbUCSTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  return vlt::db::readDxfSubclass(filer, L"AcDbUCSTableRecord", [&](const resbuf& item) {
    takeName(this, item);
    // Valid only for groups 10, 11 and 12, which carry three coordinates; for other groups the
    // union holds something else and p is not read.
    const double* p = item.resval.rpoint;
    if (item.restype == 10) mOrigin = AcGePoint3d(p[0], p[1], p[2]);
    if (item.restype == 11) mX = AcGeVector3d(p[0], p[1], p[2]);
    if (item.restype == 12) mY = AcGeVector3d(p[0], p[1], p[2]);
  });
}

// Registered applications.
Acad::ErrorStatus AcDbRegAppTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  // The name is the whole content of this record in DXF, and the flags in group 70 are a constant
  // 0.
  VLT_DB_RECORD_NAME_OUT(L"AcDbRegAppTableRecord");
  filer->writeInt16(70, 0);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRegAppTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // Only group 2 matters here; the flags are read past and not kept.
  return vlt::db::readDxfSubclass(filer, L"AcDbRegAppTableRecord", [&](const resbuf& item) { takeName(this, item); });
}
