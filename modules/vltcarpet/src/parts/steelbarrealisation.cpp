// The realised bar: construction, membership, its points and segments, and
// the edits that move its ends (by the realisation, by the user).
#include "parts/realisationgeometry.h"
#include "vltbase/gl.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltcarpet/reinforcement.h"
#include "vltcarpet/arxinterface.h"

#include "mfc/messagebox.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using vlt::carpet::intervalOf;
using vlt::carpet::unitOf;

// The segment between the points; coinciding points give a short diagonal.
AcGeLineSeg2d segmentOf(const AcGePoint2d& p1, const AcGePoint2d& p2) {
  // Two equal points would give a segment without a direction, on which parallel and distance
  // queries have nothing to work with.
  if (p1.distanceTo(p2) < GL_EPS) return AcGeLineSeg2d(p1, p2 + AcGeVector2d(0.001, 0.001));
  return AcGeLineSeg2d(p1, p2);
}

// Gives the segmented steel bar behind a realised bar, or null. Only a realised bar with exactly
// one contained bar qualifies: once bars are joined, the result counts as one unsegmented bar. The
// cast relies on isSegmented() being true for that class alone.
const VLT_CROLMAT_SegmentedSteelbar* segmentedBarOf(const VLT_CROLMAT_SteelbarRealisation& bar) {
  if (bar.numberOfContainedBars() != 1 || bar.containedBars().front().get() == nullptr) return nullptr;
  const VLT_CROLMAT_Steelbar* steel = bar.containedBars().front().get();
  if (!steel->isSegmented()) return nullptr;
  return static_cast<const VLT_CROLMAT_SegmentedSteelbar*>(steel);
}

}  // namespace

// Takes over a steel bar: its points become both the realised and the pure ends, which later edits
// may move apart. The diameter keeps its sign, while the calculated one is its absolute value. A
// null bar leaves the members at their defaults.
VLT_CROLMAT_SteelbarRealisation::VLT_CROLMAT_SteelbarRealisation(const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>& bar) {
  if (bar.get() == nullptr) return;
  m_descriptor = bar->descriptor();
  m_containedBars.push_back(bar);
  bar->points(m_realisation1, m_realisation2);
  m_pure1 = m_realisation1;
  m_pure2 = m_realisation2;
  m_diameter = bar->diameter();
  m_calculatedDiameter = std::fabs(m_diameter);
  m_staggered1 = bar->is1Staggered();
  m_staggered2 = bar->is2Staggered();
}

// Makes a realised bar from bare geometry, with no steel bar behind it, so owners() is empty and
// isSegmented() is false.
VLT_CROLMAT_SteelbarRealisation::VLT_CROLMAT_SteelbarRealisation(double diameter, const AcGePoint2d& start,
                                                                 const AcGePoint2d& end)
    : m_realisation1(start),
      m_realisation2(end),
      m_diameter(diameter),
      m_calculatedDiameter(std::fabs(diameter)),
      m_pure1(start),
      m_pure2(end) {}

// The number is passed on to the contained bars, because they use it themselves to find their
// realised bar, and audit() reports those that differ.
void VLT_CROLMAT_SteelbarRealisation::descriptor(std::uint32_t value) {
  m_descriptor = value;
  for (const auto& bar : m_containedBars) {
    if (bar.get() != nullptr) bar->descriptor(value);
  }
}

bool VLT_CROLMAT_SteelbarRealisation::contains(const VLT_CROLMAT_Steelbar* bar) const {
  return std::any_of(m_containedBars.begin(), m_containedBars.end(),
                     [bar](const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>& p) { return p.get() == bar; });
}

// Gives one entry per contained bar, in the same order, with null for an empty entry or a bar
// without a layer. A layer appears twice if two of its bars are joined here.
std::vector<VLT_CROLMAT_Reinforcement*> VLT_CROLMAT_SteelbarRealisation::owners() const {
  std::vector<VLT_CROLMAT_Reinforcement*> layers;
  for (const auto& bar : m_containedBars) layers.push_back(bar.get() != nullptr ? bar->owner() : nullptr);
  return layers;
}

bool VLT_CROLMAT_SteelbarRealisation::containsBasicBars() const {
  return std::any_of(m_containedBars.begin(), m_containedBars.end(), [](const auto& bar) {
    return bar.get() != nullptr && bar->owner() != nullptr && bar->owner()->isBasicReinforcement();
  });
}

// A basic bar joined with another one still contains basic bars but is no longer a basic bar
// itself.
bool VLT_CROLMAT_SteelbarRealisation::isBasicBar() const { return m_containedBars.size() == 1 && containsBasicBars(); }

