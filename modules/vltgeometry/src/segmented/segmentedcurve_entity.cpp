// The segmented curve in the host: drawing segment by segment under their
// selection markers, snap and stretch points, grip status, transformation,
// the transformed copy and the guards on cloning.
#include "vltgeometry/segmentedcurve.h"

#include "gi/gi.h"
#include "vlt_assert/smartassert.h"

#include <memory>

namespace vlt::geom {

Adesk::Boolean VLT_SegmentedCurve::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  VLT_ASSERT(mode);
  if (mode == nullptr) return Adesk::kTrue;
  const Adesk::Int32 marker = m_firstSegmentGsMarker;
  unsigned i = 0;
  for (const SegmentPtr& seg : m_segs) {
    if (marker > 0) mode->subEntityTraits().setSelectionMarker(marker + static_cast<Adesk::LongPtr>(i));
    if (seg->visibility() != AcDb::kInvisible) {
      if (seg->worldDraw(mode)) return Adesk::kTrue;
      onWorldDrawForSegment(mode, i, *seg);
    }
    ++i;
  }
  mode->subEntityTraits().setSelectionMarker(marker + static_cast<Adesk::LongPtr>(m_segs.size()));
  return Adesk::kFalse;
}

Acad::ErrorStatus VLT_SegmentedCurve::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                        AcDbIntArray& geomIds) const {
  assertReadEnabled();
  for (const SegmentPtr& seg : m_segs) {
    seg->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_SegmentedCurve::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                        AcDbIntArray& geomIds,
                                                        const AcGeMatrix3d& /*insertionMat*/) const {
  assertReadEnabled();
  const Adesk::Int32 marker = m_firstSegmentGsMarker;
  if (marker > 0) {
    const auto index = static_cast<unsigned>(gsSelectionMark - marker);
    if (index < m_segs.size()) {
      m_segs[index]->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
      return Acad::eOk;
    }
  }
  for (const SegmentPtr& seg : m_segs) {
    seg->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_SegmentedCurve::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  assertReadEnabled();
  if (!canBeModified()) return Acad::eNotApplicable;
  if (m_segs.empty()) return Acad::eNullEntityPointer;
  for (const SegmentPtr& seg : m_segs) seg->getStretchPoints(stretchPoints);
  return Acad::eOk;
}

void VLT_SegmentedCurve::subGripStatus(const AcDb::GripStat status) {
  for (const SegmentPtr& seg : m_segs) seg->gripStatus(status);
  vlt::GripManager::instance().onGripStatus(objectId(), status);
  AcDbCurve::subGripStatus(status);
}

Acad::ErrorStatus VLT_SegmentedCurve::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  if (!canBeModified()) return Acad::eNotApplicable;
  if (m_segs.empty()) return Acad::eOk;
  AcGeMatrix3d matrix = xform;
  onPreTransform(matrix);
  for (const SegmentPtr& seg : m_segs) seg->transformBy(matrix);
  recordGraphicsModified(true);
  return Acad::eOk;
}

// The copy takes the curve's other data through the host's copy; whatever
// segments that brings are replaced by one transformed clone of each of
// this curve's segments, in order.
Acad::ErrorStatus VLT_SegmentedCurve::subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& ent) const {
  assertReadEnabled();
  if (m_segs.empty()) return Acad::eNullEntityPointer;
  std::unique_ptr<AcRxObject> made(isA()->create());
  VLT_SegmentedCurve* clone = VLT_SegmentedCurve::cast(made.get());
  VLT_ASSERT(clone);
  if (clone == nullptr) return Acad::eNotApplicable;
  clone->copyFrom(this);
  clone->markAsCloned(database());
  clone->removeAllSegments();
  for (const SegmentPtr& seg : m_segs) {
    clone->appendSegment(SegmentPtr(seg->makeClone()), AF_SNAP | AF_NOTIFY_CHANGE);
  }
  clone->transformBy(xform);
  made.release();
  ent = clone;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_SegmentedCurve::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                   Adesk::Boolean isPrimary) const {
  if (!canBeCloned(&idMap)) return Acad::eNotApplicable;
  return AcDbCurve::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus VLT_SegmentedCurve::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                     Adesk::Boolean isPrimary) const {
  if (!canBeCloned(&idMap)) return Acad::eNotApplicable;
  return AcDbCurve::subWblockClone(owner, clone, idMap, isPrimary);
}

}  // namespace vlt::geom
