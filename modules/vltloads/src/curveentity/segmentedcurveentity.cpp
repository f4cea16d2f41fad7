// The segmented curve entity: drawing, grips, transformation, explosion,
// snaps, intersections and clones through its segments; and the older
// tendon entity.
#include "vltloads/segmentedcurveentity.h"

#include "db/dbents.h"
#include "db/dbidmap.h"
#include "report.h"
#include "segments/statuscheck.h"
#include "vltmodulekit/guard.h"

#include <algorithm>

ACRX_DEFINE_MEMBERS_EX(vlt::SegmentedCurveEntity, L"SegmentedCurveEntity", L"AcDbEntity", 21, 126, 0,
                       vlt::host::pseudoConstructorOf<vlt::SegmentedCurveEntity>, L"VLT_SEGMENTED_CURVE_ENTITY",
                       L"VLT_OE_LOADER_191")

namespace vlt {
namespace {

// Linear search; an empty index list gives false, which makes the grip move below act on the end
// point.
bool contains(const AcDbIntArray& indices, int index) {
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] == index) return true;
  return false;
}

}  // namespace

SegmentedCurveEntity::SegmentedCurveEntity() = default;
SegmentedCurveEntity::~SegmentedCurveEntity() = default;

SegmentedCurveEntity& SegmentedCurveEntity::operator=(const SegmentedCurveEntity& other) {
  if (this == &other) return *this;
  VLT_CEntity<AcDbEntity>::operator=(other);
  curve_ = other.curve_;
  plane_ = other.plane_;
  usePlane_ = other.usePlane_;
  return *this;
}

bool SegmentedCurveEntity::fromSegments(const vlt::segmentizer::CurveSegments& list) {
  assertWriteEnabled();
  // The old curve goes before the new list is tried, so a refused list does not leave the entity
  // with its former shape. The caller learns of the refusal from the returned false.
  curve_.clear();
  const bool ret = vlt::seg::fromSegments(list, curve_);
  VLT_ASSERT(ret);
  recordGraphicsModified();
  return ret;
}

void SegmentedCurveEntity::invert() {
  assertWriteEnabled();
  curve_.invert();
}

Acad::ErrorStatus SegmentedCurveEntity::extend(int extendStart, const AcGePoint3d& point) {
  // Hands back the curve's own status. As in the grip move, a nonzero first argument stands for
  // the start and 0 for the end.
  return curve_.extend(extendStart, point);
}

void SegmentedCurveEntity::setPlane(const AcGePlane& plane) {
  assertWriteEnabled();
  plane_ = plane;
}

void SegmentedCurveEntity::usePlane(bool flag) {
  assertWriteEnabled();
  usePlane_ = flag;
  // Turning the plane off also resets it to the XY plane, so a plane set earlier does not return
  // when the flag is turned on again. Call setPlane after that, or while the flag is on.
  if (!flag) plane_ = AcGePlane::kXYPlane;
}

AcGeVector3d SegmentedCurveEntity::normal() const {
  assertReadEnabled();
  // The Z axis whatever plane_ holds; a plane given to setPlane does not change this answer.
  return AcGeVector3d::kZAxis;
}

void SegmentedCurveEntity::copyPropertiesFrom(const SegmentedCurveEntity& other) {
  assertWriteEnabled();
  if (&other == this) return;
  // Only the curve is copied. The plane and its flag stay as they are, unlike in operator=, which
  // takes all three. Both clone methods rely on this method to fill the copy.
  curve_ = other.curve_;
}

// Called at the end of a clone, once the copy has its curve. These versions do nothing, and the
// clone methods do not look at the status they return.
Acad::ErrorStatus SegmentedCurveEntity::onPostDeepClone(const SegmentedCurveEntity&) { return Acad::eOk; }
Acad::ErrorStatus SegmentedCurveEntity::onPostWblockClone(const SegmentedCurveEntity&) { return Acad::eOk; }

