#pragma once
// What the two section points (the stress point and the point
// reinforcement) share: the packed name of their records, their one point
// grip and its moves, and the drawing of the section's analysis system.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "db/dbentity.h"
#include "mfc/cstring.h"
#include "vltadbaccess/blob.h"
#include "vltgeometry/gripmanager.h"

class AcGiViewportDraw;
class AcGiWorldDraw;

namespace vlt {
class AcadCommonDraw;
class System;
}  // namespace vlt

namespace vlt::ck::point {

// The analysis system whose drawings show the section elements.
inline constexpr const wchar_t* kSectionSystem = L"DIZID";

// The system "DIZID" of the entity's drawing; null without one (or outside
// a drawing).
std::shared_ptr<vlt::System> sectionSystem(const AcDbEntity& entity);

// Up to four characters of `text`, trailing blanks removed.
std::string trimmedName(const char* text);

// Whether the record holds a name: false for an empty record, and for one
// too short to hold the name, with a report.
bool holdsName(const vlt::Blob& record);

// The record's name (the packed word at byte 12, lowest byte first) into
// `text`. An empty record leaves the text unchanged; so does one too short
// to hold the name, with a report.
void recordTitle(const vlt::Blob& record, CString& text);

// The packed name word at byte 12 (0 in a record without a name).
std::int32_t packedName(const vlt::Blob& record);

// The record's name as the editor application converts it (empty without
// it), trimmed like a title.
std::wstring convertedName(const vlt::Blob& record);

// A grip's move: the point `T` set to its position plus the offset; any
// other entity is reported.
template <class T>
void moveBy(AcDbEntity* entity, const AcDbObjectId&, void*, const AcGeVector3d& offset) {
  auto* point = T::cast(entity);
  VLT_ASSERT(point);
  if (point == nullptr) return;
  point->setPosition(point->position() + offset);
}

// One point grip at `position` moving the entity by `move`; the grip
// manager's filter cleared after it.
void addPointGrip(const AcDbEntity& entity, const AcGePoint3d& position, AcDbGripDataPtrArray& grips,
                  const vlt::GripManager::MoveFn& move);

// The grip manager moves the selected grips; the entity is recorded as moved
// in its drawing.
Acad::ErrorStatus moveGrips(AcDbEntity& entity, const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset);

// The red circle of 0.0625 times the drawing context's scale about
// `centre`, the previous colour restored.
void drawRedCircle(AcGiWorldDraw& wd, const AcDbEntity& entity, const AcGePoint3d& centre);

// Viewport drawing in the section's drawing: nothing without the analysis
// system "DIZID"; otherwise the editor's viewport notice, then `draw` with
// the viewport's wrapper (exceptions stop here).
void drawInSection(AcDbEntity& entity, AcGiViewportDraw* vd,
                   const std::function<void(vlt::AcadCommonDraw&, const vlt::System&)>& draw);

}  // namespace vlt::ck::point
