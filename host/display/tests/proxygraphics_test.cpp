// Proxy graphics: a drawable's save-for-proxy drawing encoded, decoded and
// drawn again; malformed bytes refused.
#include "display/display.h"
#include "display/proxygraphics.h"
#include "gi/gi.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

class Custom : public AcGiDrawable {
 public:
  int regenSeen = -1;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
    regenSeen = wd->regenType();
    AcGiWorldGeometry& g = wd->geometry();
    wd->subEntityTraits().setColor(1);
    wd->subEntityTraits().setSelectionMarker(3);
    wd->subEntityTraits().setLineWeight(AcDb::kLnWt035);
    const AcGePoint3d pts[3] = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}};
    g.polyline(3, pts);
    wd->subEntityTraits().setFillType(kAcGiFillAlways);
    g.polygon(3, pts);
    wd->subEntityTraits().setFillType(kAcGiFillNever);
    g.pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(0, 10, 0)));
    g.circle(AcGePoint3d(1, 1, 0), 2.0, AcGeVector3d::kZAxis);
    g.circularArc(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis,
                  std::numbers::pi / 3);
    g.text(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.0, 0.8, 0.0,
           L"Pos 1");
    g.popModelTransform();
    return true;
  }
};

TEST(ProxyGraphics, SavedDrawingReplaysTheSamePrimitives) {
  Custom custom;
  const std::vector<std::uint8_t> bytes = vlt::display::makeProxyGraphics(&custom);
  EXPECT_EQ(custom.regenSeen, kAcGiSaveWorldDrawForProxy);

  vlt::display::Display original;
  original.draw(&custom);
  vlt::display::Display replay;
  ASSERT_TRUE(vlt::display::drawProxyGraphics(bytes, &replay.worldDraw()));
  const auto& a = original.scene().primitives();
  const auto& b = replay.scene().primitives();
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].kind, b[i].kind) << i;
    EXPECT_EQ(a[i].traits.colorIndex, b[i].traits.colorIndex) << i;
    EXPECT_EQ(a[i].traits.marker, b[i].traits.marker) << i;
    EXPECT_EQ(a[i].traits.lineWeight, b[i].traits.lineWeight) << i;
    EXPECT_EQ(a[i].traits.fillType, b[i].traits.fillType) << i;
    EXPECT_EQ(a[i].text, b[i].text) << i;
    ASSERT_EQ(a[i].points.size(), b[i].points.size()) << i;
    for (size_t k = 0; k < a[i].points.size(); ++k) {
      EXPECT_LT(a[i].points[k].distanceTo(b[i].points[k]), 1e-9) << i << ' ' << k;
    }
  }
  AcGePoint3d min1, max1, min2, max2;
  ASSERT_TRUE(original.scene().extents(min1, max1));
  ASSERT_TRUE(replay.scene().extents(min2, max2));
  EXPECT_LT(min1.distanceTo(min2), 1e-9);
  EXPECT_LT(max1.distanceTo(max2), 1e-9);
}

TEST(ProxyGraphics, ReachableThroughTheGraphicsInterfaceHook) {
  Custom custom;
  const std::vector<std::uint8_t> bytes = vlt::gi::makeProxyGraphics(&custom, nullptr);
  EXPECT_EQ(bytes, vlt::display::makeProxyGraphics(&custom));
  vlt::display::Display replay;
  ASSERT_TRUE(vlt::gi::drawProxyGraphics(bytes, &replay.worldDraw()));
  EXPECT_EQ(replay.scene().primitives().size(), 5u);
}

TEST(ProxyGraphics, MalformedBytesAreRefused) {
  Custom custom;
  const std::vector<std::uint8_t> bytes = vlt::display::makeProxyGraphics(&custom);
  vlt::display::Scene scene;
  ASSERT_TRUE(vlt::display::decodeProxyGraphics(bytes, scene));
  // Every truncation fails cleanly and leaves nothing behind.
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + n);
    EXPECT_FALSE(vlt::display::decodeProxyGraphics(cut, scene)) << n;
    EXPECT_TRUE(scene.primitives().empty());
  }
  // A huge count and a wrong magic.
  std::vector<std::uint8_t> huge = bytes;
  huge[4] = huge[5] = huge[6] = huge[7] = 0xFF;
  EXPECT_FALSE(vlt::display::decodeProxyGraphics(huge, scene));
  std::vector<std::uint8_t> wrong = bytes;
  wrong[0] = 'X';
  vlt::display::Display display;
  EXPECT_FALSE(vlt::display::drawProxyGraphics(wrong, &display.worldDraw()));
  EXPECT_TRUE(display.scene().primitives().empty());
}

}  // namespace
