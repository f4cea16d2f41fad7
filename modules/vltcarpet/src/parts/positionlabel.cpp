// The position label: its labelled bar pieces and their spacing, its
// points, the queries that place and draw it, and its one grip.
#include "vltcarpet/positionlabel.h"

#include "ge/arc2d.h"
#include "ge/line2d.h"
#include "ge/matrix3d.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltbase/gl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Keeps the length of v, so a unit vector is needed where the result serves to measure distances.
AcGeVector2d turnedLeft(const AcGeVector2d& v) { return AcGeVector2d(-v.y, v.x); }

}  // namespace

VLT_CROLMAT_PositionLabel::VLT_CROLMAT_PositionLabel(const AcGePoint2d& insertPoint, int position)
    : m_insertPoint(insertPoint), m_position(position) {}

// --- Labelled bars ---------------------------------------------------------

void VLT_CROLMAT_PositionLabel::addSteelbar(std::uint32_t descriptor, std::uint32_t subDescriptor) {
  m_labelledBars.insert({descriptor, subDescriptor});
  // The spacing depends on the whole set of labelled pieces, so adding or removing one works it
  // out afresh.
  calculateDistance();
}

void VLT_CROLMAT_PositionLabel::removeSteelbar(std::uint32_t descriptor, std::uint32_t subDescriptor) {
  m_labelledBars.erase({descriptor, subDescriptor});
  calculateDistance();
}

void VLT_CROLMAT_PositionLabel::removeSteelbarFirst(std::uint32_t descriptor) {
  // Entries are ordered by descriptor, then sub-descriptor, so this finds the lowest piece of the
  // bar. With {3,1}, {3,4}, {5,0}, descriptor 3 removes {3,1}, while 4 lands on {5,0} and the
  // check on `first` keeps that entry.
  auto at = m_labelledBars.lower_bound({descriptor, 0});
  if (at != m_labelledBars.end() && at->first == descriptor) m_labelledBars.erase(at);
  calculateDistance();
}

// Replaces one entry and leaves m_distance as it is. The new entry goes in even if the old one was
// not there.
void VLT_CROLMAT_PositionLabel::exchangeDescriptor(std::uint32_t oldDescriptor, std::uint32_t oldSub,
                                                   std::uint32_t newDescriptor, std::uint32_t newSub) {
  m_labelledBars.erase({oldDescriptor, oldSub});
  m_labelledBars.insert({newDescriptor, newSub});
}

bool VLT_CROLMAT_PositionLabel::contains(std::uint32_t descriptor, std::uint32_t subDescriptor) const {
  return m_labelledBars.count({descriptor, subDescriptor}) != 0;
}

bool VLT_CROLMAT_PositionLabel::containsAny(std::uint32_t descriptor) const {
  auto at = m_labelledBars.lower_bound({descriptor, 0});
  return at != m_labelledBars.end() && at->first == descriptor;
}

std::set<std::uint32_t> VLT_CROLMAT_PositionLabel::containedSubDesc(std::uint32_t descriptor) const {
  std::set<std::uint32_t> subs;
  for (auto at = m_labelledBars.lower_bound({descriptor, 0}); at != m_labelledBars.end() && at->first == descriptor;
       ++at)
    subs.insert(at->second);
  return subs;
}

void VLT_CROLMAT_PositionLabel::insertPoint(const AcGePoint2d& point) {
  m_insertPoint = point;
  // Placing the label without an anchor drops an earlier one; just the flag is cleared,
  // m_anchorPoint keeps its value.
  m_hasAnchor = false;
}

void VLT_CROLMAT_PositionLabel::insertPoint(const AcGePoint2d& point, const AcGePoint2d& anchor) {
  m_insertPoint = point;
  m_anchorPoint = anchor;
  m_hasAnchor = true;
}

// --- Pieces and spacing ----------------------------------------------------

AcGeLineSeg2d VLT_CROLMAT_PositionLabel::piece(const Entry& entry, const AcGeVector2d& offset) const {
  AcGePoint2d a, b;
  // The sub-descriptor selects the piece of the bar. The bar is looked up in the carpet's
  // realisation on each call, so the label holds no bar geometry of its own.
  carpetRealisation().getBar(entry.first).pointsRealisation(a, b, entry.second);
  return AcGeLineSeg2d(a + offset, b + offset);
}

void VLT_CROLMAT_PositionLabel::firstPoint(const Entry& entry, AcGePoint2d& point) const {
  AcGePoint2d other;
  carpetRealisation().getBar(entry.first).pointsRealisation(point, other, entry.second);
}

