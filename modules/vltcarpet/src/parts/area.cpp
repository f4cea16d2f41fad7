// The carpet area: its accessors, mirroring and the sub-area queries.
#include "vltcarpet/area.h"

#include "vlt_assert/smartassert.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/feaoutput.h"

#include "ge/arc2d.h"
#include "ge/boundblock.h"
#include "ge/compositecurve2d.h"
#include "ge/curvecurveint2d.h"
#include "ge/line2d.h"
#include "ge/pointoncurve.h"
#include "vltbase/gl.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <sstream>

namespace {

using ControlPoints = std::vector<VLT_CROLMAT_Area::ControlPoint>;

struct Box {
  double minX, maxX, minY, maxY;
};

// Only the vertices count: how far an arc edge bulges beyond them is not in the box. No points
// give the zero box at the origin; (1,5) and (4,2) give minX 1, maxX 4, minY 2, maxY 5.
Box boxOf(const ControlPoints& points) {
  Box b{0, 0, 0, 0};
  for (std::size_t i = 0; i < points.size(); ++i) {
    const AcGePoint2d& p = points[i].m_pt;
    // The first point seeds all four limits, otherwise the zeros would take part and an outline
    // from x 5 to 9 would get minX 0.
    if (i == 0) {
      b = {p.x, p.x, p.y, p.y};
      continue;
    }
    b.minX = std::min(b.minX, p.x);
    b.maxX = std::max(b.maxX, p.x);
    b.minY = std::min(b.minY, p.y);
    b.maxY = std::max(b.maxY, p.y);
  }
  return b;
}

// The points of an outline and its bulges, one per point.
void split(const ControlPoints& outline, std::vector<AcGePoint2d>& points, std::vector<double>& bulges) {
  points.clear();
  bulges.clear();
  for (const VLT_CROLMAT_Area::ControlPoint& vertex : outline) {
    points.push_back(vertex.m_pt);
    bulges.push_back(vertex.m_dBulge);
  }
}

}  // namespace

// Two boxes collide unless one lies wholly beside, above or below the other. The comparisons are
// strict, so boxes that merely touch collide too: one ending at x 2 meets one starting at x 2.
bool VLT_CROLMAT_Area::TextArea::collidesWith(const TextArea& other) const {
  if (other.m_dMinX > m_dMaxX) return false;
  if (other.m_dMaxX < m_dMinX) return false;
  if (other.m_dMinY > m_dMaxY) return false;
  if (other.m_dMaxY < m_dMinY) return false;
  return true;
}

// Positions count from 0 in list order. A position out of range raises the assertion and gives
// null, which callers have to test. The pointer refers to the list's own element, so writing
// through it changes the area, even from the const methods below.
VLT_CROLMAT_Area::ReinforcementArea* VLT_CROLMAT_Area::subArea(int position) const {
  const bool inside = position >= 0 && position < static_cast<int>(m_lstOfAreas.size());
  VLT_ASSERT(inside)(position)(m_lstOfAreas.size());
  if (!inside) return nullptr;
  return &*std::next(m_lstOfAreas.begin(), position);
}

void VLT_CROLMAT_Area::setBaseAreaObject(const AcDbObjectId& id) {
  // The owning carpet has to be open for write before the id changes; an area without a carpet has
  // nobody to tell.
  if (isOwned()) getCarpet()->assertWriteEnabled();
  m_idBaseAreaObject = id;
}

void VLT_CROLMAT_Area::setBasicErfAs(bool lower, bool xsi, double value) {
  if (lower) {
    (xsi ? m_dBasicErfAsLowerXsi : m_dBasicErfAsLowerEta) = value;
  } else {
    (xsi ? m_dBasicErfAsUpperXsi : m_dBasicErfAsUpperEta) = value;
  }
}

void VLT_CROLMAT_Area::changeAnchorage(int position, bool anchorage) const {
  if (ReinforcementArea* area = subArea(position)) area->m_bAnchorage = anchorage;
}

// A position out of range reads as false, the same as an area without the flag.
bool VLT_CROLMAT_Area::containsAnchorage(int position) const {
  const ReinforcementArea* area = subArea(position);
  return area != nullptr && area->m_bAnchorage;
}

bool VLT_CROLMAT_Area::isExclusive(int position) const {
  const ReinforcementArea* area = subArea(position);
  return area != nullptr && area->m_bExclusive;
}

void VLT_CROLMAT_Area::changeExclusive(int position, bool exclusive) const {
  if (ReinforcementArea* area = subArea(position)) area->m_bExclusive = exclusive;
}

