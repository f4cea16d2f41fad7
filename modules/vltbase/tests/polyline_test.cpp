// Polyline geometry (vertices from world points, copies, rectangles, corner
// angles, element parts) and the shape comparison of polylines.
#include "core/acarray.h"
#include "ge/matrix3d.h"
#include "ge/plane.h"
#include "vlt_assert/recorder.h"
#include "vltbase/elem.h"
#include "vltbase/polycompare.h"
#include "vltbase/polygeom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace {

using vlt::smartassert::testing::AssertRecorder;

struct Vertex {
  double x, y, bulge = 0.0;
};

void build(AcDbPolyline& pl, std::initializer_list<Vertex> vertices, bool closed = false) {
  pl.reset(Adesk::kFalse, 0);
  unsigned i = 0;
  for (const Vertex& v : vertices) pl.addVertexAt(i++, AcGePoint2d(v.x, v.y), v.bulge);
  pl.setClosed(closed);
}

void expectVertices(const AcDbPolyline& pl, std::initializer_list<Vertex> vertices, double eps = 1e-9) {
  ASSERT_EQ(pl.numVerts(), vertices.size());
  unsigned i = 0;
  for (const Vertex& v : vertices) {
    AcGePoint2d p;
    double bulge = 0;
    pl.getPointAt(i, p);
    pl.getBulgeAt(i, bulge);
    EXPECT_NEAR(p.x, v.x, eps) << "vertex " << i;
    EXPECT_NEAR(p.y, v.y, eps) << "vertex " << i;
    EXPECT_NEAR(bulge, v.bulge, eps) << "vertex " << i;
    ++i;
  }
}

TEST(PolyGeomTest, ArbitraryXAxis) {
  struct Case {
    AcGeVector3d normal, axis;
  };
  for (const Case& c : {Case{{0, 0, 1}, {1, 0, 0}}, Case{{0, 0, -1}, {-1, 0, 0}}, Case{{1, 0, 0}, {0, 1, 0}},
                        Case{{0.015625, 0, 1}, {0, 1, 0}}, Case{{0, 0, 5}, {1, 0, 0}}}) {
    AssertRecorder asserts;
    EXPECT_TRUE(vlt_GetArbitraryXAxis(c.normal).isEqualTo(c.axis)) << c.normal.x << " " << c.normal.z;
    EXPECT_TRUE(asserts.empty());
  }
  AssertRecorder asserts;
  EXPECT_TRUE(vlt_GetArbitraryXAxis(AcGeVector3d(0, 0, 0)).isEqualTo(AcGeVector3d(0, 0, 0)));
  EXPECT_EQ(asserts.count("gl_arbaxis ( asDblArray(xAxis), asDblArray(vecNormal))"), 1u);
}

TEST(PolyGeomTest, ElementParts) {
  ELEM line;
  const double s[3] = {1, 2, 0}, e[3] = {4, 6, 0};
  for (int i = 0; i < 3; ++i) line.el_start[i] = s[i];
  gl_line(&line.el_line, s, e);
  double out[3] = {};
  vlt_el_apt(&line, out);
  EXPECT_EQ(out[0], 1.0);
  vlt_el_ept(&line, out);
  EXPECT_EQ(out[1], 6.0);
  EXPECT_EQ(vlt_el_mpt(&line, out), 0);
  EXPECT_EQ(vlt_el_radius(&line), 0.0);  // the union holds line data
  EXPECT_EQ(vlt_el_bulge(&line), 0.0);
  EXPECT_EQ(vlt_el_winkel(&line), 0.0);

  ELEM arc;
  arc.el_type = kElemArc;
  arc.el_bulge = 1.0;
  const double p2[3] = {10, 0, 0}, n[3] = {0, 0, 1};
  gl_bul2cir(&arc.el_arc, arc.el_start, p2, 1.0, n);
  vlt_el_ept(&arc, out);
  EXPECT_EQ(out[0], 10.0);
  EXPECT_EQ(vlt_el_mpt(&arc, out), 1);
  EXPECT_NEAR(out[0], 5.0, 1e-12);
  EXPECT_NEAR(vlt_el_radius(&arc), 5.0, 1e-12);
  EXPECT_EQ(vlt_el_bulge(&arc), 1.0);
  EXPECT_NEAR(vlt_el_winkel(&arc), std::numbers::pi, 1e-12);

  AssertRecorder asserts;
  out[0] = 42;
  vlt_el_apt(nullptr, out);
  EXPECT_EQ(out[0], 42.0);
  EXPECT_EQ(vlt_el_mpt(nullptr, out), 0);
  EXPECT_EQ(vlt_el_radius(nullptr), 0.0);
  EXPECT_EQ(asserts.count("p_el"), 3u);
}

