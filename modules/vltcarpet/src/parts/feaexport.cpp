// The layers' share of a carpet's FE export: the basic layer's boundary or
// areas, the additional layers' variants in the carpet's pass order, and
// the pieces of a broken simple area. Realised bars go out in the order of
// their index, groups of layers in the order of the carpet's list.
#include "vltcarpet/additionalreinforcement.h"
#include "vltcarpet/basicreinforcement.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/feaoutput.h"

#include "vltbase/gl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

using Realised = const VLT_CROLMAT_SteelbarRealisation*;
using RealisedList = std::vector<Realised>;

// Diameters are computed values, so they count as equal within GL_EPS.
bool sameDiameter(double a, double b) { return std::fabs(a - b) < GL_EPS; }

// Bars taken out of this set are finished; later passes consult it to avoid exporting them a
// second time.
void eraseAll(VLT_CROLMAT_RealisedBarSet& stillToExport, const RealisedList& bars) {
  for (Realised bar : bars) stillToExport.erase(bar);
}

}  // namespace

// Tries the export variants from the most regular to the most general. A layer marked done is left
// out of the following passes, while partial exports are tracked only through stillToExport.
// Changing the order of the passes changes which variant gets a bar.
void VLT_CROLMAT_Carpet::exportFEAAdditionalAreas(VLT_CROLMAT_FEA_Output& sink,
                                                  VLT_CROLMAT_RealisedBarSet& stillToExport) const {
  const std::vector<VLT_CROLMAT_AdditionalReinforcement*>& layers = m_additionalLayers;
  std::vector<bool> done(layers.size(), false);
  auto index = [&](const VLT_CROLMAT_AdditionalReinforcement* layer) {
    // The result indexes the flag vectors directly, so every layer asked for must be in the
    // carpet's list.
    return static_cast<std::size_t>(positionOf(layer));
  };
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (!done[i] && layers[i]->exportFEASimpleArea(sink, stillToExport)) done[i] = true;
  }
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // This variant returns false even after exporting pieces. The layer therefore goes on to the
    // later passes, where the bars already written are missing from the set.
    if (!done[i] && layers[i]->exportFEABrokenSimpleArea(sink, stillToExport)) done[i] = true;
  }
  // Groups of layers sharing realised bars, each in list order.
  std::vector<VLT_CROLMAT_AdditionalReinforcement::LayerSet> groups;
  std::vector<bool> grouped(layers.size(), false);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (done[i] || grouped[i]) continue;
    VLT_CROLMAT_AdditionalReinforcement::LayerSet areas;
    layers[i]->getAreasWithVirazuBars(areas);
    if (areas.size() < 2) continue;
    // Marks all members, so that none of them starts the same group again: if layers 0 and 2 share
    // bars, the turn of layer 2 is skipped.
    for (const VLT_CROLMAT_AdditionalReinforcement* member : areas) grouped[index(member)] = true;
    groups.push_back(areas);
  }
  for (const auto& group : groups) {
    // The first member stands for the group: its diameter, distance and area points are exported
    // for the bars of all. If it declines, every member remains open for the later passes.
    const VLT_CROLMAT_AdditionalReinforcement* first = *group.begin();
    if (first->barDiameter() > 1.0 && first->exportFEACompoundArea(sink, stillToExport, group)) {
      for (const VLT_CROLMAT_AdditionalReinforcement* member : group) done[index(member)] = true;
    }
  }
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (!done[i]) layers[i]->exportFEAVirazuArea(sink, stillToExport);
  }
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (!done[i]) layers[i]->exportFEAMultiDiameter(sink, stillToExport);
  }
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (!done[i]) layers[i]->exportFEABreakArea(sink, stillToExport);
  }
}

