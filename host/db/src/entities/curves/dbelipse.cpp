// Ellipses, rays and construction lines.
#include "db/dbelipse.h"

#include "acad/commandline.h"
#include "database/dbinternal.h"
#include "entities/dbentfiling.h"
#include "entities/entitydraw.h"
#include "ge/line3d.h"
#include "gi/gi.h"
#include "objects/classregistration.h"

#include <cmath>
#include <limits>
#include <vector>

// Implements the ellipse, the ray and the construction line: parameter mathematics, grips, snaps,
// drawing and file records. An ellipse is held as centre, normal, major axis vector, radius ratio
// and two parameters. Its minor axis is derived from these, and sweepEnd places the end above the
// start for the range checks, lengths, extents and drawing. Rays and construction lines share a
// base point and a direction, and unboundedBothWays decides whether negative parameters are
// accepted. File records are read into locals and checked before members change.
ACRX_DXF_DEFINE_MEMBERS(AcDbEllipse, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, L"ELLIPSE", L"")
ACRX_DXF_DEFINE_MEMBERS(AcDbRay, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, L"RAY", L"")
// A construction line is registered as a curve of its own, not a kind of ray
// (the C++ class shares the ray's code).
ACRX_DXF_DEFINE_MEMBERS(AcDbXline, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, L"XLINE", L"")

namespace {
// Passes the three rxInit functions over during static initialisation.
const vlt::db::ClassRegistration registeredEllipse{AcDbEllipse::rxInit, AcDbRay::rxInit, AcDbXline::rxInit};
}  // namespace

namespace {
// An absolute threshold with several uses: shortest axis or direction, slack on parameters and
// distances, and the smallest ratio a grip move may leave. Changing it also changes which file
// records are accepted.
constexpr double kEllipseEps = 1e-10;
constexpr double k2Pi = 6.28318530717958647692;

// Whether a centre, major axis and parameters read from a file are numbers.
bool finiteEllipse(const AcGePoint3d& c, const AcGeVector3d& major, double start, double end) {
  return vlt::db::finite(c) && vlt::db::finite(major) && std::isfinite(start) && std::isfinite(end);
}

// Arc length of the ellipse between two parameters (Simpson's rule on a
// fine even grid; smooth integrand, so the error is far below drawing
// tolerances).
double arcLength(const AcGeVector3d& a, const AcGeVector3d& b, double t0, double t1) {
  // Simpson's rule needs an even number of intervals.
  const int n = 512;
  const double h = (t1 - t0) / n;
  // The speed along the curve, that is the length of the first derivative. With radius 2 in both
  // directions it is a constant 2, and a sweep of pi gives 2 pi.
  auto f = [&](double t) { return (a * -std::sin(t) + b * std::cos(t)).length(); };
  double s = f(t0) + f(t1);
  // Inner samples alternate between weights 4 and 2, starting and ending with 4, while the two
  // ends count once.
  for (int i = 1; i < n; ++i) s += f(t0 + i * h) * (i % 2 ? 4.0 : 2.0);
  return s * h / 3.0;
}
}  // namespace

AcDbEllipse::AcDbEllipse() = default;
// A constructor has no status to return: arguments that set refuses leave the default members in
// place. Call set directly when the outcome matters.
AcDbEllipse::AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                         double radiusRatio, double startAngle, double endAngle) {
  set(center, unitNormal, majorAxis, radiusRatio, startAngle, endAngle);
}
AcDbEllipse::~AcDbEllipse() = default;

