// The layers' share of the FE export on a recording sink: the basic
// layer's boundary and areas, each additional-layer variant, the carpet's
// pass order, and broken simple areas.
#include "carpetparts.h"
#include "fixture.h"

namespace vlt::carpet::test {
namespace {

using Indices = std::vector<std::uint32_t>;

class FeaExport : public CarpetTest {
 protected:
  void SetUp() override {
    CarpetTest::SetUp();
    area.setOutline(rectangle(0, 0, 10, 10));
    first = area.addSubArea(rectangle(0, 0, 5, 5));
    second = area.addSubArea(rectangle(5, 5, 10, 10));
    t.setArea(area);
    app.lengthAnswer = 0.5;
  }
  // Every realised bar still to export.
  VLT_CROLMAT_RealisedBarSet everything() {
    VLT_CROLMAT_RealisedBarSet set;
    for (std::uint32_t i = 0; i < t.realisation().numberOfBars(); ++i) set.insert(&t.realisation().getBar(i));
    return set;
  }
  static Indices indicesOf(const VLT_CROLMAT_RealisedBarSet& set) {
    Indices indices;
    for (const auto* bar : set) indices.push_back(bar->descriptor());
    return indices;
  }
  // A bar of the layer at height y in a realised bar of its own.
  VLT_CROLMAT_Steelbar* bar(VLT_CROLMAT_Reinforcement& layer, double y, double diameter) {
    return t.addBar(layer, AcGePoint2d(0, y), AcGePoint2d(4, y), diameter);
  }

  FakeApplication app;
  TestCarpet t;
  TestArea area;
  int first = 0;
  int second = 0;
  RecordingSink sink;
};

using Points = std::vector<AcGePoint2d>;
// The outline of a region of bars from x0 to x1 between the heights, the
// upper one first.
Points outlineOf(double x0, double x1, double low, double high) {
  return {AcGePoint2d(x0, high), AcGePoint2d(x0, low), AcGePoint2d(x1, low), AcGePoint2d(x1, high)};
}

void expectNear(const Points& got, const Points& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-12) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-12) << i;
  }
}

TEST_F(FeaExport, ABasicLayerOfBasicBarsIsOneBoundary) {
  t.basic().setErfAs(0.0);
  bar(t.basic(), 1, 10);
  bar(t.basic(), 2, 10);
  auto set = everything();
  t.basic().exportFEA(sink, set);
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0].kind, "boundary");
  EXPECT_EQ(sink.calls[0].points, rectangle(0, 0, 10, 10));
  EXPECT_EQ(sink.calls[0].anchorage, 0.5);
  EXPECT_TRUE(set.empty());
}

TEST_F(FeaExport, AJoinedBarClosesTheBasicLayersAreas) {
  auto* extra = t.addLayer(first, 10, 0.1);
  // Slots 0 and 1 hold two basic bars each, slot 2 a basic bar joined with
  // an additional one, slot 3 one basic bar.
  std::vector<std::vector<std::uint32_t>> layout(4);
  for (int slot : {0, 1}) {
    for (int k = 0; k < 2; ++k) layout[slot].push_back(bar(t.basic(), slot + 0.1 * k, 10)->descriptor());
  }
  VLT_CROLMAT_Steelbar* joined = bar(t.basic(), 2, 10);
  t.addBar(*extra, AcGePoint2d(0, 2), AcGePoint2d(4, 2), 10, static_cast<int>(joined->descriptor()));
  layout[2].push_back(joined->descriptor());
  layout[3].push_back(bar(t.basic(), 3, 10)->descriptor());
  t.realisation().setRawLayout(layout);
  auto set = everything();
  t.basic().exportFEA(sink, set);
  // The first and the second bar of slots 0 and 1 each make a region; the
  // one bar of slot 3 goes out alone.
  ASSERT_EQ(sink.calls.size(), 3u);
  EXPECT_EQ(sink.calls[0].kind, "boundary");
  expectNear(sink.calls[0].points, outlineOf(0, 4, 0, 1));
  EXPECT_EQ(sink.calls[1].kind, "boundary");
  expectNear(sink.calls[1].points, outlineOf(0, 4, 0.1, 1.1));
  EXPECT_EQ(sink.calls[1].diameter, t.basic().barDiameter());
  EXPECT_EQ(sink.calls[2].kind, "bar");
  EXPECT_EQ(sink.calls[2].points, (Points{AcGePoint2d(0, 3), AcGePoint2d(4, 3)}));
  EXPECT_EQ(indicesOf(set), (Indices{joined->descriptor()}));
}

