// Offsets, splits and parallel projections of the light-weight polyline.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "db/dbpl.h"
#include "db/dbextents.h"

namespace {

// A bulge is the tangent of a quarter of the angle turned by the segment that starts at this
// vertex: 0 is straight, 1 a counter-clockwise half circle, -1 a clockwise one.
struct Vertex {
  double x, y, bulge;
};

std::unique_ptr<AcDbPolyline> polyline(const std::vector<Vertex>& vertices, bool closed) {
  auto pl = std::make_unique<AcDbPolyline>();
  for (const Vertex& v : vertices) pl->addVertexAt(pl->numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
  pl->setClosed(closed);
  return pl;
}

// Takes ownership of the raw pointers that come back: the first curve is returned if it is a
// polyline, the others are deleted. The checks are EXPECT because ASSERT needs a function
// returning void, so the caller has to test the result for null.
std::unique_ptr<AcDbPolyline> offsetOf(const AcDbPolyline& pl, double distance) {
  AcDbVoidPtrArray curves;
  EXPECT_EQ(pl.getOffsetCurves(distance, curves), Acad::eOk);
  EXPECT_EQ(curves.length(), 1);
  std::unique_ptr<AcDbPolyline> out;
  for (int i = 0; i < curves.length(); ++i) {
    auto* curve = static_cast<AcDbEntity*>(curves[i]);
    if (i == 0 && AcDbPolyline::cast(curve) != nullptr) {
      out.reset(AcDbPolyline::cast(curve));
    } else {
      delete curve;
    }
  }
  return out;
}

// Measures along x only: a square 10 wide moved out by 1 gives 12, while a horizontal line moved
// sideways keeps its 10.
double width(const AcDbEntity& e) {
  AcDbExtents ext;
  EXPECT_EQ(e.getGeomExtents(ext), Acad::eOk);
  return ext.maxPoint().x - ext.minPoint().x;
}

// The middle of every segment of the offset lies at the distance from the
// original (convex outlines: the corners only are mitred).
void expectSegmentMiddlesAt(const AcDbPolyline& offset, const AcDbPolyline& original, double distance) {
  double end = 0.0;
  // A failed ASSERT leaves this helper only; the calling test goes on with its next case.
  ASSERT_EQ(offset.getEndParam(end), Acad::eOk);
  // Whole parameters are vertices, so 0.5, 1.5 and so on are segment middles. A closed square ends
  // at parameter 4 and is probed up to 3.5.
  for (double t = 0.5; t < end; t += 1.0) {
    AcGePoint3d p, q;
    ASSERT_EQ(offset.getPointAtParam(t, p), Acad::eOk);
    ASSERT_EQ(original.getClosestPointTo(p, q), Acad::eOk);
    // The sign of the distance picks the side, but a measured length has none, hence the absolute
    // value.
    EXPECT_NEAR(p.distanceTo(q), std::fabs(distance), 1e-9) << "segment starting at " << t - 0.5;
  }
}

TEST(PolylineOffset, MovesEverySegmentAndKeepsTheShape) {
  const double quarter = std::tan(M_PI / 8);  // a quarter turn
  struct Case {
    std::string name;
    std::vector<Vertex> vertices;
    bool closed;
    double distance;
    // Worked out by hand: two half circles of radius 5 grow to radius 6, so 12; the stadium
    // reaches from x = -5 to 15, so 20 + 2 = 22; the rounded square loses 0.5 on both sides, so 9.
    double wantWidth;
    // Same as the source's count: mitred corners add no vertex, and the rounded corners of radius
    // 1 shrink to 0.5 without vanishing.
    unsigned wantVertices;
  } cases[] = {
      // Counter-clockwise outlines grow with a positive distance, clockwise ones shrink.
      {"square ccw out", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true, 1.0, 12.0, 4},
      {"square ccw in", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true, -1.0, 8.0, 4},
      {"square cw", {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, true, 1.0, 8.0, 4},
      {"circle of two arcs", {{0, 0, 1}, {10, 0, 1}}, true, 1.0, 12.0, 2},
      {"clockwise circle", {{0, 0, -1}, {10, 0, -1}}, true, 1.0, 8.0, 2},
      {"stadium", {{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {0, 10, 1}}, true, 1.0, 22.0, 4},
      {"rounded corners", {{1, 0, 0}, {9, 0, quarter}, {10, 1, 0}, {10, 9, quarter}, {9, 10, 0},
                           {1, 10, quarter}, {0, 9, 0}, {0, 1, quarter}}, true, -0.5, 9.0, 8},
      {"open line", {{0, 0, 0}, {10, 0, 0}}, false, 2.0, 10.0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto pl = polyline(c.vertices, c.closed);
    auto off = offsetOf(*pl, c.distance);
    // The checks below dereference the result, so a null ends the whole test here, later cases
    // included.
    ASSERT_NE(off, nullptr);
    EXPECT_NEAR(width(*off), c.wantWidth, 1e-9);
    EXPECT_EQ(off->numVerts(), c.wantVertices);
    EXPECT_EQ(off->isClosed(), c.closed);
    expectSegmentMiddlesAt(*off, *pl, c.distance);
  }
}

// An arc that meets its straight neighbour at an angle: the two moved
// pieces are joined where the line meets the grown circle.
TEST(PolylineOffset, JoinsALineAndAnArcWhereTheyMeet) {
  const double quarter = std::tan(M_PI / 8);
  // The quarter turn from (10, 0) to (10, 10) has its centre at (5, 5) and radius sqrt(50). The
  // last vertex starts no segment, as the polyline is open.
  auto pl = polyline({{0, 0, 0}, {10, 0, quarter}, {10, 10, 0}}, false);
  auto off = offsetOf(*pl, 1.0);
  ASSERT_NE(off, nullptr);
  ASSERT_EQ(off->numVerts(), 3u);
  const AcGePoint2d centre(5, 5);
  // A positive distance lies to the right of the direction of travel: below the line and outside
  // this counter-clockwise arc, whose radius therefore grows by 1.
  const double radius = std::sqrt(50.0) + 1.0;
  AcGePoint2d corner, last;
  off->getPointAt(1, corner);
  off->getPointAt(2, last);
  // The line moves to y = -1 and meets the circle of radius 8.071 at x = 5 + sqrt(8.071^2 - 6^2),
  // about 10.398. The arc's own start moved outwards would be (10.707, -0.707), which is off that
  // line.
  EXPECT_NEAR(corner.y, -1.0, 1e-9);
  EXPECT_NEAR(corner.distanceTo(centre), radius, 1e-9);
  EXPECT_NEAR(last.distanceTo(centre), radius, 1e-9);
  double bulge = 0.0;
  off->getBulgeAt(1, bulge);
  // The arc grows back to the corner, beyond its quarter turn.
  const double sweep = std::atan2(last.y - 5, last.x - 5) - std::atan2(corner.y - 5, corner.x - 5);
  // Seen from the centre the corner is at about -48 degrees; with the end at 45 the sweep is about
  // 93. Neither angle is near the jump of atan2 at 180 degrees, so their plain difference is the
  // sweep.
  EXPECT_GT(sweep, M_PI / 2);
  EXPECT_NEAR(bulge, std::tan(sweep / 4), 1e-12);
}

TEST(PolylineOffset, LeavesOutZeroLengthSegmentsAndRefusesNothingToOffset) {
  // The fifth vertex repeats the first, so on this closed outline the closing segment has no
  // length; without it the plain square's result is expected.
  auto repeated = polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, true);
  auto off = offsetOf(*repeated, 1.0);
  ASSERT_NE(off, nullptr);
  EXPECT_EQ(off->numVerts(), 4u);
  EXPECT_NEAR(width(*off), 12.0, 1e-9);

  // Shared by both refused calls, so the final length check shows that neither appended a curve.
  AcDbVoidPtrArray curves;
  EXPECT_EQ(polyline({{3, 3, 0}, {3, 3, 0}}, false)->getOffsetCurves(1.0, curves), Acad::eDegenerateGeometry);
  EXPECT_EQ(polyline({{3, 3, 0}}, false)->getOffsetCurves(1.0, curves), Acad::eDegenerateGeometry);
  EXPECT_EQ(curves.length(), 0);
}

// A closed polyline has as many pieces as cuts, the last over its start;
// an open one a piece more.
TEST(PolylineSplit, AClosedPolylineHasAsManyPiecesAsCuts) {
  struct Case {
    std::string name;
    bool closed;
    // Curve parameters in ascending order. 2.5 is the middle of the half circle about (5, 10),
    // which is its top at (5, 15).
    std::vector<double> cuts;
    // With cuts at 1.0 and 2.5 the closed outline's second piece runs from 2.5 past vertex 0 on to
    // 1.0. A single cut gives the whole outline, starting and ending at (10, 0).
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> pieces;  // start, end
  } cases[] = {
      {"closed, two cuts", true, {1.0, 2.5}, {{{10, 0, 0}, {5, 15, 0}}, {{5, 15, 0}, {10, 0, 0}}}},
      {"closed, a cut at the start", true, {0.0, 2.0}, {{{0, 0, 0}, {10, 10, 0}}, {{10, 10, 0}, {0, 0, 0}}}},
      {"closed, one cut", true, {1.0}, {{{10, 0, 0}, {10, 0, 0}}}},
      {"open, two cuts", false, {1.0, 2.5}, {{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {5, 15, 0}}, {{5, 15, 0}, {0, 10, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The square with a half circle on top of the entities' tests.
    auto pl = polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 1}, {0, 10, 0}}, c.closed);
    AcGeDoubleArray params;
    for (double t : c.cuts) params.append(t);
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(pl->getSplitCurves(params, pieces), Acad::eOk);
    ASSERT_EQ(pieces.length(), static_cast<int>(c.pieces.size()));
    // End points alone would not show a piece that runs the wrong way round; the lengths must also
    // add up to the source's, 30 + 5 pi when closed and 20 + 5 pi when open.
    double total = 0.0;
    for (int i = 0; i < pieces.length(); ++i) {
      // The pieces belong to the caller; each is freed at the end of its round.
      std::unique_ptr<AcDbPolyline> piece(static_cast<AcDbPolyline*>(pieces[i]));
      AcGePoint3d s, e;
      piece->getStartPoint(s);
      piece->getEndPoint(e);
      EXPECT_LT(s.distanceTo(c.pieces[i].first), 1e-9) << "piece " << i;
      EXPECT_LT(e.distanceTo(c.pieces[i].second), 1e-9) << "piece " << i;
      double end = 0.0, length = 0.0;
      piece->getEndParam(end);
      piece->getDistAtParam(end, length);
      total += length;
    }
    double end = 0.0, length = 0.0;
    pl->getEndParam(end);
    pl->getDistAtParam(end, length);
    EXPECT_NEAR(total, length, 1e-9);
  }
}

TEST(PolylineProjection, ProjectsOntoPlanesAlongTheDirection) {
  auto square = polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
  // Off the xy plane, so that a projection really has to move the points.
  square->setElevation(5.0);
  auto rounded = polyline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {0, 10, 1}}, true);
  rounded->setElevation(5.0);
  struct Case {
    std::string name;
    // Borrowed from the two polylines above, which outlive the table.
    const AcDbPolyline* source;
    AcGePlane plane;
    AcGeVector3d direction;  // zero: orthogonal
    // A half circle on an inclined plane would become part of an ellipse, which a bulge cannot
    // express, so it is not applicable. A direction lying in the plane never reaches it, so it is
    // invalid input.
    Acad::ErrorStatus want;
    // In world coordinates. Along (1, 0, 1) the drop from z = 5 to 0 also moves x by -5, so (10,
    // 0) lands on (5, 0). On the upright plane y = 2 vertices coincide in pairs, yet four are
    // still expected.
    std::vector<AcGePoint3d> points;
    // Bulge of the segment from vertex 1, the stadium's first half circle. It stays 1.0 even
    // though the target plane's normal points down.
    double bulge1;
  } cases[] = {
      {"orthogonal onto the xy plane", square.get(), AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis), {},
       Acad::eOk, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 0.0},
      {"along a slanted direction", square.get(), AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis),
       AcGeVector3d(1, 0, 1), Acad::eOk, {{-5, 0, 0}, {5, 0, 0}, {5, 10, 0}, {-5, 10, 0}}, 0.0},
      {"onto an upright plane", square.get(), AcGePlane(AcGePoint3d(0, 2, 0), AcGeVector3d::kYAxis), {},
       Acad::eOk, {{0, 2, 5}, {10, 2, 5}, {10, 2, 5}, {0, 2, 5}}, 0.0},
      {"arcs onto a parallel plane", rounded.get(), AcGePlane(AcGePoint3d(0, 0, -1), -AcGeVector3d::kZAxis),
       {}, Acad::eOk, {{0, 0, -1}, {10, 0, -1}, {10, 10, -1}, {0, 10, -1}}, 1.0},
      {"arcs onto an inclined plane", rounded.get(), AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 1)), {},
       Acad::eNotApplicable, {}, 0.0},
      {"a direction in the plane", square.get(), AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis),
       AcGeVector3d::kXAxis, Acad::eInvalidInput, {}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbCurve* out = nullptr;
    const Acad::ErrorStatus es = c.direction.isZeroLength() ? c.source->getOrthoProjectedCurve(c.plane, out)
                                                            : c.source->getProjectedCurve(c.plane, c.direction, out);
    // Takes ownership before the first ASSERT, so the curve is freed on an early exit too.
    std::unique_ptr<AcDbCurve> owned(out);
    ASSERT_EQ(es, c.want);
    if (es != Acad::eOk) {
      EXPECT_EQ(out, nullptr);
      continue;
    }
    auto* pl = AcDbPolyline::cast(out);
    ASSERT_NE(pl, nullptr);
    // Guards the loop below, which indexes the expected points by vertex number.
    ASSERT_EQ(pl->numVerts(), c.points.size());
    EXPECT_TRUE(pl->isClosed());
    for (unsigned i = 0; i < pl->numVerts(); ++i) {
      AcGePoint3d p;
      pl->getPointAt(i, p);
      EXPECT_LT(p.distanceTo(c.points[i]), 1e-9) << "vertex " << i;
    }
    double bulge = 0.0;
    pl->getBulgeAt(1, bulge);
    EXPECT_DOUBLE_EQ(bulge, c.bulge1);
  }
}

}  // namespace
