// The free line load: its load points and flags, grips, snaps,
// transformation and checks. It draws nothing.
#include "vltloads/freelineload.h"

#include "com/guid.h"
#include "freeload/loadpoints.h"
#include "gi/gidraw.h"
#include "report.h"
#include "vltmodulekit/guard.h"

#include <cmath>

// Defines the run-time class that cast() and desc() use; its class and DXF names are the identity
// of line loads in stored drawings.
ACRX_DEFINE_MEMBERS_EX(VLT_CFreeLineLoad, L"VLT_CFreeLineLoad", L"AcDbEntity", 21, 126, 0,
                       vlt::host::pseudoConstructorOf<VLT_CFreeLineLoad>, L"VLT_CFREELINELOAD",
                       L"VLT_OE_LOADER_191")

using namespace vlt::loads;

// A new line load starts with reference type 118, set through the base class's own setter.
VLT_CFreeLineLoad::VLT_CFreeLineLoad() { VLT_CFreeLoad::setRefType(118); }
VLT_CFreeLineLoad::~VLT_CFreeLineLoad() = default;

// Sets the count without resizing the vector. Only setLoadPntVec brings the two into step.
void VLT_CFreeLineLoad::setLoadPntNb(int count) { setChecked(m_iLoadPntNb, count); }

// A missing point reads as the origin, and in getLoadValue as 0.0. Callers that must tell the
// cases apart have to check the index themselves.
AcGePoint3d VLT_CFreeLineLoad::getLoadPnt(int index) const {
  const VLT_CLoadPnt* p = pointAt(m_vecLoadPnt, index);
  return p != nullptr ? p->m_ptPosition : AcGePoint3d::kOrigin;
}

double VLT_CFreeLineLoad::getLoadValue(int index) const {
  const VLT_CLoadPnt* p = pointAt(m_vecLoadPnt, index);
  return p != nullptr ? p->m_dLoadValue : 0.0;
}

// Changes a single value even on a uniform load, where the others are not adjusted.
// assertWriteEnabled comes before the write so that the old state can be recorded for undo.
void VLT_CFreeLineLoad::setLoadValue(int index, double value) {
  if (undoRedoActive()) return;
  assertWriteEnabled();
  if (VLT_CLoadPnt* p = pointAt(m_vecLoadPnt, index)) p->m_dLoadValue = value;
}

void VLT_CFreeLineLoad::setLoadIsPolygon(int isPolygon) { setChecked(m_bLoadIsPolygon, isPolygon); }

void VLT_CFreeLineLoad::setLineDistance4Hatch(double distance) { setChecked(m_dLineDist4Hatch, distance); }

void VLT_CFreeLineLoad::setColor(int colourIndex) { setColorIndex(static_cast<Adesk::UInt16>(colourIndex), true); }

// Sets points, count and polygon flag together: two points give flag 0, three give 1. An empty
// vector is accepted and gives count 0. No value is derived, unlike for the area load.
void VLT_CFreeLineLoad::setLoadPntVec(const std::vector<VLT_CLoadPnt>& points) {
  if (undoRedoActive()) return;
  assertWriteEnabled();
  m_vecLoadPnt = points;
  m_iLoadPntNb = static_cast<Adesk::Int32>(points.size());
  m_bLoadIsPolygon = points.size() > 2 ? 1 : 0;
  // Needed here because the new points bring their own values, which a load already marked uniform
  // must not keep.
  if (getIsUdl() != 0) spreadFirstValue(m_vecLoadPnt);
}

// Applies to every line load, free or not, whereas the area load accepts it only when free.
// Clearing the flag leaves the values as they were spread.
void VLT_CFreeLineLoad::setIsUdl(int isUdl) {
  if (undoRedoActive()) return;
  assertWriteEnabled();
  m_bIsUDL = isUdl;
  if (isUdl != 0) spreadFirstValue(m_vecLoadPnt);
}

// The base properties are copied first and are all that a source of another kind provides. Direct
// assignment keeps points, count and flags as the source has them.
void VLT_CFreeLineLoad::copyPropertiesFrom(const VLT_CPLLoadBase* other) {
  if (undoRedoActive()) return;
  VLT_CFreeLoad::copyPropertiesFrom(other);
  const VLT_CFreeLineLoad* line = VLT_CFreeLineLoad::cast(dynamic_cast<const VLT_CFreeLoad*>(other));
  if (line == nullptr) return;
  m_iLoadPntNb = line->m_iLoadPntNb;
  m_vecLoadPnt = line->m_vecLoadPnt;
  m_bIsUDL = line->m_bIsUDL;
  m_bLoadIsPolygon = line->m_bLoadIsPolygon;
  m_dLineDist4Hatch = line->m_dLineDist4Hatch;
}

