// The front and back views of a bar's polyline: vertex and segment
// mapping, the last segment, adding beyond either end, moving vertices
// (an arc keeping its circle), the 3D forms through the polyline's plane,
// and indices outside the polyline.
#include "db/dbpl.h"
#include "ge/matrix3d.h"
#include "vlt_assert/recorder.h"
#include "vltrebar/polyaccess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace polyaccess_test {

namespace {

// Checks that a polyline can be read and edited from either end through the same interface. A
// front view uses the stored order, while a back view counts from the last vertex and turns the
// sign of each bulge, because an arc run the other way bends to the other side. Accessors only
// read; changers also write to the polyline they were given, so the tests edit through a view and
// then compare the stored vertices. The three-dimensional forms go through the polyline's plane,
// which a view keeps and must renew when the normal changes.
constexpr double kPi = 3.141592653589793;

// A vertex as it is stored: the bulge is that of the segment leaving it towards the next vertex.
// On the last vertex of an open polyline it shapes nothing.
struct Vertex {
  AcGePoint2d point;
  double bulge;
};

// P0..P3 with bulges 0.1, 0.2, 0.3 and 0.
void fill(AcDbPolyline& poly) {
  // Each segment has a bulge of its own, so one read from the neighbouring vertex shows up as a
  // wrong number.
  const Vertex vertices[] = {{{0, 0}, 0.1}, {{1, 0}, 0.2}, {{1, 1}, 0.3}, {{2, 1}, 0.0}};
  unsigned i = 0;
  for (const Vertex& v : vertices) poly.addVertexAt(i++, v.point, v.bulge);
}

// Reads in stored order and not through a view, so that a mistake in the mapping of the views
// cannot hide itself.
std::vector<Vertex> vertices(const AcDbPolyline& poly) {
  std::vector<Vertex> out;
  for (unsigned i = 0; i < poly.numVerts(); ++i) {
    Vertex v{};
    poly.getPointAt(i, v.point);
    poly.getBulgeAt(i, v.bulge);
    out.push_back(v);
  }
  return out;
}

void expectVertices(const AcDbPolyline& poly, const std::vector<Vertex>& expected) {
  const std::vector<Vertex> actual = vertices(poly);
  // A wrong count leaves only this helper, before the loop can index past the shorter list; the
  // calling test goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_TRUE(actual[i].point.isEqualTo(expected[i].point)) << i;
    EXPECT_DOUBLE_EQ(actual[i].bulge, expected[i].bulge) << i;
  }
}

TEST(PolyViews, VerticesAndSegmentsMapFromEitherEnd) {
  AcDbPolyline poly;
  fill(poly);
  const VLT_CPolyAccessorFrontAcad front(poly);
  const VLT_CPolyAccessorBackAcad back(poly);
  // A changer is a view as well, and it goes into the table through the same base class to show
  // that it reads as the accessor does.
  const VLT_CPolyChangerBackAcad backChanger(poly);
  EXPECT_EQ(front.count(), 4u);
  EXPECT_EQ(back.count(), 4u);
  struct Case {
    const VLT_CPolyAccessor* view;
    unsigned index;
    AcGePoint2d vertex;
    AcGePoint2d start;
    AcGePoint2d end;
    double bulge;
  };
  // For n vertices the back view maps vertex i to n - 1 - i. Its segment 0 runs from stored vertex
  // 3 to stored vertex 2, and the bulge is the one stored at vertex 2, the lower of the two: 0.3
  // becomes -0.3.
  const Case cases[] = {
      {&front, 0, {0, 0}, {0, 0}, {1, 0}, 0.1},  {&front, 2, {1, 1}, {1, 1}, {2, 1}, 0.3},
      {&back, 0, {2, 1}, {2, 1}, {1, 1}, -0.3},  {&back, 2, {1, 0}, {1, 0}, {0, 0}, -0.1},
      {&backChanger, 0, {2, 1}, {2, 1}, {1, 1}, -0.3},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.view->vertex(c.index).isEqualTo(c.vertex)) << c.index;
    AcGePoint2d start;
    AcGePoint2d end;
    double bulge = 0.0;
    c.view->segment(c.index, start, end, bulge);
    EXPECT_TRUE(start.isEqualTo(c.start)) << c.index;
    EXPECT_TRUE(end.isEqualTo(c.end)) << c.index;
    EXPECT_DOUBLE_EQ(bulge, c.bulge) << c.index;
  }
  EXPECT_TRUE(back.vertex(3).isEqualTo(AcGePoint2d(0, 0)));

  // The last segment: between the last two view vertices.
  AcGePoint2d start;
  AcGePoint2d end;
  double bulge = 0.0;
  // For four vertices this is view segment 2, which from the back is the first stored segment run
  // backwards.
  back.lastSegment(start, end, bulge);
  EXPECT_TRUE(start.isEqualTo(AcGePoint2d(1, 0)));
  EXPECT_TRUE(end.isEqualTo(AcGePoint2d(0, 0)));
  EXPECT_DOUBLE_EQ(bulge, -0.1);
  AcDbPolyline single;
  single.addVertexAt(0, AcGePoint2d(3, 3));
  // The points and the bulge start with values other than zero, so the zeros expected below prove
  // that a polyline without a segment still writes its outputs.
  AcGePoint3d s3(1, 1, 1);
  AcGePoint3d e3(1, 1, 1);
  bulge = 7.0;
  VLT_CPolyAccessorFrontAcad(single).lastSegment(s3, e3, bulge);
  EXPECT_EQ(s3, AcGePoint3d::kOrigin);
  EXPECT_EQ(e3, AcGePoint3d::kOrigin);
  EXPECT_EQ(bulge, 0.0);
}

