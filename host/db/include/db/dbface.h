/*
 * Declares two database entities that each keep exactly four corner points, so a triangle needs no
 * separate representation. The face adds a mask of hidden edges and has no stored normal, since
 * its corners are free points in space. The solid has no edge flags but stores a thickness and a
 * normal. Both plug into the entity base class through the same overrides for intersection, grips,
 * snaps, transforms, drawing and filing, and their index-based accessors report through a status
 * with the result in a reference argument.
 */
#pragma once
// Three- and four-sided faces ("3DFACE") and filled solids ("SOLID"): four
// corners (the third repeated for a triangle); faces hide edges by flag.
#include "db/dbentity.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

class AcDbFace : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbFace);
  AcDbFace();
  AcDbFace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, const AcGePoint3d& pt3,
           Adesk::Boolean e0vis = true, Adesk::Boolean e1vis = true, Adesk::Boolean e2vis = true,
           Adesk::Boolean e3vis = true);
  // Without a fourth point only this overload matches, because pt3 has no default in the other
  // one. All four edge flags remain, although the edge between the repeated corners has no length.
  AcDbFace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, Adesk::Boolean e0vis = true,
           Adesk::Boolean e1vis = true, Adesk::Boolean e2vis = true, Adesk::Boolean e3vis = true);
  ~AcDbFace() override;

  // Corner 0 to 3; eInvalidIndex for another index.
  Acad::ErrorStatus getVertexAt(Adesk::UInt16 index, AcGePoint3d& point) const;
  // The index is unsigned, so a caller's -1 arrives as 65535 and falls outside 0 to 3.
  Acad::ErrorStatus setVertexAt(Adesk::UInt16 index, const AcGePoint3d& point);
  // The answer is in visible, while the return value is only the status. Acad::eOk is zero, so
  // testing the call itself as a condition is true on failure.
  Acad::ErrorStatus isEdgeVisibleAt(Adesk::UInt16 index, Adesk::Boolean& visible) const;
  Acad::ErrorStatus makeEdgeVisibleAt(Adesk::UInt16 index);
  Acad::ErrorStatus makeEdgeInvisibleAt(Adesk::UInt16 index);
  // Bit i set: edge i hidden (DXF group 70).
  Adesk::UInt16 invisibleEdges() const;

  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  // Four free corners need not lie in one plane, so planarity has to be read along with plane.
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  // The indices are positions in the array that subGetGripPoints fills, so the order of the grips
  // there is a contract between the two methods.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subList() const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // DWG data is positional and untagged, so this must write the same fields in the same order as
  // dwgInFields reads them.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  AcGePoint3d mVertices[4];
  // Bits mean hidden while the constructors take visible flags, so the sense is inverted. Zero
  // shows every edge; hiding edges 0 and 2 gives 1 + 4 = 5.
  Adesk::UInt16 mInvisible = 0;
};

class AcDbSolid : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbSolid);
  AcDbSolid();
  // Points are taken in the crossed order, not round the outline: a unit square is (0,0), (1,0),
  // (0,1), (1,1). Passing them round the outline gives a bow tie.
  AcDbSolid(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, const AcGePoint3d& pt3);
  AcDbSolid(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2);
  ~AcDbSolid() override;

  // Corner 0 to 3 (in the order of the DXF file: 0 1 3 2 goes round the
  // outline); eInvalidIndex for another index.
  Acad::ErrorStatus getPointAt(Adesk::UInt16 index, AcGePoint3d& point) const;
  Acad::ErrorStatus setPointAt(Adesk::UInt16 index, const AcGePoint3d& point);
  double thickness() const;
  Acad::ErrorStatus setThickness(double thickness);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // The corners, normal and thickness together define the shape, so a transform concerns all three
  // and not the points alone.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subList() const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  AcGePoint3d mPoints[4];
  // Measured along mNormal; zero leaves the solid flat.
  double mThickness = 0.0;
  AcGeVector3d mNormal = AcGeVector3d(0.0, 0.0, 1.0);
};
