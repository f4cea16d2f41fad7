// The layer base and the manual layer (erased marks, copies, records,
// audit), the basic layer (segmentation, blocking, bar choice, record) and
// the additional layers (kinds, bar choice, suppression, shared bars,
// record).
#include "carpetparts.h"
#include "fixture.h"

#include "db/dbaudit.h"

#include <cmath>
#include <numbers>

namespace vlt::carpet::test {
namespace {

using Cuts = std::vector<double>;

// A failed size check leaves this helper alone, not the calling test, but it does keep the loop
// from reading past the end of got.
void expectCuts(const Cuts& got, const Cuts& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
}

class Layers : public CarpetTest {
 protected:
  TestCarpet t;
  // Makes the layer on first use and gives it the carpet at once, because the bars added later are
  // tied to that carpet's realisation.
  VLT_CROLMAT_ManualReinforcement& manual() {
    if (!m_manual) {
      m_manual = std::make_unique<VLT_CROLMAT_ManualReinforcement>();
      m_manual->setCarpet(&t.carpet());
    }
    return *m_manual;
  }
  // Five bars of the manual layer, each in a realised bar of its own.
  std::vector<VLT_CROLMAT_Steelbar*> fiveBars() {
    // Bar i lies at y = i with diameter 10 + i, and bar 2 is segmented, so the tests can tell by
    // diameter or type which bars survived. The layer keeps the bars; the returned pointers are
    // for looking only.
    std::vector<VLT_CROLMAT_Steelbar*> bars;
    for (int i = 0; i < 5; ++i)
      bars.push_back(t.addBar(manual(), AcGePoint2d(0, i), AcGePoint2d(4, i), 10.0 + i, -1, i == 2));
    return bars;
  }
  void TearDown() override {
    // The fixture's members outlive TearDown, so the layer is released here by hand, while the
    // carpet and the base fixture's drawing still stand.
    m_manual.reset();
    CarpetTest::TearDown();
  }

 private:
  std::unique_ptr<VLT_CROLMAT_ManualReinforcement> m_manual;
};

TEST_F(Layers, ErasedEntriesKeepTheirPlaceUntilRemoved) {
  const auto bars = fiveBars();
  manual().eraseBar(bars[1]);
  manual().eraseBar(bars[3]);
  // A bar the layer doesn't hold: erasing it must mark nothing.
  VLT_CROLMAT_Steelbar stranger;
  manual().eraseBar(&stranger);
  // Erasing sets a mark and leaves the entry, so the count stays 5 while containedBars skips the
  // marked ones and returns bars 0, 2 and 4.
  EXPECT_EQ(manual().numberOfBarsContained(), 5u);
  const auto live = manual().containedBars();
  ASSERT_EQ(live.size(), 3u);
  EXPECT_EQ(live[1].get(), bars[2]);
  manual().removeErasedBars();
  EXPECT_EQ(manual().numberOfBarsContained(), 3u);
  EXPECT_EQ(manual().containedBars()[2].get(), bars[4]);
  // The marks go by index. After compaction index 1 is the former bar 2, and a mark left over from
  // bar 1 would hide it.
  EXPECT_FALSE(manual().isErased(1));
}

TEST_F(Layers, RecordsHoldTheLiveBarsWithTheirTypes) {
  const auto bars = fiveBars();
  manual().eraseBar(bars[1]);
  manual().eraseBar(bars[3]);
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "DWG");
    VLT_CROLMAT_ManualReinforcement read;
    // The carpet has to be known before reading: each bar read is entered in the realised bar its
    // descriptor names, as the last check of the loop shows.
    read.setCarpet(&t.carpet());
    // Marks from before the read go with the old list.
    t.addBar(read, AcGePoint2d(), AcGePoint2d(1, 0), 8.0);
    // Marks index 0 before the read. If the mark outlived the old list, it would hide the first
    // bar read.
    read.eraseBar(read.containedBars()[0].get());
    if (dxf) {
      vlt::host::MemoryDxfFiler in;
      in.setItems(dxfOfPart(manual()));
      EXPECT_EQ(read.dxfInFields(&in, 50), Acad::eOk);
    } else {
      vlt::host::BinaryDwgFiler in = dwgOfPart(manual());
      EXPECT_EQ(read.dwgInFields(&in, 50), Acad::eOk);
    }
    // The erased bars 1 and 3 aren't written at all, so the live bars 0, 2 and 4 come back as
    // entries 0, 1 and 2.
    ASSERT_EQ(read.numberOfBarsContained(), 3u);
    const auto live = read.containedBars();
    ASSERT_EQ(live.size(), 3u) << "no mark of the old list hides a new bar";
    EXPECT_EQ(live[0]->diameter(), 10.0);
    EXPECT_TRUE(live[1]->isSegmented());
    EXPECT_EQ(live[2]->diameter(), 14.0);
    EXPECT_EQ(live[2]->owner(), &read);
    EXPECT_TRUE(t.realisation().getBar(live[2]->descriptor()).contains(live[2].get()));
  }
}

