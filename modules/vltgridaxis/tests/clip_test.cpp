// Viewport clipping: with the drawing's switch on, an axis drawn into a
// viewport is shortened so that its bubbles stay inside the border, or
// inside a clip boundary of the viewport; the stored axis never changes.
#include "fixture.h"
#include "scriptedviewport.h"

#include "db/dbents.h"
#include "db/dbviewport.h"

#include <cmath>
#include <vector>

namespace vlt::gridaxis::test::clip_test {
namespace {

using vlt::display::Display;
using vlt::display::Kind;
using vlt::display::Primitive;

constexpr double kPi = 3.14159265358979323846;

class ClipTest : public GridAxisTest {
 protected:
  void SetUp() override {
    GridAxisTest::SetUp();
    useMillimetres(1);
    vlt_setAxisVpClip(true);
    // A viewport 100 x 50 about the origin.
    draw.scripted().planAbout(AcGePoint3d::kOrigin);
    draw.scripted().lowerLeft.set(-50, -25);
    draw.scripted().upperRight.set(50, 25);
  }
  void TearDown() override {
    vlt_setAxisVpClip(false);
    GridAxisTest::TearDown();
  }
  std::vector<const Primitive*> drawn(VLT_CAxis& axis, Kind kind) {
    display.scene().clear();
    axis.viewportDraw(&draw);
    return ofKind(display, kind);
  }
  // The ends of the line the axis draws.
  std::pair<AcGePoint3d, AcGePoint3d> line(VLT_CAxis& axis) {
    const auto lines = drawn(axis, Kind::kPolyline);
    EXPECT_EQ(lines.size(), 1u);
    if (lines.empty()) return {};
    return {lines[0]->points.front(), lines[0]->points.back()};
  }
  double bubbleRadius(VLT_CAxis& axis) {
    const auto circles = drawn(axis, Kind::kCircle);
    return circles.empty() ? 0.0 : circles[0]->radius();
  }

