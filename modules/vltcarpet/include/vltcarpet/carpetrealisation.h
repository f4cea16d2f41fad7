#pragma once
// The layout of a carpet's realised bars: slots of the realisation's grid,
// each holding the descriptors of the realised bars in it, and the realised
// bars, each joining the steel bars of the layers that lie there, with
// their pure ends, their ends as laid (anchorage included) and the
// diameter chosen for them.
#include "ge/interval.h"
#include "ge/line2d.h"
#include "ge/point2d.h"
#include "mfc/cstring.h"
#include "vltcarpet/positionlabel.h"
#include "vltcarpet/positionmanagement.h"
#include "vltcarpet/refcount.h"
#include "vltcarpet/steelbar.h"
#include "vltcarpet/subentity.h"

#include <boost/container/small_vector.hpp>
#include <cstdint>
#include <cstdio>
#include <list>
#include <map>
#include <set>
#include <utility>
#include <vector>

class AcDbExtents;
class AcGeCompositeCurve2d;
class VLT_CROLMAT_FEA_Output;
class VLT_CROLMAT_Reinforcement;

class VLT_CROLMAT_SteelbarRealisation : public VLT_CSubEntity {
 public:
  // The remembered answer to a question of one edit: not asked yet, yes (or
  // the warning shown), no. The edits of one command share the variables.
  enum UserRequest { kNotAsked = 0, kYes = 1, kNo = 2 };

  // No bars, all descriptor bits set, points at the origin, diameters -1.
  VLT_CROLMAT_SteelbarRealisation() = default;
  // The bar's descriptor, points, diameter and staggering; an empty
  // pointer gives the empty realised bar.
  explicit VLT_CROLMAT_SteelbarRealisation(const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>& bar);
  // A bar between the two points (realised and pure) without steel bars.
  VLT_CROLMAT_SteelbarRealisation(double diameter, const AcGePoint2d& start, const AcGePoint2d& end);
  VLT_CROLMAT_SteelbarRealisation(const VLT_CROLMAT_SteelbarRealisation&) = default;
  VLT_CROLMAT_SteelbarRealisation(VLT_CROLMAT_SteelbarRealisation&&) = default;
  VLT_CROLMAT_SteelbarRealisation& operator=(const VLT_CROLMAT_SteelbarRealisation&) = default;
  VLT_CROLMAT_SteelbarRealisation& operator=(VLT_CROLMAT_SteelbarRealisation&&) = default;
  ~VLT_CROLMAT_SteelbarRealisation() override = default;

