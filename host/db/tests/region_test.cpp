// Regions: made from closed curves and from chains of curves, area
// properties, booleans, filing in both formats, transformation and
// explosion.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/textcodec.h"
#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/dbpoly2d3d.h"
#include "db/dbregion.h"
#include "db/drawingfile.h"
#include "dbfixture.h"

namespace vlt::db::test::region_test {
namespace {

constexpr double kPi = std::numbers::pi;

// Corners run counterclockwise from (x0, y0) for positive sizes. The closed flag supplies the
// fourth edge, so the first corner is not repeated. The caller owns the result.
AcDbPolyline* rectangle(double x0, double y0, double w, double h) {
  auto* pl = new AcDbPolyline();
  pl->addVertexAt(0, AcGePoint2d(x0, y0));
  pl->addVertexAt(1, AcGePoint2d(x0 + w, y0));
  pl->addVertexAt(2, AcGePoint2d(x0 + w, y0 + h));
  pl->addVertexAt(3, AcGePoint2d(x0, y0 + h));
  pl->setClosed(true);
  return pl;
}

// Makes exactly one region from the curves and deletes them, since createFromCurves leaves them to
// the caller; the entities in the array must not be used afterwards. With any other number of
// regions the test is marked failed, the regions are deleted and null is returned.
std::unique_ptr<AcDbRegion> regionOf(AcDbVoidPtrArray& curves) {
  AcDbVoidPtrArray regions;
  EXPECT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
  vlt::db::deleteEntities(curves);
  EXPECT_EQ(regions.length(), 1);
  if (regions.length() != 1) {
    vlt::db::deleteEntities(regions);
    return nullptr;
  }
  return std::unique_ptr<AcDbRegion>(static_cast<AcDbRegion*>(regions[0]));
}

TEST(Region, FromCurvesAndAreaProperties) {
  struct Case {
    const char* name;
    // A function rather than a list, so the entities are created when their case runs and regionOf
    // can delete them.
    std::function<void(AcDbVoidPtrArray&)> curves;
    double area, perimeter;
    AcGePoint2d centroid;
  } cases[] = {
      {"rectangle", [](AcDbVoidPtrArray& c) { c.append(rectangle(1, 2, 4, 3)); }, 12, 14, {3, 3.5}},
      {"circle", [](AcDbVoidPtrArray& c) { c.append(new AcDbCircle(AcGePoint3d(2, 2, 0), AcGeVector3d::kZAxis, 1)); },
       kPi, 2 * kPi, {2, 2}},
      // Lines in any order and direction close a triangle.
      {"lines",
       [](AcDbVoidPtrArray& c) {
         // Legs of 6 and 3 give an area of 9 and a long side of sqrt(36 + 9). The centroid is the
         // mean of the corners, (2, 1).
         c.append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6, 0, 0)));
         c.append(new AcDbLine(AcGePoint3d(0, 3, 0), AcGePoint3d(0, 0, 0)));
         c.append(new AcDbLine(AcGePoint3d(0, 3, 0), AcGePoint3d(6, 0, 0)));
       },
       9, 9 + std::sqrt(45.0), {2, 1}},
      // A half disc: an arc and its diameter.
      {"arc and line",
       [](AcDbVoidPtrArray& c) {
         // With radius 2 the area is pi * 4 / 2, the perimeter the arc 2 pi plus the diameter 4,
         // and the centroid lies 4r / (3 pi) above the diameter.
         c.append(new AcDbArc(AcGePoint3d(0, 0, 0), 2.0, 0.0, kPi));
         c.append(new AcDbLine(AcGePoint3d(-2, 0, 0), AcGePoint3d(2, 0, 0)));
       },
       2 * kPi, 2 * kPi + 4, {0, 8.0 / (3 * kPi)}},
      // A closed 3D polyline goes from vertex to vertex: a triangle keeps
      // its corners.
      {"3d polyline",
       [](AcDbVoidPtrArray& c) {
         AcGePoint3dArray pts;
         pts.append(AcGePoint3d(0, 0, 0));
         pts.append(AcGePoint3d(6, 0, 0));
         pts.append(AcGePoint3d(0, 3, 0));
         c.append(new AcDb3dPolyline(AcDb::k3dSimplePoly, pts, Adesk::kTrue));
       },
       9, 9 + std::sqrt(45.0), {2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbVoidPtrArray curves;
    c.curves(curves);
    auto region = regionOf(curves);
    ASSERT_TRUE(region != nullptr);
    EXPECT_FALSE(region->isNull());
    double area = 0, perimeter = 0;
    region->getArea(area);
    region->getPerimeter(perimeter);
    EXPECT_NEAR(area, c.area, 1e-9);
    EXPECT_NEAR(perimeter, c.perimeter, 1e-9);
    double p = 0, a = 0, mom[2], prod = 0, prin[2], radii[2];
    AcGePoint2d centroid, low, high;
    AcGeVector2d axes[2];
    ASSERT_EQ(region->getAreaProp(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, p, a, centroid,
                                  mom, prod, prin, axes, radii, low, high),
              Acad::eOk);
    EXPECT_NEAR(centroid.x, c.centroid.x, 1e-4);
    EXPECT_NEAR(centroid.y, c.centroid.y, 1e-4);
    EXPECT_TRUE(region->normal().isEqualTo(AcGeVector3d::kZAxis));
  }
  // Moments of the rectangle 4 x 3 at (1, 2): about the x axis b h^3 / 12 + A d^2.
  AcDbVoidPtrArray curves;
  curves.append(rectangle(1, 2, 4, 3));
  auto r = regionOf(curves);
  double p = 0, a = 0, mom[2], prod = 0, prin[2], radii[2];
  AcGePoint2d centroid, low, high;
  AcGeVector2d axes[2];
  r->getAreaProp(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, p, a, centroid, mom, prod, prin,
                 axes, radii, low, high);
  // 9 about the centroid plus 12 * 3.5^2 = 147 for the distance to the axis, 156 in all.
  EXPECT_NEAR(mom[0], 4 * 27 / 12.0 + 12 * 3.5 * 3.5, 1e-9);
  // The same about the y axis, where the centroid is 3 away: 16 + 108 = 124.
  EXPECT_NEAR(mom[1], 3 * 64 / 12.0 + 12 * 9, 1e-9);
  // A rectangle has no product of inertia about its own centroid, so the shift alone remains: 126.
  EXPECT_NEAR(prod, 12 * 3 * 3.5, 1e-9);
  // Principal moments are taken about the centroid, so the shift drops out and 16 and 9 remain.
  // Taking max and min leaves their order open.
  EXPECT_NEAR(std::max(prin[0], prin[1]), 3 * 64 / 12.0, 1e-9);
  EXPECT_NEAR(std::min(prin[0], prin[1]), 4 * 27 / 12.0, 1e-9);
  EXPECT_NEAR(radii[0], std::sqrt(mom[0] / 12), 1e-9);
  EXPECT_EQ(low, AcGePoint2d(1, 2));
  EXPECT_EQ(high, AcGePoint2d(5, 5));
  // Axes out of the region's plane are refused.
  EXPECT_EQ(r->getAreaProp(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis, p, a, centroid, mom, prod,
                           prin, axes, radii, low, high),
            Acad::eInvalidInput);
}

TEST(Region, CurvesThatCloseNothingMakeNoRegion) {
  AcDbVoidPtrArray curves, regions;
  // The lines share the corner (1, 0), but the chain ends at (0, 0) and (1, 1), so nothing is
  // enclosed.
  curves.append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  curves.append(new AcDbLine(AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 0)));
  EXPECT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eInvalidInput);
  EXPECT_EQ(regions.length(), 0);
  // A closed polyline beside them still makes its region.
  curves.append(rectangle(5, 5, 1, 1));
  // The two open lines are still in the array: curves that close nothing fail the call only when
  // no region comes out of it.
  EXPECT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
  EXPECT_EQ(regions.length(), 1);
  vlt::db::deleteEntities(regions);
  vlt::db::deleteEntities(curves);
}