TEST_F(Layers, OlderRecordsHaveNoBarTypes) {
  // A version-29 record: the count and plain bars only.
  t.addRealised(10, AcGePoint2d(), AcGePoint2d());
  vlt::host::BinaryDwgFiler out;
  // The layer's own values come first, the bar distance at the front and the required area last. A
  // binary record has no tags, so the order of the writes has to match the reader's.
  for (double v : {0.15, 10.0, 5.0}) out.writeDouble(v);
  out.writeInt32(2);
  for (int i = 0; i < 2; ++i) {
    out.writePoint2d(AcGePoint2d(0, i));
    out.writePoint2d(AcGePoint2d(5, i));
    out.writeDouble(10.0);
    // One realised bar exists, descriptor 0, so the second bar can't be connected.
    out.writeUInt32(i == 0 ? 0 : 9);  // the second names no realised bar
    for (int f = 0; f < 4; ++f) out.writeBoolean(false);
  }
  vlt::host::BinaryDwgFiler in(out.data(), out.references());
  // The version passed here selects the older layout. The read succeeds even though one of the
  // bars finds no realised bar.
  EXPECT_EQ(manual().dwgInFields(&in, 29), Acad::eOk);
  EXPECT_EQ(manual().barDistance(), 0.15);
  EXPECT_EQ(manual().erfAs(), 5.0);
  ASSERT_EQ(manual().numberOfBarsContained(), 2u);
  EXPECT_FALSE(manual().containedBars()[0]->isSegmented());
  // The entry still counts and isn't marked erased, so containedBars returns a null pointer for
  // it. Code that walks the list after such a read has to check for null.
  EXPECT_EQ(manual().containedBars()[1].get(), nullptr) << "an unconnected bar leaves an empty entry";
  // The audit counts the empty entry and marks it erased when fixing.
  AcDbAuditInfo check(false);
  manual().audit(&check);
  EXPECT_EQ(check.numErrors(), 1);
  AcDbAuditInfo fix(true);
  manual().audit(&fix);
  // The fix is a mark, not a removal: the entry keeps its index until removeErasedBars is called.
  EXPECT_EQ(fix.numFixes(), 1);
  EXPECT_TRUE(manual().isErased(1));
}

TEST_F(Layers, TheAuditCountsEachBadEntryAndGoesOn) {
  const auto bars = fiveBars();
  // A descriptor beyond the realised bars, a bar the realised bar does not
  // hold, a bar of another owner.
  bars[0]->descriptor(77);
  // The descriptor is valid in itself, but the realised bar it names holds bar 2 and not bar 1.
  bars[1]->descriptor(bars[2]->descriptor());
  bars[4]->owner(nullptr);
  AcDbAuditInfo check(false);
  EXPECT_EQ(manual().audit(&check), Acad::eOk);
  // Each of the three entries adds one error, and a bad entry doesn't end the walk.
  EXPECT_EQ(check.numErrors(), 3);
  AcDbAuditInfo fix(true);
  manual().audit(&fix);
  EXPECT_TRUE(manual().isErased(0)) << "the entry beyond the realisation is marked erased";
  EXPECT_FALSE(manual().isErased(1));
  // Just the descriptor out of range can be fixed by marking the entry. The other two are reported
  // and left as they are.
  EXPECT_EQ(fix.numFixes(), 1);
  // The owner is put back before TearDown destroys the layer with its bars.
  bars[4]->owner(&manual());
}

TEST_F(Layers, AManualBarWithoutOwnerIsAnErrorUntilTheCarpetIsSet) {
  t.addRealised(10, AcGePoint2d(), AcGePoint2d(2, 0));
  auto* bar = new VLT_CROLMAT_Steelbar(&t.carpet(), AcGePoint2d(), AcGePoint2d(2, 0), false, false, 10.0, nullptr);
  manual().addBar(bar);
  // Joins the bar to realised bar 0, so that the missing owner is the one error left for the audit
  // to find.
  t.realisation().reconnectBar(0, manual().containedBars()[0]);
  AcDbAuditInfo before(false);
  manual().audit(&before);
  EXPECT_EQ(before.numErrors(), 1);
  // Setting the same carpet again isn't idle: it also gives the bars added since then their owner.
  manual().setCarpet(&t.carpet());
  AcDbAuditInfo after(false);
  manual().audit(&after);
  EXPECT_EQ(after.numErrors(), 0);
}

