// Labels arranged outside the carpet: a first row before its start or
// beyond its end, each label within its moveable area and clear of the
// belts, the roll arrow, the overlap zones and the leaders and labels
// already placed; labels the row has no room for gathered into groups
// between the first-row labels and stacked further out, level by level.
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltbase/gl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Realisation = VLT_CROLMAT_CarpetRealisation;
using LabelRef = Realisation::LabelRef;

// Shared by the intervals built here and by isBlocked, so both treat their ends alike.
constexpr double kArrangementIntervalTol = 1e-12;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The free-position search steps by 2g: at a huge scale g is tiny, so the
// steps are bounded and a label beyond them is centred.
constexpr long kMostSearchSteps = 100000;

AcGeInterval interval(double lo, double hi) { return AcGeInterval(lo, hi, kArrangementIntervalTol); }

// A stretch along the definition line blocked for labels reaching across
// into [acrossLo, acrossHi].
struct Blocked {
  double lo, hi;
  double acrossLo, acrossHi;
};

// Tests one position along the line, not the label's width. Ends count as blocked in both
// directions. A region from 4 to 6 that reaches across up to 10 blocks x = 5 for a label reaching
// across from 2 to 8, but not for one from 11 to 12.
bool isBlocked(const std::vector<Blocked>& regions, double x, double acrossLo, double acrossHi) {
  return std::any_of(regions.begin(), regions.end(), [&](const Blocked& b) {
    return x >= b.lo - kArrangementIntervalTol && x <= b.hi + kArrangementIntervalTol &&
           !(b.acrossHi < acrossLo || acrossHi < b.acrossLo);
  });
}

// One label of a stack: where it is along the line and the room it takes.
struct Item {
  LabelRef label;
  double p;     // along the definition line
  double a, b;  // along, across
  double h;     // half the mark
};

struct Span {
  double lo, hi;
  // Becomes negative once lo has passed hi; the comparisons with a label's width then fail, which
  // means no room.
  double length() const { return hi - lo; }
};

// One row outside the carpet.
struct Row {
  // Holds the first-row labels and also the narrow strips kept for the leaders of second-level
  // labels; firstRow holds the labels alone, as the gaps are measured between them.
  std::vector<AcGeInterval> occupied;
  std::vector<AcGeInterval> firstRow;
  std::vector<LabelRef> secondLevel;
  // Distance from the definition line beyond which the stacks may start; it grows with the deepest
  // first-row label.
  double level = 0.0;
};

}  // namespace

// Returns the groups in order along the line: labels before the first gap, one group for each gap,
// labels after the last gap. Gap groups may be empty, the outer two are left out when empty.
std::vector<Realisation::Level2Group> VLT_CROLMAT_CarpetRealisation::findGroupedLabels(
    const std::vector<AcGeInterval>& occupied, const std::vector<LabelRef>& labels) const {
  std::vector<Level2Group> result;
  // Without a first row there are no gaps to sort into; no group comes back and the labels keep
  // their provisional place.
  if (occupied.empty() || !isOwned()) return result;
  std::vector<AcGeInterval> sorted = occupied;
  std::sort(sorted.begin(), sorted.end(),
            [](const AcGeInterval& x, const AcGeInterval& y) { return x.lowerBound() < y.lowerBound(); });
  std::vector<Level2Group> gaps;
  for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
    // First-row stretches 0 to 2, 2 to 4 and 5 to 6 give one gap, 4 to 5; the two that touch leave
    // none.
    if (std::fabs(sorted[i].upperBound() - sorted[i + 1].lowerBound()) > GL_EPS)
      gaps.push_back({interval(sorted[i].upperBound(), sorted[i + 1].lowerBound()), {}});
  }
  Level2Group before, after;
  // The outer groups have no neighbour to bound them, so their interval spans just the positions
  // of their own labels.
  const auto widen = [](Level2Group& group, LabelRef label, double p) {
    if (group.labels.empty()) {
      group.interval = interval(p, p);
    } else {
      group.interval = interval(std::min(group.interval.lowerBound(), p), std::max(group.interval.upperBound(), p));
    }
    group.labels.push_back(label);
  };
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  for (LabelRef label : labels) {
    const double p = definition.pointToRelPos(label->second.insertPoint());
    // Also takes every label when there are no gaps; the test for an empty list must come first,
    // as front() needs an element.
    if (gaps.empty() || p <= gaps.front().interval.lowerBound()) {
      widen(before, label, p);
    } else if (p >= gaps.back().interval.upperBound()) {
      widen(after, label, p);
    } else {
      for (Level2Group& gap : gaps) {
        if (!gap.interval.contains(p)) continue;
        gap.labels.push_back(label);
        break;
      }
    }
  }
  if (!before.labels.empty()) result.push_back(before);
  result.insert(result.end(), gaps.begin(), gaps.end());
  if (!after.labels.empty()) result.push_back(after);
  return result;
}

