// The spline entity: both forms of definition, the curve protocol, filing
// and the entity protocol, against hand-computed values of simple curves.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "db/binarydwgfiler.h"
#include "db/dbents.h"
#include "db/dbspline.h"
#include "db/drawingfile.h"
#include "dbfixture.h"
#include "nearpoint.h"

namespace vlt::db::test {
namespace {

namespace fs = std::filesystem;
using vlt::host::BinaryDwgFiler;

// The quadratic Bezier arch (0,0) (1,2) (2,0): y(t) = 4t(1 - t), x(t) = 2t.
AcDbSpline* arch() {
  // Three control points of degree 2 need 3 + 2 + 1 = 6 knots. Tripling 0 and 1 pins the curve to
  // its first and last control points and makes the parameter run over [0, 1]. The empty weight
  // array goes with the non-rational flag. The caller owns the result.
  AcGePoint3dArray ctrl;
  ctrl.append(AcGePoint3d(0, 0, 0));
  ctrl.append(AcGePoint3d(1, 2, 0));
  ctrl.append(AcGePoint3d(2, 0, 0));
  AcGeDoubleArray knots;
  for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0}) knots.append(k);
  return new AcDbSpline(2, false, false, false, ctrl, knots, AcGeDoubleArray());
}

// The fit-point form: four points with both end tangents along +X, order 4 (so degree 3) and a fit
// tolerance of 0, which asks the curve to pass through the points themselves. The caller owns the
// result.
AcDbSpline* throughPoints() {
  AcGePoint3dArray fit;
  fit.append(AcGePoint3d(0, 0, 0));
  fit.append(AcGePoint3d(3, 2, 0));
  fit.append(AcGePoint3d(6, -1, 0));
  fit.append(AcGePoint3d(9, 1, 0));
  return new AcDbSpline(fit, AcGeVector3d(1, 0, 0), AcGeVector3d(1, 0, 0), 4, 0.0);
}

TEST(Spline, FitPointsFormInterpolatesAndKeepsItsData) {
  std::unique_ptr<AcDbSpline> s(throughPoints());
  ASSERT_FALSE(s->isNull());
  EXPECT_EQ(s->type(), AcDbSpline::kFitPoints);
  EXPECT_EQ(s->degree(), 3);
  EXPECT_TRUE(s->hasFitData());
  // The parameters of the fit points are not known here, so each point is checked by its closest
  // point on the curve: the two coincide only if the curve passes through it.
  for (int i = 0; i < s->numFitPoints(); ++i) {
    AcGePoint3d fit, onCurve;
    ASSERT_EQ(s->getFitPointAt(i, fit), Acad::eOk);
    ASSERT_EQ(s->getClosestPointTo(fit, onCurve), Acad::eOk);
    EXPECT_TRUE(near(fit, onCurve, 1e-7)) << "fit point " << i;
  }
  AcGePoint3d start, end;
  ASSERT_EQ(s->getStartPoint(start), Acad::eOk);
  ASSERT_EQ(s->getEndPoint(end), Acad::eOk);
  EXPECT_TRUE(near(start, AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(near(end, AcGePoint3d(9, 1, 0)));
  // The start parameter is asked for, since the fit form is built without any knots given. Only
  // the direction of the derivative is compared, as its length depends on the parametrization.
  double sp = 0;
  s->getStartParam(sp);
  AcGeVector3d d;
  ASSERT_EQ(s->getFirstDeriv(sp, d), Acad::eOk);
  EXPECT_NEAR(d.normal().y, 0.0, 1e-9) << "start tangent along x";

  // The outputs start with values other than the expected ones (degree 0, tolerance 1, no
  // tangents), so a call that returned eOk without filling them in would still fail.
  AcGePoint3dArray fit;
  int degree = 0;
  double tol = 1;
  Adesk::Boolean tangents = false;
  AcGeVector3d st, et;
  ASSERT_EQ(s->getFitData(fit, degree, tol, tangents, st, et), Acad::eOk);
  EXPECT_EQ(fit.length(), 4);
  EXPECT_EQ(degree, 3);
  EXPECT_EQ(tol, 0.0);
  EXPECT_TRUE(tangents);

  int deg = 0;
  Adesk::Boolean rational = true, closed = true, periodic = true;
  AcGePoint3dArray ctrl;
  AcGeDoubleArray knots, weights;
  double ctol = 0, ktol = 0;
  ASSERT_EQ(s->getNurbsData(deg, rational, closed, periodic, ctrl, knots, weights, ctol, ktol), Acad::eOk);
  // The rule that ties a NURBS definition together; the arch, for example, has 3 + 2 + 1 = 6
  // knots.
  EXPECT_EQ(knots.length(), ctrl.length() + deg + 1);
  EXPECT_FALSE(rational);
  EXPECT_FALSE(closed);

  // Editing a control point drops the fit data.
  ASSERT_EQ(s->setControlPointAt(1, ctrl[1] + AcGeVector3d(0, 1, 0)), Acad::eOk);
  EXPECT_FALSE(s->hasFitData());
  EXPECT_EQ(s->type(), AcDbSpline::kControlPoints);
}

// One spline takes every refused call in turn, so the last isNull() shows that none of them left a
// partial definition behind.
TEST(Spline, RejectsInconsistentData) {
  AcDbSpline s;
  EXPECT_TRUE(s.isNull());
  double p = 0;
  EXPECT_EQ(s.getEndParam(p), Acad::eDegenerateGeometry);
  AcGePoint3dArray ctrl;
  ctrl.append(AcGePoint3d(0, 0, 0));
  ctrl.append(AcGePoint3d(1, 0, 0));
  ctrl.append(AcGePoint3d(2, 0, 0));
  // Four knots where degree 2 with three control points needs six.
  AcGeDoubleArray shortKnots, weights;
  for (double k : {0.0, 0.0, 1.0, 1.0}) shortKnots.append(k);
  EXPECT_EQ(s.setNurbsData(2, false, false, false, ctrl, shortKnots, weights), Acad::eInvalidInput);
  // These knots are valid, which leaves the weights as the only fault: a rational spline needs one
  // for each of its three control points.
  AcGeDoubleArray knots;
  for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0}) knots.append(k);
  weights.append(1.0);
  EXPECT_EQ(s.setNurbsData(2, true, false, false, ctrl, knots, weights), Acad::eInvalidInput);  // one weight
  // The count of six is right here; the fault is the step back from 1.0 to 0.5.
  AcGeDoubleArray decreasing;
  for (double k : {0.0, 0.0, 1.0, 0.5, 1.0, 1.0}) decreasing.append(k);
  EXPECT_EQ(s.setNurbsData(2, false, false, false, ctrl, decreasing, AcGeDoubleArray()), Acad::eInvalidInput);
  // A single fit point spans no curve.
  AcGePoint3dArray one;
  one.append(AcGePoint3d(1, 1, 1));
  EXPECT_EQ(s.setFitData(one, 3, 0.0, AcGeVector3d(), AcGeVector3d()), Acad::eInvalidInput);
  EXPECT_TRUE(s.isNull());
}