TEST_F(Layers, ACopyKeepsEachBarsTypeAndStrategy) {
  const auto bars = fiveBars();
  // Bar 2 is the one fiveBars makes segmented, which is what allows the cast.
  static_cast<VLT_CROLMAT_SegmentedSteelbar*>(bars[2])->setStrategy(VLT_CROLMAT_SegmentedSteelbar::kType3);
  manual().eraseBar(bars[0]);
  const VLT_CROLMAT_ManualReinforcement copy(manual());
  // The copy starts without a place in a carpet, even if its source has one.
  EXPECT_FALSE(copy.isOwned());
  const auto copied = copy.containedBars();
  // The erased bar 0 isn't copied, so the indexes shift by one: copied[1] comes from bars[2] and
  // copied[3] from bars[4].
  ASSERT_EQ(copied.size(), 4u);
  // The bars themselves are duplicated, so copy and source don't share them.
  EXPECT_NE(copied[1].get(), bars[2]);
  ASSERT_TRUE(copied[1]->isSegmented());
  EXPECT_EQ(static_cast<const VLT_CROLMAT_SegmentedSteelbar*>(copied[1].get())->strategy(),
            VLT_CROLMAT_SegmentedSteelbar::kType3);
  EXPECT_EQ(copied[3]->diameter(), 14.0);
}

// --- Basic layer ---------------------------------------------------------------

class BasicLayer : public Layers {
 protected:
  void segments(double max, double min, double overlap) {
    t.basic().maxSegmentedBarLen(max);
    t.basic().minSegmentedBarLen(min);
    t.basic().segmentedOverlap(overlap);
  }
};

TEST_F(BasicLayer, SegmentsLongBarsByTheirType) {
  segments(12, 2, 0.5);
  // While lengths are being recorded, a rest length is returned as it is, so the cuts below follow
  // from the type alone, without snapping to standard lengths.
  t.basic().recordSegBars();
  using S = VLT_CROLMAT_SegmentedSteelbar;
  // The cuts come in pairs, start and end of each piece, and each piece starts 0.5 before the last
  // one ends. Type 1 lays full pieces of 12 from the start and leaves the rest, 23 to 30, at the
  // end.
  expectCuts(t.basic().segment(S::kType1, 30, false), {0, 12, 11.5, 23.5, 23, 30});
  // Type 2 puts the rest first: 30 plus two overlaps of 0.5, less two pieces of 12, leaves 7.
  expectCuts(t.basic().segment(S::kType2, 30, false), {0, 7, 6.5, 18.5, 18, 30});
  // The flag turns the bar round, so type 1 yields the cuts of type 2.
  expectCuts(t.basic().segment(S::kType1, 30, true), {0, 7, 6.5, 18.5, 18, 30});
  // After 0-12 and 11.5-23.5 the last piece would be 23-24, shorter than the minimum 2. It is
  // lengthened to 22-24, and the piece before it gives way and ends at 22.5.
  expectCuts(t.basic().segment(S::kType1, 24, false), {0, 12, 11.5, 22.5, 22, 24});
  // Type 4 splits even a bar of exactly the maximal length, with a last piece of the minimal
  // length 2.
  expectCuts(t.basic().segment(S::kType4, 12, false), {0, 10.5, 10, 12});
  expectCuts(t.basic().segment(S::kNone, 30, false), {0, 30});
  expectCuts(t.basic().segment(S::kType1, 11.9, false), {0, 11.9});
  // Equal parts with the settings' maximal bar length (15): three of 31/3.
  expectCuts(t.basic().segment(S::kType5, 30, false), {0, 31.0 / 3, 31.0 / 3 - 0.5, 62.0 / 3 - 0.5, 62.0 / 3 - 1.0, 30});
  // Type 5 ignores the layer's maximum of 12 and goes by 15, so 14 stays whole. For 30, two parts
  // would be 30.5 / 2 = 15.25 long, just too much, which is why three are made above.
  expectCuts(t.basic().segment(S::kType5, 14, false), {0, 14});
}

TEST_F(BasicLayer, LengthsThatMakeNoProgressGiveOnePiece) {
  using S = VLT_CROLMAT_SegmentedSteelbar;
  // Records older than 33 read max 0 and overlap 0.5.
  for (const auto& [max, overlap] : std::vector<std::pair<double, double>>{{0, 0.5}, {0.5, 0.5}, {0.4, 0.5}}) {
    // Each further piece advances by the maximum less the overlap, here -0.5, 0 and -0.1. Stepping
    // on with that would never reach 30, so the bar has to stay in one piece.
    segments(max, 0, overlap);
    expectCuts(t.basic().segment(S::kType1, 30, false), {0, 30});
    expectCuts(t.basic().segment(S::kType2, 30, false), {0, 30});
  }
}

