// The area split along a cutting curve into partitions that single carpets
// can cover: one walk around the outline with a stack of the partitions not
// yet closed, each closed along the cutting curve where the walk meets it
// again, those still open at the end merged into the first.
#include "ge/curvecurveint2d.h"
#include "ge/tol.h"
#include "vltcarpet/area.h"
#include "vltbase/gl.h"

#include <algorithm>
#include <cmath>

namespace {

// Points within 0.001 of each other count as one vertex, the same distance that
// appendVertexToBasicArea uses. The plain isEqualTo calls further down go by the library's default
// tolerance instead.
bool samePartitionPoint(const AcGePoint2d& a, const AcGePoint2d& b) {
  AcGeTol tol;
  tol.setEqualPoint(0.001);
  return a.isEqualTo(b, tol);
}

}  // namespace

// Collects the crossings, has doRawPartitioning walk the outline, merges what stayed open and then
// tidies each outline. The partitions, vertexValues and reversed are parallel lists: whatever adds
// or removes an entry in one must do the same in the other two.
std::vector<VLT_CROLMAT_Area> VLT_CROLMAT_Area::partitionAreaPoly(const AcGeCompositeCurve2d& cut,
                                                                  const std::vector<double>& pieceValues,
                                                                  double staggeringLength,
                                                                  std::vector<std::vector<double>>& vertexValues,
                                                                  std::vector<bool>& reversed) const {
  std::vector<AcGePoint2d> points;
  getIntersectionPointsOfArea(m_vecOfBoundary, cut, points);
  // A cutting curve that does not meet the outline gives back a copy of the whole area. On this
  // path vertexValues and reversed keep what the caller passed in, because they are cleared in
  // doRawPartitioning.
  if (points.empty()) return {*this};
  std::vector<double> crossings;
  for (const AcGePoint2d& p : points) crossings.push_back(cut.paramOf(p));
  // rawPartitioningPart tells inside from outside by a crossing's position in this list, so the
  // parameters must rise along the cutting curve.
  std::sort(crossings.begin(), crossings.end());

  std::vector<VLT_CROLMAT_Area> partitions;
  Unfinished stack;
  doRawPartitioning(cut, crossings, pieceValues, staggeringLength, partitions, stack, vertexValues, reversed);
  for (std::size_t i = 0; i < partitions.size(); ++i) {
    // Vertices pushed straight into an outline bring no value with them, so zeros fill the list up
    // to the outline's length before the merge reads it.
    if (vertexValues[i].size() < partitions[i].m_vecOfBoundary.size())
      vertexValues[i].resize(partitions[i].m_vecOfBoundary.size(), 0.0);
  }
  consolidatePartitions(partitions, stack, vertexValues, reversed);

  // Runs backwards so that an erase does not shift the entries still to be looked at.
  for (std::size_t i = partitions.size(); i-- > 0;) {
    std::vector<ControlPoint>& outline = partitions[i].m_vecOfBoundary;
    // An outline closes by itself from its last vertex to its first; a repeated first vertex at
    // the end would add an edge of no length.
    if (outline.size() >= 3 && outline.back().m_pt.isEqualTo(outline.front().m_pt)) {
      outline.pop_back();
      if (!vertexValues[i].empty()) vertexValues[i].pop_back();
    }
    // A partition that encloses nothing goes.
    const bool straight = outline.size() < 2 ||
                          (std::abs(outline[0].m_dBulge) < GL_EPS && std::abs(outline[1].m_dBulge) < GL_EPS);
    // Two vertices can still enclose something: with a bulge of 1 on both they form a full circle
    // and stay. Two vertices joined by straight lines, a single vertex or none are removed.
    if (outline.size() < 3 && straight) {
      partitions.erase(partitions.begin() + static_cast<std::ptrdiff_t>(i));
      vertexValues.erase(vertexValues.begin() + static_cast<std::ptrdiff_t>(i));
      reversed.erase(reversed.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (VLT_CROLMAT_Area& part : partitions) {
    part.m_dBasicErfAsUpperXsi = m_dBasicErfAsUpperXsi;
    part.m_dBasicErfAsUpperEta = m_dBasicErfAsUpperEta;
    part.m_dBasicErfAsLowerXsi = m_dBasicErfAsLowerXsi;
    part.m_dBasicErfAsLowerEta = m_dBasicErfAsLowerEta;
    // Each partition takes over the complete lists of sub-areas and holes; they are not clipped to
    // its outline here.
    part.m_lstOfAreas = m_lstOfAreas;
    part.m_bUseOwnFEArea = m_bUseOwnFEArea;
    part.m_lstOfHoles = m_lstOfHoles;
    part.m_dBasicDiamUpperXsi = m_dBasicDiamUpperXsi;
    part.m_dBasicDistUpperXsi = m_dBasicDistUpperXsi;
    part.m_dBasicDiamUpperEta = m_dBasicDiamUpperEta;
    part.m_dBasicDistUpperEta = m_dBasicDistUpperEta;
    part.m_dBasicDiamLowerXsi = m_dBasicDiamLowerXsi;
    part.m_dBasicDistLowerXsi = m_dBasicDistLowerXsi;
    part.m_dBasicDiamLowerEta = m_dBasicDiamLowerEta;
    part.m_dBasicDistLowerEta = m_dBasicDistLowerEta;
    part.m_idAreaSpec = m_idAreaSpec;
  }
  return partitions;
}

// Each stack entry pairs a partition's index with the parameter at which the walk opened it on the
// cutting curve. The top entry receives the vertices; those below wait until the ones above them
// are closed.
void VLT_CROLMAT_Area::doRawPartitioning(const AcGeCompositeCurve2d& cut, const std::vector<double>& crossings,
                                         const std::vector<double>& pieceValues, double staggeringLength,
                                         std::vector<VLT_CROLMAT_Area>& partitions, Unfinished& stack,
                                         std::vector<std::vector<double>>& vertexValues,
                                         std::vector<bool>& reversed) const {
  vertexValues.clear();
  reversed.clear();
  const std::size_t n = m_vecOfBoundary.size();
  if (n == 0) return;
  partitions.emplace_back(CString(), AcDbObjectId::kNull);
  const ControlPoint& first = m_vecOfBoundary.front();
  partitions.back().appendVertexToBasicArea(first.m_pt, first.m_dBulge, first.m_dStaggeringLength);
  // Partition 0 starts at the first vertex of the outline, not at a crossing, so its parameter 0.0
  // is a filler. rawPartitioningPart does not close index 0.
  stack.push({0, 0.0});
  vertexValues.emplace_back();
  reversed.push_back(false);

  double bulge = 0.0;
  for (std::size_t g = 0; g < n; ++g) {
    const VLT_CROLMAT_Area& top = partitions[static_cast<std::size_t>(stack.top().m_nAreaIndex)];
    const AcGePoint2d end = m_vecOfBoundary[(g + 1) % n].m_pt;
    // The edge is rebuilt from the last vertex of the open partition, not from vertex g, so that
    // the fitted bulge belongs to the piece still to be added. The reference top must not be used
    // after the calls below, since a new partition can move the vector's elements.
    const AcGePoint2d start = top.m_vecOfBoundary.empty() ? end : top.m_vecOfBoundary.back().m_pt;
    const std::unique_ptr<AcGeCurve2d> edge = convertSegToCurve(static_cast<unsigned>(g), start, end, bulge);
    // Without a curve the edge is passed over, and the next one starts from the vertex the open
    // partition ends with.
    if (edge == nullptr) continue;
    const AcGeCurveCurveInt2d hits(cut, *edge);
    if (hits.numIntPoints() == 0) {
      rawPartitioningAppend(partitions[static_cast<std::size_t>(stack.top().m_nAreaIndex)], static_cast<unsigned>(g),
                            hits, cut, bulge);
    } else {
      rawPartitioningPart(crossings, pieceValues, staggeringLength, partitions, stack, vertexValues, reversed,
                          static_cast<unsigned>(g), start, *edge, hits, cut, bulge);
    }
  }
  // The last partition closes back to its first vertex along the last edge.
  std::vector<ControlPoint>& last = partitions[static_cast<std::size_t>(stack.top().m_nAreaIndex)].m_vecOfBoundary;
  if (last.size() >= 2) {
    double closing = 0.0;
    // Called for the bulge alone; the returned curve is dropped. The walk leaves the last edge
    // without an end vertex, so the last vertex's bulge is settled here.
    convertSegToCurve(static_cast<unsigned>(n - 1), last.back().m_pt, last.front().m_pt, closing);
    last.back().m_dBulge = closing;
  }
}

void VLT_CROLMAT_Area::rawPartitioningAppend(VLT_CROLMAT_Area& partition, unsigned g, const AcGeCurveCurveInt2d& hits,
                                             const AcGeCurve2d& cut, double bulge) const {
  const std::size_t n = m_vecOfBoundary.size();
  // An edge along the cutting curve adds nothing.
  if (hits.overlapCount() > 0 && cut.isOn(m_vecOfBoundary[g].m_pt)) return;
  // A bulge is stored at the vertex where its edge starts, so it can be set only when that edge is
  // handled. The vertex added below gets 0.0 until its own edge comes.
  if (!partition.m_vecOfBoundary.empty()) partition.m_vecOfBoundary.back().m_dBulge = bulge;
  // The last edge ends at the first vertex, which partition 0 already holds, so no vertex is added
  // for it.
  if (g + 1 < n) {
    const ControlPoint& next = m_vecOfBoundary[g + 1];
    partition.appendVertexToBasicArea(next.m_pt, 0.0, next.m_dStaggeringLength);
  }
}

void VLT_CROLMAT_Area::rawPartitioningPart(const std::vector<double>& crossings, const std::vector<double>& pieceValues,
                                           double staggeringLength, std::vector<VLT_CROLMAT_Area>& partitions,
                                           Unfinished& stack, std::vector<std::vector<double>>& vertexValues,
                                           std::vector<bool>& reversed, unsigned g, const AcGePoint2d&,
                                           const AcGeCurve2d& edge, const AcGeCurveCurveInt2d& hits,
                                           const AcGeCompositeCurve2d& cut, double) const {
  const std::size_t n = m_vecOfBoundary.size();
  const AcGePoint2d& vertex = m_vecOfBoundary[g].m_pt;
  std::vector<double> along;
  for (int k = 0; k < hits.numIntPoints(); ++k) along.push_back(edge.paramOf(hits.intPoint(k)));
  // Crossings must be taken in the order the walk meets them, because each one opens or closes a
  // partition.
  std::sort(along.begin(), along.end());
  // Looked up anew on each call: the top changes with every push and pop, and adding a partition
  // can move the outlines in memory.
  const auto topOutline = [&]() -> std::vector<ControlPoint>& {
    return partitions[static_cast<std::size_t>(stack.top().m_nAreaIndex)].m_vecOfBoundary;
  };
  // The last vertex's bulge fitted to the part of edge g up to `to`.
  const auto fitLast = [&](std::vector<ControlPoint>& outline, const AcGePoint2d& to) {
    if (outline.empty()) return;
    double part = 0.0;
    // A piece of an arc needs its own bulge. Half of a semicircle with bulge 1 is a quarter
    // circle, with a bulge of about 0.414.
    convertSegToCurve(g, outline.back().m_pt, to, part);
    outline.back().m_dBulge = part;
  };
  AcGePoint2d p;
  for (double at : along) {
    p = edge.evalPoint(at);
    std::vector<ControlPoint>& top = topOutline();
    fitLast(top, p);
    if (!p.isEqualTo(vertex) && (top.empty() || !samePartitionPoint(top.back().m_pt, p))) top.push_back({p, 0.0, 0.0});
    const double t = cut.paramOf(p);
    // A copy, because its parameter is still needed after the pop below.
    const UnfinishedArea entered = stack.top();

    // Partition 0 is not closed at a crossing, nor is a partition closed at the parameter where it
    // was opened.
    bool closes = entered.m_nAreaIndex != 0 && std::abs(entered.m_dCutParam - t) > GL_EPS;
    const double lower = std::min(entered.m_dCutParam, t);
    const double upper = std::max(entered.m_dCutParam, t);
    if (closes) {
      // The closing stretch must join neighbouring crossings. With crossings 1, 3, 5 and 8, a
      // partition opened at 1 can close at 3 but not at 8, since 3 and 5 lie between.
      closes = std::none_of(crossings.begin(), crossings.end(),
                            [&](double w) { return w - lower > GL_EPS && upper - w > GL_EPS; });
    }
    if (closes) {
      // A stretch of the cutting curve from an odd position of the sorted
      // crossings runs outside the area.
      const auto position = static_cast<std::size_t>(
          std::count_if(crossings.begin(), crossings.end(), [&](double w) { return w < lower - GL_EPS; }));
      // With crossings 1, 3, 5 and 8, the stretch from 1 to 3 has position 0 and runs inside,
      // while that from 3 to 5 has position 1 and runs outside. This counts on the cutting curve
      // starting outside the area.
      if (position < crossings.size() && std::abs(crossings[position] - lower) < GL_EPS && position % 2 == 1)
        closes = false;
    }

    if (closes && (top.size() > 2 || (!top.empty() && std::abs(top.front().m_dBulge) > GL_EPS))) {
      const auto closed = static_cast<std::size_t>(entered.m_nAreaIndex);
      // Both neighbours get the same stretch of the cutting curve in opposite directions: the
      // closed partition from this crossing back to its entry, the one below from the entry on to
      // this crossing.
      if (addCurvePart(top, staggeringLength, cut, t, entered.m_dCutParam, pieceValues, vertexValues[closed]))
        reversed[closed] = true;
      stack.pop();
      const auto back = static_cast<std::size_t>(stack.top().m_nAreaIndex);
      std::vector<ControlPoint>& below = partitions[back].m_vecOfBoundary;
      if (addCurvePart(below, staggeringLength, cut, entered.m_dCutParam, t, pieceValues, vertexValues[back]))
        reversed[back] = true;
      if (below.empty() || !samePartitionPoint(below.back().m_pt, p)) below.push_back({p, 0.0, 0.0});
    } else if (closes) {
      // Up to two vertices with a straight start enclose nothing worth closing. The partition
      // stays open on the stack, with its last vertex set to this crossing.
      if (!top.empty()) {
        top.back().m_pt = p;
        top.back().m_dBulge = 0.0;
      }
    } else {
      // The partition below keeps this crossing as its last vertex and goes on from there once the
      // new one is closed. The reference top may be stale after this line.
      partitions.emplace_back(CString(), AcDbObjectId::kNull);
      vertexValues.emplace_back();
      reversed.push_back(false);
      partitions.back().m_vecOfBoundary.push_back({p, 0.0, 0.0});
      stack.push({static_cast<std::int32_t>(partitions.size() - 1), t});
    }
  }
  // What remains of the edge after its last crossing belongs to whichever partition is now on top.
  // On the last edge doRawPartitioning settles the bulge instead.
  if (g + 1 < n && !along.empty() && !p.isEqualTo(m_vecOfBoundary[g + 1].m_pt)) {
    const ControlPoint& next = m_vecOfBoundary[g + 1];
    std::vector<ControlPoint>& top = topOutline();
    fitLast(top, next.m_pt);
    if (top.empty() || !samePartitionPoint(top.back().m_pt, next.m_pt))
      top.push_back({next.m_pt, 0.0, next.m_dStaggeringLength});
  }
}

void VLT_CROLMAT_Area::consolidatePartitions(std::vector<VLT_CROLMAT_Area>& partitions, Unfinished& stack,
                                             std::vector<std::vector<double>>& vertexValues,
                                             std::vector<bool>& reversed) const {
  if (stack.size() <= 1) return;
  std::vector<std::size_t> collected;
  while (stack.size() > 1) {
    collected.push_back(static_cast<std::size_t>(stack.top().m_nAreaIndex));
    stack.pop();
  }
  const auto base = static_cast<std::size_t>(stack.top().m_nAreaIndex);
  const auto valueOf = [&](std::size_t part, std::size_t j) {
    return j < vertexValues[part].size() ? vertexValues[part][j] : 0.0;
  };
  // The stack was emptied from the top, so going backwards appends the partitions in the order in
  // which the walk opened them.
  for (auto it = collected.rbegin(); it != collected.rend(); ++it) {
    const std::vector<ControlPoint>& merged = partitions[*it].m_vecOfBoundary;
    std::vector<ControlPoint>& outline = partitions[base].m_vecOfBoundary;
    if (merged.empty() || outline.empty()) continue;
    if (!samePartitionPoint(outline.back().m_pt, merged.front().m_pt)) {
      outline.back() = merged.front();
      vertexValues[base].push_back(valueOf(*it, 0));
    }
    for (std::size_t j = 1; j < merged.size(); ++j) {
      // The first vertex of the base outline is not repeated, since the outline closes by itself.
      if (merged[j].m_pt.isEqualTo(outline.front().m_pt)) continue;
      if (!samePartitionPoint(outline.back().m_pt, merged[j].m_pt)) {
        const double bulge = std::abs(merged[j].m_dBulge) < 0.001 ? 0.0 : merged[j].m_dBulge;
        outline.push_back({merged[j].m_pt, bulge, merged[j].m_dStaggeringLength});
      }
      vertexValues[base].push_back(valueOf(*it, j));
    }
  }
  std::sort(collected.begin(), collected.end());
  // Erased from the highest index down, so that the lower indices still to be erased stay valid.
  for (auto it = collected.rbegin(); it != collected.rend(); ++it) {
    partitions.erase(partitions.begin() + static_cast<std::ptrdiff_t>(*it));
    vertexValues.erase(vertexValues.begin() + static_cast<std::ptrdiff_t>(*it));
    reversed.erase(reversed.begin() + static_cast<std::ptrdiff_t>(*it));
  }
}
