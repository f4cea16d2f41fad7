// The layers' share of the FE export on a recording sink, with the
// carpet's area builders recorded: the basic layer's boundary and areas,
// each additional-layer variant, the carpet's pass order, and broken
// simple areas.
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
  AreaBuilderRecorder builders;
};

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
  EXPECT_TRUE(builders.calls.empty());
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
  EXPECT_TRUE(sink.calls.empty()) << "the areas go through the carpet's builder";
  ASSERT_EQ(builders.calls.size(), 3u);
  EXPECT_EQ(builders.calls[0].bars, (Indices{layout[0][0], layout[1][0]}));
  EXPECT_EQ(builders.calls[1].bars, (Indices{layout[0][1], layout[1][1]}));
  EXPECT_EQ(builders.calls[2].bars, (Indices{layout[3][0]}));
  EXPECT_EQ(builders.calls[0].exportKind, VLT_CROLMAT_Carpet::kExportBasic);
  EXPECT_EQ(indicesOf(set), (Indices{joined->descriptor()}));
}

TEST_F(FeaExport, AnUnsharedLayerGoesOutAsItsSimpleAreaAlone) {
  auto* layer = t.addLayer(first, 12, 0.15);
  bar(*layer, 1, 12);
  bar(*layer, 2, 12);
  auto set = everything();
  t.carpet().exportFEAAdditionalAreas(sink, set);
  ASSERT_EQ(builders.calls.size(), 1u);
  EXPECT_EQ(builders.calls[0].bars, (Indices{0, 1}));
  EXPECT_EQ(builders.calls[0].outline, rectangle(0, 0, 5, 5));
  EXPECT_EQ(builders.calls[0].exportKind, VLT_CROLMAT_Carpet::kExportAdditional);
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
  ASSERT_EQ(builders.calls.size(), 1u);
  EXPECT_EQ(builders.calls[0].bars, (Indices{0, 1}));
  EXPECT_EQ(builders.calls[0].outline, rectangle(0, 0, 5, 5)) << "the first layer's outline";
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
  ASSERT_EQ(builders.calls.size(), 1u);
  EXPECT_EQ(builders.calls[0].bars, (Indices{0, 2}));
  EXPECT_EQ(builders.calls[0].diameter, 10.0);
  EXPECT_NEAR(builders.calls[0].distance, 0.45, 1e-12);
  EXPECT_EQ(indicesOf(set), (Indices{1, 3}));
  // The rest as one area only while all its bars are still to export and
  // of the layer's diameter.
  layer->exportFEAVirazuArea(sink, set);
  EXPECT_EQ(builders.calls.size(), 1u);
}

TEST_F(FeaExport, BreakAreaHandsTheUsableBarsToTheCarpet) {
  auto* layer = t.addLayer(first, 10, 0.15);
  auto* other = t.addLayer(second, 10, 0.15);
  bar(*layer, 1, 10);
  bar(*layer, 2, 10);
  VLT_CROLMAT_Steelbar* shared = bar(*layer, 3, 10);
  t.addBar(*other, AcGePoint2d(0, 3), AcGePoint2d(4, 3), 10, static_cast<int>(shared->descriptor()));
  bar(*layer, 4, 10)->descriptor(50);  // beyond the realisation: passed over
  auto set = everything();
  layer->exportFEABreakArea(sink, set);
  ASSERT_EQ(builders.calls.size(), 1u);
  EXPECT_EQ(builders.calls[0].kind, "broken");
  EXPECT_EQ(builders.calls[0].all, (Indices{0, 1, 2}));
  EXPECT_EQ(builders.calls[0].usable, (Indices{0, 1}));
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
  ASSERT_EQ(builders.calls.size(), 2u);
  EXPECT_EQ(builders.calls[0].bars, (Indices{0, 1})) << "the head piece";
  EXPECT_EQ(builders.calls[1].bars, (Indices{3, 4})) << "the tail piece";
  // The head starts with the outline edge nearest to its first bar and
  // closes half way to the shared bar; the tail closes with the far edge.
  ASSERT_EQ(builders.calls[0].outline.size(), 4u);
  EXPECT_EQ(builders.calls[0].outline[0], AcGePoint2d(0, 0.9));
  EXPECT_EQ(builders.calls[0].outline[1], AcGePoint2d(4, 0.9));
  EXPECT_NEAR(builders.calls[0].outline[2].y, 2.5, 1e-12);
  ASSERT_EQ(builders.calls[1].outline.size(), 4u);
  // The later run's opening side stands at its last bar's anchorage points.
  EXPECT_NEAR(builders.calls[1].outline[0].y, 4.5, 1e-12);
  EXPECT_NEAR(builders.calls[1].outline[3].y, 5.1, 1e-12);
  EXPECT_EQ(indicesOf(set), (Indices{2}));

  // A first bar that is shared: no head piece.
  builders.calls.clear();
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
  ASSERT_EQ(builders.calls.size(), 1u);
  EXPECT_EQ(builders.calls[0].bars, (Indices{1, 2}));
}

TEST_F(FeaExport, AVirazuAreaTakesAllItsBarsWithoutOutline) {
  auto* layer = t.addLayer(first, 10, 0.15);
  bar(*layer, 1, 10);
  bar(*layer, 2, 10);
  auto set = everything();
  layer->exportFEAVirazuArea(sink, set);
  ASSERT_EQ(builders.calls.size(), 1u);
  EXPECT_EQ(builders.calls[0].bars, (Indices{0, 1}));
  EXPECT_TRUE(builders.calls[0].outline.empty());
  EXPECT_TRUE(set.empty());
  // Nothing left to export: nothing happens.
  layer->exportFEAVirazuArea(sink, set);
  EXPECT_EQ(builders.calls.size(), 1u);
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
  ASSERT_EQ(builders.calls.size(), 2u);
  EXPECT_EQ(builders.calls[0].bars, (Indices{1, 2}));
  ASSERT_EQ(builders.calls[0].outline.size(), 4u);
  EXPECT_NEAR(builders.calls[0].outline[0].y, 2.5, 1e-12) << "opening half way from the shared bar before";
  EXPECT_NEAR(builders.calls[0].outline[2].y, 3.5, 1e-12) << "closing half way to the shared bar after";
  EXPECT_EQ(builders.calls[1].bars, (Indices{4}));
  EXPECT_EQ(indicesOf(set), (Indices{0, 3}));
}

TEST_F(FeaExport, WithoutItsBuildersTheCarpetReportsAndExportsNothing) {
  VLT_CROLMAT_Carpet::areaBuilders() = {};
  auto* layer = t.addLayer(first, 12, 0.15);
  bar(*layer, 1, 12);
  auto set = everything();
  t.carpet().exportFEAAdditionalAreas(sink, set);
  EXPECT_TRUE(sink.calls.empty());
  EXPECT_TRUE(set.empty()) << "the simple variant took the bar";
  EXPECT_GE(asserts.count("built"), 1u);
}

}  // namespace
}  // namespace vlt::carpet::test
