#pragma once
// The FE export sink that writes the reinforcement exchange file: a header,
// then one record per hole, region and single bar, in world coordinates.
// The stream is the caller's: opened before, closed after, never owned.
#include "vltcarpet/feaoutput.h"

#include <cstdio>

class VLT_CROLMAT_FEA_Mirvanto_Export : public VLT_CROLMAT_FEA_Output {
 public:
  VLT_CROLMAT_FEA_Mirvanto_Export(std::FILE* file, const CString& steelMaterial, const CString& concreteMaterial,
                                  bool upperLayer, const AcGeVector2d& barDirection, const AcGeMatrix3d& transform);
  ~VLT_CROLMAT_FEA_Mirvanto_Export() override { m_pFile = nullptr; }
  VLT_CROLMAT_FEA_Mirvanto_Export(const VLT_CROLMAT_FEA_Mirvanto_Export&) = delete;
  VLT_CROLMAT_FEA_Mirvanto_Export& operator=(const VLT_CROLMAT_FEA_Mirvanto_Export&) = delete;

  // Once, before the first item.
  void writeHeader();

  void addHole(const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges) override;
  void addBoundary(double diameter, double spacing, double anchorage, const std::vector<AcGePoint2d>& points,
                   const std::vector<double>& bulges) override;
  void addArea(double diameter, double spacing, double anchorage, const std::vector<AcGePoint2d>& points,
               const std::vector<double>& bulges) override;
  void addSingleBar(double diameter, double width, double anchorage, const AcGePoint2d& start,
                    const AcGePoint2d& end, const AcGeVector2d& offset) override;

 private:
  void writeRegion(const char* kind, double diameter, double spacing, double anchorage,
                   const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges);
  void writeCorners(const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges);
  void writeName(const CString& name);

  std::FILE* m_pFile;
};
