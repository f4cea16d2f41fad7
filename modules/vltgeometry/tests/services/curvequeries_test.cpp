// Curve queries and bounds tests, curve copies and conversions.
#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/dbspline.h"
#include "geometry_fixture.h"
#include "vltgeometry/curveconvert.h"
#include "vltgeometry/curvequeries.h"

#include <deque>

namespace vlt::geom::test {
namespace {

// Runs the free functions on curves, planes and boxes against small shapes whose answers can be
// worked out by hand. Two line classes with a failing override push the point test and the end
// tangents onto their fallback paths. Later tests copy curves and convert them to geometry-library
// curves, checking that the results are separate objects of the right kind. Misuse such as a null
// curve or too few points gives an empty or zero result and one report in the fixture's asserts.
class CurveQueries : public GeometryTest {};

// A line whose parameter cannot be asked: only its closest point answers.
class ParameterlessLine : public AcDbLine {
 public:
  using AcDbLine::AcDbLine;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d&, double&) const override { return Acad::eNotApplicable; }
};

// A line whose derivative fails exactly at its start and end parameters.
class KinkedLine : public AcDbLine {
 public:
  using AcDbLine::AcDbLine;
  // The comparison is exact on purpose: a parameter even slightly inside the ends goes to the base
  // class and succeeds, which is what the tangent fallback relies on.
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& d) const override {
    double s = 0, e = 0;
    getStartParam(s);
    getEndParam(e);
    if (param == s || param == e) return Acad::eDegenerateGeometry;
    return AcDbLine::getFirstDeriv(param, d);
  }
  using AcDbLine::getFirstDeriv;
};

TEST_F(CurveQueries, IntersectionsWithinTheCurves) {
  AcDbLine a(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  AcDbLine cross(AcGePoint3d(0.5, -1, 0), AcGePoint3d(0.5, 1, 0));
  // Crosses the x axis at 2, outside a's range of 0 to 1, so only an extended a would meet it.
  AcDbLine beyond(AcGePoint3d(2, -1, 0), AcGePoint3d(2, 1, 0));
  AcDbLine touching(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0));
  EXPECT_TRUE(intersect(a, cross));
  EXPECT_FALSE(intersect(a, beyond));

  AcGePoint3dArray points;
  // Touching at the ends: each end that lies on the other curve, once per test.
  EXPECT_TRUE(intersect(a, touching, points, 0));
  ASSERT_EQ(points.length(), 2);
  EXPECT_TRUE(near(points[0], {0, 0, 0}));
  EXPECT_TRUE(near(points[1], {0, 0, 0}));
  // With flag 1 a meeting of end points does not count. The array still held two points from the
  // call before, so this also shows that it is emptied first.
  EXPECT_FALSE(intersect(a, touching, points, 1));
  EXPECT_TRUE(points.isEmpty());
  // This crossing lies inside both lines and no end touches the other curve, so both flags give
  // the one point.
  for (int flags : {0, 1}) {
    EXPECT_TRUE(intersect(a, cross, points, flags));
    ASSERT_EQ(points.length(), 1) << flags;
    EXPECT_TRUE(near(points[0], {0.5, 0, 0}));
  }
}

