#pragma once
// The carpet entity: a rolled reinforcement carpet with its definition
// (and area and name), basic, additional and manual reinforcement layers,
// realised bars and positions. Here stand its parts, its queries of names,
// geometry, bars and reinforcement parameters with the carpet
// application's answers and their fallbacks, the plan filter, copying,
// erasing and the audit. Its record, drawing and editing are built by
// later parts of the module.
#include "db/dbentity.h"
#include "ge/arrays.h"
#include "ge/line2d.h"
#include "ge/matrix3d.h"
#include "ge/plane.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltcarpet/additionalreinforcement.h"
#include "vltcarpet/basicreinforcement.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltmodulekit/filers.h"
#include "vltcarpet/paperspacedefinition.h"
#include "vltcarpet/positionmanagement.h"
#include "vltcarpet/reinforcement.h"

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class VLT_CROLMAT_FEA_ADB_Export;
class VLT_CROLMAT_FEA_Output;
namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CROLMAT_Carpet : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_Carpet);
  VLT_CROLMAT_Carpet();
  ~VLT_CROLMAT_Carpet() override;
  VLT_CROLMAT_Carpet& operator=(const VLT_CROLMAT_Carpet&) = delete;
  // A copy of the carpet with its layers of every kind, its manual layer,
  // lists and flags; it remembers its source's id.
  AcRxObject* clone() const override;

  // The persistence version every record of the carpet module writes.
  static int versionNumber() { return 50; }
  // The end marker of the carpet's record.
  static constexpr std::uint32_t ms_rEvezOdade = 0xF1395AA5u;
  // The bases of the drawing markers of the realised bars, the area's
  // holes and its other parts.
  static int barMarkers() { return 100; }
  // The carpet settings of the carpet's drawing (the working one while it
  // has none).
  VLT_CROLMAT_Properties& getProperties() const;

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

  // Names, through the definition's carpet name (empty and 0 without one).
  CString fullName() const;
  CString elementName() const;
  void changeElementName(const CString& name);
  bool isForSameElement(const VLT_CROLMAT_Carpet* other) const;
  int carpetNumber() const;
  void setCarpetNumber(int number);

  // Geometry in world coordinates.
  AcGeVector3d definitionDirection() const;
  AcGeVector3d rollDirection() const;
  // Through the start point, the bars' direction first, the roll direction
  // second.
  AcGePlane getCarpetPlane() const;
  void getCarpetDefinition(AcGePoint3d& start, AcGeVector3d& definitionDir, AcGeVector3d& rollDir, double& leftEdge,
                           double& rightEdge, double& carpetLength, double& zero) const;
  // The point moved across the bars onto the nearest slot line.
  AcGePoint3d nearestPointInGrid(const AcGePoint3d& point) const;

  // Bars by their drawing marker (barMarkers() + index).
  double diameterOfBar(int marker) const;
  void describeDefect(int marker) const;
  void getBarParameters(int marker, double& diameter, double& length) const;
  // Both mark the carpet as changed by hand and repaint its steel lists.
  double changeDiameter(int marker, double diameter);
  void deleteBar(int marker);
  void swapRollDirection();
  void readjustEdgesAndBeltsToBars();
  void checkDescriptors(unsigned mask) const;
  void checkOwners() const;

  // Reinforcement parameters; the point is not used.
  double anchorageLength(double diameter, const AcGePoint2d& point) const;
  double overlapLength(double diameter) const;
  double overlapLength(double diameter, const AcGePoint2d& point) const;
  void getBasicLayingParameters(double& first, double& second) const;
  double getMaxErfAs() const;

  // Whether a plan shows the carpet; an automatically laid carpet turns the
  // record into a check plan.
  bool showMe(VLT_CROLMAT_PaperSpaceDefinition::Def& def) const;
  bool showMe(const AcDbObjectId& viewport, VLT_CROLMAT_PaperSpaceDefinition::Def& def) const;
  void addSteellist(const AcDbObjectId& id) { m_steelLists.insert(id); }
  const std::set<AcDbObjectId>& steelLists() const { return m_steelLists; }

  // Display and editing, per viewport (the application's current one
  // outside drawing) under the viewport's plan record: the parts draw,
  // measure and offer grips and stretch points in a fixed order, their
  // indices counted on across the parts.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  // The proxy graphics: the drawing of a view without a layout viewport,
  // its texts sized for the first plan viewport that shows the carpet.
  void saveAs(AcGiWorldDraw* draw, AcDb::SaveType saveType) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // The extents under a given plan record and scale; the centre and size of
  // them (a production plan measured in the carpet's own axes).
  void getGeomExtentsForViewport(AcDbExtents& extents, const VLT_CROLMAT_PaperSpaceDefinition::Def& def,
                                 double viewportScale, bool withLabels) const;
  void getGeomExtentsForViewport(AcGePoint3d& centre, double& width, double& height,
                                 const VLT_CROLMAT_PaperSpaceDefinition::Def& def, double viewportScale,
                                 bool withLabels) const;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  // Moves the frame; a carpet linked to an FE object asks the application
  // first and warns unless it confirms.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // With the area's outline.
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisMarker, Adesk::GsMarker otherMarker) const override;
  using AcDbEntity::subIntersectWith;
  // The realised bars are the edges 100 + descriptor.
  Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker marker,
                                                const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform,
                                                int& numPaths, AcDbFullSubentPath*& paths, int numInserts,
                                                AcDbObjectId* entAndInsertStack) const override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                AcArray<Adesk::GsMarker>& markers) const override;
  AcDbEntity* subSubentPtr(const AcDbFullSubentPath& path) const override;
  // No snap points; a carpet is not exploded (2).
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pickPoint,
                                      const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform,
                                      AcGePoint3dArray& points, AcDbIntArray& geomIds) const override;
  using AcDbEntity::subGetOsnapPoints;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  void subList() const override;

  // Erasing withdraws the carpet's positions, un-erasing registers them.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  // Carpets take no part in deep cloning.
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus subGetClassID(GUID* id) const override;
  // Mends a mirror-inverted frame, audits the parts once each, refits the
  // edges and turns orphaned realised bars into bars of the manual layer.
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;

  // The carpet's parts.
  const VLT_CROLMAT_CarpetRealisation& getRealisation() const { return m_realisation; }
  VLT_CROLMAT_CarpetRealisation& getRealisation() { return m_realisation; }
  const VLT_CROLMAT_CarpetDefinition& getDefinition() const { return m_definition; }
  VLT_CROLMAT_CarpetDefinition& getDefinition() { return m_definition; }
  const VLT_CROLMAT_Area& getArea() const { return m_definition.getArea(); }
  VLT_CROLMAT_Area& getArea() { return m_definition.getArea(); }
  const VLT_CROLMAT_BasicReinforcement& getBasicReinforcement() const { return m_basic; }
  VLT_CROLMAT_BasicReinforcement& getBasicReinforcement() { return m_basic; }
  // The realisation's position list.
  const VLT_CROLMAT_PositionManagement& getPositionManagement() const { return m_realisation.getPositionManagement(); }
  VLT_CROLMAT_PositionManagement& getPositionManagement() { return m_realisation.getPositionManagement(); }
  // The additional layers in the order they are filed.
  const std::vector<VLT_CROLMAT_AdditionalReinforcement*>& additionalReinforcementAreas() const {
    return m_additionalLayers;
  }
  // Appends a layer the carpet then owns and gives its carpet.
  void appendAdditionalReinforcement(VLT_CROLMAT_AdditionalReinforcement* layer);
  // The layer's place in the list; -1 when it is not the carpet's.
  int positionOf(const VLT_CROLMAT_AdditionalReinforcement* layer) const;

  const VLT_CROLMAT_ManualReinforcement& getManualReinforcement() const { return m_manual; }
  VLT_CROLMAT_ManualReinforcement& getManualReinforcement() { return m_manual; }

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
  CString BSteelMaterial() const { return m_BSteelMaterial; }
  void setBSteelMaterial(const CString& material) { m_BSteelMaterial = material; }
  bool ignoreExistingReinf() const;
  void ignoreExistingReinf(bool ignore);
  bool ignoreMandatoryEdges() const;
  void ignoreMandatoryEdges(bool ignore);
  void percentInBasicReinforcement(double percent) { m_percentInBasicReinforcement = percent; }
  double percentInBasicReinforcement() const { return m_percentInBasicReinforcement; }
  bool hasManualChanges() const { return m_hasManualChanges; }
  void madeManualChange();
  // False for an automatically laid carpet, else unless the settings lay no belts.
  bool hasBelts() const;
  // Whether the basic layer lays no bars.
  bool noBasicLaying() const;
  // The source's id for a copy (null otherwise).
  AcDbObjectId copiedFromId() const { return m_copiedFromId; }
  using LengthList = std::vector<std::pair<double, double>>;
  void setBlockingLengths(const LengthList& basic, const LengthList& additional) {
    m_blockingLengthsBasic = basic;
    m_blockingLengthsAdditional = additional;
  }
  const LengthList& blockingLengthsBasic() const { return m_blockingLengthsBasic; }
  const LengthList& blockingLengthsAdditional() const { return m_blockingLengthsAdditional; }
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
  // Exports a group of realised bars as one region: merged where bars lie
  // on one line, its outline simplified; with kind 1 stretched to the
  // sides of a four-cornered outline. One bar, or bars all on one line, go
  // out as a single bar.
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

  // The whole export into `sink`: the area's holes, the basic layer's
  // regions, the additional layers' and every bar left as a single bar.
  void exportFEA(VLT_CROLMAT_FEA_Output& sink) const;
  // That export kept in memory, for queries at points.
  std::unique_ptr<VLT_CROLMAT_FEA_ADB_Export> exportADB() const;

  // Writes the machine control file of the production plant at `path`:
  // after the questions on invalid bars, width and weight, the header, the
  // addresses, the element and carpet data, then the bar records. False
  // when the user declines or the file cannot be written.
  bool writeMachineControlFile(const CString& path) const;

  // The carpet's record: its frame and flags, the realisation's, the basic
  // layer's and the definition's records, the additional layers with their
  // kinds, the manual layer, materials, slab width, lists and flags, a
  // reserved byte; the binary form ends with the end marker. A file read
  // warns once per drawing of mirror-inverted carpets, registers the carpet
  // with the settings and hands an automatically laid carpet's positions
  // to the detailing module; every read keeps the next free carpet numbers.
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CROLMAT_Carpet>& record);
  // Sets the entry of the carpet's element in the next free carpet numbers
  // of its drawing.
  void setNextFreeCarpetNumber(int number);
  // That entry for the carpet's element (of `db`'s table when given); 0
  // while the element has none.
  unsigned long nextFreeCarpetNumber(AcDbDatabase* db = nullptr) const;

 private:
  // The copy behind clone.
  VLT_CROLMAT_Carpet(const VLT_CROLMAT_Carpet& source);

  struct Filing;
  // The matrix the parts work under for the plan: the carpet's own, or for
  // a production plan the drawing scale at the origin (an upside-down
  // carpet turned for drawing, mirrored for measuring).
  AcGeMatrix3d planMatrix(const VLT_CROLMAT_PaperSpaceDefinition::Def& def, bool forDrawing) const;
  // The plan matrix (measuring) and viewport scale of the application's
  // current viewport; whether its plan shows the carpet.
  bool currentPlan(AcGeMatrix3d& matrix, double& viewportScale) const;
  // The viewport draw; `unviewedScale` sizes the texts where the draw has
  // no layout viewport.
  void drawPlans(AcGiViewportDraw* draw, double unviewedScale);
  void collectExtents(AcDbExtents& extents, const AcGeMatrix3d& matrix, const VLT_CROLMAT_PaperSpaceDefinition::Def& def,
                      double viewportScale, bool withLabels) const;
  // The next free carpet number per element name of the carpet's drawing
  // (of `db` when given).
  std::map<CString, unsigned long>& getCarpetNumbers(AcDbDatabase* db = nullptr) const;
  // Records a graphics change on every steel list showing the carpet.
  void repaintSteellists();
  // Gives every part this carpet.
  void ownParts();
  // The segments that stretch a region of bars along `direction` to the
  // two sides of a four-cornered area running along them.
  void exportFEATurnAreaIntoBars(const std::vector<AcGePoint2d>& areaPolygon, const AcGeVector2d& direction,
                                 const std::vector<AcGeLineSeg2d>& bars, std::vector<AcGeLineSeg2d>& added) const;

  VLT_CROLMAT_CarpetDefinition m_definition;
  VLT_CROLMAT_CarpetRealisation m_realisation;
  VLT_CROLMAT_BasicReinforcement m_basic;
  std::vector<VLT_CROLMAT_AdditionalReinforcement*> m_additionalLayers;
  VLT_CROLMAT_ManualReinforcement m_manual;
  bool m_automaticLaying = false;
  bool m_onLowerLayer = false;
  bool m_inXsiDirection = false;
  bool m_usesOldAreas = false;
  AcGeMatrix3d m_coordSystem;
  CString m_steelMaterial;
  CString m_BSteelMaterial;
  // The value records older than the slab width held.
  double m_slabWidth = 0.2;
  DiameterList m_basicDiameters;
  DiameterList m_additionalDiameters;
  LengthList m_blockingLengthsBasic;
  LengthList m_blockingLengthsAdditional;
  bool m_ignoreMandatoryEdges = false;
  double m_percentInBasicReinforcement = 0.0;
  bool m_hasManualChanges = false;
  bool m_ignoreExistingReinf = true;
  AcDbObjectId m_copiedFromId;
  VLT_CBinaryChunk<char> m_reserved;
  std::set<AcDbObjectId> m_steelLists;
};
