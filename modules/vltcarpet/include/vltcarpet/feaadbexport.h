#pragma once
// The FE export sink that keeps an export in memory as regions of the
// carpet plane and answers, for a world point, the steel areas, diameters
// and bar directions that apply there.
#include "ge/compositecurve2d.h"
#include "vltcarpet/feaoutput.h"

#include <vector>

class VLT_CROLMAT_FEA_ADB_Export : public VLT_CROLMAT_FEA_Output {
 public:
  // One closed region: its laying (0 for a hole), boundary and extents.
  struct RegionRecord {
    RegionRecord(double diameter, double distance, const std::vector<AcGePoint2d>& points,
                 const std::vector<double>& bulges);
    // Inside or on the boundary.
    bool containsPoint(const AcGePoint2d& point) const;

    double m_dDiameter = 0.0;
    double m_dDistance = 0.0;
    AcGeCompositeCurve2d m_curve;
    double m_ptMin[2] = {0.0, 0.0};
    double m_ptMax[2] = {0.0, 0.0};
  };

  VLT_CROLMAT_FEA_ADB_Export(const CString& steelMaterial, const CString& concreteMaterial, bool upperLayer,
                             const AcGeVector2d& barDirection, const AcGeMatrix3d& transform);

  void addHole(const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges) override;
  void addBoundary(double diameter, double spacing, double anchorage, const std::vector<AcGePoint2d>& points,
                   const std::vector<double>& bulges) override;
  void addArea(double diameter, double spacing, double anchorage, const std::vector<AcGePoint2d>& points,
               const std::vector<double>& bulges) override;
  // Kept with the additional regions, as the strip's rectangle.
  void addSingleBar(double diameter, double width, double anchorage, const AcGePoint2d& start,
                    const AcGePoint2d& end, const AcGeVector2d& offset) override;

  // Appends, for every basic region and then every additional one that
  // holds the point, its steel area (cm² per metre), diameter and the
  // world bar direction; nothing for a point in a hole.
  void getAsAtPt(const AcGePoint3d& worldPoint, std::vector<double>& steelAreas, std::vector<double>& diameters,
                 std::vector<AcGeVector3d>& directions) const;

  const std::vector<RegionRecord>& boundaryRegions() const { return m_vecBoundaryRegions; }
  const std::vector<RegionRecord>& holeRegions() const { return m_vecHoleRegions; }
  const std::vector<RegionRecord>& areaRegions() const { return m_vecAreaRegions; }

 private:
  std::vector<RegionRecord> m_vecBoundaryRegions;
  std::vector<RegionRecord> m_vecHoleRegions;
  std::vector<RegionRecord> m_vecAreaRegions;
  AcGeMatrix3d m_matInverse;
};
