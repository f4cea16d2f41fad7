/*
 * Gives the shared positioning symbol a line with two ends, an anchor on that line and load
 * arrows, as an entity the host can draw, file, snap to and edit by grips. The stored ends and
 * anchor settings feed setSymbolPosition, which sets the symbol's direction and place; a change of
 * style runs that placement again. The load directions are kept as state of their own beside the
 * line.
 */
#pragma once
// The area positioning symbol: a distribution line interrupted by the
// symbol's outline and up to four load arrows from the outline along the
// area's two load directions.
#include "vltdrafting/possymbol.h"

namespace vlt::drafting {
// Declared only by name, since this header uses it just by reference; code that builds or reads
// one needs its full definition.
class OutlineCrossings;
}

class VLT_CPosArea : public VLT_CPosSymbol {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPosArea);

  VLT_CPosArea();
  ~VLT_CPosArea() override;

  // The getters return references, so a caller that needs the old value after a setter has run
  // must take a copy.
  const AcGePoint3d& get_StartPoint() const;
  const AcGePoint3d& get_EndPoint() const;
  const double& get_SymbolDist() const;
  const int& get_moveSymbol() const;
  const int& get_moveSymbolFree() const;
  const AcGeVector3d& get_LoadXdir() const;
  const AcGeVector3d& get_LoadYdir() const;
  const int& get_Load_N() const;
  const int& get_Load_W() const;
  const int& get_Load_S() const;
  const int& get_Load_E() const;
  void put_StartPoint(const AcGePoint3d& point);
  void put_EndPoint(const AcGePoint3d& point);
  void put_SymbolDist(const double& distance);
  void put_moveSymbol(const int& move);
  void put_moveSymbolFree(const int& free);
  void put_LoadXdir(const AcGeVector3d& direction);
  void put_LoadYdir(const AcGeVector3d& direction);
  void put_Load_N(const int& on);
  void put_Load_W(const int& on);
  void put_Load_S(const int& on);
  void put_Load_E(const int& on);

  // Xdir from the line; the symbol centred on it at its anchor.
  void setSymbolPosition();
  Acad::ErrorStatus moveGripStretchPointsAt(int index, const AcGeVector3d& offset);
  // Takes the common base of the host's world and viewport draw objects, so one routine can serve
  // both; the id tells it which viewport is meant.
  void commonDraw(AcGiCommonDraw* draw, const AcDbObjectId& viewportId);
  // An arrow where the outline meets the symbol's centre line towards
  // `direction`, looked for up to `reach` from the symbol.
  void drawLoadArrow(const vlt::drafting::OutlineCrossings& outline, const AcGeVector3d& direction, double reach,
                     AcGiCommonDraw* draw);

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  // Binary fields carry no tags, so they must be read in exactly the order and types in which
  // dwgOutFields writes them.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Record<VLT_CPosArea>& record);
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // The host hands the data stored in these grips back to subMoveGripPointsAt, so both must agree
  // on what it holds.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;

 protected:
  // Keeps the symbol from staying where the previous style had put it.
  void styleChanged() override { setSymbolPosition(); }

 private:
  using VLT_CPosSymbol::subGetGripPoints;
  using VLT_CPosSymbol::subMoveGripPointsAt;

  // Has no accessor, but dropping it from the filed data would shift what follows in existing
  // binary records.
  unsigned char m_reserved = 0;  // filed as a chunk of one byte
  AcGePoint3d m_StartPoint{0.0, 0.0, 0.0};
  AcGePoint3d m_EndPoint{0.0, 0.0, 0.0};
  int m_moveSymbol = 0;
  double m_SymbolDist = 0.0;
  int m_moveSymbolFree = 0;
  AcGeVector3d m_LoadXdir{1.0, 0.0, 0.0};
  AcGeVector3d m_LoadYdir{0.0, 1.0, 0.0};
  // The four switches are independent and start on; clearing two of them leaves at most two
  // arrows.
  int m_Load_N = 1;
  int m_Load_W = 1;
  int m_Load_S = 1;
  int m_Load_E = 1;
};
