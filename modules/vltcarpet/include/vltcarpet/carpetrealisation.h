#pragma once
// The layout of a carpet's realised bars: slots of the realisation's grid,
// each holding the indices of the realised bars in it, and the realised
// bars, each joining the steel bars of the layers that lie there. Here
// stand the services the steel bars, layers and callback interface rely on;
// the realisation part of the module completes the classes.
#include "ge/point2d.h"
#include "vltcarpet/refcount.h"
#include "vltcarpet/steelbar.h"
#include "vltcarpet/subentity.h"

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

class VLT_CROLMAT_FEA_Output;
class VLT_CROLMAT_Reinforcement;

class VLT_CROLMAT_SteelbarRealisation {
 public:
  VLT_CROLMAT_SteelbarRealisation() = default;
  VLT_CROLMAT_SteelbarRealisation(double diameter, const AcGePoint2d& start, const AcGePoint2d& end)
      : m_diameter(diameter), m_anchorageStart(start), m_anchorageEnd(end) {}

  // The realised bar's index in its realisation.
  std::uint32_t index() const { return m_index; }
  // Whether the realised bar holds a pointer to that bar.
  bool contains(const VLT_CROLMAT_Steelbar* bar) const;
  // Appends a copy of the pointer to the bars joined here.
  void reconnect(const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>& bar) { m_containedBars.push_back(bar); }
  // The layers owning the joined bars, one entry a bar.
  std::vector<VLT_CROLMAT_Reinforcement*> owners() const;
  bool containsBasicBars() const;
  // Exactly one joined bar, of the basic layer.
  bool isBasicBar() const;
  // The stored diameter; none stored (negative): the smallest allowed
  // diameter of its kind of bars (basic or additional).
  double diameter() const;
  void setDiameter(double diameter) { m_diameter = diameter; }
  void pointsAnchorage(AcGePoint2d& start, AcGePoint2d& end) const {
    start = m_anchorageStart;
    end = m_anchorageEnd;
  }
  const std::vector<VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>>& containedBars() const { return m_containedBars; }

  // Orders realised bars by their index.
  struct ByIndex {
    bool operator()(const VLT_CROLMAT_SteelbarRealisation* a, const VLT_CROLMAT_SteelbarRealisation* b) const {
      return a->index() < b->index();
    }
  };

 private:
  friend class VLT_CROLMAT_CarpetRealisation;
  std::uint32_t m_index = 0;
  double m_diameter = -1.0;
  AcGePoint2d m_anchorageStart;
  AcGePoint2d m_anchorageEnd;
  std::vector<VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>> m_containedBars;
  VLT_CROLMAT_Carpet* m_carpet = nullptr;
};

// The realised bars still to export, in the order of their index.
using VLT_CROLMAT_RealisedBarSet = std::set<const VLT_CROLMAT_SteelbarRealisation*, VLT_CROLMAT_SteelbarRealisation::ByIndex>;

class VLT_CROLMAT_CarpetRealisation : public VLT_CSubEntity {
 public:
  VLT_CROLMAT_CarpetRealisation() = default;
  VLT_CROLMAT_CarpetRealisation(const VLT_CROLMAT_CarpetRealisation&) = default;
  VLT_CROLMAT_CarpetRealisation& operator=(const VLT_CROLMAT_CarpetRealisation&) = default;
  ~VLT_CROLMAT_CarpetRealisation() override = default;

  void setCarpet(VLT_CROLMAT_Carpet* carpet) override;