TEST(PolyGeomTest, AddVertexTakesElevationFromFirstPoint) {
  AcDbPolyline pl;
  AssertRecorder asserts;
  EXPECT_EQ(vltAddVertexAt(pl, 0, AcGePoint3d(3, 4, 7)), Acad::eOk);
  EXPECT_EQ(pl.elevation(), 7.0);
  EXPECT_EQ(vltAddVertexAt(pl, 1, AcGePoint3d(5, 4, 9)), Acad::eOk);
  EXPECT_EQ(pl.elevation(), 7.0);
  expectVertices(pl, {{3, 4}, {5, 4}});
  EXPECT_TRUE(asserts.empty());
  // Inserting in front and past the end.
  EXPECT_EQ(vltAddVertexAt(pl, 0, AcGePoint3d(0, 0, 7), 0.5), Acad::eOk);
  expectVertices(pl, {{0, 0, 0.5}, {3, 4}, {5, 4}});
  EXPECT_NE(vltAddVertexAt(pl, 9, AcGePoint3d(0, 0, 0)), Acad::eOk);
}

TEST(PolyGeomTest, AddVertexInTiltedPlane) {
  AcDbPolyline pl;
  const AcGeVector3d normal = AcGeVector3d(1, 0, 1).normal();
  pl.setNormal(normal);
  const AcGePoint3d a(1, 2, 3), b(4, -2, 0);
  vltAddVertexAt(pl, 0, a);
  // b lies in the plane through a.
  const AcGePoint3d inPlane = b - normal * ((b - a).dotProduct(normal));
  vltAddVertexAt(pl, 1, inPlane);
  AcGePoint3d p;
  pl.getPointAt(0, p);
  EXPECT_TRUE(p.isEqualTo(a, AcGeTol(1e-9, 1e-9)));
  pl.getPointAt(1, p);
  EXPECT_TRUE(p.isEqualTo(inPlane, AcGeTol(1e-9, 1e-9)));
}

// Vertices placed into polylines of different normals by turns, each
// normal changed by a last bit too: every vertex lies where the plane
// through the polyline's start with its normal puts it (the axes kept from
// one vertex to the next are those of the polyline's own normal).
TEST(PolyGeomTest, VerticesOfPolylinesOfOtherNormalsByTurns) {
  const AcGeVector3d tilted = AcGeVector3d(1, 0, 1).normal();
  const AcGeVector3d nearly(tilted.x, tilted.y, std::nextafter(tilted.z, 2.0));
  const AcGeVector3d normals[] = {AcGeVector3d::kZAxis, tilted, nearly, AcGeVector3d(0, -1, 0)};
  AcDbPolyline lines[4];
  for (int k = 0; k < 4; ++k) lines[k].setNormal(normals[k]);
  const AcGePoint3d start(1e5 + 0.1, -3.3, 7.7);
  for (unsigned i = 0; i < 5; ++i) {
    for (int k = 0; k < 4; ++k) {
      const AcGePoint3d at = start + AcGeVector3d(0.37 * i, 1.1 * i, -0.5 * i);
      ASSERT_EQ(vltAddVertexAt(lines[k], i, at), Acad::eOk);
      AcGePoint3d first = at;
      if (i > 0) {
        ASSERT_EQ(lines[k].getStartPoint(first), Acad::eOk);
      }
      const AcGePlane plane(first, normals[k]);
      const AcGePoint2d base = AcGePoint3d::kOrigin.convert2d(plane);
      const AcGePoint2d p = at.convert2d(plane);
      AcGePoint2d placed;
      ASSERT_EQ(lines[k].getPointAt(i, placed), Acad::eOk);
      EXPECT_EQ(placed.x, p.x - base.x) << k << " " << i;
      EXPECT_EQ(placed.y, p.y - base.y) << k << " " << i;
    }
  }
}

