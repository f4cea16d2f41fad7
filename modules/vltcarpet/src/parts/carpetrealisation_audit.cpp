// The realisation's audit and its queries over all bars: the bars a line
// or curve crosses, invalid diameters, the listing.
#include "acad/commandline.h"
#include "db/dbaudit.h"
#include "ge/compositecurve2d.h"
#include "ge/curvecurveint2d.h"
#include "vltbase/gl.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltcarpet/positionmanagement.h"

#include <algorithm>
#include <cmath>

// Findings are counted with errorsFound, and data changes only where fixErrors() allows it. The
// bars are audited first, because one that deletes itself renumbers another and the later steps
// look bars up by index. An unowned realisation stops after its stray entries, since the slot
// check needs the carpet's definition. Weight, positions and labels follow, and a position or
// label problem skips the detailed label audit. The remaining methods are scans of m_bars; those
// that need the carpet's overlap rule, coordinate system or positions do nothing, or return zeros,
// without an owner.
Acad::ErrorStatus VLT_CROLMAT_CarpetRealisation::audit(AcDbAuditInfo* info) {
  if (info == nullptr) return Acad::eOk;
  Acad::ErrorStatus result = Acad::eOk;
  // A later success does not clear an earlier failure; with several failures the last one is
  // returned.
  const auto keep = [&result](Acad::ErrorStatus es) {
    if (es != Acad::eOk) result = es;
  };
  // For repairs that change one thing; the stray entries are counted in bulk instead and request
  // no regeneration.
  const auto repaired = [info] {
    info->errorsFixed(1);
    info->requestRegen();
  };
  // 1. Each bar; one that deletes itself leaves the last bar in its place.
  for (std::size_t i = 0; i < m_bars.size();) {
    // With three bars, if bar 1 deletes itself, bar 2 takes index 1 and the size drops to 2; i
    // stays at 1, so the moved bar is audited too.
    const std::size_t before = m_bars.size();
    keep(m_bars[i].audit(info));
    if (m_bars.size() == before) ++i;
  }
  // Entries of slots and labels that named no bar when the record was read.
  if (m_strayEntriesRead > 0) {
    info->errorsFound(static_cast<int>(m_strayEntriesRead));
    if (info->fixErrors()) {
      info->errorsFixed(static_cast<int>(m_strayEntriesRead));
      // Set to zero so that the next audit does not report them again; without fixing, the count
      // stays.
      m_strayEntriesRead = 0;
    }
  }
  if (!isOwned()) return result;
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  // 2. Each bar at its slot's distance.
  for (std::size_t k = 0; k < m_rawLayout.size(); ++k) {
    for (std::uint32_t d : m_rawLayout[k]) {
      if (d >= m_bars.size()) continue;
      AcGePoint2d start, end;
      m_bars[d].pointsRealisation(start, end);
      // The absolute distance is used, so the side of the definition line does not matter. In slot
      // 3 at a grid of 150 a start at 450.0005 passes, while one at 450.01 is an error.
      const double at = std::fabs(distanceLinePt(definition.definitionLine(), start, definition.rollDirection()));
      if (std::fabs(at - static_cast<double>(k) * m_grid) <= 0.001) continue;
      info->errorsFound(1);
      if (info->fixErrors()) {
        m_bars[d].moveBarToSlot();
        repaired();
      }
    }
  }
  // 3. The stored weight; fixed only where it could be recalculated.
  if (!weightIsCorrect()) {
    info->errorsFound(1);
    if (info->fixErrors()) {
      const double before = m_weight;
      adjustWeight();
      // adjustWeight() keeps the old value when there is no application instance; the comparison
      // stops that from being counted as a repair.
      if (m_weight != before) repaired();
    }
  }
  // 4., 5. The position list, a position for every bar and a label for it in every set.
  keep(m_positionManagement.audit(info));
  // Once set, no further bars are checked for labels, but the search for missing positions goes on
  // to the last bar.
  bool labelsInvalid = false;
  for (std::uint32_t d = 0; d < m_bars.size(); ++d) {
    if (m_positionManagement.findPositionOfBar(d) == -1) {
      info->errorsFound(1);
      if (info->fixErrors()) {
        m_positionManagement.addPosition(m_bars[d].diameter(), m_bars[d].lengthRealisation(), d, 0);
        repaired();
        // The label sets were arranged before this position existed, so they are out of date.
        labelsInvalid = true;
      }
      // A bar without a position is not reported a second time for its missing label.
      continue;
    }
    if (labelsInvalid) continue;
    // Labels of a segmented bar are looked up under segment 1, those of a plain bar under 0.
    const std::uint32_t segment = m_bars[d].isSegmented() ? 1 : 0;
    for (auto& [scale, labels] : m_labelSets) {
      const bool labelled = std::any_of(labels.begin(), labels.end(),
                                        [&](const auto& e) { return e.second.contains(d, segment); });
      if (labelled) continue;
      info->errorsFound(1);
      // The loop over the sets continues, so a bar missing from two sets counts as two errors.
      labelsInvalid = true;
      if (info->fixErrors()) repaired();
    }
  }
  // 6. Labels that fail are arranged anew by the application.
  if (labelsInvalid) {
    if (info->fixErrors()) m_labelSets.clear();
    return result;
  }
  for (auto& [scale, labels] : m_labelSets) keep(auditLabelSet(labels, info));
  return result;
}

