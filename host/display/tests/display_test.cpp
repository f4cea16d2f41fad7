// The host's recording display: primitives with their traits in world
// coordinates, regen types, the viewport draw, extents, picks and SVG.
#include "display/display.h"
#include "display/svg.h"
#include "display/svgnumber.h"
#include "db/dbcolor.h"
#include "gi/gi.h"
#include "testdrawable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <regex>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace display_test {

using vlt::display::Display;
using vlt::display::Kind;
using vlt::display::Primitive;
using vlt::display::Tessellation;

namespace {

using display_testing::TestDrawable;

// A curve waiting for its points, and the same curve with its points made.
struct WaitingAndMade {
  Primitive waiting;
  Primitive made;
};
WaitingAndMade waitingAndMade(Kind kind, const Tessellation& t) {
  WaitingAndMade both;
  both.waiting.kind = kind;
  both.waiting.points.defer(t);
  std::vector<AcGePoint3d> points;
  t.make(points);
  both.made.points = points;
  return both;
}

void expectPoint(const AcGePoint3d& p, double x, double y, double z = 0.0) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  EXPECT_NEAR(p.z, z, 1e-9);
}

TEST(Display, RecordsPrimitivesWithTraitsInWorldCoordinates) {
  TestDrawable d;
  d.world = [](AcGiWorldDraw* wd) {
    AcGiSubEntityTraits& t = wd->subEntityTraits();
    AcGiWorldGeometry& g = wd->geometry();
    t.setColor(1);
    t.setSelectionMarker(5);
    t.setLineWeight(AcDb::kLnWt050);
    t.setFillType(kAcGiFillAlways);
    const AcGePoint3d square[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    g.polygon(4, square);
    t.setFillType(kAcGiFillNever);
    t.setSelectionMarker(6);
    g.pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)));
    const AcGePoint3d line[2] = {{0, 0, 0}, {1, 0, 0}};
    g.polyline(2, line);
    g.pushModelTransform(AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis));
    g.polyline(2, line);  // nested: rotated, then moved
    t.setColor(3);
    g.circle(AcGePoint3d(2, 0, 0), 1.0, AcGeVector3d::kZAxis);
    g.popModelTransform();
    g.circularArc(AcGePoint3d(0, 0, 0), 2.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis,
                  std::numbers::pi / 2, kAcGiArcSector);
    g.popModelTransform();
    const AcGePoint3d dots[2] = {{5, 5, 0}, {6, 6, 0}};
    g.polypoint(2, dots);
    return true;
  };
  Display display;
  display.draw(&d);
  const auto& prims = display.scene().primitives();
  ASSERT_EQ(prims.size(), 7u);

  EXPECT_EQ(prims[0].kind, Kind::kPolygon);
  EXPECT_EQ(prims[0].traits.colorIndex, 1);
  EXPECT_EQ(prims[0].traits.marker, 5);
  EXPECT_EQ(prims[0].traits.lineWeight, AcDb::kLnWt050);
  EXPECT_EQ(prims[0].traits.fillType, kAcGiFillAlways);

  EXPECT_EQ(prims[1].kind, Kind::kPolyline);
  EXPECT_EQ(prims[1].traits.marker, 6);
  expectPoint(prims[1].points[0], 10, 0);
  expectPoint(prims[1].points[1], 11, 0);
  expectPoint(prims[2].points[1], 10, 1);  // rotated then translated

  EXPECT_EQ(prims[3].kind, Kind::kCircle);
  EXPECT_EQ(prims[3].traits.colorIndex, 3);
  expectPoint(prims[3].center(), 10, 2);
  EXPECT_NEAR(prims[3].radius(), 1.0, 1e-12);
  for (const AcGePoint3d& p : prims[3].points) {
    EXPECT_NEAR(p.distanceTo(prims[3].center()), 1.0, 1e-9);
  }

  EXPECT_EQ(prims[4].kind, Kind::kArc);
  expectPoint(prims[4].center(), 10, 0);
  expectPoint(prims[4].points.front(), 12, 0);
  EXPECT_NEAR(prims[4].sweep(), std::numbers::pi / 2, 1e-12);
  expectPoint(prims[4].points.back(), 12, 0);  // sector closes through the centre

  // polypoint: one point primitive each, outside every transform.
  EXPECT_EQ(prims[5].kind, Kind::kPoint);
  ASSERT_EQ(prims[5].points.size(), 1u);
  expectPoint(prims[5].points[0], 5, 5);
  EXPECT_EQ(prims[6].kind, Kind::kPoint);
  expectPoint(prims[6].points.at(0), 6, 6);
}

TEST(Display, TessellationFollowsTheDeviation) {
  TestDrawable d;
  d.world = [](AcGiWorldDraw* wd) {
    wd->geometry().circle(AcGePoint3d::kOrigin, 10.0, AcGeVector3d::kZAxis);
    return true;
  };
  for (double dev : {1.0, 0.01}) {
    Display display;
    display.setDeviation(dev);
    display.draw(&d);
    const Primitive& c = display.scene().primitives().at(0);
    const size_t n = c.points.size() - 1;
    // The chord's middle keeps within the deviation of the circle.
    const double sagitta = 10.0 * (1.0 - std::cos(std::numbers::pi / double(n)));
    EXPECT_LE(sagitta, dev + 1e-12) << dev;
    EXPECT_GT(sagitta, dev / 4) << dev;
  }
  // A large circle is drawn within a ten-thousandth of its radius, in as
  // many segments as a circle of a hundred units.
  for (const double radius : {100.0, 1e4, 1e8}) {
    TestDrawable large;
    large.world = [&](AcGiWorldDraw* wd) {
      wd->geometry().circle(AcGePoint3d::kOrigin, radius, AcGeVector3d::kZAxis);
      return true;
    };
    Display display;
    display.draw(&large);
    const size_t n = display.scene().primitives().at(0).points.size() - 1;
    const double sagitta = radius * (1.0 - std::cos(std::numbers::pi / double(n)));
    EXPECT_LE(sagitta, 1e-4 * radius * (1 + 1e-9)) << radius;
    EXPECT_LE(n, 240u) << radius;
  }
}

// Long tessellations wait until their points are looked at; their count,
// the scene's extents and the points themselves are as if made at once,
// also under a model transform, for sectors and in copies.
TEST(Display, DeferredTessellationsGiveTheSamePoints) {
  TestDrawable d;
  d.world = [](AcGiWorldDraw* wd) {
    wd->geometry().circle(AcGePoint3d(1, 2, 0), 30.0, AcGeVector3d::kZAxis);
    AcGeMatrix3d m = AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis);
    m.entry[0][3] = -7.25;
    wd->geometry().pushModelTransform(m);
    wd->geometry().circularArc(AcGePoint3d(-3, 0, 1), 20.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 4.0,
                               kAcGiArcSector);
    wd->geometry().popModelTransform();
    return true;
  };
  Display display;
  display.draw(&d);
  ASSERT_EQ(display.scene().primitives().size(), 2u);
  for (const Primitive& p : display.scene().primitives()) {
    ASSERT_NE(p.points.deferred(), nullptr);
    const Tessellation t = *p.points.deferred();
    std::vector<AcGePoint3d> expected;
    for (int i = 0; i <= t.segments; ++i) {
      const double a = t.sweep * i / t.segments;
      const AcGeMatrix3d& m = t.transform ? *t.transform : AcGeMatrix3d::kIdentity;
      expected.push_back(m * (t.center + t.x * (t.radius * std::cos(a)) + t.y * (t.radius * std::sin(a))));
    }
    if (t.closing == Tessellation::Closing::kSector) {
      expected.push_back(p.center());
      expected.push_back(expected.front());
    }
    // Bit for bit (the points' own comparison allows for a tolerance).
    auto same = [](const std::vector<AcGePoint3d>& a, const std::vector<AcGePoint3d>& b) {
      return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(AcGePoint3d)) == 0;
    };
    const std::size_t count = p.points.size();
    const Primitive copy = p;
    EXPECT_EQ(count, expected.size());
    EXPECT_TRUE(same(p.points, expected));
    EXPECT_EQ(p.points.deferred(), nullptr);
    EXPECT_TRUE(same(copy.points, expected));
  }
  // The extents of the made points are those of the waiting ones.
  Display again;
  again.draw(&d);
  AcGePoint3d min1, max1, min2, max2;
  ASSERT_TRUE(again.scene().extents(min1, max1));
  ASSERT_TRUE(display.scene().extents(min2, max2));
  for (unsigned i = 0; i < 3; ++i) {
    EXPECT_EQ(min1[i], min2[i]);
    EXPECT_EQ(max1[i], max2[i]);
  }
  EXPECT_NE(again.scene().primitives()[0].points.deferred(), nullptr);
}

// The box of a tessellation waiting to be made is found from the few
// points that can reach it (or reach past the box so far): it is the box of
// all its points, for curves of every size, place, sweep and closing, in
// planes and under transforms of every kind.
TEST(Display, ExtentsOfWaitingTessellationsAreThoseOfTheirPoints) {
  std::mt19937_64 random(20);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  auto magnitude = [&](double low, double high) { return std::pow(10.0, low + (high - low) * (unit(random) + 1) / 2); };
  auto direction = [&] {
    AcGeVector3d v(unit(random), unit(random), unit(random));
    return v.isZeroLength() ? AcGeVector3d::kXAxis : v.normal();
  };
  for (int round = 0; round < 20000; ++round) {
    Tessellation t;
    const double place = magnitude(-3, 7);
    t.center = AcGePoint3d(place * unit(random), place * unit(random), round % 3 == 0 ? 0.0 : place * unit(random));
    if (round % 2 == 0) {
      // In a plane of the world: x, y across it, z exactly 0 in both.
      const double a = std::numbers::pi * unit(random);
      t.x = AcGeVector3d(std::cos(a), std::sin(a), 0.0);
      t.y = AcGeVector3d::kZAxis.crossProduct(t.x);
    } else {
      t.x = direction();
      t.y = t.x.perpVector().normal();
      t.y.rotateBy(std::numbers::pi * unit(random), t.x);
    }
    t.radius = magnitude(-6, 6);
    t.sweep = round % 5 == 0 ? 2 * std::numbers::pi : round % 11 == 0 ? 64.0 * (unit(random) + 1) / 2
                                                                        : std::numbers::pi * (unit(random) + 1);
    if (!(t.sweep > 0.0)) t.sweep = 1.0;
    t.segments = round % 7 == 0 ? 1 + static_cast<int>(random() % 4096) : 4 + static_cast<int>(random() % 60);
    t.closing = static_cast<Tessellation::Closing>(random() % 3);
    switch (round % 4) {
      case 0: break;  // the identity
      case 1: {
        AcGeMatrix3d m = AcGeMatrix3d::rotation(std::numbers::pi * unit(random), direction());
        m.entry[0][3] = place * unit(random);
        m.entry[1][3] = place * unit(random);
        t.transform = std::make_shared<const AcGeMatrix3d>(m * AcGeMatrix3d::scaling(magnitude(-2, 2)));
        break;
      }
      case 2: {
        AcGeMatrix3d m = AcGeMatrix3d::translation(AcGeVector3d(place * unit(random), place * unit(random), 0.0));
        m.entry[0][0] = magnitude(-2, 2);
        m.entry[1][1] = -magnitude(-2, 2);
        t.transform = std::make_shared<const AcGeMatrix3d>(m);
        break;
      }
      default: {
        AcGeMatrix3d m;
        for (int i = 0; i < 4; ++i)
          for (int j = 0; j < 4; ++j) m.entry[i][j] = (i == j ? 1.0 : 0.0) + 0.3 * unit(random);
        if (round % 8 == 3) m.entry[3][0] = m.entry[3][1] = m.entry[3][2] = 0.0, m.entry[3][3] = 1.0;
        t.transform = std::make_shared<const AcGeMatrix3d>(m);
      }
    }
    auto [waiting, made] = waitingAndMade(Kind::kArc, t);
    const std::vector<AcGePoint3d>& points = made.points.vector();
    // Mostly after a line between two of its points, a little moved: a box
    // holding some sides of the curve, or none, or onto them.
    Primitive before;
    if (round % 3 != 0) {
      const AcGePoint3d& a = points[random() % points.size()];
      const AcGePoint3d& b = points[random() % points.size()];
      const double jitter = round % 6 == 1 ? 0.0 : 0.1 * t.radius * unit(random);
      before.points = {a + AcGeVector3d(jitter, -jitter, jitter), b};
      AcGePoint3d low = points.front();
      AcGePoint3d high = points.front();
      for (const AcGePoint3d& q : points) {
        low.set(std::min(low.x, q.x), std::min(low.y, q.y), std::min(low.z, q.z));
        high.set(std::max(high.x, q.x), std::max(high.y, q.y), std::max(high.z, q.z));
      }
      const AcGeVector3d wide = high - low;
      if (round % 4 == 2) {
        // Around the whole curve but off its plane.
        const AcGeVector3d aside(0.0, 0.0, wide.length() + 1.0);
        before.points = {low - wide + aside, high + wide + aside};
      } else if (round % 8 == 4) {
        // Around the whole curve by a hair or by its own size, or a hair
        // within its points (which reach past it).
        const double by = round % 3 == 1 ? 1e-7 : round % 5 < 3 ? 1.0 : -1e-7;
        before.points = {low - wide * by, high + wide * by};
      }
    }
    vlt::display::SceneBox fromExtremes;
    fromExtremes.take(before);
    fromExtremes.take(waiting);
    vlt::display::SceneBox fromAll;
    fromAll.take(before);
    fromAll.take(made);
    AcGePoint3d min1, max1, min2, max2;
    ASSERT_TRUE(fromExtremes.get(min1, max1));
    ASSERT_TRUE(fromAll.get(min2, max2));
    for (unsigned i = 0; i < 3; ++i) {
      ASSERT_EQ(min1[i], min2[i]) << round << " " << i;
      ASSERT_EQ(max1[i], max2[i]) << round << " " << i;
    }
  }
}

