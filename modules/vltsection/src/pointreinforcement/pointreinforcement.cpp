// The point reinforcement: construction, accessors, its title, drawing,
// grips and erase.
#include "vltsection/pointreinforcement.h"

#include "common/sectionpoint.h"
#include "db/dbmain.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/systemmanager.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/gripmanager.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/guard.h"
#include "vltsection/erase.h"
#include "vltsection/framecontext.h"
#include "vltsection/mainframe.h"

// Draws a bar as a point entity with a red circle and, in the section's drawing, its name. The
// binary record held in m_blob drives both: the circle needs it not to be empty, and the title and
// the name are worked out from it whenever they are asked for. World drawing makes the circle and
// leaves the name to viewport drawing, while saveAs makes both in one pass for the proxy graphics.
// Grips need the editor application's extension, and the position itself is kept by AcDbPoint.
ACRX_DEFINE_MEMBERS_EX(VLT_CKpointReinforcement, L"VLT_CKpointReinforcement", L"AcDbPoint", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<VLT_CKpointReinforcement>, L"VLT_CK_POINT_REINFORCEMENT",
                       L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKpointReinforcement, VLT_CKpointReinforcement_2ARX);

namespace {
// The switch of the visual settings that shows the bars' names.
constexpr unsigned kPointReinforcementShowNames = 207;
}  // namespace

VLT_CKpointReinforcement::VLT_CKpointReinforcement() : ElementBase(static_cast<AcDbObject&>(*this)) {}

VLT_CKpointReinforcement::VLT_CKpointReinforcement(const AcGePoint3d& position, int subElemIndex, int birth, int death)
    : ElementBase(static_cast<AcDbObject&>(*this)), m_subElemIndex(subElemIndex), m_birth(birth), m_death(death) {
  // The position belongs to the AcDbPoint base, so it is set by a call and its status checked, not
  // placed in the initializer list.
  const Acad::ErrorStatus es = setPosition(position);
  VLT_ASSERT(es == Acad::eOk);
}

VLT_CKpointReinforcement::VLT_CKpointReinforcement(const vlt::Blob& record, const AcGePoint3d& position, int birth,
                                                   int death, int subElemIndex)
    : VLT_CKpointReinforcement(position, subElemIndex, birth, death) {
  // The other constructor has finished by now, so the setter works on a complete object; a new
  // object outside any database may be written without being opened.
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
  // Must come before the change: assertWriteEnabled files the object's present state for undo and
  // marks it as modified. The same order holds in the other setters.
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
  vlt::ck::point::recordTitle(m_blob, text);
}

// ---- drawing ----

Adesk::Boolean VLT_CKpointReinforcement::subWorldDraw(AcGiWorldDraw* wd) {
  if (wd == nullptr) return Adesk::kFalse;
  return vlt::kit::shielded(Adesk::kFalse, [&]() -> Adesk::Boolean {
    VLT_DOZTransactionManager manager(acdbCurDwg());
    // The extension is told before the circle is drawn, and its absence does not stop the drawing.
    if (VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt()) ext->onWorldDraw(this, wd);
    drawCircle(*wd);
    // False makes the host call viewport drawing, which adds the name; true would leave the bar
    // without one.
    return Adesk::kFalse;
  });
}

void VLT_CKpointReinforcement::subViewportDraw(AcGiViewportDraw* vd) {
  vlt::ck::point::drawInSection(*this, vd, [&](vlt::AcadCommonDraw& draw, const vlt::System& system) {
    drawName(draw, system);
  });
}

// The proxy graphics hold the circle and, in the section's drawing, the name
// that viewport drawing adds.
void VLT_CKpointReinforcement::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) {
  if (mode == nullptr) return;
  vlt::kit::shieldedVoid([&] {
    {
      // The inner block ends this transaction manager before drawName opens its own.
      VLT_DOZTransactionManager manager(acdbCurDwg());
      drawCircle(*mode);
    }
    std::shared_ptr<vlt::System> system = vlt::ck::point::sectionSystem(*this);
    // Outside a section's drawing the saved graphics end with the circle.
    if (!system) return;
    vlt::AcadCommonDraw draw(*mode, *this);
    drawName(draw, *system);
  });
}

void VLT_CKpointReinforcement::drawCircle(AcGiWorldDraw& wd) const {
  // A bar without a record shows no circle.
  if (!m_blob.empty()) vlt::ck::point::drawRedCircle(wd, *this, position());
}

void VLT_CKpointReinforcement::drawName(vlt::AcadCommonDraw& draw, const vlt::System& system) const {
  VLT_DOZTransactionManager manager(database());
  const VLT_CKframeContext context(this);
  // The name needs three things: its switch turned on, the editor application's extension loaded,
  // and a frame found for this bar.
  if (!system.visSettings().isOn(kPointReinforcementShowNames) || VLT_CKDbxArxProtExt::getProtExt() == nullptr ||
      context.frameId.isNull())
    return;
  // The text height follows the frame's scale: a scale of 2 gives 0.5.
  draw.textSize(0.25 * context.scale);
  if (!vlt::ck::point::holdsName(m_blob)) return;
  draw.text(position(), vlt::ck::point::convertedName(m_blob));
}

// ---- grips ----

Acad::ErrorStatus VLT_CKpointReinforcement::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int,
                                                             const AcGeVector3d&, int) const {
  assertReadEnabled();
  // Without the extension no grip is offered, and the status says so.
  if (getProtExt() == nullptr) return Acad::eNotApplicable;
  // One grip at the position, carrying the function that later moves the bar.
  vlt::ck::point::addPointGrip(*this, position(), grips, &vlt::ck::point::moveBy<VLT_CKpointReinforcement>);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CKpointReinforcement::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                                const AcGeVector3d& offset, int) {
  return vlt::ck::point::moveGrips(*this, gripAppData, offset);
}

void VLT_CKpointReinforcement::subGripStatus(AcDb::GripStat status) {
  // The base class handles the status first, then the grip manager learns of it under this
  // object's id.
  VLT_CEntity<AcDbPoint>::subGripStatus(status);
  vlt::GripManager::instance().onGripStatus(objectId(), status);
}
