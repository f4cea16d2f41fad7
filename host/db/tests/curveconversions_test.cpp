// Curves of the geometry library and back (ellipse, light-weight polyline),
// the projections of lines, arcs and circles, and the splines of these and
// of light-weight polylines.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "db/dbelipse.h"
#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/dbspline.h"
#include "ge/compositecurve3d.h"
#include "ge/ellipse.h"
#include "nearpoint.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

using vlt::db::test::near;

// The curve's point at the fraction t of its parameter range.
AcGePoint3d at(const AcDbCurve& c, double t) {
  // Working with fractions lets curves with different parameter ranges be compared: 0 and 1 are
  // the two ends whatever the range, and on a range of 0.25 to 2.0 the fraction 0.3 is the
  // parameter 0.775.
  double s = 0, e = 0;
  c.getStartParam(s);
  c.getEndParam(e);
  AcGePoint3d p;
  c.getPointAtParam(s + t * (e - s), p);
  return p;
}

// A square with one bulged side: (0,0) -> (2,0) -> half circle to (2,2) -> (0,2).
std::unique_ptr<AcDbPolyline> bulgedPolyline(bool closed) {
  auto pl = std::make_unique<AcDbPolyline>();
  pl->addVertexAt(0, AcGePoint2d(0, 0));
  // A bulge is the tangent of a quarter of the arc's angle, so 1.0 means 4 * atan(1), a half
  // circle. Being positive it runs counter-clockwise from (2,0) to (2,2) around (2,1), passing
  // through (3,1) outside the square.
  pl->addVertexAt(1, AcGePoint2d(2, 0), 1.0);
  pl->addVertexAt(2, AcGePoint2d(2, 2));
  pl->addVertexAt(3, AcGePoint2d(0, 2));
  pl->setClosed(closed);
  return pl;
}

TEST(CurveConversions, EllipseAndPolylineComeBackFromTheirGeometryCurves) {
  AcDbEllipse ellipse(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, AcGeVector3d(3, 0, 0), 0.5, 0.25, 2.0);
  AcGeCurve3d* ge = nullptr;
  ASSERT_EQ(acdbConvertAcDbCurveToGelibCurve(&ellipse, ge), Acad::eOk);
  std::unique_ptr<AcGeCurve3d> owned(ge);
  ASSERT_EQ(owned->type(), AcGe::kEllipArc3d);
  // The geometry curve keeps the ellipse's own parameters, 0.25 to 2.0, so its parameter 1.0 is
  // the fraction (1.0 - 0.25) / 1.75 that at() expects.
  EXPECT_TRUE(near(owned->evalPoint(1.0), at(ellipse, (1.0 - 0.25) / 1.75)));
  AcDbCurve* back = nullptr;
  ASSERT_EQ(acdbConvertGelibCurveToAcDbCurve(*owned, back), Acad::eOk);
  std::unique_ptr<AcDbCurve> ellipseBack(back);
  ASSERT_NE(AcDbEllipse::cast(ellipseBack.get()), nullptr);
  for (double t : {0.0, 0.3, 1.0}) EXPECT_TRUE(near(at(*ellipseBack, t), at(ellipse, t))) << t;

  for (bool closed : {false, true}) {
    const auto pl = bulgedPolyline(closed);
    // ge and back are reused for output; what they pointed to before already belongs to a
    // unique_ptr, so overwriting them loses nothing.
    ASSERT_EQ(acdbConvertAcDbCurveToGelibCurve(pl.get(), ge), Acad::eOk);
    std::unique_ptr<AcGeCurve3d> composite(ge);
    ASSERT_EQ(composite->type(), AcGe::kCompositeCrv3d);
    // Closing adds the side from (0,2) back to (0,0), hence 4 segments instead of 3. The cast
    // relies on the type check just above.
    EXPECT_EQ(static_cast<const AcGeCompositeCurve3d&>(*composite).numCurves(), closed ? 4 : 3);
    ASSERT_EQ(acdbConvertGelibCurveToAcDbCurve(*composite, back), Acad::eOk);
    std::unique_ptr<AcDbCurve> plBack(back);
    const AcDbPolyline* again = AcDbPolyline::cast(plBack.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->isClosed(), closed);
    // A closed polyline has to come back with its flag set and still 4 vertices, not with the
    // start point repeated as a fifth.
    ASSERT_EQ(again->numVerts(), 4u);
    for (unsigned i = 0; i < 4; ++i) {
      AcGePoint3d a, b;
      double ba = 0, bb = 0;
      pl->getPointAt(i, a);
      again->getPointAt(i, b);
      pl->getBulgeAt(i, ba);
      again->getBulgeAt(i, bb);
      EXPECT_TRUE(near(a, b)) << i;
      EXPECT_NEAR(ba, bb, 1e-12) << i;
    }
  }
}

