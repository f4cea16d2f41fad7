// Entities whose geometry is not one curve: faces and solids with their
// corners (grips, stretching, transformation, plane), and the intersections
// and object snaps every standard entity answers from its pieces, as tables
// of hand-computed cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "db/dbblockref.h"
#include "db/dbelipse.h"
#include "db/dbents.h"
#include "db/dbface.h"
#include "db/dbhatch.h"
#include "db/dbmesh.h"
#include "db/dbmtext.h"
#include "db/dbpl.h"
#include "db/dbpoly2d3d.h"
#include "db/dbregion.h"
#include "db/dbspline.h"
#include "db/dbtext.h"
#include "db/dbviewport.h"
#include "dbfixture.h"
#include "entities/dbcurvepieces.h"
#include "ge/arc2d.h"
#include "ge/context.h"
#include "ge/matrix3d.h"
#include "ge/plane.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "nearpoint.h"

namespace vlt::db::test::entitypieces_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The same points in any order.
::testing::AssertionResult samePoints(const AcGePoint3dArray& found, const std::vector<AcGePoint3d>& expected) {
  // The text of the found points is built only when a check fails, since both calls to this lambda
  // stand in failure returns. A passing comparison formats nothing.
  auto list = [&] {
    std::string s;
    for (int i = 0; i < found.length(); ++i)
      s += " (" + std::to_string(found[i].x) + ", " + std::to_string(found[i].y) + ", " +
           std::to_string(found[i].z) + ")";
    return s;
  };
  // The counts are compared first because the loop below goes one way only, from expected to
  // found. With distinct expected points, equal counts mean no found point is left over: found
  // (0,0,0), (2,0,0), (2,0,0) against two expected points fails here, although both would be hit.
  // An expected list should therefore hold each point once.
  if (found.length() != static_cast<int>(expected.size()))
    return ::testing::AssertionFailure() << found.length() << " points, expected " << expected.size() << ":"
                                         << list();
  for (const AcGePoint3d& e : expected) {
    bool hit = false;
    // The distance is taken in space, so a point at the right x and y but the wrong height is a
    // miss. The plane form of the intersections depends on this to tell z = 0 from z = 4.
    for (int i = 0; i < found.length(); ++i) hit |= found[i].distanceTo(e) < 1e-7;
    if (!hit)
      return ::testing::AssertionFailure() << "missing (" << e.x << ", " << e.y << ", " << e.z << ") in" << list();
  }
  return ::testing::AssertionSuccess();
}

// Both ends lie at the one height z, so the line is always parallel to the XY plane. As with the
// other makers here, the caller owns the result: the tests put it in a unique_ptr or append it to
// a block, which then keeps it.
AcDbLine* line(double x0, double y0, double x1, double y1, double z = 0) {
  return new AcDbLine(AcGePoint3d(x0, y0, z), AcGePoint3d(x1, y1, z));
}

// The corners run counterclockwise from the lower left one, so corner i and corner i + 1 share an
// edge. squareFace(1, 0, 1, 3) has (1, 0, 3), (2, 0, 3), (2, 1, 3), (1, 1, 3), the order by which
// tests index its grips and vertices.
AcDbFace* squareFace(double x0, double y0, double side, double z = 0) {
  return new AcDbFace(AcGePoint3d(x0, y0, z), AcGePoint3d(x0 + side, y0, z), AcGePoint3d(x0 + side, y0 + side, z),
                      AcGePoint3d(x0, y0 + side, z));
}

// A solid's corners go 0 1 3 2 round its outline.
AcDbSolid* squareSolid(double x0, double y0, double side) {
  // The third point is the upper left corner and the fourth the upper right, unlike in squareFace.
  // For squareSolid(0, 0, 2) index 2 is (0, 2, 0) and index 3 is (2, 2, 0); swapping them would
  // make the outline cross itself.
  return new AcDbSolid(AcGePoint3d(x0, y0, 0), AcGePoint3d(x0 + side, y0, 0), AcGePoint3d(x0, y0 + side, 0),
                       AcGePoint3d(x0 + side, y0 + side, 0));
}

// The loop is four corners with no bulges, and evaluateHatch then makes the pattern lines. The
// hatch so has both a boundary and lines inside it, which the crossing and perpendicular cases
// need in order to show that only the boundary answers.
AcDbHatch* hatchedSquare() {
  auto* h = new AcDbHatch();
  h->setPattern(AcDbHatch::kPreDefined, L"ANSI31");
  AcGePoint2dArray pts;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) pts.append(AcGePoint2d(x, y));
  h->appendLoop(AcDbHatch::kExternal, pts, AcGeDoubleArray());
  h->evaluateHatch();
  return h;
}

// The loop is given as one circular edge, with edges and types running in step: one entry in each.
// The expected quadrants and crossings are therefore those of a true circle, not of chords along
// it.
AcDbHatch* hatchedCircle(double r) {
  auto* h = new AcDbHatch();
  h->setPattern(AcDbHatch::kPreDefined, L"ANSI31");
  AcGeCircArc2d ring(AcGePoint2d(0, 0), r);
  AcGeVoidPointerArray edges;
  edges.append(&ring);
  AcGeIntArray types;
  types.append(AcDbHatch::kCirArc);
  h->appendLoop(AcDbHatch::kExternal, edges, types);
  h->evaluateHatch();
  return h;
}

// Gives null unless the circle yields exactly one region. The source circle stays on the stack,
// while the region made from it is a new object that passes to the caller.
AcDbRegion* circleRegion(double r) {
  AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, r);
  AcDbVoidPtrArray curves, regions;
  curves.append(&circle);
  if (AcDbRegion::createFromCurves(curves, regions) != Acad::eOk || regions.length() != 1) return nullptr;
  return static_cast<AcDbRegion*>(regions[0]);
}

// A 2 x 2 mesh: the square (0,0)-(4,4).
AcDbPolygonMesh* squareMesh() {
  // The vertices go row by row, not round the outline: (0,0), (4,0) and then (0,4), (4,4). The two
  // false arguments leave the mesh open in both directions. In outline order the edges would run
  // along the diagonals, and the line y = 2 would no longer meet x = 0 and x = 4.
  AcGePoint3dArray pts;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {0.0, 4.0}, {4.0, 4.0}}) pts.append(AcGePoint3d(x, y, 0));
  return new AcDbPolygonMesh(AcDb::kSimpleMesh, 2, 2, pts, false, false);
}

// A box of 2 about the origin.
AcDbSubDMesh* box() {
  auto* m = new AcDbSubDMesh();
  // Sides of 2 with one division each way and no smoothing put the corners at plus and minus 1.
  // The top face therefore lies at z = 1, the height at which the intersection case runs its line.
  m->setBox(2, 2, 2, 1, 1, 1, 0);
  return m;
}