TEST_F(CurveQueries, PointsOnCurves) {
  AcDbLine l(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
  EXPECT_TRUE(isPointOnCurve(l, {2, 0, 0}));
  EXPECT_FALSE(isPointOnCurve(l, {5, 0, 0}));
  ParameterlessLine p(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
  // With no parameter to be had, the distance to the closest point decides: 0.0005 off the line is
  // on it, 0.002 is not.
  EXPECT_TRUE(isPointOnCurve(p, {2, 0.0005, 0}));
  EXPECT_FALSE(isPointOnCurve(p, {2, 0.002, 0}));
}

TEST_F(CurveQueries, Tangents) {
  AcDbLine l(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0));
  // The line is 5 long, so its unit direction is (3, 4) / 5 = (0.6, 0.8).
  EXPECT_TRUE(near(getTangentAtS(l, 0.5), {0.6, 0.8, 0}));
  EXPECT_TRUE(near(getStartTangent(l), {0.6, 0.8, 0}));
  AcDbArc quarter(AcGePoint3d::kOrigin, 1.0, 0.0, kPi / 2);
  const double h = std::sqrt(0.5);
  // S is a fraction of the curve and not an angle: 0.5 of the quarter arc is 45 degrees, where the
  // tangent is (-h, h). At 0.5 radians it would be about (-0.48, 0.88).
  EXPECT_TRUE(near(getTangentAtS(quarter, 0.5), {-h, h, 0}, 1e-9));
  EXPECT_TRUE(near(getEndTangent(quarter), {-1, 0, 0}, 1e-12));
  // The fallback a step inside the ends.
  KinkedLine k(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 2, 0));
  EXPECT_TRUE(near(getStartTangent(k), {0, 1, 0}));
  EXPECT_TRUE(near(getEndTangent(k), {0, 1, 0}));
  EXPECT_TRUE(asserts.empty());
  const AcGeInterval iv = getInterval(quarter);
  EXPECT_DOUBLE_EQ(iv.upperBound(), kPi / 2);
  // The interval carries a tolerance of 0.001, for database curves and geometry curves alike.
  EXPECT_DOUBLE_EQ(iv.tolerance(), 0.001);
  const AcGeLineSeg3d seg(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  EXPECT_DOUBLE_EQ(getInterval(seg).tolerance(), 0.001);
  EXPECT_DOUBLE_EQ(getInterval(seg).upperBound(), 1.0);
}

TEST_F(CurveQueries, PolygonNormals) {
  std::deque<AcGePoint3d> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  // Counterclockwise seen from above gives +z; the same points in reverse order give -z.
  EXPECT_TRUE(near(calculateSurfaceNormal(square), {0, 0, 1}));
  std::deque<AcGePoint3d> reversed(square.rbegin(), square.rend());
  EXPECT_TRUE(near(calculateSurfaceNormal(reversed), {0, 0, -1}));
  // Two points span no plane: the result is the zero vector, so a caller cannot take it for a unit
  // normal.
  EXPECT_TRUE(near(calculateSurfaceNormal({{0, 0, 0}, {1, 0, 0}}), {0, 0, 0}));
  EXPECT_EQ(asserts.count("numPoints > 2"), 1u);
}

TEST_F(CurveQueries, LinearFieldsOfTwoPlanes) {
  const AcGePlane ground(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
  // z = 2 + 0.5 x.
  const AcGePlane slope(AcGePoint3d(0, 0, 2), AcGeVector3d(-0.5, 0, 1));
  // The value is the height of the second plane over the point: 2 + 0.5 * 2 = 3. The next line
  // lifts the point to z = 5 and the value stays 3, as the point's distance from the ground plane
  // does not count.
  EXPECT_NEAR(getValueOnGeomAndValuePlanes(ground, slope, {2, 7, 0}), 3.0, 1e-12);
  EXPECT_NEAR(getValueOnGeomAndValuePlanes(ground, slope, {2, 7, 5}), 3.0, 1e-12);
  const AcGePlane level(AcGePoint3d(0, 0, 4), AcGeVector3d::kZAxis);
  EXPECT_NEAR(getValueOnGeomAndValuePlanes(ground, level, {-3, 1, 9}), 4.0, 1e-12);
  EXPECT_TRUE(asserts.empty());
}

TEST_F(CurveQueries, BoxesContainAndOverlap) {
  const AcDbExtents unit(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1));
  EXPECT_TRUE(extentsContains(unit, AcGePoint3d(1, 1, 1)));
  // The bounds are tested with a tiny allowance: 1e-10 outside still counts as contained, 1e-9 no
  // longer does.
  EXPECT_TRUE(extentsContains(unit, AcGePoint3d(1 + 1e-10, 0.5, 0.5)));
  EXPECT_FALSE(extentsContains(unit, AcGePoint3d(1 + 1e-9, 0.5, 0.5)));
  EXPECT_TRUE(extentsContains(unit, AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0.5, 1))));
  EXPECT_FALSE(extentsContains(unit, AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0.5, 1))));
  const AcDbExtents neighbour(AcGePoint3d(1, 0, 0), AcGePoint3d(2, 1, 1));
  const AcDbExtents apart(AcGePoint3d(3, 0, 0), AcGePoint3d(4, 1, 1));
  EXPECT_TRUE(extendsIntersect(unit, neighbour)) << "sharing a face";
  EXPECT_FALSE(extendsIntersect(unit, apart));
  const AcGeBoundBlock3d a(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1)), b(AcGePoint3d(1, 0, 0), AcGePoint3d(2, 1, 1)),
      c(AcGePoint3d(3, 0, 0), AcGePoint3d(4, 1, 1));
  EXPECT_TRUE(orthoBoundsIntersect(a, b));
  EXPECT_FALSE(orthoBoundsIntersect(a, c));
}

