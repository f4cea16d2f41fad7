#pragma once
// VLT_CFreeLineLoad: the free load along a polyline, given as load points
// (position and value). A uniform load carries the first point's value at
// every point; the polygon flag says the line has more than one segment.
// A bound line load has no grips and does not transform. It draws nothing.
#include "vltloads/freeload.h"
#include "vltmodulekit/filers.h"

class AcDbSpline;
class AcGeNurbCurve3d;

class VLT_CFreeLineLoad : public VLT_CFreeLoad {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CFreeLineLoad);

  static constexpr Adesk::Int32 kCurrentVersion = 4;
  static constexpr int MAXFREELOADPNTNB = 63;

  VLT_CFreeLineLoad();
  ~VLT_CFreeLineLoad() override;

  long getLoadPntNb() const { return m_iLoadPntNb; }
  void setLoadPntNb(int count);
  // Indices outside the list are reported; getters answer the origin and 0.
  AcGePoint3d getLoadPnt(int index) const;
  double getLoadValue(int index) const;
  void setLoadValue(int index, double value);
  int getLoadIsPolygon() const { return m_bLoadIsPolygon; }
  void setLoadIsPolygon(int isPolygon);
  double getLineDistance4Hatch() const { return m_dLineDist4Hatch; }
  void setLineDistance4Hatch(double distance);
  using VLT_CFreeLoad::setColor;
  void setColor(int colourIndex);

  void copyPropertiesFrom(const VLT_CPLLoadBase* other) override;
  void info() const override {}
  int getIsUdl() const override { return m_bIsUDL; }
  std::vector<VLT_CLoadPnt> getLoadPntVec() const override { return m_vecLoadPnt; }
  void setIsUdl(int isUdl) override;
  void setLoadPntVec(const std::vector<VLT_CLoadPnt>& points) override;
  CString getLayerNamePrefix() const override { return L"L"; }
  LoadNature getLoadNature() const override { return kLineLoad; }
  virtual int veltExplodeEnabled() const { return 0; }

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CFreeLineLoad>& r);

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  Acad::ErrorStatus subGetClassID(GUID* clsid) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                      const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& points,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

 private:
  void check() const override;

  Adesk::Int32 m_iLoadPntNb = 0;
  std::vector<VLT_CLoadPnt> m_vecLoadPnt;
  Adesk::Int32 m_bIsUDL = 0;
  Adesk::Int32 m_bLoadIsPolygon = 0;
  double m_dLineDist4Hatch = 0.0;
  VLT_CBinaryChunk<Adesk::UInt8> m_reserve;
};

// The NURBS data of `source` into `target`; failing statuses are reported.
void vlt_copySplineData(const AcDbSpline& source, AcDbSpline& target);
void vlt_copySplineData(const AcGeNurbCurve3d& source, AcDbSpline& target);