// Curves that may reach past the box wait for what comes after them, more
// of them than wait at once: rows of circles and arcs each reaching past
// the rows before (most found within the box later), a long row along the
// box's edge (none of them within it), some under a transform, a box
// asked for midway and taken further: every box is that of all the points.
TEST(Display, ExtentsOfManyWaitingCurvesAreThoseOfTheirPoints) {
  std::mt19937_64 random(21);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  vlt::display::SceneBox waited;
  vlt::display::SceneBox fromAll;
  auto same = [&](int at) {
    AcGePoint3d min1, max1, min2, max2;
    ASSERT_TRUE(waited.get(min1, max1));
    ASSERT_TRUE(fromAll.get(min2, max2));
    for (unsigned i = 0; i < 3; ++i) {
      ASSERT_EQ(min1[i], min2[i]) << at << " " << i;
      ASSERT_EQ(max1[i], max2[i]) << at << " " << i;
    }
  };
  for (int i = 0; i < 30000; ++i) {
    Tessellation t;
    const bool edge = i >= 20000;  // a row of 10 000 along one line
    const double x = (i % 700) * 10.0 + unit(random);
    const double y = edge ? -50.0 : (i / 700) * 10.0 + unit(random);
    t.center = AcGePoint3d(x, y, i % 9 == 0 ? unit(random) : 0.0);
    const double a = std::numbers::pi * unit(random);
    t.x = AcGeVector3d(std::cos(a), std::sin(a), 0.0);
    t.y = AcGeVector3d::kZAxis.crossProduct(t.x);
    t.radius = 3.0 + 0.5 * unit(random);
    t.sweep = i % 2 == 0 ? 2 * std::numbers::pi : std::numbers::pi * (unit(random) + 1.01);
    t.segments = 8 + static_cast<int>(random() % 40);
    t.closing = static_cast<Tessellation::Closing>(random() % 3);
    if (i % 13 == 0) {
      AcGeMatrix3d m = AcGeMatrix3d::rotation(0.1 * unit(random), AcGeVector3d::kZAxis);
      t.transform = std::make_shared<const AcGeMatrix3d>(m);
    }
    auto [waiting, made] = waitingAndMade(Kind::kArc, t);
    if (i % 5 == 1) {
      // A line now and then, taken at once.
      Primitive line;
      line.points = {AcGePoint3d(x, y, 0.0), AcGePoint3d(x + 8.0, y + 3.0, 0.0)};
      waited.take(line);
      fromAll.take(line);
    }
    waited.take(waiting);
    fromAll.take(made);
    if (i == 7777) same(i);
  }
  same(30000);
  // A curve whose centre is no number, first of all and later on: the box
  // keeps what the first point gave it, and nothing of a later one.
  for (const bool first : {true, false}) {
    vlt::display::SceneBox waitedNaN;
    vlt::display::SceneBox fromAllNaN;
    Tessellation t;
    t.center = AcGePoint3d(std::numeric_limits<double>::quiet_NaN(), 1.0, 0.0);
    t.x = AcGeVector3d::kXAxis;
    t.y = AcGeVector3d::kYAxis;
    t.radius = 2.0;
    t.sweep = 2 * std::numbers::pi;
    t.segments = 16;
    auto [waiting, made] = waitingAndMade(Kind::kCircle, t);
    Primitive line;
    line.points = {AcGePoint3d(-5.0, -5.0, 0.0), AcGePoint3d(5.0, 5.0, 0.0)};
    if (!first) {
      waitedNaN.take(line);
      fromAllNaN.take(line);
    }
    waitedNaN.take(waiting);
    fromAllNaN.take(made);
    waitedNaN.take(line);
    fromAllNaN.take(line);
    AcGePoint3d min1, max1, min2, max2;
    ASSERT_TRUE(waitedNaN.get(min1, max1));
    ASSERT_TRUE(fromAllNaN.get(min2, max2));
    EXPECT_EQ(std::isnan(min1.x), first);
    for (unsigned i = 0; i < 3; ++i) {
      EXPECT_TRUE(min1[i] == min2[i] || (std::isnan(min1[i]) && std::isnan(min2[i]))) << first << " " << i;
      EXPECT_TRUE(max1[i] == max2[i] || (std::isnan(max1[i]) && std::isnan(max2[i]))) << first << " " << i;
    }
  }
}

TEST(Display, RegenTypesPassThroughAndViewportDrawFollowsFalse) {
  for (int regen : {2, 5, 6, 11, 12, 13, 15}) {
    int seen = -1;
    int seenInViewport = -1;
    bool isImp = false;
    TestDrawable d;
    d.world = [&](AcGiWorldDraw* wd) {
      seen = wd->regenType();
      return false;
    };
    d.viewport = [&](AcGiViewportDraw* vd) {
      seenInViewport = vd->regenType();
      isImp = vd->isA() != nullptr && std::wstring(vd->isA()->name()) == L"AcGiViewportDrawImp" &&
              vd->isKindOf(AcGiViewportDraw::desc()) && vd->isKindOf(AcGiCommonDraw::desc());
    };
    Display display;
    display.setRegenType(regen);
    display.draw(&d);
    EXPECT_EQ(seen, regen);
    EXPECT_EQ(seenInViewport, regen);
    EXPECT_TRUE(isImp);
  }
}

// The viewport answers for the view the display was given: transforms,
// camera, pixels per unit and device corners; the model transform of a
// drawable joins the model-to-eye transform.
TEST(Display, TheViewportAnswersForTheDisplaysView) {
  struct Case {
    const char* what;
    Display::View view;
    AcGePoint3d world;  // a world point ...
    AcGePoint3d eye;    // ... and where it lies in eye coordinates
    double pixels;      // per drawing unit
  };
  const Case cases[] = {
      {"the default", {}, {2, 3, 4}, {2, 3, 4}, 1.0},
      {"plan view of a point", {{10, 20, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, 50.0, 800, 600},
       {11, 22, 3}, {1, 2, 3}, 12.0},
      {"from the front", {{0, 0, 0}, -AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, 10.0, 100, 100},
       {1, -2, 3}, {1, 3, 2}, 10.0},
      {"up along x", {{0, 0, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.0, 300, 200}, {1, 0, 0}, {0, 1, 0}, 100.0},
  };
  // One display for every view: the transforms it keeps follow the view.
  Display display;
  for (const Case& c : cases) {
    display.setView(c.view);
    AcGeMatrix3d worldToEye, eyeToWorld, modelToEye;
    AcGePoint2d pixels, lowerLeft, upperRight;
    AcGePoint3d camera, target;
    TestDrawable d;
    d.world = [](AcGiWorldDraw*) { return false; };
    d.viewport = [&](AcGiViewportDraw* vd) {
      const AcGiViewport& vp = vd->viewport();
      vp.getWorldToEyeTransform(worldToEye);
      vp.getEyeToWorldTransform(eyeToWorld);
      vp.getNumPixelsInUnitSquare(c.world, pixels);
      vp.getViewportDcCorners(lowerLeft, upperRight);
      vp.getCameraLocation(camera);
      vp.getCameraTarget(target);
      vd->geometry().pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0)));
      vp.getModelToEyeTransform(modelToEye);
      vd->geometry().popModelTransform();
    };
    display.draw(&d);
    SCOPED_TRACE(c.what);
    expectPoint(worldToEye * c.world, c.eye.x, c.eye.y, c.eye.z);
    const AcGePoint3d back = eyeToWorld * c.eye;
    expectPoint(back, c.world.x, c.world.y, c.world.z);
    const AcGePoint3d shifted = modelToEye * (c.world - AcGeVector3d(1, 0, 0));
    expectPoint(shifted, c.eye.x, c.eye.y, c.eye.z);
    EXPECT_DOUBLE_EQ(pixels.x, c.pixels);
    EXPECT_DOUBLE_EQ(pixels.y, c.pixels);
    EXPECT_EQ(upperRight.x - lowerLeft.x, c.view.widthPixels);
    EXPECT_EQ(upperRight.y - lowerLeft.y, c.view.heightPixels);
    expectPoint(target, c.view.target.x, c.view.target.y, c.view.target.z);
    const AcGeVector3d towardsViewer = camera - target;
    EXPECT_TRUE(towardsViewer.isCodirectionalTo(c.view.direction));
  }
}

// The eye transforms are made once for a view however often drawables ask,
// and again when the view's target, direction or up changes.
TEST(Display, TheEyeTransformsAreMadeOncePerView) {
  Display display;
  Display::View view{{10, 20, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, 50.0, 800, 600};
  display.setView(view);
  AcGePoint3d eyeOfPoint;
  TestDrawable d;
  d.world = [](AcGiWorldDraw*) { return false; };
  d.viewport = [&](AcGiViewportDraw* vd) {
    AcGeMatrix3d m;
    for (int i = 0; i < 10; ++i) {
      vd->viewport().getWorldToEyeTransform(m);
      vd->viewport().getEyeToWorldTransform(m);
      (void)vd->viewport().viewDir();
    }
    vd->viewport().getWorldToEyeTransform(m);
    eyeOfPoint = m * AcGePoint3d(11, 22, 3);
  };
  std::size_t made = vlt::display::eyeFramesMade();
  for (int i = 0; i < 5; ++i) display.draw(&d);
  EXPECT_EQ(vlt::display::eyeFramesMade() - made, 1u);
  expectPoint(eyeOfPoint, 1, 2, 3);
  const struct {
    const char* what;
    void (*change)(Display::View&);
    AcGePoint3d eye;
  } changes[] = {
      {"target", [](Display::View& v) { v.target = AcGePoint3d(11, 20, 0); }, {0, 2, 3}},
      {"up", [](Display::View& v) { v.up = AcGeVector3d::kXAxis; }, {-2, 0, 3}},
      {"direction", [](Display::View& v) { v.direction = -AcGeVector3d::kZAxis; }, {2, 0, -3}},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    c.change(view);
    display.setView(view);
    made = vlt::display::eyeFramesMade();
    display.draw(&d);
    display.draw(&d);
    EXPECT_EQ(vlt::display::eyeFramesMade() - made, 1u);
    expectPoint(eyeOfPoint, c.eye.x, c.eye.y, c.eye.z);
  }
}

// A test sets what the draw contexts answer of dragging and plotting.
TEST(Display, DraggingAndPlotGenerationAreSet) {
  for (const bool on : {false, true}) {
    Display display;
    display.setDragging(on);
    display.setPlotGeneration(on);
    bool worldDragging = !on, viewportDragging = !on, worldPlotting = !on, viewportPlotting = !on;
    TestDrawable d;
    d.world = [&](AcGiWorldDraw* wd) {
      worldDragging = wd->isDragging();
      worldPlotting = wd->context()->isPlotGeneration();
      return false;
    };
    d.viewport = [&](AcGiViewportDraw* vd) {
      viewportDragging = vd->isDragging();
      viewportPlotting = vd->context()->isPlotGeneration();
    };
    display.draw(&d);
    EXPECT_EQ(worldDragging, on);
    EXPECT_EQ(viewportDragging, on);
    EXPECT_EQ(worldPlotting, on);
    EXPECT_EQ(viewportPlotting, on);
  }
}

// Texts drawn one after another under other normals, directions (negative
// zero among them), heights and transforms land exactly where each lands
// drawn alone.
TEST(Display, TextsInARowLandWhereEachLandsAlone) {
  struct Placed {
    AcGeVector3d normal, direction;
    double height;
    AcGeMatrix3d transform;
  };
  const AcGeMatrix3d turned = AcGeMatrix3d::rotation(0.3, AcGeVector3d(1, 2, 3).normal());
  const AcGeMatrix3d moved = AcGeMatrix3d::translation(AcGeVector3d(5, -2, 1));
  std::vector<Placed> texts = {
      {AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.5, AcGeMatrix3d::kIdentity},
      {AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.5, AcGeMatrix3d::kIdentity},
      {AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 3.5, AcGeMatrix3d::kIdentity},
      {AcGeVector3d::kZAxis, AcGeVector3d(-1.0, -0.0, 0.0), 3.5, AcGeMatrix3d::kIdentity},
      {AcGeVector3d::kZAxis, AcGeVector3d(-1.0, 0.0, 0.0), 3.5, AcGeMatrix3d::kIdentity},
      {AcGeVector3d(0, 0, -1), AcGeVector3d(-1.0, 0.0, 0.0), 3.5, AcGeMatrix3d::kIdentity},
      {AcGeVector3d(0, 0, -1), AcGeVector3d(-1.0, 0.0, 0.0), 3.5, turned},
      {AcGeVector3d(0, 0, -1), AcGeVector3d(-1.0, 0.0, 0.0), 3.5, turned * moved},
      {AcGeVector3d(0, 0, -1), AcGeVector3d(-1.0, 0.0, 0.0), 3.5, turned},
      {AcGeVector3d(), AcGeVector3d(), 1.0, AcGeMatrix3d::kIdentity},
      {AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.5, AcGeMatrix3d::kIdentity},
  };
  auto draw = [](const std::vector<Placed>& placed) {
    TestDrawable d;
    d.world = [&](AcGiWorldDraw* wd) {
      AcGiTextStyle style;
      for (const Placed& t : placed) {
        style.setTextSize(t.height);
        wd->geometry().pushModelTransform(t.transform);
        wd->geometry().text(AcGePoint3d(1, 2, 3), t.normal, t.direction, L"A-12", -1, false, style);
        wd->geometry().popModelTransform();
      }
      return true;
    };
    Display display;
    display.draw(&d);
    return display.scene().primitives();
  };
  // Texts alternating between a few frames (a dimension's and a label's
  // texts), with the tolerance changed once among them: each frame is
  // worked out once for each tolerance.
  std::vector<Placed> alternating;
  for (int i = 0; i < 60; ++i) alternating.push_back(texts[static_cast<std::size_t>(i % 4) + 2]);
  {
    const AcGeTol kept = AcGeContext::gTol;
    TestDrawable d;
    d.world = [&](AcGiWorldDraw* wd) {
      AcGiTextStyle style;
      for (const double tolerance : {kept.equalVector(), 1e-13}) {
        AcGeContext::gTol.setEqualVector(tolerance);
        for (const Placed& t : alternating) {
          style.setTextSize(t.height);
          wd->geometry().text(AcGePoint3d(1, 2, 3), t.normal, t.direction, L"A-12", -1, false, style);
        }
      }
      return true;
    };
    Display display;
    const std::size_t made = vlt::display::textFramesMade();
    display.draw(&d);
    AcGeContext::gTol = kept;
    EXPECT_EQ(vlt::display::textFramesMade() - made, 8u);
    EXPECT_EQ(display.scene().primitives().size(), 2 * alternating.size());
  }
  {
    // A drawable's texts in six frames in turns (a gradient's stations,
    // heights and slopes, some under a transform): each worked out once.
    std::vector<Placed> six;
    for (int i = 0; i < 60; ++i) six.push_back(texts[static_cast<std::size_t>(i % 6) + 2]);
    const std::size_t made = vlt::display::textFramesMade();
    EXPECT_EQ(draw(six).size(), six.size());
    EXPECT_EQ(vlt::display::textFramesMade() - made, 6u);
  }
  texts.insert(texts.end(), alternating.begin(), alternating.end());
  const std::vector<Primitive> inARow = draw(texts);
  ASSERT_EQ(inARow.size(), texts.size());
  const auto bits = [](const auto& v) { return std::vector<double>{v.x, v.y, v.z}; };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    const std::vector<Primitive> alone = draw({texts[i]});
    ASSERT_EQ(alone.size(), 1u);
    const Primitive& a = alone[0];
    const Primitive& b = inARow[i];
    const double heights[2] = {a.height(), b.height()};
    EXPECT_EQ(std::memcmp(&heights[0], &heights[1], sizeof(double)), 0);
    for (const auto& [x, y] : {std::pair(a.direction(), b.direction()), std::pair(a.normal(), b.normal())})
      EXPECT_EQ(std::memcmp(bits(x).data(), bits(y).data(), 3 * sizeof(double)), 0);
    ASSERT_EQ(a.points.size(), b.points.size());
    for (std::size_t k = 0; k < a.points.size(); ++k)
      EXPECT_EQ(std::memcmp(bits(a.points[k]).data(), bits(b.points[k]).data(), 3 * sizeof(double)), 0) << k;
  }
}

