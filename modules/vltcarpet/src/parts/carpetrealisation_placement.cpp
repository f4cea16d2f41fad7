// Laying bars in the realisation's slots: slots and gap slots, the cheapest
// slot for a new bar, collisions and clear distances between neighbouring
// slots, and the interval bookkeeping of the label arrangement.
#include "parts/realisationgeometry.h"
#include "vltbase/gl.h"
#include "vltcarpet/basicreinforcement.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltcarpet/positionmanagement.h"
#include "vltcarpet/properties.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using vlt::carpet::intervalOf;
using vlt::carpet::unitOf;

// Whether the two intervals share more than a point.
bool overlapsProperly(const AcGeInterval& a, const AcGeInterval& b, AcGeInterval& overlap) {
  // Intervals that only touch can still report an intersection, so the length is tested as well.
  // An overlap no longer than its own tolerance counts as none, which keeps slivers out of the
  // population split.
  return a.intersectWith(b, overlap) && overlap.length() > overlap.tolerance();
}

}  // namespace

// Only ever enlarges the layout: slots already there keep their bars, and a shorter length changes
// nothing. A length of 1.0 on a grid of 0.3 gives ceil(3.33) = 4 slots, so the last one may reach
// past the length.
void VLT_CROLMAT_CarpetRealisation::createSlots(double length) {
  // Written as a negated comparison so that a NaN grid is turned away together with zero and
  // negative ones.
  if (!(m_grid > 0.0)) return;
  const double n = std::ceil(length / m_grid);
  // The same negation catches a NaN length. The upper bound matters because slot numbers are
  // passed around as int.
  if (!(n >= 0.0) || n > static_cast<double>(std::numeric_limits<std::int32_t>::max())) return;
  if (m_rawLayout.size() < static_cast<std::size_t>(n)) m_rawLayout.resize(static_cast<std::size_t>(n));
}

// Reserves empty slots at regular spacing by adding them to m_gapSlots, where searchPositionOfBar
// makes them expensive. It must run when the layout has its final size, since the slot count is
// read here. Entries already in the set are kept.
void VLT_CROLMAT_CarpetRealisation::calculateGaps() {
  if (!(m_grid > 0.0)) return;
  const double step = getProperties().distanceBetweenGapsForSonicPileDriver() / m_grid;
  // The step is the divisor below and also drives the loop, so a distance of zero or less ends
  // here with no gaps added.
  if (step < GL_EPS) return;
  const std::size_t slots = m_rawLayout.size();
  const double k = std::trunc(static_cast<double>(slots) / step);
  for (double i = 0; i <= k; ++i) {
    // Each target is rounded from i * step rather than summed up, so rounding errors do not pile
    // up. A step of 2.5 slots gives targets 0, 3, 5 and 8.
    const double at = std::trunc(i * step + 0.5);
    // Rounding up can land just behind the last slot: 8 slots with step 2.5 give k = 3, and i = 3
    // yields 8, which is no valid index.
    if (at >= static_cast<double>(slots)) break;
    const std::size_t s = static_cast<std::size_t>(at);
    // An occupied target falls back to the slot below it, then to the one above. When all three
    // hold bars, this gap is dropped and the next target is tried.
    if (m_rawLayout[s].empty()) {
      m_gapSlots.insert(static_cast<std::uint32_t>(s));
    } else if (s > 0 && m_rawLayout[s - 1].empty()) {
      m_gapSlots.insert(static_cast<std::uint32_t>(s - 1));
    } else if (s + 1 < slots && m_rawLayout[s + 1].empty()) {
      m_gapSlots.insert(static_cast<std::uint32_t>(s + 1));
    }
  }
}

