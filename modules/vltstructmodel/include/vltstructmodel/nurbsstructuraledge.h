#pragma once
// VLT_CNurbsStructuralEdge: a structural line over a free-form curve, a
// host curve entity that holds one NURBS curve and answers the host's curve
// queries from it. It draws nothing and carries no element data.
#include "db/dbcurve.h"
#include "ge/nurbcurve3d.h"
#include "vltbase/entity.h"

namespace vlt::kit {
template <class T>
class Record;
}  // namespace vlt::kit

class VLT_CNurbsStructuralEdge : public VLT_CEntity<AcDbCurve> {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CNurbsStructuralEdge);
  static constexpr const wchar_t* kDXFNAME = L"VLT_CNURBSSTRUCTURALEDGE";
  static constexpr Adesk::Int32 kVersion = 128;

  VLT_CNurbsStructuralEdge();
  explicit VLT_CNurbsStructuralEdge(const AcGeNurbCurve3d& curve);
  // Only the curve is copied (each entity keeps its own host state).
  VLT_CNurbsStructuralEdge(const VLT_CNurbsStructuralEdge& other);
  VLT_CNurbsStructuralEdge& operator=(const VLT_CNurbsStructuralEdge& other);
  ~VLT_CNurbsStructuralEdge() override;

  const AcGeNurbCurve3d& curve() const { return m_curve; }
  void setCurve(const AcGeNurbCurve3d& curve);

  // The queries at a point answer eInvalidInput (3) off the curve (the
  // global tolerance); getClosestPointTo with extend answers
  // eNotImplementedYet (1) and leaves the point.
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const override;
  Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const override;
  Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      Adesk::Boolean extend = false) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Record<VLT_CNurbsStructuralEdge>& r);

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override { return AcDbObject::subOpen(mode); }
  Acad::ErrorStatus subClose() override { return AcDbObject::subClose(); }

 private:
  struct CurveStep;
  AcGeNurbCurve3d m_curve;
};
