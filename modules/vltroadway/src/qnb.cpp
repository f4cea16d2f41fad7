// The cross-fall band: its points, accessors and the host's editing.
#include "vltroadway/qnb.h"

#include "common.h"
#include "drawnqueries.h"
#include "stationmap.h"
#include "vltbase/setupaccess.h"
#include "vltmodulekit/guard.h"
#include "vltroadway/station.h"

// Keeps the data of one cross-fall band: a map of points by station for each side, a start point,
// and the factors that turn stations and cross falls into drawing coordinates. The vertices are
// worked out from these values on each draw or explosion, so a move has to change only the start
// and the n:m relation. Accessors assert the matching open mode before touching a member. The
// host's calls run shielded, so that an exception ends as a status and does not reach the host.
ACRX_DXF_DEFINE_MEMBERS(VLT_CVQnb, AcDbEntity, 31, 7, 0, L"VLT_V_QNB", L"DORUZODO_DEZ");

// One pointer shared by all bands. It stays null until somebody sets it, so each use tests it
// first and the band works without the extension.
VLT_CVQnb2ARX* VLT_CVQnb::ms_pProtExt = nullptr;

using vlt::kit::kCaughtException;
using vlt::kit::shielded;

VLT_CVQnbPoint::~VLT_CVQnbPoint() = default;

VLT_CVQnb::VLT_CVQnb() = default;

VLT_CVQnb::~VLT_CVQnb() { deletePoints(); }

void VLT_CVQnb::deletePoints() {
  // The band owns the points in both maps and the maps do not free them by themselves, so the
  // destructor has to come through here.
  vlt::roadway::deleteAll(m_mapPointsLeft);
  vlt::roadway::deleteAll(m_mapPointsRight);
}

CString VLT_CVQnb::getQnbName() const {
  assertReadEnabled();
  return m_strQnbName;
}

void VLT_CVQnb::setQnbName(const CString& name) {
  assertWriteEnabled();
  m_strQnbName = name;
}

double VLT_CVQnb::getSuperelevation() const {
  assertReadEnabled();
  return m_dSuperelevation;
}

void VLT_CVQnb::setSuperelevation(double superelevation) {
  assertWriteEnabled();
  m_dSuperelevation = superelevation;
}

AcDbObjectId VLT_CVQnb::getAssAxisId() const {
  assertReadEnabled();
  return m_idAssAxis;
}

AcGePoint3d VLT_CVQnb::getStartPoint() const {
  assertReadEnabled();
  return m_ptStart;
}

void VLT_CVQnb::setStartPoint(AcGePoint3d point) {
  assertWriteEnabled();
  m_ptStart = point;
}

void VLT_CVQnb::setNmRelation(double relation) {
  assertWriteEnabled();
  m_dNmRelation = relation;
}

// Hands out the band's own map, not a copy. The points in it belong to the band and are deleted
// with it, so a caller must not delete them or keep them longer than the band.
VLT_CVQnb::PointMap& VLT_CVQnb::getPointMapLeft() {
  assertReadEnabled();
  return m_mapPointsLeft;
}

const VLT_CVQnb::PointMap& VLT_CVQnb::getPointMapLeft() const {
  assertReadEnabled();
  return m_mapPointsLeft;
}

VLT_CVQnb::PointMap& VLT_CVQnb::getPointMapRight() {
  assertReadEnabled();
  return m_mapPointsRight;
}

const VLT_CVQnb::PointMap& VLT_CVQnb::getPointMapRight() const {
  assertReadEnabled();
  return m_mapPointsRight;
}

void VLT_CVQnb::setTextSizeMM(double size) {
  assertWriteEnabled();
  m_dTextSizeMM = size;
}

void VLT_CVQnb::setBoolDIN(int din) {
  assertWriteEnabled();
  m_bDIN = din;
}

