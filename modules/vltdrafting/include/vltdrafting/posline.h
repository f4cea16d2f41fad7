/*
 * Ties the shared positioning symbol to a line with two ends, as an entity the host can draw,
 * file, snap to and edit by grips. Setters only change the stored input; setSymbolPosition then
 * derives the symbol's direction and place from it, so it has to follow a group of edits. A change
 * of style runs the same placement.
 */
#pragma once
// The line positioning symbol: a positioning symbol on a straight line with
// an open arrowhead at each end, sitting on the line at its midpoint or at
// a distance from the start, or moved freely.
#include "vltdrafting/possymbol.h"

// The name alone is enough here, because the stream operator takes and returns it by reference.
class VLT_COStream;

class VLT_CPosLine : public VLT_CPosSymbol {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPosLine);

  VLT_CPosLine();
  ~VLT_CPosLine() override;

  const AcGePoint3d& get_StartPoint() const;
  const AcGePoint3d& get_EndPoint() const;
  const double& get_SymbolDist() const;
  const int& get_bArrow() const;
  const int& get_moveSymbol() const;
  const int& get_moveSymbolFree() const;
  // The setters do not place the symbol again.
  void put_StartPoint(const AcGePoint3d& point);
  // After moving an end, call setSymbolPosition, or the symbol keeps the direction and place of
  // the former line.
  void put_EndPoint(const AcGePoint3d& point);
  void put_SymbolDist(double distance);
  void put_bArrow(int arrow);
  void put_moveSymbol(int move);
  void put_moveSymbolFree(const int& free);

  // Xdir from the line; the symbol lifted off the line at its anchor.
  void setSymbolPosition();
  // Handles one index per call, whereas the host passes subMoveStretchPointsAt a whole array of
  // them.
  Acad::ErrorStatus moveGripStretchPointsAt(int index, const AcGeVector3d& offset);
  void commonDraw(AcGiCommonDraw* draw, const AcDbObjectId& viewportId);

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Record<VLT_CPosLine>& record);
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // Overriding one overload hides the inherited ones; the private using declarations below bring
  // them back into scope, but they cannot be called through this type from outside.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;

  friend VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CPosLine& line);

 protected:
  // The lifted position was worked out under the former style, so it is derived again.
  void styleChanged() override { setSymbolPosition(); }

 private:
  using VLT_CPosSymbol::subGetGripPoints;
  using VLT_CPosSymbol::subMoveGripPointsAt;

  unsigned char m_reserved = 0;  // filed as a chunk of one byte
  int m_bArrow = 1;
  // Both ends start at the origin, and a line without length gives no direction for the symbol.
  AcGePoint3d m_StartPoint{0.0, 0.0, 0.0};
  AcGePoint3d m_EndPoint{0.0, 0.0, 0.0};
  int m_moveSymbol = 0;
  // Measured from the start point: on a line from (0,0,0) to (10,0,0) a distance of 3 anchors at
  // (3,0,0), while the midpoint is (5,0,0).
  double m_SymbolDist = 0.0;
  int m_moveSymbolFree = 0;
};