Adesk::Boolean SegmentedCurveEntity::subWorldDraw(AcGiWorldDraw* wd) {
  return vlt::kit::shielded(Adesk::Boolean(Adesk::kTrue), [&]() -> Adesk::Boolean {
    VLT_ASSERT(wd);
    // kTrue tells the host that no drawing per viewport is needed, so it is the answer on each
    // path here, even without a draw object.
    if (wd == nullptr) return Adesk::kTrue;
    unsigned pos = 0;
    for (const auto& seg : curve_.segments()) {
      // A null segment is reported with its place in the curve and then skipped, so the remaining
      // segments are still drawn.
      VLT_ASSERT(seg.get())(pos);
      if (seg) seg->worldDraw(*wd);
      ++pos;
    }
    return Adesk::kTrue;
  });
}

Acad::ErrorStatus SegmentedCurveEntity::subOpen(AcDb::OpenMode mode) { return AcDbEntity::subOpen(mode); }
Acad::ErrorStatus SegmentedCurveEntity::subClose() { return AcDbEntity::subClose(); }

Acad::ErrorStatus SegmentedCurveEntity::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                         AcDbIntArray&) const {
  // An empty curve has no first or last segment to ask, so it offers no grips. Otherwise the order
  // is fixed: index 0 is the start and index 1 the end, and subMoveGripPointsAt depends on it.
  if (curve_.empty()) return Acad::eOk;
  points.append(curve_.first()->startPoint());
  points.append(curve_.last()->endPoint());
  return Acad::eOk;
}

Acad::ErrorStatus SegmentedCurveEntity::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                            const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (curve_.empty()) return Acad::eOk;
  // Index 0 selects the start; a list without it moves the end. If both grips are in the list, the
  // start alone is moved.
  const bool atStart = contains(indices, 0);
  vlt::seg::ISegment* seg = atStart ? curve_.first() : curve_.last();
  VLT_ASSERT(seg);
  if (seg == nullptr) return Acad::eOk;
  // With one segment, first and last are the same object, and a line can take its new end as it
  // is. An arc, or an end segment of a longer curve, goes through extend instead, which may refuse
  // the point.
  if (curve_.size() == 1) {
    if (auto* line = dynamic_cast<vlt::seg::LineSegment*>(seg)) {
      // A single line moves its end freely in space.
      if (atStart) line->setStartPoint(line->startPoint() + offset);
      else line->setEndPoint(line->endPoint() + offset);
      return Acad::eOk;
    }
  }
  // The target is measured from the segment's present end: an end at (6000, 0, 0) with an offset
  // of (500, 0, 0) asks for (6500, 0, 0).
  const AcGePoint3d target = (atStart ? seg->startPoint() : seg->endPoint()) + offset;
  // A refused extension leaves the segment as it was.
  seg->extend(atStart ? 1 : 0, target);
  return Acad::eOk;
}

Acad::ErrorStatus SegmentedCurveEntity::subTransformBy(const AcGeMatrix3d& matrix) {
  assertWriteEnabled();
  // The host's part and the curve must both take the matrix, or the entity's own data and its
  // segments would no longer agree. The status of the host's part is not passed on.
  AcDbEntity::subTransformBy(matrix);
  curve_.transformBy(matrix);
  recordGraphicsModified();
  return Acad::eOk;
}

Acad::ErrorStatus SegmentedCurveEntity::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                                          const AcGePoint3d& pick, const AcGePoint3d& last,
                                                          const AcGeMatrix3d& view, AcGePoint3dArray& snapPoints,
                                                          AcDbIntArray& geomIds) const {
  return curve_.getOsnapPoints(mode, marker, pick, last, view, snapPoints, geomIds);
}

Acad::ErrorStatus SegmentedCurveEntity::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect type,
                                                         const AcGePlane& plane, AcGePoint3dArray& points,
                                                         Adesk::GsMarker marker, Adesk::GsMarker otherMarker) const {
  return curve_.intersectWith(entity, type, plane, points, marker, otherMarker);
}

