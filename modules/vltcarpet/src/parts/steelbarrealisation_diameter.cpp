// The realised bar's diameter, chosen from the carpet's allowed diameters
// for the steel area of the bars joined in it, its anchorage fitted into the
// carpet area, and its weight.
#include "parts/realisationgeometry.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/gl.h"
#include "vltcarpet/area.h"
#include "vltcarpet/areaspec.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltcarpet/properties.h"
#include "parts/weightpermetre.h"

#include "db/dbobjptr.h"
#include "ge/interval.h"
#include "mfc/messagebox.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <list>
#include <utility>

namespace {

using vlt::carpet::intervalOf;
using vlt::carpet::unitOf;

// The crossings of the line through the two points with the carpet area.
struct Crossings {
  // of() measures positions from here, so a position means something only together with the
  // Crossings it came from.
  AcGePoint2d origin;
  AcGeVector2d direction;
  // Read in rising order: calculateAnchorage takes the first and last entries as the outer edges,
  // and a pair starting at an even index as a stretch inside the area.
  std::vector<double> at;

  // The signed position of a point on the line.
  double of(const AcGePoint2d& q) const {
    // The distance gives the size and the dot product only the sign, so the direction need not
    // have length one. With origin (0,0) and direction (2,0), the point (3,0) gives 3 and (-3,0)
    // gives -3; point() turns both back into the same points.
    const double d = q.distanceTo(origin);
    return (q - origin).dotProduct(direction) < GL_EPS ? -d : d;
  }
  AcGePoint2d point(double t) const { return origin + unitOf(direction) * t; }
};

// The callers compare the positions of their two ends afterwards and swap them when the line turns
// out to run the other way.
Crossings crossingsOf(const VLT_CROLMAT_Area& area, const AcGePoint2d& p1, const AcGePoint2d& p2, bool withHoles) {
  Crossings c;
  area.getIntersectionPoints(AcGeLine2d(p1, p2 - p1), c.origin, c.direction, c.at, withHoles);
  return c;
}

}  // namespace

// A negative m_diameter marks that no allowed diameter was big enough and holds the needed size.
// An owned bar then answers with the last allowed diameter: -16 with 8, 10, 12 allowed gives 12.
// Without a carpet or allowed diameters the plain size is returned.
double VLT_CROLMAT_SteelbarRealisation::diameter() const {
  if (m_diameter >= 0.0 || !isOwned()) return m_diameter < 0.0 ? std::fabs(m_diameter) : m_diameter;
  const std::vector<double> allowed = getCarpet()->allowedDiameters(containsBasicBars() ? 0 : 1);
  if (allowed.empty()) return std::fabs(m_diameter);
  return allowed.back();
}

bool VLT_CROLMAT_SteelbarRealisation::isCapped() const {
  return std::any_of(m_containedBars.begin(), m_containedBars.end(),
                     [](const auto& bar) { return bar.get() != nullptr && bar->isCapped(); });
}

// Lowers the size to the smallest capped bar joined here but keeps the sign, so the mark for
// "nothing big enough" survives: -20 with a bar capped at 14 becomes -14.
void VLT_CROLMAT_SteelbarRealisation::capDiameter() {
  double d = std::fabs(m_diameter);
  for (const auto& bar : m_containedBars) {
    if (bar.get() != nullptr && bar->isCapped()) d = std::min(d, bar->diameter());
  }
  m_diameter = m_diameter < 0.0 ? -d : d;
}

// Picks the smallest allowed diameter that reaches the needed one within GL_EPS. With 8, 10, 12,
// 14 allowed, 11.3 gives 12, while 20 gives -20 and a shortfall of 6. Without the application or a
// carpet the needed value comes back unchanged.
double VLT_CROLMAT_SteelbarRealisation::findNextBiggerDiameter(double needed, double& shortfall) const {
  shortfall = 0.0;
  if (VLT_CROLMAT_ARX_Interface::instance() == nullptr || !isOwned()) return needed;
  const std::vector<double> allowed = getCarpet()->allowedDiameters(containsBasicBars() ? 0 : 1);
  // Stays at this huge value when no allowed diameter is big enough, which the comparison with the
  // largest one then detects; an empty list ends there too.
  double best = 1e10;
  double largest = 0.0;
  for (double p : allowed) {
    if (needed - p < GL_EPS) best = std::min(best, p);
    largest = std::max(largest, p);
  }
  if (largest - best < -GL_EPS) {
    shortfall = needed - largest;
    return -needed;
  }
  return best;
}

