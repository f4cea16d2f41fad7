// The carpet's FE export as a whole: the area's holes, the layers' regions
// and the single bars left, into any sink or kept in memory; the region of a
// group of realised bars (merged, simplified, stretched to its area's
// sides), the regions of a broken layer, and the single bars.
#include "vltcarpet/carpet.h"
#include "vltcarpet/feaadbexport.h"
#include "vltcarpet/feaoutput.h"

#include "vltbase/gl.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using Realised = const VLT_CROLMAT_SteelbarRealisation*;
using RealisedList = std::vector<Realised>;

// Limits for simplify: a point opens a notch when the outline turns there by more than the first
// angle, and the notch counts as closed when the edge before it and the chord across it differ by
// less than the second.
constexpr double kNotchAngle = 0.7853981633974483;     // pi / 4
constexpr double kNeighbourAngle = 0.08726646259971647;  // 5 degrees

AcGeVector2d turnedLeftUnit(const AcGeVector2d& v) { return AcGeVector2d(-v.y, v.x).normal(); }

// The angle between two vectors, in [0, pi].
double angleBetween(const AcGeVector2d& a, const AcGeVector2d& b) {
  // Cross product against dot product needs no unit vectors and stays accurate near 0 and pi,
  // where acos of a rounded cosine could leave its domain.
  return std::atan2(std::fabs(a.x * b.y - a.y * b.x), a.dotProduct(b));
}

// Sorts the segments across the line through `base` along `along`: the
// segment whose first point lies farthest ahead in `ahead` comes first.
void sortAcross(std::vector<AcGeLineSeg2d>& segments, const AcGePoint2d& base, const AcGeVector2d& along,
                const AcGeVector2d& ahead) {
  // `along` must have unit length to make the cross product a true distance; `ahead` supplies just
  // the sign. Segments at 0.3, 0.1 and -0.2 ahead get the keys -0.3, -0.1 and 0.2 and come out in
  // that order.
  const AcGeVector2d unit = along.normal();
  auto key = [&](const AcGeLineSeg2d& s) {
    const AcGeVector2d v = s.startPoint() - base;
    const double distance = std::fabs(v.x * unit.y - v.y * unit.x);
    return v.dotProduct(ahead) > 0.0 ? -distance : distance;
  };
  std::stable_sort(segments.begin(), segments.end(),
                   [&](const AcGeLineSeg2d& a, const AcGeLineSeg2d& b) { return key(a) < key(b); });
}

// Takes out the middle points of straight runs and, where a single point
// cuts a notch that its two neighbours close within twice the distance,
// the notch. `sign` is +1 for the start side, -1 for the end side.
void simplify(std::vector<AcGePoint2d>& p, const AcGeVector2d& dir, const AcGeVector2d& across, double distance,
              double sign) {
  // The walk runs backwards over the inner points, so the first and last points stay and an erase
  // does not shift the indices still to be visited.
  if (p.size() < 3) return;
  for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(p.size()) - 2; i >= 1;) {
    const auto at = [&](std::ptrdiff_t k) { return p[static_cast<std::size_t>(k)]; };
    const AcGeVector2d a = at(i) - at(i + 1);
    const AcGeVector2d b = at(i - 1) - at(i);
    if (a.isCodirectionalTo(b)) {
      p.erase(p.begin() + i);
      i -= 1;
      continue;
    }
    if (i >= 2) {
      // With dir (1,0), distance 0.15 and sign +1, the points (0,0.3), (0.5,0.2), (0,0.1), (0,0)
      // lose (0.5,0.2): the turn at (0,0.1) is about 79 degrees, b points inward, and c runs
      // parallel to a and spans 0.2, less than 0.3. The sign limits this to recesses, so a bar
      // that sticks out keeps its corner.
      const AcGeVector2d c = at(i - 2) - at(i);
      if (angleBetween(a, b) > kNotchAngle && sign * b.dotProduct(dir) > 0.0 && angleBetween(a, c) < kNeighbourAngle &&
          std::fabs(c.dotProduct(across)) < 2.0 * distance) {
        p.erase(p.begin() + (i - 1));
        i -= 2;
        continue;
      }
    }
    i -= 1;
  }
}

}  // namespace