// Width 4 and height 2 about (5, 5) make a frame from (3, 4) to (7, 6). A line at y = 5 so meets
// it at x = 3 and x = 7, and the feet from (4, 9) are (4, 6) and (4, 4).
AcDbViewport* frame() {
  auto* vp = new AcDbViewport();
  vp->setCenterPoint(AcGePoint3d(5, 5, 0));
  vp->setWidth(4);
  vp->setHeight(2);
  return vp;
}

// The path is left open: up the diagonal to (2, 2), down to (2, 0), then back over to (0, 2). The
// first and third segments cross at (1, 1); the other meetings are shared corners, which an
// intersection snap must not report.
AcDbPolyline* bowTie() {
  auto* pl = new AcDbPolyline();
  pl->addVertexAt(0, AcGePoint2d(0, 0));
  pl->addVertexAt(1, AcGePoint2d(2, 2));
  pl->addVertexAt(2, AcGePoint2d(2, 0));
  pl->addVertexAt(3, AcGePoint2d(0, 2));
  return pl;
}

// ---- faces and solids ----

TEST(FaceAndSolid, CornersAreGripsThatMove) {
  struct Case {
    const char* name;
    std::function<AcDbEntity*()> make;
    std::vector<AcGePoint3d> grips;
    // An index into the grips as the entity returns them, which for these shapes is also the index
    // of the corner. The expected positions after the move are compared index by index, not in any
    // order.
    int moved;  // the grip moved by (0, 0, 1)
    std::vector<AcGePoint3d> after;
  } cases[] = {
      {"face", [] { return squareFace(0, 0, 2); }, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, 1,
       {{0, 0, 0}, {2, 0, 1}, {2, 2, 0}, {0, 2, 0}}},
      // A triangle repeats its last corner: one grip moves both.
      {"triangular face", [] {
         return new AcDbFace(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(0, 2, 0));
       }, {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, 2, {{0, 0, 0}, {2, 0, 0}, {0, 2, 1}, {0, 2, 1}}},
      {"solid", [] { return squareSolid(0, 0, 2); }, {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}}, 3,
       {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 1}}},
  };
  // Reads the four defining corners straight from the entity, so that the result of a grip move is
  // not judged by the grip code itself. A triangular face still gives four: index 3 repeats index
  // 2, and both must have moved.
  auto corners = [](AcDbEntity* e) {
    std::vector<AcGePoint3d> out(4);
    for (Adesk::UInt16 i = 0; i < 4; ++i) {
      if (auto* f = AcDbFace::cast(e)) f->getVertexAt(i, out[i]);
      else AcDbSolid::cast(e)->getPointAt(i, out[i]);
    }
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> e(c.make());
    AcGePoint3dArray grips, stretch;
    AcDbIntArray modes, ids;
    ASSERT_EQ(e->getGripPoints(grips, modes, ids), Acad::eOk);
    EXPECT_TRUE(samePoints(grips, c.grips));
    ASSERT_EQ(e->getStretchPoints(stretch), Acad::eOk);
    // Stretch points are held to the same list as the grips, so a triangle must give three of them
    // and not its repeated corner twice.
    EXPECT_TRUE(samePoints(stretch, c.grips));
    AcDbIntArray which;
    which.append(c.moved);
    ASSERT_EQ(e->moveGripPointsAt(which, AcGeVector3d(0, 0, 1)), Acad::eOk);
    const std::vector<AcGePoint3d> now = corners(e.get());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(near(now[i], c.after[i])) << "corner " << i;
    // The list now holds the valid index from before and then 4, which is past the last grip of
    // each shape here. The whole call has to be refused, even though its first index is good.
    which.append(4);
    EXPECT_EQ(e->moveGripPointsAt(which, AcGeVector3d(0, 0, 1)), Acad::eInvalidInput);
    EXPECT_TRUE(near(corners(e.get())[0], c.after[0]));  // nothing moved on a refusal
  }
}

TEST(FaceAndSolid, TransformationAndPlane) {
  // A quarter turn counterclockwise takes (x, y) to (-y, x) and leaves z alone. Corner 1 of the
  // face below, (2, 0, 3), must therefore land on (0, 2, 3).
  AcGeMatrix3d turn = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
  std::unique_ptr<AcDbFace> face(squareFace(1, 0, 1, 3));
  ASSERT_EQ(face->transformBy(turn), Acad::eOk);
  AcGePoint3d p;
  face->getVertexAt(1, p);
  EXPECT_TRUE(near(p, {0, 2, 3}));

  // A thick solid tipped over onto the XZ plane: the normal turns, the
  // thickness stays; a mirror in its plane keeps both.
  std::unique_ptr<AcDbSolid> solid(squareSolid(0, 0, 2));
  solid->setThickness(2);
  // Turning by -90 degrees about X takes (x, y, z) to (x, z, -y). The normal (0, 0, 1) becomes (0,
  // 1, 0), and the solid's point 2, which was (0, 2, 0), becomes (0, 0, -2).
  ASSERT_EQ(solid->transformBy(AcGeMatrix3d::rotation(-kPi / 2, AcGeVector3d::kXAxis, AcGePoint3d::kOrigin)),
            Acad::eOk);
  // The normal is added to the origin because the comparison helper is used here on points, not
  // vectors.
  EXPECT_TRUE(near(AcGePoint3d::kOrigin + solid->normal(), {0, 1, 0}));
  EXPECT_DOUBLE_EQ(solid->thickness(), 2.0);
  solid->getPointAt(2, p);
  EXPECT_TRUE(near(p, {0, 0, -2}));
  AcGeMatrix3d scale;
  // Thickness is a length, so a uniform scale has to carry it along with the corners: 2 times 3
  // gives 6. The rotation before it had to leave the value at 2.
  scale.setToScaling(3.0);
  ASSERT_EQ(solid->transformBy(scale), Acad::eOk);
  EXPECT_NEAR(solid->thickness(), 6.0, 1e-12);

  // The warped case lifts one corner to z = 1 while the other three stay at z = 0, so no plane
  // holds all four. The row case has all corners on the X axis, where infinitely many planes fit,
  // and must be told apart as linear.
  struct PlaneCase {
    const char* name;
    AcGePoint3d corners[4];
    AcDb::Planarity planarity;
  } planes[] = {
      {"flat", {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}, AcDb::kPlanar},
      {"warped", {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}}, AcDb::kNonPlanar},
      {"all in a row", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, AcDb::kLinear},
  };
  for (const PlaneCase& c : planes) {
    SCOPED_TRACE(c.name);
    AcDbFace f(c.corners[0], c.corners[1], c.corners[2], c.corners[3]);
    AcGePlane plane;
    // Started as non-planar so that the flat and the linear case cannot pass on a value the call
    // never wrote.
    AcDb::Planarity planarity = AcDb::kNonPlanar;
    ASSERT_EQ(f.getPlane(plane, planarity), Acad::eOk);
    EXPECT_EQ(planarity, c.planarity);
    // The plane itself is checked only where the corners fix a single one. Its normal may point up
    // or down, hence the absolute value, and the distance from (0, 0, 1) pins its height.
    if (planarity == AcDb::kPlanar) {
      EXPECT_NEAR(std::abs(plane.normal().z), 1.0, 1e-12);
      EXPECT_NEAR(plane.signedDistanceTo(AcGePoint3d(0, 0, 1)), 0.0, 1e-12);
    }
  }
}

