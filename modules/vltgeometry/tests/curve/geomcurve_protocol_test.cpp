// The segment's curve protocol and edits: forwards with and without a
// curve, distances, derivatives, clipped intersections, transformation and
// transformed copies, explosion, copies, splits into the segment's own
// class, offsets towards a side, inversion and end moves per kind, drawing.
#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/dbspline.h"
#include "display/display.h"
#include "geometry_fixture.h"

#include <vector>

namespace vlt::geom::test {

// A segment class of another module: splits give objects of its kind.
class DerivedSegment : public VLT_GeomCurve {
 public:
  // Declares the runtime class data that rxInit() and cast() of this class rely on.
  ACRX_DECLARE_MEMBERS(DerivedSegment);
};
// The parent is given by name, so VLT_GeomCurve must be registered under that same name when the
// hierarchy is built.
ACRX_DEFINE_MEMBERS_EX(DerivedSegment, L"VltTestDerivedSegment", L"VLT_GeomCurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<DerivedSegment>, L"VLT_TEST_DERIVED_SEGMENT", L"VltTest")

namespace {

// A spline that cannot reverse itself in place: inversion rebuilds it.
class StubbornSpline : public AcDbSpline {
 public:
  using AcDbSpline::AcDbSpline;
  // Reversal alone is refused; length, points and parameters still come from the real spline.
  Acad::ErrorStatus reverseCurve() override { return Acad::eNotApplicable; }
};

std::shared_ptr<AcDbLine> line(const AcGePoint3d& a, const AcGePoint3d& b) { return std::make_shared<AcDbLine>(a, b); }

// Tests that do not care about the end tangents pass {}, which is the zero vector.
std::shared_ptr<AcDbSpline> splineThrough(std::initializer_list<AcGePoint3d> points, const AcGeVector3d& ts,
                                          const AcGeVector3d& te) {
  AcGePoint3dArray fit;
  for (const AcGePoint3d& p : points) fit.append(p);
  return std::make_shared<AcDbSpline>(fit, ts, te);
}

// A spline of control points only (no fit data) along the x axis from 0 to
// `length`, which refuses to reverse itself.
std::shared_ptr<StubbornSpline> stubbornSpline(double length) {
  // Evenly spaced control points on a straight line, with 4 + 3 + 1 = 8 knots: a length of 0.3
  // puts them at x = 0, 0.1, 0.2 and 0.3. The curve is thus exactly as long as asked.
  AcGePoint3dArray ctrl;
  for (int i = 0; i < 4; ++i) ctrl.append(AcGePoint3d(length * i / 3.0, 0, 0));
  AcGeDoubleArray knots, weights;
  for (double k : {0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0}) knots.append(k);
  return std::make_shared<StubbornSpline>(3, Adesk::kFalse, Adesk::kFalse, Adesk::kFalse, ctrl, knots, weights);
}

// The quarter arc from (1,0,0) to (0,1,0) about the origin, normal +z.
std::shared_ptr<AcDbArc> quarterArc() {
  return std::make_shared<AcDbArc>(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0, 0.0, kPi / 2);
}

class SegmentProtocol : public GeometryTest {
 protected:
  void SetUp() override {
    GeometryTest::SetUp();
    // The extra class is registered first and the hierarchy built after it, so that casts to and
    // from DerivedSegment find their parent.
    DerivedSegment::rxInit();
    acrxBuildClassHierarchy();
  }
};

TEST_F(SegmentProtocol, WithoutACurveTheForwardsAnswerTheirDefaults) {
  VLT_GeomCurve empty;
  double d = 0;
  AcGePoint3d p;
  AcGeVector3d v;
  AcDbVoidPtrArray out;
  AcGePoint3dArray points;
  AcDbIntArray ids;
  EXPECT_FALSE(empty.isClosed());
  EXPECT_FALSE(empty.isPeriodic());
  // The calls share their output variables, which is harmless as none of them should write a
  // result; the array is checked to be empty further down.
  const Acad::ErrorStatus answers[] = {
      empty.getStartParam(d),          empty.getEndParam(d),
      empty.getStartPoint(p),          empty.getPointAtParam(0, p),
      empty.getDistAtParam(0, d),      empty.getPointAtDist(0, p),
      empty.getFirstDeriv(0.0, v),     empty.getSecondDeriv(p, v),
      empty.getClosestPointTo(p, p),   empty.getOffsetCurves(1, out),
      empty.getSplitCurves(AcGeDoubleArray(), out), empty.extend(1.0),
      empty.getStretchPoints(points),  empty.explode(out),
      empty.getOffsetCurvesGivenPlaneNormal(AcGeVector3d::kZAxis, 1, out)};
  for (Acad::ErrorStatus es : answers) EXPECT_EQ(es, Acad::eNullEntityPointer);
  // A missing curve is not reported alike everywhere: transformBy has a status of its own, and
  // asking for the extents even succeeds. Code that tests for eNullEntityPointer alone does not
  // catch these two.
  EXPECT_EQ(empty.transformBy(AcGeMatrix3d::kIdentity), Acad::eNotImplementedYet);
  AcDbExtents extents;
  EXPECT_EQ(empty.getGeomExtents(extents), Acad::eOk);
  EXPECT_EQ(empty.length(), 0.0);
  EXPECT_TRUE(out.isEmpty());
  // The end moves leave it as it is.
  empty.setStartPoint(AcGePoint3d(1, 2, 3));
  EXPECT_TRUE(empty.empty());
  // Its points are the origin, reported.
  EXPECT_TRUE(near(empty.startPoint(), AcGePoint3d::kOrigin));
  // Exactly one report, from startPoint(). The forwards and setStartPoint() before it answer
  // without asserting.
  EXPECT_EQ(asserts.count("m_curve.get()"), 1u);
}

TEST_F(SegmentProtocol, DistancesDerivativesAndTheSplineRangeCheck) {
  const VLT_GeomCurve segment(line({0, 0, 0}, {10, 0, 0}));
  struct Case {
    double t;
    AcGePoint3d p;
  } cases[] = {{0.25, {2.5, 0, 0}}, {-1, {0, 0, 0}}, {2, {10, 0, 0}}};
  for (const Case& c : cases) EXPECT_TRUE(near(segment.getPointAtNormalizedDist(c.t), c.p)) << c.t;
  EXPECT_DOUBLE_EQ(segment.length(), 10.0);
  AcGeVector3d d;
  ASSERT_EQ(segment.getFirstDeriv(3.0, d), Acad::eOk);
  EXPECT_TRUE(near(d, AcGeVector3d::kXAxis));
  EXPECT_TRUE(near(segment.startTangent(), AcGeVector3d::kXAxis));
  EXPECT_TRUE(near(segment.getFirstDerivAtDist(7.0), AcGeVector3d::kXAxis));
  AcGePoint3d p;
  // 12 lies past the length of 10. The segment must answer just what the line itself answers,
  // whatever that status is.
  EXPECT_EQ(segment.getPointAtDist(12.0, p), segment.getCurve()->getPointAtDist(12.0, p));
  EXPECT_TRUE(asserts.empty()) << "lines are not range-checked";

  // The fit points lie on one line, so the expected length is simply 10.
  const VLT_GeomCurve spline(splineThrough({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, {}, {}));
  const double length = spline.length();
  EXPECT_NEAR(length, 10.0, 1e-6);
  // An overshoot of 1e-6 is more than the slack GL_EPS and is reported once. The exact length is
  // within it, so the total stays at 1 after the second call.
  spline.getPointAtDist(length + 1e-6, p);
  EXPECT_EQ(asserts.count("(ds-GL_EPS) <= dist && dist <= (de+GL_EPS)"), 1u);
  spline.getPointAtDist(length, p);
  EXPECT_EQ(asserts.count(), 1u);
  // The tangent of an arc at the middle of its length.
  const VLT_GeomCurve arc(quarterArc());
  // Halfway along the quarter arc the angle is 45 degrees, and the tangent there is (-sin 45, cos
  // 45), about (-0.707, 0.707).
  const double h = std::sqrt(0.5);
  EXPECT_TRUE(near(arc.getFirstDerivAtNormalizedDist(0.5), AcGeVector3d(-h, h, 0), 1e-9));
  EXPECT_TRUE(near(arc.endTangent(), AcGeVector3d(-1, 0, 0), 1e-9));
}

TEST_F(SegmentProtocol, LineIntersectionsStayOnTheSegment) {
  const VLT_GeomCurve segment(line({0, 0, 0}, {1, 0, 0}));
  AcDbLine across(AcGePoint3d(2, -1, 0), AcGePoint3d(2, 1, 0));
  AcGePoint3dArray points;
  // The crossing line is at x = 2 while the segment ends at x = 1. Extending both would meet at
  // (2,0,0), but the segment drops points off itself even when extension is asked for.
  EXPECT_EQ(segment.intersectWith(&across, AcDb::kExtendBoth, points), Acad::eOk);
  EXPECT_TRUE(points.isEmpty());
  AcDbLine inside(AcGePoint3d(0.5, -1, 0), AcGePoint3d(0.5, 1, 0));
  EXPECT_EQ(segment.intersectWith(&inside, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(near(points[0], {0.5, 0, 0}));
  // Another curve asks the segment as exactly as the curve it wraps.
  const VLT_GeomCurve arc(quarterArc());
  AcDbLine diagonal(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 0));
  // intersectWith appends to the array, so the earlier point is removed before counting again.
  points.setLogicalLength(0);
  // Here the segment is the argument and the plain line does the work, the reverse of the calls
  // above.
  EXPECT_EQ(diagonal.intersectWith(&arc, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(near(points[0], {std::sqrt(0.5), std::sqrt(0.5), 0}, 1e-12));
}

TEST_F(SegmentProtocol, MirroredArcsKeepTheirDirection) {
  VLT_GeomCurve arc(quarterArc());
  // The mirror plane is x = 0: the start (1,0,0) goes to (-1,0,0) and the end (0,1,0) stays. An
  // arc runs counterclockwise about its normal, so keeping +z would make (0,1,0) the start; the
  // segment must keep the order of the ends instead.
  const AcGeMatrix3d mirror = AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis));
  ASSERT_EQ(arc.transformBy(mirror), Acad::eOk);
  EXPECT_TRUE(near(arc.startPoint(), {-1, 0, 0}));
  EXPECT_TRUE(near(arc.endPoint(), {0, 1, 0}));
  EXPECT_EQ(arc.getCurveType(), CT_ARC);
}

TEST_F(SegmentProtocol, TransformedCopiesExplosionAndClones) {
  VLT_GeomCurve segment(line({0, 0, 0}, {1, 0, 0}));
  // The colour is set on the wrapped curve to see whether a clone carries it. getCurve() gives a
  // const pointer, hence the cast.
  const_cast<AcDbCurve*>(segment.getCurve())->setColorIndex(3);
  AcDbEntity* copy = nullptr;
  ASSERT_EQ(segment.getTransformedCopy(AcGeMatrix3d::translation(AcGeVector3d(0, 5, 0)), copy), Acad::eOk);
  // The copy is a new object owned by the caller; the original must not have moved.
  std::unique_ptr<AcDbEntity> owned(copy);
  const VLT_GeomCurve* moved = VLT_GeomCurve::cast(copy);
  ASSERT_NE(moved, nullptr) << "a transformed copy is a segment";
  EXPECT_TRUE(near(moved->startPoint(), {0, 5, 0}));
  EXPECT_TRUE(near(segment.startPoint(), {0, 0, 0}));
  EXPECT_TRUE(asserts.empty());

  AcDbVoidPtrArray pieces;
  const VLT_GeomCurve arc(quarterArc());
  ASSERT_EQ(arc.explode(pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 1);
  // Exploding gives the bare arc and not another segment, and the caller owns the pieces in the
  // array.
  std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity*>(pieces[0]));
  EXPECT_NE(AcDbArc::cast(piece.get()), nullptr);

  std::unique_ptr<VLT_GeomCurve> clone(segment.makeClone());
  ASSERT_NE(clone, nullptr);
  // The clone has a curve of its own, so editing one segment does not change the other.
  EXPECT_NE(clone->getCurve(), segment.getCurve());
  EXPECT_EQ(clone->getCurve()->colorIndex(), 3);
  EXPECT_TRUE(near(clone->endPoint(), {1, 0, 0}));
}

TEST_F(SegmentProtocol, SplitsGiveObjectsOfTheSegmentsOwnClass) {
  DerivedSegment derived;
  // This class has no constructor taking a curve, so the curve is put in afterwards.
  derived.replaceCurve(line({0, 0, 0}, {9, 0, 0}));
  AcGeDoubleArray params;
  // For this line a parameter is a distance from the start. Cuts at 3 and 6 on a length of 9 give
  // pieces starting at 0, 3 and 6.
  params.append(3.0);
  params.append(6.0);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(derived.getSplitCurves(params, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 3);
  for (int i = 0; i < 3; ++i) {
    std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity*>(pieces[i]));
    const DerivedSegment* seg = DerivedSegment::cast(piece.get());
    ASSERT_NE(seg, nullptr) << i;
    EXPECT_TRUE(near(seg->startPoint(), {3.0 * i, 0, 0})) << i;
  }
}

TEST_F(SegmentProtocol, OffsetsGoToTheSideOfTheDirection) {
  const VLT_GeomCurve segment(line({0, 0, 0}, {10, 0, 0}));
  for (double side : {1.0, -1.0}) {
    AcDbVoidPtrArray out;
    ASSERT_EQ(segment.getOffsetCurvesGivenDirection(AcGeVector3d(0, side, 0), 2.0, out), Acad::eOk);
    ASSERT_EQ(out.length(), 1);
    std::unique_ptr<AcDbCurve> offset(static_cast<AcDbCurve*>(out[0]));
    AcGePoint3d s;
    offset->getStartPoint(s);
    // The distance stays 2.0 and positive; the direction alone decides whether the line goes to y
    // = 2 or y = -2.
    EXPECT_NEAR(s.y, 2.0 * side, 1e-9);
  }
  // An arc grows or shrinks its radius, towards the side asked.
  const VLT_GeomCurve arc(quarterArc());
  // (1,1,0) points away from the centre at the middle of the arc, so the radius becomes 1 + 0.5 =
  // 1.5; the opposite direction gives 1 - 0.5 = 0.5.
  for (const auto& [dir, radius] : {std::pair{AcGeVector3d(1, 1, 0), 1.5}, std::pair{AcGeVector3d(-1, -1, 0), 0.5}}) {
    AcDbVoidPtrArray out;
    ASSERT_EQ(arc.getOffsetCurvesGivenDirection(dir, 0.5, out), Acad::eOk);
    ASSERT_EQ(out.length(), 1);
    std::unique_ptr<AcDbArc> offset(static_cast<AcDbArc*>(out[0]));
    EXPECT_NEAR(offset->radius(), radius, 1e-12);
  }
  // An offset that takes the arc's radius to nothing makes no arc.
  AcDbVoidPtrArray out;
  // With the normal +z a negative distance shrinks this arc: 1 - 1 = 0. The next call reaches the
  // same zero radius through a direction.
  EXPECT_EQ(arc.getOffsetCurvesGivenPlaneNormal(AcGeVector3d::kZAxis, -1.0, out), Acad::eInvalidInput);
  EXPECT_TRUE(out.isEmpty());
  EXPECT_EQ(arc.getOffsetCurvesGivenDirection(AcGeVector3d(-1, -1, 0), 1.0, out), Acad::eInvalidInput);
  EXPECT_TRUE(out.isEmpty());
  // A zero vector names no plane, so it is refused although the distance itself would do.
  EXPECT_EQ(arc.getOffsetCurvesGivenPlaneNormal(AcGeVector3d(), 0.5, out), Acad::eInvalidInput);
}

TEST_F(SegmentProtocol, InversionSwapsTheEndsOfEveryKind) {
  VLT_GeomCurve l(line({0, 0, 0}, {4, 0, 0}));
  l.invert();
  EXPECT_TRUE(near(l.startPoint(), {4, 0, 0}));
  EXPECT_TRUE(near(l.endPoint(), {0, 0, 0}));

  VLT_GeomCurve circle(std::make_shared<AcDbCircle>(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2.0));
  // A circle has no separate ends to compare, so a point a quarter of the way round is compared
  // instead.
  const AcGePoint3d before = circle.getPointAtNormalizedDist(0.25);
  circle.invert();
  EXPECT_TRUE(near(circle.getPointAtNormalizedDist(0.25), before));

  VLT_GeomCurve arc(quarterArc());
  const AcGePoint3d middle = arc.getPointAtNormalizedDist(0.5);
  arc.invert();
  EXPECT_TRUE(near(arc.startPoint(), {0, 1, 0}, 1e-12));
  EXPECT_TRUE(near(arc.endPoint(), {1, 0, 0}, 1e-12));
  // An arc runs counterclockwise about its normal, so swapping its ends needs the normal turned to
  // -z. The unchanged middle, checked next, shows it is the same quarter and not the other three
  // quarters of the circle.
  EXPECT_TRUE(near(AcDbArc::cast(arc.getCurve())->normal(), {0, 0, -1}));
  EXPECT_TRUE(near(arc.getPointAtNormalizedDist(0.5), middle, 1e-12));

  const AcGeVector3d ts(1, 1, 0), te(1, -1, 0);
  VLT_GeomCurve spline(splineThrough({{0, 0, 0}, {2, 1, 0}, {4, 0, 0}}, ts, te));
  spline.invert();
  const auto* s = AcDbSpline::cast(spline.getCurve());
  // The spline keeps its fit points in reverse order and is not reduced to control points.
  ASSERT_EQ(s->numFitPoints(), 3);
  AcGePoint3d p;
  s->getFitPointAt(0, p);
  EXPECT_TRUE(near(p, {4, 0, 0}));
  s->getFitPointAt(2, p);
  EXPECT_TRUE(near(p, {0, 0, 0}));
  AcGeVector3d nts, nte;
  s->getFitTangents(nts, nte);
  // The end tangents trade places and change sign: the new start has the direction of -te =
  // (-1,1,0), the new end that of -ts = (-1,-1,0). Lengths are not compared.
  EXPECT_TRUE(near(nts.normal(), (-te).normal()));
  EXPECT_TRUE(near(nte.normal(), (-ts).normal()));
}

TEST_F(SegmentProtocol, APolylineReversesItsVerticesBulgesAndWidths) {
  for (bool closed : {false, true}) {
    auto pl = std::make_shared<AcDbPolyline>();
    pl->addVertexAt(0, AcGePoint2d(0, 0), 0.0, 0.1, 0.2);
    pl->addVertexAt(1, AcGePoint2d(2, 0), 0.5, 0.3, 0.4);
    // The bulge and widths of the last vertex belong to the closing stretch, so they shape the
    // curve just in the closed case.
    pl->addVertexAt(2, AcGePoint2d(2, 2), -0.25, 0.5, 0.6);
    pl->setClosed(closed);
    VLT_GeomCurve segment(pl);
    // The points along it before, to be met the other way round after.
    std::vector<AcGePoint3d> along;
    for (double t : {0.0, 0.2, 0.5, 0.7, 1.0}) along.push_back(segment.getPointAtNormalizedDist(t));
    const double length = segment.length();
    segment.invert();
    EXPECT_NEAR(segment.length(), length, 1e-9) << closed;
    // Each value is 1 minus its partner above: the point at 0.2 before must be at 0.8 after.
    const double ts[] = {1.0, 0.8, 0.5, 0.3, 0.0};
    for (std::size_t i = 0; i < along.size(); ++i) {
      EXPECT_TRUE(near(segment.getPointAtNormalizedDist(ts[i]), along[i], 1e-9)) << closed << " " << i;
    }
    // The segment that ran from vertex 1 to 2 now runs first, from 2 to 1
    // (open): its arc the other way round, its widths swapped.
    if (!closed) {
      double start = 0, end = 0, bulge = 0;
      // The polyline is shared with the segment, so it is read here directly after the inversion.
      pl->getWidthsAt(0, start, end);
      pl->getBulgeAt(0, bulge);
      EXPECT_DOUBLE_EQ(bulge, -0.5);
      EXPECT_DOUBLE_EQ(start, 0.4);
      EXPECT_DOUBLE_EQ(end, 0.3);
      // The second stretch is the old first one, with its widths 0.1 and 0.2 exchanged.
      pl->getWidthsAt(1, start, end);
      EXPECT_DOUBLE_EQ(start, 0.2);
      EXPECT_DOUBLE_EQ(end, 0.1);
    }
  }
}

TEST_F(SegmentProtocol, ASplineThatCannotReverseIsRebuiltThroughPointsAlongIt) {
  struct Case {
    double length;
    // The number of points depends on the length. The short curve gets 2, just its ends; 700 gets
    // 1001, which makes 1000 intervals averaging 0.7.
    int fitPoints;
  } cases[] = {{0.3, 2}, {700.0, 1001}};
  for (const Case& c : cases) {
    VLT_GeomCurve segment(stubbornSpline(c.length));
    segment.invert();
    // The curve is fetched after the inversion because the rebuilt spline takes the place of the
    // old one. The original had no fit points, so a count above zero shows the rebuild happened.
    const auto* s = AcDbSpline::cast(segment.getCurve());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->numFitPoints(), c.fitPoints) << c.length;
    EXPECT_TRUE(near(segment.startPoint(), {c.length, 0, 0}, 1e-6)) << c.length;
    EXPECT_TRUE(near(segment.endPoint(), {0, 0, 0}, 1e-6)) << c.length;
  }
}

TEST_F(SegmentProtocol, EndMovesKeepTheKind) {
  VLT_GeomCurve l(line({0, 0, 0}, {4, 0, 0}));
  // The two ends are moved one after the other, so the final check also shows that the second move
  // left the first one alone.
  l.setStartPoint({1, 1, 0});
  l.setEndPoint({5, 1, 0});
  EXPECT_TRUE(near(l.startPoint(), {1, 1, 0}));
  EXPECT_TRUE(near(l.endPoint(), {5, 1, 0}));

  VLT_GeomCurve circle(std::make_shared<AcDbCircle>(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 2.0));
  // A circle has no start to move, so the call leaves its radius and centre as they were.
  circle.setStartPoint({0, 0, 5});
  EXPECT_DOUBLE_EQ(AcDbCircle::cast(circle.getCurve())->radius(), 2.0);
  EXPECT_TRUE(near(AcDbCircle::cast(circle.getCurve())->center(), AcGePoint3d::kOrigin));

  VLT_GeomCurve arc(quarterArc());
  // The arc stretches from a quarter to reach (-1,0,0) and must still be an arc with its start in
  // place.
  arc.setEndPoint({-1, 0, 0});
  EXPECT_TRUE(near(arc.startPoint(), {1, 0, 0}, 1e-9));
  EXPECT_TRUE(near(arc.endPoint(), {-1, 0, 0}, 1e-9));
  EXPECT_EQ(arc.getCurveType(), CT_ARC);

  VLT_GeomCurve spline(splineThrough({{0, 0, 0}, {2, 1, 0}, {4, 0, 0}}, {}, {}));
  spline.setStartPoint({-1, 0, 0});
  EXPECT_TRUE(near(spline.startPoint(), {-1, 0, 0}, 1e-9));
  EXPECT_TRUE(near(spline.endPoint(), {4, 0, 0}, 1e-9));

  auto pl = std::make_shared<AcDbPolyline>();
  pl->addVertexAt(0, AcGePoint2d(0, 0));
  pl->addVertexAt(1, AcGePoint2d(2, 0));
  pl->addVertexAt(2, AcGePoint2d(2, 2));
  VLT_GeomCurve polyline(pl);
  // The last vertex moves from (2,2) to (3,3) while the first stays at the origin.
  polyline.setEndPoint({3, 3, 0});
  EXPECT_TRUE(near(polyline.endPoint(), {3, 3, 0}));
  EXPECT_TRUE(near(polyline.startPoint(), {0, 0, 0}));
}

TEST_F(SegmentProtocol, TheWrappedCurveDrawsItself) {
  VLT_GeomCurve arc(quarterArc());
  vlt::display::Display display;
  display.draw(&arc);
  ASSERT_EQ(display.scene().primitives().size(), 1u);
  // The arc arrives as one arc primitive, not broken into lines.
  EXPECT_EQ(display.scene().primitives()[0].kind, vlt::display::Kind::kArc);
  // A null draw context is reported and answered with false, so nothing is drawn through it.
  EXPECT_FALSE(arc.subWorldDraw(nullptr));
  EXPECT_EQ(asserts.count("mode"), 1u);
}

}  // namespace
}  // namespace vlt::geom::test
