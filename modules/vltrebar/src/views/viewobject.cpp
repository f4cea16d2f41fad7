// The view base: construction, the members' accessors, additions, the
// per-document registers and the listing.
#include "classes/leafcast.h"
#include "vltrebar/viewobject.h"

#include "classes/kindofblock.h"
#include "db/dbapserv.h"
#include "vlt_assert/status_check.h"
#include "vltbase/doclock.h"
#include "vltbase/gl.h"
#include "vltbase/ostream.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"
#include "vltrebar/additions.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/entityqueries.h"
#include "vltrebar/layingbase.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/resources.h"

#include <cmath>
#include <stdexcept>

// Both pointers start null. getRcStyle and redrawAdditions test getProtExt for null before they
// rely on it, and new callers need the same test.
VLT_CViewObject2ARX* VLT_CViewObject::ms_pProtExt = nullptr;
VLT_CViewObjectContextMenu* VLT_CViewObject::ms_pViewObjectContextMenu = nullptr;

namespace {

// The lowest finite double marks a coordinate that has no value yet. initGeoVO looks for it in the
// vertices and puts the insertion point there.
constexpr double kUnsetCoordinate = -1.7976931348623157e308;

// Like the four registers below, a function-local static: it is built at the first call, so no
// other static's construction order matters. The int holds 0 or 1.
VLT_CDocData<int>& exportLayout() {
  static VLT_CDocData<int> flags(0);
  return flags;
}
VLT_CDocData<CString>& visibleLabel() {
  static VLT_CDocData<CString> labels{CString()};
  return labels;
}
VLT_CDocData<AcDbObjectIdArray>& transformList() {
  static VLT_CDocData<AcDbObjectIdArray> lists;
  return lists;
}
// The sets hold plain pointers, which do not follow a view's lifetime, so the destructor has to
// take the view out of them.
VLT_CDocData<std::set<VLT_CViewObject*>>& redrawAfterCommand() {
  static VLT_CDocData<std::set<VLT_CViewObject*>> sets;
  return sets;
}
VLT_CDocData<std::set<AcDbObjectId>>& offsetObjects() {
  static VLT_CDocData<std::set<AcDbObjectId>> sets;
  return sets;
}

// At this size the relative bound decides: 1.8e308 * 2.2e-12 is about 4e296, so a value that near
// the mark still counts as unset. For a coordinate of 0 the difference is 1.8e308, far beyond the
// bound, and the answer is false.
bool viewobjectIsUnset(double value) {
  const double d = std::fabs(value - kUnsetCoordinate);
  return d <= 2.220446e-10 || d <= std::fabs(kUnsetCoordinate) * 2.220446e-12;
}

}  // namespace

VLT_CViewObject::VLT_CViewObject(VLT_CRcBase* rcBase, ViewType type, const AcGePoint3d& insert, double angle,
                                 double anglePoly, VLT_CNBEnums::KindOfBlock kindOfBlock)
    : m_ptInsert(insert),
      m_Angle(angle),
      m_AnglePoly(anglePoly),
      m_ViewType(type),
      m_KindOfBlock(kindOfBlock),
      m_pRcBase(rcBase) {
  const AcGePoint2d at(insert.x, insert.y);
  // The view starts as a polyline of two coincident vertices at the insertion point, joined by a
  // straight segment (bulge 0). Later code moves vertices rather than having to create the first
  // ones.
  VLT_ASSERT_STATUS(addVertexAt(0, at, 0.0, -1.0, -1.0));
  VLT_ASSERT_STATUS(addVertexAt(1, at, 0.0, -1.0, -1.0));
  m_nmCorrection = vlt_getNM(m_ptInsert, static_cast<int>(m_nmCorrection), this);
  // Only kNoBlock is worked out from the owner; a caller that passes another kind keeps it.
  if (m_KindOfBlock == VLT_CNBEnums::kNoBlock) calcKindOfBlock();
}

VLT_CViewObject::VLT_CViewObject()
    : VLT_CViewObject(nullptr, kUndefined, AcGePoint3d::kOrigin, 0.0, 0.0, VLT_CNBEnums::kNoBlock) {}

VLT_CViewObject::~VLT_CViewObject() {
  // Goes through every document's set, not just the current one, since the view may have been
  // registered while another document was current. A pointer left behind would dangle.
  redrawAfterCommand().forEach([this](std::set<VLT_CViewObject*>& views) { views.erase(this); });
  VLT_CLayingBase::leaveEraseLists(this);
}