// Arcs drawn in a row land, to the bit, where each lands alone: radii met
// before (their tessellation's step worked out once for each radius and
// deviation), normals shared, changed and of no length, and a normal
// judged again once the tolerance changes.
TEST(Display, ArcsInARowLandWhereEachLandsAlone) {
  struct Placed {
    double radius;
    AcGeVector3d normal;
    double sweep;
  };
  const std::vector<Placed> arcs = {
      {1.28, AcGeVector3d::kZAxis, 1.0},  {1.84, AcGeVector3d::kZAxis, 2.0},   {1.28, AcGeVector3d::kZAxis, 3.0},
      {1.84, AcGeVector3d(0, 0, 2), 6.0}, {250.0, AcGeVector3d(0, 0, 2), 0.5}, {1.28, AcGeVector3d(0, 0, -1), 1.5},
      {1.84, AcGeVector3d(), 1.0},        {1.28, AcGeVector3d(1, 2, 3), 2.5},  {250.0, AcGeVector3d(1, 2, 3), 4.0},
      {1.28, AcGeVector3d::kZAxis, 1.0},
  };
  auto draw = [](const std::vector<Placed>& placed, double deviation) {
    TestDrawable d;
    d.world = [&](AcGiWorldDraw* wd) {
      for (const Placed& a : placed)
        wd->geometry().circularArc(AcGePoint3d(3, 4, 5), a.radius, a.normal, AcGeVector3d(1, 1, 0), a.sweep);
      return true;
    };
    Display display;
    display.setDeviation(deviation);
    display.draw(&d);
    return display.scene().primitives();
  };
  const auto bits = [](const auto& v) { return std::vector<double>{v.x, v.y, v.z}; };
  for (const double deviation : {0.01, 0.001}) {
    SCOPED_TRACE(deviation);
    const std::size_t before = vlt::display::curveStepsMade();
    const std::vector<Primitive> inARow = draw(arcs, deviation);
    // One step for each of the three radii.
    EXPECT_EQ(vlt::display::curveStepsMade() - before, 3u);
    ASSERT_EQ(inARow.size(), arcs.size() - 1);  // the arc about no normal is not drawn
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < arcs.size(); ++i) {
      SCOPED_TRACE(i);
      const std::vector<Primitive> alone = draw({arcs[i]}, deviation);
      if (arcs[i].normal.isZeroLength()) {
        EXPECT_TRUE(alone.empty());
        continue;
      }
      ASSERT_EQ(alone.size(), 1u);
      const Primitive& a = alone[0];
      const Primitive& b = inARow[drawn++];
      for (const auto& [x, y] : {std::pair(a.normal(), b.normal()), std::pair(a.startVector(), b.startVector())})
        EXPECT_EQ(std::memcmp(bits(x).data(), bits(y).data(), 3 * sizeof(double)), 0);
      ASSERT_EQ(a.points.size(), b.points.size());
      for (std::size_t k = 0; k < a.points.size(); ++k)
        EXPECT_EQ(std::memcmp(bits(a.points[k]).data(), bits(b.points[k]).data(), 3 * sizeof(double)), 0) << k;
    }
  }
  // A normal too short under one tolerance is drawn about under a finer one.
  const AcGeTol kept = AcGeContext::gTol;
  TestDrawable d;
  d.world = [](AcGiWorldDraw* wd) {
    wd->geometry().circularArc(AcGePoint3d::kOrigin, 1.0, AcGeVector3d(0, 0, 1e-11), AcGeVector3d::kXAxis, 1.0);
    return true;
  };
  Display display;
  display.draw(&d);
  EXPECT_TRUE(display.scene().primitives().empty());
  AcGeContext::gTol.setEqualVector(1e-13);
  display.draw(&d);
  AcGeContext::gTol = kept;
  ASSERT_EQ(display.scene().primitives().size(), 1u);
  EXPECT_DOUBLE_EQ(display.scene().primitives()[0].normal().z, 1.0);
}

// An arc about the world's z axis, up or down, with zeros of either sign,
// lands to the bit as it lands about that normal twice as long (which is
// made a unit vector of the same bits); under a tolerance of 1 the normal
// of length 1 counts as none.
TEST(Display, ArcsAboutTheZAxisLandAsAboutTheirNormalTwiceAsLong) {
  const auto drawnAbout = [](const AcGeVector3d& normal, const AcGeVector3d& start, double sweep) {
    TestDrawable d;
    d.world = [&](AcGiWorldDraw* wd) {
      wd->geometry().circularArc(AcGePoint3d(3, -4, 5), 2.5, normal, start, sweep);
      return true;
    };
    Display display;
    display.draw(&d);
    return display.scene().primitives();
  };
  const auto bits = [](const auto& v) { return std::vector<double>{v.x, v.y, v.z}; };
  const AcGeVector3d starts[] = {{1, 1, 0}, {-0.0, 1, 0}, {1, -0.0, 0.5}, {-3, 0.0, -0.0}};
  for (const double x : {0.0, -0.0})
    for (const double y : {0.0, -0.0})
      for (const double z : {1.0, -1.0})
        for (const AcGeVector3d& start : starts)
          for (const double sweep : {1.0, -2.5, 2 * std::numbers::pi}) {
            SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ", " << z << ") from (" << start.x << ", "
                                            << start.y << ", " << start.z << ") by " << sweep);
            const std::vector<Primitive> unit = drawnAbout(AcGeVector3d(x, y, z), start, sweep);
            const std::vector<Primitive> twice = drawnAbout(AcGeVector3d(x, y, 2 * z), start, sweep);
            ASSERT_EQ(unit.size(), 1u);
            ASSERT_EQ(twice.size(), 1u);
            const Primitive& a = unit[0];
            const Primitive& b = twice[0];
            for (const auto& [p, q] : {std::pair(a.normal(), b.normal()), std::pair(a.startVector(), b.startVector())})
              EXPECT_EQ(std::memcmp(bits(p).data(), bits(q).data(), 3 * sizeof(double)), 0);
            const double values[4] = {a.radius(), b.radius(), a.sweep(), b.sweep()};
            EXPECT_EQ(std::memcmp(&values[0], &values[1], sizeof(double)), 0);
            EXPECT_EQ(std::memcmp(&values[2], &values[3], sizeof(double)), 0);
            ASSERT_EQ(a.points.size(), b.points.size());
            for (std::size_t k = 0; k < a.points.size(); ++k)
              EXPECT_EQ(std::memcmp(bits(a.points[k]).data(), bits(b.points[k]).data(), 3 * sizeof(double)), 0) << k;
          }
  const AcGeTol kept = AcGeContext::gTol;
  AcGeContext::gTol.setEqualVector(1.0);
  const std::size_t underOne = drawnAbout(AcGeVector3d(0, 0, -1), AcGeVector3d(1, 1, 0), 1.0).size();
  const std::size_t twiceUnderOne = drawnAbout(AcGeVector3d(0, 0, -2), AcGeVector3d(1, 1, 0), 1.0).size();
  AcGeContext::gTol = kept;
  EXPECT_EQ(underOne, 0u);
  EXPECT_EQ(twiceUnderOne, 1u);
}

// Traits are resolved once for each way they are drawn in, also when an
// entity moves between its own and those of the parts it draws inside it
// (by block taking its traits): every primitive keeps what it was drawn
// with, its material too.
TEST(Display, TraitsAreResolvedOnceForEachWayTheyAreDrawnIn) {
  static const int stubs[2] = {};
  const AcDbObjectId materials[2] = {AcDbObjectId(reinterpret_cast<const AcDbStub*>(&stubs[0])),
                                     AcDbObjectId(reinterpret_cast<const AcDbStub*>(&stubs[1]))};
  const AcGePoint3d line[2] = {{0, 0, 0}, {1, 0, 0}};
  TestDrawable part;
  part.world = [&](AcGiWorldDraw* wd) {
    wd->subEntityTraits().setColor(0);
    wd->geometry().polyline(2, line);
    wd->subEntityTraits().setColor(5);
    wd->geometry().polyline(2, line);
    return true;
  };
  constexpr int kParts = 100;
  TestDrawable whole;
  whole.world = [&](AcGiWorldDraw* wd) {
    for (int i = 0; i < kParts; ++i) {
      // A true colour set before the index stays behind it, as drawn.
      wd->subEntityTraits().setTrueColor(AcCmEntityColor(static_cast<Adesk::UInt8>(i), 0, 0));
      wd->subEntityTraits().setColor(3);
      wd->subEntityTraits().setMaterial(materials[i % 2]);
      wd->geometry().polyline(2, line);
      wd->geometry().draw(&part);
    }
    return true;
  };
  Display display;
  const std::size_t before = vlt::display::traitsResolved();
  display.draw(&whole);
  // The whole's traits with either material, and the part's two colours
  // under either.
  EXPECT_LE(vlt::display::traitsResolved() - before, 6u);
  const std::vector<Primitive>& drawn = display.scene().primitives();
  ASSERT_EQ(drawn.size(), 3u * kParts);
  for (int i = 0; i < kParts; ++i) {
    SCOPED_TRACE(i);
    const Primitive* p = &drawn[3 * static_cast<std::size_t>(i)];
    EXPECT_EQ(p[0].traits.colorIndex, 3);
    EXPECT_EQ(p[1].traits.colorIndex, 3);  // by block
    EXPECT_EQ(p[2].traits.colorIndex, 5);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(p[k].traits.materialId, materials[i % 2]);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(p[k].traits.rgb, static_cast<Adesk::UInt32>(i) << 16);
  }
}

