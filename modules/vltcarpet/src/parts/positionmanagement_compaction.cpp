// The position list as a whole: renumbering by length with equal positions
// merged, and the groups of positions that may be blocked to one length.
#include "vltbase/gl.h"
#include "vltcarpet/positionmanagement.h"

#include <algorithm>
#include <cmath>

namespace {

using Position = VLT_CROLMAT_PositionManagement::Position;

// Works on copies, so callers may erase and merge freely. The sort is stable: positions of equal
// length stay in ascending key order, which keeps the result repeatable.
std::vector<Position> byLength(const VLT_CROLMAT_PositionManagement::PositionMap& positions, bool ascending) {
  std::vector<Position> list;
  for (const auto& [number, position] : positions) list.push_back(position);
  std::stable_sort(list.begin(), list.end(), [ascending](const Position& a, const Position& b) {
    return ascending ? a.m_dLength < b.m_dLength : a.m_dLength > b.m_dLength;
  });
  return list;
}

}  // namespace

// Returns pairs of old and new number, those of merged positions first, then one for each
// survivor. With position 1 at 3.00 and position 2 at 1.50, the result is {2,1} and {1,2}. The
// registrations are moved along in the same call.
std::vector<std::pair<std::int32_t, std::int32_t>> VLT_CROLMAT_PositionManagement::compact() {
  std::vector<Position> work = byLength(m_mapOfPositions, true);
  std::vector<Position> survivors;
  std::vector<std::pair<std::int32_t, std::int32_t>> renumbered;
  while (!work.empty()) {
    // Copied, because the erase in the next line would leave a reference to the front pointing at
    // another position.
    Position first = work.front();
    work.erase(work.begin());
    for (auto it = std::find(work.begin(), work.end(), first); it != work.end();
         it = std::find(work.begin(), work.end(), first)) {
      first.m_setOfBars.insert(it->m_setOfBars.begin(), it->m_setOfBars.end());
      // The survivor is appended only after this loop, so the size plus one is the number it will
      // get.
      renumbered.emplace_back(it->m_nNumber, static_cast<std::int32_t>(survivors.size()) + 1);
      work.erase(it);
    }
    survivors.push_back(first);
  }
  m_mapOfPositions.clear();
  for (std::size_t k = 0; k < survivors.size(); ++k) {
    const auto number = static_cast<std::int32_t>(k + 1);
    renumbered.emplace_back(survivors[k].m_nNumber, number);
    survivors[k].m_nNumber = number;
    m_mapOfPositions[number] = survivors[k];
  }
  // The registrations follow their positions; those of merged positions go.
  const std::size_t merged = renumbered.size() - survivors.size();
  // Collected in a second map, since a new number may still be the key of a registration not yet
  // moved, as when 1 and 2 change places.
  Registrations moved;
  for (std::size_t i = 0; i < renumbered.size(); ++i) {
    auto it = m_mapOfBPositions.find(renumbered[i].first);
    if (it == m_mapOfBPositions.end()) continue;
    std::unique_ptr<PositionsForB> registration = std::move(it->second);
    m_mapOfBPositions.erase(it);
    // The first entries are the merged positions; their bars live on in the survivor, which has
    // its own registration if any.
    if (i < merged) {
      registration->removeSelf();
      continue;
    }
    registration->setROLMATPos(renumbered[i].second);
    moved[renumbered[i].second] = std::move(registration);
  }
  // What is left had no position in the list. It keeps its key unless a moved registration now has
  // it; then it is withdrawn.
  for (auto& [key, left] : m_mapOfBPositions) {
    if (moved.count(key) != 0) {
      left->removeSelf();
      continue;
    }
    moved[key] = std::move(left);
  }
  m_mapOfBPositions = std::move(moved);
  return renumbered;
}

// Starts from the longest position left and gathers the shorter ones of its diameter within the
// allowed difference. With 0.15 allowed and lengths 6.00, 5.90 and 5.75, the first two form a
// group; 5.75 is 0.25 away from the first and stays out. The groups hold descriptors without
// segments.
std::vector<std::set<std::uint32_t>> VLT_CROLMAT_PositionManagement::findBlockingCandidates(
    std::vector<std::pair<double, double>> allowedDifferences) const {
  std::vector<Position> work = byLength(m_mapOfPositions, false);
  std::vector<std::set<std::uint32_t>> groups;
  for (std::size_t i = 0; i < work.size(); ++i) {
    const Position& p = work[i];
    // A diameter without an entry gets no tolerance, so only positions of the same length join.
    double allowed = 0.0;
    for (const auto& [diameter, difference] : allowedDifferences) {
      if (std::fabs(diameter - p.m_dDiameter) < GL_EPS) {
        allowed = difference;
        break;
      }
    }
    std::set<std::uint32_t> group;
    for (std::size_t j = i + 1; j < work.size();) {
      const Position& m = work[j];
      if (std::fabs(m.m_dDiameter - p.m_dDiameter) <= GL_EPS && std::fabs(m.m_dLength - p.m_dLength) <= allowed) {
        for (const auto& bar : m.m_setOfBars) group.insert(bar.first);
        // The next position slides into index j, so j is not advanced. Erasing behind i leaves the
        // reference p valid.
        work.erase(work.begin() + static_cast<std::ptrdiff_t>(j));
      } else {
        ++j;
      }
    }
    // A position that found no partner has nothing to be blocked with.
    if (group.empty()) continue;
    for (const auto& bar : p.m_setOfBars) group.insert(bar.first);
    groups.push_back(group);
  }
  return groups;
}
