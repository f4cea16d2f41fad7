// The grip manager's answers to the host's grip callbacks: hover, hot grip,
// grip status, tool tip and the right-click menu.
#include "vltgeometry/gripmanager.h"

#include "win/winuser.h"

namespace vlt {

AcDbGripOperations::ReturnValue GripManager::hoverFunc(AcDbGripData* grip, const AcDbObjectId&, int) {
  GripInfo* info = getGripInfo(grip);
  if (info == nullptr) return AcDbGripOperations::eOk;
  GripManager& self = instance();
  self.m_hoverGrips.insert(grip);
  if (!info->beginHoverFn.empty()) info->beginHoverFn();
  if (!self.m_beginHoverFn.empty()) self.m_beginHoverFn(*info);
  return AcDbGripOperations::eOk;
}

void GripManager::endAllHoverOps() {
  if (!m_endHoverFn.empty()) m_endHoverFn();
  // Only grips of live entries are looked at: the host frees the grips of
  // an entity whose entry went.
  std::set<AcDbGripData*> hovered;
  hovered.swap(m_hoverGrips);
  for (AcDbGripData* grip : hovered) {
    bool live = false;
    for (const auto& entry : m_gripsMap) {
      if (entry.second.grips.count(grip) != 0) {
        live = true;
        break;
      }
    }
    if (!live) continue;
    GripInfo* info = getGripInfo(grip);
    if (info != nullptr && !info->endHoverFn.empty()) info->endHoverFn();
  }
}

AcDbGripOperations::ReturnValue GripManager::hotGripOperation(AcDbGripData* grip, const AcDbObjectId& entId, int) {
  GripInfo* info = getGripInfo(grip);
  if (info == nullptr) return AcDbGripOperations::eOk;
  instance().endAllHoverOps();
  if (info->kind != 0) return AcDbGripOperations::eOk;
  if (!info->clickFn.empty()) info->clickFn(entId, grip);
  return AcDbGripOperations::eGetNewGripPoints;
}

void GripManager::gripOpStatus(AcDbGripData* grip, const AcDbObjectId&, AcDbGripOperations::GripStatus status) {
  GripInfo* info = getGripInfo(grip);
  if (info == nullptr) return;
  if (!info->statusFn.empty()) info->statusFn(status);
  if (status == AcDbGripOperations::kGripEnd && !info->endFn.empty()) info->endFn();
}

const ACHAR* GripManager::gripToolTip(AcDbGripData* grip) {
  GripInfo* info = getGripInfo(grip);
  return info != nullptr ? info->toolTip.c_str() : nullptr;
}

namespace {

// Choosing an entry of the grip menu changes nothing.
void ignoreMenuCommand(unsigned) {}

}  // namespace

AcDbGripOperations::ReturnValue GripManager::gripRtClkHandler(AcDbGripDataArray&, const AcDbObjectIdArray&,
                                                              const ACHAR*&, HMENU& menu,
                                                              ContextMenuItemIndexPtr& cb) {
  HMENU made = CreatePopupMenu();
  if (made == nullptr) return AcDbGripOperations::eOk;
  AppendMenuW(made, MF_STRING, 1, L"Print Center Coordinate for the entity");
  AppendMenuW(made, MF_STRING, 2, L"Normal Coordinate for the entity");
  menu = made;
  cb = &ignoreMenuCommand;
  return AcDbGripOperations::eOk;
}

}  // namespace vlt
