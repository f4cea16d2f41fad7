// The realisation's label sets, one per plan scale class: finding or
// making the set of a scale, joining and renumbering labels, splitting them
// by blocks of bars, arranging them inside the carpet, auditing a set and
// whether label grips are offered.
#include "db/dbaudit.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltcarpet/properties.h"
#include "vltbase/gl.h"

#include <algorithm>
#include <cmath>

namespace {

using LabelMap = VLT_CROLMAT_CarpetRealisation::LabelMap;

// Scale classes step by the square root of 2 from 0.02 in both directions: 0.02 serves scales up
// to about 0.0283, and the next class goes from there to 0.04.
constexpr double kBaseScale = 0.02;
constexpr double kScaleFactor = 1.4142135623730951;
constexpr double kFirstSetAbove = 1e10;
// Far more steps than any finite positive double needs from the base class.
constexpr int kMostClassSteps = 4096;

// The lower bound is included and the upper one is not, both moved down by GL_EPS, so a scale a
// hair below a boundary falls to the upper class and two neighbours do not both claim it.
bool serves(double c, double x) { return x - c > -GL_EPS && c * kScaleFactor - x > GL_EPS; }

// The lower bound of the scale's class; the base scale's for a scale that
// is no positive finite number or lies beyond every class.
double classOf(double scale) {
  if (!(scale > 0.0) || !std::isfinite(scale)) return kBaseScale;
  // c is divided by step, so a step below 1 makes it grow. With GL_EPS negligible, scale 0.05
  // takes c through 0.02 and 0.0283 to 0.04, which serves up to 0.0566; scale 0.01 takes it down
  // through 0.0141 to 0.01.
  const double step = scale > kBaseScale ? 1.0 / kScaleFactor : kScaleFactor;
  double c = kBaseScale;
  for (int i = 0; i < kMostClassSteps && !serves(c, scale); ++i) c /= step;
  return serves(c, scale) ? c : kBaseScale;
}

}  // namespace

LabelMap& VLT_CROLMAT_CarpetRealisation::getLabelsForScale(double scale, double& foundScale) {
  // foundScale is not written on this way out, so callers set it beforehand to the first set's
  // scale.
  if (scale > kFirstSetAbove && !m_labelSets.empty()) return m_labelSets.front().second;
  for (auto& [c, labels] : m_labelSets) {
    if (serves(c, scale)) {
      foundScale = c;
      return labels;
    }
  }
  const double c = classOf(scale);
  foundScale = c;
  for (auto& [existing, labels] : m_labelSets) {
    if (std::fabs(existing - c) <= GL_EPS) return labels;  // a scale no class serves
  }
  if (m_labelSets.empty()) {
    m_labelSets.emplace_back(c, LabelMap());
    return m_labelSets.back().second;
  }
  // A new set starts as a copy of the first, the one of the smallest scale. It has to be in the
  // list before it is arranged, since arranging looks it up by c. Sorting a list only relinks its
  // nodes, so the reference taken next stays valid.
  m_labelSets.emplace_back(c, m_labelSets.front().second);
  LabelMap& made = m_labelSets.back().second;
  m_labelSets.sort([](const auto& a, const auto& b) { return a.first < b.first; });
  arrangePositionLabels(c);
  return made;
}

LabelMap& VLT_CROLMAT_CarpetRealisation::getLabelsForScale(double scale) {
  double found = m_labelSets.empty() ? scale : m_labelSets.front().first;
  return getLabelsForScale(scale, found);
}

const LabelMap& VLT_CROLMAT_CarpetRealisation::getLabelsForScale(double scale) const {
  // Sets are made on demand: a realisation is never itself a constant.
  auto& self = const_cast<VLT_CROLMAT_CarpetRealisation&>(*this);
  for (auto& [c, labels] : self.m_labelSets) {
    if (serves(c, scale)) return labels;
  }
  double found = scale;
  return self.getLabelsForScale(std::min(scale, kFirstSetAbove), found);
}

// Compares with the lower bound a set is stored under, not with the range it serves, so callers
// pass the found scale. Without a match nothing is stored.
void VLT_CROLMAT_CarpetRealisation::setLabelsForScale(const LabelMap& labels, double scale) {
  for (auto& [c, set] : m_labelSets) {
    if (std::fabs(c - scale) <= GL_EPS && &set != &labels) set = labels;
  }
}

void VLT_CROLMAT_CarpetRealisation::arrangePositionLabels(double scale) {
  if (isOwned() && getProperties().labelsInsideCarpet()) {
    arrangePositionLabelsInside(scale);
  } else {
    arrangePositionLabelsOutside(scale);
  }
}

void VLT_CROLMAT_CarpetRealisation::resetLabelPositions() {
  if (m_labelSets.empty()) return;
  // The other sets are thrown away, not rearranged; getLabelsForScale makes them again from the
  // first when their scale is next asked for.
  m_labelSets.resize(1);
  arrangePositionLabels(m_labelSets.front().first);
}

void VLT_CROLMAT_CarpetRealisation::joinLabels(double scale) {
  LabelMap& labels = getLabelsForScale(scale);
  for (auto it = labels.begin(); it != labels.end(); ++it) {
    // Equal numbers lie side by side in the map, so the loop can stop at the first other number:
    // 2, 2, 5 becomes 2, 5. The first label keeps its insertion point and takes over the bars.
    for (auto next = std::next(it); next != labels.end() && next->first == it->first;) {
      for (const auto& [descriptor, sub] : next->second.bars()) it->second.addSteelbar(descriptor, sub);
      next = labels.erase(next);
    }
  }
}

