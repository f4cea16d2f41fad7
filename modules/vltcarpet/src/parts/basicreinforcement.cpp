// The basic layer: segmentation of long bars, blocking of the rest pieces,
// and the choice of diameter and distance for a required steel area.
#include "vltcarpet/basicreinforcement.h"

#include "vltbase/gl.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/properties.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Whether two lengths differ by GL_EPS or more.
bool differs(double a, double b) { return std::fabs(a - b) >= GL_EPS; }

}  // namespace

void VLT_CROLMAT_BasicReinforcement::layoutRule(LayoutRule rule) {
  if (rule != m_layoutRule) m_blockingLengths.clear();
  m_layoutRule = rule;
}

void VLT_CROLMAT_BasicReinforcement::maxSegmentedBarLen(double length) {
  if (differs(length, m_maxSegmentedBarLen)) m_blockingLengths.clear();
  m_maxSegmentedBarLen = length;
}

void VLT_CROLMAT_BasicReinforcement::minSegmentedBarLen(double length) {
  if (differs(length, m_minSegmentedBarLen)) m_blockingLengths.clear();
  m_minSegmentedBarLen = length;
}

void VLT_CROLMAT_BasicReinforcement::addSegmentedBarOverlap(double tolerance) {
  if (differs(tolerance, m_blockingTolerance)) m_blockingLengths.clear();
  m_blockingTolerance = tolerance;
}

void VLT_CROLMAT_BasicReinforcement::segmentation(SegmentationType& first, SegmentationType& second) const {
  using S = VLT_CROLMAT_SegmentedSteelbar;
  switch (m_layoutRule) {
    case 1: first = second = S::kType1; break;
    case 2: first = second = S::kType2; break;
    case 3: first = S::kType1; second = S::kType3; break;
    case 4: first = S::kType2; second = S::kType4; break;
    case 5: first = second = S::kType5; break;
    default: first = second = S::kNone; break;
  }
}

std::vector<double> VLT_CROLMAT_BasicReinforcement::segment(SegmentationType type, double length, bool reversed) const {
  switch (type) {
    case 0: return {0.0, length};
    case 1:
    case 4: return segmentFullMatch(length, !reversed);
    case 2:
    case 3: return segmentFullMatch(length, reversed);
    case 5: return segmentEqualParts(length);
    default: return segmentFullMatch(length, false);
  }
}

std::vector<double> VLT_CROLMAT_BasicReinforcement::segmentFullMatch(double length, bool fromStart) const {
  const double max = m_maxSegmentedBarLen;
  const double overlap = m_segmentOverlap;
  const double min = m_minSegmentedBarLen;
  // A full segment no longer than its overlap makes no progress: one piece.
  if (length < max || max <= 0.0 || max <= overlap) return {0.0, length};
  const double step = max - overlap;
  int count = static_cast<int>(std::floor((length - max) / step)) + 1;
  double rest = length - count * step;
  double shortfall = 0.0;
  bool shortened = false;
  if (count > 0 && rest < min) {
    shortfall = min - rest;
    --count;
    rest = min;
    shortened = true;
  }
  const double restBlocked = getSegmentBlockingLength(rest);
  std::vector<double> cuts;
  double pos = 0.0;
  for (int i = 0; i < count; ++i) {
    cuts.push_back(pos);
    cuts.push_back(pos + max);
    pos += step;
  }
  if (shortened) {
    cuts.push_back(pos);
    cuts.push_back(pos + max - shortfall);
  }
  if (std::fabs(restBlocked) > GL_EPS) {
    cuts.push_back(length - restBlocked);
    cuts.push_back(length);
  }
  if (!fromStart) {
    std::reverse(cuts.begin(), cuts.end());
    for (double& v : cuts) v = length - v;
  }
  return cuts;
}

std::vector<double> VLT_CROLMAT_BasicReinforcement::segmentEqualParts(double length) const {
  const bool automatic = isOwned() && getCarpet()->isAutomaticLaying();
  const double maxLen = getProperties().maxSteelbarLength(automatic);
  const double overlap = m_segmentOverlap;
  if (length < maxLen || maxLen <= 0.0 || maxLen <= overlap) return {0.0, length};
  const int n = static_cast<int>(std::ceil((length - maxLen) / (maxLen - overlap) + 1.0));
  const double seg = (length + (n - 1) * overlap) / n;
  const double stepE = seg - overlap;
  std::vector<double> cuts{0.0, seg};
  for (int i = 1; i < n; ++i) {
    cuts.push_back(i * stepE);
    cuts.push_back(i * stepE + seg);
  }
  return cuts;
}

void VLT_CROLMAT_BasicReinforcement::recordSegBars() {
  m_blockingLengths.clear();
  m_recording = true;
}

double VLT_CROLMAT_BasicReinforcement::getSegmentBlockingLength(double rest) const {
  if (!m_recording) {
    const auto it = m_blockingLengths.lower_bound(rest);
    if (it != m_blockingLengths.end() && std::fabs(*it - rest) <= m_blockingTolerance) return *it;
  }
  m_blockingLengths.insert(rest);
  return rest;
}