// Each rule is tested in turn and only reported. Unlike the area load's check, the same limits
// hold whether or not the load is free.
void VLT_CFreeLineLoad::check() const {
  VLT_CFreeLoad::check();
  if (!(m_iLoadPntNb >= 0 && m_iLoadPntNb <= MAXFREELOADPNTNB)) {
    VLT_REPORT("m_iLoadPntNb >= 0 && m_iLoadPntNb <= MAXFREELOADPNTNB").addValue(m_iLoadPntNb, "m_iLoadPntNb");
  }
  if (!(m_bIsUDL == 0 || m_bIsUDL == 1)) VLT_REPORT("m_bIsUDL == 0 || m_bIsUDL ==1").addValue(m_bIsUDL, "m_bIsUDL");
  if (!(m_bLoadIsPolygon == 0 || m_bLoadIsPolygon == 1)) {
    VLT_REPORT("m_bLoadIsPolygon == 0 || m_bLoadIsPolygon ==1").addValue(m_bLoadIsPolygon, "m_bLoadIsPolygon");
  }
  // Written as a negated comparison so that a distance that is not a number is reported as well.
  if (!(m_dLineDist4Hatch >= 0.)) {
    VLT_REPORT("m_dLineDist4Hatch >= 0.").addValue(m_dLineDist4Hatch, "m_dLineDist4Hatch");
  }
}

// kFalse asks the graphics system to call subViewportDraw for each viewport, where commonDraw is
// run.
Adesk::Boolean VLT_CFreeLineLoad::subWorldDraw(AcGiWorldDraw*) { return Adesk::kFalse; }

void VLT_CFreeLineLoad::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] { commonDraw(draw); });
}

// COM clients identify the class by this id, so it must stay fixed and differ from the area
// load's, which it does in the first group.
Acad::ErrorStatus VLT_CFreeLineLoad::subGetClassID(GUID* clsid) const {
  if (clsid == nullptr) return Acad::eInvalidInput;
  *clsid = GUID{0xC67C3ED1, 0x237C, 0x11D5, {0x8F, 0x6E, 0x00, 0xD0, 0xB7, 0x92, 0x39, 0xED}};
  return Acad::eOk;
}

// Every load point is a snap point in any mode, even on a load that is not free and so shows no
// grips.
Acad::ErrorStatus VLT_CFreeLineLoad::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                       const AcGePoint3d&, const AcGeMatrix3d&,
                                                       AcGePoint3dArray& points, AcDbIntArray&) const {
  appendPositions(m_vecLoadPnt, points);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CFreeLineLoad::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    // A load that is not free keeps its points and still answers success, so transforming a mixed
    // selection does not fail on it.
    if (getIsFreeLoad() == 0) return Acad::eOk;
    assertWriteEnabled();
    transformPoints(m_vecLoadPnt, xform);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CFreeLineLoad::subExplode(AcDbVoidPtrArray&) const { return Acad::eOk; }

// Only a free load offers grips. The stretch points come through the same call, so they are empty
// for other loads too.
Acad::ErrorStatus VLT_CFreeLineLoad::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (getIsFreeLoad() != 0) appendPositions(m_vecLoadPnt, points);
    return Acad::eOk;
  });
}

// The indices are those of the grips, which follow the order of the points. Nothing is derived
// after the move.
Acad::ErrorStatus VLT_CFreeLineLoad::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    movePoints(m_vecLoadPnt, indices, offset);
    return Acad::eOk;
  });
}

// The modes and ids that getGripPoints requires are dropped, since a stretch needs only the
// positions.
Acad::ErrorStatus VLT_CFreeLineLoad::subGetStretchPoints(AcGePoint3dArray& points) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    AcDbIntArray modes, ids;
    return getGripPoints(points, modes, ids);
  });
}

// Stretching is the same operation as moving grips, because both point lists come from
// getGripPoints and share their indices.
Acad::ErrorStatus VLT_CFreeLineLoad::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return moveGripPointsAt(indices, offset); });
}