// Tells whether the bar cannot simply be laid alone in the slot. Null bars, slots outside the
// layout and a realisation without owner give false, and so does an empty slot.
bool VLT_CROLMAT_CarpetRealisation::collides(const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>& bar, int slot) const {
  if (bar.get() == nullptr || !slotIsInside(slot) || !isOwned()) return false;
  const std::vector<std::uint32_t>& bars = m_rawLayout[static_cast<std::size_t>(slot)];
  if (bars.empty()) return false;
  const VLT_CROLMAT_BasicReinforcement& basic = carpetBasicReinforcement();
  // Where the basic layer creates bars, every multiple of its slot count collides as soon as the
  // slot holds something, whatever the extents. With 4 slots these are 0, 4, 8 and so on. The test
  // for a positive count also protects the modulo.
  if (basic.createBars() && basic.slots() > 0 && slot % basic.slots() == 0) return true;
  return findBarOverlapping(bar, slot, false) >= 0;
}

// Returns the descriptor of the first bar in the slot whose extent meets that of the given bar, or
// -1. Both are compared as intervals of relative positions, so only their place along the bars
// counts. Touching ends are left to isDisjoint.
int VLT_CROLMAT_CarpetRealisation::findBarOverlapping(const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>& bar, int slot,
                                                      bool withAnchorage) const {
  if (bar.get() == nullptr || !slotIsInside(slot) || !isOwned()) return -1;
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  AcGePoint2d s, e;
  bar->points(s, e);
  const AcGeInterval b = intervalOf(definition.pointToRelPos(s), definition.pointToRelPos(e));
  for (std::uint32_t d : m_rawLayout[static_cast<std::size_t>(slot)]) {
    if (d >= m_bars.size()) continue;
    AcGePoint2d p1, p2;
    // The switch affects only the bars already laid. The new bar enters with its own points in
    // both cases, so a caller who wants its anchorage included must have set them accordingly, as
    // the probe in searchPositionOfBar does.
    if (withAnchorage) {
      m_bars[d].pointsRealisation(p1, p2);
    } else {
      m_bars[d].pointsPure(p1, p2);
    }
    if (!intervalOf(definition.pointToRelPos(p1), definition.pointToRelPos(p2)).isDisjoint(b)) {
      return static_cast<int>(d);
    }
  }
  return -1;
}

// Checks a bar from p1 to p2 against the bars of one neighbouring slot. An empty or nonexistent
// slot passes, and a negative excludedDescriptor excludes nothing.
bool VLT_CROLMAT_CarpetRealisation::gapIsOk(const AcGePoint2d& p1, const AcGePoint2d& p2, double diameter,
                                            std::uint32_t slot, int excludedDescriptor) const {
  if (slot >= m_rawLayout.size() || m_rawLayout[slot].empty() || !isOwned()) return true;
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  const AcGeVector2d u = unitOf(definition.definitionDirection());
  const AcGeVector2d n = unitOf(definition.rollDirection());
  const double t = (p2 - p1).dotProduct(u);
  // Positions along the bar are measured from p1, so the bar itself spans 0 to t. The min and max
  // keep the interval ordered when p1 and p2 run against the definition direction.
  const AcGeInterval span(std::min(0.0, t), std::max(0.0, t), 1e-12);
  for (std::uint32_t d : m_rawLayout[slot]) {
    if (d >= m_bars.size() || static_cast<std::int64_t>(d) == excludedDescriptor) continue;
    AcGePoint2d q1, q2;
    m_bars[d].pointsRealisation(q1, q2);
    const AcGeInterval other = intervalOf((q1 - p1).dotProduct(u), (q2 - p1).dotProduct(u));
    // Bars lying one behind the other never stand side by side, so their lateral distance is
    // irrelevant.
    if (other.isDisjoint(span)) continue;
    // The factor 1000 brings the axis distance to the unit of the diameters. Axes 0.05 apart with
    // two bars of 20 leave 50 - 20 = 30, which passes; at 0.035 only 15 is left, less than the
    // required 20.
    const double clear = std::fabs((q1 - p1).dotProduct(n)) * 1000.0 - (m_bars[d].diameter() + diameter) / 2.0;
    if (clear < diameter) return false;
  }
  return true;
}

