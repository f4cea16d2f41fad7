// The grips' drawing: icon size from the grip size and the zoom, icon frames
// of point and toggle grips, the default icon in its state colours, own
// icons, the button and menu icons, and a host that asks to stop.
#include "db/dbents.h"
#include "geometry_fixture.h"
#include "testviewport.h"
#include "vltgeometry/gripdraw.h"
#include "vltgeometry/gripmanager.h"
#include "vltgeometry/vectoricondraw.h"

#include <algorithm>
#include <vector>

namespace vlt::geom::test {
namespace {

using vlt::GripManager;
using vlt::display::Kind;
using vlt::display::Primitive;

// Draws the grips of a line entity through the callbacks stored in their grip data and checks the
// primitives that reach the display's scene. A test makes a grip with pointGrip() or toggleGrip(),
// adjusts the viewport in vd where needed, calls drawGrip() and reads the scene back with drawn().
// The scene keeps what earlier draws left, so a second measurement in the same test needs a
// clear() first. The grips collect in one array, which the fixture owns and frees.
class GripDrawing : public GeometryTest {
 protected:
  void SetUp() override {
    GeometryTest::SetUp();
    entity = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    display.setResolveTraits(false);
  }
  void TearDown() override {
    // The manager drops its entry for the entity while the grips still exist; deleting them first
    // would leave it holding pointers to freed grips.
    GripManager::instance().onGripStatus(entity, AcDb::kGripsToBeDeleted);
    for (AcDbGripData* grip : grips) delete grip;
    GeometryTest::TearDown();
  }
  AcDbGripData* pointGrip(const AcGePoint3d& p, const GripManager::IconFn& icon = {}) {
    // The scope closes when the function returns, so each call has a scope of its own; two open
    // scopes with an entity id would be reported.
    GripManager::ScopedCreator scope(entity, grips);
    return scope.createPointGrip(p, {}, icon, L"", {}, {});
  }
  AcDbGripData* toggleGrip(const AcGePoint3d& p, const GripManager::IconFn& icon = {}) {
    GripManager::ScopedCreator scope(entity, grips);
    return scope.createToggleGrip(p, {}, icon, L"", {}, {});
  }
  // Draws the grip as the host does (world draw, then viewport draw).
  void drawGrip(AcDbGripData* grip, AcDbGripOperations::DrawType type, int gripSize = 5) {
    // The world draw has to return false even when the record's own world callback returns true.
    EXPECT_FALSE(grip->worldDraw()(grip, &display.worldDraw(), entity, type, nullptr, gripSize));
    grip->viewportDraw()(grip, &vd, entity, type, nullptr, gripSize);
  }
  // Returns copies, so a list taken here survives a later clear() of the scene.
  std::vector<Primitive> drawn(Kind kind) const {
    std::vector<Primitive> out;
    for (const Primitive& p : display.scene().primitives()) {
      if (p.kind == kind) out.push_back(p);
    }
    return out;
  }
  // The edge lengths of the first filled polygon.
  double firstSquareEdge() const {
    const auto polygons = drawn(Kind::kPolygon);
    // With nothing drawn the edge is 0, which fails the comparison instead of reading past an
    // empty list.
    if (polygons.empty() || polygons[0].points.size() < 2) return 0.0;
    return polygons[0].points[0].distanceTo(polygons[0].points[1]);
  }