  // The sub-entity operations (the carpet pointer is not passed on to the
  // joined bars).
  void setCarpet(VLT_CROLMAT_Carpet* carpet) override { VLT_CSubEntity::setCarpet(carpet); }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Fields<VLT_CROLMAT_SteelbarRealisation>& fields);
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  bool worldDraw(AcGiViewportDraw* draw, bool flag, double scale, const VLT_CROLMAT_PaperSpaceDefinition::Def& plan,
                 double value) override;
  void getGeomExtents(AcDbExtents& extents, const AcGeMatrix3d& matrix,
                      const VLT_CROLMAT_PaperSpaceDefinition::Def& plan, double value) const override;
  void getGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes, AcDbIntArray& geomIds,
                     const AcGeMatrix3d& matrix, double scale, int& counter) const override;
  void moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset, const AcGeMatrix3d& matrix,
                        double scale, bool isResident, int& gripBase) override;
  void getStretchPoints(AcGePoint3dArray& points, const AcGeMatrix3d& matrix, double scale,
                        int& counter) const override;
  // As the grips, the questions asked once for all bars of one stretch.
  void moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset, const AcGeMatrix3d& matrix,
                           double scale, bool isResident, int& gripBase, UserRequest& first, UserRequest& second,
                           UserRequest& third);
  using VLT_CSubEntity::moveStretchPointsAt;
  // A line between the realisation points; the caller owns it.
  AcDbEntity* subentPtr(const AcDbFullSubentPath& path, const AcGeMatrix3d& matrix) const override;

  // Membership. Most realised bars join one steel bar: the list holds one
  // in place and takes room of its own only for more.
  using ContainedBars = boost::container::small_vector<VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>, 1>;
  const ContainedBars& containedBars() const { return m_containedBars; }
  std::uint32_t numberOfContainedBars() const { return static_cast<std::uint32_t>(m_containedBars.size()); }
  std::uint32_t descriptor() const { return m_descriptor; }
  // Also the descriptor of every joined bar.
  void descriptor(std::uint32_t value);
  // Appends a copy of the pointer to the joined bars.
  void reconnect(const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>& bar) { m_containedBars.push_back(bar); }
  // Lets go of the joined bars, leaving their layers alone.
  void removeAllBars() { m_containedBars.clear(); }
  bool contains(const VLT_CROLMAT_Steelbar* bar) const;
  // The layers owning the joined bars, one entry a bar (null and repeated
  // entries kept).
  std::vector<VLT_CROLMAT_Reinforcement*> owners() const;
  bool containsBasicBars() const;
  // Exactly one joined bar, of the basic layer.
  bool isBasicBar() const;
  // The joined bars erased from their layers and let go of.
  void eraseContainedBars();
  void checkBars(const std::set<const VLT_CROLMAT_Steelbar*>&) const {}
  // One line on the command line: diameter, length and what is wrong.
  void describeDefect() const;

  // Diameters (mm). A negative stored diameter: no allowed diameter was
  // large enough, its magnitude the one needed; diameter() then answers
  // the last allowed diameter of its kind of bars (the magnitude when the
  // list is empty).
  double diameter() const;
  bool diameterIsInvalid() const { return m_diameter < 0.0; }
  double calculatedDiameter() const { return m_calculatedDiameter; }
  void setDiameterOnUserRequest(double diameter) { m_diameter = diameter; }
  bool point1IsStaggered() const { return m_staggered1; }
  bool point2IsStaggered() const { return m_staggered2; }
  // Joins the steel bar and chooses the diameter anew; false when no
  // allowed diameter is large enough (message 1061 once per flag).
  bool addBar(VLT_CRefCountPtr<VLT_CROLMAT_Steelbar> bar, bool& messageShown);
  bool needsAnchorage() const;
  // Anchorage added and the bar fitted into the area: -2 outside it, else
  // the bar of its slot it now overlaps, or -1.
  int calculateAnchorage(bool withHoles);
  // Weight (kg) of a bar of that diameter and length.
  static double weight(double diameter, double length);
  double weight(bool) const;
  // What joining the steel bar would add to the weight.
  double weightOverlappingWith(const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>& bar, bool& diameterFound) const;

  // Points and segments.
  void pointsRealisation(AcGePoint2d& p1, AcGePoint2d& p2) const {
    p1 = m_realisation1;
    p2 = m_realisation2;
  }
  void pointsAnchorage(AcGePoint2d& p1, AcGePoint2d& p2) const { pointsRealisation(p1, p2); }
  void pointsPure(AcGePoint2d& p1, AcGePoint2d& p2) const {
    p1 = m_pure1;
    p2 = m_pure2;
  }
  // Segment `index` (from 1) of a segmented bar, else the realisation points.
  void pointsRealisation(AcGePoint2d& p1, AcGePoint2d& p2, std::uint32_t index) const;
  // Coinciding ends: the end moved by (0.001, 0.001).
  AcGeLineSeg2d realisationAsSegment() const;
  AcGeLineSeg2d anchorageAsSegment() const { return realisationAsSegment(); }
  AcGeLineSeg2d pureAsSegment() const;
  AcGeLineSeg2d realisationAsSegment(std::uint32_t index) const;
  double lengthRealisation() const { return m_realisation1.distanceTo(m_realisation2); }
  double lengthPure() const { return m_pure1.distanceTo(m_pure2); }
  double lengthRealisation(std::uint32_t index) const;
  // Exactly one joined bar, a segmented one.
  bool isSegmented() const;
  std::uint32_t segments() const;
  std::vector<AcGePoint2d> pointsRealisationAll() const;
  // Pure point 1 within 0.001 of its slot's line.
  bool isOnSlot() const;

  // Edits.
  void setPointsRealisation(const AcGePoint2d& p1, const AcGePoint2d& p2);
  void setLengthRealisation(double length);
  void setLengthPure(double length);
  // The user's new end points: warning 1195 for a bar off the carpet's
  // direction, question 1064 before shortening it.
  void setPointsRealisationOnUserRequest(const AcGePoint2d& p1, const AcGePoint2d& p2, UserRequest& shorten,
                                         UserRequest& warned);
  // Takes the other's steel bars and extent.
  void joinBar(VLT_CROLMAT_SteelbarRealisation& other);
  void turnIntoUnsegmentedBar();
  void mirrorXDirections();
  // All four points onto the line of the bar's slot.
  void moveBarToSlot();

  // Orders realised bars by their descriptor.
  struct ByIndex {
    bool operator()(const VLT_CROLMAT_SteelbarRealisation* a, const VLT_CROLMAT_SteelbarRealisation* b) const {
      return a->descriptor() < b->descriptor();
    }
  };

 private:
  // The realisation forgets the bar, then its steel bars leave their
  // layers; the bar may be gone afterwards.
  void deleteBar();
  bool findNewDiameter(bool& messageShown);
  double findNextBiggerDiameter(double needed, double& shortfall) const;
  void capDiameter();
  bool isCapped() const;
  void constrainStaggeredBar(bool withHoles);
  void swapEnds();
  double relPos(const AcGePoint2d& p) const;
  // The two grip points as drawn.
  void shownPoints(const AcGeMatrix3d& matrix, AcGePoint3d& p1, AcGePoint3d& p2) const;
  void moveEnds(const AcDbIntArray& indices, const AcGeVector3d& offset, const AcGeMatrix3d& matrix,
                bool isResident, int& gripBase, UserRequest& first, UserRequest& second, UserRequest& third);

  ContainedBars m_containedBars;
  std::uint32_t m_descriptor = 0xFFFFFFFFu;
  AcGePoint2d m_realisation1;
  AcGePoint2d m_realisation2;
  double m_diameter = -1.0;
  double m_calculatedDiameter = -1.0;
  AcGePoint2d m_pure1;
  AcGePoint2d m_pure2;
  bool m_staggered1 = false;
  bool m_staggered2 = false;
};

