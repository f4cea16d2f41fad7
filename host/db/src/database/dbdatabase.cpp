// The database: object table, standard objects, header variables, reactors.
#include "db/dbdatabase.h"

#include "db/dbannoscale.h"
#include "db/dbapserv.h"
#include "db/dbdict.h"
#include "db/dbreactor.h"
#include "db/dbscale.h"
#include "db/dbsymtb.h"
#include "db/dbtrans.h"
#include "objects/dbobjectstate.h"
#include "database/dbtransimpl.h"
#include "database/dbundo.h"
#include "database/standardobjects.h"
#include "rx/rxevent.h"

#include <atomic>
#include <algorithm>
#include <array>
#include <cstdint>

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDatabase, AcRxObject)

namespace vlt::db {

std::vector<DatabaseImpl*>& liveDatabases() {
  static std::vector<DatabaseImpl*> list;
  return list;
}

namespace {

std::uint64_t nextSerial() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

DatabaseImpl::DatabaseImpl(AcDbDatabase* db) : self(db), serial(nextSerial()) { liveDatabases().push_back(this); }

DatabaseImpl::~DatabaseImpl() {
  auto& list = liveDatabases();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

AcDbStub* DatabaseImpl::newStub(Adesk::UInt64 handle) {
  // No slot takes the last handle: the seed, always past every slot, would
  // wrap round. A seed at the last handle means that no room is left.
  if (handle == 0 || handle == kLastHandle || byHandle.find(handle) != nullptr) return nullptr;
  AcDbStub& stub = stubs.emplace_back();
  stub.database = self;
  stub.handle = AcDbHandle(handle);
  byHandle.insert(handle, &stub);
  if (handle >= seed) seed = handle + 1;
  return &stub;
}

AcDbStub* DatabaseImpl::stubOf(Adesk::UInt64 handle) const { return byHandle.find(handle); }

AcDbStub* DatabaseImpl::place(AcDbObject* obj) {
  if (beforePlacing) std::exchange(beforePlacing, nullptr)();
  // Handles are never reused and never wrap round.
  while (seed != kLastHandle && byHandle.find(seed) != nullptr) ++seed;
  AcDbStub* stub = newStub(seed);
  if (stub == nullptr) return nullptr;
  stub->object = obj;
  ObjectAccess::setStub(obj, stub);
  return stub;
}

void DatabaseImpl::deleteAllObjects() {
  // The slots walked in place, without a list of every object beside the
  // drawing: each object is deleted while its slot holds it, and leaves the
  // slot as it goes (so one whose going took another finds that one gone;
  // no object's going places another). The memory of the objects and states
  // a few slots on is asked for ahead.
  vlt::db::forEachPlacedObject(stubs, [](AcDbStub& slot) { delete slot.object; });
  for (AcDbStub& stub : stubs) stub.object = nullptr;
}

void DatabaseImpl::fireObjectAppended(const AcDbObject* obj) {
  ++changes;
  for (AcDbDatabaseReactor* r : std::vector<AcDbDatabaseReactor*>(reactors)) r->objectAppended(self, obj);
}
void DatabaseImpl::fireObjectErased(const AcDbObject* obj, bool erasing) {
  ++changes;
  for (AcDbDatabaseReactor* r : std::vector<AcDbDatabaseReactor*>(reactors)) r->objectErased(self, obj, erasing);
}
void DatabaseImpl::fireObjectModified(const AcDbObject* obj) {
  ++changes;
  for (AcDbDatabaseReactor* r : std::vector<AcDbDatabaseReactor*>(reactors)) r->objectModified(self, obj);
}
void DatabaseImpl::fireObjectOpenedForModify(const AcDbObject* obj) {
  ++changes;
  for (AcDbDatabaseReactor* r : std::vector<AcDbDatabaseReactor*>(reactors)) r->objectOpenedForModify(self, obj);
}

namespace {

void setDefaultHeader(HeaderVariables& h) {
  h.set(L"INSUNITS", Adesk::Int16(AcDb::kUnitsMillimeters));
  h.set(L"TILEMODE", true);
  h.set(L"LUPREC", Adesk::Int16(4));
  h.set(L"LUNITS", Adesk::Int16(2));
  h.set(L"AUNITS", Adesk::Int16(0));
  h.set(L"AUPREC", Adesk::Int16(0));
  h.set(L"UCSORG", AcGePoint3d(0, 0, 0));
  h.set(L"UCSXDIR", AcGeVector3d(1, 0, 0));
  h.set(L"UCSYDIR", AcGeVector3d(0, 1, 0));
  h.set(L"PUCSORG", AcGePoint3d(0, 0, 0));
  h.set(L"PUCSXDIR", AcGeVector3d(1, 0, 0));
  h.set(L"PUCSYDIR", AcGeVector3d(0, 1, 0));
  h.set(L"PROXYGRAPHICS", Adesk::Int16(1));
  h.set(L"CLAYER", AcDbObjectId());
  h.set(L"CELTYPE", AcDbObjectId());
  h.set(L"TEXTSTYLE", AcDbObjectId());
  h.set(L"DIMSTYLE", AcDbObjectId());
  h.set(L"CECOLOR", Adesk::Int16(256));
  h.set(L"CELWEIGHT", Adesk::Int16(AcDb::kLnWtByLayer));
  h.set(L"CELTSCALE", 1.0);
  h.set(L"LTSCALE", 1.0);
  h.set(L"TEXTSIZE", 2.5);
  h.set(L"THICKNESS", 0.0);
  h.set(L"ELEVATION", 0.0);
  h.set(L"ANNOALLVISIBLE", true);
  h.set(L"MEASUREMENT", Adesk::Int16(1));
  h.set(L"CANNOSCALE", std::wstring(L"1:1"));
}

}  // namespace

}  // namespace vlt::db

using vlt::db::DatabaseImpl;
using vlt::db::ObjectAccess;

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool) : mImpl(std::make_unique<DatabaseImpl>(this)) {
  vlt::db::registerClasses();
  DatabaseImpl& d = *mImpl;
  d.undo = std::make_unique<vlt::db::UndoManager>(d);
  d.transactions = std::make_unique<AcDbTransactionManager>(this);
  d.contexts = std::make_unique<AcDbObjectContextManager>(this);
  vlt::db::setDefaultHeader(d.header);
  if (!buildDefaultDrawing) return;
  // The standard objects are there before any undo step.
  const bool undoWas = d.undoRecordingDisabled;
  d.undoRecordingDisabled = true;
  // The named-object dictionary takes the first handle, as drawings have it.
  d.namedObjects = AcDbObjectId(d.place(new AcDbDictionary()));
  vlt::db::addMissingTables(*this);
  vlt::db::addMissingObjects(*this);
  // New objects of the standard drawing are not "new" for callers.
  for (AcDbStub& stub : d.stubs) {
    if (stub.object != nullptr) ObjectAccess::setNew(stub.object, false);
  }
  d.undoRecordingDisabled = undoWas;
}

AcDbDatabase::~AcDbDatabase() {
  DatabaseImpl& d = *mImpl;
  d.destroying = true;
  for (AcDbDatabaseReactor* r : std::vector<AcDbDatabaseReactor*>(d.reactors)) r->goodbye(this);
  vlt::host::fireDatabaseToBeDestroyed(this);
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  if (services != nullptr && services->workingDatabase() == this) services->setWorkingDatabase(nullptr);
  d.transactions.reset();
  d.undo->clear();
  d.deleteAllObjects();
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* obj) {
  AcDbObjectId id;
  return addAcDbObject(id, obj);
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* obj) {
  id = AcDbObjectId::kNull;
  if (obj == nullptr) return Acad::eInvalidInput;
  if (obj->database() != nullptr) return vlt::db::status::kAlreadyInDb;
  DatabaseImpl& d = *mImpl;
  AcDbStub* stub = d.place(obj);
  if (stub == nullptr) return Acad::eInvalidInput;  // every handle is taken
  id = AcDbObjectId(stub);
  AcDbObject::State& s = ObjectAccess::own(obj);
  s.writer = true;
  s.isNew = true;
  vlt::db::noteChange(stub);
  d.undo->recordAppend(obj);
  if (d.transactions->numActiveTransactions() > 0) d.transactions->impl().recordAppended(obj);
  d.fireObjectAppended(obj);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::addObjectWithHandle(AcDbObjectId& id, AcDbObject* obj, const AcDbHandle& handle) {
  id = AcDbObjectId::kNull;
  if (obj == nullptr) return Acad::eInvalidInput;
  if (obj->database() != nullptr) return vlt::db::status::kAlreadyInDb;
  if (handle.isNull()) return Acad::eInvalidInput;
  DatabaseImpl& d = *mImpl;
  AcDbStub* stub = d.stubOf(handle.value());
  if (stub == nullptr) {
    stub = d.newStub(handle.value());
    if (stub == nullptr) return Acad::eInvalidInput;  // the last handle
  } else if (stub->object != nullptr) {
    return vlt::db::status::kHandleInUse;
  }
  stub->object = obj;
  ObjectAccess::setStub(obj, stub);
  ObjectAccess::own(obj).loading = true;
  vlt::db::noteChange(stub);
  id = AcDbObjectId(stub);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle,
                                                Adesk::UInt32) {
  id = AcDbObjectId::kNull;
  if (handle.isNull()) return Acad::eInvalidInput;
  AcDbStub* stub = mImpl->stubOf(handle.value());
  if (stub == nullptr && createIfNotFound) stub = mImpl->newStub(handle.value());
  if (stub == nullptr) return Acad::eUnknownHandle;
  id = AcDbObjectId(stub);
  return Acad::eOk;
}

AcDbHandle AcDbDatabase::handseed() const { return AcDbHandle(mImpl->seed); }

Acad::ErrorStatus AcDbDatabase::setHandseed(const AcDbHandle& handle) {
  // The seed never goes back below a handle in use.
  const Adesk::UInt64 highest = mImpl->byHandle.highest();
  if (handle.value() <= highest) return Acad::eInvalidInput;
  mImpl->seed = handle.value();
  return Acad::eOk;
}

Adesk::Int32 AcDbDatabase::approxNumObjects() const { return Adesk::Int32(mImpl->byHandle.size()); }

void AcDbDatabase::forEachObjectId(const std::function<void(AcDbObjectId)>& visit) const {
  // A visit mostly opens the object: the memory of the objects a few slots
  // on, and of their states, is asked for ahead (a slot's object is never
  // one already gone: an object leaves its slot as it goes).
  mImpl->byHandle.forEach(
      [&](AcDbStub* stub) {
        if (stub->object != nullptr) visit(AcDbObjectId(stub));
      },
      [](const AcDbStub* stub, bool near) {
        if (stub->object == nullptr) return;
        if (near) __builtin_prefetch(vlt::db::ObjectAccess::held(stub->object));
        else __builtin_prefetch(stub->object);
      });
}

Acad::ErrorStatus AcDbDatabase::resolveStandardObjects() {
  DatabaseImpl& d = *mImpl;
  d.namedObjects = d.blockTable = d.layerTable = d.textStyleTable = d.linetypeTable = AcDbObjectId::kNull;
  d.viewTable = d.ucsTable = d.viewportTable = d.regAppTable = d.dimStyleTable = AcDbObjectId::kNull;
  // The classes found to be neither a table nor a dictionary (a drawing
  // has few), so that each is looked up in the class tree once.
  std::vector<const AcRxClass*> passed;
  // The latest classes passed, by their address: the kinds of a drawing's
  // entities come in turn, and each is found here without the search.
  std::array<const AcRxClass*, 16> recent{};
  const auto slotOf = [](const AcRxClass* cls) {
    return (reinterpret_cast<std::uintptr_t>(cls) >> 4) & 15;
  };
  // One walk over the slots in the order they were made (the order of
  // their memory), each object also no longer new; of several objects
  // for one place, the one of the lowest handle takes it.
  vlt::db::forEachPlacedObject(d.stubs, [&](AcDbStub& slot) {
    AcDbStub* stub = &slot;
    AcDbObject* obj = stub->object;
    ObjectAccess::setNew(obj, false);
    if (stub->erased) return;
    // Entities and most objects are neither, and are passed at once.
    const AcRxClass* cls = obj->isA();
    if (cls != nullptr && recent[slotOf(cls)] == cls) return;
    if (std::find(passed.begin(), passed.end(), cls) != passed.end()) {
      if (cls != nullptr) recent[slotOf(cls)] = cls;
      return;
    }
    if (AcDbSymbolTable::cast(obj) == nullptr && AcDbDictionary::cast(obj) == nullptr) {
      if (cls != nullptr) {
        passed.push_back(cls);
        recent[slotOf(cls)] = cls;
      }
      return;
    }
    const AcDbObjectId id(stub);
    auto take = [&](AcDbObjectId& place) {
      if (place.isNull() || stub->handle.value() < place.handle().value()) place = id;
    };
    if (AcDbBlockTable::cast(obj)) take(d.blockTable);
    else if (AcDbLayerTable::cast(obj)) take(d.layerTable);
    else if (AcDbTextStyleTable::cast(obj)) take(d.textStyleTable);
    else if (AcDbLinetypeTable::cast(obj)) take(d.linetypeTable);
    else if (AcDbViewTable::cast(obj)) take(d.viewTable);
    else if (AcDbUCSTable::cast(obj)) take(d.ucsTable);
    else if (AcDbViewportTable::cast(obj)) take(d.viewportTable);
    else if (AcDbRegAppTable::cast(obj)) take(d.regAppTable);
    else if (AcDbDimStyleTable::cast(obj)) take(d.dimStyleTable);
    else if (AcDbDictionary::cast(obj) && obj->ownerId().isNull()) take(d.namedObjects);
  });
  auto find = [](AcDbObjectId tableId, const ACHAR* name) {
    AcDbObjectId id;
    AcDbStub* ts = static_cast<AcDbStub*>(tableId);
    if (auto* table = ts == nullptr ? nullptr : AcDbSymbolTable::cast(ts->object)) {
      vlt::db::FilingScope scope(table);
      table->getAt(name, id);
    }
    return id;
  };
  d.modelSpace = find(d.blockTable, ACDB_MODEL_SPACE);
  d.paperSpace = find(d.blockTable, ACDB_PAPER_SPACE);
  d.layerZero = find(d.layerTable, L"0");
  d.byBlock = find(d.linetypeTable, L"ByBlock");
  d.byLayer = find(d.linetypeTable, L"ByLayer");
  d.continuous = find(d.linetypeTable, L"Continuous");
  return d.blockTable.isNull() || d.namedObjects.isNull() ? Acad::eInvalidInput : Acad::eOk;
}

// Tables and dictionaries.
namespace {
template <class T>
Acad::ErrorStatus openTable(T*& table, AcDbObjectId id, AcDb::OpenMode mode) {
  table = nullptr;
  if (id.isNull()) return Acad::eNullObjectId;
  return acdbOpenObject(table, id, mode);
}
}  // namespace

#define VLT_DB_TABLE_GETTERS(TABLE, FIELD, GETTER, IDGETTER)                                         \
  Acad::ErrorStatus AcDbDatabase::getSymbolTable(TABLE*& table, AcDb::OpenMode mode) {             \
    return openTable(table, mImpl->FIELD, mode);                                                   \
  }                                                                                                \
  Acad::ErrorStatus AcDbDatabase::GETTER(TABLE*& table, AcDb::OpenMode mode) {                     \
    return openTable(table, mImpl->FIELD, mode);                                                   \
  }                                                                                                \
  AcDbObjectId AcDbDatabase::IDGETTER() const { return mImpl->FIELD; }

VLT_DB_TABLE_GETTERS(AcDbBlockTable, blockTable, getBlockTable, blockTableId)
VLT_DB_TABLE_GETTERS(AcDbLayerTable, layerTable, getLayerTable, layerTableId)
VLT_DB_TABLE_GETTERS(AcDbTextStyleTable, textStyleTable, getTextStyleTable, textStyleTableId)
VLT_DB_TABLE_GETTERS(AcDbLinetypeTable, linetypeTable, getLinetypeTable, linetypeTableId)
VLT_DB_TABLE_GETTERS(AcDbViewTable, viewTable, getViewTable, viewTableId)
VLT_DB_TABLE_GETTERS(AcDbUCSTable, ucsTable, getUCSTable, UCSTableId)
VLT_DB_TABLE_GETTERS(AcDbViewportTable, viewportTable, getViewportTable, viewportTableId)
VLT_DB_TABLE_GETTERS(AcDbRegAppTable, regAppTable, getRegAppTable, regAppTableId)
VLT_DB_TABLE_GETTERS(AcDbDimStyleTable, dimStyleTable, getDimStyleTable, dimStyleTableId)
#undef VLT_DB_TABLE_GETTERS

Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode) {
  return openTable(dict, mImpl->namedObjects, mode);
}
AcDbObjectId AcDbDatabase::namedObjectsDictionaryId() const { return mImpl->namedObjects; }
AcDbObjectId AcDbDatabase::layerZero() const { return mImpl->layerZero; }
AcDbObjectId AcDbDatabase::byLayerLinetype() const { return mImpl->byLayer; }
AcDbObjectId AcDbDatabase::byBlockLinetype() const { return mImpl->byBlock; }
AcDbObjectId AcDbDatabase::continuousLinetype() const { return mImpl->continuous; }
AcDbObjectId AcDbDatabase::modelSpaceId() const { return mImpl->modelSpace; }
AcDbObjectId AcDbDatabase::paperSpaceId() const { return mImpl->paperSpace; }
AcDbObjectId AcDbDatabase::currentSpaceId() const { return tilemode() ? mImpl->modelSpace : mImpl->paperSpace; }

// Header variables.
vlt::db::HeaderVariables& AcDbDatabase::headerVariables() { return mImpl->header; }
const vlt::db::HeaderVariables& AcDbDatabase::headerVariables() const { return mImpl->header; }

namespace {
template <class T>
Acad::ErrorStatus setVar(AcDbDatabase* db, DatabaseImpl& d, const ACHAR* name, const T& value) {
  for (AcDbDatabaseReactor* r : std::vector<AcDbDatabaseReactor*>(d.reactors)) r->headerSysVarWillChange(db, name);
  d.undo->recordHeader();
  const Acad::ErrorStatus es = d.header.set(name, value);
  for (AcDbDatabaseReactor* r : std::vector<AcDbDatabaseReactor*>(d.reactors)) {
    r->headerSysVarChanged(db, name, es == Acad::eOk);
  }
  return es;
}

// A record id for a current-record variable must name a record of the table.
bool isRecordOf(AcDbObjectId record, AcDbObjectId table) {
  AcDbStub* s = static_cast<AcDbStub*>(record);
  return s != nullptr && s->object != nullptr && !s->erased && s->object->ownerId() == table;
}
}  // namespace

AcDb::UnitsValue AcDbDatabase::insunits() const {
  return AcDb::UnitsValue(mImpl->header.get<Adesk::Int16>(L"INSUNITS"));
}
Acad::ErrorStatus AcDbDatabase::setInsunits(const AcDb::UnitsValue units) {
  if (units < AcDb::kUnitsUndefined || units > AcDb::kUnitsMax) return Acad::eInvalidInput;
  return setVar(this, *mImpl, L"INSUNITS", Adesk::Int16(units));
}
namespace {

// The tile mode and both coordinate systems, asked of the header at almost
// every conversion between world and user coordinates: read once for each
// generation of the header (one thread's last, generations being unique).
struct FrameVariables {
  std::uint64_t generation = 0;
  bool tilemode = true;
  AcGePoint3d ucsorg, pucsorg;
  AcGeVector3d ucsxdir, ucsydir, pucsxdir, pucsydir;
};

const FrameVariables& frameVariables(const vlt::db::HeaderVariables& header) {
  thread_local FrameVariables frame;
  if (frame.generation != header.generation()) {
    frame.tilemode = header.get<bool>(L"TILEMODE", true);
    frame.ucsorg = header.get<AcGePoint3d>(L"UCSORG");
    frame.ucsxdir = header.get<AcGeVector3d>(L"UCSXDIR", AcGeVector3d(1, 0, 0));
    frame.ucsydir = header.get<AcGeVector3d>(L"UCSYDIR", AcGeVector3d(0, 1, 0));
    frame.pucsorg = header.get<AcGePoint3d>(L"PUCSORG");
    frame.pucsxdir = header.get<AcGeVector3d>(L"PUCSXDIR", AcGeVector3d(1, 0, 0));
    frame.pucsydir = header.get<AcGeVector3d>(L"PUCSYDIR", AcGeVector3d(0, 1, 0));
    frame.generation = header.generation();
  }
  return frame;
}

}  // namespace

bool AcDbDatabase::tilemode() const { return frameVariables(mImpl->header).tilemode; }
Acad::ErrorStatus AcDbDatabase::setTilemode(bool mode) { return setVar(this, *mImpl, L"TILEMODE", mode); }

#define VLT_DB_INT16_VAR(GET, SET, NAME, LO, HI)                                       \
  Adesk::Int16 AcDbDatabase::GET() const { return mImpl->header.get<Adesk::Int16>(NAME); } \
  Acad::ErrorStatus AcDbDatabase::SET(Adesk::Int16 v) {                                \
    if (v < (LO) || v > (HI)) return Acad::eInvalidInput;                              \
    return setVar(this, *mImpl, NAME, v);                                              \
  }
VLT_DB_INT16_VAR(luprec, setLuprec, L"LUPREC", 0, 8)
VLT_DB_INT16_VAR(lunits, setLunits, L"LUNITS", 1, 5)
VLT_DB_INT16_VAR(aunits, setAunits, L"AUNITS", 0, 4)
VLT_DB_INT16_VAR(auprec, setAuprec, L"AUPREC", 0, 8)
VLT_DB_INT16_VAR(saveproxygraphics, setSaveproxygraphics, L"PROXYGRAPHICS", 0, 1)
VLT_DB_INT16_VAR(measurement, setMeasurement, L"MEASUREMENT", 0, 1)
#undef VLT_DB_INT16_VAR

AcGePoint3d AcDbDatabase::ucsorg() const { return frameVariables(mImpl->header).ucsorg; }
AcGeVector3d AcDbDatabase::ucsxdir() const { return frameVariables(mImpl->header).ucsxdir; }
AcGeVector3d AcDbDatabase::ucsydir() const { return frameVariables(mImpl->header).ucsydir; }
AcGePoint3d AcDbDatabase::pucsorg() const { return frameVariables(mImpl->header).pucsorg; }
AcGeVector3d AcDbDatabase::pucsxdir() const { return frameVariables(mImpl->header).pucsxdir; }
AcGeVector3d AcDbDatabase::pucsydir() const { return frameVariables(mImpl->header).pucsydir; }

namespace {
// The axes must be perpendicular and not of zero length.
bool validAxes(const AcGeVector3d& x, const AcGeVector3d& y) {
  const double lx = x.length(), ly = y.length();
  if (lx < 1e-12 || ly < 1e-12) return false;
  return std::abs(x.dotProduct(y) / (lx * ly)) < 1e-9;
}
}  // namespace

Acad::ErrorStatus AcDbDatabase::setUcs(const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir) {
  if (!validAxes(xDir, yDir)) return Acad::eInvalidInput;
  setVar(this, *mImpl, L"UCSORG", origin);
  setVar(this, *mImpl, L"UCSXDIR", xDir / xDir.length());
  return setVar(this, *mImpl, L"UCSYDIR", yDir / yDir.length());
}

Acad::ErrorStatus AcDbDatabase::setPucs(const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir) {
  if (!validAxes(xDir, yDir)) return Acad::eInvalidInput;
  setVar(this, *mImpl, L"PUCSORG", origin);
  setVar(this, *mImpl, L"PUCSXDIR", xDir / xDir.length());
  return setVar(this, *mImpl, L"PUCSYDIR", yDir / yDir.length());
}

AcDbObjectId AcDbDatabase::clayer() const { return mImpl->header.get<AcDbObjectId>(L"CLAYER"); }
Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId id) {
  if (!isRecordOf(id, mImpl->layerTable)) return Acad::eInvalidInput;
  return setVar(this, *mImpl, L"CLAYER", id);
}
AcDbObjectId AcDbDatabase::celtype() const { return mImpl->header.get<AcDbObjectId>(L"CELTYPE"); }
Acad::ErrorStatus AcDbDatabase::setCeltype(AcDbObjectId id) {
  if (!isRecordOf(id, mImpl->linetypeTable)) return Acad::eInvalidInput;
  return setVar(this, *mImpl, L"CELTYPE", id);
}
AcDbObjectId AcDbDatabase::textstyle() const { return mImpl->header.get<AcDbObjectId>(L"TEXTSTYLE"); }
Acad::ErrorStatus AcDbDatabase::setTextstyle(AcDbObjectId id) {
  if (!isRecordOf(id, mImpl->textStyleTable)) return Acad::eInvalidInput;
  return setVar(this, *mImpl, L"TEXTSTYLE", id);
}
AcDbObjectId AcDbDatabase::dimstyle() const { return mImpl->header.get<AcDbObjectId>(L"DIMSTYLE"); }
Acad::ErrorStatus AcDbDatabase::setDimstyle(AcDbObjectId id) {
  if (!isRecordOf(id, mImpl->dimStyleTable)) return Acad::eInvalidInput;
  return setVar(this, *mImpl, L"DIMSTYLE", id);
}
Adesk::UInt16 AcDbDatabase::cecolorIndex() const { return Adesk::UInt16(mImpl->header.get<Adesk::Int16>(L"CECOLOR", 256)); }
Acad::ErrorStatus AcDbDatabase::setCecolorIndex(Adesk::UInt16 index) {
  if (index > 256) return Acad::eInvalidInput;
  return setVar(this, *mImpl, L"CECOLOR", Adesk::Int16(index));
}
AcDb::LineWeight AcDbDatabase::celweight() const { return AcDb::LineWeight(mImpl->header.get<Adesk::Int16>(L"CELWEIGHT")); }
Acad::ErrorStatus AcDbDatabase::setCelweight(AcDb::LineWeight weight) {
  return setVar(this, *mImpl, L"CELWEIGHT", Adesk::Int16(weight));
}

