// What the carpet and its definition ask of the realisation: its bars by
// marker, its slots' extent, the moved start, turning and mirroring.
#include "db/dbaudit.h"
#include "ge/line2d.h"
#include "vltbase/gl.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/basicreinforcement.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltcarpet/properties.h"
#include "vltcarpet/positionmanagement.h"

#include <limits>

#include <algorithm>
#include <cmath>

namespace {

// The descriptor of a marker in range, else -1.
long descriptorOf(int marker, std::size_t bars) {
  // With a base of 100 and three bars, marker 102 gives 2 and marker 103 gives -1. The sign is
  // tested before the cast, which would turn a negative value into a huge index.
  const long d = static_cast<long>(marker) - VLT_CROLMAT_CarpetRealisation::barMarkers();
  return d >= 0 && static_cast<std::size_t>(d) < bars ? d : -1;
}

}  // namespace

// Returns -1.0 for a marker that belongs to no bar.
double VLT_CROLMAT_CarpetRealisation::diameterOfBar(int marker) const {
  const long d = descriptorOf(marker, m_bars.size());
  return d < 0 ? -1.0 : m_bars[static_cast<std::size_t>(d)].diameter();
}

// Both results keep the caller's values when the marker belongs to no bar.
void VLT_CROLMAT_CarpetRealisation::getBarParameters(int marker, double& diameter, double& length) const {
  const long d = descriptorOf(marker, m_bars.size());
  if (d < 0) return;
  diameter = m_bars[static_cast<std::size_t>(d)].diameter();
  length = m_bars[static_cast<std::size_t>(d)].lengthRealisation();
}

void VLT_CROLMAT_CarpetRealisation::describeDefect(int marker) const {
  const long d = descriptorOf(marker, m_bars.size());
  if (d >= 0) m_bars[static_cast<std::size_t>(d)].describeDefect();
}

// The last bar moves into the erased one's place, so a marker obtained earlier may name another
// bar afterwards.
void VLT_CROLMAT_CarpetRealisation::deleteBar(int marker) {
  const long d = descriptorOf(marker, m_bars.size());
  if (d >= 0) deleteBarDescriptor(static_cast<std::uint32_t>(d));
}

// Direction and slot order must turn together: the bars stay where they are, but their slots are
// counted from the other end. Of four slots, slot 0 becomes slot 3.
void VLT_CROLMAT_CarpetRealisation::swapRollDirection() {
  m_rollDirection = -m_rollDirection;
  std::reverse(m_rawLayout.begin(), m_rawLayout.end());
}

void VLT_CROLMAT_CarpetRealisation::mirrorXDirections() {
  m_rollDirection.x = -m_rollDirection.x;
  for (VLT_CROLMAT_SteelbarRealisation& bar : m_bars) bar.mirrorXDirections();
  // The first label set alone is arranged anew.
  if (m_labelSets.empty()) return;
  m_labelSets.resize(1);
  // Copied before the labels are arranged, which works on the same label sets.
  const double scale = m_labelSets.front().first;
  // The setting is read from the carpet's properties; without an owner the labels go outside.
  if (isOwned() && getProperties().labelsInsideCarpet()) {
    arrangePositionLabelsInside(scale);
  } else {
    arrangePositionLabelsOutside(scale);
  }
}

void VLT_CROLMAT_CarpetRealisation::startOfCarpetChanged(const AcGeVector2d& offset) {
  const double length = offset.length();
  if (length < GL_EPS || !(m_grid > 0.0)) return;
  // Rounded to whole slots: an offset of 370 at a grid of 150 gives 2, and one below half a grid
  // changes nothing.
  const double slots = std::trunc(length / m_grid + 0.5);
  if (slots < 1.0) return;
  // An offset along the roll direction shortens the carpet at its start, one against it lengthens
  // it. Without an owner it counts as shortening.
  const bool inwards = !isOwned() || offset.dotProduct(carpetDefinition().rollDirection()) > 0.0;
  if (inwards) {
    // Limited before the cast and to the slots present, so the erase cannot run past the end.
    const std::size_t n = std::min(m_rawLayout.size(), static_cast<std::size_t>(std::min(slots, 1e15)));
    m_rawLayout.erase(m_rawLayout.begin(), m_rawLayout.begin() + static_cast<std::ptrdiff_t>(n));
  } else if (slots <= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    // The empty slots in front raise the slot number of each bar: after two are inserted, slot 0
    // is slot 2.
    m_rawLayout.insert(m_rawLayout.begin(), static_cast<std::size_t>(slots), std::vector<std::uint32_t>());
  }
  adjustWeight();
}

// Without bars or an owner both results keep the caller's values.
void VLT_CROLMAT_CarpetRealisation::calculateBarEdges(double& first, double& last) const {
  if (m_bars.empty() || !isOwned()) return;
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  first = std::numeric_limits<double>::max();
  // The negated maximum is needed because min() of a double is the smallest positive value, not
  // the lowest one.
  last = -std::numeric_limits<double>::max();
  for (const VLT_CROLMAT_SteelbarRealisation& bar : m_bars) {
    AcGePoint2d p1, p2;
    bar.pointsRealisation(p1, p2);
    for (const AcGePoint2d& p : {p1, p2}) {
      first = std::min(first, definition.pointToRelPos(p));
      last = std::max(last, definition.pointToRelPos(p));
    }
  }
}