void VLT_CROLMAT_CarpetRealisation::compactPositionLabels(double scale) {
  const std::vector<std::pair<std::int32_t, std::int32_t>> pairs = m_positionManagement.compact();
  if (pairs.empty()) return;
  // find below returns just one label of a number, so split labels are joined first; otherwise the
  // bars of the others would be lost.
  joinLabels(scale);
  double found = m_labelSets.empty() ? scale : m_labelSets.front().first;
  const LabelMap& labels = getLabelsForScale(scale, found);
  // Built apart from the old set, because a new number may still belong to a label not yet
  // renumbered. If two old numbers go to one new number, the first gives the insertion point and
  // the second only adds its bars.
  LabelMap renumbered;
  for (const auto& [from, to] : pairs) {
    auto old = labels.find(from);
    if (old == labels.end()) continue;
    auto made = renumbered.find(to);
    if (made == renumbered.end()) {
      VLT_CROLMAT_PositionLabel label(old->second.insertPoint(), to);
      label.setCarpet(getCarpet());
      made = renumbered.emplace(to, label);
    }
    for (const auto& [descriptor, sub] : old->second.bars()) made->second.addSteelbar(descriptor, sub);
  }
  setLabelsForScale(renumbered, found);
}

void VLT_CROLMAT_CarpetRealisation::createLabelGroups(LabelMap& labels) {
  for (auto it = labels.begin(); it != labels.end(); ++it) {
    std::vector<VLT_CROLMAT_PositionLabel::Block> blocks;
    it->second.getMoveableBlocks(blocks);
    // Block 0 stays with the label; each further block moves to a new label of the same number,
    // inserted behind it and so visited by the outer loop in its turn.
    for (std::size_t b = 1; b < blocks.size(); ++b) {
      VLT_CROLMAT_PositionLabel group(it->second.insertPoint(), it->second.position());
      group.setCarpet(getCarpet());
      for (const auto& [descriptor, sub] : blocks[b]) {
        group.addSteelbar(descriptor, sub);
        it->second.removeSteelbar(descriptor, sub);
      }
      labels.emplace(it->first, group);
    }
  }
}

void VLT_CROLMAT_CarpetRealisation::arrangePositionLabelsInside(double scale) {
  compactPositionLabels(scale);
  if (m_labelSets.empty() || !isOwned()) return;
  double found = m_labelSets.front().first;
  LabelMap& labels = getLabelsForScale(scale, found);
  createLabelGroups(labels);
  AcGePoint2d origin;
  AcGeVector2d direction;
  carpetDefinition().definitionLine(origin, direction);
  for (auto& [number, label] : labels) {
    double lo = 0.0, hi = 0.0, across = 0.0;
    label.getMoveableArea(lo, hi, across);
    // With lo 1, hi 4 and across 0.5 the label lands 2.5 along the definition direction and 0.5
    // along the roll direction from the line's origin.
    label.insertPoint(origin + direction * ((lo + hi) / 2.0) + m_rollDirection * across);
  }
}

Acad::ErrorStatus VLT_CROLMAT_CarpetRealisation::auditLabelSet(LabelMap& labels, AcDbAuditInfo* info) {
  if (info == nullptr) return Acad::eOk;
  // Entries naming no realised bar: every query of their label would fail.
  for (auto it = labels.begin(); it != labels.end();) {
    // Collected first, so that no entry is removed while the entries are being walked. Without
    // fixErrors they are only counted.
    std::vector<VLT_CROLMAT_PositionLabel::Entry> stray;
    for (const auto& entry : it->second.bars()) {
      if (entry.first >= m_bars.size()) stray.push_back(entry);
    }
    if (!stray.empty()) {
      info->errorsFound(static_cast<int>(stray.size()));
      if (info->fixErrors()) {
        for (const auto& [descriptor, sub] : stray) it->second.removeSteelbar(descriptor, sub);
        info->errorsFixed(static_cast<int>(stray.size()));
        info->requestRegen();
        if (it->second.isEmpty()) {
          it = labels.erase(it);
          continue;
        }
      }
    }
    ++it;
  }
  // Labels at one point are moved apart along the definition direction.
  const AcGeVector2d shift = isOwned() ? carpetDefinition().definitionDirection().normal() * 0.1 : AcGeVector2d(0.1, 0);
  std::vector<AcGePoint2d> visited;
  for (auto& [number, label] : labels) {
    AcGePoint2d point = label.insertPoint();
    // Each earlier point is compared with the point as moved so far. Three labels at x = 0 with
    // shift (0.1, 0) end at 0, 0.1 and 0.2: the third is moved off the first, then off the second.
    for (const AcGePoint2d& earlier : visited) {
      if (point.distanceTo(earlier) >= GL_EPS) continue;
      info->errorsFound(1);
      if (!info->fixErrors()) continue;
      point += shift;
      if (label.hasAnchor()) {
        label.insertPoint(point, label.anchorPoint());
      } else {
        label.insertPoint(point);
      }
      info->errorsFixed(1);
      info->requestRegen();
    }
    visited.push_back(point);
  }
  return Acad::eOk;
}

bool VLT_CROLMAT_CarpetRealisation::showGripsForPositionLabels() const {
  if (!isOwned()) return false;
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  // Without an interface object the carpet is asked about the null viewport.
  const AcDbObjectId viewport = app != nullptr ? app->currentViewport() : AcDbObjectId::kNull;
  VLT_CROLMAT_PaperSpaceDefinition::Def def;
  getCarpet()->showMe(viewport, def);
  return getProperties().showLabelInCheck(getCarpet()->isAutomaticLaying()) || def.productionPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes;
}
