// The point reinforcement: construction, accessors, its title, drawing,
// grips and erase.
#include "vltsection/pointreinforcement.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "db/dbmain.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/movedelements.h"
#include "vltdocument/systemmanager.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/gripmanager.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/guard.h"
#include "vltsection/erase.h"
#include "vltsection/framecontext.h"
#include "vltsection/mainframe.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CKpointReinforcement, L"VLT_CKpointReinforcement", L"AcDbPoint", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<VLT_CKpointReinforcement>, L"VLT_CK_POINT_REINFORCEMENT",
                       L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKpointReinforcement, VLT_CKpointReinforcement_2ARX);

namespace {

constexpr const wchar_t* kSectionSystem = L"DIZID";
// The switch of the visual settings that shows the bars' names.
constexpr unsigned kShowNames = 207;
// The record's bytes up to and with the packed name.
constexpr std::uint32_t kNameEnd = 16;
constexpr std::uint32_t kNameOffset = 12;
constexpr std::uint32_t kCopied = 60;

// Up to four characters, trailing blanks removed.
std::string trimmedName(const char* text) {
  std::string name(text, strnlen(text, 4));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

void movePosition(AcDbEntity* entity, const AcDbObjectId&, void*, const AcGeVector3d& offset) {
  auto* elem = VLT_CKpointReinforcement::cast(entity);
  if (elem == nullptr) {
    VLT_ASSERT(elem);
    return;
  }
  elem->setPosition(elem->position() + offset);
}

}  // namespace

VLT_CKpointReinforcement::VLT_CKpointReinforcement() : ElementBase(static_cast<AcDbObject&>(*this)) {}

VLT_CKpointReinforcement::VLT_CKpointReinforcement(const AcGePoint3d& position, int subElemIndex, int birth, int death)
    : ElementBase(static_cast<AcDbObject&>(*this)), m_subElemIndex(subElemIndex), m_birth(birth), m_death(death) {
  const Acad::ErrorStatus es = setPosition(position);
  VLT_ASSERT(es == Acad::eOk);
}

VLT_CKpointReinforcement::VLT_CKpointReinforcement(const vlt::Blob& record, const AcGePoint3d& position, int birth,
                                                   int death, int subElemIndex)
    : VLT_CKpointReinforcement(position, subElemIndex, birth, death) {
  setBlob(record);
}

VLT_CKpointReinforcement::~VLT_CKpointReinforcement() = default;

VLT_CK_DEFINE_ELEMENT_ACCESS(VLT_CKpointReinforcement)
VLT_CK_DEFINE_POST_CLONE(VLT_CKpointReinforcement, onPointReinforcementCloned)
VLT_CK_DEFINE_ERASE(VLT_CKpointReinforcement, VLT_CEntity<AcDbPoint>, Yes)

// ---- accessors ----

vlt::Blob VLT_CKpointReinforcement::getBlob() const {
  assertReadEnabled();
  return m_blob;
}
void VLT_CKpointReinforcement::setBlob(const vlt::Blob& record) {
  assertWriteEnabled();
  m_blob = record;
}
void VLT_CKpointReinforcement::setSubElemIndex(int index) {
  assertWriteEnabled();
  m_subElemIndex = index;
}
int VLT_CKpointReinforcement::getConstructionStageBirth() const {
  assertReadEnabled();
  return m_birth;
}
void VLT_CKpointReinforcement::setConstructionStageBirth(int stage) {
  assertWriteEnabled();
  m_birth = stage;
}
int VLT_CKpointReinforcement::getConstructionStageDeath() const {
  assertReadEnabled();
  return m_death;
}
void VLT_CKpointReinforcement::setConstructionStageDeath(int stage) {
  assertWriteEnabled();
  m_death = stage;
}

void VLT_CKpointReinforcement::getPointReinforcementTitle(CString& text) const {
  if (m_blob.size() == 0) return;
  VLT_ASSERT(m_blob.size() >= kNameEnd);
  if (m_blob.size() < kNameEnd) return;
  std::uint8_t head[kCopied] = {};
  std::memcpy(head, m_blob.data(), std::min(kCopied, m_blob.size()));
  char name[5] = {};
  std::memcpy(name, head + kNameOffset, 4);
  text = CString(trimmedName(name).c_str());
}

// ---- drawing ----

Adesk::Boolean VLT_CKpointReinforcement::subWorldDraw(AcGiWorldDraw* wd) {
  if (wd == nullptr) return Adesk::kFalse;
  return vlt::kit::shielded(Adesk::kFalse, [&]() -> Adesk::Boolean {
    VLT_DOZTransactionManager manager(acdbCurDwg());
    if (VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt()) ext->onWorldDraw(this, wd);
    const VLT_CKframeContext context(this);
    if (m_blob.size() != 0) {
      AcGiSubEntityTraits& traits = wd->subEntityTraits();
      const Adesk::UInt16 previous = traits.color();
      traits.setColor(1);
      wd->geometry().circle(position(), context.scale * 0.0625, AcGeVector3d::kZAxis);
      traits.setColor(previous);
    }
    return Adesk::kFalse;
  });
}

void VLT_CKpointReinforcement::subViewportDraw(AcGiViewportDraw* vd) {
  if (vd == nullptr) return;
  vlt::kit::shieldedVoid([&] {
    AcDbDatabase* db = database();
    if (db == nullptr) return;
    std::shared_ptr<vlt::System> system = vlt::SystemManager::instance().getSystemByName(db, kSectionSystem);
    if (!system) return;
    VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt();
    if (ext != nullptr) ext->onViewportDraw(this, vd);
    VLT_DOZTransactionManager manager(db);
    const VLT_CKframeContext context(this);
    vlt::AcadViewportDraw draw(*vd, *this);
    if (!system->visSettings().isOn(kShowNames) || ext == nullptr || context.frameId.isNull()) return;
    draw.textSize(0.25 * context.scale);
    if (m_blob.size() == 0) return;
    VLT_ASSERT(m_blob.size() >= kNameEnd);
    if (m_blob.size() < kNameEnd) return;
    std::int32_t word = 0;
    std::memcpy(&word, m_blob.data() + kNameOffset, sizeof word);
    char buffer[5] = {};
    ext->packedNameToText(&word, buffer);
    const std::string name = trimmedName(buffer);
    draw.text(position(), std::wstring(name.begin(), name.end()));
  });
}

// ---- grips ----

Acad::ErrorStatus VLT_CKpointReinforcement::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int,
                                                             const AcGeVector3d&, int) const {
  assertReadEnabled();
  if (getProtExt() == nullptr) return Acad::eNotApplicable;
  {
    vlt::GripManager::ScopedCreator creator(objectId(), grips);
    creator.createPointGrip(position(), &movePosition, {}, L"", {}, {});
  }
  vlt::GripManager::instance().clearFilter();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CKpointReinforcement::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                                const AcGeVector3d& offset, int) {
  assertWriteEnabled();
  vlt::GripManager::instance().onMove(this, gripAppData, offset, {});
  if (database() != nullptr) vlt::MovedElements::instance(database()).add(objectId(), isA());
  return Acad::eOk;
}

void VLT_CKpointReinforcement::subGripStatus(AcDb::GripStat status) {
  VLT_CEntity<AcDbPoint>::subGripStatus(status);
  vlt::GripManager::instance().onGripStatus(objectId(), status);
}
