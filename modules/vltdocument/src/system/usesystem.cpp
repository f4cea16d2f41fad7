/*
 * Finds the System an entity belongs to and gives access to it. The constructor loads the
 * drawing's systems if that has not been done, then tries the entity's store id, its store name
 * and last its layer name. get() and operator* throw if none was found.
 */
#include "vltdocument/usesystem.h"

#include "acad/resbuf.h"
#include "vlt_assert/report.h"
#include "core/textcodec.h"
#include "db/dbentity.h"
#include "vltbase/memocast.h"
#include "vltdocument/databaseelementbase.h"
#include "vltdocument/exceptions.h"
#include "vltdocument/systemmanager.h"

#include <cwchar>

namespace vlt {
namespace {

// Layer names of the form <nine characters><store name> name their store.
constexpr std::size_t kStoreNameStart = 9;

}  // namespace

VLT_CSaveLayer::~VLT_CSaveLayer() {
  if (m_name != nullptr) acutDelBuffer(m_name);
}

// Takes ownership of `name` and frees the former buffer, so it must not be given the pointer it
// already holds.
void VLT_CSaveLayer::reset(ACHAR* name) {
  if (m_name != nullptr) acutDelBuffer(m_name);
  m_name = name;
}

UseSystem::UseSystem(const AcDbEntity* ent) {
  if (ent == nullptr) {
    VLT_REPORT("ent").error("You passed a null pointer! Cannot determine the database!");
    return;
  }
  m_entity = ent;
  const auto* e = vlt::memoCast<const vlt::doc::DatabaseElementBase>(ent);

  AcDbDatabase* db = ent->database();
  // An entity that is not in a database yet can still name one through its store id.
  if (db == nullptr && e != nullptr && !e->getNodDatabaseId().isNull()) db = e->getNodDatabaseId().database();
  if (db == nullptr) {
    VLT_REPORT("0");
    return;
  }
  SystemManager& manager = SystemManager::instance();
  if (!manager.wasDatabaseCheckedAtLeastOnce(db)) manager.initFromDatabase(db);

  std::shared_ptr<vlt::System> found;
  if (e != nullptr) {
    if (!e->getNodDatabaseId().isNull()) found = manager.getSystemById(e->getNodDatabaseId());
    if (!found) found = manager.getSystemByName(db, e->getNodDatabaseName());
  }
  const ACHAR* layerName = found ? nullptr : layer().name();
  // The name needs at least one character after the prefix: "ABCDEFGHIstore1" gives "store1",
  // while a name of nine characters gives nothing.
  if (!found && layerName != nullptr && std::wcslen(layerName) > kStoreNameStart) {
    const std::wstring dbName(layerName + kStoreNameStart);
    found = manager.getSystemByName(db, dbName);
    const std::wstring layerText(layerName);
    VLT_ASSERT(found)(dbName)(layerText).error("system not found");
  }
  // Not owned here; the manager's map keeps the System alive.
  m_system = found.get();
}

// The layer name is fetched on first use and then kept, so a later change of layer is not seen.
const VLT_CSaveLayer& UseSystem::layer() const {
  if (m_layer.name() == nullptr && m_entity != nullptr) m_layer.reset(m_entity->layer());
  return m_layer;
}

vlt::System& UseSystem::get() {
  VLT_ASSERT(m_system).error("attempt to dereference 0 pointer");
  if (m_system == nullptr) throw vlt::Exception("attempt to dereference 0 pointer");
  return *m_system;
}

vlt::System& UseSystem::operator*() {
  // A reference to no system cannot be handed out: after the report the
  // call ends as get() does.
  VLT_ASSERT(m_system);
  if (m_system == nullptr) throw vlt::Exception("attempt to dereference 0 pointer");
  return *m_system;
}

}  // namespace vlt
