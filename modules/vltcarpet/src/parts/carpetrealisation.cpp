// The carpet realisation: its bars by descriptor, the layers available
// for a bar and the consistency hooks.
#include "vltcarpet/carpetrealisation.h"

#include "vltbase/gl.h"
#include "vltcarpet/additionalreinforcement.h"
#include "vltcarpet/area.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/properties.h"
#include "vltcarpet/reinforcement.h"

#include <algorithm>
#include <cmath>

// Bars and labels hold the carpet themselves, so a change must reach each of them, the labels in
// the sets of all scales. Bars added later get it in appendBar.
void VLT_CROLMAT_CarpetRealisation::setCarpet(VLT_CROLMAT_Carpet* carpet) {
  VLT_CSubEntity::setCarpet(carpet);
  m_positionManagement.setCarpet(carpet);
  for (VLT_CROLMAT_SteelbarRealisation& bar : m_bars) bar.setCarpet(carpet);
  for (auto& [scale, labels] : m_labelSets) {
    for (auto& [number, label] : labels) label.setCarpet(carpet);
  }
}

// An index past the end throws the int 1, which a handler for std::exception does not catch. The
// reference is good until the next appendBar, which may move the bars.
const VLT_CROLMAT_SteelbarRealisation& VLT_CROLMAT_CarpetRealisation::getBar(std::uint32_t index) const {
  if (index >= m_bars.size()) throw 1;
  return m_bars[index];
}

// A bar's descriptor is its index in m_bars; the layout slots and reconnectBar look bars up by it,
// so bars must not be reordered. The stored copy gets descriptor and carpet, the argument stays as
// it is.
std::uint32_t VLT_CROLMAT_CarpetRealisation::appendBar(const VLT_CROLMAT_SteelbarRealisation& bar) {
  m_bars.push_back(bar);
  VLT_CROLMAT_SteelbarRealisation& added = m_bars.back();
  added.descriptor(static_cast<std::uint32_t>(m_bars.size() - 1));
  added.setCarpet(getCarpet());
  return added.descriptor();
}

bool VLT_CROLMAT_CarpetRealisation::reconnectBar(std::uint32_t descriptor,
                                                 const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>& bar) {
  if (descriptor >= m_bars.size()) return false;
  m_bars[descriptor].reconnect(bar);
  return true;
}

// Collects from two sources: the owners of bars near the stretch from p1 to p2, and the exclusive
// layers whose area reaches it. Without an owner the list is empty.
std::vector<VLT_CROLMAT_Reinforcement*> VLT_CROLMAT_CarpetRealisation::getAvailReinforcement(
    const AcGePoint2d& p1, const AcGePoint2d& p2) const {
  std::vector<VLT_CROLMAT_Reinforcement*> layers;
  if (!isOwned()) return layers;
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  // The layers of the bars lying beside the stretch, in the slots around it.
  if (m_grid > 0.0 && !m_rawLayout.empty()) {
    const AcGeLine2d line = definition.definitionLine();
    const double d1 = distanceLinePt(line, p1, definition.rollDirection());
    const double d2 = distanceLinePt(line, p2, definition.rollDirection());
    const double r1 = std::min(definition.pointToRelPos(p1), definition.pointToRelPos(p2));
    const double r2 = std::max(definition.pointToRelPos(p1), definition.pointToRelPos(p2));
    // With a grid of 0.1 and both points at distance 0.52, lo is trunc(4.7) = 4 and hi is
    // trunc(5.7) = 5. One slot more on each side makes the search run from 3 to 6.
    double lo = std::trunc(std::min(d1, d2) / m_grid - 0.5);
    double hi = std::trunc(std::max(d1, d2) / m_grid + 0.5);
    if (lo > hi) std::swap(lo, hi);
    const double last = static_cast<double>(m_rawLayout.size() - 1);
    // Bounded while still a double, since a negative slot could not be cast to an index. A stretch
    // wholly outside the layout leaves from above to, and the loop does not run.
    const double from = std::max(lo - 1.0, 0.0);
    const double to = std::min(last, hi + 1.0);
    for (double slot = from; slot <= to; slot += 1.0) {
      for (std::uint32_t descriptor : m_rawLayout[static_cast<std::size_t>(slot)]) {
        // A slot may name a descriptor that has no bar; it is passed over.
        if (descriptor >= m_bars.size()) continue;
        const VLT_CROLMAT_SteelbarRealisation& bar = m_bars[descriptor];
        AcGePoint2d q1, q2;
        bar.pointsPure(q1, q2);
        const double a = std::min(definition.pointToRelPos(q1), definition.pointToRelPos(q2));
        const double b = std::max(definition.pointToRelPos(q1), definition.pointToRelPos(q2));
        // Bar and stretch must overlap by at least GL_EPS along the line. For a stretch from 2 to
        // 3, a bar from 0 to 2.5 counts and one from 3 to 5, which merely touches, does not.
        if (!(b - r1 >= GL_EPS && r2 - a >= GL_EPS)) continue;
        for (VLT_CROLMAT_Reinforcement* owner : bar.owners()) {
          if (owner != nullptr && std::find(layers.begin(), layers.end(), owner) == layers.end())
            layers.push_back(owner);
        }
      }
    }
  }
  // The exclusive layers whose sub-area's extents reach the stretch.
  for (VLT_CROLMAT_AdditionalReinforcement* layer : getCarpet()->additionalReinforcementAreas()) {
    if (layer == nullptr || !layer->isExclusive()) continue;
    AcGePoint2d min, max;
    carpetArea().getInnerExtents(layer->areaDescriptor(), min, max);
    // Touching the extents is enough here, unlike the overlap asked of the bars above.
    if (p2.x >= min.x && p1.x <= max.x && p2.y >= min.y && p1.y <= max.y) layers.push_back(layer);
  }
  return layers;
}

// Hands over the highest descriptor in use, so two bars give 1; with no bars the unsigned
// subtraction wraps to the largest value.
void VLT_CROLMAT_CarpetRealisation::checkLayout() const {
  if (isOwned()) getCarpet()->checkDescriptors(static_cast<unsigned>(m_bars.size()) - 1u);
}

// The segments are dropped, so the call matters for what segments() does while it runs.
void VLT_CROLMAT_CarpetRealisation::querySegmentedBars() const {
  for (const VLT_CROLMAT_SteelbarRealisation& bar : m_bars) (void)bar.segments();
}