// Applies gapIsOk to the slots directly below and above the bar's own one. An unknown descriptor
// passes, as does a side on which the layout has no slot.
bool VLT_CROLMAT_CarpetRealisation::isGapBetweenBarsOk(std::uint32_t descriptor) const {
  if (descriptor >= m_bars.size()) return true;
  const int s = getSlotOfBar(descriptor);
  AcGePoint2d p1, p2;
  m_bars[descriptor].pointsRealisation(p1, p2);
  const double d = m_bars[descriptor].diameter();
  if (s > 0 && !gapIsOk(p1, p2, d, static_cast<std::uint32_t>(s - 1), -1)) return false;
  if (s < 0 || static_cast<std::size_t>(s) + 1 >= m_rawLayout.size()) return true;
  return gapIsOk(p1, p2, d, static_cast<std::uint32_t>(s + 1), -1);
}

// Prices the slots up to 0.1 on either side of the desired one and returns the cheapest. A slot
// costs the weight of steel it adds, plus penalties so large that weight decides only between
// slots with equal penalties. Without bar, owner or grid the desired slot comes back unchanged.
int VLT_CROLMAT_CarpetRealisation::searchPositionOfBar(const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>& bar,
                                                       int desiredSlot, bool ignoreGaps) const {
  if (bar.get() == nullptr || !isOwned() || !(m_grid > 0.0)) return desiredSlot;
  // A grid of 0.03 gives m = 3 and thus 7 candidates. On a grid wider than 0.1 only the desired
  // slot remains.
  const int m = static_cast<int>(std::trunc(0.1 / m_grid));
  const int candidates = 2 * m + 1;
  // Candidates alternate outwards: i = 0, 1, 2, 3, 4 stand for offsets 0, -1, +1, -2, +2. The
  // final choice relies on this order when costs are equal.
  const auto slotOf = [desiredSlot](int i) { return desiredSlot + (i % 2 == 1 ? -(i + 1) / 2 : i / 2); };
  const auto inside = [this](int r) { return slotIsInside(r); };
  std::vector<double> cost(static_cast<std::size_t>(candidates), 0.0);
  if (!ignoreGaps) {
    for (int i = 0; i < candidates; ++i) {
      const int r = slotOf(i);
      // 1e60 dwarfs the 1e20 penalties below; in double precision these vanish beside it. Gap
      // slots therefore tie with each other and lose to every slot that is not penalised this way.
      if (!inside(r) || m_gapSlots.count(static_cast<std::uint32_t>(r)) != 0) cost[static_cast<std::size_t>(i)] += 1e60;
    }
  }
  // The bar as it would be laid: half its anchorage at each end, clipped.
  const double a = bar->anchorageLength();
  AcGePoint2d p1, p2;
  bar->points(p1, p2);
  const AcGeVector2d u = unitOf(p2 - p1);
  AcGePoint2d c1 = p1 - u * (a / 2.0), c2 = p2 + u * (a / 2.0);
  constrainBar(c1, c2, p1, true);
  // The search works on a copy with the clipped ends, so the caller's bar keeps its points.
  VLT_CRefCountPtr<VLT_CROLMAT_Steelbar> probe(new VLT_CROLMAT_Steelbar(*bar));
  probe->owner(nullptr);
  probe->setPoints(c1, c2);
  const double diameter = bar->diameter();
  // The price of laying the bar separately, against which joining an existing bar has to compete.
  const double w = VLT_CROLMAT_SteelbarRealisation::weight(diameter, c1.distanceTo(c2));
  const AcGeVector2d n = unitOf(carpetDefinition().rollDirection());
  for (int i = 0; i < candidates; ++i) {
    const int r = slotOf(i);
    if (!inside(r)) continue;
    double& c = cost[static_cast<std::size_t>(i)];
    int overlapping = -1;
    if (!collides(probe, r)) {
      c += w;
    } else {
      // The collision test used the pure bars, while this search includes their anchorage. It can
      // still find nothing, for instance in a slot of the basic raster whose bars lie elsewhere
      // along the length; the bar then costs its full weight.
      overlapping = findBarOverlapping(probe, r, true);
      if (overlapping < 0) {
        c += w;
      } else {
        bool ok = true;
        // Joining is priced by the laid bar itself. If it reports that the combination is not ok,
        // the slot stays possible but ranks behind all unpenalised ones.
        c += m_bars[static_cast<std::size_t>(overlapping)].weightOverlappingWith(bar, ok);
        if (!ok) c += 1e20;
      }
    }
    const AcGeVector2d v = n * (r * m_grid);
    // Each side that is too tight adds 1e20, so a slot with one bad neighbour still beats one with
    // two. The bar to be joined is passed as the exclusion.
    if (r > 0 && !gapIsOk(c1 + v, c2 + v, diameter, static_cast<std::uint32_t>(r - 1), overlapping)) c += 1e20;
    if (inside(r + 1) && !gapIsOk(c1 + v, c2 + v, diameter, static_cast<std::uint32_t>(r + 1), overlapping)) c += 1e20;
  }
  // The probe belongs to no layer: it goes with its last pointer.
  VLT_CROLMAT_Steelbar* made = probe.get();
  probe = VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>();
  delete made;
  int chosen = desiredSlot;
  double best = cost.front();
  for (int i = 1; i < candidates; ++i) {
    const int r = slotOf(i);
    // The strict comparison leaves ties with the earlier candidate: the desired slot first, then
    // the nearer ones, the lower before the upper.
    if (inside(r) && cost[static_cast<std::size_t>(i)] < best) {
      chosen = r;
      best = cost[static_cast<std::size_t>(i)];
    }
  }
  return chosen;
}

