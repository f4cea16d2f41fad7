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
#include "ge/compositecurve2d.h"
#include "ge/line2d.h"
#include "ge/point2d.h"
#include "mfc/cstring.h"
#include "vltcarpet/subentity.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <deque>
#include <memory>
#include <stack>
#include <string>
#include <vector>

class AcDbDatabase;
class AcDbExtents;
class AcDbPolyline;
class AcGiCommonDraw;
class AcGeCircArc2d;
class AcGeCurveCurveInt2d;
class AcGeEntity2d;
class AcGeMatrix2d;
class AcGeMatrix3d;
class VLT_CReinfAreaObject;
class VLT_CROLMAT_AreaSpec;
class VLT_CROLMAT_FEA_Output;

class VLT_CROLMAT_Area : public VLT_CSubEntity {
 public:
  // A vertex of an outline: the bulge and staggering length of the edge
  // that starts there.
  struct ControlPoint {
    AcGePoint2d m_pt;
    double m_dBulge = 0.0;
    double m_dStaggeringLength = 0.0;
    // Bulge, staggering length and point within GL_EPS.
    bool operator==(const ControlPoint& other) const;
  };

  // Filed as a 32-bit integer; a sub-area may hold another value (written
  // as 0), so the type is fixed.
  enum AreaType : std::int32_t { kErfAs = 0, kCreatedByFE = 1, kTypeB = 2, kInbetween = 3 };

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
    // Same kind, flags, the kind's values within GL_EPS and equal vertices.
    bool operator==(const ReinforcementArea& other) const;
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

  // A partition not yet closed while the outline is walked: its place in
  // the list and where on the cutting curve the walk entered it.
  struct UnfinishedArea {
    std::int32_t m_nAreaIndex = 0;
    double m_dCutParam = 0.0;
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
  static void describe(vlt::kit::Fields<VLT_CROLMAT_Area>& fields);

  AcGeLine2d getStartingEdge() const { return m_lineStartingEdge; }
  void setStartingEdge(const AcGeLine2d& edge) { m_lineStartingEdge = edge; }
  AcDbObjectId areaSpecId() const { return m_idAreaSpec; }
  AcDbObjectId getBaseAreaObject() const { return m_idBaseAreaObject; }
  // An owned area asks its carpet to be open for write first.
  void setBaseAreaObject(const AcDbObjectId& id);
  void setBasicErfAs(bool lower, bool xsi, double value);
  bool useOwnFEArea() const { return m_bUseOwnFEArea; }
  // Switches to the area's own FE-created sub-areas; an owned area without
  // a slab of its own first gets a copy of the one it follows, in the
  // carpet's block. Switching back keeps the copy.
  void useOwnFEArea(bool own);

  // The base slab: the area's own, else the one its display entity follows;
  // the null id when neither leads to a slab.
  AcDbObjectId getEffectiveBaseAreaObject() const;
  // A deep copy of `source` under `owner` in the area's drawing becomes the
  // base slab of an owned area (the carpet records the change); with
  // resetCover the copy has no cover, with an outline it takes that shape.
  void cloneBaseArea(const AcDbObjectId& source, AcDbObjectId& owner, bool resetCover);
  void cloneBaseArea(const AcDbObjectId& source, const AcDbPolyline& outline, AcDbObjectId& owner,
                     bool resetCover);
  // The slab becomes the base slab and takes the outline.
  void useAndChangeBaseArea(const AcDbObjectId& id, const AcDbPolyline& outline, bool resetCover);
  // The base slab shows in plans of that layer and direction only.
  void setBaseAreaVisibility(bool lower, bool xsi);
  // The area's basic laying pair, and the same in the base slab's carpet
  // plug-in; an owned area asks its carpet to be open for write first.
  void setBasicLayingParams(bool lower, bool xsi, double diameter, double distance);
  void setConcreteMaterial(const CString& material) { m_strConcreteMaterial = material; }
  // The concrete material of the area's slab, taken over from the display
  // entity when the area has one.
  CString concreteMaterial() const;
  // The FE-created sub-areas anew from the display entity, those that
  // overlap the outline; nothing when the area keeps its own.
  void copyFEAData();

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
  // What a listing of the owner shows of the area: the concrete material,
  // the outline's vertices and the numbers of holes and sub-areas.
  std::wstring summary() const;
  std::size_t numberOfHoles() const { return m_lstOfHoles.size(); }

