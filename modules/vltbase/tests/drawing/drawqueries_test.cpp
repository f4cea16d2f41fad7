// Extents, closest point, snaps, intersections and the picked edge answered
// from what an entity draws.
#include "db/dbunits.h"
#include "draw_fixture.h"
#include "vltbase/drawqueries.h"
#include "vltbase/gidraw.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace vlt::base::test::drawqueries_test {
namespace {

// Scripts what an entity draws, puts the drawing queries to it and compares their answers with
// geometry worked out by hand. A query draws the entity into a recorder, going on to the viewport
// draw when the world draw answers false, and then works on the recorded lines and arcs. Results
// go into arguments prepared by the caller, whose start values matter: extents are enlarged, and a
// point stays as it was if nothing was drawn. Selection markers, set before a primitive is drawn,
// decide which primitives a snap or an edge query considers.
constexpr double kPi = 3.141592653589793;

void drawLine(AcGiCommonDraw* d, AcGePoint3d a, AcGePoint3d b) {
  const AcGePoint3d pts[2] = {a, b};
  // The raw geometry is used because world and viewport draws both offer it, so one helper serves
  // both.
  d->rawGeometry()->polyline(2, pts);
}

TEST_F(DrawTest, EntityDrawingNothingLeavesEverythingAsItWas) {
  ScriptedEntity e;
  AcDbExtents extents(AcGePoint3d(5, 5, 0), AcGePoint3d(5, 5, 0));
  EXPECT_EQ(vlt_getGeomExtents(&e, extents), Acad::eOk);
  EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(5, 5, 0)));
  // An unlikely start value, so that a query writing the origin or the given point would be
  // noticed.
  AcGePoint3d onEntity(7, 7, 7);
  EXPECT_EQ(vlt_getClosestPointTo(&e, AcGePoint3d(), onEntity, 0), Acad::eOk);
  EXPECT_TRUE(onEntity.isEqualTo(AcGePoint3d(7, 7, 7)));
  AcGePoint3dArray snaps;
  AcArray<int> ids;
  vlt_getOsnapPoints(&e, AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
  EXPECT_EQ(snaps.length(), 0);
  AcDbLine other(AcGePoint3d(-1, -1, 0), AcGePoint3d(1, 1, 0));
  AcGePoint3dArray points;
  vlt_intersectWith(&e, &other, AcDb::kOnBothOperands, points, 0, 0);
  EXPECT_EQ(points.length(), 0);
}

TEST_F(DrawTest, ExtentsAreEnlargedAndArcsMeasuredInTheirPlane) {
  ScriptedEntity e;
  e.world = [](AcGiWorldDraw* wd) {
    drawLine(wd, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    wd->geometry().circle(AcGePoint3d(20, 0, 0), 1.0, AcGeVector3d::kXAxis);
  };
  AcDbExtents extents(AcGePoint3d(5, 5, 0), AcGePoint3d(5, 5, 0));
  vlt_getGeomExtents(&e, extents);
  // The circle stands in the plane x = 20 and reaches 1 in y and z but not in x, so the largest x
  // is 20 and not 21. The largest y, 5, comes from the box passed in, which is enlarged and not
  // replaced.
  EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(0, -1, -1))) << extents.minPoint().z;
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(20, 5, 1)));
  EXPECT_EQ(e.worldCalls, 1);
}

TEST_F(DrawTest, RegenTypesTellTheEntityWhyItIsDrawn) {
  ScriptedEntity e;
  std::vector<int> seen;
  // Noted inside the draw, as the recorder with its regen type exists only while a query runs.
  e.world = [&](AcGiWorldDraw* wd) { seen.push_back(static_cast<int>(wd->regenType())); };
  AcDbExtents extents;
  AcGePoint3d p;
  AcGePoint3dArray pts;
  AcArray<int> ids;
  AcDbLine other;
  // The four calls run in the order of the expected list: intersection, snap, extents, closest
  // point. One number for each shows that the entity is drawn once per query.
  vlt_intersectWith(&e, &other, AcDb::kOnBothOperands, pts, 0, 0);
  vlt_getOsnapPoints(&e, AcDb::kOsModeEnd, 0, p, p, AcGeMatrix3d(), pts, ids);
  vlt_getGeomExtents(&e, extents);
  vlt_getClosestPointTo(&e, p, p, 0);
  EXPECT_EQ(seen, (std::vector<int>{11, 12, 13, 15}));
}

