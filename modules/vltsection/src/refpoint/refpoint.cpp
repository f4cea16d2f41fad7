// The reference point: accessors, drawing, snaps, transformation, grips
// and cloning (the grips, grip moves and deep clone the editor
// application's), the highlight and the post-clone notice.
#include "vltsection/refpoint.h"

#include "db/dbmain.h"
#include "gi/gidraw.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/movedelements.h"
#include "vltdocument/systemmanager.h"
#include "vltgeometry/gripmanager.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/guard.h"
#include "vltsection/mainframe.h"

// Shows a reference point in one of two ways, chosen by whether the drawing has the section
// system. With it, world drawing steps back and viewport drawing makes a crossed circle sized from
// the point's own main frame, plus the highlight; without it, world drawing makes a small plain
// circle sized from the current frame. Grips, grip moves and deep clones are handed to the editor
// application's extension, and without one they succeed and do nothing. Grip moves also enter the
// point in the list of moved elements, which is gone through when the grips are deleted.
ACRX_DEFINE_MEMBERS_EX(VLT_CKcsecPointRef99, L"VLT_CKcsecPointRef99", L"AcDbEntity", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<VLT_CKcsecPointRef99>, L"VLT_CK_CSEC_POINT_REFERENCE",
                       L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKcsecPointRef99, VLT_CKcsecPointRef99_2ARX);

namespace {

// The analysis system the section drawing is drawn for.
constexpr const wchar_t* kSectionSystem = L"DIZID";

// The symbol's size from its main frame: a twentieth of the frame's extent,
// or the unit size while the frame's extreme points (the editor
// application's, not filed) span nothing in a drawing read again.
double symbolSize(const VLT_CKmainFrame& frame) {
  const double extent = frame.getMaMiDistance();
  // An extent of 200 gives 10, hence a radius of 0.625 in world drawing and 1.25 in the section's
  // drawing; an extent of 0 gives 1, hence 0.0625 and 0.125. The tiny limit keeps rounding noise
  // from counting as an extent.
  return extent > 2.22e-10 ? 0.05 * extent : 1.0;
}
// The switch of the visual settings that shows reference points.
constexpr unsigned kShowReferencePoints = 211;

// Only borrows the frame: nothing here closes or deletes it, so the transaction manager it was
// fetched through must stay alive while it is read, as it does in both drawing functions.
struct OpenedRefFrame {
  const VLT_CKmainFrame* frame = nullptr;
  const VLT_CKmainFrame* object() const { return frame; }
};

}  // namespace

VLT_CKcsecPointRef99::VLT_CKcsecPointRef99() : ElementBase(static_cast<AcDbObject&>(*this)) {}
VLT_CKcsecPointRef99::~VLT_CKcsecPointRef99() = default;

VLT_CK_DEFINE_ELEMENT_ACCESS(VLT_CKcsecPointRef99)
VLT_CK_DEFINE_POST_CLONE(VLT_CKcsecPointRef99, onCsecPointRef99Cloned)

// ---- accessors ----