// Returns 0.0 when no bar crosses the line.
double VLT_CROLMAT_CarpetRealisation::biggestDiameterIntersecting(const AcGeLine2d& line) const {
  double biggest = 0.0;
  for (const VLT_CROLMAT_SteelbarRealisation& bar : m_bars) {
    AcGePoint2d at;
    if (bar.realisationAsSegment().intersectWith(line, at)) biggest = std::max(biggest, bar.diameter());
  }
  return biggest;
}

std::vector<double> VLT_CROLMAT_CarpetRealisation::biggestNeededOverlapIntersecting(
    const AcGeCompositeCurve2d& curve) const {
  AcGeVoidPointerArray curves;
  curve.getCurveList(curves);
  // One entry for each component curve, in the order of the list; 0.0 means that no bar needs an
  // overlap there.
  std::vector<double> needed(static_cast<std::size_t>(curves.length()), 0.0);
  if (!isOwned()) return needed;
  for (const VLT_CROLMAT_SteelbarRealisation& bar : m_bars) {
    const AcGeLineSeg2d segment = bar.realisationAsSegment();
    const AcGeCurveCurveInt2d crossing(segment, curve);
    for (int i = 0; i < crossing.numIntPoints(); ++i) {
      const AcGePoint2d p = crossing.intPoint(i);
      // A bar that merely ends on the curve is not cut by it and needs no overlap.
      if (p.distanceTo(segment.startPoint()) <= 0.001 || p.distanceTo(segment.endPoint()) <= 0.001) continue;
      double onBar = 0.0, onCurve = 0.0;
      // The parameters come in the order of the constructor's arguments: bar first, curve second.
      crossing.getIntParams(i, onBar, onCurve);
      int k = 0;
      // Turns the parameter on the whole curve into the index of the component that was hit.
      curve.globalToLocalParam(onCurve, k);
      if (k < 0 || static_cast<std::size_t>(k) >= needed.size()) continue;
      // The diameter is passed on divided by 1000, so 12 becomes 0.012.
      const double overlap = getCarpet()->overlapLength(bar.diameter() / 1000.0, p);
      needed[static_cast<std::size_t>(k)] = std::max(needed[static_cast<std::size_t>(k)], overlap);
    }
  }
  return needed;
}

bool VLT_CROLMAT_CarpetRealisation::containesInvalidBars() const {
  return std::any_of(m_bars.begin(), m_bars.end(), [](const auto& bar) { return bar.diameterIsInvalid(); });
}

void VLT_CROLMAT_CarpetRealisation::describeBarsWithInvalidDiameters(const CString& carpetName) const {
  if (!isOwned()) return;
  const VLT_CROLMAT_PositionManagement& positions = m_positionManagement;
  const CString format = VLT_CROLMAT_ARX_Interface::getStringFromResource(1201);
  const AcGeMatrix3d toWorld = getCarpet()->getCoordSystem();
  for (std::uint32_t d = 0; d < m_bars.size(); ++d) {
    if (!m_bars[d].diameterIsInvalid()) continue;
    AcGePoint2d p1, p2;
    m_bars[d].pointsRealisation(p1, p2);
    AcGePoint3d a = rewritePoint(p1), b = rewritePoint(p2);
    a.transformBy(toWorld);
    b.transformBy(toWorld);
    CString line;
    // The resource text must take these arguments in exactly this order and type, as nothing
    // checks them. A bar without a position shows -1.
    line.Format(format.GetString(), carpetName, positions.findPositionOfBar(d),
                m_bars[d].calculatedDiameter() + 0.5, a.x, a.y, a.z, b.x, b.y, b.z);
    acutPrintf(L"%s\n", line);
  }
}

// Adds to what the set already holds. The pointers lead into m_bars, so they must not be used
// after bars were added or erased.
void VLT_CROLMAT_CarpetRealisation::getBarsSet(std::set<const VLT_CROLMAT_SteelbarRealisation*>& bars) const {
  for (const VLT_CROLMAT_SteelbarRealisation& bar : m_bars) bars.insert(&bar);
}

// Empties the bars of their steel bars; the bars themselves stay in m_bars with their slots and
// positions.
void VLT_CROLMAT_CarpetRealisation::removeAllBarsFromRealisation() {
  for (VLT_CROLMAT_SteelbarRealisation& bar : m_bars) bar.removeAllBars();
}

void VLT_CROLMAT_CarpetRealisation::list(const AcGeMatrix3d& matrix) const {
  CString weight;
  weight.Format(VLT_CROLMAT_ARX_Interface::getStringFromResource(1002).GetString(), m_weight / 1000.0);
  acutPrintf(L"\n%s\n", weight);
  if (isOwned()) m_positionManagement.list(matrix);
}