TEST(PolyViews, AddingBeyondEitherEndOfTheView) {
  const AcGePoint2d p(9, 9);
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; the point to
    // add is handed in as an argument.
    void (*edit)(AcDbPolyline&, const AcGePoint2d&);
    std::vector<Vertex> expected;
  };
  // A new segment's bulge lands on whichever of its two vertices is stored first. The front's
  // addSegment puts 0.5 on the old last vertex (2, 1). The back's puts -0.5 on the new vertex (9,
  // 9), which is now stored first and runs against the view. The addSegmentFront pair is the
  // mirror image. Moving a point leaves its bulge alone.
  const Case cases[] = {
      {"front addSegment", [](AcDbPolyline& poly, const AcGePoint2d& q) { VLT_CPolyChangerFrontAcad(poly).addSegment(q, 0.5); },
       {{{0, 0}, 0.1}, {{1, 0}, 0.2}, {{1, 1}, 0.3}, {{2, 1}, 0.5}, {{9, 9}, 0.0}}},
      {"back addSegment", [](AcDbPolyline& poly, const AcGePoint2d& q) { VLT_CPolyChangerBackAcad(poly).addSegment(q, 0.5); },
       {{{9, 9}, -0.5}, {{0, 0}, 0.1}, {{1, 0}, 0.2}, {{1, 1}, 0.3}, {{2, 1}, 0.0}}},
      {"front addSegmentFront",
       [](AcDbPolyline& poly, const AcGePoint2d& q) { VLT_CPolyChangerFrontAcad(poly).addSegmentFront(q, 0.5); },
       {{{9, 9}, 0.5}, {{0, 0}, 0.1}, {{1, 0}, 0.2}, {{1, 1}, 0.3}, {{2, 1}, 0.0}}},
      {"back addSegmentFront",
       [](AcDbPolyline& poly, const AcGePoint2d& q) { VLT_CPolyChangerBackAcad(poly).addSegmentFront(q, 0.5); },
       {{{0, 0}, 0.1}, {{1, 0}, 0.2}, {{1, 1}, 0.3}, {{2, 1}, -0.5}, {{9, 9}, 0.0}}},
      {"front addPoint", [](AcDbPolyline& poly, const AcGePoint2d& q) { VLT_CPolyChangerFrontAcad(poly).addPoint(q); },
       {{{0, 0}, 0.1}, {{1, 0}, 0.2}, {{1, 1}, 0.3}, {{2, 1}, 0.0}, {{9, 9}, 0.0}}},
      {"back addPoint", [](AcDbPolyline& poly, const AcGePoint2d& q) { VLT_CPolyChangerBackAcad(poly).addPoint(q); },
       {{{9, 9}, 0.0}, {{0, 0}, 0.1}, {{1, 0}, 0.2}, {{1, 1}, 0.3}, {{2, 1}, 0.0}}},
      {"front addPointFront",
       [](AcDbPolyline& poly, const AcGePoint2d& q) { VLT_CPolyChangerFrontAcad(poly).addPointFront(q); },
       {{{9, 9}, 0.0}, {{0, 0}, 0.1}, {{1, 0}, 0.2}, {{1, 1}, 0.3}, {{2, 1}, 0.0}}},
      {"back addPointFront", [](AcDbPolyline& poly, const AcGePoint2d& q) { VLT_CPolyChangerBackAcad(poly).addPointFront(q); },
       {{{0, 0}, 0.1}, {{1, 0}, 0.2}, {{1, 1}, 0.3}, {{2, 1}, 0.0}, {{9, 9}, 0.0}}},
      {"front changePoint", [](AcDbPolyline& poly, const AcGePoint2d& q) { VLT_CPolyChangerFrontAcad(poly).changePoint(1, q); },
       {{{0, 0}, 0.1}, {{9, 9}, 0.2}, {{1, 1}, 0.3}, {{2, 1}, 0.0}}},
      {"back changePoint", [](AcDbPolyline& poly, const AcGePoint2d& q) { VLT_CPolyChangerBackAcad(poly).changePoint(1, q); },
       {{{0, 0}, 0.1}, {{1, 0}, 0.2}, {{9, 9}, 0.3}, {{2, 1}, 0.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a newly filled polyline, so no edit sees the result of another.
    AcDbPolyline poly;
    fill(poly);
    c.edit(poly, p);
    expectVertices(poly, c.expected);
  }
  // On an empty polyline only the point is added.
  AcDbPolyline empty;
  // There is no earlier vertex to start a segment from, so the bulge of 0.5 is dropped and not
  // kept for a later point.
  VLT_CPolyChangerFrontAcad(empty).addSegment(p, 0.5);
  expectVertices(empty, {{{9, 9}, 0.0}});
  AcDbPolyline emptyBack;
  VLT_CPolyChangerBackAcad(emptyBack).addSegmentFront(p, 0.5);
  expectVertices(emptyBack, {{{9, 9}, 0.0}});
}

TEST(PolyViews, MovingTheStartOfASegmentKeepsItsArc) {
  // A quarter arc from (1, 0) to (0, 1) about the origin, counter-clockwise.
  const double quarter = std::tan(kPi / 8.0);
  // The point halfway along the arc, at 45 degrees on the unit circle, so it is a valid new start
  // on the same circle.
  const AcGePoint2d middle(std::cos(kPi / 4.0), std::sin(kPi / 4.0));
  {
    AcDbPolyline poly;
    poly.addVertexAt(0, AcGePoint2d(1, 0), quarter);
    poly.addVertexAt(1, AcGePoint2d(0, 1));
    // The start moves along the circle and half the sweep is left, 45 degrees. The bulge has to
    // shrink from tan(pi / 8), about 0.414, to tan(pi / 16), about 0.199; left as it was, it would
    // describe a tighter arc.
    VLT_CPolyChangerFrontAcad(poly).changeStartPtSeg(0, middle);
    expectVertices(poly, {{middle, std::tan(kPi / 16.0)}, {{0, 1}, 0.0}});
  }
  {
    // The same arc seen from its end: view segment 0 runs from (0, 1).
    AcDbPolyline poly;
    poly.addVertexAt(0, AcGePoint2d(1, 0), quarter);
    poly.addVertexAt(1, AcGePoint2d(0, 1));
    VLT_CPolyChangerBackAcad(poly).changeStartPtSeg(0, middle);
    // The moved point is the stored end, but the new bulge goes on stored vertex 0. It stays
    // positive, since the stored direction is still counter-clockwise; only the view sees it
    // negated.
    expectVertices(poly, {{{1, 0}, std::tan(kPi / 16.0)}, {middle, 0.0}});
  }
  {
    AcDbPolyline poly;
    poly.addVertexAt(0, AcGePoint2d(0, 0));
    poly.addVertexAt(1, AcGePoint2d(4, 0));
    VLT_CPolyChangerFrontAcad(poly).changeStartPtSeg(0, AcGePoint2d(1, 0));
    // A straight segment has no circle to keep, and its bulge must come out as a plain zero.
    expectVertices(poly, {{{1, 0}, 0.0}, {{4, 0}, 0.0}});
  }
}

TEST(PolyViews, ThreeDimensionalFormsWorkInThePolylinesPlane) {
  AcDbPolyline poly;
  // With the normal turned over, the plane's x axis points the other way from the world's under
  // the usual arbitrary axis rule, so (1, 2) becomes (-1, 2, 0). A view that ignored the plane
  // would fail here.
  poly.setNormal(AcGeVector3d(0, 0, -1));
  poly.addVertexAt(0, AcGePoint2d(1, 2));
  poly.addVertexAt(1, AcGePoint2d(3, 2));
  const VLT_CPolyAccessorFrontAcad front(poly);
  AcGeMatrix3d ecs;
  poly.getEcs(ecs);
  EXPECT_TRUE(front.convertTo3d(AcGePoint2d(1, 2)).isEqualTo(AcGePoint3d(1, 2, 0).transformBy(ecs)));
  // Vectors go through the same matrix as points, but a translation would not apply to them.
  EXPECT_TRUE(front.convertTo3d(AcGeVector2d(1, 0)).isEqualTo(AcGeVector3d(1, 0, 0).transformBy(ecs)));
  AcGePoint3d start;
  AcGePoint3d end;
  double bulge = 1.0;
  VLT_CPolyAccessorBackAcad(poly).segment(0, start, end, bulge);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(3, 2, 0).transformBy(ecs)));
  EXPECT_TRUE(end.isEqualTo(AcGePoint3d(1, 2, 0).transformBy(ecs)));
  EXPECT_EQ(bulge, 0.0);

  // A point off the plane is taken along the normal.
  const AcGePoint3d above = AcGePoint3d(5, 6, 0).transformBy(ecs) + AcGeVector3d(0, 0, 7);
  // The point lies 7 off the plane. It is brought into the plane's coordinates first and its z is
  // then left out, so the stored point is (5, 6).
  VLT_CPolyChangerFrontAcad(poly).addPoint(above);
  AcGePoint2d added;
  ASSERT_EQ(poly.getPointAt(2, added), Acad::eOk);
  EXPECT_TRUE(added.isEqualTo(AcGePoint2d(5, 6)));
  EXPECT_TRUE(VLT_CPolyChangerFrontAcad(poly).convertTo3d(added).isEqualTo(AcGePoint3d(5, 6, 0).transformBy(ecs)))
      << "the elevation is not added";
}

