// Circles and arcs: parameter = angle in the entity's coordinate system.
#include "acad/commandline.h"
#include "database/dbinternal.h"
#include "db/dbents.h"
#include "entities/dbentfiling.h"
#include "entities/ecsframe.h"
#include "entities/entitydraw.h"
#include "ge/arc3d.h"
#include "ge/line3d.h"
#include "gi/gi.h"
#include "objects/classregistration.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <vector>

ACRX_DXF_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, L"CIRCLE", L"")
ACRX_DXF_DEFINE_MEMBERS(AcDbArc, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, L"ARC", L"")

namespace {
// Passes both classes' rxInit on when this file's static objects are constructed.
const vlt::db::ClassRegistration registeredCircle{AcDbCircle::rxInit, AcDbArc::rxInit};
}  // namespace

using vlt::db::normalizedAngle;

namespace vlt::db {

// The x axis that DXF's arbitrary axis rule gives a normal. Angles of circles, arcs and block
// references are counted from it, so changing it would turn existing entities.
AcGeVector3d ecsXAxis(const AcGeVector3d& normal) {
  // The plan's normal, +0 +0 1 to the bit: the rule below gives the
  // world's x axis (a unit vector already, which no tolerance changes).
  if (std::bit_cast<std::uint64_t>(normal.x) == 0 && std::bit_cast<std::uint64_t>(normal.y) == 0 && normal.z == 1.0)
    return AcGeVector3d::kXAxis;
  const AcGeVector3d n = sanitizedNormal(normal);
  // A normal within 1/64 of the z axis in both x and y is crossed with the world's y, because its
  // product with z would be nearly zero. So (0,0,-1) gives (-1,0,0), while (1,0,0) is crossed with
  // z and gives (0,1,0).
  const double limit = 1.0 / 64.0;
  const AcGeVector3d ax = (std::fabs(n.x) < limit && std::fabs(n.y) < limit) ? AcGeVector3d::kYAxis.crossProduct(n)
                                                                             : AcGeVector3d::kZAxis.crossProduct(n);
  return ax.normal();
}

// mX is built from mN, and mY from both, so the class must declare the members in that order; C++
// initializes by declaration, not by this list.
EcsFrame::EcsFrame(const AcGeVector3d& normal)
    : mPlan(normal.x == 0.0 && normal.y == 0.0 && normal.z == 1.0),
      mN(sanitizedNormal(normal)),
      mX(ecsXAxis(mN)),
      mY(mN.crossProduct(mX)) {}

// The axes are perpendicular unit vectors, so dot products invert toWorld. For the normal (0,0,-1)
// the axes are (-1,0,0) and (0,1,0), and the world point (5,2,0) becomes (-5,2,0).
AcGePoint3d EcsFrame::toEcs(const AcGePoint3d& p) const {
  const AcGeVector3d v = p - AcGePoint3d::kOrigin;
  return {v.dotProduct(mX), v.dotProduct(mY), v.dotProduct(mN)};
}

// The shortcut asks for finite coordinates because in the full sum infinity times 0 is NaN and
// spreads to the other coordinates; the two ways would then differ.
AcGePoint3d EcsFrame::toWorld(const AcGePoint3d& p) const {
  // The plan's axes are the world's: the sums below come to the point's
  // own coordinates (a zero of either sign becoming +0).
  if (mPlan && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) return {p.x + 0.0, p.y + 0.0, p.z + 0.0};
  return AcGePoint3d::kOrigin + mX * p.x + mY * p.y + mN * p.z;
}

AcGePoint3d worldToEcs(const AcGeVector3d& normal, const AcGePoint3d& p) { return EcsFrame(normal).toEcs(p); }

// The same result as EcsFrame::toWorld, without building the frame for the common case.
AcGePoint3d ecsToWorld(const AcGeVector3d& normal, const AcGePoint3d& p) {
  // The plan needs no axes worked out.
  if (normal.x == 0.0 && normal.y == 0.0 && normal.z == 1.0 && std::isfinite(p.x) && std::isfinite(p.y) &&
      std::isfinite(p.z))
    return {p.x + 0.0, p.y + 0.0, p.z + 0.0};
  return EcsFrame(normal).toWorld(p);
}

}  // namespace vlt::db

