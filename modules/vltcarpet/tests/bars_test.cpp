// Counted pointers, the sub-entity helpers, and steel bars: their records
// through the version gates with the reconnection to their realised bar,
// their drawing and their freeing.
#include "carpetparts.h"
#include "fixture.h"

#include "display/display.h"
#include "display/scene.h"
#include "ge/line2d.h"
#include "vltcarpet/reinforcement.h"

namespace vlt::carpet::test {
namespace {

// Counts its harakiri instead of dying.
struct Counted : VLT_CRefCountBase {
  int harakiris = 0;
  // Called when the last pointer lets go. Counting instead of deleting lets the object live on the
  // stack and be looked at after its pointers are gone.
  void harakiri() override { ++harakiris; }
};
struct CountedPtr : VLT_CRefCountPtrBase {
  explicit CountedPtr(VLT_CRefCountBase* object = nullptr) : VLT_CRefCountPtrBase(object) {}
  CountedPtr(const CountedPtr&) = default;
  CountedPtr& operator=(const CountedPtr&) = default;
};

TEST(CountedPointers, HoldTheirObjectAndLetItGoOnce) {
  const CountedPtr none;
  EXPECT_FALSE(none.isValid());
  Counted object;
  {
    CountedPtr first(&object);
    EXPECT_EQ(object.count(), 1);
    const CountedPtr& same = first;
    // If the assignment let go of the old object before taking the new one, the count would pass
    // through 0 here and harakiri would run early; the final count of one harakiri guards against
    // that.
    first = same;  // assigned to itself
    CountedPtr second(first);
    second = first;
    EXPECT_EQ(object.count(), 2);
    EXPECT_TRUE(second.isValid());
    {
      CountedPtr third(&object);
      // The count goes to 3 with third and back to 2 when an empty pointer is assigned over it, so
      // the end of this inner block has nothing left to let go.
      third = CountedPtr();
      EXPECT_EQ(object.count(), 2);
    }
  }
  EXPECT_EQ(object.count(), 0);
  EXPECT_EQ(object.harakiris, 1);
}

class Bars : public CarpetTest {
 protected:
  // The layer of the tests' own bars: it frees them once nothing holds
  // them (it outlives the carpet's realised bars).
  VLT_CROLMAT_ManualReinforcement owner;
  // Declared after owner and so destroyed before it: members go in reverse order, and the realised
  // bars drop their pointers while the layer that frees the bars still stands.
  TestCarpet t;
};

TEST_F(Bars, SignedDistanceAndSecondaryScale) {
  // The using declarations make the two helpers public on this probe, so the test can call them
  // directly.
  struct Probe : VLT_CROLMAT_Interconnect {
    using VLT_CSubEntity::distanceLinePt;
    using VLT_CSubEntity::getSecondaryScale;
  } probe;
  const AcGeLine2d line(AcGePoint2d(0, 0), AcGeVector2d(0, 1));
  // The line is the y axis and the direction gives the sign: x = 2 lies 2 along (1, 0), x = -2
  // lies 2 against it. The y of 5 plays no part.
  EXPECT_EQ(probe.distanceLinePt(line, AcGePoint2d(0, 5), AcGeVector2d(1, 0)), 0.0);
  EXPECT_NEAR(probe.distanceLinePt(line, AcGePoint2d(2, 5), AcGeVector2d(1, 0)), 2.0, 1e-12);
  EXPECT_NEAR(probe.distanceLinePt(line, AcGePoint2d(-2, 5), AcGeVector2d(1, 0)), -2.0, 1e-12);
  EXPECT_EQ(probe.getSecondaryScale(AcGePoint3d(100, 100, 0)), 1.0);
}

// A bar's record of an older version, written by hand.
vlt::host::BinaryDwgFiler oldBarRecord(bool withFlags, bool withAnchorage, std::uint32_t descriptor) {
  // The order of the writes is the record's layout, with the optional pairs at the end. The fields
  // carry no names, so the reader has to take them in exactly this order and skip the pairs an
  // older version lacks.
  vlt::host::BinaryDwgFiler out;
  out.writePoint2d(AcGePoint2d(1, 2));
  out.writePoint2d(AcGePoint2d(9, 2));
  out.writeDouble(12.0);
  out.writeUInt32(descriptor);
  if (withFlags) {
    out.writeBoolean(true);
    out.writeBoolean(true);
  }
  if (withAnchorage) {
    out.writeBoolean(true);
    out.writeBoolean(true);
  }
  // A new filer over the same data reads from the beginning.
  return vlt::host::BinaryDwgFiler(out.data(), out.references());
}

TEST_F(Bars, TheBinaryRecordFilesEachCoordinateAsARealOfItsOwn) {
  // In the drawing's compact encoding, as the geometry library files points.
  VLT_CROLMAT_Steelbar bar(nullptr, AcGePoint2d(1.25, 2), AcGePoint2d(9, 2.5), true, false, 12.0, nullptr);
  // The expected record is built from single reals, so a bar that filed its points in some other
  // form would give different bytes even if it read back correctly. The coordinates differ from
  // each other to show a swap.
  vlt::host::BinaryDwgFiler out;
  out.setEncoding(vlt::host::FilerEncoding::kCompact);
  ASSERT_EQ(bar.dwgOutFields(&out), Acad::eOk);
  vlt::host::BinaryDwgFiler want;
  want.setEncoding(vlt::host::FilerEncoding::kCompact);
  for (double coordinate : {1.25, 2.0, 9.0, 2.5}) want.writeDouble(coordinate);
  want.writeDouble(12.0);
  want.writeUInt32(bar.descriptor());
  for (bool flag : {true, false, bar.containsAnchorage(), bar.isCapped()}) want.writeBoolean(flag);
  EXPECT_EQ(out.data(), want.data());
}

TEST_F(Bars, ReadOlderVersionsThroughTheirGatesAndReconnect) {
  // This is the realised bar of index 0, which the descriptor 0 in the records below refers to.
  t.addRealised(12, AcGePoint2d(1, 2), AcGePoint2d(9, 2));
  struct Case {
    int version;
    bool flags, anchorage;
  };
  // The versions stand on both sides of each gate: the staggering flags are read from 17 on, the
  // anchorage and cap flags from 20 on. A flag that is not in the record must come out false.
  for (const Case& c : {Case{16, false, false}, Case{17, true, false}, Case{19, true, false}, Case{20, true, true},
                        Case{50, true, true}}) {
    SCOPED_TRACE(c.version);
    auto* bar = new VLT_CROLMAT_Steelbar();
    // The carpet must be set before reading, because the reconnection looks up the descriptor
    // among its realised bars. The owner is needed for the end, when the last pointer goes and the
    // layer frees the bar.
    bar->setCarpet(&t.carpet());
    bar->owner(&owner);
    const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar> held(bar);
    vlt::host::BinaryDwgFiler record = oldBarRecord(c.version >= 17, c.version >= 20, 0);
    // Starts at the opposite of the expected result, here and in the lost bar's case below, so a
    // read that never sets it is noticed.
    bool reconnected = false;
    EXPECT_EQ(bar->dwgInFields(&record, c.version, reconnected), Acad::eOk);
    EXPECT_TRUE(reconnected);
    EXPECT_TRUE(t.realisation().getBar(0).contains(bar));
    EXPECT_EQ(bar->is1Staggered(), c.flags);
    EXPECT_EQ(bar->is2Staggered(), c.flags);
    EXPECT_EQ(bar->containsAnchorage(), c.anchorage);
    EXPECT_EQ(bar->isCapped(), c.anchorage);
    EXPECT_EQ(bar->length(), 8.0);
  }
  // A descriptor beyond the realised bars: not reconnected.
  auto* lost = new VLT_CROLMAT_Steelbar();
  lost->setCarpet(&t.carpet());
  lost->owner(&owner);
  const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar> held(lost);
  vlt::host::BinaryDwgFiler record = oldBarRecord(true, true, 7);
  bool reconnected = true;
  lost->dwgInFields(&record, 50, reconnected);
  EXPECT_FALSE(reconnected);
  // Emptying the realisation drops its pointers to the bars read in the loop, which have outlived
  // their own held pointers, while their owner is still there.
  t.realisation() = VLT_CROLMAT_CarpetRealisation();
}

TEST_F(Bars, RecordsComeBackInBothFormatsWithTheirType) {
  // Its ends do not matter; it only has to exist so that the descriptor finds something to
  // reconnect to.
  t.addRealised(10, AcGePoint2d(), AcGePoint2d());
  // The cast relies on type 1 being the segmented bar, which barType() confirms below. An unknown
  // type such as 7 gives a plain bar of type 0.
  auto* segmented = static_cast<VLT_CROLMAT_SegmentedSteelbar*>(VLT_CROLMAT_Steelbar::createBarType(1));
  *segmented = VLT_CROLMAT_SegmentedSteelbar(&t.carpet(), AcGePoint2d(0, 1), AcGePoint2d(20, 1), true, false, 10.0,
                                             &owner);
  segmented->setStrategy(VLT_CROLMAT_SegmentedSteelbar::kType5);
  segmented->setCapped(true);
  const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar> source(segmented);
  EXPECT_EQ(segmented->barType(), 1u);
  EXPECT_TRUE(segmented->isSegmented());
  // This bar never gets a counted pointer, so it is deleted directly and needs no owner.
  std::unique_ptr<VLT_CROLMAT_Steelbar> plain(VLT_CROLMAT_Steelbar::createBarType(7));
  EXPECT_EQ(plain->barType(), 0u);

  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "DWG");
    auto* read = static_cast<VLT_CROLMAT_SegmentedSteelbar*>(VLT_CROLMAT_Steelbar::createBarType(1));
    read->setCarpet(&t.carpet());
    read->owner(&owner);
    const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar> held(read);
    bool reconnected = false;
    if (dxf) {
      vlt::host::MemoryDxfFiler in;
      in.setItems(dxfOfPart(*segmented));
      EXPECT_EQ(read->dxfInFields(&in, 50, reconnected), Acad::eOk);
    } else {
      vlt::host::BinaryDwgFiler in = dwgOfPart(*segmented);
      EXPECT_EQ(read->dwgInFields(&in, 50, reconnected), Acad::eOk);
    }
    EXPECT_TRUE(reconnected);
    AcGePoint2d a;
    AcGePoint2d b;
    read->points(a, b);
    EXPECT_EQ(a, AcGePoint2d(0, 1));
    EXPECT_EQ(b, AcGePoint2d(20, 1));
    EXPECT_EQ(read->diameter(), 10.0);
    EXPECT_TRUE(read->is1Staggered());
    EXPECT_FALSE(read->is2Staggered());
    EXPECT_TRUE(read->isCapped());
    EXPECT_EQ(read->strategy(), VLT_CROLMAT_SegmentedSteelbar::kType5);
  }
  // DXF items under another code keep their member and end the record.
  std::vector<vlt::host::DxfItem> items = dxfOfPart(*segmented);
  // Only the code of the third item is changed. Reading stops with an error before a diameter is
  // stored, so the bar still has the -1 it was constructed with.
  items[2].code = 40;
  auto* read = new VLT_CROLMAT_Steelbar();
  read->setCarpet(&t.carpet());
  read->owner(&owner);
  const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar> held(read);
  vlt::host::MemoryDxfFiler in;
  in.setItems(items);
  bool reconnected = true;
  EXPECT_EQ(read->dxfInFields(&in, 50, reconnected), Acad::eInvalidDxfCode);
  EXPECT_EQ(read->diameter(), -1.0);
  t.realisation() = VLT_CROLMAT_CarpetRealisation();
}

