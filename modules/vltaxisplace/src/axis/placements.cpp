// The placements of an axis: the primary axis' map from UID to placement
// element, and the lookups, walks and removal over it.
#include "vlt_assert/report.h"
#include "core/textcodec.h"
#include "vltaxisplace/axis.h"
#include "vltaxisplace/placement.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/plugin_general.h"

#include <cmath>

namespace vlt {
namespace {

// Looks up, lists, walks and removes the placements of an axis. The methods first reach the
// primary axis, whose map is the one store, and then search it by UID, object id, name or station.
// Searches other than by UID go through the map one entry after another in the string order of the
// UIDs, so the lowest UID wins among equal matches. Names and stations are not in the map: they
// are read from the plug-ins of the opened elements. The transaction manager has to outlive the
// use of the map and of the objects opened through it.
constexpr double kStationTolerance = 0.05;

// The element of the id, for read: null for an object that does not open,
// a proxy or an object that is not an element.
const vlt::elem::ElementBase* openPlacedElement(VLT_DOZTransactionManager& tm, const AcDbObjectId& id) {
  return dynamic_cast<const vlt::elem::ElementBase*>(vltGetObject<AcDbObject>(tm, id, AcDb::kForRead));
}

// The UTF-8 name of the element's general plug-in, or none.
std::optional<std::string> nameOf(VLT_DOZTransactionManager& tm, const AcDbObjectId& id) {
  const vlt::elem::ElementBase* element = openPlacedElement(tm, id);
  if (element == nullptr) return std::nullopt;
  const auto* general = element->findPlugin<vlt::elem::Plugin_General>();
  if (general == nullptr) return std::nullopt;
  return vlt::host::wideToUtf8(general->getName());
}

}  // namespace

// Returns a pointer into the primary axis' own data, not a copy, so it must not be kept after the
// caller's transaction manager is gone. Null means that the primary axis or its data could not be
// reached, which is already reported here.
const std::map<std::string, AcDbObjectId>* VLT_TRASAL_Axis::primaryPlacements(VLT_DOZTransactionManager& tm) const {
  const VLT_TRASAL_Axis* primary_axis = openPrimaryAxis(tm);
  if (!(primary_axis && primary_axis->m_primary_axis_data)) {
    VLT_REPORT("primary_axis && primary_axis->m_primary_axis_data");
    return nullptr;
  }
  return &primary_axis->m_primary_axis_data->placements;
}

AcDbObjectId VLT_TRASAL_Axis::createPlacement(const std::string& first, const std::string& second) {
  assertWriteEnabled();
  // Creation is delegated to s_pe; as long as that is null the caller gets a null id.
  if (s_pe == nullptr) return AcDbObjectId::kNull;
  return s_pe->createPlacement(this, first, second);
}

// Null covers two cases told apart by the report: "elem" when the id gives no element, "plc" when
// the element has no placement plug-in.
Plugin_Axis_Placement* VLT_TRASAL_Axis::openPlacement(VLT_DOZTransactionManager& tm, const AcDbObjectId& id,
                                                      AcDb::OpenMode mode) {
  auto* element = dynamic_cast<vlt::elem::ElementBase*>(vltGetObject<AcDbObject>(tm, id, mode));
  if (element == nullptr) {
    VLT_REPORT("elem");
    return nullptr;
  }
  auto* placement = element->findPlugin<Plugin_Axis_Placement>();
  if (placement == nullptr) VLT_REPORT("plc");
  return placement;
}

Plugin_Axis_Placement* VLT_TRASAL_Axis::openPlacement(VLT_DOZTransactionManager& tm, const std::string& uid,
                                                      AcDb::OpenMode mode) const {
  // An unknown UID arrives at the other overload as a null id.
  return openPlacement(tm, getPlacementByUID(uid), mode);
}

unsigned int VLT_TRASAL_Axis::getPlacementCount() const {
  assertReadEnabled();
  VLT_DOZTransactionManager tm(database());
  const auto* map = primaryPlacements(tm);
  // Zero stands for an empty map as well as for one that could not be reached.
  return map != nullptr ? static_cast<unsigned int>(map->size()) : 0u;
}

AcDbObjectId VLT_TRASAL_Axis::getPlacementByUID(const std::string& uid) const {
  assertReadEnabled();
  VLT_DOZTransactionManager tm(database());
  const auto* map = primaryPlacements(tm);
  if (map == nullptr) return AcDbObjectId::kNull;
  const auto found = map->find(uid);
  return found != map->end() ? found->second : AcDbObjectId::kNull;
}

// The map is keyed by UID, so finding an id means scanning the values. On failure uid keeps what
// the caller had in it.
Acad::ErrorStatus VLT_TRASAL_Axis::getPlacementUID(const AcDbObjectId& id, std::string& uid) const {
  assertReadEnabled();
  VLT_DOZTransactionManager tm(database());
  const auto* map = primaryPlacements(tm);
  if (map == nullptr) return Acad::eInvalidInput;
  for (const auto& [key, value] : *map) {
    if (value != id) continue;
    uid = key;
    return Acad::eOk;
  }
  return Acad::eInvalidInput;
}

AcDbObjectId VLT_TRASAL_Axis::getPlacementByName(const std::string& name) const {
  assertReadEnabled();
  VLT_DOZTransactionManager tm(database());
  const auto* map = primaryPlacements(tm);
  if (map == nullptr) return AcDbObjectId::kNull;
  for (const auto& [uid, id] : *map) {
    // An element without a name gives an empty optional, which equals no string, not even an empty
    // one. The name passed in has to be UTF-8, as nameOf converts to that.
    if (nameOf(tm, id) == name) return id;
  }
  return AcDbObjectId::kNull;
}

// Returns the first placement within the tolerance, not the nearest: for s = 10, one at 10.04 is
// taken even if another with a higher UID stands at exactly 10. On failure id is left unchanged.
Acad::ErrorStatus VLT_TRASAL_Axis::getPlacementAtS(double s, AcDbObjectId& id) const {
  assertReadEnabled();
  VLT_DOZTransactionManager tm(database());
  const auto* map = primaryPlacements(tm);
  if (map == nullptr) return Acad::eInvalidInput;
  for (const auto& [uid, element] : *map) {
    const Plugin_Axis_Placement* placement = openPlacement(tm, element, AcDb::kForRead);
    if (placement == nullptr) {
      VLT_REPORT("plc");
      // An entry that doesn't open as a placement ends the search, even if a later one would
      // match; for_each_placement skips such entries instead.
      return Acad::eIllegalEntityType;
    }
    if (std::fabs(placement->getS() - s) < kStationTolerance) {
      id = element;
      return Acad::eOk;
    }
  }
  return Acad::eInvalidInput;
}

AcDbObjectId VLT_TRASAL_Axis::getPlacementAtS(double s) const {
  AcDbObjectId id;
  return getPlacementAtS(s, id) == Acad::eOk ? id : AcDbObjectId::kNull;
}

std::set<AcDbObjectId> VLT_TRASAL_Axis::getPlacementIds() const {
  assertReadEnabled();
  std::set<AcDbObjectId> ids;
  VLT_DOZTransactionManager tm(database());
  if (const auto* map = primaryPlacements(tm)) {
    for (const auto& entry : *map) ids.insert(entry.second);
  }
  return ids;
}

// Placements with equal names merge in the set, so there can be fewer names than getPlacementCount
// tells.
std::set<std::string> VLT_TRASAL_Axis::getPlacementNames() const {
  assertReadEnabled();
  std::set<std::string> names;
  VLT_DOZTransactionManager tm(database());
  const auto* map = primaryPlacements(tm);
  if (map == nullptr) return names;
  for (const auto& [uid, id] : *map) {
    const std::optional<std::string> name = nameOf(tm, id);
    if (!name) {
      VLT_REPORT("gen").addValue(uid, "uid");
      continue;
    }
    names.insert(*name);
  }
  return names;
}

std::map<std::string, AcDbObjectId> VLT_TRASAL_Axis::getPlacements() const {
  assertReadEnabled();
  VLT_DOZTransactionManager tm(database());
  const auto* map = primaryPlacements(tm);
  // Returned by value, as the transaction manager ends with this call.
  return map != nullptr ? *map : std::map<std::string, AcDbObjectId>();
}

void VLT_TRASAL_Axis::for_each_placement(
    const boost::function<void(const Plugin_Axis_Placement&, const std::string&)>& handler) const {
  assertReadEnabled();
  // Calling an empty boost::function would throw, so it is reported and refused beforehand.
  if (handler.empty()) {
    VLT_REPORT("handler");
    return;
  }
  VLT_DOZTransactionManager tm(database());
  const auto* map = primaryPlacements(tm);
  if (map == nullptr) return;
  // A copy: the handler may change the map.
  const std::map<std::string, AcDbObjectId> entries = *map;
  // Entries the handler adds are not visited in this walk, and ones it removes still come up here.
  for (const auto& [uid, id] : entries) {
    const Plugin_Axis_Placement* placement = openPlacement(tm, id, AcDb::kForRead);
    if (placement == nullptr) {
      VLT_REPORT("plc").addValue(uid, "uid");
      continue;
    }
    handler(*placement, uid);
  }
}

// The result tells whether the map held the id. An unknown id returns false and its entity is not
// erased, even when erase is set.
bool VLT_TRASAL_Axis::removePlacement(const AcDbObjectId& id, bool erase) {
  assertWriteEnabled();
  AcDbDatabase* db = id.database() != nullptr ? id.database() : database();
  if (db == nullptr) return false;
  VLT_DOZTransactionManager tm(db);
  VLT_TRASAL_Axis* primary_axis = openPrimaryAxis(tm, AcDb::kForWrite);
  if (!(primary_axis && primary_axis->m_primary_axis_data)) {
    VLT_REPORT("primary_axis && primary_axis->m_primary_axis_data");
    return false;
  }
  auto& map = primary_axis->m_primary_axis_data->placements;
  auto found = map.begin();
  while (found != map.end() && found->second != id) ++found;
  if (found == map.end()) return false;
  // This axis was checked at the top; a separate primary axis, whose map is about to change, needs
  // its own check.
  if (primary_axis != this) primary_axis->assertWriteEnabled();
  map.erase(found);
  if (erase) {
    VLT_DOZTransactionManager eraseTm(db, true);
    // The map entry is already gone, so the call returns true even if the entity can't be opened
    // for erasing.
    if (auto* entity = vltGetObject<AcDbEntity>(eraseTm, id, AcDb::kForWrite)) entity->erase();
  }
  return true;
}

}  // namespace vlt