  // The outline as a polyline whose last vertex repeats the first.
  void boundaryAsPolyline(AcDbPolyline& pl) const;
  // The outline as one closed composite curve.
  void getBoundary(AcGeCompositeCurve2d& cc) const;
  std::vector<AcGePoint2d> getBoundaryPts() const;
  std::vector<double> getBoundaryBulges() const;
  // Axis-aligned extents of the outline, arcs included; unchanged for an
  // empty outline.
  void getExtents(AcGePoint2d& min, AcGePoint2d& max) const;
  // The largest distance of the outline from the line on the side of dir;
  // 0 when none lies there.
  double getExtents(const AcGeLinearEnt2d& line, const AcGeVector2d& dir) const;

  // Sub-areas and holes. The polyline forms convert through the matrix;
  // each adder answers the new sub-area's position.
  // With `basic` the outline and the basic required areas: -1.
  int addArea(const AcDbPolyline* polyline, const AcGeMatrix2d& matrix, double erfAsUpperXsi, double erfAsUpperEta,
              double erfAsLowerXsi, double erfAsLowerEta, bool basic) const;
  // An additional laying of bars of a diameter at a distance.
  int addArea(const AcDbPolyline* polyline, const AcGeMatrix2d& matrix, bool upperLayer, bool xsiDirection,
              double diameter, double distance) const;
  // From a point list (straight edges, repeated and collinear points
  // dropped); fewer than three points add nothing and answer -1.
  int addArea(const std::vector<AcGePoint2d>& points, double erfAsUpperXsi, double erfAsUpperEta,
              double erfAsLowerXsi, double erfAsLowerEta, bool basic, std::uint32_t userData, bool fromFE);
  // Bars laid in between: a diameter and a count.
  int addAreaInbetween(const AcDbPolyline* polyline, const AcGeMatrix2d& matrix, bool upperLayer,
                       bool xsiDirection, double diameter, int count) const;
  // A hole with at least one vertex.
  void addHole(const AcDbPolyline* polyline, const AcGeMatrix2d& matrix) const;
  // A vertex at the end of the outline, unless the last one lies within
  // 0.001 of it.
  void appendVertexToBasicArea(const AcGePoint2d& point, double bulge, double staggeringLength);
  void deleteAreasCreatedByFE();

  // Deletion by the marker under which the drawing shows a sub-area
  // (30000 + descriptor) or a hole (29000 + position); an area with a
  // display entity passes the deletion on to it. A marker outside the list
  // deletes nothing and answers false.
  bool deleteArea(int marker);
  bool deleteFEArea(int marker);
  void deleteHole(int marker);

  // Queries on current data: each brings the area in step first. A
  // descriptor outside the list answers false, 0 or nothing, reported, and
  // leaves the out-arguments as they are.
  double getErfAs(int descriptor, bool lower, bool xsi, unsigned long& userData) const;
  double getBasicErfAs(bool lower, bool xsi) const;
  void getBasicLayingParams(bool lower, bool xsi, double& diameter, double& distance) const;
  // Basic and sub-areas together.
  double getMaxErfAs(bool lower, bool xsi) const;
  // Over the FE-created sub-areas only; 0 without one.
  double getMaxErfAsFromFE(bool lower, bool xsi) const;
  bool addAreaUsesErfAs(int descriptor) const;
  bool addAreaIsTypeB(int descriptor) const;
  bool addAreaIsInbetween(int descriptor) const;
  void getAddParameters(int descriptor, double& diameter, double& distance) const;
  void getAddParameters(int descriptor, double& diameter, int& count) const;
  // The sub-areas with reinforcement for a layer and direction, smallest
  // value first; bar layings of that layer and direction count with 0.
  std::vector<int> getDescriptorsForAdditionalAeras(bool lower, bool xsi) const;
  void getInnerExtents(int descriptor, AcGePoint2d& min, AcGePoint2d& max) const;
  // Only for an area owned by a carpet (else false): the ray follows the
  // carpet's roll and definition directions.
  bool areaContainsPoint(int descriptor, const AcGePoint2d& point) const;
  bool baseAreaContainsPoint(const AcGePoint2d& point) const;
  bool isStaggered() const;

