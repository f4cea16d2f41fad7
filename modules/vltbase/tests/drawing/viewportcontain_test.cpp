// Points inside paper-space viewports: the window's box, a clip polyline, a
// clip region with and without the document extension, clip entities that
// cannot decide, and the box overlap of point sets.
#include "db/dbpl.h"
#include "db/dbregion.h"
#include "db/dbviewport.h"
#include "draw_fixture.h"
#include "vltbase/doclock.h"
#include "vltbase/viewportcontain.h"

namespace vlt::base::test {
namespace {

// The viewports are never added to the database: the tests hold them in unique_ptr. The clip
// entities do go into the layout and are known to the viewport only by id.
class ViewportContainTest : public DrawTest {
 protected:
  // A window over x 0..20, y 5..15 of the layout.
  AcDbViewport* makeViewport() {
    auto* vp = new AcDbViewport();
    // The box is 10 plus or minus 10 in x and 10 plus or minus 5 in y; the expected values in all
    // tests rest on these numbers.
    vp->setCenterPoint(AcGePoint3d(10, 10, 0));
    vp->setWidth(20);
    vp->setHeight(10);
    return vp;
  }
  AcDbObjectId addToLayout(AcDbEntity* entity) { return appendEntity(*db, db->paperSpaceId(), entity); }
  AcDbObjectId addTriangle() {
    // The sloping side runs along y = 15 - x / 2, so the triangle is the lower left half of the
    // window.
    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, AcGePoint2d(0, 5));
    pl->addVertexAt(1, AcGePoint2d(20, 5));
    pl->addVertexAt(2, AcGePoint2d(0, 15));
    pl->setClosed(true);
    return addToLayout(pl);
  }
  AcDbObjectId addRegion() {
    // The square can live on the stack, since the array only points to it while the region is
    // created. The region is a new object that passes to the layout.
    AcDbPolyline square;
    square.addVertexAt(0, AcGePoint2d(1, 6));
    square.addVertexAt(1, AcGePoint2d(3, 6));
    square.addVertexAt(2, AcGePoint2d(3, 8));
    square.addVertexAt(3, AcGePoint2d(1, 8));
    square.setClosed(true);
    AcDbVoidPtrArray curves;
    curves.append(&square);
    AcDbVoidPtrArray regions;
    // ASSERT_EQ cannot be used in a function that returns a value, so a failure is only recorded
    // here.
    EXPECT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
    EXPECT_EQ(regions.length(), 1);
    return addToLayout(static_cast<AcDbRegion*>(regions[0]));
  }
  // Takes over the raw viewport and returns it as its owner, with the clip entity set and clipping
  // switched on. A null id is accepted, to get clipping without an entity.
  static std::unique_ptr<AcDbViewport> clippedBy(AcDbViewport* vp, const AcDbObjectId& clip) {
    vp->setNonRectClipEntityId(clip);
    vp->setNonRectClipOn();
    return std::unique_ptr<AcDbViewport>(vp);
  }
};

TEST_F(ViewportContainTest, ARectangularWindowHoldsItsBoxBorderIncluded) {
  std::unique_ptr<AcDbViewport> vp(makeViewport());
  // The corners (0, 5) and (20, 15) count as inside, while 0.001 beyond an edge is outside. The
  // height plays no part: z = -8 is still inside.
  const struct {
    AcGePoint3d point;
    int expected;
  } cases[] = {
      {AcGePoint3d(10, 10, 0), 1}, {AcGePoint3d(0, 5, 0), 1},      {AcGePoint3d(20, 15, 0), 1},
      {AcGePoint3d(20, 10, -8), 1}, {AcGePoint3d(20.001, 10, 0), 0}, {AcGePoint3d(10, 4.999, 0), 0},
      {AcGePoint3d(-1, 16, 0), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vlt_isPointInsideViewPort(c.point, vp.get()), c.expected)
        << c.point.x << ", " << c.point.y << ", " << c.point.z;
  }
}

TEST_F(ViewportContainTest, AClipPolylineDecidesInsideTheBox) {
  auto vp = clippedBy(makeViewport(), addTriangle());
  // At x = 2 the sloping side is at y = 14, so 6 lies inside; at x = 18 it is at y = 6, so 14 lies
  // outside.
  EXPECT_EQ(vlt_isPointInsideViewPort(AcGePoint3d(2, 6, 0), vp.get()), 1);
  EXPECT_EQ(vlt_isPointInsideViewPort(AcGePoint3d(18, 14, 0), vp.get()), 0) << "in the box, beside the triangle";
  EXPECT_EQ(vlt_isPointInsideViewPort(AcGePoint3d(10, 5, 0), vp.get()), 1) << "on the clip outline";
}

TEST_F(ViewportContainTest, AClipRegionIsAskedOfTheDocumentExtension) {
  auto vp = clippedBy(makeViewport(), addRegion());
  // The loop below needs the state without an extension, so a leftover from elsewhere stops the
  // test here.
  ASSERT_EQ(VLT_CProtExtBase::getProtExt(), nullptr);
  // The last point is far outside the window's box as well, so in this state the box is not
  // applied either.
  for (const AcGePoint3d& p : {AcGePoint3d(2, 7, 0), AcGePoint3d(18, 14, 0), AcGePoint3d(500, -3, 0)}) {
    EXPECT_EQ(vlt_isPointInsideViewPort(p, vp.get()), 1) << "without an editor application every point is inside";
  }

  // Returns whatever answer the test sets and records the calls, so the result can be traced to
  // the extension and not to the geometry.
  struct Extension : VLT_CSimpleDocLock2ARX {
    int answer = 0;
    int calls = 0;
    const AcDbRegion* seen = nullptr;
    void lockDocument(AcDbDatabase*) override {}
    void unlockDocument() override {}
    int getVpMaximizedState(int, int) override { return 0; }
    double unitsPerMeter() override { return 1000.0; }
    int isPointInsideRegion(const AcDbRegion* region, const AcGePoint3d&) override {
      ++calls;
      seen = region;
      return answer;
    }
  } extension;
  VLT_CProtExtBase::setProtExt(&extension);
  // Only an answer of exactly 1 means inside; 2 and -1 both become 0. The point lies within the
  // square each time, so the extension's answer overrides its position.
  for (const auto& [answer, expected] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{2, 0}, std::pair{-1, 0}}) {
    extension.answer = answer;
    EXPECT_EQ(vlt_isPointInsideViewPort(AcGePoint3d(2, 7, 0), vp.get()), expected) << "answer " << answer;
  }
  // Four answers and four calls: the extension is asked once for each point.
  EXPECT_EQ(extension.calls, 4);
  // The pointer is only compared with null, not followed, as nothing here keeps the region open
  // after the call.
  EXPECT_NE(extension.seen, nullptr);
  // The extension is a local object, so the global pointer must be cleared before it goes out of
  // scope, or later tests would call into a dead object. There are only EXPECT checks since it was
  // set, so a failure cannot skip this line.
  VLT_CProtExtBase::setProtExt(nullptr);
}