TEST_F(DrawTest, ViewportDrawnEntitiesAreFoundInTheirViewport) {
  ScriptedEntity e;
  // Without this answer the queries would stop after the empty world draw and find nothing.
  e.worldDone = false;
  e.viewport = [](AcGiViewportDraw* vd) { drawLine(vd, AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)); };

  AcDbExtents extents;
  vlt_getGeomExtents(&e, extents);
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(4, 0, 0)));
  AcGePoint3d onEntity;
  vlt_getClosestPointTo(&e, AcGePoint3d(2, 3, 0), onEntity, 0);
  EXPECT_TRUE(onEntity.isEqualTo(AcGePoint3d(2, 0, 0)));
  AcGePoint3dArray snaps;
  AcArray<int> ids;
  vlt_getOsnapPoints(&e, AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
  EXPECT_EQ(snaps.length(), 2);
  AcDbLine cross(AcGePoint3d(1, -1, 0), AcGePoint3d(1, 1, 0));
  AcGePoint3dArray points;
  vlt_intersectWith(&e, &cross, AcDb::kOnBothOperands, points, 0, 0);
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(1, 0, 0)));
  // Four queries have run so far, with one viewport draw each.
  EXPECT_EQ(e.viewportCalls, 4);

  // In a layout the viewport comes from the caller's viewport draw, else it
  // is the current one.
  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  // A plain line can play the viewport, because the test follows nothing but its object id.
  auto* marker = new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0));
  const AcDbObjectId given = appendEntity(*db, db->paperSpaceId(), marker);
  VLT_CGiViewportDraw caller(given);
  vlt_getGeomExtents(&e, extents, &caller);
  EXPECT_EQ(e.seenViewport, given);
  struct Ext : VLT_CGiViewportDraw2ARX {
    AcDbObjectId id;
    AcDbObjectId getCurrentViewportId() override { return id; }
  } ext;
  auto* current = new AcDbLine(AcGePoint3d(), AcGePoint3d(2, 0, 0));
  ext.id = appendEntity(*db, db->paperSpaceId(), current);
  // Registers a pointer to a local object. It has to be taken back at the end of the test, before
  // ext is gone.
  VLT_CGiViewportDraw::setProtExt(&ext);
  VLT_CGiWorldDraw worldCaller;
  // A world draw carries no viewport, so the id comes from the extension, just as it does for a
  // null caller.
  vlt_getGeomExtents(&e, extents, &worldCaller);
  EXPECT_EQ(e.seenViewport, ext.id);
  vlt_getGeomExtents(&e, extents, nullptr);
  EXPECT_EQ(e.seenViewport, ext.id);
  VLT_CGiViewportDraw::setProtExt(nullptr);
}

TEST_F(DrawTest, ClosestPointTakesTheNearestPrimitive) {
  ScriptedEntity e;
  e.world = [](AcGiWorldDraw* wd) {
    drawLine(wd, AcGePoint3d(0, 10, 0), AcGePoint3d(10, 10, 0));
    drawLine(wd, AcGePoint3d(0, 2, 0), AcGePoint3d(10, 2, 0));
    // A circle standing in the XZ plane.
    wd->geometry().circle(AcGePoint3d(30, 0, 0), 1.0, AcGeVector3d::kYAxis);
  };
  AcGePoint3d onEntity;
  vlt_getClosestPointTo(&e, AcGePoint3d(5, 0, 0), onEntity, 0);
  // The lines are 10 and 2 away and the circle more than 20. The nearest one wins although it was
  // drawn second.
  EXPECT_TRUE(onEntity.isEqualTo(AcGePoint3d(5, 2, 0)));
  // Without extension the circle is searched in its own plane...
  vlt_getClosestPointTo(&e, AcGePoint3d(30, 0, 5), onEntity, 0);
  // The circle lies in the XZ plane, so the point 5 above its centre leads to the top of the
  // circle at z = 1.
  EXPECT_TRUE(onEntity.isEqualTo(AcGePoint3d(30, 0, 1)));
  // ...with it as the flat circle of the same centre and radius.
  vlt_getClosestPointTo(&e, AcGePoint3d(30, -5, 0), onEntity, 1);
  // In the circle's own plane the given point would fall on the centre, where no point of the
  // circle is nearest. On the flat circle the answer is clear: (30, -1, 0).
  EXPECT_TRUE(onEntity.isEqualTo(AcGePoint3d(30, -1, 0)));
}