// Writes the area boundary while all realised bars of the layer are purely basic. Once one is
// combined with others, it writes areas made from runs of slots between the combined ones. The
// layer must belong to a carpet.
void VLT_CROLMAT_BasicReinforcement::exportFEA(VLT_CROLMAT_FEA_Output& sink,
                                               VLT_CROLMAT_RealisedBarSet& stillToExport) const {
  const VLT_CROLMAT_Carpet& carpet = *getCarpet();
  const VLT_CROLMAT_CarpetRealisation& realisation = carpetRealisation();
  // The realised bars of the layer's bars (empty entries and descriptors
  // beyond the realisation passed over).
  RealisedList bars;
  std::set<std::uint32_t> indices;
  for (const VLT_CROLMAT_SteelbarPtr& bar : containedBars()) {
    if (bar.get() == nullptr || bar->descriptor() >= realisation.numberOfBars()) continue;
    bars.push_back(&realisation.getBar(bar->descriptor()));
    indices.insert(bar->descriptor());
  }
  // With no bars at all the condition holds too, so the boundary is still written.
  if (std::all_of(bars.begin(), bars.end(), [](Realised r) { return r->isBasicBar(); })) {
    std::vector<AcGePoint2d> points;
    std::vector<double> bulges;
    carpetArea().getFEABoundary(points, bulges);
    // The anchorage is asked for with the diameter divided by 1000, so 20 becomes 0.02.
    sink.addBoundary(barDiameter(), barDistance(), carpet.anchorageLength(barDiameter() / 1000.0), points, bulges);
    eraseAll(stillToExport, bars);
    return;
  }
  // Group k collects the k-th bar of this layer from each slot of the current run, so bars lying
  // one behind the other in a slot end up in different areas.
  std::vector<RealisedList> groups;
  auto exportGroups = [&] {
    for (const RealisedList& group : groups) {
      if (!group.empty())
        carpet.exportFEAAreaFromBars(sink, group, barDiameter(), barDistance(), VLT_CROLMAT_Carpet::kExportBasic, {});
    }
    groups.clear();
  };
  for (const std::vector<std::uint32_t>& slot : realisation.getRawLayout()) {
    const bool joined = std::any_of(slot.begin(), slot.end(), [&](std::uint32_t i) {
      return indices.count(i) != 0 && !realisation.getBar(i).isBasicBar();
    });
    // A combined bar ends the run. With two bars per slot and slot 2 combined, slots 0 and 1 yield
    // two areas and slots 3 and 4 two more. Bars of the combined slot are not taken out of the set
    // here.
    if (joined) {
      exportGroups();
      continue;
    }
    std::size_t k = 0;
    for (std::uint32_t i : slot) {
      // Bars of other layers do not advance k, so the numbering follows this layer alone. A slot
      // without bars of the layer does not end the run.
      if (indices.count(i) == 0) continue;
      if (groups.size() <= k) groups.emplace_back();
      Realised bar = &realisation.getBar(i);
      groups[k++].push_back(bar);
      stillToExport.erase(bar);
    }
  }
  // The final run has no combined slot behind it to trigger its export.
  exportGroups();
}

// Applies when every realised bar belongs to this layer alone and has its diameter. All bars are
// checked before the set is touched, so a refusal leaves everything for the other variants.
bool VLT_CROLMAT_AdditionalReinforcement::exportFEASimpleArea(VLT_CROLMAT_FEA_Output& sink,
                                                              VLT_CROLMAT_RealisedBarSet& stillToExport) const {
  const RealisedList bars = realisedBars();
  for (Realised bar : bars) {
    const auto owners = bar->owners();
    if (owners.size() != 1 || owners.front() != this || !sameDiameter(std::fabs(bar->diameter()), barDiameter()))
      return false;
  }
  eraseAll(stillToExport, bars);
  getCarpet()->exportFEAAreaFromBars(sink, bars, barDiameter(), barDistance(), VLT_CROLMAT_Carpet::kExportAdditional,
                                     carpetArea().getAreaPoints(areaDescriptor()));
  return true;
}

