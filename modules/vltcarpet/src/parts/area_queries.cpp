// The carpet area's queries on current data (each lets the synchronisation
// run first), deletions by the marker under which the drawing shows a
// sub-area or hole, passed on to the display entity, and the audit of the
// outline.
#include "vltcarpet/area.h"

#include "db/dbaudit.h"
#include "ge/compositecurve2d.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltbase/transactionmanager.h"
#include "vltcarpet/areaspec.h"
#include "vltcarpet/carpet.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace {

// Picks one of the four values, first by layer and then by direction; the queries below share it
// so that both flags mean the same in all of them.
double quadrant(const VLT_CROLMAT_Area::ReinforcementArea& area, bool lower, bool xsi) {
  if (lower) return xsi ? area.m_dErfAsLowerXsi : area.m_dErfAsLowerEta;
  return xsi ? area.m_dErfAsUpperXsi : area.m_dErfAsUpperEta;
}

// Runs `use` on the display entity opened for write; a failed open goes
// through the status assertion, and the deletion goes on without it.
template <class Use>
void withSpecForWrite(const AcDbObjectId& id, Use use) {
  VLT_DOZTransactionManager transactions(id.database());
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = transactions.getObject(object, id, AcDb::kForWrite);
  if (es != Acad::eOk) {
    VLT_ASSERT_STATUS(es);
    return;
  }
  // An object of another class makes the cast return null, and then nothing is run. The
  // transaction object lives until the function ends, so it spans the change.
  if (VLT_CROLMAT_AreaSpec* spec = VLT_CROLMAT_AreaSpec::cast(object)) use(*spec);
}

}  // namespace

// ---------------------------------------------------------------------------
// Deletion by marker.

bool VLT_CROLMAT_Area::removeSubArea(int marker, bool feOnly) {
  // Markers count on from areaMarkers(): that value itself means the first sub-area, and with
  // three sub-areas the offsets 0 to 2 are accepted. The result is true only if an entry left this
  // area's own list, whatever became of the one at the display entity.
  const int position = marker - VLT_CROLMAT_Carpet::areaMarkers();
  if (position < 0 || position >= static_cast<int>(m_lstOfAreas.size())) return false;
  const auto it = std::next(m_lstOfAreas.begin(), position);
  // A copy, so that the display entity compares against a value that does not hang on an entry of
  // this list.
  const ReinforcementArea area = *it;
  if (m_idAreaSpec.isValid()) {
    if (!feOnly || area.m_eType == kCreatedByFE) {
      withSpecForWrite(m_idAreaSpec, [&area](VLT_CROLMAT_AreaSpec& spec) { spec.deleteArea(area); });
    }
    // The display entity's own sub-areas come back with the next
    // synchronisation.
    if (feOnly ? area.m_eType != kCreatedByFE : area.m_eType == kErfAs) return false;
  }
  m_lstOfAreas.erase(it);
  return true;
}

bool VLT_CROLMAT_Area::deleteArea(int marker) { return removeSubArea(marker, false); }

bool VLT_CROLMAT_Area::deleteFEArea(int marker) { return removeSubArea(marker, true); }

// With a display entity the marker is passed on unchanged and the local list is left as it is;
// without one, the marker is turned into a list position here.
void VLT_CROLMAT_Area::deleteHole(int marker) {
  if (m_idAreaSpec.isValid()) {
    withSpecForWrite(m_idAreaSpec, [marker](VLT_CROLMAT_AreaSpec& spec) { spec.deleteHole(marker); });
    return;
  }
  const int position = marker - VLT_CROLMAT_Carpet::holeMarkers();
  if (position < 0 || position >= static_cast<int>(m_lstOfHoles.size())) return;
  m_lstOfHoles.erase(std::next(m_lstOfHoles.begin(), position));
}

// ---------------------------------------------------------------------------
// Queries.

double VLT_CROLMAT_Area::getErfAs(int descriptor, bool lower, bool xsi, unsigned long& userData) const {
  syncAdditionalReinforcement();
  const ReinforcementArea* area = subArea(descriptor);
  if (area == nullptr) return 0.0;
  userData = area->m_ulUserData;
  return quadrant(*area, lower, xsi);
}

