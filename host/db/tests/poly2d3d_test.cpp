// The old-style polylines with their vertices: vertices in memory and in a
// database, iteration, fitting, the curve and entity protocol, explosion
// and filing through both drawing files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <span>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>

#include "core/textcodec.h"
#include "db/binarydwgfiler.h"
#include "db/dbents.h"
#include "db/dbidmap.h"
#include "db/dbmesh.h"
#include "db/dbpoly2d3d.h"
#include "db/dbproxy.h"
#include "db/drawingfile.h"
#include "db/memorydxffiler.h"
#include "db/testing/drawings.h"
#include "dbfixture.h"
#include "drawingroundtrip.h"
#include "nearpoint.h"

namespace vlt::db::test::poly2d3d_test {
namespace {

namespace drawings = vlt::host::testing;

namespace fs = std::filesystem;
using vlt::host::BinaryDwgFiler;
constexpr double kPi = 3.14159265358979323846;

// (0,0) -> (10,0) -> half circle bulging right to (10,10) -> (0,10), open, at elevation 2.
AcDb2dPolyline* hook() {
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(0, 0, 0));
  pts.append(AcGePoint3d(10, 0, 0));
  pts.append(AcGePoint3d(10, 10, 0));
  pts.append(AcGePoint3d(0, 10, 0));
  AcGeDoubleArray bulges;
  // A bulge is the tangent of a quarter of the arc's angle and belongs to the segment that starts
  // at its vertex. The 1.0 at (10,0) is tan 45 degrees: a half circle of radius 5 about (10,5).
  for (double b : {0.0, 1.0, 0.0, 0.0}) bulges.append(b);
  // The elevation is given apart from the points, so every position asked of the polyline has z 2
  // although pts holds z 0. The caller owns the result until a database takes it.
  return new AcDb2dPolyline(AcDb::k2dSimplePoly, pts, 2.0, false, 0.0, 0.0, &bulges);
}

// Two straight segments of lengths 5 and 12, one in the XY plane and one straight up, 17 in all;
// the tests below work their numbers from these.
AcDb3dPolyline* zigzag() {
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(0, 0, 0));
  pts.append(AcGePoint3d(3, 4, 0));
  pts.append(AcGePoint3d(3, 4, 12));
  return new AcDb3dPolyline(AcDb::k3dSimplePoly, pts, false);
}

// A binary drawing that opens with one entity kept as a proxy, and whose
// DXF reads back.
::testing::AssertionResult opensWithOneProxyAndReadsBackFromDxf(std::span<const std::uint8_t> bytes) {
  // The database is made without a default drawing, as the reader is to fill it. The DXF goes into
  // a second empty one, so nothing from the first can hide a loss.
  AcDbDatabase read(false, true);
  if (!vlt::host::readDrawing(read, bytes).ok())
    return ::testing::AssertionFailure() << "not read: " << vlt::host::lastDrawingFileResult().message;
  int proxies = 0;
  // Compares the class itself and not its base classes, so the count holds proxy entities alone.
  read.forEachObjectId([&](AcDbObjectId id) { proxies += id.objectClass() == AcDbProxyEntity::desc() ? 1 : 0; });
  if (proxies != 1) return ::testing::AssertionFailure() << proxies << " proxies";
  std::string text;
  if (!vlt::host::writeDxf(read, text).ok())
    return ::testing::AssertionFailure() << "no DXF: " << vlt::host::lastDrawingFileResult().message;
  AcDbDatabase back(false, true);
  if (!vlt::host::readDxf(back, text).ok())
    return ::testing::AssertionFailure() << "DXF not read back: " << vlt::host::lastDrawingFileResult().message;
  return ::testing::AssertionSuccess();
}

class PolylineTest : public DbTest {
 protected:
  // The process id keeps test programs that run side by side from writing over each other's files.
  fs::path file(const std::string& name) {
    return fs::temp_directory_path() / ("vlt_poly_" + std::to_string(::getpid()) + "_" + name);
  }
  // The positions of the vertices of a polyline in the database, by iteration.
  std::vector<AcGePoint3d> positions(AcDbObjectId id) {
    std::vector<AcGePoint3d> out;
    AcDbEntity* ent = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), Acad::eOk);
    AcDbObjectIterator* it = nullptr;
    if (auto* p2 = AcDb2dPolyline::cast(ent)) it = p2->vertexIterator();
    // The id must name one of these two kinds of polyline, since only their casts set the
    // iterator. The polyline stays open during the walk because its vertices need it for their
    // positions.
    if (auto* p3 = AcDb3dPolyline::cast(ent)) it = p3->vertexIterator();
    for (it->start(); !it->done(); it->step()) {
      AcDbEntity* v = nullptr;
      EXPECT_EQ(acdbOpenAcDbEntity(v, it->objectId(), AcDb::kForRead), Acad::eOk);
      // Checked here so that each test that compares positions also proves that the vertices
      // belong to the polyline asked, and not to the one it was copied from.
      EXPECT_EQ(v->ownerId(), id);
      // A 2D vertex lies in the plane of its polyline and lacks the elevation, so the polyline
      // works out the point. A 3D vertex holds its own.
      if (auto* v2 = AcDb2dVertex::cast(v)) out.push_back(AcDb2dPolyline::cast(ent)->vertexPosition(*v2));
      if (auto* v3 = AcDb3dPolylineVertex::cast(v)) out.push_back(v3->position());
      v->close();
    }
    // The iterator belongs to whoever asked for it.
    delete it;
    ent->close();
    return out;
  }
};

