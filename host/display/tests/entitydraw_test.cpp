// The host's entities drawn by the display: the primitives each draws, the
// traits they carry once by-layer and by-block are resolved, block
// references drawn through their block, and a custom entity that keeps its
// graphics in the drawing file and is drawn from them as a proxy.
#include "db/dbapserv.h"
#include "db/dbblockref.h"
#include "db/dbdatabase.h"
#include "db/dbelipse.h"
#include "db/dbents.h"
#include "db/dbface.h"
#include "db/dbpl.h"
#include "db/dbproxy.h"
#include "db/dbsymtb.h"
#include "db/dbtext.h"
#include "db/dbviewport.h"
#include "db/drawingfile.h"
#include "db/dwgfiler.h"
#include "db/testing/drawings.h"
#include "display/display.h"
#include "sizedentity.h"
#include "display/svg.h"
#include "gi/gi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace entitydraw_test {

using vlt::display::Display;
using vlt::display::Kind;
using vlt::display::Primitive;

namespace {

constexpr double kPi = std::numbers::pi;

// Each coordinate is held to an absolute 1e-9. As z defaults to 0, the two-coordinate calls also
// check that the drawn point stays in the plane z = 0. A miss is reported without stopping the
// test, and a caller that indexes into points has to check the size first.
void expectPoint(const AcGePoint3d& p, double x, double y, double z = 0.0) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  EXPECT_NEAR(p.z, z, 1e-9);
}

// Every test runs on a database of its own, so layers, blocks and entities added in one test
// cannot show up in the next. The helpers below fill that database; what they add is owned by it
// and goes when it goes.
class EntityDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
  }
  void TearDown() override {
    // The host's pointer to the working database is cleared before the database is freed. In the
    // other order the host would hold a pointer to a destroyed database between the two steps.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
  }

  // Builds the record, sets its properties while it is still free of the table, then adds it. Both
  // the record and the table are closed before returning: a table left open for write could not be
  // opened by the next addLayer, nor the layer by a display that resolves traits by it.
  AcDbObjectId addLayer(const wchar_t* name, Adesk::UInt16 color,
                        AcDb::LineWeight weight = AcDb::kLnWtByLwDefault, bool off = false) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(name);
    layer->setColorIndex(color);
    layer->setLineWeight(weight);
    layer->setIsOff(off);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, layer), Acad::eOk);
    layer->close();
    table->close();
    return id;
  }

  // The database defaults go on first, because they set the layer, colour, linetype scale and line
  // weight; a layer set before them would be lost. For the same reason tests that want their own
  // colour or weight reopen the entity after this call. A null block stands for model space, and a
  // null layer name leaves the default layer.
  AcDbObjectId append(AcDbEntity* entity, AcDbObjectId block = AcDbObjectId(), const wchar_t* layer = nullptr) {
    entity->setDatabaseDefaults(db.get());
    if (layer != nullptr) {
      EXPECT_EQ(entity->setLayer(layer), Acad::eOk);
    }
    return vlt::host::testing::addEntityAsIs(*db, entity, block);
  }

  // The new block starts empty with its origin at (0, 0, 0). Tests fill it by passing the returned
  // id to append, and reopen it by that id when they need another origin.
  AcDbObjectId addBlock(const wchar_t* name) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* block = new AcDbBlockTableRecord();
    block->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, block), Acad::eOk);
    block->close();
    table->close();
    return id;
  }

  // The primitives of one entity outside any database.
  static std::vector<Primitive> drawn(AcDbEntity* entity) {
    // The display is made without a database, so the entity is drawn from its own data alone. The
    // primitives are copied out because the scene dies with the display. The entity is deleted
    // here: callers pass one made with new, or a pointer released from its owner, and must not use
    // it afterwards.
    Display display;
    display.draw(entity);
    std::vector<Primitive> out = display.scene().primitives();
    delete entity;
    return out;
  }

  // Returns a copy of the primitives, in drawing order, that outlives the display. The tests index
  // into it, relying on entities coming out in the order they were appended.
  std::vector<Primitive> drawnModelSpace() {
    Display display(db.get());
    EXPECT_EQ(display.drawBlock(db->modelSpaceId()), Acad::eOk);
    return display.scene().primitives();
  }

  std::unique_ptr<AcDbDatabase> db;
};

TEST_F(EntityDrawTest, CurvesAndPointsDrawTheirPrimitives) {
  {
    SCOPED_TRACE("line");
    const auto p = drawn(new AcDbLine(AcGePoint3d(1, 2, 0), AcGePoint3d(4, 6, 0)));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].kind, Kind::kPolyline);
    ASSERT_EQ(p[0].points.size(), 2u);
    expectPoint(p[0].points[0], 1, 2);
    expectPoint(p[0].points[1], 4, 6);
  }
  {
    SCOPED_TRACE("circle");
    const auto p = drawn(new AcDbCircle(AcGePoint3d(3, 4, 0), AcGeVector3d::kZAxis, 2.5));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].kind, Kind::kCircle);
    expectPoint(p[0].center(), 3, 4);
    EXPECT_NEAR(p[0].radius(), 2.5, 1e-12);
  }
  {
    SCOPED_TRACE("arc");
    // The angles are in radians and run counterclockwise: from 90 to 180 degrees on a radius of 2
    // the arc starts at (0, 2), ends at (-2, 0) and sweeps a quarter turn.
    const auto p = drawn(new AcDbArc(AcGePoint3d(0, 0, 0), 2.0, kPi / 2, kPi));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].kind, Kind::kArc);
    EXPECT_NEAR(p[0].sweep(), kPi / 2, 1e-12);
    expectPoint(p[0].points.front(), 0, 2);
    expectPoint(p[0].points.back(), -2, 0);
  }
  {
    SCOPED_TRACE("point");
    const auto p = drawn(new AcDbPoint(AcGePoint3d(7, 8, 9)));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].kind, Kind::kPoint);
    expectPoint(p[0].points.at(0), 7, 8, 9);
  }
  {
    SCOPED_TRACE("ellipse");
    const auto p = drawn(new AcDbEllipse(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].kind, Kind::kPolyline);
    // An ellipse has no primitive of its own and comes out as a polyline. Its half axes are 4 and
    // 4 * 0.5 = 2, so each vertex put through ((x-1)/4)^2 + ((y-1)/2)^2 must give 1: the vertices
    // lie on the curve itself. The curve is closed by repeating its first point, (1 + 4, 1) = (5,
    // 1), at the end.
    ASSERT_GT(p[0].points.size(), 16u);
    for (const AcGePoint3d& q : p[0].points) {
      const double u = (q.x - 1) / 4.0;
      const double v = (q.y - 1) / 2.0;
      EXPECT_NEAR(u * u + v * v, 1.0, 1e-9);
    }
    expectPoint(p[0].points.front(), 5, 1);
    expectPoint(p[0].points.back(), 5, 1);
  }
  {
    SCOPED_TRACE("ray and construction line");
    auto* ray = new AcDbRay();
    ray->setBasePoint(AcGePoint3d(1, 1, 0));
    ray->setUnitDir(AcGeVector3d(0, 1, 0));
    auto p = drawn(ray);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].kind, Kind::kRay);
    // A ray is recorded as two points, its base and a second one a unit along its direction: (1,
    // 1) + (0, 1) = (1, 2). The second point gives the direction and is not an end.
    expectPoint(p[0].points[0], 1, 1);
    expectPoint(p[0].points[1], 1, 2);
    auto* xline = new AcDbXline();
    xline->setBasePoint(AcGePoint3d(0, 0, 0));
    xline->setUnitDir(AcGeVector3d(1, 0, 0));
    p = drawn(xline);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].kind, Kind::kXline);
  }
  {
    SCOPED_TRACE("thick line");
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    line->setThickness(2.0);
    const auto p = drawn(line);
    // Thickness adds a second primitive after the line itself: the wall swept along the normal.
    // Its third corner is the line's end raised by the thickness, (1, 0, 2).
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1].kind, Kind::kPolygon);
    expectPoint(p[1].points[2], 1, 0, 2);
  }
}