double VLT_CROLMAT_CarpetRealisation::getRealCarpetLength() const {
  if (m_rawLayout.empty()) return 0.0;
  // Slots are one more than the gaps between them: 11 slots at a grid of 150 span 1500.
  if (!isOwned()) return static_cast<double>(m_rawLayout.size() - 1) * m_grid;
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  const std::vector<std::uint32_t>& last = m_rawLayout.back();
  AcGePoint2d p;
  // An empty last slot has no bar to measure, so its place is computed from the grid; otherwise
  // the start of its first bar counts.
  if (last.empty() || last.front() >= m_bars.size()) {
    const AcGeVector2d n = definition.rollDirection().normal();
    p = definition.relPosToPoint(definition.leftEdge()) + n * (static_cast<double>(m_rawLayout.size() - 1) * m_grid);
  } else {
    AcGePoint2d end;
    m_bars[last.front()].pointsRealisation(p, end);
  }
  return std::fabs(distanceLinePt(definition.definitionLine(), p, definition.rollDirection()));
}

int VLT_CROLMAT_CarpetRealisation::getGridDist(std::uint32_t descriptor) const {
  const int slot = getSlotOfBar(descriptor);
  if (slot < 0 || !isOwned()) return -1;
  const int s = carpetBasicReinforcement().slots();
  if (s <= 0) return -1;
  // The result runs from 1 to s: with s = 3, slot 4 gives 2, and slot 3 gives 3, not 0.
  return s - slot % s;
}

double VLT_CROLMAT_CarpetRealisation::distanceToNextBasicSlot(const AcGeLine2d& line) const {
  if (!isOwned() || !(m_grid > 0.0)) return 0.0;
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  const AcGeLine2d base = definition.definitionLine();
  const AcGeVector2d n = definition.rollDirection().normal();
  const double d0 = distanceLinePt(base, line.pointOnLine(), n);
  const double k = std::floor(d0 / m_grid + 0.5);
  const int s = carpetBasicReinforcement().slots();
  if (s <= 0) return 0.0;
  // A remainder that is never negative, also before the definition line.
  const double r = k - std::floor(k / s) * s;
  // With s = 3, slot 4 leaves remainder 1 and leads to 6; slot -1 leaves 2 and leads to 0.
  const double next = r == 0.0 ? k : k + s - r;
  const AcGeLine2d moved(base.pointOnLine() + n * (next * m_grid), base.direction());
  // Can be negative, because k is the nearest slot: a line at 460 with a grid of 150 and s = 3
  // lies just past basic slot 3, giving -10.
  return distanceLinePt(base, moved.pointOnLine(), n) - d0;
}

// A calculated weight that is negative or not a number cannot be compared and passes as correct.
bool VLT_CROLMAT_CarpetRealisation::weightIsCorrect() const {
  const double calculated = calculateWeight();
  return !(calculated >= 0.0 && std::fabs(calculated - m_weight) > 0.01);
}

void VLT_CROLMAT_CarpetRealisation::getIntersectionPoints(const AcGeLinearEnt2d& line, AcGePoint2d& origin,
                                                          AcGeVector2d& direction,
                                                          std::vector<double>& parameters) const {
  parameters.clear();
  std::vector<AcGePoint2d> points;
  // The bars the line crosses, in bar order; without bars the carpet area
  // and its holes.
  for (const VLT_CROLMAT_SteelbarRealisation& bar : m_bars) {
    AcGePoint2d at;
    if (bar.realisationAsSegment().intersectWith(line, at)) points.push_back(at);
  }
  if (m_bars.empty() && isOwned()) {
    // Built from a point and a direction, so the area is cut by the unbounded line even if the
    // entity given is a segment.
    AcGeLine2d through(line.pointOnLine(), line.direction());
    std::vector<double> along;
    // Origin and direction serve as working values here, needed to turn the parameters into
    // points; both are set anew at the end.
    carpetArea().getIntersectionPoints(through, origin, direction, along, true);
    for (double t : along) points.push_back(origin + direction * t);
  }
  if (points.empty()) return;
  // Measured from the first point along the line's direction.
  const AcGeVector2d unit = line.direction().normal();
  const AcGePoint2d first = points.front();
  for (const AcGePoint2d& p : points) {
    const double d = p.distanceTo(first);
    // Crossings at 700, 200 and 900 along the line, found in that order, give 0, -500 and 200,
    // sorted to -500, 0, 200. The origin stays at the first crossing found, so 0 need not be the
    // lowest parameter.
    parameters.push_back((p - first).dotProduct(unit) < 0.0 ? -d : d);
  }
  std::sort(parameters.begin(), parameters.end());
  origin = first;
  direction = unit;
}

void VLT_CROLMAT_CarpetRealisation::checkOwners(const std::set<const VLT_CROLMAT_Reinforcement*>&,
                                                const std::set<const VLT_CROLMAT_Steelbar*>&) const {}

// An orphan is a bar that holds no steel bars. It is only collected and counted, not repaired, and
// info may be null.
Acad::ErrorStatus VLT_CROLMAT_CarpetRealisation::auditOrphanedBars(std::set<VLT_CROLMAT_SteelbarRealisation*>& orphans,
                                                                   AcDbAuditInfo* info) {
  for (VLT_CROLMAT_SteelbarRealisation& bar : m_bars) {
    if (!bar.containedBars().empty()) continue;
    orphans.insert(&bar);
    if (info != nullptr) info->errorsFound(1);
  }
  return Acad::eOk;
}

// Slots, positions and labels refer to bars by index and must go together with them. Grid and roll
// direction are kept.
void VLT_CROLMAT_CarpetRealisation::resetRealisation() {
  m_bars.clear();
  m_rawLayout.clear();
  m_positionManagement.resetPositionManagement();
  m_labelSets.clear();
  m_weight = 0.0;
  m_gapSlots.clear();
}
