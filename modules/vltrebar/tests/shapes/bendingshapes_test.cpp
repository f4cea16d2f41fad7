// The bending shapes' builders: every code's vertices and bulges as a
// table, the scale, the placing directions and the matrix, and what a
// builder refuses (too few values, a scale of no size, values that give no
// shape).
#include "db/dbpl.h"
#include "vlt_assert/recorder.h"
#include "vltrebar/bendingshapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

struct Vertex {
  double x, y, bulge;
};

using Build = std::function<void(AcDbPolyline&, const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&,
                                 const AcGeMatrix3d&, double, const AcGeDoubleArray&, const AcGeDoubleArray&)>;

// Values keep the order of the braces, so the first length in a table row is element 0 for the
// builder.
AcGeDoubleArray list(std::initializer_list<double> values) {
  AcGeDoubleArray out;
  for (double v : values) out.append(v);
  return out;
}

// Reads back just what the tables state: x, y and the bulge of each vertex. The z of the point is
// read but not carried over.
std::vector<Vertex> vertices(const AcDbPolyline& poly) {
  std::vector<Vertex> out;
  for (unsigned i = 0; i < poly.numVerts(); ++i) {
    AcGePoint3d p;
    double bulge = 0.0;
    poly.getPointAt(i, p);
    poly.getBulgeAt(i, bulge);
    out.push_back({p.x, p.y, bulge});
  }
  return out;
}

void expectVertices(const AcDbPolyline& poly, const std::vector<Vertex>& expected) {
  const std::vector<Vertex> got = vertices(poly);
  // The assertion leaves this helper only, and does so before the loop could index past the
  // shorter list. The calling test goes on with its next case.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, expected[i].x, 1e-9) << "vertex " << i;
    EXPECT_NEAR(got[i].y, expected[i].y, 1e-9) << "vertex " << i;
    // The bulge tolerance is wider than that of the coordinates because 12A's bulge is tabled with
    // eight decimals: 0.41421356 differs from tan(pi/8) by about 2.4e-9, which 1e-9 would reject.
    EXPECT_NEAR(got[i].bulge, expected[i].bulge, 1e-8) << "vertex " << i;
  }
}

// The builders with the common arguments; B2 and B4 turn about z.
Build plain(void (*f)(AcDbPolyline&, const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&,
                      const AcGeMatrix3d&, double, const AcGeDoubleArray&, const AcGeDoubleArray&, bool),
            bool flag = true) {
  // The function pointer and the flag are captured by value, since the returned Build is stored in
  // a Case and called long after this call has ended.
  return [f, flag](AcDbPolyline& p, const AcGePoint3d& o, const AcGeVector3d& x, const AcGeVector3d& y,
                   const AcGeMatrix3d& m, double s, const AcGeDoubleArray& l, const AcGeDoubleArray& v) {
    f(p, o, x, y, m, s, l, v, flag);
  };
}

// createShape31 takes no array of values, so the last argument is dropped here to fit the common
// signature.
const Build k31 = [](AcDbPolyline& p, const AcGePoint3d& o, const AcGeVector3d& x, const AcGeVector3d& y,
                     const AcGeMatrix3d& m, double s, const AcGeDoubleArray& l, const AcGeDoubleArray&) {
  createShape31(p, o, x, y, m, s, l, true);
};
const Build kB2 = [](AcDbPolyline& p, const AcGePoint3d& o, const AcGeVector3d& x, const AcGeVector3d& y,
                     const AcGeMatrix3d& m, double s, const AcGeDoubleArray& l, const AcGeDoubleArray& v) {
  createShapeB2(p, o, x, y, AcGeVector3d::kZAxis, m, s, l, v, true);
};
// Unlike B2's, this builder has no trailing flag, so neither plain() nor kB2's form of call would
// fit it.
const Build kB4 = [](AcDbPolyline& p, const AcGePoint3d& o, const AcGeVector3d& x, const AcGeVector3d& y,
                     const AcGeMatrix3d& m, double s, const AcGeDoubleArray& l, const AcGeDoubleArray& v) {
  createShapeB4(p, o, x, y, AcGeVector3d::kZAxis, m, s, l, v);
};
// D3 and D3a share one builder and differ by the form captured here. In the table the form changes
// a single bulge, 0 against -1 at the third vertex.
Build d3(VLT_CNBEnums::ShapeForm form) {
  return [form](AcDbPolyline& p, const AcGePoint3d& o, const AcGeVector3d& x, const AcGeVector3d& y,
                const AcGeMatrix3d& m, double s, const AcGeDoubleArray& l, const AcGeDoubleArray& v) {
    createShapeD3(p, o, x, y, m, s, l, v, form);
  };
}

