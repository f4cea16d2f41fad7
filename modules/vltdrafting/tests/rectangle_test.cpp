// Rectangles: the seven corner setters, the derived values, length, width,
// angle and middle point, grips, stretch, offset, split, explode, proxy
// graphics, the record and the drawing's damaged rectangles.
#include "db/dbents.h"
#include "db/dbgrip.h"
#include "db/testing/drawings.h"
#include "display/display.h"
#include "fixture.h"
#include "vltbase/gripappdata.h"
#include "vltdrafting/rectangle.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <memory>
#include <vector>

namespace vlt::drafting::test {
namespace {

using Corners = std::vector<AcGePoint2d>;

// Reads the vertices in stored order as coordinates in the polyline's own plane, so elevation and
// normal do not show here and tests that care about them check them separately.
Corners cornersOf(const AcDbPolyline& p) {
  Corners corners;
  for (unsigned int i = 0; i < p.numVerts(); ++i) {
    AcGePoint2d v;
    p.getPointAt(i, v);
    corners.push_back(v);
  }
  return corners;
}

// Compares vertex by vertex in order, so the same outline begun at another corner or run the other
// way fails. The size check has to come first because the loop indexes got by the length of want.
// A failed ASSERT leaves this helper but not the test that called it.
void expectCorners(const AcDbPolyline& p, const Corners& want) {
  const Corners got = cornersOf(p);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << "vertex " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << "vertex " << i;
  }
}

// The 10 x 4 rectangle of the examples: (0,0), (0,4), (10,4), (10,0).
std::unique_ptr<VLT_CRectangle> tenByFour() {
  // The corners run clockwise: side 0 goes from (0,0) to (0,4) and is the width, side 1 goes from
  // (0,4) to (10,4) and is the length. The sign of an offset, the side grips and the split
  // parameters in the tests below all depend on this order.
  return std::make_unique<VLT_CRectangle>(AcGePoint2d(0, 0), AcGePoint2d(0, 4), AcGePoint2d(10, 4), AcGePoint2d(10, 0), 0);
}

class RectangleTest : public DraftingTest {};

TEST_F(RectangleTest, TheSevenWaysOfSettingTheCorners) {
  using P = AcGePoint2d;
  // Points that give only a distance are projected. In "3p" the third point (10,7) lies 10 from
  // the first side, so its 7 is dropped and corner 2 is (10,4). In "center" the half length 5
  // comes from (10,2) and the half width 2 from (7,4). In "3p flat" the third point lies on the
  // first side, which is accepted and gives a width of zero.
  struct Case {
    const char* name;
    std::function<int(VLT_CRectangle&)> set;
    // The 3pDir cases share their points and run counter-clockwise; the last argument picks the
    // first corner. 0 and 8 begin at (10,4), 1 at (10,0), 3 at (0,4), while 9 and -1 begin at the
    // base point (0,0).
    Corners want;
  } cases[] = {
      {"2p", [](VLT_CRectangle& r) { return r.set2p(P(0, 0), P(10, 4), 0); }, {P(0, 0), P(0, 4), P(10, 4), P(10, 0)}},
      {"2p turned", [](VLT_CRectangle& r) { return r.set2p(P(10, 4), P(0, 0), 0); }, {P(10, 4), P(10, 0), P(0, 0), P(0, 4)}},
      {"3p", [](VLT_CRectangle& r) { return r.set3p(P(0, 0), P(0, 4), P(10, 7), 0); }, {P(0, 0), P(0, 4), P(10, 4), P(10, 0)}},
      {"3p flat", [](VLT_CRectangle& r) { return r.set3p(P(0, 0), P(0, 4), P(0, 9), 0); }, {P(0, 0), P(0, 4), P(0, 4), P(0, 0)}},
      {"3pDir 0", [](VLT_CRectangle& r) { return r.set3pDir(P(0, 0), P(1, 0), P(10, 4), 0, 0); }, {P(10, 4), P(0, 4), P(0, 0), P(10, 0)}},
      {"3pDir 8", [](VLT_CRectangle& r) { return r.set3pDir(P(0, 0), P(1, 0), P(10, 4), 0, 8); }, {P(10, 4), P(0, 4), P(0, 0), P(10, 0)}},
      {"3pDir 1", [](VLT_CRectangle& r) { return r.set3pDir(P(0, 0), P(1, 0), P(10, 4), 0, 1); }, {P(10, 0), P(10, 4), P(0, 4), P(0, 0)}},
      {"3pDir 3", [](VLT_CRectangle& r) { return r.set3pDir(P(0, 0), P(1, 0), P(10, 4), 0, 3); }, {P(0, 4), P(0, 0), P(10, 0), P(10, 4)}},
      {"3pDir 9", [](VLT_CRectangle& r) { return r.set3pDir(P(0, 0), P(1, 0), P(10, 4), 0, 9); }, {P(0, 0), P(10, 0), P(10, 4), P(0, 4)}},
      {"3pDir -1", [](VLT_CRectangle& r) { return r.set3pDir(P(0, 0), P(1, 0), P(10, 4), 0, -1); }, {P(0, 0), P(10, 0), P(10, 4), P(0, 4)}},
      {"center", [](VLT_CRectangle& r) { return r.setCenter(P(5, 2), P(10, 2), P(7, 4), 0); }, {P(0, 0), P(0, 4), P(10, 4), P(10, 0)}},
      {"centerDir", [](VLT_CRectangle& r) { return r.setCenterDir(P(5, 2), P(6, 2), P(10, 4), 0); }, {P(0, 0), P(0, 4), P(10, 4), P(10, 0)}},
      {"base", [](VLT_CRectangle& r) { return r.setBase(P(5, 0), P(10, 0), P(3, 4), 0); }, {P(0, 0), P(10, 0), P(10, 4), P(0, 4)}},
      {"baseDir", [](VLT_CRectangle& r) { return r.setBaseDir(P(5, 0), P(6, 0), P(10, 4), 0); }, {P(0, 0), P(10, 0), P(10, 4), P(0, 4)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VLT_CRectangle r;
    EXPECT_EQ(c.set(r), 1);
    expectCorners(r, c.want);
    EXPECT_TRUE(r.isClosed());
    // Set again on the existing four vertices: the same corners.
    EXPECT_EQ(c.set(r), 1);
    expectCorners(r, c.want);
  }
  // Coinciding first points change nothing (set2p always writes).
  std::unique_ptr<VLT_CRectangle> r = tenByFour();
  // These six setters take a direction from their first two points, which has no meaning when the
  // points coincide. They must then return 0 before writing a vertex. All of them work on the same
  // rectangle, so a stray write by one would show at once.
  for (auto set : std::vector<std::function<int(VLT_CRectangle&)>>{
           [](VLT_CRectangle& x) { return x.set3p(P(1, 1), P(1, 1), P(5, 5), 0); },
           [](VLT_CRectangle& x) { return x.set3pDir(P(1, 1), P(1, 1), P(5, 5), 0, 0); },
           [](VLT_CRectangle& x) { return x.setCenter(P(1, 1), P(1, 1), P(5, 5), 0); },
           [](VLT_CRectangle& x) { return x.setCenterDir(P(1, 1), P(1, 1), P(5, 5), 0); },
           [](VLT_CRectangle& x) { return x.setBase(P(1, 1), P(1, 1), P(5, 5), 0); },
           [](VLT_CRectangle& x) { return x.setBaseDir(P(1, 1), P(1, 1), P(5, 5), 0); }}) {
    EXPECT_EQ(set(*r), 0);
    expectCorners(*r, {P(0, 0), P(0, 4), P(10, 4), P(10, 0)});
  }
  // A polyline of fewer than four vertices gets all four.
  VLT_CRectangle few;
  // The one vertex (3,3) must be overwritten, not kept in front of the new corners, or the count
  // would be five.
  few.addVertexAt(0, P(3, 3));
  EXPECT_EQ(few.set2p(P(0, 0), P(1, 1), 0), 1);
  expectCorners(few, {P(0, 0), P(0, 1), P(1, 1), P(1, 0)});
}

TEST_F(RectangleTest, DerivedValuesAndTheDirectSetters) {
  std::unique_ptr<VLT_CRectangle> r = tenByFour();
  AcGePoint2d centre;
  ASSERT_EQ(r->getCenterPoint2d(centre), 1);
  EXPECT_TRUE(centre.isEqualTo(AcGePoint2d(5, 2)));
  // The angle is that of the length, side 1 along x, and not that of side 0, which points at 90
  // degrees.
  EXPECT_DOUBLE_EQ(r->getAngle(), 0.0);
  AcGePoint3dArray edges;
  EXPECT_EQ(r->getEdgePoints3d(edges), 1);
  ASSERT_EQ(edges.length(), 4);
  // Point i is the middle of the side from corner i to the next, so the last one belongs to the
  // closing side from (10,0) back to (0,0).
  EXPECT_TRUE(edges[0].isEqualTo(AcGePoint3d(0, 2, 0)));
  EXPECT_TRUE(edges[3].isEqualTo(AcGePoint3d(5, 0, 0)));

  // Length and width change about the centre (5,2), which stays: length 6 gives x from 2 to 8,
  // then width 2 gives y from 1 to 3.
  EXPECT_EQ(r->setLength(6), 1);
  expectCorners(*r, {{2, 0}, {2, 4}, {8, 4}, {8, 0}});
  EXPECT_EQ(r->setWidth(2), 1);
  expectCorners(*r, {{2, 1}, {2, 3}, {8, 3}, {8, 1}});

  r = tenByFour();
  EXPECT_EQ(r->setAngle(90), 1);
  // The turn is about the centre: corner 0 lies at (-5,-2) from it, which becomes (2,-5) and so
  // (7,-3).
  expectCorners(*r, {{7, -3}, {3, -3}, {3, 7}, {7, 7}});
  EXPECT_NEAR(r->getAngle(), 90.0, 1e-9);
  // The angle is absolute and taken modulo 360. Added to the present 90 degrees, 450 would have
  // given 180.
  EXPECT_EQ(r->setAngle(450), 1);
  EXPECT_NEAR(r->getAngle(), 90.0, 1e-9);

  r = tenByFour();
  // The centre moves from (5,2) to (20,30), so each corner moves by (15,28); the z of the point
  // becomes the elevation.
  EXPECT_EQ(r->setMiddlePoint(AcGePoint3d(20, 30, 4)), 1);
  expectCorners(*r, {{15, 28}, {15, 32}, {25, 32}, {25, 28}});
  EXPECT_DOUBLE_EQ(r->elevation(), 4.0);

  VLT_CRectangle flat(AcGePoint2d(0, 0), AcGePoint2d(0, 4), AcGePoint2d(0, 4), AcGePoint2d(0, 0), 0);
  // With a length of zero there is no centre, and the method reports it by returning 0.
  EXPECT_EQ(flat.getCenterPoint2d(centre), 0);
}

// The grips of a rectangle in the drawing, and a move of the grips `hot`.
std::vector<AcGePoint3d> gripPoints(const AcDbEntity& e) {
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(e.getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  std::vector<AcGePoint3d> points;
  for (AcDbGripData* g : grips) {
    points.push_back(g->gripPoint());
    // The array holds plain pointers and does not free them, so the caller deletes each grip.
    delete g;
  }
  return points;
}

// Moves the grips in the order given by hot. Each index must be valid for the grips returned,
// since it is used unchecked.
Acad::ErrorStatus moveGrips(AcDbEntity& e, const std::vector<int>& hot, const AcGeVector3d& offset) {
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(e.getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  AcDbVoidPtrArray appData;
  for (const int i : hot) appData.append(grips[i]->appData());
  // The move comes before the grips are deleted, because the app data handed over was taken from
  // them.
  const Acad::ErrorStatus es = e.moveGripPointsAt(appData, offset, 0);
  for (AcDbGripData* g : grips) delete g;
  return es;
}

TEST_F(RectangleTest, GripsAndStretchKeepItARectangle) {
  // Grips 0 to 3 are the corners, 4 to 7 the sides starting at corner 0, and 8 is the centre. A
  // moved corner keeps the opposite one fixed. A moved side takes only the part of the offset
  // across it: (3,5) on grip 4 shifts x by 3. For {2, 6}, corner 2 first goes to (11,5), then side
  // 2 moves from x = 11 to 12.
  struct Case {
    std::vector<int> grips;
    AcGeVector3d offset;
    Corners want;
  } cases[] = {
      {{0}, {-2, -1, 0}, {{-2, -1}, {-2, 4}, {10, 4}, {10, -1}}},
      {{4}, {3, 5, 0}, {{3, 0}, {3, 4}, {10, 4}, {10, 0}}},
      {{8}, {1, 1, 0}, {{1, 1}, {1, 5}, {11, 5}, {11, 1}}},
      // Corner 2 first, then the side it now stands on.
      {{2, 6}, {1, 1, 0}, {{0, 0}, {0, 5}, {12, 5}, {12, 0}}},
      {{9, -1}, {1, 1, 0}, {{0, 0}, {0, 4}, {10, 4}, {10, 0}}},
  };
  for (const Case& c : cases) {
    const AcDbObjectId id = vlt::host::testing::addEntity(*db, tenByFour().release());
    with<VLT_CRectangle>(id, AcDb::kForWrite, [&](VLT_CRectangle& r) {
      EXPECT_EQ(gripPoints(r).size(), 9u);
      std::vector<int> hot;
      // Drops indices that have no grip, so the case {9, -1} makes a move with an empty selection,
      // which must return eOk and leave the corners alone.
      for (int g : c.grips)
        if (g >= 0 && g < 9) hot.push_back(g);
      EXPECT_EQ(moveGrips(r, hot, c.offset), Acad::eOk);
      expectCorners(r, c.want);
    });
  }
  std::unique_ptr<VLT_CRectangle> r = tenByFour();
  AcGePoint3dArray stretch;
  ASSERT_EQ(r->getStretchPoints(stretch), Acad::eOk);
  ASSERT_EQ(stretch.length(), 4);
  // Stretch index 0 acts on side 0, like grip 4, and not on corner 0: the 5 along the side is
  // dropped.
  EXPECT_EQ(r->moveStretchPointsAt(AcDbIntArray{0}, AcGeVector3d(3, 5, 0)), Acad::eOk);
  expectCorners(*r, {{3, 0}, {3, 4}, {10, 4}, {10, 0}});
  r = tenByFour();
  // With all four sides chosen, two take the x part and two the y part, which adds up to a plain
  // shift by (2,3). Index 7 has no side and is ignored.
  EXPECT_EQ(r->moveStretchPointsAt(AcDbIntArray{0, 1, 2, 3, 7}, AcGeVector3d(2, 3, 0)), Acad::eOk);
  expectCorners(*r, {{2, 3}, {2, 7}, {12, 7}, {12, 3}});
  // No centre grip without a centre.
  VLT_CRectangle flat(AcGePoint2d(0, 0), AcGePoint2d(0, 4), AcGePoint2d(0, 4), AcGePoint2d(0, 0), 0);
  EXPECT_EQ(gripPoints(flat).size(), 8u);
}

TEST_F(RectangleTest, TheCentreSnapAndADamagedRectangleEditedAsAPolyline) {
  std::unique_ptr<VLT_CRectangle> r = tenByFour();
  AcGePoint3dArray snaps;
  AcDbIntArray geomIds;
  ASSERT_EQ(r->getOsnapPoints(AcDb::kOsModeCen, 1, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, geomIds), Acad::eOk);
  ASSERT_FALSE(snaps.isEmpty());
  // Only the last point is checked, since other snap points may come before the centre.
  EXPECT_TRUE(snaps.last().isEqualTo(AcGePoint3d(5, 2, 0)));
  snaps.removeAll();
  // The second argument is the graphics marker of the picked part; with 0 no centre is offered.
  EXPECT_EQ(r->getOsnapPoints(AcDb::kOsModeCen, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, geomIds), Acad::eOk);
  EXPECT_TRUE(snaps.isEmpty());

  // A fifth vertex means the object no longer has the four corners of a rectangle, and the methods
  // below must then behave as those of the plain polyline.
  r->addVertexAt(4, AcGePoint2d(5, -2));
  AcGePoint3dArray stretch;
  ASSERT_EQ(r->getStretchPoints(stretch), Acad::eOk);
  EXPECT_EQ(stretch.length(), 5);  // the polyline's vertices
  AcDbVoidPtrArray offsets;
  // The qualified call bypasses the virtual override, so the status of the override is compared
  // with that of the base class. Both calls append to the same array, and the loop below frees the
  // curves of both.
  EXPECT_EQ(r->getOffsetCurves(100.0, offsets), static_cast<const AcDbPolyline&>(*r).AcDbPolyline::getOffsetCurves(100.0, offsets));
  for (void* c : offsets) delete static_cast<AcDbEntity*>(c);
}

TEST_F(RectangleTest, OffsetsRefuseOnlySidesThatWouldMeet) {
  // The sign follows the vertex order: positive is inward for clockwise corners. An inward offset
  // takes twice the distance from the width of 4, so 1.5 leaves 1, while 2.0 leaves 0 and is
  // refused.
  struct Case {
    bool clockwise;
    double distance;
    Acad::ErrorStatus status;
    Corners want;
  } cases[] = {
      {true, 2.0, Acad::eInvalidInput, {}},
      {true, 1.5, Acad::eOk, {{1.5, 1.5}, {1.5, 2.5}, {8.5, 2.5}, {8.5, 1.5}}},
      {true, -1.0, Acad::eOk, {{-1, -1}, {-1, 5}, {11, 5}, {11, -1}}},
      // Counter-clockwise: a positive distance moves the sides outward.
      {false, 3.0, Acad::eOk, {{-3, -3}, {13, -3}, {13, 7}, {-3, 7}}},
      {false, -1.5, Acad::eOk, {{1.5, 1.5}, {8.5, 1.5}, {8.5, 2.5}, {1.5, 2.5}}},
      {false, -2.0, Acad::eInvalidInput, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    std::unique_ptr<VLT_CRectangle> r =
        c.clockwise ? tenByFour()
                    : std::make_unique<VLT_CRectangle>(AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 4), AcGePoint2d(0, 4), 0);
    // A colour other than the default, to show below that the new curve takes over the properties.
    r->setColorIndex(3);
    AcDbVoidPtrArray curves;
    EXPECT_EQ(r->getOffsetCurves(c.distance, curves), c.status);
    if (c.status != Acad::eOk) {
      // A refused offset must append nothing, so there is nothing to free here.
      EXPECT_TRUE(curves.isEmpty());
      continue;
    }
    ASSERT_EQ(curves.length(), 1);
    std::unique_ptr<AcDbEntity> made(static_cast<AcDbEntity*>(curves[0]));
    // The offset is itself a rectangle, not a plain polyline; the cast gives null otherwise.
    auto* offset = VLT_CRectangle::cast(made.get());
    ASSERT_NE(offset, nullptr);
    expectCorners(*offset, c.want);
    EXPECT_EQ(offset->colorIndex(), 3);
  }
}

TEST_F(RectangleTest, SplitsGiveOpenPolylinesThroughTheCorners) {
  std::unique_ptr<VLT_CRectangle> r = tenByFour();
  r->setLayer(L"0");
  {
    AcDbVoidPtrArray pieces;
    // Parameter i is corner i, and the fraction runs along side i, so 0.5 is (0,2). One cut in a
    // closed curve gives one open piece that goes right round and ends where it began.
    ASSERT_EQ(r->getSplitCurves(AcGeDoubleArray{0.5}, pieces), Acad::eOk);
    ASSERT_EQ(pieces.length(), 1);
    std::unique_ptr<AcDbPolyline> p(static_cast<AcDbPolyline*>(pieces[0]));
    EXPECT_FALSE(p->isClosed());
    expectCorners(*p, {{0, 2}, {0, 4}, {10, 4}, {10, 0}, {0, 0}, {0, 2}});
  }
  {
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(r->getSplitCurves(AcGeDoubleArray{0.5, 2.0}, pieces), Acad::eOk);
    ASSERT_EQ(pieces.length(), 2);
    std::unique_ptr<AcDbPolyline> a(static_cast<AcDbPolyline*>(pieces[0]));
    std::unique_ptr<AcDbPolyline> b(static_cast<AcDbPolyline*>(pieces[1]));
    // The cut at a corner puts the corner into both neighbours.
    expectCorners(*a, {{0, 2}, {0, 4}, {10, 4}, {10, 4}});
    // The second piece runs on past the closing corner (0,0) to the first cut, so two cuts give
    // two pieces and not three.
    expectCorners(*b, {{10, 4}, {10, 4}, {10, 0}, {0, 0}, {0, 2}});
  }
  {
    AcDbVoidPtrArray pieces;
    // Cutting by point: (5,4) is the middle of side 1.
    ASSERT_EQ(r->getSplitCurves(AcGePoint3dArray{AcGePoint3d(5, 4, 0)}, pieces), Acad::eOk);
    ASSERT_EQ(pieces.length(), 1);
    std::unique_ptr<AcDbPolyline> p(static_cast<AcDbPolyline*>(pieces[0]));
    expectCorners(*p, {{5, 4}, {10, 4}, {10, 0}, {0, 0}, {0, 4}, {5, 4}});
  }
  AcDbVoidPtrArray none;
  EXPECT_EQ(r->getSplitCurves(AcGeDoubleArray{}, none), Acad::eOk);
  EXPECT_TRUE(none.isEmpty());
}

TEST_F(RectangleTest, ExplodeGivesOneClosedPolylineWithTheProperties) {
  std::unique_ptr<VLT_CRectangle> r = tenByFour();
  r->setColorIndex(5);
  r->setElevation(2.0);
  r->setNormal(AcGeVector3d(0, 0, -1));
  AcDbVoidPtrArray parts;
  ASSERT_EQ(r->explode(parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 1);
  std::unique_ptr<AcDbEntity> part(static_cast<AcDbEntity*>(parts[0]));
  // Compares the exact class, because a rectangle would also pass a cast to AcDbPolyline.
  ASSERT_EQ(part->isA(), AcDbPolyline::desc());
  auto* plain = AcDbPolyline::cast(part.get());
  expectCorners(*plain, cornersOf(*r));
  EXPECT_TRUE(plain->isClosed());
  EXPECT_EQ(plain->colorIndex(), 5);
  EXPECT_DOUBLE_EQ(plain->elevation(), 2.0);
  EXPECT_TRUE(plain->normal().isEqualTo(AcGeVector3d(0, 0, -1)));
}

TEST_F(RectangleTest, TheRecordIsThePolylinesUnderTheClassName) {
  vlt::kit::testing::ObjectCase<VLT_CRectangle> c;
  c.make = [] {
    auto* r = tenByFour().release();
    // An elevation other than zero, so that a record which loses it is noticed.
    r->setElevation(1.5);
    return r;
  };
  c.expectEqual = [](const VLT_CRectangle& want, const VLT_CRectangle& got) {
    expectCorners(got, cornersOf(want));
    EXPECT_EQ(got.isClosed(), want.isClosed());
    EXPECT_DOUBLE_EQ(got.elevation(), want.elevation());
    EXPECT_TRUE(got.normal().isEqualTo(want.normal()));
  };
  // Alters the vertices: length 4 about the centre leaves x from 3 to 7.
  c.change = [](VLT_CRectangle& r) { r.setLength(4.0); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(RectangleTest, DamagedRectanglesOfTheWorkingDrawingAreCollectedWhenShown) {
  // The collection is static and shared by all rectangles, so it is emptied before the test and
  // again at its end.
  VLT_CRectangle::clearCollected4Explode();
  auto damaged = [](AcDbDatabase& in) {
    auto* r = tenByFour().release();
    r->addVertexAt(4, AcGePoint2d(5, -2));
    return vlt::host::testing::addEntity(in, r);
  };
  const AcDbObjectId whole = vlt::host::testing::addEntity(*db, tenByFour().release());
  const AcDbObjectId broken = damaged(*db);
  AcDbDatabase other(true, true);
  damaged(other);
  // Both drawings are shown and each holds a damaged rectangle, but only the id from the working
  // one may be collected.
  for (AcDbDatabase* d : {db, &other}) {
    vlt::display::Display display(d);
    EXPECT_EQ(display.drawBlock(d->modelSpaceId()), Acad::eOk);
  }
  EXPECT_EQ(VLT_CRectangle::getCollected4Explode(), (std::set<AcDbObjectId>{broken}));
  EXPECT_EQ(VLT_CRectangle::getCollected4Explode().count(whole), 0u);
  VLT_CRectangle::clearCollected4Explode();
  EXPECT_TRUE(VLT_CRectangle::getCollected4Explode().empty());
}

TEST_F(RectangleTest, ProxyGraphicsDrawFourSegmentsOnlyWhenTheSettingIsOn) {
  std::unique_ptr<VLT_CRectangle> r = tenByFour();
  auto segments = [&](Adesk::Int16 setting) {
    db->setSaveproxygraphics(setting);
    // A new display for each call, so the counts do not add up; with the setting on, each of the
    // four sides is one primitive.
    vlt::display::Display display(db);
    display.drawSaveAs(r.get(), AcDb::kR13Save);
    return display.scene().primitives().size();
  };
  EXPECT_EQ(segments(0), 0u);
  EXPECT_EQ(segments(1), 4u);
}

}  // namespace
}  // namespace vlt::drafting::test
