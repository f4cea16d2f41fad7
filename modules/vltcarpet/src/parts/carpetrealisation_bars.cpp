// The realisation's bars in their slots: the slot of a bar, the bars it
// overlaps, clipping to the carpet area and the carpet's weight.
#include "parts/realisationgeometry.h"
#include "vltbase/gl.h"
#include "vltcarpet/area.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltcarpet/positionmanagement.h"
#include "vltcarpet/properties.h"

#include "ge/interval.h"

#include <algorithm>
#include <cmath>

namespace {

using vlt::carpet::intervalOf;
using vlt::carpet::unitOf;

}  // namespace

// Bars are addressed by descriptor, their index in m_bars, and m_rawLayout lists for each slot the
// descriptors lying in it. Looking a bar up walks the slots in order and gives -1 if none holds
// it. The overlap search goes the other way: it derives the slot from the bar's geometry, widens
// the bar by the join distances and has constrainBar() stop that window at edges and holes. The
// stored weight is replaced by the sum over the bars only while the application's instance exists.
int VLT_CROLMAT_CarpetRealisation::getSlotOfBar(std::uint32_t descriptor) const {
  for (std::size_t slot = 0; slot < m_rawLayout.size(); ++slot) {
    const std::vector<std::uint32_t>& bars = m_rawLayout[slot];
    if (std::find(bars.begin(), bars.end(), descriptor) != bars.end()) return static_cast<int>(slot);
  }
  return -1;
}

// Clips both points to the stretch of carpet that holds the reference. Points closer together than
// GL_EPS give no direction and stay as they are.
void VLT_CROLMAT_CarpetRealisation::constrainBar(AcGePoint2d& p1, AcGePoint2d& p2, const AcGePoint2d& reference,
                                                 bool withHoles) const {
  if (!isOwned() || p1.distanceTo(p2) < GL_EPS) return;
  AcGePoint2d origin;
  AcGeVector2d direction;
  std::vector<double> t;
  carpetArea().getIntersectionPoints(AcGeLine2d(p1, p2 - p1), origin, direction, t, withHoles);
  const AcGeVector2d u = unitOf(direction);
  const auto along = [&](const AcGePoint2d& q) { return (q - origin).dotProduct(u); };
  const double s1 = along(p1), s2 = along(p2), sr = along(reference);
  // From here on p1 stands for the lower end along u, whichever point it was before.
  double lo = std::min(s1, s2), hi = std::max(s1, s2);
  // Without crossings the ends stay unclipped. Otherwise t is read as ascending, with carpet from
  // an even entry to the next and a gap after it.
  if (!t.empty()) {
    lo = std::max(lo, t.front());
    hi = std::min(hi, t.back());
  }
  // With t = 0, 10, 14, 30, ends 2 and 25 and reference 20, w starts at 2 and stretch 0 to 10
  // fails. At i = 1 the gap is skipped, w becomes 14, and stretch 14 to 30 matches: the result is
  // 14 to 25. With reference 5 it is 2 to 10.
  double w = lo;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if (!(t[i] - w < GL_EPS && t[i + 1] - w > -GL_EPS)) continue;
    std::size_t j = i;
    if (i % 2 == 1) {
      w = t[i + 1];
      j = i + 1;
    }
    if (j + 1 < t.size() && t[j] - sr < GL_EPS && t[j + 1] - sr > -GL_EPS) {
      lo = std::max(w, t[j]);
      hi = std::min(hi, t[j + 1]);
      break;
    }
    w = t[i + 1];
  }
  p1 = origin + u * lo;
  p2 = origin + u * hi;
}

int VLT_CROLMAT_CarpetRealisation::findBarOverlapping(const VLT_CROLMAT_SteelbarRealisation* bar,
                                                      bool withAnchorage) const {
  if (bar == nullptr || !isOwned() || !(m_grid > 0.0)) return -1;
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  AcGePoint2d p1, p2;
  if (withAnchorage) {
    bar->pointsRealisation(p1, p2);
  } else {
    bar->pointsPure(p1, p2);
  }
  const double a = std::min(definition.pointToRelPos(p1), definition.pointToRelPos(p2));
  const double b = std::max(definition.pointToRelPos(p1), definition.pointToRelPos(p2));
  const double d = bar->diameter();
  // The nearest slot: a distance of 460 at a grid of 150 gives 3. It comes from the geometry, so
  // the bar need not be listed in the layout.
  const double slotAt =
      std::trunc(distanceLinePt(definition.definitionLine(), p1, definition.rollDirection()) / m_grid + 0.5);
  if (slotAt < 0.0 || slotAt >= static_cast<double>(m_rawLayout.size())) return -1;
  const std::vector<std::uint32_t>& slot = m_rawLayout[static_cast<std::size_t>(slotAt)];
  if (slot.empty()) return -1;
  const VLT_CROLMAT_Properties& settings = getProperties();
  const double jS = settings.joinDistanceSameDiameter();
  const double jD = settings.joinDistanceDifferingDiameter();
  const double j = std::max(jS, jD);
  const AcGeVector2d u = unitOf(p2 - p1);
  // Widened by the larger distance, then clipped from p1, so that a bar beyond a hole or edge is
  // not found.
  AcGePoint2d c1 = p1 - u * j, c2 = p2 + u * j;
  constrainBar(c1, c2, p1, true);
  const double c = std::min(definition.pointToRelPos(c1), definition.pointToRelPos(c2));
  const double e = std::max(definition.pointToRelPos(c1), definition.pointToRelPos(c2));
  // With the bar from 1000 to 3000, join distances 50 and 20, and the clipped reach 990 to 3050,
  // the windows are 990 to 3050 and 990 to 3020.
  const AcGeInterval same(std::max(a - jS, c), std::min(b + jS, e), 1e-12);
  const AcGeInterval differing(std::max(a - jD, c), std::min(b + jD, e), 1e-12);
  for (std::uint32_t other : slot) {
    if (other == bar->descriptor() || other >= m_bars.size()) continue;
    const VLT_CROLMAT_SteelbarRealisation& o = m_bars[other];
    AcGePoint2d q1, q2;
    if (withAnchorage) {
      o.pointsRealisation(q1, q2);
    } else {
      o.pointsPure(q1, q2);
    }
    const AcGeInterval extent = intervalOf(definition.pointToRelPos(q1), definition.pointToRelPos(q2));
    const AcGeInterval& window = std::fabs(d - o.diameter()) < GL_EPS ? same : differing;
    // The first match in slot order is returned, not the nearest one; others may overlap as well.
    if (!extent.isDisjoint(window)) return static_cast<int>(other);
  }
  return -1;
}

double VLT_CROLMAT_CarpetRealisation::calculateWeight() const {
  double sum = 0.0;
  for (const VLT_CROLMAT_SteelbarRealisation& bar : m_bars) sum += bar.weight(true);
  return sum;
}

void VLT_CROLMAT_CarpetRealisation::adjustWeight() {
  if (VLT_CROLMAT_ARX_Interface::instance() != nullptr) m_weight = calculateWeight();
}
