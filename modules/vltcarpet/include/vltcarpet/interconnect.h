#pragma once
// One belt (interconnect) of a carpet: a straight piece across the bars
// between two points of the carpet's plane, on the line of one belt
// position. Belts are drawn shifted by the definition's visual bar offset
// and measured where they lie.
#include "ge/point2d.h"
#include "vltcarpet/subentity.h"

#include <cstddef>

class VLT_CROLMAT_Interconnect : public VLT_CSubEntity {
 public:
  VLT_CROLMAT_Interconnect() = default;
  VLT_CROLMAT_Interconnect(const AcGePoint2d& a, const AcGePoint2d& b) : m_startPoint(a), m_endPoint(b) {}
  VLT_CROLMAT_Interconnect(const VLT_CROLMAT_Interconnect&) = default;
  VLT_CROLMAT_Interconnect& operator=(const VLT_CROLMAT_Interconnect&) = default;
  ~VLT_CROLMAT_Interconnect() override = default;

  double length() const { return m_startPoint.distanceTo(m_endPoint); }
  void getPoints(AcGePoint2d& a, AcGePoint2d& b) const {
    a = m_startPoint;
    b = m_endPoint;
  }
  // Negates the x coordinates of both points.
  void mirrorXDirections();

  // A two-point polyline shifted by the owning definition's visual bar
  // offset; true when the host stopped the drawing while dragging.
  bool worldDraw(AcGiViewportDraw* draw, bool flag, double scale, const VLT_CROLMAT_PaperSpaceDefinition::Def& plan,
                 double value) override;
  // Both points (unshifted) through the matrix.
  void getGeomExtents(AcDbExtents& extents, const AcGeMatrix3d& matrix,
                      const VLT_CROLMAT_PaperSpaceDefinition::Def& plan, double value) const override;

  // Both points through the geometry library's filing; the version is not
  // looked at.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Fields<VLT_CROLMAT_Interconnect>& f);

 private:
  static void* operator new[](std::size_t) = delete;
  static void operator delete[](void*) = delete;

  AcGePoint2d m_startPoint;
  AcGePoint2d m_endPoint;
};
