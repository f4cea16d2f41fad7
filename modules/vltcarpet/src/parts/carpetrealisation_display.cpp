// The realisation's drawing, grips, stretch points, extents and
// sub-entities: each bar under its marker, 100 + descriptor, the labels of
// the plan's scale under marker 1.
#include "db/dbextents.h"
#include "db/dbsubent.h"
#include "gi/gidraw.h"
#include "gi/gitraits.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/positionmanagement.h"
#include "vltcarpet/properties.h"
#include "vltcarpet/carpetrealisation.h"

namespace {

// The descriptor of an edge marker in range, else -1.
long edgeDescriptor(int type, Adesk::GsMarker marker, std::size_t bars) {
  // Turns a marker into an index into m_bars; the three sub-entity queries below rest on it. With
  // barMarkers() at 100 and 5 bars, marker 104 gives 4, marker 105 gives -1, and the labels'
  // marker 1 gives -1 because the difference is negative.
  if (type != AcDb::kEdgeSubentType) return -1;
  const long long d = static_cast<long long>(marker) - VLT_CROLMAT_CarpetRealisation::barMarkers();
  return d >= 0 && static_cast<std::size_t>(d) < bars ? static_cast<long>(d) : -1;
}

}  // namespace

void VLT_CROLMAT_CarpetRealisation::getGeomExtents(AcDbExtents& extents, const AcGeMatrix3d& matrix,
                                                   const VLT_CROLMAT_PaperSpaceDefinition::Def& plan,
                                                   double scale) const {
  // Only Yes counts. With both flags at any other value worldDraw draws nothing either, so the
  // extents stay as the caller gave them.
  if (plan.productionPlan != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes && plan.checkPlan != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes) return;
  for (const VLT_CROLMAT_SteelbarRealisation& bar : m_bars) bar.getGeomExtents(extents, matrix, plan, scale);
  // At a scale that no set serves, this lookup makes and arranges a new set, so even this const
  // call can change m_labelSets.
  for (const auto& [number, label] : getLabelsForScale(scale)) label.getGeomExtents(extents, matrix, plan, scale);
  if (plan.productionPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes) m_positionManagement.getGeomExtents(extents, matrix, plan, scale);
}

// Keeps the same gate as getGeomExtents, but looks up no label set and so makes none, whatever the
// scale.
void VLT_CROLMAT_CarpetRealisation::getGeomExtentsWithoutLabels(AcDbExtents& extents, const AcGeMatrix3d& matrix,
                                                                const VLT_CROLMAT_PaperSpaceDefinition::Def& plan,
                                                                double scale) const {
  if (plan.productionPlan != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes && plan.checkPlan != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes) return;
  for (const VLT_CROLMAT_SteelbarRealisation& bar : m_bars) bar.getGeomExtents(extents, matrix, plan, scale);
  if (plan.productionPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes) m_positionManagement.getGeomExtents(extents, matrix, plan, scale);
}

// One counter runs through the labels and then the bars. moveGripPointsAt walks the same parts in
// the same order, so that an index counted here meets the same part there; a change of order or
// gate in one needs the same change in the other.
void VLT_CROLMAT_CarpetRealisation::getGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                                  AcDbIntArray& geomIds, const AcGeMatrix3d& matrix, double scale,
                                                  int& counter) const {
  if (showGripsForPositionLabels()) {
    for (const auto& [number, label] : getLabelsForScale(scale))
      label.getGripPoints(points, osnapModes, geomIds, matrix, scale, counter);
  }
  for (const VLT_CROLMAT_SteelbarRealisation& bar : m_bars) {
    bar.getGripPoints(points, osnapModes, geomIds, matrix, scale, counter);
  }
}

// The bar loop indexes m_bars and reads its size anew on each pass, because the iterators of a
// range-for need not survive bars being joined while one of them is moved.
void VLT_CROLMAT_CarpetRealisation::moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset,
                                                     const AcGeMatrix3d& matrix, double scale, bool isResident,
                                                     int& counter) {
  // The answer depends on the plan of the current viewport. Leaving the labels out here after
  // their grips were offered would shift the count for the bars.
  if (showGripsForPositionLabels()) {
    for (auto& [number, label] : getLabelsForScale(scale))
      label.moveGripPointsAt(indices, offset, matrix, scale, isResident, counter);
  }
  // By descriptor: a bar's change may join it with another.
  for (std::size_t i = 0; i < m_bars.size(); ++i) m_bars[i].moveGripPointsAt(indices, offset, matrix, scale, isResident, counter);
}