TEST_F(BasicLayer, RestLengthsSnapToTheRecordedStandardLengths) {
  t.basic().addSegmentedBarOverlap(0.25);
  EXPECT_EQ(t.basic().getSegmentBlockingLength(3.0), 3.0) << "an empty set takes the length";
  t.basic().recordSegBars();
  // While recording, each length is noted and returned unchanged.
  for (double rest : {2.0, 2.125, 2.5, 7.0, 7.125}) EXPECT_EQ(t.basic().getSegmentBlockingLength(rest), rest);
  t.basic().blockSegBars();
  // Lengths within 0.25 of each other merge into the longer one: 2.0 into 2.125 and 7.0 into
  // 7.125. 2.5 is 0.375 above 2.125 and stays.
  EXPECT_EQ(t.basic().blockingLengths(), (std::set<double>{2.125, 2.5, 7.125}));
  EXPECT_EQ(t.basic().getSegmentBlockingLength(7.0), 7.125);
  EXPECT_EQ(t.basic().getSegmentBlockingLength(2.0), 2.125);
  // Snapping goes upwards, and a difference of exactly 0.25 still counts. The numbers are exact in
  // binary, so this border case doesn't depend on rounding.
  EXPECT_EQ(t.basic().getSegmentBlockingLength(2.25), 2.5);
  // The next standard length above is 7.125, far beyond 0.25, and 2.5 would be too short. The
  // length is kept and becomes a standard length itself, as the next line checks.
  EXPECT_EQ(t.basic().getSegmentBlockingLength(2.75), 2.75);
  EXPECT_EQ(t.basic().blockingLengths().count(2.75), 1u);
  // Setters that change a length forget the standard lengths.
  t.basic().segmentedOverlap(0.7);
  // The overlap setter leaves the standard lengths alone, while changing the maximal length clears
  // them.
  EXPECT_FALSE(t.basic().blockingLengths().empty());
  t.basic().maxSegmentedBarLen(12.0);
  EXPECT_TRUE(t.basic().blockingLengths().empty());
}

TEST_F(BasicLayer, ChoosesDiameterAndDistanceWithinTheSettings) {
  FakeApplication app;
  app.doubles[L"MACHINE_PARAMETERS/MinBarDistance"] = 0.04;
  app.doubles[L"MACHINE_PARAMETERS/MaxBarDistance"] = 0.25;
  app.doubles[L"MISC/OptimiseBarLower"] = 10;
  app.doubles[L"MISC/OptimiseBarUpper"] = 12;
  const std::vector<double> allowed{8, 10, 12, 14, 16};
  struct Case {
    std::vector<std::pair<double, double>> candidates;
    double lower;
    double d, s;
  };
  // The choice depends on the whole list: 10 at 0.15 and 12 at 0.20 stand in both of the first two
  // rows, yet 10 wins in the first and 12 in the second. In the fourth row 10 lies below the lower
  // limit 12, and the distance 0.30 of the other candidate is cut to the maximum 0.25.
  const std::vector<Case> cases{
      {{{8, 0.10}, {10, 0.15}, {12, 0.20}, {14, 0.25}}, 10, 10, 0.15},
      {{{10, 0.15}, {12, 0.20}, {14, 0.25}, {16, 0.30}}, 10, 12, 0.20},
      {{{10, 0.15}, {12, 0.20}}, 10, 10, 0.15},
      {{{10, 0.09}, {12, 0.30}}, 12, 12, 0.25},
      // A fallback is needed but none was found: the minimal diameter.
      {{{10, 0.09}}, 12, 8, 0.25},
      {{}, 10, 8, 0.25},
  };
  for (const Case& c : cases) {
    // Settings are read once for a drawing and then kept, so each case needs a new drawing, and
    // the lower limit must be in place before the choice first asks for it.
    vlt::host::testing::TestDrawing drawing;
    app.doubles[L"MISC/OptimiseBarLower"] = c.lower;
    app.candidates = c.candidates;
    double d = 0;
    double s = 0;
    VLT_CROLMAT_BasicReinforcement::chooseDiameterDistance(allowed, 5.0, d, s, false);
    EXPECT_EQ(d, c.d) << c.candidates.size();
    EXPECT_NEAR(s, c.s, 1e-12);
  }
  // Without candidates the list's minimal diameter.
  app.candidates.clear();
  double d = 0;
  double s = 0;
  VLT_CROLMAT_BasicReinforcement::chooseDiameterDistance({6, 10, 12}, 5.0, d, s, false);
  // The minimal diameter here is 10, although the list also holds 6.
  EXPECT_EQ(d, 10);
  VLT_CROLMAT_BasicReinforcement::chooseDiameterDistance({6}, 5.0, d, s, false);
  // A list with nothing but 6 leaves no diameter to take from it, and the result is 28.
  EXPECT_EQ(d, 28);
  // setErfAs chooses and stores the provided area.
  app.candidates = {{12, 0.2}};
  // The required area drives the choice: diameter and distance are overwritten, and the provided
  // area is the one the application answers.
  t.basic().setErfAs(5.0);
  EXPECT_EQ(t.basic().barDiameter(), 12);
  EXPECT_EQ(t.basic().barDistance(), 0.2);
  EXPECT_EQ(t.basic().vorhAs(), app.area);
}