TEST_F(EntityDrawTest, PolylinesDrawSegmentsArcsAndWideBandsUnderSegmentMarkers) {
  {
    SCOPED_TRACE("thin, closed");
    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, AcGePoint2d(0, 0));
    pl->addVertexAt(1, AcGePoint2d(4, 0));
    pl->addVertexAt(2, AcGePoint2d(4, 3));
    pl->setClosed(true);
    const auto p = drawn(pl);
    // Three vertices give three segments because the polyline is closed, each a primitive of its
    // own. Markers count from 1, so the segment starting at vertex i carries i + 1, and the last
    // one runs back from (4, 3) to (0, 0).
    ASSERT_EQ(p.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(p[i].kind, Kind::kPolyline);
      EXPECT_EQ(p[i].traits.marker, i + 1);
    }
    expectPoint(p[2].points[0], 4, 3);
    expectPoint(p[2].points[1], 0, 0);
  }
  {
    SCOPED_TRACE("bulge and width");
    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, AcGePoint2d(0, 0), 1.0);  // a half circle to (2, 0)
    pl->addVertexAt(1, AcGePoint2d(2, 0), 0.0, 0.5, 0.5);
    pl->addVertexAt(2, AcGePoint2d(6, 0));
    const auto p = drawn(pl);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].kind, Kind::kArc);
    EXPECT_EQ(p[0].traits.marker, 1);
    // A bulge is the tangent of a quarter of the arc's sweep. Bulge 1 is tan(45 degrees), hence a
    // sweep of 180 degrees; over the chord from (0, 0) to (2, 0) that gives the centre (1, 0) and
    // radius 1. The sweep is compared without its sign, which depends on the way the arc's normal
    // is taken.
    expectPoint(p[0].center(), 1, 0);
    EXPECT_NEAR(p[0].radius(), 1.0, 1e-9);
    EXPECT_NEAR(std::abs(p[0].sweep()), kPi, 1e-9);
    EXPECT_EQ(p[1].kind, Kind::kPolygon);
    EXPECT_EQ(p[1].traits.marker, 2);
    // A wide segment is drawn as a filled band, and the fill is asked for whatever the fill
    // setting. The width 0.5 is split evenly over the axis, so a segment along y = 0 reaches from
    // -0.25 to 0.25.
    EXPECT_EQ(p[1].traits.fillType, kAcGiFillAlways);
    double minY = 1e9;
    double maxY = -1e9;
    for (const AcGePoint3d& q : p[1].points) {
      minY = std::min(minY, q.y);
      maxY = std::max(maxY, q.y);
    }
    EXPECT_NEAR(minY, -0.25, 1e-9);
    EXPECT_NEAR(maxY, 0.25, 1e-9);
  }
}

// What a drawable draws through AcGiGeometry::pline (a range of segments of
// a lightweight polyline it holds).
class PlineDrawer : public AcGiDrawable {
 public:
  // Borrowed, not owned. It has to be set before the drawer is drawn, since subWorldDraw
  // dereferences it, and it must outlive that call.
  AcDbPolyline* polyline = nullptr;
  Adesk::UInt32 from = 0;
  // Zero asks for every segment from the first one asked for to the end; the tests that leave both
  // numbers at 0 get the whole polyline.
  Adesk::UInt32 count = 0;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
    wd->geometry().pline(*polyline, from, count);
    return Adesk::kTrue;
  }
};

TEST_F(EntityDrawTest, PlineDrawsTheSegmentsAskedFor) {
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  pl.addVertexAt(1, AcGePoint2d(2, 0));
  pl.addVertexAt(2, AcGePoint2d(2, 5));
  PlineDrawer drawer;
  drawer.polyline = &pl;
  Display all;
  all.draw(&drawer);
  const auto& p = all.scene().primitives();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].kind, Kind::kArc);
  EXPECT_EQ(p[0].traits.marker, 1);
  expectPoint(p[0].center(), 1, 0);
  EXPECT_EQ(p[1].kind, Kind::kPolyline);
  EXPECT_EQ(p[1].traits.marker, 2);
  // Starting at segment 1 with five asked for, one segment is left in this open polyline of three
  // vertices. The count is cut at the end instead of failing, and the segment drawn ends at (2,
  // 5).
  drawer.from = 1;
  drawer.count = 5;
  Display part;
  part.draw(&drawer);
  ASSERT_EQ(part.scene().primitives().size(), 1u);
  expectPoint(part.scene().primitives()[0].points[1], 2, 5);
}