// ---- intersections ----

TEST_F(DbTest, EntitiesMeetOthersWhereTheirOutlinesDo) {
  // A block of a unit circle, placed at (10, 0) at scale 2.
  AcDbBlockTable* table = nullptr;
  // The record goes into the table before it gets its entities, and each object is closed once it
  // is filled. From then on the database owns them, so they are closed and not deleted, and the
  // references made later work from the record's id alone.
  ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* btr = new AcDbBlockTableRecord();
  btr->setName(L"RING");
  AcDbObjectId ring;
  ASSERT_EQ(table->add(ring, btr), Acad::eOk);
  table->close();
  auto* circle = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1);
  ASSERT_EQ(btr->appendAcDbEntity(circle), Acad::eOk);
  circle->close();
  auto* tick = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  ASSERT_EQ(btr->appendAcDbEntity(tick), Acad::eOk);
  tick->close();
  btr->close();
  // The id is captured by value and each call makes a new reference. At scale 2 the block's unit
  // circle becomes radius 2 about (10, 0), crossing y = 0 at 8 and 12, and its tick runs from 10
  // to 12. The concentric circle of radius 1 therefore meets only the tick, at (11, 0).
  auto ringRef = [ring] {
    auto* ref = new AcDbBlockReference(AcGePoint3d(10, 0, 0), ring);
    ref->setScaleFactors(AcGeScale3d(2));
    return ref;
  };

  // The width of the text depends on its font, so the left and right edges are measured from a
  // probe instead of written down. The probe must keep the same position, string, style and height
  // as the text in the case below, or the expected points no longer fit.
  AcDbText probeText(AcGePoint3d(0, 0, 0), L"AB", AcDbObjectId::kNull, 1.0);
  AcDbExtents textBox;
  ASSERT_EQ(probeText.getGeomExtents(textBox), Acad::eOk);
  const double left = textBox.minPoint().x, right = textBox.maxPoint().x;

  struct Case {
    const char* name;
    // Each side is a maker, so every row starts from fresh entities. The expected points come from
    // plain geometry: two circles of radius 3 with centres 3 apart meet at x = 1.5, y = ±sqrt(9 -
    // 2.25) = ±sqrt(6.75), and an arc from 90 to 270 degrees holds both points.
    std::function<AcDbEntity*()> a, b;
    std::vector<AcGePoint3d> expected;
  } cases[] = {
      {"line across a face", [] { return line(-1, 1, 5, 1); }, [] { return squareFace(0, 0, 2); },
       {{0, 1, 0}, {2, 1, 0}}},
      {"line across a solid", [] { return line(1, -1, 1, 5); }, [] { return squareSolid(0, 0, 2); },
       {{1, 0, 0}, {1, 2, 0}}},
      {"face over a solid", [] { return squareFace(0, 0, 2); }, [] { return squareSolid(1, 1, 2); },
       {{2, 1, 0}, {1, 2, 0}}},
      {"line through a text's box", [] { return line(-5, 0.5, 5, 0.5); },
       [] { return new AcDbText(AcGePoint3d(0, 0, 0), L"AB", AcDbObjectId::kNull, 1.0); },
       {{left, 0.5, 0}, {right, 0.5, 0}}},
      // The boundary, not the pattern lines.
      {"line across a hatch", [] { return line(-5, 5, 15, 5); }, [] { return hatchedSquare(); },
       {{0, 5, 0}, {10, 5, 0}}},
      {"line across a region", [] { return line(-5, 0, 5, 0); }, [] { return circleRegion(2); },
       {{-2, 0, 0}, {2, 0, 0}}},
      {"line across a polygon mesh", [] { return line(-1, 2, 5, 2); }, [] { return squareMesh(); },
       {{0, 2, 0}, {4, 2, 0}}},
      {"line over the top of a box", [] { return line(-3, 0, 3, 0, 1); }, [] { return box(); },
       {{-1, 0, 1}, {1, 0, 1}}},
      {"line across a viewport's frame", [] { return line(0, 5, 10, 5); }, [] { return frame(); },
       {{3, 5, 0}, {7, 5, 0}}},
      // The block's circle at radius 2 about (10, 0) and its tick along
      // the line itself (parallel: no crossing point).
      {"line through a block reference", [] { return line(5, 0, 20, 0); }, ringRef, {{8, 0, 0}, {12, 0, 0}}},
      {"circle through a block reference", [] { return new AcDbCircle(AcGePoint3d(10, 0, 0), AcGeVector3d::kZAxis, 1); },
       ringRef, {{11, 0, 0}}},
      // The left half of a circle about (3, 0) meets the hatch's circle.
      {"arc over a hatched circle", [] { return new AcDbArc(AcGePoint3d(3, 0, 0), 3, kPi / 2, 3 * kPi / 2); },
       [] { return hatchedCircle(3); }, {{1.5, std::sqrt(6.75), 0}, {1.5, -std::sqrt(6.75), 0}}},
      {"line beside a face", [] { return line(5, 5, 6, 6); }, [] { return squareFace(0, 0, 2); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> a(c.a()), b(c.b());
    AcGePoint3dArray ab, ba;
    ASSERT_EQ(a->intersectWith(b.get(), AcDb::kOnBothOperands, ab), Acad::eOk);
    EXPECT_TRUE(samePoints(ab, c.expected)) << "first on second";
    // The pair is asked the other way round as well, because the call is then answered by the
    // other entity's class. Both lie in one plane here, so the points must agree and only their
    // order may differ.
    ASSERT_EQ(b->intersectWith(a.get(), AcDb::kOnBothOperands, ba), Acad::eOk);
    EXPECT_TRUE(samePoints(ba, c.expected)) << "second on first";
  }

  // The plane form meets the projections: a face raised to z = 4 still
  // meets a line at z = 0 seen from above; a short line meets it extended.
  std::unique_ptr<AcDbFace> raised(squareFace(0, 0, 2, 4));
  // The line stops at x = 1, inside the square. Unextended it reaches only the side x = 0;
  // extended it also reaches x = 2.
  std::unique_ptr<AcDbLine> low(line(-1, 1, 1, 1));
  AcGePoint3dArray points;
  ASSERT_EQ(raised->intersectWith(low.get(), AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_EQ(points.length(), 0);
  // With a plane given, the points found lie on the entity that was asked, not on the plane. The
  // face answers at its own height, (0, 1, 4), while the line asked below answers at z = 0.
  ASSERT_EQ(raised->intersectWith(low.get(), AcDb::kOnBothOperands, AcGePlane(), points), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{0, 1, 4}}));
  // The array is emptied before it is used again, so the next comparison counts only the points of
  // its own call. The other tests that reuse an array do the same.
  points.setLogicalLength(0);
  ASSERT_EQ(low->intersectWith(raised.get(), AcDb::kExtendThis, AcGePlane(), points), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{0, 1, 0}, {2, 1, 0}}));
  EXPECT_EQ(raised->intersectWith(nullptr, AcDb::kOnBothOperands, points), Acad::eNullEntityPointer);
}