// Returns a reference in either case: the view's own bar, or one shared empty polyline with no fit
// points when the view is not a 3D bar.
const AcGePolyline3d& VLT_CViewObject::get3DBarData() const {
  static const AcGePolyline3d kEmpty;
  return m_Is3DBar ? m_3DBar : kEmpty;
}

const VLT_CRcStyle* VLT_CViewObject::getRcStyle() const {
  AcDbObjectId id = getRcStyleId();
  if (id.isNull()) {
    // A view without a style of its own takes the default style. Without a protocol extension the
    // id stays null and the validity test below ends in nullptr.
    if (VLT_CViewObject2ARX* app = getProtExt()) id = app->getDefaultRcStyle();
  }
  if (!id.isValid()) return nullptr;
  VLT_CRcStyle* style = nullptr;
  if (acdbOpenObject(style, id, AcDb::kForRead) != Acad::eOk || style == nullptr) return nullptr;
  VLT_ASSERT_STATUS(style->close());
  return style;
}

void VLT_CViewObject::setRcStyleId(const AcDbObjectId& id) {
  // Must come before the assignment: it files the old state for undo and needs the view open for
  // write.
  assertWriteEnabled();
  m_RcStyleId = id;
}

VLT_CNBEnums::ExtractDisplay VLT_CViewObject::isToDrawOutline(AcGiCommonDraw*, int) const {
  return VLT_CNBEnums::kNoOutline;
}

// The base view has no symbol at either end. Ends are numbered 0 and 1, and the setter below
// checks the same range but stores nothing.
VLT_CViewObject::BendingSymbol VLT_CViewObject::getBendingSymbol(int end) const {
  VLT_ASSERT(end == 0 || end == 1);
  return kNoSymbol;
}

void VLT_CViewObject::setBendingSymbol(BendingSymbol, int end) { VLT_ASSERT(end == 0 || end == 1); }

// Each argument is optional, and a null pointer leaves its item as it is. A new insertion point
// also renews the scale correction, which depends on it.
void VLT_CViewObject::initGeoVO(const AcGePoint3d* insert, const double* angle, const AcGeVector3d* normal,
                                const double* anglePoly) {
  if (insert != nullptr) {
    m_ptInsert = *insert;
    m_nmCorrection = vlt_getNM(m_ptInsert, static_cast<int>(m_nmCorrection), this);
    for (unsigned int i = 0; i < numVerts(); ++i) {
      AcGePoint3d p;
      // The base class is named on purpose: the view's own getPointAt answers a 3D bar's fit
      // points, while setPointAt below changes the polyline's vertices.
      if (AcDbPolyline::getPointAt(i, p) != Acad::eOk) continue;
      // One unset coordinate is enough to move the vertex; vertices with real positions stay where
      // they are, even when the insertion point changes.
      if (viewobjectIsUnset(p.x) || viewobjectIsUnset(p.y) || viewobjectIsUnset(p.z))
        setPointAt(i, AcGePoint2d(m_ptInsert.x, m_ptInsert.y));
    }
  }
  if (angle != nullptr) m_Angle = vlt_wmod(*angle);
  if (normal != nullptr) setNormal(*normal);
  if (anglePoly != nullptr) m_AnglePoly = *anglePoly;
}

bool VLT_CViewObject::isTextBlockNeeded(int part, const AcGiCommonDraw* draw) const {
  return m_TextBlockVecs.getForDraw(draw).getNeeded(part) != 0;
}

// Stores the result although the method is const, so the kind can be refreshed on a view that is
// only open for read.
VLT_CNBEnums::KindOfBlock VLT_CViewObject::calcKindOfBlock() const {
  m_KindOfBlock = vlt::rebar::kindOfOwnerBlock(this, m_KindOfBlock);
  return m_KindOfBlock;
}

Acad::ErrorStatus VLT_CViewObject::getPointAt(int i, AcGePoint3d& point) const {
  if (isA3DBar() != 0) {
    const AcGePolyline3d& bar = get3DBarData();
    // With 5 fit points, indices 0 to 4 are answered and 5 gives eInvalidInput.
    if (i < 0 || i >= bar.numFitPoints()) return Acad::eInvalidInput;
    point = bar.fitPointAt(i);
    return Acad::eOk;
  }
  // Tested before the cast, which would turn -1 into 4294967295.
  if (i < 0) return Acad::eInvalidInput;
  return AcDbPolyline::getPointAt(static_cast<unsigned int>(i), point);
}