Acad::ErrorStatus SegmentedCurveEntity::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect type,
                                                         AcGePoint3dArray& points, Adesk::GsMarker marker,
                                                         Adesk::GsMarker otherMarker) const {
  return curve_.intersectWith(entity, type, points, marker, otherMarker);
}

Acad::ErrorStatus SegmentedCurveEntity::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  for (const auto& seg : curve_.segments()) {
    AcDbExtents own;
    const Acad::ErrorStatus es = seg->getGeomExtents(own);
    VLT_ASSERT_STATUS(es);
    // Each segment's box is added to what the caller passed in. A segment that cannot give its box
    // is left out, and an empty curve leaves the extents unchanged; the answer is eOk in these
    // cases too.
    if (es == Acad::eOk) extents.addExt(own);
  }
  return Acad::eOk;
}

Acad::ErrorStatus SegmentedCurveEntity::subExplode(AcDbVoidPtrArray& entities) const {
  for (const auto& seg : curve_.segments()) VLT_SEG_CHECK(seg->explode(entities));
  return Acad::eOk;
}

Acad::ErrorStatus SegmentedCurveEntity::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                     Adesk::Boolean isPrimary) const {
  AcDbIdPair pair(objectId(), AcDbObjectId::kNull, false, isPrimary != Adesk::kFalse, true);
  // An object that already has a clone in this mapping is not cloned twice. The method then
  // answers eOk and leaves the clone argument untouched.
  if (idMap.compute(pair) && !pair.value().isNull()) return Acad::eOk;
  const Acad::ErrorStatus es = AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
  VLT_ASSERT_STATUS(es);
  // The cast gives null when the host made no clone, so a failed or skipped clone passes by here
  // and only the status is returned. The curve is copied before the hook runs, so an override of
  // the hook sees a filled copy.
  if (auto* copy = SegmentedCurveEntity::cast(clone)) {
    copy->copyPropertiesFrom(*this);
    copy->onPostDeepClone(*this);
  }
  return es;
}

Acad::ErrorStatus SegmentedCurveEntity::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                       Adesk::Boolean isPrimary) const {
  const Acad::ErrorStatus es = AcDbEntity::subWblockClone(owner, clone, idMap, isPrimary);
  VLT_ASSERT_STATUS(es);
  if (auto* copy = SegmentedCurveEntity::cast(clone)) {
    copy->copyPropertiesFrom(*this);
    copy->onPostWblockClone(*this);
  }
  // The host's status: a wblock that fails is not reported as done.
  return es;
}

// The state of an entity whose own part was absent from the file: no segments, the XY plane not in
// use and the reserved value 0. The record description passes this method on for that case.
void SegmentedCurveEntity::becomeEmpty() {
  curve_.clear();
  plane_ = AcGePlane::kXYPlane;
  usePlane_ = false;
  reserved_.value() = 0;
}

}  // namespace vlt

// ---- the older tendon entity ----

VLT_CPLTendon::VLT_CPLTendon() = default;
VLT_CPLTendon::~VLT_CPLTendon() = default;

VLT_CPLTendon& VLT_CPLTendon::operator=(const VLT_CPLTendon& other) {
  if (this == &other) return *this;
  setPropertiesFrom(&other);
  // The pointer is copied, not the entity, so both tendons then refer to the same arc.
  m_pGeoEnt = other.m_pGeoEnt;
  return *this;
}

Acad::ErrorStatus VLT_CPLTendon::setGeoEnt(AcDbEntity* entity) {
  assertWriteEnabled();
  // Accepts an AcDbArc or a class derived from it. Null or another kind of entity is refused, and
  // the entity held before stays in place.
  if (entity == nullptr || !entity->isKindOf(AcDbArc::desc())) return Acad::eInvalidInput;
  m_pGeoEnt = entity;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLTendon::getGeoEnt(AcDbEntity*& entity) const {
  assertReadEnabled();
  // Hands out the stored pointer itself, not a copy. The status is eOk even when that pointer is
  // null, so the caller must test the pointer.
  entity = m_pGeoEnt;
  return Acad::eOk;
}