TEST_F(BasicLayer, RecordsThroughTheirGates) {
  t.basic().createBars(false);
  t.basic().layoutRule(4);
  segments(12, 2, 0.7);
  t.basic().addSegmentedBarOverlap(0.3);
  t.basic().setErfAs(4.0);
  for (bool dxf : {false, true}) {
    // Each form is read into the basic layer of another carpet, so a value that isn't restored
    // can't be hidden by the source's own.
    TestCarpet other;
    VLT_CROLMAT_BasicReinforcement& read = other.basic();
    if (dxf) {
      vlt::host::MemoryDxfFiler in;
      in.setItems(dxfOfPart(t.basic()));
      EXPECT_EQ(read.dxfInFields(&in, 50), Acad::eOk);
    } else {
      vlt::host::BinaryDwgFiler in = dwgOfPart(t.basic());
      EXPECT_EQ(read.dwgInFields(&in, 50), Acad::eOk);
    }
    EXPECT_FALSE(read.createBars());
    EXPECT_EQ(read.layoutRule(), 4u);
    EXPECT_EQ(read.maxSegmentedBarLen(), 12);
    EXPECT_EQ(read.minSegmentedBarLen(), 2);
    EXPECT_EQ(read.addSegmentedBarOverlap(), 0.3);
    EXPECT_EQ(read.segmentedOverlap(), 0.7);
    EXPECT_EQ(read.vorhAs(), t.basic().vorhAs());
    // Nothing set the slots in the source, and -1 comes back for them.
    EXPECT_EQ(read.slots(), -1);
  }
  // Older records, written by hand after the layer's part.
  struct Case {
    int version;
    bool noBars;
    std::uint32_t rule;
    double max, overlap;
  };
  // The versions lie on both sides of the gates at 24, 33 and 34 and on the gates at 31 as well.
  // The expected values of a row are the defaults for whatever its version doesn't store yet.
  for (const Case& c : {Case{0, false, 0, 0, 0.5}, Case{23, false, 0, 0, 0.5}, Case{24, true, 0, 0, 0.5},
                        Case{31, true, 3, 0, 0.5}, Case{33, true, 3, 12, 0.5}, Case{34, true, 3, 12, 0.8}}) {
    SCOPED_TRACE(c.version);
    vlt::host::BinaryDwgFiler out;
    for (double v : {0.15, 10.0, 6.5}) out.writeDouble(v);
    out.writeInt32(0);
    out.writeInt32(4);
    // These conditions repeat the reader's gates in the reader's order. Without tags, a field
    // written under the wrong version would be taken for the next one.
    if (c.version >= 1) out.writeDouble(7.5);
    // The stored flag is the reverse of createBars(): true in the record reads back as no bars to
    // be created.
    if (c.version >= 24) out.writeBool(true);
    if (c.version >= 31) out.writeUInt32(3);
    if (c.version >= 33) {
      for (double v : {12.0, 2.0, 0.3}) out.writeDouble(v);
    }
    if (c.version >= 34) out.writeDouble(0.8);
    vlt::host::BinaryDwgFiler in(out.data(), out.references());
    TestCarpet other;
    EXPECT_EQ(other.basic().dwgInFields(&in, c.version), Acad::eOk);
    EXPECT_EQ(other.basic().slots(), 4);
    // Before version 1 the provided area isn't stored, and the required area, 6.5, stands in for
    // it.
    EXPECT_EQ(other.basic().vorhAs(), c.version >= 1 ? 7.5 : 6.5);
    EXPECT_EQ(other.basic().createBars(), !c.noBars);
    EXPECT_EQ(other.basic().layoutRule(), c.rule);
    EXPECT_EQ(other.basic().maxSegmentedBarLen(), c.max);
    EXPECT_EQ(other.basic().segmentedOverlap(), c.overlap);
  }
}

// --- Additional layers ---------------------------------------------------------

class AdditionalLayers : public Layers {};

