// The carpet realisation: bars by marker, slots and gaps, the slot search,
// collisions and clear distances, clipping at holes, populations and
// allowed intervals, the moved start and the slots' extent.
#include "carpetparts.h"
#include "fixture.h"

#include "db/dbaudit.h"
#include "db/dbsubent.h"
#include "display/display.h"
#include "gi/gidraw.h"
#include "gi/gitraits.h"
#include "acad/commandline.h"
#include "core/settings.h"
#include "vltcarpet/additionalreinforcement.h"
#include "vltcarpet/basicreinforcement.h"
#include "vltcarpet/reinforcement.h"

#include <cmath>
#include <memory>

namespace vlt::carpet::test {
namespace {

// The tests share a carpet with a 0.1 m grid whose bars run along x, with slot n at y = n × 0.1. A
// bar is spread over several records: the realised bar, the layer's bar carrying its descriptor,
// and the slot entry. The helpers keep these in step, while positions are added separately by the
// tests that need them.
class Realisation : public CarpetTest {
 protected:
  void SetUp() override {
    CarpetTest::SetUp();
    r().setGrid(0.1);
  }
  VLT_CROLMAT_CarpetRealisation& r() { return t.realisation(); }
  // The basic layer with `n` slots between its basic slots, read from its oldest record.
  void basicSlots(int n) {
    vlt::host::BinaryDwgFiler out;
    for (double v : {0.15, 10.0, 6.5}) out.writeDouble(v);
    out.writeInt32(0);
    out.writeInt32(n);
    vlt::host::BinaryDwgFiler in(out.data(), out.references());
    // A failed ASSERT leaves only this helper, not the calling test, which would go on with the
    // layer as it was.
    ASSERT_EQ(t.basic().dwgInFields(&in, 0), Acad::eOk);
  }
  // A realised bar of one basic-layer bar in the slot; its descriptor.
  std::uint32_t laid(int slot, double x0, double x1, double diameter = 10.0) {
    const double y = slot * 0.1;
    // The realised bar comes first because its descriptor links the other two records to it. All
    // of them use the same end points.
    const std::uint32_t d = t.addRealised(diameter, AcGePoint2d(x0, y), AcGePoint2d(x1, y));
    t.addBar(t.basic(), AcGePoint2d(x0, y), AcGePoint2d(x1, y), diameter, static_cast<int>(d));
    t.putInSlot(d, slot);
    return d;
  }
  VLT_CRefCountPtr<VLT_CROLMAT_Steelbar> probe(double x0, double x1, double diameter = 10.0) {
    // The probe belongs to the manual layer but has no realised bar and no slot. Its y stays 0
    // because the collision and search calls receive the slot separately and compare only the
    // extent along x.
    auto* bar = new VLT_CROLMAT_Steelbar(&t.carpet(), AcGePoint2d(x0, 0), AcGePoint2d(x1, 0), false, false, diameter,
                                         &t.manual);
    t.manual.addBar(bar);
    return VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>(bar);
  }