// A thin polyline with bulges draws each arc to the bit as the arc its
// getArcSegAt gives, drawn through pline: over chosen and random bulges,
// chords and positions (small, huge and negative bulges, arcs all but full,
// zero-length segments, chords at the point tolerance), elevations and
// normals.
TEST_F(EntityDrawTest, PolylineArcsAreTheArcsOfTheirSegments) {
  // One polyline to try. There may be fewer bulges than points, and make gives the vertices past
  // the end of the list a bulge of 0. The bulge of the last vertex matters when the shape is
  // closed, for the segment back to the start.
  struct Shape {
    std::vector<AcGePoint2d> points;
    std::vector<double> bulges;
    bool closed;
  };
  // The chosen shapes aim at the limits of the arc arithmetic. In the last one the bulge is
  // -tan(1.5), a sweep of 4 * 1.5 = 6 radians clockwise, just short of the full turn of about
  // 6.283. The shape near 1e7 and 2e9 puts short chords far from the origin, where few digits are
  // left for the difference of two points.
  std::vector<Shape> shapes = {
      {{{0, 0}, {2, 0}, {2, 2}}, {1, -1, 0.414213562373095}, true},
      {{{1, 1}, {-3, 2}, {-3, 2}, {5, 5}}, {1e-9, 0.5, -1e-8}, false},  // a zero-length segment
      {{{0, 0}, {1, 0}, {5, 5}, {0, 0}}, {2e-9, 50, -1e6}, false},
      {{{0, 0}, {1e-7, 0}, {1e-7, 1e-11}, {1, 1}}, {0.5, 1, -0.25}, false},  // tiny chords
      {{{1e7, -1e7}, {1e7 + 3, -1e7 + 1}, {-2e9, 5e8}, {-2e9 + 0.25, 5e8}}, {0.3, -0.7, std::tan(0.1), 1}, true},
      {{{12345.678, 9876.54321}, {12346.1, 9875.9}}, {-std::tan(1.5)}, false},
  };
  // The seed is fixed, so a failing shape number names the same shape on the next run with the
  // same standard library. Changing the number or order of the draws below changes every random
  // shape after that point.
  std::mt19937_64 random(20261231);
  std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0), exponent(-6.0, 3.0), spread(-4.0, 4.0);
  for (int k = 0; k < 40; ++k) {
    Shape shape{{}, {}, k % 2 == 0};
    // The exponent runs from -6 to 3, so the steps between the vertices of one shape range from
    // millionths to thousands, while the starting points stay within 1000 of the origin.
    const double scale = std::pow(10.0, exponent(random));
    AcGePoint2d at(coordinate(random), coordinate(random));
    for (int v = 0; v < 5; ++v) {
      shape.points.push_back(at);
      at += AcGeVector2d(spread(random), spread(random)) * scale;
      // The angle passes pi/2 on both sides, where the tangent grows without bound, so very large
      // bulges of either sign turn up. Vertices 0 and 3 have theirs scaled by 1e-6, which puts
      // nearly straight segments next to strongly curved ones.
      shape.bulges.push_back(std::tan(spread(random)) * (v % 3 == 0 ? 1e-6 : 1.0));
    }
    shapes.push_back(shape);
  }
  // Each pair is an elevation along the normal and the normal itself. The reversed z axis turns
  // arcs the other way round, and the two tilted normals make every coordinate depend on the
  // plane's axes, so rounding would differ if the two ways of drawing did the steps in another
  // order.
  const std::pair<double, AcGeVector3d> planes[] = {
      {0.0, AcGeVector3d::kZAxis},
      {12.5, AcGeVector3d::kZAxis},
      {-3.0, AcGeVector3d(0, 0, -1)},
      {7.0, AcGeVector3d(0.6, 0.8, 0)},
      {-0.5, AcGeVector3d(1, 2, 3).normal()},
  };
  const auto make = [](const Shape& shape, double elevation, const AcGeVector3d& normal) {
    auto pl = std::make_unique<AcDbPolyline>();
    for (std::size_t v = 0; v < shape.points.size(); ++v)
      pl->addVertexAt(static_cast<unsigned>(v), shape.points[v], v < shape.bulges.size() ? shape.bulges[v] : 0.0);
    pl->setClosed(shape.closed);
    pl->setElevation(elevation);
    pl->setNormal(normal);
    return pl;
  };
  // Compares bytes, not values: a difference in the last bit fails, and so does 0.0 against -0.0.
  // It is for two values of the same type made of doubles without padding, such as points, vectors
  // and plain numbers.
  const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (std::size_t s = 0; s < shapes.size(); ++s)
    for (const auto& [elevation, normal] : planes) {
      SCOPED_TRACE(testing::Message() << "shape " << s << ", elevation " << elevation);
      // The shape is built twice. The first polyline is handed to drawn, which deletes it, and the
      // second is kept alive for the drawer, which borrows it. Both displays have no database, so
      // the geometry is all that can differ.
      const std::vector<Primitive> own = drawn(make(shapes[s], elevation, normal).release());
      const std::unique_ptr<AcDbPolyline> pl = make(shapes[s], elevation, normal);
      PlineDrawer drawer;
      drawer.polyline = pl.get();
      Display display;
      display.draw(&drawer);
      const std::vector<Primitive>& segments = display.scene().primitives();
      ASSERT_EQ(own.size(), segments.size());
      for (std::size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(i);
        // This difference is let through in one direction. A chord from pline where the polyline
        // itself draws an arc falls to the kind check below and fails.
        if (own[i].kind == Kind::kPolyline && segments[i].kind == Kind::kArc) {
          // A segment too flat or small for its arc (a random one may be):
          // drawn as its chord, where getArcSegAt leaves the arc as made.
          EXPECT_TRUE(same(segments[i].center(), AcGePoint3d::kOrigin));
          EXPECT_EQ(segments[i].radius(), 1.0);
          EXPECT_EQ(own[i].points.size(), 2u);
          continue;
        }
        // Kinds and point counts are asserted, not just expected, since the checks after them read
        // arc data and index both point lists by the same number.
        ASSERT_EQ(own[i].kind, segments[i].kind);
        EXPECT_EQ(own[i].traits.marker, segments[i].traits.marker);
        if (own[i].kind == Kind::kArc) {
          EXPECT_TRUE(same(own[i].center(), segments[i].center()));
          EXPECT_TRUE(same(own[i].normal(), segments[i].normal()));
          EXPECT_TRUE(same(own[i].startVector(), segments[i].startVector()));
          const double values[4] = {own[i].radius(), segments[i].radius(), own[i].sweep(), segments[i].sweep()};
          EXPECT_TRUE(same(values[0], values[1]));
          EXPECT_TRUE(same(values[2], values[3]));
        }
        ASSERT_EQ(own[i].points.size(), segments[i].points.size());
        for (std::size_t q = 0; q < own[i].points.size(); ++q)
          EXPECT_TRUE(same(own[i].points[q], segments[i].points[q])) << q;
      }
    }
}

// A bulge too small for an arc through the segment's ends and middle
// under the tolerance (the three all but on one line, or the middle all
// but on an end) draws the segment as its chord, thin or wide, as a
// bulge of 0 does; no arc about the origin.
TEST_F(EntityDrawTest, ABulgeTooSmallForAnArcDrawsItsChord) {
  // One segment with its bulge, and a width used at both of its ends; width 0 means thin.
  struct Case {
    AcGePoint2d from, to;
    double bulge, width;
  };
  // The middle of an arc rises from its chord by the bulge times half the chord. For bulge 2e-12
  // over a length of 1 that is 1e-12, and for 4e-11 it is 2e-11. In the two cases of length
  // 1.5e-10 the bulge is ordinary, but the middle lies within 1e-10 of both ends, so three
  // distinct points are not to be had.
  const Case cases[] = {
      {{0, 0}, {1, 0}, 2e-12, 0.0},       {{3, 4}, {-2, 7}, -1e-11, 0.0},    {{0, 0}, {1, 0}, 4e-11, 0.25},
      {{0, 0}, {1.5e-10, 0}, 1e-4, 0.0},  {{5, 5}, {5, 5 + 1.5e-10}, -0.3, 0.1},
      {{1e6, -1e6}, {1e6 + 10, -1e6}, 2e-12, 0.0},
  };
  const auto make = [](const Case& c, double bulge) {
    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, c.from, bulge, c.width, c.width);
    pl->addVertexAt(1, c.to, 1.0);  // a half circle after it keeps each segment drawn on its own
    pl->addVertexAt(2, c.to + AcGeVector2d(2, 0));
    // A height off zero makes a point that fell back to the origin, or lost its elevation, differ
    // from the straight polyline's point.
    pl->setElevation(1.5);
    return pl;
  };
  const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bulge " << c.bulge << " over (" << c.from.x << ", " << c.from.y << ") ("
                                    << c.to.x << ", " << c.to.y << ")");
    const std::vector<Primitive> small = drawn(make(c, c.bulge));
    // The same segment with a bulge of exactly 0 is the measure. Everything else is equal, so the
    // two drawings have to agree to the bit, including the half circle that follows the segment.
    const std::vector<Primitive> straight = drawn(make(c, 0.0));
    ASSERT_EQ(small.size(), straight.size());
    ASSERT_FALSE(small.empty());
    // This pins down the kind on its own: agreement with the straight polyline alone would also
    // hold if both were drawn wrongly in the same way.
    EXPECT_EQ(small[0].kind, c.width == 0.0 ? Kind::kPolyline : Kind::kPolygon);
    for (std::size_t i = 0; i < small.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(small[i].kind, straight[i].kind);
      EXPECT_EQ(small[i].traits.marker, straight[i].traits.marker);
      ASSERT_EQ(small[i].points.size(), straight[i].points.size());
      for (std::size_t q = 0; q < small[i].points.size(); ++q)
        EXPECT_TRUE(same(small[i].points[q], straight[i].points[q])) << q;
    }
  }
}

