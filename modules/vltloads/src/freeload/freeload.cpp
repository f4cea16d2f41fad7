// The free-load base: its shared properties, their copy, the erase with the
// link hooks, deep cloning and the checks.
#include "vltloads/freeload.h"

#include "db/dbidmap.h"
#include "entry/strings.h"
#include "report.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltloads/hooks.h"
#include "vltmodulekit/guard.h"

// The null pseudo constructor and null DXF name mean that the run-time system cannot create an
// object of this class itself. A kind has to register its own constructor, as VLT_CFreeSingleLoad
// does.
ACRX_DEFINE_MEMBERS_EX(VLT_CFreeLoad, L"VLT_CFreeLoad", L"AcDbEntity", 0, 0, 0, nullptr, nullptr, nullptr)

namespace {

// What a free load's erase answers after a caught exception.
constexpr Acad::ErrorStatus kEraseCaught = Acad::eCannotBeErasedByCaller;

}  // namespace

VLT_CFreeLoad::VLT_CFreeLoad() = default;
VLT_CFreeLoad::~VLT_CFreeLoad() = default;

// copyPropertiesFrom and setArrowSize ask this first and return without touching a member while an
// undo or redo runs.
bool VLT_CFreeLoad::undoRedoActive() { return VLT_DOZTransactionManager::getUndoRedoActive(); }

void VLT_CFreeLoad::acdb_assertReadEnabled() const { assertReadEnabled(); }
// The two true arguments ask the host for its automatic undo record and for the modified mark, so
// this has to run before a member is changed.
void VLT_CFreeLoad::acdb_assertWriteEnabled() { assertWriteEnabled(true, true); }

// Only reports: a value out of range stays in the object and the remaining tests still run. The
// load case range includes its upper end (1000 passes, 1001 is reported), while the load type has
// to stay below 100000.
void VLT_CFreeLoad::check() const {
  if (!(m_iLoadcase >= 0 && m_iLoadcase <= 1000)) {
    VLT_REPORT("m_iLoadcase >= 0 && m_iLoadcase <= 1000").addValue(m_iLoadcase, "m_iLoadcase");
  }
  if (!(m_iGroupNb >= 0)) VLT_REPORT("m_iGroupNb >= 0").addValue(m_iGroupNb, "m_iGroupNb");
  if (!(m_iLoadType >= 0 && m_iLoadType < 100000)) {
    VLT_REPORT("m_iLoadType >= 0 && m_iLoadType < 100000").addValue(m_iLoadType, "m_iLoadType");
  }
}

// Uses dynamic_cast, so a null pointer or an object that is not a free load leaves all members as
// they are. The members are assigned directly, without a write check here, so the caller must
// already have the object open for writing. Load points are not part of this copy;
// VLT_CFreeSingleLoad adds its own point in its override.
void VLT_CFreeLoad::copyPropertiesFrom(const VLT_CPLLoadBase* other) {
  if (undoRedoActive()) return;
  const auto* load = dynamic_cast<const VLT_CFreeLoad*>(other);
  if (load == nullptr) return;
  m_iLoadcase = load->m_iLoadcase;
  m_iGroupNb = load->m_iGroupNb;
  m_iLoadType = load->m_iLoadType;
  m_strLayer = load->m_strLayer;
  m_strLoadType = load->m_strLoadType;
  m_strLoadName = load->m_strLoadName;
  m_dArrowSize = load->m_dArrowSize;
  m_iRefType = load->m_iRefType;
  m_bSimpleRep = load->m_bSimpleRep;
  m_dWidth = load->m_dWidth;
  m_bIsFreeLoad = load->m_bIsFreeLoad;
  m_idOwnerEl = load->m_idOwnerEl;
}

void VLT_CFreeLoad::commonDraw(AcGiCommonDraw*) {}

void VLT_CFreeLoad::setIsUdl(int) {}

// --- accessors ------------------------------------------------------------

void VLT_CFreeLoad::setLoadCase(long loadCase) { setChecked(m_iLoadcase, loadCase); }

void VLT_CFreeLoad::setGroupNb(long group) { setChecked(m_iGroupNb, group); }

void VLT_CFreeLoad::setLoadType(long type) { setChecked(m_iLoadType, type); }

void VLT_CFreeLoad::setstrLayer(const CString& layer) { setChecked(m_strLayer, layer); }

void VLT_CFreeLoad::setstrLoadType(const CString& text) { setChecked(m_strLoadType, text); }

void VLT_CFreeLoad::setLoadName(const CString& name) { setChecked(m_strLoadName, name); }

void VLT_CFreeLoad::setArrowSize(double size) {
  if (undoRedoActive()) return;
  m_dArrowSize = size;
}

void VLT_CFreeLoad::setRefType(long type) { setChecked(m_iRefType, type); }

