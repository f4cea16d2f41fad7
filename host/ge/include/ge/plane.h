#pragma once
// AcGeSurface, AcGePlanarEnt and AcGePlane. A plane keeps an origin and an
// orthonormal frame (uAxis, vAxis, normal = uAxis x vAxis): the axes given to
// a constructor are made orthonormal (u normalised, v the part of v
// perpendicular to u); from a normal alone the axes follow the
// arbitrary-axis rule (AcGeContext::gOrthoVector). Parallel or zero axes give
// a degenerate plane (zero normal, isValid() false) whose second axis
// vanishes; its distances are 0.
#include "ge/entity3d.h"

class AcGeLinearEnt3d;
class AcGeLine3d;
class AcGeBoundedPlane;

class AcGeSurface : public AcGeEntity3d {
 public:
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kSurface || AcGeEntity3d::isKindOf(id); }
  virtual AcGePoint3d evalPoint(const AcGePoint2d& param) const = 0;
  virtual AcGePoint2d paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  virtual AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  double distanceTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const {
    return p.distanceTo(closestPointTo(p, tol));
  }
};

class AcGePlanarEnt : public AcGeSurface {
 public:
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kPlanarEnt || AcGeSurface::isKindOf(id); }

  AcGePoint3d pointOnPlane() const { return m_origin; }
  AcGeVector3d normal() const { return m_normal; }
  void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& axis1, AcGeVector3d& axis2) const {
    origin = m_origin;
    axis1 = m_u;
    axis2 = m_v;
  }
  bool isValid() const { return !m_normal.isZeroLength(); }

  // origin + u * uAxis + v * vAxis.
  AcGePoint3d evalPoint(const AcGePoint2d& param) const override;
  AcGePoint2d paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;

  // The point where the line meets the plane; false when the line is
  // parallel to the plane (or lies in it) or a bounded line does not reach it.
  bool intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGePlanarEnt& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGePlanarEnt& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isCoplanarTo(const AcGePlanarEnt& other, const AcGeTol& tol = AcGeContext::gTol) const;

 protected:
  AcGePlanarEnt() = default;
  void setFrame(const AcGePoint3d& origin, const AcGeVector3d& u, const AcGeVector3d& v);
  void setFrame(const AcGePoint3d& origin, const AcGeVector3d& normal);
  void transformFrame(const AcGeMatrix3d& m);
  // Signed distance along the unit normal (0 for a degenerate plane).
  double signedDistance(const AcGePoint3d& p) const { return (p - m_origin).dotProduct(m_normal); }

  AcGePoint3d m_origin;
  AcGeVector3d m_u = AcGeVector3d::kXAxis;
  AcGeVector3d m_v = AcGeVector3d::kYAxis;
  AcGeVector3d m_normal = AcGeVector3d::kZAxis;
};

class AcGePlane : public AcGePlanarEnt {
 public:
  static const AcGePlane kXYPlane;
  static const AcGePlane kYZPlane;
  static const AcGePlane kZXPlane;

  AcGePlane();  // the XY plane
  AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal);
  // The plane through three points: origin org, first axis towards pntU,
  // second axis towards pntV.
  AcGePlane(const AcGePoint3d& pntU, const AcGePoint3d& org, const AcGePoint3d& pntV);
  AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);
  // a x + b y + c z + d = 0.
  AcGePlane(double a, double b, double c, double d);

  AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& normal);
  AcGePlane& set(const AcGePoint3d& pntU, const AcGePoint3d& org, const AcGePoint3d& pntV);
  AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);
  AcGePlane& set(double a, double b, double c, double d);

  double signedDistanceTo(const AcGePoint3d& p) const { return signedDistance(p); }
  void getCoefficients(double& a, double& b, double& c, double& d) const;
  using AcGePlanarEnt::intersectWith;
  // The line common to two planes; false when they are parallel.
  bool intersectWith(const AcGePlane& other, AcGeLine3d& line, const AcGeTol& tol = AcGeContext::gTol) const;

  AcGe::EntityId type() const override { return AcGe::kPlane; }
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kPlane || AcGePlanarEnt::isKindOf(id); }
  AcGeEntity3d* copy() const override { return new AcGePlane(*this); }
  bool isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePlane& transformBy(const AcGeMatrix3d& m) override;
};
