// The curve interface of grid axes: parameters, points, distances,
// derivatives and closest points of straight and arc axes as a table;
// plane, planarity, snaps and intersections from what the axis draws.
#include "fixture.h"

#include "db/dbents.h"

#include <cmath>
#include <functional>
#include <string>

namespace vlt::gridaxis::test::curve_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

// One row of the table. The question writes its answer into the point or the number, and -99 in an
// expected value means that it is not checked.
struct Query {
  const char* what;
  std::function<Acad::ErrorStatus(const VLT_CAxis&, AcGePoint3d&, double&)> ask;
  Acad::ErrorStatus status;
  AcGePoint3d point;  // expected point (when the query gives one)
  double value;       // expected number (when it gives one)
};

// Asks each question with both answers preset to -99, so that a call which returns eOk without
// writing its answer fails where a value is expected.
void expectAnswers(const VLT_CAxis& axis, const std::vector<Query>& queries) {
  for (const Query& q : queries) {
    SCOPED_TRACE(q.what);
    AcGePoint3d p(-99, -99, -99);
    double v = -99;
    EXPECT_EQ(q.ask(axis, p, v), q.status);
    // The x alone decides, so no expected point may have an x of -99. For a question that is to
    // fail, such as the point at a distance, only the status is compared.
    if (q.point.x != -99) {
      EXPECT_TRUE(p.isEqualTo(q.point)) << p.x << "," << p.y << "," << p.z;
    }
    if (q.value != -99) {
      EXPECT_NEAR(v, q.value, 1e-9);
    }
  }
}

const AcGePoint3d kNone(-99, -99, -99);

TEST_F(GridAxisTest, AStraightAxisAnswersAlongItsSegment) {
  auto axis = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  // The parameter runs from 0 to 1 whatever the length, and 1.5 is not clamped but gives (15, 0,
  // 0). The distance at (3, 4) is 5, straight from the start, not the 3 along the axis. Parameter
  // 0 gives 0.00001 instead of 0. The closest point stays at the end (10, 0, 0) even with
  // extension on.
  expectAnswers(*axis, {
      {"start param", [](auto& a, auto&, double& v) { return a.getStartParam(v); }, Acad::eOk, kNone, 0.0},
      {"end param", [](auto& a, auto&, double& v) { return a.getEndParam(v); }, Acad::eOk, kNone, 1.0},
      {"point at 0.5", [](auto& a, auto& p, double&) { return a.getPointAtParam(0.5, p); }, Acad::eOk, {5, 0, 0}, -99},
      {"point at 1.5", [](auto& a, auto& p, double&) { return a.getPointAtParam(1.5, p); }, Acad::eOk, {15, 0, 0}, -99},
      {"param at (2.5,0)", [](auto& a, auto&, double& v) { return a.getParamAtPoint({2.5, 0, 0}, v); }, Acad::eOk, kNone, 0.25},
      {"dist at param 0.5", [](auto& a, auto&, double& v) { return a.getDistAtParam(0.5, v); }, Acad::eOk, kNone, 5.0},
      {"dist at param 0 (floor)", [](auto& a, auto&, double& v) { return a.getDistAtParam(0.0, v); }, Acad::eOk, kNone, 0.00001},
      {"param at dist 2.5", [](auto& a, auto&, double& v) { return a.getParamAtDist(2.5, v); }, Acad::eOk, kNone, 0.25},
      {"dist at (3,4)", [](auto& a, auto&, double& v) { return a.getDistAtPoint({3, 4, 0}, v); }, Acad::eOk, kNone, 5.0},
      {"point at dist", [](auto& a, auto& p, double&) { return a.getPointAtDist(1.0, p); }, Acad::eNotImplementedYet, kNone, -99},
      {"derivative", [](auto& a, auto& p, double&) {
         // The derivative is a vector, so it is added to the origin to fit the table's point. Its
         // length is that of the whole axis, 10, because the parameter covers the axis in one
         // unit.
         AcGeVector3d d;
         const Acad::ErrorStatus es = a.getFirstDeriv(AcGePoint3d(7, 0, 0), d);
         p = AcGePoint3d::kOrigin + d;
         return es;
       }, Acad::eOk, {10, 0, 0}, -99},
      {"closest, extend off", [](auto& a, auto& p, double&) { return a.getClosestPointTo({15, 3, 0}, p, false); }, Acad::eOk, {10, 0, 0}, -99},
      {"closest, extend on", [](auto& a, auto& p, double&) { return a.getClosestPointTo({15, 3, 0}, p, true); }, Acad::eOk, {10, 0, 0}, -99},
      {"start", [](auto& a, auto& p, double&) { return a.getStartPoint(p); }, Acad::eOk, {0, 0, 0}, -99},
      {"end", [](auto& a, auto& p, double&) { return a.getEndPoint(p); }, Acad::eOk, {10, 0, 0}, -99},
  });
}