  // Bar lines. The crossings of the line with the outline as signed
  // distances from o (the line's point nearest to the outline's first
  // vertex) along u (its unit direction), ascending, pairs being the
  // stretches inside; values: the staggering length of the edge crossed,
  // 0 where a hole ends a stretch. A line whose count comes out odd is
  // tried again moved sideways by steps of 0.001. An empty outline clears
  // the parameters and leaves the rest.
  void getIntersectionPoints(const AcGeLine2d& line, AcGePoint2d& o, AcGeVector2d& u, std::vector<double>& params,
                             std::vector<double>& values, bool withHoles) const;
  void getIntersectionPoints(const AcGeLine2d& line, AcGePoint2d& o, AcGeVector2d& u, std::vector<double>& params,
                             bool withHoles) const;
  // The same within the sub-area at `index`, measured from its first
  // vertex, restricted to the outline and cut at the holes; empty when the
  // sub-area's count stays odd.
  void getInnerIntersectionPoints(int index, const AcGeLine2d& line, AcGePoint2d& o, AcGeVector2d& u,
                                  std::vector<double>& params, std::vector<double>& values) const;
  void getInnerIntersectionPoints(int index, const AcGeLine2d& line, AcGePoint2d& o, AcGeVector2d& u,
                                  std::vector<double>& params) const;
  // The first line across the bars, from the outline's far end against the
  // bar direction, that cuts the area twice, moved on by the largest of
  // `distance`, the settings' minimal bar distance and 0.01 up to the
  // outline's other end; becomes the starting edge. An empty outline
  // leaves the edge as it is.
  void calculateStartingEdge(const AcGeVector2d& barDirection, double distance);
  // The same for a sub-area, returned (a default line for an empty or
  // unknown sub-area).
  AcGeLine2d calculateInnerStartingEdge(int index, const AcGeVector2d& barDirection, double step);

  // Moves the vertices on the line by `length` away from the rest of the
  // outline; `kept` tells whether that is along `direction`. False when
  // none moved.
  bool extend(const AcGeLine2d& line, double length, const AcGeVector2d& direction, bool& kept);
  // Pushes every edge with a factor outward along the bar direction by a
  // length times its factor, held at the limiting outline (given as
  // curve, vertices and bulges), which the new boundary follows where the
  // pushed edge would leave it.
  void extend(const std::vector<double>& factors, double firstLength, double secondLength,
              const AcGeVector2d& barDirection, bool swap, const AcGeCompositeCurve2d& limit,
              const std::vector<AcGePoint2d>& limitPts, const std::vector<double>& limitBulges);
  // The area split along the cutting curve: each partition with the
  // parent's sub-areas, holes and basic values; per partition a value per
  // vertex (the piece value of the cutting curve along which its edge runs)
  // and whether the curve was walked against its direction to close it.
  // A curve that does not meet the outline gives one copy, the lists as
  // they were.
  std::vector<VLT_CROLMAT_Area> partitionAreaPoly(const AcGeCompositeCurve2d& cut,
                                                  const std::vector<double>& pieceValues, double staggeringLength,
                                                  std::vector<std::vector<double>>& vertexValues,
                                                  std::vector<bool>& reversed) const;

  // Edges of no length in the outline, the closing one included: one error
  // each, removed when fixing is allowed.
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;

