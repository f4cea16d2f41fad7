// The spline entity.
#include "db/dbspline.h"

#include "acad/commandline.h"
#include "entities/curves/dbsplinegeom.h"
#include "entities/dbcurvepieces.h"
#include "entities/dbentfiling.h"
#include "ge/line3d.h"
#include "ge/polyline3d.h"
#include "gi/curvedeviation.h"
#include "gi/gidraw.h"
#include "objects/classregistration.h"

#include <algorithm>
#include <utility>
#include <cmath>

// Keeps a spline as one NURBS curve, mCurve, which answers the geometric queries, with an optional
// set of fit points (mFit, its degree, tolerance and end tangents) from which that curve can be
// rebuilt. Edits to the fit data end in refit(), which replaces mCurve. Edits to control points,
// weights or knots change mCurve directly and empty mFit, so the two never describe different
// curves. Whether mFit is empty therefore decides the spline's type, its grips and its node snaps.
// Methods that change the spline check their arguments first, then call assertWriteEnabled(), then
// assign. Derived curves (projections, offsets, split pieces) are made from a changed copy of
// mCurve through splineFrom().
ACRX_DXF_DEFINE_MEMBERS(AcDbSpline, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, L"SPLINE", L"")

namespace {
// Built during static initialisation with the class's rxInit; nothing else refers to it by name,
// so its only use is the effect of its construction.
const vlt::db::ClassRegistration registeredSpline{AcDbSpline::rxInit};
}  // namespace

namespace {
// Smallest determinant, in absolute value, that subTransformBy accepts as an invertible transform.
constexpr double kSplineEps = 1e-12;
// Written at the head of the binary record and the highest version dwgInFields accepts. A change
// to the order or number of fields in dwgOutFields needs a higher number here and a branch in the
// reader for records of the older layout.
constexpr Adesk::Int16 kSplineFilingVersion = 1;

// The distance within which two points count as the same, growing with the coordinates because
// rounding errors do too. For (100, 200, 0) it is 1e-7 * 301, about 3e-5; at the origin it is
// 1e-7.
double pointTol(const AcGePoint3d& p) { return 1e-7 * (1.0 + std::fabs(p.x) + std::fabs(p.y) + std::fabs(p.z)); }

// Whether fit points and end tangents read from a file are numbers.
bool finiteFit(const AcGePoint3dArray& fit, const AcGeVector3d& startTan, const AcGeVector3d& endTan) {
  for (int i = 0; i < fit.length(); ++i)
    if (!vlt::db::finite(fit[i])) return false;
  return vlt::db::finite(startTan) && vlt::db::finite(endTan);
}

// An empty array passes; setFitData refuses that case by its length check instead.
bool finitePoints(const AcGePoint3dArray& pts) {
  for (int i = 0; i < pts.length(); ++i)
    if (!vlt::db::finite(pts[i])) return false;
  return true;
}
}  // namespace

AcDbSpline::AcDbSpline() = default;

// Order is the degree plus one, so order 4 asks for a cubic, and setFitData takes orders 2 to 4
// only. A constructor has no status to return: refused points or order leave the members as
// default construction set them. The two null vectors mean that no end tangents are given.
AcDbSpline::AcDbSpline(const AcGePoint3dArray& fitPoints, int order, double fitTolerance) {
  setFitData(fitPoints, order - 1, fitTolerance, AcGeVector3d(), AcGeVector3d());
}

AcDbSpline::AcDbSpline(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent,
                       const AcGeVector3d& endTangent, int order, double fitTolerance) {
  setFitData(fitPoints, order - 1, fitTolerance, startTangent, endTangent);
}

// Shares all its checks with setNurbsData; data refused there leaves the spline as default
// construction made it, which a caller can find out through isNull().
AcDbSpline::AcDbSpline(int degree, Adesk::Boolean rational, Adesk::Boolean closed, Adesk::Boolean periodic,
                       const AcGePoint3dArray& controlPoints, const AcGeDoubleArray& knots,
                       const AcGeDoubleArray& weights, double controlPtTol, double knotTol) {
  setNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, controlPtTol, knotTol);
}

AcDbSpline::~AcDbSpline() = default;

// The guard used before the curve is evaluated. It makes no open-state check of its own, so
// methods that modify can call it ahead of assertWriteEnabled(). The count is tested first, so a
// curve without control points is never asked whether it is valid.
bool AcDbSpline::valid() const { return mCurve.numControlPoints() > 0 && mCurve.isValid(); }

// No type is stored: emptying mFit, as purgeFitData and the control-point edits do, is what turns
// a fit-point spline into a control-point one.
AcDbSpline::SplineType AcDbSpline::type() const {
  assertReadEnabled();
  return mFit.isEmpty() ? kControlPoints : kFitPoints;
}

Adesk::Boolean AcDbSpline::isNull() const {
  assertReadEnabled();
  return !valid();
}

Adesk::Boolean AcDbSpline::isRational() const {
  assertReadEnabled();
  return mCurve.isRational();
}

int AcDbSpline::degree() const {
  assertReadEnabled();
  return mCurve.degree();
}

int AcDbSpline::numControlPoints() const {
  assertReadEnabled();
  return mCurve.numControlPoints();
}