TEST(Polyline2d, GeometryFollowsTheVertices) {
  std::unique_ptr<AcDb2dPolyline> pl(hook());
  EXPECT_EQ(pl->numVerts(), 4u);
  double end = 0, len = 0;
  ASSERT_EQ(pl->getEndParam(end), Acad::eOk);
  // A parameter counts segments: its whole part picks the segment and the rest is the share of it
  // passed. Four vertices of an open polyline make three segments, so the end is 3.
  EXPECT_EQ(end, 3.0);
  ASSERT_EQ(pl->getDistAtParam(end, len), Acad::eOk);
  // Two edges of 10 and a half circle of radius 5, whose length is 5 pi.
  EXPECT_NEAR(len, 20 + 5 * kPi, 1e-9);
  AcGePoint3d p;
  ASSERT_EQ(pl->getPointAtParam(1.5, p), Acad::eOk);
  // Parameter 1.5 is half way along the second segment, the arc, at its far point 5 to the right
  // of the centre (10,5).
  EXPECT_TRUE(near(p, AcGePoint3d(15, 5, 2)));
  double param = 0;
  ASSERT_EQ(pl->getParamAtPoint(AcGePoint3d(5, 10, 2), param), Acad::eOk);
  // The point (5,10) lies half way along the third segment, from (10,10) to (0,10), so its
  // parameter is 2 + 0.5.
  EXPECT_NEAR(param, 2.5, 1e-9);
  AcGePoint3d q;
  ASSERT_EQ(pl->getClosestPointTo(AcGePoint3d(20, 5, 2), q), Acad::eOk);
  EXPECT_TRUE(near(q, AcGePoint3d(15, 5, 2)));

  AcDbExtents ext;
  ASSERT_EQ(pl->getGeomExtents(ext), Acad::eOk);
  EXPECT_TRUE(near(ext.minPoint(), AcGePoint3d(0, 0, 2)));
  // The 15 comes from the arc's far point; a box around the vertices alone would end at x 10.
  EXPECT_TRUE(near(ext.maxPoint(), AcGePoint3d(15, 10, 2)));

  struct Snap {
    AcDb::OsnapMode mode;
    AcGePoint3d pick;
    std::vector<AcGePoint3d> expected;
  } snaps[] = {
      {AcDb::kOsModeEnd, {0, 0, 0}, {{0, 0, 2}, {10, 0, 2}, {10, 10, 2}, {0, 10, 2}}},
      {AcDb::kOsModeMid, {0, 0, 0}, {{5, 0, 2}, {15, 5, 2}, {5, 10, 2}}},
      {AcDb::kOsModeCen, {0, 0, 0}, {{10, 5, 2}}},
      {AcDb::kOsModeNear, {4, -3, 2}, {{4, 0, 2}}},
  };
  for (const Snap& s : snaps) {
    SCOPED_TRACE(static_cast<int>(s.mode));
    AcGePoint3dArray found;
    AcDbIntArray ids;
    ASSERT_EQ(pl->getOsnapPoints(s.mode, 0, s.pick, s.pick, AcGeMatrix3d(), found, ids), Acad::eOk);
    ASSERT_EQ(found.length(), static_cast<int>(s.expected.size()));
    for (std::size_t i = 0; i < s.expected.size(); ++i) {
      bool hit = false;
      // The order of the snap points is left open: each expected one may be anywhere in the list.
      // The length check before this loop is what catches extra points.
      for (int k = 0; k < found.length(); ++k) hit |= found[k].distanceTo(s.expected[i]) < 1e-9;
      EXPECT_TRUE(hit) << "missing snap " << i;
    }
  }

  // A line across the arc and the bottom edge.
  AcDbLine line(AcGePoint3d(12, -5, 2), AcGePoint3d(12, 20, 2));
  AcGePoint3dArray hits;
  ASSERT_EQ(pl->intersectWith(&line, AcDb::kOnBothOperands, hits), Acad::eOk);
  ASSERT_EQ(hits.length(), 2);
  // At x 12 the line passes 2 from the arc's centre (10,5), so it cuts the radius of 5 at sqrt(25
  // - 4), about 4.583, above and below y 5. The straight edges end at x 10 and add no hit.
  const double dy = std::sqrt(25.0 - 4.0);
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(std::fabs(hits[i].y - 5), dy, 1e-9);

  // Explode: line, arc, line in vertex order.
  AcDbVoidPtrArray parts;
  ASSERT_EQ(pl->explode(parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 3);
  EXPECT_TRUE(static_cast<AcDbEntity*>(parts[0])->isKindOf(AcDbLine::desc()));
  auto* arc = AcDbArc::cast(static_cast<AcDbEntity*>(parts[1]));
  ASSERT_NE(arc, nullptr);
  EXPECT_NEAR(arc->radius(), 5.0, 1e-9);
  EXPECT_TRUE(near(arc->center(), AcGePoint3d(10, 5, 2)));
  EXPECT_TRUE(static_cast<AcDbEntity*>(parts[2])->isKindOf(AcDbLine::desc()));
  // The parts from explode are new entities outside any database, so the test has to delete them.
  deleteEntities(parts);

  // Turned about Z by 90 degrees: the arc's far point follows.
  ASSERT_EQ(pl->transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis)), Acad::eOk);
  ASSERT_EQ(pl->getPointAtParam(1.5, p), Acad::eOk);
  // A quarter turn takes (x, y) to (-y, x), so the arc's far point (15,5) goes to (-5,15); z is
  // untouched.
  EXPECT_TRUE(near(p, AcGePoint3d(-5, 15, 2)));

  ASSERT_EQ(pl->reverseCurve(), Acad::eOk);
  ASSERT_EQ(pl->getPointAtParam(1.5, p), Acad::eOk);
  // Parameter 1.5 is the middle of the range 0 to 3 and so stays itself when the direction turns.
  // The point holds only if the bulge changes sign and moves to the arc's new first vertex.
  EXPECT_TRUE(near(p, AcGePoint3d(-5, 15, 2))) << "the arc stays where it was";
  AcGePoint3d start;
  pl->getStartPoint(start);
  // The new start is the old end: (0,10), turned a quarter, is (-10,0).
  EXPECT_TRUE(near(start, AcGePoint3d(-10, 0, 2)));
}

