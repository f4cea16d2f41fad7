// The geometry utilities: curves extracted from entities (polylines, 3d
// polylines open, closed and spline-fit, ellipses, segmented curves, block
// references, ids), segmented curves chained from an outline, regions,
// circle and rectangle recognition, and the part of a curve between two
// parameters.
#include "db/dbblockref.h"
#include "db/dbelipse.h"
#include "db/dbpl.h"
#include "db/dbpoly2d3d.h"
#include "db/dbregion.h"
#include "db/dbspline.h"
#include "db/dbsymtb.h"
#include "segmented_fixture.h"
#include "vltgeometry/geomutils.h"

#include <cmath>
#include <memory>

namespace vlt::geom::test {
namespace {

// The caller owns the returned object. A bulge belongs to the segment that leaves its vertex, so
// the last vertex's bulge shapes the closing segment. It is the tangent of a quarter of the arc's
// angle: 0 gives a straight line, 1.0 a half circle.
AcDbPolyline* closedPolyline(std::initializer_list<std::pair<AcGePoint2d, double>> vertices) {
  auto* pl = new AcDbPolyline();
  for (const auto& [p, bulge] : vertices) pl->addVertexAt(pl->numVerts(), p, bulge);
  pl->setClosed(true);
  return pl;
}

std::unique_ptr<AcDb3dPolyline> polyline3d(std::initializer_list<AcGePoint3d> points, bool closed,
                                           AcDb::Poly3dType type = AcDb::k3dSimplePoly) {
  AcGePoint3dArray vertices;
  for (const AcGePoint3d& p : points) vertices.append(p);
  return std::make_unique<AcDb3dPolyline>(type, vertices, closed);
}

// The regular polygon of n corners on the unit circle about (5, 5); with
// `uneven` its third corner moves 1 % of a side along the second side.
void polygon(VLT_SegmentedCurve& curve, int n, bool uneven = false) {
  std::vector<AcGePoint3d> corners;
  for (int i = 0; i < n; ++i) corners.push_back(P(5 + std::cos(2 * kPi * i / n), 5 + std::sin(2 * kPi * i / n)));
  // Needs n of at least 3. For n = 8 the third corner moves from (5, 6) to about (4.993, 6.003),
  // which makes the second side 1 % longer and takes the corner off the unit circle.
  if (uneven) corners[2] += (corners[2] - corners[1]) * 0.01;
  for (int i = 0; i < n; ++i) {
    // The modulo leads the last side back to corner 0, and that side is why closing has to be
    // allowed. A failed assertion leaves only this helper, so the calling test would go on with an
    // incomplete polygon.
    ASSERT_TRUE(curve.appendSegment(lineSeg(corners[i], corners[(i + 1) % n]), VLT_SegmentedCurve::AF_ALLOW_CLOSED));
  }
}

TEST_F(SegmentedTest, CurvesExtractedFromEntities) {
  CurveQueue curves;
  // A line from (0, 0) to (2, 0), then a half circle back to the start: the closing segment
  // counts, so two vertices give two curves.
  std::unique_ptr<AcDbPolyline> bulged(closedPolyline({{{0, 0}, 0}, {{2, 0}, 1.0}}));
  ASSERT_TRUE(extractCurves(bulged.get(), curves));
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_NE(AcDbLine::cast(curves[0].get()), nullptr);
  EXPECT_NE(AcDbArc::cast(curves[1].get()), nullptr);

  // 3d polylines: an open simple one its lines only, a closed one the
  // closing line too, one vertex nothing, a spline-fit one one spline.
  struct Case {
    std::unique_ptr<AcDb3dPolyline> polyline;
    std::size_t curves;
  } cases[] = {
      {polyline3d({P(0, 0), P(1, 0), P(1, 1)}, false), 2},
      {polyline3d({P(0, 0), P(1, 0), P(1, 1)}, true), 3},
      {polyline3d({P(0, 0)}, false), 0},
      {polyline3d({P(0, 0), P(1, 0, 1), P(2, 2)}, false, AcDb::k3dCubicSplinePoly), 1},
  };
  // Taken by reference because a case owns its polyline and cannot be copied.
  for (const Case& k : cases) {
    CurveQueue out;
    // The result says whether extraction went through, not whether it found anything: the polyline
    // of one vertex gives true and an empty queue.
    EXPECT_TRUE(extractCurves(k.polyline.get(), out));
    EXPECT_EQ(out.size(), k.curves);
  }

  // An ellipse: one spline through points along it.
  AcDbEllipse ellipse(P(0, 0), AcGeVector3d::kZAxis, AcGeVector3d(3, 0, 0), 0.5);
  CurveQueue fromEllipse;
  extractCurves(&ellipse, fromEllipse);
  ASSERT_EQ(fromEllipse.size(), 1u);
  const AcDbSpline* spline = AcDbSpline::cast(fromEllipse[0].get());
  ASSERT_NE(spline, nullptr);
  EXPECT_EQ(spline->degree(), 3);

  // A segmented curve: a copy per segment.
  VLT_SegmentedCurve chain;
  addLines(chain, {P(0, 0), P(1, 0), P(1, 1)});
  CurveQueue fromChain;
  extractCurves(&chain, fromChain);
  ASSERT_EQ(fromChain.size(), 2u);
  // Different pointers show that the queue holds an object of its own, not the curve the segment
  // still wraps.
  EXPECT_NE(fromChain[0].get(), chain.getSegmentAt(0)->getCurve());
  // A null entity counts as success.
  EXPECT_TRUE(extractCurves(static_cast<const AcDbEntity*>(nullptr), fromChain));
}

TEST_F(SegmentedTest, CurvesOfIdsStopAtAnEntityThatIsNoCurve) {
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord();
  block->setName(L"PIECES");
  AcDbObjectId blockId;
  // The record joins the table before it receives entities, and each object is closed once it is
  // filled, before the ids are walked.
  ASSERT_EQ(table->add(blockId, block), Acad::eOk);
  table->close();
  for (AcDbEntity* piece : {static_cast<AcDbEntity*>(new AcDbLine(P(0, 0), P(1, 0))),
                            static_cast<AcDbEntity*>(new AcDbCircle(P(0, 0), AcGeVector3d::kZAxis, 1.0))}) {
    ASSERT_EQ(block->appendAcDbEntity(piece), Acad::eOk);
    piece->close();
  }
  block->close();
  const AcDbObjectId lineId = append(new AcDbLine(P(0, 0), P(3, 0)));
  const AcDbObjectId refId = append(new AcDbBlockReference(P(10, 0), blockId));
  const AcDbObjectId afterId = append(new AcDbLine(P(5, 0), P(6, 0)));
  AcDbObjectIdArray ids;
  for (const AcDbObjectId& id : {lineId, refId, afterId}) ids.append(id);
  CurveQueue curves;
  // The block holds a line and a circle, so the reference adds two curves to the line's one and
  // still makes the result false. The line after it is never reached.
  EXPECT_FALSE(extractCurves(ids, curves));
  EXPECT_EQ(curves.size(), 3u) << "the line and the reference's two pieces; the walk then ends";
  std::map<AcDbObjectId, CurveQueue> byId;
  EXPECT_FALSE(extractCurves(ids, byId));
  EXPECT_EQ(byId[lineId].size(), 1u);
  EXPECT_EQ(byId[refId].size(), 2u);
  // Asked with count, since operator[] would itself create the entry whose absence is being
  // checked.
  EXPECT_EQ(byId.count(afterId), 0u);
  AcDbObjectIdArray curvesOnly;
  curvesOnly.append(lineId);
  curvesOnly.append(afterId);
  // The queue still holds the curves of the first walk, so only the result is checked here.
  EXPECT_TRUE(extractCurves(curvesOnly, curves));
}

TEST_F(SegmentedTest, OutlinesChainedIntoOneCurve) {
  // Bottom and top left to right, left and right bottom to top.
  auto rectangle = [](VLT_SegmentedCurve& into, bool extraFirst, bool extraLast) {
    VLT_SegmentedCurve pieces;
    const SegmentPtr extra = lineSeg(P(50, 50), P(60, 60));
    auto add = [&](const SegmentPtr& s) {
      // These pieces do not run end to end (the first ends at (4, 0), the second starts at (0,
      // 2)), so attaching has to be forced to keep them in this order and direction.
      ASSERT_TRUE(pieces.appendSegment(s, VLT_SegmentedCurve::AF_FORCE_ATTACH | VLT_SegmentedCurve::AF_ALLOW_CLOSED));
    };
    if (extraFirst) add(extra);
    add(lineSeg(P(0, 0), P(4, 0)));
    add(lineSeg(P(0, 2), P(4, 2)));
    add(lineSeg(P(0, 0), P(0, 2)));
    add(lineSeg(P(4, 0), P(4, 2)));
    if (extraLast) add(extra);
    fromEntity(pieces, into);
  };
  VLT_SegmentedCurve curve;
  // Five pieces go in and four come out: the stray line at the end touches no corner and is left
  // out.
  rectangle(curve, false, true);
  ASSERT_EQ(curve.getSegmentCount(), 4u);
  EXPECT_TRUE(curve.isClosed());
  // The chain begins with the right side as drawn, takes the top and the left side reversed, and
  // ends with the bottom, although the bottom was the first piece. Entry i + 1 is both the end of
  // segment i and the start of the next.
  const AcGePoint3d corners[] = {P(4, 0), P(4, 2), P(0, 2), P(0, 0), P(4, 0)};
  for (unsigned i = 0; i < 4; ++i) {
    EXPECT_EQ(start(curve, i), corners[i]);
    EXPECT_EQ(end(curve, i), corners[i + 1]);
  }
  VLT_SegmentedCurve alone;
  rectangle(alone, true, false);
  EXPECT_EQ(alone.getSegmentCount(), 1u) << "the line that comes first forms the curve alone";

  // The curve stops as soon as it closes.
  VLT_SegmentedCurve pieces;
  addLines(pieces, {P(0, 0), P(2, 0), P(1, 2), P(0, 0)});
  // This line starts where the triangle closes, so it could be joined on; it must still be left
  // out.
  ASSERT_TRUE(pieces.appendSegment(lineSeg(P(0, 0), P(-3, -3)), VLT_SegmentedCurve::AF_ALLOW_CLOSED));
  VLT_SegmentedCurve triangle;
  fromEntity(pieces, triangle);
  EXPECT_EQ(triangle.getSegmentCount(), 3u);
  EXPECT_TRUE(triangle.isClosed());
}

TEST_F(SegmentedTest, RegionsCirclesAndRectangles) {
  std::unique_ptr<AcDbPolyline> square(closedPolyline({{{0, 0}, 0}, {{4, 0}, 0}, {{4, 2}, 0}, {{0, 2}, 0}}));
  std::unique_ptr<AcDbRegion> region(createRegion(*square));
  ASSERT_NE(region, nullptr);
  // A single open line bounds no area, so there is no region to return.
  EXPECT_EQ(createRegion(AcDbLine(P(0, 0), P(1, 0))), nullptr);

  AcGeVector2d size;
  AcGeVector3d first, second;
  ASSERT_TRUE(getRectangle(*region, size, first, second));
  // Which side is reported first is left open, so both orders pass.
  EXPECT_TRUE((size == AcGeVector2d(4, 2)) || (size == AcGeVector2d(2, 4)));
  EXPECT_TRUE(first.isPerpendicularTo(second));
  EXPECT_TRUE(first.isUnitLength());
  // All four sides have length √5, but neighbouring ones along (2, 1) and (2, -1) are not
  // perpendicular: equal sides alone do not make a rectangle.
  std::unique_ptr<AcDbPolyline> rhombus(closedPolyline({{{0, 0}, 0}, {{2, 1}, 0}, {{4, 0}, 0}, {{2, -1}, 0}}));
  std::unique_ptr<AcDbRegion> rhombusRegion(createRegion(*rhombus));
  ASSERT_NE(rhombusRegion, nullptr);
  EXPECT_FALSE(getRectangle(*rhombusRegion, size, first, second));
  // Right angles at the two bottom corners are not enough when there are five corners.
  std::unique_ptr<AcDbPolyline> pentagon(
      closedPolyline({{{0, 0}, 0}, {{4, 0}, 0}, {{4, 2}, 0}, {{2, 3}, 0}, {{0, 2}, 0}}));
  std::unique_ptr<AcDbRegion> pentagonRegion(createRegion(*pentagon));
  ASSERT_NE(pentagonRegion, nullptr);
  EXPECT_FALSE(getRectangle(*pentagonRegion, size, first, second));

  double radius = 0;
  AcGePoint3d centre;
  AcGeVector3d normal;
  VLT_SegmentedCurve circle;
  ASSERT_TRUE(circle.appendSegment(
      VLT_SegmentedCurve::createSegment(std::make_shared<AcDbCircle>(P(1, 2), AcGeVector3d::kZAxis, 3.0))));
  ASSERT_TRUE(getCircle(circle, radius, &centre, &normal));
  EXPECT_DOUBLE_EQ(radius, 3.0);
  EXPECT_EQ(centre, P(1, 2));
  VLT_SegmentedCurve halves;
  ASSERT_TRUE(halves.appendSegment(arcSeg(P(0, 0), 2.0, 0.0, kPi)));
  // The second arc runs from π through to 2π, so the two together make the full circle.
  ASSERT_TRUE(halves.appendSegment(arcSeg(P(0, 0), 2.0, kPi, 0.0)));
  // Cleared so that the next check cannot pass on the radius left by the call before.
  radius = 0;
  EXPECT_TRUE(getCircle(halves, radius));
  EXPECT_DOUBLE_EQ(radius, 2.0);
  VLT_SegmentedCurve octagon;
  polygon(octagon, 8);
  radius = 0;
  ASSERT_TRUE(getCircle(octagon, radius, &centre));
  // The radius is the distance from the centre to the corners, 1, not to the middles of the sides,
  // which is about 0.924.
  EXPECT_NEAR(radius, 1.0, 1e-9);
  EXPECT_TRUE(near(centre, P(5, 5), 1e-9));
  VLT_SegmentedCurve uneven;
  polygon(uneven, 8, true);
  EXPECT_FALSE(getCircle(uneven, radius));
  VLT_SegmentedCurve four;
  // Its corners also lie at equal distances from the centre, so that alone must not make a circle.
  polygon(four, 4);
  EXPECT_FALSE(getCircle(four, radius)) << "a square";
  VLT_SegmentedCurve closedPolylineSegment;
  ASSERT_TRUE(closedPolylineSegment.appendSegment(VLT_SegmentedCurve::createSegment(std::shared_ptr<AcDbCurve>(
      closedPolyline({{{0, 0}, 1.0}, {{2, 0}, 1.0}})))));
  // Two half circles wrapped as a single polyline segment are not recognised, while the region
  // made below from the same vertices is.
  EXPECT_FALSE(getCircle(closedPolylineSegment, radius));
  // The region of a circle.
  std::unique_ptr<AcDbPolyline> round(closedPolyline({{{0, 0}, 1.0}, {{2, 0}, 1.0}}));
  std::unique_ptr<AcDbRegion> disc(createRegion(*round));
  ASSERT_NE(disc, nullptr);
  radius = 0;
  EXPECT_TRUE(getCircle(*disc, radius, &centre));
  // The half circles stand on the chord from (0, 0) to (2, 0), which is the diameter.
  EXPECT_NEAR(radius, 1.0, 1e-9);
}

TEST_F(SegmentedTest, ThePartOfACurveBetweenTwoParameters) {
  const AcDbLine line(P(0, 0), P(10, 0));
  // A line's parameter is the distance from its start, so 2 and 5 give the points (2, 0) and (5,
  // 0).
  const std::shared_ptr<AcDbCurve> part = splitCurve(line, 2, 5);
  ASSERT_TRUE(part);
  AcGePoint3d s, e;
  part->getStartPoint(s);
  part->getEndPoint(e);
  EXPECT_TRUE(near(s, P(2, 0)));
  EXPECT_TRUE(near(e, P(5, 0)));
  // Parameters in descending order give no curve and one recorded assertion. The count of 1 covers
  // both calls, so the valid split above raised none.
  EXPECT_FALSE(splitCurve(line, 5, 2));
  EXPECT_EQ(asserts.count("out"), 1u);
}

}  // namespace
}  // namespace vlt::geom::test