// The realised bars still to export, in the order of their index.
using VLT_CROLMAT_RealisedBarSet = std::set<const VLT_CROLMAT_SteelbarRealisation*, VLT_CROLMAT_SteelbarRealisation::ByIndex>;

class VLT_CROLMAT_CarpetRealisation : public VLT_CSubEntity {
 public:
  // The labels of one plan scale class by position number; labels of one
  // number in the order they came.
  using LabelMap = std::multimap<std::int32_t, VLT_CROLMAT_PositionLabel>;
  // Label sets as (scale, labels), in ascending order of scale.
  using LabelSets = std::list<std::pair<double, LabelMap>>;
  using LabelRef = LabelMap::iterator;
  // Labels to stack within an interval along the definition line.
  struct Level2Group {
    AcGeInterval interval{1e-12};
    std::vector<LabelRef> labels;
  };

  VLT_CROLMAT_CarpetRealisation() = default;
  // With the roll direction, normalised.
  explicit VLT_CROLMAT_CarpetRealisation(const AcGeVector2d& rollDirection)
      : m_rollDirection(rollDirection.normal()) {}
  VLT_CROLMAT_CarpetRealisation(const VLT_CROLMAT_CarpetRealisation&) = default;
  VLT_CROLMAT_CarpetRealisation& operator=(const VLT_CROLMAT_CarpetRealisation&) = default;
  ~VLT_CROLMAT_CarpetRealisation() override = default;