// Exports a group of layers as one area if each bar of this layer is owned only by group members,
// this layer among them, and has this layer's diameter. On refusal nothing has been changed.
bool VLT_CROLMAT_AdditionalReinforcement::exportFEACompoundArea(VLT_CROLMAT_FEA_Output& sink,
                                                                VLT_CROLMAT_RealisedBarSet& stillToExport,
                                                                const LayerSet& group) const {
  for (Realised bar : realisedBars()) {
    bool mine = false;
    for (VLT_CROLMAT_Reinforcement* owner : bar->owners()) {
      const auto* layer = dynamic_cast<const VLT_CROLMAT_AdditionalReinforcement*>(owner);
      // A failed cast means an owner of another kind, such as the basic layer, and rules out the
      // compound just as a layer outside the group does.
      if (layer == nullptr || group.count(layer) == 0) return false;
      mine = mine || layer == this;
    }
    if (!mine || !sameDiameter(std::fabs(bar->diameter()), barDiameter())) return false;
  }
  // The bars of every member, each once, in the order of their index.
  VLT_CROLMAT_RealisedBarSet all;
  for (const VLT_CROLMAT_AdditionalReinforcement* member : group) {
    // Shared bars turn up under several members; the set keeps one of each.
    for (Realised bar : member->realisedBars()) all.insert(bar);
  }
  const RealisedList bars(all.begin(), all.end());
  eraseAll(stillToExport, bars);
  getCarpet()->exportFEAAreaFromBars(sink, bars, barDiameter(), barDistance(), VLT_CROLMAT_Carpet::kExportAdditional,
                                     carpetArea().getAreaPoints(areaDescriptor()));
  return true;
}

// All or nothing: a single bar of another diameter or one already exported ends the attempt.
// Unlike in the simple variant, ownership is not tested and no area points are passed.
void VLT_CROLMAT_AdditionalReinforcement::exportFEAVirazuArea(VLT_CROLMAT_FEA_Output& sink,
                                                              VLT_CROLMAT_RealisedBarSet& stillToExport) const {
  const RealisedList bars = realisedBars();
  for (Realised bar : bars) {
    if (!sameDiameter(bar->diameter(), barDiameter()) || stillToExport.count(bar) == 0) return;
  }
  eraseAll(stillToExport, bars);
  getCarpet()->exportFEAAreaFromBars(sink, bars, barDiameter(), barDistance(), VLT_CROLMAT_Carpet::kExportAdditional,
                                     {});
}

// Sorts the remaining bars by diameter and exports each diameter as its own area over the layer's
// outline, with three times the layer's bar distance.
void VLT_CROLMAT_AdditionalReinforcement::exportFEAMultiDiameter(VLT_CROLMAT_FEA_Output& sink,
                                                                 VLT_CROLMAT_RealisedBarSet& stillToExport) const {
  std::vector<RealisedList> groups;
  for (Realised bar : realisedBars()) {
    if (stillToExport.count(bar) == 0) continue;
    const double d = std::fabs(bar->diameter());
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const RealisedList& g) { return sameDiameter(std::fabs(g.front()->diameter()), d); });
    if (group == groups.end()) {
      groups.push_back({bar});
    } else {
      group->push_back(bar);
    }
  }
  const std::vector<AcGePoint2d> outline = carpetArea().getAreaPoints(areaDescriptor());
  for (const RealisedList& group : groups) {
    // A single bar makes no area. It stays in the set, so for diameters 12, 16, 12 the two 12s are
    // exported and the 16 is left over.
    if (group.size() < 2) continue;
    eraseAll(stillToExport, group);
    getCarpet()->exportFEAAreaFromBars(sink, group, std::fabs(group.front()->diameter()), 3.0 * barDistance(),
                                       VLT_CROLMAT_Carpet::kExportAdditional, outline);
  }
}

// Last variant for what remains. It hands over the descriptors of all bars together with the
// usable subset: those not yet exported, owned by this layer alone and of its diameter. Fewer than
// two usable bars export nothing.
void VLT_CROLMAT_AdditionalReinforcement::exportFEABreakArea(VLT_CROLMAT_FEA_Output& sink,
                                                             VLT_CROLMAT_RealisedBarSet& stillToExport) const {
  std::set<std::uint32_t> all;
  std::set<std::uint32_t> usable;
  for (Realised bar : realisedBars()) {
    all.insert(bar->descriptor());
    if (stillToExport.count(bar) != 0 && bar->owners().size() == 1 &&
        sameDiameter(std::fabs(bar->diameter()), barDiameter()))
      usable.insert(bar->descriptor());
  }
  if (usable.size() > 1)
    getCarpet()->exportFEABrokenAreaFromBars(sink, all, usable, stillToExport, barDiameter(), barDistance(),
                                             VLT_CROLMAT_Carpet::kExportAdditional);
}

// --- Broken simple areas ----------------------------------------------------

