// The extents of what a drawable draws: exact for circles, arcs and
// ellipses, through model transforms and nested drawables.
#include "gi/gi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// A drawable whose content is a function supplied by each test. With no body set it draws nothing,
// which the last test relies on.
class Drawn : public AcGiDrawable {
 public:
  std::function<void(AcGiWorldDraw*)> body;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
    if (body) body(wd);
    return true;
  }
};

void expectBox(const AcGePoint3d& min, const AcGePoint3d& max, AcGePoint3d wantMin, AcGePoint3d wantMax) {
  EXPECT_LT(min.distanceTo(wantMin), 1e-9) << min.x << "," << min.y << "," << min.z;
  EXPECT_LT(max.distanceTo(wantMax), 1e-9) << max.x << "," << max.y << "," << max.z;
}

TEST(DrawnExtents, CurvesCountWithTheirExactExtremes) {
  constexpr double kPi = std::numbers::pi;
  struct Case {
    const char* name;
    std::function<void(AcGiWorldGeometry&)> draw;
    AcGePoint3d min, max;
  };
  // Along an axis a circle reaches its radius times sqrt(1 - n * n), where n is the unit normal's
  // component on that axis. The normal (1, 0, 1) therefore gives sqrt(0.5) in x and z, and 1 in y.
  const Case cases[] = {
      {"circle", [](AcGiWorldGeometry& g) { g.circle(AcGePoint3d(1, 2, 0), 3.0, AcGeVector3d::kZAxis); },
       AcGePoint3d(-2, -1, 0), AcGePoint3d(4, 5, 0)},
      {"tilted circle",
       [](AcGiWorldGeometry& g) { g.circle(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d(1, 0, 1)); },
       AcGePoint3d(-std::sqrt(0.5), -1, -std::sqrt(0.5)), AcGePoint3d(std::sqrt(0.5), 1, std::sqrt(0.5))},
      {"quarter arc through the top",
       [&](AcGiWorldGeometry& g) {
         // Starts at 45 degrees and sweeps 90, so both ends lie at y = sqrt(2). The top at 90
         // degrees falls inside the sweep and lifts the box to y = 2, which the end points alone
         // would miss.
         g.circularArc(AcGePoint3d(0, 0, 0), 2.0, AcGeVector3d::kZAxis, AcGeVector3d(1, 1, 0), kPi / 2);
       },
       AcGePoint3d(-std::sqrt(2.0), std::sqrt(2.0), 0), AcGePoint3d(std::sqrt(2.0), 2, 0)},
      {"clockwise arc",
       [&](AcGiWorldGeometry& g) {
         // A negative sweep turns clockwise about the normal, here from (1, 0) to (0, -1).
         g.circularArc(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, -kPi / 2);
       },
       AcGePoint3d(0, -1, 0), AcGePoint3d(1, 0, 0)},
      {"scaled circle",
       [](AcGiWorldGeometry& g) {
         // The matrix starts as the identity, so setting one entry makes it a stretch by 2 along
         // x.
         AcGeMatrix3d m;
         m.entry[0][0] = 2.0;
         g.pushModelTransform(m);
         g.circle(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis);
         g.popModelTransform();
       },
       AcGePoint3d(-2, -1, 0), AcGePoint3d(2, 1, 0)},
      {"ray and construction line",
       [](AcGiWorldGeometry& g) {
         // Endless lines cannot be boxed: the ray counts with its start point alone and the
         // construction line not at all, so the box is the single point (5, 5, 0).
         g.ray(AcGePoint3d(5, 5, 0), AcGePoint3d(6, 5, 0));
         g.xline(AcGePoint3d(-100, 0, 0), AcGePoint3d(0, 0, 0));
       },
       AcGePoint3d(5, 5, 0), AcGePoint3d(5, 5, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drawn d;
    d.body = [&](AcGiWorldDraw* wd) { c.draw(wd->geometry()); };
    AcGePoint3d min, max;
    ASSERT_TRUE(vlt::gi::drawnExtents(&d, min, max));
    expectBox(min, max, c.min, c.max);
  }
}

TEST(DrawnExtents, NestedDrawablesAndNothingDrawn) {
  Drawn inner;
  inner.body = [](AcGiWorldDraw* wd) {
    const AcGePoint3d pts[2] = {{0, 0, 0}, {1, 1, 0}};
    wd->geometry().polyline(2, pts);
  };
  Drawn outer;
  outer.body = [&](AcGiWorldDraw* wd) {
    // The inner drawable knows nothing of this shift; its corners (0, 0) and (1, 1) must still
    // come out at (10, 0) and (11, 1).
    wd->geometry().pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)));
    wd->geometry().draw(&inner);
    wd->geometry().popModelTransform();
  };
  AcGePoint3d min, max;
  ASSERT_TRUE(vlt::gi::drawnExtents(&outer, min, max));
  expectBox(min, max, AcGePoint3d(10, 0, 0), AcGePoint3d(11, 1, 0));
  Drawn nothing;
  // Only the result is checked, since min and max still hold the box of the drawable before.
  EXPECT_FALSE(vlt::gi::drawnExtents(&nothing, min, max));
}

}  // namespace