TEST_F(Bars, AnchorageComesFromTheCarpetUnlessTheBarHoldsIt) {
  FakeApplication app;
  app.lengthAnswer = 0.6;
  // The length comes from the application even for a negative diameter. Once the bar contains its
  // anchorage, the same question gives 0 without regard to the 0.6.
  VLT_CROLMAT_Steelbar bar(&t.carpet(), AcGePoint2d(), AcGePoint2d(5, 0), false, false, -12.0, nullptr);
  EXPECT_EQ(bar.anchorageLength(), 0.6);
  bar.containsAnchorage(true);
  EXPECT_EQ(bar.anchorageLength(), 0.0);
  bar.mirrorXDirections();
  AcGePoint2d a;
  AcGePoint2d b;
  bar.points(a, b);
  EXPECT_EQ(b, AcGePoint2d(-5, 0));
}

// Drawing tests on a carpet with a grid of 1 and a visual offset of 0.5. Automatic laying is on,
// so a bar without belts under it is not coloured as an error unless a test turns it off.
class BarDrawing : public Bars {
 protected:
  void SetUp() override {
    Bars::SetUp();
    display.setResolveTraits(false);
    t.carpet().getDefinition().visualBarOffset(0.5);
    t.carpet().setAutomaticLaying(true);
    t.realisation().setGrid(1.0);
  }
  const std::vector<vlt::display::Primitive>& drawn() { return display.scene().primitives(); }
  vlt::display::Display display;
};