// By block stands for the traits of the drawable a part is drawn inside,
// whichever way they came to be what they are: entering a part, the
// drawer's own traits set again before the next part, returning from a part
// (to the drawer's by block), a part inside a part and back, a part that
// throws out of the draw, and the next drawable (at the top again). Each row draws the same part, by block, the
// same way after the change; its colour follows the change.
TEST(Display, ByBlockFollowsEveryWayItChanges) {
  const AcGePoint3d line[2] = {{0, 0, 0}, {1, 0, 0}};
  const auto byBlockLine = [&](AcGiWorldDraw* wd) {
    wd->subEntityTraits().setColor(0);
    wd->geometry().polyline(2, line);
  };
  TestDrawable part;
  part.world = [&](AcGiWorldDraw* wd) {
    byBlockLine(wd);
    return true;
  };
  // A part of colour 6 with a part inside it, then a line by block of its own.
  TestDrawable holder;
  holder.world = [&](AcGiWorldDraw* wd) {
    wd->subEntityTraits().setColor(6);
    wd->geometry().draw(&part);
    byBlockLine(wd);
    return true;
  };
  // A part that throws once drawn, leaving what it was drawn inside unended.
  TestDrawable thrower;
  thrower.world = [&](AcGiWorldDraw* wd) -> bool {
    byBlockLine(wd);
    throw std::runtime_error("a part that fails");
  };
  struct Row {
    const char* way;
    std::function<void(AcGiWorldDraw*)> draw;
    std::vector<Adesk::UInt16> colours;  // of the lines drawn, in turn
  };
  const auto inColour = [](AcGiWorldDraw* wd, Adesk::UInt16 c) { wd->subEntityTraits().setColor(c); };
  const std::vector<Row> rows = {
      {"entering a part", [&](AcGiWorldDraw* wd) { inColour(wd, 1), wd->geometry().draw(&part); }, {1}},
      {"the drawer's traits set again",
       [&](AcGiWorldDraw* wd) {
         inColour(wd, 1), wd->geometry().draw(&part);
         inColour(wd, 3), wd->geometry().draw(&part);
       },
       {1, 3}},
      {"returning from a part",
       [&](AcGiWorldDraw* wd) { inColour(wd, 1), wd->geometry().draw(&part), byBlockLine(wd); }, {1, 7}},
      {"a part inside a part and back",
       [&](AcGiWorldDraw* wd) { inColour(wd, 4), wd->geometry().draw(&holder); }, {6, 4}},
      {"a part that throws, the drawable left unended",
       [&](AcGiWorldDraw* wd) { inColour(wd, 1), wd->geometry().draw(&thrower); }, {1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.way);
    TestDrawable whole;
    whole.world = [&](AcGiWorldDraw* wd) {
      row.draw(wd);
      return true;
    };
    // The next drawable: at the top again, by block is the foreground.
    TestDrawable next;
    next.world = [&](AcGiWorldDraw* wd) {
      byBlockLine(wd);
      inColour(wd, 2), wd->geometry().draw(&part);
      return true;
    };
    Display display;
    try {
      display.draw(&whole);
    } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch): the thrower's own
    }
    display.draw(&next);
    std::vector<Adesk::UInt16> expected = row.colours;
    expected.push_back(7);
    expected.push_back(2);
    std::vector<Adesk::UInt16> drawn;
    for (const Primitive& p : display.scene().primitives()) drawn.push_back(p.traits.colorIndex);
    EXPECT_EQ(drawn, expected);
  }
}

// The traits a primitive is drawn with, resolved, follow every way the
// drawn traits change between two primitives of one drawable, even where the
// resolution of the first is kept: each setter, a part's traits left behind
// when the part is left, and the next drawable. The second primitive must
// come out as it does drawn alone after the same settings. The selection
// marker changes alone leave the rest resolved as they were.
TEST(Display, ResolvedTraitsFollowEveryWayTheDrawnTraitsChange) {
  const AcGePoint3d line[2] = {{0, 0, 0}, {1, 0, 0}};
  using Settings = std::function<void(AcGiWorldDraw*)>;
  TestDrawable part;
  part.world = [&](AcGiWorldDraw* wd) {
    wd->subEntityTraits().setColor(5);
    wd->subEntityTraits().setLineWeight(AcDb::kLnWt100);
    wd->geometry().polyline(2, line);
    return true;
  };
  const Settings start = [](AcGiWorldDraw* wd) {
    AcGiSubEntityTraits& t = wd->subEntityTraits();
    t.setColor(1);
    t.setLineWeight(AcDb::kLnWt025);
    t.setLineTypeScale(2.0);
    t.setThickness(0.5);
    t.setFillType(kAcGiFillNever);
  };
  AcCmEntityColor rgb;
  rgb.setRGB(10, 20, 30);
  struct Row {
    const char* way;
    Settings change;
  };
  const std::vector<Row> rows = {
      {"colour", [](AcGiWorldDraw* wd) { wd->subEntityTraits().setColor(3); }},
      {"true colour", [&](AcGiWorldDraw* wd) { wd->subEntityTraits().setTrueColor(rgb); }},
      {"line weight", [](AcGiWorldDraw* wd) { wd->subEntityTraits().setLineWeight(AcDb::kLnWt050); }},
      {"linetype scale", [](AcGiWorldDraw* wd) { wd->subEntityTraits().setLineTypeScale(4.0); }},
      {"thickness", [](AcGiWorldDraw* wd) { wd->subEntityTraits().setThickness(-1.0); }},
      {"fill", [](AcGiWorldDraw* wd) { wd->subEntityTraits().setFillType(kAcGiFillAlways); }},
      {"a part drawn and left", [&](AcGiWorldDraw* wd) { wd->geometry().draw(&part); }},
  };
  const auto traitsOf = [](const std::vector<Primitive>& drawn, std::size_t i) {
    const vlt::display::Traits& t = drawn.at(i).traits;
    return std::make_tuple(t.colorIndex, t.hasTrueColor, t.rgb, t.lineWeight, t.linetypeScale, t.thickness,
                           t.fillType, t.marker);
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.way);
    TestDrawable both;
    both.world = [&](AcGiWorldDraw* wd) {
      start(wd);
      wd->geometry().polyline(2, line);
      row.change(wd);
      wd->geometry().polyline(2, line);
      return true;
    };
    TestDrawable alone;
    alone.world = [&](AcGiWorldDraw* wd) {
      start(wd);
      row.change(wd);
      wd->geometry().polyline(2, line);
      return true;
    };
    Display kept;
    kept.draw(&both);
    Display fresh;
    fresh.draw(&alone);
    const auto& drawn = kept.scene().primitives();
    EXPECT_EQ(traitsOf(drawn, drawn.size() - 1), traitsOf(fresh.scene().primitives(), fresh.scene().primitives().size() - 1));
  }
  // The next drawable starts from the default traits.
  TestDrawable first;
  first.world = [&](AcGiWorldDraw* wd) {
    start(wd);
    wd->geometry().polyline(2, line);
    return true;
  };
  TestDrawable plain;
  plain.world = [&](AcGiWorldDraw* wd) {
    wd->geometry().polyline(2, line);
    return true;
  };
  Display kept;
  kept.draw(&first);
  kept.draw(&plain);
  Display fresh;
  fresh.draw(&plain);
  EXPECT_EQ(traitsOf(kept.scene().primitives(), 1), traitsOf(fresh.scene().primitives(), 0));
  EXPECT_NE(traitsOf(kept.scene().primitives(), 0), traitsOf(kept.scene().primitives(), 1));
  // A marker set alone: the same resolution, the marker its own.
  TestDrawable marked;
  marked.world = [&](AcGiWorldDraw* wd) {
    start(wd);
    wd->geometry().polyline(2, line);
    wd->subEntityTraits().setSelectionMarker(9);
    wd->geometry().polyline(2, line);
    return true;
  };
  Display markers;
  markers.draw(&marked);
  auto expected = traitsOf(markers.scene().primitives(), 0);
  std::get<7>(expected) = 9;
  EXPECT_EQ(traitsOf(markers.scene().primitives(), 1), expected);
}

// A setter that leaves the drawn traits as they were is not counted as a
// change, so the resolution kept stays: every setting that changes only a
// little (the index a true colour left, a sign of zero) must still reach the
// primitive drawn after it, which comes out as it does drawn alone after the
// same settings.
TEST(Display, ResolvedTraitsFollowSettingsThatChangeLittleOrNothing) {
  const AcGePoint3d line[2] = {{0, 0, 0}, {1, 0, 0}};
  using Settings = std::function<void(AcGiSubEntityTraits&)>;
  AcCmEntityColor rgb;
  rgb.setRGB(10, 20, 30);
  const auto bits = [](double v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
  };
  // Colour index, true colour, its value, line weight, linetype scale and
  // thickness (their bits), fill.
  using Look = std::tuple<Adesk::UInt16, bool, Adesk::UInt32, AcDb::LineWeight, std::uint64_t, std::uint64_t,
                          AcGiFillType>;
  const Look plain{1, false, 0, AcDb::kLnWt025, bits(2.0), bits(0.0), kAcGiFillNever};
  const auto with = [&](const std::function<void(Look&)>& edit) {
    Look look = plain;
    edit(look);
    return look;
  };
  struct Row {
    const char* way;
    Settings before;  // the first primitive's settings
    Settings change;  // the settings before the second
    Look second;      // what the second is drawn with
  };
  const auto common = [](AcGiSubEntityTraits& t) {
    t.setColor(1);
    t.setLineWeight(AcDb::kLnWt025);
    t.setLineTypeScale(2.0);
    t.setThickness(0.0);
    t.setFillType(kAcGiFillNever);
  };
  const std::vector<Row> rows = {
      {"the same index again", common, [](AcGiSubEntityTraits& t) { t.setColor(1); }, plain},
      {"the index a true colour left", [&](AcGiSubEntityTraits& t) { common(t); t.setTrueColor(rgb); },
       [](AcGiSubEntityTraits& t) { t.setColor(1); }, with([](Look& l) { std::get<2>(l) = 0x0A141E; })},
      {"the true colour an index left",
       [&](AcGiSubEntityTraits& t) {
         common(t);
         t.setTrueColor(rgb);
         t.setColor(1);
       },
       [&](AcGiSubEntityTraits& t) { t.setTrueColor(rgb); },
       with([](Look& l) {
         std::get<1>(l) = true;
         std::get<2>(l) = 0x0A141E;
       })},
      {"the same true colour again", [&](AcGiSubEntityTraits& t) { common(t); t.setTrueColor(rgb); },
       [&](AcGiSubEntityTraits& t) { t.setTrueColor(rgb); },
       with([](Look& l) {
         std::get<1>(l) = true;
         std::get<2>(l) = 0x0A141E;
       })},
      {"a thickness of -0 after 0", common, [](AcGiSubEntityTraits& t) { t.setThickness(-0.0); },
       with([&](Look& l) { std::get<5>(l) = bits(-0.0); })},
      {"a linetype scale of no number", common,
       [](AcGiSubEntityTraits& t) { t.setLineTypeScale(std::numeric_limits<double>::quiet_NaN()); },
       with([&](Look& l) { std::get<4>(l) = bits(std::numeric_limits<double>::quiet_NaN()); })},
      {"the same linetype scale again", common, [](AcGiSubEntityTraits& t) { t.setLineTypeScale(2.0); }, plain},
      {"the same line weight again", common, [](AcGiSubEntityTraits& t) { t.setLineWeight(AcDb::kLnWt025); },
       plain},
      {"the same fill again", common, [](AcGiSubEntityTraits& t) { t.setFillType(kAcGiFillNever); }, plain},
      {"another line weight", common, [](AcGiSubEntityTraits& t) { t.setLineWeight(AcDb::kLnWt050); },
       with([](Look& l) { std::get<3>(l) = AcDb::kLnWt050; })},
  };
  const auto lookOf = [&](const Primitive& p) {
    const vlt::display::Traits& t = p.traits;
    return Look{t.colorIndex, t.hasTrueColor, t.rgb, t.lineWeight, bits(t.linetypeScale), bits(t.thickness), t.fillType};
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.way);
    TestDrawable both;
    both.world = [&](AcGiWorldDraw* wd) {
      row.before(wd->subEntityTraits());
      wd->geometry().polyline(2, line);
      row.change(wd->subEntityTraits());
      wd->geometry().polyline(2, line);
      return true;
    };
    TestDrawable alone;
    alone.world = [&](AcGiWorldDraw* wd) {
      row.before(wd->subEntityTraits());
      row.change(wd->subEntityTraits());
      wd->geometry().polyline(2, line);
      return true;
    };
    Display kept;
    kept.draw(&both);
    Display fresh;
    fresh.draw(&alone);
    ASSERT_EQ(kept.scene().primitives().size(), 2u);
    ASSERT_EQ(fresh.scene().primitives().size(), 1u);
    EXPECT_EQ(lookOf(kept.scene().primitives()[1]), row.second);
    EXPECT_EQ(lookOf(fresh.scene().primitives()[0]), row.second);
  }
}