// Checks its arguments before write access is asserted or a member changed, so a refusal leaves
// the ellipse as it was.
Acad::ErrorStatus AcDbEllipse::set(const AcGePoint3d& center, const AcGeVector3d& unitNormal,
                                   const AcGeVector3d& majorAxis, double radiusRatio, double startAngle,
                                   double endAngle) {
  if (!vlt::db::finite(center) || majorAxis.length() < kEllipseEps || unitNormal.length() < kEllipseEps ||
      !(radiusRatio > 0.0 && radiusRatio <= 1.0) || !std::isfinite(startAngle) || !std::isfinite(endAngle))
    return Acad::eInvalidInput;
  const AcGeVector3d n = unitNormal.normal();
  // The minor axis comes from a cross product with the normal, so the major axis has to lie in the
  // plane. The limit applies to the cosine between unit vectors and so does not depend on the
  // ellipse's size.
  if (std::fabs(n.dotProduct(majorAxis.normal())) > 1e-9) return Acad::eInvalidInput;
  assertWriteEnabled();
  mCenter = center;
  mNormal = n;
  mMajor = majorAxis;
  mRatio = radiusRatio;
  mStart = vlt::db::normalizedAngle(startAngle);
  // An end one turn past the start is stored as exactly that. Normalising it as well would bring
  // it back to the start angle and lose the distinction in the stored values.
  mEnd = std::fabs(endAngle - startAngle - k2Pi) < 1e-12 ? mStart + k2Pi : vlt::db::normalizedAngle(endAngle);
  return Acad::eOk;
}