  // The carpet for the realisation, its position list, bars and labels.
  void setCarpet(VLT_CROLMAT_Carpet* carpet) override;
  // The record inside the carpet's, with the carpet's version: grid, bars,
  // slots, position list, label sets, weight, roll direction, gap slots
  // (from 6), staggering (from 17). A reader drops the slot and label
  // entries naming no bar it read and reports them; the audit counts them.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Fields<VLT_CROLMAT_CarpetRealisation>& fields);
  // Entries naming no bar the last read dropped (0 after an audit fixed them).
  std::uint32_t strayEntriesRead() const { return m_strayEntriesRead; }

  const VLT_CROLMAT_PositionManagement& getPositionManagement() const { return m_positionManagement; }
  VLT_CROLMAT_PositionManagement& getPositionManagement() { return m_positionManagement; }
  const LabelSets& labelSets() const { return m_labelSets; }

  // The slot width (m).
  double grid() const { return m_grid; }
  void setGrid(double grid) { m_grid = grid; }
  void grid(double grid) { m_grid = grid; }
  const AcGeVector2d& rollDirection() const { return m_rollDirection; }
  // Whether staggered bar ends are an offset (kept for the application).
  bool staggeringIsOffset() const { return m_staggeringIsOffset; }
  void staggeringIsOffset(bool offset) { m_staggeringIsOffset = offset; }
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
  // The realised bar of the marker (100 + descriptor) takes the diameter
  // the carpet application chooses for it, is entered anew and joined with
  // the bars it now overlaps; the diameter in force is answered (the
  // proposed one without the application, out of range or cancelled).
  double changeDiameter(int marker, double diameter);

  // Whether the gaps to the neighbouring slots suit the realised bar.
  bool isGapBetweenBarsOk(std::uint32_t descriptor) const;
  // The first slot holding the descriptor; -1 when none.
  int getSlotOfBar(std::uint32_t descriptor) const;
  // The first other bar of the bar's slot overlapping it or within joining
  // distance of it; -1 when none (or when the bar lies in no slot).
  int findBarOverlapping(const VLT_CROLMAT_SteelbarRealisation* bar, bool withAnchorage) const;
  // Clips the bar to the stretch of the carpet area holding the reference.
  void constrainBar(AcGePoint2d& p1, AcGePoint2d& p2, const AcGePoint2d& reference, bool withHoles) const;
  // The user's new end points of a realised bar (the ends as laid),
  // clipped to the carpet unless the user lets it reach outside (question
  // 1191, asked once per series); joined with a bar it now overlaps
  // (message 1093).
  void changeBar(std::uint32_t descriptor, const AcGePoint2d& p1, const AcGePoint2d& p2, double,
                 VLT_CROLMAT_SteelbarRealisation::UserRequest& first,
                 VLT_CROLMAT_SteelbarRealisation::UserRequest& outsideCarpet,
                 VLT_CROLMAT_SteelbarRealisation::UserRequest& third);
  // Belt connection, block groups and joining.
  void connectAllBarsToInterconnects();
  void connectAllBarsToInterconnects(int slot);
  // Each group's bars of the kind asked for take one length (the shortest
  // basic bar's, the longest other bar's); the groups keep only that kind.
  void blockBarsInternal(bool basic, std::vector<std::set<std::uint32_t>>& groups);
  // Joins bar `joined` into bar `kept`; the smallest descriptor given up.
  std::uint32_t aggregateAnchorageOfBars(std::uint32_t kept, std::uint32_t joined, bool withHoles);

