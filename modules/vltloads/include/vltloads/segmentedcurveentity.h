#pragma once
// vlt::SegmentedCurveEntity: the entity that carries a tendon curve of line
// and arc segments: it files the curve, draws it in the entity's own
// properties, gives grips at the curve's two ends, transforms, explodes,
// snaps and intersects through its segments, and copies the curve into its
// clones. The base of the tendon geometry.
//
// DWG record: Int32 version 1, the host entity's part, the curve block, Bool
// plane in use, the plane's origin and two axes, the reserved byte as a
// binary chunk and the end marker 0xA6F84CDE.
// DXF: after the host entity's groups, subclass marker
// "SegmentedCurveEntity", 90 version, then the rest of the DWG record (from
// the curve block on) as a byte count (91) and 310 chunks, and the count
// (92) of its references. A DXF record without the marker reads as an
// empty entity.
//
// VLT_CPLTendon: an older tendon entity kept for its callers; not
// registered, not filed, not drawn.
#include "db/dbentity.h"
#include "ge/plane.h"
#include "vltbase/binarychunk.h"
#include "vltgeometry/entity.h"
#include "vltgeometry/segmentizer.h"
#include "vltloads/segments.h"

#include <utility>
#include "vltmodulekit/filers.h"

class AcDbIdMapping;

namespace vlt::kit {
template <class T>
class Record;
}

namespace vlt {

class SegmentedCurveEntity : public VLT_CEntity<AcDbEntity> {
 public:
  ACRX_DECLARE_MEMBERS(SegmentedCurveEntity);

  static constexpr Adesk::Int32 kVersion = 1;
  static constexpr Adesk::Int32 kMagic = static_cast<Adesk::Int32>(0xA6F84CDEu);

  SegmentedCurveEntity();
  ~SegmentedCurveEntity() override;
  // The host entity's part, clones of the other's segments, the plane and
  // its flag.
  SegmentedCurveEntity& operator=(const SegmentedCurveEntity& other);

  // Rebuilds the curve from the kernel's segment records (write check).
  virtual bool fromSegments(const vlt::segmentizer::CurveSegments& list);
  virtual void invert();
  // The curve's extension, without access check.
  virtual Acad::ErrorStatus extend(int extendStart, const AcGePoint3d& point);

  void setPlane(const AcGePlane& plane);
  // False puts the XY plane back.
  void usePlane(bool flag);
  bool isPlaneUsed() const { return usePlane_; }
  const AcGePlane& plane() const { return plane_; }
  // Always the Z axis.
  AcGeVector3d normal() const;

  const vlt::seg::SegmentedCurve& curve() const { return curve_; }
  std::pair<bool, double> getDistForPoint(const AcGePoint3d& point) const { return curve_.getDistForPoint(point); }
  std::pair<bool, AcGePoint3d> getPointForDist(double dist) const { return curve_.getPointForDist(dist); }
  std::pair<bool, AcGeVector3d> getFirstDerivForDist(double dist) const {
    return curve_.getFirstDerivForDist(dist);
  }

  // Filed through the kit's record description (src/curveentity/segmentedcurveentity_filing.cpp).
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<SegmentedCurveEntity>& r);

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override;
  Acad::ErrorStatus subClose() override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                      const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect type, const AcGePlane& plane,
                                     AcGePoint3dArray& points, Adesk::GsMarker marker,
                                     Adesk::GsMarker otherMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect type, AcGePoint3dArray& points,
                                     Adesk::GsMarker marker, Adesk::GsMarker otherMarker) const override;

  // Replaces the segments by clones of the other entity's (write check).
  virtual void copyPropertiesFrom(const SegmentedCurveEntity& other);
  // Run on a clone after its curve was copied.
  virtual Acad::ErrorStatus onPostDeepClone(const SegmentedCurveEntity& source);
  virtual Acad::ErrorStatus onPostWblockClone(const SegmentedCurveEntity& source);
  virtual const AcDbEntity* entity() const { return this; }

  // Empties the entity's own part (what a DXF record without it reads as).
  void becomeEmpty();

  vlt::seg::SegmentedCurve curve_;

 private:
  struct PlaneRecord;

  AcGePlane plane_;
  bool usePlane_ = false;
  VLT_CBinaryChunk<char> reserved_;
};

}  // namespace vlt

class VLT_CPLTendon : public AcDbEntity {
 public:
  VLT_CPLTendon();
  ~VLT_CPLTendon() override;
  VLT_CPLTendon& operator=(const VLT_CPLTendon& other);

  // Takes an arc (the class or one derived from it), not owned; anything
  // else is invalid input and nothing is stored.
  Acad::ErrorStatus setGeoEnt(AcDbEntity* entity);
  // Hands the stored entity back.
  Acad::ErrorStatus getGeoEnt(AcDbEntity*& entity) const;

 private:
  VLT_CPLTendon(const VLT_CPLTendon&);

  AcDbEntity* m_pGeoEnt = nullptr;
};