// The colour the traits answer is the one set, index or true colour, so
// that traits saved and set again (the way drawing helpers keep the
// caller's colour) draw as before; a colour of the index kinds handed over
// as an entity colour is drawn as that index.
TEST(Display, AColourSavedAndSetAgainDrawsAsBefore) {
  const auto index = [](Adesk::Int16 i) {
    AcCmEntityColor c;
    c.setColorIndex(i);
    return c;
  };
  const struct {
    const char* way;
    std::function<void(AcGiSubEntityTraits&)> set;
    bool trueColor;
    Adesk::UInt16 colorIndex;
    Adesk::UInt32 rgb;
  } cases[] = {
      {"an index", [](AcGiSubEntityTraits& t) { t.setColor(2); }, false, 2, 0},
      {"a true colour", [](AcGiSubEntityTraits& t) { t.setTrueColor(AcCmEntityColor(1, 2, 3)); }, true, 0, 0x010203},
      {"an index as an entity colour", [&](AcGiSubEntityTraits& t) { t.setTrueColor(index(4)); }, false, 4, 0},
      {"by layer as an entity colour", [&](AcGiSubEntityTraits& t) { t.setTrueColor(index(256)); }, false, 256, 0},
      {"by block as an entity colour", [&](AcGiSubEntityTraits& t) { t.setTrueColor(index(0)); }, false, 0, 0},
      {"an index after a true colour",
       [](AcGiSubEntityTraits& t) {
         t.setTrueColor(AcCmEntityColor(9, 9, 9));
         t.setColor(5);
       },
       false, 5, 0},
  };
  const AcGePoint3d line[2] = {{0, 0, 0}, {1, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    TestDrawable d;
    d.world = [&](AcGiWorldDraw* wd) {
      AcGiSubEntityTraits& t = wd->subEntityTraits();
      t.setTrueColor(AcCmEntityColor(200, 100, 50));  // an earlier colour of its own
      c.set(t);
      wd->geometry().polyline(2, line);
      // Saved as the helpers save it, another colour drawn, then set back:
      // the index first, the true colour last.
      const Adesk::UInt16 savedIndex = t.color();
      const AcCmEntityColor saved = t.trueColor();
      t.setTrueColor(AcCmEntityColor(7, 7, 7));
      wd->geometry().polyline(2, line);
      t.setColor(savedIndex);
      t.setTrueColor(saved);
      wd->geometry().polyline(2, line);
      return true;
    };
    Display display;
    display.setResolveTraits(false);
    display.draw(&d);
    const std::vector<Primitive>& drawn = display.scene().primitives();
    ASSERT_EQ(drawn.size(), 3u);
    for (const std::size_t i : {std::size_t{0}, std::size_t{2}}) {
      EXPECT_EQ(drawn[i].traits.hasTrueColor, c.trueColor) << i;
      if (c.trueColor) {
        EXPECT_EQ(drawn[i].traits.rgb, c.rgb) << i;
      } else {
        EXPECT_EQ(drawn[i].traits.colorIndex, c.colorIndex) << i;
      }
    }
    EXPECT_TRUE(drawn[1].traits.hasTrueColor);
    EXPECT_EQ(drawn[1].traits.rgb, 0x070707u);
  }
}

// A tessellation with no transform makes its points, to the bit, as the
// product with the identity makes them: negative zeros, the tiny and the
// huge, infinities and NaN, open, chords and sectors.
TEST(Display, TessellatedPointsWithNoTransformAreThoseOfTheIdentity) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const AcGePoint3d centres[] = {{-0.0, 0.0, -0.0}, {1e-320, -1e-320, -0.0}, {1e300, -1e300, 3.0},
                                 {inf, 1.0, 2.0},   {1.0, nan, -0.0},        {-5.5, 2.25, -0.0}};
  const AcGeVector3d axes[][2] = {{AcGeVector3d::kXAxis, AcGeVector3d::kYAxis},
                                  {AcGeVector3d(-1.0, -0.0, 0.0), AcGeVector3d(0.0, -1.0, -0.0)},
                                  {AcGeVector3d(0.0, 0.6, 0.8), AcGeVector3d(0.0, -0.8, 0.6)}};
  const auto bits = [](const AcGePoint3d& p) { return std::vector<double>{p.x, p.y, p.z}; };
  for (const AcGePoint3d& centre : centres)
    for (const auto& [x, y] : axes)
      for (const auto closing : {vlt::display::Tessellation::Closing::kNone,
                                 vlt::display::Tessellation::Closing::kChord,
                                 vlt::display::Tessellation::Closing::kSector})
        for (const double radius : {1.0, 0.0, 1e-310}) {
          vlt::display::Tessellation t;
          t.center = centre;
          t.x = x;
          t.y = y;
          t.radius = radius;
          t.sweep = 2.5;
          t.segments = 5;
          t.closing = closing;
          for (std::size_t i = 0; i < t.count(); ++i) {
            const std::size_t at = i <= 5 ? i : closing == vlt::display::Tessellation::Closing::kSector && i == 6 ? 99 : 0;
            const double a = t.sweep * static_cast<int>(at) / t.segments;
            const AcGePoint3d model = at == 99 ? centre : centre + x * (radius * std::cos(a)) + y * (radius * std::sin(a));
            const AcGePoint3d expected = AcGeMatrix3d::kIdentity * model;
            EXPECT_EQ(std::memcmp(bits(t.point(i)).data(), bits(expected).data(), 3 * sizeof(double)), 0)
                << centre.x << ' ' << centre.y << ' ' << centre.z << " point " << i;
          }
        }
}

// Points drawn under the identity (none pushed, or pushed) are, to the bit,
// what the product with the identity makes of them: negative zeros, the
// tiny and the huge, infinities and NaN; a text's position and box as under
// a transform equal to the identity but for a negative zero.
TEST(Display, PointsUnderTheIdentityComeOutAsTheProductMakesThem) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<AcGePoint3d> points = {{-0.0, 0.0, -0.0}, {1e-300, -5, 1e300}, {inf, -0.0, 2}, {nan, -0.0, -inf}};
  AcGeMatrix3d almost;
  almost.entry[0][1] = -0.0;
  almost.entry[1][0] = -0.0;
  almost.entry[2][3] = -0.0;
  const auto bits = [](const AcGePoint3d& p) { return std::vector<double>{p.x, p.y, p.z}; };
  const auto sameBits = [&](const AcGePoint3d& a, const AcGePoint3d& b) {
    return std::memcmp(bits(a).data(), bits(b).data(), 3 * sizeof(double)) == 0;
  };
  for (const bool pushed : {false, true}) {
    SCOPED_TRACE(pushed ? "pushed" : "none pushed");
    TestDrawable d;
    d.world = [&](AcGiWorldDraw* wd) {
      if (pushed) wd->geometry().pushModelTransform(AcGeMatrix3d::kIdentity);
      wd->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.data());
      AcGiTextStyle style;
      wd->geometry().text(AcGePoint3d(-0.0, 3, -0.0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"A1", -1, false,
                          style);
      wd->geometry().pushModelTransform(almost);
      wd->geometry().text(AcGePoint3d(-0.0, 3, -0.0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"A1", -1, false,
                          style);
      wd->geometry().popModelTransform();
      if (pushed) wd->geometry().popModelTransform();
      return true;
    };
    Display display;
    display.draw(&d);
    const auto& prims = display.scene().primitives();
    ASSERT_EQ(prims.size(), 3u);
    ASSERT_EQ(prims[0].points.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
      EXPECT_TRUE(sameBits(prims[0].points[i], AcGeMatrix3d::kIdentity * points[i])) << i;
    EXPECT_TRUE(sameBits(prims[1].center(), prims[2].center()));
    ASSERT_EQ(prims[1].points.size(), prims[2].points.size());
    for (std::size_t i = 0; i < prims[1].points.size(); ++i)
      EXPECT_TRUE(sameBits(prims[1].points[i], prims[2].points[i])) << i;
  }
}

// A text without characters has a box of no size: its four corners are the
// point where the box of a text with characters begins, to the bit, under
// every frame and transform of the texts above (negative zeros among them),
// written across and down.
TEST(Display, AnEmptyTextsBoxIsWhereATextsBoxBegins) {
  const AcGeMatrix3d turned = AcGeMatrix3d::rotation(0.3, AcGeVector3d(1, 2, 3).normal());
  const AcGeMatrix3d moved = AcGeMatrix3d::translation(AcGeVector3d(5, -2, 1));
  const AcGeMatrix3d transforms[] = {AcGeMatrix3d::kIdentity, turned, turned * moved,
                                     AcGeMatrix3d::scaling(-0.5, AcGePoint3d(1, 1, 0))};
  const AcGeVector3d directions[] = {AcGeVector3d::kXAxis, AcGeVector3d(-1.0, -0.0, 0.0), AcGeVector3d(0.6, 0.8, 0.0),
                                     AcGeVector3d()};
  const AcGePoint3d positions[] = {AcGePoint3d(1, 2, 3), AcGePoint3d(-0.0, 2, -0.0), AcGePoint3d(0, 0, 0)};
  const auto bits = [](const AcGePoint3d& p) { return std::vector<double>{p.x, p.y, p.z}; };
  for (const AcGeMatrix3d& transform : transforms) {
    for (const AcGeVector3d& direction : directions) {
      for (const AcGePoint3d& at : positions) {
        for (const bool vertical : {false, true}) {
          TestDrawable d;
          d.world = [&](AcGiWorldDraw* wd) {
            AcGiTextStyle style;
            style.setTextSize(2.5);
            style.setVertical(vertical);
            wd->geometry().pushModelTransform(transform);
            wd->geometry().text(at, AcGeVector3d::kZAxis, direction, L"", -1, false, style);
            wd->geometry().text(at, AcGeVector3d::kZAxis, direction, L"A-12", -1, false, style);
            wd->geometry().popModelTransform();
            return true;
          };
          Display display;
          display.draw(&d);
          const std::vector<Primitive>& drawn = display.scene().primitives();
          ASSERT_EQ(drawn.size(), 2u);
          ASSERT_EQ(drawn[0].points.size(), 4u);
          ASSERT_EQ(drawn[1].points.size(), 4u);
          EXPECT_EQ(drawn[0].text(), L"");
          EXPECT_EQ(drawn[1].text(), L"A-12");
          for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(bits(drawn[0].points[k]), bits(drawn[1].points[0])) << k;
        }
      }
    }
  }
}

// Points drawn under a model transform are the transform's products with
// them, to the bit, whichever primitive takes them: lines, points, the
// corners of texts (with characters and without) and the centres of arcs,
// under transforms of every kind (turned, scaled, mirrored, projective, with
// a fourth row of zero, with negative zeros and with what is no number).
TEST(Display, PointsUnderATransformAreItsProductsToTheBit) {
  std::mt19937_64 g(130);
  std::uniform_real_distribution<double> any(-1e4, 1e4);
  const auto bits = [](const AcGePoint3d& p) {
    std::uint64_t b[3];
    std::memcpy(b, &p, sizeof b);
    return std::vector<std::uint64_t>{b[0], b[1], b[2]};
  };
  std::vector<AcGeMatrix3d> transforms = {
      AcGeMatrix3d::rotation(0.3, AcGeVector3d(1, 2, 3).normal(), AcGePoint3d(4, -1, 2)),
      AcGeMatrix3d::scaling(-0.5, AcGePoint3d(1, 1, 0)),
      AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(1, 0, 0), AcGeVector3d(1, 1, 0).normal())),
      AcGeMatrix3d::translation(AcGeVector3d(-0.0, 5, -0.0))};
  for (int i = 0; i < 40; ++i) {
    AcGeMatrix3d m;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) m.entry[r][c] = g() % 5 == 0 ? (g() % 2 ? 0.0 : -0.0) : any(g);
    if (i % 4 == 0) m.entry[3][0] = m.entry[3][1] = m.entry[3][2] = 0.0, m.entry[3][3] = 1.0;
    if (i % 4 == 1) m.entry[3][0] = m.entry[3][1] = m.entry[3][2] = m.entry[3][3] = 0.0;
    if (i == 2) m.entry[1][2] = std::numeric_limits<double>::quiet_NaN();
    transforms.push_back(m);
  }
  const AcGePoint3d points[] = {AcGePoint3d(1, 2, 3), AcGePoint3d(-0.0, 2, -0.0), AcGePoint3d(0, 0, 0),
                                AcGePoint3d(any(g), any(g), any(g)), AcGePoint3d(1e300, -1e-300, 7)};
  for (const AcGeMatrix3d& given : transforms) {
    // The transform as the display holds it: under the identity it starts from.
    const AcGeMatrix3d m = AcGeMatrix3d::kIdentity * given;
    TestDrawable d;
    d.world = [&](AcGiWorldDraw* wd) {
      wd->geometry().pushModelTransform(given);
      wd->geometry().polyline(5, points);
      wd->geometry().polyline(1, points + 3);
      AcGiTextStyle style;
      style.setTextSize(2.5);
      wd->geometry().text(points[0], AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"", -1, false, style);
      wd->geometry().text(points[1], AcGeVector3d::kZAxis, AcGeVector3d(0.6, 0.8, 0), L"A-12", -1, false, style);
      wd->geometry().circularArc(points[3], 2.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0);
      wd->geometry().popModelTransform();
      return true;
    };
    Display display;
    display.draw(&d);
    const std::vector<Primitive>& drawn = display.scene().primitives();
    ASSERT_EQ(drawn.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(bits(drawn[0].points[k]), bits(m * points[k])) << k;
    EXPECT_EQ(bits(drawn[1].points[0]), bits(m * points[3]));
    EXPECT_EQ(bits(drawn[2].center()), bits(m * points[0]));
    EXPECT_EQ(bits(drawn[3].center()), bits(m * points[1]));
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(bits(drawn[2].points[k]), bits(drawn[2].center())) << k;
    EXPECT_EQ(bits(drawn[4].center()), bits(m * points[3]));
  }
}

