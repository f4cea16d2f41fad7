// The hole: construction, offset outline, drawing, its drawing's hole lists.
#include "vltslabparts/holeobject.h"

#include "gi/gi.h"
#include "vltmodulekit/guard.h"
#include "vltslabparts/componentinterface.h"

// Keeps a second outline beside the hole's border, built from m_dOffset, and draws both.
// calcRealBorder rebuilds that outline on construction from a polyline, on a new offset and
// whenever borderChanged is called. Construction, a change of owner and an open for write clear
// the cached lists that getHoles and getChangeStatus hand to listOf.
ACRX_DXF_DEFINE_MEMBERS(VLT_CHoleObject, VLT_CAreaObject, 31, 7, 0, L"VLT_HOLE_OBJECT", L"VLT_ConstrCompDBX")

VLT_CDocData<VLT_CConstrCompObjectCache> VLT_CHoleObject::m_objCache;

namespace {

// Anything that may change which holes a list holds empties the lists of
// the drawing concerned.
void forgetHoles(AcDbDatabase* db) { VLT_CHoleObject::m_objCache.get(db).clear(); }

}  // namespace

VLT_CHoleObject::VLT_CHoleObject() { forgetHoles(nullptr); }

VLT_CHoleObject::VLT_CHoleObject(const AcDbPolyline& polyline, double offset)
    : OffsetOutlineArea(polyline), m_dOffset(offset) {
  // With no interface set, the linetype id keeps its initial value.
  if (VLT_CSE_ARX_Interface* application = VLT_CSE_ARX_Interface::instance())
    m_idOffsetLinetype = application->getLinetypeId(CString(L"STRICHLINIE"));
  // Relies on m_dOffset, which the initialiser list has already set.
  calcRealBorder();
  forgetHoles(nullptr);
}

VLT_CHoleObject::~VLT_CHoleObject() = default;

void VLT_CHoleObject::changeOffset(double offset) {
  // Has to precede the assignment, so that the host can save the old state for undo.
  assertWriteEnabled();
  m_dOffset = offset;
  calcRealBorder();
}

void VLT_CHoleObject::calcRealBorder() { rebuildOffsetOutline(m_dOffset); }

void VLT_CHoleObject::borderChanged() { calcRealBorder(); }

VLT_CHoleObject* VLT_CHoleObject::makeNewObj(const AcDbPolyline& polyline) const {
  // Only the offset is carried over: the constructor looks the linetype up again and builds the
  // outline from the new polyline.
  return new VLT_CHoleObject(polyline, m_dOffset);
}

Adesk::Boolean VLT_CHoleObject::subWorldDraw(AcGiWorldDraw* draw) {
  return vlt::kit::shielded(Adesk::kFalse, [&] {
    VLT_CAreaObject::subWorldDraw(draw);
    // Comes before the outline is drawn, since the linetype is meant for m_offsetPoly and not for
    // the border.
    applyOffsetLinetype();
    draw->geometry().draw(&m_offsetPoly);
    return Adesk::kTrue;
  });
}

Acad::ErrorStatus VLT_CHoleObject::subOpen(AcDb::OpenMode mode) {
  const Acad::ErrorStatus es = VLT_CAreaObject::subOpen(mode);
  if (mode == AcDb::kForWrite) forgetHoles(databaseToUse());
  return es;
}

Acad::ErrorStatus VLT_CHoleObject::setOwnerId(AcDbObjectId owner) {
  const Acad::ErrorStatus es = VLT_CAreaObject::setOwnerId(owner);
  forgetHoles(databaseToUse());
  return es;
}

std::vector<AcDbObjectId> VLT_CHoleObject::getHoles(const CString& listName, AcDbDatabase* db) {
  std::vector<AcDbObjectId> ids;
  Adesk::UInt32 number = 0;
  listOf(desc(), m_objCache, listName, ids, number, db);
  return ids;
}

bool VLT_CHoleObject::getChangeStatus(const CString& listName, std::vector<AcDbObjectId>& ids,
                                      Adesk::UInt32& sequenceNumber, AcDbDatabase* db) {
  return listOf(desc(), m_objCache, listName, ids, sequenceNumber, db);
}
