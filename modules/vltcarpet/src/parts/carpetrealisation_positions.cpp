// The realisation's position list and labels kept in step with its bars:
// a bar entered into its position and the labels of every label set, taken
// out, erased with the last bar taking its descriptor, renamed, and the
// labels renumbered when a position goes.
#include "ge/line2d.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"

#include <algorithm>

namespace {

using LabelMap = VLT_CROLMAT_CarpetRealisation::LabelMap;

// Scale of the label set that reinsertBar requests when there is none yet.
constexpr double kPositionsDefaultScale = 0.02;
// Distance of a label from the end of its bar, measured outwards along the bar.
constexpr double kLabelBeyondEnd = 0.75;

// Whether b lies farther from the line than a.
bool farther(const AcGeLine2d& axis, const AcGePoint2d& a, const AcGePoint2d& b) {
  return axis.distanceTo(b) > axis.distanceTo(a);
}

// A zero vector stays zero instead of being divided by its length, so the label of a bar with
// coinciding ends sits on that point.
AcGeVector2d unit(const AcGeVector2d& v) {
  const double length = v.length();
  return length > 0.0 ? v / length : AcGeVector2d();
}

}  // namespace

// Enters the bar into the position management first, because the number returned there is the key
// for the labels. An unknown descriptor is ignored.
void VLT_CROLMAT_CarpetRealisation::reinsertBar(std::uint32_t descriptor) {
  if (descriptor >= m_bars.size()) return;
  // The insertion below walks over the existing label sets. With none present the bar would get a
  // position but no label.
  if (m_labelSets.empty()) getLabelsForScale(kPositionsDefaultScale);
  const VLT_CROLMAT_SteelbarRealisation& bar = m_bars[descriptor];
  if (bar.isSegmented()) {
    if (bar.containedBars().empty()) return;
    if (const auto* segmented = dynamic_cast<const VLT_CROLMAT_SegmentedSteelbar*>(bar.containedBars().front().get()))
      addSegmentedBarToPositionList(*segmented);
    return;
  }
  // Sub-descriptor 0 stands for the whole bar; the segments of a segmented bar count from 1.
  // Removal and renaming tell the two kinds apart by this.
  const int position = m_positionManagement.addPosition(bar.diameter(), bar.lengthRealisation(), descriptor, 0);
  insertBarIntoPositionList(position, descriptor);
}

// Takes the bar out of positions and labels but leaves it in m_bars. While the count for the
// descriptor is above one, the position survives; otherwise the position itself goes and another
// one may take over its number.
void VLT_CROLMAT_CarpetRealisation::retractBar(std::uint32_t descriptor) {
  if (m_positionManagement.numberOfBarsForDescriptor(descriptor) > 1) {
    m_positionManagement.removeDescriptor(descriptor);
    removeBarFromPositionList(descriptor);
  } else if (const int position = m_positionManagement.findPositionOfBar(descriptor); position >= 0) {
    removePosition(position);
  }
}

void VLT_CROLMAT_CarpetRealisation::deleteBarDescriptor(std::uint32_t descriptor) {
  if (descriptor >= m_bars.size()) return;
  // This has to come before the erasure. Afterwards the descriptor may name the former last bar,
  // and that bar's position and labels would be removed instead.
  retractBar(descriptor);
  eraseDescriptor(descriptor);
  adjustWeight();
}

// Keeps m_bars dense by moving the last bar into the freed place. Erasing 1 of 5 bars turns bar 4
// into bar 1 in the slots, positions and labels. A descriptor kept elsewhere for the last bar is
// stale after this call.
void VLT_CROLMAT_CarpetRealisation::eraseDescriptor(std::uint32_t d) {
  if (d >= m_bars.size()) return;
  // The erased descriptor leaves its slot before the last bar takes over the number, otherwise two
  // entries would share it. The search stops at the first hit, so a bar is expected in one slot
  // only.
  for (std::vector<std::uint32_t>& slot : m_rawLayout) {
    auto at = std::find(slot.begin(), slot.end(), d);
    if (at == slot.end()) continue;
    slot.erase(at);
    break;
  }
  const std::uint32_t last = static_cast<std::uint32_t>(m_bars.size() - 1);
  m_bars[d].eraseContainedBars();
  if (d != last) {
    m_bars[d] = m_bars[last];
    // The copied entry still carries its old number and has to learn the new one.
    m_bars[d].descriptor(d);
    for (std::vector<std::uint32_t>& slot : m_rawLayout) {
      auto at = std::find(slot.begin(), slot.end(), last);
      if (at == slot.end()) continue;
      slot.erase(at);
      slot.push_back(d);
      break;
    }
    m_positionManagement.exchangeDescriptor(last, d);
    exchangeDescriptorInPositionList(last, d);
  }
  m_bars.pop_back();
  adjustWeight();
}

void VLT_CROLMAT_CarpetRealisation::insertBarIntoPositionList(int position, std::uint32_t d) {
  if (d >= m_bars.size()) return;
  const AcGeLineSeg2d pure = m_bars[d].pureAsSegment();
  AcGePoint2d s = pure.startPoint(), e = pure.endPoint();
  if (isOwned()) {
    const AcGeLineSeg2d axis = carpetDefinition().getCentralAxis(true);
    const AcGeLine2d line(axis.startPoint(), axis.endPoint() - axis.startPoint());
    // After the swap s is the end farther from the central axis, so the label comes to lie on the
    // outside. With the axis at 0 and a bar from 1 to 5 it stands at 5.75. Without owner the start
    // point is used.
    if (farther(line, s, e)) std::swap(s, e);
  }
  const AcGePoint2d at = s - unit(e - s) * kLabelBeyondEnd;
  for (auto& [scale, labels] : m_labelSets) {
    auto found = labels.find(position);
    // A label already present for the position keeps its place and merely gains the bar; the point
    // computed above serves new labels only.
    if (found == labels.end()) {
      VLT_CROLMAT_PositionLabel label(at, position);
      label.setCarpet(getCarpet());
      found = labels.emplace(position, label);
    }
    found->second.addSteelbar(d, 0);
  }
}