#define VLT_DB_REAL_VAR(GET, SET, NAME, POSITIVE)                           \
  double AcDbDatabase::GET() const { return mImpl->header.get<double>(NAME); } \
  Acad::ErrorStatus AcDbDatabase::SET(double v) {                           \
    if ((POSITIVE) && !(v > 0.0)) return Acad::eInvalidInput;               \
    return setVar(this, *mImpl, NAME, v);                                   \
  }
VLT_DB_REAL_VAR(celtscale, setCeltscale, L"CELTSCALE", true)
VLT_DB_REAL_VAR(ltscale, setLtscale, L"LTSCALE", true)
VLT_DB_REAL_VAR(textsize, setTextsize, L"TEXTSIZE", true)
VLT_DB_REAL_VAR(thickness, setThickness, L"THICKNESS", false)
VLT_DB_REAL_VAR(elevation, setElevation, L"ELEVATION", false)
#undef VLT_DB_REAL_VAR

// The dimension scale: the header's where it holds one (a file's, or one
// set), else the current dimension style's.
double AcDbDatabase::dimscale() const {
  const vlt::db::HeaderValue* held = mImpl->header.find(L"DIMSCALE");
  if (held != nullptr && std::holds_alternative<double>(*held)) return std::get<double>(*held);
  double scale = 1.0;
  AcDbDimStyleTableRecord* style = nullptr;
  if (acdbOpenObject(style, dimstyle(), AcDb::kForRead) == Acad::eOk) {
    style->getVariable(L"DIMSCALE", scale);
    style->close();
  }
  return scale;
}
Acad::ErrorStatus AcDbDatabase::setDimscale(double v) { return setVar(this, *mImpl, L"DIMSCALE", v); }

