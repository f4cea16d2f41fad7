#include "ge/point3d.h"

#include <cmath>

#include "ge/matrix3d.h"
#include "ge/plane.h"

const AcGePoint3d AcGePoint3d::kOrigin(0.0, 0.0, 0.0);

AcGePoint3d::AcGePoint3d(const AcGePlanarEnt& plane, const AcGePoint2d& p) { *this = plane.evalPoint(p); }

AcGePoint3d& AcGePoint3d::setToProduct(const AcGeMatrix3d& m, const AcGePoint3d& p) {
  return *this = vlt::host::productOf(m, p);
}

AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p) {
  AcGePoint3d r;
  return r.setToProduct(m, p);
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) { return setToProduct(m, AcGePoint3d(*this)); }

AcGePoint3d& AcGePoint3d::rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& wrtPoint) {
  AcGeVector3d v = *this - wrtPoint;
  v.rotateBy(angle, axis);
  return *this = wrtPoint + v;
}

AcGePoint3d& AcGePoint3d::mirror(const AcGePlane& plane) {
  if (!plane.isValid()) return *this;
  return *this -= plane.normal() * (2.0 * plane.signedDistanceTo(*this));
}

AcGePoint3d& AcGePoint3d::scaleBy(double factor, const AcGePoint3d& wrtPoint) {
  return *this = wrtPoint + (*this - wrtPoint) * factor;
}

AcGePoint2d AcGePoint3d::convert2d(const AcGePlanarEnt& plane) const {
  return plane.paramOf(*this);
}

AcGePoint3d AcGePoint3d::orthoProject(const AcGePlane& plane) const {
  return *this - plane.normal() * plane.signedDistanceTo(*this);
}

AcGePoint3d AcGePoint3d::project(const AcGePlane& plane, const AcGeVector3d& direction) const {
  const AcGeVector3d n = plane.normal();
  const AcGeVector3d d = direction.normal();
  const double dn = d.dotProduct(n);
  if (d.isZeroLength() || std::fabs(dn) <= AcGeContext::gTol.equalVector()) return orthoProject(plane);
  return *this - d * (plane.signedDistanceTo(*this) / dn);
}

double AcGePoint3d::distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }

bool AcGePoint3d::isEqualTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}

AcGePoint3d AcGePoint2d::convert3d(const AcGePlanarEnt& plane) const { return AcGePoint3d(plane, *this); }