TEST_F(EntityDrawTest, FacesSolidsAndTexts) {
  {
    SCOPED_TRACE("face with a hidden edge");
    auto* face = new AcDbFace(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(0, 1, 0),
                              true, false, true, true);
    const auto p = drawn(face);
    // Each visible edge is a primitive of its own, so four edges less the hidden one leave three.
    // With edge 1 gone, index 1 holds edge 2, which starts at the third corner.
    ASSERT_EQ(p.size(), 3u);
    expectPoint(p[1].points[0], 1, 1);  // edge 1 (1,0)-(1,1) left out
  }
  {
    SCOPED_TRACE("solid");
    // A solid takes its corners in zigzag order: the third lies above the first and the fourth
    // above the second. Joined in the order given they would cross like a bow tie, so the polygon
    // swaps the last two.
    const auto p = drawn(new AcDbSolid(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(0, 1, 0),
                                       AcGePoint3d(2, 1, 0)));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].kind, Kind::kPolygon);
    EXPECT_EQ(p[0].traits.fillType, kAcGiFillAlways);
    ASSERT_EQ(p[0].points.size(), 4u);
    expectPoint(p[0].points[2], 2, 1);  // corners 0 1 3 2 go round
    expectPoint(p[0].points[3], 0, 1);
  }
  {
    SCOPED_TRACE("left text");
    const auto p = drawn(new AcDbText(AcGePoint3d(1, 2, 0), L"AB", AcDbObjectId(), 2.0, kPi / 2));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].kind, Kind::kText);
    EXPECT_EQ(p[0].text(), L"AB");
    // For text, center() is the start point on the baseline. The rotation of pi/2 turns the
    // writing direction from the x axis to the y axis.
    expectPoint(p[0].center(), 1, 2);
    EXPECT_NEAR(p[0].height(), 2.0, 1e-12);
    EXPECT_NEAR(p[0].direction().y, 1.0, 1e-12);
  }
  {
    SCOPED_TRACE("middle text: its ink centred on the alignment point");
    auto* text = new AcDbText(AcGePoint3d(0, 0, 0), L"Slab", AcDbObjectId(), 1.0);
    text->setHorizontalMode(AcDb::kTextMid);
    // With a middle mode the alignment point places the text, not the position given to the
    // constructor, so the (0, 0) above must have no effect on the result.
    text->setAlignmentPoint(AcGePoint3d(10, 5, 0));
    const auto p = drawn(text);
    ASSERT_EQ(p.size(), 1u);
    const AcGePoint2d size = vlt::gi::textExtents(L"Slab", -1, false, false, 1.0);
    EXPECT_GT(size.x, 0.0);
    double minX = 1e9;
    double maxX = -1e9;
    for (const AcGePoint3d& q : p[0].points) {
      minX = std::min(minX, q.x);
      maxX = std::max(maxX, q.x);
    }
    // The ink (the recorded box runs on over the last pen-up gap) is centred.
    EXPECT_GT(maxX - minX, size.x);
    // The ink starts half its width to the left of x = 10. Upwards the text is centred by its
    // height: the baseline lies half of 1.0 below y = 5, at 4.5.
    EXPECT_NEAR(minX + 0.5 * size.x, 10.0, 1e-9);
    EXPECT_NEAR(p[0].center().y, 4.5, 1e-9);
  }
}

TEST_F(EntityDrawTest, TraitsResolveByLayerAndHiddenLayersDrawNothing) {
  addLayer(L"Red", 1, AcDb::kLnWt050);
  addLayer(L"Off", 3, AcDb::kLnWtByLwDefault, true);
  // Four entities go in and two come out. The first takes colour and weight from its layer, the
  // second has its own, the third is on a layer that is off, and the fourth is itself invisible.
  // The fourth sits on a layer that is on, so nothing but its own visibility can hide it.
  auto* byLayer = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  append(byLayer, AcDbObjectId(), L"Red");
  auto* own = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0);
  append(own, AcDbObjectId(), L"Red");
  AcDbCircle* open = nullptr;
  // The colour and weight are set on the reopened entity, after append, because the database
  // defaults applied there would have put them back to by layer.
  ASSERT_EQ(acdbOpenObject(open, own->objectId(), AcDb::kForWrite), Acad::eOk);
  AcCmColor rgb;
  rgb.setRGB(10, 20, 30);
  open->setColor(rgb);
  open->setLineWeight(AcDb::kLnWt013);
  open->close();
  append(new AcDbLine(AcGePoint3d(5, 5, 0), AcGePoint3d(6, 6, 0)), AcDbObjectId(), L"Off");
  auto* hidden = new AcDbPoint(AcGePoint3d(9, 9, 0));
  append(hidden, AcDbObjectId(), L"Red");
  AcDbPoint* openPoint = nullptr;
  ASSERT_EQ(acdbOpenObject(openPoint, hidden->objectId(), AcDb::kForWrite), Acad::eOk);
  openPoint->setVisibility(AcDb::kInvisible);
  openPoint->close();

  const auto p = drawnModelSpace();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].traits.colorIndex, 1);
  EXPECT_FALSE(p[0].traits.hasTrueColor);
  EXPECT_EQ(p[0].traits.lineWeight, AcDb::kLnWt050);
  EXPECT_EQ(p[0].entityId, byLayer->objectId());
  EXPECT_TRUE(p[1].traits.hasTrueColor);
  // The true colour is packed with red highest: 10, 20 and 30 are 0x0A, 0x14 and 0x1E.
  EXPECT_EQ(p[1].traits.rgb, 0x0A141Eu);
  EXPECT_EQ(p[1].traits.lineWeight, AcDb::kLnWt013);
}

// The layer a display looked up last is kept from one drawable to the next:
// every way the layer drawn on can change between two drawables reaches the
// second, which must come out as a display of its own draws it (shown or
// not, its colour and line weight by layer).
TEST_F(EntityDrawTest, TheLayerLookedUpLastFollowsEveryChangeOfTheLayer) {
  const AcDbObjectId red = addLayer(L"Red", 1, AcDb::kLnWt050);
  const AcDbObjectId blue = addLayer(L"Blue", 5, AcDb::kLnWt013);
  const AcDbObjectId first = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), AcDbObjectId(), L"Red");
  const AcDbObjectId second = append(new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0)), AcDbObjectId(), L"Red");
  // Closes the layer before returning, so the change is complete and the display can open the
  // layer for its next drawable. The assertion ends this lambda alone; the test goes on and fails
  // afterwards.
  const auto editLayer = [&](AcDbObjectId id, const std::function<void(AcDbLayerTableRecord*)>& edit) {
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(acdbOpenObject(layer, id, AcDb::kForWrite), Acad::eOk);
    edit(layer);
    layer->close();
  };
  const auto moveTo = [&](AcDbObjectId entity, AcDbObjectId layer) {
    AcDbEntity* open = nullptr;
    ASSERT_EQ(acdbOpenObject(open, entity, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(open->setLayer(layer), Acad::eOk);
    open->close();
  };
  struct Row {
    const char* way;
    std::function<void()> change;
  };
  // Each row is one way to change what the second line takes from its layer: by editing the layer
  // both lines share, or by moving the line to another. The last row changes nothing and shows
  // that the comparison holds when the layer looked up is still right.
  const std::vector<Row> rows = {
      {"turned off", [&] { editLayer(red, [](AcDbLayerTableRecord* l) { l->setIsOff(true); }); }},
      {"frozen", [&] { editLayer(red, [](AcDbLayerTableRecord* l) { l->setIsFrozen(true); }); }},
      {"its colour", [&] { editLayer(red, [](AcDbLayerTableRecord* l) { l->setColorIndex(3); }); }},
      {"its line weight", [&] { editLayer(red, [](AcDbLayerTableRecord* l) { l->setLineWeight(AcDb::kLnWt200); }); }},
      {"another layer", [&] { moveTo(second, blue); }},
      {"no change", [] {}},
  };
  // The measure for each row: a display just made has no layer from an earlier drawable, so it has
  // to look the layer up as it is now. For a layer turned off or frozen the result is empty.
  const auto drawnAlone = [&](AcDbObjectId id) {
    Display display(db.get());
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
    display.draw(entity, id);
    entity->close();
    return display.scene().primitives();
  };
  // Keeps the colour, the weight and the layer of each primitive. The geometry is left out since a
  // change of layer does not touch it; the length of the list shows whether the line was drawn at
  // all.
  const auto look = [](const std::vector<Primitive>& drawn) {
    std::vector<std::tuple<Adesk::UInt16, AcDb::LineWeight, AcDbObjectId>> out;
    for (const Primitive& p : drawn) out.emplace_back(p.traits.colorIndex, p.traits.lineWeight, p.traits.layerId);
    return out;
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.way);
    // Drawn one by one, and as model space drawn again after the change.
    Display display(db.get());
    for (AcDbObjectId id : {first, second}) {
      // The first line has been drawn on Red by now, so the display has looked that layer up. The
      // change has to come before the second line is opened for read, because moving it to another
      // layer opens the same line for write.
      if (id == second) row.change();
      AcDbEntity* entity = nullptr;
      ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
      // The scene still holds the first line's primitives. Remembering the count lets the part
      // added by the second line be cut out, which is empty when the change hides the layer.
      const std::size_t before = display.scene().primitives().size();
      display.draw(entity, id);
      entity->close();
      if (id == second) {
        const std::vector<Primitive> drawn(display.scene().primitives().begin() + static_cast<std::ptrdiff_t>(before),
                                           display.scene().primitives().end());
        EXPECT_EQ(look(drawn), look(drawnAlone(second)));
      }
    }
    // Only the primitives are cleared. The display itself stays, with whatever it has kept of the
    // layer, and must still draw the same model space as a fresh one.
    display.scene().clear();
    EXPECT_EQ(display.drawBlock(db->modelSpaceId()), Acad::eOk);
    Display fresh(db.get());
    EXPECT_EQ(fresh.drawBlock(db->modelSpaceId()), Acad::eOk);
    EXPECT_EQ(look(display.scene().primitives()), look(fresh.scene().primitives()));
    // Back as it was for the next row.
    editLayer(red, [](AcDbLayerTableRecord* l) {
      l->setIsOff(false);
      l->setIsFrozen(false);
      l->setColorIndex(1);
      l->setLineWeight(AcDb::kLnWt050);
    });
    // All rows share one database, so both the layer's four properties and the second line's layer
    // are put back, whichever of them the row changed.
    moveTo(second, red);
  }
}