TEST_F(CurveQueries, CopiesAndGeometryCurves) {
  const VLT_GeomCurve segment(std::make_shared<AcDbArc>(AcGePoint3d(1, 1, 0), 2.0, 0.0, 1.0));
  const std::shared_ptr<AcDbCurve> copy = copyCurve(segment);
  const VLT_GeomCurve* copied = VLT_GeomCurve::cast(copy.get());
  ASSERT_NE(copied, nullptr);
  // The wrapped arc is duplicated too; a shared one would let a change to the copy reach the
  // original.
  EXPECT_NE(copied->getCurve(), segment.getCurve());
  EXPECT_TRUE(near(copied->endPoint(), segment.endPoint()));
  // The cast selects the overload that takes a pointer, which answers null with an empty result
  // and a report.
  EXPECT_FALSE(copyCurve(static_cast<const AcDbCurve*>(nullptr)));
  EXPECT_EQ(asserts.count("origCurve"), 1u);

  // Copies carry geometry only.
  AcDbLine l(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
  l.setColorIndex(1);
  const std::shared_ptr<AcDbCurve> lineCopy = copyCurve(l);
  ASSERT_NE(AcDbLine::cast(lineCopy.get()), nullptr);
  // 256 is the colour index for ByLayer, the default of a new entity, so the 1 set above did not
  // travel.
  EXPECT_EQ(lineCopy->colorIndex(), 256);
  auto pl = std::make_shared<AcDbPolyline>();
  // Bulge 1 makes this segment a half circle, yet the copy has to stay a polyline.
  pl->addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  pl->addVertexAt(1, AcGePoint2d(2, 0));
  EXPECT_NE(AcDbPolyline::cast(copyCurve(*pl).get()), nullptr);

  const std::shared_ptr<AcGeCurve3d> ge = createGeCurve(segment);
  ASSERT_TRUE(ge);
  // The wrapper is looked through: the result is the circular arc inside it.
  EXPECT_EQ(ge->type(), AcGe::kCircArc3d);
  EXPECT_FALSE(createGeCurve(VLT_GeomCurve()));
  EXPECT_EQ(asserts.count("false"), 1u);
  EXPECT_EQ(createGeCurveFromAcDbCurve(segment)->type(), AcGe::kCircArc3d);
}

TEST_F(CurveQueries, SplinesAndArcsConvert) {
  AcGePoint3dArray fit;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 0), AcGePoint3d(3, 1, 0), AcGePoint3d(4, 3, 1)})
    fit.append(p);
  const AcDbSpline spline(fit);
  const std::shared_ptr<AcGeNurbCurve3d> nurbs = toGeNurbCurve(spline);
  double s = 0, e = 0;
  spline.getStartParam(s);
  spline.getEndParam(e);
  for (double t : {0.0, 0.3, 0.71, 1.0}) {
    AcGePoint3d p;
    // Both curves are evaluated at the same parameter, so the conversion must keep the
    // parametrisation and not only the shape.
    spline.getPointAtParam(s + t * (e - s), p);
    EXPECT_TRUE(near(nurbs->evalPoint(s + t * (e - s)), p)) << t;
  }

  // An arc in a tilted plane, its reference vector anywhere.
  const AcGeVector3d n = AcGeVector3d(1, 2, 3).normal();
  const AcGeCircArc3d ge(AcGePoint3d(1, 2, 3), n, n.perpVector().rotateBy(1.0, n), 2.5, 0.5, 2.0);
  AcDbArc arc;
  vlt::to_arc(ge, arc);
  AcGePoint3d start, end;
  arc.getStartPoint(start);
  arc.getEndPoint(end);
  // Angles 0.5 and 2.0 count from ge's own reference vector, while an AcDbArc measures from an
  // axis derived from its normal. The angles may therefore differ, and the end points are compared
  // instead.
  EXPECT_TRUE(near(start, ge.startPoint(), 1e-9));
  EXPECT_TRUE(near(end, ge.endPoint(), 1e-9));
  EXPECT_TRUE(near(arc.center(), ge.center()));
  EXPECT_DOUBLE_EQ(arc.radius(), 2.5);
}

}  // namespace
}  // namespace vlt::geom::test