TEST(PolyGeomTest, SetPointProjectsOntoPlane) {
  AcDbPolyline pl;
  build(pl, {{0, 0, 0.25}, {10, 0}});
  pl.setElevation(2);
  EXPECT_EQ(vltSetPointAt(pl, 1, AcGePoint3d(6, 7, 50)), Acad::eOk);
  expectVertices(pl, {{0, 0, 0.25}, {6, 7}});
  EXPECT_EQ(pl.elevation(), 2.0);
  EXPECT_NE(vltSetPointAt(pl, 5, AcGePoint3d(6, 7, 50)), Acad::eOk);
}

TEST(PolyGeomTest, RectangleTest) {
  struct Case {
    std::initializer_list<Vertex> vertices;
    bool closed;
    int expected;
  };
  const Case cases[] = {
      {{{0, 0}, {4, 0}, {4, 2}, {0, 2}}, true, 1},
      {{{0, 0}, {0, 2}, {4, 2}, {4, 0}}, true, 1},
      {{{0, 0}, {4, 0}, {4, 2}, {0, 2}}, false, 0},
      {{{0, 0}, {4, 0, 0.3}, {4, 2}, {0, 2}}, true, 0},
      {{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 2}}, true, 0},
      {{{0, 0}, {2, 1}, {0, 2}, {-2, 1}}, true, 0},
      {{{0, 0}, {2, 1}, {0, 2}}, true, 0},
  };
  int i = 0;
  for (const Case& c : cases) {
    AcDbPolyline pl;
    build(pl, c.vertices, c.closed);
    EXPECT_EQ(vltIsItaRectangle(pl), c.expected) << "case " << i++;
  }
}

TEST(PolyGeomTest, CopyKeepsVerticesBulgesAndFrame) {
  AcDbPolyline open;
  build(open, {{0, 0, 0.5}, {10, 0}, {10, 5}});
  open.setElevation(3);
  open.setThickness(2);
  open.setPlinegen(Adesk::kTrue);
  AcDbPolyline copy;
  build(copy, {{99, 99}});
  EXPECT_EQ(vlt_copyPoly(open, copy), Acad::eOk);
  expectVertices(copy, {{0, 0, 0.5}, {10, 0}, {10, 5}});
  EXPECT_FALSE(copy.isClosed());
  EXPECT_EQ(copy.elevation(), 3.0);
  EXPECT_EQ(copy.thickness(), 2.0);
  EXPECT_TRUE(copy.isPlinegen());

  AcDbPolyline closed;
  build(closed, {{0, 0}, {10, 0}, {10, 5, -0.4}}, true);
  closed.setConstantWidth(0.5);
  vlt_copyPoly(closed, copy);
  expectVertices(copy, {{0, 0}, {10, 0}, {10, 5, -0.4}});
  EXPECT_TRUE(copy.isClosed());
  double width = 0;
  EXPECT_EQ(copy.getConstantWidth(width), Acad::eOk);
  EXPECT_EQ(width, 0.5);

  // Per-vertex widths are not copied.
  AcDbPolyline wide;
  build(wide, {{0, 0}, {1, 0}});
  wide.setWidthsAt(0, 1.0, 2.0);
  vlt_copyPoly(wide, copy);
  double sw = -1, ew = -1;
  copy.getWidthsAt(0, sw, ew);
  EXPECT_EQ(sw, 0.0);
  EXPECT_EQ(ew, 0.0);
}

