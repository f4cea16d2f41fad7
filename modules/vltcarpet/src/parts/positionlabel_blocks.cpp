// The blocks of a position label: its pieces grouped by overlapping
// extents along the bars, each block with the stretch all its pieces cover
// and its width across the bars. A piece that bridges two blocks joins both.
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltcarpet/positionlabel.h"

#include <algorithm>

namespace {

// Passed to the intervals built here, so equality and overlap tests on relative positions are made
// within this tolerance.
constexpr double kIntervalTol = 1e-12;

}  // namespace

// The result depends on the order of m_labelledBars, because a stretch shrinks with each
// overlapping piece that joins. Extents 0 to 5 and 3 to 8 share a block with the stretch 3 to 5; a
// third piece from 6 to 9 misses that stretch and starts its own block, although it overlaps the
// second piece.
void VLT_CROLMAT_PositionLabel::findBlocks(std::vector<Block>& blocks, std::vector<AcGeInterval>& stretches) const {
  blocks.clear();
  stretches.clear();
  if (!isOwned()) return;
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  for (const Entry& entry : m_labelledBars) {
    AcGePoint2d p1, p2;
    carpetRealisation().getBar(entry.first).pointsRealisation(p1, p2, entry.second);
    const double a1 = definition.pointToRelPos(p1);
    const double a2 = definition.pointToRelPos(p2);
    const AcGeInterval extent(std::min(a1, a2), std::max(a1, a2), kIntervalTol);
    bool placed = false;
    // The search goes on after a match: a piece from 4 to 7 enters both the block covering 3 to 5
    // and the one covering 6 to 9, and narrows them to 4 to 5 and 6 to 7.
    for (std::size_t k = 0; k < blocks.size(); ++k) {
      AcGeInterval common(kIntervalTol);
      if (stretches[k] == extent) {
        blocks[k].insert(entry);
        placed = true;
      } else if (stretches[k].intersectWith(extent, common)) {
        stretches[k] = common;
        blocks[k].insert(entry);
        placed = true;
      }
    }
    if (!placed) {
      stretches.push_back(extent);
      blocks.push_back(Block{entry});
    }
  }
}

// Keeps the three lists parallel, so widths[k] belongs to blocks[k] and stretches[k]. All three
// are empty for a label without an owner.
void VLT_CROLMAT_PositionLabel::findBlocks(std::vector<Block>& blocks, std::vector<AcGeInterval>& stretches,
                                           std::vector<AcGeInterval>& widths) const {
  widths.clear();
  findBlocks(blocks, stretches);
  if (!isOwned()) return;
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  const AcGeLine2d line = definition.definitionLine();
  for (const Block& block : blocks) {
    if (block.empty()) {
      widths.emplace_back(0.0, 0.0, kIntervalTol);
      continue;
    }
    double lo = 0.0, hi = 0.0;
    bool first = true;
    for (const Entry& entry : block) {
      AcGePoint2d p1, p2;
      carpetRealisation().getBar(entry.first).pointsRealisation(p1, p2, entry.second);
      double c1 = distanceLinePt(line, p1, definition.rollDirection());
      double c2 = distanceLinePt(line, p2, definition.rollDirection());
      if (c1 > c2) std::swap(c1, c2);
      // The first piece sets both bounds, otherwise the initial 0.0 would be drawn into the width.
      lo = first ? c1 : std::min(lo, c1);
      hi = first ? c2 : std::max(hi, c2);
      first = false;
    }
    widths.emplace_back(lo, hi, kIntervalTol);
  }
}

void VLT_CROLMAT_PositionLabel::getMoveableBlocks(std::vector<Block>& blocks) const {
  std::vector<AcGeInterval> stretches;
  findBlocks(blocks, stretches);
}

// Reports the first block alone. Without blocks the arguments stay as the caller set them.
void VLT_CROLMAT_PositionLabel::getMoveableArea(double& lower, double& upper) const {
  std::vector<Block> blocks;
  std::vector<AcGeInterval> stretches;
  findBlocks(blocks, stretches);
  if (stretches.empty()) return;
  lower = stretches.front().lowerBound();
  upper = stretches.front().upperBound();
}

void VLT_CROLMAT_PositionLabel::getMoveableArea(double& lower, double& upper, double& middle) const {
  std::vector<Block> blocks;
  std::vector<AcGeInterval> stretches, widths;
  findBlocks(blocks, stretches, widths);
  if (stretches.empty()) return;
  lower = stretches.front().lowerBound();
  upper = stretches.front().upperBound();
  const double l = widths.front().lowerBound();
  const double u = widths.front().upperBound();
  // Midpoint of the first block's width: bounds 1 and 5 give 5 + (1 - 5) * 0.5 = 3.
  middle = u + (l - u) * 0.5;
}
