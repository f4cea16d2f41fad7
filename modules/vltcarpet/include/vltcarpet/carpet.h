#pragma once
// The carpet entity: a rolled reinforcement carpet with its definition
// (and area), basic and additional reinforcement layers, realised bars and
// positions. Its record, drawing and editing are built by the carpet-entity
// part of the module; here stand the module's one persistence version, the
// steel-area helpers with the carpet application's answers and their
// fallbacks, and the parts and values the layers rely on.
#include "db/dbentity.h"
#include "ge/arrays.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"
#include "vltcarpet/additionalreinforcement.h"
#include "vltcarpet/basicreinforcement.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltcarpet/minimalclass.h"
#include "vltcarpet/positionmanagement.h"

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class VLT_CROLMAT_FEA_Output;

class VLT_CROLMAT_Carpet : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_Carpet);
  VLT_CROLMAT_Carpet();
  ~VLT_CROLMAT_Carpet() override;
  VLT_CROLMAT_Carpet(const VLT_CROLMAT_Carpet&) = delete;
  VLT_CROLMAT_Carpet& operator=(const VLT_CROLMAT_Carpet&) = delete;

  // The persistence version every record of the carpet module writes.
  static int versionNumber() { return 50; }

  // Steel area (cm² per metre) of bars of `diameter` (mm) at `distance`
  // (m): the carpet application's answer, else d² π / 400 / distance (0,
  // reported, for a distance that is not positive).
  static double getAs(double diameter, double distance);
  // The bar distance of `diameter` for the required area `erfAs`: the
  // application's answer, else (d² π / 400) / erfAs (0, reported, for an
  // area that is not positive).
  static double distanceForErfAs(double erfAs, double diameter, bool flag);
  // The application's (diameter, distance) candidates for `erfAs` whose
  // diameter is exactly one of `diameters`, in the application's order;
  // empty without an application.
  static std::vector<std::pair<double, double>> distanceForErfAs(const std::vector<double>& diameters,
                                                                 double erfAs, bool automaticLaying);
  // Lets the application append a grip point; 0 without one.
  static int appendPointToArray(AcGePoint3dArray& points, const AcGePoint3d& point);

  // The carpet's parts.
  const VLT_CROLMAT_CarpetRealisation& getRealisation() const { return m_realisation; }
  VLT_CROLMAT_CarpetRealisation& getRealisation() { return m_realisation; }
  const VLT_CROLMAT_CarpetDefinition& getDefinition() const { return m_definition; }
  VLT_CROLMAT_CarpetDefinition& getDefinition() { return m_definition; }
  const VLT_CROLMAT_Area& getArea() const { return m_definition.getArea(); }
  VLT_CROLMAT_Area& getArea() { return m_definition.getArea(); }
  const VLT_CROLMAT_BasicReinforcement& getBasicReinforcement() const { return m_basic; }
  VLT_CROLMAT_BasicReinforcement& getBasicReinforcement() { return m_basic; }
  const VLT_CROLMAT_PositionManagement& getPositionManagement() const { return m_positions; }
  VLT_CROLMAT_PositionManagement& getPositionManagement() { return m_positions; }
  // The additional layers in the order they are filed.
  const std::vector<VLT_CROLMAT_AdditionalReinforcement*>& additionalReinforcementAreas() const {
    return m_additionalLayers;
  }
  // Appends a layer the carpet then owns and gives its carpet.
  void appendAdditionalReinforcement(VLT_CROLMAT_AdditionalReinforcement* layer);
  // The layer's place in the list; -1 when it is not the carpet's.
  int positionOf(const VLT_CROLMAT_AdditionalReinforcement* layer) const;

  bool isAutomaticLaying() const { return m_automaticLaying; }
  void setAutomaticLaying(bool automatic) { m_automaticLaying = automatic; }
  bool onLowerLayer() const { return m_onLowerLayer; }
  void setOnLowerLayer(bool lower) { m_onLowerLayer = lower; }
  // True for bars in the xsi direction, false for the eta direction.
  bool inXsiDirection() const { return m_inXsiDirection; }
  void setInXsiDirection(bool xsi) { m_inXsiDirection = xsi; }
  // Whether the holes and sub-areas still come from the area display entity.
  bool usesOldAreas() const { return m_usesOldAreas; }
  void setUsesOldAreas(bool old) { m_usesOldAreas = old; }
  // The carpet plane to world.
  const AcGeMatrix3d& getCoordSystem() const { return m_coordSystem; }
  void setCoordSystem(const AcGeMatrix3d& system) { m_coordSystem = system; }
  // The bases of the drawing markers of the area's sub-areas and holes.
  static int areaMarkers() { return 30000; }
  static int holeMarkers() { return 29000; }
  CString steelMaterial() const { return m_steelMaterial; }
  void setSteelMaterial(const CString& material) { m_steelMaterial = material; }
  double slabWidth() const { return m_slabWidth; }
  void setSlabWidth(double width) { m_slabWidth = width; }
  // The carpet's diameter lists: each entry a diameter and whether it is used.
  using DiameterList = std::vector<std::pair<double, bool>>;
  void setDiameterLists(const DiameterList& basic, const DiameterList& additional);
  // 0 basic, 1 additional: the used entries of the carpet's lists; 2: the
  // application's allowed diameters (empty without one).
  std::vector<double> allowedDiameters(int selector) const;
  // The smallest listed diameter not below 8 (within GL_EPS), capped at 28
  // (28 when the list holds none).
  static double basicReinforcementMinimalBarDiameter(const std::vector<double>& diameters);
  double basicReinforcementMinimalBarDiameter() const;
  // The settings' anchorage length of the diameter (in metres) for the
  // carpet's layer, area concrete, steel and slab width.
  double anchorageLength(double diameter) const;

  // The kind of an exported area group.
  enum ExportType { kExportBasic = 0, kExportAdditional = 1 };
  // Exports realised bars as reinforcement areas; with kind 1 the outline
  // turns the area into bars where needed.
  void exportFEAAreaFromBars(VLT_CROLMAT_FEA_Output& sink, const std::vector<const VLT_CROLMAT_SteelbarRealisation*>& bars,
                             double diameter, double distance, ExportType kind,
                             const std::vector<AcGePoint2d>& outline) const;
  // Exports the usable bars of a layer that other bars break into parts and
  // takes what it exports out of the still-to-export set.
  void exportFEABrokenAreaFromBars(VLT_CROLMAT_FEA_Output& sink, const std::set<std::uint32_t>& all,
                                   const std::set<std::uint32_t>& usable, VLT_CROLMAT_RealisedBarSet& stillToExport,
                                   double diameter, double distance, ExportType kind) const;
  // The additional layers' export variants in their pass order.
  void exportFEAAdditionalAreas(VLT_CROLMAT_FEA_Output& sink, VLT_CROLMAT_RealisedBarSet& stillToExport) const;

  // The area builders the carpet-entity part of the module builds: until
  // then each reports that it is missing and exports nothing. Tests put
  // their own in place.
  struct AreaBuilders {
    std::function<void(const VLT_CROLMAT_Carpet&, VLT_CROLMAT_FEA_Output&,
                       const std::vector<const VLT_CROLMAT_SteelbarRealisation*>&, double, double, ExportType,
                       const std::vector<AcGePoint2d>&)>
        areaFromBars;
    std::function<void(const VLT_CROLMAT_Carpet&, VLT_CROLMAT_FEA_Output&, const std::set<std::uint32_t>&,
                       const std::set<std::uint32_t>&, VLT_CROLMAT_RealisedBarSet&, double, double, ExportType)>
        brokenAreaFromBars;
  };
  static AreaBuilders& areaBuilders();

  VLT_CARPET_DECLARE_FILERS();

 private:
  VLT_CROLMAT_CarpetDefinition m_definition;
  VLT_CROLMAT_CarpetRealisation m_realisation;
  VLT_CROLMAT_BasicReinforcement m_basic;
  VLT_CROLMAT_PositionManagement m_positions;
  std::vector<VLT_CROLMAT_AdditionalReinforcement*> m_additionalLayers;
  bool m_automaticLaying = false;
  bool m_onLowerLayer = false;
  bool m_inXsiDirection = true;
  bool m_usesOldAreas = false;
  AcGeMatrix3d m_coordSystem;
  CString m_steelMaterial;
  double m_slabWidth = 0.0;
  DiameterList m_basicDiameters;
  DiameterList m_additionalDiameters;
};