TEST(PolyGeomTest, CopyKeepsRepeatedAndSingleVertices) {
  AcDbPolyline repeated;
  build(repeated, {{0, 0}, {5, 5}, {5, 5}, {9, 0}}, true);
  AcDbPolyline copy;
  vlt_copyPoly(repeated, copy);
  expectVertices(copy, {{0, 0}, {5, 5}, {5, 5}, {9, 0}});

  AcDbPolyline single;
  build(single, {{3, 4}}, true);
  vlt_copyPoly(single, copy);
  expectVertices(copy, {{3, 4}});

  AcDbPolyline empty;
  vlt_copyPoly(empty, copy);
  EXPECT_EQ(copy.numVerts(), 0u);
}

TEST(PolyGeomTest, KeepAnglesFollowsEdgeDirection) {
  AcDbPolyline unedited;
  build(unedited, {{0, 0}, {10, 0}, {10, 5}});
  AcDbPolyline edited;
  build(edited, {{0, 0}, {12, 0}, {10, 5}});
  vlt_keepPolyAngles(unedited, edited, 1, 0);
  expectVertices(edited, {{0, 0}, {12, 0}, {12, 5}});

  // Vertex 1 moved to (10, 10): the edge from vertex 0 turns by pi/4, and
  // vertex 2 follows the moved corner rigidly.
  build(edited, {{0, 0}, {10, 10}, {10, 5}});
  vlt_keepPolyAngles(unedited, edited, 1, 0);
  const double h = 5 * std::sqrt(0.5);
  expectVertices(edited, {{0, 0}, {10, 10}, {10 - h, 10 + h}});
}

TEST(PolyGeomTest, KeepAnglesMovesWholeFollowingSide) {
  AcDbPolyline unedited;
  build(unedited, {{0, 0}, {10, 0}, {10, 5}, {15, 5}});
  AcDbPolyline edited;
  build(edited, {{0, 0}, {10, 10}, {10, 5}, {15, 5}});
  vlt_keepPolyAngles(unedited, edited, 1, 0);
  const double h = 5 * std::sqrt(0.5);
  // Vertex 3 is moved by (0, 10) and turned by pi/4 about (10, 10).
  const double dx = 5, dy = 5;  // (15, 15) - (10, 10)
  const double c = std::sqrt(0.5);
  expectVertices(edited, {{0, 0}, {10, 10}, {10 - h, 10 + h}, {10 + c * dx - c * dy, 10 + c * dx + c * dy}});

  // With the flag set the preceding side follows instead.
  AcDbPolyline back;
  build(back, {{0, 0}, {10, 0}, {10, 7}, {15, 5}});
  AcDbPolyline backEdited;
  build(backEdited, {{0, 0}, {10, 0}, {10, 9}, {15, 5}});
  vlt_keepPolyAngles(back, backEdited, 2, 1);
  // The edge from vertex 3 to vertex 2 turns clockwise; vertices 1 and 0
  // move rigidly with vertex 2, so the corner angles at 2 and 1 stay.
  AcGePoint2d q[4], o[4];
  for (unsigned i = 0; i < 4; ++i) {
    backEdited.getPointAt(i, q[i]);
    back.getPointAt(i, o[i]);
  }
  EXPECT_NEAR(q[2].x, 10, 1e-12);
  EXPECT_NEAR(q[2].y, 9, 1e-12);
  EXPECT_NEAR(q[1].distanceTo(q[2]), 7.0, 1e-9);
  EXPECT_NEAR(q[0].distanceTo(q[1]), 10.0, 1e-9);
  auto corner = [](const AcGePoint2d& p, const AcGePoint2d& at, const AcGePoint2d& r) {
    const AcGeVector2d u = p - at, v = r - at;
    return std::atan2(u.crossProduct(v), u.dotProduct(v));
  };
  EXPECT_NEAR(corner(q[3], q[2], q[1]), corner(o[3], o[2], o[1]), 1e-9);
  EXPECT_NEAR(corner(q[2], q[1], q[0]), corner(o[2], o[1], o[0]), 1e-9);
  // The edge from the fixed neighbour keeps pointing at the moved vertex.
  EXPECT_NEAR(q[3].x, 15, 1e-12);
}