TEST(Polyline2d, SplineFitAndStraighten) {
  std::unique_ptr<AcDb2dPolyline> pl(hook());
  ASSERT_EQ(pl->setPolyType(AcDb::k2dCubicSplinePoly), Acad::eOk);
  EXPECT_EQ(pl->polyType(), AcDb::k2dCubicSplinePoly);
  // 4 control vertices, one cubic span of 8 segments: 9 fit vertices.
  EXPECT_EQ(pl->numVerts(), 13u);
  AcGePoint3d start, end;
  pl->getStartPoint(start);
  pl->getEndPoint(end);
  EXPECT_TRUE(near(start, AcGePoint3d(0, 0, 2)));
  EXPECT_TRUE(near(end, AcGePoint3d(0, 10, 2)));
  // The grips are the frame's vertices.
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  pl->getGripPoints(grips, modes, ids);
  EXPECT_EQ(grips.length(), 4);
  // The cubic Bezier of the frame at its middle: (P0 + 3 P1 + 3 P2 + P3) / 8.
  double endParam = 0;
  pl->getEndParam(endParam);
  AcGePoint3d mid;
  pl->getPointAtParam(endParam / 2, mid);
  // With the frame's points this is x = (0 + 30 + 30 + 0) / 8 = 7.5 and y = (0 + 0 + 30 + 10) / 8
  // = 5. The middle parameter falls on a fit vertex, so the point is on the curve itself and not
  // on a chord.
  EXPECT_TRUE(near(mid, AcGePoint3d(7.5, 5, 2)));
  ASSERT_EQ(pl->straighten(), Acad::eOk);
  // Straightening drops the fit vertices, goes back to the frame and resets the type with it.
  EXPECT_EQ(pl->numVerts(), 4u);
  EXPECT_EQ(pl->polyType(), AcDb::k2dSimplePoly);
}

