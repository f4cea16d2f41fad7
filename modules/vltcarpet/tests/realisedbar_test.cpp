// The realised bar: made from steel bars, its record, the diameter chosen
// for the bars joined in it, its anchorage in the carpet area, its edits,
// grips, audit and defect line.
#include "carpetparts.h"
#include "fixture.h"

#include "acad/commandline.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "db/dbaudit.h"
#include "db/gedwgio.h"
#include "vltcarpet/reinforcement.h"

#include <cmath>
#include <limits>

namespace vlt::carpet::test {
namespace {

using Request = VLT_CROLMAT_SteelbarRealisation::UserRequest;

// Gives each test a fresh carpet and short ways to make steel bars and realised bars in it. Steel
// bars belong to a layer, realised bars to the realisation, and the descriptor links the two.
class RealisedBar : public CarpetTest {
 protected:
  // A steel bar of the basic layer, not joined into any realised bar.
  VLT_CRefCountPtr<VLT_CROLMAT_Steelbar> steel(double x0, double x1, double diameter, double y = 0.0) {
    // The two flags say whether point 1 and point 2 are staggered. Tests that need a staggered end
    // build the bar themselves.
    auto* bar = new VLT_CROLMAT_Steelbar(&t.carpet(), AcGePoint2d(x0, y), AcGePoint2d(x1, y), false, false, diameter,
                                         &t.basic());
    t.basic().addBar(bar);
    return VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>(bar);
  }
  // A realised bar of the carpet made from a steel bar; its descriptor.
  std::uint32_t realisedOf(const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>& bar) {
    const std::uint32_t d = t.realisation().appendBar(VLT_CROLMAT_SteelbarRealisation(bar));
    return d;
  }
  // The reference points into the realisation's own storage. Appending a bar may move that storage
  // and deleting one puts another bar in its place, so take the reference after the last append,
  // or call this again for each use.
  VLT_CROLMAT_SteelbarRealisation& bar(std::uint32_t d) {
    return const_cast<VLT_CROLMAT_SteelbarRealisation&>(t.realisation().getBar(d));
  }
  // Counts exact matches only. The loop variable hides the fixture's carpet of the same name,
  // which a static function could not use anyway.
  static int count(const std::vector<std::wstring>& texts, const std::wstring& text) {
    int n = 0;
    for (const auto& t : texts) n += t == text ? 1 : 0;
    return n;
  }