TEST_F(BarDrawing, APlainBarIsALineShiftedByTheVisualOffset) {
  AcGiSubEntityTraits& traits = display.viewportDraw().subEntityTraits();
  traits.setColor(3);
  VLT_CROLMAT_Steelbar bar(&t.carpet(), AcGePoint2d(0, 1), AcGePoint2d(4, 1), false, false, 12.0, nullptr);
  // The offset lifts the line from y = 1 to 1.5. The colour set beforehand is used for the line
  // and is still set afterwards.
  EXPECT_FALSE(bar.drawBarAs(AcGePoint2d(0, 1), AcGePoint2d(4, 1), 12.0, &display.viewportDraw(), false, true));
  ASSERT_EQ(drawn().size(), 1u);
  EXPECT_EQ(drawn()[0].points.front(), AcGePoint3d(0, 1.5, 0));
  EXPECT_EQ(drawn()[0].points.back(), AcGePoint3d(4, 1.5, 0));
  EXPECT_EQ(drawn()[0].traits.colorIndex, 3);
  EXPECT_EQ(traits.color(), 3);
}

TEST_F(BarDrawing, DamagedBarsTakeTheErrorColoursAndTheHoleLinetype) {
  AcGiSubEntityTraits& traits = display.viewportDraw().subEntityTraits();
  traits.setColor(3);
  const AcDbObjectId linetype = traits.lineTypeId();
  VLT_CROLMAT_Properties& settings = VLT_CROLMAT_Properties::instance();
  struct Case {
    const char* what;
    double diameter;
    double length;
    int color;
  };
  // A bar just 1e-9 over 15 already counts as too long, so the limit has no tolerance of that
  // size. The expected colours are read from the settings, not written out, and so follow a change
  // there.
  for (const Case& c : {Case{"no diameter", -1.0, 4.0, settings.nonExistingDiameterColor().colorIndex()},
                        Case{"too long", 12.0, 15.0 + 1e-9, settings.incorrectSteelbarColor().colorIndex()}}) {
    SCOPED_TRACE(c.what);
    // The scene collects the primitives of successive drawings, so it must be emptied before a
    // single one can be expected.
    display.scene().primitives().clear();
    VLT_CROLMAT_Steelbar bar(&t.carpet(), AcGePoint2d(0, 0), AcGePoint2d(c.length, 0), false, false, c.diameter,
                             nullptr);
    bar.worldDraw(&display.viewportDraw(), false, 1.0, VLT_CROLMAT_PaperSpaceDefinition::Def(), 0.0);
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_EQ(drawn()[0].traits.colorIndex, c.color);
    EXPECT_EQ(drawn()[0].traits.linetypeId, settings.boundaryHoleLinetype());
    EXPECT_EQ(traits.color(), 3) << "the colour is restored";
    EXPECT_EQ(traits.lineTypeId(), linetype) << "the linetype is restored";
  }
  // A bar not carried by two belts of a carpet laid by hand.
  t.carpet().setAutomaticLaying(false);
  display.scene().primitives().clear();
  VLT_CROLMAT_Steelbar loose(&t.carpet(), AcGePoint2d(0, 0), AcGePoint2d(4, 0), false, false, 12.0, nullptr);
  loose.worldDraw(&display.viewportDraw(), false, 1.0, VLT_CROLMAT_PaperSpaceDefinition::Def(), 0.0);
  EXPECT_EQ(drawn().at(0).traits.colorIndex, settings.incorrectSteelbarColor().colorIndex());
  // Carried by two belts: drawn normally.
  t.carpet().getDefinition().setInterconnects(
      {VLT_CROLMAT_Interconnect(AcGePoint2d(1, 0), AcGePoint2d(1, 5)), VLT_CROLMAT_Interconnect(AcGePoint2d(3, 0), AcGePoint2d(3, 5))});
  display.scene().primitives().clear();
  loose.worldDraw(&display.viewportDraw(), false, 1.0, VLT_CROLMAT_PaperSpaceDefinition::Def(), 0.0);
  EXPECT_EQ(drawn().at(0).traits.colorIndex, 3);
}

