// The bar changes of the realisation: belt connection, block groups and
// joining as tables, the user's end changes with scripted answers, and
// labels arranged outside the carpet.
#include "carpetparts.h"
#include "fixture.h"

#include "acad/commandline.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "vltcarpet/additionalreinforcement.h"
#include "vltcarpet/basicreinforcement.h"
#include "vltcarpet/carpetdefinition.h"

#include <cmath>
#include <memory>

namespace vlt::carpet::test {
namespace {

// Fixture of a carpet whose belts, area and grid each test sets through carpet(). That call has to
// come first, as t is null until then and r(), pm(), laid() and ends() all go through it.
class BarChanges : public CarpetTest {
 protected:
  // The belts `beltDistance` apart from `firstBelt`, bars 0.05 from a
  // belt at least; a carpet 10 long and 2 across.
  void carpet(double beltDistance = 1.0, double firstBelt = 1.0) {
    {
      // The fake application stands only inside this block. beltDistance() is called for its
      // effect, not its result, so the belt values are asked for while the fake still answers and
      // before the new carpet is built.
      FakeApplication app;
      app.doubles[L"MACHINE_PARAMETERS/BeltDistance"] = beltDistance;
      app.doubles[L"MACHINE_PARAMETERS/OverhangStraps"] = 0.05;
      settings().beltDistance();
    }
    // Replaces the carpet of an earlier call, so a bar index or label reference taken from that
    // one must not be used afterwards.
    t = std::make_unique<TestCarpet>();
    // Assigning a fresh realisation replaces the whole object, which is why the carpet and the
    // grid are set after it. The grid of 0.1 has to agree with the slot height used in laid().
    r() = VLT_CROLMAT_CarpetRealisation(AcGeVector2d(0, 1));
    r().setCarpet(&t->carpet());
    r().setGrid(0.1);
    TestArea area;
    area.setOutline(rectangle(0, 0, 10, 2));
    t->setArea(area);
    VLT_CROLMAT_CarpetDefinition& definition = t->carpet().getDefinition();
    definition.updateParameters(AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(10, 0)), AcGePoint2d(0, 0),
                                AcGeVector2d(1, 0), 0, 10, true);
    // The first belt must be known before the belts are calculated. With the defaults they stand
    // at 1, 2, ..., 9 on the carpet from 0 to 10.
    definition.setStartOfInterconnects(firstBelt);
    definition.calculateInterconnects(AcGeMatrix3d());
  }
  VLT_CROLMAT_CarpetRealisation& r() { return t->realisation(); }
  VLT_CROLMAT_PositionManagement& pm() { return r().getPositionManagement(); }
  // A realised bar of one bar of the layer (the basic one when null), in
  // its slot and entered into the positions.
  std::uint32_t laid(int slot, double x0, double x1, VLT_CROLMAT_Reinforcement* layer = nullptr, double diameter = 12) {
    // The slot number gives the height on the 0.1 grid: slot 3 lies at y = 0.3.
    const double y = slot * 0.1;
    VLT_CROLMAT_Reinforcement& owner = layer != nullptr ? *layer : t->basic();
    t->addBar(owner, AcGePoint2d(x0, y), AcGePoint2d(x1, y), diameter);
    // A new bar is appended, so its index is the last one. It stays good only until a join removes
    // a bar and moves another into the gap.
    const std::uint32_t d = r().numberOfBars() - 1;
    t->putInSlot(d, slot);
    r().reinsertBar(d);
    return d;
  }
  // Gives the lower x first whichever way round the bar was laid, so the expectations need not
  // know its direction.
  std::pair<double, double> ends(std::uint32_t d) {
    AcGePoint2d p1, p2;
    r().getBar(d).pointsRealisation(p1, p2);
    return {std::min(p1.x, p2.x), std::max(p1.x, p2.x)};
  }
  std::unique_ptr<TestCarpet> t;
};

// Each case lays one bar on a fresh carpet. In the fourth, 3.5 to 4.3 crosses only belt 4; belt 3
// is 0.5 from the start and belt 5 is 0.7 from the end, so the start goes to 3 - 0.06 = 2.94.
TEST_F(BarChanges, BarsAreConnectedToTwoBeltsAndKeptClearOfThem) {
  struct Case {
    const char* name;
    double x0, x1;
    bool basic;
    double lo, hi;
  };
  // Belts at 1, 2, ..., 9; m = 0.05 + 0.01.
  const Case cases[] = {
      {"basic start just after a belt: shortened", 3.03, 6.5, true, 3.06, 6.5},
      {"other bar: lengthened across the belt", 3.03, 6.5, false, 2.94, 6.5},
      {"between two belts: both ends past both", 3.2, 3.8, true, 2.94, 4.06},
      {"across one belt: the nearer end", 3.5, 4.3, true, 2.94, 4.3},
      {"held already", 1.5, 4.5, true, 1.5, 4.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    carpet();
    // A null layer makes laid() use the basic one. The first two cases differ in nothing else: the
    // same start 3.03 moves inwards to 3.06 for a basic bar and outwards to 2.94 for the other.
    VLT_CROLMAT_AdditionalReinforcement* layer = c.basic ? nullptr : t->addLayer(0, 12, 0.1);
    const std::uint32_t d = laid(3, c.x0, c.x1, layer);
    r().connectAllBarsToInterconnects();
    const auto [lo, hi] = ends(d);
    EXPECT_NEAR(lo, c.lo, 1e-9);
    EXPECT_NEAR(hi, c.hi, 1e-9);
    EXPECT_EQ(pm().findPositionOfBar(d), 1) << "entered anew";
    EXPECT_TRUE(t->carpet().getDefinition().barConnected(AcGePoint2d(lo, 0), AcGePoint2d(hi, 0)));
  }
}

TEST_F(BarChanges, BlockGroupsTakeOneLength) {
  carpet();
  // Lengths 3, 4 and 5. The group ends up at 3, the length that a shares with the bar laid next.
  const std::uint32_t a = laid(1, 2, 5), b = laid(2, 2, 6), c = laid(3, 2, 7);
  const std::uint32_t same = laid(4, 3, 6);  // already in the reference position
  VLT_CROLMAT_AdditionalReinforcement* layer = t->addLayer(0, 12, 0.1);
  const std::uint32_t other = laid(5, 1, 9, layer);
  // The groups are passed to be changed: the call with true takes the bar of the additional layer
  // out of the set, which the next expectation reads back.
  std::vector<std::set<std::uint32_t>> groups{{a, b, c, same, other}};
  r().blockBarsInternal(true, groups);
  EXPECT_EQ(groups.front(), (std::set<std::uint32_t>{a, b, c, same})) << "only the basic bars stay";
  for (std::uint32_t d : {a, b, c}) EXPECT_NEAR(r().getBar(d).lengthRealisation(), 3.0, 1e-9) << d;
  // From 4 to 3 the bar loses 0.5 at each end, so 2 to 6 becomes 2.5 to 5.5. These values are
  // exact in binary, so plain equality will do.
  EXPECT_EQ(ends(b), std::make_pair(2.5, 5.5)) << "both ends move by half";
  EXPECT_EQ(ends(same), std::make_pair(3.0, 6.0));
  EXPECT_EQ(pm().findPositionOfBar(c), pm().findPositionOfBar(a));
  // The longest of the others; a bar the length would take out of the carpet keeps its ends.
  const std::uint32_t nearEdge = laid(6, 0.5, 3.5, layer);
  // The bar from 1 to 9 sets the length 8. Growing 0.5 to 3.5 by 2.5 at each end would start it at
  // -2, left of the carpet's edge at 0, so it is left alone.
  std::vector<std::set<std::uint32_t>> others{{other, nearEdge}};
  r().blockBarsInternal(false, others);
  EXPECT_EQ(ends(nearEdge), std::make_pair(0.5, 3.5));
}

// Joins two bars of one slot in both index orders. Removing a bar moves the last one into its
// index, so when the kept bar is the last it is found afterwards under the index of the joined
// one.
TEST_F(BarChanges, JoiningKeepsOneBarTheSteelBarsAndTheWeight) {
  struct Case {
    const char* name;
    bool keptIsLast;
  };
  for (const Case& c : {Case{"the joined bar is the last", false}, Case{"the kept bar is the last", true}}) {
    SCOPED_TRACE(c.name);
    carpet();
    FakeApplication app;
    laid(1, 0.5, 1.5);
    const std::uint32_t x = laid(3, 2, 4), y = laid(3, 4.5, 6);
    const std::uint32_t kept = c.keptIsLast ? y : x, joined = c.keptIsLast ? x : y;
    const std::size_t steel = t->basic().numberOfBarsContained();
    // Sets the running weight before the join, so that the later comparison with a full
    // calculation shows whether the join kept it right.
    r().adjustWeight();
    EXPECT_EQ(r().aggregateAnchorageOfBars(kept, joined, true), joined);
    ASSERT_EQ(r().numberOfBars(), 2u);
    const std::uint32_t survivor = c.keptIsLast ? joined : kept;
    EXPECT_EQ(ends(survivor), std::make_pair(2.0, 6.0));
    EXPECT_EQ(r().getBar(survivor).numberOfContainedBars(), 2u);
    for (const auto& bar : r().getBar(survivor).containedBars()) EXPECT_TRUE(t->basic().holds(bar.get()));
    EXPECT_EQ(t->basic().numberOfBarsContained(), steel) << "no steel bar left its layer";
    EXPECT_NEAR(r().carpetWeight(), r().calculateWeight(), 1e-12) << "the weight counted once";
    // 2 to 4 and 4.5 to 6 become 2 to 6, the gap included, so the position is that of length 4.
    EXPECT_EQ(pm().findPositionOfBar(survivor), pm().getPosition(12, 4.0));
    EXPECT_EQ(r().getRawLayout()[3], (std::vector<std::uint32_t>{survivor}));
  }
}

TEST_F(BarChanges, TheUsersNewEndsAskOncePerSeries) {
  carpet();
  const std::uint32_t a = laid(1, 2, 4), b = laid(2, 2, 4), c = laid(3, 2, 4);
  using Request = VLT_CROLMAT_SteelbarRealisation::UserRequest;
  // The answers are passed by reference and carried from call to call. Once outside holds No, the
  // next bar of the series is clipped without a dialog, which is why a single queued answer serves
  // two bars.
  Request first = VLT_CROLMAT_SteelbarRealisation::kNotAsked, third = first, outside = first;
  vlt::host::resetDialogs();
  r().changeBar(a, AcGePoint2d(2, 0.1), AcGePoint2d(5, 0.1), 0.0, first, outside, third);
  EXPECT_TRUE(vlt::host::dialogRecords().empty()) << "inside the carpet: nothing asked";
  EXPECT_EQ(ends(a), std::make_pair(2.0, 5.0));
  EXPECT_EQ(pm().findPositionOfBar(a), pm().getPosition(12, 3.0));
  // Beyond the edge: asked once, No clips both bars of the series.
  vlt::host::queueDialogAnswer(IDNO);
  r().changeBar(b, AcGePoint2d(2, 0.2), AcGePoint2d(11, 0.2), 0.0, first, outside, third);
  r().changeBar(c, AcGePoint2d(2, 0.3), AcGePoint2d(12, 0.3), 0.0, first, outside, third);
  ASSERT_EQ(vlt::host::dialogRecords().size(), 1u);
  EXPECT_EQ(vlt::host::dialogRecords().front().type & MB_DEFBUTTON2, static_cast<unsigned>(MB_DEFBUTTON2));
  EXPECT_EQ(outside, VLT_CROLMAT_SteelbarRealisation::kNo);
  EXPECT_NEAR(ends(b).second, 10.0, 1e-9);
  EXPECT_NEAR(ends(c).second, 10.0, 1e-9);
  // Yes lets the bar reach outside, and the carpet's edges follow.
  vlt::host::resetDialogs();
  vlt::host::queueDialogAnswer(IDYES);
  // A request not yet asked starts a new series; with outside, which still holds No, the queued
  // Yes would not be used.
  Request yes = VLT_CROLMAT_SteelbarRealisation::kNotAsked;
  r().changeBar(c, AcGePoint2d(2, 0.3), AcGePoint2d(11, 0.3), 0.0, first, yes, third);
  EXPECT_NEAR(ends(c).second, 11.0, 1e-9);
  EXPECT_NEAR(t->carpet().getDefinition().rightEdge(), 11.0, 1e-9);
  // A bar moved onto another of its slot is joined with it, and told so.
  const std::uint32_t d = laid(5, 6, 8);
  const std::uint32_t e = laid(5, 2, 4);
  vlt::host::setSetting("LANG", std::string("en"));
  vlt::host::CommandLineCapture capture;
  r().changeBar(e, AcGePoint2d(2, 0.5), AcGePoint2d(6.5, 0.5), 0.0, first, outside, third);
  vlt::host::setSetting("LANG", std::nullopt);
  EXPECT_EQ(capture.text(), L"Bar might have been shorten to calculated length.");
  EXPECT_EQ(r().numberOfBars(), 4u);
  // Five bars become four. The survivor lands on the lower of the two indices whichever bar was
  // kept, hence the minimum; 2 to 6.5 and 6 to 8 overlap and give 2 to 8.
  EXPECT_EQ(ends(std::min(d, e)), std::make_pair(2.0, 8.0));
}

class OutsideLabels : public BarChanges {
 protected:
  // Three evenly laid bars across at y0, y0 + 0.2, y0 + 0.4 from x0 to x1; the label set's only label.
  const VLT_CROLMAT_PositionLabel& arranged(double y0, double x0, double x1) {
    // Rounding keeps a product such as 1.2 * 10 from being cut down to the slot below; the bars
    // then take slots 12, 14 and 16. The returned reference points into the realisation's label
    // sets and is good only until they are rebuilt.
    for (int k = 0; k < 3; ++k) laid(static_cast<int>(std::lround(y0 * 10)) + 2 * k, x0, x1);
    r().arrangePositionLabelsOutside(0.02);
    const auto& labels = r().labelSets().front().second;
    EXPECT_EQ(labels.size(), 1u);
    return labels.begin()->second;
  }
  // Paper lengths divided by the scale 0.02 that arranged() uses: g is 0.025 and e is 0.5. They
  // must change together with that scale.
  static constexpr double g = 0.0005 / 0.02;
  static constexpr double e = 0.01 / 0.02;
};

TEST_F(OutsideLabels, ALabelGoesToTheRowItsBarsLeanTowards) {
  carpet(0.0);  // no belts
  const VLT_CROLMAT_PositionLabel& near = arranged(0.2, 1, 4);
  VLT_CROLMAT_PositionLabel measured = near;
  double half = 0;
  const double a = measured.extents(true, half, 0.02).x;
  // Before the carpet's middle: as far towards the left as the area lets it.
  EXPECT_NEAR(near.insertPoint().x, 1 + a / 2 + g / 2, 1e-9);
  EXPECT_NEAR(near.insertPoint().y, -e - half, 1e-9) << "the near row, before the start";
  carpet(0.0);
  // The bars' middle is x = 7.5 of 10 and y = 1.4 of 2, past the carpet's middle both ways. The
  // first set, around 2.5 and 0.4, lies before it both ways.
  const VLT_CROLMAT_PositionLabel& far = arranged(1.2, 6, 9);
  EXPECT_NEAR(far.insertPoint().x, 9 - a / 2 - g / 2, 1e-9) << "beyond the middle: towards the right";
  EXPECT_NEAR(far.insertPoint().y, 2 + e + half, 1e-9) << "the far row, beyond the end";
}

TEST_F(OutsideLabels, BlockedCandidatesCentreTheLabel) {
  carpet(0.1, 0.0);  // a belt every 0.1: every candidate blocked
  const VLT_CROLMAT_PositionLabel& blocked = arranged(0.2, 1, 4);
  // With no free candidate the label falls back to the middle of the bars, (1 + 4) / 2.
  EXPECT_NEAR(blocked.insertPoint().x, 2.5, 1e-9);
}

TEST_F(OutsideLabels, AShortStretchCentresTheLabelAndAHugeScaleEnds) {
  carpet(0.0);
  const VLT_CROLMAT_PositionLabel& shortOne = arranged(0.2, 1, 1.02);
  EXPECT_NEAR(shortOne.insertPoint().x, 1.01, 1e-9) << "shorter than the label";
  // Returning at all is part of the test. The label reference above may no longer hold after this
  // call and is not used again.
  r().arrangePositionLabelsOutside(1e9);
  EXPECT_EQ(r().labelSets().size(), 2u) << "arranged for its own class, in bounded steps";
}

TEST_F(OutsideLabels, AnOverlapZoneKeepsTheLabelOut) {
  carpet(0.0);
  // The zone has to be set before the labels are arranged. It covers the bars from 1 to 2, where
  // the label would otherwise go, and pushes it to at most 2g = 0.05 beyond 2.
  t->carpet().getDefinition().leftOverlapLength(2.0);
  const VLT_CROLMAT_PositionLabel& moved = arranged(0.2, 1, 4);
  EXPECT_GT(moved.insertPoint().x, 2.0) << "the first candidate beyond the zone";
  EXPECT_LT(moved.insertPoint().x, 2.0 + 2 * g + 1e-9);
}

}  // namespace
}  // namespace vlt::carpet::test
