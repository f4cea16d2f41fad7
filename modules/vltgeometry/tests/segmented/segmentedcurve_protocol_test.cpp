// The segmented curve's curve protocol: parameters as arc length, which
// segment holds a parameter (at joints, at the end, within the relative
// bound), points and parameters, derivatives, normalized distances, the
// closed test, closest points, intersections, area and centre, and the
// plane of the curve with its orientation.
#include "db/dbregion.h"
#include "db/dbspline.h"
#include "segmented_fixture.h"

#include <boost/optional/optional_io.hpp>

#include <cmath>

namespace vlt::geom::test {
namespace {

// Two lines of lengths 3 and 4: (0,0)->(3,0)->(3,4).
void twoLines(VLT_SegmentedCurve& c) { addLines(c, {P(0, 0), P(3, 0), P(3, 4)}); }

// The square runs counter-clockwise and ends where it starts, so it counts as closed and has an
// area.
void unitSquare(VLT_SegmentedCurve& c) { addLines(c, {P(0, 0), P(1, 0), P(1, 1), P(0, 1), P(0, 0)}); }

// Parameters are lengths along the chain: segment 0 covers 0 to 3, segment 1 covers 3 to 7.
TEST_F(SegmentedTest, WhichSegmentHoldsAParameter) {
  VLT_SegmentedCurve c;
  twoLines(c);
  double end = 0;
  ASSERT_EQ(c.getEndParam(end), Acad::eOk);
  EXPECT_DOUBLE_EQ(end, 7.0);
  const unsigned none = VLT_SegmentedCurve::InvalidSegment;
  // The two lookups differ at the end. Parameter 3 belongs to segment 1 for both, and -5 falls to
  // segment 0 for both. But at 7 getSegmentForParam still answers 1, while getSegmentIndexAtParam
  // answers none. 7.0009 is accepted as the end, 7.01 is beyond the tolerance and gives
  // InvalidSegment.
  struct Case {
    double param;
    unsigned forParam;
    boost::optional<unsigned> atParam;
  } cases[] = {
      {-5, 0, 0u}, {1, 0, 0u}, {3, 1, 1u}, {7, 1, boost::none}, {7.0009, 1, boost::none}, {7.01, none, boost::none},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.param);
    EXPECT_EQ(c.getSegmentForParam(k.param), k.forParam);
    EXPECT_EQ(c.getSegmentIndexAtParam(k.param), k.atParam);
  }
  // Large curves compare relatively: 1.5 beyond 200 000 is the end.
  VLT_SegmentedCurve big;
  // A fixed bound as small as the one above, which refuses an excess of 0.01, would refuse 1.5 as
  // well.
  addLines(big, {P(0, 0), P(200000, 0)});
  EXPECT_EQ(big.getSegmentForParam(200001.5), 0u);
  VLT_SegmentedCurve empty;
  EXPECT_EQ(empty.getSegmentForParam(0), none);
  EXPECT_EQ(empty.getEndParam(end), Acad::eNullEntityPointer);
}

// A parameter is turned into a place by taking off the lengths before its segment: 5 - 3 = 2 along
// the second line gives (3,2). 7.0005 is slightly too long and gives the end point, while 7.5 is
// refused.
TEST_F(SegmentedTest, PointsAndParametersAlongTheChain) {
  VLT_SegmentedCurve c;
  twoLines(c);
  AcGePoint3d p;
  struct Case {
    double param;
    Acad::ErrorStatus status;
    AcGePoint3d point;
  } cases[] = {{0, Acad::eOk, P(0, 0)},   {3, Acad::eOk, P(3, 0)},       {5, Acad::eOk, P(3, 2)},
               {7, Acad::eOk, P(3, 4)},   {7.0005, Acad::eOk, P(3, 4)},
               {7.5, Acad::eInvalidInput, P(0, 0)}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.param);
    // Reset for each case, so that a point left by the case before cannot pass for an answer.
    p = AcGePoint3d::kOrigin;
    EXPECT_EQ(c.getPointAtParam(k.param, p), k.status);
    if (k.status == Acad::eOk) {
      EXPECT_TRUE(near(p, k.point));
    }
  }
  // Before the start the first segment is asked as it stands: a line has
  // no point there, and its failure is the answer.
  EXPECT_NE(c.getPointAtParam(-1, p), Acad::eOk);
  double param = 0;
  EXPECT_EQ(c.getParamAtPoint(P(3, 0), param), Acad::eOk);
  EXPECT_DOUBLE_EQ(param, 3.0);
  // Distance and parameter are the same measure: 3 for the whole first line plus 3 up the second
  // gives 6.
  EXPECT_EQ(c.getDistAtPoint(P(3, 3), param), Acad::eOk);
  EXPECT_DOUBLE_EQ(param, 6.0);
  EXPECT_EQ(c.getParamAtPoint(P(9, 9), param), Acad::eInvalidInput);
  double dist = 0;
  // Since the two are equal, the parameter is handed back as it came, even 42 on a curve of length
  // 7.
  EXPECT_EQ(c.getDistAtParam(42, dist), Acad::eOk);
  EXPECT_EQ(dist, 42.0) << "without range test";
  VLT_SegmentedCurve empty;
  EXPECT_EQ(empty.getPointAtParam(0, p), Acad::eNullEntityPointer);
  EXPECT_EQ(empty.getParamAtPoint(p, param), Acad::eNullEntityPointer);
  EXPECT_EQ(empty.getStartPoint(p), Acad::eNullEntityPointer);
  // startPoint() has no status to return, so it reports and gives the origin; getStartPoint()
  // answers with a status and makes no report.
  EXPECT_EQ(empty.startPoint(), AcGePoint3d::kOrigin);
  EXPECT_EQ(asserts.count("!empty()"), 1u);
}