// Works from both ends towards the middle, one group from the left and one from the right in turn.
// The room between left and right is what is still free, and each group gets its share up to
// halfway to the next group with labels.
void VLT_CROLMAT_CarpetRealisation::distributeGroups(const std::vector<Level2Group>& groups, double level,
                                                     const AcGeVector2d& direction, double scale) {
  if (groups.empty()) return;
  const double g = 0.0005 / scale;
  std::vector<Level2Group> work = groups;
  double left = work.front().interval.lowerBound();
  double right = work.back().interval.upperBound();
  struct Placed {
    Span span;
    double level;
  };
  std::vector<Placed> leftPlaced, rightPlaced;
  const auto place = [&](const std::vector<LabelRef>& labels, Span span, std::vector<Placed>& placed, bool fromLeft) {
    // arrangeLevel2Labels changes this only on success, so after a failure it still holds the
    // height to try next.
    double reached = level;
    if (arrangeLevel2Labels(labels, interval(span.lo, span.hi), reached, direction, scale)) {
      placed.push_back({span, reached});
      return;
    }
    // The group's own stretch was too narrow, so it is widened over those placed before on this
    // side, nearest first, and lifted above them. With stretches 0 to 3 at level 5 and 3 to 6 at
    // level 8 in place, a group at 6 to 7 tries 3 to 7 at level 8, then 0 to 7 at level 8.
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
      const Span wider = fromLeft ? Span{it->span.lo, span.hi} : Span{span.lo, it->span.hi};
      reached = std::max(reached, it->level);
      if (arrangeLevel2Labels(labels, interval(wider.lo, wider.hi), reached, direction, scale)) {
        placed.push_back({wider, reached});
        return;
      }
    }
  };
  double split = right;
  for (;;) {
    while (!work.empty() && work.front().labels.empty()) work.erase(work.begin());
    if (work.empty()) return;
    // Holds if no other group with labels is left: the last one may use all the remaining room.
    split = right;
    for (std::size_t k = 1; k < work.size(); ++k) {
      if (work[k].labels.empty()) continue;
      const double u = work.front().interval.upperBound(), l = work[k].interval.lowerBound();
      // With bounds 4 and 6 and g = 0.1 the split is 4.8, and left then moves on to 5. The 2g
      // between keep neighbouring stacks apart.
      split = u + (l - u) * 0.5 - 2 * g;
      break;
    }
    place(work.front().labels, {left, split}, leftPlaced, true);
    work.erase(work.begin());
    left = split + 2 * g;
    split = left;

    while (!work.empty() && work.back().labels.empty()) work.pop_back();
    if (work.empty()) return;
    split = left;
    // Counts down from the last but one to 0; the test before the decrement keeps the unsigned
    // index from wrapping within the loop.
    for (std::size_t k = work.size() - 1; k-- > 0;) {
      if (work[k].labels.empty()) continue;
      const double u = work[k].interval.upperBound(), l = work.back().interval.lowerBound();
      split = u + (l - u) * 0.5 + 2 * g;
      break;
    }
    place(work.back().labels, {split, right}, rightPlaced, false);
    work.pop_back();
    right = split - 2 * g;
    split = right;
  }
}