void VLT_CROLMAT_SteelbarRealisation::eraseContainedBars() {
  // Taken first: erasing from a layer may reach back into this list.
  ContainedBars bars;
  // The local list also keeps the steel bars referenced until the loop is done.
  bars.swap(m_containedBars);
  for (const auto& bar : bars) {
    if (bar.get() != nullptr && bar->owner() != nullptr) bar->owner()->eraseBar(bar.get());
  }
}

// Goes through the realisation only if the entry under this descriptor really is this object;
// comparing the addresses keeps a copy or an outdated number from deleting another bar. In all
// other cases just the steel bars are erased from their layers.
void VLT_CROLMAT_SteelbarRealisation::deleteBar() {
  VLT_CROLMAT_Carpet* carpet = getCarpet();
  const std::uint32_t descriptor = m_descriptor;
  // The realisation erases the steel bars with the bar (this object may
  // then be gone, or hold another bar).
  if (carpet != nullptr && descriptor < carpet->getRealisation().numberOfBars() &&
      &carpet->getRealisation().getBar(descriptor) == this) {
    carpet->getRealisation().deleteBarDescriptor(descriptor);
    return;
  }
  eraseContainedBars();
}

// Position along the carpet, used to order bar ends. Without a carpet the x coordinate stands in.
double VLT_CROLMAT_SteelbarRealisation::relPos(const AcGePoint2d& p) const {
  return isOwned() ? carpetDefinition().pointToRelPos(p) : p.x;
}

// The realised ends, pure ends and staggering flags change places together, so that index 1 keeps
// meaning the same end in all three.
void VLT_CROLMAT_SteelbarRealisation::swapEnds() {
  std::swap(m_realisation1, m_realisation2);
  std::swap(m_pure1, m_pure2);
  std::swap(m_staggered1, m_staggered2);
}

void VLT_CROLMAT_SteelbarRealisation::pointsRealisation(AcGePoint2d& p1, AcGePoint2d& p2, std::uint32_t index) const {
  const VLT_CROLMAT_SegmentedSteelbar* segmented = segmentedBarOf(*this);
  if (segmented != nullptr && index >= 1) {
    const std::vector<AcGePoint2d> points = segmented->pointsForSegments(false);
    // Segments count from 1, so index 2 takes points 2 and 3. Index 0, an index past the last
    // segment or an unsegmented bar gives the whole bar's ends below.
    const std::size_t first = 2 * (static_cast<std::size_t>(index) - 1);
    if (first + 1 < points.size()) {
      p1 = points[first];
      p2 = points[first + 1];
      return;
    }
  }
  pointsRealisation(p1, p2);
}

AcGeLineSeg2d VLT_CROLMAT_SteelbarRealisation::realisationAsSegment() const {
  return segmentOf(m_realisation1, m_realisation2);
}

AcGeLineSeg2d VLT_CROLMAT_SteelbarRealisation::pureAsSegment() const { return segmentOf(m_pure1, m_pure2); }

AcGeLineSeg2d VLT_CROLMAT_SteelbarRealisation::realisationAsSegment(std::uint32_t index) const {
  AcGePoint2d p1, p2;
  pointsRealisation(p1, p2, index);
  return AcGeLineSeg2d(p1, p2);
}

double VLT_CROLMAT_SteelbarRealisation::lengthRealisation(std::uint32_t index) const {
  AcGePoint2d p1, p2;
  pointsRealisation(p1, p2, index);
  return p1.distanceTo(p2);
}

bool VLT_CROLMAT_SteelbarRealisation::isSegmented() const { return segmentedBarOf(*this) != nullptr; }

std::uint32_t VLT_CROLMAT_SteelbarRealisation::segments() const {
  const VLT_CROLMAT_SegmentedSteelbar* segmented = segmentedBarOf(*this);
  if (segmented == nullptr) return 1;
  // Two points make one segment; an unsegmented bar counts as one.
  return static_cast<std::uint32_t>(segmented->pointsForSegments(false).size() / 2);
}

std::vector<AcGePoint2d> VLT_CROLMAT_SteelbarRealisation::pointsRealisationAll() const {
  const VLT_CROLMAT_SegmentedSteelbar* segmented = segmentedBarOf(*this);
  // These points lie on the bar's axis, unlike those from pointsRealisation with an index, which
  // carry the drawing's offset and sideways shift.
  if (segmented != nullptr) return segmented->pointsForSegments(true);
  return {m_realisation1, m_realisation2};
}