TEST_F(SegmentedTest, DerivativesBelongToTheEarlierSegmentAtAJoint) {
  VLT_SegmentedCurve c;
  twoLines(c);
  AcGeVector3d d;
  // Parameter 3 is the joint. getSegmentForParam gives the second segment there, but the
  // derivative is taken from the first, along x. Changing one lookup to match the other would
  // change this answer.
  ASSERT_EQ(c.getFirstDeriv(3.0, d), Acad::eOk);
  // The vectors are normalized because just their direction is compared.
  EXPECT_TRUE(near(d.normal(), AcGeVector3d::kXAxis));
  ASSERT_EQ(c.getFirstDeriv(P(3, 2), d), Acad::eOk);
  EXPECT_TRUE(near(d.normal(), AcGeVector3d::kYAxis));
  EXPECT_EQ(c.getFirstDeriv(8.0, d), Acad::eInvalidInput);
  EXPECT_EQ(c.getFirstDeriv(P(8, 8), d), Acad::eInvalidInput);
  ASSERT_EQ(c.getSecondDeriv(1.0, d), Acad::eOk);
  EXPECT_TRUE(d.isZeroLength());
  // A segment that cannot answer: its failure, not success.
  VLT_SegmentedCurve hollow;
  // This segment object holds no curve; appending takes it, and the failure shows when the segment
  // is asked for a value.
  ASSERT_TRUE(hollow.appendSegment(new VLT_GeomCurve()));
  AcGePoint3d p;
  EXPECT_EQ(hollow.getPointAtParam(0.0, p), Acad::eNullEntityPointer);
  EXPECT_EQ(hollow.getFirstDeriv(0.0, d), Acad::eNullEntityPointer);
  EXPECT_EQ(hollow.getSecondDeriv(0.0, d), Acad::eNullEntityPointer);
  // Normalized distances: clamped points, unclamped fractions.
  EXPECT_TRUE(near(c.getPointAtNormalizedDist(1.5), P(3, 4)));
  EXPECT_TRUE(near(c.getPointAtNormalizedDist(-1), P(0, 0)));
  // The point (3,0) lies 3 along a chain of length 7.
  EXPECT_DOUBLE_EQ(c.getNormalizedDistAtPoint(P(3, 0)), 3.0 / 7.0);
  EXPECT_TRUE(near(c.getFirstDerivAtNormalizedDist(1.0).normal(), AcGeVector3d::kYAxis));
}

TEST_F(SegmentedTest, TheDerivativeAtTheStartIsTheOneAtTheStartPoint) {
  // Answered from the first segment where its distance is 0; the same as
  // asked at the point found at normalized distance 0, for lines, arcs and
  // splines.
  AcGePoint3dArray fit;
  for (const AcGePoint3d& p : {P(0, 0), P(1, 2), P(3, 1), P(4, 3)}) fit.append(p);
  // A line has the same derivative everywhere, so an arc and a spline are needed to show that it
  // is taken at the start itself.
  std::vector<std::shared_ptr<AcDbCurve>> firsts = {
      std::make_shared<AcDbLine>(P(1, 1), P(4, 5)),
      std::make_shared<AcDbArc>(P(0, 0), 2.0, 0.3, 2.0),
      std::make_shared<AcDbSpline>(fit),
  };
  for (const auto& curve : firsts) {
    SCOPED_TRACE(curve->isA()->name());
    VLT_SegmentedCurve c;
    ASSERT_TRUE(c.appendSegment(VLT_SegmentedCurve::createSegment(curve)));
    AcGePoint3d end;
    // The next line has to start where the first curve ends, or appending would refuse it.
    curve->getEndPoint(end);
    addLines(c, {end, end + AcGeVector3d(1, 1, 0)});
    AcGeVector3d along;
    // The value to compare with takes the longer way: find the point at distance 0, then search
    // the chain for that point.
    ASSERT_EQ(c.getFirstDeriv(c.getPointAtNormalizedDist(0.0), along), Acad::eOk);
    EXPECT_TRUE(c.getFirstDerivAtNormalizedDist(0.0).isEqualTo(along, AcGeTol(1e-12, 1e-12)));
    // Distances below 0 are treated as 0.
    EXPECT_TRUE(c.getFirstDerivAtNormalizedDist(-1.0).isEqualTo(along, AcGeTol(1e-12, 1e-12)));
  }
  // An empty curve has no direction to give; the answer is the zero vector.
  EXPECT_TRUE(VLT_SegmentedCurve().getFirstDerivAtNormalizedDist(0.0).isZeroLength());
}