// Stacks the labels within the given stretch, filling rounds from the left end and then from the
// right end, each round further out. On success level becomes the height reached; on failure it is
// unchanged, though some labels may already have been moved.
bool VLT_CROLMAT_CarpetRealisation::arrangeLevel2Labels(const std::vector<LabelRef>& labels,
                                                        const AcGeInterval& given, double& level,
                                                        const AcGeVector2d& direction, double scale) {
  if (!isOwned()) return labels.empty();
  const double g = 0.0005 / scale;
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  std::vector<Item> items;
  for (LabelRef label : labels) {
    double half = 0.0;
    const AcGePoint2d room = label->second.extents(true, half, scale);
    items.push_back({label, definition.pointToRelPos(label->second.insertPoint()), room.x, room.y, half});
  }
  // The order along the line is needed below, where the neighbour's position limits how far a
  // label may reach.
  std::sort(items.begin(), items.end(), [](const Item& x, const Item& y) { return x.p < y.p; });
  // Heights reached on the left and on the right side, kept apart so that one side can stay lower
  // than the other.
  double s = level, t = level;
  if (items.empty()) return true;
  const Span whole{given.lowerBound(), given.upperBound()};
  const auto put = [&](Item& item, double along, double offset) {
    VLT_CROLMAT_PositionLabel& label = item.label->second;
    const AcGePoint2d old = label.insertPoint();
    // The offset is where the inner edge of the mark goes; the insertion point lies half a mark
    // further out.
    label.insertPoint(definition.relPosToPoint(along) + direction * (item.h + offset), old);
  };
  // Each round places at least one label or returns false, so the loop ends.
  while (!items.empty()) {
    Span span = whole;
    double o = s, k = t;
    if (items.size() == 1) {
      // A single label may use the whole stretch and so lie over both sides; it must start above
      // the higher one.
      o = k = std::max(s, t);
    } else {
      // Stops short of the next label's position, so that its leader can still pass outwards.
      span.hi = items[1].p - 4 * g;
    }
    bool placed = false;
    while (!items.empty() && span.length() > items.front().a) {
      Item& item = items.front();
      const double lo = span.lo;
      put(item, lo + item.a / 2, o);
      s = std::max(s, o + item.b + 2 * g);
      // The next label in this round steps out by half a mark, while s keeps the full depth for
      // the next round. With o = 0, b = 5, h = 1 and g = 0.1, s becomes 5.2 and o becomes 1.2.
      o = o + item.h + 2 * g;
      span.lo = lo + item.a + 4 * g;
      // Erasing shifts the next label into the place item refers to, so all values of the old one
      // must be used before.
      items.erase(items.begin());
      placed = true;
      if (items.empty()) {
        span = {0, 0};
      } else if (items.size() >= 2) {
        span.hi = items[1].p - g;
      }
    }
    // The right side starts again from the whole stretch, bounded below by the position of the
    // last label but one.
    span = whole;
    if (items.size() == 1) {
      k = std::max(s, t);
    } else if (items.size() >= 2) {
      span.lo = items[items.size() - 2].p + 4 * g;
    }
    while (!items.empty()) {
      Item& item = items.back();
      if (!(span.length() > item.a)) {
        // Something was placed from the left, so the rest gets another round further out. With
        // nothing placed another round would not help, and the stretch is reported as too narrow.
        if (placed) break;
        return false;
      }
      const double hi = span.hi;
      put(item, hi - item.a / 2, k);
      t = std::max(t, k + item.b + 2 * g);
      k = k + item.h + 2 * g;
      span.hi = hi - item.a - 4 * g;
      items.pop_back();
      placed = true;
      if (items.empty()) {
        span = {0, 0};
      } else if (items.size() >= 2) {
        span.lo = items[items.size() - 2].p + 4 * g;
      }
    }
    if (!placed) return false;
  }
  level = std::max(s, t);
  return true;
}

