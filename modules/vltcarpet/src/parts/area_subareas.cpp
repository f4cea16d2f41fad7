// The area's sub-areas and holes: equality, the adders from polylines and
// point lists, the vertex appended to the outline, the deletions that need
// no display entity.
#include "db/dbpl.h"
#include "ge/matrix2d.h"
#include "ge/tol.h"
#include "vltbase/gl.h"
#include "vltcarpet/area.h"

#include <algorithm>
#include <cmath>

namespace {

bool near(double a, double b) { return std::abs(a - b) <= GL_EPS; }

}  // namespace

bool VLT_CROLMAT_Area::ControlPoint::operator==(const ControlPoint& other) const {
  return near(m_dBulge, other.m_dBulge) && near(m_dStaggeringLength, other.m_dStaggeringLength) &&
         m_pt.distanceTo(other.m_pt) <= GL_EPS;
}

// Which values are compared depends on the type, and the user data takes no part. The outlines are
// compared vertex by vertex in order, so the same shape begun at another vertex is not equal.
// std::find relies on this operator in deleteArea and in syncAdditionalReinforcementOld.
bool VLT_CROLMAT_Area::ReinforcementArea::operator==(const ReinforcementArea& other) const {
  if (m_eType != other.m_eType || m_bAnchorage != other.m_bAnchorage || m_bExclusive != other.m_bExclusive) {
    return false;
  }
  switch (m_eType) {
    case kErfAs:
    case kCreatedByFE:
      if (!near(m_dErfAsUpperXsi, other.m_dErfAsUpperXsi) || !near(m_dErfAsUpperEta, other.m_dErfAsUpperEta) ||
          !near(m_dErfAsLowerXsi, other.m_dErfAsLowerXsi) || !near(m_dErfAsLowerEta, other.m_dErfAsLowerEta)) {
        return false;
      }
      break;
    case kTypeB:
      if (!near(m_dAddParam1, other.m_dAddParam1) || !near(m_dAddParam2, other.m_dAddParam2)) return false;
      break;
    case kInbetween:
      if (!near(m_dAddParam1, other.m_dAddParam1) || m_nAddCount != other.m_nAddCount ||
          m_bUpperLayer != other.m_bUpperLayer || m_bXsiDirection != other.m_bXsiDirection) {
        return false;
      }
      break;
  }
  return m_vecOfPoints == other.m_vecOfPoints;
}

// The four values come as upper xsi, upper eta, lower xsi, lower eta, the order that
// appendErfAsArea expects too. The outline and values are mutable members, which lets the const
// synchronisation refill them.
void VLT_CROLMAT_Area::setBasicArea(std::vector<ControlPoint> outline, const double (&erfAs)[4]) const {
  m_vecOfBoundary = std::move(outline);
  m_dBasicErfAsUpperXsi = erfAs[0];
  m_dBasicErfAsUpperEta = erfAs[1];
  m_dBasicErfAsLowerXsi = erfAs[2];
  m_dBasicErfAsLowerEta = erfAs[3];
}

// The position returned serves as the descriptor for the queries. Appending at the end leaves the
// positions given out earlier valid.
int VLT_CROLMAT_Area::appendSubArea(ReinforcementArea area) const {
  m_lstOfAreas.push_back(std::move(area));
  return static_cast<int>(m_lstOfAreas.size()) - 1;
}

int VLT_CROLMAT_Area::appendErfAsArea(std::vector<ControlPoint> outline, const double (&erfAs)[4], AreaType type,
                                      std::uint32_t userData) const {
  ReinforcementArea area;
  area.m_vecOfPoints = std::move(outline);
  area.m_eType = type;
  area.m_dErfAsUpperXsi = erfAs[0];
  area.m_dErfAsUpperEta = erfAs[1];
  area.m_dErfAsLowerXsi = erfAs[2];
  area.m_dErfAsLowerEta = erfAs[3];
  area.m_ulUserData = userData;
  return appendSubArea(std::move(area));
}

// A basic call replaces the outline and its values and returns -1, as there is no sub-area to
// point to. Coming from a polyline, the outline is taken with however many vertices the conversion
// gives.
int VLT_CROLMAT_Area::addArea(const AcDbPolyline* polyline, const AcGeMatrix2d& matrix, double erfAsUpperXsi,
                              double erfAsUpperEta, double erfAsLowerXsi, double erfAsLowerEta, bool basic) const {
  const double erfAs[4] = {erfAsUpperXsi, erfAsUpperEta, erfAsLowerXsi, erfAsLowerEta};
  std::vector<ControlPoint> outline = convertPolyline(polyline, matrix);
  if (!basic) return appendErfAsArea(std::move(outline), erfAs, kErfAs, 0);
  setBasicArea(std::move(outline), erfAs);
  return -1;
}