TEST(CurveConversions, ProjectionsKeepTheKindWhereTheShapeAllows) {
  const AcGePlane ground(AcGePoint3d(0, 0, -5), AcGeVector3d::kZAxis);
  const AcGePlane slanted(AcGePoint3d::kOrigin, AcGeVector3d(0, 1, 1));

  AcDbLine line(AcGePoint3d(0, 0, 3), AcGePoint3d(4, 0, 7));
  AcDbCurve* projected = nullptr;
  ASSERT_EQ(line.getOrthoProjectedCurve(ground, projected), Acad::eOk);
  std::unique_ptr<AcDbCurve> p1(projected);
  ASSERT_NE(AcDbLine::cast(p1.get()), nullptr);
  EXPECT_TRUE(near(at(*p1, 1.0), {4, 0, -5}));
  // Along a direction: (4,0,7) travels along (1,0,1) down to z = -5.
  ASSERT_EQ(line.getProjectedCurve(ground, AcGeVector3d(1, 0, 1), projected), Acad::eOk);
  std::unique_ptr<AcDbCurve> p2(projected);
  // From z = 7 to z = -5 is -12 steps along (1,0,1), which takes x from 4 to -8.
  EXPECT_TRUE(near(at(*p2, 1.0), {-8, 0, -5}));
  // This direction lies in the plane, so the line's points would not reach it. The call has to
  // fail and also clear the output pointer, whose earlier curve p2 owns.
  EXPECT_EQ(line.getProjectedCurve(ground, AcGeVector3d(1, 0, 0), projected), Acad::eInvalidInput);
  EXPECT_EQ(projected, nullptr);

  // A circle onto a parallel plane stays a circle, onto a slanted one it
  // becomes an ellipse.
  AcDbCircle circle(AcGePoint3d(0, 0, 2), AcGeVector3d::kZAxis, 2.0);
  ASSERT_EQ(circle.getOrthoProjectedCurve(ground, projected), Acad::eOk);
  std::unique_ptr<AcDbCurve> p3(projected);
  const AcDbCircle* flat = AcDbCircle::cast(p3.get());
  ASSERT_NE(flat, nullptr);
  EXPECT_NEAR(flat->radius(), 2.0, 1e-9);
  EXPECT_TRUE(near(flat->center(), {0, 0, -5}));
  // The slanted plane's normal is 45 degrees off the circle's: the radius along x stays 2, while
  // the one along y shrinks to 2 * cos(45°), about 1.414, so no circle can hold the result.
  ASSERT_EQ(circle.getOrthoProjectedCurve(slanted, projected), Acad::eOk);
  std::unique_ptr<AcDbCurve> p4(projected);
  ASSERT_NE(AcDbEllipse::cast(p4.get()), nullptr);
  for (double t : {0.0, 0.25, 0.6}) {
    const AcGePoint3d q = at(*p4, t);
    EXPECT_NEAR(slanted.signedDistanceTo(q), 0.0, 1e-9);
  }

  // An arc keeps its angles onto a parallel plane.
  AcDbArc arc(AcGePoint3d(1, 1, 1), 3.0, 0.0, kPi / 2);
  ASSERT_EQ(arc.getOrthoProjectedCurve(ground, projected), Acad::eOk);
  std::unique_ptr<AcDbCurve> p5(projected);
  ASSERT_NE(AcDbArc::cast(p5.get()), nullptr);
  // Around the centre (1,1) with radius 3, angle 0 gives (4,1) and a quarter turn gives (1,4); z
  // alone changes, from 1 to -5.
  EXPECT_TRUE(near(at(*p5, 0.0), {4, 1, -5}));
  EXPECT_TRUE(near(at(*p5, 1.0), {1, 4, -5}));

}

TEST(CurveConversions, SplinesFollowTheCurvesExactly) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0));
  AcDbArc arc(AcGePoint3d(0, 0, 0), 2.0, 0.5, 4.0);  // more than a quarter turn: inner knots
  AcDbCircle circle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 1.5);
  const auto pl = bulgedPolyline(true);
  const AcDbCurve* curves[] = {&line, &arc, &circle, pl.get()};
  for (const AcDbCurve* c : curves) {
    AcDbSpline* spline = nullptr;
    ASSERT_EQ(c->getSpline(spline), Acad::eOk) << c->isA()->name();
    std::unique_ptr<AcDbSpline> owned(spline);
    ASSERT_FALSE(owned->isNull()) << c->isA()->name();
    EXPECT_TRUE(near(at(*owned, 0.0), at(*c, 0.0))) << c->isA()->name();
    EXPECT_TRUE(near(at(*owned, 1.0), at(*c, 1.0))) << c->isA()->name();
    // Every point of the spline lies on the curve.
    for (double t : {0.1, 0.37, 0.5, 0.81}) {
      // Inside the range the same fraction need not give the same point on both curves, since a
      // spline's parameter does not run evenly with an arc's angle. The distance to the nearest
      // point of the curve is measured instead.
      AcGePoint3d onCurve;
      const AcGePoint3d p = at(*owned, t);
      ASSERT_EQ(c->getClosestPointTo(p, onCurve), Acad::eOk);
      EXPECT_LT(p.distanceTo(onCurve), 1e-7) << c->isA()->name() << " at " << t;
    }
  }
  double area = 0;
  AcDbSpline* spline = nullptr;
  ASSERT_EQ(pl->getSpline(spline), Acad::eOk);
  std::unique_ptr<AcDbSpline> owned(spline);
  // The area shows that the bulge survives in the closed spline: about 5.571 with the half disc,
  // against 4 if that side had become straight.
  ASSERT_EQ(owned->getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 4.0 + kPi / 2, 1e-6);  // the square and the half disc of radius 1
}

}  // namespace