TEST_F(AdditionalLayers, KindsAndFixedBars) {
  // An unknown kind gives a null pointer and no default layer, so the result has to be checked
  // before use.
  EXPECT_EQ(VLT_CROLMAT_AdditionalReinforcement::createAddLaying(3), nullptr);
  // The caller owns the layer that createAddLaying returns.
  std::unique_ptr<VLT_CROLMAT_AdditionalReinforcement> inbetween(VLT_CROLMAT_AdditionalReinforcement::createAddLaying(2));
  EXPECT_EQ(inbetween->typeOfAddLaying(), 2u);
  EXPECT_EQ(inbetween->areaDescriptor(), -1);
  EXPECT_EQ(static_cast<VLT_CROLMAT_AdditionalReinforcementInbetween&>(*inbetween).inbetweenCount(), -1);
  std::unique_ptr<VLT_CROLMAT_AdditionalReinforcement> typeB(VLT_CROLMAT_AdditionalReinforcement::createAddLaying(1));
  EXPECT_EQ(typeB->typeOfAddLaying(), 1u);

  VLT_CROLMAT_AdditionalReinforcement layer(3);
  EXPECT_TRUE(layer.usesErfAs());
  // Fixing the bar by hand also switches the layer off the required area, and erfAs() is then
  // computed from the bar.
  layer.setParameters(12, 0.15);
  EXPECT_FALSE(layer.usesErfAs());
  // In numbers: 12 mm has a section of 113.1 mm², or 1.131 cm², and at a distance of 0.15 m that
  // gives 7.54 cm² per metre.
  EXPECT_NEAR(layer.erfAs(), 12.0 * 12.0 * std::numbers::pi / 400.0 / 0.15, 1e-12);
  EXPECT_NEAR(layer.erfAs(), 7.54, 0.01);
}

TEST_F(AdditionalLayers, TheApplicationLaysTheBarsOfEachKind) {
  struct Recording : FakeApplication {
    // Each kind of layer calls the overload for its own type, and the recorded number tells which
    // one was reached. This overload alone sets out.
    void calculateBars(VLT_CROLMAT_AdditionalReinforcement&, const AcGeMatrix3d&, bool, bool& out) override {
      kinds.push_back(0);
      out = true;
    }
    void calculateBars(VLT_CROLMAT_AdditionalReinforcementTypeB&, const AcGeMatrix3d&, bool, bool&) override {
      kinds.push_back(1);
    }
    void calculateBars(VLT_CROLMAT_AdditionalReinforcementInbetween&, const AcGeMatrix3d&, bool, bool&) override {
      kinds.push_back(2);
    }
    std::vector<int> kinds;
  };
  bool out = false;
  for (std::uint32_t kind : {0u, 1u, 2u}) t.addLayer(kind, 10, 0.1, kind)->calculateBars(AcGeMatrix3d(), true, out);
  EXPECT_FALSE(out) << "nothing without an application";
  // Constructing the fake is enough to put it in force; the same calls did nothing just before.
  Recording app;
  for (VLT_CROLMAT_AdditionalReinforcement* layer : t.carpet().additionalReinforcementAreas())
    layer->calculateBars(AcGeMatrix3d(), true, out);
  EXPECT_EQ(app.kinds, (std::vector<int>{0, 1, 2}));
  // Set by the layer of kind 0 and still true after the other two calls.
  EXPECT_TRUE(out);
}

TEST_F(AdditionalLayers, ChoosesTheirBarWithinTheSettings) {
  FakeApplication app;
  app.doubles[L"MACHINE_PARAMETERS/MinBarDistance"] = 0.05;
  app.doubles[L"MACHINE_PARAMETERS/MaxBarDistance"] = 0.25;
  app.doubles[L"MISC/OptimiseBarLower"] = 10;
  app.doubles[L"MISC/OptimiseBarUpper"] = 12;
  struct Case {
    std::vector<std::pair<double, double>> candidates;
    double d, s;
  };
  // The first row passes over 10, whose distance 0.04 is below the minimum 0.05. The second cuts
  // 0.35 to 0.25. In the third neither diameter lies within 10 to 12, and 8 is taken. In the
  // fourth 12 is the one within.
  for (const Case& c : {Case{{{10, 0.04}, {12, 0.15}, {16, 0.35}}, 12, 0.15}, Case{{{16, 0.35}}, 16, 0.25},
                        Case{{{8, 0.1}, {14, 0.2}}, 8, 0.1}, Case{{{12, 0.1}, {14, 0.2}, {16, 0.2}}, 12, 0.1}}) {
    vlt::host::testing::TestDrawing drawing;
    app.candidates = c.candidates;
    VLT_CROLMAT_AdditionalReinforcement* layer = t.addLayer(0, 0, 0);
    layer->setErfAs(3.0);
    EXPECT_EQ(layer->barDiameter(), c.d);
    EXPECT_NEAR(layer->barDistance(), c.s, 1e-12);
  }
  // No candidate, and the minimal diameter at its maximal distance gives
  // too little: the needed diameter at the minimal distance, negative.
  vlt::host::testing::TestDrawing drawing;
  app.candidates.clear();
  app.area = 1.0;
  VLT_CROLMAT_AdditionalReinforcement* layer = t.addLayer(0, 0, 0);
  layer->setErfAs(20.0);
  EXPECT_EQ(layer->barDistance(), 0.05);
  // An area of 20 at 0.05 m needs 1 cm² for each bar, so the diameter is 10 * √(4 / π) = 11.28 mm.
  // The minus sign tells such a computed value from a chosen diameter.
  EXPECT_NEAR(layer->barDiameter(), -10.0 * std::sqrt(4.0 * 20.0 * 0.05 / std::numbers::pi), 1e-12);
  // Now the minimal diameter at the maximal distance gives 50, more than the 20 needed, so 8 at
  // 0.25 is enough.
  app.area = 50.0;
  layer->setErfAs(20.0);
  EXPECT_EQ(layer->barDiameter(), 8);
  EXPECT_EQ(layer->barDistance(), 0.25);
}