Acad::ErrorStatus AcDbSpline::getControlPointAt(int index, AcGePoint3d& point) const {
  assertReadEnabled();
  if (index < 0 || index >= mCurve.numControlPoints()) return Acad::eInvalidInput;
  point = mCurve.controlPointAt(index);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::setControlPointAt(int index, const AcGePoint3d& point) {
  // Refused input returns before assertWriteEnabled(), so a failed call changes nothing.
  if (index < 0 || index >= mCurve.numControlPoints() || !vlt::db::finite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mCurve.setControlPointAt(index, point);
  mFit.setLogicalLength(0);  // the fit points no longer describe the curve
  return Acad::eOk;
}

double AcDbSpline::weightAt(int index) const {
  assertReadEnabled();
  return mCurve.weightAt(index);
}

Acad::ErrorStatus AcDbSpline::setWeightAt(int index, double weight) {
  if (index < 0 || index >= mCurve.numControlPoints()) return Acad::eInvalidInput;
  // Written as a negated comparison so that NaN is refused along with zero and negative weights;
  // the second test catches infinity. Weights are summed in the denominator of a rational curve,
  // and keeping them positive keeps that sum away from zero.
  if (!(weight > 0.0) || !std::isfinite(weight)) return Acad::eInvalidInput;
  assertWriteEnabled();
  // A non-rational curve has no weights of its own to set, so each control point is first given
  // weight 1, which leaves the shape as it was; then the single weight is changed.
  if (!mCurve.isRational()) mCurve.makeRational(1.0);
  mCurve.setWeightAt(index, weight);
  mFit.setLogicalLength(0);
  return Acad::eOk;
}

// Adds a knot strictly inside the parameter range. The ends are refused, as is NaN, for which both
// comparisons are false. On a range of 0 to 1, 0.5 is accepted while 0 and 1 give eInvalidInput.
Acad::ErrorStatus AcDbSpline::insertKnot(double param) {
  if (!valid()) return Acad::eDegenerateGeometry;
  AcGeInterval iv;
  mCurve.getInterval(iv);
  if (!(param > iv.lowerBound() && param < iv.upperBound())) return Acad::eInvalidInput;
  assertWriteEnabled();
  mCurve.insertKnot(param);
  // The shape is unchanged by a knot insertion, but a later refit() would rebuild the curve from
  // the fit points and lose the new knot, so the fit points go.
  mFit.setLogicalLength(0);
  return Acad::eOk;
}

// ---- fit data ----

Adesk::Boolean AcDbSpline::hasFitData() const {
  assertReadEnabled();
  return !mFit.isEmpty();
}

int AcDbSpline::numFitPoints() const {
  assertReadEnabled();
  return mFit.length();
}

Acad::ErrorStatus AcDbSpline::getFitPointAt(int index, AcGePoint3d& point) const {
  assertReadEnabled();
  if (index < 0 || index >= mFit.length()) return Acad::eInvalidInput;
  point = mFit[index];
  return Acad::eOk;
}

// Moves one fit point and rebuilds the whole curve, so control points read earlier no longer
// apply. On a spline without fit points every index is out of range and the result is
// eInvalidInput.
Acad::ErrorStatus AcDbSpline::setFitPointAt(int index, const AcGePoint3d& point) {
  if (index < 0 || index >= mFit.length()) return Acad::eInvalidInput;
  if (!vlt::db::finite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mFit[index] = point;
  refit();
  return Acad::eOk;
}

// The new point takes the given index and later ones move up. An index equal to the count appends:
// with 3 fit points, 0 to 3 are valid. A control-point spline has nothing to insert into and gives
// eNotApplicable, so this cannot start a fit.
Acad::ErrorStatus AcDbSpline::insertFitPointAt(int index, const AcGePoint3d& point) {
  if (mFit.isEmpty()) return Acad::eNotApplicable;
  if (index < 0 || index > mFit.length()) return Acad::eInvalidInput;
  if (!vlt::db::finite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mFit.insertAt(index, point);
  refit();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::removeFitPointAt(int index) {
  if (index < 0 || index >= mFit.length()) return Acad::eInvalidInput;
  // At least two points must remain, since refit() does nothing with fewer and would leave the
  // former curve in place. Three points can lose one; two cannot.
  if (mFit.length() <= 2) return Acad::eDegenerateGeometry;
  assertWriteEnabled();
  mFit.removeAt(index);
  refit();
  return Acad::eOk;
}

double AcDbSpline::fitTolerance() const {
  assertReadEnabled();
  return mFitTol;
}

Acad::ErrorStatus AcDbSpline::setFitTol(double tol) {
  if (!(tol >= 0.0) || !std::isfinite(tol)) return Acad::eInvalidInput;
  if (mFit.isEmpty()) return Acad::eNotApplicable;
  assertWriteEnabled();
  mFitTol = tol;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getFitTangents(AcGeVector3d& startTangent, AcGeVector3d& endTangent) const {
  assertReadEnabled();
  if (mFit.isEmpty()) return Acad::eNotApplicable;
  startTangent = mStartTan;
  endTangent = mEndTan;
  return Acad::eOk;
}

// A zero vector stands for no tangent at that end, so passing two zero vectors removes both
// constraints. The lengths are tested because a NaN or infinite component makes the length
// non-finite as well.
Acad::ErrorStatus AcDbSpline::setFitTangents(const AcGeVector3d& startTangent, const AcGeVector3d& endTangent) {
  if (mFit.isEmpty()) return Acad::eNotApplicable;
  if (!std::isfinite(startTangent.length()) || !std::isfinite(endTangent.length())) return Acad::eInvalidInput;
  assertWriteEnabled();
  mStartTan = startTangent;
  mEndTan = endTangent;
  refit();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getFitData(AcGePoint3dArray& fitPoints, int& degree, double& fitTolerance,
                                         Adesk::Boolean& tangentsExist, AcGeVector3d& startTangent,
                                         AcGeVector3d& endTangent) const {
  assertReadEnabled();
  if (mFit.isEmpty()) return Acad::eNotApplicable;
  fitPoints = mFit;
  degree = mFitDegree;
  fitTolerance = mFitTol;
  // True when either end has a tangent; a caller tells which one by testing the returned vectors
  // for zero length.
  tangentsExist = !mStartTan.isZeroLength() || !mEndTan.isZeroLength();
  startTangent = mStartTan;
  endTangent = mEndTan;
  return Acad::eOk;
}

// Replaces the fit definition as a whole and rebuilds the curve from it. Since the checks come
// before the first assignment, a refused call leaves the old fit data and curve intact. The
// negated tolerance test also refuses NaN.
Acad::ErrorStatus AcDbSpline::setFitData(const AcGePoint3dArray& fitPoints, int degree, double fitTolerance,
                                         const AcGeVector3d& startTangent, const AcGeVector3d& endTangent) {
  if (fitPoints.length() < 2 || degree < 1 || degree > 3 || !(fitTolerance >= 0.0) || !finitePoints(fitPoints))
    return Acad::eInvalidInput;
  // Only neighbours are compared, so a last point equal to the first is allowed; refit() reads
  // that as a closed spline. The points A, B, C, A pass, while A, A, B do not.
  for (int i = 1; i < fitPoints.length(); ++i)
    if (fitPoints[i].isEqualTo(fitPoints[i - 1])) return Acad::eInvalidInput;  // coincident neighbours
  assertWriteEnabled();
  mFit = fitPoints;
  mFitDegree = degree;
  mFitTol = fitTolerance;
  mStartTan = startTangent;
  mEndTan = endTangent;
  refit();
  return Acad::eOk;
}

// Forgets how the curve was fitted but leaves mCurve alone, so the shape stays and the spline
// becomes a control-point one. With no fit points it succeeds without asking for write access.
Acad::ErrorStatus AcDbSpline::purgeFitData() {
  if (mFit.isEmpty()) return Acad::eOk;
  assertWriteEnabled();
  mFit.setLogicalLength(0);
  mStartTan = mEndTan = AcGeVector3d();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::updateFitData() {
  if (mFit.isEmpty()) return Acad::eNotApplicable;
  assertWriteEnabled();
  refit();
  return Acad::eOk;
}

// Rebuilds mCurve and mClosed from the fit data, discarding whatever curve was there. Callers must
// already have write access, or be reading a record. With fewer than two points it returns without
// touching the curve or the closed flag.
void AcDbSpline::refit() {
  if (mFit.length() < 2) return;
  // Degree 1 joins the fit points by straight pieces, and the end tangents play no part.
  if (mFitDegree == 1) {
    mCurve = AcGeNurbCurve3d(AcGePolyline3d(mFit));
  } else {
    // The two flags tell the curve which of the tangents to honour, so one end can be constrained
    // and the other left free. With neither, the form without tangents is used.
    const bool s = !mStartTan.isZeroLength(), e = !mEndTan.isZeroLength();
    if (s || e) mCurve = AcGeNurbCurve3d(mFit, mStartTan, mEndTan, s, e);
    else mCurve = AcGeNurbCurve3d(mFit);
  }
  // Overwrites any flag set before, so after a refit closedness rests on the end points alone: fit
  // points from (0,0,0) back to (0,0,0) give true, and an open run gives false.
  mClosed = mFit.first().isEqualTo(mFit.last());
}

// ---- control-point form ----

Acad::ErrorStatus AcDbSpline::getNurbsData(int& degree, Adesk::Boolean& rational, Adesk::Boolean& closed,
                                           Adesk::Boolean& periodic, AcGePoint3dArray& controlPoints,
                                           AcGeDoubleArray& knots, AcGeDoubleArray& weights, double& controlPtTol,
                                           double& knotTol) const {
  assertReadEnabled();
  // getDefinitionData fills these through bool references; they are copied to the caller's
  // Adesk::Boolean parameters below.
  bool rat = false, per = false;
  AcGeKnotVector kv;
  mCurve.getDefinitionData(degree, rat, per, kv, controlPoints, weights);
  knots = kv.getArray();
  rational = rat;
  periodic = per;
  // Reports the same answer as isClosed(), so a curve whose ends meet counts as closed even when
  // mClosed is false.
  closed = isClosed();
  controlPtTol = mCtrlTol;
  knotTol = mKnotTol;
  return Acad::eOk;
}

// Replaces the spline with a control-point definition. The new curve is built in a local and must
// pass both the consistency check and its own validity check before any member changes, so refused
// data leaves the spline as it was.
Acad::ErrorStatus AcDbSpline::setNurbsData(int degree, Adesk::Boolean rational, Adesk::Boolean closed,
                                           Adesk::Boolean periodic, const AcGePoint3dArray& controlPoints,
                                           const AcGeDoubleArray& knots, const AcGeDoubleArray& weights,
                                           double controlPtTol, double knotTol) {
  if (!vlt::db::splinegeom::consistent(degree, rational, controlPoints, knots, weights)) return Acad::eInvalidInput;
  AcGeNurbCurve3d curve;
  // A tolerance that is zero, negative or NaN falls back to the library's global knot tolerance
  // here, while the stored mKnotTol falls back to 1e-10 below.
  const AcGeKnotVector kv(knots, knotTol > 0.0 ? knotTol : AcGeKnotVector::globalKnotTolerance);
  if (rational) curve.set(degree, kv, controlPoints, weights, periodic);
  else curve.set(degree, kv, controlPoints, AcGeDoubleArray(), periodic);
  if (!curve.isValid()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mCurve = curve;
  mClosed = closed;
  mCtrlTol = controlPtTol > 0.0 ? controlPtTol : 1e-10;
  mKnotTol = knotTol > 0.0 ? knotTol : 1e-10;
  // Old fit points and tangents belong to the curve just replaced; if they stayed, the next fit
  // edit would bring that curve back.
  mFit.setLogicalLength(0);
  mStartTan = mEndTan = AcGeVector3d();
  return Acad::eOk;
}

// The reference is to the spline's own curve: it shows later changes to the spline and must not be
// used after the spline is gone.
const AcGeNurbCurve3d& AcDbSpline::nurbs() const {
  assertReadEnabled();
  return mCurve;
}

// ---- curve protocol ----

Adesk::Boolean AcDbSpline::isClosed() const {
  assertReadEnabled();
  if (!valid()) return Adesk::kFalse;
  // Either sign is enough: the stored flag, or end points equal within the default tolerance. This
  // lets splineFrom and setFromAcGeCurve leave the flag false and still have a loop reported as
  // closed.
  return mClosed || mCurve.startPoint().isEqualTo(mCurve.endPoint());
}

Adesk::Boolean AcDbSpline::isPeriodic() const {
  assertReadEnabled();
  // Needed only as the output argument; the period's length is not passed on.
  double period = 0.0;
  return valid() && mCurve.isPeriodic(period);
}

Acad::ErrorStatus AcDbSpline::getStartParam(double& param) const {
  assertReadEnabled();
  if (!valid()) return Acad::eDegenerateGeometry;
  param = mCurve.startParam();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getEndParam(double& param) const {
  assertReadEnabled();
  if (!valid()) return Acad::eDegenerateGeometry;
  param = mCurve.endParam();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getStartPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  if (!valid()) return Acad::eDegenerateGeometry;
  point = mCurve.startPoint();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getEndPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  if (!valid()) return Acad::eDegenerateGeometry;
  point = mCurve.endPoint();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getPointAtParam(double param, AcGePoint3d& point) const {
  assertReadEnabled();
  if (!valid()) return Acad::eDegenerateGeometry;
  // A parameter that rounding has pushed just past an end is accepted and then clamped onto it. On
  // a range of 0 to 1 the slack is 1e-10 * 2, so 1 + 1e-10 gives the end point and 1.001 is
  // refused. The negated test below refuses NaN too, which clamp could not handle.
  const double s = mCurve.startParam(), e = mCurve.endParam(), slack = 1e-10 * (1.0 + std::fabs(e - s));
  if (!(param >= s - slack && param <= e + slack)) return Acad::eInvalidInput;
  point = mCurve.evalPoint(std::clamp(param, s, e));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  if (!valid()) return Acad::eDegenerateGeometry;
  // paramOf gives a parameter even for a point off the curve, so the point there is compared with
  // the given one. A point farther away than pointTol is refused, and param is left untouched.
  const double t = mCurve.paramOf(point);
  if (mCurve.evalPoint(t).distanceTo(point) > pointTol(point)) return Acad::eInvalidInput;
  param = t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getDistAtParam(double param, double& dist) const {
  assertReadEnabled();
  if (!valid()) return Acad::eDegenerateGeometry;
  const double s = mCurve.startParam(), e = mCurve.endParam(), slack = 1e-10 * (1.0 + std::fabs(e - s));
  if (!(param >= s - slack && param <= e + slack)) return Acad::eInvalidInput;
  // The arc length from the start to the parameter, so the start gives 0 and the end gives the
  // total length.
  dist = mCurve.length(s, std::clamp(param, s, e));
  return Acad::eOk;
}

// The inverse of getDistAtParam. The total length is measured first so that a distance beyond the
// end can be told from one that is only off by rounding.
Acad::ErrorStatus AcDbSpline::getParamAtDist(double dist, double& param) const {
  assertReadEnabled();
  if (!valid()) return Acad::eDegenerateGeometry;
  const double s = mCurve.startParam(), e = mCurve.endParam();
  // The start needs no length.
  if (dist == 0.0) {
    param = s;
    return Acad::eOk;
  }
  const double total = mCurve.length(s, e);
  // With a total of 9 the upper limit is 9 + 1e-8. Negative values down to -1e-10 pass as well,
  // and NaN fails both comparisons and is refused.
  if (!(dist >= -1e-10 && dist <= total + 1e-9 * (1.0 + total))) return Acad::eInvalidInput;
  // Distances within the slack are snapped to the ends, so paramAtLength is asked only about
  // lengths strictly inside the curve.
  param = dist <= 0.0 ? s : dist >= total ? e : mCurve.paramAtLength(s, dist);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  AcGePoint3d p;
  // Called for its checks of validity and range rather than for the point, so a bad parameter
  // gives the same status as in getPointAtParam.
  const Acad::ErrorStatus es = getPointAtParam(param, p);
  if (es != Acad::eOk) return es;
  AcGeVector3dArray d;
  // Clamped again because the range check lets a parameter through slightly outside the ends. The
  // derivatives come back in order, the first at index 0 and the second at index 1.
  mCurve.evalPoint(std::clamp(param, mCurve.startParam(), mCurve.endParam()), 1, d);
  firstDeriv = d.length() > 0 ? d[0] : AcGeVector3d();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getSecondDeriv(double param, AcGeVector3d& secDeriv) const {
  AcGePoint3d p;
  const Acad::ErrorStatus es = getPointAtParam(param, p);
  if (es != Acad::eOk) return es;
  AcGeVector3dArray d;
  mCurve.evalPoint(std::clamp(param, mCurve.startParam(), mCurve.endParam()), 2, d);
  // The array can be shorter than asked for; a missing second derivative is reported as the zero
  // vector.
  secDeriv = d.length() > 1 ? d[1] : AcGeVector3d();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                Adesk::Boolean) const {
  assertReadEnabled();
  if (!valid()) return Acad::eDegenerateGeometry;
  // A spline is not extended beyond its ends.
  pointOnCurve = mCurve.closestPointTo(givenPoint);
  return Acad::eOk;
}

namespace {
// Wraps a curve in a new spline entity that the caller owns. It passes through the control-point
// constructor, so the result has no fit data even when the source spline had. The closed argument
// is false because isClosed() compares the end points anyway. Entity properties are copied when
// props is given.
AcDbSpline* splineFrom(const AcGeNurbCurve3d& curve, const AcDbEntity* props) {
  int degree = 0;
  bool rational = false, periodic = false;
  AcGeKnotVector kv;
  AcGePoint3dArray ctrl;
  AcGeDoubleArray weights;
  curve.getDefinitionData(degree, rational, periodic, kv, ctrl, weights);
  auto* s = new AcDbSpline(degree, rational, false, periodic, ctrl, kv.getArray(), weights);
  if (props != nullptr) s->setPropertiesFrom(props);
  return s;
}
}  // namespace

Acad::ErrorStatus AcDbSpline::getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCurve) const {
  return getProjectedCurve(plane, plane.normal(), projCurve);
}

Acad::ErrorStatus AcDbSpline::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,
                                                AcDbCurve*& projCurve) const {
  assertReadEnabled();
  projCurve = nullptr;
  if (!valid()) return Acad::eDegenerateGeometry;
  // A direction lying in the plane would never reach it, and a zero direction leads nowhere;
  // neither gives a projection.
  if (projDir.isZeroLength() || projDir.isPerpendicularTo(plane.normal())) return Acad::eInvalidInput;
  // A parallel projection is affine: projecting the control points projects the curve.
  AcGeNurbCurve3d c = mCurve;
  // Works on the copy, since transformBy changes the curve in place. Knots and weights stay as
  // they are under an affine map.
  c.transformBy(AcGeMatrix3d::projection(plane, projDir));
  projCurve = splineFrom(c, this);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  assertReadEnabled();
  if (!valid()) return Acad::eDegenerateGeometry;
  // The sign of the distance is passed on with the plane's normal, so both signs are valid input;
  // only NaN and infinity are refused.
  if (!std::isfinite(offsetDist)) return Acad::eInvalidInput;
  AcGePlane plane;
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  getPlane(plane, planarity);
  // Sideways has a meaning only within one definite plane. A straight spline is refused along with
  // a twisted one, because infinitely many planes contain it.
  if (planarity != AcDb::kPlanar) return Acad::eNotApplicable;
  AcGeNurbCurve3d offset;
  // The output array is appended to only after the offset has succeeded, so a failure leaves it as
  // the caller passed it.
  if (!vlt::db::splinegeom::offset(mCurve, plane.normal(), offsetDist, offset)) return Acad::eDegenerateGeometry;
  offsetCurves.append(splineFrom(offset, this));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getSpline(AcDbSpline*& spline) const {
  assertReadEnabled();
  // Unlike the curves made by splineFrom, a clone keeps the fit points and tangents. The caller
  // owns it.
  spline = AcDbSpline::cast(clone());
  return spline != nullptr ? Acad::eOk : Acad::eNotApplicable;
}

// Cuts the curve at the given parameters and appends the pieces in order from start to end. All
// parameters are checked before the first piece is made, so an error adds nothing to
// curveSegments.
Acad::ErrorStatus AcDbSpline::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  if (!valid()) return Acad::eDegenerateGeometry;
  const double s = mCurve.startParam(), e = mCurve.endParam(), tol = 1e-10 * (1.0 + std::fabs(e - s));
  std::vector<double> cuts{s};
  std::vector<double> given(params.asArrayPtr(), params.asArrayPtr() + params.length());
  // Sorted so that the caller may give the parameters in any order and so that comparing with the
  // last cut is enough to find duplicates.
  std::sort(given.begin(), given.end());
  for (double p : given) {
    if (!std::isfinite(p) || p < s - tol || p > e + tol) return Acad::eInvalidInput;
    // Drops cuts at the ends and repeats within the tolerance, which would give pieces of no
    // length. On 0 to 1 the parameters 0.5, 0, 0.5 leave the cuts 0, 0.5, 1 and so two pieces.
    if (p > cuts.back() + tol && p < e - tol) cuts.push_back(p);
  }
  cuts.push_back(e);
  if (cuts.size() == 2) return Acad::eInvalidInput;  // nothing to split at
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    // Each piece is trimmed from a fresh copy of the whole curve, because hardTrimByParams
    // discards what lies outside the two parameters.
    AcGeNurbCurve3d piece = mCurve;
    piece.hardTrimByParams(cuts[i], cuts[i + 1]);
    curveSegments.append(splineFrom(piece, this));
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getArea(double& area) const {
  assertReadEnabled();
  if (!valid()) return Acad::eDegenerateGeometry;
  AcGePlane plane;
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  getPlane(plane, planarity);
  // A straight curve encloses nothing, and it has no single plane to measure in, so it is answered
  // before the planar case.
  if (planarity == AcDb::kLinear) {
    area = 0.0;
    return Acad::eOk;
  }
  if (planarity != AcDb::kPlanar) return Acad::eNotApplicable;
  // The sign depends on the direction of travel against the plane's normal, so the absolute value
  // gives the same area for a curve and its reverse.
  area = std::fabs(vlt::db::splinegeom::signedArea(mCurve, plane.normal()));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::reverseCurve() {
  if (!valid()) return Acad::eDegenerateGeometry;
  assertWriteEnabled();
  mCurve.reverseParam();
  // The fit data is reversed along with the curve, so that a later refit() keeps the new
  // direction.
  if (!mFit.isEmpty()) {
    AcGePoint3dArray rev;
    for (int i = mFit.length() - 1; i >= 0; --i) rev.append(mFit[i]);
    mFit = rev;
    // Start and end tangents change places and also turn round, since travel is now the other way:
    // start (1,0,0) and end (0,1,0) become start (0,-1,0) and end (-1,0,0). The copy is needed
    // because mStartTan is overwritten first.
    const AcGeVector3d s = mStartTan;
    mStartTan = -mEndTan;
    mEndTan = -s;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol&) const {
  assertReadEnabled();
  curve = nullptr;
  if (!valid()) return Acad::eDegenerateGeometry;
  // A separate copy on the heap, owned by the caller; changing it does not affect the spline.
  curve = new AcGeNurbCurve3d(mCurve);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::setFromAcGeCurve(const AcGeCurve3d& curve, AcGeVector3d*, const AcGeTol&) {
  AcGeNurbCurve3d made;
  // The casts rely on type() having named the exact class. NURBS curves, line segments, circular
  // arcs and polylines are taken; other kinds give eNotApplicable and leave the spline as it was.
  if (curve.type() == AcGe::kNurbCurve3d) made = static_cast<const AcGeNurbCurve3d&>(curve);
  else if (curve.type() == AcGe::kLineSeg3d) made = AcGeNurbCurve3d(static_cast<const AcGeLineSeg3d&>(curve));
  else if (curve.type() == AcGe::kCircArc3d) made = AcGeNurbCurve3d(static_cast<const AcGeCircArc3d&>(curve));
  else if (curve.type() == AcGe::kPolyline3d) made = AcGeNurbCurve3d(static_cast<const AcGePolyline3d&>(curve));
  else return Acad::eNotApplicable;
  if (!made.isValid()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mCurve = made;
  mClosed = false;
  mFit.setLogicalLength(0);
  mStartTan = mEndTan = AcGeVector3d();
  return Acad::eOk;
}

Adesk::Boolean AcDbSpline::isPlanar() const {
  AcGePlane plane;
  // Starting from non-planar makes an empty spline answer false, because getPlane then returns
  // without setting the value. A straight spline counts as planar.
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  getPlane(plane, planarity);
  return planarity != AcDb::kNonPlanar;
}

// Gives a status and a planarity, and the status alone does not say that a plane was found: a
// non-planar curve returns eOk too. Callers must look at planarity before they use the plane.
Acad::ErrorStatus AcDbSpline::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  assertReadEnabled();
  if (!valid()) return Acad::eDegenerateGeometry;
  planarity = vlt::db::splinegeom::planarity(mCurve, plane);
  return Acad::eOk;
}

// ---- filing ----

Acad::ErrorStatus AcDbSpline::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  int degree = 0;
  bool rational = false, periodic = false;
  AcGeKnotVector kv;
  AcGePoint3dArray ctrl;
  AcGeDoubleArray weights;
  mCurve.getDefinitionData(degree, rational, periodic, kv, ctrl, weights);
  // From here on the sequence of fields and their widths must match dwgInFields exactly, because
  // the binary record carries no field names.
  filer->writeInt16(kSplineFilingVersion);
  filer->writeInt16(static_cast<Adesk::Int16>(degree));
  filer->writeBool(rational);
  filer->writeBool(periodic);
  filer->writeBool(mClosed);
  filer->writeDouble(mCtrlTol);
  filer->writeDouble(mKnotTol);
  filer->writeInt32(ctrl.length());
  for (int i = 0; i < ctrl.length(); ++i) filer->writePoint3d(ctrl[i]);
  filer->writeInt32(kv.length());
  for (int i = 0; i < kv.length(); ++i) filer->writeDouble(kv[i]);
  // The count is written even without weights, as 0, so the reader finds the same sequence of
  // counts for rational and non-rational splines.
  filer->writeInt32(rational ? weights.length() : 0);
  if (rational)
    for (int i = 0; i < weights.length(); ++i) filer->writeDouble(weights[i]);
  filer->writeInt32(mFit.length());
  for (int i = 0; i < mFit.length(); ++i) filer->writePoint3d(mFit[i]);
  filer->writeInt16(static_cast<Adesk::Int16>(mFitDegree));
  filer->writeDouble(mFitTol);
  filer->writeVector3d(mStartTan);
  filer->writeVector3d(mEndTan);
  return filer->filerStatus();
}

// Reads the whole record into locals and assigns the spline's own members only once the checks
// have passed, so a refused record does not leave a half-read spline.
Acad::ErrorStatus AcDbSpline::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Keeps an error the filer already holds, which is closer to the cause, and sets eDwgReadFailed
  // only when the data was readable but made no sense.
  auto fail = [filer]() {
    if (filer->filerStatus() == Acad::eOk) filer->setFilerStatus(Acad::eDwgReadFailed);
    return filer->filerStatus();
  };
  Adesk::Int16 version = 0, degree = 0, fitDegree = 3;
  bool rational = false, periodic = false, closed = false;
  double ctrlTol = 0.0, knotTol = 0.0, fitTol = 0.0;
  Adesk::Int32 n = 0;
  filer->readInt16(&version);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Records of an unknown layout are refused before any further field is read, since their fields
  // could not be told apart.
  if (version < 1 || version > kSplineFilingVersion) return fail();
  filer->readInt16(&degree);
  filer->readBool(&rational);
  filer->readBool(&periodic);
  filer->readBool(&closed);
  filer->readDouble(&ctrlTol);
  filer->readDouble(&knotTol);
  // Counts come from the file: items are read one by one, so a count beyond
  // the data fails at the first missing item.
  auto readPoints = [&](AcGePoint3dArray& out) {
    filer->readInt32(&n);
    if (filer->filerStatus() != Acad::eOk || n < 0) return false;
    for (Adesk::Int32 i = 0; i < n; ++i) {
      AcGePoint3d p;
      if (filer->readPoint3d(&p) != Acad::eOk || filer->filerStatus() != Acad::eOk) return false;
      out.append(p);
    }
    return true;
  };
  auto readDoubles = [&](AcGeDoubleArray& out) {
    filer->readInt32(&n);
    if (filer->filerStatus() != Acad::eOk || n < 0) return false;
    for (Adesk::Int32 i = 0; i < n; ++i) {
      double v = 0.0;
      if (filer->readDouble(&v) != Acad::eOk || filer->filerStatus() != Acad::eOk) return false;
      out.append(v);
    }
    return true;
  };
  AcGePoint3dArray ctrl, fit;
  AcGeDoubleArray knots, weights;
  // The order matters: control points, knots, weights, fit points, as they were written. The chain
  // stops at the first list that fails.
  if (!readPoints(ctrl) || !readDoubles(knots) || !readDoubles(weights) || !readPoints(fit)) return fail();
  AcGeVector3d startTan, endTan;
  filer->readInt16(&fitDegree);
  filer->readDouble(&fitTol);
  filer->readVector3d(&startTan);
  filer->readVector3d(&endTan);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (!finiteFit(fit, startTan, endTan)) return vlt::db::refusedDwgRecord(filer);
  AcGeNurbCurve3d curve;
  if (!ctrl.isEmpty()) {
    // Checked before curve.set, since degree and list lengths are separate values in the record
    // and need not agree.
    if (!vlt::db::splinegeom::consistent(degree, rational, ctrl, knots, weights)) return fail();
    const AcGeKnotVector kv(knots, knotTol > 0.0 ? knotTol : AcGeKnotVector::globalKnotTolerance);
    curve.set(degree, kv, ctrl, rational ? weights : AcGeDoubleArray(), periodic);
  }
  // What was read is kept, not copied.
  mCurve = std::move(curve);
  mClosed = closed;
  mCtrlTol = ctrlTol;
  mKnotTol = knotTol;
  mFit = std::move(fit);
  // The template argument is given because the value is an Int16 and the bounds are int. A degree
  // outside 1 to 3 is brought to the nearest end: 0 becomes 1 and 5 becomes 3.
  mFitDegree = std::clamp<int>(fitDegree, 1, 3);
  mFitTol = fitTol;
  mStartTan = startTan;
  mEndTan = endTan;
  // A record with fit points but no control points gets its curve here, and mClosed is then set
  // from the fit points instead of the flag that was read. When control points are present they
  // win and no refit is done.
  if (ctrl.isEmpty() && mFit.length() >= 2) refit();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbSpline");
  int degree = 0;
  bool rational = false, periodic = false;
  AcGeKnotVector kv;
  AcGePoint3dArray ctrl;
  AcGeDoubleArray weights;
  mCurve.getDefinitionData(degree, rational, periodic, kv, ctrl, weights);
  AcGePlane plane;
  AcDb::Planarity planarity = valid() ? vlt::db::splinegeom::planarity(mCurve, plane) : AcDb::kNonPlanar;
  // Written for a truly planar curve only; a straight one has no single normal to give.
  if (planarity == AcDb::kPlanar) filer->writeVector3d(210, plane.normal());
  // The bits add up: a closed, rational, planar spline gives 1 + 4 + 8 = 13, and a straight open
  // non-rational one gives 8 + 16 = 24, since linear also counts as planar.
  Adesk::Int16 flags = 0;
  if (isClosed()) flags |= 1;
  if (periodic) flags |= 2;
  if (rational) flags |= 4;
  if (planarity != AcDb::kNonPlanar) flags |= 8;
  if (planarity == AcDb::kLinear) flags |= 16;
  filer->writeInt16(70, flags);
  filer->writeInt16(71, static_cast<Adesk::Int16>(degree));
  filer->writeInt32(72, kv.length());
  filer->writeInt32(73, ctrl.length());
  filer->writeInt32(74, mFit.length());
  filer->writeDouble(42, mKnotTol);
  filer->writeDouble(43, mCtrlTol);
  // A zero tolerance is written as 1e-10, and dxfInFields turns values up to 1e-10 back into 0, so
  // an exact fit survives the round trip.
  filer->writeDouble(44, mFitTol > 0.0 ? mFitTol : 1e-10);
  // Zero tangents are left out, and the reader's zero default then means the same thing: no
  // tangent at that end.
  if (!mFit.isEmpty() && !mStartTan.isZeroLength()) filer->writeVector3d(12, mStartTan);
  if (!mFit.isEmpty() && !mEndTan.isZeroLength()) filer->writeVector3d(13, mEndTan);
  for (int i = 0; i < kv.length(); ++i) filer->writeDouble(40, kv[i]);
  if (rational)
    for (int i = 0; i < weights.length(); ++i) filer->writeDouble(41, weights[i]);
  for (int i = 0; i < ctrl.length(); ++i) filer->writePoint3d(10, ctrl[i]);
  for (int i = 0; i < mFit.length(); ++i) filer->writePoint3d(11, mFit[i]);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSpline::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  int flags = 0, degree = 3;
  double knotTol = 1e-10, ctrlTol = 1e-10, fitTol = 0.0;
  AcGeVector3d startTan, endTan;
  AcGePoint3dArray ctrl, fit;
  AcGeDoubleArray knots, weights;
  // Values are collected by group code, so codes of different kinds may come in any order, while
  // repeated ones (10, 11, 40, 41) keep theirs. The counts in 72 to 74 and the normal in 210 fall
  // to the default case: the lists' own lengths are used, and planarity is worked out from the
  // curve.
  es = vlt::db::readDxfSubclass(filer, L"AcDbSpline", [&](const resbuf& rb) {
    switch (rb.restype) {
      case 70: flags = rb.resval.rint; break;
      case 71: degree = rb.resval.rint; break;
      case 42: knotTol = rb.resval.rreal; break;
      case 43: ctrlTol = rb.resval.rreal; break;
      case 44: fitTol = rb.resval.rreal; break;
      case 12: startTan = vlt::db::dxfVector(rb); break;
      case 13: endTan = vlt::db::dxfVector(rb); break;
      case 40: knots.append(rb.resval.rreal); break;
      case 41: weights.append(rb.resval.rreal); break;
      case 10: ctrl.append(vlt::db::dxfPoint(rb)); break;
      case 11: fit.append(vlt::db::dxfPoint(rb)); break;
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  if (!finiteFit(fit, startTan, endTan))
    return vlt::db::refusedDxfRecord(filer, L"a SPLINE has a fit point or tangent out of range");
  // Weights in the data make the spline rational even without flag 4. With the flag but no
  // weights, each control point is given weight 1 below, so the lists agree in length for the
  // consistency check.
  const bool rational = (flags & 4) != 0 || !weights.isEmpty();
  AcGeNurbCurve3d curve;
  if (!ctrl.isEmpty()) {
    if (weights.isEmpty() && rational)
      for (int i = 0; i < ctrl.length(); ++i) weights.append(1.0);
    if (!vlt::db::splinegeom::consistent(degree, rational, ctrl, knots, weights)) {
      filer->setError(Acad::eDxfReadFailed, L"the SPLINE's knots, control points and weights do not agree");
      return Acad::eDxfReadFailed;
    }
    const AcGeKnotVector kv(knots, knotTol > 0.0 ? knotTol : AcGeKnotVector::globalKnotTolerance);
    curve.set(degree, kv, ctrl, rational ? weights : AcGeDoubleArray(), (flags & 2) != 0);
  }
  // Without control points and fit points the spline stays empty, as the
  // binary record keeps it: it draws and measures nothing. What was read is
  // kept, not copied.
  mCurve = std::move(curve);
  mClosed = (flags & 1) != 0;
  mCtrlTol = ctrlTol;
  mKnotTol = knotTol;
  mFit = std::move(fit);
  // Code 71 is the only degree in the record, so it serves the curve and the fit alike. A curve of
  // degree 5 keeps its degree, while the fit degree is limited to 3.
  mFitDegree = std::clamp(degree, 1, 3);
  mFitTol = fitTol <= 1e-10 ? 0.0 : fitTol;
  mStartTan = startTan;
  mEndTan = endTan;
  // As in the binary reader, the curve is fitted only when no control points came, and the fit
  // points then decide whether it is closed.
  if (ctrl.isEmpty() && mFit.length() >= 2) refit();
  return Acad::eOk;
}

// ---- entity protocol ----

void AcDbSpline::samples(AcGePoint3dArray& points, int perSpan) const {
  vlt::db::splinegeom::samples(mCurve, perSpan, points, nullptr);
}

// Draws the curve as one polyline. An empty spline draws nothing and still reports that its
// drawing is done.
Adesk::Boolean AcDbSpline::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (!valid()) return Adesk::kTrue;
  // The allowed gap between chords and curve; a value that is not positive skips the adaptive
  // sampling, and the fixed sampling per span is used.
  double dev = wd->deviation(kAcGiMaxDevForCurve, mCurve.startPoint());
  if (dev > 0.0 && mCurve.numControlPoints() > 0) {
    // The spline's size: the diagonal of the box of its control points.
    AcGePoint3d lo = mCurve.controlPointAt(0), hi = lo;
    for (int i = 1; i < mCurve.numControlPoints(); ++i) {
      const AcGePoint3d p = mCurve.controlPointAt(i);
      lo.set(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
      hi.set(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
    }
    dev = vlt::gi::curveDeviation(dev, lo.distanceTo(hi));
  }
  AcGePoint3dArray pts;
  AcGeDoubleArray params;
  if (dev > 0.0) mCurve.getSamplePoints(mCurve.startParam(), mCurve.endParam(), dev, pts, params);
  // Fewer than two points make no line. A lone point left by the first sampling is removed before
  // the fallback, so that it does not stay in front of the new samples.
  if (pts.length() < 2) {
    pts.setLogicalLength(0);
    samples(pts);
  }
  wd->geometry().polyline(static_cast<Adesk::UInt32>(pts.length()), pts.asArrayPtr());
  return Adesk::kTrue;
}

void AcDbSpline::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"\n                  Degree: %d", mCurve.degree());
  acutPrintf(L"\n                  Properties: %s%s%s", isPlanar() ? L"Planar, " : L"",
             mCurve.isRational() ? L"Rational, " : L"Non-rational, ", isClosed() ? L"Closed" : L"Open");
  double s = 0.0, e = 0.0, len = 0.0;
  if (getStartParam(s) == Acad::eOk && getEndParam(e) == Acad::eOk) {
    // The distance at the end parameter is the full length of the curve.
    getDistAtParam(e, len);
    acutPrintf(L"\n                  Parametric Range: Start %10.4f", s);
    acutPrintf(L"\n                                      End %10.4f", e);
    acutPrintf(L"\n                  Length: %10.4f", len);
  }
  acutPrintf(L"\n                  Number of control points: %d", mCurve.numControlPoints());
  for (int i = 0; i < mCurve.numControlPoints(); ++i) {
    const AcGePoint3d p = mCurve.controlPointAt(i);
    acutPrintf(L"\n                  Control Points: X = %10.4f, Y = %10.4f, Z = %10.4f", p.x, p.y, p.z);
  }
  if (!mFit.isEmpty()) {
    acutPrintf(L"\n                  Number of fit points: %d", mFit.length());
    for (int i = 0; i < mFit.length(); ++i)
      acutPrintf(L"\n                  User Data: Fit Points X = %10.4f, Y = %10.4f, Z = %10.4f", mFit[i].x,
                 mFit[i].y, mFit[i].z);
    acutPrintf(L"\n                  Fit point tolerance: %10.4e", mFitTol);
  }
  acutPrintf(L"\n");
}

// Offers fit points where there are any and control points otherwise. subMoveGripPointsAt takes
// its indices in this same numbering, so the two must keep the same choice and order.
Acad::ErrorStatus AcDbSpline::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  if (!mFit.isEmpty()) {
    for (int i = 0; i < mFit.length(); ++i) gripPoints.append(mFit[i]);
  } else {
    for (int i = 0; i < mCurve.numControlPoints(); ++i) gripPoints.append(mCurve.controlPointAt(i));
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  const int n = mFit.isEmpty() ? mCurve.numControlPoints() : mFit.length();
  // All indices are checked before any point moves, so one bad index leaves the spline unchanged.
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] < 0 || indices[i] >= n) return Acad::eInvalidInput;
  if (indices.length() == 0) return Acad::eOk;
  assertWriteEnabled();
  if (!mFit.isEmpty()) {
    for (int i = 0; i < indices.length(); ++i) mFit[indices[i]] += offset;
    // Fitted once, after all the points have moved, so the curve is not built from half-moved fit
    // points.
    refit();
  } else {
    for (int i = 0; i < indices.length(); ++i)
      mCurve.setControlPointAt(indices[i], mCurve.controlPointAt(indices[i]) + offset);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                                const AcGePoint3d& last, const AcGeMatrix3d&,
                                                AcGePoint3dArray& snaps, AcDbIntArray&) const {
  assertReadEnabled();
  // Handled ahead of the switch and of the validity check, through the routine that serves
  // entities in general.
  if (mode == AcDb::kOsModeIntersec) {  // where the curve crosses itself
    vlt::db::entityOsnaps(this, mode, pick, last, snaps);
    return Acad::eOk;
  }
  if (!valid()) return Acad::eOk;
  switch (mode) {
    case AcDb::kOsModeEnd:
      snaps.append(mCurve.startPoint());
      // On a closed spline the end repeats the start, so one snap point is enough.
      if (!isClosed()) snaps.append(mCurve.endPoint());
      break;
    case AcDb::kOsModeMid: {
      const double s = mCurve.startParam();
      // The middle is taken by arc length, not by parameter: equal steps in parameter generally
      // cover unequal lengths of a spline.
      const double half = mCurve.length(s, mCurve.endParam()) / 2.0;
      snaps.append(mCurve.evalPoint(mCurve.paramAtLength(s, half)));
      break;
    }
    // Node snaps are the fit points, so a control-point spline offers none.
    case AcDb::kOsModeNode:
      for (int i = 0; i < mFit.length(); ++i) snaps.append(mFit[i]);
      break;
    case AcDb::kOsModeNear:
      snaps.append(mCurve.closestPointTo(pick));
      break;
    case AcDb::kOsModePerp:
      // Perpendicular is measured from the last point given, not from the cursor, unlike the
      // nearest snap above.
      vlt::db::splinegeom::perpendicularFeet(mCurve, last, snaps);
      break;
    default:
      break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::subTransformBy(const AcGeMatrix3d& xform) {
  // Refuses a transform that flattens space. A uniform scale has its cube as determinant, so 0.001
  // gives 1e-9 and passes.
  if (std::fabs(xform.det()) < kSplineEps) return Acad::eNotApplicable;
  assertWriteEnabled();
  // Curve, fit points and tangents take the same transform, so they stay matched without a refit.
  mCurve.transformBy(xform);
  for (int i = 0; i < mFit.length(); ++i) mFit[i].transformBy(xform);
  mStartTan.transformBy(xform);
  mEndTan.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  // Cleared first, so an empty spline does not leave the caller with the extents passed in.
  extents = AcDbExtents();
  if (!valid()) return Acad::eInvalidExtents;
  AcGePoint3d lo, hi;
  vlt::db::splinegeom::extents(mCurve, lo, hi);
  extents.addPoint(lo);
  extents.addPoint(hi);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                               AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                               Adesk::GsMarker otherGsMarker) const {
  // The general intersection goes into a separate list, because its points are only starting
  // values here. On an error the caller's list is untouched.
  AcGePoint3dArray rough;
  const Acad::ErrorStatus es = AcDbCurve::subIntersectWith(ent, intType, rough, thisGsMarker, otherGsMarker);
  if (es != Acad::eOk) return es;
  const auto* other = AcDbCurve::cast(ent);
  // Only the other curve's extension is passed on to the refinement, which fits with a spline
  // having no extension beyond its ends.
  const bool extendArg = intType == AcDb::kExtendArg || intType == AcDb::kExtendBoth;
  for (int i = 0; i < rough.length(); ++i) {
    AcGePoint3d p = rough[i];
    if (other != nullptr) vlt::db::splinegeom::refineIntersection(mCurve, *other, extendArg, p);
    // Several rough points can settle on the same crossing, so each refined point is compared with
    // those already kept. The list may also hold points the caller had before the call, and these
    // count as seen too.
    bool seen = false;
    for (int k = 0; k < points.length() && !seen; ++k) seen = points[k].distanceTo(p) <= pointTol(p);
    if (!seen) points.append(p);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                               const AcGePlane& projPlane, AcGePoint3dArray& points,
                                               Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  // The projected form hands over the general result as it is, without the refinement and removal
  // of repeats done above.
  return AcDbCurve::subIntersectWith(ent, intType, projPlane, points, thisGsMarker, otherGsMarker);
}