// Divides the realised length into stretches and adds up the steel of the bars lying over each
// one. The thickest stretch decides the diameter for the whole bar, so the realised ends must be
// up to date before the call.
bool VLT_CROLMAT_SteelbarRealisation::findNewDiameter(bool& messageShown) {
  struct Entry {
    AcGeInterval interval;
    double diameter = 0.0;
  };
  std::list<Entry> entries{{intervalOf(relPos(m_realisation1), relPos(m_realisation2), 1e-12), 0.0}};
  for (const auto& bar : m_containedBars) {
    if (bar.get() == nullptr) continue;
    const double d = bar->diameter();
    AcGePoint2d s, e;
    bar->points(s, e);
    const AcGeInterval b = intervalOf(relPos(s), relPos(e), 0.01);
    // The count is taken before any split, and new stretches go in before next, so this bar does
    // not meet the pieces it has just made and is not added to them twice.
    const std::size_t visit = entries.size();
    auto it = entries.begin();
    for (std::size_t k = 0; k < visit; ++k) {
      Entry& c = *it;
      auto next = std::next(it);
      // Steel area grows with the square of the diameter, so diameters 6 and 8 together count as
      // one of 10.
      const double combined = std::sqrt(c.diameter * c.diameter + d * d);
      AcGeInterval overlap;
      if (b == c.interval) {
        // The list keeps the reference c valid while other entries are inserted. An overlap
        // shorter than 0.01 is ignored, so bars that merely touch do not add up.
        c.diameter = combined;
      } else if (b.intersectWith(c.interval, overlap) && overlap.length() >= 0.01) {
        AcGeInterval left, right;
        const int pieces = c.interval.subtract(b, left, right);
        if (pieces == 0) {
          c.diameter = combined;
        } else if (pieces == 1) {
          c.interval = left;
          entries.insert(next, Entry{overlap, combined});
        } else {
          // The bar lies inside the stretch: 0 to 10 cut by 2 to 5 becomes 0 to 2, 2 to 5 and 5 to
          // 10, where only the middle piece gets the combined diameter.
          c.interval = left;
          entries.insert(next, Entry{overlap, combined});
          entries.insert(next, Entry{right, c.diameter});
        }
      }
      it = next;
    }
  }
  double needed = 0.0;
  for (const Entry& entry : entries) needed = std::max(needed, entry.diameter);
  double shortfall = 0.0;
  m_diameter = findNextBiggerDiameter(needed, shortfall);
  // Must follow the choice above, as it limits that result. Since it keeps the sign, the test
  // below still tells whether an allowed diameter was found.
  capDiameter();
  bool found = true;
  if (m_diameter < 0.0) {
    if (!messageShown) {
      AfxMessageBox(VLT_CROLMAT_ARX_Interface::getStringFromResource(1061).GetString(), MB_OK);
      messageShown = true;
    }
    found = false;
  }
  m_calculatedDiameter = std::fabs(m_diameter);
  return found;
}