TEST_F(EntityDrawTest, LinetypesResolveToTheirScaledPatternAndDashTheSvgStroke) {
  AcDbLinetypeTable* table = nullptr;
  ASSERT_EQ(db->getLinetypeTable(table, AcDb::kForWrite), Acad::eOk);
  auto* dashed = new AcDbLinetypeTableRecord();
  dashed->setName(L"DASHDOT");
  // The number of dashes is set before their lengths, so that the indices exist. Positive is a
  // stroke, negative a gap and 0 a dot: 0.5, 0.25, 0 and 0.25 add up to the pattern length of 1.
  dashed->setNumDashes(4);
  dashed->setDashLengthAt(0, 0.5);
  dashed->setDashLengthAt(1, -0.25);
  dashed->setDashLengthAt(2, 0.0);
  dashed->setDashLengthAt(3, -0.25);
  dashed->setPatternLength(1.0);
  AcDbObjectId dashedId;
  ASSERT_EQ(table->add(dashedId, dashed), Acad::eOk);
  dashed->close();
  table->close();
  const AcDbObjectId layer = addLayer(L"Axes", 1);
  AcDbLayerTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, layer, AcDb::kForWrite), Acad::eOk);
  record->setLinetypeObjectId(dashedId);
  record->close();
  auto* axis = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  append(axis, AcDbObjectId(), L"Axes");  // linetype by layer
  AcDbLine* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, axis->objectId(), AcDb::kForWrite), Acad::eOk);
  open->setLinetypeScale(2.0);
  open->close();
  append(new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(10, 1, 0)));  // continuous layer 0

  Display display(db.get());
  display.drawBlock(db->modelSpaceId());
  const auto& p = display.scene().primitives();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].traits.linetypeId, dashedId);
  // The line's own scale of 2 multiplies each entry of the pattern: 0.5 becomes 1, -0.25 becomes
  // -0.5, and the dot stays 0.
  EXPECT_EQ(p[0].traits.dashes, (std::vector<double>{1.0, -0.5, 0.0, -0.5}));
  EXPECT_TRUE(p[1].traits.dashes.empty());
  const std::string svg = vlt::display::toSvg(display.scene());
  const size_t dash = svg.find("stroke-dasharray=");
  ASSERT_NE(dash, std::string::npos);
  // A second dash attribute must not be found: the continuous line is written without one, not
  // with an empty list.
  EXPECT_EQ(svg.find("stroke-dasharray=", dash + 1), std::string::npos);
}

TEST_F(EntityDrawTest, BlockReferencesDrawTheirBlockTransformedWithByBlockTraits) {
  addLayer(L"Blue", 5);
  const AcDbObjectId block = addBlock(L"MARK");
  AcDbBlockTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, block, AcDb::kForWrite), Acad::eOk);
  // The block's origin is the point that lands on the reference's position. With x = 1 it has to
  // be subtracted before scaling and turning, or both primitives would come out shifted.
  record->setOrigin(AcGePoint3d(1, 0, 0));
  record->close();
  // On layer 0 by layer: the reference's layer; by block: the reference's colour.
  append(new AcDbLine(AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0)), block, L"0");
  auto* byBlock = new AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 0.5);
  append(byBlock, block, L"0");
  AcDbCircle* circle = nullptr;
  ASSERT_EQ(acdbOpenObject(circle, byBlock->objectId(), AcDb::kForWrite), Acad::eOk);
  // Colour index 0 means by block. It is set after append, which would have reset it.
  circle->setColorIndex(0);
  circle->close();
  // A reference to the block inside itself is not followed.
  append(new AcDbBlockReference(AcGePoint3d(0, 0, 0), block), block, L"0");

  auto* ref = new AcDbBlockReference(AcGePoint3d(10, 10, 0), block);
  const AcDbObjectId refId = append(ref, AcDbObjectId(), L"Blue");
  AcDbBlockReference* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, refId, AcDb::kForWrite), Acad::eOk);
  open->setRotation(kPi / 2);
  open->setScaleFactors(AcGeScale3d(2, 2, 2));
  open->setColorIndex(2);
  open->close();

  const auto p = drawnModelSpace();
  // The line and the circle, once each. The reference inside the block adds nothing, though it
  // points to the block being drawn.
  ASSERT_EQ(p.size(), 2u);
  // (1,0)-(2,0) less the origin, scaled by 2, turned a quarter, moved to (10,10).
  EXPECT_EQ(p[0].kind, Kind::kPolyline);
  expectPoint(p[0].points[0], 10, 10);
  expectPoint(p[0].points[1], 10, 12);
  EXPECT_EQ(p[0].traits.colorIndex, 5);  // layer 0 takes the reference's layer
  // What is drawn through a reference carries the id of the reference in model space, not that of
  // the line inside the block.
  EXPECT_EQ(p[0].entityId, refId);
  EXPECT_EQ(p[1].kind, Kind::kCircle);
  // The centre (1, 1) less the origin is (0, 1), scaled by 2 it is (0, 2), a quarter turn takes it
  // to (-2, 0), and the move to (10, 10) gives (8, 10). The radius 0.5 doubles to 1.
  expectPoint(p[1].center(), 8, 10);
  EXPECT_NEAR(p[1].radius(), 1.0, 1e-9);
  EXPECT_EQ(p[1].traits.colorIndex, 2);  // by block
}

// Entities without extents of their own measure what they draw.
TEST_F(EntityDrawTest, ExtentsOfTextsFacesSolidsAndBlockReferencesFromTheirDrawing) {
  // The corners are copied out whatever the status, so they mean something only when it is eOk.
  // The callers check the status before they look at them.
  auto extentsOf = [](AcDbEntity* entity, AcGePoint3d& min, AcGePoint3d& max) {
    AcDbExtents ext;
    const Acad::ErrorStatus es = entity->getGeomExtents(ext);
    min = ext.minPoint();
    max = ext.maxPoint();
    return es;
  };
  AcGePoint3d min, max;
  {
    AcDbSolid solid(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(2, 1, 0));
    ASSERT_EQ(extentsOf(&solid, min, max), Acad::eOk);
    expectPoint(min, 0, 0);
    expectPoint(max, 2, 1);
  }
  {
    AcDbText text(AcGePoint3d(1, 1, 0), L"Pos", AcDbObjectId(), 2.0);
    ASSERT_EQ(extentsOf(&text, min, max), Acad::eOk);
    AcGePoint2d boxMin, boxMax;
    vlt::gi::textBox(L"Pos", -1, false, true, 2.0, 1.0, 1.0, boxMin, boxMax);
    // The text box is measured from the start of the baseline, so the text's position (1, 1) is
    // added to both corners.
    expectPoint(min, 1 + boxMin.x, 1 + boxMin.y);
    expectPoint(max, 1 + boxMax.x, 1 + boxMax.y);
  }
  {
    const AcDbObjectId block = addBlock(L"RING");
    append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0), block);
    auto* ref = new AcDbBlockReference(AcGePoint3d(5, 0, 0), block);
    // Scaling comes before turning: the unit circle becomes an ellipse of half axes 3 and 1 along
    // x and y, and the quarter turn swaps them. Around (5, 0) that spans x from 4 to 6 and y from
    // -3 to 3.
    ref->setScaleFactors(AcGeScale3d(3, 1, 1));
    ref->setRotation(kPi / 2);
    const AcDbObjectId id = append(ref);
    AcDbBlockReference* open = nullptr;
    ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(extentsOf(open, min, max), Acad::eOk);
    open->close();
    expectPoint(min, 4, -3);
    expectPoint(max, 6, 3);
  }
  {
    // Without a block the reference draws nothing, and extents of nothing are reported as an error
    // instead of an empty box at the insertion point.
    AcDbBlockReference empty(AcGePoint3d(0, 0, 0), AcDbObjectId());
    EXPECT_EQ(extentsOf(&empty, min, max), Acad::eInvalidExtents);
  }
}