TEST_F(BarDrawing, PerDiameterColouringTakesTheBarsColour) {
  FakeApplication app;
  // Has to be set before the bar is drawn, since the colouring by diameter takes effect in
  // worldDraw(). The two belts are needed as well: without them the hand-laid bar would get the
  // error colour instead.
  app.ints[L"COLORS/UsePerDiameter"] = 1;
  vlt::host::testing::TestDrawing drawing;
  // Laid by hand (the detailing application is not asked), on two belts.
  t.carpet().setAutomaticLaying(false);
  t.carpet().getDefinition().setInterconnects(
      {VLT_CROLMAT_Interconnect(AcGePoint2d(1, 0), AcGePoint2d(1, 5)), VLT_CROLMAT_Interconnect(AcGePoint2d(3, 0), AcGePoint2d(3, 5))});
  VLT_CROLMAT_Steelbar bar(&t.carpet(), AcGePoint2d(0, 0), AcGePoint2d(4, 0), false, false, 14.0, nullptr);
  bar.worldDraw(&display.viewportDraw(), false, 1.0, VLT_CROLMAT_PaperSpaceDefinition::Def(), 0.0);
  ASSERT_EQ(drawn().size(), 1u);
  EXPECT_EQ(drawn()[0].traits.colorIndex, 14) << "the application's colour of the diameter";
}