void VLT_CROLMAT_PositionLabel::calculateDistance() {
  m_distance = -1.0;
  if (m_labelledBars.size() < 3 || !isOwned()) return;
  const AcGeVector2d roll = carpetDefinition().rollDirection();
  const AcGeLineSeg2d first = piece(*m_labelledBars.begin(), AcGeVector2d());
  std::vector<double> offsets{0.0};
  for (auto it = std::next(m_labelledBars.begin()); it != m_labelledBars.end(); ++it) {
    const AcGeLineSeg2d s = piece(*it, AcGeVector2d());
    double d = first.distanceTo(s);
    if (std::fabs(d) < GL_EPS) return;
    // distanceTo has no sign. Without this, pieces on both sides of the first would fall together
    // after sorting.
    if ((s.startPoint() - first.startPoint()).dotProduct(roll) < 0.0) d = -d;
    offsets.push_back(d);
  }
  std::sort(offsets.begin(), offsets.end());
  const double g = std::fabs(offsets[1] - offsets[0]);
  if (g < GL_EPS) return;
  for (std::size_t i = 1; i < offsets.size(); ++i) {
    // Each gap is compared with the first one, not with its neighbour, so small differences cannot
    // add up along the row.
    if (std::fabs(std::fabs(offsets[i] - offsets[i - 1]) - g) > 0.001) return;
  }
  m_distance = g;
}

// --- Queries ---------------------------------------------------------------

AcGeVector2d VLT_CROLMAT_PositionLabel::textDirection(const AcGeVector2d& v, bool& along) const {
  along = true;
  if (m_labelledBars.empty()) return v;
  const AcGeVector2d o = carpetDefinition().visualBarOffsetVector();
  const AcGeVector2d n = turnedLeft(v);
  const AcGePoint2d r = referencePoint();
  bool ahead = false;
  for (const Entry& entry : m_labelledBars) {
    const AcGeLineSeg2d s = piece(entry, o);
    const double cA = n.dotProduct(s.startPoint() - r);
    const double cB = n.dotProduct(s.endPoint() - r);
    // Both ends lie on one side of the line through the reference point along v, or one touches
    // it, so the line does not cross this piece. The text then turns square to v, away from the
    // piece: with v = (1,0) and a piece from (1,1) to (3,2) seen from the reference point, the
    // result is (0,-1).
    if (cA * cB >= 0.0) {
      along = false;
      return cA >= 0.0 ? -n : n;
    }
    if ((s.startPoint() - r).dotProduct(v) >= 0.0) ahead = true;
  }
  // Here the line crosses every piece. The text runs against v as soon as one piece starts ahead
  // of the reference point.
  return ahead ? -v : v;
}

// Mean signed distance of the pieces' first points from the carpet's middle line, negative before
// the middle in roll direction: -2, 1 and 4 give 1. The early return for an empty label also
// avoids a division by zero.
double VLT_CROLMAT_PositionLabel::getWeight() const {
  if (m_labelledBars.empty()) return 0.0;
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  const AcGeVector2d roll = definition.rollDirection();
  const AcGePoint2d c = definition.startPoint() + roll * (definition.carpetLength() / 2.0);
  const AcGeLine2d k(c, definition.definitionDirection());
  double sum = 0.0;
  for (const Entry& entry : m_labelledBars) {
    AcGePoint2d a;
    firstPoint(entry, a);
    const double s = k.distanceTo(a);
    sum += (a - c).dotProduct(roll) < 0.0 ? -s : s;
  }
  return sum / static_cast<double>(m_labelledBars.size());
}

bool VLT_CROLMAT_PositionLabel::extendingOverCenter() const {
  if (m_labelledBars.empty()) return false;
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  const AcGeVector2d roll = definition.rollDirection();
  const AcGePoint2d c = definition.startPoint() + roll * (definition.carpetLength() / 2.0);
  int previous = 0;
  for (const Entry& entry : m_labelledBars) {
    AcGePoint2d a;
    firstPoint(entry, a);
    const double across = (a - c).dotProduct(roll);
    // Points within GL_EPS of the middle line belong to neither side, so rounding cannot place
    // them on one. The sides -1, -1, 1 make the result true at the third piece.
    const int side = across < -GL_EPS ? -1 : (across > GL_EPS ? 1 : 0);
    if (previous != 0 && side != previous) return true;
    previous = side;
  }
  return false;
}

void VLT_CROLMAT_PositionLabel::distancesFrom(const AcGeLine2d& line, double& min, double& max) const {
  // These starting values are also the result for a label without bars.
  min = isOwned() ? carpetDefinition().carpetLength() : 0.0;
  max = -1.0;
  const AcGePoint2d p = line.pointOnLine();
  const AcGeVector2d d = line.direction();
  for (const Entry& entry : m_labelledBars) {
    AcGePoint2d a;
    firstPoint(entry, a);
    double s = line.distanceTo(a);
    if ((a - p).dotProduct(d) < 0.0) s = -s;
    min = std::min(min, s);
    max = std::max(max, s);
  }
}

std::vector<double> VLT_CROLMAT_PositionLabel::getIntersectionPoints(const AcGeLinearEnt2d& line,
                                                                     const AcGeVector2d& v) const {
  std::vector<double> values;
  if (m_labelledBars.empty()) return values;
  const AcGeVector2d o = carpetDefinition().visualBarOffsetVector();
  const AcGePoint2d r = referencePoint();
  for (const Entry& entry : m_labelledBars) {
    const AcGeLineSeg2d s = piece(entry, o);
    // The piece is extended to an endless line, so a hit may lie beyond its ends. Pieces parallel
    // to `line` give no value, and the list can be shorter than the set of labelled pieces.
    const AcGeLine2d extended(s.startPoint(), s.endPoint() - s.startPoint());
    AcGePoint2d x;
    if (!extended.intersectWith(line, x)) continue;
    const double length = (x - r).length();
    // Measured from the reference point, positive ahead along v: hits 2 ahead and 1 behind give 2
    // and -1.
    values.push_back((x - r).dotProduct(v) < GL_EPS ? -length : length);
  }
  return values;
}