// Boundary, holes and sub-areas are reflected about x = 0 together, so that they keep their places
// relative to one another.
void VLT_CROLMAT_Area::mirrorXDirections() {
  const auto mirror = [](std::vector<ControlPoint>& points) {
    for (ControlPoint& vertex : points) vertex.m_pt.x = -vertex.m_pt.x;
  };
  mirror(m_vecOfBoundary);
  for (std::vector<ControlPoint>& hole : m_lstOfHoles) mirror(hole);
  for (ReinforcementArea& area : m_lstOfAreas) mirror(area.m_vecOfPoints);
}

bool VLT_CROLMAT_Area::isContained(int inner, int outer) const {
  // Runs before the pointers are taken, so that no change to the list can leave them stale.
  syncAdditionalReinforcement();
  const ReinforcementArea* a = subArea(inner);
  const ReinforcementArea* b = subArea(outer);
  if (a == nullptr || b == nullptr) return false;
  // Two finite element areas are compared by their boxes alone. GL_EPS lets shared edges pass, so
  // equal boxes contain each other.
  if (a->m_eType == kCreatedByFE && b->m_eType == kCreatedByFE) {
    const Box ba = boxOf(a->m_vecOfPoints);
    const Box bb = boxOf(b->m_vecOfPoints);
    return ba.minX - bb.minX > -GL_EPS && ba.maxX - bb.maxX < GL_EPS && ba.minY - bb.minY > -GL_EPS &&
           ba.maxY - bb.maxY < GL_EPS;
  }
  if (a->m_vecOfPoints.empty() || b->m_vecOfPoints.empty()) return false;
  AcGeCompositeCurve2d curveA;
  AcGeCompositeCurve2d curveB;
  curveFromBoundary(a->m_vecOfPoints, true, curveA);
  curveFromBoundary(b->m_vecOfPoints, true, curveB);
  // A cheap way out before the intersections are computed: disjoint boxes rule out containment.
  if (curveA.boundBlock().isDisjoint(curveB.boundBlock())) return false;
  // Crossing outlines: not contained; touching ones (parallel tangents) are.
  const AcGeCurveCurveInt2d crossings(curveA, curveB);
  for (int i = 0; i < crossings.numIntPoints(); ++i) {
    if (!crossings.isTangential(i)) return false;
  }
  // Every vertex of A off B's outline must lie inside B.
  for (const ControlPoint& vertex : a->m_vecOfPoints) {
    if (curveB.isOn(vertex.m_pt)) continue;
    // Parity test: a ray towards +x leaves B an odd number of times from inside. With B a square
    // from 0 to 4, (2,2) hits once and is inside, (-1,2) hits twice and is outside.
    const AcGeRay2d ray(vertex.m_pt, AcGeVector2d(1.0, 0.0));
    const AcGeCurveCurveInt2d hits(ray, curveB);
    if (hits.numIntPoints() % 2 == 0) return false;
  }
  return true;
}

// Bulges are dropped, so arc edges come back as their end points only. A descriptor out of range
// gives an empty vector.
std::vector<AcGePoint2d> VLT_CROLMAT_Area::getAreaPoints(int descriptor) const {
  syncAdditionalReinforcement();
  std::vector<AcGePoint2d> points;
  if (const ReinforcementArea* area = subArea(descriptor)) {
    for (const ControlPoint& vertex : area->m_vecOfPoints) points.push_back(vertex.m_pt);
  }
  return points;
}

void VLT_CROLMAT_Area::exportFEAHoles(VLT_CROLMAT_FEA_Output& sink) const {
  for (const std::vector<ControlPoint>& hole : m_lstOfHoles) {
    std::vector<AcGePoint2d> points;
    std::vector<double> bulges;
    split(hole, points, bulges);
    sink.addHole(points, bulges);
  }
}

// Whatever the caller's vectors held is replaced; entry i of both belongs to vertex i.
void VLT_CROLMAT_Area::getFEABoundary(std::vector<AcGePoint2d>& points, std::vector<double>& bulges) const {
  split(m_vecOfBoundary, points, bulges);
}

// Material C30, two vertices, one hole and no sub-area read "C30; (0,0) (4,0 bulge 0.5); 1 holes,
// 0 sub-areas".
std::wstring VLT_CROLMAT_Area::summary() const {
  std::wostringstream out;
  out << m_strConcreteMaterial.GetString() << L";";
  for (const ControlPoint& p : m_vecOfBoundary) {
    out << L" (" << p.m_pt.x << L"," << p.m_pt.y;
    if (p.m_dBulge != 0.0) out << L" bulge " << p.m_dBulge;
    out << L")";
  }
  out << L"; " << m_lstOfHoles.size() << L" holes, " << m_lstOfAreas.size() << L" sub-areas";
  return out.str();
}