// Gives each segment its own position and label. The direction is decided once for the whole bar,
// so that all segments carry their labels at the same side.
void VLT_CROLMAT_CarpetRealisation::addSegmentedBarToPositionList(const VLT_CROLMAT_SegmentedSteelbar& bar) {
  AcGePoint2d p1, p2;
  bar.points(p1, p2);
  bool reversed = false;
  if (isOwned()) {
    const AcGeLineSeg2d axis = carpetDefinition().getCentralAxis(true);
    reversed = farther(AcGeLine2d(axis.startPoint(), axis.endPoint() - axis.startPoint()), p1, p2);
  }
  const std::vector<AcGePoint2d> points = bar.pointsForSegments(false);
  struct Piece {
    AcGePoint2d at;
    int position;
  };
  std::vector<Piece> pieces;
  // Points come in pairs and k counts from 1: segment 1 uses points 0 and 1. The condition leaves
  // out a trailing point without partner.
  for (std::size_t k = 1; 2 * k <= points.size(); ++k) {
    AcGePoint2d a = points[2 * k - 2], b = points[2 * k - 1];
    if (reversed) std::swap(a, b);
    const int position = m_positionManagement.addPosition(bar.diameter(), a.distanceTo(b), bar.descriptor(),
                                                          static_cast<std::uint32_t>(k));
    pieces.push_back({a - unit(b - a) * kLabelBeyondEnd, position});
  }
  // The positions were added in the loop before, once per segment. Adding them here would repeat
  // that for every label set.
  for (auto& [scale, labels] : m_labelSets) {
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      VLT_CROLMAT_PositionLabel label(pieces[k].at, pieces[k].position);
      label.setCarpet(getCarpet());
      label.addSteelbar(bar.descriptor(), static_cast<std::uint32_t>(k + 1));
      // The map allows equal keys, so segments of equal length get a label each under the same
      // number.
      labels.emplace(pieces[k].position, label);
    }
  }
}

// A bar entered as a whole is looked for first and removed from its one label. Otherwise its
// segments are removed one at a time. Labels left without bars disappear.
void VLT_CROLMAT_CarpetRealisation::removeBarFromPositionList(std::uint32_t d) {
  for (auto& [scale, labels] : m_labelSets) {
    auto plain = std::find_if(labels.begin(), labels.end(), [d](const auto& e) { return e.second.contains(d, 0); });
    if (plain != labels.end()) {
      plain->second.removeSteelbar(d, 0);
      if (plain->second.isEmpty()) labels.erase(plain);
      continue;
    }
    for (;;) {
      // The search starts afresh each time because erasing an emptied label invalidates its
      // iterator.
      auto any = std::find_if(labels.begin(), labels.end(), [d](const auto& e) { return e.second.containsAny(d); });
      if (any == labels.end()) break;
      any->second.removeSteelbarFirst(d);
      if (any->second.isEmpty()) labels.erase(any);
    }
  }
}

void VLT_CROLMAT_CarpetRealisation::exchangeDescriptorInPositionList(std::uint32_t oldDescriptor,
                                                                     std::uint32_t newDescriptor) {
  for (auto& [scale, labels] : m_labelSets) {
    // Decided for the whole set before anything is renamed, as the renaming itself would change
    // the answer for later labels.
    const bool plain = std::any_of(labels.begin(), labels.end(),
                                   [oldDescriptor](const auto& e) { return e.second.contains(oldDescriptor, 0); });
    for (auto& [number, label] : labels) {
      if (plain) {
        if (label.contains(oldDescriptor, 0)) label.exchangeDescriptor(oldDescriptor, 0, newDescriptor, 0);
        continue;
      }
      for (std::uint32_t sub : label.containedSubDesc(oldDescriptor))
        label.exchangeDescriptor(oldDescriptor, sub, newDescriptor, sub);
    }
  }
}

// The management returns the number of the position that moved into the gap, or -1 if none did.
// Labels follow: if position 7 takes over number 3, those under 3 go and those under 7 are filed
// again as 3.
void VLT_CROLMAT_CarpetRealisation::removePosition(int position) {
  const int moved = m_positionManagement.removePosition(position);
  for (auto& [scale, labels] : m_labelSets) {
    // The old labels must go before the moved ones arrive, since both use the same key.
    labels.erase(position);
    if (moved == -1) continue;
    auto range = labels.equal_range(moved);
    std::vector<VLT_CROLMAT_PositionLabel> renumbered;
    // The key of a map entry cannot be changed in place, so the labels are copied out, erased and
    // inserted again. The number inside the label is changed along with the key.
    for (auto it = range.first; it != range.second; ++it) renumbered.push_back(it->second);
    labels.erase(range.first, range.second);
    for (VLT_CROLMAT_PositionLabel& label : renumbered) {
      label.position(position);
      labels.emplace(position, label);
    }
  }
}