bool AcDbDatabase::annoAllVisible() const { return mImpl->header.get<bool>(L"ANNOALLVISIBLE", true); }
Acad::ErrorStatus AcDbDatabase::setAnnoAllVisible(bool v) { return setVar(this, *mImpl, L"ANNOALLVISIBLE", v); }

AcDbAnnotationScale* AcDbDatabase::cannoscale() const {
  AcDbObjectContextCollection* scales = mImpl->contexts->contextCollection(acdbAnnotationScaleCollectionName);
  if (scales == nullptr) return nullptr;
  AcDbObjectContext* found = scales->getContext(mImpl->header.get<std::wstring>(L"CANNOSCALE"));
  if (found == nullptr) found = scales->currentContext();
  return static_cast<AcDbAnnotationScale*>(found);
}

Acad::ErrorStatus AcDbDatabase::setCannoscale(AcDbAnnotationScale* scale) {
  if (scale == nullptr) return Acad::eInvalidInput;
  AcDbObjectContextCollection* scales = mImpl->contexts->contextCollection(acdbAnnotationScaleCollectionName);
  std::wstring name;
  scale->getName(name);
  if (scales == nullptr || !scales->hasContext(name)) return Acad::eKeyNotFound;
  return setVar(this, *mImpl, L"CANNOSCALE", name);
}