// An entity of a module that draws a square and has no intersections of
// its own.
class DrawnSquare : public AcDbEntity {
 public:
  // The polygon call is the only source of geometry this class offers, so crossings found on it
  // must come from running this method. Returning true says the drawing is complete and needs no
  // separate pass per viewport.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
    const AcGePoint3d corners[4] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    wd->geometry().polygon(4, corners);
    return Adesk::kTrue;
  }
};

// A curve meets such an entity where its drawing runs; the entity itself
// still answers for its own side (the host's default: not applicable).
TEST(CustomEntities, CurvesMeetThemThroughTheirDrawing) {
  DrawnSquare square;
  std::unique_ptr<AcDbLine> across(line(-1, 1, 3, 1));
  AcGePoint3dArray points;
  ASSERT_EQ(across->intersectWith(&square, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{0, 1, 0}, {2, 1, 0}}));
  points.setLogicalLength(0);
  ASSERT_EQ(across->intersectWith(&square, AcDb::kOnBothOperands, AcGePlane(), points), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{0, 1, 0}, {2, 1, 0}}));
  points.setLogicalLength(0);
  EXPECT_EQ(square.intersectWith(across.get(), AcDb::kOnBothOperands, points), Acad::eNotApplicable);
  // A face meets it the same way.
  std::unique_ptr<AcDbFace> face(squareFace(1, 1, 2));
  points.setLogicalLength(0);
  // The face covers 1 to 3 in x and y and the drawn square 0 to 2, so their outlines cross at just
  // (2, 1) and (1, 2).
  ASSERT_EQ(face->intersectWith(&square, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{2, 1, 0}, {1, 2, 0}}));
}

// An entity that draws (part of) a lightweight polyline with `pline`.
class DrawnByPline : public AcDbEntity {
 public:
  DrawnByPline(unsigned from, unsigned count) : mFrom(from), mCount(count) {
    // (0,0) (4,0) (4,4), a half circle about (2,4) up to (0,4), closed.
    mPolyline.addVertexAt(0, AcGePoint2d(0, 0));
    mPolyline.addVertexAt(1, AcGePoint2d(4, 0));
    // A bulge is the tangent of a quarter of the arc's angle, so 1.0 means 180 degrees. The chord
    // from (4, 4) to (0, 4) is 4 long, which gives radius 2 and a top at (2, 6).
    mPolyline.addVertexAt(2, AcGePoint2d(4, 4), 1.0);
    mPolyline.addVertexAt(3, AcGePoint2d(0, 4));
    mPolyline.setClosed(true);
  }
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
    // The geometry call returns true when drawing should stop, so its result is turned round to
    // report a finished drawing.
    return !wd->geometry().pline(mPolyline, mFrom, mCount);
  }

 private:
  AcDbPolyline mPolyline;
  // The index of the first segment to draw and the number of segments. A count of 0 stands for the
  // whole polyline, as the first case below uses it.
  unsigned mFrom, mCount;
};

