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
#include <cwchar>
#include <utility>
#include <vector>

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
// entry's up: the records of the names are kept per drawing while none of
// its objects (its linetype table among them) changes.
struct KeptLinetypes {
  std::uint64_t database = 0;
  std::uint64_t changes = 0;
  std::vector<std::pair<std::wstring, AcDbObjectId>> names;
};

// Bounded: styles name a few linetypes, a process has a few drawings open;
// past that many they are looked up afresh.
constexpr std::size_t kKeptLinetypes = 64;
constexpr std::size_t kKeptDrawings = 8;

KeptLinetypes& keptFor(std::uint64_t serial) {
  thread_local std::vector<KeptLinetypes> drawings;
  for (KeptLinetypes& kept : drawings)
    if (kept.database == serial) return kept;
  if (drawings.size() >= kKeptDrawings) drawings.erase(drawings.begin());
  drawings.push_back(KeptLinetypes{serial, 0, {}});
  return drawings.back();
}

AcDbObjectId namedLinetype(AcDbDatabase* db, const CString& name) {
  if (db == nullptr) return AcDbObjectId::kNull;
  const std::uint64_t serial = vlt::db::databaseSerial(db);
  const std::uint64_t changes = vlt::db::databaseChangeCount(db);
  KeptLinetypes& kept = keptFor(serial);
  if (kept.changes != changes) {
    kept.names.clear();
    kept.changes = changes;
  }
  const wchar_t* text = name.GetString();
  for (const auto& [known, id] : kept.names)
    if (std::wcscmp(known.c_str(), text) == 0) return id;
  const AcDbObjectId id = lookUpLinetype(db, name);
  // A change meanwhile (or an object open for write) keeps nothing.
  if (vlt::db::databaseChangeCount(db) != changes) return id;
  if (kept.names.size() >= kKeptLinetypes) kept.names.clear();
  kept.names.emplace_back(text, id);
  return id;
}

}  // namespace

std::size_t vltLinetypeTableLookups() { return tableLookups(); }

AcDbObjectId vltGetLinetypeId(const AcDbEntity* entity, const CString& name) {
  AcDbDatabase* db = entity != nullptr ? entity->database() : nullptr;
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  // Only a name beginning with the underscore (no letter's case) can be
  // either of the two.
  const bool by = !name.IsEmpty() && name[0] == L'_';
  if (by && name.CompareNoCase(L"_bylayer") == 0) {
    id = layerLinetype(entity);
  } else if (by && name.CompareNoCase(L"_byblock") == 0) {
    if (entity != nullptr) id = entity->linetypeId();
  } else {
    id = namedLinetype(db, name);
  }
  if (!id.isValid() && db != nullptr) id = db->celtype();
  return id;
}

int vlt_bmbuma(const CString& name) { return acutWcMatch(name.GetString(), L"*-B,*-BT") == RTNORM ? 1 : 0; }