// Stores bars by diameter and distance; the four reinforcement values are not set here, so layer
// and direction must be kept as flags.
int VLT_CROLMAT_Area::addArea(const AcDbPolyline* polyline, const AcGeMatrix2d& matrix, bool upperLayer,
                              bool xsiDirection, double diameter, double distance) const {
  ReinforcementArea area;
  area.m_vecOfPoints = convertPolyline(polyline, matrix);
  area.m_eType = kTypeB;
  area.m_bUpperLayer = upperLayer;
  area.m_bXsiDirection = xsiDirection;
  area.m_dAddParam1 = diameter;
  area.m_dAddParam2 = distance;
  return appendSubArea(std::move(area));
}

int VLT_CROLMAT_Area::addArea(const std::vector<AcGePoint2d>& points, double erfAsUpperXsi, double erfAsUpperEta,
                              double erfAsLowerXsi, double erfAsLowerEta, bool basic, std::uint32_t userData,
                              bool fromFE) {
  const double erfAs[4] = {erfAsUpperXsi, erfAsUpperEta, erfAsLowerXsi, erfAsLowerEta};
  // Fewer than three points make no region.
  std::vector<ControlPoint> outline = points.size() < 3 ? std::vector<ControlPoint>() : convertPointVector(points);
  // Checked again after the conversion. A basic call with too few points empties the outline but
  // leaves the four basic values, and its -1 is the same as after success.
  if (outline.size() < 3) {
    if (basic) m_vecOfBoundary.clear();
    return -1;
  }
  // userData and fromFE matter for sub-areas only; a basic area ignores both.
  if (!basic) return appendErfAsArea(std::move(outline), erfAs, fromFE ? kCreatedByFE : kErfAs, userData);
  setBasicArea(std::move(outline), erfAs);
  return -1;
}

// The diameter goes into the same field as for kTypeB, but the count has a field of its own, and
// m_dAddParam2 stays unset.
int VLT_CROLMAT_Area::addAreaInbetween(const AcDbPolyline* polyline, const AcGeMatrix2d& matrix, bool upperLayer,
                                       bool xsiDirection, double diameter, int count) const {
  ReinforcementArea area;
  area.m_vecOfPoints = convertPolyline(polyline, matrix);
  area.m_eType = kInbetween;
  area.m_bUpperLayer = upperLayer;
  area.m_bXsiDirection = xsiDirection;
  area.m_dAddParam1 = diameter;
  area.m_nAddCount = count;
  return appendSubArea(std::move(area));
}

void VLT_CROLMAT_Area::addHole(const AcDbPolyline* polyline, const AcGeMatrix2d& matrix) const {
  std::vector<ControlPoint> hole = convertPolyline(polyline, matrix);
  // A polyline that yields no vertices adds no hole, so it does not use up a position in the list.
  if (!hole.empty()) m_lstOfHoles.push_back(std::move(hole));
}

void VLT_CROLMAT_Area::appendVertexToBasicArea(const AcGePoint2d& point, double bulge, double staggeringLength) {
  AcGeTol tol;
  tol.setEqualPoint(0.001);
  // A skipped vertex also loses its bulge and staggering length. Only the last vertex is compared,
  // so a closing vertex equal to the first one is still added.
  if (!m_vecOfBoundary.empty() && m_vecOfBoundary.back().m_pt.isEqualTo(point, tol)) return;
  // Very flat arcs become straight: a bulge of 0.0009 over a chord of 1000 rises by just 0.45.
  m_vecOfBoundary.push_back({point, std::abs(bulge) < 0.001 ? 0.0 : bulge, staggeringLength});
}

// Removes the first equal entry. FE-created sub-areas are spared here; deleteAreasCreatedByFE
// removes those.
void VLT_CROLMAT_Area::deleteArea(const ReinforcementArea& area) {
  const auto found = std::find(m_lstOfAreas.begin(), m_lstOfAreas.end(), area);
  if (found != m_lstOfAreas.end() && found->m_eType != kCreatedByFE) m_lstOfAreas.erase(found);
}

void VLT_CROLMAT_Area::deleteAreasCreatedByFE() {
  m_lstOfAreas.remove_if([](const ReinforcementArea& area) { return area.m_eType == kCreatedByFE; });
}

// Reads straight through the iterator without a synchronisation, which could rebuild the list and
// leave the iterator dangling. It must point at an existing entry.
double VLT_CROLMAT_Area::getErfAs(const std::list<ReinforcementArea>::iterator& area, bool lower, bool xsi) const {
  if (lower) return xsi ? area->m_dErfAsLowerXsi : area->m_dErfAsLowerEta;
  return xsi ? area->m_dErfAsUpperXsi : area->m_dErfAsUpperEta;
}