// Divides the relative length into intervals and counts the different positions present in each.
// The sets run parallel to the populations by index and hold the position numbers, so a position
// met twice in an interval counts once.
std::vector<VLT_CROLMAT_CarpetRealisation::IntervalPopulation> VLT_CROLMAT_CarpetRealisation::calculatePopulation() {
  std::vector<IntervalPopulation> populations;
  std::vector<std::set<int>> sets;
  if (!isOwned()) return populations;
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  VLT_CROLMAT_PositionManagement& positions = m_positionManagement;
  for (std::uint32_t d = 0; d < m_bars.size(); ++d) {
    const VLT_CROLMAT_SteelbarRealisation& bar = m_bars[d];
    const VLT_CROLMAT_Steelbar* steel = bar.numberOfContainedBars() == 1 ? bar.containedBars().front().get() : nullptr;
    // A basic bar standing alone and made of segments has a position for each segment, so each is
    // entered with its own extent, looked up by diameter and length. Every other bar is entered
    // once over its realised length.
    if (steel != nullptr && bar.isBasicBar() && steel->isSegmented()) {
      const std::vector<AcGePoint2d> points =
          static_cast<const VLT_CROLMAT_SegmentedSteelbar*>(steel)->pointsForSegments(false);
      for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
        const int position = positions.getPosition(steel->diameter(), points[k].distanceTo(points[k + 1]));
        calculatePopulationForBar(definition.pointToRelPos(points[k]), definition.pointToRelPos(points[k + 1]),
                                  position, populations, sets);
      }
      continue;
    }
    AcGePoint2d p1, p2;
    bar.pointsRealisation(p1, p2);
    calculatePopulationForBar(definition.pointToRelPos(p1), definition.pointToRelPos(p2),
                              positions.findPositionOfBar(d), populations, sets);
  }
  for (std::size_t k = 0; k < populations.size(); ++k) populations[k].population = static_cast<std::int32_t>(sets[k].size());
  return populations;
}