TEST_F(BarDrawing, ASegmentedBarDrawsItsPiecesSideBySide) {
  // The limits are set on the carpet's basic layer although the bar belongs to owner; the pieces
  // expected below follow these values.
  t.basic().maxSegmentedBarLen(12.0);
  t.basic().minSegmentedBarLen(2.0);
  t.basic().segmentedOverlap(0.5);
  auto* bar = new VLT_CROLMAT_SegmentedSteelbar(&t.carpet(), AcGePoint2d(0, 0), AcGePoint2d(30, 0), false, false, 12.0,
                                                &owner);
  const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar> held(bar);
  bar->setStrategy(VLT_CROLMAT_SegmentedSteelbar::kType1);
  bar->worldDraw(&display.viewportDraw(), false, 1.0, VLT_CROLMAT_PaperSpaceDefinition::Def(), 0.0);
  ASSERT_EQ(drawn().size(), 3u);
  const double shift = 0.02;
  // Pieces [0, 12], [11.5, 23.5], [23, 30], shifted by the offset twice and
  // by the alternating shift along the offset.
  EXPECT_EQ(drawn()[0].points.front(), AcGePoint3d(0, 1.0 + shift, 0));
  EXPECT_EQ(drawn()[1].points.front(), AcGePoint3d(11.5, 1.0 - shift, 0));
  EXPECT_EQ(drawn()[2].points.back(), AcGePoint3d(30, 1.0 + shift, 0));
  // The plain points come as start and end of each piece in turn, without the offset or the
  // alternating shift.
  const std::vector<AcGePoint2d> plain = bar->pointsForSegments(true);
  EXPECT_EQ(plain, (std::vector<AcGePoint2d>{AcGePoint2d(0, 0), AcGePoint2d(12, 0), AcGePoint2d(11.5, 0),
                                             AcGePoint2d(23.5, 0), AcGePoint2d(23, 0), AcGePoint2d(30, 0)}));
  // Shorter than 10 or drawn unsegmented: one line.
  display.scene().primitives().clear();
  // Each call adds one line: the first because 9.99 is under the limit, the second because its
  // last argument turns the segments off.
  bar->drawBarAs(AcGePoint2d(0, 0), AcGePoint2d(9.99, 0), 12.0, &display.viewportDraw(), false, true);
  bar->drawBarAs(AcGePoint2d(0, 0), AcGePoint2d(30, 0), 12.0, &display.viewportDraw(), false, false);
  EXPECT_EQ(drawn().size(), 2u);
}

TEST_F(Bars, ABarThatNoEntryHoldsIsFreedWhenTheLastPointerGoes) {
  VLT_CROLMAT_ManualReinforcement layer;
  layer.setCarpet(&t.carpet());
  VLT_CROLMAT_Steelbar* bar = t.addBar(layer, AcGePoint2d(0, 0), AcGePoint2d(3, 0), 10.0);
  EXPECT_EQ(bar->count(), 2) << "the layer's entry and the realised bar";
  // Two steps: the bar is marked as erased, and removing the erased bars then drops the layer's
  // entry. The count falls from 2 to 1, so the bar lives on through the realised bar although the
  // layer no longer holds it.
  layer.eraseBar(bar);
  layer.removeErasedBars();
  EXPECT_EQ(bar->count(), 1);
  EXPECT_FALSE(layer.holds(bar));
  // The realised bar lets go: the bar is freed (the sanitizer run checks it).
  t.realisation() = VLT_CROLMAT_CarpetRealisation();
  EXPECT_EQ(layer.numberOfBarsContained(), 0u);
}

}  // namespace
}  // namespace vlt::carpet::test