AcDbObjectContextManager* AcDbDatabase::objectContextManager() const { return mImpl->contexts.get(); }
AcDbTransactionManager* AcDbDatabase::transactionManager() const { return mImpl->transactions.get(); }

// Undo.
bool AcDbDatabase::undoRecording() const { return !mImpl->undoRecordingDisabled; }
void AcDbDatabase::disableUndoRecording(bool disable) { mImpl->undoRecordingDisabled = disable; }
void AcDbDatabase::beginUndoStep() { mImpl->undo->beginStep(); }
void AcDbDatabase::endUndoStep() { mImpl->undo->endStep(); }
bool AcDbDatabase::isUndoStepOpen() const { return mImpl->undo->stepOpen(); }
Acad::ErrorStatus AcDbDatabase::undo() { return mImpl->undo->undo(); }
Acad::ErrorStatus AcDbDatabase::redo() { return mImpl->undo->redo(); }
int AcDbDatabase::numUndoSteps() const { return mImpl->undo->numUndo(); }
int AcDbDatabase::numRedoSteps() const { return mImpl->undo->numRedo(); }
bool AcDbDatabase::isUndoing() const { return mImpl->undo->running(); }

// Reactors.
void AcDbDatabase::addReactor(AcDbDatabaseReactor* reactor) const {
  auto& list = mImpl->reactors;
  if (reactor != nullptr && std::find(list.begin(), list.end(), reactor) == list.end()) list.push_back(reactor);
}
void AcDbDatabase::removeReactor(AcDbDatabaseReactor* reactor) const {
  auto& list = mImpl->reactors;
  list.erase(std::remove(list.begin(), list.end(), reactor), list.end());
}