// Joins the bar, widens the pure ends to cover it, takes the realised ends along and only then
// chooses the diameter, which is measured over the realised length.
bool VLT_CROLMAT_SteelbarRealisation::addBar(VLT_CRefCountPtr<VLT_CROLMAT_Steelbar> bar, bool& messageShown) {
  if (bar.get() != nullptr) bar->descriptor(m_descriptor);
  m_containedBars.push_back(bar);
  if (relPos(m_pure2) < relPos(m_pure1)) swapEnds();
  if (bar.get() != nullptr) {
    AcGePoint2d s, e;
    bar->points(s, e);
    const double lo = std::min(relPos(s), relPos(e));
    const double hi = std::max(relPos(s), relPos(e));
    // Along the carpet's bars (point 1 is the lower end; the direction
    // holds also while both pure points still coincide).
    const AcGeVector2d up = isOwned() ? unitOf(carpetDefinition().definitionDirection()) : AcGeVector2d(1.0, 0.0);
    const double low = relPos(m_pure1);
    const double high = relPos(m_pure2);
    // With pure ends at 2 and 5 and a bar from 1 to 6, both ends move outwards by 1; a bar lying
    // within them changes nothing.
    if (lo < low) m_pure1 -= up * (low - lo);
    if (hi > high) m_pure2 += up * (hi - high);
  }
  const AcGeVector2d u = unitOf(m_pure1 - m_pure2);
  // The vector u points outwards at end 1. A realised end that lies inside its pure end is brought
  // out to it, while one already further out, such as an anchored end, is kept.
  if ((m_realisation1 - m_pure1).dotProduct(u) < GL_EPS) m_realisation1 = m_pure1;
  if ((m_pure2 - m_realisation2).dotProduct(u) < GL_EPS) m_realisation2 = m_pure2;
  return findNewDiameter(messageShown);
}

bool VLT_CROLMAT_SteelbarRealisation::needsAnchorage() const {
  return std::any_of(m_containedBars.begin(), m_containedBars.end(),
                     [](const auto& bar) { return bar.get() != nullptr && !bar->containsAnchorage(); });
}

double VLT_CROLMAT_SteelbarRealisation::weight(double diameter, double length) {
  return vlt::carpet::weightPerMetre(diameter, VLT_CROLMAT_Properties::instance(nullptr)) * length;
}

double VLT_CROLMAT_SteelbarRealisation::weight(bool) const {
  return vlt::carpet::weightPerMetre(diameter(), getProperties()) * anchorageAsSegment().length();
}

// The weight that joining the bar would add, found by trying it on a copy: 4 alone and 10 joined
// gives 6. If either side is capped, ten times this bar's own weight is returned instead and
// diameterFound keeps the caller's value.
double VLT_CROLMAT_SteelbarRealisation::weightOverlappingWith(const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>& bar,
                                                              bool& diameterFound) const {
  if ((bar.get() != nullptr && bar->isCapped()) || isCapped()) return 10.0 * weight(true);
  VLT_CROLMAT_SteelbarRealisation copy(*this);
  // The copy must not rename the steel bar the caller still holds.
  const std::uint32_t kept = bar.get() != nullptr ? bar->descriptor() : 0;
  // Set beforehand so that the trial shows no message box.
  bool shown = true;
  diameterFound = copy.addBar(bar, shown);
  if (bar.get() != nullptr) bar->descriptor(kept);
  return copy.weight(true) - weight(true);
}