bool VLT_CROLMAT_SteelbarRealisation::isOnSlot() const {
  if (!isOwned()) return false;
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  const int slot = carpetRealisation().getSlotOfBar(m_descriptor);
  // Compares the pure end's distance from the definition line, taken in roll direction, with the
  // slot's nominal place. Slot 12 on a grid of 0.05 lies at 0.6, so 0.6005 still counts as on the
  // slot and 0.602 does not.
  const double d = distanceLinePt(definition.definitionLine(), m_pure1, definition.rollDirection());
  return std::fabs(slot * carpetRealisation().grid() - d) <= 0.001;
}

// Projects all four points onto the slot's line, which runs in definition direction. This moves
// the bar sideways and also straightens one that is askew, which is why audit() uses it as its
// repair.
void VLT_CROLMAT_SteelbarRealisation::moveBarToSlot() {
  if (!isOwned()) return;
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  const int slot = carpetRealisation().getSlotOfBar(m_descriptor);
  // The unit vector makes grid times slot a true distance: slot 3 on a grid of 0.1 lies 0.3 from
  // the definition line.
  const AcGeVector2d shift = unitOf(definition.rollDirection()) * (carpetRealisation().grid() * slot);
  const AcGeLine2d line(definition.definitionLine().pointOnLine() + shift, definition.definitionDirection());
  for (AcGePoint2d* p : {&m_realisation1, &m_realisation2, &m_pure1, &m_pure2}) *p = line.closestPointTo(*p);
}

void VLT_CROLMAT_SteelbarRealisation::setPointsRealisation(const AcGePoint2d& p1, const AcGePoint2d& p2) {
  const auto same = [](const AcGePoint2d& a, const AcGePoint2d& b) { return a.distanceTo(b) < GL_EPS; };
  // The same two points in either order are no change, so a swapped pair does not turn the bar
  // round.
  if ((same(p1, m_realisation1) && same(p2, m_realisation2)) ||
      (same(p1, m_realisation2) && same(p2, m_realisation1))) {
    return;
  }
  // The realised ends keep the direction of the pure ones. With pure ends at 0 and 10, the points
  // 9 and 1 point the other way and are stored as 1 and 9.
  if (unitOf(p1 - p2).isEqualTo(unitOf(m_pure1 - m_pure2))) {
    m_realisation1 = p1;
    m_realisation2 = p2;
  } else {
    m_realisation1 = p2;
    m_realisation2 = p1;
  }
}

void VLT_CROLMAT_SteelbarRealisation::setLengthRealisation(double length) {
  const double current = lengthRealisation();
  if (std::fabs(current - length) < GL_EPS) return;
  // Both ends move by half the difference, so the middle stays. From 10 to 8 each end moves in by
  // 1; from 10 to 12 the value is negative and each moves out by 1.
  const AcGeVector2d inward = unitOf(m_realisation2 - m_realisation1) * ((current - length) / 2.0);
  m_realisation1 += inward;
  m_realisation2 -= inward;
  // A shortened bar takes the pure ends along, while a lengthened one leaves them where they were.
  if (length < current) {
    m_pure1 = m_realisation1;
    m_pure2 = m_realisation2;
  }
}

// Works like setLengthRealisation about the bar's middle, but leaves the realised ends alone.
void VLT_CROLMAT_SteelbarRealisation::setLengthPure(double length) {
  const AcGeVector2d inward = unitOf(m_pure2 - m_pure1) * ((lengthPure() - length) / 2.0);
  m_pure1 += inward;
  m_pure2 -= inward;
}