// The checks up to the last one query the arch or build new curves from it; reverseCurve() changes
// it in place and so has to come last.
TEST(Spline, CurveProtocolOfTheArch) {
  std::unique_ptr<AcDbSpline> s(arch());
  AcGePoint3d p;
  ASSERT_EQ(s->getPointAtParam(0.5, p), Acad::eOk);
  EXPECT_TRUE(near(p, AcGePoint3d(1, 1, 0)));
  // The parameter range is that of the knots, [0, 1]; a value outside it is refused, not clamped
  // or extrapolated.
  EXPECT_EQ(s->getPointAtParam(1.5, p), Acad::eInvalidInput);
  double t = 0;
  // x = 2t = 0.5 gives t = 0.25, and y = 4 * 0.25 * 0.75 = 0.75, so the point lies on the curve.
  ASSERT_EQ(s->getParamAtPoint(AcGePoint3d(0.5, 0.75, 0), t), Acad::eOk);
  EXPECT_NEAR(t, 0.25, 1e-9);
  // At x = 1 the arch is at y = 1, so this point is off the curve. It gets an error, not the
  // parameter of the nearest point.
  EXPECT_EQ(s->getParamAtPoint(AcGePoint3d(1, 3, 0), t), Acad::eInvalidInput);
  // Length of the parabola y = 2x - x^2 over [0, 2]: sqrt(5) + asinh(2) / 2.
  const double length = std::sqrt(5.0) + std::asinh(2.0) / 2.0;
  double dist = 0;
  ASSERT_EQ(s->getDistAtParam(1.0, dist), Acad::eOk);
  EXPECT_NEAR(dist, length, 1e-8);
  // The arch is symmetric about x = 1, so half its length is reached at t = 0.5.
  ASSERT_EQ(s->getParamAtDist(length / 2, t), Acad::eOk);
  EXPECT_NEAR(t, 0.5, 1e-8);
  // The ends, and a distance beyond them.
  ASSERT_EQ(s->getParamAtDist(0.0, t), Acad::eOk);
  EXPECT_EQ(t, 0.0);
  ASSERT_EQ(s->getParamAtDist(length, t), Acad::eOk);
  EXPECT_NEAR(t, 1.0, 1e-8);
  EXPECT_EQ(s->getParamAtDist(length + 1.0, t), Acad::eInvalidInput);
  EXPECT_EQ(s->getParamAtDist(-1.0, t), Acad::eInvalidInput);
  AcGeVector3d d1, d2;
  // From x = 2t and y = 4t - 4t^2 the first derivative is (2, 4 - 8t) and the second (0, -8).
  // Adding the origin turns the vectors into points for near().
  ASSERT_EQ(s->getFirstDeriv(0.0, d1), Acad::eOk);
  ASSERT_EQ(s->getSecondDeriv(0.0, d2), Acad::eOk);
  EXPECT_TRUE(near(AcGePoint3d::kOrigin + d1, AcGePoint3d(2, 4, 0)));
  EXPECT_TRUE(near(AcGePoint3d::kOrigin + d2, AcGePoint3d(0, -8, 0)));
  // Area between the arch and its chord: the integral of 2x - x^2 over [0, 2] = 4/3.
  double area = 0;
  ASSERT_EQ(s->getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 4.0 / 3.0, 1e-9);
  AcGePlane plane;
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  ASSERT_EQ(s->getPlane(plane, planarity), Acad::eOk);
  EXPECT_EQ(planarity, AcDb::kPlanar);
  // Parallel, not equal: the normal may point to either side of the plane.
  EXPECT_TRUE(plane.normal().isParallelTo(AcGeVector3d::kZAxis));

  // Closest points: the apex is nearest to points above it.
  AcGePoint3d q;
  ASSERT_EQ(s->getClosestPointTo(AcGePoint3d(1, 5, 0), q), Acad::eOk);
  EXPECT_TRUE(near(q, AcGePoint3d(1, 1, 0), 1e-7));

  // Split at 0.5 into two arches meeting at the apex.
  AcGeDoubleArray params;
  params.append(0.5);
  AcDbVoidPtrArray pieces;
  // The pieces are new entities that belong to the caller; deleteEntities() below frees them.
  ASSERT_EQ(s->getSplitCurves(params, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  AcGePoint3d e0, s1;
  static_cast<AcDbSpline*>(pieces[0])->getEndPoint(e0);
  static_cast<AcDbSpline*>(pieces[1])->getStartPoint(s1);
  EXPECT_TRUE(near(e0, AcGePoint3d(1, 1, 0), 1e-9));
  EXPECT_TRUE(near(s1, AcGePoint3d(1, 1, 0), 1e-9));
  deleteEntities(pieces);

  // A parallel projection onto the XZ plane flattens the arch onto the X axis.
  AcDbCurve* flat = nullptr;
  // Projecting along Y sets every y to 0 and keeps x, so t = 0.5 lands on (1, 0, 0). The curve is
  // a new object for the caller to delete.
  ASSERT_EQ(s->getOrthoProjectedCurve(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis), flat), Acad::eOk);
  AcGePoint3d mid;
  flat->getPointAtParam(0.5, mid);
  EXPECT_TRUE(near(mid, AcGePoint3d(1, 0, 0)));
  delete flat;

  // Offsets of a planar spline stay at the distance.
  AcDbVoidPtrArray offsets;
  // The arch bends most at its apex, where the radius of curvature is 0.5. An offset of 0.25 stays
  // below that, so it forms no cusp on either side and its closest points on the arch really are
  // 0.25 away.
  ASSERT_EQ(s->getOffsetCurves(0.25, offsets), Acad::eOk);
  ASSERT_EQ(offsets.length(), 1);
  auto* o = static_cast<AcDbSpline*>(offsets[0]);
  double os = 0, oe = 0;
  o->getStartParam(os);
  o->getEndParam(oe);
  // The offset of a parabola is in general no polynomial curve, so a spline can only approximate
  // it; hence the tolerance of 2e-3. Its parameter range is read from the curve and not assumed to
  // be [0, 1].
  for (double f : {0.1, 0.5, 0.9}) {
    AcGePoint3d op, back;
    o->getPointAtParam(os + (oe - os) * f, op);
    s->getClosestPointTo(op, back);
    EXPECT_NEAR(op.distanceTo(back), 0.25, 2e-3) << "at " << f;
  }
  deleteEntities(offsets);

  ASSERT_EQ(s->reverseCurve(), Acad::eOk);
  AcGePoint3d start;
  s->getStartPoint(start);
  EXPECT_TRUE(near(start, AcGePoint3d(2, 0, 0)));
}

TEST(Spline, EntityProtocol) {
  struct Case {
    AcDb::OsnapMode mode;
    // The nearest snap is worked out from pick, the perpendicular one from last; the other modes
    // leave both at the origin.
    AcGePoint3d pick, last;
    std::vector<AcGePoint3d> expected;
  } cases[] = {
      {AcDb::kOsModeEnd, {0, 0, 0}, {0, 0, 0}, {{0, 0, 0}, {2, 0, 0}}},
      {AcDb::kOsModeMid, {0, 0, 0}, {0, 0, 0}, {{1, 1, 0}}},  // symmetric: half the length at the apex
      {AcDb::kOsModeNear, {1, 3, 0}, {0, 0, 0}, {{1, 1, 0}}},
      // From below the arch the only perpendicular foot is the apex.
      {AcDb::kOsModePerp, {0, 0, 0}, {1, -5, 0}, {{1, 1, 0}}},
  };
  std::unique_ptr<AcDbSpline> s(arch());
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    ASSERT_EQ(s->getOsnapPoints(c.mode, 0, c.pick, c.last, AcGeMatrix3d(), snaps, ids), Acad::eOk);
    // A fatal check, because the loop below indexes snaps by the expected count. Snaps are
    // compared in order: the end snap gives the start point first.
    ASSERT_EQ(snaps.length(), static_cast<int>(c.expected.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_TRUE(near(snaps[static_cast<int>(i)], c.expected[i], 1e-7));
  }

  AcDbExtents ext;
  ASSERT_EQ(s->getGeomExtents(ext), Acad::eOk);
  EXPECT_TRUE(near(ext.minPoint(), AcGePoint3d(0, 0, 0), 1e-9));
  // The box fits the curve, whose top is at y = 1, and not the control polygon, which reaches y =
  // 2.
  EXPECT_TRUE(near(ext.maxPoint(), AcGePoint3d(2, 1, 0), 1e-9));

  AcGePoint3dArray grips;
  AcDbIntArray modes, gids;
  ASSERT_EQ(s->getGripPoints(grips, modes, gids), Acad::eOk);
  // One grip for each control point, so grip index 1 below is the middle one.
  ASSERT_EQ(grips.length(), 3);
  AcDbIntArray which;
  which.append(1);
  ASSERT_EQ(s->moveGripPointsAt(which, AcGeVector3d(0, 2, 0)), Acad::eOk);  // apex control to (1, 4): y = 2 at 0.5
  AcGePoint3d apex;
  s->getPointAtParam(0.5, apex);
  EXPECT_TRUE(near(apex, AcGePoint3d(1, 2, 0)));
  // There are only three grips. The refused move must also leave the spline alone, since the
  // intersections below rely on the arch as raised by the first move.
  which[0] = 7;
  EXPECT_EQ(s->moveGripPointsAt(which, AcGeVector3d(0, 1, 0)), Acad::eInvalidInput);

  // The raised arch is y = 8t(1 - t): it crosses y = 1.5 twice.
  AcDbLine line(AcGePoint3d(-1, 1.5, 0), AcGePoint3d(3, 1.5, 0));
  AcGePoint3dArray hits;
  ASSERT_EQ(s->intersectWith(&line, AcDb::kOnBothOperands, hits), Acad::eOk);
  ASSERT_EQ(hits.length(), 2);
  // Solving 8t(1 - t) = 1.5 gives t = (1 - sqrt(0.25)) / 2 = 0.25 and, by symmetry, 0.75: the
  // crossings are at x = 0.5 and x = 1.5.
  const double t1 = (1 - std::sqrt(1 - 1.5 / 2)) / 2;
  for (int i = 0; i < 2; ++i) {
    // The order of the hits is left open: each is compared with the crossing on its own side of x
    // = 1.
    const double x = hits[i].x < 1 ? 2 * t1 : 2 * (1 - t1);
    EXPECT_TRUE(near(hits[i], AcGePoint3d(x, 1.5, 0), 1e-9));
  }

  // Moved and turned: the ends follow.
  ASSERT_EQ(s->transformBy(AcGeMatrix3d::rotation(std::acos(-1.0) / 2, AcGeVector3d::kZAxis)), Acad::eOk);
  // A quarter turn about Z takes the end (2, 0, 0) to (0, 2, 0).
  AcGePoint3d end;
  s->getEndPoint(end);
  EXPECT_TRUE(near(end, AcGePoint3d(0, 2, 0)));
}

class SplineFiling : public DbTest {};

// Filing is tested at two levels: the entity's own fields through a binary filer, then whole
// splines in a drawing written to DXF and read back.
TEST_F(SplineFiling, RoundTripsThroughBinaryAndDxf) {
  for (AcDbSpline* made : {arch(), throughPoints()}) {
    std::unique_ptr<AcDbSpline> s(made);
    s->setDatabaseDefaults(db.get());
    BinaryDwgFiler out(AcDb::kFileFiler, db.get());
    ASSERT_EQ(s->dwgOutFields(&out), Acad::eOk);
    BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db.get());
    AcDbSpline back;
    ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
    // Writing the spline just read and comparing the bytes covers all the fields that are filed,
    // without naming them one by one.
    BinaryDwgFiler again(AcDb::kFileFiler, db.get());
    back.dwgOutFields(&again);
    EXPECT_EQ(again.data(), out.data());
    // Data that ends five bytes early has to be reported as an error, not read as a shorter
    // spline.
    std::vector<std::uint8_t> cut(out.data().begin(), out.data().end() - 5);
    BinaryDwgFiler shortIn(cut, out.references(), AcDb::kFileFiler, db.get());
    AcDbSpline broken;
    EXPECT_NE(broken.dwgInFields(&shortIn), Acad::eOk);
  }

  AcDbBlockTable* bt = nullptr;
  ASSERT_EQ(db->getBlockTable(bt, AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(bt->getAt(ACDB_MODEL_SPACE, ms, AcDb::kForWrite), Acad::eOk);
  bt->close();
  AcDbObjectId archId, fitId;
  AcDbSpline* a = arch();
  AcDbSpline* f = throughPoints();
  ASSERT_EQ(ms->appendAcDbEntity(archId, a), Acad::eOk);
  ASSERT_EQ(ms->appendAcDbEntity(fitId, f), Acad::eOk);
  // Once appended, the splines belong to the database: they are closed, not deleted. They and the
  // block must be closed before the originals can be opened again for the comparison.
  a->close();
  f->close();
  ms->close();
  // The process id in the name keeps test runs in parallel from sharing a file.
  const fs::path file = fs::temp_directory_path() / ("vlt_spline_" + std::to_string(::getpid()) + ".dxf");
  ASSERT_EQ(db->dxfOut(file.wstring().c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  // Built without the default drawing, so that the DXF is read into an empty database.
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.dxfIn(file.wstring().c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  fs::remove(file);
  // An object id is valid only in its own database; the handle is what the DXF carries over, so it
  // leads from each original to its copy.
  for (AcDbObjectId id : {archId, fitId}) {
    AcDbObjectId backId;
    ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
    AcDbSpline* orig = nullptr;
    AcDbSpline* read = nullptr;
    ASSERT_EQ(acdbOpenObject(orig, id, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(read, backId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(read->hasFitData(), orig->hasFitData());
    EXPECT_EQ(read->numControlPoints(), orig->numControlPoints());
    // Both curves are evaluated at the parameters of the original, so the knots have to come back
    // as well as the shape.
    double s = 0, e = 0;
    orig->getStartParam(s);
    orig->getEndParam(e);
    for (double t : {0.0, 0.3, 0.7, 1.0}) {
      AcGePoint3d p1, p2;
      orig->getPointAtParam(s + (e - s) * t, p1);
      read->getPointAtParam(s + (e - s) * t, p2);
      EXPECT_TRUE(near(p1, p2, 1e-9));
    }
    orig->close();
    read->close();
  }
}

// Each conversion hands a new curve to the caller. The way there and back has to keep the
// parametrization too: t = 0.5 is still the apex.
TEST(SplineConversion, NurbsCurvesBecomeSplines) {
  std::unique_ptr<AcDbSpline> s(arch());
  AcGeCurve3d* ge = nullptr;
  ASSERT_EQ(acdbConvertAcDbCurveToGelibCurve(s.get(), ge), Acad::eOk);
  std::unique_ptr<AcGeCurve3d> owned(ge);
  EXPECT_EQ(ge->type(), AcGe::kNurbCurve3d);
  AcDbCurve* back = nullptr;
  ASSERT_EQ(acdbConvertGelibCurveToAcDbCurve(*ge, back), Acad::eOk);
  std::unique_ptr<AcDbCurve> ownedBack(back);
  ASSERT_TRUE(back->isKindOf(AcDbSpline::desc()));
  AcGePoint3d p;
  back->getPointAtParam(0.5, p);
  EXPECT_TRUE(near(p, AcGePoint3d(1, 1, 0)));
}

}  // namespace
}  // namespace vlt::db::test