// A view keeps its polyline's plane between asks: every way the polyline's
// normal changes under one view gives the forms a fresh view gives, to the
// bit, both ways (into the plane and out of it).
TEST(PolyViews, TheKeptPlaneFollowsEveryChangeOfTheNormal) {
  AcDbPolyline poly;
  poly.addVertexAt(0, AcGePoint2d(1, 2));
  poly.addVertexAt(1, AcGePoint2d(3, 2));
  // These two views live through the whole loop, and so are the ones that could answer from an
  // outdated plane.
  VLT_CPolyChangerFrontAcad changer(poly);
  const VLT_CPolyAccessorBackAcad accessor(poly);
  const AcGeVector3d tilted = AcGeVector3d(1, 2, 3).normal();
  // The y component is the smallest number above zero. A comparison of normals within a tolerance
  // would take this for the z axis and keep the old plane.
  const AcGeVector3d ulp(0.0, std::nextafter(0.0, 1.0), 1.0);
  const struct {
    const char* way;
    AcGeVector3d normal;
  } ways[] = {
      {"nothing", AcGeVector3d::kZAxis},  {"turned over", -AcGeVector3d::kZAxis},
      {"back", AcGeVector3d::kZAxis},     {"tilted", tilted},
      {"tilted further", tilted.crossProduct(AcGeVector3d::kXAxis).normal()},
      {"the smallest step", ulp},         {"along x", AcGeVector3d::kXAxis},
  };
  // The negative zero is on purpose: it equals 0.0 under == but not bit by bit, so a shortcut that
  // skips the matrix would be noticed.
  const AcGePoint2d p(-0.0, 7.25);
  const AcGeVector2d v(0.5, -3.0);
  const AcGePoint3d off(4.0, -5.5, 6.0);
  // Compares the bytes, which is stricter than isEqualTo with its tolerance; a kept plane must
  // give exactly what a new one gives.
  const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    // Asked before the change, so that each view holds the plane before.
    changer.convertTo3d(p);
    // Adding a point makes the changer use the way into the plane before the normal changes, so an
    // outdated inverse would show as well as an outdated matrix. The vertex stays, and the
    // polyline grows with each pass.
    changer.addPoint(off);
    accessor.convertTo3d(v);
    poly.setNormal(w.normal);
    const VLT_CPolyChangerFrontAcad fresh(poly);
    EXPECT_TRUE(same(changer.convertTo3d(p), fresh.convertTo3d(p)));
    EXPECT_TRUE(same(changer.convertTo3d(v), fresh.convertTo3d(v)));
    EXPECT_TRUE(same(accessor.convertTo3d(p), VLT_CPolyAccessorBackAcad(poly).convertTo3d(p)));
    EXPECT_TRUE(same(accessor.convertTo3d(v), VLT_CPolyAccessorBackAcad(poly).convertTo3d(v)));
    AcGeMatrix3d ecs;
    poly.getEcs(ecs);
    // Ties the fresh view to the polyline's own matrix. Without this, a fresh and a kept view that
    // were wrong in the same way would still agree.
    EXPECT_TRUE(same(fresh.convertTo3d(p), AcGePoint3d(p.x, p.y, 0.0).transformBy(ecs)));
    // Into the plane: the point added through the kept inverse.
    VLT_CPolyChangerFrontAcad(poly).addPoint(off);
    changer.addPoint(off);
    AcGePoint2d byFresh;
    AcGePoint2d byKept;
    // The fresh view added its point first, so it is the last but one, and the point of the kept
    // view is the last. Counting from the end holds however many points earlier passes have left.
    ASSERT_EQ(poly.getPointAt(poly.numVerts() - 2, byFresh), Acad::eOk);
    ASSERT_EQ(poly.getPointAt(poly.numVerts() - 1, byKept), Acad::eOk);
    EXPECT_TRUE(same(byKept, byFresh));
    // Works out the expected point independently, with the inverse of the polyline's matrix and z
    // dropped.
    const AcGePoint3d local = AcGePoint3d(off).transformBy(ecs.inverse());
    EXPECT_TRUE(same(byFresh, AcGePoint2d(local.x, local.y)));
  }
}