void VLT_CROLMAT_Carpet::exportFEA(VLT_CROLMAT_FEA_Output& sink) const {
  getArea().exportFEAHoles(sink);
  std::set<const VLT_CROLMAT_SteelbarRealisation*> bars;
  m_realisation.getBarsSet(bars);
  // One set travels through the whole export: the region steps take out the bars they have
  // covered, and what is left goes out as single bars. The single bars must therefore come last,
  // or bars inside a region would be exported twice.
  VLT_CROLMAT_RealisedBarSet stillToExport(bars.begin(), bars.end());
  m_basic.exportFEA(sink, stillToExport);
  exportFEAAdditionalAreas(sink, stillToExport);
  m_realisation.exportFEASingleBars(sink, stillToExport);
}

// Runs the same exportFEA as for an outside sink, so both ways yield the same items; the caller
// owns the result.
std::unique_ptr<VLT_CROLMAT_FEA_ADB_Export> VLT_CROLMAT_Carpet::exportADB() const {
  auto sink = std::make_unique<VLT_CROLMAT_FEA_ADB_Export>(m_steelMaterial, getArea().concreteMaterial(),
                                                           !m_onLowerLayer, m_definition.definitionDirection(),
                                                           m_coordSystem);
  exportFEA(*sink);
  return sink;
}