TEST(Region, BooleansTransformAndExplode) {
  AcDbVoidPtrArray outer, inner, apart;
  outer.append(rectangle(0, 0, 10, 10));
  inner.append(new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 2));
  apart.append(rectangle(20, 0, 2, 2));
  auto r = regionOf(outer), hole = regionOf(inner), other = regionOf(apart);
  // A successful boolean empties its argument, whose object still belongs to the caller.
  ASSERT_EQ(r->booleanOper(AcDb::kBoolSubtract, hole.get()), Acad::eOk);
  EXPECT_TRUE(hole->isNull());
  double area = 0;
  r->getArea(area);
  EXPECT_NEAR(area, 100 - 4 * kPi, 1e-9);
  // Subtracting what lies outside, or intersecting, is not done.
  EXPECT_EQ(r->booleanOper(AcDb::kBoolSubtract, other.get()), Acad::eNotApplicable);
  EXPECT_EQ(r->booleanOper(AcDb::kBoolIntersect, other.get()), Acad::eNotApplicable);
  // The union gives 100 - 4 pi + 4, which also shows that the two refused operations changed
  // neither region.
  ASSERT_EQ(r->booleanOper(AcDb::kBoolUnite, other.get()), Acad::eOk);
  r->getArea(area);
  EXPECT_NEAR(area, 104 - 4 * kPi, 1e-9);
  AcGePoint3d c;
  ASSERT_EQ(r->getCentroid(c), Acad::eOk);

  // The right-hand matrix applies first: the region is scaled by 2 and then lifted by 5. In the
  // other order the elevation would be 10. Areas grow by 2 squared.
  ASSERT_EQ(r->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 5)) * AcGeMatrix3d::scaling(2.0)), Acad::eOk);
  r->getArea(area);
  EXPECT_NEAR(area, 4 * (104 - 4 * kPi), 1e-9);
  EXPECT_DOUBLE_EQ(r->elevation(), 5.0);
  AcDbExtents ext;
  ASSERT_EQ(r->getGeomExtents(ext), Acad::eOk);
  // The far square ended at x = 22 and the large one at y = 10, both doubled here.
  EXPECT_TRUE(ext.maxPoint().isEqualTo(AcGePoint3d(44, 20, 5)));

  AcDbVoidPtrArray parts;
  ASSERT_EQ(r->explode(parts), Acad::eOk);
  // Four lines, a circle, four lines.
  ASSERT_EQ(parts.length(), 9);
  int circles = 0;
  // The cast gives null for anything that is not a circle, so the lines count as 0.
  for (int i = 0; i < parts.length(); ++i) circles += AcDbCircle::cast(static_cast<AcRxObject*>(parts[i])) ? 1 : 0;
  EXPECT_EQ(circles, 1);
  vlt::db::deleteEntities(parts);

  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  // The circle's centre (5, 5) went through the same scaling and lift. The straight-sided loops
  // offer no centre.
  r->getOsnapPoints(AcDb::kOsModeCen, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
  ASSERT_EQ(snaps.length(), 1);
  EXPECT_TRUE(snaps[0].isEqualTo(AcGePoint3d(10, 10, 5)));
}