TEST_F(AdditionalLayers, ExclusiveLayersSuppressTheOthers) {
  TestArea area;
  // The outer area encloses the inner one and the plain one, and the descriptors returned here are
  // what ties the layers to their areas.
  const int outer = area.addSubArea(rectangle(0, 0, 10, 10), VLT_CROLMAT_Area::kErfAs, true);
  const int inner = area.addSubArea(rectangle(2, 2, 4, 4), VLT_CROLMAT_Area::kErfAs, true);
  const int plain = area.addSubArea(rectangle(5, 5, 6, 6));
  t.setArea(area);
  auto* outerLayer = t.addLayer(outer, 10, 0.1);
  auto* innerLayer = t.addLayer(inner, 12, 0.1);
  auto* plainLayer = t.addLayer(plain, 10, 0.1);
  std::vector<const VLT_CROLMAT_AdditionalReinforcement*> contained;
  // The stretch lies in the outer and the inner area but not in the plain one. The plain layer is
  // therefore judged by the stretch it is asked about, not by its own outline.
  const AcGePoint2d p1(3, 3);
  const AcGePoint2d p2(3, 3.5);
  // No layer takes its stretch exclusively: not suppressed.
  EXPECT_FALSE(plainLayer->suppressArea(p1, p2, contained));
  outerLayer->setToExclusive(true);
  EXPECT_TRUE(plainLayer->suppressArea(p1, p2, contained));
  // Outer 10, inner 12: the inner one is suppressed, the outer one not.
  innerLayer->setToExclusive(true);
  EXPECT_TRUE(innerLayer->suppressArea(p1, p2, contained));
  EXPECT_FALSE(outerLayer->suppressArea(p1, p2, contained));
  // Here the outer bar is the thinner one, so the outer layer has nothing to name.
  EXPECT_TRUE(contained.empty());
}

TEST_F(AdditionalLayers, AnExclusiveLayerNamesTheThinnerLayersInside) {
  TestArea area;
  const int outer = area.addSubArea(rectangle(0, 0, 10, 10), VLT_CROLMAT_Area::kErfAs, true);
  const int inner = area.addSubArea(rectangle(2, 2, 4, 4), VLT_CROLMAT_Area::kErfAs, true);
  t.setArea(area);
  // The diameters are reversed against the test before: the outer layer now has the thicker bar,
  // so neither layer is suppressed and the outer one names the inner.
  auto* outerLayer = t.addLayer(outer, 12, 0.1);
  auto* innerLayer = t.addLayer(inner, 10, 0.1);
  outerLayer->setToExclusive(true);
  innerLayer->setToExclusive(true);
  std::vector<const VLT_CROLMAT_AdditionalReinforcement*> contained;
  EXPECT_FALSE(innerLayer->suppressArea(AcGePoint2d(3, 3), AcGePoint2d(3, 4), contained));
  EXPECT_FALSE(outerLayer->suppressArea(AcGePoint2d(3, 3), AcGePoint2d(3, 4), contained));
  EXPECT_EQ(contained, (std::vector<const VLT_CROLMAT_AdditionalReinforcement*>{innerLayer}));
}

