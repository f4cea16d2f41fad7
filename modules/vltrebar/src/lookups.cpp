// Linetypes of style entries and the stirrup-mesh name test.
#include "acad/rescodes.h"
#include "acad/utilities.h"
#include "db/dbapserv.h"
#include "db/dbchanges.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbsymtb.h"
#include "vlt_assert/status_check.h"
#include "vltrebar/resources.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

AcDbObjectId layerLinetype(const AcDbEntity* entity) {
  if (entity == nullptr) return AcDbObjectId::kNull;
  AcDbLayerTableRecord* layer = nullptr;
  const Acad::ErrorStatus es = acdbOpenObject(layer, entity->layerId(), AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || layer == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId id = layer->linetypeObjectId();
  VLT_ASSERT_STATUS(layer->close());
  return id;
}

std::size_t& tableLookups() {
  thread_local std::size_t lookups = 0;
  return lookups;
}

AcDbObjectId lookUpLinetype(AcDbDatabase* db, const CString& name) {
  ++tableLookups();
  AcDbLinetypeTable* table = nullptr;
  Acad::ErrorStatus es = db->getLinetypeTable(table, AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || table == nullptr) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (table->getAt(name.GetString(), id, false) != Acad::eOk) id = AcDbObjectId::kNull;
  VLT_ASSERT_STATUS(table->close());
  return id;
}

// Style entries name their linetypes, and every line a view draws looks its
// entry's up: the record of a name is kept per drawing while none of the
// drawing's objects (its linetype table among them) changes.
struct KeptLinetype {
  std::uint64_t changes = 0;
  AcDbObjectId id;
};

using LinetypeKey = std::pair<std::uint64_t, std::wstring>;

struct LinetypeKeyHash {
  std::size_t operator()(const LinetypeKey& k) const {
    return std::hash<std::wstring>()(k.second) ^ (std::hash<std::uint64_t>()(k.first) << 1);
  }
};

// Bounded: styles name a few linetypes; past that many they are looked up
// afresh.
constexpr std::size_t kKeptLinetypes = 256;

AcDbObjectId namedLinetype(AcDbDatabase* db, const CString& name) {
  if (db == nullptr) return AcDbObjectId::kNull;
  thread_local std::unordered_map<LinetypeKey, KeptLinetype, LinetypeKeyHash> kept;
  LinetypeKey key{vlt::db::databaseSerial(db), std::wstring(name.GetString())};
  const std::uint64_t changes = vlt::db::databaseChangeCount(db);
  if (auto it = kept.find(key); it != kept.end() && it->second.changes == changes) return it->second.id;
  const AcDbObjectId id = lookUpLinetype(db, name);
  // A change meanwhile (or an object open for write) keeps nothing.
  if (vlt::db::databaseChangeCount(db) != changes) return id;
  if (kept.size() >= kKeptLinetypes) kept.clear();
  kept.insert_or_assign(std::move(key), KeptLinetype{changes, id});
  return id;
}

}  // namespace

std::size_t vltLinetypeTableLookups() { return tableLookups(); }

AcDbObjectId vltGetLinetypeId(const AcDbEntity* entity, const CString& name) {
  AcDbDatabase* db = entity != nullptr ? entity->database() : nullptr;
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  if (name.CompareNoCase(L"_bylayer") == 0) {
    id = layerLinetype(entity);
  } else if (name.CompareNoCase(L"_byblock") == 0) {
    if (entity != nullptr) id = entity->linetypeId();
  } else {
    id = namedLinetype(db, name);
  }
  if (!id.isValid() && db != nullptr) id = db->celtype();
  return id;
}

int vlt_bmbuma(const CString& name) { return acutWcMatch(name.GetString(), L"*-B,*-BT") == RTNORM ? 1 : 0; }