TEST_F(FeaExport, AnUnsharedLayerGoesOutAsItsSimpleAreaAlone) {
  auto* layer = t.addLayer(first, 12, 0.15);
  bar(*layer, 1, 12);
  bar(*layer, 2, 12);
  auto set = everything();
  t.carpet().exportFEAAdditionalAreas(sink, set);
  // One area, stretched across the layer's sub-area.
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0].kind, "area");
  expectNear(sink.calls[0].points, outlineOf(0, 4, 0, 5));
  EXPECT_EQ(sink.calls[0].diameter, 12.0);
  EXPECT_EQ(sink.calls[0].spacing, 0.15);
  EXPECT_TRUE(set.empty());
}

TEST_F(FeaExport, LayersSharingAllTheirBarsGoOutOnceByTheFirstOfTheList) {
  auto* a = t.addLayer(first, 12, 0.15);
  auto* b = t.addLayer(second, 12, 0.15);
  for (double y : {1.0, 2.0}) {
    VLT_CROLMAT_Steelbar* shared = bar(*a, y, 12);
    t.addBar(*b, AcGePoint2d(0, y), AcGePoint2d(4, y), 12, static_cast<int>(shared->descriptor()));
  }
  auto set = everything();
  t.carpet().exportFEAAdditionalAreas(sink, set);
  ASSERT_EQ(sink.calls.size(), 1u);
  // Stretched across the first layer's sub-area.
  expectNear(sink.calls[0].points, outlineOf(0, 4, 0, 5));
  EXPECT_TRUE(set.empty());
}

TEST_F(FeaExport, MultiDiameterGroupsTwoOrMoreBarsOfADiameter) {
  auto* layer = t.addLayer(first, 10, 0.15);
  for (double d : {10.0, 12.0, 10.0, 16.0}) {
    VLT_CROLMAT_Steelbar* b = bar(*layer, d, 10);
    const_cast<VLT_CROLMAT_SteelbarRealisation&>(t.realisation().getBar(b->descriptor())).setDiameterOnUserRequest(d);
  }
  auto set = everything();
  layer->exportFEAMultiDiameter(sink, set);
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0].kind, "area");
  EXPECT_EQ(sink.calls[0].diameter, 10.0);
  EXPECT_NEAR(sink.calls[0].spacing, 0.45, 1e-12);
  // The two bars at 10 merged, stretched down to the sub-area's low side.
  expectNear(sink.calls[0].points, outlineOf(0, 4, 0, 10));
  EXPECT_EQ(indicesOf(set), (Indices{1, 3}));
  // The rest as one area only while all its bars are still to export and
  // of the layer's diameter.
  layer->exportFEAVirazuArea(sink, set);
  EXPECT_EQ(sink.calls.size(), 1u);
}

TEST_F(FeaExport, BreakAreaHandsTheUsableBarsToTheCarpet) {
  auto* layer = t.addLayer(first, 10, 0.15);
  auto* other = t.addLayer(second, 10, 0.15);
  bar(*layer, 1, 10);
  bar(*layer, 2, 10);
  VLT_CROLMAT_Steelbar* shared = bar(*layer, 3, 10);
  t.addBar(*other, AcGePoint2d(0, 3), AcGePoint2d(4, 3), 10, static_cast<int>(shared->descriptor()));
  bar(*layer, 4, 10)->descriptor(50);  // beyond the realisation: passed over
  for (std::uint32_t i : {0u, 1u, 2u}) t.putInSlot(i, static_cast<int>(i));
  auto set = everything();
  layer->exportFEABreakArea(sink, set);
  // The usable bars before the shared one make one area.
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0].kind, "area");
  expectNear(sink.calls[0].points, outlineOf(0, 4, 1, 2));
  EXPECT_EQ(indicesOf(set), (Indices{2, 3}));
}