void VLT_CROLMAT_BasicReinforcement::blockSegBars() {
  m_recording = false;
  if (m_blockingLengths.empty()) return;
  std::set<double> kept;
  double last = *m_blockingLengths.rbegin();
  kept.insert(last);
  for (auto it = std::next(m_blockingLengths.rbegin()); it != m_blockingLengths.rend(); ++it) {
    if (last - m_blockingTolerance > *it) {
      kept.insert(*it);
      last = *it;
    }
  }
  m_blockingLengths = kept;
}

VLT_CROLMAT_BasicReinforcement::Pairs VLT_CROLMAT_BasicReinforcement::distanceForErfAs(
    const std::vector<double>& diameters, double erfAs, bool automaticLaying, double& fallbackDiameter,
    double& fallbackDistance) {
  const Pairs candidates = VLT_CROLMAT_Carpet::distanceForErfAs(diameters, erfAs, automaticLaying);
  fallbackDiameter = 1000000.0;
  fallbackDistance = 0.0;
  const VLT_CROLMAT_Properties& settings = VLT_CROLMAT_Properties::instance();
  const double minDist = settings.minimalBarDistance();
  const double minDiam = VLT_CROLMAT_Carpet::basicReinforcementMinimalBarDiameter(diameters);
  Pairs retained;
  for (const auto& [d, s] : candidates) {
    if (s - 2.0 * minDist < -GL_EPS) continue;
    if (d - minDiam < -GL_EPS) continue;
    if (settings.maximalBarDistance(d) - s < -GL_EPS) {
      if (d < fallbackDiameter) {
        fallbackDiameter = d;
        fallbackDistance = s;
      }
      continue;
    }
    retained.emplace_back(d, s);
  }
  return retained;
}

VLT_CROLMAT_BasicReinforcement::Pairs VLT_CROLMAT_BasicReinforcement::distanceForErfAs(
    const std::vector<double>& diameters, double erfAs, bool automaticLaying) {
  double d = 0.0;
  double s = 0.0;
  return distanceForErfAs(diameters, erfAs, automaticLaying, d, s);
}

VLT_CROLMAT_BasicReinforcement::Pairs VLT_CROLMAT_BasicReinforcement::distanceForErfAs(double erfAs) const {
  return distanceForErfAs(getCarpet()->allowedDiameters(0), erfAs, getCarpet()->isAutomaticLaying());
}

void VLT_CROLMAT_BasicReinforcement::chooseDiameterDistance(const std::vector<double>& diameters, double erfAs,
                                                            double& diameter, double& distance,
                                                            bool automaticLaying) {
  diameter = 0.0;
  distance = 0.0;
  double fallbackDiameter = 0.0;
  double fallbackDistance = 0.0;
  Pairs pairs = distanceForErfAs(diameters, erfAs, automaticLaying, fallbackDiameter, fallbackDistance);
  const VLT_CROLMAT_Properties& settings = VLT_CROLMAT_Properties::instance();
  const double minDist = settings.minimalBarDistance();
  const double minDiam = VLT_CROLMAT_Carpet::basicReinforcementMinimalBarDiameter(diameters);
  auto minimal = [&] {
    diameter = minDiam;
    distance = settings.maximalBarDistance(minDiam);
  };
  if (pairs.empty()) {
    minimal();
  } else {
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const double lower = settings.basicReinforcementLowerPreferredDiameter();
    const double upper = settings.basicReinforcementUpperPreferredDiameter();
    std::pair<double, double> chosen = pairs.front();
    bool fallback = false;
    if (pairs.front().first - lower < -GL_EPS) {
      const auto above = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first - lower > GL_EPS; });
      if (above == pairs.end()) {
        chosen = pairs.back();
        if (chosen.second < 3.0 * minDist) fallback = true;
      } else {
        chosen = above == pairs.begin() ? *above : *std::prev(above);
      }
    } else if (upper - pairs.back().first >= -GL_EPS) {
      chosen = pairs.front();
    } else {
      chosen = pairs.front();
      for (std::size_t i = pairs.size(); i-- > 0;) {
        if (upper - pairs[i].first > GL_EPS) {
          chosen = pairs[i + 1];
          break;
        }
      }
    }
    if (fallback) {
      // No fallback pair was found: the minimal diameter at its distance.
      if (fallbackDiameter >= 1000000.0) {
        minimal();
      } else {
        diameter = fallbackDiameter;
        distance = fallbackDistance;
      }
    } else {
      diameter = chosen.first;
      distance = chosen.second;
    }
  }
  distance = std::min(distance, settings.maximalBarDistance(diameter));
}

void VLT_CROLMAT_BasicReinforcement::chooseDiameterDistance(double erfAs, double& diameter, double& distance) const {
  chooseDiameterDistance(getCarpet()->allowedDiameters(0), erfAs, diameter, distance,
                         getCarpet()->isAutomaticLaying());
}

void VLT_CROLMAT_BasicReinforcement::selectBar(double erfAs) {
  double diameter = barDiameter();
  double distance = barDistance();
  chooseDiameterDistance(erfAs, diameter, distance);
  setBar(diameter, distance);
  m_vorhAs = VLT_CROLMAT_Carpet::getAs(diameter, distance);
}