  vlt::display::Display display{nullptr};
  // Built on the display, so it has to be declared after it: members are constructed in the order
  // of their declaration.
  TestViewportDraw vd{display};
  AcDbObjectId entity;
  AcDbGripDataPtrArray grips;
};

TEST_F(GripDrawing, TheIconIsTwiceTheGripSizeInPixels) {
  AcDbGripData* grip = pointGrip({10, 10, 0});
  drawGrip(grip, AcDbGripOperations::kWarmGrip, 5);
  EXPECT_DOUBLE_EQ(firstSquareEdge(), 10.0);
  display.scene().clear();
  drawGrip(grip, AcDbGripOperations::kWarmGrip, 10);
  EXPECT_DOUBLE_EQ(firstSquareEdge(), 20.0) << "doubling the grip size doubles the box";
  display.scene().clear();
  vd.vp.pixelsPerUnit = 4.0;  // zoomed in: the same pixels, fewer drawing units
  drawGrip(grip, AcDbGripOperations::kWarmGrip, 10);
  // Grip size 10 gives 2 * 10 = 20 pixels, and at 4 pixels per unit these take 20 / 4 = 5 units.
  EXPECT_DOUBLE_EQ(firstSquareEdge(), 5.0);
  // Centred on the grip point.
  const auto polygon = drawn(Kind::kPolygon)[0];
  AcGePoint3d centre;
  for (const AcGePoint3d& p : polygon.points) centre += (p - AcGePoint3d::kOrigin) / polygon.points.size();
  EXPECT_TRUE(near(centre, {10, 10, 0}));
}

TEST_F(GripDrawing, TheDefaultIconTakesTheColoursOfItsState) {
  AcDbGripData* grip = pointGrip({0, 0, 0});
  struct Case {
    AcDbGripOperations::DrawType type;
    Adesk::UInt16 fill;
    Adesk::UInt16 border;
  } cases[] = {{AcDbGripOperations::kWarmGrip, 150, 254},
               {AcDbGripOperations::kHotGrip, 1, 254},
               {AcDbGripOperations::kHoverGrip, 77, 77}};  // keeps what was current
  for (const Case& c : cases) {
    display.scene().clear();
    // Sets a known current colour before each draw: the hover case takes it for fill and border,
    // and the last check expects it back.
    vd.subEntityTraits().setColor(77);
    drawGrip(grip, c.type);
    const auto polygons = drawn(Kind::kPolygon);
    const auto lines = drawn(Kind::kPolyline);
    ASSERT_EQ(polygons.size(), 1u) << c.type;
    EXPECT_EQ(polygons[0].traits.fillType, kAcGiFillAlways);
    EXPECT_EQ(polygons[0].traits.colorIndex, c.fill) << c.type;
    ASSERT_EQ(lines.size(), 4u) << c.type;
    for (const Primitive& l : lines) EXPECT_EQ(l.traits.colorIndex, c.border) << c.type;
    EXPECT_EQ(vd.subEntityTraits().color(), 77) << "the traits are put back";
  }
}

TEST_F(GripDrawing, PointIconsLieInThePlanToggleIconsFaceTheViewer) {
  // An inclined view, its up vector in the view plane.
  vd.vp.camera = AcGePoint3d(0, -1, 1);
  // Perpendicular to the camera direction: (0, -1, 1) . (0, 1, 1) = -1 + 1 = 0.
  vd.vp.up = AcGeVector3d(0, 1, 1).normal();
  const AcGeVector3d dir = (vd.vp.camera - vd.vp.target).normal();
  AcDbGripData* p = pointGrip({3, 3, 0});
  drawGrip(p, AcDbGripOperations::kWarmGrip);
  // The primitives kept: a range over a part of the temporary list would
  // outlive the list.
  const std::vector<Primitive> icon = drawn(Kind::kPolygon);
  for (const AcGePoint3d& q : icon.at(0).points) EXPECT_NEAR(q.z, 0.0, 1e-12);
  display.scene().clear();
  AcDbGripData* t = toggleGrip({3, 3, 0});
  drawGrip(t, AcDbGripOperations::kWarmGrip);
  const auto square = drawn(Kind::kPolygon).at(0).points;
  ASSERT_EQ(square.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const AcGeVector3d edge = square[(i + 1) % 4] - square[i];
    EXPECT_NEAR(edge.dotProduct(dir), 0.0, 1e-12) << "square to the view";
    EXPECT_NEAR(edge.length(), 10.0, 1e-9);
  }
  // Turned about the view direction it stays square to it.
  display.scene().clear();
  vd.vp.camera = AcGePoint3d(0, 0, 1);
  vd.vp.up = AcGeVector3d(1, 1, 0).normal();
  // The same grip is drawn again without being rebuilt: its orientation is taken from the viewport
  // at each draw.
  drawGrip(t, AcDbGripOperations::kWarmGrip);
  const auto turned = drawn(Kind::kPolygon).at(0).points;
  const AcGeVector3d first = turned[1] - turned[0];
  EXPECT_NEAR(first.z, 0.0, 1e-12);
  // An up vector turned by 45 degrees gives edges with an x part of cos 45 = sqrt(0.5); fabs
  // because the edge may run either way.
  EXPECT_NEAR(std::fabs(first.normal().x), std::sqrt(0.5), 1e-9) << "the edges follow the turned up vector";
}

TEST_F(GripDrawing, AGripWithItsOwnIconShowsOnlyThatIcon) {
  int calls = 0;
  AcDbGripData* grip = pointGrip({0, 0, 0}, [&](vlt::VectorIconDraw& draw, AcDbGripOperations::DrawType) {
    ++calls;
    draw.line2d(AcGePoint2d(0, 0), AcGePoint2d(1, 1));
  });
  drawGrip(grip, AcDbGripOperations::kWarmGrip);
  // Drawing takes two passes, world and viewport, yet the icon function runs in only one of them.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(drawn(Kind::kPolygon).empty()) << "no default square";
  EXPECT_EQ(drawn(Kind::kPolyline).size(), 1u);
}

TEST_F(GripDrawing, ButtonAndMenuIcons) {
  // Wrapped in a lambda because the button drawing needs a colour table as third argument, which
  // an icon function does not get; the menu drawing below fits as it is.
  AcDbGripData* button = pointGrip({0, 0, 0}, [](vlt::VectorIconDraw& draw, AcDbGripOperations::DrawType type) {
    vlt::drawGripPointIcon_GripButton(draw, type, vlt::getCustomGripPointColors());
  });
  drawGrip(button, AcDbGripOperations::kWarmGrip);
  const auto polygons = drawn(Kind::kPolygon);
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0].traits.colorIndex, 4) << "the table's face";
  EXPECT_EQ(polygons[1].traits.colorIndex, 8) << "the background";
  const auto lines = drawn(Kind::kPolyline);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].traits.colorIndex, 50) << "a warm button's outline";

  display.scene().clear();
  AcDbGripData* menu = pointGrip({0, 0, 0}, &vlt::drawGripPointIcon_Menu);
  drawGrip(menu, AcDbGripOperations::kWarmGrip, 5);
  // Icon space 0..1 is 10 units wide here, from -5 to 5.
  double minX = 1e9, maxX = -1e9, maxY = -1e9;
  const auto shapes = drawn(Kind::kPolygon);
  ASSERT_EQ(shapes.size(), 4u) << "two shapes, each filled and outlined";
  for (const Primitive& p : shapes) {
    for (const AcGePoint3d& q : p.points) {
      minX = std::min(minX, q.x);
      maxX = std::max(maxX, q.x);
      maxY = std::max(maxY, q.y);
    }
  }
  // The menu reaches outside the unit box: with world = (icon - 0.5) * 10, -8 is icon x -0.3, 8 is
  // 1.3 and 11 is icon y 1.6.
  EXPECT_NEAR(minX, -8.0, 1e-9);
  EXPECT_NEAR(maxX, 8.0, 1e-9);
  EXPECT_NEAR(maxY, 11.0, 1e-9);
  EXPECT_TRUE(shapes[1].traits.hasTrueColor);
  EXPECT_EQ(shapes[1].traits.rgb, 0x7F7F7Fu) << "outlined in grey";
}