  Display display{db};
  ScriptedViewportDraw draw{display};
};

bool near(const AcGePoint3d& p, double x, double y) { return std::fabs(p.x - x) < 1e-6 && std::fabs(p.y - y) < 1e-6; }

TEST_F(ClipTest, BubblesLeavingARectangularViewportComeBackInside) {
  struct Case {
    const char* what;
    double from, to;
    int captionStart, captionEnd;
    bool clipping;
    // The drawn ends: the axis's own, or the border less 2.5 r (sign).
    double drawnFrom, drawnFromR, drawnTo, drawnToR;
  };
  const Case cases[] = {
      {"switch off", -100, 100, 1, 1, false, -100, 0, 100, 0},
      {"both bubbles inside", -10, 10, 1, 1, true, -10, 0, 10, 0},
      {"leaving at the end", -10, 100, 1, 1, true, -10, 0, 50, -2.5},
      {"crossing the viewport", -100, 100, 1, 1, true, -50, 2.5, 50, -2.5},
      {"no caption at the end", -10, 100, 1, 0, true, -10, 0, 100, 0},
      {"no captions", -100, 100, 0, 0, true, -100, 0, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vlt_setAxisVpClip(c.clipping);
    auto axis = straightAxis(AcGePoint3d(c.from, 0, 0), AcGePoint3d(c.to, 0, 0));
    axis->setCaptionStart(c.captionStart);
    axis->setCaptionEnd(c.captionEnd);
    const double r = bubbleRadius(*axis);
    const auto [p, q] = line(*axis);
    EXPECT_TRUE(near(p, c.drawnFrom + c.drawnFromR * r, 0)) << p.x;
    EXPECT_TRUE(near(q, c.drawnTo + c.drawnToR * r, 0)) << q.x;
    // The stored axis stays.
    EXPECT_TRUE(axis->startPoint().isEqualTo(AcGePoint3d(c.from, 0, 0)));
    EXPECT_TRUE(axis->endPoint().isEqualTo(AcGePoint3d(c.to, 0, 0)));
  }
}

TEST_F(ClipTest, AMovedBubbleSitsHalfARadiusInsideTheBorder) {
  auto axis = straightAxis(AcGePoint3d(-10, 0, 0), AcGePoint3d(100, 0, 0));
  axis->setCaptionEnd(1);
  const auto circles = drawn(*axis, Kind::kCircle);
  ASSERT_EQ(circles.size(), 2u);
  const double r = circles[0]->radius();
  EXPECT_TRUE(near(circles[0]->center(), -10 - r, 0)) << "the start bubble stays where it is";
  EXPECT_TRUE(near(circles[1]->center(), 50 - 1.5 * r, 0)) << circles[1]->center().x;
}

TEST_F(ClipTest, AWholeAxisOutsideStopsHalfARadiusInsideItsEnds) {
  auto axis = straightAxis(AcGePoint3d(100, 0, 0), AcGePoint3d(200, 0, 0));
  axis->setCaptionEnd(1);
  const double r = bubbleRadius(*axis);
  const auto [p, q] = line(*axis);
  EXPECT_TRUE(near(p, 100 + 0.5 * r, 0)) << p.x;
  EXPECT_TRUE(near(q, 200 - 0.5 * r, 0)) << q.x;
}

TEST_F(ClipTest, AnArcIsCutWhereItLeavesTheViewportAtEitherEnd) {
  // From 100 to 260 degrees about the origin: it leaves the viewport (y of
  // +-25) at 141.3 and 218.7 degrees, the second beyond half a turn.
  auto axis = arcAxis(AcGePoint3d::kOrigin, 40.0, 100 * kPi / 180, 260 * kPi / 180);
  axis->setCaptionEnd(1);
  const double r = bubbleRadius(*axis);
  const double theta2 = 4.0 * std::atan((40.0 - std::sqrt(1600.0 - r * r)) / r);
  const double enter = kPi - std::asin(25.0 / 40.0);
  const double leave = kPi + std::asin(25.0 / 40.0);
  const auto arcs = drawn(*axis, Kind::kArc);
  ASSERT_EQ(arcs.size(), 1u);
  const double start = std::atan2(arcs[0]->startVector().y, arcs[0]->startVector().x);
  EXPECT_NEAR(start, enter + theta2, 1e-9);
  EXPECT_NEAR(arcs[0]->sweep(), leave - enter - 2 * theta2, 1e-9);
  // Each bubble at its own end, inside.
  const auto circles = drawn(*axis, Kind::kCircle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_GT(circles[0]->center().y, 0.0);
  EXPECT_LT(circles[1]->center().y, 0.0);
  for (const Primitive* circle : circles) EXPECT_LT(std::fabs(circle->center().y), 25.0);
  EXPECT_DOUBLE_EQ(axis->endAng(), 260 * kPi / 180);
}

TEST_F(ClipTest, AViewportWithAClipBoundaryCutsAtTheBoundary) {
  // A layout viewport at 1:1 about the model's origin, clipped to a circle
  // of radius 40 about its centre.
  auto* viewport = new AcDbViewport();
  viewport->setCenterPoint(AcGePoint3d(100, 100, 0));
  viewport->setWidth(200);
  viewport->setHeight(100);
  viewport->setViewCenter(AcGePoint2d(0, 0));
  viewport->setViewHeight(100);
  const AcDbObjectId viewportId = vlt::host::testing::addEntityAsIs(*db, viewport, db->paperSpaceId());
  const AcDbObjectId circle = vlt::host::testing::addEntityAsIs(
      *db, new AcDbCircle(AcGePoint3d(100, 100, 0), AcGeVector3d::kZAxis, 40.0), db->paperSpaceId());
  AcDbViewport* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, viewportId, AcDb::kForWrite), Acad::eOk);
  open->setNonRectClipEntityId(circle);
  open->setNonRectClipOn();
  open->close();
  draw.viewportObject = viewportId;
  draw.scripted().lowerLeft.set(-1000, -1000);
  draw.scripted().upperRight.set(1000, 1000);

  // Inside the rectangle but outside the circle at its end.
  auto axis = straightAxis(AcGePoint3d(-10, 0, 0), AcGePoint3d(30, 0, 0));
  axis->setCaptionStart(0);
  axis->setCaptionEnd(1);
  const double r = bubbleRadius(*axis);
  const auto [p, q] = line(*axis);
  EXPECT_TRUE(near(p, -10, 0)) << p.x;
  EXPECT_TRUE(near(q, 40 - 2.5 * r, 0)) << q.x;
}

}  // namespace
}  // namespace vlt::gridaxis::test::clip_test