TEST_F(FeaExport, ABrokenSimpleAreaGoesOutInPiecesBetweenSharedBars) {
  t.realisation().setGrid(0.2);
  auto* layer = t.addLayer(first, 10, 0.2);
  auto* other = t.addLayer(second, 10, 0.2);
  // Bars at y 1, 2 (usable), 3 (shared), 4, 5 (usable), each 0..4 along x.
  for (double y : {1.0, 2.0, 3.0, 4.0, 5.0}) {
    VLT_CROLMAT_Steelbar* b = bar(*layer, y, 10);
    if (y == 3.0) t.addBar(*other, AcGePoint2d(0, y), AcGePoint2d(4, y), 10, static_cast<int>(b->descriptor()));
  }
  TestArea outline;
  outline.setOutline(rectangle(0, 0, 10, 10));
  outline.addSubArea(rectangle(0, 0.9, 4, 5.1));
  outline.addSubArea(rectangle(5, 5, 10, 10));
  t.setArea(outline);
  auto set = everything();
  EXPECT_FALSE(layer->exportFEABrokenSimpleArea(sink, set));
  // The head piece (bars at 1 and 2) reaches down to the sub-area's edge
  // and up half way to the shared bar; the tail piece (4 and 5) up to the
  // far edge, its opening side above its first bar.
  ASSERT_EQ(sink.calls.size(), 2u);
  expectNear(sink.calls[0].points, outlineOf(0, 4, 0.9, 2.5));
  expectNear(sink.calls[1].points, outlineOf(0, 4, 4, 5.1));
  EXPECT_EQ(indicesOf(set), (Indices{2}));

  // A first bar that is shared: no head piece.
  sink.calls.clear();
  TestCarpet lone;
  lone.setArea(outline);
  auto* l = lone.addLayer(0, 10, 0.2);
  auto* o = lone.addLayer(1, 10, 0.2);
  for (double y : {1.0, 2.0, 3.0}) {
    VLT_CROLMAT_Steelbar* b = lone.addBar(*l, AcGePoint2d(0, y), AcGePoint2d(4, y), 10);
    if (y == 1.0) lone.addBar(*o, AcGePoint2d(0, y), AcGePoint2d(4, y), 10, static_cast<int>(b->descriptor()));
  }
  VLT_CROLMAT_RealisedBarSet all;
  for (std::uint32_t i = 0; i < lone.realisation().numberOfBars(); ++i) all.insert(&lone.realisation().getBar(i));
  l->exportFEABrokenSimpleArea(sink, all);
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0].kind, "area");
  EXPECT_EQ(indicesOf(all), (Indices{0}));
}

TEST_F(FeaExport, AVirazuAreaTakesAllItsBarsWithoutOutline) {
  auto* layer = t.addLayer(first, 10, 0.15);
  bar(*layer, 1, 10);
  bar(*layer, 2, 10);
  auto set = everything();
  layer->exportFEAVirazuArea(sink, set);
  ASSERT_EQ(sink.calls.size(), 1u);
  expectNear(sink.calls[0].points, outlineOf(0, 4, 1, 2));  // the bars' own outline
  EXPECT_TRUE(set.empty());
  // Nothing left to export: nothing happens.
  layer->exportFEAVirazuArea(sink, set);
  EXPECT_EQ(sink.calls.size(), 1u);
}

TEST_F(FeaExport, AMiddlePieceClosesHalfWayToTheNextSharedBar) {
  t.realisation().setGrid(0.2);
  auto* layer = t.addLayer(first, 10, 0.2);
  auto* other = t.addLayer(second, 10, 0.2);
  for (double y : {1.0, 2.0, 3.0, 4.0, 5.0}) {
    VLT_CROLMAT_Steelbar* b = bar(*layer, y, 10);
    if (y == 1.0 || y == 4.0)
      t.addBar(*other, AcGePoint2d(0, y), AcGePoint2d(4, y), 10, static_cast<int>(b->descriptor()));
  }
  auto set = everything();
  layer->exportFEABrokenSimpleArea(sink, set);
  // Bars 2 and 3 reach up half way to the shared bar after; the last bar
  // goes out alone.
  ASSERT_EQ(sink.calls.size(), 2u);
  expectNear(sink.calls[0].points, outlineOf(0, 4, 2, 3.5));
  EXPECT_EQ(sink.calls[1].kind, "bar");
  EXPECT_EQ(sink.calls[1].points, (Points{AcGePoint2d(0, 5), AcGePoint2d(4, 5)}));
  EXPECT_EQ(indicesOf(set), (Indices{0, 3}));
}

}  // namespace
}  // namespace vlt::carpet::test