TEST_F(AdditionalLayers, LayersSharingRealisedBarsOfOneDiameterFormAGroup) {
  auto* a = t.addLayer(0, 10, 0.1);
  auto* b = t.addLayer(1, 10, 0.1);
  auto* c = t.addLayer(2, 12, 0.1);
  auto* d = t.addLayer(3, 10, 0.1);
  const std::uint32_t shared = t.addRealised(10, AcGePoint2d(), AcGePoint2d(1, 0));
  t.addBar(*a, AcGePoint2d(), AcGePoint2d(1, 0), 10, static_cast<int>(shared));
  t.addBar(*b, AcGePoint2d(), AcGePoint2d(1, 0), 10, static_cast<int>(shared));
  // This bar shares the realised bar too, but its diameter of 12 differs, so c stays out of the
  // group.
  t.addBar(*c, AcGePoint2d(), AcGePoint2d(1, 0), 12, static_cast<int>(shared));
  // d shares a realised bar with the basic layer only.
  const std::uint32_t withBasic = t.addRealised(10, AcGePoint2d(0, 1), AcGePoint2d(1, 1));
  t.addBar(*d, AcGePoint2d(0, 1), AcGePoint2d(1, 1), 10, static_cast<int>(withBasic));
  t.addBar(t.basic(), AcGePoint2d(0, 1), AcGePoint2d(1, 1), 10, static_cast<int>(withBasic));
  // A bar naming no realised bar is passed over.
  t.addBar(*d, AcGePoint2d(0, 2), AcGePoint2d(1, 2), 10)->descriptor(99);
  VLT_CROLMAT_AdditionalReinforcement::LayerSet group;
  b->getAreasWithVirazuBars(group);
  // The comparison also fixes the order in the set: a comes before b although the search started
  // from b.
  EXPECT_EQ(std::vector<const VLT_CROLMAT_AdditionalReinforcement*>(group.begin(), group.end()),
            (std::vector<const VLT_CROLMAT_AdditionalReinforcement*>{a, b}));
  VLT_CROLMAT_AdditionalReinforcement::LayerSet alone;
  d->getAreasWithVirazuBars(alone);
  // The layer itself belongs to its group, so 1 means no partner; the basic layer isn't counted.
  EXPECT_EQ(alone.size(), 1u);
}

TEST_F(AdditionalLayers, RecordsThroughTheirGates) {
  auto* inbetween = static_cast<VLT_CROLMAT_AdditionalReinforcementInbetween*>(t.addLayer(5, 10, 0.1, 2));
  // Sets diameter 14 and the count 6, and like setParameters it turns off the use of the required
  // area.
  inbetween->setParametersInbetween(14, 6);
  inbetween->setToExclusive(true);
  for (bool dxf : {false, true}) {
    // The record is read into an existing layer, so one of the right kind has to be made first.
    // The cast further down relies on that.
    std::unique_ptr<VLT_CROLMAT_AdditionalReinforcement> read(VLT_CROLMAT_AdditionalReinforcement::createAddLaying(2));
    if (dxf) {
      vlt::host::MemoryDxfFiler in;
      in.setItems(dxfOfPart(*inbetween));
      EXPECT_EQ(read->dxfInFields(&in, 50), Acad::eOk);
    } else {
      vlt::host::BinaryDwgFiler in = dwgOfPart(*inbetween);
      EXPECT_EQ(read->dwgInFields(&in, 50), Acad::eOk);
    }
    EXPECT_EQ(read->areaDescriptor(), 5);
    EXPECT_FALSE(read->usesErfAs());
    EXPECT_TRUE(read->isExclusive());
    EXPECT_EQ(read->barDiameter(), 14);
    EXPECT_EQ(static_cast<VLT_CROLMAT_AdditionalReinforcementInbetween&>(*read).inbetweenCount(), 6);
  }
  // Two gates: usesErfAs is stored from version 15 and exclusive from 26. Below them the layer
  // keeps its defaults, true and false, and the values written are the opposite of these, so a
  // field that was skipped shows.
  for (const auto& [version, uses, exclusive] :
       std::vector<std::tuple<int, bool, bool>>{{14, true, false}, {15, false, false}, {25, false, false}, {26, false, true}}) {
    vlt::host::BinaryDwgFiler out;
    for (double v : {0.1, 10.0, 0.0}) out.writeDouble(v);
    out.writeInt32(0);
    // The area descriptor follows the bar count, here 0, and is present in all four versions.
    out.writeInt32(2);
    if (version >= 15) out.writeBoolean(false);
    if (version >= 26) out.writeBoolean(true);
    vlt::host::BinaryDwgFiler in(out.data(), out.references());
    VLT_CROLMAT_AdditionalReinforcement read;
    EXPECT_EQ(read.dwgInFields(&in, version), Acad::eOk);
    EXPECT_EQ(read.areaDescriptor(), 2);
    EXPECT_EQ(read.usesErfAs(), uses) << version;
    EXPECT_EQ(read.isExclusive(), exclusive) << version;
  }
}

}  // namespace
}  // namespace vlt::carpet::test
