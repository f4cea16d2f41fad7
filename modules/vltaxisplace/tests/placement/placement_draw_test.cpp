// The placement symbol through the recording display: a filled square of
// side 2 in colour 252 or 3 in colour 253 by the type code, centred on the
// point in the work plane, a line seen edge-on, nothing with
// "cme_is_active", a report on another owner; in the proxy graphics too.
#include "fixture.h"

#include "display/display.h"
#include "display/proxygraphics.h"
#include "display/scene.h"
#include "vltdocument/system.h"
#include "vltdocument/systemmanager.h"

#include <cmath>

namespace vlt::test {
namespace {

using P = Plugin_Axis_Placement;
using vlt::be::VLT_BEPoint;
using vlt::display::Kind;
using vlt::display::Primitive;

class PlacementDrawTest : public AxisTest {
 protected:
  // Goes through addSystem on each call and relies on getting the same system back: one test sets
  // a property through one call and erases it through another.
  std::shared_ptr<vlt::System> system() { return vlt::SystemManager::instance().getSystemById(addSystem()); }
  // Type and plane are written straight into the properties, so no plane is recomputed and the
  // point stays at (5, 5, 0). With the default identity plane its origin differs from the point,
  // which lets the tests see that the symbol is centred on the point.
  AcDbObjectId addTyped(int type, const AcGeMatrix3d& plane = AcGeMatrix3d::kIdentity) {
    const AcDbObjectId id = addPlacement(AcDbObjectId::kNull, "", 0.0, nullptr, AcGePoint3d(5, 5, 0));
    auto point = open<VLT_BEPoint>(id, AcDb::kForWrite);
    vlt::property_tree::ptree& t = point->findPlugin<P>()->properties(AcDb::kForWrite);
    t.put_child("typeADB_AXIS_PLC.typ", vlt::property_tree::ptree(boost::any(type)));
    t.put_child("xform", vlt::property_tree::ptree(boost::any(plane)));
    return id;
  }
};

TEST_F(PlacementDrawTest, TheTypeCodeChoosesSizeAndColour) {
  // Switch 272 has to be on for the symbol to appear, so the drawing tests set it first.
  settings().setSwitch(272, 1);
  // Sizes are converted through the system, so the expected sides are multiples of this unit and
  // not plain numbers.
  const double unit = system()->converter().fromAdb(1.0);
  // Code 0 has no look of its own and is drawn like code 2. For code 3 the corners lie 1.5 units
  // from the centre on each axis.
  for (const auto& [type, side, colour] : {std::tuple{2, 2.0, 252u}, std::tuple{3, 3.0, 253u}, std::tuple{0, 2.0, 252u}}) {
    SCOPED_TRACE(type);
    const AcDbObjectId id = addTyped(type);
    const auto all = drawn(id);
    const auto squares = of(all, Kind::kPolygon);
    ASSERT_EQ(squares.size(), 1u);
    const Primitive& s = *squares[0];
    ASSERT_EQ(s.points.size(), 4u);
    // Points 0 and 2 are opposite corners, so one coordinate of each is enough to fix centre and
    // side.
    EXPECT_NEAR(s.points[0].x, 5 - side * unit / 2, 1e-9);
    EXPECT_NEAR(s.points[2].y, 5 + side * unit / 2, 1e-9);
    EXPECT_EQ(s.traits.fillType, kAcGiFillAlways);
    ASSERT_TRUE(s.traits.hasTrueColor);
    const AcCmEntityColor want = settings().getColour(colour).toEntityColor();
    // Packs red into bits 16 to 23, green into 8 to 15 and blue into the lowest eight.
    EXPECT_EQ(s.traits.rgb, (static_cast<Adesk::UInt32>(want.red()) << 16) | (want.green() << 8) | want.blue());
  }
}

TEST_F(PlacementDrawTest, SeenEdgeOnTheSymbolIsALineAlongTheWorkPlanesX) {
  settings().setSwitch(272, 1);
  const double unit = system()->converter().fromAdb(1.0);
  // A quarter turn about X lays the plane's normal along Y and keeps its X axis, so a view along Z
  // meets the square edge-on.
  const AcDbObjectId id = addTyped(3, AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kXAxis));
  const auto all = drawn(id);
  EXPECT_TRUE(of(all, Kind::kPolygon).empty());
  const auto lines = of(all, Kind::kPolyline);
  ASSERT_EQ(lines.size(), 1u);
  // The line has the full side of 3 units, not half of it, and stays at the point's y.
  EXPECT_NEAR(lines[0]->points[0].distanceTo(lines[0]->points[1]), 3 * unit, 1e-9);
  EXPECT_NEAR(lines[0]->points[0].y, 5.0, 1e-9);
}

TEST_F(PlacementDrawTest, SwitchesAndTheAnalysisStateHideIt) {
  settings().setSwitch(272, 1);
  const AcDbObjectId id = addTyped(2);
  // The symbol must be there first, or the empty results below would prove nothing.
  ASSERT_EQ(of(drawn(id), Kind::kPolygon).size(), 1u);
  settings().setSwitch(272, 0);
  EXPECT_TRUE(of(drawn(id), Kind::kPolygon).empty());
  settings().setSwitch(272, 1);
  system()->properties().set("cme_is_active", true);
  EXPECT_TRUE(of(drawn(id), Kind::kPolygon).empty());
  system()->properties().erase("cme_is_active");
  // A number instead of a bool does not count as set, even though 2.0 is not zero, so the symbol
  // is drawn.
  system()->properties().set("cme_is_active", 2.0);
  EXPECT_EQ(of(drawn(id), Kind::kPolygon).size(), 1u) << "of another type it reads as absent";
  system()->properties().erase("cme_is_active");
}

TEST_F(PlacementDrawTest, OnAnotherElementItReportsAndDrawsNothing) {
  settings().setSwitch(272, 1);
  auto* axis = new VLT_TRASAL_Axis;
  axis->setType(VLT_TRASAL_Axis::T_PRIMARY);
  axis->setPrimaryAxisName("A1");
  axis->setApproximatedGeometry(geomPoints({{0, 0, 0}, {10, 0, 0}}), AcGeVector3d::kXAxis, AcGeVector3d::kXAxis);
  useSystem(*axis);
  axis->addPlugin(std::make_shared<P>());
  settings().setSwitch(270, 1);
  const AcDbObjectId id = vlt::host::testing::addEntity(*db, axis);
  // Clears reports made while the axis was set up and added, so the count below belongs to the
  // drawing.
  asserts.clear();
  EXPECT_TRUE(of(drawn(id), Kind::kPolygon).empty());
  EXPECT_GE(asserts.count("elem"), 1u);
}

TEST_F(PlacementDrawTest, TheProxyGraphicsKeepTheSquare) {
  settings().setSwitch(272, 1);
  const AcDbObjectId id = addTyped(3);
  std::vector<std::uint8_t> bytes;
  {
    // Opened in a scope of its own, so the point is closed before the bytes are decoded.
    auto point = open<AcDbEntity>(id);
    bytes = vlt::display::makeProxyGraphics(point.object(), db);
  }
  vlt::display::Scene scene;
  ASSERT_TRUE(vlt::display::decodeProxyGraphics(bytes, scene, db));
  int squares = 0;
  for (const auto& p : scene.primitives()) squares += p.kind == Kind::kPolygon ? 1 : 0;
  EXPECT_EQ(squares, 1);
}

}  // namespace
}  // namespace vlt::test