TEST(PolyGeomTest, KeepAnglesRightAngleOnlyShifts) {
  AcDbPolyline unedited;
  build(unedited, {{0, 0}, {10, 0}, {10, 5}, {12, 5}});
  // Vertex 1 moved to (0, 5): the corner there is a right angle.
  AcDbPolyline edited;
  build(edited, {{0, 0}, {0, 5}, {10, 5}, {12, 5}});
  vlt_keepPolyAngles(unedited, edited, 1, 0);
  expectVertices(edited, {{0, 0}, {0, 5}, {0, 10}, {2, 10}});
}

TEST(PolyGeomTest, KeepAnglesDoesNothingAtEnds) {
  AcDbPolyline unedited;
  build(unedited, {{0, 0}, {10, 0}, {10, 5}});
  for (int n : {0, 2, -1, 7}) {
    for (int flag : {0, 1}) {
      AcDbPolyline edited;
      build(edited, {{1, 1}, {10, 0}, {11, 6}});
      AssertRecorder asserts;
      vlt_keepPolyAngles(unedited, edited, n, flag);
      expectVertices(edited, {{1, 1}, {10, 0}, {11, 6}});
      EXPECT_TRUE(asserts.empty());
    }
  }
}

TEST(PolyCompareTest, ReversedCopy) {
  AcDbPolyline open;
  build(open, {{0, 0, 0.5}, {10, 0}, {10, 5}});
  AcDbPolyline reversed;
  EXPECT_EQ(vlt_copyPolyReversed(open, reversed), Acad::eOk);
  expectVertices(reversed, {{10, 5}, {10, 0, -0.5}, {0, 0}});

  AcDbPolyline closed;
  build(closed, {{0, 0, 0.2}, {10, 0}, {10, 5, 0.7}}, true);
  vlt_copyPolyReversed(closed, reversed);
  EXPECT_TRUE(reversed.isClosed());
  expectVertices(reversed, {{0, 0, -0.7}, {10, 5}, {10, 0, -0.2}});
}

// A polyline moved, turned in its plane and tilted into another plane.
void placeElsewhere(const AcDbPolyline& source, AcDbPolyline& out) {
  vlt_copyPoly(source, out);
  out.transformBy(AcGeMatrix3d::rotation(0.8, AcGeVector3d::kZAxis, AcGePoint3d(3, 1, 0)));
  out.transformBy(AcGeMatrix3d::rotation(1.1, AcGeVector3d(1, 2, 0.5), AcGePoint3d(-2, 4, 1)));
  out.transformBy(AcGeMatrix3d::translation(AcGeVector3d(100, -50, 20)));
}

TEST(PolyCompareTest, MoveIntoPolyLaysCopyOntoReference) {
  AcDbPolyline shape;
  build(shape, {{0, 0}, {10, 0, 0.3}, {10, 5}, {2, 8}});
  AcDbPolyline moved;
  placeElsewhere(shape, moved);
  AcDbPolyline result;
  EXPECT_EQ(vlt_moveIntoPoly(moved, shape, result), Acad::eOk);
  EXPECT_TRUE(result.normal().isEqualTo(shape.normal(), AcGeTol(1e-9, 1e-9)));
  for (unsigned i = 0; i < 4; ++i) {
    AcGePoint3d p, q;
    shape.getPointAt(i, p);
    result.getPointAt(i, q);
    EXPECT_TRUE(p.isEqualTo(q, AcGeTol(1e-7, 1e-7))) << i;
  }

  // A reference of one vertex only translates.
  AcDbPolyline dot;
  build(dot, {{50, 60}});
  vlt_moveIntoPoly(shape, dot, result);
  expectVertices(result, {{50, 60}, {60, 60, 0.3}, {60, 65}, {52, 68}});
}

TEST(PolyCompareTest, SameShapeWhereverItLies) {
  AcDbPolyline shape;
  build(shape, {{0, 0}, {10, 0, 0.3}, {10, 5}, {2, 8}});
  AcDbPolyline moved;
  placeElsewhere(shape, moved);
  const double tol = 1e-6;
  EXPECT_EQ(vlt_comparePoly(shape, moved, &tol), 1);

  AcDbPolyline other;
  build(other, {{0, 0}, {10, 0, 0.3}, {10, 5}, {2, 8.5}});
  EXPECT_EQ(vlt_comparePoly(shape, other, &tol), 0);
}