// True for an evenly spaced label when the line through the reference point along v misses at
// least one piece. Here the pieces keep their real length, unlike in getIntersectionPoints.
bool VLT_CROLMAT_PositionLabel::isLinearLaying(const AcGeVector2d& v) const {
  if (m_distance < 0.0) return false;
  const AcGeVector2d o = carpetDefinition().visualBarOffsetVector();
  const AcGeLine2d through(referencePoint(), v);
  for (const Entry& entry : m_labelledBars) {
    AcGePoint2d x;
    if (!piece(entry, o).intersectWith(through, x)) return true;
  }
  return false;
}

// Ends of the label's middle line, on which clipLine centres the half circles. Insert point
// (10,5), direction (1,0) and width 4 give (8,5) and (12,5).
void VLT_CROLMAT_PositionLabel::controllPointsNonCircularLabel(AcGePoint2d& p1, AcGePoint2d& p2) const {
  p1 = m_insertPoint - m_textDirection * (m_textWidth / 2.0);
  p2 = m_insertPoint + m_textDirection * (m_textWidth / 2.0);
}

// Moves `start` to where the line meets the label's edge, so that the line stops there. Without a
// hit, or for a line of no length, it returns false and `start` is unchanged.
bool VLT_CROLMAT_PositionLabel::clipLine(AcGePoint2d& start, const AcGePoint2d& end) const {
  if (start.isEqualTo(end)) return false;
  const AcGeLineSeg2d segment(start, end);
  const double r = radiusLabel();
  int count = 0;
  AcGePoint2d a, b;
  if (circularLabel()) {
    if (!AcGeCircArc2d(m_insertPoint, r).intersectWith(segment, count, a, b) || count == 0) return false;
    start = a;
    return true;
  }
  AcGePoint2d p1, p2;
  controllPointsNonCircularLabel(p1, p2);
  const AcGeVector2d n = turnedLeft(m_textDirection);
  for (const AcGeLineSeg2d& side : {AcGeLineSeg2d(p1 + n * r, p2 + n * r), AcGeLineSeg2d(p1 - n * r, p2 - n * r)}) {
    // With a text width of 0 both straight sides shrink to points and are skipped; the half
    // circles then form the whole edge.
    if (side.length() > 0.0 && segment.intersectWith(side, a)) {
      start = a;
      return true;
    }
  }
  // Both arcs start at n and turn through pi, one anticlockwise and one clockwise, so each bulges
  // outward from its end of the text.
  const AcGeCircArc2d halves[] = {AcGeCircArc2d(p1, r, 0.0, std::numbers::pi, n, false),
                                  AcGeCircArc2d(p2, r, 0.0, std::numbers::pi, n, true)};
  for (const AcGeCircArc2d& half : halves) {
    if (half.intersectWith(segment, count, a, b) && count > 0) {
      start = a;
      return true;
    }
  }
  return false;
}

// --- Grips -----------------------------------------------------------------

void VLT_CROLMAT_PositionLabel::getGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&,
                                              const AcGeMatrix3d& matrix, double, int& counter) const {
  AcGePoint3d point = rewritePoint(m_insertPoint);
  point.transformBy(matrix);
  counter += VLT_CROLMAT_Carpet::appendPointToArray(points, point);
}

void VLT_CROLMAT_PositionLabel::getStretchPoints(AcGePoint3dArray& points, const AcGeMatrix3d& matrix, double,
                                                 int& counter) const {
  // The stretch point is the grip point, so both share one numbering; the two index arrays are not
  // needed here.
  AcDbIntArray unused;
  getGripPoints(points, unused, unused, matrix, 0.0, counter);
}

void VLT_CROLMAT_PositionLabel::moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset,
                                                 const AcGeMatrix3d& matrix, double, bool, int& counter) {
  // `offset` is a vector, so the matrix turns and scales it but its translation has no effect.
  AcGeVector3d moved = offset;
  moved.transformBy(matrix);
  for (int i = 0; i < indices.length(); ++i) {
    if (indices[i] != counter) continue;
    m_insertPoint += AcGeVector2d(moved.x, moved.y);
    // Moving the label by its grip releases it from its anchor, as insertPoint without an anchor
    // does.
    m_hasAnchor = false;
  }
  // Counts on even when this grip was not among the indices; otherwise the numbers of the grips
  // that follow would no longer match those from getGripPoints.
  ++counter;
}

void VLT_CROLMAT_PositionLabel::moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset,
                                                    const AcGeMatrix3d& matrix, double scale, bool flag,
                                                    int& counter) {
  moveGripPointsAt(indices, offset, matrix, scale, flag, counter);
}