// An arc keeps its centre, radius, normal and start vector in the world as
// the geometry library's operations make them from what it is drawn with,
// to the bit: random arcs (starts along the normal, of lengths about the
// tolerance, huge and tiny, negative zeros, reversed sweeps) under the
// identity and under random transforms.
TEST(Display, ArcsKeepTheLibrarysValuesToTheBit) {
  std::mt19937_64 g(1130);
  std::uniform_real_distribution<double> any(-100.0, 100.0);
  const auto bits = [](const AcGeVector3d& v) {
    std::uint64_t b[3];
    std::memcpy(b, &v, sizeof b);
    return std::vector<std::uint64_t>{b[0], b[1], b[2]};
  };
  const double tol = AcGeContext::gTol.equalVector();
  const auto vector = [&](int kind) {
    switch (kind) {
      case 0: return AcGeVector3d(any(g), any(g), any(g));
      case 1: return AcGeVector3d(0.0, -0.0, any(g));
      case 2: return AcGeVector3d(tol * 0.5, tol * 0.6, 0.0);  // about the tolerance
      case 3: return AcGeVector3d(1e-200, -1e-200, 1e-200);
      case 4: return AcGeVector3d(1e150, 1e150, -1e150);
      case 5: return AcGeVector3d(tol, 0.0, -0.0);  // the tolerance's length exactly
      default: return AcGeVector3d(-0.0, any(g), 0.0);
    }
  };
  int kept = 0;
  for (int i = 0; i < 3000; ++i) {
    AcGeMatrix3d m = AcGeMatrix3d::kIdentity;
    if (i % 3 != 0)
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) m.entry[r][c] = g() % 6 == 0 ? (g() % 2 ? 0.0 : -0.0) : any(g);
    const AcGePoint3d centre(any(g), g() % 4 == 0 ? -0.0 : any(g), any(g));
    const double radius = g() % 8 == 0 ? 1e-300 : std::abs(any(g)) + 0.01;
    const AcGeVector3d normal = vector(static_cast<int>(g() % 7));
    AcGeVector3d start = vector(static_cast<int>(g() % 7));
    if (g() % 10 == 0) start = normal * 3.0;  // along the normal
    const double sweep = g() % 2 ? any(g) : -any(g);
    TestDrawable d;
    d.world = [&](AcGiWorldDraw* wd) {
      wd->geometry().pushModelTransform(m);
      wd->geometry().circularArc(centre, radius, normal, start, sweep);
      wd->geometry().popModelTransform();
      return true;
    };
    Display display;
    display.draw(&d);
    // What the library's operations give (a clockwise sweep about the
    // reversed normal).
    const AcGeMatrix3d held = AcGeMatrix3d::kIdentity * m;
    const AcGeVector3d given = sweep < 0 ? -normal : normal;
    const bool none = std::abs(sweep) < 1e-12 || !(radius > 0.0) || given.isZeroLength() || start.isZeroLength();
    const AcGeVector3d n = none ? AcGeVector3d() : given.normal();
    AcGeVector3d x = start - n * start.dotProduct(n);
    const std::vector<Primitive>& drawn = display.scene().primitives();
    if (none || x.isZeroLength()) {
      EXPECT_TRUE(drawn.empty()) << i;
      continue;
    }
    ASSERT_EQ(drawn.size(), 1u) << i;
    ++kept;
    x = x.normal();
    const AcGeVector3d y = n.crossProduct(x);
    const AcGeVector3d wx = held * (x * radius);
    const AcGeVector3d wy = held * (y * radius);
    const Primitive& p = drawn[0];
    EXPECT_EQ(bits(p.center() - AcGePoint3d::kOrigin), bits((held * centre) - AcGePoint3d::kOrigin)) << i;
    const double r = wx.length();
    EXPECT_EQ(std::memcmp(&r, &p.curve().radius, sizeof r), 0) << i;
    EXPECT_EQ(bits(p.normal()), bits(wx.crossProduct(wy).normal())) << i;
    EXPECT_EQ(bits(p.startVector()), bits(wx)) << i;
  }
  EXPECT_GT(kept, 600);  // most rows make an arc
}

TEST(Display, TextKeepsItsBoxFromTheFontMetric) {
  TestDrawable d;
  d.world = [](AcGiWorldDraw* wd) {
    AcGiTextStyle style;
    style.setTextSize(2.0);
    wd->geometry().pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(1, 1, 0)));
    wd->geometry().text(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis,
                        L"AB%%d", -1, false, style);
    wd->geometry().popModelTransform();
    return true;
  };
  Display display;
  display.draw(&d);
  const Primitive& t = display.scene().primitives().at(0);
  EXPECT_EQ(t.kind, Kind::kText);
  EXPECT_EQ(t.text(), L"AB\u00B0");
  EXPECT_NEAR(t.height(), 2.0, 1e-12);
  const double width = vlt::gi::textExtents(L"AB%%d", -1, false, true, 2.0).x;
  // Along the world Y axis (the direction), the box's far corner.
  expectPoint(t.center(), 1, 1);
  expectPoint(t.points[1], 1, 1 + width);
  expectPoint(t.points[2], 1 - 2.0, 1 + width);
}

TEST(Display, ExtentsAndPickingByMarker) {
  TestDrawable d;
  d.world = [](AcGiWorldDraw* wd) {
    const AcGePoint3d a[2] = {{0, 0, 0}, {10, 0, 0}};
    const AcGePoint3d b[2] = {{0, 5, 0}, {10, 5, 0}};
    wd->subEntityTraits().setSelectionMarker(1);
    wd->geometry().polyline(2, a);
    wd->subEntityTraits().setSelectionMarker(2);
    wd->geometry().polyline(2, b);
    wd->geometry().xline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));  // not in the extents
    return true;
  };
  Display display;
  display.draw(&d);
  AcGePoint3d min;
  AcGePoint3d max;
  ASSERT_TRUE(display.scene().extents(min, max));
  expectPoint(min, 0, 0);
  expectPoint(max, 10, 5);
  const Primitive* near = display.scene().pick(AcGePoint3d(3, 1, 0), 1);
  ASSERT_NE(near, nullptr);
  EXPECT_EQ(near->traits.marker, 1);
  const Primitive* other = display.scene().pick(AcGePoint3d(3, 1, 0), 2);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->traits.marker, 2);
  EXPECT_EQ(display.scene().pick(AcGePoint3d(3, 1, 0), 99), nullptr);
  EXPECT_EQ(display.scene().withMarker(2).size(), 2u);
}

// A tiny XML reader: checks that the tags nest and collects the elements.
struct Element {
  std::string name;
  std::string attributes;
};
bool parseXml(const std::string& xml, std::vector<Element>& out) {
  std::vector<std::string> open;
  size_t i = 0;
  while ((i = xml.find('<', i)) != std::string::npos) {
    const size_t end = xml.find('>', i);
    if (end == std::string::npos) return false;
    std::string tag = xml.substr(i + 1, end - i - 1);
    i = end + 1;
    if (tag.empty() || tag[0] == '?') continue;
    if (tag[0] == '/') {
      if (open.empty() || open.back() != tag.substr(1)) return false;
      open.pop_back();
      continue;
    }
    const bool selfClosing = tag.back() == '/';
    if (selfClosing) tag.pop_back();
    const size_t space = tag.find(' ');
    Element e{tag.substr(0, space), space == std::string::npos ? "" : tag.substr(space)};
    if (!selfClosing) open.push_back(e.name);
    out.push_back(e);
  }
  return open.empty();
}

TEST(Svg, SmallSceneWithColoursAndAFittedView) {
  TestDrawable d;
  d.world = [](AcGiWorldDraw* wd) {
    AcGiSubEntityTraits& t = wd->subEntityTraits();
    AcGiWorldGeometry& g = wd->geometry();
    t.setColor(1);
    const AcGePoint3d line[2] = {{0, 0, 0}, {100, 0, 0}};
    g.polyline(2, line);
    t.setColor(5);
    g.circle(AcGePoint3d(50, 25, 0), 25.0, AcGeVector3d::kZAxis);
    t.setColor(3);
    g.circularArc(AcGePoint3d(50, 25, 0), 10.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis,
                  std::numbers::pi);
    t.setColor(2);
    t.setFillType(kAcGiFillAlways);
    const AcGePoint3d tri[3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    g.polygon(3, tri);
    t.setColor(7);
    g.text(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.5, 1.0, 0.0,
           L"A<B");
    return true;
  };
  Display display;
  display.draw(&d);
  vlt::display::SvgOptions options;
  options.width = 400;
  options.height = 200;
  const std::string svg = vlt::display::toSvg(display.scene(), options);
  std::vector<Element> elements;
  ASSERT_TRUE(parseXml(svg, elements)) << svg;
  auto count = [&](const std::string& name) {
    return std::count_if(elements.begin(), elements.end(),
                         [&](const Element& e) { return e.name == name; });
  };
  EXPECT_EQ(count("svg"), 1);
  EXPECT_EQ(count("polyline"), 1);
  EXPECT_EQ(count("circle"), 1);
  EXPECT_EQ(count("path"), 1);
  EXPECT_EQ(count("polygon"), 1);
  EXPECT_EQ(count("text"), 1);
  EXPECT_NE(svg.find("stroke=\"#ff0000\""), std::string::npos);  // ACI 1
  EXPECT_NE(svg.find("stroke=\"#0000ff\""), std::string::npos);  // ACI 5
  EXPECT_NE(svg.find("fill=\"#c0a000\""), std::string::npos);    // filled ACI 2, darker on white
  EXPECT_NE(svg.find("A&lt;B"), std::string::npos);
  // Extents 0..100 x 0..50, a margin of 5, then widened to the 2:1 picture:
  // x -10..110, y -5..55 (y flipped in the viewBox).
  std::smatch m;
  const std::regex viewBox("viewBox=\"([-0-9.e]+) ([-0-9.e]+) ([-0-9.e]+) ([-0-9.e]+)\"");
  ASSERT_TRUE(std::regex_search(svg, m, viewBox));
  EXPECT_NEAR(std::stod(m[1]), -10.0, 1e-6);
  EXPECT_NEAR(std::stod(m[2]), -55.0, 1e-6);
  EXPECT_NEAR(std::stod(m[3]), 120.0, 1e-6);
  EXPECT_NEAR(std::stod(m[4]), 60.0, 1e-6);

  options.blackBackground = true;
  const std::string dark = vlt::display::toSvg(display.scene(), options);
  EXPECT_NE(dark.find("fill=\"#000000\""), std::string::npos);
  EXPECT_NE(dark.find("fill=\"#ffffff\""), std::string::npos);  // colour 7 is white on black
  EXPECT_NE(dark.find("fill=\"#ffff00\""), std::string::npos);  // yellow is yellow on black
}

}  // namespace

namespace {

// The numbers of an attribute (a path's data or a polyline's points).
std::vector<double> numbersOf(const std::string& attributes, const std::string& name) {
  const std::size_t at = attributes.find(name + "=\"");
  std::vector<double> out;
  if (at == std::string::npos) return out;
  const std::size_t from = at + name.size() + 2, to = attributes.find('"', from);
  const std::regex number("[-+]?[0-9]*\\.?[0-9]+(e[-+]?[0-9]+)?");
  const std::string text = attributes.substr(from, to - from);
  for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it)
    out.push_back(std::stod(it->str()));
  return out;
}

// A circle or an arc at a slant is drawn as the ellipse it projects to,
// one path however large, and seen edge on as the line it covers; each
// holds the points the display tessellates.
TEST(Svg, CirclesAndArcsAtASlantAreTheEllipsesTheyProjectTo) {
  const double tilt = std::numbers::pi / 3;
  const AcGeVector3d slanted(0.0, -std::sin(tilt), std::cos(tilt));
  struct Case {
    const char* what;
    AcGeVector3d normal;
    double radius, sweep;  // sweep 0: a full circle
    AcGiArcType type;
    const char* element;
    std::size_t at_most;  // numbers in the element
  };
  const Case cases[] = {
      {"slanted circle", slanted, 10.0, 0.0, kAcGiArcSimple, "path", 2 + 2 * 7},
      {"slanted arc, three quarters", slanted, 10.0, 1.5 * std::numbers::pi, kAcGiArcSimple, "path", 2 + 2 * 7},
      {"slanted sector", slanted, 10.0, 0.5 * std::numbers::pi, kAcGiArcSector, "path", 2 + 7 + 2},
      {"huge circle edge on", AcGeVector3d::kYAxis, 10000.0, 0.0, kAcGiArcSimple, "polyline", 2 * 4},
      {"huge arc edge on", AcGeVector3d::kYAxis, 10000.0, 0.75 * std::numbers::pi, kAcGiArcChord, "polyline", 2 * 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestDrawable d;
    d.world = [&](AcGiWorldDraw* wd) {
      const AcGePoint3d centre(3.0, 4.0, 0.0);
      if (c.sweep == 0.0)
        wd->geometry().circle(centre, c.radius, c.normal);
      else
        wd->geometry().circularArc(centre, c.radius, c.normal, c.normal.perpVector(), c.sweep, c.type);
      return true;
    };
    Display display;
    display.draw(&d);
    ASSERT_EQ(display.scene().primitives().size(), 1u);
    const std::vector<AcGePoint3d> points = display.scene().primitives()[0].points;
    const std::string svg = vlt::display::toSvg(display.scene());
    std::vector<Element> elements;
    ASSERT_TRUE(parseXml(svg, elements)) << svg;
    const auto drawn =
        std::find_if(elements.begin(), elements.end(), [&](const Element& e) { return e.name == c.element; });
    ASSERT_NE(drawn, elements.end()) << svg;
    const std::vector<double> numbers =
        numbersOf(drawn->attributes, c.element == std::string("path") ? "d" : "points");
    EXPECT_LE(numbers.size(), c.at_most) << drawn->attributes;
    ASSERT_GE(numbers.size(), 4u);
    // Starts where the tessellation starts.
    EXPECT_NEAR(numbers[0], points.front().x, 1e-5 * c.radius);  // six digits
    EXPECT_NEAR(numbers[1], points.front().y, 1e-5 * c.radius);
    if (c.element == std::string("path")) {
      // The arcs' radii are those of the projection: the radius and the
      // radius foreshortened by the slant; every point tessellated lies on
      // that ellipse about the centre.
      const double rx = std::max(numbers[2], numbers[3]), ry = std::min(numbers[2], numbers[3]);
      EXPECT_NEAR(rx, c.radius, 1e-9);
      EXPECT_NEAR(ry, c.radius * std::cos(tilt), 1e-9);
      for (const AcGePoint3d& q : points) {
        const double dx = q.x - 3.0, dy = q.y - 4.0;
        if (std::hypot(dx, dy) < 1e-9) continue;  // a sector's centre
        EXPECT_NEAR(dx * dx / (rx * rx) + dy * dy / (ry * ry), 1.0, 1e-6);
      }
    } else {
      // The line from end to end of what the tessellation covers (which
      // keeps within its deviation, a ten-thousandth of the radius).
      double lo = points.front().x, hi = lo;
      for (const AcGePoint3d& q : points) lo = std::min(lo, q.x), hi = std::max(hi, q.x);
      double drawnLo = numbers[0], drawnHi = numbers[0];
      for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
        drawnLo = std::min(drawnLo, numbers[i]), drawnHi = std::max(drawnHi, numbers[i]);
        EXPECT_NEAR(numbers[i + 1], 4.0, 1e-9);
      }
      EXPECT_NEAR(drawnLo, lo, 2e-4 * c.radius);
      EXPECT_NEAR(drawnHi, hi, 2e-4 * c.radius);
    }
  }
}