TEST(PolyCompareTest, ReverseAndMirrorFlags) {
  const bool yes = true, no = false;
  AcDbPolyline l;
  build(l, {{0, 10}, {0, 0}, {4, 0}});
  AcDbPolyline reversed;
  vlt_copyPolyReversed(l, reversed);
  EXPECT_EQ(vlt_comparePoly(l, reversed), 0);
  EXPECT_EQ(vlt_comparePoly(l, reversed, nullptr, nullptr, &no, &no), 0);
  EXPECT_EQ(vlt_comparePoly(l, reversed, nullptr, nullptr, &yes, nullptr), 1);

  AcDbPolyline mirrored;
  build(mirrored, {{0, 10}, {0, 0}, {-4, 0}});
  EXPECT_EQ(vlt_comparePoly(l, mirrored, nullptr, nullptr, &no, &no), 0);
  EXPECT_EQ(vlt_comparePoly(l, mirrored, nullptr, nullptr, &no, &yes), 1);

  AcDbPolyline closedL;
  build(closedL, {{0, 10}, {0, 0}, {4, 0}}, true);
  EXPECT_EQ(vlt_comparePoly(l, closedL, nullptr, nullptr, &yes, &yes), 0);
}

TEST(PolyCompareTest, ClosingSegmentIsCompared) {
  AcDbPolyline a, b;
  build(a, {{0, 0}, {10, 0}, {10, 5}, {0, 5, 0.0}}, true);
  build(b, {{0, 0}, {10, 0}, {10, 5}, {0, 5, 0.4}}, true);
  EXPECT_EQ(vlt_comparePoly(a, b), 0);
  build(b, {{0, 0}, {10, 0}, {10, 5}, {0, 5, 0.0}}, true);
  EXPECT_EQ(vlt_comparePoly(a, b), 1);
  build(a, {{0, 0}, {10, 0}, {10, 5}, {0, 5, 0.4}}, true);
  build(b, {{0, 0}, {10, 0}, {10, 5}, {0, 5, 0.5}}, true);
  EXPECT_EQ(vlt_comparePoly(a, b), 0);
}

TEST(PolyCompareTest, EmptyAndSingleVertexPolylines) {
  AcDbPolyline e1, e2, one, oneMore;
  EXPECT_EQ(vlt_comparePoly(e1, e2), 1);
  build(one, {{3, 3}});
  EXPECT_EQ(vlt_comparePoly(e1, one), 0);
  EXPECT_EQ(vlt_comparePoly(one, e1), 0);
  build(oneMore, {{-7, 2}});
  EXPECT_EQ(vlt_comparePoly(one, oneMore), 1);
  const bool yes = true;
  EXPECT_EQ(vlt_comparePoly(e1, one, nullptr, nullptr, &yes, &yes), 0);
}

TEST(PolyCompareTest, ToleranceListReanchorsEverySegment) {
  AcDbPolyline a, b;
  build(a, {{0, 0}, {10, 0}, {10, 10}, {20, 10}});
  // Each edge of b is 0.05 longer than a's edge in its direction.
  build(b, {{0, 0}, {10.05, 0}, {10.05, 10.05}, {20.1, 10.05}});
  const double single = 0.06;
  EXPECT_EQ(vlt_comparePoly(a, b, &single), 0);  // deviations add up
  AcArray<double> list;
  for (int i = 0; i < 3; ++i) list.append(0.06);
  EXPECT_EQ(vlt_comparePoly(a, b, nullptr, &list), 1);

  // A list shorter than the segments keeps the single tolerance for the rest.
  AcArray<double> shortList;
  shortList.append(0.06);
  const double strict = 1e-9;
  EXPECT_EQ(vlt_comparePoly(a, b, &strict, &shortList), 0);
  EXPECT_EQ(vlt_comparePoly(a, b, &single, &shortList), 1);
}

}  // namespace