TEST_F(GripDrawing, AHostThatAsksToStopEndsTheIconQuietly) {
  StoppingGeometry stopping(1);
  vd.geometryOverride = &stopping;
  vd.subEntityTraits().setColor(42);
  AcDbGripData* grip = pointGrip({0, 0, 0});
  // The stop request makes the icon throw; the exception must end inside the draw callback, since
  // it would otherwise leave drawGrip() and fail the test.
  drawGrip(grip, AcDbGripOperations::kHotGrip);
  EXPECT_EQ(stopping.polygons, 1) << "nothing after the refused square";
  EXPECT_EQ(vd.subEntityTraits().color(), 42);
  EXPECT_EQ(vd.subEntityTraits().fillType(), kAcGiFillNever);
  EXPECT_TRUE(asserts.empty());
}

TEST_F(GripDrawing, TheRecordsOwnDrawCallbacksRunWhenAskedFor) {
  AcDbGripData* grip = pointGrip({0, 0, 0});
  // Points at the grip's live record, so the changes made below take effect at the next draw of
  // the same grip.
  GripManager::GripInfo* info = GripManager::getGripInfo(grip);
  int world = 0, viewport = 0;
  info->worldDrawFn = [&](AcGiWorldDraw*) {
    ++world;
    return true;
  };
  info->viewportDrawFn = [&](AcGiViewportDraw*) { ++viewport; };
  drawGrip(grip, AcDbGripOperations::kWarmGrip);
  EXPECT_EQ(world + viewport, 0) << "without their flags";
  // Or-ed in, so the flag for the default icon stays set.
  info->flags |= GripManager::kCallWorldDraw | GripManager::kCallViewportDraw;
  drawGrip(grip, AcDbGripOperations::kWarmGrip);
  EXPECT_EQ(world, 1);
  EXPECT_EQ(viewport, 1);
  // Neither icon flag: nothing is drawn.
  display.scene().clear();
  info->flags = 0;
  drawGrip(grip, AcDbGripOperations::kWarmGrip);
  EXPECT_TRUE(display.scene().primitives().empty());
}

}  // namespace
}  // namespace vlt::geom::test
