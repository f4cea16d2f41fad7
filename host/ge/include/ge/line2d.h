#pragma once
// Straight plane curves: AcGeLinearEnt2d (point + t * vector) and its kinds
// AcGeLine2d (unbounded), AcGeRay2d (t >= 0) and AcGeLineSeg2d (start +
// t * (end - start), t in [0, 1]). Bounded kinds test their parameter range
// with the point tolerance measured along the line.
#include "ge/curve2d.h"

class AcGeLinearEnt2d : public AcGeCurve2d {
 public:
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kLinearEnt2d || AcGeCurve2d::isKindOf(id); }

  AcGePoint2d pointOnLine() const { return m_point; }
  // The unit direction (zero for a degenerate entity).
  AcGeVector2d direction() const { return m_vec.normal(); }
  // The vector of the parametrisation: evalPoint(t) = pointOnLine() + t * it
  // (for a segment, end - start).
  AcGeVector2d directionVector() const { return m_vec; }
  void getLine(AcGeLine2d& line) const;

  // The single common point; false for parallel (also colinear) entities
  // or a point outside a bound.
  bool intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  // The common part of two colinear entities; the caller owns it.
  bool overlap(const AcGeLinearEnt2d& other, AcGeLinearEnt2d*& overlap, const AcGeTol& tol = AcGeContext::gTol) const;
  using AcGeCurve2d::isOn;
  // The line through p perpendicular to the entity.
  void getPerpLine(const AcGePoint2d& p, AcGeLine2d& line) const;
  bool isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isColinearTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;

  // Curve protocol in closed form.
  AcGePoint2d evalPoint(double param) const override { return m_point + m_vec * param; }
  AcGePoint2d evalPoint(double param, int numDeriv, AcGeVector2dArray& derivatives) const override;
  double paramOf(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint2d closestPointTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve2d::closestPointTo;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = AcGeContext::gTol.equalPoint()) const override;
  using AcGeCurve2d::getSamplePoints;
  void getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint2dArray& points,
                       AcGeDoubleArray& params) const override;
  bool isLinear(AcGeLine2d& line, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeBoundBlock2d boundBlock() const override;
  AcGeLinearEnt2d& transformBy(const AcGeMatrix2d& m) override;
  // Turns the direction round (a ray keeps its start and turns round).
  AcGeLinearEnt2d& reverseParam() override;

 protected:
  AcGeLinearEnt2d() = default;
  AcGeLinearEnt2d(const AcGePoint2d& p, const AcGeVector2d& v) : m_point(p), m_vec(v) {}
  // The parameter brought into the entity's range.
  virtual double clampParam(double t) const { return t; }
  // Whether t lies in the range, with the point tolerance along the line.
  bool paramInRange(double t, const AcGeTol& tol) const;

  AcGePoint2d m_point;
  AcGeVector2d m_vec = AcGeVector2d::kXAxis;
};

class AcGeLine2d : public AcGeLinearEnt2d {
 public:
  static const AcGeLine2d kXAxis;
  static const AcGeLine2d kYAxis;

  AcGeLine2d() = default;  // the X axis
  AcGeLine2d(const AcGePoint2d& point, const AcGeVector2d& vec) : AcGeLinearEnt2d(point, vec) {}
  AcGeLine2d(const AcGePoint2d& p1, const AcGePoint2d& p2) : AcGeLinearEnt2d(p1, p2 - p1) {}
  AcGeLine2d& set(const AcGePoint2d& point, const AcGeVector2d& vec);
  AcGeLine2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2);

  AcGe::EntityId type() const override { return AcGe::kLine2d; }
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kLine2d || AcGeLinearEnt2d::isKindOf(id); }
  AcGeEntity2d* copy() const override { return new AcGeLine2d(*this); }
  bool isEqualTo(const AcGeEntity2d& other, const AcGeTol& tol = AcGeContext::gTol) const override;
  void getInterval(AcGeInterval& interval) const override { interval.set(); }
};

class AcGeRay2d : public AcGeLinearEnt2d {
 public:
  AcGeRay2d() = default;
  AcGeRay2d(const AcGePoint2d& point, const AcGeVector2d& vec) : AcGeLinearEnt2d(point, vec) {}
  AcGeRay2d(const AcGePoint2d& p1, const AcGePoint2d& p2) : AcGeLinearEnt2d(p1, p2 - p1) {}
  AcGeRay2d& set(const AcGePoint2d& point, const AcGeVector2d& vec);
  AcGeRay2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2);

  AcGe::EntityId type() const override { return AcGe::kRay2d; }
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kRay2d || AcGeLinearEnt2d::isKindOf(id); }
  AcGeEntity2d* copy() const override { return new AcGeRay2d(*this); }
  bool isEqualTo(const AcGeEntity2d& other, const AcGeTol& tol = AcGeContext::gTol) const override;
  void getInterval(AcGeInterval& interval) const override { interval.set(true, 0.0); }

 protected:
  double clampParam(double t) const override { return t < 0.0 ? 0.0 : t; }
};

class AcGeLineSeg2d : public AcGeLinearEnt2d {
 public:
  AcGeLineSeg2d() : AcGeLinearEnt2d(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis) {}
  AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end) : AcGeLinearEnt2d(start, end - start) {}
  AcGeLineSeg2d(const AcGePoint2d& point, const AcGeVector2d& vec) : AcGeLinearEnt2d(point, vec) {}
  AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGePoint2d& end);
  AcGeLineSeg2d& set(const AcGePoint2d& point, const AcGeVector2d& vec);

  AcGePoint2d startPoint() const { return m_point; }
  AcGePoint2d endPoint() const { return m_point + m_vec; }
  AcGePoint2d midPoint() const { return m_point + m_vec * 0.5; }
  // The point start + blendCoeff * (end - start).
  AcGePoint2d baryComb(double blendCoeff) const { return evalPoint(blendCoeff); }
  // The line through the midpoint perpendicular to the segment.
  void getBisector(AcGeLine2d& line) const { getPerpLine(midPoint(), line); }
  using AcGeCurve2d::length;
  double length() const { return m_vec.length(); }

  AcGe::EntityId type() const override { return AcGe::kLineSeg2d; }
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kLineSeg2d || AcGeLinearEnt2d::isKindOf(id); }
  AcGeEntity2d* copy() const override { return new AcGeLineSeg2d(*this); }
  // Same start and same end point.
  bool isEqualTo(const AcGeEntity2d& other, const AcGeTol& tol = AcGeContext::gTol) const override;
  void getInterval(AcGeInterval& interval) const override { interval.set(0.0, 1.0); }
  // The segment between the points at the interval's bounds (parameters
  // start again at 0 and 1).
  bool setInterval(const AcGeInterval& interval) override;
  void getSplitCurves(double param, AcGeCurve2d*& piece1, AcGeCurve2d*& piece2) const override;
  // Swaps the start and the end.
  AcGeLineSeg2d& reverseParam() override;
  bool hasStartPoint(AcGePoint2d& p) const override { p = startPoint(); return true; }
  bool hasEndPoint(AcGePoint2d& p) const override { p = endPoint(); return true; }

 protected:
  double clampParam(double t) const override { return t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t); }
};
