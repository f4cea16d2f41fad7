#pragma once
// The steel list of one carpet: a table of the carpet's positions (count,
// diameter, length, total length, weight), a row for its belts and one for
// its rolling aids, and the carpet's net and gross weight under it. It
// keeps only its carpet's id, its placement and its text settings; the
// table's layout is recomputed from the carpet whenever the list is drawn
// or measured. The list draws per viewport where the plan shows its carpet.
#include "db/dbentity.h"
#include "db/dbid.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/vector2d.h"
#include "vltbase/binarychunk.h"
#include "vltmodulekit/filers.h"
#include "vltcarpet/positionmanagement.h"
#include "vltcarpet/rightclick.h"

#include <vector>

class AcGiViewportDraw;
class VLT_CROLMAT_Carpet;
namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CROLMAT_SteelList : public AcDbEntity, public VLT_CRightClick {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_SteelList);
  VLT_CROLMAT_SteelList();
  VLT_CROLMAT_SteelList(AcDbObjectId carpet, const AcGeMatrix3d& placement, AcDbObjectId textStyle, double textHeight,
                        double widthFactor, double obliqueAngle, double maxHeight, double width);
  ~VLT_CROLMAT_SteelList() override;

  static constexpr Adesk::Int32 ms_rEvezOdade = 0x57AF9120;

  AcDbObjectId carpetId() const { return m_idCarpet; }
  const AcGeMatrix3d& placement() const { return m_matPlacement; }
  AcDbObjectId textStyle() const { return m_idTextStyle; }
  double textHeight() const { return m_dTextHeight; }
  double width() const { return m_dWidth; }
  double maxHeight() const { return m_dMaxHeight; }
  // The layout of the last drawing or measuring.
  double rowHeight() const { return m_dRowHeight; }
  double height() const { return m_dHeight; }
  const std::vector<double>& cellWidths() const { return m_vecCellWidths; }
  double verticalScale() const { return m_dVerticalScale; }
  double horizontalScale() const { return m_dHorizontalScale; }

  // Recomputes the cell widths, row height, scales and height from the
  // settings and the carpet. The double is not used.
  void calculateCellWidths(const VLT_CROLMAT_Carpet* carpet, double) const;

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                      const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& points,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect type, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisMarker, Adesk::GsMarker otherMarker) const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // A list whose carpet is null or erased is reported; with fixing, erased.
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  void saveAs(AcGiWorldDraw* draw, AcDb::SaveType type) override;
  void infoEdit() override {}

  static void describe(vlt::kit::Record<VLT_CROLMAT_SteelList>& record);
  VLT_KIT_FILERS;

 private:
  struct Filing;
  using PositionIterator = VLT_CROLMAT_PositionManagement::PositionMap::const_iterator;

  // The whole list (without a draw: only laid out); the cursor it ends at.
  AcGePoint2d drawTable(const VLT_CROLMAT_Carpet* carpet, AcGiViewportDraw* draw, double) const;
  void drawTable(const VLT_CROLMAT_Carpet* carpet, AcGiViewportDraw* draw, double, AcGePoint2d& cursor,
                 const AcGeVector2d& xDir, const AcGeVector2d& yDir, double width, double textHeight, double rowHeight,
                 double widthFactor, int firstRow, int rowCount, bool lastPart) const;
  void drawPosition(const VLT_CROLMAT_Carpet* carpet, const PositionIterator& position, const AcGePoint2d& cursor,
                    const AcGeVector2d& xDir, const AcGeVector2d& yDir, AcGiViewportDraw* draw, double textHeight,
                    double widthFactor) const;
  void drawInterconnects(const VLT_CROLMAT_Carpet* carpet, const AcGePoint2d& cursor, const AcGeVector2d& xDir,
                         const AcGeVector2d& yDir, AcGiViewportDraw* draw, double textHeight,
                         double widthFactor) const;
  void drawRollingAid(const VLT_CROLMAT_Carpet* carpet, AcGePoint2d& cursor, const AcGeVector2d& xDir,
                      const AcGeVector2d& yDir, AcGiViewportDraw* draw, double textHeight, double widthFactor) const;
  void drawCarpetWeight(const VLT_CROLMAT_Carpet* carpet, AcGePoint2d& cursor, const AcGeVector2d& xDir,
                        const AcGeVector2d& yDir, AcGiViewportDraw* draw, double textHeight, double rowHeight,
                        double widthFactor) const;
  // One text of the list, right- or centre-aligned at its top; a line.
  void drawText(AcGiViewportDraw* draw, const CString& text, const AcGePoint2d& at, double textHeight,
                double widthFactor, bool centred) const;
  static void drawLine(AcGiViewportDraw* draw, const AcGePoint2d& from, const AcGePoint2d& to);
  // The left edge of column i.
  double columnX(int i) const;

  AcDbObjectId m_idCarpet;
  AcGeMatrix3d m_matPlacement;
  AcDbObjectId m_idTextStyle;
  double m_dTextHeight = -1.0;
  double m_dWidthFactor = 1.0;
  double m_dObliqueAngle = 0.0;
  double m_dMaxHeight = 0.0;
  double m_dWidth = -1.0;
  // The layout, recomputed before every drawing and measuring.
  mutable double m_dRowHeight = -1.0;
  mutable double m_dHeight = -1.0;
  mutable std::vector<double> m_vecCellWidths;
  mutable double m_dVerticalScale = 1.0;
  mutable double m_dHorizontalScale = 1.0;
  VLT_CBinaryChunk<char> m_reserved;
};