TEST_F(DrawTest, SnapsComeFromThePrimitivesUnderTheMarker) {
  ScriptedEntity e;
  e.world = [](AcGiWorldDraw* wd) {
    // The marker applies to what is drawn after it, so it must be set before its line.
    wd->subEntityTraits().setSelectionMarker(1);
    drawLine(wd, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    wd->subEntityTraits().setSelectionMarker(2);
    drawLine(wd, AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0));
  };
  AcGePoint3dArray snaps;
  AcArray<int> ids;
  vlt_getOsnapPoints(&e, AcDb::kOsModeEnd, 2, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
  // Marker 2 leaves the line at y = 5 with its two ends; the ends at y = 0 belong to marker 1.
  ASSERT_EQ(snaps.length(), 2);
  EXPECT_TRUE(snaps.contains(AcGePoint3d(0, 5, 0)));
  EXPECT_TRUE(snaps.contains(AcGePoint3d(10, 5, 0)));
}

TEST_F(DrawTest, IntersectionsWithAHostEntity) {
  ScriptedEntity e;
  e.world = [](AcGiWorldDraw* wd) {
    drawLine(wd, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    drawLine(wd, AcGePoint3d(1, 1, 0), AcGePoint3d(2, 0, 0));
    wd->geometry().circle(AcGePoint3d(1, 0, 0), 0.5, AcGeVector3d::kZAxis);
  };
  AcDbLine other(AcGePoint3d(-5, 1, 0), AcGePoint3d(5, 1, 0));
  AcGePoint3dArray points;
  // The other line runs at y = 1 and passes above the circle, whose highest point is at y = 0.5.
  vlt_intersectWith(&e, &other, AcDb::kOnBothOperands, points, 0, 0);
  // The two lines meet the other entity at their common end: both answer it.
  ASSERT_EQ(points.length(), 2);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(1, 1, 0)));
  EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(1, 1, 0)));
  AcDbLine through(AcGePoint3d(-5, 0, 0), AcGePoint3d(5, 0, 0));
  // Emptied so that the count below is that of the next call alone.
  points.setLogicalLength(0);
  vlt_intersectWith(&e, &through, AcDb::kOnBothOperands, points, 0, 0);
  EXPECT_EQ(points.length(), 4);  // both line ends and the circle twice
}

// A line drawn as a nested drawable, counting the copies made of it.
class CopiedLine : public AcDbLine {
 public:
  using AcDbLine::AcDbLine;
  // Shared by all objects of the class, so it is set back to zero before a measurement and not per
  // object.
  inline static int copies = 0;
  AcRxObject* clone() const override {
    ++copies;
    return AcDbLine::clone();
  }
};

// An intersection takes the lines and arcs drawn, never the corners of a
// nested drawable (which its measuring copies) or of a text; the extents
// still take them.
TEST_F(DrawTest, IntersectionsMeasureNoNestedDrawableOrText) {
  CopiedLine nested(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0));
  ScriptedEntity e;
  e.world = [&nested](AcGiWorldDraw* wd) {
    drawLine(wd, AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
    wd->geometry().draw(&nested);
    AcGiTextStyle style;
    style.setTextSize(1.0);
    wd->geometry().text(AcGePoint3d(0, 5, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"T", -1,
                        Adesk::kFalse, style);
  };
  CopiedLine::copies = 0;
  AcDbLine other(AcGePoint3d(1, -1, 0), AcGePoint3d(1, 1, 0));
  AcGePoint3dArray points;
  vlt_intersectWith(&e, &other, AcDb::kOnBothOperands, points, 0, 0);
  // The nested line would meet the other one at (1, 1). A second point here would show that it had
  // been taken into account.
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(1, 0, 0)));
  EXPECT_EQ(CopiedLine::copies, 0);
  AcDbExtents extents;
  EXPECT_EQ(vlt_getGeomExtents(&e, extents), Acad::eOk);
  EXPECT_EQ(CopiedLine::copies, 1);
  // Only the nested line reaches (10, 10), so this corner proves that the extents include it.
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(10, 10, 0))) << extents.maxPoint().x;
}