  // The position list and the labels kept in step with the bars.
  void reinsertBar(std::uint32_t descriptor);
  void retractBar(std::uint32_t descriptor);
  // Taken out, erased, the weight refreshed; out of range: nothing.
  void deleteBarDescriptor(std::uint32_t descriptor);
  // Erased; the last bar takes its descriptor in the slots, positions and labels.
  void eraseDescriptor(std::uint32_t descriptor);
  void insertBarIntoPositionList(int position, std::uint32_t descriptor);
  void addSegmentedBarToPositionList(const VLT_CROLMAT_SegmentedSteelbar& bar);
  void removeBarFromPositionList(std::uint32_t descriptor);
  void exchangeDescriptorInPositionList(std::uint32_t oldDescriptor, std::uint32_t newDescriptor);
  // The position and its labels go; the highest position's labels take its number.
  void removePosition(int position);

  // Label sets per plan scale class. The set serving the scale, made (and
  // arranged, from a copy of the first set) when there is none; a scale
  // above 1e10 takes the first set and leaves `foundScale`; one that is no
  // positive finite number takes the base scale's class.
  LabelMap& getLabelsForScale(double scale, double& foundScale);
  LabelMap& getLabelsForScale(double scale);
  const LabelMap& getLabelsForScale(double scale) const;
  void setLabelsForScale(const LabelMap& labels, double scale);
  // Inside or outside the carpet as the settings say.
  void arrangePositionLabels(double scale);
  // Every set but the first goes; the first is arranged anew.
  void resetLabelPositions();
  // The positions compacted and the labels renumbered (every set of the scale).
  void compactPositionLabels(double scale);
  // Labels of one number become one.
  void joinLabels(double scale);
  // A label whose bars fall into separate blocks becomes one label a block.
  void createLabelGroups(LabelMap& labels);
  void arrangePositionLabelsInside(double scale);
  void arrangePositionLabelsOutside(double scale);
  std::vector<Level2Group> findGroupedLabels(const std::vector<AcGeInterval>& occupied,
                                             const std::vector<LabelRef>& labels) const;
  void distributeGroups(const std::vector<Level2Group>& groups, double level, const AcGeVector2d& direction,
                        double scale);
  bool arrangeLevel2Labels(const std::vector<LabelRef>& labels, const AcGeInterval& interval, double& level,
                           const AcGeVector2d& direction, double scale);
  // Coincident label points moved apart; entries naming no realised bar
  // counted and, when fixing, removed (a label left empty goes).
  Acad::ErrorStatus auditLabelSet(LabelMap& labels, AcDbAuditInfo* info);
  bool showGripsForPositionLabels() const;
  // The weight (kg) as last calculated; the sum of the bars' weights; the
  // stored one recalculated while the application is registered.
  double carpetWeight() const { return m_weight; }
  double calculateWeight() const;
  void adjustWeight();
  // The calculated weight not negative and more than 0.01 off the stored one: false.
  bool weightIsCorrect() const;
  // Slots from the bar's slot to the next basic slot; -1 for a bar in no slot.
  int getGridDist(std::uint32_t descriptor) const;
  // The distance from the line to the next basic slot at or beyond it.
  double distanceToNextBasicSlot(const AcGeLine2d& line) const;
  // Slots and placement. Slots grow to cover `length` and never shrink;
  // gap slots keep room for the sonic pile driver.
  void createSlots(double length);
  void calculateGaps();
  const std::set<std::uint32_t>& gapSlots() const { return m_gapSlots; }
  bool slotIsInside(int slot) const { return slot >= 0 && static_cast<std::size_t>(slot) < m_rawLayout.size(); }
  // The slot near the desired one where the bar costs least (the desired
  // one itself when every candidate is forbidden).
  int searchPositionOfBar(const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>& bar, int desiredSlot, bool ignoreGaps) const;
  // Whether the bar (on the definition line) cannot lie in the slot; false
  // for a slot outside the layout.
  bool collides(const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>& bar, int slot) const;
  // The first bar of the slot whose extent meets the bar's; -1 when none
  // or the slot is outside the layout.
  int findBarOverlapping(const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>& bar, int slot, bool withAnchorage) const;
  // Whether a bar from p1 to p2 keeps the clear distance (its diameter) to
  // the bars of the slot, but the excluded one (-1: none).
  bool gapIsOk(const AcGePoint2d& p1, const AcGePoint2d& p2, double diameter, std::uint32_t slot,
               int excludedDescriptor) const;