// File names.
Acad::ErrorStatus AcDbDatabase::getFilename(const ACHAR*& fileName) const {
  fileName = mImpl->fileName.c_str();
  return Acad::eOk;
}
const ACHAR* AcDbDatabase::originalFileName() const { return mImpl->originalFileName.c_str(); }
void AcDbDatabase::setFilename(const std::wstring& fileName) { mImpl->fileName = fileName; }
void AcDbDatabase::setOriginalFileName(const std::wstring& fileName) { mImpl->originalFileName = fileName; }

// Header variable table.
namespace vlt::db {

namespace {
thread_local std::size_t g_headerLookups = 0;
}  // namespace

const HeaderValue* HeaderVariables::find(std::wstring_view name) const {
  ++g_headerLookups;
  auto it = mValues.find(name);
  return it == mValues.end() ? nullptr : &it->second;
}

Acad::ErrorStatus HeaderVariables::set(std::wstring_view name, const HeaderValue& value) {
  auto it = mValues.find(name);
  if (it == mValues.end()) {
    mValues.emplace(std::wstring(name), value);
    mGeneration = nextGeneration();
    return Acad::eOk;
  }
  if (it->second.index() != value.index()) return Acad::eInvalidInput;
  it->second = value;
  mGeneration = nextGeneration();
  return Acad::eOk;
}

std::size_t HeaderVariables::lookups() { return g_headerLookups; }

std::uint64_t HeaderVariables::nextGeneration() noexcept {
  static std::atomic<std::uint64_t> counter{0};
  return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace vlt::db

void* AcDbDatabase::thumbnailBitmap() const { return mImpl->thumbnail; }
void AcDbDatabase::vltSetThumbnailBitmap(void* bitmap) { mImpl->thumbnail = bitmap; }