// Strokes are as wide as their line weight in pixels of the picture (at
// least one), given in world units so that every renderer shows them so.
TEST(Svg, StrokesAreSizedInPixelsOfThePicture) {
  struct Case {
    const char* name;
    AcDb::LineWeight weight;
    double pixels;
  } cases[] = {
      {"default weight, one pixel at least", AcDb::kLnWtByLwDefault, 1.0},
      {"thin weight, one pixel at least", AcDb::kLnWt013, 1.0},
      {"0.50 mm", AcDb::kLnWt050, 0.5 * 96.0 / 25.4},
      {"2.11 mm", AcDb::kLnWt211, 2.11 * 96.0 / 25.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDrawable d;
    d.world = [&](AcGiWorldDraw* wd) {
      wd->subEntityTraits().setLineWeight(c.weight);
      const AcGePoint3d line[2] = {{0, 0, 0}, {100, 0, 0}};
      wd->geometry().polyline(2, line);
      return true;
    };
    Display display;
    display.draw(&d);
    vlt::display::SvgOptions options;
    options.width = 400;
    options.height = 200;
    options.view = std::make_pair(AcGePoint2d(0, -25), AcGePoint2d(200, 75));  // 2 pixels per unit
    const std::string svg = vlt::display::toSvg(display.scene(), options);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, std::regex("stroke-width=\"([-0-9.e]+)\""))) << svg;
    EXPECT_NEAR(std::stod(m[1]) * 2.0, c.pixels, 1e-3);
    EXPECT_EQ(svg.find("non-scaling"), std::string::npos);
  }
}

// The picture handed out in pieces is the whole picture; a sink that
// refuses a piece hears of no more.
TEST(Svg, PiecesMakeThePictureAndARefusingSinkStopsIt) {
  TestDrawable d;
  d.world = [&](AcGiWorldDraw* wd) {
    for (int i = 0; i < 3000; ++i) {
      wd->subEntityTraits().setColor(static_cast<Adesk::UInt16>(1 + i % 3));
      const AcGePoint3d line[2] = {{0.5 * i, 0, 0}, {0.5 * i + 7, 3, 0}};
      wd->geometry().polyline(2, line);
    }
    return true;
  };
  Display display;
  display.draw(&d);
  const std::string whole = vlt::display::toSvg(display.scene());
  std::vector<std::string> pieces;
  ASSERT_TRUE(vlt::display::writeSvg(display.scene(), {}, [&](std::string_view piece) {
    pieces.emplace_back(piece);
    return true;
  }));
  EXPECT_GT(pieces.size(), 1u);
  std::string joined;
  for (const std::string& piece : pieces) joined += piece;
  EXPECT_EQ(joined, whole);

  int calls = 0;
  EXPECT_FALSE(vlt::display::writeSvg(display.scene(), {}, [&](std::string_view) {
    ++calls;
    return false;
  }));
  EXPECT_EQ(calls, 1);
}

// A picture of many blocks of records is written a few blocks at a time on
// threads of their own: its text is that of the primitives in their order,
// with the look and the clip group carried from block to block; a sink
// that refuses a piece stops it there.
TEST(Svg, ALargePictureIsWrittenInTheOrderDrawn) {
  vlt::display::SvgOptions options;
  options.view = std::make_pair(AcGePoint2d(0, 0), AcGePoint2d(100, 100));
  vlt::display::SvgPicture picture(options);
  const auto outline = std::make_shared<const std::vector<AcGePoint3d>>(
      std::vector<AcGePoint3d>{{0, 0, 0}, {50, 0, 0}, {50, 50, 0}});
  // The view widened to 800 by 600 pixels: six pixels a unit.
  char width[32];
  std::snprintf(width, sizeof width, "%.6g", std::max(1.0, 0.25 * 96.0 / 25.4) / 6.0);
  const char* const colors[] = {"#ff0000", "#c0a000", "#00ff00"};
  std::string body;
  bool clipped = false;
  bool outlined = false;
  constexpr int kLines = 40000;  // some six blocks of records
  for (int i = 0; i < kLines; ++i) {
    Primitive p;
    p.points = {AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0)};
    p.traits.colorIndex = static_cast<Adesk::UInt16>(1 + (i / 7) % 3);
    const bool clip = (i / 4999) % 2 == 1;
    if (clip) p.setClip(outline);
    picture.add(p);
    if (clip && !outlined) body += "<clipPath id=\"clip0\"><polygon points=\"0,0 50,0 50,50\"/></clipPath>\n";
    outlined = outlined || clip;
    if (clip != clipped) body += clip ? "<g clip-path=\"url(#clip0)\">\n" : "</g>\n";
    clipped = clip;
    body += "<polyline points=\"" + std::to_string(i) + ",0 " + std::to_string(i) + ",1\" stroke=\"" +
            colors[(i / 7) % 3] + "\" stroke-width=\"" + width + "\"/>\n";
  }
  if (clipped) body += "</g>\n";
  body += "</g>\n</svg>\n";
  std::string text;
  ASSERT_TRUE(picture.write([&](std::string_view piece) {
    text.append(piece);
    return true;
  }));
  const std::string opening = "stroke-linejoin=\"round\">\n";
  const std::size_t at = text.find(opening);
  ASSERT_NE(at, std::string::npos);
  EXPECT_TRUE(text.substr(at + opening.size()) == body) << "the body differs";

  int calls = 0;
  std::string refused;
  EXPECT_FALSE(picture.write([&](std::string_view piece) {
    refused.append(piece);
    return ++calls < 3;
  }));
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(text.compare(0, refused.size(), refused), 0);
}

// A picture handed each drawable's primitives as the display draws them is
// the picture of the same primitives added one by one, and the display
// holds no more than one drawable's primitives at a time.
TEST(Svg, APictureHandedThePrimitivesAsTheyAreDrawnIsThePictureOfThemAll) {
  TestDrawable d;
  d.world = [](AcGiWorldDraw* wd) {
    for (int i = 0; i < 150; ++i) {
      wd->subEntityTraits().setColor(static_cast<Adesk::UInt16>(1 + i % 5));
      const AcGePoint3d line[2] = {{0.5 * i, 0, 0}, {0.5 * i + 7, 3, 0}};
      wd->geometry().polyline(2, line);
      wd->geometry().circle(AcGePoint3d(i, 10, 0), 1.0 + i % 7, AcGeVector3d::kZAxis);
      wd->geometry().circularArc(AcGePoint3d(i, 20, 0), 2.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.0);
      // A short arc, its few points made at once where they are kept.
      wd->geometry().circularArc(AcGePoint3d(-i, 25, 0), 2.0 + i, AcGeVector3d::kZAxis, AcGeVector3d(0, -1, 0),
                                 0.05);
      if (i % 10 == 0)
        wd->geometry().text(AcGePoint3d(i, 30, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 1.0, 0.0, L"T<1>");
    }
    return true;
  };
  Display drawn;
  drawn.draw(&d);
  EXPECT_TRUE(std::any_of(drawn.scene().primitives().begin(), drawn.scene().primitives().end(),
                          [](const Primitive& p) { return p.hasCurve() && p.points.deferred() == nullptr; }));
  const std::size_t perDrawable = drawn.scene().primitives().size();
  constexpr int kTimes = 7;
  vlt::display::SvgPicture direct;
  for (int i = 0; i < kTimes; ++i)
    for (const Primitive& p : drawn.scene().primitives()) direct.add(p);
  std::string directText;
  ASSERT_TRUE(direct.write([&](std::string_view piece) {
    directText.append(piece);
    return true;
  }));
  vlt::display::SvgPicture handed;
  Display handing;
  std::size_t handOvers = 0;
  std::size_t mostHeld = 0;
  std::size_t curvesMade = 0;
  handing.handPrimitivesTo([&](std::vector<Primitive>& primitives) {
    ++handOvers;
    mostHeld = std::max(mostHeld, primitives.size());
    // Every tessellation waits, short arcs' too: the picture of plan
    // curves makes none of their points but those that can reach its box.
    for (const Primitive& p : primitives)
      if (p.hasCurve() && p.points.deferred() == nullptr) ++curvesMade;
    for (const Primitive& p : primitives) handed.add(p);
  });
  for (int i = 0; i < kTimes; ++i) {
    handing.draw(&d);
    EXPECT_TRUE(handing.scene().primitives().empty());
  }
  EXPECT_EQ(handOvers, static_cast<std::size_t>(kTimes));
  EXPECT_EQ(curvesMade, 0u);
  EXPECT_EQ(mostHeld, perDrawable);
  EXPECT_EQ(handed.size(), direct.size());
  std::string handedText;
  ASSERT_TRUE(handed.write([&](std::string_view piece) {
    handedText.append(piece);
    return true;
  }));
  EXPECT_TRUE(handedText == directText) << "the picture handed the primitives differs";
}

// Primitives handed over are let go and drawn into again: whatever a slot
// held before (a text's label, a curve, a tessellation, many points), the
// primitive drawn into it is the one a fresh slot takes.
TEST(Display, APrimitiveDrawnIntoASlotLetGoIsTheOneDrawnAnew) {
  // Drawables that draw the kinds of primitives in turns, so that each
  // kind lands in slots that another kind held.
  std::vector<TestDrawable> drawables(4);
  for (int k = 0; k < 4; ++k) {
    drawables[k].world = [k](AcGiWorldDraw* wd) {
      for (int i = 0; i < 12; ++i) {
        wd->subEntityTraits().setColor(static_cast<Adesk::UInt16>(1 + (i + k) % 7));
        wd->subEntityTraits().setSelectionMarker(i + 10 * k);
        wd->subEntityTraits().setFillType((i + k) % 3 == 0 ? kAcGiFillAlways : kAcGiFillNever);
        display_testing::drawKindInTurn(wd, i, k, 4, L"a longer text than the others");
      }
      return true;
    };
  }
  auto exact = [](const auto& a, const auto& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
  auto same = [&exact](const Primitive& a, const Primitive& b) {
    const std::vector<AcGePoint3d>& pa = a.points.vector();
    const std::vector<AcGePoint3d>& pb = b.points.vector();
    const bool points =
        pa.size() == pb.size() && std::equal(pa.begin(), pa.end(), pb.begin(), exact);
    const bool traits = a.traits.colorIndex == b.traits.colorIndex && a.traits.marker == b.traits.marker &&
                        a.traits.fillType == b.traits.fillType && a.traits.dashes == b.traits.dashes &&
                        a.traits.layerId == b.traits.layerId && a.traits.lineWeight == b.traits.lineWeight;
    const bool curve = a.hasCurve() == b.hasCurve() && exact(a.center(), b.center()) && a.radius() == b.radius() &&
                       a.sweep() == b.sweep() && exact(a.normal(), b.normal()) &&
                       exact(a.startVector(), b.startVector());
    const bool label = a.hasLabel() == b.hasLabel() && a.text() == b.text() && a.height() == b.height() &&
                       exact(a.direction(), b.direction()) && a.widthFactor() == b.widthFactor() &&
                       a.oblique() == b.oblique();
    return a.kind == b.kind && traits && a.entityId == b.entityId && curve && label && points &&
           a.clip().size() == b.clip().size();
  };
  std::vector<Primitive> handed;
  Display handing;
  handing.handPrimitivesTo([&](std::vector<Primitive>& primitives) {
    handed.insert(handed.end(), primitives.begin(), primitives.end());
  });
  for (int round = 0; round < 3; ++round)
    for (TestDrawable& d : drawables) {
      handed.clear();
      handing.draw(&d);
      // Drawn alone into a display of its own that keeps its primitives,
      // each in a fresh slot.
      Display fresh;
      fresh.draw(&d);
      const std::vector<Primitive>& expected = fresh.scene().primitives();
      ASSERT_EQ(handed.size(), expected.size());
      for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(same(handed[i], expected[i])) << "round " << round << ", primitive " << i;
    }
}

// The picture's numbers are the text "%.6g" gives (the standard's general
// format at six digits), also at the close calls of rounding and exponent.
TEST(Svg, NumbersAreWrittenAsTheGeneralFormatAtSixDigits) {
  auto same = [](double v) {
    char fast[32];
    char exact[32];
    const std::string a(fast, vlt::display::writeNumber6(fast, v));
    const std::string b(exact, std::to_chars(exact, exact + sizeof exact, v, std::chars_format::general, 6).ptr);
    return a == b ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << v << ": " << a << " for " << b;
  };
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : {Case{0.0, "0"}, {-0.0, "-0"}, {1.0, "1"}, {-2.5, "-2.5"}, {13.74559, "13.7456"},
                        {0.0001, "0.0001"}, {0.00009999995, "0.0001"}, {99.99995, "99.9999"}, {999999.5, "1e+06"},
                        {123456.5, "123456"}, {1234565.0, "1.23456e+06"}, {1e15, "1e+15"}, {1e-9, "1e-09"}}) {
    char buf[32];
    EXPECT_EQ(std::string(buf, vlt::display::writeNumber6(buf, c.value)), c.text) << c.value;
    EXPECT_TRUE(same(c.value));
  }
  // Ties and the edges of six digits at every scale, and their neighbours.
  for (int k = -12; k <= 17; ++k) {
    for (double m : {1.0, 1.000005, 1.5, 9.999995, 9.9999949999, 9.99999500001, 0.99999949, 0.9999995, 1.234565}) {
      const double v = m * std::pow(10.0, k);
      for (double q : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)}) {
        EXPECT_TRUE(same(q));
        EXPECT_TRUE(same(-q));
      }
    }
  }
  // Short decimals (every count of trailing zeros and every place of the
  // point), as drawings mostly hold.
  for (int i = 1; i < 20000; ++i)
    for (double scale : {1e-6, 1e-4, 1e-2, 1.0, 1e2, 1e4, 1e6, 1e9}) {
      EXPECT_TRUE(same(i * scale));
      EXPECT_TRUE(same(-i * scale));
    }
  std::mt19937_64 random(18);
  for (int i = 0; i < 200000; ++i) {
    double v = 0.0;
    if (i % 3 == 0) {
      const std::uint64_t bits = random();
      std::memcpy(&v, &bits, sizeof v);
    } else if (i % 3 == 1) {
      v = std::uniform_real_distribution<double>(-2e6, 2e6)(random);
    } else {
      v = std::pow(10.0, std::uniform_real_distribution<double>(-6.0, 17.0)(random));
    }
    ASSERT_TRUE(same(v));
  }
}