  // Intervals along the bars: how many positions cover each, and the room
  // left for labels.
  struct IntervalPopulation {
    AcGeInterval interval;
    std::int32_t population = 0;
  };
  struct AllowedInterval {
    AcGeInterval interval;
    std::int32_t count = 0;
    bool tooShort = false;
  };
  std::vector<IntervalPopulation> calculatePopulation();
  // Enters the bar's interval: the parts of a population it covers take
  // the position too, the parts no population covers are appended.
  void calculatePopulationForBar(double x1, double x2, int position, std::vector<IntervalPopulation>& populations,
                                 std::vector<std::set<int>>& positionSets);
  // Appends `start` and cuts the occupied intervals out of the list.
  void findAllowedPosition(std::vector<AcGeInterval>& occupied, std::vector<AllowedInterval>& allowed,
                           const AcGeInterval& start, double neededLength);

  // The layers available for a bar between the two points: the owners of
  // the bars beside its stretch in the slots around it, then the exclusive
  // layers whose sub-area's extents reach it.
  std::vector<VLT_CROLMAT_Reinforcement*> getAvailReinforcement(const AcGePoint2d& p1, const AcGePoint2d& p2) const;
  // Consistency hooks: the layers' descriptors checked against the highest
  // bar index, the bars asked for their segments; nothing changes.
  void checkLayout() const;
  void querySegmentedBars() const;
  // Sends every realised bar of the set to the sink as a single bar, with
  // the distance of its owner of the largest diameter (diameter / 1000
  // without owners).
  void exportFEASingleBars(VLT_CROLMAT_FEA_Output& sink, const VLT_CROLMAT_RealisedBarSet& bars) const;

  // Appends to the machine control file one record per bar produced, slot
  // by slot in order of their start; bars not held by two belts or too
  // close to a neighbour are left out and listed, headed by `carpetName`.
  void writeMachineControl(std::FILE* file, const CString& carpetName) const;