// Its extents and crossings come from the segments `pline` draws.
TEST(CustomEntities, PlineSegmentsCountForExtentsAndCrossings) {
  struct Case {
    const char* name;
    // Segment 2 is the one that starts at vertex 2, the arc. Alone it spans y from 4 to 6 and has
    // one crossing with x = 2, at its top. Segments 0 and 1 are the bottom and right sides, so
    // only the bottom is crossed, at (2, 0).
    unsigned from, count;
    AcGePoint3d min, max;
    std::vector<AcGePoint3d> crossings;  // with the line x = 2
  } cases[] = {
      {"whole polyline", 0, 0, {0, 0, 0}, {4, 6, 0}, {{2, 0, 0}, {2, 6, 0}}},
      {"the arc alone", 2, 1, {0, 4, 0}, {4, 6, 0}, {{2, 6, 0}}},
      {"the first two sides", 0, 2, {0, 0, 0}, {4, 4, 0}, {{2, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawnByPline e(c.from, c.count);
    AcDbExtents ext;
    ASSERT_EQ(e.getGeomExtents(ext), Acad::eOk);
    EXPECT_TRUE(near(ext.minPoint(), c.min, 1e-9));
    EXPECT_TRUE(near(ext.maxPoint(), c.max, 1e-9));
    std::unique_ptr<AcDbLine> axis(line(2, -1, 2, 10));
    AcGePoint3dArray points;
    ASSERT_EQ(axis->intersectWith(&e, AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_TRUE(samePoints(points, c.crossings));
  }
}

// Every standard entity against every other, both ways round: the same
// crossing points (within the sampling of splines and ellipses) or, for
// an entity without geometry to meet, not applicable either way.
TEST(EveryPair, IntersectionsAreTheSameBothWaysRound) {
  auto points = [](std::initializer_list<std::pair<double, double>> xy) {
    AcGePoint3dArray out;
    for (auto [x, y] : xy) out.append(AcGePoint3d(x, y, 0));
    return out;
  };
  // The crossing count at the end of the test rests on these coordinates and on the length of this
  // list. Moving a shape or adding a kind means working out that count again. There are 19 kinds,
  // and the point is the one without an outline to meet.
  const std::vector<std::pair<const char*, std::function<AcDbEntity*()>>> kinds = {
      {"line", [] { return line(-3, -0.7, 3, 1.3); }},
      {"circle", [] { return new AcDbCircle(AcGePoint3d(0.3, 0.1, 0), AcGeVector3d::kZAxis, 1.7); }},
      {"arc", [] { return new AcDbArc(AcGePoint3d(-0.4, 0.2, 0), 2.3, 0.3, 4.0); }},
      {"ellipse", [] {
         return new AcDbEllipse(AcGePoint3d(0.1, -0.2, 0), AcGeVector3d::kZAxis, AcGeVector3d(2.6, 0.4, 0), 0.45);
       }},
      {"polyline", [] {
         auto* pl = new AcDbPolyline();
         pl->addVertexAt(0, AcGePoint2d(-2.5, -1.9), 0.4);
         pl->addVertexAt(1, AcGePoint2d(2.2, -1.1));
         pl->addVertexAt(2, AcGePoint2d(1.4, 2.3));
         pl->setClosed(true);
         return pl;
       }},
      {"2d polyline", [&] {
         return new AcDb2dPolyline(AcDb::k2dSimplePoly, points({{-2.9, 1.1}, {-0.6, -2.7}, {2.7, 0.35}}));
       }},
      {"3d polyline", [&] {
         return new AcDb3dPolyline(AcDb::k3dSimplePoly, points({{-1.1, 2.6}, {0.45, -2.9}, {2.9, -0.15}}));
       }},
      {"spline", [&] { return new AcDbSpline(points({{-2.8, -0.3}, {-1.0, 1.9}, {0.8, -1.6}, {2.6, 0.9}})); }},
      {"ray", [] {
         auto* r = new AcDbRay();
         r->setBasePoint(AcGePoint3d(-0.2, -0.3, 0));
         r->setUnitDir(AcGeVector3d(0.3, 1, 0).normal());
         return r;
       }},
      {"construction line", [] {
         auto* x = new AcDbXline();
         x->setBasePoint(AcGePoint3d(0.15, 0.05, 0));
         x->setUnitDir(AcGeVector3d(1, -0.6, 0).normal());
         return x;
       }},
      {"point", [] { return new AcDbPoint(AcGePoint3d(0.5, 0.5, 0)); }},
      {"text", [] { return new AcDbText(AcGePoint3d(-1.3, -0.45, 0), L"Wall", AcDbObjectId::kNull, 0.9); }},
      {"multiline text", [] {
         auto* m = new AcDbMText();
         m->setLocation(AcGePoint3d(-0.75, 1.2, 0));
         m->setContents(L"Two\\Plines");
         m->setTextHeight(0.6);
         return m;
       }},
      {"hatch", [] { return hatchedCircle(1.3); }},
      {"region", [] { return circleRegion(2.1); }},
      {"face", [] { return squareFace(-1.6, -1.35, 2.9); }},
      {"solid", [] { return squareSolid(-0.85, -2.2, 2.45); }},
      {"polygon mesh", [] {
         AcGePoint3dArray pts;
         for (auto [x, y] : {std::pair{-2.2, -0.9}, {1.9, -1.3}, {-1.7, 2.0}, {2.4, 1.55}}) pts.append(AcGePoint3d(x, y, 0));
         return new AcDbPolygonMesh(AcDb::kSimpleMesh, 2, 2, pts, false, false);
       }},
      {"viewport", [] {
         auto* vp = new AcDbViewport();
         vp->setCenterPoint(AcGePoint3d(0.2, 0.35, 0));
         vp->setWidth(3.3);
         vp->setHeight(2.1);
         return vp;
       }},
  };
  const double tol = 0.02;  // sampled splines and ellipses against refined ones
  int meeting = 0;  // pairs that cross
  for (size_t i = 0; i < kinds.size(); ++i)
    for (size_t j = 0; j < kinds.size(); ++j) {
      // Only an entity against its own kind is left out. Both (i, j) and (j, i) are visited, so
      // each crossing pair raises the counter twice.
      if (i == j) continue;
      SCOPED_TRACE(std::string(kinds[i].first) + " and " + kinds[j].first);
      std::unique_ptr<AcDbEntity> a(kinds[i].second()), b(kinds[j].second());
      AcGePoint3dArray ab, ba;
      const Acad::ErrorStatus esAb = a->intersectWith(b.get(), AcDb::kOnBothOperands, ab);
      const Acad::ErrorStatus esBa = b->intersectWith(a.get(), AcDb::kOnBothOperands, ba);
      EXPECT_EQ(esAb == Acad::eOk, esBa == Acad::eOk);
      // Reached when at least one side refuses. The refusal must be "not applicable" and leave the
      // array empty, and the pair then adds nothing to the count.
      if (esAb != Acad::eOk || esBa != Acad::eOk) {
        EXPECT_EQ(esAb, Acad::eNotApplicable);
        EXPECT_EQ(ab.length(), 0);
        continue;
      }
      ASSERT_EQ(ab.length(), ba.length());
      if (ab.length() > 0) ++meeting;
      for (int k = 0; k < ab.length(); ++k) {
        // The two directions may list their points in different orders, so each point is matched
        // with its nearest in the other list. This loop looks from ab to ba only; the swapped
        // pair, visited in another turn, covers the other way.
        double best = 1e300;
        for (int m = 0; m < ba.length(); ++m) best = std::min(best, ab[k].distanceTo(ba[m]));
        EXPECT_LT(best, tol) << "point " << k;
      }
    }
  // The shapes overlap about the origin. Of the 153 pairs of the 18 with
  // geometry 26 lie apart (mostly the small text boxes inside the others,
  // the hatch's circle inside the circle and the region, the 2d and 3d
  // polylines behind the ray's base); the other 127 cross, both ways round.
  EXPECT_EQ(meeting, 2 * 127);
}

// The edges of the extents boxes: two diagonals overlapping by a quarter.
TEST(BoundingBoxes, MeetWhereTheBoxEdgesDo) {
  // The boxes are (0,0)-(2,2) and (1,1)-(3,3), whose edges cross at (2, 1) and (1, 2). The lines
  // themselves lie on one diagonal and pass through neither point, so a result taken from the
  // curves instead of the boxes would show.
  std::unique_ptr<AcDbLine> a(line(0, 0, 2, 2)), b(line(1, 1, 3, 3));
  AcGePoint3dArray points;
  ASSERT_EQ(a->boundingBoxIntersectWith(b.get(), AcDb::kOnBothOperands, points, 0, 0), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{2, 1, 0}, {1, 2, 0}}));
  // Raised, the boxes meet only seen from above.
  std::unique_ptr<AcDbLine> high(line(1, 1, 3, 3, 5));
  points.setLogicalLength(0);
  ASSERT_EQ(a->boundingBoxIntersectWith(high.get(), AcDb::kOnBothOperands, points, 0, 0), Acad::eOk);
  EXPECT_EQ(points.length(), 0);
  ASSERT_EQ(a->boundingBoxIntersectWith(high.get(), AcDb::kOnBothOperands, AcGePlane(), points, 0, 0), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{2, 1, 0}, {1, 2, 0}}));
  // A polyline without vertices has no extents, so there is no box to meet and the call must fail.
  // Which error it gives is left open; only success is ruled out.
  AcDbPolyline empty;
  EXPECT_NE(a->boundingBoxIntersectWith(&empty, AcDb::kOnBothOperands, points, 0, 0), Acad::eOk);
  EXPECT_EQ(a->boundingBoxIntersectWith(nullptr, AcDb::kOnBothOperands, points, 0, 0), Acad::eNullEntityPointer);
}

// Two zigzag polylines of 40 segments (and arcs) side by side, crossing
// only near their middles: only pieces whose boxes meet are intersected
// exactly, and the crossings are those of every pair, projected or not.
TEST(CurvePieces, OnlyPiecesWhoseBoxesMeetAreIntersected) {
  // Makes 41 vertices half a unit apart, hence 40 segments over x from 0 to 20, with the odd
  // vertices raised by the height. Every fifth vertex carries the bulge, which gives 8 arcs among
  // the straight pieces; the bulge at vertex 40 starts no segment, as the polyline is open.
  auto zigzag = [](double y0, double height, double bulge) {
    auto* pl = new AcDbPolyline();
    for (unsigned i = 0; i <= 40; ++i)
      pl->addVertexAt(i, AcGePoint2d(i * 0.5, y0 + (i % 2 == 0 ? 0.0 : height)), i % 5 == 0 ? bulge : 0.0);
    return pl;
  };
  std::unique_ptr<AcDbPolyline> low(zigzag(0.0, 1.0, 0.3)), high(zigzag(1.6, 1.0, -0.2));
  // The middle segments of the upper one dip through the lower one.
  high->setPointAt(20, AcGePoint2d(10.0, 0.4));
  high->setPointAt(21, AcGePoint2d(10.5, 0.3));
  // The counter runs on across calls, so the work of one intersection is the difference between
  // two readings.
  const std::size_t before = piecePairsIntersected();
  AcGePoint3dArray points;
  ASSERT_EQ(low->intersectWith(high.get(), AcDb::kOnBothOperands, points), Acad::eOk);
  const std::size_t pairs = piecePairsIntersected() - before;
  EXPECT_FALSE(points.isEmpty());
  EXPECT_LE(pairs, 100u);  // of 1 600 pairs (arcs count with their whole circle)
  // The same crossings as pair by pair.
  CurvePieces a, b;
  ASSERT_TRUE(curvePieces(low.get(), a, false));
  ASSERT_TRUE(curvePieces(high.get(), b, false));
  AcGePoint3dArray each;
  // The nesting matters: the points are compared by index below, so the pieces of the first
  // polyline must form the outer loop, the order in which the entity call reports its crossings.
  for (const auto& x : a)
    for (const auto& y : b) {
      CurvePieces one, other;
      // Each list holds a single copied piece, so no other piece can affect the result and a and b
      // keep their own. The null plane means no projection, and the points gather in one array
      // over all the calls.
      one.emplace_back(static_cast<AcGeCurve3d*>(x->copy()));
      other.emplace_back(static_cast<AcGeCurve3d*>(y->copy()));
      intersect(one, other, nullptr, each);
    }
  ASSERT_EQ(points.length(), each.length());
  for (int i = 0; i < points.length(); ++i) EXPECT_EQ(points[i], each[i]) << i;
  // Projected onto a plane the lower one lies in, from a raised copy.
  high->setElevation(3.0);
  AcGePoint3dArray projected;
  ASSERT_EQ(low->intersectWith(high.get(), AcDb::kOnBothOperands, AcGePlane(), projected), Acad::eOk);
  ASSERT_EQ(projected.length(), points.length());
  for (int i = 0; i < points.length(); ++i) EXPECT_TRUE(projected[i].isEqualTo(points[i], AcGeTol(1e-9, 1e-9))) << i;
}

// A polyline's pieces (with their boxes and projections) are kept between
// calls on a thread; every change of what they are made from has them made
// again, and each answer is the one of pieces made afresh and kept nowhere.
TEST(CurvePieces, KeptPolylinePiecesFollowEveryChange) {
  // Collects the answers by way of the entity's own calls, which may use kept pieces. For each of
  // six upright lines it takes the crossings in space and then on two planes, and at the end one
  // closest point. The reference lambda must follow the same steps in the same order, because the
  // results are compared index by index.
  const auto crossings = [](const AcDbPolyline& pl, AcDb::Intersect mode) {
    AcGePoint3dArray all;
    // The starting polyline ends at x = 8, so 1, 3, 6 and 7 cross it and 10 and 11.5 miss. Those
    // two come into play for the changes that reach further, such as the vertex added at (12, 4).
    for (double x : {1.0, 3.0, 6.0, 7.0, 10.0, 11.5}) {
      const AcDbLine across(AcGePoint3d(x, -20, 0), AcGePoint3d(x, 20, 0));
      AcGePoint3dArray found;
      pl.intersectWith(&across, mode, found);
      all.append(found);
      // Seen from above and from aside: the projections onto two planes.
      for (const AcGePlane& plane : {AcGePlane(AcGePoint3d(0, 0, -2), AcGeVector3d::kZAxis),
                                     AcGePlane(AcGePoint3d(0, 1, 0), AcGeVector3d(0, 0.6, 0.8))}) {
        AcGePoint3dArray seen;
        pl.intersectWith(&across, mode, plane, seen);
        all.append(seen);
      }
    }
    AcGePoint3d near;
    if (pl.getClosestPointTo(AcGePoint3d(5, 5, 1), near) == Acad::eOk) all.append(near);
    return all;
  };
  // The same answers from pieces made afresh, none of them kept.
  const auto reference = [](const AcDbPolyline& pl, AcDb::Intersect mode) {
    AcGePoint3dArray all;
    CurvePieces mine;
    // The flag asks for pieces with extended ends, which is what the extending mode means for the
    // entity that is asked. The crossing lines always use false, as neither mode in the table
    // extends them.
    curvePieces(&pl, mine, mode == AcDb::kExtendThis);
    for (double x : {1.0, 3.0, 6.0, 7.0, 10.0, 11.5}) {
      const AcDbLine across(AcGePoint3d(x, -20, 0), AcGePoint3d(x, 20, 0));
      CurvePieces theirs;
      curvePieces(&across, theirs, false);
      AcGePoint3dArray found;
      intersect(mine, theirs, nullptr, found);
      all.append(found);
      for (const AcGePlane& plane : {AcGePlane(AcGePoint3d(0, 0, -2), AcGeVector3d::kZAxis),
                                     AcGePlane(AcGePoint3d(0, 1, 0), AcGeVector3d(0, 0.6, 0.8))}) {
        AcGePoint3dArray seen;
        intersect(mine, theirs, &plane, seen);
        all.append(seen);
      }
    }
    CurvePieces near;
    // A second set, never extended: the closest point call in the other lambda takes no mode, so
    // its answer must not depend on the one given here.
    curvePieces(&pl, near, false);
    AcGePoint3d point;
    if (closestPoint(near, AcGePoint3d(5, 5, 1), point)) all.append(point);
    return all;
  };
  const auto make = [](AcDbPolyline& pl) {
    pl.addVertexAt(0, AcGePoint2d(0, 0));
    pl.addVertexAt(1, AcGePoint2d(4, 0), 0.4);
    pl.addVertexAt(2, AcGePoint2d(8, 2));
  };
  // The tolerance is global, and two of the changes below alter it. The copy lets each round put
  // it back, so the next row and later tests start from the usual value.
  const AcGeTol tolerance = AcGeContext::gTol;
  // The mode applies only after the change; the first answers always use the plain one. The row
  // with extended ends leaves the polyline as it is, so the mode alone must lead to other pieces.
  const struct {
    const char* what;
    std::function<void(AcDbPolyline&)> change;
    AcDb::Intersect mode;
  } ways[] = {
      {"a vertex moved", [](AcDbPolyline& pl) { pl.setPointAt(2, AcGePoint2d(8, 3)); }, AcDb::kOnBothOperands},
      {"a bulge turned", [](AcDbPolyline& pl) { pl.setBulgeAt(1, -0.4); }, AcDb::kOnBothOperands},
      {"a vertex added", [](AcDbPolyline& pl) { pl.addVertexAt(3, AcGePoint2d(12, 4)); }, AcDb::kOnBothOperands},
      {"a vertex removed", [](AcDbPolyline& pl) { pl.removeVertexAt(0); }, AcDb::kOnBothOperands},
      {"closed", [](AcDbPolyline& pl) { pl.setClosed(Adesk::kTrue); }, AcDb::kOnBothOperands},
      {"another plane", [](AcDbPolyline& pl) { pl.setNormal(AcGeVector3d(0, 0.6, 0.8)); }, AcDb::kOnBothOperands},
      {"raised", [](AcDbPolyline& pl) { pl.setElevation(0.5); }, AcDb::kOnBothOperands},
      {"moved", [](AcDbPolyline& pl) { pl.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0.5, 0.25, 0))); },
       AcDb::kOnBothOperands},
      {"the tolerance", [](AcDbPolyline&) { AcGeContext::gTol.setEqualPoint(1e-6); }, AcDb::kOnBothOperands},
      {"the vector tolerance", [](AcDbPolyline&) { AcGeContext::gTol.setEqualVector(1e-5); }, AcDb::kOnBothOperands},
      {"extended ends", [](AcDbPolyline&) {}, AcDb::kExtendThis},
      {"made anew in its place",
       [&](AcDbPolyline& pl) {
         // A new polyline is built in the same storage, with the same address and again three
         // vertices. Pieces recognised by address or vertex count alone would be taken for its own
         // and give the old crossings.
         pl.~AcDbPolyline();
         new (&pl) AcDbPolyline();
         pl.addVertexAt(0, AcGePoint2d(2, -1));
         pl.addVertexAt(1, AcGePoint2d(11, 6), -0.3);
         pl.addVertexAt(2, AcGePoint2d(12, 9));
       },
       AcDb::kOnBothOperands},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    AcDbPolyline pl;
    make(pl);
    const AcGePoint3dArray before = crossings(pl, AcDb::kOnBothOperands);
    // Without this, two empty answers would agree and the comparisons below would prove nothing.
    ASSERT_FALSE(before.isEmpty());
    const AcGePoint3dArray unkept = reference(pl, AcDb::kOnBothOperands);
    ASSERT_EQ(before.length(), unkept.length());
    for (int i = 0; i < before.length(); ++i) EXPECT_EQ(before[i], unkept[i]) << i;
    // Asked again unchanged: the kept pieces answer.
    std::size_t made = polylinePiecesMade();
    const AcGePoint3dArray again = crossings(pl, AcDb::kOnBothOperands);
    // The same questions on an unchanged polyline must make no pieces at all, on either plane or
    // for the closest point.
    EXPECT_EQ(polylinePiecesMade(), made);
    ASSERT_EQ(again.length(), before.length());
    for (int i = 0; i < again.length(); ++i) EXPECT_EQ(again[i], before[i]) << i;
    way.change(pl);
    made = polylinePiecesMade();
    const AcGePoint3dArray after = crossings(pl, way.mode);
    // Checked before the reference is computed, so only the entity's own calls can have raised the
    // count.
    EXPECT_GT(polylinePiecesMade(), made);
    const AcGePoint3dArray expected = reference(pl, way.mode);
    // Restored only after both answers were computed under the changed tolerance, and before the
    // assertion below, which could leave the test and carry the altered value into others.
    AcGeContext::gTol = tolerance;
    ASSERT_EQ(after.length(), expected.length());
    for (int i = 0; i < after.length(); ++i) EXPECT_EQ(after[i], expected[i]) << i;
  }
}