double VLT_CROLMAT_Area::getBasicErfAs(bool lower, bool xsi) const {
  syncBasicReinforcement();
  if (lower) return xsi ? m_dBasicErfAsLowerXsi : m_dBasicErfAsLowerEta;
  return xsi ? m_dBasicErfAsUpperXsi : m_dBasicErfAsUpperEta;
}

void VLT_CROLMAT_Area::getBasicLayingParams(bool lower, bool xsi, double& diameter, double& distance) const {
  syncBasicReinforcement();
  if (lower) {
    diameter = xsi ? m_dBasicDiamLowerXsi : m_dBasicDiamLowerEta;
    distance = xsi ? m_dBasicDistLowerXsi : m_dBasicDistLowerEta;
  } else {
    diameter = xsi ? m_dBasicDiamUpperXsi : m_dBasicDiamUpperEta;
    distance = xsi ? m_dBasicDistUpperXsi : m_dBasicDistUpperEta;
  }
}

double VLT_CROLMAT_Area::getMaxErfAs(bool lower, bool xsi) const {
  double maximum = getBasicErfAs(lower, xsi);
  syncAdditionalReinforcement();
  for (const ReinforcementArea& area : m_lstOfAreas) maximum = std::max(maximum, quadrant(area, lower, xsi));
  return maximum;
}

// Starts from 0.0 and leaves the basic value out, so an area without FE-created sub-areas gives
// 0.0.
double VLT_CROLMAT_Area::getMaxErfAsFromFE(bool lower, bool xsi) const {
  syncAdditionalReinforcement();
  double maximum = 0.0;
  for (const ReinforcementArea& area : m_lstOfAreas) {
    if (area.m_eType == kCreatedByFE) maximum = std::max(maximum, quadrant(area, lower, xsi));
  }
  return maximum;
}

bool VLT_CROLMAT_Area::addAreaUsesErfAs(int descriptor) const {
  syncAdditionalReinforcement();
  const ReinforcementArea* area = subArea(descriptor);
  return area != nullptr && (area->m_eType == kErfAs || area->m_eType == kCreatedByFE);
}

bool VLT_CROLMAT_Area::addAreaIsTypeB(int descriptor) const {
  syncAdditionalReinforcement();
  const ReinforcementArea* area = subArea(descriptor);
  return area != nullptr && area->m_eType == kTypeB;
}

bool VLT_CROLMAT_Area::addAreaIsInbetween(int descriptor) const {
  syncAdditionalReinforcement();
  const ReinforcementArea* area = subArea(descriptor);
  return area != nullptr && area->m_eType == kInbetween;
}

// Meant for kTypeB sub-areas, whose adder fills the distance; the overload with a count goes with
// kInbetween. Neither checks the type, so ask addAreaIsTypeB or addAreaIsInbetween first. With an
// unknown descriptor the outputs keep their old values.
void VLT_CROLMAT_Area::getAddParameters(int descriptor, double& diameter, double& distance) const {
  syncAdditionalReinforcement();
  if (const ReinforcementArea* area = subArea(descriptor)) {
    diameter = area->m_dAddParam1;
    distance = area->m_dAddParam2;
  }
}

void VLT_CROLMAT_Area::getAddParameters(int descriptor, double& diameter, int& count) const {
  syncAdditionalReinforcement();
  if (const ReinforcementArea* area = subArea(descriptor)) {
    diameter = area->m_dAddParam1;
    count = area->m_nAddCount;
  }
}