  TestCarpet t;
};

// A negative diameter is the mark of an invalid one: the sign says that no allowed diameter
// fitted, and the magnitude is the calculated need. An empty bar has -1 as its calculated diameter
// and the descriptor with all bits set.
TEST_F(RealisedBar, StartsEmptyOrFromItsSteelBarAndCopiesShareTheSteelBars) {
  const VLT_CROLMAT_SteelbarRealisation empty;
  EXPECT_EQ(empty.descriptor(), 0xFFFFFFFFu);
  EXPECT_EQ(empty.calculatedDiameter(), -1.0);
  EXPECT_TRUE(empty.diameterIsInvalid());
  EXPECT_EQ(empty.numberOfContainedBars(), 0u);
  // A null steel bar is accepted and gives the same state as the default constructor.
  const VLT_CROLMAT_SteelbarRealisation fromNothing{VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>()};
  EXPECT_EQ(fromNothing.descriptor(), 0xFFFFFFFFu);
  EXPECT_EQ(fromNothing.calculatedDiameter(), -1.0);

  auto* staggered = new VLT_CROLMAT_Steelbar(&t.carpet(), AcGePoint2d(1, 0), AcGePoint2d(4, 0), true, false, -12.0,
                                             &t.basic());
  t.basic().addBar(staggered);
  // The descriptor has to be set before the realised bar is made, because the constructor takes it
  // over from the steel bar.
  staggered->descriptor(5);
  const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar> held(staggered);
  const VLT_CROLMAT_SteelbarRealisation made(held);
  EXPECT_EQ(made.descriptor(), 5u);
  EXPECT_TRUE(made.diameterIsInvalid());
  EXPECT_EQ(made.calculatedDiameter(), 12.0);
  EXPECT_TRUE(made.point1IsStaggered());
  EXPECT_FALSE(made.point2IsStaggered());
  AcGePoint2d p1, p2;
  made.pointsPure(p1, p2);
  EXPECT_EQ(p1, AcGePoint2d(1, 0));
  EXPECT_EQ(p2, AcGePoint2d(4, 0));

  VLT_CROLMAT_SteelbarRealisation copy(made);
  ASSERT_EQ(copy.numberOfContainedBars(), 1u);
  EXPECT_EQ(copy.containedBars().front().get(), staggered) << "copies share the steel bars";
  // Only the copy and the shared steel bar change. The first realised bar keeps its own 5, so it
  // now disagrees with the steel bar it holds, which says 9.
  copy.descriptor(9);
  EXPECT_EQ(staggered->descriptor(), 9u) << "the descriptor is written into every joined bar";
  EXPECT_EQ(made.descriptor(), 5u);
}

TEST_F(RealisedBar, RecordsOfVersions0And50InBothForms) {
  // All four x values differ (0.25, 0.5, 6.0, 6.5), so a reader that mixes up realised and pure
  // points, or the two ends, cannot pass.
  VLT_CROLMAT_SteelbarRealisation written(-14.0, AcGePoint2d(0.5, 1.25), AcGePoint2d(6.0, 1.25));
  // Too large for a signed 16-bit number, so a descriptor narrowed on the way through the record
  // would come back changed.
  written.descriptor(40000);
  written.setPointsRealisation(AcGePoint2d(0.25, 1.25), AcGePoint2d(6.5, 1.25));
  const int v = VLT_CROLMAT_Carpet::versionNumber();
  // The same expectations serve every form; the form's name in the message tells which reading
  // failed.
  const auto check = [](const VLT_CROLMAT_SteelbarRealisation& read, double calculated, const char* form) {
    AcGePoint2d r1, r2, q1, q2;
    read.pointsRealisation(r1, r2);
    read.pointsPure(q1, q2);
    EXPECT_EQ(read.descriptor(), 40000u) << form;
    EXPECT_EQ(r1, AcGePoint2d(0.25, 1.25)) << form;
    EXPECT_EQ(r2, AcGePoint2d(6.5, 1.25)) << form;
    EXPECT_EQ(q1, AcGePoint2d(0.5, 1.25)) << form;
    EXPECT_EQ(q2, AcGePoint2d(6.0, 1.25)) << form;
    EXPECT_TRUE(read.diameterIsInvalid()) << form;
    EXPECT_EQ(read.calculatedDiameter(), calculated) << form;
    EXPECT_EQ(read.numberOfContainedBars(), 0u) << form;
  };
  {
    vlt::host::BinaryDwgFiler record = dwgOfPart(written);
    VLT_CROLMAT_SteelbarRealisation read;
    EXPECT_EQ(read.dwgInFields(&record, v), Acad::eOk);
    check(read, 14.0, "binary 50");
    const std::vector<vlt::host::DxfItem> items = dxfOfPart(written);
    vlt::host::MemoryDxfFiler dxf(AcDb::kFileFiler, nullptr);
    dxf.setItems(items);
    VLT_CROLMAT_SteelbarRealisation readDxf;
    EXPECT_EQ(readDxf.dxfInFields(&dxf, v), Acad::eOk);
    check(readDxf, 14.0, "DXF 50");
  }
  {
    // Version 0: no calculated diameter; the magnitude of the stored one.
    vlt::host::BinaryDwgFiler old;
    // The field order of this record is descriptor, realised points, diameter, pure points. The
    // filer does not name its fields, so each write must stay in its place.
    old.writeUInt32(40000);
    AcGeDwgIO::outFields(&old, AcGePoint2d(0.25, 1.25));
    AcGeDwgIO::outFields(&old, AcGePoint2d(6.5, 1.25));
    // The sign alone carries the invalid state here, and the reader has to derive both facts from
    // it: the diameter is invalid and the calculated one is 14.
    old.writeDouble(-14.0);
    AcGeDwgIO::outFields(&old, AcGePoint2d(0.5, 1.25));
    AcGeDwgIO::outFields(&old, AcGePoint2d(6.0, 1.25));
    // A second filer is made over the written bytes so that reading starts at the beginning.
    vlt::host::BinaryDwgFiler record(old.data(), old.references());
    VLT_CROLMAT_SteelbarRealisation read;
    EXPECT_EQ(read.dwgInFields(&record, 0), Acad::eOk);
    check(read, 14.0, "binary 0");
    std::vector<vlt::host::DxfItem> items = dxfOfPart(written);
    ASSERT_GT(items.size(), 4u);
    // The calculated diameter (the second real) taken out.
    int reals = 0;
    for (auto it = items.begin(); it != items.end(); ++it) {
      // The counter goes up only for items of code 140, because the code is tested first. The
      // first real is the diameter itself and stays.
      if (it->code == 140 && ++reals == 2) {
        items.erase(it);
        // Erasing invalidates the iterator, so the loop must end here.
        break;
      }
    }
    vlt::host::MemoryDxfFiler dxf(AcDb::kFileFiler, nullptr);
    dxf.setItems(items);
    VLT_CROLMAT_SteelbarRealisation readDxf;
    EXPECT_EQ(readDxf.dxfInFields(&dxf, 0), Acad::eOk);
    check(readDxf, 14.0, "DXF 0");
  }
  {
    // A record that ends early: the failure is the reader's answer.
    vlt::host::BinaryDwgFiler shortRecord;
    // Only the descriptor is there; the reader runs out of data at the first realised point.
    shortRecord.writeUInt32(3);
    vlt::host::BinaryDwgFiler record(shortRecord.data(), shortRecord.references());
    VLT_CROLMAT_SteelbarRealisation read;
    EXPECT_NE(read.dwgInFields(&record, v), Acad::eOk);
  }
}

// The need is the diameter of one bar with the steel area of all bars that overlap: the root of
// the sum of the squared diameters. Two 10s need sqrt(100 + 100) = 14.14, so 14 is too small and
// 16 is chosen.
TEST_F(RealisedBar, ChoosesTheSmallestAllowedDiameterForTheSteelAreaJoined) {
  FakeApplication app;
  struct Case {
    const char* name;
    std::vector<double> allowed;
    std::vector<std::pair<double, double>> extents;  // each a 10 mm bar unless the diameter says otherwise
    // Runs parallel to the extents: entry i is the diameter of the bar with extent i.
    std::vector<double> diameters;
    // Negative when no allowed diameter fits; the magnitude is then the calculated need.
    double chosen;
    bool found;
  };
  // One case allows this value less 1e-11. That is a hair below the need and must still be
  // accepted, otherwise rounding in the root would push the choice up to 16.
  const double need2 = std::sqrt(200.0);
  const Case cases[] = {
      {"one bar of 12", {8, 10, 12, 14}, {{0, 5}}, {12}, 12.0, true},
      {"no allowed diameter large enough", {8, 10}, {{0, 5}}, {12}, -12.0, false},
      {"two overlapping 10s", {8, 10, 12, 14, 16}, {{0, 5}, {3, 8}}, {10, 10}, 16.0, true},
      {"an overlap below 0.01", {8, 10, 12, 14, 16}, {{0, 5}, {4.995, 8}}, {10, 10}, 10.0, true},
      {"a need just above an allowed diameter", {8, need2 - 1e-11, 16}, {{0, 5}, {3, 8}}, {10, 10}, need2 - 1e-11,
       true},
      {"an empty allowed list", {}, {{0, 5}}, {12}, -12.0, false},
  };
  for (const Case& c : cases) {
    VLT_CROLMAT_Carpet::DiameterList list;
    for (double d : c.allowed) list.emplace_back(d, true);
    t.carpet().setDiameterLists(list, list);
    // The dialog records outlive a case, so they are cleared to let the message be counted for
    // this one alone.
    vlt::host::resetDialogs();
    // Each case fills its own realised bar. The steel bars of earlier cases stay in the layer but
    // are not joined into it.
    const std::uint32_t d = t.realisation().appendBar(VLT_CROLMAT_SteelbarRealisation());
    bool shown = false;
    bool found = true;
    for (std::size_t i = 0; i < c.extents.size(); ++i) {
      // The answer is overwritten each time, so the one compared is that of the last bar, when the
      // whole need is known.
      found = bar(d).addBar(steel(c.extents[i].first, c.extents[i].second, c.diameters[i]), shown);
    }
    // Folds both outcomes into one number, with an invalid diameter as its negative need, to match
    // the sign used in the table.
    EXPECT_NEAR(bar(d).diameterIsInvalid() ? -bar(d).calculatedDiameter() : bar(d).diameter(), c.chosen, 1e-12)
        << c.name;
    EXPECT_EQ(found, c.found) << c.name;
    if (c.allowed.empty()) {
      EXPECT_EQ(bar(d).diameter(), 12.0) << "no allowed list: the magnitude";
    }
    EXPECT_EQ(count(messageTexts(), L"application text 1061"), c.found ? 0 : 1) << c.name;
    // The message once per flag.
    if (!c.found) {
      // The flag is still set from the loop above, so this further failure must stay silent.
      bar(d).addBar(steel(1, 2, c.diameters.front()), shown);
      EXPECT_EQ(count(messageTexts(), L"application text 1061"), 1) << c.name;
    }
  }
}

TEST_F(RealisedBar, WithoutTheApplicationTheNeedStaysUnroundedAndCappedBarsLimitIt) {
  // Bars are held by value: their references taken once all are appended.
  const std::uint32_t d1 = t.realisation().appendBar(VLT_CROLMAT_SteelbarRealisation());
  const std::uint32_t d2 = t.realisation().appendBar(VLT_CROLMAT_SteelbarRealisation());
  const std::uint32_t d3 = t.realisation().appendBar(VLT_CROLMAT_SteelbarRealisation());
  VLT_CROLMAT_SteelbarRealisation& joined = bar(d1);
  VLT_CROLMAT_SteelbarRealisation& capped = bar(d2);
  VLT_CROLMAT_SteelbarRealisation& tooBig = bar(d3);
  bool shown = false;
  EXPECT_TRUE(joined.addBar(steel(0, 5, 10), shown));
  EXPECT_TRUE(joined.addBar(steel(3, 8, 10), shown));
  EXPECT_NEAR(joined.diameter(), std::sqrt(200.0), 1e-9);
  AcGePoint2d p1, p2;
  joined.pointsPure(p1, p2);
  EXPECT_EQ(p1, AcGePoint2d(0, 0));
  EXPECT_EQ(p2, AcGePoint2d(8, 0)) << "the pure bar grew to the joined bar";
  // Both steel bars belong to the basic layer, which is counted once per bar, not once per layer.
  EXPECT_EQ(joined.owners().size(), 2u);
  EXPECT_EQ(joined.owners().front(), &t.basic());
  {
    // A plain bar beyond the end: the weight of the longer bar (its
    // diameter chosen anew) less the bar's own.
    FakeApplication weights;
    bool found = false;
    // With the probe the bar runs from 0 to 10 and its need of 14.14 is rounded up to 16. From
    // that weight goes the weight of the present bar, 14.14 thick and 8 long.
    EXPECT_NEAR(joined.weightOverlappingWith(steel(8, 10, 10), found),
                VLT_CROLMAT_SteelbarRealisation::weight(16.0, 10.0) -
                    VLT_CROLMAT_SteelbarRealisation::weight(std::sqrt(200.0), 8.0),
                1e-9);
    EXPECT_TRUE(found);
    EXPECT_EQ(joined.numberOfContainedBars(), 2u) << "only a copy took the bar";
  }

  // A capped bar of 10 with a need of 14.14: 10; with no allowed diameter large enough: -10.
  FakeApplication app;
  auto first = steel(0, 5, 10);
  // The cap must be set before the bar is added, because the diameter is chosen during addBar.
  first->setCapped(true);
  capped.addBar(first, shown);
  capped.addBar(steel(3, 8, 10), shown);
  EXPECT_EQ(capped.diameter(), 10.0);
  // The largest allowed diameter is 12, below the need of 14.14. The lists are replaced only now,
  // after the previous bar has settled on 10.
  VLT_CROLMAT_Carpet::DiameterList small{{8.0, true}, {10.0, true}, {12.0, true}};
  t.carpet().setDiameterLists(small, small);
  auto cappedAgain = steel(0, 5, 10);
  cappedAgain->setCapped(true);
  tooBig.addBar(cappedAgain, shown);
  tooBig.addBar(steel(3, 8, 10), shown);
  EXPECT_TRUE(tooBig.diameterIsInvalid());
  // The calculated diameter is the cap of 10, not the uncapped need of 14.14.
  EXPECT_EQ(tooBig.calculatedDiameter(), 10.0);
  EXPECT_EQ(tooBig.diameter(), 12.0) << "an invalid diameter answers the last allowed one";

  // Weighing a join with a capped bar: ten times the bar's own weight, the flag untouched.
  bool flag = false;
  auto cappedProbe = steel(0, 2, 10);
  cappedProbe->setCapped(true);
  // The tenfold weight makes such a join look expensive to a caller that compares weights. The
  // flag stays false, unlike in the weighing above.
  EXPECT_NEAR(joined.weightOverlappingWith(cappedProbe, flag), 10.0 * joined.weight(true), 1e-12);
  EXPECT_FALSE(flag);
}

// The anchorage length is 0.5 and the bars lie at y = 0, so they cross the outline at 0 and 10 and
// the hole at 4 and 5. Every expected end below follows from these numbers.
TEST_F(RealisedBar, AnchorageIsCutToTheAreaAndItsHolesAndStaggeredEndsKeepTheirs) {
  FakeApplication app;
  app.lengthAnswer = 0.5;
  TestArea area;
  area.setOutline(rectangle(0, -1, 10, 1));
  area.addHole(rectangle(4, -0.5, 5, 0.5));
  t.setArea(area);
  t.realisation().setRawLayout({{}});
  t.realisation().setGrid(0.1);

  // Left of the hole: anchorage at the left end cut at the edge, at the
  // right end cut at the hole.
  auto left = steel(0.2, 3.8, 10);
  VLT_CROLMAT_SteelbarRealisation& a = bar(realisedOf(left));
  // Unbounded, the bar would reach from -0.3 to 4.3. The realised ends are cut to 0 and 4, while
  // the pure ends stay at 0.2 and 3.8 because they lie within the area.
  EXPECT_EQ(a.calculateAnchorage(true), -1);
  AcGePoint2d r1, r2, q1, q2;
  a.pointsRealisation(r1, r2);
  a.pointsPure(q1, q2);
  EXPECT_NEAR(r1.x, 0.0, 1e-9);
  EXPECT_NEAR(r2.x, 4.0, 1e-9);
  EXPECT_NEAR(q1.x, 0.2, 1e-9);
  EXPECT_NEAR(q2.x, 3.8, 1e-9);

  // Reaching beyond the last crossing: cut back at both its pure and its realised end.
  VLT_CROLMAT_SteelbarRealisation& b = bar(realisedOf(steel(6, 12, 10)));
  b.calculateAnchorage(true);
  b.pointsRealisation(r1, r2);
  b.pointsPure(q1, q2);
  // The left end gets its full anchorage, 6 - 0.5, which stops short of the hole's edge at 5.
  EXPECT_NEAR(r1.x, 5.5, 1e-9);
  EXPECT_NEAR(r2.x, 10.0, 1e-9);
  EXPECT_NEAR(q2.x, 10.0, 1e-9);

  // Staggered at both ends: no anchorage.
  auto* both = new VLT_CROLMAT_Steelbar(&t.carpet(), AcGePoint2d(6, 0), AcGePoint2d(8, 0), true, true, 10,
                                        &t.basic());
  t.basic().addBar(both);
  VLT_CROLMAT_SteelbarRealisation& c = bar(realisedOf(VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>(both)));
  c.calculateAnchorage(true);
  c.pointsRealisation(r1, r2);
  EXPECT_NEAR(r1.x, 6.0, 1e-9);
  EXPECT_NEAR(r2.x, 8.0, 1e-9);

  // Outside the area, and wholly within the hole.
  EXPECT_EQ(bar(realisedOf(steel(12, 14, 10))).calculateAnchorage(true), -2);
  EXPECT_EQ(bar(realisedOf(steel(4.2, 4.8, 10))).calculateAnchorage(true), -2);
}

// Realised and pure points are kept apart but in the same direction. Each edit starts from the
// state the one before left, so the order of the steps matters.
TEST_F(RealisedBar, PointEditsKeepTheEndsPaired) {
  VLT_CROLMAT_SteelbarRealisation& b = bar(t.addRealised(10, AcGePoint2d(1, 0), AcGePoint2d(5, 0)));
  AcGePoint2d r1, r2, q1, q2;
  // Given in reverse: pure point 1 is at x = 1, so the end at 0 becomes realised point 1.
  b.setPointsRealisation(AcGePoint2d(6, 0), AcGePoint2d(0, 0));
  b.pointsRealisation(r1, r2);
  EXPECT_EQ(r1, AcGePoint2d(0, 0)) << "point 1 stays at the end of pure point 1";
  EXPECT_EQ(r2, AcGePoint2d(6, 0));

  // Lengths are changed about the middle. The bar from 0 to 6 has its middle at 3, so a length of
  // 4 gives 1 to 5.
  b.setLengthRealisation(4.0);
  b.pointsRealisation(r1, r2);
  b.pointsPure(q1, q2);
  EXPECT_EQ(r1, AcGePoint2d(1, 0));
  EXPECT_EQ(r2, AcGePoint2d(5, 0));
  EXPECT_EQ(q1, r1) << "a shorter bar: the pure ends at the new ends";
  b.setLengthRealisation(6.0);
  b.pointsPure(q1, q2);
  EXPECT_EQ(q1, AcGePoint2d(1, 0)) << "a longer one keeps them";
  // The pure bar from 1 to 5 shrinks about its middle at 3 to 2 and 4.
  b.setLengthPure(2.0);
  b.pointsPure(q1, q2);
  EXPECT_EQ(q1, AcGePoint2d(2, 0));
  EXPECT_EQ(q2, AcGePoint2d(4, 0));

  // Two equal points have no direction. The segment is therefore given a tiny length, 0.001 in
  // each coordinate, although the bar's own length stays 0.
  b.setPointsRealisation(AcGePoint2d(3, 0), AcGePoint2d(3, 0));
  EXPECT_NEAR(b.realisationAsSegment().length(), 0.001 * std::sqrt(2.0), 1e-12);
  EXPECT_EQ(b.lengthRealisation(), 0.0);

  // Mirrors by changing the sign of x, so the pure end at 2 goes to -2.
  b.mirrorXDirections();
  b.pointsPure(q1, q2);
  EXPECT_EQ(q1, AcGePoint2d(-2, 0));
}

// Slot i of the layout lies at i times the grid, so the slots used here are at 0.1 and 0.2.
TEST_F(RealisedBar, SlotsSegmentsAndJoins) {
  t.realisation().setGrid(0.1);
  // This bar is 0.0009 off its slot and counts as on it; the next is 0.0011 off and does not. The
  // two values enclose the tolerance.
  const std::uint32_t on = t.addRealised(10, AcGePoint2d(0, 0.2009), AcGePoint2d(3, 0.2009));
  const std::uint32_t off = t.addRealised(10, AcGePoint2d(0, 0.1011), AcGePoint2d(3, 0.1011));
  t.realisation().setRawLayout({{}, {off}, {on}});
  EXPECT_TRUE(bar(on).isOnSlot());
  EXPECT_FALSE(bar(off).isOnSlot());
  bar(off).moveBarToSlot();
  EXPECT_TRUE(bar(off).isOnSlot());

  // Two segmented bars joined count as one segment.
  const std::uint32_t two = t.realisation().appendBar(VLT_CROLMAT_SteelbarRealisation());
  t.addBar(t.basic(), AcGePoint2d(0, 0), AcGePoint2d(30, 0), 12, static_cast<int>(two), true);
  EXPECT_TRUE(bar(two).isSegmented());
  t.addBar(t.basic(), AcGePoint2d(0, 0), AcGePoint2d(30, 0), 12, static_cast<int>(two), true);
  EXPECT_FALSE(bar(two).isSegmented());
  EXPECT_EQ(bar(two).segments(), 1u);

  // Joining: the extent of both, the larger diameter, the other's bars.
  const std::uint32_t left = t.addRealised(10, AcGePoint2d(0, 1), AcGePoint2d(3, 1));
  t.addBar(t.basic(), AcGePoint2d(0, 1), AcGePoint2d(3, 1), 10, static_cast<int>(left));
  // Runs from right to left and carries an invalid diameter, so the join has to cope with both the
  // reversed direction and the sign.
  const std::uint32_t right = t.addRealised(-12, AcGePoint2d(5, 1), AcGePoint2d(2, 1));
  VLT_CROLMAT_Steelbar* r = t.addBar(t.basic(), AcGePoint2d(5, 1), AcGePoint2d(2, 1), 12, static_cast<int>(right));
  // The bars 0 to 3 and 5 to 2 overlap and give 0 to 5, in the direction of the bar that takes the
  // other in.
  bar(left).joinBar(bar(right));
  AcGePoint2d p1, p2;
  bar(left).pointsRealisation(p1, p2);
  EXPECT_EQ(p1, AcGePoint2d(0, 1));
  EXPECT_EQ(p2, AcGePoint2d(5, 1));
  EXPECT_EQ(bar(left).diameter(), 12.0);
  EXPECT_EQ(bar(left).numberOfContainedBars(), 2u);
  // The steel bar must follow to the bar that took it, or its descriptor would still name the
  // right one.
  EXPECT_EQ(r->descriptor(), left);
}

// Both request variables are passed by reference from bar to bar. The first bar that needs an
// answer asks and stores it, and the later ones reuse it, so one stretch of many bars shows one
// dialog.
TEST_F(RealisedBar, UserEditsAskOncePerStretch) {
  const std::uint32_t first = t.addRealised(10, AcGePoint2d(0, 0), AcGePoint2d(5, 0));
  const std::uint32_t second = t.addRealised(10, AcGePoint2d(0, 0.1), AcGePoint2d(5, 0.1));
  VLT_CROLMAT_SteelbarRealisation& a = bar(first);
  VLT_CROLMAT_SteelbarRealisation& b = bar(second);
  Request shorten = VLT_CROLMAT_SteelbarRealisation::kNotAsked;
  Request warned = VLT_CROLMAT_SteelbarRealisation::kNotAsked;
  // A single answer is queued, enough for both bars because the second finds the first one's No in
  // the variable.
  vlt::host::queueDialogAnswer(IDNO);
  a.setPointsRealisationOnUserRequest(AcGePoint2d(1, 0), AcGePoint2d(5, 0), shorten, warned);
  b.setPointsRealisationOnUserRequest(AcGePoint2d(1, 0.1), AcGePoint2d(5, 0.1), shorten, warned);
  EXPECT_EQ(vlt::host::dialogRecords().size(), 1u) << "question 1064 once";
  EXPECT_EQ(shorten, VLT_CROLMAT_SteelbarRealisation::kNo);
  AcGePoint2d p1, p2;
  a.pointsRealisation(p1, p2);
  EXPECT_EQ(p1, AcGePoint2d(0, 0)) << "No leaves the bars";
  b.pointsRealisation(p1, p2);
  EXPECT_EQ(p1, AcGePoint2d(0, 0.1));

  // Yes: the shortened end becomes the pure end too.
  shorten = VLT_CROLMAT_SteelbarRealisation::kYes;
  a.setPointsRealisationOnUserRequest(AcGePoint2d(1, 0), AcGePoint2d(5, 0), shorten, warned);
  a.pointsPure(p1, p2);
  EXPECT_EQ(p1, AcGePoint2d(1, 0));

  // Lengthening asks nothing; points across the bars warn once.
  vlt::host::resetDialogs();
  a.setPointsRealisationOnUserRequest(AcGePoint2d(0, 0), AcGePoint2d(6, 0), shorten, warned);
  EXPECT_TRUE(vlt::host::dialogRecords().empty());
  // These points slope away from the bar's direction. The warning has its own variable, which the
  // first bar sets and the second finds set.
  a.setPointsRealisationOnUserRequest(AcGePoint2d(0, 0), AcGePoint2d(6, 1), shorten, warned);
  b.setPointsRealisationOnUserRequest(AcGePoint2d(0, 0), AcGePoint2d(6, 1), shorten, warned);
  ASSERT_EQ(vlt::host::dialogRecords().size(), 1u);
  EXPECT_EQ(vlt::host::dialogRecords().front().text,
            std::wstring(L"Carpet is not correct. Please call the \"audit\"-command."));
}

// Each bar owns two grips, one per end, numbered by a running counter that is handed on from bar
// to bar.
TEST_F(RealisedBar, GripsCountAndMoveAlongTheBar) {
  VLT_CROLMAT_SteelbarRealisation& b = bar(t.addRealised(10, AcGePoint2d(0, 0), AcGePoint2d(5, 0)));
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  int counter = 0;
  b.getGripPoints(points, modes, ids, AcGeMatrix3d(), 1.0, counter);
  EXPECT_EQ(counter, 0) << "without the application no grips";
  {
    FakeApplication app;
    app.gripAnswer = 1;
    b.getGripPoints(points, modes, ids, AcGeMatrix3d(), 1.0, counter);
    EXPECT_EQ(counter, 2);
    ASSERT_EQ(points.length(), 2);
    EXPECT_EQ(points[1], AcGePoint3d(5, 0, 0));
    // The points are appended to the same array and the counter runs on, so this bar's second end
    // is now point 3. It is moved by the matrix, hence z = 1.
    b.getStretchPoints(points, AcGeMatrix3d::translation(AcGeVector3d(0, 0, 1)), 1.0, counter);
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(points[3], AcGePoint3d(5, 0, 1));
  }
  // Grips 10 and 11 are this bar's: an offset across the bars moves nothing
  // but marks the carpet as changed by hand; along the bar it moves the end.
  AcDbIntArray moved;
  moved.append(10);
  moved.append(11);
  // The base is the number of this bar's first grip. The call moves it on by two for the next bar,
  // whether or not a grip was moved.
  int base = 10;
  b.moveGripPointsAt(moved, AcGeVector3d(0, 2, 0), AcGeMatrix3d(), 1.0, false, base);
  EXPECT_EQ(base, 12);
  AcGePoint2d p1, p2;
  b.pointsRealisation(p1, p2);
  EXPECT_EQ(p1, AcGePoint2d(0, 0));
  EXPECT_EQ(p2, AcGePoint2d(5, 0));
  EXPECT_TRUE(t.carpet().hasManualChanges());
  AcDbIntArray second;
  second.append(11);
  // Set back because the call above advanced it; with 12 the grip 11 would no longer be this
  // bar's.
  base = 10;
  // Only the part of the offset along the bar counts: (1, 1) moves the right end from 5 to 6 and
  // leaves y at 0. Grip 10 is not in the list, so the left end stays.
  b.moveGripPointsAt(second, AcGeVector3d(1, 1, 0), AcGeMatrix3d(), 1.0, false, base);
  b.pointsRealisation(p1, p2);
  EXPECT_NEAR(p2.x, 6.0, 1e-12);
  EXPECT_NEAR(p2.y, 0.0, 1e-12);
  EXPECT_EQ(p1, AcGePoint2d(0, 0));
}

TEST_F(RealisedBar, AuditReportsAndRepairsAndStopsWithADeletedBar) {
  t.realisation().setGrid(0.1);
  const std::uint32_t broken = t.realisation().appendBar(VLT_CROLMAT_SteelbarRealisation());
  t.addBar(t.basic(), AcGePoint2d(0, 0), AcGePoint2d(5, 0), 10, static_cast<int>(broken));
  const std::uint32_t kept = t.realisation().appendBar(VLT_CROLMAT_SteelbarRealisation());
  t.addBar(t.basic(), AcGePoint2d(0, 0.1), AcGePoint2d(5, 0.1), 10, static_cast<int>(kept));
  // An infinite length makes the end points useless for the later checks as well, which is why one
  // cause gives two errors when nothing is repaired.
  bar(broken).setLengthPure(std::numeric_limits<double>::infinity());
  t.realisation().setRawLayout({{broken}, {kept}});
  {
    // Reported only: the later checks run on (the direction is no number either).
    AcDbAuditInfo report(false);
    bar(broken).audit(&report);
    EXPECT_EQ(report.numErrors(), 2);
  }
  const std::size_t layerBars = t.basic().containedBars().size();
  // Repaired: the bar is deleted and its audit ends there.
  AcDbAuditInfo fix(true);
  // The audit deletes the very bar it runs on, so it has to stop at once, and the error it would
  // have found next is not counted. The descriptor now belongs to another bar.
  EXPECT_EQ(bar(broken).audit(&fix), Acad::eOk);
  EXPECT_EQ(fix.numErrors(), 1);
  EXPECT_EQ(fix.numFixes(), 1);
  EXPECT_EQ(t.realisation().numberOfBars(), 1u) << "the bar is gone, the last one took its place";
  EXPECT_EQ(t.basic().containedBars().size(), layerBars - 1) << "its steel bar left the layer";
  // The kept bar moved from the last place to 0, and its entry in slot 1 was renumbered with it.
  // The descriptor saved before the repair no longer names it.
  EXPECT_EQ(t.realisation().getRawLayout()[1], std::vector<std::uint32_t>{0});

  // Across the bars: moved back onto its slot.
  const std::uint32_t across = t.addRealised(10, AcGePoint2d(0, 0.2), AcGePoint2d(5, 0.2));
  t.addBar(t.basic(), AcGePoint2d(0, 0.2), AcGePoint2d(5, 0.2), 10, static_cast<int>(across));
  // Tilts the bar by lifting one end to 0.4. Its slot, number 2 at a grid of 0.1, puts both ends
  // back at 0.2.
  bar(across).setPointsRealisation(AcGePoint2d(0, 0.2), AcGePoint2d(5, 0.4));
  t.realisation().setRawLayout({{}, {0}, {across}});
  AcDbAuditInfo again(true);
  bar(across).audit(&again);
  EXPECT_EQ(again.numErrors(), 1);
  AcGePoint2d p1, p2;
  bar(across).pointsRealisation(p1, p2);
  EXPECT_NEAR(p2.y, 0.2, 1e-12);

  // The same steel bar joined twice, and one naming another bar: reported, not repaired.
  VLT_CROLMAT_Steelbar* twice = const_cast<VLT_CROLMAT_Steelbar*>(bar(across).containedBars().front().get());
  // Joins the same steel bar a second time, so two pointers lead to one object.
  bar(across).reconnect(VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>(twice));
  AcDbAuditInfo duplicates(true);
  bar(across).audit(&duplicates);
  EXPECT_EQ(duplicates.numErrors(), 1) << "one for the later duplicate";
  // Both pointers see this change, as they share the bar: two errors for the foreign descriptor
  // and one for the duplicate make three.
  twice->descriptor(7);
  AcDbAuditInfo foreign(true);
  bar(across).audit(&foreign);
  EXPECT_EQ(foreign.numErrors(), 3) << "each pointer naming another bar, and the duplicate";
  EXPECT_EQ(foreign.numFixes(), 0);
  EXPECT_EQ(bar(across).numberOfContainedBars(), 2u);
}

// Checks the whole line, from the unit conversion to the wording in each language. Diameters go
// from millimetres to centimetres (12 to 1.2), lengths from metres (4.5 to 450.0).
TEST_F(RealisedBar, DefectLineInBothLanguagesAndTheDiameterUnit) {
  {
    // The settings take their units from the application's settings file.
    FakeApplication app;
    for (const wchar_t* section : {L"UNITS_DEFAULT", L"UNITS_M"}) {
      app.strings[std::wstring(section) + L"/Linear"] = L"cm";
      app.strings[std::wstring(section) + L"/Diameter"] = L"cm";
    }
    settings().inputUnitForLengths();
  }
  t.carpet().setAutomaticLaying(true);
  const std::uint32_t plain = t.addRealised(12.0, AcGePoint2d(0, 0), AcGePoint2d(4.5, 0));
  // The negative diameter makes the line give the needed 2.5 cm beside the diameter that
  // diameter() answers, 1.6 cm.
  const std::uint32_t tooBig = t.addRealised(-25.0, AcGePoint2d(0, 0.1), AcGePoint2d(4.5, 0.1));
  // Both references are taken only after the second append, which could have moved the first bar.
  const VLT_CROLMAT_SteelbarRealisation& b = bar(plain);
  const VLT_CROLMAT_SteelbarRealisation& invalid = bar(tooBig);
  struct Case {
    const char* language;
    const VLT_CROLMAT_SteelbarRealisation* bar;
    std::wstring line;
  };
  // Diameters in the diameter unit (millimetres would print them unchanged).
  const Case cases[] = {
      {"en", &b, L"\nDiameter = 1.2 cm; length = 450.0 cm Bar is O.K."},
      {"de", &b, L"\nDurchmesser = 1.2 cm; Länge = 450.0 cm Stab ist in Ordnung"},
      {"en", &invalid, L"\nDiameter = 1.6 cm; length = 450.0 cm Needed diameter was calculated as: 2.5 cm"},
  };
  for (const Case& c : cases) {
    vlt::host::setSetting("LANG", std::string(c.language));
    // A new capture for each case, so that the text compared holds one line only.
    vlt::host::CommandLineCapture capture;
    c.bar->describeDefect();
    EXPECT_EQ(capture.text(), c.line) << c.language;
  }
  // The setting outlives the test, so it is removed to keep the language from reaching the tests
  // that run later.
  vlt::host::setSetting("LANG", std::nullopt);
}

}  // namespace
}  // namespace vlt::carpet::test
