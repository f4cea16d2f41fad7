#pragma once
// The single positioning symbol: a positioning symbol with arrow lines from
// its outline to any number of points.
#include "ge/arrays.h"
#include "vltdrafting/possymbol.h"

class VLT_CPosSingle : public VLT_CPosSymbol {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPosSingle);

  VLT_CPosSingle();
  ~VLT_CPosSingle() override;

  // False (unchanged) when the point is already an arrow.
  bool addArrow(const AcGePoint3d& point);
  // An index out of range changes nothing (reported).
  void removeArrow(int index);
  void put_ArrowPos(int index, const AcGePoint3d& point);
  // The arrow; `Position` for an index out of range (reported).
  AcGePoint3d get_ArrowPos(int index) const;
  int getNumberOfArrows() const { return m_pointAr.length(); }
  int numbArrow() const { return getNumberOfArrows(); }
  // The arrow whose line passes nearest to the point (within 5 cm), -1.
  int getArrowNumb(const AcGePoint3d& point) const;

  void commonDraw(AcGiCommonDraw* draw, const AcDbObjectId& viewportId);
  Acad::ErrorStatus moveGripStretchPointsAt(int index, const AcGeVector3d& offset);

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Record<VLT_CPosSingle>& record);
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

 private:
  using VLT_CPosSymbol::subGetGripPoints;
  using VLT_CPosSymbol::subMoveGripPointsAt;

  unsigned char m_reserved = 0;  // filed as a chunk of one byte
  AcGePoint3dArray m_pointAr = AcGePoint3dArray(0, 8);
};