// Sets new ends picked by the user and asks before cutting into the pure bar. Both requests are
// references, so a caller that passes the same variables for several bars gets each message at
// most once and the first answer holds for the rest.
void VLT_CROLMAT_SteelbarRealisation::setPointsRealisationOnUserRequest(const AcGePoint2d& p1, const AcGePoint2d& p2,
                                                                        UserRequest& shorten, UserRequest& warned) {
  const AcGeVector2d u = unitOf(m_pure1 - m_pure2);
  const AcGeVector2d w = unitOf(p1 - p2);
  const AcGeVector2d b = isOwned() ? carpetDefinition().definitionDirection() : AcGeVector2d(1.0, 0.0);
  AcGeTol tol;
  tol.setEqualVector(GL_EPS);
  // A bar off the carpet's direction only causes a warning; the edit goes on.
  if ((!u.isParallelTo(b, tol) || !w.isParallelTo(b, tol)) && warned == kNotAsked) {
    AfxMessageBox(VLT_CROLMAT_ARX_Interface::getStringFromResource(1195).GetString(), MB_OK | MB_ICONWARNING);
    warned = kYes;
  }
  // u runs from the second pure end to the first. If the new points run the other way, s1 and s2
  // pair them with the pure ends they belong to.
  const bool sameWay = u.dotProduct(w) > 0.0;
  const AcGePoint2d& s1 = sameWay ? p1 : p2;
  const AcGePoint2d& s2 = sameWay ? p2 : p1;
  // An end shortens the bar if it lies inside its pure end by more than 0.001. With pure ends at
  // 10 and 0, a first end at 9 shortens it and one at 11 does not.
  const bool shortens = (s1.distanceTo(m_pure1) > 0.001 && (m_pure1 - s1).dotProduct(u) > GL_EPS) ||
                        (s2.distanceTo(m_pure2) > 0.001 && (s2 - m_pure2).dotProduct(u) > GL_EPS);
  if (!shortens) {
    m_realisation1 = p1;
    m_realisation2 = p2;
    // The new points are stored in the order given, so the pure ends turn round to match them.
    if (!sameWay) std::swap(m_pure1, m_pure2);
    return;
  }
  if (shorten == kNotAsked) {
    // No is the default button, so confirming without reading does not cut the bar. After a No the
    // bar stays entirely as it was.
    const int answer = AfxMessageBox(VLT_CROLMAT_ARX_Interface::getStringFromResource(1064).GetString(),
                                     MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    shorten = answer == IDYES ? kYes : kNo;
  }
  if (shorten != kYes) return;
  // The pure end follows only if the realised end moves past it. With the realised end at 11 and
  // the pure end at 10, a new end at 9 takes it along (1 < 2), while 10.5 leaves it. The test
  // needs the old realised end, so it comes before the assignment.
  if (m_realisation1.distanceTo(m_pure1) < m_realisation1.distanceTo(p1)) m_pure1 = p1;
  m_realisation1 = p1;
  if (m_realisation2.distanceTo(m_pure2) < m_realisation2.distanceTo(p2)) m_pure2 = p2;
  m_realisation2 = p2;
}

// Extends this bar to cover both and takes over the other's steel bars. Both are first turned to
// run upwards in relative position, which may also swap the other's ends; then the outermost ends
// win, each with its pure end. Bars from 0 to 5 and from 4 to 9 become one from 0 to 9.
void VLT_CROLMAT_SteelbarRealisation::joinBar(VLT_CROLMAT_SteelbarRealisation& other) {
  if (relPos(m_realisation2) < relPos(m_realisation1)) swapEnds();
  if (relPos(other.m_realisation2) < relPos(other.m_realisation1)) other.swapEnds();
  if (relPos(other.m_realisation1) < relPos(m_realisation1)) {
    m_pure1 = other.m_pure1;
    m_realisation1 = other.m_realisation1;
  }
  if (relPos(other.m_realisation2) > relPos(m_realisation2)) {
    m_pure2 = other.m_pure2;
    m_realisation2 = other.m_realisation2;
  }
  // The larger absolute value wins, so a negative sign is lost in joining. The calculated diameter
  // is taken after the capping and so equals the final value.
  m_diameter = std::max(std::fabs(m_diameter), std::fabs(other.m_diameter));
  capDiameter();
  m_calculatedDiameter = m_diameter;
  // Copied first: the other may be this very bar.
  const ContainedBars joined = other.m_containedBars;
  for (const auto& bar : joined) {
    // The steel bars must name this realised bar from now on, or audit() would count them as
    // errors.
    if (bar.get() != nullptr) bar->descriptor(m_descriptor);
    m_containedBars.push_back(bar);
  }
}

void VLT_CROLMAT_SteelbarRealisation::turnIntoUnsegmentedBar() {
  if (!isSegmented()) return;
  const VLT_CROLMAT_Steelbar& segmented = *m_containedBars.front();
  // The copy constructor of the plain class takes the common data, owner and descriptor included,
  // and drops the strategy. The copy is made before the entry is replaced, as replacing it may
  // free the segmented bar.
  auto* plain = new VLT_CROLMAT_Steelbar(segmented);
  m_containedBars.front() = VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>(plain);
}

// The steel bars hold points of their own, so they are mirrored along with the realised and pure
// ends.
void VLT_CROLMAT_SteelbarRealisation::mirrorXDirections() {
  for (const auto& bar : m_containedBars) {
    if (bar.get() != nullptr) bar->mirrorXDirections();
  }
  for (AcGePoint2d* p : {&m_realisation1, &m_realisation2, &m_pure1, &m_pure2}) p->x = -p->x;
}
