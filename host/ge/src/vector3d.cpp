/*
 * Provides the 3D vector operations: transforms, turns and mirrors in place, angles, projections
 * onto planes and tolerance tests. Conversions to and from 2D go through the two axes that a
 * plane's getCoordSystem returns. Operations that can be refused report through an ErrorCondition
 * and hand back the vector unchanged; their shorter overloads run the same code and drop the flag.
 */
#include "ge/vector3d.h"

#include <cmath>

#include "ge/matrix3d.h"
#include "ge/plane.h"

const AcGeVector3d AcGeVector3d::kIdentity(0.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kXAxis(1.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kYAxis(0.0, 1.0, 0.0);
const AcGeVector3d AcGeVector3d::kZAxis(0.0, 0.0, 1.0);

// Reads v as coordinates along the plane's two axes. The origin is fetched but not added, because
// a vector has no position.
AcGeVector3d::AcGeVector3d(const AcGePlanarEnt& plane, const AcGeVector2d& v) {
  AcGePoint3d o;
  AcGeVector3d u, w;
  plane.getCoordSystem(o, u, w);
  *this = u * v.x + w * v.y;
}

AcGeVector3d& AcGeVector3d::setToProduct(const AcGeMatrix3d& m, const AcGeVector3d& v) {
  // The fourth column is not read, so translation leaves vectors alone.
  const double xx = m.entry[0][0] * v.x + m.entry[0][1] * v.y + m.entry[0][2] * v.z;
  const double yy = m.entry[1][0] * v.x + m.entry[1][1] * v.y + m.entry[1][2] * v.z;
  const double zz = m.entry[2][0] * v.x + m.entry[2][1] * v.y + m.entry[2][2] * v.z;
  return set(xx, yy, zz);
}

AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v) {
  AcGeVector3d r;
  return r.setToProduct(m, v);
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) { return setToProduct(m, AcGeVector3d(*this)); }

// The axis gives only a direction, as its length is divided out; a zero axis leaves the vector
// unchanged. Turning (1, 0, 0) by a quarter about +Z leaves just the cross product term, (0, 1,
// 0).
AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
  const double len = axis.length();
  if (!(len > 0.0)) return *this;
  const AcGeVector3d k = axis / len;
  // A turn by zero (of either sign) has the cosine and sine the library
  // gives it without asking: 1 and the angle itself.
  const bool none = angle == 0.0;
  const double c = none ? 1.0 : std::cos(angle), s = none ? angle : std::sin(angle);
  // Rodrigues' formula.
  *this = *this * c + k.crossProduct(*this) * s + k * (k.dotProduct(*this) * (1.0 - c));
  return *this;
}

// Takes away twice the component along the normal, which need not be of unit length. For (1, 2, 3)
// and normal (0, 0, 2) the factor is 2 * 6 / 4 = 3, so the result is (1, 2, -3).
AcGeVector3d& AcGeVector3d::mirror(const AcGeVector3d& normalToPlane) {
  const double n2 = normalToPlane.lengthSqrd();
  if (!(n2 > 0.0)) return *this;
  return *this -= normalToPlane * (2.0 * dotProduct(normalToPlane) / n2);
}

AcGeVector2d AcGeVector3d::convert2d(const AcGePlanarEnt& plane) const {
  AcGePoint3d o;
  AcGeVector3d u, v;
  plane.getCoordSystem(o, u, v);
  // Whatever part of the vector lies along the plane's normal is lost here.
  return {dotProduct(u), dotProduct(v)};
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
  if (lengthSqrd() == 0.0 || v.lengthSqrd() == 0.0) return 0.0;
  // The cross product's length is never negative, so the angle lies between 0 and pi and has no
  // sense of direction. atan2 also stays accurate near both ends, where an arc cosine does not.
  return std::atan2(crossProduct(v).length(), dotProduct(v));
}

double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const {
  const double a = angleTo(v);
  // The reference picks the side: from +X to +Y is a quarter turn about +Z but three quarters
  // about -Z. A reference square to the cross product keeps the plain angle.
  if (crossProduct(v).dotProduct(reference) < 0.0) {
    const double r = AcGe::k2Pi - a;
    return r >= AcGe::k2Pi ? 0.0 : r;
  }
  return a;
}

double AcGeVector3d::angleOnPlane(const AcGePlanarEnt& plane) const {
  return convert2d(plane).angle();
}

double AcGeVector3d::length() const { return std::sqrt(lengthSqrd()); }

AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
  AcGeVector3d v(*this);
  return v.normalize(tol);
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol) {
  AcGe::ErrorCondition flag;
  return normalize(tol, flag);
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol, AcGe::ErrorCondition& flag) {
  const double len = length();
  // Squaring very large components can overflow to an infinite length; dividing by it would
  // collapse the vector to zero, so it is refused like a zero or NaN length.
  if (!(len > tol.equalVector()) || !std::isfinite(len)) {
    flag = AcGe::k0This;
    return *this;
  }
  flag = AcGe::kOk;
  return *this /= len;
}

AcGeVector3d AcGeVector3d::perpVector() const {
  AcGeVector3d r;
  AcGeContext::gOrthoVector(*this, r);
  return r;
}

AcGeVector3d AcGeVector3d::orthoProject(const AcGeVector3d& planeNormal) const {
  AcGe::ErrorCondition flag;
  return orthoProject(planeNormal, AcGeContext::gTol, flag);
}

AcGeVector3d AcGeVector3d::orthoProject(const AcGeVector3d& planeNormal, const AcGeTol& tol,
                                        AcGe::ErrorCondition& flag) const {
  const double n2 = planeNormal.lengthSqrd();
  if (!(std::sqrt(n2) > tol.equalVector())) {
    flag = AcGe::k0Arg1;
    return *this;
  }
  flag = AcGe::kOk;
  // Dividing by the squared length lets the normal have any length above the tolerance: (1, 2, 3)
  // with normal (0, 0, 2) loses 6 / 4 of the normal and becomes (1, 2, 0).
  return *this - planeNormal * (dotProduct(planeNormal) / n2);
}

AcGeVector3d AcGeVector3d::project(const AcGeVector3d& planeNormal, const AcGeVector3d& projectDirection) const {
  AcGe::ErrorCondition flag;
  return project(planeNormal, projectDirection, AcGeContext::gTol, flag);
}

AcGeVector3d AcGeVector3d::project(const AcGeVector3d& planeNormal, const AcGeVector3d& projectDirection,
                                   const AcGeTol& tol, AcGe::ErrorCondition& flag) const {
  const AcGeVector3d n = planeNormal.normal(tol);
  const AcGeVector3d d = projectDirection.normal(tol);
  // normal() returns a too short vector unchanged, so testing the length after normalizing still
  // finds it.
  if (n.isZeroLength(tol)) {
    flag = AcGe::k0Arg1;
    return *this;
  }
  if (d.isZeroLength(tol)) {
    flag = AcGe::k0Arg2;
    return *this;
  }
  const double dn = d.dotProduct(n);
  // The direction runs within the plane, so sliding along it would never reach the plane and the
  // division below would blow up.
  if (std::fabs(dn) <= tol.equalVector()) {
    flag = AcGe::kPerpendicularArg1Arg2;
    return *this;
  }
  flag = AcGe::kOk;
  // Slides the vector along d until its component along n is gone. With n = (0, 0, 1) and a
  // direction of (1, 0, 1), the vector (1, 0, 2) becomes (-1, 0, 0).
  return *this - d * (dotProduct(n) / dn);
}

bool AcGeVector3d::isUnitLength(const AcGeTol& tol) const { return std::fabs(length() - 1.0) <= tol.equalVector(); }
bool AcGeVector3d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  AcGe::ErrorCondition flag;
  return isParallelTo(v, tol, flag);
}

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol, AcGe::ErrorCondition& flag) const {
  const double la = length(), lb = v.length();
  if (la <= tol.equalVector()) {
    flag = AcGe::k0This;
    return false;
  }
  if (lb <= tol.equalVector()) {
    flag = AcGe::k0Arg1;
    return false;
  }
  flag = AcGe::kOk;
  return crossProduct(v).length() / (la * lb) <= tol.equalVector();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return isParallelTo(v, tol) && dotProduct(v) > 0.0;
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  const double la = length(), lb = v.length();
  if (la <= tol.equalVector() || lb <= tol.equalVector()) return false;
  return std::fabs(dotProduct(v)) / (la * lb) <= tol.equalVector();
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}

unsigned int AcGeVector3d::largestElement() const {
  const double ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
  // Ties go to the lower index: (0, 2, 2) gives 1 and (1, 1, 1) gives 0.
  if (az > ax && az > ay) return 2u;
  return ay > ax ? 1u : 0u;
}

AcGeVector3d AcGeVector2d::convert3d(const AcGePlanarEnt& plane) const { return AcGeVector3d(plane, *this); }