// One row of a table: the builder, its input arrays and the vertices wanted. Rows for refused
// input leave expected empty, and that test checks the vertex count itself.
struct Case {
  const char* code;
  Build build;
  AcGeDoubleArray lengths;
  AcGeDoubleArray values;
  std::vector<Vertex> expected;
};

// A bulge is the tangent of a quarter of the arc's angle and belongs to the segment that starts at
// its vertex: tan(pi/8) is a quarter circle, 1 a half circle, and a negative sign means clockwise.
// 12A shows it with radius 2: the arc leaves (8, 0) with 0.41421356 and ends at (10, 2),
// counterclockwise.
TEST(BendingShapes, EveryCodesVerticesAndBulges) {
  // Cosine and sine of 15 degrees, the slope of D2's legs. With lengths 4, 1, 2 it rises 2 * n,
  // steps up 1, falls 4 * n, steps down 1 and rises 2 * n, so it ends at y = 0 again.
  const double c = std::cos(kPi / 12);
  const double n = std::sin(kPi / 12);
  // For the 90 degree cases. E2's arc of radius 2 has a chord of 2 * root2, and its end legs of
  // length 1 lie at 45 degrees, which gives root2 / 2 in x and in y.
  const double root2 = std::sqrt(2.0);
  // Some rows hold derived numbers. Shape 13 has width 100, so its arc starts at 200 - 50 = 150.
  // In 67 the length pi over radius 2 is an angle of pi / 2, hence bulge tan(pi/8) and chord 2 *
  // root2. In 25 a leg of 5 with offset 3 reaches sqrt(25 - 9) = 4 sideways, and one with offset 4
  // reaches 3. B2 turned by pi / 2 swings its first leg from (4, 3) to (0, 7) about (0, 3).
  const Case cases[] = {
      {"A1", plain(createShapeA1), list({5}), {}, {{0, 0, 0}, {5, 0, 0}}},
      {"D1", plain(createShapeD1), list({5}), {}, {{0, 0, 0}, {5, 0, 0}}},
      {"A2", plain(createShapeA2), list({3, 4}), {}, {{0, 3, 0}, {0, 0, 0}, {4, 0, 0}}},
      {"A3", plain(createShapeA3), list({3, 4, 2}), {}, {{0, 3, 0}, {0, 0, 0}, {4, 0, 0}, {4, 2, 0}}},
      {"31", k31, list({1, 3, 4, 2}), {}, {{1, 3, 0}, {0, 3, 0}, {0, 0, 0}, {4, 0, 0}, {4, 2, 0}}},
      {"A4", plain(createShapeA4), list({1, 3, 4, 2, 1}), {},
       {{1, 3, 0}, {0, 3, 0}, {0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {3, 2, 0}}},
      {"44", plain(createShape44), list({1, 3, 4, 2, 1}), {},
       {{-1, 3, 0}, {0, 3, 0}, {0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {5, 2, 0}}},
      {"B3", plain(createShapeB3), list({1, 2, 4, 3}), {}, {{-1, 2, 0}, {0, 0, 0}, {4, 0, 0}, {7, 2, 0}}},
      {"C1", plain(createShapeC1), list({2, 1, 3}), {}, {{0, 0, 0}, {2, 0, 0}, {3, -3, 0}}},
      {"C2", plain(createShapeC2), list({2, 1, 3, 4}), {}, {{0, 0, 0}, {2, 0, 0}, {3, -3, 0}, {7, -3, 0}}},
      {"C3", plain(createShapeC3), list({2, 1, 3, 4, 5}), {},
       {{0, 0, 0}, {2, 0, 0}, {3, -3, 0}, {7, -3, 0}, {8, 0, 0}, {13, 0, 0}}},
      {"12A", plain(createShape12A), list({10, 8, 2}), {}, {{0, 0, 0}, {8, 0, 0.41421356}, {10, 2, 0}, {10, 8, 0}}},
      {"13", plain(createShape13), list({200, 100, 200}), {},
       {{0, 0, 0}, {0, -150, 1}, {100, -150, 0}, {100, 0, 0}}},
      {"33", plain(createShape33), list({500, 100, 300}), {},
       {{0, 100, 0}, {450, 100, -1}, {450, 0, 0}, {250, 0, -1}, {250, 100, 0}, {450, 100, -1}, {450, 0, 0}, {0, 0, 0}}},
      {"B1 from the origin", plain(createShapeB1, true), list({4, 3}), {},
       {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}, {0, 0, 0}}},
      {"B1 inside the corner", plain(createShapeB1, false), list({4, 3}), {},
       {{3.9, 2.9, 0}, {4, 3, 0}, {0, 3, 0}, {0, 0, 0}, {4, 0, 0}, {4, 3, 0}}},
      {"B2 unturned", kB2, list({4, 3}), list({0}), {{4, 3, 0}, {0, 3, 0}, {0, 0, 0}, {4, 0, 0}, {4, 3, 0}}},
      {"B2 turned", kB2, list({4, 3}), list({kPi / 2}), {{0, 7, 0}, {0, 3, 0}, {0, 0, 0}, {4, 0, 0}, {4, 3, 0}}},
      {"B4", kB4, list({2, 3, 4}), list({kPi}), {{-2, 3, 0}, {0, 3, 0}, {0, 0, 0}, {4, 0, 0}, {4, 3, 0}}},
      {"D2", plain(createShapeD2), list({4, 1, 2}), {},
       {{0, 0, 0},
        {2 * c, 2 * n, 0},
        {2 * c, 2 * n + 1, 0},
        {6 * c, 2 * n + 1 - 4 * n, 0},
        {6 * c, 2 * n - 4 * n, 0},
        {8 * c, 4 * n - 4 * n, 0}}},
      {"D3", d3(VLT_CNBEnums::kD3), list({1, 2, 3}), list({0}),
       {{1, 0, 0}, {0, 0, 0}, {0, 2, 0}, {3, 2, 0}, {3, 0, 0}, {4, 0, 0}}},
      {"D3a", d3(VLT_CNBEnums::kD3a), list({1, 2, 3}), list({0}),
       {{1, 0, 0}, {0, 0, 0}, {0, 2, -1}, {3, 2, 0}, {3, 0, 0}, {4, 0, 0}}},
      {"E1", plain(createShapeE1), list({4}), {}, {{0, -2, -1}, {0, 2, -1}, {0, -2, 0}}},
      {"E2", plain(createShapeE2), list({2, 1, 1}), list({kPi / 2}),
       {{0, 0, 0}, {root2 / 2, root2 / 2, -std::tan(kPi / 8)}, {root2 / 2 + 2 * root2, root2 / 2, 0}, {3 * root2, 0, 0}}},
      {"E3 without overlap", plain(createShapeE3), list({2, 0}), {},
       {{-2, 0, -1}, {2, 0, -1}, {-2, 0, 0}, {-2, 0, 0}}},
      {"E3 with a quarter overlap", plain(createShapeE3), list({2, kPi}), {},
       {{-2, 0, -1}, {2, 0, -1}, {-2, 0, -std::tan(kPi / 8)}, {0, 2, 0}}},
      {"67", plain(createShape67), list({kPi, 2}), {}, {{0, 0, -std::tan(kPi / 8)}, {2 * root2, 0, 0}}},
      {"67 half circle", plain(createShape67), list({2 * kPi, 2}), {}, {{0, 0, -1}, {4, 0, 0}}},
      {"25", plain(createShape25), list({5, 10, 5, 3, 4}), {}, {{-4, 3, 0}, {0, 0, 0}, {10, 0, 0}, {13, 4, 0}}},
      {"25 legs along their offset", plain(createShape25), list({3, 10, 4, 3, 4}), {},
       {{0, 3, 0}, {0, 0, 0}, {10, 0, 0}, {10, 4, 0}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.code);
    // Made anew for each row and before the builder runs, so the count below belongs to this row
    // alone.
    vlt::smartassert::testing::AssertRecorder asserts;
    AcDbPolyline poly;
    // Origin zero, unit axes, the identity matrix and scale 1 make the expected coordinates follow
    // from the lengths alone. Placing has its own test below.
    t.build(poly, AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeMatrix3d(), 1.0, t.lengths,
            t.values);
    expectVertices(poly, t.expected);
    // In this row both end legs equal their offsets (3 and 3, 4 and 4), so they stand upright with
    // no sideways reach. Its vertices are checked, but the number of asserts is left open.
    if (std::string(t.code) != "25 legs along their offset") {
      EXPECT_EQ(asserts.count(), 0u);
    }
  }
}

TEST(BendingShapes, OriginDirectionsScaleAndMatrixPlaceTheShape) {
  AcDbPolyline b1;
  createShapeB1(b1, AcGePoint3d(10, 20, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeMatrix3d(), 2.0,
                list({4, 3}), {}, false);
  // The scale divides: 4 / 2 = 2 and 3 / 2 = 1.5 from the origin (10, 20) give the corner (12,
  // 21.5). The short inset of the first vertex is divided too, from 0.1 to 0.05, hence 11.95 and
  // 21.45.
  expectVertices(b1, {{11.95, 21.45, 0}, {12, 21.5, 0}, {10, 21.5, 0}, {10, 20, 0}, {12, 20, 0}, {12, 21.5, 0}});

  AcGeMatrix3d shift;
  shift.setToTranslation(AcGeVector3d(100, 0, 0));
  AcDbPolyline a2;
  createShapeA2(a2, AcGePoint3d(1, 1, 0), AcGeVector3d(0, 2, 0), AcGeVector3d(-1, 0, 0), shift, 1.0, list({3, 4}), {},
                true);
  {
    SCOPED_TRACE("the directions are taken as given");
    // The x direction has length 2, so the leg of 4 becomes 8 long: (1, 1) to (1, 9). The leg of 3
    // runs along (-1, 0) to (-2, 1). The matrix then adds 100 to each x.
    expectVertices(a2, {{98, 1, 0}, {101, 1, 0}, {101, 9, 0}});
  }

  AcGeMatrix3d turn;
  turn.setToRotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
  AcDbPolyline d3;
  createShapeD3(d3, AcGePoint3d::kOrigin, AcGeVector3d(5, 0, 0), AcGeVector3d::kYAxis, turn, 1.0, list({1, 2, 3}),
                list({0}), VLT_CNBEnums::kD3);
  SCOPED_TRACE("D3: the direction is made a unit vector and the polyline turned as a whole");
  // A quarter turn takes (x, y) to (-y, x), so the table's (3, 2) becomes (-2, 3). Had the
  // direction's length of 5 been kept, the leg of 3 would measure 15.
  expectVertices(d3, {{0, 1, 0}, {0, 0, 0}, {-2, 0, 0}, {-2, 3, 0}, {0, 3, 0}, {0, 4, 0}});
}

// Each row breaks one need of its builder: A3 gets two lengths instead of three, B2 no angle, 25 a
// leg of 2 for an offset of 3 (4 - 9 is below zero, so it has no sideways reach), and 67 and E3 a
// radius of 0.
TEST(BendingShapes, WhatGivesNoShapeAddsNoVertex) {
  const Case cases[] = {
      {"too few lengths", plain(createShapeA3), list({3, 4}), {}, {}},
      {"no angle", kB2, list({4, 3}), {}, {}},
      {"25 with a leg shorter than its offset", plain(createShape25), list({2, 10, 5, 3, 4}), {}, {}},
      {"67 without radius", plain(createShape67), list({1, 0}), {}, {}},
      {"E3 without radius", plain(createShapeE3), list({0, 1}), {}, {}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.code);
    vlt::smartassert::testing::AssertRecorder asserts;
    AcDbPolyline poly;
    t.build(poly, AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeMatrix3d(), 1.0, t.lengths,
            t.values);
    // The polyline starts empty, so a count of zero shows that not even the vertices before the
    // faulty value were added.
    EXPECT_EQ(poly.numVerts(), 0u);
    EXPECT_GE(asserts.count(), 1u) << "reported";
  }
  // The value 2e-10 is positive, yet it is refused like zero and a negative scale, so the limit is
  // a small tolerance and not the sign. Each of the three is reported exactly once.
  for (double scale : {0.0, -1.0, 2e-10}) {
    vlt::smartassert::testing::AssertRecorder asserts;
    AcDbPolyline poly;
    createShapeA1(poly, AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeMatrix3d(), scale,
                  list({1}), {}, true);
    EXPECT_EQ(poly.numVerts(), 0u) << scale;
    EXPECT_EQ(asserts.count(), 1u) << scale;
  }
}

}  // namespace
