// The segmentizer: lines and arcs by value (with the kinds allowed), of
// polylines through their explosion, chains turned continuous, continuity
// levels, equality of segments, lists and entities.
#include "db/dbpl.h"
#include "segmented_fixture.h"
#include "vltgeometry/segmentizer.h"

#include <cmath>

namespace vlt::geom::test {
namespace {

using namespace vlt::segmentizer;

// (0,0)->(2,0)->(2,2), then a half circle back to (0,2)... as a polyline of
// two lines and an arc.
AcDbPolyline* twoLinesAndAnArc() {
  auto* pl = new AcDbPolyline();
  pl->addVertexAt(0, AcGePoint2d(0, 0));
  pl->addVertexAt(1, AcGePoint2d(2, 0));
  pl->addVertexAt(2, AcGePoint2d(2, 2), 1.0);
  pl->addVertexAt(3, AcGePoint2d(0, 2));
  return pl;
}

CurveSegment line(const AcGePoint3d& a, const AcGePoint3d& b) {
  CurveSegments out;
  EXPECT_TRUE(getSegmentsFromElement(AcDbLine(a, b), out, {}));
  return out.front();
}

TEST_F(SegmentedTest, SegmentsOfEntitiesByValue) {
  std::unique_ptr<AcDbPolyline> pl(twoLinesAndAnArc());
  CurveSegments all;
  ASSERT_TRUE(getSegmentsFromElement(*pl, all, {}));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].segType_, kLineSegment);
  EXPECT_EQ(all[1].segType_, kLineSegment);
  EXPECT_EQ(all[2].segType_, kArcSegment);
  EXPECT_NEAR(all[2].length_, kPi, 1e-9);
  EXPECT_NEAR(all[2].radius_, 1.0, 1e-9);
  EXPECT_TRUE(all[2].startTangent_.isUnitLength());
  EXPECT_TRUE(near(all[0].startTangent_, AcGeVector3d::kXAxis));

  // Lines only: the arc is reported and left out.
  CurveSegments lines;
  ASSERT_TRUE(getSegmentsFromElement(*pl, lines, {kLineSegment}));
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(asserts.count("false"), 1u);
  // An arc that is not allowed: false and nothing.
  CurveSegments none;
  EXPECT_FALSE(getSegmentsFromElement(AcDbArc(P(0, 0), 1.0, 0.0, 1.0), none, {kLineSegment}));
  EXPECT_TRUE(none.empty());
  // Twice into the same list appends twice.
  ASSERT_TRUE(getSegmentsFromElement(*pl, all, {}));
  EXPECT_EQ(all.size(), 6u);
  // An entity that gives no line and no arc: nothing, and true.
  CurveSegments fromPoint;
  EXPECT_TRUE(getSegmentsFromElement(AcDbPoint(P(1, 1)), fromPoint, {}));
  EXPECT_TRUE(fromPoint.empty());
  // By id, and an id of nothing.
  const AcDbObjectId id = append(twoLinesAndAnArc());
  CurveSegments byId;
  EXPECT_TRUE(getSegmentsFromElement(id, byId, {}));
  EXPECT_EQ(byId.size(), 3u);
  EXPECT_FALSE(getSegmentsFromElement(AcDbObjectId(), byId, {}));
}

TEST_F(SegmentedTest, ChainsTurnedContinuous) {
  const AcGePoint3d A = P(0, 0), B = P(1, 0), C = P(1, 1), D = P(5, 5);
  struct Case {
    CurveSegments in;
    bool ok;
    AcGePoint3d firstStart, secondStart;
  } cases[] = {
      {{line(B, A), line(B, C)}, true, A, B},
      {{line(A, B), line(C, B)}, true, A, B},
      {{line(A, B), line(C, D)}, false, A, C},
  };
  for (Case& k : cases) {
    EXPECT_EQ(makeContinuous(k.in), k.ok);
    EXPECT_EQ(k.in[0].startPoint_, k.firstStart);
    EXPECT_EQ(k.in[1].startPoint_, k.secondStart);
  }
  // A turned line keeps its tangents in the direction of travel.
  CurveSegments turned{line(B, A), line(B, C)};
  makeContinuous(turned);
  EXPECT_TRUE(near(turned[0].startTangent_, AcGeVector3d::kXAxis));
  EXPECT_TRUE(isContinuous(turned, vlt::kPositionContinuity));
  EXPECT_FALSE(isContinuous(turned, vlt::kTangentContinuity));
  EXPECT_TRUE(isContinuous(CurveSegments{line(A, B), line(B, P(2, 0))}, vlt::kTangentContinuity));
  EXPECT_TRUE(isContinuous(CurveSegments{line(A, B), line(C, D)}, vlt::kNoContinuity));

  // Two half circles met tangentially, one of them given backwards.
  CurveSegments arcs;
  getSegmentsFromElement(AcDbArc(P(1, 0), 1.0, 0.0, kPi), arcs, {});     // (2,0) to (0,0)
  getSegmentsFromElement(AcDbArc(P(-1, 0), 1.0, kPi, 0.0), arcs, {});    // (-2,0) to (0,0)
  ASSERT_TRUE(makeContinuous(arcs));
  EXPECT_TRUE(near(arcs[1].startPoint_, P(0, 0)));
  EXPECT_TRUE(isContinuous(arcs, vlt::kPositionContinuity));
  EXPECT_TRUE(isContinuous(arcs, vlt::kTangentContinuity));
}

TEST_F(SegmentedTest, EqualSegmentsListsAndEntities) {
  const CurveSegment ab = line(P(0, 0), P(1, 0));
  EXPECT_FALSE(ab == line(P(1, 0), P(0, 0))) << "direction matters";
  EXPECT_TRUE(ab == line(P(0, 0), P(1.0009, 0)));
  EXPECT_FALSE(ab == line(P(0, 0), P(1.0011, 0)));
  EXPECT_TRUE(ab.isEqualTo(line(P(0, 0), P(1.0009, 0)), 0.01));

  const CurveSegment bc = line(P(1, 0), P(1, 1));
  EXPECT_TRUE(areCurveSegmentListsIdentical_IgnorePosition({bc, ab}, {ab, bc}));
  EXPECT_TRUE(areCurveSegmentListsIdentical_IgnorePosition({}, {ab}));
  EXPECT_FALSE(areCurveSegmentListsIdentical_IgnorePosition({ab, bc}, {ab}));

  // A line and a polyline holding that line and more.
  const AcDbObjectId lineId = append(new AcDbLine(P(0, 0), P(2, 0)));
  const AcDbObjectId plId = append(twoLinesAndAnArc());
  EXPECT_TRUE(areGeometricallyIdentical(lineId, plId));
  EXPECT_FALSE(areGeometricallyIdentical(plId, lineId));
  EXPECT_FALSE(areGeometricallyIdentical(AcDbObjectId(), lineId));
}

}  // namespace
}  // namespace vlt::geom::test