TEST_F(EntityDrawTest, ModelSpaceThroughAViewportIsTransformedClippedAndHidesItsFrozenLayers) {
  const AcDbObjectId frozen = addLayer(L"Hidden here", 2);
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
  append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0), AcDbObjectId(), L"Hidden here");
  Display display(db.get());
  Display::ViewportView view;
  // The right-hand matrix acts first: scale by 0.5, then move by (10, 10). The line's end (100, 0)
  // goes to (50, 0) and then to (60, 10). In the other order it would be halved after the move and
  // land at (55, 5).
  view.modelToPaper = AcGeMatrix3d::translation(AcGeVector3d(10, 10, 0)) * AcGeMatrix3d::scaling(0.5);
  // The clip is given in paper coordinates, after the transform. It is stored with the primitive
  // and does not cut its points, so the line keeps its end at x = 60 although the clip stops at
  // 20.
  view.clip = {AcGePoint3d(8, 8, 0), AcGePoint3d(20, 8, 0), AcGePoint3d(20, 12, 0), AcGePoint3d(8, 12, 0)};
  view.frozenLayers = {frozen};
  ASSERT_EQ(display.drawBlockThrough(db->modelSpaceId(), view), Acad::eOk);
  const auto& p = display.scene().primitives();
  ASSERT_EQ(p.size(), 1u);
  expectPoint(p[0].points[0], 10, 10);
  expectPoint(p[0].points[1], 60, 10);
  EXPECT_EQ(p[0].clip().size(), 4u);
  AcGePoint3d min, max;
  ASSERT_TRUE(display.scene().extents(min, max));
  // The far end at x = 60 is outside the clip and does not count. The maximum is the line's start,
  // not the point at x = 20 where the clip crosses the line.
  expectPoint(max, 10, 10);  // what lies inside the clip's box
  const std::string svg = vlt::display::toSvg(display.scene());
  EXPECT_NE(svg.find("<clipPath id=\"clip0\">"), std::string::npos);
  EXPECT_NE(svg.find("clip-path=\"url(#clip0)\""), std::string::npos);
  // Afterwards the display draws plainly again.
  display.scene().clear();
  display.drawBlock(db->modelSpaceId());
  // The view's matrix, clip and frozen layers hold for the one call. Both entities are back here,
  // the circle on the layer frozen in the view included, and the line ends at its own (100, 0).
  ASSERT_EQ(display.scene().primitives().size(), 2u);
  EXPECT_TRUE(display.scene().primitives()[0].clip().empty());
  expectPoint(display.scene().primitives()[0].points[1], 100, 0);
}

TEST_F(EntityDrawTest, LayoutsShowTheModelThroughTheirViewports) {
  append(new AcDbCircle(AcGePoint3d(50, 50, 0), AcGeVector3d::kZAxis, 10.0));
  auto addViewport = [&](const AcGePoint3d& centre, double width, double height, const AcGePoint2d& viewCentre,
                         double viewHeight) {
    auto* vp = new AcDbViewport();
    vp->setCenterPoint(centre);
    vp->setWidth(width);
    vp->setHeight(height);
    vp->setViewCenter(viewCentre);
    vp->setViewHeight(viewHeight);
    // The viewport is switched on explicitly before it is appended. The order of the appends
    // matters to the callers: the first viewport in paper space is taken as the layout's own view
    // and does not show the model.
    vp->setOn();
    return append(vp, db->paperSpaceId());
  };
  addViewport(AcGePoint3d(0, 0, 0), 400, 300, AcGePoint2d(0, 0), 300);  // the layout's own view
  // Height 40 on paper shows a view height of 40, so the scale is 1, and the view's centre (50,
  // 50) falls on the viewport's centre (100, 100). The model circle is therefore moved but keeps
  // its radius.
  const AcDbObjectId detail = addViewport(AcGePoint3d(100, 100, 0), 40, 40, AcGePoint2d(50, 50), 40);
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), db->paperSpaceId());

  Display layout(db.get());
  ASSERT_EQ(layout.drawLayout(db->paperSpaceId()), Acad::eOk);
  // These point into the layout's scene and hold as long as it is neither changed nor cleared.
  std::vector<const Primitive*> circles;
  size_t clipped = 0;
  for (const Primitive& p : layout.scene().primitives()) {
    if (p.kind == Kind::kCircle) circles.push_back(&p);
    if (!p.clip().empty()) ++clipped;
  }
  ASSERT_EQ(circles.size(), 1u);  // the model once, through the detail only
  expectPoint(circles[0]->center(), 100, 100);
  EXPECT_NEAR(circles[0]->radius(), 10.0, 1e-9);  // 40 paper units show 40 model units
  EXPECT_EQ(circles[0]->entityId.isNull(), false);
  // The circle is the one clipped primitive. The paper space line is drawn straight onto the sheet
  // and has no clip.
  EXPECT_EQ(clipped, 1u);
  EXPECT_EQ(circles[0]->clip().size(), 4u);

  Display one(db.get());
  // Drawing a single viewport gives the model seen through it and nothing else, so the paper space
  // line is absent.
  ASSERT_EQ(one.drawViewport(detail), Acad::eOk);
  ASSERT_EQ(one.scene().primitives().size(), 1u);
  EXPECT_EQ(one.scene().primitives()[0].kind, Kind::kCircle);

  Display model(db.get());
  // Model space goes through the same call as a layout but has no viewport to pass: the circle
  // stays at its own (50, 50).
  ASSERT_EQ(model.drawLayout(db->modelSpaceId()), Acad::eOk);
  ASSERT_EQ(model.scene().primitives().size(), 1u);
  expectPoint(model.scene().primitives()[0].center(), 50, 50);
}