void VLT_CKcsecPointRef99::setCkCase(int ckCase) {
  // Called before the member changes, so that undo gets the old value; every setter below keeps
  // this order.
  assertWriteEnabled();
  m_ckCase = ckCase;
}
void VLT_CKcsecPointRef99::setPointNumber(const VLT_CKcsecPointNumber& number) {
  assertWriteEnabled();
  m_pointNumber = number;
}
void VLT_CKcsecPointRef99::setPoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  m_point = point;
}
void VLT_CKcsecPointRef99::setPointModus(VLTCK_CSEC_POINT_MODUS modus) {
  assertWriteEnabled();
  m_pointModus = modus;
}
CString VLT_CKcsecPointRef99::getPointModusAsCString() const {
  assertReadEnabled();
  check();
  return vlt_ckTextOf(m_pointModus);
}
void VLT_CKcsecPointRef99::setPointModusFromCString(const CString& text) {
  assertWriteEnabled();
  vlt_ckValueOf(text, m_pointModus);
}
void VLT_CKcsecPointRef99::setInclinationModus(VLTCK_CSEC_INC_MODUS modus) {
  assertWriteEnabled();
  m_incModus = modus;
}
void VLT_CKcsecPointRef99::setInclinationModusFromCString(const CString& text) {
  assertWriteEnabled();
  vlt_ckValueOf(text, m_incModus);
}
void VLT_CKcsecPointRef99::setInclinationName(const CString& name) {
  assertWriteEnabled();
  m_incName = name;
}
void VLT_CKcsecPointRef99::setInclinationValue(float value) {
  assertWriteEnabled();
  m_incValue = value;
}
void VLT_CKcsecPointRef99::setDisplayType(VLTCK_CSEC_REFPOINT_DISPLAYTYPE type) {
  assertWriteEnabled();
  m_displayType = type;
}
void VLT_CKcsecPointRef99::setReferenceRightPointNumber(const VLT_CKcsecPointNumber& number) {
  assertWriteEnabled();
  m_refRight = number;
}
void VLT_CKcsecPointRef99::setRefRightAddInfo(const VLT_CKcsecAddRefInfo& info) {
  assertWriteEnabled();
  // Replaces the whole information for the right reference, including text, type, relation and
  // stress point flag set one by one before. setRefHeightAddInfo does the same for the height.
  m_addRight = info;
}
void VLT_CKcsecPointRef99::setReferenceHeightPointNumber(const VLT_CKcsecPointNumber& number) {
  assertWriteEnabled();
  m_refHeight = number;
}
void VLT_CKcsecPointRef99::setRefHeightAddInfo(const VLT_CKcsecAddRefInfo& info) {
  assertWriteEnabled();
  m_addHeight = info;
}
CString VLT_CKcsecPointRef99::getAddRefRight() const {
  assertReadEnabled();
  return m_addRight.getAddRef();
}
void VLT_CKcsecPointRef99::setAddRefRight(const CString& text) {
  assertWriteEnabled();
  m_addRight.setAddRef(text);
}
CString VLT_CKcsecPointRef99::getAddRefHeight() const {
  assertReadEnabled();
  return m_addHeight.getAddRef();
}
void VLT_CKcsecPointRef99::setAddRefHeight(const CString& text) {
  assertWriteEnabled();
  m_addHeight.setAddRef(text);
}
VLTCK_CSEC_REFPOINT_VARIABLETYPE VLT_CKcsecPointRef99::getAddRefTypeHor() const {
  assertReadEnabled();
  // Functions ending in Hor work on the right reference's information and those ending in Vert on
  // the height's, the same two objects that the AddRefRight and AddRefHeight functions use.
  return m_addRight.getAddRefType();
}
void VLT_CKcsecPointRef99::setAddRefTypeHor(VLTCK_CSEC_REFPOINT_VARIABLETYPE type) {
  assertWriteEnabled();
  m_addRight.setAddRefType(type);
}
VLTCK_CSEC_REFPOINT_VARIABLETYPE VLT_CKcsecPointRef99::getAddRefTypeVert() const {
  assertReadEnabled();
  return m_addHeight.getAddRefType();
}
void VLT_CKcsecPointRef99::setAddRefTypeVert(VLTCK_CSEC_REFPOINT_VARIABLETYPE type) {
  assertWriteEnabled();
  m_addHeight.setAddRefType(type);
}
VLTCK_CSEC_POINT_RELATION VLT_CKcsecPointRef99::getRelationTypeHor() const {
  assertReadEnabled();
  return m_addRight.getRelationType();
}
void VLT_CKcsecPointRef99::setRelationTypeHor(VLTCK_CSEC_POINT_RELATION relation) {
  assertWriteEnabled();
  m_addRight.setRelationType(relation);
}
VLTCK_CSEC_POINT_RELATION VLT_CKcsecPointRef99::getRelationTypeVert() const {
  assertReadEnabled();
  return m_addHeight.getRelationType();
}
void VLT_CKcsecPointRef99::setRelationTypeVert(VLTCK_CSEC_POINT_RELATION relation) {
  assertWriteEnabled();
  m_addHeight.setRelationType(relation);
}
void VLT_CKcsecPointRef99::setBoolStressPointHor(bool on) {
  assertWriteEnabled();
  m_addRight.setBoolStressPoint(on);
}
void VLT_CKcsecPointRef99::setBoolStressPointVert(bool on) {
  assertWriteEnabled();
  m_addHeight.setBoolStressPoint(on);
}
void VLT_CKcsecPointRef99::setIdMainFrame(AcDbObjectId id) {
  assertWriteEnabled();
  // The symbol depends on this id: while it is null, drawSymbol draws nothing and answers false.
  m_idMainFrame = id;
}
int VLT_CKcsecPointRef99::getGripIndex() const {
  assertReadEnabled();
  return m_gripIndex;
}
void VLT_CKcsecPointRef99::setGripIndex(int index) {
  assertWriteEnabled();
  m_gripIndex = index;
}
void VLT_CKcsecPointRef99::setGripOffset(const AcGeVector3d& offset) {
  assertWriteEnabled();
  m_gripOffset = offset;
}
void VLT_CKcsecPointRef99::setStoredFlag(bool stored) {
  assertWriteEnabled();
  m_stored = stored;
}

// ---- drawing ----

Adesk::UInt32 VLT_CKcsecPointRef99::subSetAttributes(AcGiDrawableTraits* traits) {
  // The base class's flags are kept, and the bit for the highlight is only added to them.
  Adesk::UInt32 flags = AcDbEntity::subSetAttributes(traits);
  if (m_highlight) flags |= 0x800;  // viewport drawing depends on the view
  return flags;
}

