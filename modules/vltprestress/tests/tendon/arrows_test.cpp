// The tendon's arrows in viewport drawing: the direction arrow at 49 % of
// the line's length and the end arrows its kind names, 6 pixels long with
// the tip 1.5 lengths ahead; none on an element that is not a structural
// line, and none where the viewport gives no usable pixel density.
#include "fixture.h"

#include "db/dbents.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltprestress/tendon/plugin_duct.h"
#include "vltprestress/tendon/plugin_tendon.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vlt::pt::test {
namespace {

struct Arrow {
  AcGePoint3d tip;
  double length;  // tip to base
};

class TendonArrows : public PrestressTest {
 protected:
  // The filled triangles the tendon draws on a line from (0,0) to (10,0) at
  // a pixel density of 10 (6 pixels: 0.6 units).
  std::vector<Arrow> arrows(std::optional<std::string> kind, double pixels = 10.0,
                            AcDbEntity* carrier = nullptr) {
    std::unique_ptr<AcDbEntity> line(carrier != nullptr ? carrier : newLine({{0, 0, 0}, {4, 0, 0}, {10, 0, 0}}));
    auto tendon = std::make_shared<Plugin_Tendon>();
    elementOf(line.get())->addPlugin(tendon);
    if (kind) tendon->setValue().put("tendon._sig.kind", boost::any(*kind));
    vlt::display::Display display(db);
    vlt::geom::test::TestViewportDraw vd(display);
    vd.vp.pixelsPerUnit = pixels;
    vlt::AcadViewportDraw avd(vd);
    vlt::System system;
    elementOf(line.get())->triggerOnViewportDraw(avd, system);
    std::vector<Arrow> out;
    for (const auto& p : display.scene().primitives()) {
      EXPECT_EQ(p.kind, vlt::display::Kind::kPolygon);
      EXPECT_EQ(p.points.size(), 3u);
      if (p.points.size() != 3) continue;
      const AcGePoint3d base = p.points[1] + (p.points[2] - p.points[1]) / 2;
      out.push_back({p.points[0], p.points[0].distanceTo(base)});
    }
    return out;
  }

  static bool near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-9; }
};

TEST_F(TendonArrows, EachKindDrawsItsEnds) {
  // s = 0.6: the middle at 4.9 with its tip at 4.9 + 0.9; the start arrow's
  // tip 0.9 inside the start, the end arrow's 0.9 inside the end.
  const AcGePoint3d middle(5.8, 0, 0), start(0.9, 0, 0), end(9.1, 0, 0);
  struct Case {
    std::optional<std::string> kind;
    std::vector<AcGePoint3d> tips;
  };
  const Case cases[] = {
      {"le", {middle, start}},         {"ri", {middle, end}},     {"leri", {middle, start, end}},
      {"rile", {middle, start, end}}, {"", {middle}},            {"LE", {middle}},
      {std::nullopt, {middle}},       {"left", {middle}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind.value_or("(missing)"));
    const std::vector<Arrow> drawn = arrows(c.kind);
    ASSERT_EQ(drawn.size(), c.tips.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_TRUE(near(drawn[i].tip, c.tips[i])) << i << ": " << drawn[i].tip.x;
      EXPECT_NEAR(drawn[i].length, 0.6, 1e-9) << i;
    }
  }
  EXPECT_TRUE(asserts.empty());
}

TEST_F(TendonArrows, TheSizeFollowsThePixelDensity) {
  const std::vector<Arrow> drawn = arrows("le", 2.0);  // s = 3
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_TRUE(near(drawn[0].tip, {4.9 + 4.5, 0, 0}));
  EXPECT_NEAR(drawn[0].length, 3.0, 1e-9);
  EXPECT_TRUE(near(drawn[1].tip, {4.5, 0, 0}));
}

TEST_F(TendonArrows, NoUsableDensityLeavesTheArrowsOut) {
  for (double px : {0.0, -4.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
    EXPECT_TRUE(arrows("leri", px).empty()) << px;
  }
  EXPECT_TRUE(asserts.empty());
}

TEST_F(TendonArrows, OnAnElementThatIsNoStructuralLineNothingIsDrawn) {
  // The structural line's segmented-curve base (no structural line) cannot
  // carry plug-ins; a structural point can.
  AcRxClass* pointClass = vlt::host::findClass(L"VLT_BEPoint");
  ASSERT_NE(pointClass, nullptr);
  auto* point = static_cast<AcDbEntity*>(pointClass->create());
  ASSERT_NE(elementOf(point), nullptr);
  EXPECT_TRUE(arrows("leri", 10.0, point).empty());
  EXPECT_EQ(asserts.count("elem"), 1u);
}

TEST_F(TendonArrows, AKindOfAnotherTypeLeavesAfterTheDirectionArrow) {
  std::unique_ptr<AcDbEntity> line(newLine({{0, 0, 0}, {10, 0, 0}}));
  auto tendon = std::make_shared<Plugin_Tendon>();
  elementOf(line.get())->addPlugin(tendon);
  tendon->setValue().put("tendon._sig.kind", boost::any(3));
  vlt::display::Display display(db);
  vlt::geom::test::TestViewportDraw vd(display);
  vd.vp.pixelsPerUnit = 10.0;
  vlt::AcadViewportDraw avd(vd);
  vlt::System system;
  elementOf(line.get())->triggerOnViewportDraw(avd, system);  // the trigger catches it
  EXPECT_EQ(display.scene().primitives().size(), 1u);
}

}  // namespace
}  // namespace vlt::pt::test
