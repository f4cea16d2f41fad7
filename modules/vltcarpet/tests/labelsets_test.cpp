// The realisation's position list with its labels (entering, retracting,
// deleting and erasing bars, segmented bars, position removal), label sets
// per scale class, joining, compaction, splitting by blocks, the inside
// and second-level arrangements, the label-set audit, and the labels in the
// realisation's drawing, grips and audit.
#include "carpetparts.h"
#include "fixture.h"

#include "db/dbaudit.h"
#include "db/dbextents.h"
#include "display/display.h"
#include "gi/gidraw.h"
#include "vltcarpet/basicreinforcement.h"
#include "vltcarpet/carpetdefinition.h"

#include <cmath>
#include <limits>

namespace vlt::carpet::test {
namespace {

using Labels = VLT_CROLMAT_CarpetRealisation::LabelMap;
using Entries = VLT_CROLMAT_PositionLabel::Entries;

// The bars lie along x on a carpet 10 wide that rolls out along y. With a grid of 0.1, slot n is
// the line y = n * 0.1, and the middle line across the bars is x = 5.
class LabelSets : public CarpetTest {
 protected:
  void SetUp() override {
    CarpetTest::SetUp();
    // The assignment replaces the whole realisation, so the carpet and the grid are set after it;
    // set before, they would be lost with the old object.
    r() = VLT_CROLMAT_CarpetRealisation(AcGeVector2d(0, 1));
    r().setCarpet(&t.carpet());
    r().setGrid(0.1);
    TestArea area;
    area.setOutline(rectangle(0, 0, 10, 2));
    t.setArea(area);
    t.carpet().getDefinition().updateParameters(AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(10, 0)),
                                                AcGePoint2d(0, 0), AcGeVector2d(1, 0), 0, 10, true);
  }
  // Hands out a reference, which is what lets SetUp assign a new realisation through it.
  VLT_CROLMAT_CarpetRealisation& r() { return t.realisation(); }
  VLT_CROLMAT_PositionManagement& pm() { return r().getPositionManagement(); }
  // A realised bar of the basic layer in the slot, entered into the positions and labels.
  std::uint32_t entered(int slot, double x0, double x1, double diameter = 12) {
    const double y = slot * 0.1;
    const std::uint32_t d = t.addRealised(diameter, AcGePoint2d(x0, y), AcGePoint2d(x1, y));
    // The realised bar must exist first: its descriptor d is what ties the layer's bar to it.
    t.addBar(t.basic(), AcGePoint2d(x0, y), AcGePoint2d(x1, y), diameter, static_cast<int>(d));
    // The slot is set before reinsertBar, which enters the bar in the position list and in the
    // labels of every set present at that moment.
    t.putInSlot(d, slot);
    r().reinsertBar(d);
    return d;
  }
  // Needs at least one label set, since front() of an empty container is undefined. Enter a bar or
  // call getLabelsForScale first.
  const Labels& first() { return r().labelSets().front().second; }
  // Lists the numbers in key order and repeats those that several labels share, so one comparison
  // checks order, gaps and duplicates together.
  static std::vector<int> numbers(const Labels& labels) {
    std::vector<int> n;
    for (const auto& [number, label] : labels) n.push_back(number);
    return n;
  }
  TestCarpet t;
};

TEST_F(LabelSets, EnteringBarsMakesTheDefaultSetAndOneLabelAPosition) {
  ASSERT_TRUE(r().labelSets().empty());
  // The ends x = 1 and x = 4 lie 4 and 1 away from the middle line x = 5. The label therefore goes
  // beyond x = 1, at 1 - 0.75 = 0.25.
  const std::uint32_t a = entered(2, 1, 4);
  ASSERT_EQ(r().labelSets().size(), 1u);
  EXPECT_EQ(r().labelSets().front().first, 0.02);
  ASSERT_EQ(first().size(), 1u);
  const VLT_CROLMAT_PositionLabel& label = first().begin()->second;
  EXPECT_EQ(label.position(), 1);
  // Segment 0 stands for a bar that isn't segmented; the pieces of a segmented bar count from 1.
  EXPECT_TRUE(label.contains(a, 0));
  // 0.75 beyond the end farther from the middle line across the bars (x = 5).
  EXPECT_NEAR(label.insertPoint().x, 0.25, 1e-12);
  EXPECT_NEAR(label.insertPoint().y, 0.2, 1e-12);
  const std::uint32_t b = entered(3, 1, 4);
  EXPECT_EQ(first().size(), 1u) << "the same diameter and length: the same label";
  EXPECT_TRUE(first().begin()->second.contains(b, 0));
  // Length 4 instead of 3 with the same diameter opens position 2.
  entered(4, 1, 5);
  EXPECT_EQ(numbers(first()), (std::vector<int>{1, 2}));
  // Every set takes the bar.
  r().getLabelsForScale(0.05);
  ASSERT_EQ(r().labelSets().size(), 2u);
  // Same diameter and length as the bar in slot 4, so it joins position 2, and label 2 of both
  // sets has to list it.
  const std::uint32_t c = entered(5, 1, 5);
  for (const auto& [scale, labels] : r().labelSets()) {
    EXPECT_TRUE(labels.find(2)->second.contains(c, 0)) << scale;
  }
}

TEST_F(LabelSets, RetractingDeletingAndErasingKeepPositionsAndLabelsDense) {
  const std::uint32_t a = entered(1, 1, 4), b = entered(2, 1, 4);
  // Descriptors run from 0 to 4. Bars a and b share position 1 (length 3), while c, d and e get
  // positions 2, 3 and 4 (lengths 4, 5 and 6).
  const std::uint32_t c = entered(3, 1, 5), d = entered(4, 1, 6), e = entered(5, 1, 7);
  EXPECT_EQ(numbers(first()), (std::vector<int>{1, 2, 3, 4}));
  // A bar that shares its position leaves it and its label.
  r().retractBar(b);
  // One bar is left in position 1, so the position stays and no number moves.
  EXPECT_EQ(pm().numberOfBarsForPosition(1), 1);
  EXPECT_FALSE(first().find(1)->second.contains(b, 0));
  r().reinsertBar(b);
  // Erasing bar 2 of 5: bar 4 takes its place, slot, position and label.
  r().deleteBarDescriptor(c);
  // Descriptors stay dense from 0. Bar e (4) moves into the freed descriptor 2, which c still
  // names, so the checks on c below look at what was e. Position 2 lost its single bar, and the
  // last position, 4, takes that number.
  EXPECT_EQ(r().numberOfBars(), 4u);
  EXPECT_TRUE(r().getRawLayout()[3].empty());
  EXPECT_EQ(r().getRawLayout()[5], (std::vector<std::uint32_t>{c})) << "in the last bar's slot";
  EXPECT_EQ(r().getBar(c).lengthRealisation(), 6.0) << "bar 4's data";
  EXPECT_EQ(pm().findPositionOfBar(c), 2) << "position 4 renumbered to 2";
  EXPECT_EQ(numbers(first()), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(first().find(2)->second.contains(c, 0));
  EXPECT_EQ(first().find(2)->second.position(), 2);
  EXPECT_FALSE(first().find(3)->second.contains(e, 0)) << "no label lists the old descriptor";
  // Erasing the last bar changes no other descriptor.
  r().deleteBarDescriptor(d);
  // Here d is both the last descriptor and the single bar of the last position, 3, so neither list
  // has a gap to fill.
  EXPECT_EQ(r().numberOfBars(), 3u);
  EXPECT_EQ(pm().findPositionOfBar(a), 1);
  EXPECT_EQ(pm().findPositionOfBar(c), 2);
  EXPECT_EQ(numbers(first()), (std::vector<int>{1, 2}));
  // Out of range: nothing.
  r().deleteBarDescriptor(9);
  EXPECT_EQ(r().numberOfBars(), 3u);
}

TEST_F(LabelSets, RemovingAPositionRenumbersTheLastOnesLabelsInEverySet) {
  // Gives descriptors 0 to 3 the lengths 2, 3, 4 and 5, hence positions 1 to 4 with one bar each.
  for (int k = 1; k <= 4; ++k) entered(k, 0, 1 + k);
  // The second set has to exist before the removal, or the loop below would check the renumbering
  // in one set alone.
  r().getLabelsForScale(0.05);
  r().removePosition(2);
  for (const auto& [scale, labels] : r().labelSets()) {
    EXPECT_EQ(numbers(labels), (std::vector<int>{1, 2, 3})) << scale;
    EXPECT_TRUE(labels.find(2)->second.contains(3, 0)) << "the labels of 4 renumbered";
    EXPECT_EQ(labels.find(2)->second.position(), 2);
  }
  r().removePosition(3);
  EXPECT_EQ(numbers(first()), (std::vector<int>{1, 2})) << "the last: nothing renumbered";
  // A label whose last bar goes leaves its set.
  r().removeBarFromPositionList(0);
  // Taking descriptor 0 out of the position list drops label 1 but closes no gap: label 2 keeps
  // its number.
  EXPECT_EQ(numbers(first()), (std::vector<int>{2}));
}

TEST_F(LabelSets, ASegmentedBarGetsALabelASegment) {
  // With pieces of at most 12 and an overlap of 0.5, a bar of 30 is cut to 0-12, 11.5-23.5 and
  // 23-30, that is 12, 12 and 7.
  t.basic().maxSegmentedBarLen(12.0);
  t.basic().minSegmentedBarLen(2.0);
  t.basic().segmentedOverlap(0.5);
  // Both sets are made while still empty, so that entering the bar has to fill each of them.
  r().getLabelsForScale(0.02);
  r().getLabelsForScale(0.05);
  // Descriptor -1 gives the bar a realised bar of its own. It is the last one, which is why d is
  // the count less one.
  VLT_CROLMAT_Steelbar* steel = t.addBar(t.basic(), AcGePoint2d(0, 0.3), AcGePoint2d(30, 0.3), 12, -1, true);
  // The cast holds because the bar was requested as segmented in the call above. The strategy
  // decides the cuts, so it is set before reinsertBar counts the pieces.
  static_cast<VLT_CROLMAT_SegmentedSteelbar*>(steel)->setStrategy(VLT_CROLMAT_SegmentedSteelbar::kType1);
  const std::uint32_t d = r().numberOfBars() - 1;
  ASSERT_TRUE(r().getBar(d).isSegmented());
  r().reinsertBar(d);
  for (const auto& [scale, labels] : r().labelSets()) {
    // Three labels for two positions: the two pieces of 12 share a number but not a label, so the
    // map holds that number twice.
    ASSERT_EQ(labels.size(), 3u) << scale;
    Entries all;
    for (const auto& [number, label] : labels) all.insert(label.bars().begin(), label.bars().end());
    EXPECT_EQ(all, (Entries{{d, 1}, {d, 2}, {d, 3}}));
  }
  EXPECT_EQ(pm().numberOfBarsForDescriptor(d), 2) << "the two 12 m pieces share a position";
  // Renamed with every segment, then taken out segment by segment.
  r().exchangeDescriptorInPositionList(d, 7);
  // Descriptor 7 names no realised bar. The exchange touches just the position list and the
  // labels, and containsAny finds the descriptor whatever the segment.
  EXPECT_TRUE(first().begin()->second.containsAny(7));
  r().removeBarFromPositionList(7);
  for (const auto& [scale, labels] : r().labelSets()) EXPECT_TRUE(labels.empty()) << scale;
}

TEST_F(LabelSets, ScaleClassesFindOrMakeTheirSet) {
  // The classes step by a factor of √2 from 0.02: about 0.0141, 0.02, 0.0283, 0.04 and so on. A
  // scale gets the class below it, so 0.025 falls to 0.02, 0.03 to 0.0283 and 0.015 to 0.0141.
  double found = 0;
  Labels& base = r().getLabelsForScale(0.025, found);
  EXPECT_EQ(found, 0.02);
  EXPECT_TRUE(base.empty());
  // Puts a label into the first set, so that the next new class has something to copy.
  entered(1, 1, 4);
  Labels& larger = r().getLabelsForScale(0.03, found);
  EXPECT_NEAR(found, 0.02 * std::sqrt(2.0), 1e-15);
  EXPECT_EQ(larger.size(), 1u) << "a copy of the first set";
  r().getLabelsForScale(0.015, found);
  EXPECT_NEAR(found, 0.02 / std::sqrt(2.0), 1e-15);
  ASSERT_EQ(r().labelSets().size(), 3u);
  EXPECT_LT(r().labelSets().front().first, 0.02) << "kept in ascending order";
  // A value no lookup returns, so the check after the call shows that found was left unwritten.
  found = -7;
  EXPECT_EQ(&r().getLabelsForScale(2e10, found), &r().labelSets().front().second);
  EXPECT_EQ(found, -7.0) << "above 1e10: the first set, no scale found";
  // No positive finite scale: the base scale's class, without searching forever.
  for (double odd : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    VLT_CROLMAT_CarpetRealisation fresh;
    fresh.getLabelsForScale(odd, found);
    ASSERT_EQ(fresh.labelSets().size(), 1u) << odd;
    EXPECT_EQ(fresh.labelSets().front().first, 0.02) << odd;
  }
  // The smallest double divided by √2 rounds back to itself, so a search that just keeps dividing
  // can stop making progress down here.
  VLT_CROLMAT_CarpetRealisation tiny;
  tiny.getLabelsForScale(std::numeric_limits<double>::denorm_min(), found);
  EXPECT_EQ(tiny.labelSets().size(), 1u) << "the smallest scale still finds its class";
  // Resetting keeps the first set only, as mirroring does.
  r().resetLabelPositions();
  EXPECT_EQ(r().labelSets().size(), 1u);
  // Scales 0.05 and 0.1 belong to the classes 0.04 and 0.08, so mirroring starts with three sets
  // and must drop two.
  r().getLabelsForScale(0.05);
  r().getLabelsForScale(0.1);
  r().mirrorXDirections();
  EXPECT_EQ(r().labelSets().size(), 1u);
}

TEST_F(LabelSets, JoiningCompactingAndSplittingByBlocks) {
  Labels& labels = r().getLabelsForScale(0.02);
  const std::uint32_t a = t.addRealised(12, AcGePoint2d(0, 0.1), AcGePoint2d(3, 0.1));
  const std::uint32_t b = t.addRealised(12, AcGePoint2d(0, 0.2), AcGePoint2d(3, 0.2));
  // Writes a label straight into the set, past the position list. That allows two labels of one
  // number, or a number without a position, which entering bars wouldn't give in a chosen layout.
  const auto make = [&](int number, const AcGePoint2d& at, std::vector<std::uint32_t> bars) {
    VLT_CROLMAT_PositionLabel l(at, number);
    l.setCarpet(&t.carpet());
    for (std::uint32_t d : bars) l.addSteelbar(d, 0);
    labels.emplace(number, l);
  };
  make(3, AcGePoint2d(1, 1), {a});
  make(3, AcGePoint2d(2, 2), {b});
  // Merges the labels that share a number: the two labels 3 become one that holds the bars of
  // both.
  r().joinLabels(0.02);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels.begin()->second.bars(), (Entries{{a, 0}, {b, 0}}));
  labels.clear();

  // Positions 1 = 3.00 m, 2 = 1.50 m, 3 = 2.40 m compact to (2, 1), (3, 2), (1, 3).
  pm().addPosition(12, 3.0, 0, 0);
  pm().addPosition(12, 1.5, 1, 0);
  pm().addPosition(12, 2.4, 2, 0);
  // The labels below list bars 2, 3 and 4, while the positions were entered for 0, 1 and 2. What
  // the checks follow is thus the label's number, not its bars.
  for (std::uint32_t d : {2u, 3u, 4u}) t.addRealised(12, AcGePoint2d(0, 0.1 * d), AcGePoint2d(1, 0.1 * d));
  make(1, AcGePoint2d(1, -1), {2});
  make(2, AcGePoint2d(2, -1), {3});
  make(3, AcGePoint2d(3, -1), {4});
  make(7, AcGePoint2d(4, -1), {a});  // a number no position has
  r().compactPositionLabels(0.02);
  EXPECT_EQ(numbers(first()), (std::vector<int>{1, 2, 3}));
  // The shortest position, 1.50 m, goes from 2 to 1, and its label moves along with bar 3 and its
  // insert point (2, -1). Label 7 has no new number to go to and is dropped.
  EXPECT_EQ(first().find(1)->second.bars(), (Entries{{3, 0}}));
  EXPECT_EQ(first().find(1)->second.insertPoint(), AcGePoint2d(2, -1));
  EXPECT_EQ(first().find(3)->second.bars(), (Entries{{2, 0}}));
  EXPECT_EQ(first().find(3)->second.position(), 3);

  // Renumbering after a lookup above 1e10 writes to the first set.
  r().getLabelsForScale(0.05);
  // At 0.50 m this fourth position is the shortest, so compaction moves it to 1 and shifts the
  // other three up by one.
  pm().addPosition(12, 0.5, 5, 0);
  t.addRealised(12, AcGePoint2d(0, 0.5), AcGePoint2d(0.5, 0.5));
  make(4, AcGePoint2d(5, -1), {5});
  r().compactPositionLabels(2e10);
  EXPECT_EQ(numbers(first()), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(first().find(1)->second.bars(), (Entries{{5, 0}})) << "the shortest first";

  // Bars in three blocks along the carpet: three labels of one number.
  Labels split;
  VLT_CROLMAT_PositionLabel three(AcGePoint2d(5, -1), 4);
  three.setCarpet(&t.carpet());
  for (double x : {0.0, 4.0, 8.0}) three.addSteelbar(t.addRealised(12, AcGePoint2d(x, 1), AcGePoint2d(x + 1, 1)), 0);
  split.emplace(4, three);
  r().createLabelGroups(split);
  ASSERT_EQ(split.size(), 3u);
  for (const auto& [number, label] : split) {
    EXPECT_EQ(number, 4);
    EXPECT_EQ(label.bars().size(), 1u);
    // Each part keeps the insert point of the label it was split from, so all three coincide until
    // they are arranged.
    EXPECT_EQ(label.insertPoint(), AcGePoint2d(5, -1));
  }
}

TEST_F(LabelSets, InsideTheCarpetLabelsSitInTheMiddleOfTheirBars) {
  {
    // The fake application is needed just until the settings have been read. They keep the value,
    // as the assertion after this block confirms.
    FakeApplication app;
    app.ints[L"DISPLAY/BarMarkPos"] = 1;
    settings().labelsInsideCarpet();
  }
  const std::uint32_t a = entered(3, 1, 5);
  entered(7, 1, 5);
  ASSERT_TRUE(settings().labelsInsideCarpet());
  // Both bars run from x = 1 to 5 and share a position, so their one label goes to the middle of
  // the group: x = 3, and y halfway between 0.3 and 0.7.
  r().arrangePositionLabels(0.02);
  ASSERT_EQ(first().size(), 1u);
  EXPECT_NEAR(first().begin()->second.insertPoint().x, 3.0, 1e-12);
  EXPECT_NEAR(first().begin()->second.insertPoint().y, 0.5, 1e-12) << "between 0.3 and 0.7";
  EXPECT_TRUE(first().begin()->second.contains(a, 0));
}

TEST_F(LabelSets, SecondLevelGroupsAndStacks) {
  Labels& labels = r().getLabelsForScale(0.02);
  std::vector<VLT_CROLMAT_CarpetRealisation::LabelRef> refs;
  // The references follow this unsorted order: refs[0] is at 1.5, refs[1] at 0.5, refs[2] at 4.5
  // and refs[3] at 2.5.
  for (double x : {1.5, 0.5, 4.5, 2.5}) {
    VLT_CROLMAT_PositionLabel l(AcGePoint2d(x, -1), 1);
    l.setCarpet(&t.carpet());
    refs.push_back(labels.emplace(1, l));
  }
  const auto in = [](double lo, double hi) { return AcGeInterval(lo, hi, 1e-12); };
  // Touching intervals leave no gap: every label joins the group before.
  auto touching = r().findGroupedLabels({in(0, 1), in(1, 2)}, refs);
  ASSERT_EQ(touching.size(), 1u);
  EXPECT_EQ(touching[0].labels.size(), 4u);
  EXPECT_EQ(touching[0].interval.lowerBound(), 0.5);
  EXPECT_EQ(touching[0].interval.upperBound(), 4.5);
  // The occupied intervals arrive unsorted and leave the gaps 1-2 and 3-4. The outer groups also
  // take labels lying in the first and last interval: 0.5 is in 0-1 and goes before, 4.5 is in 4-5
  // and goes after.
  auto gaps = r().findGroupedLabels({in(4, 5), in(0, 1), in(2, 3)}, refs);
  ASSERT_EQ(gaps.size(), 4u) << "before, two gaps, after";
  EXPECT_EQ(gaps[0].labels, (std::vector<VLT_CROLMAT_CarpetRealisation::LabelRef>{refs[1]}));
  EXPECT_EQ(gaps[1].labels, (std::vector<VLT_CROLMAT_CarpetRealisation::LabelRef>{refs[0]}));
  EXPECT_TRUE(gaps[2].labels.empty()) << "2.5 lies in an occupied interval: in no group";
  EXPECT_EQ(gaps[3].labels, (std::vector<VLT_CROLMAT_CarpetRealisation::LabelRef>{refs[2]}));
  EXPECT_TRUE(r().findGroupedLabels({}, refs).empty());

  // A label longer than the interval is not placed and stays.
  double level = 0.3;
  // The level is passed in and out. A refused placement must leave both it and the labels alone,
  // so the caller can go on with the same values.
  EXPECT_FALSE(r().arrangeLevel2Labels({refs[0]}, in(0, 0.01), level, AcGeVector2d(0, -1), 0.02));
  EXPECT_EQ(refs[0]->second.insertPoint(), AcGePoint2d(1.5, -1));
  EXPECT_EQ(level, 0.3);
  // Two labels in a long interval: one from each end, both at the level, anchored where they were.
  EXPECT_TRUE(r().arrangeLevel2Labels({refs[0], refs[1]}, in(0, 5), level, AcGeVector2d(0, -1), 0.02));
  // A placed row pushes the level outwards, which lets the next row start beyond it.
  EXPECT_GT(level, 0.3);
  EXPECT_TRUE(refs[0]->second.hasAnchor());
  EXPECT_EQ(refs[0]->second.anchorPoint(), AcGePoint2d(1.5, -1));
  // The labels keep their order along x, not the order of the call: 0.5 was passed second and
  // still ends up left of 1.5.
  EXPECT_LT(refs[1]->second.insertPoint().x, refs[0]->second.insertPoint().x);
  EXPECT_LT(refs[0]->second.insertPoint().y, -0.3) << "beyond the level, against the roll direction";
}

TEST_F(LabelSets, SecondLevelGroupsArePlacedFromBothEndsTowardsTheMiddle) {
  Labels& labels = r().getLabelsForScale(0.02);
  std::vector<VLT_CROLMAT_CarpetRealisation::LabelRef> refs;
  for (double x : {0.5, 4.5}) {
    VLT_CROLMAT_PositionLabel l(AcGePoint2d(x, -1), 1);
    l.setCarpet(&t.carpet());
    refs.push_back(labels.emplace(1, l));
  }
  std::vector<VLT_CROLMAT_CarpetRealisation::Level2Group> groups(2);
  groups[0].interval = AcGeInterval(0, 1, 1e-12);
  groups[0].labels = {refs[0]};
  groups[1].interval = AcGeInterval(4, 5, 1e-12);
  groups[1].labels = {refs[1]};
  // The gap from 1 to 4 is halved at 2.5. One millimetre on paper at scale 0.02 is 0.001 / 0.02 =
  // 0.05, so the left group has [0, 2.45] and the right one [2.5, 5].
  r().distributeGroups(groups, 0.5, AcGeVector2d(0, -1), 0.02);
  // The left group up to half the gap less 1 mm on paper, the right one from there on.
  double half = 0;
  // Measured on a copy, so the label in the set stays as distributeGroups left it. The call
  // returns the width in x and writes half the height to half.
  VLT_CROLMAT_PositionLabel measured = refs[0]->second;
  const double a = measured.extents(true, half, 0.02).x;
  EXPECT_NEAR(refs[0]->second.insertPoint().x, a / 2, 1e-9) << "from the left end of [0, 2.45]";
  EXPECT_NEAR(refs[1]->second.insertPoint().x, 2.5 + a / 2, 1e-9) << "a single label from the left end of [2.5, 5]";
  for (const auto& ref : refs) {
    // The level 0.5 is the label's near edge, and the insert point lies half a height further out.
    EXPECT_NEAR(ref->second.insertPoint().y, -(0.5 + half), 1e-9) << "at the level, outwards";
    EXPECT_TRUE(ref->second.hasAnchor());
  }
}

TEST_F(LabelSets, TheSetAuditMovesCoincidentLabelsAndDropsStrayEntries) {
  Labels& labels = r().getLabelsForScale(0.02);
  const std::uint32_t a = t.addRealised(12, AcGePoint2d(0, 0.1), AcGePoint2d(3, 0.1));
  for (int n : {1, 2}) {
    VLT_CROLMAT_PositionLabel l(AcGePoint2d(1, -1), n);
    l.setCarpet(&t.carpet());
    l.addSteelbar(a, 0);
    labels.emplace(n, l);
  }
  VLT_CROLMAT_PositionLabel stray(AcGePoint2d(5, -1), 3);
  // Assigning the entries directly lets them name descriptors 42 and 43, although the single
  // realised bar is 0.
  stray.bars() = {{a, 0}, {42, 0}};
  labels.emplace(3, stray);
  VLT_CROLMAT_PositionLabel lost(AcGePoint2d(6, -1), 4);
  lost.bars() = {{43, 0}};
  labels.emplace(4, lost);
  {
    AcDbAuditInfo report(false);
    EXPECT_EQ(r().auditLabelSet(labels, &report), Acad::eOk);
    // One error for labels 1 and 2 sharing the point (1, -1), one for entry 42 and one for entry
    // 43.
    EXPECT_EQ(report.numErrors(), 3);
    EXPECT_EQ(labels.size(), 4u) << "only reported";
  }
  AcDbAuditInfo fix(true);
  r().auditLabelSet(labels, &fix);
  EXPECT_EQ(fix.numErrors(), 3);
  EXPECT_EQ(fix.numFixes(), 3);
  EXPECT_EQ(numbers(labels), (std::vector<int>{1, 2, 3})) << "a label left without bars goes";
  EXPECT_EQ(labels.find(3)->second.bars(), (Entries{{a, 0}}));
  // The second of the two coincident labels is the one shifted, by 0.1 along x.
  EXPECT_EQ(labels.find(2)->second.insertPoint(), AcGePoint2d(1.1, -1));
}

TEST_F(LabelSets, TheRealisationAuditWantsALabelForEveryBar) {
  entered(1, 1, 4);
  const std::uint32_t b = entered(2, 1, 5);
  r().getLabelsForScale(0.05);
  AcDbAuditInfo clean(true);
  r().audit(&clean);
  EXPECT_EQ(clean.numErrors(), 0);
  // labelSets() gives read access, so the cast is what lets the test break the sets. The position
  // list still has bar b, and the audit finds it by comparing the two.
  for (auto& [scale, labels] : const_cast<VLT_CROLMAT_CarpetRealisation::LabelSets&>(r().labelSets()))
    labels.find(2)->second.removeSteelbar(b, 0);
  AcDbAuditInfo report(false);
  r().audit(&report);
  EXPECT_EQ(report.numErrors(), 2) << "one a set";
  EXPECT_EQ(r().labelSets().size(), 2u);
  AcDbAuditInfo fix(true);
  r().audit(&fix);
  EXPECT_EQ(fix.numFixes(), 2);
  // Fixing doesn't put the missing entry back: it discards the label sets altogether, and first()
  // must not be called after it.
  EXPECT_TRUE(r().labelSets().empty()) << "arranged anew by the application";
}

TEST_F(LabelSets, LabelsAreDrawnUnderMarkerOneAndOfferTheirGripsFirst) {
  entered(1, 1, 4);
  entered(2, 1, 5);
  vlt::display::Display display(&db());
  display.setResolveTraits(false);
  VLT_CROLMAT_PaperSpaceDefinition::Def plan;
  plan.productionPlan = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes;
  EXPECT_FALSE(r().worldDraw(&display.viewportDraw(), false, 0.02, plan, 0.02));
  std::set<Adesk::LongPtr> markers;
  int texts = 0;
  for (const auto& p : display.scene().primitives()) {
    markers.insert(p.traits.marker);
    if (p.hasLabel()) ++texts;
  }
  EXPECT_TRUE(markers.count(1));
  EXPECT_EQ(texts, 4) << "number and bar text of two labels";
  // The labels lie beyond the bars' ends: only the extents with labels reach them.
  AcDbExtents with, without;
  r().getGeomExtents(with, AcGeMatrix3d(), plan, 0.02);
  r().getGeomExtentsWithoutLabels(without, AcGeMatrix3d(), plan, 0.02);
  // The bars start at x = 1, while their labels sit 0.75 further out.
  EXPECT_LT(with.minPoint().x, without.minPoint().x);

  FakeApplication app;
  app.gripAnswer = 1;
  ASSERT_TRUE(r().showGripsForPositionLabels()) << "labels shown in check plans by default";
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  int counter = 0;
  r().getGripPoints(points, modes, ids, AcGeMatrix3d(), 0.02, counter);
  // Two label grips come first, then two end grips for each of the two bars.
  ASSERT_EQ(points.length(), 2 + 4);
  const AcGePoint2d firstLabel = first().begin()->second.insertPoint();
  EXPECT_EQ(points[0], AcGePoint3d(firstLabel.x, firstLabel.y, 0));
  AcDbIntArray moved;
  moved.append(0);
  // The counter is the running grip index. It restarts at 0 as it did for getGripPoints, so that
  // index 0 means the same grip, the first label's, in both calls.
  counter = 0;
  r().moveGripPointsAt(moved, AcGeVector3d(0, -1, 0), AcGeMatrix3d(), 0.02, false, counter);
  EXPECT_EQ(first().begin()->second.insertPoint(), firstLabel + AcGeVector2d(0, -1));
}

// Settings that hide labels in check plans (read when the drawing's settings are made).
struct HiddenInCheck {
  HiddenInCheck() { app.ints[L"DISPLAY/ShowLabelInCheckPlan"] = 0; }
  FakeApplication app;
};

class LabelsHiddenInCheck : public LabelSets {
 protected:
  HiddenInCheck hidden;
};

TEST_F(LabelsHiddenInCheck, CheckPlansShowNoLabelsAndOfferNoLabelGrips) {
  // Guards the rest of the test: had the settings been read before the fake gave its answer,
  // labels would be shown by default.
  ASSERT_FALSE(settings().showLabelInCheck(false));
  entered(1, 1, 4);
  vlt::display::Display display(&db());
  display.setResolveTraits(false);
  VLT_CROLMAT_PaperSpaceDefinition::Def plan;
  plan.checkPlan = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes;
  EXPECT_FALSE(r().worldDraw(&display.viewportDraw(), false, 0.02, plan, 0.02));
  for (const auto& p : display.scene().primitives()) EXPECT_EQ(p.traits.marker, 100) << "the bar alone";
  EXPECT_FALSE(r().showGripsForPositionLabels());
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  int counter = 0;
  // The same answer that brought label grips in the test before, so their absence here comes from
  // the setting.
  hidden.app.gripAnswer = 1;
  r().getGripPoints(points, modes, ids, AcGeMatrix3d(), 0.02, counter);
  EXPECT_EQ(points.length(), 2) << "the bar's ends";
  // Laid automatically, the carpet shows them anyway.
  t.carpet().setAutomaticLaying(true);
  EXPECT_TRUE(r().showGripsForPositionLabels());
}

}  // namespace
}  // namespace vlt::carpet::test