namespace {

// Signed distance along dir, so values of different points can be compared directly when taken
// from the same origin.
double proj(const AcGePoint2d& p, const AcGePoint2d& origin, const AcGeVector2d& dir) {
  return (p - origin).dotProduct(dir);
}

// A side of two corners: the start corner first when u runs against the
// polygon's first edge (u itself while there is none), else the end corner.
void appendSide(std::vector<AcGePoint2d>& polygon, const AcGePoint2d& startCorner, const AcGePoint2d& endCorner,
                const AcGeVector2d& u) {
  // Makes the second side run back against the first, so the outline does not cross itself. With u
  // = (1, 0) the first side goes from x = 5 to 0; its edge points against u, so the second side
  // goes from 0 to 5.
  const AcGeVector2d firstEdge = polygon.size() >= 2 ? polygon[1] - polygon[0] : u;
  if (u.dotProduct(firstEdge) < 0.0) {
    polygon.push_back(startCorner);
    polygon.push_back(endCorner);
  } else {
    polygon.push_back(endCorner);
    polygon.push_back(startCorner);
  }
}

// The offset of a side from a gap: 0.01 for a wide gap, else half of it.
double offsetOf(double gap, double widthLimit) { return std::fabs(gap) / 2.0 >= widthLimit ? 0.01 : gap / 2.0; }

// Consecutive usable bars; s, e and u describe the last of them, from which the closing side is
// built.
struct Run {
  std::vector<const VLT_CROLMAT_SteelbarRealisation*> bars;
  AcGePoint2d s;
  AcGePoint2d e;
  AcGeVector2d u;
};

}  // namespace

// Splits the layer at bars it cannot use and exports the stretches between them. The context
// carries the sorted pairs and an index that the helpers move forward: first the head at the
// outline, then the rest, each run closed by a mid or tail piece.
bool VLT_CROLMAT_AdditionalReinforcement::exportFEABrokenSimpleArea(VLT_CROLMAT_FEA_Output& sink,
                                                                    VLT_CROLMAT_RealisedBarSet& stillToExport) const {
  BrokenContext context{sink, stillToExport, {}, {}, {}, 0.0, 0.0, 0};
  for (Realised bar : realisedBars()) {
    const auto owners = bar->owners();
    if (std::find(owners.begin(), owners.end(), this) == owners.end()) return false;
    // A bar shared with another layer or of another diameter stays in the list as unusable. It is
    // needed there, because it marks the gaps and limits the neighbouring pieces.
    context.pairs.push_back({bar, owners.size() == 1 && sameDiameter(std::fabs(bar->diameter()), barDiameter())});
  }
  if (context.pairs.empty()) return false;
  context.dir = carpetDefinition().rollDirection().normal();
  auto startOf = [](const BrokenPair& p) {
    AcGePoint2d s;
    AcGePoint2d e;
    p.bar->pointsAnchorage(s, e);
    return s;
  };
  // The gaps are differences between neighbouring pairs, so the list must ascend along the roll
  // direction. Bars with equal projection keep the order in which they were listed.
  std::stable_sort(context.pairs.begin(), context.pairs.end(), [&](const BrokenPair& a, const BrokenPair& b) {
    return startOf(a).asVector().dotProduct(context.dir) < startOf(b).asVector().dotProduct(context.dir);
  });
  context.outline = carpetArea().getAreaPoints(areaDescriptor());
  context.anchorage = getCarpet()->anchorageLength(barDiameter() / 1000.0);
  // Decides both whether a gap counts as wide and whether a bar is near enough to the outline to
  // use its edge. Grid 0.05 and bar distance 0.2 give 0.25.
  context.widthLimit = 3.0 * carpetRealisation().grid() + 0.5 * barDistance();
  // The head reads the first outline corner and takes indices modulo the corner count, so an empty
  // outline must not get there.
  if (context.pairs.front().usable && !context.outline.empty()) exportFEABSA_Head(context);
  while (context.index < context.pairs.size() && !context.pairs[context.index].usable) ++context.index;
  if (context.index < context.pairs.size()) exportFEABSA_Rest(context);
  return false;
}

