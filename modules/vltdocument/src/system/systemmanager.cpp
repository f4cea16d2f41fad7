/*
 * Keeps the loaded systems of each drawing database, found by the object id or the name of their
 * store. initFromDatabase() lists the stores in the drawing's named objects dictionary, loads a
 * System from each and files it in two maps: name to id, and id to System. The lookups only read
 * these maps and never load, so a database has to be initialised before its systems can be found.
 */
#include "vltdocument/systemmanager.h"

#include "common/modulestatic.h"
#include "vlt_assert/report.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "entry/statics.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/dictionaries.h"
#include "vltdocument/nodadb.h"

namespace vlt {
namespace {

// The manager object itself is created by makeSystemManager() and removed by
// destroySystemManager(); instance() is meant for the time between.
constinit vlt::doc::ModuleStatic<SystemManager> g_manager;

// The caller supplies the transaction because it goes on using the dictionary after this function
// returns. A proxy or an object of another class gives null.
AcDbDictionary* openDictionary(VLT_DOZTransactionManager& tm, const AcDbObjectId& id) {
  AcDbObject* obj = nullptr;
  VLT_ASSERT_STATUS(tm.getObject(obj, id, AcDb::kForRead, false, true));
  VLT_ASSERT(obj);
  if (obj == nullptr || obj->isAProxy()) return nullptr;
  AcDbDictionary* namedDict = AcDbDictionary::cast(obj);
  VLT_ASSERT(namedDict);
  return namedDict;
}

}  // namespace

SystemManager& SystemManager::instance() { return g_manager.get(); }

std::map<AcDbObjectId, SystemManager::SystemEntry>& SystemManager::systems(AcDbDatabase* db) const {
  return m_systems.get(db);
}

std::map<std::wstring, AcDbObjectId>& SystemManager::systemNames(AcDbDatabase* db) const {
  return m_systemNames.get(db);
}

// Both maps are emptied first, so stores that have gone from the drawing do not linger. Systems
// still held through a shared pointer stay alive but are no longer found.
void SystemManager::initFromDatabase(AcDbDatabase* db) {
  VLT_ASSERT(db);
  if (db == nullptr) return;
  systemNames(db).clear();
  systems(db).clear();
  _initForDatabase(*db);
}

void SystemManager::_initForDatabase(AcDbDatabase& db) {
  // Set before the stores are read, so that a drawing without stores also counts as checked and is
  // not searched again on every use.
  m_initialised.get(&db) = true;
  std::map<std::wstring, AcDbObjectId> names;
  detail::enumerateAdbsInNod(&db, names);
  for (auto it = names.begin(); it != names.end(); ++it) {
    std::shared_ptr<vlt::adb::IAdb> nod = std::make_shared<vlt::adb::NodAdb>(&db);
    nod->open(it->first, vlt::adb::kVirazuLocking);
    VLT_ASSERT(nod && nod->isOpen())(it->first)
        .error("could not access NOD database information in drawing. => DWG too old or defect.");
    if (!nod->isOpen()) continue;
    auto system = std::make_shared<vlt::System>();
    if (vlt::adb::readBlob(*nod, 10, 0, vlt::adb::kFirst).empty()) {
      // The fallback writes a 10/0 record into the store, which updateFrom() below then reads. If
      // it fails, updateFrom() finds no record and the store is skipped.
      if (!detail::createSystemRecordFromSysPar(db, it->first, *nod, *system))
        VLT_REPORT("false").error("Failed to find fallback record for 10/0.");
    }
    const bool success = system->updateFrom(*nod);
    VLT_ASSERT(success)(it->first).error("system could not be initialized");
    if (!success) continue;
    // Both maps are filled only after a successful load, so a registered name leads to a
    // registered system.
    systemNames(&db)[it->first] = it->second;
    systems(&db)[it->second] = system;
    // Has to follow updateFrom(), whose converter supplies the scale for the visual settings.
    system->updateVisFrom(*nod);
    system->updateSettingsFrom(*nod);
  }
}

bool SystemManager::wasDatabaseCheckedAtLeastOnce(AcDbDatabase* db) const {
  VLT_ASSERT(db);
  if (db == nullptr) return false;
  // find() is used so that asking about an unknown database does not add an entry for it.
  const bool* flag = m_initialised.find(db);
  return flag != nullptr && *flag;
}

std::shared_ptr<vlt::System> SystemManager::getSystemById(const AcDbObjectId& id) const {
  AcDbDatabase* db = id.database();
  VLT_ASSERT(db);
  if (db == nullptr) return {};
  const auto* known = m_systems.find(db);
  if (known == nullptr) return {};
  const auto found = known->find(id);
  return found != known->end() ? found->second : nullptr;
}

// Goes from name to id and then through getSystemById(); an unknown name gives null.
std::shared_ptr<vlt::System> SystemManager::getSystemByName(AcDbDatabase* db, const std::wstring& name) const {
  VLT_ASSERT(db);
  if (db == nullptr) return {};
  const auto* names = m_systemNames.find(db);
  if (names == nullptr) return {};
  const auto found = names->find(name);
  return found != names->end() ? getSystemById(found->second) : nullptr;
}

namespace detail {

unsigned enumerateAdbsInNod(AcDbDatabase* db, std::map<std::wstring, AcDbObjectId>& out) {
  out.clear();
  VLT_ASSERT(db);
  if (db == nullptr) return 0;
  VLT_DOZTransactionManager tm(db, false);
  AcDbDictionary* namedDict = openDictionary(tm, db->namedObjectsDictionaryId());
  if (namedDict == nullptr) return 0;
  const AcDbObjectId veltplusId = vlt::acad::get_subDict_id(*namedDict, L"VELTPLUS", false, db);
  if (veltplusId.isNull()) return 0;
  AcDbDictionary* veltplus = openDictionary(tm, veltplusId);
  if (veltplus == nullptr) return 0;
  for (const auto& [name, id] : veltplus->entries()) {
    // Names starting with '$' are not stores: of "$A" and "B" only "B" is listed.
    if (name.empty() || name[0] == L'$') continue;
    out.emplace(name, id);
  }
  return static_cast<unsigned>(out.size());
}

}  // namespace detail
}  // namespace vlt

namespace vlt::doc::statics {
void makeSystemManager() { g_manager.make(); }
void destroySystemManager() { g_manager.destroy(); }
}  // namespace vlt::doc::statics
