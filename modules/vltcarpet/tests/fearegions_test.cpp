// The carpet's own FE export on a recording sink: the whole pass in its
// order, the region of a group of bars (merging, simplification, notches,
// stretching to a four-cornered area), broken layers, single bars, and the
// export kept in memory with its values at points.
#include "carpetparts.h"
#include "fixture.h"
#include "vltcarpet/feaadbexport.h"

#include <cmath>

namespace vlt::carpet::test {
namespace {

using Points = std::vector<AcGePoint2d>;
using Kind = VLT_CROLMAT_Carpet::ExportType;

// Sends groups of bars through the carpet's export and reads the result from the sink. The sink
// keeps its calls until it is cleared, so a test that runs several cases clears it before each
// one.
class FeaRegions : public CarpetTest {
 protected:
  void SetUp() override {
    CarpetTest::SetUp();
    area.setOutline(rectangle(0, 0, 10, 10));
    sub = area.addSubArea(rectangle(0, 0, 5, 5));
    t.setArea(area);
    // The anchorage length the fake application answers with; it comes back as the anchorage of
    // the recorded calls.
    app.lengthAnswer = 0.5;
  }
  // Realised bars of 12 mm from (x0, y) to (x1, y), without owners.
  std::vector<const VLT_CROLMAT_SteelbarRealisation*> bars(
      const std::vector<std::tuple<double, double, double>>& rows) {
    // The bars are all appended before the first address is taken, so no pointer is collected
    // while the realisation is still growing.
    std::vector<std::uint32_t> made;
    for (const auto& [y, x0, x1] : rows) made.push_back(t.addRealised(12, AcGePoint2d(x0, y), AcGePoint2d(x1, y)));
    std::vector<const VLT_CROLMAT_SteelbarRealisation*> list;
    for (std::uint32_t i : made) list.push_back(&t.realisation().getBar(i));
    return list;
  }
  // The diameter is fixed at 12, the one bars() uses. An empty outline gives an additional area
  // nothing to stretch to.
  void region(const std::vector<const VLT_CROLMAT_SteelbarRealisation*>& group, double distance, Kind kind,
              const Points& outline = {}) {
    t.carpet().exportFEAAreaFromBars(sink, group, 12, distance, kind, outline);
  }
  bool hasPoint(const Points& points, const AcGePoint2d& p) {
    for (const AcGePoint2d& q : points) {
      if (q.distanceTo(p) < 1e-12) return true;
    }
    return false;
  }