// An entity the host counts as one of an application's own classes.
class CustomEntity : public ScriptedEntity {
 public:
  // This answer makes the host treat the entity as custom, and the test below checks that before
  // it relies on it.
  bool isAProxy() const override { return true; }
};

using DrawFn = std::function<void(AcGiWorldDraw*)>;

DrawFn lines(std::vector<std::pair<AcGePoint3d, AcGePoint3d>> segments) {
  // The segments are captured by value, because the function runs long after the argument is gone.
  return [segments](AcGiWorldDraw* wd) {
    for (const auto& [a, b] : segments) drawLine(wd, a, b);
  };
}

DrawFn circle(AcGePoint3d centre, AcGeVector3d normal) {
  return [centre, normal](AcGiWorldDraw* wd) { wd->geometry().circle(centre, 1.0, normal); };
}

TEST_F(DrawTest, IntersectionsOfTwoCustomEntitiesComeFromBothDrawings) {
  const AcGePoint3d o;
  struct Case {
    const char* name;
    DrawFn mine;
    DrawFn theirs;
    // Two unit circles one apart meet at x = 0.5 and y = ±sqrt(1 - 0.25). The circle standing in
    // the YZ plane does not touch the x axis at all, so its points at -1 and 1 arise only from
    // laying it flat.
    std::vector<AcGePoint3d> expected;
  } cases[] = {
      {"crossing lines", lines({{o, {2, 2, 0}}}), lines({{{0, 2, 0}, {2, 0, 0}}}), {{1, 1, 0}}},
      {"common end of two lines", lines({{o, {1, 1, 0}}, {{1, 1, 0}, {2, 0, 0}}}), lines({{{1, -1, 0}, {1, 3, 0}}}),
       {{1, 1, 0}, {1, 1, 0}}},
      // A circle standing in the YZ plane is intersected as the flat circle.
      {"standing circle and line", circle(o, AcGeVector3d::kXAxis), lines({{{-5, 0, 0}, {5, 0, 0}}}),
       {{-1, 0, 0}, {1, 0, 0}}},
      {"line and standing circle", lines({{{-5, 0, 0}, {5, 0, 0}}}), circle(o, AcGeVector3d::kXAxis),
       {{-1, 0, 0}, {1, 0, 0}}},
      {"two circles", circle(o, AcGeVector3d::kZAxis), circle({1, 0, 0}, AcGeVector3d::kZAxis),
       {{0.5, std::sqrt(0.75), 0}, {0.5, -std::sqrt(0.75), 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* other = new CustomEntity();
    other->world = c.theirs;
    const AcDbObjectId otherId = appendEntity(*db, db->modelSpaceId(), other);
    ASSERT_TRUE(acdbIsCustomObject(otherId));
    AcDbEntity* opened = nullptr;
    ASSERT_EQ(acdbOpenObject(opened, otherId, AcDb::kForRead), Acad::eOk);
    ScriptedEntity e;
    e.world = c.mine;
    AcGePoint3dArray points;
    EXPECT_EQ(vlt_intersectWith(&e, opened, AcDb::kOnBothOperands, points, 0, 0), Acad::eOk);
    // Closed before the fatal check below, which could otherwise leave the test with the entity
    // still open.
    opened->close();
    // The count is checked first because the search below ignores order and would find one point
    // for both entries of a repeated pair.
    ASSERT_EQ(points.length(), static_cast<int>(c.expected.size()));
    for (const AcGePoint3d& p : c.expected) {
      bool found = false;
      for (int i = 0; i < points.length(); ++i) found = found || points[i].isEqualTo(p);
      EXPECT_TRUE(found) << p.x << " " << p.y << " " << p.z;
    }
  }
}

TEST_F(DrawTest, AnExactHitOnALineEndsTheClosestPointSearch) {
  struct Case {
    double offset;  // of the first line from the given point
    AcGePoint3d expected;
  } cases[] = {
      {1e-10, {5, 1e-10, 0}},  // within the tolerance: nothing later is tried
      {1e-9, {5, 0, 0}},       // outside it: the later line through the point wins
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    ScriptedEntity e;
    e.world = [&c](AcGiWorldDraw* wd) {
      // The order of drawing is what is tested: this line is tried first, and the next one passes
      // exactly through the given point, as does the circle.
      drawLine(wd, AcGePoint3d(0, c.offset, 0), AcGePoint3d(10, c.offset, 0));
      drawLine(wd, AcGePoint3d(5, -1, 0), AcGePoint3d(5, 1, 0));
      wd->geometry().circle(AcGePoint3d(5, 1, 0), 1.0, AcGeVector3d::kZAxis);
    };
    AcGePoint3d onEntity;
    vlt_getClosestPointTo(&e, AcGePoint3d(5, 0, 0), onEntity, 0);
    // Compared as numbers, since a point comparison with a tolerance could not tell 1e-10 from 0.
    EXPECT_DOUBLE_EQ(onEntity.x, c.expected.x);
    EXPECT_DOUBLE_EQ(onEntity.y, c.expected.y);
  }
}

TEST_F(DrawTest, StandingArcsAreSnappedAsFlatArcs) {
  ScriptedEntity e;
  e.world = circle(AcGePoint3d(), AcGeVector3d::kXAxis);
  AcGePoint3dArray snaps;
  AcArray<int> ids;
  vlt_getOsnapPoints(&e, AcDb::kOsModeQuad, 0, AcGePoint3d(1, 0, 0), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
  ASSERT_GT(snaps.length(), 0);
  // In its true position the circle would have quadrant points at z = 1 and z = -1; lying flat, it
  // has them all at z = 0.
  for (int i = 0; i < snaps.length(); ++i) EXPECT_NEAR(snaps[i].z, 0.0, 1e-12);
  EXPECT_TRUE(snaps.contains(AcGePoint3d(1, 0, 0)));
}

TEST_F(DrawTest, ViewportDrawnEntityGivesItsPickedEdge) {
  ScriptedEntity e;
  e.worldDone = false;
  e.viewport = [](AcGiViewportDraw* vd) { drawLine(vd, AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)); };
  AcDbPolyline* temp = nullptr;
  int numPaths = 0;
  AcDbFullSubentPath* paths = nullptr;
  vlt_GetSubentPathsAtGsMarker(&e, temp, 2, 0, AcGePoint3d(), AcGeMatrix3d(), numPaths, paths, 0, nullptr);
  ASSERT_NE(temp, nullptr);
  EXPECT_EQ(temp->numVerts(), 2u);
  EXPECT_EQ(numPaths, 1);
  EXPECT_EQ(e.viewportCalls, 1);
  // The path array and the temporary polyline both belong to the caller, who has to free them.
  delete[] paths;
  delete temp;
}

TEST_F(DrawTest, PickedEdgeBecomesATemporaryPolyline) {
  ScriptedEntity e;
  e.world = [](AcGiWorldDraw* wd) {
    wd->subEntityTraits().setSelectionMarker(3);
    drawLine(wd, AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0));
    wd->subEntityTraits().setSelectionMarker(4);
    wd->geometry().circularArc(AcGePoint3d(), 2.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kPi / 2);
  };
  AcDbPolyline* temp = nullptr;
  // A start value that no real count can have, so the check after the refused call shows that the
  // argument was not touched.
  int numPaths = -1;
  AcDbFullSubentPath* paths = nullptr;
  // Only edges are answered.
  EXPECT_EQ(vlt_GetSubentPathsAtGsMarker(&e, temp, 3, 3, AcGePoint3d(), AcGeMatrix3d(), numPaths, paths, 0, nullptr),
            Acad::eOk);
  EXPECT_EQ(temp, nullptr);
  EXPECT_EQ(numPaths, -1);

  vlt_GetSubentPathsAtGsMarker(&e, temp, 2, 3, AcGePoint3d(), AcGeMatrix3d(), numPaths, paths, 0, nullptr);
  ASSERT_NE(temp, nullptr);
  ASSERT_EQ(temp->numVerts(), 2u);
  AcGePoint3d p;
  temp->getPointAt(1, p);
  // Marker 3 picks the line. The quarter circle under marker 4 must not add a vertex to the
  // polyline.
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(5, 0, 0)));
  EXPECT_EQ(numPaths, 1);
  delete[] paths;
  // The pointer is passed in again, so it must not keep the address of the freed array.
  paths = nullptr;

  vlt_GetSubentPathsAtGsMarker(&e, temp, 2, 4, AcGePoint3d(), AcGeMatrix3d(), numPaths, paths, 0, nullptr);
  ASSERT_EQ(temp->numVerts(), 2u);
  double bulge = 0.0;
  temp->getBulgeAt(0, bulge);
  // A bulge is the tangent of a quarter of the sweep, so a quarter circle gives tan(pi / 8), about
  // 0.414. Its ends are (2, 0) and (0, 2).
  EXPECT_NEAR(bulge, std::tan(kPi / 8), 1e-12);
  temp->getPointAt(0, p);
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(2, 0, 0)));
  temp->getPointAt(1, p);
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(0, 2, 0)));
  EXPECT_EQ(numPaths, 1);
  delete[] paths;
  delete temp;
}

