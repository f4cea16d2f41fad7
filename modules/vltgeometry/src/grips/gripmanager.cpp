// The grip manager: grip creation and filing, moves, grip status, the
// creation scope and the drop of a destroyed drawing's grips.
#include "vltgeometry/gripmanager.h"

#include "db/dbdatabase.h"
#include "rx/rxevent.h"
#include "vlt_assert/report.h"

#include <algorithm>

namespace vlt {

// Drops the entries of a drawing that is being destroyed.
class GripManager::EditorReactor : public AcRxEventReactor {
 public:
  explicit EditorReactor(GripManager& manager) : m_manager(manager) {}
  void databaseToBeDestroyed(AcDbDatabase* db) override { m_manager.databaseToBeDestroyed(db); }

 private:
  GripManager& m_manager;
};

// Kind 0 is a toggle grip, which acts on a click; kind 1 is a point grip, which acts on a move.
GripManager::GripInfo::GripInfo(int k) : kind(k) {}

void GripManager::GripInfo::setIconFn(const IconFn& fn) {
  iconFn = fn;
  // The flag follows the callback, so clearing the callback also clears kOwnIcon.
  flags = fn.empty() ? (flags & ~kOwnIcon) : (flags | kOwnIcon);
}

GripManager& GripManager::instance() {
  static GripManager manager;
  return manager;
}

GripManager::GripManager() : m_reactor(std::make_unique<EditorReactor>(*this)) {
  // Without the host's event source the manager cannot learn of destroyed
  // drawings; their entries then stay until their grips are deleted.
  if (AcRxEvent* events = acrxEvent) events->addReactor(m_reactor.get());
}

GripManager::~GripManager() {
  // The reactor is a member and dies after this body, so it has to be unregistered here, before
  // the host is left with a dangling pointer.
  if (AcRxEvent* events = acrxEvent) events->removeReactor(m_reactor.get());
}

// ---- creation ----

namespace {

// Toggle grips: bits 0x1 and 0x10 set; point grips: 0x1, 0x10 and 0x800
// cleared, 0x80 set.
constexpr Adesk::UInt32 kToggleFlags = 0x1 | 0x10;
constexpr Adesk::UInt32 kPointFlagsCleared = 0x1 | 0x10 | 0x800;
constexpr Adesk::UInt32 kPointFlagsSet = 0x80;

// The grip stores only the raw address of the record. The same record must therefore be filed
// through addGrip(), since getGripInfo() recognises a grip by finding that address in the map.
std::unique_ptr<AcDbGripData> hostGrip(const AcGePoint3d& point, GripManager::GripInfo& info, bool toggle,
                                       bool hasToolTip) {
  auto grip = std::make_unique<AcDbGripData>();
  grip->setGripPoint(point);
  grip->setAppData(&info);
  grip->setHotGripFunc(&GripManager::hotGripOperation);
  grip->setHoverFunc(&GripManager::hoverFunc);
  if (!toggle) grip->setRtClk(&GripManager::gripRtClkHandler);
  grip->setWorldDraw(&GripManager::gripWorldDraw);
  grip->setViewportDraw(&GripManager::gripViewportDraw);
  grip->setGripOpStatFunc(&GripManager::gripOpStatus);
  if (hasToolTip) grip->setToolTipFunc(&GripManager::gripToolTip);
  Adesk::UInt32 flags = grip->gripFlags();
  // Other bits stay as they were. A point grip that starts with 0x811 ends with 0x80; a toggle
  // grip that starts with 0 ends with 0x11.
  flags = toggle ? (flags | kToggleFlags) : ((flags & ~kPointFlagsCleared) | kPointFlagsSet);
  grip->setGripFlags(flags);
  return grip;
}

// The icon: the grip's own drawer, else the default icon.
void setIcon(GripManager::GripInfo& info, const GripManager::IconFn& icon) {
  info.setIconFn(icon);
  if ((info.flags & GripManager::kOwnIcon) == 0) {
    info.flags |= GripManager::kDefaultIcon;
  } else {
    info.flags &= ~GripManager::kDefaultIcon;
  }
}

}  // namespace

// Returns null and files nothing when the filter refuses the point; an empty filter lets all
// points through.
AcDbGripData* GripManager::createToggleGrip(AcDbGripDataPtrArray& grips, const AcDbObjectId& id,
                                            const AcGePoint3d& point, const ClickFn& click, const IconFn& icon,
                                            const std::wstring& toolTip, const HoverFn& beginHover,
                                            const HoverFn& endHover) {
  if (!m_filter.empty() && !m_filter(point)) return nullptr;
  auto info = std::make_shared<GripInfo>(0);
  // The tool tip is tested before the prefix is added below, because the prefixed text is never
  // empty and would give a tip to grips that should have none.
  auto grip = hostGrip(point, *info, true, !toolTip.empty());
  info->orientation = 1;
  info->clickFn = click;
  setIcon(*info, icon);
  info->toolTip = L"Click: " + toolTip;
  info->beginHoverFn = beginHover;
  info->endHoverFn = endHover;
  AcDbGripData* made = addGrip(id, std::move(grip), std::move(info));
  grips.append(made);
  return made;
}

AcDbGripData* GripManager::createPointGrip(AcDbGripDataPtrArray& grips, const AcDbObjectId& id,
                                           const AcGePoint3d& point, const MoveFn& move, const IconFn& icon,
                                           const std::wstring& toolTip, const HoverFn& beginHover,
                                           const HoverFn& endHover) {
  if (!m_filter.empty() && !m_filter(point)) return nullptr;
  auto info = std::make_shared<GripInfo>(1);
  auto grip = hostGrip(point, *info, false, !toolTip.empty());
  info->orientation = 0;
  info->moveFn = move;
  setIcon(*info, icon);
  info->toolTip = toolTip;
  info->beginHoverFn = beginHover;
  info->endHoverFn = endHover;
  AcDbGripData* made = addGrip(id, std::move(grip), std::move(info));
  grips.append(made);
  return made;
}

// Files the grip and its record under the entity. The entry shares ownership of the record but
// holds the grip only as a plain pointer.
AcDbGripData* GripManager::addGrip(const AcDbObjectId& id, std::unique_ptr<AcDbGripData> grip,
                                   std::shared_ptr<GripInfo> info) {
  GripsEntry& entry = m_gripsMap[id];
  // The host owns the grip data from here on and frees it itself.
  AcDbGripData* raw = grip.release();
  entry.grips.insert(raw);
  if (info->kind == 0) {
    // Toggle grips of one entity are numbered from 0 and share the position of the first as their
    // base. The third one gets index 2 and the base of index 0; point grips are not counted.
    info->toggleIndex = entry.toggleCount++;
    if (info->toggleIndex == 0) entry.toggleBase = raw->gripPoint();
    info->toggleBase = entry.toggleBase;
  }
  // Moved last, because the lines above still use the record.
  entry.infos.insert(std::move(info));
  return raw;
}

// ---- moves, status, filtering ----

void GripManager::onMove(AcDbEntity* elem, const AcDbVoidPtrArray& appData, const AcGeVector3d& offset,
                         const boost::function<void()>& afterMove) {
  VLT_ASSERT(elem);
  if (elem == nullptr) return;
  bool moved = false;
  // The callbacks may file new grips: walk a snapshot of the records.
  std::vector<std::pair<AcDbObjectId, std::shared_ptr<GripInfo>>> records;
  // Matches records by address and skips those without a move callback, which includes all toggle
  // grips. An address listed twice in appData is also called twice.
  for (const auto& [id, entry] : m_gripsMap) {
    for (int i = 0; i < appData.length(); ++i) {
      for (const auto& info : entry.infos) {
        if (info.get() == appData[i] && !info->moveFn.empty()) records.emplace_back(id, info);
      }
    }
  }
  // The snapshot shares ownership, so a record stays alive during its callback even if that
  // callback erases the entry.
  for (const auto& [id, info] : records) {
    info->moveFn(elem, id, info.get(), offset);
    moved = true;
  }
  // Runs once after all moves, and not at all if no record matched.
  if (moved && !afterMove.empty()) afterMove();
}

void GripManager::onGripStatus(const AcDbObjectId& id, AcDb::GripStat status) {
  if (status != AcDb::kGripsDone && status != AcDb::kGripsToBeDeleted) return;
  // Must come before the erase: endAllHoverOps() calls the end callback only for grips that still
  // have an entry.
  endAllHoverOps();
  if (status == AcDb::kGripsToBeDeleted) {
    AcDbObjectIdArray ids;
    ids.append(id);
    eraseEntries(ids);
  }
}

void GripManager::eraseEntries(const AcDbObjectIdArray& ids) {
  for (int i = 0; i < ids.length(); ++i) {
    auto it = m_gripsMap.find(ids[i]);
    // An id without an entry, or one listed a second time, is skipped.
    if (it == m_gripsMap.end()) continue;
    // The host frees these grips: they may hover no longer.
    for (AcDbGripData* grip : it->second.grips) m_hoverGrips.erase(grip);
    m_gripsMap.erase(it);
  }
}

// Splits appData into the manager's own records and the rest. Own records are appended in map
// order, the others in their original order. Anything already in mine on entry also counts as own.
void GripManager::filterMyAppData(AcDbDatabase*, const AcDbVoidPtrArray& appData, AcDbVoidPtrArray& mine,
                                  AcDbVoidPtrArray& others) const {
  for (const auto& [id, entry] : m_gripsMap) {
    for (int i = 0; i < appData.length(); ++i) {
      for (const auto& info : entry.infos) {
        if (info.get() == appData[i]) mine.append(appData[i]);
      }
    }
  }
  for (int i = 0; i < appData.length(); ++i) {
    if (!mine.contains(appData[i])) others.append(appData[i]);
  }
}

void GripManager::setFilter(const FilterFn& filter) { m_filter = filter; }
void GripManager::clearFilter() { m_filter.clear(); }
void GripManager::setBeginHoverFn(const BeginHoverFn& fn) { m_beginHoverFn = fn; }
void GripManager::setEndHoverFn(const HoverFn& fn) { m_endHoverFn = fn; }

// The database argument is not used: the map returned covers the entities of all drawings.
const GripManager::GripsMap& GripManager::getGripsMap(AcDbDatabase*) const { return m_gripsMap; }

GripManager::GripInfo* GripManager::getGripInfo(AcDbGripData* grip) {
  VLT_ASSERT(grip);
  if (grip == nullptr || grip->appData() == nullptr) return nullptr;
  // Only the manager's own records are read: the application data of
  // other grips (an index, an entity's own record) is no record at all.
  GripInfo* info = instance().liveRecord(grip->appData());
  if (info == nullptr) {
    VLT_REPORT("info->magic == 0x12344321").debug("not a record of the grip manager");
    return nullptr;
  }
  VLT_ASSERT(info->magic == 0x12344321)(info->magic);
  return info->magic == kMagic ? info : nullptr;
}

// Compares addresses only, in a linear search over all entries, so the pointer passed in may be of
// any kind.
GripManager::GripInfo* GripManager::liveRecord(const void* appData) const {
  for (const auto& entry : m_gripsMap) {
    for (const auto& info : entry.second.infos) {
      if (info.get() == appData) return info.get();
    }
  }
  return nullptr;
}

void GripManager::databaseToBeDestroyed(AcDbDatabase* db) {
  VLT_ASSERT(db);
  if (db == nullptr) return;
  AcDbObjectIdArray ids;
  // The ids are collected first because erasing from the map inside this loop would invalidate its
  // iterator.
  for (const auto& entry : m_gripsMap) {
    if (entry.first.database() == db) ids.append(entry.first);
  }
  eraseEntries(ids);
}

// ---- creation scope ----

AcDbObjectId GripManager::ScopedCreator::s_id;
AcDbGripDataPtrArray GripManager::ScopedCreator::m_recentGrips;

// An outer scope passes a valid id, which becomes the shared s_id; a nested scope passes a null id
// and files its grips under the outer one. The grip array is held by reference and must outlive
// the scope.
GripManager::ScopedCreator::ScopedCreator(const AcDbObjectId& entityId, AcDbGripDataPtrArray& gripArray)
    : id(entityId), grips(gripArray) {
  if (!id.isNull()) {
    VLT_ASSERT(s_id.isNull()).debug("logic error: cannot have more than one outer ScopedCreator!");
    s_id = id;
  } else {
    VLT_ASSERT(!s_id.isNull()).debug("logic error: requires outer ScopedCreator to have a valid ObjectId!");
  }
}

GripManager::ScopedCreator::~ScopedCreator() {
  // A nested scope leaves the shared state alone. Only the outer one clears the id and the list of
  // recent grips, which therefore also contains the grips of its nested scopes.
  if (id.isNull()) return;
  s_id = AcDbObjectId();
  m_recentGrips.setLogicalLength(0);
}

AcDbGripData* GripManager::ScopedCreator::filed(AcDbGripData* grip) {
  // A grip refused by the filter is null and is not listed, so the marker counts only grips that
  // were made.
  if (grip != nullptr) m_recentGrips.append(grip);
  return grip;
}

AcDbGripData* GripManager::ScopedCreator::createPointGrip(const AcGePoint3d& point, const MoveFn& move,
                                                          const IconFn& icon, const std::wstring& toolTip,
                                                          const HoverFn& beginHover, const HoverFn& endHover) {
  // Uses s_id rather than the member id, which is null in a nested scope.
  return filed(instance().createPointGrip(grips, s_id, point, move, icon, toolTip, beginHover, endHover));
}

AcDbGripData* GripManager::ScopedCreator::createToggleGrip(const AcGePoint3d& point, const ClickFn& click,
                                                           const IconFn& icon, const std::wstring& toolTip,
                                                           const HoverFn& beginHover, const HoverFn& endHover) {
  return filed(instance().createToggleGrip(grips, s_id, point, click, icon, toolTip, beginHover, endHover));
}

// The number of grips made so far in the outer scope. Markers of 2 before and 5 after a step mean
// that the step made the grips at positions 2 to 4.
unsigned GripManager::ScopedCreator::getRecentGripsMarker() const {
  return static_cast<unsigned>(m_recentGrips.length());
}

// Appends to out without clearing it. The result counts the recent grips, not the length of out.
unsigned GripManager::ScopedCreator::getRecentGrips(AcDbGripDataPtrArray& out) const {
  out.append(m_recentGrips);
  return static_cast<unsigned>(m_recentGrips.length());
}

}  // namespace vlt