// Filing needs a drawing; the tests under the plain name Region work on regions outside any
// database.
class RegionDbTest : public DbTest {};

// One grip at the centroid (of the area, holes counted); moving it moves
// the region, another index is refused.
TEST(Region, CentroidGripMovesTheRegion) {
  struct Case {
    const char* name;
    std::vector<AcDbEntity*> curves;
    AcGePoint3d centroid;
  } cases[] = {
      {"rectangle", {rectangle(2, 1, 4, 2)}, {4, 2, 0}},
      // A 4 x 4 square less a 1 x 2 hole about (3, 2): the centroid moves
      // left, to x = (16 * 2 - 2 * 3) / 14.
      {"square with a hole", {rectangle(0, 0, 4, 4), rectangle(2.5, 1, 1, 2)}, {13.0 / 7.0, 2, 0}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbVoidPtrArray curves;
    for (AcDbEntity* e : c.curves) curves.append(e);
    AcDbVoidPtrArray regions;
    ASSERT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
    vlt::db::deleteEntities(curves);
    std::unique_ptr<AcDbRegion> region;
    // Each closed curve makes a region of its own, in the order given, even when one lies inside
    // the other. The hole has to be subtracted explicitly.
    if (regions.length() == 2) {  // outer and hole: subtract
      region.reset(static_cast<AcDbRegion*>(regions[0]));
      std::unique_ptr<AcDbRegion> hole(static_cast<AcDbRegion*>(regions[1]));
      ASSERT_EQ(region->booleanOper(AcDb::kBoolSubtract, hole.get()), Acad::eOk);
    } else {
      ASSERT_EQ(regions.length(), 1);
      region.reset(static_cast<AcDbRegion*>(regions[0]));
    }
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    ASSERT_EQ(region->getGripPoints(grips, modes, ids), Acad::eOk);
    ASSERT_EQ(grips.length(), 1);
    EXPECT_LT(grips[0].distanceTo(c.centroid), 1e-6);
    double before = 0, after = 0;
    region->getArea(before);
    AcDbIntArray which;
    which.append(0);
    ASSERT_EQ(region->moveGripPointsAt(which, AcGeVector3d(1, -1, 0)), Acad::eOk);
    // Emptied so that the length check counts the grips of the second call alone.
    grips.setLogicalLength(0);
    region->getGripPoints(grips, modes, ids);
    ASSERT_EQ(grips.length(), 1);
    EXPECT_LT(grips[0].distanceTo(c.centroid + AcGeVector3d(1, -1, 0)), 1e-6);
    region->getArea(after);
    EXPECT_NEAR(after, before, 1e-9);
    // The list is now 0 and 1: a single bad index refuses the whole call, although 0 is valid.
    which.append(1);
    EXPECT_EQ(region->moveGripPointsAt(which, AcGeVector3d(1, 0, 0)), Acad::eInvalidInput);
  }
}

TEST_F(RegionDbTest, KeepsLoopsThroughBothFormats) {
  AcDbVoidPtrArray curves;
  curves.append(new AcDbArc(AcGePoint3d(0, 0, 0), 2.0, 0.0, kPi));
  curves.append(new AcDbLine(AcGePoint3d(-2, 0, 0), AcGePoint3d(2, 0, 0)));
  auto region = regionOf(curves);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  // The drawing owns the region once it is appended, so the smart pointer has to let go or it
  // would be deleted twice.
  AcDbRegion* r = region.release();
  r->setDatabaseDefaults(db.get());
  AcDbObjectId id;
  ASSERT_EQ(space->appendAcDbEntity(id, r), Acad::eOk);
  r->close();
  space->close();
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "binary");
    // Created without default contents, since the reader fills it.
    auto back = std::make_unique<AcDbDatabase>(false, true);
    if (dxf) {
      std::string text;
      ASSERT_TRUE(vlt::host::writeDxf(*db, text).ok());
      EXPECT_NE(text.find("REGION"), std::string::npos);
      const auto res = vlt::host::readDxf(*back, text);
      ASSERT_TRUE(res.ok()) << vlt::host::wideToUtf8(res.message);
    } else {
      std::vector<std::uint8_t> bytes;
      ASSERT_TRUE(vlt::host::writeDrawing(*db, bytes).ok());
      ASSERT_TRUE(vlt::host::readDrawing(*back, bytes).ok());
    }
    AcDbObjectId backId;
    // Ids belong to one database, so the copy is found by its handle, which both formats must
    // keep.
    ASSERT_EQ(back->getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
    AcDbRegion* t = nullptr;
    ASSERT_EQ(acdbOpenObject(t, backId, AcDb::kForRead), Acad::eOk);
    double area = 0;
    t->getArea(area);
    // Half of a disc of radius 2. If the arc came back as its chord, the area would be 0.
    EXPECT_NEAR(area, 2 * kPi, 1e-12);
    EXPECT_EQ(t->numLoops(), 1);
    t->close();
  }
}

}  // namespace
}  // namespace vlt::db::test::region_test