  // What the carpet and its definition ask of the realisation; a bar is
  // addressed by its marker, 100 + descriptor.
  static int barMarkers() { return 100; }
  double diameterOfBar(int marker) const;
  void getBarParameters(int marker, double& diameter, double& length) const;
  void describeDefect(int marker) const;
  void deleteBar(int marker);
  // The roll direction negated and the slots reversed (the carpet turns its
  // definition at the same time); mirroring negates its x and every bar's.
  void swapRollDirection();
  void mirrorXDirections();
  // The definition's origin moved by `offset`: moved into the carpet, the
  // slots it passed go (at most all of them); moved outwards, as many
  // empty slots come in front.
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
  // Extents of the bars in a production or check plan; grips and stretch
  // points bar by bar, counted on; a stretch asks each question once for
  // all bars. Sub-entities are the bars' edges, marker 100 + descriptor.
  void getGeomExtents(AcDbExtents& extents, const AcGeMatrix3d& matrix,
                      const VLT_CROLMAT_PaperSpaceDefinition::Def& plan, double scale) const override;
  void getGeomExtentsWithoutLabels(AcDbExtents& extents, const AcGeMatrix3d& matrix,
                                   const VLT_CROLMAT_PaperSpaceDefinition::Def& plan, double scale) const;
  void getGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes, AcDbIntArray& geomIds,
                     const AcGeMatrix3d& matrix, double scale, int& counter) const override;
  void moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset, const AcGeMatrix3d& matrix,
                        double scale, bool isResident, int& counter) override;
  void getStretchPoints(AcGePoint3dArray& points, const AcGeMatrix3d& matrix, double scale,
                        int& counter) const override;
  void moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset, const AcGeMatrix3d& matrix,
                           double scale, bool isResident, int& counter) override;
  void getSubentPathsAtGsMarker(unsigned long marker, int type, const AcGePoint3d& pick, const AcGeMatrix3d& view,
                                AcDbFullSubentPathArray& paths, const AcDbObjectIdArray& containers,
                                const AcGeMatrix3d& matrix) const override;
  void getGsMarkersAtSubentPath(const AcDbFullSubentPath& path, AcDbIntArray& markers) const override;
  AcDbEntity* subentPtr(const AcDbFullSubentPath& path, const AcGeMatrix3d& matrix) const override;
  // Drawn in the check plan, then in the production plan (the position
  // list with it there); true when the host stopped the drawing. The bars
  // come under their markers; the traits are set back afterwards.
  bool worldDraw(AcGiViewportDraw* draw, bool flag, double scale, const VLT_CROLMAT_PaperSpaceDefinition::Def& plan,
                 double value) override;
  bool worldDrawProductionPlan(AcGiViewportDraw* draw, bool flag, double scale,
                               const VLT_CROLMAT_PaperSpaceDefinition::Def& plan);
  bool worldDrawCheckPlan(AcGiViewportDraw* draw, bool flag, double scale,
                          const VLT_CROLMAT_PaperSpaceDefinition::Def& plan);
  // Bars, slot distances, the weight and a position for every bar.
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  // The weight in tonnes, then the positions.
  void list(const AcGeMatrix3d& matrix) const override;
  // The largest diameter of the bars the line crosses; 0 when none.
  double biggestDiameterIntersecting(const AcGeLine2d& line) const;
  // Per curve of the composite the largest overlap length the bars crossing
  // it inside need.
  std::vector<double> biggestNeededOverlapIntersecting(const AcGeCompositeCurve2d& curve) const;
  bool containesInvalidBars() const;
  // One command line per bar whose diameter is invalid.
  void describeBarsWithInvalidDiameters(const CString& carpetName) const;
  void getBarsSet(std::set<const VLT_CROLMAT_SteelbarRealisation*>& bars) const;
  // The realised bars let go of their steel bars (bars and slots stay).
  void removeAllBarsFromRealisation();
  // Bars, layout, positions and label sets cleared.
  void resetRealisation();


 private:
  struct Filing;
  // Drops the slot and label entries naming no bar; their number.
  std::uint32_t dropStrayEntries();
  // Drops and reports them after a read; the read's status.
  Acad::ErrorStatus afterRead(Acad::ErrorStatus status);

  double m_grid = 0.0;
  std::vector<std::vector<std::uint32_t>> m_rawLayout;
  std::vector<VLT_CROLMAT_SteelbarRealisation> m_bars;
  VLT_CROLMAT_PositionManagement m_positionManagement;
  LabelSets m_labelSets;
  double m_weight = 0.0;
  std::set<std::uint32_t> m_gapSlots;
  AcGeVector2d m_rollDirection;
  bool m_staggeringIsOffset = false;
  std::uint32_t m_strayEntriesRead = 0;

  bool drawBars(AcGiViewportDraw* draw, bool flag, double scale, const VLT_CROLMAT_PaperSpaceDefinition::Def& plan);
  // The labels of the scale on the label layer under marker 1.
  bool drawLabels(AcGiViewportDraw* draw, bool flag, double scale, const VLT_CROLMAT_PaperSpaceDefinition::Def& plan);
  // The bar moved to new ends: out of its position, the weight corrected,
  // entered anew and joined with a bar it now overlaps (true then).
  bool reenterBar(std::uint32_t descriptor, const AcGePoint2d& p1, const AcGePoint2d& p2);
};