  struct Carpet : TestCarpet {
    // The layer sits beside the carpet in the fixture so that it outlives the helper that creates
    // a probe for it.
    VLT_CROLMAT_ManualReinforcement manual;
  } t;
};

TEST_F(Realisation, BarsByMarkerAndDescriptor) {
  const std::uint32_t first = laid(0, 0, 5, 12);
  laid(1, 0, 4);
  // Markers are the descriptor plus 100, so two bars answer to 100 and 101. 99 lies just below the
  // range and 102 just past it.
  for (int marker : {99, 102, -1}) EXPECT_EQ(r().diameterOfBar(marker), -1.0) << marker;
  EXPECT_EQ(r().diameterOfBar(100), 12.0);
  // An unknown descriptor throws an int here, whereas an unknown marker above gives -1.
  EXPECT_THROW(r().getBar(2), int);
  double d = 0, length = 0;
  r().getBarParameters(101, d, length);
  EXPECT_EQ(d, 10.0);
  EXPECT_EQ(length, 4.0);
  d = -5;
  r().getBarParameters(102, d, length);
  EXPECT_EQ(d, -5.0) << "out of range: untouched";
  EXPECT_EQ(r().getSlotOfBar(first), 0);
  EXPECT_EQ(r().getSlotOfBar(7), -1);
  EXPECT_FALSE(r().slotIsInside(-1));
  EXPECT_FALSE(r().slotIsInside(2));
  double lo = 0, hi = 0;
  r().calculateBarEdges(lo, hi);
  EXPECT_EQ(lo, 0.0);
  EXPECT_EQ(hi, 5.0);

  // Deleting the first bar: the last takes its descriptor, its slot entry
  // and its place in the positions; the first bar's own position goes.
  t.carpet().getPositionManagement().addPosition(12, 5, 0, 0);
  t.carpet().getPositionManagement().addPosition(10, 4, 1, 0);
  // Bar 1, with 10 mm and 4 m in slot 1, becomes bar 0. Position 1 goes with the deleted bar, so
  // the 10 mm position moves from 2 to 1. The descriptor has to change in the realised bars,
  // slots, positions and contained bars alike, or these would point at different bars.
  r().deleteBar(100);
  EXPECT_EQ(t.carpet().getPositionManagement().positions().size(), 1u);
  EXPECT_EQ(t.carpet().getPositionManagement().findPositionOfBar(0), 1);
  EXPECT_EQ(t.carpet().getPositionManagement().findPositionOfBar(1), -1);
  EXPECT_EQ(r().numberOfBars(), 1u);
  EXPECT_EQ(r().diameterOfBar(100), 10.0);
  EXPECT_EQ(r().getSlotOfBar(0), 1);
  EXPECT_EQ(r().getBar(0).containedBars().front()->descriptor(), 0u);
  // No bar answers to marker 105, so the call has to leave the remaining one alone.
  r().deleteBar(105);
  EXPECT_EQ(r().numberOfBars(), 1u);
}

TEST_F(Realisation, GridDistancesAndTheRealLength) {
  // With 4, every fourth slot is a basic one: 0, 4, 8 and so on. Slot 4 is therefore on a basic
  // slot and slot 6 lies 2 past it.
  basicSlots(4);
  const std::uint32_t onBasic = laid(4, 0, 3);
  const std::uint32_t between = laid(6, 0, 3);
  EXPECT_EQ(r().getGridDist(onBasic), 4) << "a bar on a basic slot: slots(), not 0";
  EXPECT_EQ(r().getGridDist(between), 2);
  EXPECT_EQ(r().getGridDist(9), -1) << "a bar in no slot";
  struct Case {
    double y;
    double expected;
  };
  // The distance runs towards larger y, with basic slots 0.4 apart: from 0.5 to 0.8 is 0.3, from
  // 0.61 it is 0.19, and from -0.5 to -0.4 it is 0.1.
  for (const Case& c : {Case{0.4, 0.0}, Case{0.5, 0.3}, Case{0.61, 0.19}, Case{-0.1, 0.1}, Case{-0.5, 0.1}}) {
    EXPECT_NEAR(r().distanceToNextBasicSlot(AcGeLine2d(AcGePoint2d(0, c.y), AcGeVector2d(1, 0))), c.expected, 1e-9)
        << c.y;
  }
  EXPECT_NEAR(r().getRealCarpetLength(), 0.6, 1e-12) << "a bar in the last slot: its distance";
  auto layout = r().getRawLayout();
  // The last bar stays in slot 6 while slots 7 and 8 are empty, so the length becomes 8 × 0.1 and
  // no longer depends on that bar.
  layout.resize(9);
  r().setRawLayout(layout);
  EXPECT_NEAR(r().getRealCarpetLength(), 0.8, 1e-12) << "an empty last slot: (slots - 1) x grid";
  r().setRawLayout({});
  EXPECT_EQ(r().getRealCarpetLength(), 0.0) << "no slots";
}

TEST_F(Realisation, SlotsGapsAndAMovedStart) {
  r().createSlots(1.0);
  EXPECT_EQ(r().getRawLayout().size(), 10u);
  // Half a metre needs only 5 slots, but createSlots does not shrink a longer layout, which would
  // drop the slots' bars.
  r().createSlots(0.5);
  EXPECT_EQ(r().getRawLayout().size(), 10u);
  r().setGrid(0.0);
  r().createSlots(5.0);
  r().calculateGaps();
  EXPECT_EQ(r().getRawLayout().size(), 10u) << "no grid: nothing";
  r().setGrid(0.1);

  FakeApplication app;
  app.doubles[L"MISC/DistanceBetweenGapsForSonicPileDriver"] = 1.0;
  settings();
  r().createSlots(2.5);
  r().calculateGaps();
  // A distance of 1.0 on a 0.1 grid is 10 slots. The 25 slots of 2.5 m therefore hold gaps at 0,
  // 10 and 20.
  EXPECT_EQ(r().gapSlots(), (std::set<std::uint32_t>{0, 10, 20}));

  // A move into the carpet of 2.6 grids removes 3 slots; outwards adds 3
  // empty ones in front; more than the carpet has: all of them.
  laid(5, 0, 3);
  // 0.04 is 0.4 of a grid step and rounds to no slot at all.
  r().startOfCarpetChanged(AcGeVector2d(0, 0.04));
  EXPECT_EQ(r().getRawLayout().size(), 25u);
  r().startOfCarpetChanged(AcGeVector2d(0, 0.26));
  EXPECT_EQ(r().getRawLayout().size(), 22u);
  // Three slots went from the front, so the bar laid in slot 5 is now in slot 2. The outward move
  // below adds three and brings it back to 5.
  EXPECT_EQ(r().getSlotOfBar(0), 2);
  r().startOfCarpetChanged(AcGeVector2d(0, -0.26));
  EXPECT_EQ(r().getRawLayout().size(), 25u);
  EXPECT_EQ(r().getSlotOfBar(0), 5) << "the bar keeps its slot";
  // This is 1000 grid steps against 25 slots, so the number removed has to be limited to what
  // exists.
  r().startOfCarpetChanged(AcGeVector2d(0, 100.0));
  EXPECT_TRUE(r().getRawLayout().empty());
}

TEST_F(Realisation, CollisionsOverlapsAndClearDistances) {
  basicSlots(3);
  laid(1, 0, 3);
  laid(3, 0, 3);
  r().createSlots(0.5);
  EXPECT_FALSE(r().collides(probe(1, 2), 0)) << "an empty basic slot";
  // Slot 3 is a basic slot and its bar ends at 3, before the probe begins. A basic slot takes no
  // second bar, while in slot 1 the extents along x decide.
  EXPECT_TRUE(r().collides(probe(4, 5), 3)) << "an occupied basic slot, with no overlap";
  EXPECT_TRUE(r().collides(probe(3, 5), 1)) << "touching end to end";
  EXPECT_FALSE(r().collides(probe(3.1, 5), 1));
  EXPECT_FALSE(r().collides(probe(0, 1), -1)) << "a negative slot";
  EXPECT_EQ(r().findBarOverlapping(probe(0, 1), 7, true), -1) << "a missing slot";
  // Descriptor 0 is a hit; only -1 means that no bar was found.
  EXPECT_EQ(r().findBarOverlapping(probe(2, 5), 1, false), 0);

  // 21 mm between the axes: a 10 beside a 12 keeps 10 mm, a 12 beside a 10 does not.
  laid(0, 10, 13, 12);
  const std::uint32_t ten = laid(0, 20, 23, 10);
  // Both pairs leave 21 - 6 - 5 = 10 mm between the surfaces. That is enough for a tested bar of
  // 10 mm but not for one of 12 mm, so the distance required depends on the tested bar. The last
  // two arguments are the slot and a descriptor to ignore, with -1 for none.
  EXPECT_TRUE(r().gapIsOk(AcGePoint2d(10, 0.021), AcGePoint2d(12, 0.021), 10.0, 0, -1));
  EXPECT_FALSE(r().gapIsOk(AcGePoint2d(20, 0.021), AcGePoint2d(22, 0.021), 12.0, 0, -1));
  EXPECT_TRUE(r().gapIsOk(AcGePoint2d(30, 0.021), AcGePoint2d(32, 0.021), 12.0, 0, -1)) << "no overlap along the bars";
  EXPECT_TRUE(r().gapIsOk(AcGePoint2d(20, 0.021), AcGePoint2d(22, 0.021), 12.0, 0, static_cast<int>(ten))) << "the excluded bar";
}

TEST_F(Realisation, TheSlotSearchPrefersTheCheapestNearestSlot) {
  TestArea area;
  area.setOutline(rectangle(-1, -1, 20, 5));
  t.setArea(area);
  r().setGrid(0.05);
  r().createSlots(2.0);
  FakeApplication app;
  laid(10, 0, 5);
  // Joining the bar of the desired slot would thicken it (16 mm over 5 m):
  // a free neighbour costs less, the lower one of the two.
  EXPECT_EQ(r().searchPositionOfBar(probe(1, 3), 10, true), 9);
  // A free desired slot wins the ties.
  EXPECT_EQ(r().searchPositionOfBar(probe(1, 3), 20, false), 20);
  // Outside the layout: the desired slot comes back.
  EXPECT_EQ(r().searchPositionOfBar(probe(1, 3), 100, false), 100);
  // On the 0.05 grid the neighbouring slots were within reach of the search; with slots 0.2 apart
  // none but the desired one is.
  r().setGrid(0.2);
  EXPECT_EQ(r().searchPositionOfBar(probe(1, 3), 3, false), 3) << "only the desired slot";
}

TEST_F(Realisation, ClippingAtHoles) {
  TestArea area;
  area.setOutline(rectangle(0, -1, 10, 1));
  area.addHole(rectangle(4, -0.5, 5, 0.5));
  t.setArea(area);
  AcGePoint2d p1(-2, 0), p2(12, 0);
  // The reference point picks the piece to keep. Along y = 0 the area leaves 0 to 4 and 5 to 10,
  // and x = 1 lies in the first.
  r().constrainBar(p1, p2, AcGePoint2d(1, 0), true);
  EXPECT_NEAR(p1.x, 0.0, 1e-9);
  EXPECT_NEAR(p2.x, 4.0, 1e-9) << "the bar ends at the hole's near edge";
  // constrainBar changes the points it is given, so the second case has to start from the full bar
  // again.
  p1 = AcGePoint2d(-2, 0);
  p2 = AcGePoint2d(12, 0);
  r().constrainBar(p1, p2, AcGePoint2d(4.5, 0), true);
  EXPECT_NEAR(p1.x, 0.0, 1e-9);
  // A reference inside the hole belongs to neither piece, so the result spans the whole area from
  // 0 to 10 and runs across the hole.
  EXPECT_NEAR(p2.x, 10.0, 1e-9) << "a reference in the hole: cut to the first and last crossings";
}

TEST_F(Realisation, PopulationsKeepEveryPartOfBothIntervals) {
  std::vector<VLT_CROLMAT_CarpetRealisation::IntervalPopulation> populations;
  std::vector<std::set<int>> sets;
  r().calculatePopulationForBar(0, 10, 1, populations, sets);
  // Adding 4 to 14 splits the first interval at 4 and leaves 10 to 14 for bar 2 alone. Bar 3 then
  // matches 0 to 10 and has to join both parts of it without creating new ones.
  r().calculatePopulationForBar(4, 14, 2, populations, sets);
  r().calculatePopulationForBar(0, 10, 3, populations, sets);
  struct Expected {
    double lo, hi;
    std::set<int> positions;
  };
  const std::vector<Expected> expected{{0, 4, {1, 3}}, {4, 10, {1, 2, 3}}, {10, 14, {2}}};
  // The size rules out extra intervals. The loop then looks for each expected one by its bounds,
  // so the order in which they are stored does not matter.
  ASSERT_EQ(populations.size(), expected.size());
  for (const Expected& e : expected) {
    bool found = false;
    for (std::size_t k = 0; k < populations.size(); ++k) {
      if (std::fabs(populations[k].interval.lowerBound() - e.lo) < 1e-9 &&
          std::fabs(populations[k].interval.upperBound() - e.hi) < 1e-9) {
        found = true;
        // populations and sets run in parallel: the set at index k holds the bars lying over the
        // interval at index k.
        EXPECT_EQ(sets[k], e.positions) << e.lo;
      }
    }
    EXPECT_TRUE(found) << e.lo << " " << e.hi;
  }
}

TEST_F(Realisation, AllowedIntervalsAroundOccupiedOnes) {
  // The free stretches are 0 to 2, 3 to 6 and 7 to 10. For 2.0 all of them suffice; for 3.0 the
  // first is too short, while the middle one fits exactly. A stretch that is too short stays in
  // the result and is only flagged.
  for (double needed : {2.0, 3.0}) {
    std::vector<AcGeInterval> occupied{AcGeInterval(2, 3), AcGeInterval(6, 7)};
    std::vector<VLT_CROLMAT_CarpetRealisation::AllowedInterval> allowed;
    r().findAllowedPosition(occupied, allowed, AcGeInterval(0, 10), needed);
    ASSERT_EQ(allowed.size(), 3u);
    EXPECT_EQ(allowed[0].interval.upperBound(), 2.0);
    EXPECT_EQ(allowed[0].tooShort, needed > 2.0) << needed;
    EXPECT_EQ(allowed[1].interval.lowerBound(), 3.0);
    EXPECT_EQ(allowed[1].interval.upperBound(), 6.0);
    EXPECT_EQ(allowed[2].interval.lowerBound(), 7.0);
    EXPECT_FALSE(allowed[1].tooShort);
  }
}

TEST_F(Realisation, WeightIsRefreshedOnlyWithTheApplication) {
  laid(0, 0, 5, 10);
  // Without the application the calculated weight depends on what is already cached, so the test
  // checks the rule instead of a value. The stored weight is still 0, and a calculated one counts
  // as matching within 0.01 or when it is negative.
  EXPECT_TRUE(r().weightIsCorrect() == (std::fabs(r().calculateWeight()) <= 0.01 || r().calculateWeight() < 0));
  r().adjustWeight();
  EXPECT_EQ(r().carpetWeight(), 0.0) << "without the application the stored weight stays";
  FakeApplication app;
  EXPECT_FALSE(r().weightIsCorrect());
  r().adjustWeight();
  // 5 m of 10 mm at the fake's 0.1 per metre give 0.5, which is more than 0.01 from the stored 0.
  EXPECT_NEAR(r().carpetWeight(), 0.5, 1e-12);
  EXPECT_TRUE(r().weightIsCorrect());
}

TEST_F(Realisation, AuditMovesBarsOntoSlotsAndGivesEveryBarAPosition) {
  laid(0, 0, 5, 10);
  const std::uint32_t off = laid(1, 0, 4, 12);
  // The bar moves 3 mm off the axis of slot 1 but stays entered in that slot, and getBar gives
  // only const access. The layer's own bar is left where it was.
  const_cast<VLT_CROLMAT_SteelbarRealisation&>(r().getBar(off)).setPointsRealisation(AcGePoint2d(0, 0.103),
                                                                                    AcGePoint2d(4, 0.103));
  // Only the first bar gets a position. The missing one of the second bar is the other error the
  // audit has to find.
  t.carpet().getPositionManagement().addPosition(10, 5, 0, 0);
  {
    AcDbAuditInfo info(true);
    EXPECT_EQ(r().audit(&info), Acad::eOk);
    // Its slot distance and its position.
    EXPECT_EQ(info.numErrors(), 2);
    EXPECT_EQ(info.numFixes(), 2);
    // The 12 mm bar of 4 m matches no existing position, so the audit adds a new one with the next
    // number, 2.
    EXPECT_EQ(t.carpet().getPositionManagement().findPositionOfBar(off), 2);
    AcGePoint2d p1, p2;
    r().getBar(off).pointsRealisation(p1, p2);
    EXPECT_NEAR(p1.y, 0.1, 1e-12);
  }
  {
    FakeApplication app;
    AcDbAuditInfo again(true);
    r().audit(&again);
    EXPECT_EQ(again.numErrors(), 1) << "the weight, recalculated";
    EXPECT_EQ(again.numFixes(), 1);
    // Each run gets its own info object because the error and fix counts add up within one.
    AcDbAuditInfo clean(true);
    r().audit(&clean);
    EXPECT_EQ(clean.numErrors(), 0);
  }
  // Without the application (and no weight known for these bars) the stored
  // weight differs and cannot be recalculated: reported, not counted fixed.
  const double stored = r().carpetWeight();
  AcDbAuditInfo unfixed(true);
  r().audit(&unfixed);
  EXPECT_EQ(unfixed.numErrors(), 1);
  EXPECT_EQ(unfixed.numFixes(), 0);
  EXPECT_EQ(r().carpetWeight(), stored);
}

TEST_F(Realisation, GripsStretchPointsAndSubEntitiesByMarker) {
  laid(0, 0, 5);
  laid(1, 0, 4);
  FakeApplication app;
  app.gripAnswer = 1;
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  int counter = 0;
  r().getGripPoints(points, modes, ids, AcGeMatrix3d(), 1.0, counter);
  EXPECT_EQ(counter, 4);
  EXPECT_EQ(points.length(), 4);
  // Stretching the end of the second bar (stretch index 3) along the bar.
  AcDbIntArray moved;
  // Each bar takes two indices, its start and then its end: 0 and 1 for the first bar, 2 and 3 for
  // the second.
  moved.append(3);
  // The counter is advanced by the calls, so it has to go back to 0 or index 3 would no longer
  // mean the end of the second bar.
  counter = 0;
  r().moveStretchPointsAt(moved, AcGeVector3d(1, 0, 0), AcGeMatrix3d(), 1.0, false, counter);
  EXPECT_EQ(counter, 4) << "two per bar";
  AcGePoint2d p1, p2;
  r().getBar(1).pointsRealisation(p1, p2);
  EXPECT_EQ(p2, AcGePoint2d(5, 0.1));
  r().getBar(0).pointsRealisation(p1, p2);
  EXPECT_EQ(p2, AcGePoint2d(5, 0));

  AcDbFullSubentPathArray paths;
  AcDbObjectIdArray containers;
  // Of these markers only 100 and 101 belong to bars, and the face request below adds nothing.
  // That leaves two paths, the second one for marker 101.
  for (unsigned long marker : {99ul, 100ul, 101ul, 102ul}) {
    r().getSubentPathsAtGsMarker(marker, AcDb::kEdgeSubentType, AcGePoint3d(), AcGeMatrix3d(), paths, containers,
                                 AcGeMatrix3d());
  }
  r().getSubentPathsAtGsMarker(100, AcDb::kFaceSubentType, AcGePoint3d(), AcGeMatrix3d(), paths, containers,
                               AcGeMatrix3d());
  ASSERT_EQ(paths.length(), 2);
  AcDbIntArray markers;
  r().getGsMarkersAtSubentPath(paths[1], markers);
  ASSERT_EQ(markers.length(), 1);
  EXPECT_EQ(markers[0], 101);
  // subentPtr returns a new entity that the caller owns, so the pointer frees it. For marker 102
  // there is no bar and nothing to free.
  std::unique_ptr<AcDbEntity> line(r().subentPtr(paths[1], AcGeMatrix3d()));
  EXPECT_NE(line, nullptr);
  EXPECT_EQ(r().subentPtr(AcDbFullSubentPath(AcDb::kEdgeSubentType, 102), AcGeMatrix3d()), nullptr);
}

TEST_F(Realisation, DrawsItsBarsUnderTheirMarkersAndSetsTheTraitsBack) {
  laid(0, 0, 5);
  laid(1, 0, 4);
  vlt::display::Display display(&db());
  display.setResolveTraits(false);
  AcGiSubEntityTraits& traits = display.viewportDraw().subEntityTraits();
  // The color and line weight are set beforehand so that the checks after drawing can tell whether
  // worldDraw put them back.
  traits.setColor(3);
  traits.setLineWeight(AcDb::kLnWt013);
  VLT_CROLMAT_PaperSpaceDefinition::Def plan;
  for (int which : {0, 1}) {
    SCOPED_TRACE(which);
    plan.productionPlan = which == 0 ? VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes : VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
    plan.checkPlan = which == 1 ? VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes : VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
    // The primitives of the previous round carry the same markers and would hide a round that
    // draws nothing.
    display.scene().clear();
    EXPECT_FALSE(r().worldDraw(&display.viewportDraw(), false, 0.02, plan, 0.02));
    std::set<Adesk::LongPtr> markers;
    // A bar may consist of several primitives, so the markers are gathered in a set. A primitive
    // without a bar's marker would show up as an extra value.
    for (const auto& p : display.scene().primitives()) markers.insert(p.traits.marker);
    EXPECT_EQ(markers, (std::set<Adesk::LongPtr>{100, 101}));
    EXPECT_EQ(traits.color(), 3);
    EXPECT_EQ(traits.lineWeight(), AcDb::kLnWt013);
  }
  plan.productionPlan = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  plan.checkPlan = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  display.scene().clear();
  EXPECT_FALSE(r().worldDraw(&display.viewportDraw(), false, 0.02, plan, 0.02));
  EXPECT_TRUE(display.scene().primitives().empty()) << "neither plan";
}

TEST_F(Realisation, CrossingsOfBarsOrOfTheAreaWithoutBars) {
  TestArea area;
  area.setOutline(rectangle(0, -1, 10, 1));
  area.addHole(rectangle(4, -0.5, 5, 0.5));
  t.setArea(area);
  AcGePoint2d origin;
  AcGeVector2d direction;
  std::vector<double> at;
  r().getIntersectionPoints(AcGeLine2d(AcGePoint2d(-5, 0), AcGeVector2d(2, 0)), origin, direction, at);
  // The line starts at x = -5 with a direction of length 2, but the values are true distances from
  // the first crossing, which becomes the origin at x = 0.
  EXPECT_EQ(at, (std::vector<double>{0, 4, 5, 10})) << "without bars: the area and its holes";
  EXPECT_NEAR(origin.x, 0.0, 1e-9);
  laid(0, 1, 3, 12);
  laid(2, 2, 6, 10);
  r().getIntersectionPoints(AcGeLine2d(AcGePoint2d(2.5, 1), AcGeVector2d(0, -1)), origin, direction, at);
  ASSERT_EQ(at.size(), 2u);
  // Once there are bars, they are measured instead of the area. The first one, at y = 0, is the
  // origin; the second lies at y = 0.2 while the line runs towards -y, hence -0.2, and the values
  // come out sorted.
  EXPECT_NEAR(at[0], -0.2, 1e-12) << "the second bar lies against the line's direction from the first";
  EXPECT_NEAR(at[1], 0.0, 1e-12);
  // At x = 2.5 the line crosses both the 12 and the 10 and the larger one counts. At x = 8 it
  // meets no bar, which gives 0.
  EXPECT_EQ(r().biggestDiameterIntersecting(AcGeLine2d(AcGePoint2d(2.5, 0), AcGeVector2d(0, 1))), 12.0);
  EXPECT_EQ(r().biggestDiameterIntersecting(AcGeLine2d(AcGePoint2d(8, 0), AcGeVector2d(0, 1))), 0.0);
}

TEST_F(Realisation, TurningAndMirroring) {
  VLT_CROLMAT_CarpetRealisation turned(AcGeVector2d(0, 2));
  EXPECT_EQ(turned.rollDirection(), AcGeVector2d(0, 1));
  // These descriptors have no bars behind them. Turning the direction only reverses the order of
  // the slots, so their contents can be checked without any.
  turned.setRawLayout({{0}, {}, {1, 2}});
  turned.swapRollDirection();
  EXPECT_EQ(turned.rollDirection(), AcGeVector2d(0, -1));
  EXPECT_EQ(turned.getRawLayout().front(), (std::vector<std::uint32_t>{1, 2}));
  laid(0, 1, 3);
  r().mirrorXDirections();
  AcGePoint2d p1, p2;
  r().getBar(0).pointsPure(p1, p2);
  // The bar from 1 to 3 becomes -1 to -3. Its start remains the start, so the ends are not sorted
  // again after mirroring.
  EXPECT_EQ(p1, AcGePoint2d(-1, 0));
}

TEST_F(Realisation, LayersAvailableBesideAStretch) {
  TestArea area;
  const int near = area.addSubArea(rectangle(2, 0, 4, 1));
  const int far = area.addSubArea(rectangle(8, 0, 9, 1));
  t.setArea(area);
  auto* a = t.addLayer(near, 10, 0.1);
  auto* b = t.addLayer(far, 10, 0.1);
  auto* exclusiveNear = t.addLayer(near, 12, 0.1);
  auto* exclusiveFar = t.addLayer(far, 12, 0.1);
  exclusiveNear->setToExclusive(true);
  exclusiveFar->setToExclusive(true);
  // A bar of a layer in the slot; its descriptor.
  const auto inSlot = [&](VLT_CROLMAT_Reinforcement& layer, int slot, double x0, double x1) {
    const double y = slot * 0.1;
    t.addBar(layer, AcGePoint2d(x0, y), AcGePoint2d(x1, y), 10);
    // The newest realised bar has the highest descriptor, so this has to follow the addBar call
    // directly.
    t.putInSlot(r().numberOfBars() - 1, slot);
  };
  inSlot(t.basic(), 0, 0, 5);
  inSlot(*a, 1, 2, 4);
  inSlot(t.basic(), 1, 4.5, 6);  // beside the stretch, not over it
  inSlot(t.basic(), 2, 3.2, 3.4);
  inSlot(*b, 2, 1, 3);           // touching its start only
  // The stretch lies at y = 0.1, in slot 1. Slots 0 to 2 count, whereas this bar in slot 4 covers
  // the stretch along x but is too far across.
  inSlot(*b, 4, 0, 5);           // beyond the slots searched
  const std::vector<VLT_CROLMAT_Reinforcement*> available =
      r().getAvailReinforcement(AcGePoint2d(3, 0.1), AcGePoint2d(3.5, 0.1));
  // The basic layer once, in the order met, then the exclusive layer reaching the stretch.
  EXPECT_EQ(available, (std::vector<VLT_CROLMAT_Reinforcement*>{&t.basic(), a, exclusiveNear}));
  // Without slots only the exclusive layers answer.
  r().setRawLayout({});
  EXPECT_EQ(r().getAvailReinforcement(AcGePoint2d(8.5, 0.5), AcGePoint2d(8.6, 0.5)),
            (std::vector<VLT_CROLMAT_Reinforcement*>{exclusiveFar}));
}

TEST_F(Realisation, InvalidDiametersAreDescribedInBothLanguages) {
  laid(0, 0, 5, 12);
  // A negative diameter marks the bar as invalid. It is given no slot, because neither the check
  // nor the description needs one.
  const std::uint32_t invalid = t.addRealised(-25.0, AcGePoint2d(1, 0.1), AcGePoint2d(4, 0.1));
  t.carpet().getPositionManagement().addPosition(12, 5, 0, 0);
  // The position holds the diameter as positive 25. The message finds its number 2 through the
  // descriptor.
  t.carpet().getPositionManagement().addPosition(25, 3, invalid, 0);
  AcGeMatrix3d toWorld;
  // The message gives world coordinates: the local start (1, 0.1) moves by (10, 20, 1) to
  // 11.000,20.100,1.000.
  toWorld.setToTranslation(AcGeVector3d(10, 20, 1));
  t.carpet().setCoordSystem(toWorld);
  EXPECT_TRUE(r().containesInvalidBars());
  const struct {
    const char* language;
    std::wstring line;
  } cases[] = {
      {"en", L"Carpet 'T 1', diameter invalid: pos 2, needed diameter 26 from 11.000,20.100,1.000 to "
             L"14.000,20.100,1.000\n"},
      {"de", L"Teppich 'T 1', Durchmesser ungültig: Pos 2, benötigter Mindestdurchmesser 26 von "
             L"11.000,20.100,1.000 bis 14.000,20.100,1.000\n"},
  };
  for (const auto& c : cases) {
    vlt::host::setSetting("LANG", std::string(c.language));
    vlt::host::CommandLineCapture capture;
    r().describeBarsWithInvalidDiameters(CString(L"T 1"));
    EXPECT_EQ(capture.text(), c.line) << c.language;
  }
  vlt::host::setSetting("LANG", std::nullopt);
  r().deleteBarDescriptor(invalid);
  EXPECT_FALSE(r().containesInvalidBars());
  vlt::host::CommandLineCapture none;
  // Without invalid bars not even a heading may be written, so the captured text has to be empty.
  r().describeBarsWithInvalidDiameters(CString(L"T 1"));
  EXPECT_EQ(none.text(), L"");
}

TEST_F(Realisation, ConsistencyHooksChangeNothing) {
  laid(0, 0, 5);
  laid(1, 0, 4);
  // This is a copy, so a change made to the layout by either call would show in the comparison.
  const auto layout = r().getRawLayout();
  r().checkLayout();
  r().querySegmentedBars();
  EXPECT_EQ(r().getRawLayout(), layout);
  EXPECT_EQ(r().numberOfBars(), 2u);
}

}  // namespace
}  // namespace vlt::carpet::test
