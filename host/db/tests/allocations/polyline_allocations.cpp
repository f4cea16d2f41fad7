// Transforming a polyline (the program counts its allocations): each vertex
// goes from its plane through the transform into the new plane without a
// list of world points, and lands where the conversion of that one point
// through the world puts it, to the bit. Measuring one: straight segments
// reach no further than their vertices, so only a polyline with arcs makes
// pieces to measure. Reading one takes room for its vertices at once, and
// room taken ahead holds the vertices added after.
#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbextents.h"
#include "db/dbpl.h"
#include "db/testing/allocationcount.h"
#include "entities/drawpoints.h"
#include "entities/ecsframe.h"
#include "ge/matrix3d.h"
#include "ge/plane.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

namespace {

using vlt::testing::allocationsOf;

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

TEST(PolylineTransform, EachVertexLandsWhereItsOwnConversionPutsItWithoutAllocating) {
  const double pi = std::numbers::pi;
  const struct {
    const char* what;
    AcGeVector3d normal;
  } planes[] = {{"plan", AcGeVector3d::kZAxis},
                {"upside down", -AcGeVector3d::kZAxis},
                {"tilted", AcGeVector3d(0.3, -0.4, 0.8660254037844386)},
                {"near the Z axis", AcGeVector3d(1e-3, 2e-3, 1.0)},
                {"upright", AcGeVector3d::kXAxis}};
  const struct {
    const char* what;
    AcGeMatrix3d xform;
  } xforms[] = {{"turn", AcGeMatrix3d::rotation(pi / 5, AcGeVector3d(1, 2, 3).normal(), AcGePoint3d(4, -2, 7))},
                {"scale", AcGeMatrix3d::scaling(2.5, AcGePoint3d(1, 1, 0))},
                {"mirror", AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 3, 0), AcGeVector3d(1, 1, 0).normal()))},
                {"shift", AcGeMatrix3d::translation(AcGeVector3d(-0.0, 1e9, -3.25))}};
  for (const auto& plane : planes) {
    for (const auto& x : xforms) {
      SCOPED_TRACE(std::string(plane.what) + ", " + x.what);
      AcDbPolyline pl;
      pl.setNormal(plane.normal);
      pl.setElevation(-1.75);
      for (unsigned i = 0; i < 24; ++i)
        ASSERT_EQ(pl.addVertexAt(i, AcGePoint2d(i * 0.37 - 3.0, std::sin(i) * 11.0), i % 3 == 0 ? 0.25 : 0.0,
                                 0.1 * i, 0.2),
                  Acad::eOk);
      // What the conversions of each point alone make of it.
      const AcGeVector3d oldNormal = pl.normal();
      const double oldElevation = pl.elevation();
      AcDbPolyline copy;
      copy.setNormal(plane.normal);
      copy.setElevation(-1.75);
      for (unsigned i = 0; i < pl.numVerts(); ++i) {
        AcGePoint2d p;
        ASSERT_EQ(pl.getPointAt(i, p), Acad::eOk);
        ASSERT_EQ(copy.addVertexAt(i, p), Acad::eOk);
      }
      long made = 0;
      made = allocationsOf([&] { ASSERT_EQ(pl.transformBy(x.xform), Acad::eOk); });
      EXPECT_EQ(made, 0);
      const AcGeVector3d newNormal = pl.normal();
      const AcGePoint3d origin = x.xform * vlt::db::ecsToWorld(oldNormal, AcGePoint3d(0, 0, oldElevation));
      EXPECT_TRUE(sameBits(pl.elevation(), vlt::db::worldToEcs(newNormal, origin).z));
      for (unsigned i = 0; i < pl.numVerts(); ++i) {
        AcGePoint2d before;
        ASSERT_EQ(copy.getPointAt(i, before), Acad::eOk);
        const AcGePoint3d expected = vlt::db::worldToEcs(
            newNormal, x.xform * vlt::db::ecsToWorld(oldNormal, AcGePoint3d(before.x, before.y, oldElevation)));
        AcGePoint2d after;
        ASSERT_EQ(pl.getPointAt(i, after), Acad::eOk);
        EXPECT_TRUE(sameBits(after.x, expected.x) && sameBits(after.y, expected.y)) << "vertex " << i;
        double start = 0.0, end = 0.0;
        ASSERT_EQ(pl.getWidthsAt(i, start, end), Acad::eOk);
        EXPECT_TRUE(sameBits(start, 0.1 * i * x.xform.scale()) && sameBits(end, 0.2 * x.xform.scale()));
      }
    }
  }
}