// Returns -2 when the bar cannot be placed in the area, otherwise the result of the search for
// overlapping bars. Staggered ends are left out of the anchoring and clipping here and are limited
// in constrainStaggeredBar.
int VLT_CROLMAT_SteelbarRealisation::calculateAnchorage(bool withHoles) {
  if (!isOwned()) return -2;
  const AcGePoint2d p1 = m_pure1;
  const AcGePoint2d p2 = m_pure2;
  if (needsAnchorage()) {
    const double a = getCarpet()->anchorageLength(std::fabs(m_diameter) / 1000.0);
    // Measured from the pure end, so a repeated call does not lengthen the anchorage again.
    if (!m_staggered1) m_realisation1 = p1 + unitOf(p1 - p2) * a;
    if (!m_staggered2) m_realisation2 = p2 + unitOf(p2 - p1) * a;
  }
  const Crossings c = crossingsOf(carpetArea(), m_realisation1, m_realisation2, withHoles);
  double lo = c.of(p1);
  double hi = c.of(p2);
  if (hi < lo) {
    std::swap(lo, hi);
    swapEnds();
  }
  const std::size_t n = c.at.size();
  if (n == 0) return -2;
  if (n >= 2) {
    // The bar lies wholly before the first or behind the last crossing.
    if (c.at[n - 1] - lo < GL_EPS || hi - c.at[0] < GL_EPS) return -2;
    if (!m_staggered1 && lo - c.at[0] < GL_EPS) {
      lo = c.at[0];
      m_pure1 = m_realisation1 = c.point(c.at[0]);
    }
    if (!m_staggered2 && c.at[n - 1] - hi < GL_EPS) {
      hi = c.at[n - 1];
      m_pure2 = m_realisation2 = c.point(c.at[n - 1]);
    }
  }
  // An odd last crossing has no partner and is passed over.
  for (std::size_t i = 0; i + 1 < n; i += 2) {
    // Finds the inside stretch holding the lower pure end and clips the bar to it. With crossings
    // 0, 4, 6, 10, pure ends 1 and 9 and an anchorage of 0.5, the bar runs from 0.5 to 4: it stops
    // at the gap, and pure end 2 moves to 4 as well.
    if (c.at[i] - lo < GL_EPS && c.at[i + 1] - lo > GL_EPS) {
      double r1 = c.of(m_realisation1);
      if (!m_staggered1) {
        r1 = std::max(r1, c.at[i]);
        m_realisation1 = c.point(r1);
      }
      double r2 = c.of(m_realisation2);
      if (!m_staggered2) {
        r2 = std::min(r2, c.at[i + 1]);
        m_realisation2 = c.point(r2);
        if (r2 < hi) m_pure2 = m_realisation2;
      }
    }
    if (i + 2 < n) {
      const bool loInGap = c.at[i + 1] - lo < GL_EPS && c.at[i + 2] - lo > GL_EPS;
      const bool hiInGap = c.at[i + 1] - hi < GL_EPS && c.at[i + 2] - hi > GL_EPS;
      if (loInGap && hiInGap) return -2;
      if (!m_staggered1 && loInGap) {
        // A start in the gap moves to its far edge, and the next round then finds it inside: with
        // the same crossings, a start at 5 becomes 6. A bar with both ends in one gap has already
        // been refused.
        lo = c.at[i + 2];
        m_pure1 = c.point(c.at[i + 2]);
      }
    }
  }
  if (m_staggered1 || m_staggered2) constrainStaggeredBar(withHoles);
  return carpetRealisation().findBarOverlapping(this, true);
}

// Finds the neighbouring crossings on both sides of the bar's middle and pulls the realised ends
// in to them: crossings 0 and 4 turn a bar from -1 to 3.5 into 0 to 3.5. The pure ends stay, and
// nothing changes without a valid area specification or when the middle lies between no two
// crossings.
void VLT_CROLMAT_SteelbarRealisation::constrainStaggeredBar(bool withHoles) {
  const VLT_CROLMAT_Area& area = carpetArea();
  if (!area.areaSpecId().isValid()) return;
  AcDbObjectPointer<VLT_CROLMAT_AreaSpec> spec(area.areaSpecId(), AcDb::kForRead);
  VLT_ASSERT_STATUS(spec.openStatus());
  const Crossings c = crossingsOf(area, m_realisation1, m_realisation2, withHoles);
  double lo = c.of(m_realisation1);
  double hi = c.of(m_realisation2);
  if (hi < lo) std::swap(lo, hi);
  const double m = c.of(AcGePoint2d((m_realisation1.x + m_realisation2.x) / 2.0, (m_realisation1.y + m_realisation2.y) / 2.0));
  for (std::size_t i = 0; i + 1 < c.at.size(); ++i) {
    if (c.at[i] < m && m < c.at[i + 1]) {
      lo = std::max(lo, c.at[i]);
      hi = std::min(hi, c.at[i + 1]);
      m_realisation1 = c.point(lo);
      m_realisation2 = c.point(hi);
      return;
    }
  }
}