// Drops z from the 3D answer, so 3D bars and the index checks are covered too. On an error the
// caller's point is left unchanged.
Acad::ErrorStatus VLT_CViewObject::getPointAt(int i, AcGePoint2d& point) const {
  AcGePoint3d p;
  const Acad::ErrorStatus es = getPointAt(i, p);
  if (es == Acad::eOk) point.set(p.x, p.y);
  return es;
}

// Gives an empty string unless the view is a VLT_CRcBMView with a bar mark. The mark's material is
// the default, and the first coupling, thread or nut in the additions list replaces it. With a
// bending, a nut and a coupling in that order, the nut's material is returned.
CString VLT_CViewObject::getMaterial() const {
  const auto* bmView = vlt::rebar::leafCast<VLT_CRcBMView>(this);
  if (bmView == nullptr) return CString();
  const VLT_CBarMark* mark = getBarMark();
  if (mark == nullptr) return CString();
  CString material = mark->getMaterial();
  for (int i = 0; i < m_AdditionsIdList.length(); ++i) {
    const VLT_CAdditions* addition = getAddNr(i);
    if (addition == nullptr) continue;
    if (vlt::rebar::leafCast<VLT_CRcCoupling>(addition) != nullptr ||
        vlt::rebar::leafCast<VLT_CRcThread>(addition) != nullptr ||
        vlt::rebar::leafCast<VLT_CRcNut>(addition) != nullptr) {
      material = addition->getMaterial();
      break;
    }
  }
  return material;
}

// Additions.