void VLT_CROLMAT_CarpetRealisation::getStretchPoints(AcGePoint3dArray& points, const AcGeMatrix3d& matrix,
                                                     double scale, int& counter) const {
  // isOwned() comes first because the laying mode is read from the carpet; without a carpet the
  // labels offer no stretch points.
  if (isOwned() && getProperties().showLabelInCheck(getCarpet()->isAutomaticLaying())) {
    for (const auto& [number, label] : getLabelsForScale(scale)) label.getStretchPoints(points, matrix, scale, counter);
  }
  for (const VLT_CROLMAT_SteelbarRealisation& bar : m_bars) bar.getStretchPoints(points, matrix, scale, counter);
}

void VLT_CROLMAT_CarpetRealisation::moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset,
                                                        const AcGeMatrix3d& matrix, double scale, bool isResident,
                                                        int& counter) {
  for (auto& [number, label] : getLabelsForScale(scale))
    label.moveStretchPointsAt(indices, offset, matrix, scale, isResident, counter);
  // One answer to each question for all bars of the stretch.
  auto first = VLT_CROLMAT_SteelbarRealisation::kNotAsked;
  auto second = VLT_CROLMAT_SteelbarRealisation::kNotAsked;
  auto third = VLT_CROLMAT_SteelbarRealisation::kNotAsked;
  // The three answers live outside the loop, so what one bar stores in them is what the next one
  // finds; declared inside, they would start at kNotAsked for each bar.
  for (std::size_t i = 0; i < m_bars.size(); ++i) {
    m_bars[i].moveStretchPointsAt(indices, offset, matrix, scale, isResident, counter, first, second, third);
  }
}

void VLT_CROLMAT_CarpetRealisation::getSubentPathsAtGsMarker(unsigned long marker, int type, const AcGePoint3d&,
                                                             const AcGeMatrix3d&, AcDbFullSubentPathArray& paths,
                                                             const AcDbObjectIdArray& containers,
                                                             const AcGeMatrix3d&) const {
  if (edgeDescriptor(type, static_cast<Adesk::GsMarker>(marker), m_bars.size()) < 0) return;
  // The marker itself becomes the sub-entity index, not the bare descriptor, so the two functions
  // below can pass id.index() straight to edgeDescriptor. The pick point and the matrices play no
  // part.
  paths.append(AcDbFullSubentPath(containers, AcDbSubentId(AcDb::kEdgeSubentType, static_cast<Adesk::GsMarker>(marker))));
}

// Reverse of getSubentPathsAtGsMarker: for the edge of a realised bar, index and marker are the
// same number. A path of another type or out of range appends nothing.
void VLT_CROLMAT_CarpetRealisation::getGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                             AcDbIntArray& markers) const {
  const AcDbSubentId& id = path.subentId();
  if (edgeDescriptor(id.type(), id.index(), m_bars.size()) < 0) return;
  markers.append(static_cast<int>(id.index()));
}

AcDbEntity* VLT_CROLMAT_CarpetRealisation::subentPtr(const AcDbFullSubentPath& path, const AcGeMatrix3d& matrix) const {
  const AcDbSubentId& id = path.subentId();
  const long d = edgeDescriptor(id.type(), id.index(), m_bars.size());
  return d < 0 ? nullptr : m_bars[static_cast<std::size_t>(d)].subentPtr(path, matrix);
}

namespace {

// The traits a drawing of the bars changes, set back when it goes.
class SavedTraits {
 public:
  // Reads the four traits at once, so it has to be made before drawBars sets its own. The
  // selection marker is not among them and is not put back.
  explicit SavedTraits(AcGiSubEntityTraits& traits)
      : traits_(traits), color_(traits.color()), lineWeight_(traits.lineWeight()), linetype_(traits.lineTypeId()),
        layer_(traits.layerId()) {}
  // Runs on each way out of the scope, early returns included, so the drawing functions need not
  // set the traits back by hand.
  ~SavedTraits() {
    traits_.setColor(color_);
    traits_.setLineWeight(lineWeight_);
    traits_.setLineType(linetype_);
    traits_.setLayer(layer_);
  }
  SavedTraits(const SavedTraits&) = delete;
  SavedTraits& operator=(const SavedTraits&) = delete;
  Adesk::UInt16 color() const { return color_; }