TEST(Polyline3d, GeometryExplodeAndFit) {
  std::unique_ptr<AcDb3dPolyline> pl(zigzag());
  double end = 0, len = 0;
  ASSERT_EQ(pl->getEndParam(end), Acad::eOk);
  ASSERT_EQ(pl->getDistAtParam(end, len), Acad::eOk);
  EXPECT_NEAR(len, 17.0, 1e-12);
  double param = 0;
  ASSERT_EQ(pl->getParamAtDist(11.0, param), Acad::eOk);
  // A distance of 11 uses up the first segment's 5 and then 6 of the second one's 12, which is
  // half of it.
  EXPECT_NEAR(param, 1.5, 1e-12);
  AcGeVector3d d;
  ASSERT_EQ(pl->getFirstDeriv(1.5, d), Acad::eOk);
  // The derivative is taken by parameter, so it is the whole vector of the segment, (0,0,12), and
  // not a unit direction.
  EXPECT_TRUE(near(AcGePoint3d::kOrigin + d, AcGePoint3d(0, 0, 12)));
  AcGePoint3d q;
  ASSERT_EQ(pl->getClosestPointTo(AcGePoint3d(10, 4, 6), q), Acad::eOk);
  EXPECT_TRUE(near(q, AcGePoint3d(3, 4, 6), 1e-9));
  AcGePlane plane;
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  ASSERT_EQ(pl->getPlane(plane, planarity), Acad::eOk);
  // Three points that are not in line lie in exactly one plane, so even this polyline with its
  // upright segment is planar.
  EXPECT_EQ(planarity, AcDb::kPlanar);

  AcDbVoidPtrArray lines;
  ASSERT_EQ(pl->explode(lines), Acad::eOk);
  ASSERT_EQ(lines.length(), 2);
  EXPECT_TRUE(near(static_cast<AcDbLine*>(lines[1])->endPoint(), AcGePoint3d(3, 4, 12)));
  deleteEntities(lines);

  AcDbExtents ext;
  ASSERT_EQ(pl->getGeomExtents(ext), Acad::eOk);
  EXPECT_TRUE(near(ext.maxPoint(), AcGePoint3d(3, 4, 12)));

  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  ASSERT_EQ(pl->getOsnapPoints(AcDb::kOsModePerp, 0, AcGePoint3d(), AcGePoint3d(0, 10, 6), AcGeMatrix3d(), snaps,
                               ids),
            Acad::eOk);
  // The foot of the perpendicular from (0,10,6) is (3,4,6) on the upright segment. On the first
  // one it would fall at 40/25 = 1.6 of its length, past the end, so it gives no snap.
  ASSERT_EQ(snaps.length(), 1);
  EXPECT_TRUE(near(snaps[0], AcGePoint3d(3, 4, 6)));

  ASSERT_EQ(pl->setPolyType(AcDb::k3dQuadSplinePoly), Acad::eOk);
  // Quadratic over 3 frame points: one span of 8 segments, 9 fit vertices;
  // the middle is (P0 + 2 P1 + P2) / 4.
  EXPECT_EQ(pl->numVerts(), 12u);
  ASSERT_EQ(pl->getEndParam(end), Acad::eOk);
  // Parameters run over the 9 fit vertices, which make 8 segments; the 3 frame vertices are
  // counted by numVerts but are no part of the curve.
  EXPECT_EQ(end, 8.0);
  AcGePoint3d mid;
  pl->getPointAtParam(4.0, mid);
  // Worked out: x = (0 + 6 + 3) / 4 = 2.25, y = (0 + 8 + 4) / 4 = 3 and z = (0 + 0 + 12) / 4 = 3.
  EXPECT_TRUE(near(mid, AcGePoint3d(2.25, 3, 3)));
}