// Places the labels one by one in a near row before the carpet's start or a far row beyond its
// end. Those without room get a provisional place and are stacked once both rows are complete.
void VLT_CROLMAT_CarpetRealisation::arrangePositionLabelsOutside(double scale) {
  compactPositionLabels(scale);
  if (m_labelSets.empty() || !isOwned()) return;
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  double found = m_labelSets.front().first;
  LabelMap& labels = getLabelsForScale(scale, found);
  createLabelGroups(labels);
  // The sizes below divide by the scale, so zero, negative or non-finite scales end here, after
  // the label groups have been made.
  if (!(scale > 0.0) || !std::isfinite(scale)) return;

  // Sizes on the drawing turned into model lengths: at scale 0.01, g is 0.05 and e is 1.
  const double g = 0.0005 / scale;
  const double e = 0.01 / scale;
  AcGePoint2d origin;
  AcGeVector2d d;
  definition.definitionLine(origin, d);
  const AcGeLine2d line = definition.definitionLine();
  const double n = definition.carpetLength();
  const double middle = (definition.leftEdge() + definition.rightEdge()) / 2.0;
  const AcGeVector2d r = m_rollDirection;

  struct Entry {
    double lo, hi;
    LabelRef label;
  };
  std::vector<Entry> entries;
  for (LabelRef it = labels.begin(); it != labels.end(); ++it) {
    double lo = 0.0, hi = 0.0;
    it->second.getMoveableArea(lo, hi);
    entries.push_back({lo, hi, it});
  }
  // Labels with the least freedom to move go first, while the rows are still empty.
  std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) { return x.hi - x.lo < y.hi - y.lo; });

  std::vector<Blocked> blocked;
  const double arrow = definition.relPosOfArrow();
  // Reaching from minus infinity to the carpet length n, this blocks the leaders of both rows;
  // belts and overlap zones do the same.
  blocked.push_back({arrow - 2 * g, arrow + 2 * g, -kInfinity, n});
  for (double belt : definition.positionOfInterconnects()) blocked.push_back({belt - 2 * g, belt + 2 * g, -kInfinity, n});
  if (definition.leftOverlapLength() > GL_EPS)
    blocked.push_back({definition.leftEdge(), definition.leftEdge() + definition.leftOverlapLength(), -kInfinity, n});
  if (definition.rightOverlapLength() > GL_EPS)
    blocked.push_back(
        {definition.rightEdge() - definition.rightOverlapLength(), definition.rightEdge(), -kInfinity, n});

  const std::vector<IntervalPopulation> populations = calculatePopulation();
  const auto counted = [&](std::vector<AllowedInterval>& allowed) {
    for (AllowedInterval& a : allowed) {
      for (const IntervalPopulation& p : populations) {
        if (!p.interval.isDisjoint(a.interval)) a.count = std::max(a.count, p.population);
      }
    }
    // Sorts the best to the end, where back() takes it: long enough before too short, then the
    // longer, then the one with the higher population.
    std::sort(allowed.begin(), allowed.end(), [](const AllowedInterval& x, const AllowedInterval& y) {
      if (x.tooShort != y.tooShort) return x.tooShort;
      if (x.interval.length() != y.interval.length()) return x.interval.length() < y.interval.length();
      return x.count < y.count;
    });
  };

  Row nearRow, farRow;
  for (Entry& entry : entries) {
    VLT_CROLMAT_PositionLabel& label = entry.label->second;
    // The middle of the moveable area stands if neither row offers an interval.
    double x = (entry.lo + entry.hi) / 2.0;
    double half = 0.0;
    const AcGePoint2d room = label.extents(true, half, scale);
    const double a = room.x, b = room.y;
    std::vector<AllowedInterval> nearAllowed, farAllowed;
    findAllowedPosition(nearRow.occupied, nearAllowed, interval(entry.lo, entry.hi), a + 4 * g);
    findAllowedPosition(farRow.occupied, farAllowed, interval(entry.lo, entry.hi), a + 4 * g);
    counted(nearAllowed);
    counted(farAllowed);
    double closest = 0.0, farthest = 0.0;
    label.distancesFrom(line, closest, farthest);

    bool far = false;
    bool tooShort = true;
    if (!nearAllowed.empty() || !farAllowed.empty()) {
      // The near row is preferred; the far one is taken when the near has nothing, or when it has
      // room itself and the label's weight is positive.
      far = nearAllowed.empty() || (!farAllowed.empty() && label.getWeight() > 0.0);
      const AllowedInterval& candidate = far ? farAllowed.back() : nearAllowed.back();
      tooShort = candidate.tooShort;
      const double cl = candidate.interval.lowerBound(), cu = candidate.interval.upperBound();
      if (std::fabs(cu - cl) - (a + g) < -GL_EPS) {
        x = (cl + cu) / 2.0;
      } else {
        // Keeps half the label and half a g from each end, so the stretch taken below stays inside
        // the candidate.
        const double c = a / 2 + g / 2;
        // What the leader crosses: from the outside up to the label's farthest distance for the
        // near row, from its closest distance to the carpet's end for the far row.
        const double acrossLo = far ? closest : -kInfinity;
        const double acrossHi = far ? n : farthest;
        const auto free = [&](double at) { return !isBlocked(blocked, at, acrossLo, acrossHi); };
        long steps = 0;
        // Starts at the end away from the carpet's middle and steps inwards, which leaves the
        // middle free for later labels. If no free position turns up, the label goes to the centre
        // of the candidate.
        if ((cl + cu) / 2.0 < middle) {
          double at = cl + c;
          while (!free(at) && at < cu - c && ++steps < kMostSearchSteps) at += 2 * g;
          x = at > cu - c || steps >= kMostSearchSteps ? (cl + cu) / 2.0 : at;
        } else {
          double at = cu - c;
          while (!free(at) && at > cl + c && ++steps < kMostSearchSteps) at -= 2 * g;
          x = at < cl + c || steps >= kMostSearchSteps ? (cl + cu) / 2.0 : at;
        }
      }
    }
    Row& row = far ? farRow : nearRow;
    if (!tooShort) {
      const AcGeInterval taken = interval(x - a / 2 - g / 2, x + a / 2 + g / 2);
      row.occupied.push_back(taken);
      row.firstRow.push_back(taken);
      const AcGePoint2d q = far ? origin + d * x + r * (e + n) : origin + d * x - r * e;
      // Half a mark further out, so that the mark's edge and not its centre keeps the distance e
      // from the carpet.
      label.insertPoint(far ? q + r * half : q - r * half);
      // Measured from the definition line, so the far row's level includes the carpet length;
      // arrangeLevel2Labels offsets from the same line.
      row.level = std::max(row.level, std::fabs(distanceLinePt(line, q, r)) + b + 2 * g);
    } else {
      // Reserves just a strip of 8g for the leader, as the label itself will lie further out.
      row.occupied.push_back(interval(x - 4 * g, x + 4 * g));
      // The distance is provisional; the position along the line counts, because findGroupedLabels
      // reads it back from the insertion point.
      label.insertPoint(far ? origin + d * x + r * (half + n + 1) : origin + d * x - r * (half + 1));
      row.secondLevel.push_back(entry.label);
    }
    if (far) {
      // Keeps later leaders off this one, with a tenth of the length to spare. With n = 10 and
      // closest = 6 the strip is blocked from 5 to 10, so a near label reaching to 4 may still
      // share the position.
      blocked.push_back({x - g, x + g, closest - 0.1 * n, n});
    } else {
      blocked.push_back({x - 2 * g, x + 2 * g, -kInfinity, farthest + 0.1 * n});
    }
  }
  // Must follow the loop, since the gaps and the level are final only when all first-row labels
  // are placed. The near row stacks against the roll direction, the far row along it.
  distributeGroups(findGroupedLabels(nearRow.firstRow, nearRow.secondLevel), nearRow.level, -r, scale);
  distributeGroups(findGroupedLabels(farRow.firstRow, farRow.secondLevel), farRow.level, r, scale);
}