void VLT_CFreeLoad::setbSimpleRep(bool simple) { setChecked(m_bSimpleRep, simple); }

void VLT_CFreeLoad::setWidth(double width) { setChecked(m_dWidth, width); }

void VLT_CFreeLoad::setIsFreeLoad(int isFree) { setChecked(m_bIsFreeLoad, isFree); }

void VLT_CFreeLoad::setOwnerElId(AcDbObjectId owner) { setChecked(m_idOwnerEl, owner); }

// Returns the part before the first " - ": "QG - roof" gives "QG". The text for varying types, a
// text without the separator and a text that begins with it all give an empty string.
CString VLT_CFreeLoad::getLoadTypeText() const {
  if (m_strLoadType == vlt::loads::moduleText(vlt::loads::kTextVaries)) return CString();
  const int dash = m_strLoadType.Find(L" - ");
  return dash < 0 ? CString() : m_strLoadType.Left(dash);
}

// The remainder drops everything from the fifth digit on, so 10015 counts as 15 and is global. The
// third and fourth digits still count: 115 stays 115 and is not global, although calcArrowDirVec,
// which takes the remainder by 100, treats it as 15.
bool VLT_CFreeLoad::loadIsGlobal() const {
  switch (m_iLoadType % 10000) {
    case 10: case 14: case 15: case 16: case 17: case 18: case 19: case 24: case 25: case 26:
      return true;
    default:
      return false;
  }
}

bool VLT_CFreeLoad::showSimpleRep() const { return m_bSimpleRep || !loadIsGlobal(); }

// --- the host entity --------------------------------------------------------

Acad::ErrorStatus VLT_CFreeLoad::subOpen(AcDb::OpenMode mode) { return AcDbEntity::subOpen(mode); }
Acad::ErrorStatus VLT_CFreeLoad::subClose() { return AcDbEntity::subClose(); }
Acad::ErrorStatus VLT_CFreeLoad::audit(AcDbAuditInfo*) { return Acad::eOk; }

// Runs for erasing and for taking an erase back. The host's erase comes first, and if it fails the
// links stay untouched and its status is returned. An exception inside becomes kEraseCaught
// instead of leaving the method.
Acad::ErrorStatus VLT_CFreeLoad::subErase(Adesk::Boolean erasing) {
  return vlt::kit::shielded(kEraseCaught, [&] {
    const Acad::ErrorStatus es = AcDbEntity::subErase(erasing);
    if (es != Acad::eOk) {
      VLT_REPORT("es == Acad::eOk").addValue(static_cast<int>(es), "es");
      return es;
    }
    // Only a load bound to an element has a link to keep up. Both hooks must be set even though
    // one call uses just one of them, so that an unlink never happens without the means to link
    // again.
    if (m_bIsFreeLoad == 0 && g_unlinkLoadFromStElem != nullptr && g_linkLoadToStElem != nullptr &&
        !m_idOwnerEl.isNull()) {
      const AcDbObjectId self = objectId();
      // Erasing removes the load from its owner; with erasing false the same pair of ids is linked
      // again.
      const Acad::ErrorStatus link =
          erasing ? g_unlinkLoadFromStElem(m_idOwnerEl, self) : g_linkLoadToStElem(m_idOwnerEl, self);
      // A failed hook is only reported, because the host has already carried out the erase by
      // then.
      if (link != Acad::eOk) VLT_REPORT("es == Acad::eOk").addValue(static_cast<int>(link), "es");
    }
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CFreeLoad::deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                           int isPrimary, AcDbEntity*) const {
  // The search key holds this object's id and a null target. If compute finds a target for it, the
  // object was already cloned in this operation, so the method answers eOk and leaves the clone
  // argument as the caller passed it.
  AcDbIdPair pair(objectId(), AcDbObjectId::kNull, false, isPrimary == 1, true);
  if (idMap.compute(pair) && !pair.value().isNull()) return Acad::eOk;
  const Acad::ErrorStatus es = AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary != 0);
  if (es != Acad::eOk) VLT_REPORT("es == Acad::eOk").addValue(static_cast<int>(es), "es");
  if (clone != nullptr && clone->isKindOf(VLT_CFreeLoad::desc())) {
    if (auto* load = dynamic_cast<VLT_CFreeLoad*>(clone)) {
      load->copyPropertiesFrom(this);
      load->m_idOwnerEl = m_idOwnerEl;
    }
  }
  return es;
}

Acad::ErrorStatus VLT_CFreeLoad::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                              Adesk::Boolean isPrimary) const {
  // The flag is turned into exactly 1 or 0 because deepClone compares it with 1 when it builds the
  // id pair.
  return deepClone(owner, clone, idMap, isPrimary ? 1 : 0, nullptr);
}