// A frame worked out once converts every point as the functions of one
// point do, zeros of either sign, huge and non-finite values among them.
TEST(PolylineTransform, AFrameConvertsAsTheOnePointConversionsDo) {
  const AcGeVector3d normals[] = {AcGeVector3d::kZAxis, -AcGeVector3d::kZAxis, AcGeVector3d(0, 0, 3),
                                  AcGeVector3d(0.3, -0.4, 0.8660254037844386), AcGeVector3d(1e-3, 2e-3, 1.0),
                                  AcGeVector3d(0, 0, 0)};
  const double inf = std::numeric_limits<double>::infinity();
  const AcGePoint3d points[] = {{0.0, -0.0, 0.0}, {-0.0, -0.0, -0.0}, {1.5, -2.25, 7.0}, {1e300, -1e-300, 3.0},
                                {inf, 1.0, 0.0},  {std::nan(""), 0.0, 1.0}};
  for (const AcGeVector3d& n : normals) {
    const vlt::db::EcsFrame frame(n);
    for (const AcGePoint3d& p : points) {
      const AcGePoint3d e = frame.toEcs(p), e1 = vlt::db::worldToEcs(n, p);
      const AcGePoint3d w = frame.toWorld(p), w1 = vlt::db::ecsToWorld(n, p);
      for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(sameBits(e[k], e1[k]) || (std::isnan(e[k]) && std::isnan(e1[k])));
        EXPECT_TRUE(sameBits(w[k], w1[k]) || (std::isnan(w[k]) && std::isnan(w1[k])));
      }
    }
  }
}

// A closed rectangle at elevation 2.5; its second segment bulges by `bulge`.
void square(AcDbPolyline& outline, double bulge) {
  const AcGePoint2d corners[4] = {{400, -800}, {2000, -800}, {2000, 400}, {400, 400}};
  for (unsigned i = 0; i < 4; ++i) outline.addVertexAt(i, corners[i], i == 1 ? bulge : 0.0);
  outline.setClosed(true);
  outline.setElevation(2.5);
}

TEST(PolylineAllocations, StraightSegmentsAreMeasuredWithoutPieces) {
  AcDbPolyline straight;
  square(straight, 0.0);
  AcDbExtents extents;
  // Each segment was made into a line entity first and measured.
  EXPECT_EQ(allocationsOf([&] { ASSERT_EQ(straight.getGeomExtents(extents), Acad::eOk); }), 0);
  EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(400, -800, 2.5), AcGeTol(0, 0)));
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(2000, 400, 2.5), AcGeTol(0, 0)));

  // An arc bulging out to the right still widens the box beyond its ends.
  AcDbPolyline bulging;
  square(bulging, 0.5);
  AcDbExtents withArc;
  EXPECT_GT(allocationsOf([&] { ASSERT_EQ(bulging.getGeomExtents(withArc), Acad::eOk); }), 0);
  EXPECT_NEAR(withArc.maxPoint().x, 2000 + 0.25 * 1200, 1e-9);
  EXPECT_NEAR(withArc.minPoint().y, -800, 1e-9);
}

