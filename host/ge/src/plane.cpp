#include "ge/plane.h"

#include <cmath>

const AcGePlane AcGePlane::kXYPlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
const AcGePlane AcGePlane::kYZPlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
const AcGePlane AcGePlane::kZXPlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis);

void AcGePlanarEnt::setFrame(const AcGePoint3d& origin, const AcGeVector3d& u, const AcGeVector3d& v) {
  m_origin = origin;
  m_u = u.normal();
  AcGeVector3d n = m_u.crossProduct(v);
  if (n.length() <= AcGeContext::gTol.equalVector() * std::fmax(v.length(), 1.0) || !m_u.isUnitLength()) {
    // Parallel or zero axes: no plane; the second axis vanishes.
    m_normal = AcGeVector3d::kIdentity;
    m_v = AcGeVector3d::kIdentity;
    return;
  }
  m_normal = n.normal();
  m_v = m_normal.crossProduct(m_u);
}

void AcGePlanarEnt::setFrame(const AcGePoint3d& origin, const AcGeVector3d& normal) {
  m_origin = origin;
  m_normal = normal.normal();
  if (!m_normal.isUnitLength()) {
    m_normal = AcGeVector3d::kIdentity;
    m_u = AcGeVector3d::kXAxis;
    m_v = AcGeVector3d::kIdentity;
    return;
  }
  AcGeContext::gOrthoVector(m_normal, m_u);
  m_v = m_normal.crossProduct(m_u);
}

void AcGePlanarEnt::transformFrame(const AcGeMatrix3d& m) {
  const AcGePoint3d o = m * m_origin;
  const AcGeVector3d u = m * m_u;
  const AcGeVector3d v = m * m_v;
  setFrame(o, u, v);
}

AcGePoint3d AcGePlanarEnt::evalPoint(const AcGePoint2d& param) const {
  return m_origin + m_u * param.x + m_v * param.y;
}

AcGePoint2d AcGePlanarEnt::paramOf(const AcGePoint3d& p, const AcGeTol&) const {
  const AcGeVector3d d = p - m_origin;
  return {d.dotProduct(m_u), d.dotProduct(m_v)};
}

AcGePoint3d AcGePlanarEnt::closestPointTo(const AcGePoint3d& p, const AcGeTol&) const {
  return p - m_normal * signedDistance(p);
}

bool AcGePlanarEnt::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  if (!isValid()) return p.isEqualTo(m_origin, tol);
  return std::fabs(signedDistance(p)) <= tol.equalPoint();
}

bool AcGePlanarEnt::isParallelTo(const AcGePlanarEnt& other, const AcGeTol& tol) const {
  return m_normal.isParallelTo(other.m_normal, tol);
}

bool AcGePlanarEnt::isPerpendicularTo(const AcGePlanarEnt& other, const AcGeTol& tol) const {
  return m_normal.isPerpendicularTo(other.m_normal, tol);
}

bool AcGePlanarEnt::isCoplanarTo(const AcGePlanarEnt& other, const AcGeTol& tol) const {
  return isParallelTo(other, tol) && isOn(other.m_origin, tol);
}

// The members start as the XY plane's frame, which setFrame would make of
// the origin and the x and y axes to the bit.
AcGePlane::AcGePlane() = default;
AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal) { set(origin, normal); }
AcGePlane::AcGePlane(const AcGePoint3d& pntU, const AcGePoint3d& org, const AcGePoint3d& pntV) {
  set(pntU, org, pntV);
}
AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis) {
  set(origin, uAxis, vAxis);
}
AcGePlane::AcGePlane(double a, double b, double c, double d) { set(a, b, c, d); }

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& normal) {
  setFrame(origin, normal);
  return *this;
}
AcGePlane& AcGePlane::set(const AcGePoint3d& pntU, const AcGePoint3d& org, const AcGePoint3d& pntV) {
  setFrame(org, pntU - org, pntV - org);
  return *this;
}
AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis) {
  setFrame(origin, uAxis, vAxis);
  return *this;
}
AcGePlane& AcGePlane::set(double a, double b, double c, double d) {
  const AcGeVector3d n(a, b, c);
  const double n2 = n.lengthSqrd();
  if (!(n2 > 0.0)) {
    setFrame(AcGePoint3d::kOrigin, AcGeVector3d::kIdentity);
    return *this;
  }
  // The point of the plane nearest the origin.
  setFrame(AcGePoint3d::kOrigin - n * (d / n2), n);
  return *this;
}

void AcGePlane::getCoefficients(double& a, double& b, double& c, double& d) const {
  a = m_normal.x;
  b = m_normal.y;
  c = m_normal.z;
  d = -m_normal.dotProduct(m_origin.asVector());
}

bool AcGePlane::isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol) const {
  if (!other.isKindOf(AcGe::kPlane)) return false;
  const auto& p = static_cast<const AcGePlane&>(other);
  if (!isValid() || !p.isValid()) return isValid() == p.isValid() && m_origin.isEqualTo(p.m_origin, tol);
  return m_normal.isParallelTo(p.m_normal, tol) && isOn(p.m_origin, tol);
}

AcGePlane& AcGePlane::transformBy(const AcGeMatrix3d& m) {
  transformFrame(m);
  return *this;
}
