#pragma once
// What detail frames and their layings share as polyline entities: their
// editing (erase, explode, transform, grips, saving in older formats) goes to
// the editor application's extension of the class (`Entity::getProtExt()`),
// with fixed answers without it; snaps, extents and intersections come from
// the drawn entity; BREAK cannot work on them; without the view extension
// they are left out of copies. The flag that tells whether the entity lies
// in a block definition is kept here too.
#include "db/dbpl.h"

class AcDbSpline;

template <class Entity>
class VLT_CCPRMPolyline : public AcDbPolyline {
 public:
  int isInABlock() const { return m_InABlock; }
  void setIsInABlock(int inABlock) { m_InABlock = inABlock; }
  // 1 when the owning block is neither model nor paper space, 0 when it is
  // one of them; unchanged without an owner. Answers the flag.
  int calcIsInABlock();

  Adesk::Boolean subWorldDraw(AcGiWorldDraw*) override { return Adesk::kFalse; }
  Acad::ErrorStatus decomposeForSave(AcDb::AcDbDwgVersion version, AcDbObject*& replaceObj, AcDbObjectId& replaceId,
                                     Adesk::Boolean& exchangeXData) override;
  Adesk::Boolean isPlanar() const override { return Adesk::kTrue; }
  Acad::ErrorStatus getStartParam(double& param) const override {
    param = 0.0;
    return Acad::eOk;
  }
  // During BREAK: every second call tells that the command cannot work on
  // reinforcement objects; the answer is then the start point and eNotApplicable.
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      Adesk::Boolean extend = false) const override;
  using AcDbPolyline::getClosestPointTo;
  Acad::ErrorStatus getSpline(AcDbSpline*& spline) const override;

 protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  void subList() const override {}
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const override {
    return Acad::eOk;
  }
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  using AcDbPolyline::subMoveGripPointsAt;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;

 private:
  Entity* self() { return static_cast<Entity*>(this); }
  Entity* self() const { return static_cast<Entity*>(const_cast<VLT_CCPRMPolyline*>(this)); }

  Adesk::Int32 m_InABlock = 0;
  // Flipped by each closest-point query during BREAK (one per class).
  static inline bool ms_breakToldLast = false;
};