namespace {

// Serves both as a length (radii, vectors) and as an angle in radians (parameters, cuts).
constexpr double kEps = 1e-10;

// A circle of the entity's plane: points and derivatives at an angle.
struct Round {
  AcGePoint3d c;
  // The normal is used as passed, and y is its product with x, so callers must give a unit normal
  // or points leave the circle.
  AcGeVector3d n, x, y;
  double r;
  Round(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
      : c(center), n(normal), x(vlt::db::ecsXAxis(normal)), y(normal.crossProduct(vlt::db::ecsXAxis(normal))),
        r(radius) {}
  // Angle 0 lies at c + x * r and a quarter turn at c + y * r. Angles beyond one turn wrap by
  // themselves.
  AcGePoint3d at(double a) const { return c + x * (r * std::cos(a)) + y * (r * std::sin(a)); }
  // Derivatives are taken by angle, not by length, so both have the length r.
  AcGeVector3d d1(double a) const { return x * (-r * std::sin(a)) + y * (r * std::cos(a)); }
  AcGeVector3d d2(double a) const { return x * (-r * std::cos(a)) + y * (-r * std::sin(a)); }
  // The angle of a point's projection onto the plane; false at the centre.
  bool angleOf(const AcGePoint3d& p, double& a) const {
    const AcGeVector3d v = p - c;
    const double u = v.dotProduct(x), w = v.dotProduct(y);
    // On the axis through the centre no angle exists. The argument then keeps its old value, which
    // callers that ignore the result depend on.
    if (std::hypot(u, w) < kEps) return false;
    a = normalizedAngle(std::atan2(w, u));
    return true;
  }
  bool isOn(const AcGePoint3d& p) const {
    const AcGeVector3d v = p - c;
    // The tolerance grows with the radius, as rounding does: 1e-9 at a tiny radius, 1e-6 at a
    // radius of 999. Both the height above the plane and the distance from the rim must be within
    // it.
    const double tol = 1e-9 * (1.0 + r);
    return std::fabs(v.dotProduct(n)) <= tol && std::fabs(std::hypot(v.dotProduct(x), v.dotProduct(y)) - r) <= tol;
  }
  // The reference vector is x, so the angles mean the same in the geometry class as in at().
  AcGeCircArc3d arc(double s, double e) const { return AcGeCircArc3d(c, n, x, r, s, e); }
  // The box of the arc from s to e (e >= s): its ends and the extremes of
  // each coordinate inside the sweep.
  void extents(double s, double e, AcDbExtents& ext) const {
    ext.addPoint(at(s));
    ext.addPoint(at(e));
    const double xs[3] = {x.x, x.y, x.z}, ys[3] = {y.x, y.y, y.z};
    for (int i = 0; i < 3; ++i) {
      // When both axes have no part in this coordinate, it is constant over the circle and has no
      // extreme.
      if (std::hypot(xs[i], ys[i]) < kEps) continue;
      // The coordinate is xs cos t + ys sin t, largest at atan2(ys, xs) and smallest half a turn
      // on.
      const double t0 = std::atan2(ys[i], xs[i]);
      for (double t : {t0, t0 + AcGe::kPi}) {
        double a = normalizedAngle(t);
        // An arc may run past a full turn's angle. From 300 to 420 degrees, the extreme at 0
        // becomes 360 and falls inside, so the rightmost point is counted. One turn is enough as s
        // is a normalized angle.
        if (a < s) a += AcGe::k2Pi;
        if (a <= e) ext.addPoint(at(a));
      }
    }
  }
};

// NaN fails the first test, infinity too.
bool finitePositive(double r) { return std::isfinite(r) && r > 0.0; }

// The common transformation: centre, normal and radius (uniform scaling
// only); the angles follow the ECS axes.
Acad::ErrorStatus transformRound(const AcGeMatrix3d& m, AcGePoint3d& c, AcGeVector3d& n, double& r, double& thickness,
                                 double* start, double* end) {
  // Every refusal comes before the first assignment, so on eNotApplicable the caller's values are
  // unchanged. Other matrices would turn the circle into an ellipse.
  if (!m.isUniScaledOrtho()) return Acad::eNotApplicable;
  const Round before(c, n, r);
  // The end points are taken on the old circle, since c, n and r are overwritten below and the
  // angles are found again from these points.
  const AcGePoint3d ps = start ? before.at(*start) : AcGePoint3d(), pe = end ? before.at(*end) : AcGePoint3d();
  AcGeVector3d nn = n;
  nn.transformBy(m);
  const double scale = nn.length();
  if (scale < kEps) return Acad::eNotApplicable;
  AcGeVector3d xn = before.x, yn = before.y;
  xn.transformBy(m);
  yn.transformBy(m);
  // A mirroring flips the sense of travel: the normal follows x cross y.
  AcGeVector3d normal = xn.crossProduct(yn).normal();
  c = m * c;
  r *= scale;
  // When the new normal opposes the transformed old one, the thickness changes sign, so the
  // extrusion still goes to the transformed side.
  thickness *= nn.dotProduct(normal) < 0 ? -scale : scale;
  n = normal;
  // Built from the updated values, because the new normal brings its own zero direction for the
  // angles.
  const Round after(c, n, r);
  if (start != nullptr && end != nullptr) {
    after.angleOf(m * ps, *start);
    after.angleOf(m * pe, *end);
  }
  return Acad::eOk;
}

void listRound(const AcGePoint3d& c, double r, const AcGeVector3d& n) {
  acutPrintf(L"\n                  center point, X=%10.4f  Y=%10.4f  Z=%10.4f", c.x, c.y, c.z);
  acutPrintf(L"\n                  radius %10.4f", r);
  // The normal is listed when it is not the z axis.
  if (n != AcGeVector3d::kZAxis) acutPrintf(L"\n                  normal X=%10.4f  Y=%10.4f  Z=%10.4f", n.x, n.y, n.z);
}

// The circle subclass that starts a circle's and an arc's DXF record; the
// centre is filed in the entity's coordinate system.
void dxfOutRound(AcDbDxfFiler* filer, const AcGePoint3d& c, double r, double thickness, const AcGeVector3d& n) {
  filer->writeString(AcDb::kDxfSubclass, L"AcDbCircle");
  // Thickness and normal are omitted at their defaults; dxfInRound sets the same defaults first.
  // The caller checks the filer's status.
  if (thickness != 0.0) filer->writeDouble(AcDb::kDxfThickness, thickness);
  filer->writePoint3d(AcDb::kDxfXCoord, vlt::db::worldToEcs(n, c));
  filer->writeDouble(AcDb::kDxfReal, r);
  if (n != AcGeVector3d::kZAxis) filer->writeVector3d(AcDb::kDxfNormalX, n);
}

// Whether a centre, radius and thickness read from a file are numbers.
bool finiteRound(const AcGePoint3d& c, double r, double thickness) {
  return vlt::db::finite(c) && vlt::db::finite(r) && vlt::db::finite(thickness);
}

Acad::ErrorStatus dxfInRound(AcDbDxfFiler* filer, AcGePoint3d& c, double& r, double& thickness, AcGeVector3d& n) {
  AcGePoint3d ocs;
  // Defaults for groups the writer leaves out, so that a reused entity does not keep old values.
  r = 0.0;
  thickness = 0.0;
  n = AcGeVector3d::kZAxis;
  const Acad::ErrorStatus es = vlt::db::readDxfSubclass(filer, L"AcDbCircle", [&](const resbuf& rb) {
    switch (rb.restype) {
      case 10: ocs = vlt::db::dxfPoint(rb); break;
      case 40: r = rb.resval.rreal; break;
      case 39: thickness = rb.resval.rreal; break;
      case 210: n = vlt::db::sanitizedNormal(vlt::db::dxfVector(rb)); break;
      default: break;
    }
  });
  // The conversion waits until the subclass has been read: the normal (210) comes after the centre
  // (10), and the centre cannot be placed without it.
  c = vlt::db::ecsToWorld(n, ocs);
  if (es != Acad::eOk) return es;
  if (!finiteRound(c, r, thickness))
    return vlt::db::refusedDxfRecord(filer, L"a circle or arc has a centre, radius or thickness out of range");
  return Acad::eOk;
}

}  // namespace

// ---- circle ----

AcDbCircle::AcDbCircle() = default;
// The normal is cleaned on the way in, while the radius is stored as given, without the test of
// setRadius.
AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : mCenter(center), mRadius(radius), mNormal(vlt::db::sanitizedNormal(normal)) {}
AcDbCircle::~AcDbCircle() = default;

AcGePoint3d AcDbCircle::center() const { assertReadEnabled(); return mCenter; }
double AcDbCircle::radius() const { assertReadEnabled(); return mRadius; }
AcGeVector3d AcDbCircle::normal() const { assertReadEnabled(); return mNormal; }
double AcDbCircle::thickness() const { assertReadEnabled(); return mThickness; }
double AcDbCircle::circumference() const { assertReadEnabled(); return AcGe::k2Pi * mRadius; }

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& c) {
  if (!vlt::db::finite(c)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mCenter = c;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCircle::setRadius(double r) {
  // Refused before assertWriteEnabled, so a bad value does not mark the circle as changed; the
  // other setters keep the same order.
  if (!finitePositive(r)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mRadius = r;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& n) {
  if (n.length() < kEps) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Stored at unit length, as Round requires.
  mNormal = n.normal();
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCircle::setThickness(double t) {
  if (!vlt::db::finite(t)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mThickness = t;
  return Acad::eOk;
}

Adesk::Boolean AcDbCircle::isClosed() const { return Adesk::kTrue; }
Adesk::Boolean AcDbCircle::isPeriodic() const { return Adesk::kTrue; }
// The parameter is the angle and runs from 0 to 2 pi, whatever the circle's size.
Acad::ErrorStatus AcDbCircle::getStartParam(double& p) const { assertReadEnabled(); p = 0.0; return Acad::eOk; }
Acad::ErrorStatus AcDbCircle::getEndParam(double& p) const { assertReadEnabled(); p = AcGe::k2Pi; return Acad::eOk; }

Acad::ErrorStatus AcDbCircle::getPointAtParam(double param, AcGePoint3d& point) const {
  assertReadEnabled();
  // Every finite parameter is accepted, as the circle is periodic: 450 degrees gives the point at
  // 90. The distance methods hold to one turn.
  if (!std::isfinite(param)) return Acad::eInvalidInput;
  point = Round(mCenter, mNormal, mRadius).at(param);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  const Round c(mCenter, mNormal, mRadius);
  // The point must lie on the circle within the tolerance; it is not projected. On failure param
  // keeps its value.
  if (!c.isOn(point) || !c.angleOf(point, param)) return Acad::eInvalidInput;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getDistAtParam(double param, double& dist) const {
  assertReadEnabled();
  if (param < -kEps || param > AcGe::k2Pi + kEps) return Acad::eInvalidInput;
  // Arc length from parameter 0: at radius 2, half a turn is about 6.2832.
  dist = param * mRadius;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getParamAtDist(double dist, double& param) const {
  assertReadEnabled();
  // The radius is tested here because the next line divides by it.
  if (dist < -kEps || dist > AcGe::k2Pi * mRadius + kEps || mRadius <= 0.0) return Acad::eInvalidInput;
  param = dist / mRadius;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getFirstDeriv(double param, AcGeVector3d& d) const {
  assertReadEnabled();
  // The parameter is not limited to one turn. The vector's length is the radius.
  d = Round(mCenter, mNormal, mRadius).d1(param);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getSecondDeriv(double param, AcGeVector3d& d) const {
  assertReadEnabled();
  d = Round(mCenter, mNormal, mRadius).d2(param);
  return Acad::eOk;
}

// Positive distances grow the circle.
Acad::ErrorStatus AcDbCircle::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& curves) const {
  assertReadEnabled();
  // From radius 5, a distance of -3 gives 2, and -5 is refused because nothing would remain.
  const double r = mRadius + offsetDist;
  if (r <= kEps) return Acad::eInvalidInput;
  auto* c = new AcDbCircle(mCenter, mNormal, r);
  c->setPropertiesFrom(this);
  c->mThickness = mThickness;
  // The new circle is in no database, and after this the array holds the one pointer to it, so the
  // caller takes it over.
  curves.append(c);
  return Acad::eOk;
}

// A circle splits at two or more angles into arcs between them.
Acad::ErrorStatus AcDbCircle::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const {
  assertReadEnabled();
  std::vector<double> cuts;
  // Brought into one turn, sorted and freed of near duplicates, so the cuts may come in any order.
  // Angles 270, 0 and 90 give arcs 0 to 90, 90 to 270 and 270 to 0.
  for (int i = 0; i < params.length(); ++i) cuts.push_back(normalizedAngle(params[i]));
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return std::fabs(a - b) < kEps; }),
             cuts.end());
  if (cuts.empty()) return Acad::eInvalidInput;
  if (cuts.size() == 1) {
    // A single cut gives one arc running all the way round. The constructor normalizes both angles
    // to the same value, which AcDbArc::totalAngle reads as a full turn.
    auto* arc = new AcDbArc(mCenter, mNormal, mRadius, cuts[0], cuts[0] + AcGe::k2Pi);
    arc->setPropertiesFrom(this);
    curves.append(arc);
    return Acad::eOk;
  }
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    // The last arc closes the ring by ending at the first cut; its end angle is then smaller than
    // its start.
    const double s = cuts[i], e = i + 1 < cuts.size() ? cuts[i + 1] : cuts[0];
    auto* arc = new AcDbArc(mCenter, mNormal, mRadius, s, e);
    arc->setPropertiesFrom(this);
    curves.append(arc);
  }
  return Acad::eOk;
}

// A circle has no ends to extend.
Acad::ErrorStatus AcDbCircle::extend(double) { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCircle::extend(Adesk::Boolean, const AcGePoint3d&) { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbCircle::getArea(double& area) const {
  assertReadEnabled();
  area = AcGe::kPi * mRadius * mRadius;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::reverseCurve() {
  assertWriteEnabled();
  // Opposite normal, opposite sense of travel. The zero direction comes from the normal, so in the
  // plan parameter 0 moves from the +x side to the -x side, and parameters taken earlier name
  // other points.
  mNormal = -mNormal;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol&) const {
  assertReadEnabled();
  // Allocated for the caller, who has to delete it.
  curve = new AcGeCircArc3d(Round(mCenter, mNormal, mRadius).arc(0.0, AcGe::k2Pi));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setFromAcGeCurve(const AcGeCurve3d& curve, AcGeVector3d*, const AcGeTol&) {
  // The type is checked before the static_cast, which does no check of its own.
  if (curve.type() != AcGe::kCircArc3d) return Acad::eNotThatKindOfClass;
  const auto& arc = static_cast<const AcGeCircArc3d&>(curve);
  // An arc of less than a full turn is refused instead of being closed silently.
  if (std::fabs(arc.endAng() - arc.startAng() - AcGe::k2Pi) > 1e-9) return Acad::eInvalidInput;
  assertWriteEnabled();
  mCenter = arc.center();
  mNormal = arc.normal().normal();
  mRadius = arc.radius();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  assertReadEnabled();
  plane.set(mCenter, mNormal);
  planarity = AcDb::kPlanar;
  return Acad::eOk;
}

void AcDbCircle::subList() const {
  AcDbEntity::subList();
  listRound(mCenter, mRadius, mNormal);
  acutPrintf(L"\n                  circumference %10.4f", AcGe::k2Pi * mRadius);
  acutPrintf(L"\n                  area %10.4f\n", AcGe::kPi * mRadius * mRadius);
}

// Grips: the centre (moves the circle) and the four quadrants (radius).
Acad::ErrorStatus AcDbCircle::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  const Round c(mCenter, mNormal, mRadius);
  // The order fixes the indices: 0 is the centre, 1 to 4 the points at 0, 90, 180 and 270 degrees.
  // subMoveGripPointsAt counts on it.
  points.append(mCenter);
  for (int q = 0; q < 4; ++q) points.append(c.at(q * AcGe::kHalfPi));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  const Round c(mCenter, mNormal, mRadius);
  for (int i = 0; i < indices.length(); ++i) {
    const int k = indices[i];
    // With the centre among the grips the whole circle moves, and the quadrants go with it, so the
    // radius must not change as well.
    if (k == 0) {
      mCenter += offset;
      return Acad::eOk;
    }
    if (k < 0 || k > 4) return Acad::eInvalidInput;
  }
  if (indices.length() > 0) {
    // The first quadrant grip sets the radius, the others are ignored. With radius 5 around the
    // origin, grip 1 at (5,0) moved by (0,12) lands at (5,12), giving a radius of 13.
    const AcGePoint3d moved = c.at((indices[0] - 1) * AcGe::kHalfPi) + offset;
    const AcGeVector3d v = moved - mCenter;
    // The part along the normal is taken out, so pulling a grip out of the plane does not enlarge
    // the circle.
    const double r = (v - mNormal * v.dotProduct(mNormal)).length();
    // A grip dropped on the centre keeps the old radius.
    if (r > kEps) mRadius = r;
  }
  return Acad::eOk;
}

// Offers no stretch points, so the move below has nothing to do.
Acad::ErrorStatus AcDbCircle::subGetStretchPoints(AcGePoint3dArray&) const { return Acad::eOk; }
Acad::ErrorStatus AcDbCircle::subMoveStretchPointsAt(const AcDbIntArray&, const AcGeVector3d&) { return Acad::eOk; }

Acad::ErrorStatus AcDbCircle::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                                const AcGePoint3d& last, const AcGeMatrix3d&,
                                                AcGePoint3dArray& snaps, AcDbIntArray&) const {
  assertReadEnabled();
  const Round c(mCenter, mNormal, mRadius);
  double a = 0.0;
  switch (mode) {
    case AcDb::kOsModeCen:
      snaps.append(mCenter);
      break;
    case AcDb::kOsModeQuad:
      for (int q = 0; q < 4; ++q) snaps.append(c.at(q * AcGe::kHalfPi));
      break;
    case AcDb::kOsModeNear:
      // The pick is projected to the plane and pushed out to the rim. A pick on the centre's axis
      // gives no snap.
      if (c.angleOf(pick, a)) snaps.append(c.at(a));
      break;
    case AcDb::kOsModePerp:
      // The line from the last point through the centre meets the circle at a right angle twice:
      // on the point's side and half a turn on.
      if (c.angleOf(last, a)) {
        snaps.append(c.at(a));
        snaps.append(c.at(a + AcGe::kPi));
      }
      break;
    default:
      break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // No angles are passed, as a circle has no ends to follow.
  return transformRound(xform, mCenter, mNormal, mRadius, mThickness, nullptr, nullptr);
}

Acad::ErrorStatus AcDbCircle::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents = AcDbExtents();
  Round(mCenter, mNormal, mRadius).extents(0.0, AcGe::k2Pi, extents);
  // With thickness the box also takes in the circle at the far end of the extrusion.
  if (mThickness != 0.0) extents.expandBy(mNormal * mThickness);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // Centre, radius, thickness, normal: dwgInFields reads them in this order.
  filer->writePoint3d(mCenter);
  filer->writeDouble(mRadius);
  filer->writeDouble(mThickness);
  filer->writeVector3d(mNormal);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Read into locals and stored once the status and the values have passed, so a failed record
  // leaves the circle's own fields as they were.
  AcGePoint3d c;
  double r = 0.0, t = 0.0;
  AcGeVector3d n;
  filer->readPoint3d(&c);
  filer->readDouble(&r);
  filer->readDouble(&t);
  filer->readVector3d(&n);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (!finiteRound(c, r, t)) return vlt::db::refusedDwgRecord(filer);
  mCenter = c;
  mRadius = r;
  mThickness = t;
  mNormal = vlt::db::sanitizedNormal(n);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  // The same subclass begins an arc's record.
  dxfOutRound(filer, mCenter, mRadius, mThickness, mNormal);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // An arc's record continues with its own subclass.
  return dxfInRound(filer, mCenter, mRadius, mThickness, mNormal);
}

// ---- arc ----

AcDbArc::AcDbArc() = default;
// Both angles are normalized, so the end may be smaller than the start; totalAngle resolves that.
AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : mCenter(center), mRadius(radius), mStart(normalizedAngle(startAngle)), mEnd(normalizedAngle(endAngle)) {}
AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : mCenter(center), mRadius(radius), mStart(normalizedAngle(startAngle)), mEnd(normalizedAngle(endAngle)),
      mNormal(vlt::db::sanitizedNormal(normal)) {}
AcDbArc::~AcDbArc() = default;

AcGePoint3d AcDbArc::center() const { assertReadEnabled(); return mCenter; }
double AcDbArc::radius() const { assertReadEnabled(); return mRadius; }
double AcDbArc::startAngle() const { assertReadEnabled(); return mStart; }
double AcDbArc::endAngle() const { assertReadEnabled(); return mEnd; }
AcGeVector3d AcDbArc::normal() const { assertReadEnabled(); return mNormal; }
double AcDbArc::thickness() const { assertReadEnabled(); return mThickness; }

double AcDbArc::totalAngle() const {
  assertReadEnabled();
  double sweep = mEnd - mStart;
  // An arc from 350 to 10 degrees gives -340 + 360 = 20. Equal angles give a full turn, never an
  // empty arc. The other methods take the sweep from here instead of subtracting the angles
  // themselves.
  if (sweep <= 0.0) sweep += AcGe::k2Pi;
  return sweep;
}

Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& c) {
  if (!vlt::db::finite(c)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mCenter = c;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbArc::setRadius(double r) {
  if (!finitePositive(r)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mRadius = r;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbArc::setStartAngle(double a) {
  if (!std::isfinite(a)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mStart = normalizedAngle(a);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbArc::setEndAngle(double a) {
  if (!std::isfinite(a)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mEnd = normalizedAngle(a);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbArc::setNormal(const AcGeVector3d& n) {
  if (n.length() < kEps) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = n.normal();
  return Acad::eOk;
}
Acad::ErrorStatus AcDbArc::setThickness(double t) {
  if (!vlt::db::finite(t)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mThickness = t;
  return Acad::eOk;
}

Adesk::Boolean AcDbArc::isClosed() const { return Adesk::kFalse; }
Adesk::Boolean AcDbArc::isPeriodic() const { return Adesk::kFalse; }
Acad::ErrorStatus AcDbArc::getStartParam(double& p) const { assertReadEnabled(); p = mStart; return Acad::eOk; }
// Start plus sweep, not mEnd, so parameters grow along the arc: from 350 to 10 degrees the end
// parameter is 370 degrees.
Acad::ErrorStatus AcDbArc::getEndParam(double& p) const { p = mStart + totalAngle(); return Acad::eOk; }

Acad::ErrorStatus AcDbArc::getPointAtParam(double param, AcGePoint3d& point) const {
  const double sweep = totalAngle();
  // Parameters are not wrapped: on an arc from 350 to 370 degrees, 365 is valid and 5 is not.
  // Written as a negated range, the test also refuses NaN.
  if (!(param >= mStart - kEps && param <= mStart + sweep + kEps)) return Acad::eInvalidInput;
  point = Round(mCenter, mNormal, mRadius).at(param);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  const Round c(mCenter, mNormal, mRadius);
  double a = 0.0;
  if (!c.isOn(point) || !c.angleOf(point, a)) return Acad::eInvalidInput;
  // angleOf knows nothing of the arc's start. On an arc from 350 to 10 degrees a point at 5 is
  // moved on to 365, the range getPointAtParam accepts.
  if (a < mStart - 1e-12) a += AcGe::k2Pi;
  const double sweep = totalAngle();
  if (a > mStart + sweep + 1e-9) {
    // Just before the start (rounding) counts as the start.
    if (std::fabs(a - AcGe::k2Pi - mStart) < 1e-9) a = mStart;
    else return Acad::eInvalidInput;
  }
  param = a;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getDistAtParam(double param, double& dist) const {
  AcGePoint3d p;
  // Called for its range check; the point is not used.
  const Acad::ErrorStatus es = getPointAtParam(param, p);
  if (es == Acad::eOk) dist = (param - mStart) * mRadius;
  return es;
}

Acad::ErrorStatus AcDbArc::getParamAtDist(double dist, double& param) const {
  // The radius is tested before the division. Distances run from 0 at the start to the arc's
  // length.
  if (mRadius <= 0.0 || dist < -kEps || dist > totalAngle() * mRadius + kEps) return Acad::eInvalidInput;
  param = mStart + dist / mRadius;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getFirstDeriv(double param, AcGeVector3d& d) const {
  AcGePoint3d p;
  // Unlike on a circle, derivatives outside the arc are refused, by the same check as points.
  const Acad::ErrorStatus es = getPointAtParam(param, p);
  if (es == Acad::eOk) d = Round(mCenter, mNormal, mRadius).d1(param);
  return es;
}

Acad::ErrorStatus AcDbArc::getSecondDeriv(double param, AcGeVector3d& d) const {
  AcGePoint3d p;
  const Acad::ErrorStatus es = getPointAtParam(param, p);
  if (es == Acad::eOk) d = Round(mCenter, mNormal, mRadius).d2(param);
  return es;
}

Acad::ErrorStatus AcDbArc::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& curves) const {
  assertReadEnabled();
  const double r = mRadius + offsetDist;
  if (r <= kEps) return Acad::eInvalidInput;
  // The angles stay, so the ends of the offset arc lie on the same rays from the centre.
  auto* a = new AcDbArc(mCenter, mNormal, r, mStart, mEnd);
  a->setPropertiesFrom(this);
  a->mThickness = mThickness;
  curves.append(a);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const {
  const double sweep = totalAngle();
  std::vector<double> cuts;
  for (int i = 0; i < params.length(); ++i) {
    double p = params[i];
    // Takes parameters given as plain angles: on an arc from 350 to 10 degrees, 0 becomes 360.
    if (p < mStart - kEps) p += AcGe::k2Pi;
    if (p < mStart - kEps || p > mStart + sweep + kEps) return Acad::eInvalidInput;
    // A cut at an end is accepted but adds nothing. Range errors return before any arc is created,
    // so the output array is then unchanged.
    if (p > mStart + kEps && p < mStart + sweep - kEps) cuts.push_back(p);
  }
  std::sort(cuts.begin(), cuts.end());
  // With both ends added, n inner cuts give n + 1 arcs in travel order, and no cuts give one copy
  // of the whole arc.
  cuts.insert(cuts.begin(), mStart);
  cuts.push_back(mStart + sweep);
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    // Repeated cuts would give an arc with equal angles, which counts as a full turn.
    if (cuts[i + 1] - cuts[i] < kEps) continue;
    auto* a = new AcDbArc(mCenter, mNormal, mRadius, cuts[i], cuts[i + 1]);
    a->setPropertiesFrom(this);
    a->mThickness = mThickness;
    curves.append(a);
  }
  return Acad::eOk;
}

// Moves whichever end the parameter lies beyond. For an arc from 0 to 90 degrees, 180 moves the
// end and -30 the start (stored as 330); 400 is refused as it would pass a full turn, and 45
// because it is inside.
Acad::ErrorStatus AcDbArc::extend(double newParam) {
  const double sweep = totalAngle();
  if (!std::isfinite(newParam)) return Acad::eInvalidInput;
  if (newParam < mStart) {
    if (mStart + sweep - newParam >= AcGe::k2Pi) return Acad::eInvalidInput;
    return setStartAngle(newParam);
  }
  if (newParam > mStart + sweep) {
    if (newParam - mStart >= AcGe::k2Pi) return Acad::eInvalidInput;
    return setEndAngle(newParam);
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbArc::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  const Round c(mCenter, mNormal, mRadius);
  double a = 0.0;
  // The point must lie on the arc's full circle; it is not projected.
  if (!c.isOn(toPoint) || !c.angleOf(toPoint, a)) return Acad::eInvalidInput;
  return extendStart ? setStartAngle(a) : setEndAngle(a);
}

// The area between the arc and its chord.
Acad::ErrorStatus AcDbArc::getArea(double& area) const {
  const double t = totalAngle();
  // The sector less the triangle under it. At radius 2 and half a turn this is 0.5 * 4 * pi, about
  // 6.283. Beyond half a turn the sine is negative and the triangle is added.
  area = 0.5 * mRadius * mRadius * (t - std::sin(t));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::reverseCurve() {
  assertWriteEnabled();
  // The same points, run the other way about the opposite normal.
  const Round before(mCenter, mNormal, mRadius);
  // Both points are taken before the normal changes, since the angles count from another direction
  // afterwards. A plan arc from 0 to 90 degrees becomes 90 to 180 about the opposite normal.
  const AcGePoint3d s = before.at(mStart), e = before.at(mStart + totalAngle());
  mNormal = -mNormal;
  const Round after(mCenter, mNormal, mRadius);
  after.angleOf(e, mStart);
  after.angleOf(s, mEnd);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol&) const {
  // The end is passed as start plus sweep, so it is never below the start.
  curve = new AcGeCircArc3d(Round(mCenter, mNormal, mRadius).arc(mStart, mStart + totalAngle()));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setFromAcGeCurve(const AcGeCurve3d& curve, AcGeVector3d*, const AcGeTol&) {
  if (curve.type() != AcGe::kCircArc3d) return Acad::eNotThatKindOfClass;
  const auto& arc = static_cast<const AcGeCircArc3d&>(curve);
  assertWriteEnabled();
  mCenter = arc.center();
  mNormal = arc.normal().normal();
  mRadius = arc.radius();
  const Round c(mCenter, mNormal, mRadius);
  // The angles are found again from the end points, because the curve may count its own from
  // another reference vector than the entity's x axis.
  c.angleOf(arc.startPoint(), mStart);
  c.angleOf(arc.endPoint(), mEnd);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  assertReadEnabled();
  plane.set(mCenter, mNormal);
  planarity = AcDb::kPlanar;
  return Acad::eOk;
}

void AcDbArc::subList() const {
  AcDbEntity::subList();
  listRound(mCenter, mRadius, mNormal);
  acutPrintf(L"\n                  start angle %10.4f", mStart * 180.0 / AcGe::kPi);
  acutPrintf(L"\n                    end angle %10.4f", mEnd * 180.0 / AcGe::kPi);
  acutPrintf(L"\n                  length %10.4f\n", length());
}

// Grips: start, middle, end and centre.
Acad::ErrorStatus AcDbArc::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  const Round c(mCenter, mNormal, mRadius);
  const double sweep = totalAngle();
  // The order fixes the grip indices 0 to 3, on which subMoveGripPointsAt and the stretch points
  // depend.
  points.append(c.at(mStart));
  points.append(c.at(mStart + sweep / 2));
  points.append(c.at(mStart + sweep));
  points.append(mCenter);
  return Acad::eOk;
}

// Moving an end or the middle keeps the other two points (the arc through
// three points); the centre moves the arc.
Acad::ErrorStatus AcDbArc::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (indices.length() == 0) return Acad::eOk;
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] < 0 || indices[i] > 3) return Acad::eInvalidInput;
  // Several grips together, or the centre, move the arc without changing its shape.
  if (indices.length() > 1 || indices[0] == 3) {
    mCenter += offset;
    return Acad::eOk;
  }
  const Round c(mCenter, mNormal, mRadius);
  const double sweep = totalAngle();
  AcGePoint3d p[3] = {c.at(mStart), c.at(mStart + sweep / 2), c.at(mStart + sweep)};
  p[indices[0]] += offset;
  AcGeCircArc3d arc;
  AcGe::ErrorCondition err = AcGe::kOk;
  arc.set(p[0], p[1], p[2], err);
  // Three points on a line have no arc. Nothing has been stored yet, so the arc stays as it was.
  if (err != AcGe::kOk) return Acad::eInvalidInput;
  mCenter = arc.center();
  mRadius = arc.radius();
  // The entity keeps its normal even when the middle is pulled across the chord. Take (1,0),
  // (0,1), (-1,0) with the middle moved to (0,-1): the angles are 0 and 180 with the middle at
  // 270, beyond the end, so start and end change places and the arc runs from 180 to 0.
  if (arc.normal().dotProduct(mNormal) < 0.0) {
    const Round r(mCenter, mNormal, mRadius);
    r.angleOf(p[0], mStart);
    r.angleOf(p[2], mEnd);
    // Travel from p[0] through p[1]: when the middle is not inside, swap.
    double mid = 0.0;
    r.angleOf(p[1], mid);
    double m = mid < mStart ? mid + AcGe::k2Pi : mid;
    double e = mEnd < mStart ? mEnd + AcGe::k2Pi : mEnd;
    if (m > e) std::swap(mStart, mEnd);
  } else {
    const Round r(mCenter, mNormal, mRadius);
    r.angleOf(p[0], mStart);
    r.angleOf(p[2], mEnd);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subGetStretchPoints(AcGePoint3dArray& points) const {
  const Round c(mCenter, mNormal, mRadius);
  points.append(c.at(mStart));
  points.append(c.at(mStart + totalAngle()));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  AcDbIntArray grips;
  for (int i = 0; i < indices.length(); ++i) {
    if (indices[i] < 0 || indices[i] > 1) return Acad::eInvalidInput;
    // Stretch points 0 and 1 are the ends, which are grips 0 and 2.
    grips.append(indices[i] == 0 ? 0 : 2);
  }
  // With both ends selected the arc is moved as a whole, by handing over the centre grip instead.
  if (grips.length() == 2) grips = AcDbIntArray(), grips.append(3);
  return subMoveGripPointsAt(grips, offset);
}

Acad::ErrorStatus AcDbArc::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                             const AcGePoint3d& last, const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                             AcDbIntArray&) const {
  const Round c(mCenter, mNormal, mRadius);
  const double sweep = totalAngle();
  // Whether an angle falls in the sweep, with the wrap of getParamAtPoint. From 350 to 10 degrees,
  // the quadrant at 0 becomes 360 and is inside 370, while 90 becomes 450 and is not.
  auto inside = [&](double a) {
    a = normalizedAngle(a);
    if (a < mStart - 1e-12) a += AcGe::k2Pi;
    return a <= mStart + sweep + 1e-12;
  };
  double a = 0.0;
  switch (mode) {
    case AcDb::kOsModeEnd:
      snaps.append(c.at(mStart));
      snaps.append(c.at(mStart + sweep));
      break;
    case AcDb::kOsModeMid:
      snaps.append(c.at(mStart + sweep / 2));
      break;
    case AcDb::kOsModeCen:
      snaps.append(mCenter);
      break;
    case AcDb::kOsModeQuad:
      for (int q = 0; q < 4; ++q)
        if (inside(q * AcGe::kHalfPi)) snaps.append(c.at(q * AcGe::kHalfPi));
      break;
    case AcDb::kOsModeNear: {
      // The closest point is asked of the bounded arc, so a pick beyond an end snaps to that end
      // and not to the missing part of the circle.
      AcGeCircArc3d arc = c.arc(mStart, mStart + sweep);
      snaps.append(arc.closestPointTo(pick));
      break;
    }
    case AcDb::kOsModePerp:
      if (c.angleOf(last, a)) {
        // Either foot of the perpendicular may lie off the arc, so each is tested by itself.
        if (inside(a)) snaps.append(c.at(a));
        if (inside(a + AcGe::kPi)) snaps.append(c.at(a + AcGe::kPi));
      }
      break;
    default:
      break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // Worked on in locals, so a refused transformation leaves the stored angles alone. A full turn
  // survives: both ends land on the same point and get equal angles.
  double s = mStart, e = mStart + totalAngle();
  const Acad::ErrorStatus es = transformRound(xform, mCenter, mNormal, mRadius, mThickness, &s, &e);
  if (es != Acad::eOk) return es;
  mStart = s;
  mEnd = e;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subGetGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  // The end is start plus sweep, because extents needs it not to be below the start.
  Round(mCenter, mNormal, mRadius).extents(mStart, mStart + totalAngle(), extents);
  if (mThickness != 0.0) extents.expandBy(mNormal * mThickness);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // Centre, radius, start, end, thickness, normal. The angles stand between radius and thickness,
  // unlike in a circle's record.
  filer->writePoint3d(mCenter);
  filer->writeDouble(mRadius);
  filer->writeDouble(mStart);
  filer->writeDouble(mEnd);
  filer->writeDouble(mThickness);
  filer->writeVector3d(mNormal);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d c;
  double r = 0.0, s = 0.0, e = 0.0, t = 0.0;
  AcGeVector3d n;
  filer->readPoint3d(&c);
  filer->readDouble(&r);
  filer->readDouble(&s);
  filer->readDouble(&e);
  filer->readDouble(&t);
  filer->readVector3d(&n);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (!finiteRound(c, r, t)) return vlt::db::refusedDwgRecord(filer);
  mCenter = c;
  mRadius = r;
  // Normalized again, as the other methods take the stored angles to be within one turn.
  mStart = normalizedAngle(s);
  mEnd = normalizedAngle(e);
  mThickness = t;
  mNormal = vlt::db::sanitizedNormal(n);
  return Acad::eOk;
}

// DXF files an arc as a circle record (centre, radius) followed by the arc
// subclass with the angles in degrees.
Acad::ErrorStatus AcDbArc::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  dxfOutRound(filer, mCenter, mRadius, mThickness, mNormal);
  filer->writeString(AcDb::kDxfSubclass, L"AcDbArc");
  filer->writeDouble(AcDb::kDxfAngle, mStart * 180.0 / AcGe::kPi);
  // The end angle is group 51, the code after the start's 50.
  filer->writeDouble(AcDb::kDxfAngle + 1, mEnd * 180.0 / AcGe::kPi);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // An angle missing from the record then reads as 0 instead of keeping an old value.
  mStart = mEnd = 0.0;
  // The circle part has to be read first, as dxfOutFields writes it first.
  es = dxfInRound(filer, mCenter, mRadius, mThickness, mNormal);
  if (es != Acad::eOk) return es;
  return vlt::db::readDxfSubclass(filer, L"AcDbArc", [&](const resbuf& rb) {
    if (rb.restype == 50) mStart = normalizedAngle(rb.resval.rreal * AcGe::kPi / 180.0);
    if (rb.restype == 51) mEnd = normalizedAngle(rb.resval.rreal * AcGe::kPi / 180.0);
  });
}

// Drawing.

Adesk::Boolean AcDbCircle::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  wd->geometry().circle(mCenter, mRadius, mNormal);
  // Thickness is shown by a second circle at the far end of the extrusion; no lines join the two.
  if (mThickness != 0.0) wd->geometry().circle(mCenter + vlt::db::extrusion(mThickness, mNormal), mRadius, mNormal);
  return Adesk::kTrue;
}

Adesk::Boolean AcDbArc::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  // The arc call takes a start direction and a sweep, so the x axis is turned about the normal by
  // the start angle. Passing the sweep keeps an arc with equal angles a full turn.
  AcGeVector3d start = vlt::db::ecsXAxis(mNormal);
  start.rotateBy(mStart, mNormal);
  const double sweep = totalAngle();
  wd->geometry().circularArc(mCenter, mRadius, mNormal, start, sweep);
  if (mThickness != 0.0)
    wd->geometry().circularArc(mCenter + vlt::db::extrusion(mThickness, mNormal), mRadius, mNormal, start, sweep);
  return Adesk::kTrue;
}