// A picture made as the display draws (each drawable's primitives handed
// over, none kept) is the picture of the scene drawn the usual way: the
// same primitives in the same order, clipped through a viewport too.
TEST_F(EntityDrawTest, APictureMadeWhileDrawingIsThatOfTheScene) {
  addLayer(L"Red", 1);
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 20, 0)));
  append(new AcDbCircle(AcGePoint3d(50, 50, 0), AcGeVector3d::kZAxis, 10.0), AcDbObjectId(), L"Red");
  append(new AcDbArc(AcGePoint3d(20, 30, 0), 8.0, 0.3, 2.5));
  // The text holds the characters that XML reserves, so both ways of writing the picture have to
  // escape them alike.
  append(new AcDbText(AcGePoint3d(5, 60, 0), L"A <&> B", AcDbObjectId(), 2.5, 0.4));
  auto* pline = new AcDbPolyline();
  pline->addVertexAt(0, AcGePoint2d(0, 0), 0.5);
  pline->addVertexAt(1, AcGePoint2d(10, 0));
  pline->addVertexAt(2, AcGePoint2d(10, 10), -0.3);
  pline->setClosed(true);
  append(pline);
  const AcDbObjectId block = addBlock(L"MARK");
  append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0), block);
  append(new AcDbBlockReference(AcGePoint3d(70, 10, 0), block));
  auto* vp = new AcDbViewport();
  vp->setCenterPoint(AcGePoint3d(100, 100, 0));
  vp->setWidth(40);
  vp->setHeight(30);
  vp->setViewCenter(AcGePoint2d(50, 50));
  vp->setViewHeight(40);
  vp->setOn();
  // It is appended before the other viewport although it is made later: what counts is the order
  // in paper space, where the first one is the layout's own view.
  append(new AcDbViewport(), db->paperSpaceId());  // the layout's own view
  append(vp, db->paperSpaceId());
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), db->paperSpaceId());

  for (const AcDbObjectId space : {db->modelSpaceId(), db->paperSpaceId()}) {
    Display drawn(db.get());
    ASSERT_EQ(drawn.drawLayout(space), Acad::eOk);
    Display handing(db.get());
    vlt::display::SvgPicture picture;
    std::size_t handed = 0;
    // The receiver has to be in place before drawing starts. It adds the primitives to the picture
    // at once, because the display does not keep them, and counts them so that the total can be
    // compared with the usual scene.
    handing.handPrimitivesTo([&](const std::vector<Primitive>& primitives) {
      handed += primitives.size();
      for (const Primitive& p : primitives) picture.add(p);
    });
    ASSERT_EQ(handing.drawLayout(space), Acad::eOk);
    EXPECT_TRUE(handing.scene().primitives().empty());
    EXPECT_EQ(handed, drawn.scene().primitives().size());
    EXPECT_EQ(picture.size(), handed);
    std::string text;
    // The picture is written in pieces, which are joined here to compare the whole text. Returning
    // true tells the writer to go on.
    ASSERT_TRUE(picture.write([&](std::string_view piece) {
      text.append(piece);
      return true;
    }));
    EXPECT_EQ(text, vlt::display::toSvg(drawn.scene()));
    // Makes sure the clipped case is really met: the clip has to appear in the paper space
    // picture, which shows the model through a viewport, and must not in that of model space.
    EXPECT_EQ(space == db->paperSpaceId(), text.find("clip-path") != std::string::npos);
  }
}

// A custom entity: a marked square whose size is its one filed value.
class VltTestMarker : public VltSizedTestEntity {
 public:
  ACRX_DECLARE_MEMBERS(VltTestMarker);
  int draws = 0;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
    ++draws;
    // The outline is closed by repeating the first corner. It is drawn before any trait is set, so
    // it has the entity's own colour, while the colour 4 set after it holds for both the circle
    // and the text. The tests depend on this order: index 0 by layer, index 1 in colour 4, index 2
    // the text.
    const AcGePoint3d square[5] = {{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}, {0, 0, 0}};
    wd->geometry().polyline(5, square);
    wd->subEntityTraits().setColor(4);
    wd->geometry().circle(AcGePoint3d(size / 2, size / 2, 0), size / 4, AcGeVector3d::kZAxis);
    wd->geometry().text(AcGePoint3d(0, size + 0.5, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 0.5, 1.0, 0.0,
                        L"M1");
    return Adesk::kTrue;
  }
};

// The runtime parent is AcDbEntity, though the C++ base is another class. VLT_TEST_MARKER is the
// record name in DXF, which graphicsInEntityPart searches for, so the two have to be changed
// together.
ACRX_DXF_DEFINE_MEMBERS(VltTestMarker, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, L"VLT_TEST_MARKER",
                        L"VLT_TEST_APP")