double VLT_CVQnb::getTextSize() const {
  assertReadEnabled();
  // Divides the height last set in the text style by the drawing scale: 0.875 at a scale of 250
  // gives 0.875 / 250 * 1000 = 3.5.
  return m_textStyle.textSize() / vlt_getDwgScaleFromSetup(vlt::roadway::databaseOf(this)) * 1000.0;
}

double VLT_CVQnb::getStartStation() const {
  assertReadEnabled();
  // The map is ordered by station, so its first entry is the start and its last one the end. Only
  // the left side counts: with left points at 0.2 and 0.5 and a right point at 0.7 the band ends
  // at 0.5. Without left points the result is kVltvUndefined, which callers must test for.
  return m_mapPointsLeft.empty() ? kVltvUndefined : m_mapPointsLeft.begin()->second->getStation();
}

double VLT_CVQnb::getEndStation() const {
  assertReadEnabled();
  return m_mapPointsLeft.empty() ? kVltvUndefined : m_mapPointsLeft.rbegin()->second->getStation();
}

// ---------------------------------------------------------------------------
// Editing: the band moves its start; it has no grips and is not copied by
// deep cloning.

Acad::ErrorStatus VLT_CVQnb::subTransformBy(const AcGeMatrix3d& xform) {
  return shielded(kCaughtException, [&] {
    assertWriteEnabled();
    m_ptStart.transformBy(xform);
    // The relation depends on where the start lies, so it is fetched again after the move.
    // sideVertices divides the station distances by it, and an old value would stretch or squeeze
    // the band along x.
    m_dNmRelation = vltv_GetNmForPoint(m_ptStart);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CVQnb::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
  return shielded(kCaughtException, [&] {
    assertReadEnabled();
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CVQnb::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&) {
  return shielded(kCaughtException, [&] {
    assertWriteEnabled();
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CVQnb::subDeepClone(AcDbObject*, AcDbObject*& clone, AcDbIdMapping&, Adesk::Boolean) const {
  // Not copied: the clone is null.
  return shielded(Acad::eCannotExplodeEntity, [&] {
    assertReadEnabled();
    // The status is still eOk, so a caller has to test the pointer and not the status to learn
    // whether there is a copy.
    clone = nullptr;
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CVQnb::subErase(Adesk::Boolean erasing) {
  return shielded(kCaughtException, [&] {
    assertWriteEnabled();
    // The base class goes first, and the extension hears of the change only if that succeeded. It
    // is called for an unerase as well, with the flag passed on.
    const Acad::ErrorStatus es = AcDbObject::subErase(erasing);
    if (es != Acad::eOk) return es;
    if (VLT_CVQnb2ARX* extension = ms_pProtExt; extension != nullptr) extension->eraseQnb(this, erasing);
    return Acad::eOk;
  });
}

void VLT_CVQnb::subList() const {
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    AcDbEntity::subList();
    if (VLT_CVQnb2ARX* extension = ms_pProtExt; extension != nullptr) extension->listQnb(this);
  });
}

Acad::ErrorStatus VLT_CVQnb::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                               const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                               const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                               AcDbIntArray& geomIds) const {
  return shielded(kCaughtException, [&] {
    // Snap points, extents and intersections all go to shared helpers that are given the band
    // itself, as the class has no finished geometry to answer from.
    return vlt::roadway::drawnOsnapPoints(this, osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform,
                                          snapPoints, geomIds);
  });
}

Acad::ErrorStatus VLT_CVQnb::subGetGeomExtents(AcDbExtents& extents) const {
  return shielded(kCaughtException, [&] { return vlt::roadway::drawnExtents(this, extents); });
}

Acad::ErrorStatus VLT_CVQnb::subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                              AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                              Adesk::GsMarker otherGsMarker) const {
  return shielded(kCaughtException, [&] {
    return vlt::roadway::drawnIntersections(this, other, intType, points, thisGsMarker, otherGsMarker);
  });
}