  FakeApplication app;
  TestCarpet t;
  TestArea area;
  int sub = 0;
  RecordingSink sink;
};

// An outline starts at the start point of the highest bar, runs down the start points to the
// lowest bar, crosses to its end and climbs the end points. For bars 0..4 at y 0 and 1..5 at y 1
// that gives (1,1), (0,0), (4,0), (5,1).
TEST_F(FeaRegions, OutlinesOfGroups) {
  struct Case {
    const char* name;
    std::vector<std::tuple<double, double, double>> rows;  // y, x0, x1
    Points outline;
  };
  // Five equal bars have ten end points, of which the six between the outer bars lie on straight
  // sides and go. In the gap case the stretch from 1.5 to 2.5 at y 1 vanishes, as the merged bar
  // runs from 0 to 4.
  const Case cases[] = {
      {"two parallel bars", {{0, 0, 4}, {1, 1, 5}}, {{1, 1}, {0, 0}, {4, 0}, {5, 1}}},
      {"a row of equal bars: the middle points go",
       {{0, 0, 4}, {0.25, 0, 4}, {0.5, 0, 4}, {0.75, 0, 4}, {1, 0, 4}},
       {{0, 1}, {0, 0}, {4, 0}, {4, 1}}},
      {"two bars of one slot with a gap merge into one stretch",
       {{0, 0, 4}, {1, 0, 1.5}, {1, 2.5, 4}},
       {{0, 1}, {0, 0}, {4, 0}, {4, 1}}},
      {"bars given against the bar direction are turned",
       {{0, 4, 0}, {1, 0, 4}},
       {{0, 1}, {0, 0}, {4, 0}, {4, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestCarpet fresh;
    fresh.setArea(area);
    // Each case gets an empty realisation, so bars of the case before cannot take part; the used
    // carpet dies with fresh at the end of the round.
    std::swap(t, fresh);
    sink.calls.clear();
    region(bars(c.rows), 0.25, Kind::kExportBasic);
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(sink.calls[0].kind, "boundary");
    ASSERT_EQ(sink.calls[0].points.size(), c.outline.size());
    for (std::size_t i = 0; i < c.outline.size(); ++i) {
      EXPECT_NEAR(sink.calls[0].points[i].x, c.outline[i].x, 1e-12) << i;
      EXPECT_NEAR(sink.calls[0].points[i].y, c.outline[i].y, 1e-12) << i;
    }
    EXPECT_EQ(sink.calls[0].diameter, 12.0);
    EXPECT_EQ(sink.calls[0].spacing, 0.25);
    EXPECT_EQ(sink.calls[0].anchorage, 0.5);
  }
}

TEST_F(FeaRegions, AShortBarLeavesNoNotchOnlyWhenItsNeighboursLieCloserThanTwiceTheDistance) {
  // The short bar at y 0.5 starts at x 1, its neighbours at y 0.25 and 0.75 lie 0.5 apart.
  // Distance 0.25 gives a limit of 0.5, which is not undercut, so the notch stays; distance 0.3
  // gives 0.6, and the start is drawn out to x 0. Both calls use the same bars, so only the
  // distance differs.
  const auto row = bars({{0, 0, 4}, {0.25, 0, 4}, {0.5, 1, 4}, {0.75, 0, 4}, {1, 0, 4}});
  region(row, 0.25, Kind::kExportBasic);  // neighbours exactly twice the distance apart
  region(row, 0.3, Kind::kExportBasic);
  ASSERT_EQ(sink.calls.size(), 2u);
  EXPECT_TRUE(hasPoint(sink.calls[0].points, AcGePoint2d(1, 0.5))) << "the notch stays";
  EXPECT_FALSE(hasPoint(sink.calls[1].points, AcGePoint2d(1, 0.5))) << "the notch is closed";
  EXPECT_TRUE(hasPoint(sink.calls[1].points, AcGePoint2d(0, 1)));
  EXPECT_TRUE(hasPoint(sink.calls[1].points, AcGePoint2d(0, 0)));
  // Only the start side: the ends stay a straight line.
  for (const AcGePoint2d& p : sink.calls[1].points) EXPECT_TRUE(p.x == 0 || p.x == 4) << p.x;
}

// The bars at y 1 and 2 span heights 1 to 2 by themselves. In the rectangle from 0 to 5 the
// outline grows to 0 and 5; in the other cases it must keep the bars' own heights.
TEST_F(FeaRegions, AdditionalAreasStretchToTheSidesOfAFourCorneredArea) {
  const auto inside = bars({{1, 0, 4}, {2, 0, 4}});
  const Points fiveCorners{{0, 0}, {5, 0}, {5, 5}, {2, 6}, {0, 5}};
  // The low corners lie at y 0 and 0.5, so there is no single height to stretch down to. The upper
  // side is level, yet it is not used either.
  const Points slanted{{0, 0}, {5, 0.5}, {5, 5}, {0, 5}};
  struct Case {
    const char* name;
    Points area;
    double low;
    double high;
  };
  const Case cases[] = {
      {"a four-cornered area", rectangle(0, 0, 5, 5), 0, 5},
      {"five corners: nothing added", fiveCorners, 1, 2},
      {"the low-side corners differ across: nothing added", slanted, 1, 2},
      {"bars reaching both sides: nothing added", rectangle(0, 1, 5, 2), 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sink.calls.clear();
    region(inside, 0.25, Kind::kExportAdditional, c.area);
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(sink.calls[0].kind, "area");
    // Upper side first, as in the other outlines. Only the heights are compared below; the x
    // values just complete the points.
    const Points want{{0, c.high}, {0, c.low}, {4, c.low}, {4, c.high}};
    ASSERT_EQ(sink.calls[0].points.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(sink.calls[0].points[i].y, want[i].y, 1e-12) << i;
  }
  // The basic kind is never stretched.
  sink.calls.clear();
  // The same rectangle stretched the additional kind up to 5, so a first point still at the upper
  // bar's height of 2 shows that the kind decides.
  region(inside, 0.25, Kind::kExportBasic, rectangle(0, 0, 5, 5));
  EXPECT_EQ(sink.calls[0].points[0].y, 2.0);
}

TEST_F(FeaRegions, OneBarOrBarsAllOnOneLineGoOutAsASingleBar) {
  auto* layer = t.addLayer(sub, 10, 0.3);
  VLT_CROLMAT_Steelbar* owned = t.addBar(*layer, AcGePoint2d(0, 1), AcGePoint2d(4, 1), 10);
  const auto& one = t.realisation().getBar(owned->descriptor());
  // The added 0.1 gives away a wrong unit: 10 mm asked as 0.010 answers 0.5, asked as 10 it would
  // answer 400.1, and no scaling afterwards could turn one into the other.
  app.anchorageOf = [](double d) { return d * 40 + 0.1; };  // not proportional to the diameter
  // Diameter 16 and distance 0.9 differ from the bar's 10 and its layer's 0.3 on purpose, so the
  // recorded call shows which of them were used.
  t.carpet().exportFEAAreaFromBars(sink, {&one}, 16, 0.9, Kind::kExportAdditional, {});
  // Bars of one line, with a gap: one bar over both.
  region(bars({{3, 0, 1}, {3, 2, 4}, {3, 0.5, 1.5}}), 0.2, Kind::kExportBasic);
  // An empty group makes no call; the count of two below covers this as well.
  region({}, 0.2, Kind::kExportBasic);
  ASSERT_EQ(sink.calls.size(), 2u);
  EXPECT_EQ(sink.calls[0].kind, "bar");
  EXPECT_EQ(sink.calls[0].diameter, 10.0) << "its own diameter, not the one given";
  EXPECT_EQ(sink.calls[0].spacing, 0.3) << "its layer's distance";
  EXPECT_NEAR(sink.calls[0].anchorage, 0.010 * 40 + 0.1, 1e-12) << "asked in metres";
  EXPECT_EQ(sink.calls[0].offset, AcGeVector2d(0, 1));
  EXPECT_EQ(sink.calls[1].kind, "bar");
  // The pieces 0..1, 0.5..1.5 and 2..4 become one bar from 0 to 4, across the gap between 1.5 and
  // 2.
  EXPECT_EQ(sink.calls[1].points, (Points{AcGePoint2d(0, 3), AcGePoint2d(4, 3)}));
  EXPECT_EQ(sink.calls[1].spacing, 0.2);
  EXPECT_NEAR(sink.calls[1].anchorage, 0.012 * 40 + 0.1, 1e-12);
}

TEST_F(FeaRegions, SingleBarsTakeTheDistanceOfTheirWidestOwner) {
  auto* thin = t.addLayer(sub, 8, 0.1);
  auto* thick = t.addLayer(sub, 14, 0.35);
  auto* wide = t.addLayer(sub, 14, 0.4);
  VLT_CROLMAT_Steelbar* shared = t.addBar(*thin, AcGePoint2d(0, 1), AcGePoint2d(4, 1), 12);
  // The thin layer comes first and last among the owners, so neither the first nor the last one
  // gives the right answer. Between the two layers of diameter 14 the distance decides, 0.4 over
  // 0.35.
  for (auto* layer : {thick, wide, thin})
    t.addBar(*layer, AcGePoint2d(0, 1), AcGePoint2d(4, 1), 12, static_cast<int>(shared->descriptor()));
  // A bar that no layer owns, with a negative diameter: it goes out as 16, and its spacing is 16 /
  // 1000 = 0.016.
  const std::uint32_t lone = t.addRealised(-16, AcGePoint2d(0, 2), AcGePoint2d(4, 2));
  VLT_CROLMAT_RealisedBarSet set{&t.realisation().getBar(shared->descriptor()), &t.realisation().getBar(lone)};
  t.realisation().exportFEASingleBars(sink, set);
  ASSERT_EQ(sink.calls.size(), 2u);
  EXPECT_EQ(sink.calls[0].spacing, 0.4) << "the largest diameter, then the largest distance";
  EXPECT_EQ(sink.calls[1].diameter, 16.0) << "its absolute value";
  EXPECT_EQ(sink.calls[1].spacing, 0.016) << "without owners: the diameter / 1000";
}

TEST_F(FeaRegions, ABrokenLayerGivesARegionPerRunOfEligibleBars) {
  // Slots 0 and 1: bars 0, 1 and 2, 3; slot 2 an ineligible bar; slots 3
  // and 4 bars 5, 6 and one bar 7; slot 5 no bar of the layer.
  std::vector<std::vector<std::uint32_t>> layout;
  std::set<std::uint32_t> all;
  std::set<std::uint32_t> eligible;
  // One inner list per slot, holding the heights of its bars. Indices run on through the slots, so
  // slot 2 holds bar 4, slot 4 bar 7 and slot 5 bar 8. Bars sharing a slot lie side by side, at x
  // 0..1 and 2..3.
  const std::vector<std::vector<double>> slots{{0, 0}, {1, 1}, {2}, {3, 3}, {4}, {5}};
  for (std::size_t s = 0; s < slots.size(); ++s) {
    layout.emplace_back();
    double x = 0;
    for (double y : slots[s]) {
      const std::uint32_t i = t.addRealised(12, AcGePoint2d(x, y), AcGePoint2d(x + 1, y));
      x += 2;
      layout.back().push_back(i);
      // Bar 8 enters neither set, which makes it foreign to the layer; bar 4 is in the full set
      // but not among the eligible ones, and so ends the first run.
      if (s != 5) all.insert(i);
      if (s != 2 && s != 5) eligible.insert(i);
    }
  }
  t.realisation().setRawLayout(layout);
  VLT_CROLMAT_RealisedBarSet remaining;
  for (std::uint32_t i = 0; i < t.realisation().numberOfBars(); ++i) remaining.insert(&t.realisation().getBar(i));
  // Within a run the first bars of the slots form one group and the second bars another. Slot 4
  // has no second bar, which leaves bar 6 alone in its group; it is not exported here but stays in
  // remaining for a later step.
  t.carpet().exportFEABrokenAreaFromBars(sink, all, eligible, remaining, 12, 0.25, Kind::kExportAdditional);
  // Runs: groups {0, 2} and {1, 3}, then {5, 7} and the one-bar {6}.
  ASSERT_EQ(sink.calls.size(), 3u);
  for (const auto& call : sink.calls) EXPECT_EQ(call.kind, "area");
  // The front point is the start of a group's upper bar, so x tells the groups of one run apart: 0
  // for the first bars, 2 for the second.
  EXPECT_EQ(sink.calls[0].points.front(), AcGePoint2d(0, 1));
  EXPECT_EQ(sink.calls[1].points.front(), AcGePoint2d(2, 1));
  EXPECT_EQ(sink.calls[2].points.front(), AcGePoint2d(0, 4));
  std::vector<std::uint32_t> left;
  for (const auto* bar : remaining) left.push_back(bar->descriptor());
  EXPECT_EQ(left, (std::vector<std::uint32_t>{4, 6, 8})) << "the ineligible, one-bar and foreign bars stay";
}

TEST_F(FeaRegions, TheWholeExportRunsHolesBasicLayerAdditionalLayersThenSingleBars) {
  TestArea holed;
  holed.setOutline(rectangle(0, 0, 10, 10));
  const int extra = holed.addSubArea(rectangle(0, 5, 5, 9));
  holed.addHole(rectangle(6, 6, 7, 7));
  t.setArea(holed);
  t.basic().setErfAs(0.0);
  t.addBar(t.basic(), AcGePoint2d(0, 1), AcGePoint2d(4, 1), 10);
  t.addBar(t.basic(), AcGePoint2d(0, 2), AcGePoint2d(4, 2), 10);
  auto* layer = t.addLayer(extra, 12, 0.15);
  t.addBar(*layer, AcGePoint2d(0, 6), AcGePoint2d(4, 6), 12);
  t.addBar(*layer, AcGePoint2d(0, 7), AcGePoint2d(4, 7), 12);
  // No layer owns this bar, so neither layer step takes it and it is left for the single bars at
  // the end.
  t.addRealised(14, AcGePoint2d(0, 3), AcGePoint2d(4, 3));
  t.carpet().exportFEA(sink);
  std::vector<std::string> kinds;
  for (const auto& call : sink.calls) kinds.push_back(call.kind);
  EXPECT_EQ(kinds, (std::vector<std::string>{"hole", "boundary", "area", "bar"}));
  // The basic layer goes out with the whole outline of the area, not with the strip between its
  // bars at y 1 and 2.
  EXPECT_EQ(sink.calls[1].points, rectangle(0, 0, 10, 10));
  EXPECT_EQ(sink.calls[1].diameter, t.basic().barDiameter());
  EXPECT_EQ(sink.calls[3].diameter, 14.0);

  // The same export kept in memory answers at points.
  app.area = 0.0;
  std::unique_ptr<VLT_CROLMAT_FEA_ADB_Export> adb = t.carpet().exportADB();
  ASSERT_NE(adb, nullptr);
  EXPECT_EQ(adb->holeRegions().size(), 1u);
  EXPECT_EQ(adb->boundaryRegions().size(), 1u);
  EXPECT_EQ(adb->areaRegions().size(), 2u) << "the area and the single bar's strip";
  std::vector<double> as;
  std::vector<double> diameters;
  std::vector<AcGeVector3d> directions;
  // The point lies inside the outline and between the layer's bars at y 6 and 7, but away from the
  // single bar at y 3 and from the hole. So the basic layer answers first, then the additional one
  // with 12.
  adb->getAsAtPt(AcGePoint3d(2, 6.5, 0), as, diameters, directions);
  ASSERT_EQ(diameters, (std::vector<double>{t.basic().barDiameter(), 12.0}));
  EXPECT_EQ(directions[0], AcGeVector3d(1, 0, 0));
  // Emptied first, so that the check below speaks for the second query alone.
  as.clear();
  diameters.clear();
  directions.clear();
  // This point is inside the basic layer's boundary as well, so an empty answer means that the
  // hole takes precedence over it.
  adb->getAsAtPt(AcGePoint3d(6.5, 6.5, 0), as, diameters, directions);
  EXPECT_TRUE(diameters.empty()) << "in the hole";
}

}  // namespace
}  // namespace vlt::carpet::test