Adesk::Boolean VLT_CKcsecPointRef99::subWorldDraw(AcGiWorldDraw* wd) {
  // True means that nothing is left for viewport drawing; the same answer is given after a caught
  // exception.
  if (wd == nullptr) return Adesk::kTrue;
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    // A point not yet in a database, such as one still being placed, is drawn for the current
    // drawing.
    AcDbDatabase* db = database() != nullptr ? database() : acdbCurDwg();
    VLT_DOZTransactionManager manager(db);
    // False passes the drawing on to subViewportDraw, so the plain circle never appears together
    // with the section's symbol.
    if (db != nullptr && vlt::SystemManager::instance().getSystemByName(db, kSectionSystem)) return Adesk::kFalse;
    double size = 1.0;
    if (VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt()) {
      AcDbObjectId current;
      // Here the size comes from the frame that is current in the editor, not from m_idMainFrame.
      // Without the extension or a current frame it stays 1.
      ext->getCurrentMainFrameId(current);
      if (!current.isNull()) {
        OpenedRefFrame mainFrame{vltGetObject<VLT_CKmainFrame>(manager, current, AcDb::kForRead)};
        VLT_ASSERT(mainFrame.object());
        if (mainFrame.object() != nullptr) size = symbolSize(*mainFrame.frame);
      }
    }
    AcGiSubEntityTraits& traits = wd->subEntityTraits();
    // The colour is put back after the circle, as the traits are shared with whatever is drawn
    // next.
    const Adesk::UInt16 previous = traits.color();
    // Index 1 is red.
    traits.setColor(1);
    wd->geometry().circle(m_point, size * 0.0625, AcGeVector3d::kZAxis);
    traits.setColor(previous);
    return Adesk::kTrue;
  });
}

void VLT_CKcsecPointRef99::subViewportDraw(AcGiViewportDraw* vd) {
  if (vd == nullptr) return;
  vlt::kit::shieldedVoid([&] {
    // The highlight belongs to the section's drawing alone. As drawSymbol answers true even when
    // the switch hides the symbol, a highlighted point can still show its highlight.
    if (!drawSymbol(*vd)) return;
    if (m_highlight) {
      if (VLT_CKcsecPointRef99_2ARX* ext = getProtExt()) ext->drawHighlight(this, vd);
    }
  });
}

// The proxy graphics hold what viewport drawing draws in the section
// drawing.
void VLT_CKcsecPointRef99::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) {
  if (mode == nullptr) return;
  // The answer is not needed here, and the highlight is left out, as it is a passing state of the
  // screen.
  vlt::kit::shieldedVoid([&] { drawSymbol(*mode); });
}

bool VLT_CKcsecPointRef99::drawSymbol(AcGiCommonDraw& draw) const {
  AcDbDatabase* db = database() != nullptr ? database() : acdbCurDwg();
  // Answers whether this is the section's drawing, not whether anything was drawn: a null frame
  // id, no database or no section system gives false.
  if (m_idMainFrame.isNull() || db == nullptr) return false;
  std::shared_ptr<vlt::System> system = vlt::SystemManager::instance().getSystemByName(db, kSectionSystem);
  if (!system) return false;
  if (system->visSettings().isOn(kShowReferencePoints)) {
    VLT_DOZTransactionManager manager(db);
    OpenedRefFrame mainFrame{vltGetObject<VLT_CKmainFrame>(manager, m_idMainFrame, AcDb::kForRead)};
    VLT_ASSERT(mainFrame.object());
    // A frame that cannot be opened is asserted, and the symbol then falls back to the unit size.
    const double s = mainFrame.object() != nullptr ? symbolSize(*mainFrame.frame) : 1.0;
    // With a frame extent of 200 the size is 10 and r is 1.25. For a point at (10, 20) the first
    // line runs from (8.75, 18.75) to (11.25, 21.25) and the second from (8.75, 21.25) to (11.25,
    // 18.75), so the cross reaches beyond the circle to the corners of the square around it.
    const double r = s * 0.125;
    const double x = m_point.x, y = m_point.y;
    const AcGePoint3d first[2] = {AcGePoint3d(x - r, y - r, 0), AcGePoint3d(x + r, y + r, 0)};
    const AcGePoint3d second[2] = {AcGePoint3d(x - r, y + r, 0), AcGePoint3d(x + r, y - r, 0)};
    draw.geometry().worldLine(first);
    draw.geometry().worldLine(second);
    draw.geometry().circle(m_point, r, AcGeVector3d::kZAxis);
  }
  return true;
}

