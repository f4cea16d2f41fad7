#pragma once
// The FE export sink that shows an export in the drawing: every item a
// closed light-weight polyline in model space of the working drawing, on
// one layer, coloured by kind (holes red, basic regions yellow, additional
// regions green, single bars cyan), in drawing units of the carpet plane.
#include "vltcarpet/feaoutput.h"

class VLT_CROLMAT_FEA_Drawing_Export : public VLT_CROLMAT_FEA_Output {
 public:
  VLT_CROLMAT_FEA_Drawing_Export(const CString& layer, const CString& steelMaterial, const CString& concreteMaterial,
                                 bool upperLayer, const AcGeVector2d& barDirection, const AcGeMatrix3d& transform);

  // Nothing to write ahead of the items.
  void writeHeader() {}

  void addHole(const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges) override;
  void addBoundary(double diameter, double spacing, double anchorage, const std::vector<AcGePoint2d>& points,
                   const std::vector<double>& bulges) override;
  void addArea(double diameter, double spacing, double anchorage, const std::vector<AcGePoint2d>& points,
               const std::vector<double>& bulges) override;
  void addSingleBar(double diameter, double width, double anchorage, const AcGePoint2d& start,
                    const AcGePoint2d& end, const AcGeVector2d& offset) override;

 private:
  void addPolyline(const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges, int color);

  CString m_strLayer;
};
