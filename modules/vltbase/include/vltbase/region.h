#pragma once
// The region polyline: a closed light-weight polyline that marks an area of
// a drawing and carries a one-line label. It is built as a rectangle (from
// two corners or from three points; it then stays rectangular under
// stretching) or from a list of points. The label sits by default in the
// upper right corner of the region's extents and keeps its place relative
// to that corner when the outline changes.
//
// Grips, erasing, exploding and transformation are handed to the editor
// application's region extension (regionprotext.h); without one they answer
// fixed statuses.
#include "db/dbextents.h"
#include "db/dbpl.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltbase/regionprotext.h"
#include "vltmodulekit/filers.h"

class AcDbSpline;
namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CRegion : public AcDbPolyline {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRegion);

  // The record versions written.
  static constexpr Adesk::UInt16 kCurrentVersion = 2;
  // Versions 0 and 1 keep the text in a block of this many bytes.
  static constexpr unsigned kOldTextBytes = 128;

  VLT_CRegion();
  ~VLT_CRegion() override;

  // The registered region extension (null while none is registered).
  static void setProtExt(VLT_CRegion2ARX* protExt) { ms_pProtExt = protExt; }
  static VLT_CRegion2ARX* getProtExt() { return ms_pProtExt; }

  // The fields; the setters change nothing else (setTextPt leaves the
  // text offset as it is).
  void setText(const CString& text);
  CString getText() const;
  void setTextPt(AcGePoint3d point);
  AcGePoint3d getTextPt() const;
  void setTextWidth(double width);
  double getTextWidth() const;
  double getTextHeight() const;
  void setRectFlag(int flag);
  int isRectangle() const;
  // Sets the height and moves the label to its default place.
  void setTextHeight(double height);
  // Always 0; the point is not touched.
  int getMovePoint3d(AcGePoint3d& point) const;

  // The outline from 2d points in the plane of the polyline. A non-zero
  // ucs transforms the outline from the current user coordinate system.
  // setRect and setPoly are meant for a region without vertices.
  int setRect(AcGePoint2d p1, AcGePoint2d p2, int ucs);
  int setPoly(const AcGePoint2dArray& points, int ucs);
  // A rectangle with p1 and p3 as opposite corners, its sides parallel and
  // perpendicular to p1 - p2; vertices p1, A, p3, B. 0 (nothing changed)
  // when it cannot be constructed.
  int set3pDir(AcGePoint2d p1, AcGePoint2d p2, AcGePoint2d p3, int ucs);

  // The default insertion point of the label: the label inserted there ends
  // at the upper right corner of the extents. Always 1.
  int getTextInsertPoint3d(AcGePoint3d& out) const;
  // Text offset := upper right corner of the extents - text point.
  void setPtOffset();
  // Keeps the label where it was before the outline changed from `old`.
  void setPtOffset(AcDbExtents& old);
  // Text point := upper right corner of the extents - text offset.
  void calcTextPt();
  AcGePoint3d calcTextPt2() const;
  AcGeVector3d textOffset() const { return m_textOffset; }

  // The corners of the region's extents.
  void boundingBox(AcGePoint3d& min, AcGePoint3d& max);
  // 1 inside or on the outline, 0 outside, -1 for a region in no drawing.
  short isPointInside(AcGePoint3d& point);
  // The midpoints of the four edges of a rectangle (empty otherwise). Always 1.
  int getEdgePoints3d(AcGePoint3dArray& points) const;

  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getSpline(AcDbSpline*& spline) const override;

  VLT_KIT_FILERS;
  // The record after the polyline's, field by field.
  static void describe(vlt::kit::Record<VLT_CRegion>& record);

  // Display and editing.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;
  using AcDbPolyline::subGetGripPoints;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                     const int gripSize, const AcGeVector3d& curViewDir,
                                     const int bitflags) const override;
  using AcDbPolyline::subMoveGripPointsAt;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  void subList() const override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

  // The host's transformBy on the region, its status.
  virtual Acad::ErrorStatus transformby(const AcGeMatrix3d& xform);

 protected:
  // The outline and label as proxy graphics (no exception guard).
  void drawProxyGraphics(AcGiWorldDraw* mode);

 private:
  int createRectangle(AcGePoint2d c1, AcGePoint2d c2, AcGePoint2d c3, AcGePoint2d c4, int ucs);
  // The region's extents; a failing query is reported and the extents stay empty.
  AcDbExtents extents() const;
  // Applies the current user coordinate system of the region's drawing.
  void applyUcs();
  Acad::ErrorStatus stretchRectangle(const AcDbIntArray& indices, const AcGeVector3d& offset);

  static VLT_CRegion2ARX* ms_pProtExt;

  int m_rectFlag = 0;
  CString m_text;
  AcGePoint3d m_textPt;
  double m_textWidth = 0.8;
  double m_textHeight = 0.0;
  AcGeVector3d m_textOffset;
};