TEST_F(ViewportContainTest, AClipThatCannotDecideGivesMinusOne) {
  // No clip entity.
  auto none = clippedBy(makeViewport(), AcDbObjectId::kNull);
  // The point is in the middle of the box, yet the result is -1, neither inside nor outside.
  EXPECT_EQ(vlt_isPointInsideViewPort(AcGePoint3d(10, 10, 0), none.get()), -1);

  // A clip entity that is neither a curve nor a region.
  auto point = clippedBy(makeViewport(), addToLayout(new AcDbPoint(AcGePoint3d(10, 10, 0))));
  EXPECT_EQ(vlt_isPointInsideViewPort(AcGePoint3d(10, 10, 0), point.get()), -1);

  // An erased clip entity is not opened.
  const AcDbObjectId triangle = addTriangle();
  // The id is given to the viewport while the triangle still exists, so afterwards it is not null
  // but names an erased entity.
  auto erased = clippedBy(makeViewport(), triangle);
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, triangle, AcDb::kForWrite), Acad::eOk);
  entity->erase();
  // Closed before the query, so that the erasure and not an entity still open for write is what
  // stops the opening.
  entity->close();
  EXPECT_EQ(vlt_isPointInsideViewPort(AcGePoint3d(2, 6, 0), erased.get()), -1);

  EXPECT_EQ(vlt_isPointInsideViewPort(AcGePoint3d(), nullptr), -1);
}

TEST_F(ViewportContainTest, PointSetsCountWhenTheirBoxOverlapsTheWindow) {
  std::unique_ptr<AcDbViewport> vp(makeViewport());
  using Points = std::vector<AcGePoint3d>;
  // The box around the points is compared with the window's box, not the single points. The pair
  // (5, 0) and (15, 20) counts although both lie outside, because their box crosses the window.
  // Overlap is needed in x and y together, touching at (20, 15) is enough, and an empty set never
  // counts.
  const struct {
    const char* what;
    Points points;
    bool expected;
  } cases[] = {
      {"one point inside", {AcGePoint3d(10, 10, 0)}, true},
      {"wholly right and above", {AcGePoint3d(25, 20, 0), AcGePoint3d(30, 22, 0)}, false},
      {"wholly left", {AcGePoint3d(-9, 8, 0), AcGePoint3d(-5, 12, 0)}, false},
      {"wholly below", {AcGePoint3d(5, -4, 0), AcGePoint3d(12, 2, 0)}, false},
      {"wholly left and below", {AcGePoint3d(-9, -8, 0), AcGePoint3d(-5, -2, 0)}, false},
      {"left of the window at its height", {AcGePoint3d(-30, 10, 0), AcGePoint3d(-25, 11, 0)}, false},
      {"across the left edge", {AcGePoint3d(-5, 8, 0), AcGePoint3d(3, 9, 0)}, true},
      {"around the whole window", {AcGePoint3d(-5, 0, 0), AcGePoint3d(30, 20, 0)}, true},
      {"across the window, corners outside", {AcGePoint3d(5, 0, 0), AcGePoint3d(15, 20, 0)}, true},
      {"touching the upper right corner", {AcGePoint3d(20, 15, 0), AcGePoint3d(24, 19, 0)}, true},
      {"no points", {}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(vlt_arePointsInsideViewPort(c.points, vp.get()), c.expected) << c.what;
  // A null viewport gives a plain false here, where the single-point call gives -1.
  EXPECT_FALSE(vlt_arePointsInsideViewPort({AcGePoint3d(10, 10, 0)}, nullptr));
}

}  // namespace
}  // namespace vlt::base::test