// ---- object snaps ----

TEST_F(DbTest, SnapsOfEntitiesFromTheirOutlines) {
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* btr = new AcDbBlockTableRecord();
  btr->setName(L"MARK");
  AcDbObjectId mark;
  ASSERT_EQ(table->add(mark, btr), Acad::eOk);
  table->close();
  // The two lines cross at (0.5, 0), as the diagonal from (0, -1) to (1, 1) passes through that
  // point. Placed at (5, 5) unscaled, this gives the expected snap at (5.5, 5), and the circle's
  // centre (0, 2) becomes (5, 7).
  for (AcDbEntity* e : std::initializer_list<AcDbEntity*>{
           line(0, 0, 1, 0), new AcDbCircle(AcGePoint3d(0, 2, 0), AcGeVector3d::kZAxis, 0.5), line(0, -1, 1, 1)}) {
    ASSERT_EQ(btr->appendAcDbEntity(e), Acad::eOk);
    e->close();
  }
  btr->close();
  auto markRef = [mark] { return new AcDbBlockReference(AcGePoint3d(5, 5, 0), mark); };

  // Left as the identity, which means the drawing is seen straight from above.
  const AcGeMatrix3d view;
  struct Case {
    const char* name;
    std::function<AcDbEntity*()> make;
    AcDb::OsnapMode mode;
    // The near case is the one that sets the pick point, and the perpendicular cases set the last
    // point, from which the feet are dropped. The other rows leave both at the origin. From (1, 5)
    // the square's upright sides get no foot, since theirs would fall at y = 5, beyond the edges.
    AcGePoint3d pick, last;
    std::vector<AcGePoint3d> expected;
  } cases[] = {
      {"face ends", [] { return squareFace(0, 0, 2); }, AcDb::kOsModeEnd, {}, {},
       {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}},
      {"face mids", [] { return squareFace(0, 0, 2); }, AcDb::kOsModeMid, {}, {},
       {{1, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 1, 0}}},
      {"face near", [] { return squareFace(0, 0, 2); }, AcDb::kOsModeNear, {1, -3, 0}, {}, {{1, 0, 0}}},
      {"face perpendicular", [] { return squareFace(0, 0, 2); }, AcDb::kOsModePerp, {}, {1, 5, 0},
       {{1, 0, 0}, {1, 2, 0}}},
      // A hidden edge still has its corners and middle.
      {"face with a hidden edge", [] {
         auto* f = squareFace(0, 0, 2);
         f->makeEdgeInvisibleAt(0);
         return f;
       }, AcDb::kOsModeMid, {}, {}, {{1, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 1, 0}}},
      {"solid ends", [] { return squareSolid(0, 0, 2); }, AcDb::kOsModeEnd, {}, {},
       {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}},
      {"solid mids round its outline", [] { return squareSolid(0, 0, 2); }, AcDb::kOsModeMid, {}, {},
       {{1, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 1, 0}}},
      {"triangular solid", [] {
         // With three points given, the fourth corner repeats the third. The edge between them has
         // no length and must add no middle of its own, so three points are expected and not a
         // fourth at (0, 4).
         return new AcDbSolid(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0), AcGePoint3d(0, 4, 0));
       }, AcDb::kOsModeMid, {}, {}, {{2, 0, 0}, {2, 2, 0}, {0, 2, 0}}},
      // The block's line, circle and crossing diagonal, moved to (5, 5).
      {"block reference ends", markRef, AcDb::kOsModeEnd, {}, {}, {{5, 5, 0}, {6, 5, 0}, {5, 4, 0}, {6, 6, 0}}},
      {"block reference centre", markRef, AcDb::kOsModeCen, {}, {}, {{5, 7, 0}}},
      {"block reference quadrants", markRef, AcDb::kOsModeQuad, {}, {},
       {{5.5, 7, 0}, {5, 7.5, 0}, {4.5, 7, 0}, {5, 6.5, 0}}},
      {"block reference intersection", markRef, AcDb::kOsModeIntersec, {}, {}, {{5.5, 5, 0}}},
      {"block reference insertion", markRef, AcDb::kOsModeIns, {}, {}, {{5, 5, 0}}},
      {"viewport perpendicular", [] { return frame(); }, AcDb::kOsModePerp, {}, {4, 9, 0},
       {{4, 6, 0}, {4, 4, 0}}},
      {"hatch quadrants", [] { return hatchedCircle(2); }, AcDb::kOsModeQuad, {}, {},
       {{2, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {0, -2, 0}}},
      {"hatch perpendicular", [] { return hatchedSquare(); }, AcDb::kOsModePerp, {}, {4, 20, 0},
       {{4, 0, 0}, {4, 10, 0}}},
      {"region perpendicular", [] { return circleRegion(2); }, AcDb::kOsModePerp, {}, {5, 0, 0},
       {{2, 0, 0}, {-2, 0, 0}}},
      {"region quadrants", [] { return circleRegion(2); }, AcDb::kOsModeQuad, {}, {},
       {{2, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {0, -2, 0}}},
      {"polygon mesh perpendicular", [] { return squareMesh(); }, AcDb::kOsModePerp, {}, {1, 7, 0},
       {{1, 0, 0}, {1, 4, 0}}},
      // From above: the feet on the horizontal edges, none on the upright ones.
      {"box perpendicular", [] { return box(); }, AcDb::kOsModePerp, {}, {0, 0, 5},
       {{0, -1, 1}, {1, 0, 1}, {0, 1, 1}, {-1, 0, 1}, {0, -1, -1}, {1, 0, -1}, {0, 1, -1}, {-1, 0, -1}}},
      // A polyline crossing itself: the crossing, not its corners.
      {"polyline crossing itself", [] { return bowTie(); }, AcDb::kOsModeIntersec, {}, {}, {{1, 1, 0}}},
      {"closed polyline has no crossing", [] {
         // Neighbouring segments meet at each corner, and the closing segment meets the first at
         // (0, 0). None of these shared ends counts as a crossing, so the list is empty while the
         // call still succeeds.
         auto* pl = new AcDbPolyline();
         pl->addVertexAt(0, AcGePoint2d(0, 0));
         pl->addVertexAt(1, AcGePoint2d(2, 0));
         pl->addVertexAt(2, AcGePoint2d(2, 2));
         pl->setClosed(true);
         return pl;
       }, AcDb::kOsModeIntersec, {}, {}, {}},
      {"3d polyline crossing itself", [] {
         // The path of the bow tie raised to z = 1, with false leaving it open. The crossing must
         // keep that height.
         AcGePoint3dArray pts;
         for (auto [x, y] : {std::pair{0.0, 0.0}, {2.0, 2.0}, {2.0, 0.0}, {0.0, 2.0}}) pts.append(AcGePoint3d(x, y, 1));
         return new AcDb3dPolyline(AcDb::k3dSimplePoly, pts, false);
       }, AcDb::kOsModeIntersec, {}, {}, {{1, 1, 1}}},
      {"2d polyline crossing itself", [] {
         AcGePoint3dArray pts;
         for (auto [x, y] : {std::pair{0.0, 0.0}, {2.0, 2.0}, {2.0, 0.0}, {0.0, 2.0}}) pts.append(AcGePoint3d(x, y, 0));
         return new AcDb2dPolyline(AcDb::k2dSimplePoly, pts, 0.0, false);
       }, AcDb::kOsModeIntersec, {}, {}, {{1, 1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> e(c.make());
    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    ASSERT_EQ(e->getOsnapPoints(c.mode, 0, c.pick, c.last, view, snaps, ids), Acad::eOk);
    EXPECT_TRUE(samePoints(snaps, c.expected));
  }
}

}  // namespace
}  // namespace vlt::db::test::entitypieces_test

// An arc's own intersection keeps only points on both pieces: they are not
// checked again. Straight pieces' crossings are (the lines run on beyond
// their pieces). With a context tolerance wider than the check's, arcs'
// points are checked too.
TEST(CurvePieces, AnArcsIntersectionsAreNotCheckedAgain) {
  // The line at y = 0.5 cuts the circle of radius 2 twice. The arc's full circle would also cut it
  // twice, at x = 1.5 and y = ±1.32, but the arc ends at 3.0 radians and the lower point lies at
  // about 3.86, so one crossing remains.
  AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2.0);
  AcDbLine across(AcGePoint3d(-5, 0.5, 0), AcGePoint3d(5, 0.5, 0));
  AcDbLine down(AcGePoint3d(1, -5, 0), AcGePoint3d(1, 5, 0));
  AcDbArc arc(AcGePoint3d(3, 0, 0), 2.0, 0.0, 3.0);
  const struct {
    const char* what;
    const AcDbCurve* first;
    const AcDbEntity* second;
    int crossings;
    // How many single point-on-piece checks the call may make. Two straight lines cross once, and
    // that point is checked against both pieces, which gives 2.
    std::size_t checks;
  } cases[] = {
      {"circle and line", &circle, &across, 2, 0},
      {"line and circle", &across, &circle, 2, 0},
      {"circle and arc", &circle, &arc, 1, 0},
      {"two lines", &across, &down, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = vlt::db::piecePointChecks();
    AcGePoint3dArray points;
    ASSERT_EQ(c.first->intersectWith(c.second, AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_EQ(points.length(), c.crossings);
    EXPECT_EQ(vlt::db::piecePointChecks() - before, c.checks);
    for (int i = 0; i < points.length(); ++i) {
      AcGePoint3d near;
      // As the shortcut leaves out a check, the points are measured here by another route: each
      // must lie on the first curve to within 1e-9.
      ASSERT_EQ(c.first->getClosestPointTo(points[i], near), Acad::eOk);
      EXPECT_LT(near.distanceTo(points[i]), 1e-9);
    }
  }
  const AcGeTol saved = AcGeContext::gTol;
  AcGeContext::gTol.setEqualPoint(1e-6);
  const std::size_t before = vlt::db::piecePointChecks();
  AcGePoint3dArray points;
  ASSERT_EQ(circle.intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
  AcGeContext::gTol = saved;
  EXPECT_EQ(points.length(), 2);
  // With the wider tolerance in force during the call, both points are checked against both
  // pieces: 2 times 2 gives 4, where the same pair needed none before.
  EXPECT_EQ(vlt::db::piecePointChecks() - before, 4u);
}