namespace {

// Takes the usable pairs from the index on into the run (out of the
// still-to-export set); the index stops at the next unusable pair.
template <class Context>
Run takeRun(Context& context) {
  Run run;
  while (context.index < context.pairs.size() && context.pairs[context.index].usable) {
    const VLT_CROLMAT_SteelbarRealisation* bar = context.pairs[context.index].bar;
    context.stillToExport.erase(bar);
    run.bars.push_back(bar);
    ++context.index;
  }
  if (!run.bars.empty()) {
    // The last bar is the one facing the gap behind the run.
    run.bars.back()->pointsAnchorage(run.s, run.e);
    run.u = (run.e - run.s).normal();
  }
  return run;
}

// Distance along the roll direction from the run's last bar to the pair at the index. Valid only
// after takeRun has moved the index behind the run.
template <class Context>
double gapToNext(const Context& context, const Run& run) {
  if (context.index >= context.pairs.size()) return std::numeric_limits<double>::infinity();
  AcGePoint2d s;
  AcGePoint2d e;
  context.pairs[context.index].bar->pointsAnchorage(s, e);
  return (s - run.s).dotProduct(context.dir);
}

}  // namespace

// Exports the first run. Its polygon opens with the outline edge lying foremost in the roll
// direction, if the first bar is near enough, and closes beside the last bar. If the bar is too
// far away, only the closing side is given.
void VLT_CROLMAT_AdditionalReinforcement::exportFEABSA_Head(BrokenContext& c) const {
  const std::vector<AcGePoint2d>& outline = c.outline;
  const std::size_t n = outline.size();
  std::size_t least = 0;
  for (std::size_t i = 1; i < n; ++i) {
    if (proj(outline[i], outline[0], c.dir) < proj(outline[least], outline[0], c.dir)) least = i;
  }
  AcGePoint2d firstStart;
  AcGePoint2d firstEnd;
  c.pairs.front().bar->pointsAnchorage(firstStart, firstEnd);
  std::vector<AcGePoint2d> polygon;
  if (std::fabs(proj(firstStart, outline[0], c.dir) - proj(outline[least], outline[0], c.dir)) < c.widthLimit) {
    const std::size_t previous = (least + n - 1) % n;
    const std::size_t next = (least + 1) % n;
    // Of the two edges meeting in the foremost corner, the one whose other end lies farther
    // forward is taken. With projections 0, 0, 5, 5 the foremost corner is 0, its neighbours have
    // 5 and 0, and edge 0 to 1 is chosen.
    const std::size_t k =
        proj(outline[previous], outline[0], c.dir) < proj(outline[next], outline[0], c.dir) ? previous : least;
    polygon.push_back(outline[k]);
    polygon.push_back(outline[(k + 1) % n]);
  }
  // The index must move before the gap is asked for, as gapToNext looks at the pair behind the
  // run.
  const Run run = takeRun(c);
  const double off = offsetOf(gapToNext(c, run), c.widthLimit);
  // The points include the anchorage at both ends, so each corner is drawn back by the anchorage
  // length along the bar.
  appendSide(polygon, run.s + c.dir * off + run.u * c.anchorage, run.e + c.dir * off - run.u * c.anchorage, run.u);
  getCarpet()->exportFEAAreaFromBars(c.sink, run.bars, barDiameter(), barDistance(),
                                     VLT_CROLMAT_Carpet::kExportAdditional, polygon);
}

// Handles one run per round: takes its bars, hands the begun polygon to the mid or tail variant
// and then skips the unusable pairs up to the next run.
void VLT_CROLMAT_AdditionalReinforcement::exportFEABSA_Rest(BrokenContext& c) const {
  while (c.index < c.pairs.size()) {
    AcGePoint2d before;
    AcGePoint2d beforeEnd;
    c.pairs[c.index - 1].bar->pointsAnchorage(before, beforeEnd);
    AcGePoint2d first;
    AcGePoint2d firstEnd;
    c.pairs[c.index].bar->pointsAnchorage(first, firstEnd);
    // Measured before takeRun, which moves the index away from the first bar of the run.
    const double openingGap = (first - before).dotProduct(c.dir);
    Run run = takeRun(c);
    const double off = offsetOf(openingGap, c.widthLimit);
    std::vector<AcGePoint2d> polygon;
    appendSide(polygon, run.s - c.dir * off + run.u * c.anchorage, run.e - c.dir * off - run.u * c.anchorage, run.u);
    std::vector<const VLT_CROLMAT_SteelbarRealisation*>& piece = run.bars;
    // If a pair is left, it is an unusable one and limits this piece. If none is left, the run
    // reaches the end of the layer and may close at the outline.
    if (c.index < c.pairs.size()) {
      exportFEABSA_Mid(c, polygon, piece);
    } else {
      exportFEABSA_Tail(c, polygon, piece);
    }
    while (c.index < c.pairs.size() && !c.pairs[c.index].usable) ++c.index;
  }
}