// A picture keeps the numbers it writes as they are written as the word of
// their six digits where that says their text, the number itself where not
// (ties, the smallest and largest, no number): the text is "%.6g" of each,
// what is nearer 0 than 1e-9 written 0, and a line of short decimals takes
// a little over half the room it would as numbers.
TEST(Svg, APictureKeepsItsNumbersInAWordWhereTheirDigitsSayTheirText) {
  const double odd[] = {0.0, -0.0, 1e-10, -5e-10, 1e-9, 2e-5, 0.5, -13.74559, 123456.5, 1234565.0, 999999.5,
                        99999.95, 1e15, -3e17, 1e300, std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN(), 4.9e-324, 0.00009999995};
  vlt::display::SvgOptions options;
  options.view = std::make_pair(AcGePoint2d(-1, -1), AcGePoint2d(1, 1));
  vlt::display::SvgPicture picture(options);
  std::string expected;
  auto shown = [](double v) {
    char buf[32];
    return std::string(buf, vlt::display::writeNumber6(buf, std::abs(v) < 1e-9 ? 0.0 : v));
  };
  for (const double x : odd) {
    for (const double y : odd) {
      Primitive p;
      p.kind = Kind::kPolyline;
      p.points = {AcGePoint3d(x, y, 0), AcGePoint3d(y, x, 0)};
      picture.add(p);
      expected += "<polyline points=\"" + shown(x) + "," + shown(y) + " " + shown(y) + "," + shown(x) + "\"";
    }
  }
  std::string text;
  ASSERT_TRUE(picture.write([&](std::string_view piece) {
    text.append(piece);
    return true;
  }));
  std::string found;
  for (std::size_t at = text.find("<polyline"); at != std::string::npos; at = text.find("<polyline", at + 1))
    found += text.substr(at, text.find("\" ", at) + 1 - at);
  EXPECT_EQ(found, expected);

  vlt::display::SvgPicture lines(options);
  constexpr int kLines = 1000;
  for (int i = 0; i < kLines; ++i) {
    Primitive p;
    p.kind = Kind::kPolyline;
    p.points = {AcGePoint3d(0.25 * i, 12.5, 0), AcGePoint3d(0.25 * i + 3, 1.75 + i, 0)};
    lines.add(p);
  }
  // A record of two points: its kind, closing, fill and count, and four
  // words (beyond one look for them all); as numbers 16 bytes more.
  const std::size_t perLine = 1 + 2 + sizeof(std::uint32_t) + 4 * sizeof(std::uint32_t);
  EXPECT_LE(lines.bytesHeld(), kLines * perLine + 16);
}

}  // namespace

namespace {

// An endless line is drawn long enough to cross the view, and its ends stay
// numbers even in a view of numbers so wide that four times its size is none.
TEST(Svg, EndlessLinesEndInNumbersInTheWidestView) {
  constexpr double kWide = 1e308;
  struct Case {
    const char* name;
    bool bothWays;
    AcGePoint3d base;
    AcGePoint3d through;
    std::pair<AcGePoint2d, AcGePoint2d> view;
  } cases[] = {
      {"xline, a view of 200 by 100", true, {0, 0, 0}, {1, 0, 0}, {{0, -50}, {200, 50}}},
      {"ray, a view of 200 by 100", false, {0, 0, 0}, {0, 1, 0}, {{0, -50}, {200, 50}}},
      {"xline along x, a view of the widest numbers", true, {0, 0, 0}, {1, 0, 0}, {{-kWide, -4e307}, {1e307, 4e307}}},
      {"ray along y, a view of the widest numbers", false, {0, 0, 0}, {0, 1, 0}, {{-kWide, -4e307}, {1e307, 4e307}}},
      {"slanted xline off the origin, a view of the widest numbers", true, {-kWide, 5e307, 0},
       {-kWide + 1e300, 5e307 + 1e300, 0},
       {{-kWide, -4e307}, {1e307, 4e307}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDrawable d;
    d.world = [&](AcGiWorldDraw* wd) {
      if (c.bothWays) {
        wd->geometry().xline(c.base, c.through);
      } else {
        wd->geometry().ray(c.base, c.through);
      }
      return true;
    };
    Display display;
    display.draw(&d);
    vlt::display::SvgOptions options;
    options.width = 400;
    options.height = 200;
    options.view = c.view;
    const std::string svg = vlt::display::toSvg(display.scene(), options);
    std::smatch m;
    const std::regex line("<line x1=\"([^\"]+)\" y1=\"([^\"]+)\" x2=\"([^\"]+)\" y2=\"([^\"]+)\"");
    ASSERT_TRUE(std::regex_search(svg, m, line)) << svg;
    const double x1 = std::stod(m[1]), y1 = std::stod(m[2]), x2 = std::stod(m[3]), y2 = std::stod(m[4]);
    for (const double v : {x1, y1, x2, y2}) EXPECT_TRUE(std::isfinite(v)) << svg;
    // The line still runs along its direction, and reaches beyond the view.
    // (Halves, so that the differences stay numbers too.)
    const AcGeVector2d along = AcGeVector2d(c.through.x - c.base.x, c.through.y - c.base.y).normal();
    const AcGeVector2d drawn(0.5 * x2 - 0.5 * x1, 0.5 * y2 - 0.5 * y1);
    const AcGeVector2d unit = drawn.normal();
    EXPECT_NEAR(along.x * unit.y - along.y * unit.x, 0.0, 1e-9);
    EXPECT_GT(along.x * unit.x + along.y * unit.y, 0.0);
    const double width = c.view.second.x - c.view.first.x;
    if (std::isfinite(width)) {
      EXPECT_GT(2.0 * drawn.length(), width);
    }
  }
}

}  // namespace

namespace {

// A text placed or sized at no number is left out of the picture, and so is
// one wholly outside the world the picture shows (the view -10..110 by
// -50..50 widened to 800 x 600 pixels: x from about -16.7 to 116.7); the
// rest of the picture is drawn as before.
TEST(Svg, ATextAtNoNumberOrOutsideTheViewIsLeftOut) {
  const double nan = std::nan("");
  const struct {
    const char* what;
    AcGePoint3d at;
    double height, widthFactor;
    bool shown;
  } cases[] = {
      {"a text of numbers", {5, 5, 0}, 2.5, 1.0, true},
      {"at no number", {nan, 5, 0}, 2.5, 1.0, false},
      {"of an infinite height", {5, 5, 0}, HUGE_VAL, 1.0, false},
      {"of a width factor of no number", {5, 5, 0}, 2.5, nan, false},
      {"far right of the view", {500, 5, 0}, 2.5, 1.0, false},
      {"above it", {5, 60, 0}, 2.5, 1.0, false},
      {"starting in the widened part", {115, 5, 0}, 2.5, 1.0, true},
      {"starting left of it and reaching in", {-20, 5, 0}, 5.0, 1.0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestDrawable d;
    d.world = [&](AcGiWorldDraw* wd) {
      const AcGePoint3d line[2] = {{0, 0, 0}, {100, 0, 0}};
      wd->geometry().polyline(2, line);
      wd->geometry().text(c.at, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, c.height, c.widthFactor, 0.0, L"A1");
      return true;
    };
    Display display;
    display.draw(&d);
    vlt::display::SvgOptions options;
    options.view = std::make_pair(AcGePoint2d(-10, -50), AcGePoint2d(110, 50));
    const std::string svg = vlt::display::toSvg(display.scene(), options);
    std::vector<Element> elements;
    ASSERT_TRUE(parseXml(svg, elements)) << svg;
    const auto count = [&](const std::string& name) {
      return std::count_if(elements.begin(), elements.end(), [&](const Element& e) { return e.name == name; });
    };
    EXPECT_EQ(count("text"), c.shown ? 1 : 0) << svg;
    EXPECT_EQ(count("polyline"), 1) << svg;
    EXPECT_FALSE(std::regex_search(svg, std::regex("nan|inf"))) << svg;
  }
}

}  // namespace

namespace {

// The world a picture of a window shows is the window widened on its
// shorter side to the picture's proportions: what a display drawing for the
// picture takes as its view.
TEST(Svg, TheWorldShownIsTheWindowAtThePicturesProportions) {
  const struct {
    AcGePoint2d a, b;
    int width, height;
    AcGePoint2d min, max;
  } cases[] = {
      {{0, 0}, {100, 100}, 800, 600, {-50.0 / 3, 0}, {100 + 50.0 / 3, 100}},
      {{100, 100}, {0, 0}, 600, 800, {0, -50.0 / 3}, {100, 100 + 50.0 / 3}},
      {{0, 0}, {200, 100}, 200, 100, {0, 0}, {200, 100}},
  };
  for (const auto& c : cases) {
    vlt::display::SvgOptions options;
    options.width = c.width;
    options.height = c.height;
    EXPECT_FALSE(vlt::display::shownWorld(options).has_value());
    options.view = std::make_pair(c.a, c.b);
    const auto shown = vlt::display::shownWorld(options);
    ASSERT_TRUE(shown.has_value());
    EXPECT_NEAR(shown->first.x, c.min.x, 1e-9);
    EXPECT_NEAR(shown->first.y, c.min.y, 1e-9);
    EXPECT_NEAR(shown->second.x, c.max.x, 1e-9);
    EXPECT_NEAR(shown->second.y, c.max.y, 1e-9);
  }
}

// A picture made to show drawings that reach the largest numbers keeps its
// view in numbers: the circle's extents alone would be infinitely wide.
TEST(Svg, TheViewOfTheWidestDrawingIsInNumbers) {
  for (const double radius : {10.0, 1e300, 1e308}) {
    SCOPED_TRACE(radius);
    TestDrawable d;
    d.world = [&](AcGiWorldDraw* wd) {
      const AcGePoint3d line[2] = {{0, 0, 0}, {100, 0, 0}};
      wd->geometry().polyline(2, line);
      wd->geometry().circle(AcGePoint3d(0, 0, 0), radius, AcGeVector3d::kZAxis);
      return true;
    };
    Display display;
    display.draw(&d);
    const std::string svg = vlt::display::toSvg(display.scene());
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, std::regex("viewBox=\"([^ ]+) ([^ ]+) ([^ ]+) ([^ ]+)\""))) << svg;
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(std::isfinite(std::stod(m[i]))) << m[0];
    EXPECT_GT(std::stod(m[3]), std::min(2 * radius, 1e290));
    EXPECT_FALSE(std::regex_search(svg, std::regex("nan|inf"))) << svg.substr(0, 600);
  }
}

}  // namespace

}  // namespace display_test