TEST_F(GridAxisTest, AnArcAxisAnswersInAnglesFromItsStartToItsEndAngle) {
  // Starts at 0.5 and not at 0, so that an angle and the angle passed since the start differ.
  auto axis = arcAxis(AcGePoint3d(0, 0, 0), 2.0, 0.5, kPi / 2);
  const double end = kPi / 2;
  // The parameter is the angle itself. Distance 1 at radius 2 is half a radian, so its parameter
  // is 0.5 + 0.5 = 1.0. The whole length is 2 x (pi/2 - 0.5), about 2.14. The point (5, 5) lies at
  // pi/4, within the arc, hence root 2 for both coordinates.
  expectAnswers(*axis, {
      {"start param", [](auto& a, auto&, double& v) { return a.getStartParam(v); }, Acad::eOk, kNone, 0.5},
      {"end param", [](auto& a, auto&, double& v) { return a.getEndParam(v); }, Acad::eOk, kNone, end},
      {"point at pi/2", [](auto& a, auto& p, double&) { return a.getPointAtParam(kPi / 2, p); }, Acad::eOk, {0, 2, 0}, -99},
      {"param at (0,2)", [](auto& a, auto&, double& v) { return a.getParamAtPoint({0, 2, 0}, v); }, Acad::eOk, kNone, end},
      {"dist at the end", [](auto& a, auto&, double& v) { return a.getDistAtParam(kPi / 2, v); }, Acad::eOk, kNone, 2.0 * (end - 0.5)},
      {"dist at (0,2)", [](auto& a, auto&, double& v) { return a.getDistAtPoint({0, 2, 0}, v); }, Acad::eOk, kNone, 2.0 * (end - 0.5)},
      {"param at dist 1", [](auto& a, auto&, double& v) { return a.getParamAtDist(1.0, v); }, Acad::eOk, kNone, 1.0},
      {"derivative at (0,2)", [](auto& a, auto& p, double&) {
         // At the top of the circle the tangent points to -x, and its length is the radius, 2.
         AcGeVector3d d;
         const Acad::ErrorStatus es = a.getFirstDeriv(AcGePoint3d(0, 2, 0), d);
         p = AcGePoint3d::kOrigin + d;
         return es;
       }, Acad::eOk, {-2, 0, 0}, -99},
      {"closest to (5,5)", [](auto& a, auto& p, double&) { return a.getClosestPointTo({5, 5, 0}, p); }, Acad::eOk,
       {std::sqrt(2.0), std::sqrt(2.0), 0}, -99},
      {"end point", [](auto& a, auto& p, double&) { return a.getEndPoint(p); }, Acad::eOk, {0, 2, 0}, -99},
  });
  // The parameter form of the arc, round trip.
  double param = 0.0;
  // 0.5 + 1.5 / 2 gives the parameter 1.25, and 2 x (1.25 - 0.5) leads back to 1.5.
  ASSERT_EQ(axis->getParamAtDist(1.5, param), Acad::eOk);
  double dist = 0.0;
  ASSERT_EQ(axis->getDistAtParam(param, dist), Acad::eOk);
  EXPECT_NEAR(dist, 1.5, 1e-12);
}

TEST_F(GridAxisTest, PlanesOfAxesAndCurvesOfNoClosure) {
  auto straight = straightAxis(AcGePoint3d(1, 2, 3), AcGePoint3d(5, 2, 3));
  auto arc = arcAxis(AcGePoint3d(7, 7, 7), 2.0, 0.0, 2 * kPi);
  AcGePlane plane;
  // Starts with the opposite of what is expected, so that kPlanar must come from the call.
  AcDb::Planarity kind = AcDb::kNonPlanar;
  ASSERT_EQ(straight->getPlane(plane, kind), Acad::eOk);
  EXPECT_EQ(kind, AcDb::kPlanar);
  // The axis lies at z = 3, so a plane through the origin would not do. The arc's plane is tested
  // by its centre in the same way.
  EXPECT_TRUE(plane.isOn(AcGePoint3d(1, 2, 3)));
  ASSERT_EQ(arc->getPlane(plane, kind), Acad::eOk);
  EXPECT_TRUE(plane.isOn(AcGePoint3d(7, 7, 7)));
  EXPECT_TRUE(arc->isPlanar());
  EXPECT_FALSE(arc->isClosed()) << "even a full circle";
  EXPECT_FALSE(arc->isPeriodic());
}

TEST_F(GridAxisTest, SnapsAndIntersectionsComeFromWhatTheAxisDraws) {
  // The drawing takes the axis over; from here on it is reached through its id.
  const AcDbObjectId id = append(straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)).release());
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
  const VLT_CAxis* axis = VLT_CAxis::cast(object);
  AcGePoint3dArray snaps;
  AcDbIntArray geomIds;
  EXPECT_EQ(axis->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(9, 0, 0), AcGePoint3d(), AcGeMatrix3d(), snaps,
                                 geomIds),
            Acad::eOk);
  // The snaps may hold other points besides the end of the line, so the end is looked for rather
  // than expected at a fixed place. The intersections below are searched the same way.
  bool atEnd = false;
  for (const AcGePoint3d& p : snaps) atEnd = atEnd || p.isEqualTo(AcGePoint3d(10, 0, 0));
  EXPECT_TRUE(atEnd);
  // Crosses the axis at (4, 0, 0), inside both segments, so neither has to be extended.
  AcDbLine crossing(AcGePoint3d(4, -5, 0), AcGePoint3d(4, 5, 0));
  AcGePoint3dArray points;
  EXPECT_EQ(axis->intersectWith(&crossing, AcDb::kOnBothOperands, points), Acad::eOk);
  bool onAxis = false;
  for (const AcGePoint3d& p : points) onAxis = onAxis || p.isEqualTo(AcGePoint3d(4, 0, 0));
  EXPECT_TRUE(onAxis);
  object->close();
}

}  // namespace
}  // namespace vlt::gridaxis::test::curve_test