TEST_F(SegmentedTest, ClosedChains) {
  VLT_SegmentedCurve triangle;
  // (1,0) is given twice, so the second line has no length.
  addLines(triangle, {P(0, 0), P(1, 0), P(1, 0), P(1, 1), P(0, 0)});
  EXPECT_TRUE(triangle.isClosed()) << "the zero-length line is skipped";
  VLT_SegmentedCurve open;
  // The last point misses the start by 0.002, which is more than the tolerance for joining
  // segments.
  addLines(open, {P(0, 0), P(1, 0), P(1, 1), P(0.002, 0)});
  EXPECT_FALSE(open.isClosed());
  VLT_SegmentedCurve circle;
  // A single segment makes a closed chain when its own curve is closed.
  ASSERT_TRUE(circle.appendSegment(VLT_SegmentedCurve::createSegment(std::make_shared<AcDbCircle>(P(0, 0), AcGeVector3d::kZAxis, 1.0))));
  EXPECT_TRUE(circle.isClosed());
  EXPECT_FALSE(VLT_SegmentedCurve().isClosed());
}

TEST_F(SegmentedTest, ClosestPointsIntersectionsAreaAndCentre) {
  VLT_SegmentedCurve c;
  twoLines(c);
  AcGePoint3d p;
  // (5,3) lies beside the second line, x = 3, and drops onto it at height 3.
  ASSERT_EQ(c.getClosestPointTo(P(5, 3), p), Acad::eOk);
  EXPECT_TRUE(near(p, P(3, 3)));
  ASSERT_EQ(c.getClosestPointTo(P(1, 5), AcGeVector3d::kZAxis, p), Acad::eOk);
  EXPECT_TRUE(near(p, P(3, 4)) || near(p, P(1, 0)));
  // Segments that all fail.
  VLT_SegmentedCurve hollow;
  ASSERT_TRUE(hollow.appendSegment(new VLT_GeomCurve()));
  // When no segment can give a point the result is eInvalidInput, not the failure of the single
  // segment.
  EXPECT_EQ(hollow.getClosestPointTo(P(0, 0), p), Acad::eInvalidInput);

  // Both lines meet the diagonal at their joint: the point comes once.
  AcDbLine diagonal(P(0, -3), P(6, 3));
  AcGePoint3dArray points;
  ASSERT_EQ(c.intersectWith(&diagonal, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(near(points[0], P(3, 0)));
  EXPECT_EQ(VLT_SegmentedCurve().intersectWith(&diagonal, AcDb::kOnBothOperands, points), Acad::eInvalidInput);

  double area = 0;
  EXPECT_EQ(c.getArea(area), Acad::eNullEntityPointer) << "an open chain has no area";
  VLT_SegmentedCurve square;
  unitSquare(square);
  ASSERT_EQ(square.getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 1.0, 1e-9);
  // The first member says whether a centre was found; the empty curve below gives false.
  const auto [found, centre] = square._getCenter();
  EXPECT_TRUE(found);
  EXPECT_TRUE(near(centre, P(0.5, 0.5)));
  EXPECT_FALSE(VLT_SegmentedCurve()._getCenter().first);
}

TEST_F(SegmentedTest, SplittingAtPointsAndExtendingToAPoint) {
  VLT_SegmentedCurve c;
  twoLines(c);
  AcGePoint3dArray at;
  // (3,2) is inside the second line, so the pieces are (0,0)->(3,0)->(3,2) and (3,2)->(3,4).
  at.append(P(3, 2));
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(c.getSplitCurves(at, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  // The pieces arrive as void pointers owned by the caller, and they need a cast to AcRxObject
  // before they can be deleted.
  for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcRxObject*>(pieces[i]);
  // The valid point (3,2) is still in the list: one point off the curve fails the whole call, and
  // no pieces come back for the good one.
  at.append(P(9, 9));
  // The array still holds pointers to deleted pieces, and the check for an empty result needs it
  // emptied first.
  pieces.setLogicalLength(0);
  EXPECT_EQ(c.getSplitCurves(at, pieces), Acad::eInvalidInput);
  EXPECT_TRUE(pieces.isEmpty());

  // The flag chooses the end to extend: false lengthens the last segment from (3,4) to (3,6), true
  // the first one backwards from (0,0) to (-2,0).
  ASSERT_EQ(c.extend(Adesk::kFalse, P(3, 6)), Acad::eOk);
  EXPECT_TRUE(near(c.endPoint(), P(3, 6)));
  ASSERT_EQ(c.extend(Adesk::kTrue, P(-2, 0)), Acad::eOk);
  EXPECT_TRUE(near(c.startPoint(), P(-2, 0)));
  EXPECT_EQ(VLT_SegmentedCurve().extend(Adesk::kTrue, P(0, 0)), Acad::eInvalidInput);
}

TEST_F(SegmentedTest, TheCurvesPlaneAndSenseOfRotation) {
  VLT_SegmentedCurve line;
  // One straight line lies in many planes, so it has no normal of its own.
  addLines(line, {P(0, 0), P(4, 0)});
  EXPECT_FALSE(line.isPlanar());
  AcGePlane plane;
  // It starts as kPlanar, so finding kNonPlanar afterwards shows that getPlane sets it even when
  // it fails.
  AcDb::Planarity planarity = AcDb::kPlanar;
  EXPECT_EQ(line.getPlane(plane, planarity), Acad::eNotApplicable);
  EXPECT_EQ(planarity, AcDb::kNonPlanar);
  EXPECT_FALSE(line.isDefinedClockwise(AcGeVector3d::kZAxis));
  // Without a normal the clockwise test is false, and this one answers the opposite.
  EXPECT_TRUE(line.isDefinedCounterClockwise(AcGeVector3d::kZAxis));

  // A counter-clockwise square at height 10: its normal is +z, its plane
  // runs through the world origin.
  VLT_SegmentedCurve square;
  addLines(square, {P(0, 0, 10), P(1, 0, 10), P(1, 1, 10), P(0, 1, 10), P(0, 0, 10)});
  // The normal is optional, so it is tested before it is dereferenced.
  ASSERT_TRUE(square.getNormalFromSegments());
  EXPECT_TRUE(near(*square.getNormalFromSegments(), AcGeVector3d::kZAxis));
  ASSERT_EQ(square.getPlane(plane, planarity), Acad::eOk);
  EXPECT_EQ(planarity, AcDb::kPlanar);
  EXPECT_TRUE(near(plane.normal(), AcGeVector3d::kZAxis));
  EXPECT_NEAR(plane.distanceTo(AcGePoint3d::kOrigin), 0.0, 1e-9);
  // The answer is true when the given direction agrees with the curve's normal, here +z; turning
  // the direction round turns the answer round.
  EXPECT_TRUE(square.isDefinedClockwise(AcGeVector3d::kZAxis));
  EXPECT_FALSE(square.isDefinedCounterClockwise(AcGeVector3d::kZAxis));
  EXPECT_FALSE(square.isDefinedClockwise(-AcGeVector3d::kZAxis));

  // One arc: its start, middle and quarter; one circle: its start and the
  // points at a third and two thirds.
  for (const SegmentPtr& seg :
       {arcSeg(P(0, 0), 1.0, 0.0, kPi), VLT_SegmentedCurve::createSegment(std::make_shared<AcDbCircle>(
                                             P(0, 0, 2), AcGeVector3d(0, 1, 0), 1.0))}) {
    VLT_SegmentedCurve single;
    ASSERT_TRUE(single.appendSegment(seg));
    EXPECT_TRUE(single.isPlanar());
    const AcGeVector3d n = *single.getNormalFromSegments();
    // Parallel vectors may point opposite ways, so the sense of the normal is left open here. The
    // arc lies in the xy plane and the circle was made with the normal (0,1,0).
    EXPECT_TRUE(n.isParallelTo(seg->getCurveType() == CT_ARC ? AcGeVector3d::kZAxis : AcGeVector3d::kYAxis));
  }
}

TEST_F(SegmentedTest, ExtentsOfAllSegments) {
  VLT_SegmentedCurve c;
  twoLines(c);
  AcDbExtents ext;
  ASSERT_EQ(c.getGeomExtents(ext), Acad::eOk);
  EXPECT_TRUE(near(ext.minPoint(), P(0, 0)));
  EXPECT_TRUE(near(ext.maxPoint(), P(3, 4)));
  AcDbExtents unchanged;
  // An empty curve answers eOk here, unlike getEndParam or getPointAtParam, which give
  // eNullEntityPointer.
  EXPECT_EQ(VLT_SegmentedCurve().getGeomExtents(unchanged), Acad::eOk);
}

}  // namespace
}  // namespace vlt::geom::test