// Cuts the populations at the ends of one bar and adds its position where it lies. A population 0
// to 10 with {1} and a bar 4 to 12 of position 2 become 0 to 4 with {1}, 4 to 10 with {1, 2} and
// 10 to 12 with {2}.
void VLT_CROLMAT_CarpetRealisation::calculatePopulationForBar(double x1, double x2, int position,
                                                              std::vector<IntervalPopulation>& populations,
                                                              std::vector<std::set<int>>& positionSets) {
  positionSets.resize(populations.size());
  const AcGeInterval bar = intervalOf(x1, x2);
  std::vector<IntervalPopulation> out;
  std::vector<std::set<int>> outSets;
  // The parts of the bar no population covers.
  std::vector<AcGeInterval> uncovered{bar};
  const auto add = [&](const AcGeInterval& interval, const std::set<int>& set) {
    out.push_back({interval, static_cast<std::int32_t>(set.size())});
    outSets.push_back(set);
  };
  for (std::size_t k = 0; k < populations.size(); ++k) {
    const AcGeInterval& p = populations[k].interval;
    AcGeInterval common;
    if (!overlapsProperly(p, bar, common)) {
      out.push_back(populations[k]);
      outSets.push_back(positionSets[k]);
      continue;
    }
    // Its part before the bar, the part the bar covers, its part after it.
    AcGeInterval left, right;
    const int pieces = p.subtract(bar, left, right);
    std::set<int> joined = positionSets[k];
    joined.insert(position);
    // With a single remainder, subtract returns it in left even if it lies behind the bar.
    // Comparing lower bounds finds its real side: population 0 to 10 less bar -2 to 3 leaves 3 to
    // 10, which has to follow the common part.
    const bool leftFirst = pieces > 0 && left.lowerBound() < common.lowerBound();
    if (leftFirst) add(left, positionSets[k]);
    add(common, joined);
    if (pieces == 2) add(right, positionSets[k]);
    if (pieces == 1 && !leftFirst) add(left, positionSets[k]);
    std::vector<AcGeInterval> rest;
    for (const AcGeInterval& u : uncovered) {
      AcGeInterval a, b;
      AcGeInterval meet;
      if (!overlapsProperly(u, p, meet)) {
        rest.push_back(u);
        continue;
      }
      const int n = u.subtract(p, a, b);
      if (n > 0) rest.push_back(a);
      if (n > 1) rest.push_back(b);
    }
    // What this population covers is gone from the list, so the end of the method adds only
    // stretches that no population has taken.
    uncovered.swap(rest);
  }
  // Tells whether the bar overlapped any population. The count alone is not enough: a bar matching
  // a population exactly leaves the number unchanged but empties uncovered.
  const bool met = out.size() != populations.size() || uncovered.size() != 1 || uncovered.front() != bar;
  for (const AcGeInterval& u : uncovered) {
    // A bar that met nothing is entered even with zero length. After a cut, remnants within the
    // tolerance are dropped.
    if (!met || u.length() > u.tolerance()) add(u, {position});
  }
  // Both lists are exchanged together, as an index must mean the same interval in each.
  populations.swap(out);
  positionSets.swap(outSets);
}

// Subtracts the occupied intervals from start and appends the free pieces to allowed. Start 0 to
// 10 with 3 to 4 occupied and a needed length of 5 leaves 0 to 3, marked too short, and 4 to 10.
// Short pieces stay in the list, so callers must look at the flag.
void VLT_CROLMAT_CarpetRealisation::findAllowedPosition(std::vector<AcGeInterval>& occupied,
                                                        std::vector<AllowedInterval>& allowed,
                                                        const AcGeInterval& start, double neededLength) {
  allowed.push_back({start, 0, false});
  for (const AcGeInterval& o : occupied) {
    if (o.isDisjoint(start)) continue;
    for (std::size_t i = 0; i < allowed.size();) {
      // This reference points into the vector and must not be used after the push_back below,
      // which may move the elements.
      AcGeInterval& a = allowed[i].interval;
      if (o.isDisjoint(a)) {
        ++i;
        continue;
      }
      AcGeInterval left, right;
      const int pieces = a.subtract(o, left, right);
      if (pieces == 0) {
        // The index stays put, because erasing moves the next piece to this place.
        allowed.erase(allowed.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      allowed[i].interval = left;
      allowed[i].count = 0;
      if (left.length() < neededLength) allowed[i].tooShort = true;
      if (pieces == 2) allowed.push_back({right, 0, right.length() < neededLength});
      ++i;
    }
  }
}