Acad::ErrorStatus VLT_CKcsecPointRef99::subUnhighlight(const AcDbFullSubentPath& subId,
                                                       const Adesk::Boolean highlightAll) const {
  // Cleared before the redraw is queued, so that the regeneration finds the flag off and leaves
  // out the extension's highlight.
  m_highlight = false;
  const AcDbObjectId id = objectId();
  // The highlight is part of the viewport graphics, so it only goes away when they are made anew.
  acdbQueueForRegen(&id, 1);
  return AcDbEntity::subUnhighlight(subId, highlightAll);
}

// ---- snaps, transformation ----

Acad::ErrorStatus VLT_CKcsecPointRef99::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker,
                                                          const AcGePoint3d&, const AcGePoint3d&,
                                                          const AcGeMatrix3d&, AcGePoint3dArray& points,
                                                          AcDbIntArray&) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    // The point answers to the end snap alone; any other mode is refused and the array stays
    // untouched.
    if (mode != AcDb::kOsModeEnd) return Acad::eInvalidInput;
    points.append(m_point);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CKcsecPointRef99::subTransformBy(const AcGeMatrix3d& xform) {
  // Of this class's own members only the point follows the matrix; the reference numbers, the
  // inclination and the grip offset keep their values.
  m_point.transformBy(xform);
  return AcDbEntity::subTransformBy(xform);
}

// ---- grips ----

Acad::ErrorStatus VLT_CKcsecPointRef99::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                         const int gripSize, const AcGeVector3d& curViewDir,
                                                         const int bitflags) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    VLT_CKcsecPointRef99_2ARX* ext = getProtExt();
    // No extension means success with no grips added.
    if (ext == nullptr) return Acad::eOk;
    return ext->getGripPoints(this, grips, curViewUnitSize, gripSize, curViewDir, bitflags);
  });
}

Acad::ErrorStatus VLT_CKcsecPointRef99::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                            const AcGeVector3d& offset, const int bitflags) {
  VLT_CKcsecPointRef99_2ARX* ext = getProtExt();
  if (ext == nullptr) return Acad::eOk;
  const AcDbObjectId id = objectId();
  VLT_ASSERT(!id.isNull());
  // Entered before the move, so the element is already listed while the extension works;
  // subGripStatus goes through this list later. A point without an id, not being in a database, is
  // not listed but is still moved.
  if (!id.isNull()) vlt::MovedElements::instance(database()).add(id, VLT_CKcsecPointRef99::desc());
  return ext->moveGripPointsAt(this, gripAppData, offset, bitflags);
}

void VLT_CKcsecPointRef99::subGripStatus(const AcDb::GripStat status) {
  // The grip manager hears of every status; the rest concerns only the end of the grips.
  vlt::GripManager::instance().onGripStatus(objectId(), status);
  if (status != AcDb::kGripsToBeDeleted) return;
  AcDbDatabase* db = database() != nullptr ? database() : acdbCurDwg();
  VLT_DOZTransactionManager manager(db);
  // A copy: the editor application may change the list while it is told.
  const std::set<AcDbObjectId> moved = vlt::MovedElements::instance(db).getAllMovedElements();
  for (const AcDbObjectId& id : moved) {
    // Elements may have been erased since they were listed, so ids that no longer lead to a living
    // object are passed over.
    if (id.isNull() || !id.isValid() || id.isErased()) continue;
    // Opened as ElementBase, because the list is shared by elements of different classes.
    auto* elem = vltGetObject<vlt::elem::ElementBase>(manager, id, AcDb::kForRead);
    VLT_ASSERT(elem);
    if (elem == nullptr) continue;
    if (VLT_CKcsecPointRef99_2ARX* ext = getProtExt()) ext->onGripsToBeDeleted(this);
  }
}

// ---- cloning ----

Acad::ErrorStatus VLT_CKcsecPointRef99::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                     Adesk::Boolean isPrimary) const {
  clone = nullptr;
  // The status alone cannot tell a caught exception from an extension that itself answered
  // eNotApplicable, so this flag records that the call came back.
  bool answered = false;
  const Acad::ErrorStatus es = vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertReadEnabled();
    VLT_CKcsecPointRef99_2ARX* ext = getProtExt();
    // Without the extension the answer is success and a null clone: the point is simply not
    // copied.
    const Acad::ErrorStatus cloned = ext != nullptr ? ext->deepClone(this, owner, clone, idMap, isPrimary) : Acad::eOk;
    answered = true;
    return cloned;
  });
  // The extension may have set the clone before it threw; after a normal return its clone is kept
  // whatever the status.
  if (!answered) clone = nullptr;  // a caught exception: no clone
  return es;
}

Acad::ErrorStatus VLT_CKcsecPointRef99::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                       Adesk::Boolean isPrimary) const {
  clone = nullptr;
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertReadEnabled();
    // Cloning into another database uses the base class's own way and does not need the extension.
    return AcDbEntity::subWblockClone(owner, clone, idMap, isPrimary);
  });
}