TEST(PolyViews, IndicesOutsideThePolylineAreReported) {
  vlt::smartassert::testing::AssertRecorder asserts;
  AcDbPolyline poly;
  fill(poly);
  // Four vertices have the indices 0 to 3, so 4 is the first one outside. The change is reported
  // and nothing is written, which the comparison below confirms.
  VLT_CPolyChangerFrontAcad(poly).changePoint(4, AcGePoint2d(9, 9));
  EXPECT_EQ(asserts.count("index < m_poly.numVerts()"), 1u);
  expectVertices(poly, {{{0, 0}, 0.1}, {{1, 0}, 0.2}, {{1, 1}, 0.3}, {{2, 1}, 0.0}});
  // Forgets the reports so far, so that the calls below are not mixed up with the first one.
  asserts.clear();
  EXPECT_TRUE(VLT_CPolyAccessorBackAcad(poly).vertex(4).isEqualTo(AcGePoint2d(0, 0)));
  // Filled with values that no vertex has, so that any write to these points would be seen.
  AcGePoint2d start(7, 7);
  AcGePoint2d end(7, 7);
  double bulge = 0.0;
  VLT_CPolyAccessorFrontAcad(poly).segment(5, start, end, bulge);
  EXPECT_TRUE(start.isEqualTo(AcGePoint2d(7, 7))) << "unread values keep the caller's";
}

}  // namespace

}  // namespace polyaccess_test