 private:
  AcGiSubEntityTraits& traits_;
  Adesk::UInt16 color_;
  AcDb::LineWeight lineWeight_;
  AcDbObjectId linetype_;
  AcDbObjectId layer_;
};

}  // namespace

// Leaves color, line weight and linetype changed; both callers hold a SavedTraits for that.
bool VLT_CROLMAT_CarpetRealisation::drawBars(AcGiViewportDraw* draw, bool flag, double scale,
                                             const VLT_CROLMAT_PaperSpaceDefinition::Def& plan) {
  VLT_CROLMAT_Properties& settings = getProperties();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  traits.setColor(static_cast<Adesk::UInt16>(settings.steelbarColor().colorIndex()));
  traits.setLineWeight(static_cast<AcDb::LineWeight>(settings.boundaryLineWeight()));
  traits.setLineType(settings.interconnectsLinetype());
  for (std::size_t i = 0; i < m_bars.size(); ++i) {
    // Set before the bar draws, so that its geometry is picked under its own number. With
    // barMarkers() at 100 the bar at index 2 draws under 102, which edgeDescriptor turns back into
    // 2.
    traits.setSelectionMarker(static_cast<Adesk::LongPtr>(barMarkers() + static_cast<long>(i)));
    // True means stop: the bars left are not drawn, and the callers pass the answer up.
    if (m_bars[i].worldDraw(draw, flag, scale, plan, scale)) return true;
  }
  return false;
}

bool VLT_CROLMAT_CarpetRealisation::drawLabels(AcGiViewportDraw* draw, bool flag, double scale,
                                               const VLT_CROLMAT_PaperSpaceDefinition::Def& plan) {
  for (auto& [number, label] : getLabelsForScale(scale)) {
    if (label.worldDraw(draw, flag, 0.0, plan, scale)) return true;
  }
  return false;
}

bool VLT_CROLMAT_CarpetRealisation::worldDrawProductionPlan(AcGiViewportDraw* draw, bool flag, double scale,
                                                            const VLT_CROLMAT_PaperSpaceDefinition::Def& plan) {
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  {
    // The inner block ends before the position list draws, so the list starts from the traits
    // found on entry and not from the label layer and line weight.
    const SavedTraits saved(traits);
    if (drawBars(draw, flag, scale, plan)) return true;
    // The labels come under marker 1 on the label layer.
    traits.setSelectionMarker(1);
    // drawBars has put the bar color into the traits; the labels go back to the color from before
    // it.
    traits.setColor(saved.color());
    traits.setLineWeight(static_cast<AcDb::LineWeight>(getProperties().labelLineWeight()));
    traits.setLayer(getProperties().labelLayer());
    if (drawLabels(draw, flag, scale, plan)) return true;
  }
  return m_positionManagement.worldDraw(draw, flag, scale, plan, scale);
}

bool VLT_CROLMAT_CarpetRealisation::worldDrawCheckPlan(AcGiViewportDraw* draw, bool flag, double scale,
                                                       const VLT_CROLMAT_PaperSpaceDefinition::Def& plan) {
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const SavedTraits saved(traits);
  if (drawBars(draw, flag, scale, plan)) return true;
  const bool automatic = isOwned() && getCarpet()->isAutomaticLaying();
  // False here means that the drawing ran to its end with the labels switched off, not that it
  // failed.
  if (!getProperties().showLabelInCheck(automatic)) return false;
  traits.setSelectionMarker(1);
  traits.setColor(saved.color());
  traits.setLineWeight(static_cast<AcDb::LineWeight>(getProperties().labelLineWeight()));
  traits.setLayer(getProperties().labelLayer());
  return drawLabels(draw, flag, scale, plan);
}

bool VLT_CROLMAT_CarpetRealisation::worldDraw(AcGiViewportDraw* draw, bool flag, double scale,
                                              const VLT_CROLMAT_PaperSpaceDefinition::Def& plan, double value) {
  if (draw == nullptr) return false;
  // Both plan drawings get value, not scale, as their scale. A plan with both flags at Yes is
  // drawn as check plan and then as production plan, unless the first stops with true.
  if (plan.checkPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes && worldDrawCheckPlan(draw, flag, value, plan)) return true;
  if (plan.productionPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes && worldDrawProductionPlan(draw, flag, value, plan)) return true;
  (void)scale;
  return false;
}