TEST_F(PolylineTest, VerticesJoinTheDatabaseWithTheirPolyline) {
  const AcDbObjectId id = drawings::addEntityAsIs(*db, hook());
  const std::vector<AcGePoint3d> pts = positions(id);
  ASSERT_EQ(pts.size(), 4u);
  EXPECT_TRUE(near(pts[2], AcGePoint3d(10, 10, 2)));

  // Appending to a polyline in the database adds the vertex at once.
  AcDb2dPolyline* pl = nullptr;
  ASSERT_EQ(acdbOpenObject(pl, id, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId vid;
  ASSERT_EQ(pl->appendVertex(vid, new AcDb2dVertex(AcGePoint3d(-5, 10, 0))), Acad::eOk);
  // The vertex gets its id in the append because the polyline is already in a database.
  EXPECT_FALSE(vid.isNull());
  AcDbSequenceEnd* end = nullptr;
  ASSERT_EQ(pl->openSequenceEnd(end, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(end->ownerId(), id);
  end->close();
  // Widths set through an opened vertex show in the polyline.
  AcDb2dVertex* v = nullptr;
  ASSERT_EQ(pl->openVertex(v, vid, AcDb::kForWrite), Acad::eOk);
  // The polyline is closed while the vertex stays open, so the width below is set with the
  // polyline shut and must still show when it is opened again.
  pl->close();
  ASSERT_EQ(v->setStartWidth(0.5), Acad::eOk);
  v->close();
  ASSERT_EQ(acdbOpenObject(pl, id, AcDb::kForRead), Acad::eOk);
  double w = 1;
  // One vertex now starts with width 0.5 and the others have none, so there is no single width to
  // give and the call reports that.
  EXPECT_EQ(pl->constantWidth(w), Acad::eInvalidInput);
  double e = 0;
  pl->getEndParam(e);
  // The appended vertex is the fifth, which makes four segments.
  EXPECT_EQ(e, 4.0);
  pl->close();

  // Erasing the polyline erases its vertices.
  ASSERT_EQ(acdbOpenObject(pl, id, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(pl->erase(), Acad::eOk);
  pl->close();
  // vid was never erased by itself; the erasure reaches it through its polyline.
  EXPECT_TRUE(vid.isErased());
}

TEST_F(PolylineTest, CopiesOwnTheirVertices) {
  const AcDbObjectId id = drawings::addEntityAsIs(*db, zigzag());
  AcDb3dPolyline* pl = nullptr;
  ASSERT_EQ(acdbOpenObject(pl, id, AcDb::kForRead), Acad::eOk);
  AcDbEntity* moved = nullptr;
  ASSERT_EQ(pl->getTransformedCopy(AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0)), moved), Acad::eOk);
  pl->close();
  // The copy is in no database, so the test owns it. It is made from a polyline open for read
  // only, which must not change.
  std::unique_ptr<AcDbEntity> owned(moved);
  AcGePoint3d start;
  static_cast<AcDb3dPolyline*>(moved)->getStartPoint(start);
  EXPECT_TRUE(near(start, AcGePoint3d(100, 0, 0)));
  EXPECT_TRUE(near(positions(id)[0], AcGePoint3d(0, 0, 0))) << "the original stays";
}

TEST_F(PolylineTest, BothDrawingFilesKeepTheVertices) {
  const AcDbObjectId p2 = drawings::addEntityAsIs(*db, hook());
  AcDb2dPolyline* fitted = hook();
  fitted->setPolyType(AcDb::k2dQuadSplinePoly);
  // The spline type and the linetype flag are set so that a file that lost either would differ
  // from the original in the comparisons below.
  fitted->setLinetypeGenerationOn();
  const AcDbObjectId p2fit = drawings::addEntityAsIs(*db, fitted);
  const AcDbObjectId p3 = drawings::addEntityAsIs(*db, zigzag());
  for (const char* name : {"poly.vdwg", "poly.dxf"}) {
    SCOPED_TRACE(name);
    AcDbDatabase back(false, true);
    ASSERT_TRUE(writtenAndReadBack(*db, file(name), back));
    for (AcDbObjectId id : {p2, p2fit, p3}) {
      AcDbObjectId backId;
      // Handles are the same in both databases, so they pair each polyline with its copy. The
      // false keeps the call from making an id for a handle that was lost.
      ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
      const std::vector<AcGePoint3d> a = positions(id), b = positions(backId);
      ASSERT_EQ(a.size(), b.size());
      for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(near(a[i], b[i], 1e-9)) << "vertex " << i;
      AcDbCurve* c1 = nullptr;
      AcDbCurve* c2 = nullptr;
      ASSERT_EQ(acdbOpenObject(c1, id, AcDb::kForRead), Acad::eOk);
      ASSERT_EQ(acdbOpenObject(c2, backId, AcDb::kForRead), Acad::eOk);
      double l1 = 0, l2 = 0, e1 = 0, e2 = 0;
      c1->getEndParam(e1);
      c2->getEndParam(e2);
      c1->getDistAtParam(e1, l1);
      c2->getDistAtParam(e2, l2);
      // Positions alone would not show a lost bulge: hook would keep its four vertices, but its
      // length would fall from 20 + 5 pi to 30.
      EXPECT_NEAR(l1, l2, 1e-9);
      if (auto* a2 = AcDb2dPolyline::cast(c1)) {
        auto* b2 = AcDb2dPolyline::cast(c2);
        EXPECT_EQ(a2->polyType(), b2->polyType());
        EXPECT_EQ(a2->isLinetypeGenerationOn(), b2->isLinetypeGenerationOn());
        EXPECT_EQ(a2->elevation(), b2->elevation());
      }
      c1->close();
      c2->close();
    }
  }
}

TEST_F(PolylineTest, DeepClonesTakeTheirOwnVertices) {
  const AcDbObjectId id = drawings::addEntityAsIs(*db, hook());
  AcDbObjectIdArray ids;
  ids.append(id);
  AcDbIdMapping map;
  ASSERT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk);
  AcDbIdPair pair(id, AcDbObjectId::kNull, false);
  // The pair goes in with the source as its key, and compute fills in the clone's id from the map.
  ASSERT_TRUE(map.compute(pair));
  const AcDbObjectId cloneId = pair.value();
  ASSERT_FALSE(cloneId.isNull());
  const std::vector<AcGePoint3d> a = positions(id), b = positions(cloneId);  // checks the owners too
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(near(a[i], b[i]));
  // Moving the clone leaves the original where it was.
  AcDb2dPolyline* clone = nullptr;
  ASSERT_EQ(acdbOpenObject(clone, cloneId, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(clone->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 100, 0))), Acad::eOk);
  AcDbSequenceEnd* end = nullptr;
  ASSERT_EQ(clone->openSequenceEnd(end, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(end->ownerId(), cloneId);
  end->close();
  clone->close();
  // If the clone still shared vertices with its source, moving it by 100 would have moved these as
  // well.
  EXPECT_TRUE(near(positions(id)[0], AcGePoint3d(0, 0, 2)));
  EXPECT_TRUE(near(positions(cloneId)[0], AcGePoint3d(0, 100, 2)));
}

// Vertices written without owner handles (as older writers do) still
// join the polyline they follow.
TEST_F(PolylineTest, VerticesWithoutOwnerHandlesJoinTheirPolyline) {
  const AcDbObjectId id = drawings::addEntityAsIs(*db, hook());
  const fs::path path = file("noowner.dxf");
  ASSERT_EQ(db->dxfOut(path.wstring().c_str()), Acad::eOk);
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  in.close();
  std::ostringstream out;
  bool inVertex = false;
  // A DXF text is a run of line pairs, a group code and then its value, so the loop takes two
  // lines at a time.
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    const auto trim = [](std::string t) {
      t.erase(0, t.find_first_not_of(' '));
      while (!t.empty() && (t.back() == '\r' || t.back() == ' ')) t.pop_back();
      // Codes are padded with blanks and lines may end in a carriage return, so both are cut off
      // for comparing. The lines are written out as they were read.
      return t;
    };
    const std::string code = trim(lines[i]), value = trim(lines[i + 1]);
    // Group 0 starts the next record, so the flag is set anew there and falls back to false when
    // the record is neither a vertex nor the end of the sequence.
    if (code == "0") inVertex = value == "VERTEX" || value == "SEQEND";
    // Group 330 carries the owner's handle. Only vertices and sequence ends lose it; other
    // records, the polyline among them, keep theirs.
    if (inVertex && code == "330") continue;
    out << lines[i] << "\n" << lines[i + 1] << "\n";
  }
  // The stream is a temporary that closes at the end of this statement, so the whole text is in
  // the file before dxfIn opens it.
  std::ofstream(path) << out.str();
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.dxfIn(path.wstring().c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  fs::remove(path);
  AcDbObjectId backId;
  ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
  const std::vector<AcGePoint3d> pts = positions(backId);
  ASSERT_EQ(pts.size(), 4u);
  EXPECT_TRUE(near(pts[3], AcGePoint3d(0, 10, 2)));
}

// A binary record holding what the DXF reader refuses (a position or bulge
// that is no number, a negative width) is refused as well: it stays a proxy,
// and the drawing goes to DXF in a form that reads back.
TEST_F(PolylineTest, ValuesTheDxfReaderRefusesKeepTheRecordAProxy) {
  // Values of no shorter form than their eight bytes in the file, which
  // are then changed in place.
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(123.2500000001, 0.5, 0));
  pts.append(AcGePoint3d(7, 0.5, 0));
  AcGeDoubleArray bulges;
  for (double b : {0.3750000001, 0.0}) bulges.append(b);
  const AcDbObjectId id =
      drawings::addEntityAsIs(*db, new AcDb2dPolyline(AcDb::k2dSimplePoly, pts, 2.7500000001, false, 0.0, 0.0, &bulges));
  AcDb2dPolyline* pl = nullptr;
  ASSERT_EQ(acdbOpenObject(pl, id, AcDb::kForRead), Acad::eOk);
  std::unique_ptr<AcDbObjectIterator> it(pl->vertexIterator());
  AcDb2dVertex* vertex = nullptr;
  // A new iterator already stands on the first vertex, so no start call is needed to get its id.
  ASSERT_EQ(acdbOpenObject(vertex, it->objectId(), AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(vertex->setStartWidth(1.9091796875001), Acad::eOk);
  vertex->close();
  pl->close();
  std::vector<std::uint8_t> good;
  // This drawing is the base for all cases. Each one changes a single value in its own copy, so a
  // case is not affected by the one before.
  ASSERT_TRUE(vlt::host::writeDrawing(*db, good).ok());
  const double nan = std::nan("");
  const struct {
    const char* what;
    double from, to;
  } cases[] = {{"vertex position", 123.2500000001, nan},
               {"vertex bulge", 0.3750000001, HUGE_VAL},
               {"polyline elevation", 2.7500000001, nan},
               {"vertex width", 1.9091796875001, -1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> bytes = good;
    std::uint8_t from[8], to[8];
    std::memcpy(from, &c.from, 8);
    std::memcpy(to, &c.to, 8);
    const auto at = std::search(bytes.begin(), bytes.end(), from, from + 8);
    ASSERT_NE(at, bytes.end());
    // A second match would mean that the bytes changed might belong to something else, so the
    // value has to occur just once in the file.
    EXPECT_EQ(std::search(at + 1, bytes.end(), from, from + 8), bytes.end()) << "the value is not unique";
    std::copy(to, to + 8, at);
    const std::size_t body = bytes.size() - 4;
    // The last four bytes hold the checksum of all before them, lowest byte first. It is worked
    // out again so that the drawing is judged by the changed value and not refused for a wrong
    // checksum.
    const std::uint32_t crc = vlt::host::crc32(std::span(bytes).first(body));
    for (int i = 0; i < 4; ++i) bytes[body + i] = std::uint8_t(crc >> (8 * i));
    EXPECT_TRUE(opensWithOneProxyAndReadsBackFromDxf(bytes));
  }
}

// Every kind of vertex reads a finite position back from either form and
// refuses one that is not finite, whose DXF no reader takes back.
TEST_F(PolylineTest, VerticesRefuseAPositionThatIsNotFinite) {
  const double inf = HUGE_VAL;
  const struct {
    const char* what;
    AcGePoint3d at;  // z stays 0: a 2D vertex has none
    bool finite;
  } positions[] = {{"finite", AcGePoint3d(1.5, -2.25e10, 0), true},
                   {"largest", AcGePoint3d(DBL_MAX, -DBL_MAX, 0), true},
                   {"no number", AcGePoint3d(std::nan(""), 0, 0), false},
                   {"infinite", AcGePoint3d(0, inf, 0), false},
                   {"minus infinite", AcGePoint3d(-inf, 1, 0), false}};
  const struct {
    const char* what;
    AcDbEntity* (*make)(const AcGePoint3d&);
  } kinds[] = {
      {"2D vertex", [](const AcGePoint3d& p) -> AcDbEntity* { return new AcDb2dVertex(p); }},
      {"3D polyline vertex", [](const AcGePoint3d& p) -> AcDbEntity* { return new AcDb3dPolylineVertex(p); }},
      {"mesh vertex", [](const AcGePoint3d& p) -> AcDbEntity* { return new AcDbPolygonMeshVertex(p); }}};
  auto positionOf = [](const AcDbEntity& v) {
    if (auto* v2 = AcDb2dVertex::cast(&v)) return v2->position();
    if (auto* v3 = AcDb3dPolylineVertex::cast(&v)) return v3->position();
    return AcDbPolygonMeshVertex::cast(&v)->position();
  };
  for (const auto& kind : kinds) {
    for (const auto& at : positions) {
      SCOPED_TRACE(std::string(kind.what) + ", " + at.what);
      const std::unique_ptr<AcDbEntity> vertex(kind.make(at.at));
      {
        BinaryDwgFiler out(AcDb::kFileFiler, nullptr);
        // The encoding has to be the same for the writer and the reader below, since it decides
        // how the bytes are to be read.
        out.setEncoding(vlt::host::FilerEncoding::kCompact);
        ASSERT_EQ(vertex->dwgOutFields(&out), Acad::eOk);
        BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, nullptr);
        in.setEncoding(vlt::host::FilerEncoding::kCompact);
        const std::unique_ptr<AcDbEntity> back(kind.make(AcGePoint3d(7, 7, 0)));
        EXPECT_EQ(back->dwgInFields(&in) == Acad::eOk, at.finite) << "binary";
        // The target starts at (7,7,0), a place no case uses, so a refused read can be seen to
        // leave the old position alone.
        EXPECT_EQ(positionOf(*back), at.finite ? at.at : AcGePoint3d(7, 7, 0)) << "binary";
      }
      {
        vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
        ASSERT_EQ(vertex->dxfOutFields(&filer), Acad::eOk);
        // The filer that took the items also gives them back, so it is first set to read all of
        // them from the beginning.
        filer.setReadWindow(0, filer.items().size());
        const std::unique_ptr<AcDbEntity> back(kind.make(AcGePoint3d(7, 7, 0)));
        // Writing succeeds for every position, finite or not; the refusal belongs to the reader.
        EXPECT_EQ(back->dxfInFields(&filer) == Acad::eOk, at.finite) << "DXF";
        if (at.finite) {
          EXPECT_EQ(positionOf(*back), at.at) << "DXF";
        }
      }
    }
  }
}

// A polyline or mesh whose vertex is no number in a binary drawing stays
// a proxy, and the drawing goes to DXF and reads back; the same polyline in
// a DXF drawing is left out of it, with its vertices.
TEST_F(PolylineTest, AVertexThatIsNoNumberNeverReachesADrawing) {
  // Four points serve both kinds, as the mesh is 2 by 2. Only the third is bad, so good vertices
  // before and after it have to go with the whole entity.
  AcGePoint3dArray pts;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(std::nan(""), 1, 0),
                               AcGePoint3d(0, 1, 0)})
    pts.append(p);
  const struct {
    const char* what;
    AcDbEntity* (*make)(const AcGePoint3dArray&);
  } kinds[] = {
      {"3D polyline", [](const AcGePoint3dArray& p) -> AcDbEntity* { return new AcDb3dPolyline(AcDb::k3dSimplePoly, p); }},
      {"mesh",
       [](const AcGePoint3dArray& p) -> AcDbEntity* { return new AcDbPolygonMesh(AcDb::kSimpleMesh, 2, 2, p, false, false); }}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.what);
    // Made with a default drawing, unlike the databases that are read into, because the entity
    // needs a space to be added to.
    AcDbDatabase drawing(true, true);
    drawings::addEntityAsIs(drawing, kind.make(pts));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(vlt::host::writeDrawing(drawing, bytes).ok());
    EXPECT_TRUE(opensWithOneProxyAndReadsBackFromDxf(bytes));
    std::string text;
    ASSERT_TRUE(vlt::host::writeDxf(drawing, text).ok());
    AcDbDatabase mended(false, true);
    const vlt::host::DrawingFileResult result = vlt::host::readDxf(mended, text);
    ASSERT_TRUE(result.ok()) << vlt::host::wideToUtf8(result.message);
    // The read as a whole succeeds, and the polyline or mesh with its vertices is told of in a
    // single warning and not one for each vertex.
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find(L"out of range"), std::wstring::npos) << vlt::host::wideToUtf8(result.warnings[0]);
    EXPECT_NE(result.warnings[0].find(L"left out of the drawing"), std::wstring::npos) << vlt::host::wideToUtf8(result.warnings[0]);
    mended.forEachObjectId([](AcDbObjectId id) {
      const AcRxClass* cls = id.objectClass();
      if (cls != nullptr && (cls->isDerivedFrom(AcDbVertex::desc()) || cls->isDerivedFrom(AcDb3dPolyline::desc()) ||
                             cls->isDerivedFrom(AcDbPolygonMesh::desc()))) {
        // Objects of these classes may still have ids after the read, but only as erased ones; a
        // vertex left alive would have no polyline to belong to.
        EXPECT_TRUE(id.isErased());
      }
    });
  }
}

TEST(PolylineFiling, ACutRecordFails) {
  std::unique_ptr<AcDb2dPolyline> pl(hook());
  BinaryDwgFiler out(AcDb::kFileFiler, nullptr);
  ASSERT_EQ(pl->dwgOutFields(&out), Acad::eOk);
  {
    // The whole record is read first, length and bulges included, so the failures below can only
    // come from the bytes cut off.
    BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, nullptr);
    AcDb2dPolyline back;
    ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
    EXPECT_EQ(back.numVerts(), 4u);
    double len = 0, e = 0;
    back.getEndParam(e);
    back.getDistAtParam(e, len);
    EXPECT_NEAR(len, 20 + 5 * kPi, 1e-9);
  }
  // One cut takes the last 3 bytes and the other half of the record, so the data ends once near
  // the end and once in the middle.
  for (std::size_t cut : {std::size_t{3}, out.data().size() / 2}) {
    std::vector<std::uint8_t> data(out.data().begin(), out.data().end() - static_cast<std::ptrdiff_t>(cut));
    BinaryDwgFiler in(data, out.references(), AcDb::kFileFiler, nullptr);
    AcDb2dPolyline broken;
    EXPECT_NE(broken.dwgInFields(&in), Acad::eOk);
  }
}

}  // namespace
}  // namespace vlt::db::test::poly2d3d_test
