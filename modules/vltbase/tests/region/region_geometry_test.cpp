// Building a region's outline, the label's place and the containment test.
#include "region_fixture.h"

#include "db/dbtext.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

using vlt::base::test::RegionTest;

// Only positions are read. A bulge would not show in the result, so arcs need a check of their
// own.
std::vector<AcGePoint2d> vertices(const AcDbPolyline& pl) {
  std::vector<AcGePoint2d> out;
  for (unsigned i = 0; i < pl.numVerts(); ++i) {
    AcGePoint2d p;
    pl.getPointAt(i, p);
    out.push_back(p);
  }
  return out;
}

// The order and the first corner count here, not just the set of points. The ASSERT on the size
// keeps the loop within both lists, but it ends only this helper; the calling test goes on.
void expectVertices(const AcDbPolyline& pl, const std::vector<AcGePoint2d>& expected) {
  const std::vector<AcGePoint2d> got = vertices(pl);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(got[i].y, expected[i].y, 1e-9) << i;
  }
}

TEST_F(RegionTest, OutlinesFromCornersPointsAndThreePoints) {
  VLT_CRegion rect;
  EXPECT_EQ(rect.setRect(AcGePoint2d(1, 1), AcGePoint2d(5, 3), 0), 1);
  expectVertices(rect, {{1, 1}, {5, 1}, {5, 3}, {1, 3}});
  EXPECT_TRUE(rect.isClosed());
  EXPECT_EQ(rect.isRectangle(), 1);

  VLT_CRegion poly;
  AcGePoint2dArray points;
  points.append(AcGePoint2d(0, 0));
  points.append(AcGePoint2d(4, 0));
  points.append(AcGePoint2d(0, 3));
  EXPECT_EQ(poly.setPoly(points, 0), 1);
  expectVertices(poly, {{0, 0}, {4, 0}, {0, 3}});
  EXPECT_TRUE(poly.isClosed());
  EXPECT_EQ(poly.isRectangle(), 0);

  // Sides along and across p1 - p2 (here at 45 degrees), p1 and p3 opposite.
  struct Case {
    // p2 only gives the direction of the first side and is no corner itself. In the second case
    // below the direction is the diagonal: the way from (0, 0) to (0, 2) splits into (1, 1) along
    // it and (-1, 1) across it, and these are the two remaining corners.
    AcGePoint2d p1, p2, p3;
    std::vector<AcGePoint2d> expected;
  } cases[] = {
      {{0, 0}, {-1, 0}, {4, 2}, {{0, 0}, {4, 0}, {4, 2}, {0, 2}}},
      {{0, 0}, {-1, -1}, {0, 2}, {{0, 0}, {1, 1}, {0, 2}, {-1, 1}}},
      // p3 on the line through p1 and p2: a rectangle of width 0.
      {{0, 0}, {-1, 0}, {3, 0}, {{0, 0}, {3, 0}, {3, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    VLT_CRegion region;
    EXPECT_EQ(region.set3pDir(c.p1, c.p2, c.p3, 0), 1);
    expectVertices(region, c.expected);
    // Even the rectangle of width 0 counts as one.
    EXPECT_EQ(region.isRectangle(), 1);
  }
  // No direction: nothing is built.
  VLT_CRegion none;
  // With p1 equal to p2 the first side has no direction. The call answers 0 and leaves the region
  // without vertices.
  EXPECT_EQ(none.set3pDir(AcGePoint2d(1, 1), AcGePoint2d(1, 1), AcGePoint2d(3, 3), 0), 0);
  EXPECT_EQ(none.numVerts(), 0u);
  EXPECT_EQ(none.isRectangle(), 0);

  // Three points on a region that has its outline: the corners are replaced.
  EXPECT_EQ(rect.set3pDir(AcGePoint2d(0, 0), AcGePoint2d(-1, 0), AcGePoint2d(2, 2), 0), 1);
  expectVertices(rect, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  // Outlines of fewer or more corners become the rectangle alone.
  for (const int corners : {3, 6}) {
    VLT_CRegion outline;
    AcGePoint2dArray around;
    // These points lie around (10, 10), far from the new rectangle, so a vertex left over from the
    // old outline would show at once.
    for (int i = 0; i < corners; ++i) around.append(AcGePoint2d(10 + i, 10 + (i % 2)));
    outline.setPoly(around, 0);
    EXPECT_EQ(outline.set3pDir(AcGePoint2d(0, 0), AcGePoint2d(-1, 0), AcGePoint2d(2, 2), 0), 1);
    SCOPED_TRACE(corners);
    expectVertices(outline, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    EXPECT_TRUE(outline.isClosed());
  }
}

TEST_F(RegionTest, EdgeMidpointsOnlyForRectangles) {
  VLT_CRegion rect;
  rect.setRect(AcGePoint2d(0, 0), AcGePoint2d(4, 2), 0);
  AcGePoint3dArray mids;
  // A point put in beforehand shows that the call empties the array before filling it; otherwise
  // the length would be 5.
  mids.append(AcGePoint3d(9, 9, 9));
  EXPECT_EQ(rect.getEdgePoints3d(mids), 1);
  ASSERT_EQ(mids.length(), 4);
  const AcGePoint3d expected[4] = {{2, 0, 0}, {4, 1, 0}, {2, 2, 0}, {0, 1, 0}};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(mids[i].isEqualTo(expected[i])) << i;

  VLT_CRegion poly;
  AcGePoint2dArray points;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(4, 0), AcGePoint2d(4, 2), AcGePoint2d(0, 2)})
    points.append(p);
  poly.setPoly(points, 0);
  // The corners are those of a rectangle, but the region was built from points, and that decides.
  // The call still answers 1, and the four middles from the first call are gone.
  EXPECT_EQ(poly.getEdgePoints3d(mids), 1);
  EXPECT_EQ(mids.length(), 0);
}

TEST_F(RegionTest, TheLabelEndsAtTheUpperRightCorner) {
  VLT_CRegion region;
  region.setRect(AcGePoint2d(0, 0), AcGePoint2d(20, 10), 0);
  region.setText(CString(L"1:25"));
  region.setTextHeight(1.0);
  // Measured as the same text inserted at the corner would be.
  AcDbText probe(AcGePoint3d(20, 10, 0), L"1:25", AcDbObjectId(), 1.0, 0.0);
  // This has to be the region's own width factor, or the measured width would not fit its label.
  probe.setWidthFactor(0.8);
  AcDbExtents box;
  ASSERT_EQ(probe.getGeomExtents(box), Acad::eOk);
  // The probe is inserted at the corner itself, so what its box reaches beyond the corner is the
  // size of the text. Taking that size off the corner gives the place where the label ends at the
  // corner.
  const AcGeVector3d size = box.maxPoint() - AcGePoint3d(20, 10, 0);
  ASSERT_GT(size.x, 0.0);
  const AcGePoint3d expected(20 - size.x, 10 - size.y, 0);
  EXPECT_TRUE(region.getTextPt().isEqualTo(expected));
  // The offset runs from the label to the corner, so the label point is the corner minus the
  // offset.
  EXPECT_TRUE(region.textOffset().isEqualTo(AcGeVector3d(size.x, size.y, 0)));

  // A label moved by hand goes back to the corner with a new height.
  region.setTextPt(AcGePoint3d(3, 3, 0));
  EXPECT_TRUE(region.getTextPt().isEqualTo(AcGePoint3d(3, 3, 0)));
  // The height is the same as before. Setting it is enough to put the label back.
  region.setTextHeight(1.0);
  EXPECT_TRUE(region.getTextPt().isEqualTo(expected));

  // The offset follows outline changes: the label stays where it was.
  AcDbExtents before;
  // The extents have to be taken before the vertex moves, since setPtOffset needs the old ones.
  // The corner then goes from (20, 10) to (30, 15), and the offset has to grow by (10, 5) for the
  // label to stay.
  region.getGeomExtents(before);
  region.setPointAt(2, AcGePoint2d(30, 15));
  region.setPtOffset(before);
  region.calcTextPt();
  EXPECT_TRUE(region.getTextPt().isEqualTo(expected));

  // Without height the label starts at the corner.
  VLT_CRegion flat;
  flat.setRect(AcGePoint2d(0, 0), AcGePoint2d(4, 4), 0);
  AcGePoint3d point;
  EXPECT_EQ(flat.getTextInsertPoint3d(point), 1);
  EXPECT_TRUE(point.isEqualTo(AcGePoint3d(4, 4, 0)));
  EXPECT_EQ(flat.getMovePoint3d(point), 0);
}

TEST_F(RegionTest, ContainmentInsideTheBoxAndTheOutline) {
  // An L: the box holds (3, 3), the outline does not.
  auto* region = new VLT_CRegion();
  AcGePoint2dArray points;
  for (const AcGePoint2d& p :
       {AcGePoint2d(0, 0), AcGePoint2d(4, 0), AcGePoint2d(4, 2), AcGePoint2d(2, 2), AcGePoint2d(2, 4), AcGePoint2d(0, 4)})
    points.append(p);
  region->setPoly(points, 0);

  // In no drawing: the box passes, the outline is not tested.
  AcGePoint3d onEdge(4, 1, 7);
  // The answer -1 means inside the box but not tested against the outline. It counts as true in a
  // plain condition, so callers have to compare it. The z of 7 makes no difference.
  EXPECT_EQ(region->isPointInside(onEdge), -1);
  AcGePoint3d outsideBox(5, 1, 0);
  EXPECT_EQ(region->isPointInside(outsideBox), 0);

  const AcDbObjectId id = append(region);
  VLT_CRegion* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForRead), Acad::eOk);
  struct Case {
    AcGePoint3d point;
    // Points on the outline count as inside, such as (4, 1), the corner (0, 0) and (2, 3) on the
    // inner side. (3, 3) lies in the notch, inside the box only, and (-0.001, 2) is just outside
    // the box.
    short inside;
  } cases[] = {{{1, 1, 0}, 1}, {{1, 3, 0}, 1}, {{3, 1, 0}, 1}, {{3, 3, 0}, 0}, {{4, 1, 0}, 1},
               {{0, 0, 0}, 1}, {{2, 3, 0}, 1}, {{5, 1, 0}, 0}, {{-0.001, 2, 0}, 0}};
  for (Case& c : cases) {
    EXPECT_EQ(open->isPointInside(c.point), c.inside) << c.point.x << "," << c.point.y;
  }
  AcGePoint3d min, max;
  open->boundingBox(min, max);
  EXPECT_TRUE(min.isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(max.isEqualTo(AcGePoint3d(4, 4, 0)));
  open->close();
}

TEST_F(RegionTest, CurveAnswers) {
  VLT_CRegion region;
  region.setRect(AcGePoint2d(0, 0), AcGePoint2d(1, 1), 0);
  // Starts at a value other than the expected 0, so the test sees that the call writes it.
  double start = 7.0;
  EXPECT_EQ(region.getStartParam(start), Acad::eOk);
  EXPECT_EQ(start, 0.0);
  AcDbSpline* spline = nullptr;
  EXPECT_EQ(region.getSpline(spline), Acad::eNotApplicable);
  EXPECT_EQ(spline, nullptr);
}


TEST_F(RegionTest, ThreePointsOnAnOutlineAreTakenInTheUserCoordinatesOfItsOwnDrawing) {
  ASSERT_EQ(db->setUcs(AcGePoint3d(100, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis), Acad::eOk);
  auto other = std::make_unique<AcDbDatabase>(true, true);
  ASSERT_EQ(other->setUcs(AcGePoint3d(0, 50, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis), Acad::eOk);
  for (AcDbDatabase* working : {db.get(), other.get()}) {
    // Each round builds and appends its region with its own drawing as the working one. Only then
    // is the working drawing switched, so that the switch can affect set3pDir alone.
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    auto* region = new VLT_CRegion();
    region->setRect(AcGePoint2d(0, 0), AcGePoint2d(1, 1), 0);
    const AcDbObjectId id = append(region);
    acdbHostApplicationServices()->setWorkingDatabase(working);
    VLT_CRegion* open = nullptr;
    ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
    // The last argument 1 says that the points are in user coordinates. The origin of the region's
    // drawing turns (0, 0) into (100, 0); the other drawing's would give (0, 50). No extension is
    // set, so this conversion works without one.
    EXPECT_EQ(open->set3pDir(AcGePoint2d(0, 0), AcGePoint2d(-1, 0), AcGePoint2d(2, 2), 1), 1);
    SCOPED_TRACE(working == db.get() ? "working in the region's drawing" : "working in another drawing");
    expectVertices(*open, {{100, 0}, {102, 0}, {102, 2}, {100, 2}});
    open->close();
  }
}

}  // namespace