TEST_F(EntityDrawTest, CustomEntityKeepsItsGraphicsAndIsDrawnFromThemAsAProxy) {
  // The class must be registered and the hierarchy rebuilt before the first marker is made. Each
  // test that uses the class does this for itself and removes the class again before it reads its
  // drawings.
  VltTestMarker::rxInit();
  acrxBuildClassHierarchy();
  addLayer(L"Marks", 6);
  auto* marker = new VltTestMarker();
  marker->size = 3.0;
  const AcDbObjectId id = append(marker, AcDbObjectId(), L"Marks");

  const auto original = drawnModelSpace();
  ASSERT_EQ(original.size(), 3u);
  Display before(db.get());
  before.drawBlock(db->modelSpaceId());
  AcGePoint3d min1, max1;
  ASSERT_TRUE(before.scene().extents(min1, max1));

  std::vector<std::uint8_t> withGraphics;
  ASSERT_TRUE(vlt::host::writeDrawing(*db, withGraphics).ok());
  // The first drawing was written with the graphics, and this switches them off for the second.
  // The same database is written both times, so the graphics account for the smaller size.
  db->setSaveproxygraphics(0);
  std::vector<std::uint8_t> without;
  ASSERT_TRUE(vlt::host::writeDrawing(*db, without).ok());
  EXPECT_LT(without.size(), withGraphics.size());

  // The class goes away: the drawing is read by a plain host.
  deleteAcRxClass(VltTestMarker::desc());
  for (const bool saved : {true, false}) {
    SCOPED_TRACE(saved ? "saved with proxy graphics" : "saved without");
    // The reading database is made without the default contents and without a document, as a
    // database must be to have a drawing read into it.
    auto back = std::make_unique<AcDbDatabase>(false, true);
    ASSERT_TRUE(vlt::host::readDrawing(*back, saved ? withGraphics : without).ok());
    AcDbObjectId backId;
    // Handles are saved with the drawing while object ids belong to one database, so the marker is
    // found again by its handle and gets a new id.
    ASSERT_EQ(back->getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
    AcDbEntity* proxy = nullptr;
    ASSERT_EQ(acdbOpenObject(proxy, backId, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(proxy->isAProxy());
    EXPECT_TRUE(proxy->isKindOf(AcDbProxyEntity::desc()));
    AcDbExtents proxyExtents;
    // A proxy knows nothing of the square's size. Its extents come from the kept graphics, and
    // without them there are none to give.
    EXPECT_EQ(proxy->getGeomExtents(proxyExtents), saved ? Acad::eOk : Acad::eInvalidExtents);
    if (saved) {
      EXPECT_LT(proxyExtents.minPoint().distanceTo(min1), 1e-9);
      EXPECT_LT(proxyExtents.maxPoint().distanceTo(max1), 1e-9);
    }
    proxy->close();

    Display after(back.get());
    ASSERT_EQ(after.drawBlock(back->modelSpaceId()), Acad::eOk);
    const auto& replayed = after.scene().primitives();
    if (!saved) {
      EXPECT_TRUE(replayed.empty());
      continue;
    }
    ASSERT_EQ(replayed.size(), original.size());
    for (size_t i = 0; i < replayed.size(); ++i) {
      EXPECT_EQ(replayed[i].kind, original[i].kind);
      EXPECT_EQ(replayed[i].traits.colorIndex, original[i].traits.colorIndex);
      // The replayed primitives belong to the proxy in the new database, not to the marker they
      // were recorded from.
      EXPECT_EQ(replayed[i].entityId, backId);
    }
    EXPECT_EQ(replayed[0].traits.colorIndex, 6);  // by layer, resolved in the new drawing
    EXPECT_EQ(replayed[1].traits.colorIndex, 4);
    EXPECT_EQ(replayed[2].text(), L"M1");
    AcGePoint3d min2, max2;
    ASSERT_TRUE(after.scene().extents(min2, max2));
    EXPECT_LT(min1.distanceTo(min2), 1e-9);
    EXPECT_LT(max1.distanceTo(max2), 1e-9);

    // Written again by the plain host, the proxy keeps its graphics.
    std::vector<std::uint8_t> again;
    ASSERT_TRUE(vlt::host::writeDrawing(*back, again).ok());
    auto third = std::make_unique<AcDbDatabase>(false, true);
    ASSERT_TRUE(vlt::host::readDrawing(*third, again).ok());
    Display last(third.get());
    last.drawBlock(third->modelSpaceId());
    EXPECT_EQ(last.scene().primitives().size(), original.size());

    // And through DXF.
    std::string dxf;
    ASSERT_TRUE(vlt::host::writeDxf(*back, dxf).ok());
    auto fromDxf = std::make_unique<AcDbDatabase>(false, true);
    ASSERT_TRUE(vlt::host::readDxf(*fromDxf, dxf).ok());
    Display viaDxf(fromDxf.get());
    viaDxf.drawBlock(fromDxf->modelSpaceId());
    EXPECT_EQ(viaDxf.scene().primitives().size(), original.size());
    // The proxy form carries the graphics in its own part, in the form DXF
    // readers take (they begin with their own length), counted under 160.
    EXPECT_NE(dxf.find("AcDbProxyEntity\n 90\n"), std::string::npos);
    // The search starts at the proxy's own part, so a group 160 standing earlier in the file does
    // not satisfy it.
    EXPECT_NE(dxf.find("\n160\n", dxf.find("AcDbProxyEntity\n 90\n")), std::string::npos);
    AcDbObjectId dxfId;
    ASSERT_EQ(fromDxf->getAcDbObjectId(dxfId, false, id.handle()), Acad::eOk);
    AcDbProxyEntity* kept = nullptr;
    ASSERT_EQ(acdbOpenObject(kept, dxfId, AcDb::kForRead), Acad::eOk);
    const std::vector<std::uint8_t>& g = kept->proxyGraphics();
    ASSERT_GE(g.size(), 8u);
    // The first four bytes are the length, lowest byte first, and count themselves: 300 bytes
    // would begin with 44, 1, 0, 0, as 44 + 256 = 300. The shifts bind tighter than the bars, so
    // no brackets are needed. The size is asserted above before the bytes are read.
    EXPECT_EQ(std::size_t(g[0]) | std::size_t(g[1]) << 8 | std::size_t(g[2]) << 16 | std::size_t(g[3]) << 24, g.size());
    kept->close();
  }
}

}  // namespace

namespace {

// The count group (its code as written, right-aligned) and the chunks of
// the test entity's proxy graphics in DXF text: they stand in its
// AcDbEntity part, before the record ends.
bool graphicsInEntityPart(const std::string& dxf, const std::string& countCode) {
  // The handle's group after the name tells the entity's record from the entry for its class,
  // which has the same name. The code 5 is accepted both bare and right-aligned. If neither form
  // occurs the search below starts past the end of the text and finds nothing either.
  const auto entity = dxf.find("\nVLT_TEST_MARKER\n5\n") != std::string::npos
                          ? dxf.find("\nVLT_TEST_MARKER\n5\n")
                          : dxf.find("\nVLT_TEST_MARKER\n  5\n");
  const auto part = dxf.find("\nAcDbEntity\n", entity);
  if (entity == std::string::npos || part == std::string::npos) return false;
  const auto count = dxf.find("\n" + countCode + "\n", part);
  const auto chunk = dxf.find("\n310\n", part);
  const auto next = dxf.find("\n  0\n", part);
  // A search that fails gives the largest value of its type. A missing count or chunk thus breaks
  // the chain of comparisons by itself, but a missing next record would pass as being far away and
  // has to be ruled out on its own.
  return count < chunk && chunk < next && next != std::string::npos;
}

TEST_F(EntityDrawTest, CustomEntityCarriesItsGraphicsInDxfAndIsDrawnFromThemAsAProxy) {
  VltTestMarker::rxInit();
  acrxBuildClassHierarchy();
  addLayer(L"Marks", 6);
  auto* marker = new VltTestMarker();
  marker->size = 3.0;
  const AcDbObjectId id = append(marker, AcDbObjectId(), L"Marks");
  const auto original = drawnModelSpace();
  Display before(db.get());
  before.drawBlock(db->modelSpaceId());
  AcGePoint3d min1, max1;
  ASSERT_TRUE(before.scene().extents(min1, max1));

  std::string current, r2010, without;
  ASSERT_TRUE(vlt::host::writeDxf(*db, current).ok());
  ASSERT_TRUE(vlt::host::writeDxf(*db, r2010, AcDb::kDHL_1024).ok());
  EXPECT_TRUE(graphicsInEntityPart(current, "160"));  // the count's group from R2013 on
  EXPECT_TRUE(graphicsInEntityPart(r2010, " 92"));
  // R12 has no place for it: it stands as what it draws.
  std::string r12;
  ASSERT_TRUE(vlt::host::writeDxf(*db, r12, AcDb::kDHL_1009).ok());
  EXPECT_EQ(r12.find("VLT_TEST_MARKER"), std::string::npos);
  // The square becomes a polyline, then come the circle and the text with its string. The layer's
  // name has to be there too. Each is searched for as a whole line, so part of a longer name does
  // not count.
  for (const char* kind : {"\nPOLYLINE\n", "\nCIRCLE\n", "\nTEXT\n", "\nM1\n", "\nMarks\n"})
    EXPECT_NE(r12.find(kind), std::string::npos) << kind;
  // Switched off after the other three have been written, which need the graphics. No binary chunk
  // may then be left anywhere in the text.
  db->setSaveproxygraphics(0);
  ASSERT_TRUE(vlt::host::writeDxf(*db, without).ok());
  EXPECT_EQ(without.find("\n310\n"), std::string::npos);
  deleteAcRxClass(VltTestMarker::desc());

  for (const std::string* dxf : {&current, &r2010, &without}) {
    SCOPED_TRACE(dxf == &current ? "current" : dxf == &r2010 ? "R2010" : "without graphics");
    auto back = std::make_unique<AcDbDatabase>(false, true);
    ASSERT_TRUE(vlt::host::readDxf(*back, *dxf).ok());
    AcDbObjectId backId;
    ASSERT_EQ(back->getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
    Display after(back.get());
    ASSERT_EQ(after.drawBlock(back->modelSpaceId()), Acad::eOk);
    const auto& replayed = after.scene().primitives();
    // The loop tells the texts apart by address. Without graphics the marker's record still
    // arrives and was found by its handle above; it just has nothing to draw.
    if (dxf == &without) {
      EXPECT_TRUE(replayed.empty());
      continue;
    }
    ASSERT_EQ(replayed.size(), original.size());
    for (size_t i = 0; i < replayed.size(); ++i) {
      EXPECT_EQ(replayed[i].kind, original[i].kind);
      EXPECT_EQ(replayed[i].traits.colorIndex, original[i].traits.colorIndex);
      EXPECT_EQ(replayed[i].entityId, backId);
    }
    EXPECT_EQ(replayed[0].traits.colorIndex, 6);  // by layer, resolved in the new drawing
    EXPECT_EQ(replayed[2].text(), L"M1");
    AcGePoint3d min2, max2;
    ASSERT_TRUE(after.scene().extents(min2, max2));
    EXPECT_LT(min1.distanceTo(min2), 1e-9);
    EXPECT_LT(max1.distanceTo(max2), 1e-9);

    // The proxy keeps them through the binary drawing and DXF again.
    std::vector<std::uint8_t> binary;
    ASSERT_TRUE(vlt::host::writeDrawing(*back, binary).ok());
    auto third = std::make_unique<AcDbDatabase>(false, true);
    ASSERT_TRUE(vlt::host::readDrawing(*third, binary).ok());
    std::string again;
    ASSERT_TRUE(vlt::host::writeDxf(*third, again).ok());
    // The proxy is written in the current form whatever it was read from, so graphics that came in
    // under 92 in the R2010 text go out under 160 here.
    EXPECT_TRUE(graphicsInEntityPart(again, "160"));
    auto fourth = std::make_unique<AcDbDatabase>(false, true);
    ASSERT_TRUE(vlt::host::readDxf(*fourth, again).ok());
    Display last(fourth.get());
    last.drawBlock(fourth->modelSpaceId());
    // By now the graphics have gone from DXF to the binary drawing and back to DXF without the
    // class being known, and the proxy must still draw all three primitives.
    EXPECT_EQ(last.scene().primitives().size(), original.size());
  }
}

}  // namespace

}  // namespace entitydraw_test
