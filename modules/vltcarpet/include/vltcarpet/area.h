#pragma once
// The carpet area: the polygonal region in the plane of a slab that the
// carpets of one carpet definition cover. It holds the closed outline with
// bulged edges, the holes, the typed sub-areas with their own reinforcement
// demands, the basic reinforcement's required steel areas and laying
// parameters per layer and direction, the starting edge of the laying and
// the references to the objects it comes from and is shown by. It is a part
// of a carpet, embedded by value in its owners and filed inside their
// records with the owner's version.
#include "db/dbid.h"
#include "ge/line2d.h"
#include "ge/point2d.h"
#include "mfc/cstring.h"
#include "vltcarpet/subentity.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <vector>

class VLT_CROLMAT_FEA_Output;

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
    std::uint32_t m_ulUserData = 0;
    AreaType m_eType = kErfAs;
    double m_dAddParam1 = 0.0;
    double m_dAddParam2 = 0.0;
    int m_nAddCount = 0;
    bool m_bUpperLayer = false;
    bool m_bXsiDirection = false;
    bool m_bAnchorage = false;
    bool m_bExclusive = false;
  };

  // The rectangle a text occupies, to keep texts apart.
  struct TextArea {
    TextArea() = default;
    TextArea(double minX, double maxX, double minY, double maxY)
        : m_dMinX(minX), m_dMaxX(maxX), m_dMinY(minY), m_dMaxY(maxY) {}
    // Rectangles that overlap or touch collide.
    bool collidesWith(const TextArea& other) const;
    double m_dMinX = 0.0;
    double m_dMaxX = 0.0;
    double m_dMinY = 0.0;
    double m_dMaxY = 0.0;
  };

  VLT_CROLMAT_Area() : VLT_CROLMAT_Area(CString()) {}
  explicit VLT_CROLMAT_Area(const CString& concreteMaterial, const AcDbObjectId& areaSpec = AcDbObjectId::kNull)
      : m_strConcreteMaterial(concreteMaterial), m_idAreaSpec(areaSpec) {}
  VLT_CROLMAT_Area(const VLT_CROLMAT_Area&) = default;
  VLT_CROLMAT_Area& operator=(const VLT_CROLMAT_Area&) = default;
  ~VLT_CROLMAT_Area() override = default;

  // The fields inside the owner's record, read with the owner's version.
  // The binary reader goes on after a failed item; a DXF item not under its
  // writer's code ends the read with status 52.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  AcGeLine2d getStartingEdge() const { return m_lineStartingEdge; }
  void setStartingEdge(const AcGeLine2d& edge) { m_lineStartingEdge = edge; }
  AcDbObjectId areaSpecId() const { return m_idAreaSpec; }
  AcDbObjectId getBaseAreaObject() const { return m_idBaseAreaObject; }
  // An owned area asks its carpet to be open for write first.
  void setBaseAreaObject(const AcDbObjectId& id);
  void setBasicErfAs(bool lower, bool xsi, double value);
  bool useOwnFEArea() const { return m_bUseOwnFEArea; }
  void setConcreteMaterial(const CString& material) { m_strConcreteMaterial = material; }
  // The concrete material of the area's slab.
  CString concreteMaterial() const { return m_strConcreteMaterial; }

  // The flags of the sub-area at a position; a position outside the list
  // changes nothing and answers false, with a report.
  void changeAnchorage(int position, bool anchorage) const;
  bool containsAnchorage(int position) const;
  void changeExclusive(int position, bool exclusive) const;
  bool isExclusive(int position) const;

  // Negates x of every vertex of the outline, the holes and the sub-areas.
  void mirrorXDirections();

  // Whether sub-area `inner` lies within sub-area `outer`.
  bool isContained(int inner, int outer) const;
  // The vertices of the sub-area's outline.
  std::vector<AcGePoint2d> getAreaPoints(int position) const;
  // The area's outline for the FE export, one bulge per point.
  void getFEABoundary(std::vector<AcGePoint2d>& points, std::vector<double>& bulges) const;
  // Every hole to the sink's addHole, in the area's order.
  void exportFEAHoles(VLT_CROLMAT_FEA_Output& sink) const;

  std::size_t numberOfSubAreas() const { return m_lstOfAreas.size(); }
  std::size_t numberOfHoles() const { return m_lstOfHoles.size(); }

 protected:
  // The sub-area at a position; null, reported, outside the list.
  ReinforcementArea* subArea(int position) const;

  AcGeLine2d m_lineStartingEdge;
  AcDbObjectId m_idBoundaryLinetype;
  AcDbObjectId m_idAreaLinetype;
  AcDbObjectId m_idHoleLinetype;
  CString m_strConcreteMaterial;
  bool m_bLegacySubAreas = true;
  std::vector<ControlPoint> m_vecOfBoundary;
  double m_dBasicErfAsUpperXsi = 0.0;
  double m_dBasicErfAsUpperEta = 0.0;
  double m_dBasicErfAsLowerXsi = 0.0;
  double m_dBasicErfAsLowerEta = 0.0;
  double m_dBasicDiamUpperXsi = 0.0;
  double m_dBasicDistUpperXsi = 0.0;
  double m_dBasicDiamUpperEta = 0.0;
  double m_dBasicDistUpperEta = 0.0;
  double m_dBasicDiamLowerXsi = 0.0;
  double m_dBasicDistLowerXsi = 0.0;
  double m_dBasicDiamLowerEta = 0.0;
  double m_dBasicDistLowerEta = 0.0;
  bool m_bUseOwnFEArea = false;
  mutable std::list<ReinforcementArea> m_lstOfAreas;
  std::list<std::vector<ControlPoint>> m_lstOfHoles;
  AcDbObjectId m_idAreaSpec;
  AcDbObjectId m_idBaseAreaObject;
  std::uint32_t m_ulHoleChangeStamp = 0;
  std::uint32_t m_ulReinfAreaChangeStamp = 0;

 private:
  // Areas are never allocated as arrays.
  static void* operator new[](std::size_t) = delete;
  static void operator delete[](void*) = delete;

  template <class Items, class Filer>
  void readFields(Items& in, Filer* filer, int version);
  template <class Items>
  void writeFields(Items& out) const;
};