TEST_F(DrawTest, CopyLinesAndArcsAppendsInOrder) {
  VLT_CGiWorldDraw wd;
  VLT_CGiViewportDraw vd(AcDbObjectId::kNull);
  drawLine(&wd, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  drawLine(&vd, AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0));
  vd.geometry().circle(AcGePoint3d(), 1.0, AcGeVector3d::kZAxis);
  vlt_CopyLinesAndArcs(wd, vd);
  ASSERT_EQ(wd.myGeometry().getLineSegs().size(), 2u);
  // The copy is added behind what the first draw already held, so its own line keeps index 0.
  EXPECT_TRUE(wd.myGeometry().getLineSegs()[1].startPoint().isEqualTo(AcGePoint3d(0, 1, 0)));
  EXPECT_EQ(wd.myGeometry().getCircArcs().size(), 1u);
  // The source keeps its line: the contents are copied and not moved.
  EXPECT_EQ(vd.myGeometry().getLineSegs().size(), 1u);
}

}  // namespace
}  // namespace vlt::base::test::drawqueries_test

namespace vlt::base::test::drawqueries_test {
namespace {

// The host's own entities draw themselves into the recording draws.
TEST_F(DrawTest, HostEntitiesAnswerFromTheirDrawing) {
  AcDbCircle circle(AcGePoint3d(10, 0, 0), AcGeVector3d::kZAxis, 2.0);
  AcDbExtents extents;
  vlt_getGeomExtents(&circle, extents);
  EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(8, -2, 0)));
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(12, 2, 0)));
  AcGePoint3d onCircle;
  vlt_getClosestPointTo(&circle, AcGePoint3d(20, 0, 0), onCircle, 0);
  EXPECT_TRUE(onCircle.isEqualTo(AcGePoint3d(12, 0, 0)));

  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  pl.addVertexAt(1, AcGePoint2d(4, 0));
  VLT_CGiWorldDraw wd;
  pl.worldDraw(&wd);
  // Either list will do, as the host may hand over the curve as an arc or as short lines.
  EXPECT_FALSE(wd.myGeometry().getCircArcs().empty() && wd.myGeometry().getLineSegs().empty());
  AcDbExtents plExtents;
  vlt_getGeomExtents(&pl, plExtents);
  // A bulge of 1 over a chord of 4 is a half circle of radius 2. It runs counter-clockwise from
  // (0, 0) to (4, 0) and so hangs below the chord, down to y = -2.
  EXPECT_NEAR(plExtents.minPoint().y, -2.0, 1e-9);
}

}  // namespace
}  // namespace vlt::base::test::drawqueries_test
