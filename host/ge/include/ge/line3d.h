#pragma once
// Straight space curves: AcGeLinearEnt3d (point + t * vector) and its kinds
// AcGeLine3d (unbounded), AcGeRay3d (t >= 0) and AcGeLineSeg3d (start +
// t * (end - start), t in [0, 1]). Bounded kinds test their parameter range
// with the point tolerance measured along the line.
#include "ge/curve3d.h"

class AcGeLinearEnt3d : public AcGeCurve3d {
 public:
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kLinearEnt3d || AcGeCurve3d::isKindOf(id); }

  AcGePoint3d pointOnLine() const { return m_point; }
  // The unit direction (zero for a degenerate entity).
  AcGeVector3d direction() const { return m_vec.normal(); }
  // The vector of the parametrisation: evalPoint(t) = pointOnLine() + t * it
  // (for a segment, end - start).
  AcGeVector3d directionVector() const { return m_vec; }
  void getLine(AcGeLine3d& line) const;

  // The single common point; false for parallel (also colinear) entities,
  // skew lines further apart than equalPoint, or points outside a bound.
  bool intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  bool intersectWith(const AcGePlanarEnt& plane, AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  // Intersection of the projections along projDir onto a plane normal to it.
  bool projIntersectWith(const AcGeLinearEnt3d& other, const AcGeVector3d& projDir, AcGePoint3d& pntOnThis,
                         AcGePoint3d& pntOnOther, const AcGeTol& tol = AcGeContext::gTol) const;
  // The common part of two colinear entities; the caller owns it.
  bool overlap(const AcGeLinearEnt3d& other, AcGeLinearEnt3d*& overlap, const AcGeTol& tol = AcGeContext::gTol) const;
  using AcGeCurve3d::isOn;
  bool isOn(const AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGePlanarEnt& plane, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGePlanarEnt& plane, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isColinearTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  // The plane through p perpendicular to the entity.
  void getPerpPlane(const AcGePoint3d& p, AcGePlane& plane) const;

  // Curve protocol in closed form.
  AcGePoint3d evalPoint(double param) const override { return m_point + m_vec * param; }
  AcGePoint3d evalPoint(double param, int numDeriv, AcGeVector3dArray& derivatives) const override;
  double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve3d::closestPointTo;
  AcGePoint3d projClosestPointTo(const AcGePoint3d& p, const AcGeVector3d& direction,
                                 const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = AcGeContext::gTol.equalPoint()) const override;
  using AcGeCurve3d::getSamplePoints;
  void getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points,
                       AcGeDoubleArray& params) const override;
  bool isPlanar(AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isLinear(AcGeLine3d& line, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeBoundBlock3d boundBlock() const override;
  AcGeLinearEnt3d& transformBy(const AcGeMatrix3d& m) override;
  // Turns the direction round (a ray keeps its start and turns round).
  AcGeLinearEnt3d& reverseParam() override;

 protected:
  AcGeLinearEnt3d() = default;
  AcGeLinearEnt3d(const AcGePoint3d& p, const AcGeVector3d& v) : m_point(p), m_vec(v) {}
  // The parameter brought into the entity's range.
  virtual double clampParam(double t) const { return t; }
  // Whether t lies in the range, with the point tolerance along the line.
  bool paramInRange(double t, const AcGeTol& tol) const;

  AcGePoint3d m_point;
  AcGeVector3d m_vec = AcGeVector3d::kXAxis;
};

class AcGeLine3d : public AcGeLinearEnt3d {
 public:
  static const AcGeLine3d kXAxis;
  static const AcGeLine3d kYAxis;
  static const AcGeLine3d kZAxis;

  AcGeLine3d() = default;  // the X axis
  AcGeLine3d(const AcGePoint3d& point, const AcGeVector3d& vec) : AcGeLinearEnt3d(point, vec) {}
  AcGeLine3d(const AcGePoint3d& p1, const AcGePoint3d& p2) : AcGeLinearEnt3d(p1, p2 - p1) {}
  AcGeLine3d& set(const AcGePoint3d& point, const AcGeVector3d& vec);
  AcGeLine3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2);

  AcGe::EntityId type() const override { return AcGe::kLine3d; }
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kLine3d || AcGeLinearEnt3d::isKindOf(id); }
  AcGeEntity3d* copy() const override { return new AcGeLine3d(*this); }
  bool isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol = AcGeContext::gTol) const override;
  void getInterval(AcGeInterval& interval) const override { interval.set(); }
};

class AcGeRay3d : public AcGeLinearEnt3d {
 public:
  AcGeRay3d() = default;
  AcGeRay3d(const AcGePoint3d& point, const AcGeVector3d& vec) : AcGeLinearEnt3d(point, vec) {}
  AcGeRay3d(const AcGePoint3d& p1, const AcGePoint3d& p2) : AcGeLinearEnt3d(p1, p2 - p1) {}
  AcGeRay3d& set(const AcGePoint3d& point, const AcGeVector3d& vec);
  AcGeRay3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2);

  AcGe::EntityId type() const override { return AcGe::kRay3d; }
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kRay3d || AcGeLinearEnt3d::isKindOf(id); }
  AcGeEntity3d* copy() const override { return new AcGeRay3d(*this); }
  bool isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol = AcGeContext::gTol) const override;
  void getInterval(AcGeInterval& interval) const override { interval.set(true, 0.0); }

 protected:
  double clampParam(double t) const override { return t < 0.0 ? 0.0 : t; }
};

class AcGeLineSeg3d : public AcGeLinearEnt3d {
 public:
  AcGeLineSeg3d() : AcGeLinearEnt3d(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis) {}
  AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end) : AcGeLinearEnt3d(start, end - start) {}
  AcGeLineSeg3d(const AcGePoint3d& point, const AcGeVector3d& vec) : AcGeLinearEnt3d(point, vec) {}
  AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGePoint3d& end);
  AcGeLineSeg3d& set(const AcGePoint3d& point, const AcGeVector3d& vec);

  AcGePoint3d startPoint() const { return m_point; }
  AcGePoint3d endPoint() const { return m_point + m_vec; }
  AcGePoint3d midPoint() const { return m_point + m_vec * 0.5; }
  // The point start + blendCoeff * (end - start).
  AcGePoint3d baryComb(double blendCoeff) const { return evalPoint(blendCoeff); }
  // The plane through the midpoint perpendicular to the segment.
  void getBisector(AcGePlane& plane) const { getPerpPlane(midPoint(), plane); }
  using AcGeCurve3d::length;
  double length() const { return m_vec.length(); }

  AcGe::EntityId type() const override { return AcGe::kLineSeg3d; }
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kLineSeg3d || AcGeLinearEnt3d::isKindOf(id); }
  AcGeEntity3d* copy() const override { return new AcGeLineSeg3d(*this); }
  // Same start and same end point.
  bool isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol = AcGeContext::gTol) const override;
  void getInterval(AcGeInterval& interval) const override { interval.set(0.0, 1.0); }
  // The segment between the points at the interval's bounds (parameters
  // start again at 0 and 1).
  bool setInterval(const AcGeInterval& interval) override;
  void getSplitCurves(double param, AcGeCurve3d*& piece1, AcGeCurve3d*& piece2) const override;
  // Swaps the start and the end.
  AcGeLineSeg3d& reverseParam() override;
  bool hasStartPoint(AcGePoint3d& p) const override { p = startPoint(); return true; }
  bool hasEndPoint(AcGePoint3d& p) const override { p = endPoint(); return true; }

 protected:
  double clampParam(double t) const override { return t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t); }
};