  // The area on a laying, check or overview plan, inside the carpet's
  // model transform: the outline unless a slab shows it, on check plans
  // the required steel areas and the sub-areas, and the holes of areas of
  // the older kind. True when the host stopped the drawing while dragging.
  bool worldDraw(AcGiViewportDraw* draw, bool dragging, double twistAngle,
                 const VLT_CROLMAT_PaperSpaceDefinition::Def& def, double scale) override;
  // The same on any draw context, the viewport given apart (null: none).
  bool drawPlan(AcGiCommonDraw* draw, const AcDbObjectId& viewportId, double twistAngle,
                const VLT_CROLMAT_PaperSpaceDefinition::Def& def, double scale);
  // The outline's extents, arcs by their boxes.
  void getGeomExtents(AcDbExtents& extents, const AcGeMatrix3d& transform,
                      const VLT_CROLMAT_PaperSpaceDefinition::Def& def, double scale) const override;
  // Grips on the outline's vertices, then on those of the sub-areas with
  // required steel areas, numbered on from the running count.
  void getGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes, AcDbIntArray& geomIds,
                     const AcGeMatrix3d& transform, double scale, int& count) const override;
  // `transform`: the inverse of the one the grips were taken with.
  void moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset, const AcGeMatrix3d& transform,
                        double scale, bool flag, int& count) override;

 protected:
  friend class VLT_CROLMAT_AreaSpec;
  // The first sub-area equal to `area`, unless created from FE results.
  void deleteArea(const ReinforcementArea& area);
  double getErfAs(const std::list<ReinforcementArea>::iterator& area, bool lower, bool xsi) const;

  // Outline geometry.
  double calcBulge(const AcGeCircArc2d& arc, const AcGePoint2d& p, const AcGePoint2d& q) const;
  std::vector<ControlPoint> convertPolyline(const AcDbPolyline* polyline, const AcGeMatrix2d& matrix) const;
  std::vector<ControlPoint> convertPointVector(const std::vector<AcGePoint2d>& pts) const;
  void curveFromBoundary(const std::vector<ControlPoint>& pts, bool closed, AcGeCompositeCurve2d& cc) const;
  std::unique_ptr<AcGeCurve2d> convertSegToCurve(unsigned i, const AcGePoint2d& p, const AcGePoint2d& q,
                                                 double& bulge) const;
  void extractParametersFromEntity(AcGeEntity2d* e, double t1, AcGePoint2d& p, double t2, AcGePoint2d& q,
                                   double& bulge) const;
  void getExtentsInternal(const std::vector<ControlPoint>& pts, AcGePoint2d& min, AcGePoint2d& max) const;
  bool isInsideBoundary(AcGePoint2d pt, AcGeVector2d dir, const AcGeCompositeCurve2d& c) const;
  AcGePoint2d constrainPoint(const AcGePoint2d& pt, const AcGeVector2d& move, const AcGeCompositeCurve2d& limit,
                             const std::vector<AcGePoint2d>& limitPts, const std::vector<double>& limitBulges,
                             const AcGeVector2d& across, bool& clipped) const;

  // Drawing. Each answers true when the host stopped it while dragging.
  bool worldDrawBoundary(AcGiCommonDraw* draw, double twistAngle, const VLT_CROLMAT_PaperSpaceDefinition::Def& def,
                         double scale, std::vector<TextArea>& texts);
  bool worldDrawArea(const ReinforcementArea& area, AcGiCommonDraw* draw, double twistAngle,
                     const VLT_CROLMAT_PaperSpaceDefinition::Def& def, double scale, int index, int marker,
                     std::vector<TextArea>& texts);
  bool worldDrawHoles(AcGiCommonDraw* draw, double twistAngle, double scale);
  // One closed outline in the boundary colour, staggered edges in yellow.
  bool drawArea(AcGiCommonDraw* draw, const std::vector<ControlPoint>& points, int index, double twistAngle,
                double scale, bool hatch, int marker);
  bool drawOutline(AcGiCommonDraw* draw, const std::vector<ControlPoint>& points, bool hatch, int marker,
                   Adesk::UInt16 lineColor);
  // A label of a required steel area along the outline's lowest straight
  // edge, moved sideways off the labels already placed.
  bool drawErfAs(AcGiCommonDraw* draw, const std::vector<ControlPoint>& points, double erfAs, double twistAngle,
                 double scale, std::vector<TextArea>& texts);
  // The grips' points in their numbering order.
  template <class Visit>
  void forEachGrip(Visit visit) const;

  // Line crossings of one outline.
  static double lineParameter(const AcGePoint2d& q, const AcGePoint2d& o, const AcGeVector2d& u);
  // Whether a crossing at vertex p2 only touches the line (its neighbours
  // not strictly on opposite sides).
  bool dontCountIntersectPt(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3,
                            const AcGeLinearEnt2d& line) const;
  void getIntersectionPointsOfArea(const std::vector<ControlPoint>& pts, const AcGeLine2d& line, const AcGePoint2d& o,
                                   const AcGeVector2d& u, std::vector<double>& params,
                                   std::vector<double>& values) const;
  void getIntersectionPointsOfArea(const std::vector<ControlPoint>& pts, const AcGeLine2d& line, const AcGePoint2d& o,
                                   const AcGeVector2d& u, std::vector<double>& params) const;
  // Where the outline meets the curve, in order along the outline.
  void getIntersectionPointsOfArea(const std::vector<ControlPoint>& pts, const AcGeCompositeCurve2d& curve,
                                   std::vector<AcGePoint2d>& points) const;
  void getIntersectionPointsIgnoringHoles(const AcGeLine2d& line, AcGePoint2d& o, AcGeVector2d& u,
                                          std::vector<double>& params) const;
  // The scan again on lines moved by 1 .. retries steps while the count is
  // odd; the first even count is taken, else the first scan.
  void scanWithRetries(const std::vector<ControlPoint>& pts, const AcGeLine2d& line, const AcGePoint2d& o,
                       const AcGeVector2d& u, int retries, std::vector<double>& params,
                       std::vector<double>& values) const;
  // The smallest and largest distance of the outline from r along u.
  void outlineSpread(const std::vector<ControlPoint>& pts, const AcGeLine2d& r, const AcGeVector2d& u, double& dmin,
                     double& dmax) const;
  double startingEdgeStep(double distance) const;

  // Bar cutting: the stretches without the parts inside a hole, and the
  // parts inside a sub-area; ends made there carry 0.
  std::vector<double> cutBarsAtHole(const std::vector<double>& hole, const std::vector<double>& params,
                                    const std::vector<double>& values, std::vector<double>& newValues) const;
  std::vector<double> cutBarsAtArea(const std::vector<double>& params, const std::vector<double>& values,
                                    const std::vector<double>& area, std::vector<double>& newValues) const;

  // Outline extension.
  std::vector<ControlPoint> extendBoundary(const AcGePoint2d& heldStart, const AcGePoint2d& freeStart,
                                           const AcGePoint2d& freeEnd, const AcGePoint2d& heldEnd, double bulge,
                                           double staggeringLength, const AcGeCompositeCurve2d& limit) const;
  void extendBoundary(const AcGePoint2d& from, const AcGePoint2d& to, double bulge, double staggeringLength,
                      const AcGeCompositeCurve2d& limit, std::vector<ControlPoint>& chain, bool& outside,
                      AcGePoint2d& lastExit) const;
  // Appends a vertex at the start of every piece part from one global
  // parameter of the curve to another (the end not); true when the walk
  // ran against the curve's direction.
  bool addCurvePart(std::vector<ControlPoint>& points, double staggeringLength, const AcGeCompositeCurve2d& curve,
                    double from, double to, const std::vector<double>& pieceValues,
                    std::vector<double>& pointValues) const;
  // Whether the edges a-b and c-d cross; then c moves onto the crossing
  // and the bulges of a and c are fitted.
  bool intersect(ControlPoint& a, const ControlPoint& b, ControlPoint& c, const ControlPoint& d) const;
  // Loops out of a chain: at repeated vertices and crossing edges.
  void removeIsolatedAreas(std::vector<ControlPoint>& points) const;

  // Partitioning.
  using Unfinished = std::stack<UnfinishedArea, std::deque<UnfinishedArea>>;
  void doRawPartitioning(const AcGeCompositeCurve2d& cut, const std::vector<double>& crossings,
                         const std::vector<double>& pieceValues, double staggeringLength,
                         std::vector<VLT_CROLMAT_Area>& partitions, Unfinished& stack,
                         std::vector<std::vector<double>>& vertexValues, std::vector<bool>& reversed) const;
  void rawPartitioningPart(const std::vector<double>& crossings, const std::vector<double>& pieceValues,
                           double staggeringLength, std::vector<VLT_CROLMAT_Area>& partitions, Unfinished& stack,
                           std::vector<std::vector<double>>& vertexValues, std::vector<bool>& reversed, unsigned g,
                           const AcGePoint2d& start, const AcGeCurve2d& edge, const AcGeCurveCurveInt2d& hits,
                           const AcGeCompositeCurve2d& cut, double bulge) const;
  void rawPartitioningAppend(VLT_CROLMAT_Area& partition, unsigned g, const AcGeCurveCurveInt2d& hits,
                             const AcGeCurve2d& cut, double bulge) const;
  void consolidatePartitions(std::vector<VLT_CROLMAT_Area>& partitions, Unfinished& stack,
                             std::vector<std::vector<double>>& vertexValues, std::vector<bool>& reversed) const;

  // The sub-area at a position; null, reported, outside the list.
  ReinforcementArea* subArea(int position) const;

  // In step with the objects the area comes from. Const: what they change
  // is derived data, taken over again whenever asked for, with no undo.
  // Basic values: from the base slab while it is there (an erased one
  // counts as absent and keeps its link), else from the display entity.
  void syncBasicReinforcement(const VLT_CROLMAT_AreaSpec* spec = nullptr) const;
  // False when the base slab is erased.
  bool syncWithSlabObject() const;
  // Staggering lengths of the partition edges that cover outline edges.
  void syncToEdges(const AcGeMatrix3d& carpetToWorld) const;
  void syncBasicReinforcementOld() const;
  // Holes of the carpet's layer, rebuilt when the list of holes is.
  void syncHoles() const;
  void syncHolesOld() const;
  // Sub-areas of reinforcement area objects, rebuilt when their list is;
  // without the carpet application the filed ones stay.
  void syncAdditionalReinforcement() const;
  void syncAdditionalReinforcementOld() const;
  // One direction record of an object as a sub-area (the object's own
  // layer counts).
  void syncAddReinfLayer(const VLT_CReinfAreaObject* object, bool layer, bool xsi, const AcGeMatrix2d& m) const;

  AcGeLine2d m_lineStartingEdge;
  AcDbObjectId m_idBoundaryLinetype;
  AcDbObjectId m_idAreaLinetype;
  AcDbObjectId m_idHoleLinetype;
  mutable CString m_strConcreteMaterial;
  mutable bool m_bLegacySubAreas = true;
  // Mutable: the synchronisation, const, fills them through the adders.
  mutable std::vector<ControlPoint> m_vecOfBoundary;
  mutable double m_dBasicErfAsUpperXsi = 0.0;
  mutable double m_dBasicErfAsUpperEta = 0.0;
  mutable double m_dBasicErfAsLowerXsi = 0.0;
  mutable double m_dBasicErfAsLowerEta = 0.0;
  mutable double m_dBasicDiamUpperXsi = 0.0;
  mutable double m_dBasicDistUpperXsi = 0.0;
  mutable double m_dBasicDiamUpperEta = 0.0;
  mutable double m_dBasicDistUpperEta = 0.0;
  mutable double m_dBasicDiamLowerXsi = 0.0;
  mutable double m_dBasicDistLowerXsi = 0.0;
  mutable double m_dBasicDiamLowerEta = 0.0;
  mutable double m_dBasicDistLowerEta = 0.0;
  bool m_bUseOwnFEArea = false;
  mutable std::list<ReinforcementArea> m_lstOfAreas;
  mutable std::list<std::vector<ControlPoint>> m_lstOfHoles;
  AcDbObjectId m_idAreaSpec;
  AcDbObjectId m_idBaseAreaObject;
  mutable std::uint32_t m_ulHoleChangeStamp = 0;
  mutable std::uint32_t m_ulReinfAreaChangeStamp = 0;

 private:
  // Areas are never allocated as arrays.
  static void* operator new[](std::size_t) = delete;
  static void operator delete[](void*) = delete;

  struct Pieces;
  void startRead(AcDb::FilerType type, int version);
  void setBasicArea(std::vector<ControlPoint> outline, const double (&erfAs)[4]) const;
  int appendSubArea(ReinforcementArea area) const;
  int appendErfAsArea(std::vector<ControlPoint> outline, const double (&erfAs)[4], AreaType type,
                      std::uint32_t userData) const;
  // The drawing of the area's carpet, else the working one.
  AcDbDatabase* ownDatabase() const;
  // Drawing units of construction components to metres.
  AcGeMatrix2d componentScaling() const;
  // Whether an outline's extents meet those of the area's outline.
  bool overlaps(const std::vector<ControlPoint>& outline) const;
  void appendOverlappingFEAreas(const VLT_CROLMAT_Area& other) const;
  bool removeSubArea(int marker, bool feOnly);
};
