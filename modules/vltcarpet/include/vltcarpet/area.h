#pragma once
// The carpet area: the polygonal region a carpet covers, with its typed
// sub-areas. Here stand the outline, the sub-areas and the queries the
// reinforcement layers ask (exclusive sub-areas, containment, outlines, the
// FE boundary); the carpet-area part of the module completes the class.
#include "ge/point2d.h"
#include "mfc/cstring.h"
#include "vltcarpet/subentity.h"

#include <list>
#include <vector>

class VLT_CROLMAT_Area : public VLT_CSubEntity {
 public:
  // A vertex of an outline: the bulge and staggering length of the edge
  // that starts there.
  struct ControlPoint {
    AcGePoint2d m_pt;
    double m_dBulge = 0.0;
    double m_dStaggeringLength = 0.0;
  };

  enum AreaType { kErfAs = 0, kCreatedByFE = 1, kTypeB = 2, kInbetween = 3 };

  // One typed sub-area.
  struct ReinforcementArea {
    std::vector<ControlPoint> m_vecOfPoints;
    double m_dErfAsUpperXsi = 0.0;
    double m_dErfAsUpperEta = 0.0;
    double m_dErfAsLowerXsi = 0.0;
    double m_dErfAsLowerEta = 0.0;
    unsigned long m_ulUserData = 0;
    AreaType m_eType = kErfAs;
    double m_dAddParam1 = 0.0;
    double m_dAddParam2 = 0.0;
    int m_nAddCount = 0;
    bool m_bUpperLayer = false;
    bool m_bXsiDirection = false;
    bool m_bAnchorage = false;
    bool m_bExclusive = false;
  };

  VLT_CROLMAT_Area() = default;
  explicit VLT_CROLMAT_Area(const CString& concreteMaterial) : m_strConcreteMaterial(concreteMaterial) {}
  VLT_CROLMAT_Area(const VLT_CROLMAT_Area&) = default;
  VLT_CROLMAT_Area& operator=(const VLT_CROLMAT_Area&) = default;
  ~VLT_CROLMAT_Area() override = default;

  // Whether the sub-area of that descriptor replaces the other bars there.
  bool isExclusive(int descriptor) const;
  void changeExclusive(int descriptor, bool exclusive) const;
  // Whether sub-area `inner` lies within sub-area `outer`.
  bool isContained(int inner, int outer) const;
  // The vertices of the sub-area's outline.
  std::vector<AcGePoint2d> getAreaPoints(int descriptor) const;
  // The area's outline for the FE export, one bulge per point.
  void getFEABoundary(std::vector<AcGePoint2d>& points, std::vector<double>& bulges) const;
  // The concrete material of the area's slab.
  CString concreteMaterial() const { return m_strConcreteMaterial; }
  void setConcreteMaterial(const CString& material) { m_strConcreteMaterial = material; }

 protected:
  CString m_strConcreteMaterial;
  std::vector<ControlPoint> m_vecOfBoundary;
  mutable std::list<ReinforcementArea> m_lstOfAreas;

 private:
  const ReinforcementArea* subArea(int descriptor) const;
};