std::vector<int> VLT_CROLMAT_Area::getDescriptorsForAdditionalAeras(bool lower, bool xsi) const {
  syncAdditionalReinforcement();
  std::vector<std::pair<int, double>> found;
  int descriptor = 0;
  for (const ReinforcementArea& area : m_lstOfAreas) {
    const double value = quadrant(area, lower, xsi);
    if (value > GL_EPS) {
      found.emplace_back(descriptor, value);
    } else if (area.m_eType != kErfAs && area.m_bUpperLayer != lower && area.m_bXsiDirection == xsi) {
      // Sub-areas given by bars carry their layer and direction as flags instead of a value.
      // m_bUpperLayer differs from lower exactly when both name the same layer. They enter with
      // 0.0 and so sort ahead of those with a value.
      found.emplace_back(descriptor, 0.0);
    }
    // Counts the entries left out as well, because a descriptor is the position in the whole list.
    ++descriptor;
  }
  // Ascending, with equal values left in list order. Positions 0, 1 and 2 with the values 3.0, 0.0
  // and 1.5 come out as 1, 2, 0.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  std::vector<int> descriptors;
  for (const auto& [d, value] : found) descriptors.push_back(d);
  return descriptors;
}

// With an unknown descriptor min and max are left as the caller set them.
void VLT_CROLMAT_Area::getInnerExtents(int descriptor, AcGePoint2d& min, AcGePoint2d& max) const {
  syncAdditionalReinforcement();
  if (const ReinforcementArea* area = subArea(descriptor)) getExtentsInternal(area->m_vecOfPoints, min, max);
}

bool VLT_CROLMAT_Area::areaContainsPoint(int descriptor, const AcGePoint2d& point) const {
  syncAdditionalReinforcement();
  const ReinforcementArea* area = subArea(descriptor);
  const VLT_CROLMAT_Carpet* carpet = getCarpet();
  if (area == nullptr || area->m_vecOfPoints.empty() || carpet == nullptr) return false;
  const VLT_CROLMAT_CarpetDefinition& definition = carpet->getDefinition();
  const AcGeVector2d sum = definition.rollDirection() + definition.definitionDirection();
  // Two opposite directions add up to nothing and cannot be normalised, so the answer is then
  // false.
  if (sum.isZeroLength()) return false;
  AcGeCompositeCurve2d curve;
  curveFromBoundary(area->m_vecOfPoints, true, curve);
  return isInsideBoundary(point, sum.normal(), curve);
}

// Tests against the outline alone; a point within a hole still counts as contained.
bool VLT_CROLMAT_Area::baseAreaContainsPoint(const AcGePoint2d& point) const {
  syncBasicReinforcement();
  if (m_vecOfBoundary.empty()) return false;
  AcGeCompositeCurve2d curve;
  curveFromBoundary(m_vecOfBoundary, true, curve);
  return isInsideBoundary(point, AcGeVector2d(1.0, 0.0), curve);
}

bool VLT_CROLMAT_Area::isStaggered() const {
  syncBasicReinforcement();
  return std::any_of(m_vecOfBoundary.begin(), m_vecOfBoundary.end(),
                     [](const ControlPoint& p) { return std::abs(p.m_dStaggeringLength) > GL_EPS; });
}

// ---------------------------------------------------------------------------
// Audit: edges of no length.

Acad::ErrorStatus VLT_CROLMAT_Area::audit(AcDbAuditInfo* info) {
  syncBasicReinforcement();
  const std::size_t n = m_vecOfBoundary.size();
  std::vector<std::size_t> repeated;
  for (std::size_t i = 0; i < n; ++i) {
    // The modulo takes in the closing edge from the last vertex to the first.
    if (m_vecOfBoundary[i].m_pt.distanceTo(m_vecOfBoundary[(i + 1) % n].m_pt) < GL_EPS) {
      if (info != nullptr) info->errorsFound(1);
      repeated.push_back(i);
    }
  }
  // Without permission to fix, the errors are only counted and the outline keeps its vertices.
  if (info == nullptr || !info->fixErrors()) return Acad::eOk;
  for (auto it = repeated.rbegin(); it != repeated.rend(); ++it) {
    // The vertex at the start of the edge goes and the one at its end stays, with the bulge of the
    // edge that follows. Working from the back keeps the remaining positions valid.
    m_vecOfBoundary.erase(m_vecOfBoundary.begin() + static_cast<std::ptrdiff_t>(*it));
    info->errorsFixed(1);
  }
  if (!repeated.empty()) info->requestRegen();
  return Acad::eOk;
}