  // The slot width (m).
  double grid() const { return m_grid; }
  void setGrid(double grid) { m_grid = grid; }
  // Per slot, the indices of the realised bars in it.
  const std::vector<std::vector<std::uint32_t>>& getRawLayout() const { return m_rawLayout; }
  void setRawLayout(const std::vector<std::vector<std::uint32_t>>& layout) { m_rawLayout = layout; }
  std::uint32_t numberOfBars() const { return static_cast<std::uint32_t>(m_bars.size()); }
  // The realised bar of that index; throws the integer 1 for an index that
  // is not below the number of realised bars.
  const VLT_CROLMAT_SteelbarRealisation& getBar(std::uint32_t index) const;
  // Appends a realised bar (its index is its place); returns the index.
  std::uint32_t appendBar(const VLT_CROLMAT_SteelbarRealisation& bar);
  // Hands the bar to the realised bar of that index; false when there is none.
  bool reconnectBar(std::uint32_t descriptor, const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>& bar);
  // The realised bar's diameter as the carpet application chooses it; the
  // proposed one without an application.
  double changeDiameter(std::uint32_t index, double diameter);

  // Whether the gaps to the neighbouring slots suit the realised bar.
  bool isGapBetweenBarsOk(std::uint32_t descriptor) const;
  // The layers available for a bar between the two points.
  std::vector<VLT_CROLMAT_Reinforcement*> getAvailReinforcement(const AcGePoint2d& p1, const AcGePoint2d& p2) const;
  // Sends every realised bar left in the set to the sink as a single bar.
  void exportFEASingleBars(VLT_CROLMAT_FEA_Output& sink, VLT_CROLMAT_RealisedBarSet& stillToExport) const;

  // What the carpet and its definition ask of the realisation. Until the
  // realisation part of the module completes them they answer as a
  // realisation without bars does: every marker outside the range, the
  // crossings those of the area with its holes, the edges kept, no orphans.
  static int barMarkers() { return 100; }
  double diameterOfBar(int marker) const;
  void getBarParameters(int marker, double& diameter, double& length) const;
  void describeDefect(int marker) const;
  void deleteBar(int marker);
  // The slots reversed (the carpet turns its definition at the same time).
  void swapRollDirection();
  void mirrorXDirections();
  // The definition's origin moved by `offset`: the slots it passed go.
  void startOfCarpetChanged(const AcGeVector2d& offset);
  void calculateBarEdges(double& first, double& last) const;
  // The distance of the last slot from the definition line.
  double getRealCarpetLength() const;
  // The crossings of the line as distances from the first one along the
  // line's unit direction, ascending.
  void getIntersectionPoints(const AcGeLinearEnt2d& line, AcGePoint2d& origin, AcGeVector2d& direction,
                             std::vector<double>& parameters) const;
  void checkOwners(const std::set<const VLT_CROLMAT_Reinforcement*>& layers,
                   const std::set<const VLT_CROLMAT_Steelbar*>& bars) const;
  // The realised bars that hold no steel bar, each reported as an error
  // (the one answer complete already).
  Acad::ErrorStatus auditOrphanedBars(std::set<VLT_CROLMAT_SteelbarRealisation*>& orphans, AcDbAuditInfo* info);
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  // Bars, layout and positions cleared.
  void resetRealisation();

  // The bar-placement services the realisation part of the module builds:
  // until then each reports that it is missing and answers neutrally
  // (gaps acceptable, no layer available, nothing exported). Tests put
  // their own in place.
  struct PlacementServices {
    std::function<bool(const VLT_CROLMAT_CarpetRealisation&, std::uint32_t)> gapOk;
    std::function<std::vector<VLT_CROLMAT_Reinforcement*>(const VLT_CROLMAT_CarpetRealisation&, const AcGePoint2d&,
                                                          const AcGePoint2d&)>
        availReinforcement;
    std::function<void(const VLT_CROLMAT_CarpetRealisation&, VLT_CROLMAT_FEA_Output&, VLT_CROLMAT_RealisedBarSet&)>
        singleBars;
  };
  static PlacementServices& placementServices();

 private:
  double m_grid = 0.0;
  std::vector<std::vector<std::uint32_t>> m_rawLayout;
  std::vector<VLT_CROLMAT_SteelbarRealisation> m_bars;
};