const VLT_CAdditions* VLT_CViewObject::getAddNr(int i) const {
  if (i < 0 || i >= m_AdditionsIdList.length() || m_AdditionsIdList[i].isNull()) return nullptr;
  try {
    // A view that is not in a drawing yet has no database, so the addition's own drawing is used
    // instead.
    VLT_DOZTransactionManager manager(database() != nullptr ? database() : m_AdditionsIdList[i].database());
    return vltGetObject<VLT_CAdditions>(manager, m_AdditionsIdList[i], AcDb::kForRead, false);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

// The write counterpart of getAddNr, with the same null answers for a bad index, a null id or a
// runtime_error. Callers have to test the result.
VLT_CAdditions* VLT_CViewObject::getAddNrNc(int i) {
  if (i < 0 || i >= m_AdditionsIdList.length() || m_AdditionsIdList[i].isNull()) return nullptr;
  try {
    VLT_DOZTransactionManager manager(database() != nullptr ? database() : m_AdditionsIdList[i].database());
    return vltGetObject<VLT_CAdditions>(manager, m_AdditionsIdList[i], AcDb::kForWrite, false);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

const VLT_CRcBending* VLT_CViewObject::getAdditionBendSym() const {
  // The additions opened as getAddNr opens each, through one manager while
  // the view is in a drawing (each id's own drawing otherwise).
  if (database() == nullptr) {
    for (int i = 0; i < m_AdditionsIdList.length(); ++i)
      if (const auto* bending = vlt::rebar::leafCast<VLT_CRcBending>(getAddNr(i))) return bending;
    return nullptr;
  }
  try {
    VLT_DOZTransactionManager manager(database());
    // A bending is an addition: its registered class answers without a
    // cast to the additions' base first.
    for (const AcDbObjectId& id : m_AdditionsIdList) {
      if (id.isNull()) continue;
      const AcDbObject* addition = vltGetObject<AcDbObject>(manager, id, AcDb::kForRead, false);
      if (const auto* bending = vlt::rebar::leafCast<VLT_CRcBending>(addition)) return bending;
    }
  } catch (const std::runtime_error&) {
    // No access to the drawing: no addition opens.
  }
  return nullptr;
}

// Opens the additions for write one after another until a bending turns up, so those listed before
// it are opened for write too.
VLT_CRcBending* VLT_CViewObject::getAdditionBendSymNc() {
  for (int i = 0; i < m_AdditionsIdList.length(); ++i)
    if (auto* bending = vlt::rebar::leafCast<VLT_CRcBending>(getAddNrNc(i))) return bending;
  return nullptr;
}

void VLT_CViewObject::moveAdditionPos(int vertex) {
  for (int i = 0; i < m_AdditionsIdList.length(); ++i) {
    VLT_CAdditions* addition = getAddNrNc(i);
    // An addition can be listed here yet name another view as its own; only those that name this
    // view follow its vertex.
    if (addition == nullptr || addition->getViewObjId() != objectId()) continue;
    addition->moveVertexPos(vertex);
    addition->recordGraphicsModified();
  }
}

void VLT_CViewObject::redrawAdditions() {
  // Nothing is done for a view outside a drawing, or during undo and redo, when the additions must
  // not be changed from here.
  if (objectId().isNull() || VLT_DOZTransactionManager::getUndoRedoActive() || getProtExt() == nullptr) return;
  // Lives until the method returns, so it spans all the write opens below.
  VLT_CSimpleDocLockDBX lock;
  // Runs from the end because null ids are removed on the way. With A, null, B the null at index 1
  // goes after B was handled, and A keeps index 0; counting up would skip the entry that moves
  // into the gap.
  for (int i = m_AdditionsIdList.length() - 1; i >= 0; --i) {
    if (m_AdditionsIdList[i].isNull()) {
      m_AdditionsIdList.removeAt(i);
      continue;
    }
    if (VLT_CAdditions* addition = getAddNrNc(i)) addition->recordGraphicsModified();
  }
}

// Per-document registers.

bool VLT_CViewObject::getExportLayoutIsActive() { return exportLayout().get() != 0; }
void VLT_CViewObject::setExportLayoutIsActive(bool active) { exportLayout().get() = active ? 1 : 0; }
CString& VLT_CViewObject::getVisibleLabel() { return visibleLabel().get(); }
// Duplicates are kept, as the list is an array; the offset objects and the views to redraw are
// sets and hold an entry once.
void VLT_CViewObject::addToTransformList(const AcDbObjectId& id) { transformList().get().append(id); }
AcDbObjectIdArray& VLT_CViewObject::getTransformList() { return transformList().get(); }

void VLT_CViewObject::addRedrawAfterCommand(VLT_CViewObject* view) {
  if (view == nullptr || view->database() == nullptr) return;
  // Views of a drawing other than the working one are ignored, since the register used below
  // belongs to a document.
  if (view->database() != acdbHostApplicationServices()->workingDatabase()) return;
  redrawAfterCommand().get().insert(view);
}

std::set<VLT_CViewObject*>& VLT_CViewObject::getRedrawAfterCommand() { return redrawAfterCommand().get(); }

// Keeps the id rather than the pointer, so the entity may be closed in the meantime. Entities not
// yet in a drawing have no id and are left out.
void VLT_CViewObject::addToOffsetObjects(const AcDbEntity* entity) {
  if (entity != nullptr && !entity->objectId().isNull()) offsetObjects().get().insert(entity->objectId());
}

std::set<AcDbObjectId>& VLT_CViewObject::getStaticOffsetObjects() { return offsetObjects().get(); }

void VLT_CViewObject::eraseOffsetObjects() {
  std::set<AcDbObjectId>& ids = offsetObjects().get();
  try {
    VLT_DOZTransactionManager manager(acdbHostApplicationServices()->workingDatabase());
    for (const AcDbObjectId& id : ids) {
      AcDbObject* object = nullptr;
      // An id that does not open is passed over, and the rest are still erased.
      if (manager.getObject(object, id, AcDb::kForWrite, false) != Acad::eOk || object == nullptr) continue;
      VLT_ASSERT_STATUS(object->erase());
    }
  } catch (const std::runtime_error&) {
    // No working drawing: nothing to erase.
  }
  // Runs after a caught exception as well, so ids that could not be erased are forgotten and not
  // tried again at the next call.
  ids.clear();
}

// Listing.

VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CViewObject& view) {
  const auto text = [](int id, const wchar_t* german) {
    CString s;
    vlt_loadResString(s, id, german);
    return s;
  };
  stream << L"\n";
  // The blanks after each label fit the German texts, so that the values start in one column: 12
  // letters, a colon and 15 blanks make 28 here, 6, 1 and 21 for the angle.
  stream << text(515, L"Einf\u00fcgepunkt") << L":               " << view.m_ptInsert << L"\n";
  stream << text(3623, L"Winkel") << L":                     " << view.m_Angle << L"\n";
  stream << text(10782, L"Normale") << L":                    " << view.normal() << L"\n";
  stream << text(10783, L"Nebenma\u00dfstabskorrektur") << L":     " << view.m_nmCorrection << L"\n";
  stream << text(10784, L"In einem Block") << L":             "
         << (view.m_KindOfBlock == VLT_CNBEnums::kStdBlock ? text(294, L"JA") : text(295, L"NEIN"));
  return stream;
}