// Closes the polygon beside the last bar of the piece, up to half the gap to the next, unusable
// bar, and exports it. The piece must not be empty, and the index must still point to that next
// bar.
void VLT_CROLMAT_AdditionalReinforcement::exportFEABSA_Mid(BrokenContext& c, std::vector<AcGePoint2d>& polygon,
                                                           std::vector<const VLT_CROLMAT_SteelbarRealisation*>& piece) const {
  AcGePoint2d s;
  AcGePoint2d e;
  piece.back()->pointsAnchorage(s, e);
  const AcGeVector2d u = (e - s).normal();
  // gapToNext reads only the start point, so the rest of this run may stay unset.
  Run run;
  run.s = s;
  const double off = offsetOf(gapToNext(c, run), c.widthLimit);
  appendSide(polygon, s + c.dir * off + u * c.anchorage, e + c.dir * off - u * c.anchorage, u);
  getCarpet()->exportFEAAreaFromBars(c.sink, piece, barDiameter(), barDistance(), VLT_CROLMAT_Carpet::kExportAdditional,
                                     polygon);
}

// Counterpart of the head for the last run: closes with the rearmost outline edge if the last bar
// is near it, otherwise with a side of its own. An empty outline is allowed here.
void VLT_CROLMAT_AdditionalReinforcement::exportFEABSA_Tail(BrokenContext& c, std::vector<AcGePoint2d>& polygon,
                                                            std::vector<const VLT_CROLMAT_SteelbarRealisation*>& piece) const {
  AcGePoint2d s;
  AcGePoint2d e;
  piece.back()->pointsAnchorage(s, e);
  const AcGeVector2d u = (e - s).normal();
  const std::vector<AcGePoint2d>& outline = c.outline;
  const std::size_t n = outline.size();
  bool closedByOutline = false;
  if (n > 0) {
    std::size_t greatest = 0;
    for (std::size_t i = 1; i < n; ++i) {
      if (proj(outline[i], outline[0], c.dir) > proj(outline[greatest], outline[0], c.dir)) greatest = i;
    }
    const std::size_t previous = (greatest + n - 1) % n;
    const std::size_t next = (greatest + 1) % n;
    // Chooses the edge whose other end lies farther back. With projections 0, 0, 5, 5 the greatest
    // corner is 2, its neighbours have 0 and 5, and edge 2 to 3 is taken.
    const std::size_t k =
        proj(outline[next], outline[0], c.dir) < proj(outline[previous], outline[0], c.dir) ? previous : greatest;
    if (std::fabs(proj(s, outline[0], c.dir) - proj(outline[greatest], outline[0], c.dir)) < c.widthLimit) {
      const AcGePoint2d& a = outline[k];
      const AcGePoint2d& b = outline[(k + 1) % n];
      // The edge's own direction is passed instead of the bar's, so appendSide can turn the edge
      // to fit the opening side whichever way the outline runs.
      appendSide(polygon, a, b, (b - a).normal());
      closedByOutline = true;
    }
  }
  // Without a usable edge the piece ends half a bar distance beyond its last bar.
  if (!closedByOutline) {
    const double half = 0.5 * barDistance();
    appendSide(polygon, s + c.dir * half + u * c.anchorage, e + c.dir * half - u * c.anchorage, u);
  }
  getCarpet()->exportFEAAreaFromBars(c.sink, piece, barDiameter(), barDistance(), VLT_CROLMAT_Carpet::kExportAdditional,
                                     polygon);
  // Nothing may follow the tail, so the index is put at the end and the loop of the caller stops.
  c.index = c.pairs.size();
}
