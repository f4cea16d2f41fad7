// What the layers rely on of the carpet's other parts: the plan record's
// defaults, the area's sub-area queries, the definition's belt tests, the
// realisation and its realised bars, the carpet's diameters.
#include "carpetparts.h"
#include "fixture.h"

#include "vltcarpet/reinforcement.h"

#include <cmath>

namespace vlt::carpet::test {
namespace {

// GoogleTest builds a new fixture for every test, so the layers, bars and settings one test puts
// on the carpet never reach the next.
class Bridges : public CarpetTest {
 protected:
  VLT_CROLMAT_ManualReinforcement owner;
  TestCarpet t;
};

TEST_F(Bridges, SubAreasAnswerExclusivityContainmentAndOutlines) {
  TestArea area;
  area.setOutline(rectangle(0, 0, 10, 10));
  // Only this sub-area passes true for exclusivity; the others keep the default, which the
  // isExclusive check on the inner one relies on.
  const int big = area.addSubArea(rectangle(0, 0, 6, 6), VLT_CROLMAT_Area::kErfAs, true);
  const int inside = area.addSubArea(rectangle(1, 1, 3, 3));
  // Shares just the corner from (4, 4) to (6, 6) with the big rectangle: overlap alone must not
  // count as containment.
  const int crossing = area.addSubArea(rectangle(4, 4, 8, 8));
  const int feA = area.addSubArea(rectangle(1, 1, 2, 2), VLT_CROLMAT_Area::kCreatedByFE);
  // Taller than its twin by 1e-11, so containment holds exactly one way round and only by
  // tolerance the other way.
  const int feB = area.addSubArea(rectangle(1, 1, 2, 2 + 1e-11), VLT_CROLMAT_Area::kCreatedByFE);
  EXPECT_TRUE(area.isExclusive(big));
  EXPECT_FALSE(area.isExclusive(inside));
  EXPECT_TRUE(area.isContained(inside, big));
  EXPECT_FALSE(area.isContained(big, inside));
  EXPECT_FALSE(area.isContained(crossing, big));
  EXPECT_TRUE(area.isContained(feA, feB)) << "bounding boxes within the tolerance";
  EXPECT_TRUE(area.isContained(feB, feA));
  EXPECT_EQ(area.getAreaPoints(inside), rectangle(1, 1, 3, 3));
  std::vector<AcGePoint2d> points;
  // Starts with a stale value to show that the call replaces the contents: four zeros come back,
  // one per corner, and no 7.0.
  std::vector<double> bulges{7.0};
  area.getFEABoundary(points, bulges);
  EXPECT_EQ(points, rectangle(0, 0, 10, 10));
  EXPECT_EQ(bulges, (std::vector<double>(4, 0.0)));
}

TEST_F(Bridges, BarsAreCarriedByTwoBeltsAndKeepTheirDistanceFromThem) {
  VLT_CROLMAT_CarpetDefinition& def = t.carpet().getDefinition();
  // Two belts parallel to y at x = 1 and x = 3; the bars below run along y = 1 and differ only in
  // which belts they reach.
  def.setInterconnects({VLT_CROLMAT_Interconnect(AcGePoint2d(1, 0), AcGePoint2d(1, 5)),
                        VLT_CROLMAT_Interconnect(AcGePoint2d(3, 0), AcGePoint2d(3, 5))});
  // Given from right to left, so the order of a bar's ends must not matter.
  EXPECT_TRUE(def.barConnected(AcGePoint2d(4, 1), AcGePoint2d(0, 1)));
  EXPECT_TRUE(def.barConnected(AcGePoint2d(1, 1), AcGePoint2d(3, 1))) << "belts at the ends count";
  // Ends at x = 2 and so meets only the first belt, which is not enough to carry it.
  EXPECT_FALSE(def.barConnected(AcGePoint2d(0, 1), AcGePoint2d(2, 1)));
  // Settings: minimal bar distance at a belt 0.06.
  EXPECT_TRUE(def.barToNearToBelt(AcGePoint2d(1.05, 1), AcGePoint2d(2, 1)));
  EXPECT_FALSE(def.barToNearToBelt(AcGePoint2d(1.06, 1), AcGePoint2d(2, 1))) << "exactly the distance is not too near";
  EXPECT_FALSE(def.barToNearToBelt(AcGePoint2d(1.5, 1), AcGePoint2d(2.5, 1)));
  def.visualBarOffset(0.25);
  EXPECT_EQ(def.visualBarOffsetVector(), AcGeVector2d(0, 0.25));
  EXPECT_EQ(def.rollDirection(), AcGeVector2d(0, 1));
}

TEST_F(Bridges, RealisedBarsAnswerForTheirBars) {
  // The negative diameter means that none is stored, which makes diameter() fall back on the
  // settings below.
  const std::uint32_t r = t.addRealised(-1.0, AcGePoint2d(0, 0), AcGePoint2d(5, 0));
  EXPECT_THROW(t.realisation().getBar(1), int);
  try {
    // A second bad index shows that the thrown int is a fixed code: 3 also gives 1, so the value
    // does not name the index.
    t.realisation().getBar(3);
  } catch (int value) {
    EXPECT_EQ(value, 1);
  }
  const VLT_CROLMAT_SteelbarRealisation& realised = t.realisation().getBar(r);
  EXPECT_EQ(realised.diameter(), 16.0) << "none stored: the last allowed additional diameter";
  // The last argument ties the layer's bar to the realised one; isBasicBar, contains and owners
  // answer from these ties.
  VLT_CROLMAT_Steelbar* basicBar = t.addBar(t.basic(), AcGePoint2d(0, 0), AcGePoint2d(5, 0), 10, static_cast<int>(r));
  EXPECT_TRUE(realised.isBasicBar());
  EXPECT_TRUE(realised.contains(basicBar));
  auto* extra = t.addLayer(0, 10, 0.1);
  t.addBar(*extra, AcGePoint2d(0, 0), AcGePoint2d(5, 0), 10, static_cast<int>(r));
  // One bar from another layer is enough to end isBasicBar, while containsBasicBars still holds
  // because the basic bar stays tied.
  EXPECT_FALSE(realised.isBasicBar());
  EXPECT_TRUE(realised.containsBasicBars());
  EXPECT_EQ(realised.owners(), (std::vector<VLT_CROLMAT_Reinforcement*>{&t.basic(), extra}));
  AcGePoint2d s;
  AcGePoint2d e;
  realised.pointsAnchorage(s, e);
  EXPECT_EQ(e, AcGePoint2d(5, 0));
  EXPECT_FALSE(t.realisation().reconnectBar(9, VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>()));
}

TEST_F(Bridges, TheApplicationChoosesARealisedBarsDiameter) {
  const std::uint32_t r = t.addRealised(12.0, AcGePoint2d(), AcGePoint2d(1, 0));
  // A marker is the bar's index plus a fixed base, so with a single bar both 99 and marker + 1
  // fall outside.
  const int marker = VLT_CROLMAT_CarpetRealisation::barMarkers() + static_cast<int>(r);
  // Without an application the diameter passed in comes straight back, even though the bar itself
  // stores 12.
  EXPECT_EQ(t.realisation().changeDiameter(marker, 14.0), 14.0);
  EXPECT_EQ(t.realisation().getBar(r).diameter(), 12.0) << "nothing changes without an application";
  struct Choosing : FakeApplication {
    double chooseDiameter(const VLT_CROLMAT_SteelbarRealisation&, double, VLT_CROLMAT_Properties::InputUnit unit) override {
      // Noting the unit on each call also counts the questions, which the out-of-range check uses.
      units.push_back(std::wstring(unit.unit.GetString()));
      return answer;
    }
    double answer = 16.0;
    std::vector<std::wstring> units;
  } app;
  EXPECT_EQ(t.realisation().changeDiameter(marker, 14.0), 16.0);
  EXPECT_EQ(t.realisation().getBar(r).diameter(), 16.0);
  for (int outside : {99, marker + 1}) EXPECT_EQ(t.realisation().changeDiameter(outside, 12.0), 12.0) << outside;
  EXPECT_EQ(app.units.size(), 1u) << "out of range: not asked";
  app.answer = -1.0;
  // Cancelling returns the caller's 14, not the stored diameter, and the bar keeps the 16 chosen
  // before.
  EXPECT_EQ(t.realisation().changeDiameter(marker, 14.0), 14.0) << "a negative answer cancels";
  EXPECT_EQ(t.realisation().getBar(r).diameter(), 16.0);
  EXPECT_EQ(app.units.front(), L"mm");
}

TEST_F(Bridges, TheCarpetsDiametersAndItsAnchorage) {
  VLT_CROLMAT_Carpet::DiameterList basic{{6, true}, {10, false}, {12, true}};
  t.carpet().setDiameterLists(basic, {{14, true}});
  // The flag decides: 10 is listed but switched off, so it is left out.
  EXPECT_EQ(t.carpet().allowedDiameters(0), (std::vector<double>{6, 12}));
  EXPECT_EQ(t.carpet().allowedDiameters(1), (std::vector<double>{14}));
  EXPECT_TRUE(t.carpet().allowedDiameters(2).empty());
  // The allowed 6 is passed over for 12. The next two checks show the limits: a hair under 8 still
  // passes, and 30 alone yields 28, which is not in the list.
  EXPECT_EQ(t.carpet().basicReinforcementMinimalBarDiameter(), 12);
  EXPECT_EQ(VLT_CROLMAT_Carpet::basicReinforcementMinimalBarDiameter({8 - 1e-11, 30}), 8 - 1e-11);
  EXPECT_EQ(VLT_CROLMAT_Carpet::basicReinforcementMinimalBarDiameter({30}), 28);
  FakeApplication app;
  app.diameters = {8, 10};
  // An index with no list of its own was empty above; once an application exists, its diameters
  // are the answer.
  EXPECT_EQ(t.carpet().allowedDiameters(2), (std::vector<double>{8, 10}));
  app.lengthAnswer = 0.4;
  app.chosenStandard = L"EC 2";
  t.carpet().setOnLowerLayer(true);
  t.carpet().setSteelMaterial(L"B500");
  t.carpet().setSlabWidth(0.3);
  EXPECT_EQ(t.carpet().anchorageLength(0.012), 0.4);
  ASSERT_EQ(app.lengthAsks.size(), 1u);
  EXPECT_EQ(app.lengthAsks[0].second, (std::vector<double>{0.3, 0.0}));
  EXPECT_EQ(t.carpet().getPositionManagement().weightOfRollingAid(), 1.2 * 0.12);
}

}  // namespace
}  // namespace vlt::carpet::test