// Turns each bar into its anchorage segment, sorts the segments across the carpet, merges those on
// one line, and joins all start points and all end points into one closed polygon.
void VLT_CROLMAT_Carpet::exportFEAAreaFromBars(VLT_CROLMAT_FEA_Output& sink, const RealisedList& bars,
                                               double diameter, double distance, ExportType kind,
                                               const std::vector<AcGePoint2d>& outline) const {
  if (bars.empty()) return;
  // A lone bar spans no region. It takes its diameter and spacing from the bar and its owners, not
  // from the arguments.
  if (bars.size() == 1) {
    m_realisation.exportFEASingleBars(sink, VLT_CROLMAT_RealisedBarSet{bars.front()});
    return;
  }
  std::vector<AcGeLineSeg2d> segments;
  for (Realised bar : bars) {
    AcGePoint2d s;
    AcGePoint2d e;
    bar->pointsAnchorage(s, e);
    segments.emplace_back(s, e);
  }
  // Helper bars on the outline's sides widen the region before sorting. An empty outline, as
  // exportFEABrokenAreaFromBars passes, adds none.
  if (kind == kExportAdditional) {
    std::vector<AcGeLineSeg2d> added;
    exportFEATurnAreaIntoBars(outline, m_definition.definitionDirection(), segments, added);
    segments.insert(segments.end(), added.begin(), added.end());
  }
  const AcGeLineSeg2d line = bars.front()->anchorageAsSegment();
  sortAcross(segments, line.pointOnLine(), line.directionVector(), m_definition.rollDirection());

  const AcGeVector2d dir = (segments.front().endPoint() - segments.front().startPoint()).normal();
  const AcGeVector2d across = turnedLeftUnit(dir);
  std::vector<AcGePoint2d> starts;
  std::vector<AcGePoint2d> ends;
  for (const AcGeLineSeg2d& s : segments) {
    AcGePoint2d p = s.startPoint();
    AcGePoint2d q = s.endPoint();
    // Bars may be drawn in opposite senses. Without the swap, start and end points would mix and
    // the outline would cross itself.
    if ((q - p).dotProduct(dir) < 0.0) std::swap(p, q);
    starts.push_back(p);
    ends.push_back(q);
  }
  // Bars on one line become one stretch covering them and their gaps.
  for (std::size_t k = 0; k + 1 < starts.size();) {
    // The bars count as parallel, so comparing start points across is enough, and the sorting puts
    // bars of one line next to each other.
    if (std::fabs((starts[k] - starts[k + 1]).dotProduct(across)) >= GL_EPS) {
      ++k;
      continue;
    }
    // Positions along dir, measured from the start of bar k. A bar from 0 to 4 followed by one
    // from 6 to 9 gives t1 = 6, t2 = 4, t3 = 9, hence lo = 0 and hi = 9, with the gap from 4 to 6
    // covered.
    const double t1 = (starts[k + 1] - starts[k]).dotProduct(dir);
    const double t2 = (ends[k] - starts[k]).dotProduct(dir);
    const double t3 = (ends[k + 1] - starts[k]).dotProduct(dir);
    const double lo = std::min({0.0, t1, t2, t3});
    const double hi = std::max({0.0, t1, t2, t3});
    // Kept as a copy because starts[k] is overwritten before ends[k] is worked out from it.
    const AcGePoint2d origin = starts[k];
    starts[k] = origin + dir * lo;
    ends[k] = origin + dir * hi;
    starts.erase(starts.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    ends.erase(ends.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    k = 0;
  }
  // anchorageLength takes the diameter divided by 1000, 0.012 for 12, while the sink gets it
  // undivided.
  const double anchorage = anchorageLength(diameter / 1000.0);
  if (starts.size() == 1) {
    // All on one line: no region to outline.
    sink.addSingleBar(diameter, distance, anchorage, starts.front(), ends.front(),
                      m_definition.rollDirection().normal());
    return;
  }
  // Inward is along dir for the start side and against it for the end side, hence the opposite
  // signs. Both lists keep at least two points, so the polygon has four or more.
  simplify(starts, dir, across, distance, 1.0);
  simplify(ends, dir, across, distance, -1.0);
  std::vector<AcGePoint2d> points(starts);
  // The end points are appended in reverse so that the outline runs round: s1, s2, e2, e1.
  points.insert(points.end(), ends.rbegin(), ends.rend());
  const std::vector<double> bulges(points.size(), 0.0);
  if (kind == kExportBasic) {
    sink.addBoundary(diameter, distance, anchorage, points, bulges);
  } else if (kind == kExportAdditional) {
    sink.addArea(diameter, distance, anchorage, points, bulges);
  }
}

// Adds up to two bars lying on the outline's sides parallel to `direction`, so that the region
// reaches these sides. This works for four corners that pair up into two such sides; otherwise
// `added` stays empty.
void VLT_CROLMAT_Carpet::exportFEATurnAreaIntoBars(const std::vector<AcGePoint2d>& areaPolygon,
                                                   const AcGeVector2d& direction,
                                                   const std::vector<AcGeLineSeg2d>& bars,
                                                   std::vector<AcGeLineSeg2d>& added) const {
  added.clear();
  if (areaPolygon.size() != 4 || bars.empty()) return;
  const AcGeVector2d u = direction.normal();
  const AcGeVector2d w = turnedLeftUnit(u);
  const AcGePoint2d& first = areaPolygon.front();
  struct Corner {
    double across;
    double along;
    bool operator<(const Corner& o) const { return across != o.across ? across < o.across : along < o.along; }
  };
  std::vector<Corner> corners;
  for (const AcGePoint2d& p : areaPolygon) corners.push_back({w.dotProduct(p - first), u.dotProduct(p - first)});
  // After sorting, corners 0 and 1 form the low side and 2 and 3 the high side. For a rectangle of
  // 4 by 2 along u the pairs (across, along) are (0,0), (0,4), (2,0), (2,4).
  std::sort(corners.begin(), corners.end());
  if (std::fabs(corners[1].across - corners[0].across) > GL_EPS ||
      std::fabs(corners[3].across - corners[2].across) > GL_EPS)
    return;
  std::vector<AcGeLineSeg2d> sorted(bars);
  sortAcross(sorted, bars.front().startPoint(), u, w);
  const auto acrossOf = [&](const AcGeLineSeg2d& s) { return w.dotProduct(s.startPoint() - first); };
  const auto point = [&](double a, double b) { return first + w * a + u * b; };
  // The new bar takes its place across from the side but its length from the nearest real bar:
  // with the side at 0 and a bar at 0.1 running from 0.5 to 3.5, it lies at 0 from 0.5 to 3.5.
  const auto side = [&](const AcGeLineSeg2d& s, const Corner& from, const Corner& to) {
    const double b1 = u.dotProduct(s.startPoint() - first);
    const double b2 = u.dotProduct(s.endPoint() - first);
    added.emplace_back(point(from.across, std::min(b1, b2)), point(to.across, std::max(b1, b2)));
  };
  // The list starts with the bar farthest along w, so back() is next to the low side. A bar
  // already on or beyond a side needs no helper there.
  if (acrossOf(sorted.back()) > corners[0].across) side(sorted.back(), corners[0], corners[1]);
  if (acrossOf(sorted.front()) < corners[2].across) side(sorted.front(), corners[2], corners[3]);
}

// Collects runs of neighbouring slots, the k-th layer bar of each slot going to group k. With
// slots {1,2}, {3,4}, {5}, {6}, {7} and only 5 not eligible, the regions are {1,3}, {2,4} and
// {6,7}.
void VLT_CROLMAT_Carpet::exportFEABrokenAreaFromBars(VLT_CROLMAT_FEA_Output& sink,
                                                     const std::set<std::uint32_t>& layerBars,
                                                     const std::set<std::uint32_t>& eligibleBars,
                                                     VLT_CROLMAT_RealisedBarSet& stillToExport, double diameter,
                                                     double distance, ExportType kind) const {
  std::vector<VLT_CROLMAT_RealisedBarSet> groups;
  auto flush = [&] {
    for (const VLT_CROLMAT_RealisedBarSet& group : groups) {
      // A group of one stays in stillToExport and is left to the single bar export.
      if (group.size() < 2) continue;
      for (Realised bar : group) stillToExport.erase(bar);
      exportFEAAreaFromBars(sink, RealisedList(group.begin(), group.end()), diameter, distance, kind, {});
    }
    groups.clear();
  };
  for (const std::vector<std::uint32_t>& slot : m_realisation.getRawLayout()) {
    // One layer bar that is not eligible ends the run for the whole slot; eligible bars beside it
    // join no group and stay in stillToExport.
    const bool breaks = std::any_of(slot.begin(), slot.end(), [&](std::uint32_t i) {
      return layerBars.count(i) != 0 && eligibleBars.count(i) == 0;
    });
    if (breaks) {
      flush();
      continue;
    }
    std::size_t k = 0;
    for (std::uint32_t i : slot) {
      if (layerBars.count(i) == 0 || i >= m_realisation.numberOfBars()) continue;
      if (groups.size() <= k) groups.emplace_back();
      groups[k++].insert(&m_realisation.getBar(i));
    }
  }
  // Exports the run that reaches the last slot, which no break has closed.
  flush();
}

void VLT_CROLMAT_CarpetRealisation::exportFEASingleBars(VLT_CROLMAT_FEA_Output& sink,
                                                        const VLT_CROLMAT_RealisedBarSet& bars) const {
  const VLT_CROLMAT_Carpet& carpet = *getCarpet();
  const AcGeVector2d across = carpetDefinition().rollDirection().normal();
  for (Realised bar : bars) {
    const double diameter = std::fabs(bar->diameter());
    // Spacing for a bar without owners: its own diameter divided by 1000.
    double distance = diameter / 1000.0;
    const std::vector<VLT_CROLMAT_Reinforcement*> owners = bar->owners();
    // A first owner that is not null guarantees that the loop sets `widest` before it is read.
    if (!owners.empty() && owners.front() != nullptr) {
      const VLT_CROLMAT_Reinforcement* widest = nullptr;
      for (const VLT_CROLMAT_Reinforcement* owner : owners) {
        if (owner == nullptr) continue;
        // The thickest owner decides, and the larger spacing on a tie: from 10 at 0.15, 12 at 0.10
        // and 12 at 0.20 the result is 0.20.
        if (widest == nullptr || owner->barDiameter() > widest->barDiameter() ||
            (owner->barDiameter() == widest->barDiameter() && owner->barDistance() > widest->barDistance()))
          widest = owner;
      }
      distance = widest->barDistance();
    }
    AcGePoint2d first;
    AcGePoint2d second;
    bar->pointsAnchorage(first, second);
    sink.addSingleBar(diameter, distance, carpet.anchorageLength(diameter / 1000.0), first, second, across);
  }
}
