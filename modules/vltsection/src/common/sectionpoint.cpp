// The records, grips and drawing system the two section points share.
#include "common/sectionpoint.h"

#include <cstring>

#include "db/dbmain.h"
#include "vlt_assert/smartassert.h"
#include "vltdocument/movedelements.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/systemmanager.h"
#include "vltgeometry/acaddraw.h"
#include "vltmodulekit/guard.h"
#include "vltsection/framecontext.h"
#include "vltsection/protext.h"

namespace vlt::ck::point {
namespace {
// The name takes bytes 12 to 15, so a record needs at least 16 bytes to hold one.
constexpr std::uint32_t kNameOffset = 12;
constexpr std::uint32_t kNameEnd = kNameOffset + 4;
}  // namespace

std::shared_ptr<vlt::System> sectionSystem(const AcDbEntity& entity) {
  AcDbDatabase* db = entity.database();
  if (db == nullptr) return nullptr;
  return vlt::SystemManager::instance().getSystemByName(db, kSectionSystem);
}

// Reading stops at a zero byte or after four characters, so a full four-character name needs no
// terminator. "AB" followed by two blanks gives "AB"; leading blanks stay, and a name of blanks
// only becomes empty.
std::string trimmedName(const char* text) {
  std::string name(text, strnlen(text, 4));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// A short record gives 0 without a report, unlike holdsName. The bytes are copied because the
// record's data need not be aligned for a 32-bit read.
std::int32_t packedName(const vlt::Blob& record) {
  std::int32_t word = 0;
  if (record.size() >= kNameEnd) std::memcpy(&word, record.data() + kNameOffset, sizeof word);
  return word;
}

bool holdsName(const vlt::Blob& record) {
  if (record.empty()) return false;
  // Only a record that has bytes but too few of them is reported; an empty one is an ordinary
  // case.
  VLT_ASSERT(record.size() >= kNameEnd);
  return record.size() >= kNameEnd;
}

void recordTitle(const vlt::Blob& record, CString& text) {
  if (!holdsName(record)) return;
  char name[5] = {};
  std::memcpy(name, record.data() + kNameOffset, 4);
  text = CString(trimmedName(name).c_str());
}

// The word is passed on even when it is 0 for want of a name, so the extension decides what text
// that gives.
std::wstring convertedName(const vlt::Blob& record) {
  VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt();
  if (ext == nullptr) return {};
  const std::int32_t word = packedName(record);
  char buffer[5] = {};
  ext->packedNameToText(&word, buffer);
  // Ends the text whatever the extension wrote into the last byte.
  buffer[4] = 0;
  const std::string name = trimmedName(buffer);
  return std::wstring(name.begin(), name.end());
}

void addPointGrip(const AcDbEntity& entity, const AcGePoint3d& position, AcDbGripDataPtrArray& grips,
                  const vlt::GripManager::MoveFn& move) {
  {
    // The braces end the creator's life before the filter is cleared; keep that order when adding
    // grips.
    vlt::GripManager::ScopedCreator creator(entity.objectId(), grips);
    creator.createPointGrip(position, move, {}, L"", {}, {});
  }
  vlt::GripManager::instance().clearFilter();
}

// The answer is eOk whatever the grip manager did. An entity outside a drawing is moved but not
// recorded, since the list of moved elements belongs to a database.
Acad::ErrorStatus moveGrips(AcDbEntity& entity, const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset) {
  entity.assertWriteEnabled();
  vlt::GripManager::instance().onMove(&entity, gripAppData, offset, {});
  if (entity.database() != nullptr) vlt::MovedElements::instance(entity.database()).add(entity.objectId(), entity.isA());
  return Acad::eOk;
}

// A main frame distance of 40 gives a scale of 2 and so a radius of 0.125. The circle lies in the
// world xy plane; the frame's normal is not used.
void drawRedCircle(AcGiWorldDraw& wd, const AcDbEntity& entity, const AcGePoint3d& centre) {
  const VLT_CKframeContext context(&entity);
  AcGiSubEntityTraits& traits = wd.subEntityTraits();
  const Adesk::UInt16 previous = traits.color();
  traits.setColor(1);
  wd.geometry().circle(centre, context.scale * 0.0625, AcGeVector3d::kZAxis);
  traits.setColor(previous);
}

// The system is looked up first, so without it neither the editor's notice nor the drawing takes
// place. The local shared pointer keeps the system alive while draw uses it.
void drawInSection(AcDbEntity& entity, AcGiViewportDraw* vd,
                   const std::function<void(vlt::AcadCommonDraw&, const vlt::System&)>& draw) {
  if (vd == nullptr) return;
  vlt::kit::shieldedVoid([&] {
    std::shared_ptr<vlt::System> system = sectionSystem(entity);
    if (!system) return;
    if (VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt()) ext->onViewportDraw(&entity, vd);
    vlt::AcadViewportDraw wrapper(*vd, entity);
    draw(wrapper, *system);
  });
}

}  // namespace vlt::ck::point