AcGePoint3d AcDbEllipse::center() const { assertReadEnabled(); return mCenter; }
Acad::ErrorStatus AcDbEllipse::setCenter(const AcGePoint3d& c) {
  if (!vlt::db::finite(c)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mCenter = c;
  return Acad::eOk;
}
AcGeVector3d AcDbEllipse::normal() const { assertReadEnabled(); return mNormal; }
AcGeVector3d AcDbEllipse::majorAxis() const { assertReadEnabled(); return mMajor; }
// The normal has unit length, so the ratio alone scales the result: major axis (4,0,0), normal +Z
// and ratio 0.5 give (0,2,0). Seen from the normal, parameters therefore run counter-clockwise.
AcGeVector3d AcDbEllipse::minorAxis() const { assertReadEnabled(); return mNormal.crossProduct(mMajor) * mRatio; }
double AcDbEllipse::radiusRatio() const { assertReadEnabled(); return mRatio; }
Acad::ErrorStatus AcDbEllipse::setRadiusRatio(double ratio) {
  // A ratio above 1 would make the minor axis the longer one; the negated test refuses NaN too.
  if (!(ratio > 0.0 && ratio <= 1.0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mRatio = ratio;
  return Acad::eOk;
}
double AcDbEllipse::majorRadius() const { assertReadEnabled(); return mMajor.length(); }
double AcDbEllipse::minorRadius() const { assertReadEnabled(); return mMajor.length() * mRatio; }
double AcDbEllipse::startAngle() const { assertReadEnabled(); return mStart; }
double AcDbEllipse::endAngle() const { assertReadEnabled(); return mEnd; }
// The end is not adjusted. A start that now lies past the stored end is resolved by sweepEnd when
// the range is read.
Acad::ErrorStatus AcDbEllipse::setStartParam(double p) {
  if (!std::isfinite(p)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mStart = vlt::db::normalizedAngle(p);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbEllipse::setEndParam(double p) {
  if (!std::isfinite(p)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mEnd = vlt::db::normalizedAngle(p);
  return Acad::eOk;
}
bool AcDbEllipse::isNull() const { return mMajor.length() < kEllipseEps; }

// Returns the end parameter above mStart and at most one turn beyond it. Start 3pi/2 with a stored
// end of pi/2 gives 5pi/2; equal values give a full turn.
double AcDbEllipse::sweepEnd() const {
  // Files may hold parameters of any size. Far below the start, whole turns
  // are taken at once, and the last few one by one as always. Where a turn
  // no longer changes a number of that size, the sweep is a whole turn.
  double e = mEnd;
  const double below = mStart + 1e-15 - e;
  // Leaves about 32 turns to the loop. With start 0 and an end of -100.5 turns, 68 turns are added
  // at once and the loop adds 33 more, which ends at half a turn.
  if (below > 64 * k2Pi) e += std::floor(below / k2Pi - 32) * k2Pi;
  // The bound on turns ends the loop when adding 2 pi no longer changes e.
  for (int turns = 0; e <= mStart + 1e-15 && turns < 128; ++turns) e += k2Pi;
  // Also catches an end stored more than a turn above the start, which is cut back to one whole
  // turn.
  if (e > mStart + k2Pi || e <= mStart + 1e-15) e = mStart + k2Pi;
  return e;
}

Adesk::Boolean AcDbEllipse::isClosed() const { return std::fabs(sweepEnd() - mStart - k2Pi) < 1e-12; }
Adesk::Boolean AcDbEllipse::isPeriodic() const { return isClosed(); }
Acad::ErrorStatus AcDbEllipse::getStartParam(double& p) const { assertReadEnabled(); p = mStart; return Acad::eOk; }
// Differs from endAngle, which returns the stored value and may lie below the start.
Acad::ErrorStatus AcDbEllipse::getEndParam(double& p) const { assertReadEnabled(); p = sweepEnd(); return Acad::eOk; }

// Accepts any finite t, also outside the arc. getParamAtPoint relies on that, as it evaluates a
// candidate before testing the range.
Acad::ErrorStatus AcDbEllipse::getPointAtParam(double t, AcGePoint3d& point) const {
  assertReadEnabled();
  if (!std::isfinite(t)) return Acad::eInvalidInput;
  point = mCenter + mMajor * std::cos(t) + minorAxis() * std::sin(t);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  const AcGeVector3d v = point - mCenter;
  const AcGeVector3d minor = minorAxis();
  const double a = mMajor.length(), b = minor.length();
  if (a < kEllipseEps || b < kEllipseEps) return Acad::eDegenerateGeometry;
  // Dividing by the squared axis lengths maps the ellipse to a unit circle, so atan2 yields its
  // parameter and not the geometric angle. With radii 4 and 2, the point (0,2) from the centre
  // gives u = 0, w = 1 and t = pi/2.
  const double u = v.dotProduct(mMajor) / (a * a), w = v.dotProduct(minor) / (b * b);
  double t = vlt::db::normalizedAngle(std::atan2(w, u));
  AcGePoint3d on;
  getPointAtParam(t, on);
  // The parameter exists for any point, so the curve is evaluated there and compared. This refuses
  // points inside, outside or off the plane, with a tolerance that grows with the size.
  if (on.distanceTo(point) > 1e-9 * (1.0 + a)) return Acad::eInvalidInput;
  // Moves the parameter into the turn that begins at the start before it is compared with the end.
  if (t < mStart - 1e-12) t += k2Pi;
  if (t > sweepEnd() + 1e-12) return Acad::eInvalidInput;
  param = t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getDistAtParam(double param, double& dist) const {
  assertReadEnabled();
  if (param < mStart - kEllipseEps || param > sweepEnd() + kEllipseEps) return Acad::eInvalidInput;
  // Measured from the start of the arc, not from parameter 0.
  dist = arcLength(mMajor, minorAxis(), mStart, param);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getParamAtDist(double dist, double& param) const {
  assertReadEnabled();
  const double total = arcLength(mMajor, minorAxis(), mStart, sweepEnd());
  if (dist < -kEllipseEps || dist > total + kEllipseEps) return Acad::eInvalidInput;
  double lo = mStart, hi = sweepEnd();
  // Length grows with the parameter, so halving the interval converges. Sixty halvings take a full
  // turn below the resolution of a double; each one costs a complete arcLength integration.
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    if (arcLength(mMajor, minorAxis(), mStart, mid) < dist) lo = mid;
    else hi = mid;
  }
  param = (lo + hi) / 2;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getFirstDeriv(double t, AcGeVector3d& d) const {
  assertReadEnabled();
  // Not normalised: the length is the speed by parameter that arcLength integrates.
  d = mMajor * -std::sin(t) + minorAxis() * std::cos(t);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getSecondDeriv(double t, AcGeVector3d& d) const {
  assertReadEnabled();
  d = mMajor * -std::cos(t) + minorAxis() * -std::sin(t);
  return Acad::eOk;
}

// The area of the sector-closed arc: (a b / 2)(t1 - t0) less the triangle
// to the chord for an open arc, i.e. the area between the arc and its chord.
Acad::ErrorStatus AcDbEllipse::getArea(double& area) const {
  assertReadEnabled();
  const double a = mMajor.length(), b = a * mRatio;
  const double t0 = mStart, t1 = sweepEnd();
  // Radii 2 and 1 with a sweep of pi give pi, half of the full area 2 pi. Past half a turn the
  // sine is negative and the triangle is added instead.
  area = 0.5 * a * b * ((t1 - t0) - std::sin(t1 - t0));
  // Replaces the result with the plain formula when the sweep is a whole turn within tolerance.
  if (isClosed()) area = 3.14159265358979323846 * a * b;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  assertReadEnabled();
  plane.set(mCenter, mNormal);
  planarity = AcDb::kPlanar;
  return Acad::eOk;
}

void AcDbEllipse::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"\n                  center point, X=%10.4f  Y=%10.4f  Z=%10.4f", mCenter.x, mCenter.y, mCenter.z);
  acutPrintf(L"\n                  major axis X=%10.4f  Y=%10.4f  Z=%10.4f", mMajor.x, mMajor.y, mMajor.z);
  acutPrintf(L"\n                  radius ratio %10.4f\n", mRatio);
}

// Grips: the centre and the four axis ends.
Acad::ErrorStatus AcDbEllipse::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  const AcGeVector3d minor = minorAxis();
  // The order is a contract with subMoveGripPointsAt, which takes 0 as the centre, 1 and 3 as the
  // major ends, 2 and 4 as the minor ends.
  points.append(mCenter);
  points.append(mCenter + mMajor);
  points.append(mCenter + minor);
  points.append(mCenter - mMajor);
  points.append(mCenter - minor);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  // Every index is checked first, so a bad one cannot leave a half-finished edit.
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] < 0 || indices[i] > 4) return Acad::eInvalidInput;
  if (indices.length() == 0) return Acad::eOk;
  assertWriteEnabled();
  // The centre, or several grips at once, move the ellipse as a whole without changing its shape.
  if (indices.length() > 1 || indices[0] == 0) {
    mCenter += offset;
    return Acad::eOk;
  }
  const int k = indices[0];
  const double a = mMajor.length();
  if (k == 1 || k == 3) {
    // A major axis end: the major radius follows, the minor radius stays.
    const AcGePoint3d moved = mCenter + (k == 1 ? mMajor : -mMajor) + offset;
    const AcGeVector3d v = moved - mCenter;
    // Just the part of the drag along the axis counts; sideways movement does not turn the
    // ellipse.
    const double na = v.dotProduct(mMajor.normal());
    if (std::fabs(na) < kEllipseEps) return Acad::eInvalidInput;
    // Taken before mMajor changes. Radii 4 and 2 with the major end pulled out to 8 keep b = 2,
    // and the ratio falls from 0.5 to 0.25.
    const double b = a * mRatio;
    mMajor = mMajor.normal() * std::fabs(na);
    mRatio = b / std::fabs(na);
  } else {
    const AcGeVector3d minorDir = mNormal.crossProduct(mMajor).normal();
    const AcGePoint3d moved = mCenter + minorDir * (a * mRatio * (k == 2 ? 1 : -1)) + offset;
    // The major axis stays and the ratio alone takes up the new distance from the centre.
    mRatio = std::fabs((moved - mCenter).dotProduct(minorDir)) / a;
  }
  // Keep the major axis the longer one.
  if (mRatio > 1.0) {
    // Computed while mMajor and mRatio still hold the old values. With radius 4 and ratio 2 the
    // new major axis has length 8 and the ratio becomes 0.5; the parameters drop a quarter turn
    // because they now count from that axis.
    const AcGeVector3d minor = mNormal.crossProduct(mMajor) * mRatio;
    mStart = vlt::db::normalizedAngle(mStart - 3.14159265358979323846 / 2);
    mEnd = vlt::db::normalizedAngle(mEnd - 3.14159265358979323846 / 2);
    mRatio = 1.0 / mRatio;
    mMajor = minor;
  }
  // A grip dropped on the centre line would give ratio 0, which set and the file readers refuse.
  if (mRatio < kEllipseEps) mRatio = kEllipseEps;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                                 const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                                 AcDbIntArray&) const {
  assertReadEnabled();
  AcGePoint3d p;
  switch (mode) {
    case AcDb::kOsModeCen:
      snaps.append(mCenter);
      break;
    case AcDb::kOsModeQuad:
      for (int q = 0; q < 4; ++q) {
        double t = q * 3.14159265358979323846 / 2;
        // Quadrant parameters 0 to 3pi/2 may precede the start of an arc that crosses 0; a turn is
        // added so the comparison with the end is fair.
        if (t < mStart - 1e-12) t += k2Pi;
        if (t <= sweepEnd() + 1e-12 || isClosed()) {
          getPointAtParam(t, p);
          snaps.append(p);
        }
      }
      break;
    case AcDb::kOsModeEnd:
      if (!isClosed()) {
        getPointAtParam(mStart, p);
        snaps.append(p);
        getPointAtParam(sweepEnd(), p);
        snaps.append(p);
      }
      break;
    case AcDb::kOsModeMid:
      if (!isClosed()) {
        double half = 0.0, param = 0.0;
        // The distance at the end is the whole length, so the middle is taken by length. On a flat
        // ellipse the middle parameter would give another point.
        getDistAtParam(sweepEnd(), half);
        getParamAtDist(half / 2, param);
        getPointAtParam(param, p);
        snaps.append(p);
      }
      break;
    case AcDb::kOsModeNear:
      if (getClosestPointTo(pick, p) == Acad::eOk) snaps.append(p);
      break;
    default:
      break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::subTransformBy(const AcGeMatrix3d& xform) {
  // Rotation, mirroring and uniform scaling keep the axes perpendicular and their ratio unchanged;
  // a shear or uneven scale would not.
  if (!xform.isUniScaledOrtho()) return Acad::eNotApplicable;
  assertWriteEnabled();
  // Both axes are fetched before any member changes, since minorAxis is computed from mMajor and
  // mNormal.
  AcGeVector3d major = mMajor, minor = minorAxis();
  major.transformBy(xform);
  minor.transformBy(xform);
  mCenter = xform * mCenter;
  mMajor = major;
  // Taking the normal from the transformed axes turns it over under mirroring, so the unchanged
  // parameters still name the matching points.
  mNormal = major.crossProduct(minor).normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents = AcDbExtents();
  const AcGeVector3d a = mMajor, b = minorAxis();
  const double t0 = mStart, t1 = sweepEnd();
  AcGePoint3d p;
  getPointAtParam(t0, p);
  extents.addPoint(p);
  getPointAtParam(t1, p);
  extents.addPoint(p);
  const double as[3] = {a.x, a.y, a.z}, bs[3] = {b.x, b.y, b.z};
  for (int i = 0; i < 3; ++i) {
    // The curve does not vary in this coordinate, as with Z for an ellipse in the XY plane, and
    // the end points already cover it.
    if (std::hypot(as[i], bs[i]) < kEllipseEps) continue;
    // A coordinate follows a cos t + b sin t, whose extremes lie at atan2(b, a) and half a turn
    // on. They widen the box when they fall within the arc; the end points cover the rest.
    const double base = std::atan2(bs[i], as[i]);
    for (double t : {base, base + 3.14159265358979323846}) {
      double u = vlt::db::normalizedAngle(t);
      if (u < t0) u += k2Pi;
      if (u <= t1) {
        getPointAtParam(u, p);
        extents.addPoint(p);
      }
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The order of writes is the record's layout; dwgInFields has to read the same fields in the
  // same order.
  filer->writePoint3d(mCenter);
  filer->writeVector3d(mNormal);
  filer->writeVector3d(mMajor);
  filer->writeDouble(mRatio);
  filer->writeDouble(mStart);
  filer->writeDouble(mEnd);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEllipse::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d c;
  AcGeVector3d n, m;
  double r = 1.0, s = 0.0, e = 0.0;
  filer->readPoint3d(&c);
  filer->readVector3d(&n);
  filer->readVector3d(&m);
  filer->readDouble(&r);
  filer->readDouble(&s);
  filer->readDouble(&e);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // The negated ratio test also stops NaN, and finiteEllipse covers the other numbers. No member
  // has been assigned yet, so a refused record leaves the ellipse's own fields unchanged.
  if (!(r > 0.0 && r <= 1.0) || m.length() < kEllipseEps || !finiteEllipse(c, m, s, e))
    return vlt::db::refusedDwgRecord(filer);
  mCenter = c;
  mNormal = vlt::db::sanitizedNormal(n);
  mMajor = m;
  mRatio = r;
  // Kept as read, without normalising; sweepEnd is written to cope with parameters of any size.
  mStart = s;
  mEnd = e;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbEllipse");
  filer->writePoint3d(10, mCenter);
  // Group 11 is the end of the major axis relative to the centre, so the centre is not added here
  // and the reader does not subtract it.
  filer->writePoint3d(11, AcGePoint3d::kOrigin + mMajor);
  filer->writeVector3d(210, mNormal);
  filer->writeDouble(40, mRatio);
  filer->writeDouble(41, mStart);
  filer->writeDouble(42, mEnd);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEllipse::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d c, m;
  AcGeVector3d n = AcGeVector3d::kZAxis;
  // Values for groups the file leaves out: ratio 1 and a full turn. The major axis has no such
  // default, so without group 11 its length is 0 and the record is refused.
  double r = 1.0, s = 0.0, e = k2Pi;
  es = vlt::db::readDxfSubclass(filer, L"AcDbEllipse", [&](const resbuf& rb) {
    switch (rb.restype) {
      case 10: c = vlt::db::dxfPoint(rb); break;
      case 11: m = vlt::db::dxfPoint(rb); break;
      case 210: n = vlt::db::sanitizedNormal(vlt::db::dxfVector(rb)); break;
      case 40: r = rb.resval.rreal; break;
      case 41: s = rb.resval.rreal; break;
      case 42: e = rb.resval.rreal; break;
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  const AcGeVector3d major = m - AcGePoint3d::kOrigin;
  if (!(r > 0.0 && r <= 1.0) || major.length() < kEllipseEps)
    return filer->setError(Acad::eDxfReadFailed, L"bad ellipse");
  if (!finiteEllipse(c, major, s, e))
    return vlt::db::refusedDxfRecord(filer, L"an ELLIPSE has a centre, axis or parameter out of range");
  mCenter = c;
  mNormal = n;
  mMajor = major;
  mRatio = r;
  mStart = s;
  mEnd = e;
  return Acad::eOk;
}

// ---- rays and construction lines ----

AcDbRay::AcDbRay() = default;
AcDbRay::~AcDbRay() = default;
AcGePoint3d AcDbRay::basePoint() const { assertReadEnabled(); return mBase; }
void AcDbRay::setBasePoint(const AcGePoint3d& p) {
  // Ignored without notice, as there is no status to return; the old base point stays.
  if (!vlt::db::finite(p)) return;
  assertWriteEnabled();
  mBase = p;
}
AcGeVector3d AcDbRay::unitDir() const { assertReadEnabled(); return mDir; }
void AcDbRay::setUnitDir(const AcGeVector3d& v) {
  // Too short a vector has no usable direction, so the current one is kept.
  if (v.length() < kEllipseEps) return;
  assertWriteEnabled();
  mDir = v.normal();
}
AcGePoint3d AcDbRay::secondPoint() const { assertReadEnabled(); return mBase + mDir; }
// A point that coincides with the base therefore changes nothing.
void AcDbRay::setSecondPoint(const AcGePoint3d& p) { setUnitDir(p - mBase); }

Acad::ErrorStatus AcDbRay::getStartParam(double& p) const { p = 0.0; return Acad::eOk; }
// Stands for "no end". It cannot be evaluated, since getPointAtParam refuses values that are not
// finite.
Acad::ErrorStatus AcDbRay::getEndParam(double& p) const { p = std::numeric_limits<double>::infinity(); return Acad::eOk; }
Acad::ErrorStatus AcDbXline::getStartParam(double& p) const {
  p = -std::numeric_limits<double>::infinity();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::getPointAtParam(double t, AcGePoint3d& point) const {
  assertReadEnabled();
  // Parameters behind the base point belong to a construction line and not to a ray, apart from a
  // small slack.
  if (!std::isfinite(t) || (!unboundedBothWays() && t < -kEllipseEps)) return Acad::eInvalidInput;
  point = mBase + mDir * t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  const double t = (point - mBase).dotProduct(mDir);
  // Projects the point onto the line and measures how far off it lay. The tolerance widens with
  // the distance from the base, where rounding errors grow too.
  if ((mBase + mDir * t).distanceTo(point) > 1e-9 * (1.0 + std::fabs(t))) return Acad::eInvalidInput;
  if (!unboundedBothWays() && t < -kEllipseEps) return Acad::eInvalidInput;
  param = t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::getDistAtParam(double param, double& dist) const {
  AcGePoint3d p;
  const Acad::ErrorStatus es = getPointAtParam(param, p);
  // Distance is counted from the base point, so on a construction line parameters 3 and -3 both
  // give 3. The evaluation above serves just as the range check.
  if (es == Acad::eOk) dist = std::fabs(param);
  return es;
}

Acad::ErrorStatus AcDbRay::getParamAtDist(double dist, double& param) const {
  AcGePoint3d p;
  const Acad::ErrorStatus es = getPointAtParam(dist, p);
  if (es == Acad::eOk) param = dist;
  return es;
}

Acad::ErrorStatus AcDbRay::getFirstDeriv(double, AcGeVector3d& d) const { d = mDir; return Acad::eOk; }
Acad::ErrorStatus AcDbRay::getSecondDeriv(double, AcGeVector3d& d) const { d = AcGeVector3d(); return Acad::eOk; }

Acad::ErrorStatus AcDbRay::getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol&) const {
  // The caller owns the new object, as subGetOsnapPoints shows by wrapping it.
  curve = new AcGeRay3d(mBase, mDir);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbXline::getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol&) const {
  curve = new AcGeLine3d(mBase, mDir);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  // Any plane through the line would do; kLinear tells the caller that this normal is an arbitrary
  // choice.
  plane.set(mBase, mDir.perpVector());
  planarity = AcDb::kLinear;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(mBase);
  filer->writeVector3d(mDir);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRay::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d b;
  AcGeVector3d d;
  filer->readPoint3d(&b);
  filer->readVector3d(&d);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (!vlt::db::finite(b) || !vlt::db::finite(d)) return vlt::db::refusedDwgRecord(filer);
  mBase = b;
  // A missing direction falls back to the X axis instead of failing the record.
  mDir = d.length() < kEllipseEps ? AcGeVector3d::kXAxis : d;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  // The name comes from a method, so that this code can write and read records of both classes.
  filer->writeString(AcDb::kDxfSubclass, subclassName());
  filer->writePoint3d(10, mBase);
  filer->writeVector3d(11, mDir);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRay::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d b;
  AcGeVector3d d = AcGeVector3d::kXAxis;
  es = vlt::db::readDxfSubclass(filer, subclassName(), [&](const resbuf& rb) {
    if (rb.restype == 10) b = vlt::db::dxfPoint(rb);
    if (rb.restype == 11) d = vlt::db::dxfVector(rb);
  });
  if (es != Acad::eOk) return es;
  if (!vlt::db::finite(b) || !vlt::db::finite(d))
    return vlt::db::refusedDxfRecord(filer, L"a RAY or XLINE has a point or direction out of range");
  mBase = b;
  mDir = d.length() < kEllipseEps ? AcGeVector3d::kXAxis : d;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  points.append(mBase);
  points.append(mBase + mDir);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] < 0 || indices[i] > 1) return Acad::eInvalidInput;
  assertWriteEnabled();
  for (int i = 0; i < indices.length(); ++i) {
    if (indices[i] == 0) {
      mBase += offset;
    } else {
      // Pulls the second grip, one direction length from the base: (1,0,0) dragged by (0,1,0)
      // becomes about (0.707,0.707,0). A drag that lands on the base leaves the direction alone.
      const AcGeVector3d d = mDir + offset;
      if (d.length() > kEllipseEps) mDir = d.normal();
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                             const AcGePoint3d& last, const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                             AcDbIntArray&) const {
  AcGeCurve3d* ge = nullptr;
  // Gives a half-line or a full line depending on the class, so the near and perpendicular snaps
  // respect the ray's end.
  getAcGeCurve(ge);
  std::unique_ptr<AcGeCurve3d> owned(ge);
  if (mode == AcDb::kOsModeEnd && !unboundedBothWays()) snaps.append(mBase);
  if (mode == AcDb::kOsModeNear) snaps.append(ge->closestPointTo(pick));
  if (mode == AcDb::kOsModePerp) {
    const AcGePoint3d foot = AcGeLine3d(mBase, mDir).closestPointTo(last);
    // The foot is found on the unbounded line; on a ray it can fall behind the base point, and
    // then there is no perpendicular snap.
    if (ge->isOn(foot)) snaps.append(foot);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  AcGeVector3d d = mDir;
  d.transformBy(xform);
  // A transform that flattens the direction to nothing is refused before the base point moves.
  if (d.length() < kEllipseEps) return Acad::eNotApplicable;
  mBase = xform * mBase;
  mDir = d.normal();
  return Acad::eOk;
}

// No finite box holds an endless line, so callers must be ready for this status.
Acad::ErrorStatus AcDbRay::subGetGeomExtents(AcDbExtents&) const { return Acad::eInvalidExtents; }

AcDbXline::AcDbXline() = default;
AcDbXline::~AcDbXline() = default;

// Drawing.

namespace {

// The points along a curve from one parameter to another.
std::vector<AcGePoint3d> sample(const AcDbCurve& curve, double from, double to, int segments) {
  std::vector<AcGePoint3d> points;
  points.reserve(static_cast<size_t>(segments) + 1);
  // Runs to segments inclusive, so both ends of the range are sampled: 4 segments give 5 points.
  // Parameters that fail to evaluate are left out.
  for (int i = 0; i <= segments; ++i) {
    AcGePoint3d p;
    if (curve.getPointAtParam(from + (to - from) * i / segments, p) == Acad::eOk) points.push_back(p);
  }
  return points;
}

void drawChain(AcGiWorldDraw* wd, const std::vector<AcGePoint3d>& points, double thickness,
               const AcGeVector3d& normal) {
  if (points.size() < 2) return;
  wd->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.data());
  if (thickness == 0.0) return;
  const AcGeVector3d up = vlt::db::extrusion(thickness, normal);
  std::vector<AcGePoint3d> top;
  top.reserve(points.size());
  for (const AcGePoint3d& p : points) top.push_back(p + up);
  wd->geometry().polyline(static_cast<Adesk::UInt32>(top.size()), top.data());
}

}  // namespace

// Ellipses are drawn as a chain through points of their parameter range,
// as fine as the display's deviation asks.
Adesk::Boolean AcDbEllipse::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  double from = 0.0;
  double to = 0.0;
  if (getStartParam(from) != Acad::eOk || getEndParam(to) != Acad::eOk) return Adesk::kTrue;
  if (to <= from) to += AcGe::k2Pi;
  // The count follows the major radius and the sweep, so a short arc gets its segments from its
  // own range.
  const int segments = vlt::db::segmentsFor(wd, mCenter, mMajor.length(), to - from);
  drawChain(wd, sample(*this, from, to, segments), 0.0, mNormal);
  return Adesk::kTrue;
}

Adesk::Boolean AcDbRay::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  const AcGePoint3d through = mBase + mDir;
  // The second point gives the direction, not an end: the display extends the line beyond it.
  if (unboundedBothWays()) wd->geometry().xline(mBase, through);
  else wd->geometry().ray(mBase, through);
  return Adesk::kTrue;
}

void AcDbRay::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"\n                  base point, X=%10.4f  Y=%10.4f  Z=%10.4f", mBase.x, mBase.y, mBase.z);
  acutPrintf(L"\n                  unit direction, X=%10.4f  Y=%10.4f  Z=%10.4f", mDir.x, mDir.y, mDir.z);
  acutPrintf(L"\n");
}