// Reading a polyline takes room for its vertices at once (up to a bound,
// whatever the count says): the vertices of a record cost one allocation.
TEST(PolylineRead, ItsVerticesCostOneAllocation) {
  AcDbDatabase db(true, true);
  const auto allocationsToRead = [&](unsigned vertices) {
    AcDbPolyline pl;
    for (unsigned i = 0; i < vertices; ++i) pl.addVertexAt(i, AcGePoint2d(i, i * i * 0.5), i % 2 * 0.3);
    vlt::host::BinaryDwgFiler out(AcDb::kFileFiler, &db);
    EXPECT_EQ(pl.dwgOutFields(&out), Acad::eOk);
    vlt::host::BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, &db);
    AcDbPolyline back;
    const long made = allocationsOf([&] { EXPECT_EQ(back.dwgInFields(&in), Acad::eOk); });
    vlt::host::BinaryDwgFiler again(AcDb::kFileFiler, &db);
    EXPECT_EQ(back.dwgOutFields(&again), Acad::eOk);
    EXPECT_EQ(again.data(), out.data());
    return made;
  };
  const long one = allocationsToRead(1);
  // Grown vertex by vertex, five took three allocations more and 200 eight.
  EXPECT_EQ(allocationsToRead(5), one);
  EXPECT_EQ(allocationsToRead(200), one);
}

// Room taken ahead: the vertices added one by one up to the count move
// no more (256 at the most ahead, whatever is asked), and what the
// polyline holds stays.
TEST(PolylineAllocations, VerticesAddedIntoRoomTakenAheadCostNoMore) {
  const auto allocationsToAdd = [](unsigned ahead, unsigned vertices) {
    AcDbPolyline pl;
    return allocationsOf([&] {
      pl.reserveVertices(ahead);
      for (unsigned i = 0; i < vertices; ++i) EXPECT_EQ(pl.addVertexAt(i, AcGePoint2d(i, 2.0 * i)), Acad::eOk);
    });
  };
  // Grown vertex by vertex, 20 vertices took six allocations.
  EXPECT_EQ(allocationsToAdd(20, 20), 1);
  EXPECT_EQ(allocationsToAdd(256, 256), 1);
  EXPECT_EQ(allocationsToAdd(0xFFFFFFFFu, 256), 1);
  EXPECT_GT(allocationsToAdd(0xFFFFFFFFu, 257), 1);
  AcDbPolyline held;
  held.addVertexAt(0, AcGePoint2d(1, 2), 0.5);
  held.reserveVertices(8);
  AcGePoint2d p;
  double bulge = 0.0;
  ASSERT_EQ(held.numVerts(), 1u);
  held.getPointAt(0, p);
  held.getBulgeAt(0, bulge);
  EXPECT_TRUE(p == AcGePoint2d(1, 2));
  EXPECT_EQ(bulge, 0.5);
}

// The room a draw works its points in is the thread's, taken empty and
// given back: the next draw takes it without allocating, a draw inside a
// draw works in a room of its own (the outer one's points stay), room
// grown past the bound is let go, and another thread has its own.
TEST(DrawPoints, TheRoomIsTheThreadsTakenEmptyAndGivenBack) {
  using vlt::db::DrawPoints;
  const AcGePoint3d at(1, 2, 3);
  { DrawPoints warm; warm.points().assign(100, at); }
  EXPECT_EQ(allocationsOf([&] {
              DrawPoints room;
              EXPECT_TRUE(room.points().empty());
              room.points().assign(100, at);
            }),
            0);
  {
    DrawPoints outer;
    outer.points().assign(10, at);
    {
      DrawPoints inner;
      EXPECT_TRUE(inner.points().empty());
      inner.points().assign(20, AcGePoint3d(4, 5, 6));
      EXPECT_NE(inner.points().data(), outer.points().data());
    }
    EXPECT_EQ(outer.points(), std::vector<AcGePoint3d>(10, at));
  }
  { DrawPoints big; big.points().assign(DrawPoints::kKept + 1, at); }
  EXPECT_EQ(allocationsOf([&] {
              DrawPoints room;
              EXPECT_TRUE(room.points().empty());
              EXPECT_EQ(room.points().capacity(), 0u);
            }),
            0);
  const AcGePoint3d* mine = nullptr;
  { DrawPoints room; room.points().assign(8, at); mine = room.points().data(); }
  std::thread([mine, at] {
    DrawPoints room;
    EXPECT_EQ(room.points().capacity(), 0u);
    room.points().assign(8, at);
    EXPECT_NE(room.points().data(), mine);
  }).join();
  DrawPoints again;
  EXPECT_GE(again.points().capacity(), 8u);
  EXPECT_EQ(again.points().data(), mine);
}

}  // namespace
