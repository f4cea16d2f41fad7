#pragma once
// AcGeCurve3d: the curve protocol of space curves. A curve is a map from its
// parameter interval to points. Subclasses give the evaluation, the interval
// and reversal; the rest has numeric defaults (sampling refined by Newton
// steps, adaptive Gauss-Legendre lengths) that closed forms override.
#include "ge/arrays.h"
#include "ge/boundblock.h"
#include "ge/interval.h"
#include "ge/plane.h"

class AcGeLine3d;
class AcGePointOnCurve3d;

class AcGeCurve3d : public AcGeEntity3d {
 public:
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kCurve3d || AcGeEntity3d::isKindOf(id); }

  // Parameters.
  virtual void getInterval(AcGeInterval& interval) const = 0;
  void getInterval(AcGeInterval& interval, AcGePoint3d& start, AcGePoint3d& end) const;
  // Trims or extends the curve to the interval; false where the curve cannot.
  virtual bool setInterval(const AcGeInterval& interval);
  bool isBounded() const;
  virtual bool isPeriodic(double& period) const;

  // Evaluation. derivatives receives numDeriv vectors (first, second, ...).
  virtual AcGePoint3d evalPoint(double param) const = 0;
  virtual AcGePoint3d evalPoint(double param, int numDeriv, AcGeVector3dArray& derivatives) const = 0;
  // The parameter of the curve point nearest p.
  virtual double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  using AcGeEntity3d::isOn;
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isOn(const AcGePoint3d& p, double& param, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isOn(double param, const AcGeTol& tol = AcGeContext::gTol) const;

  // Nearest points.
  virtual AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  // The nearest pair of points; pntOnOther receives the other's point.
  virtual AcGePoint3d closestPointTo(const AcGeCurve3d& other, AcGePoint3d& pntOnOther,
                                     const AcGeTol& tol = AcGeContext::gTol) const;
  // The nearest point with its parameter (the result refers to this curve).
  void getClosestPointTo(const AcGePoint3d& p, AcGePointOnCurve3d& result,
                         const AcGeTol& tol = AcGeContext::gTol) const;
  double distanceTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  double distanceTo(const AcGeCurve3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  // The curve point nearest the line through p along direction.
  virtual AcGePoint3d projClosestPointTo(const AcGePoint3d& p, const AcGeVector3d& direction,
                                         const AcGeTol& tol = AcGeContext::gTol) const;

  // Lengths. length(from, to) is positive whatever the order.
  virtual double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const;
  // The parameter at the given arc length from datumParam, forward or
  // backward; clamped to the interval of a bounded curve.
  virtual double paramAtLength(double datumParam, double length, bool posParamDir = true,
                               double tol = AcGeContext::gTol.equalPoint()) const;

  // Sampling. numSample points evenly in the parameter; or, between two
  // parameters, points whose chords stay within approxEps of the curve.
  void getSamplePoints(int numSample, AcGePoint3dArray& points) const;
  void getSamplePoints(int numSample, AcGePoint3dArray& points, AcGeDoubleArray& params) const;
  virtual void getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points,
                               AcGeDoubleArray& params) const;

  // Editing. getSplitCurves gives the pieces before and after param (a null
  // piece where param is at or outside an end); the caller owns them.
  virtual AcGeCurve3d& reverseParam() = 0;
  virtual void getSplitCurves(double param, AcGeCurve3d*& piece1, AcGeCurve3d*& piece2) const;
  // Simple pieces: a copy of each (owned by the caller); newCurve[i] tells
  // whether piece i is new (1) or the curve itself copied (0).
  virtual bool explode(AcGeVoidPointerArray& curves, AcGeIntArray& newCurve) const;

  // Shape.
  virtual bool hasStartPoint(AcGePoint3d& p) const;
  virtual bool hasEndPoint(AcGePoint3d& p) const;
  virtual bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const;
  virtual bool isPlanar(AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const;
  virtual bool isLinear(AcGeLine3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  virtual bool isCoplanarWith(const AcGeCurve3d& other, AcGePlane& plane,
                              const AcGeTol& tol = AcGeContext::gTol) const;
  virtual AcGeBoundBlock3d boundBlock() const;
  AcGeBoundBlock3d boundBlock(const AcGeInterval& range) const;
  AcGeBoundBlock3d orthoBoundBlock() const { return boundBlock(); }

  // The curve projected onto the plane along projectDirection (orthogonally
  // when the direction is parallel to the plane or zero); a new entity the
  // caller owns (an arc may come back as an elliptical arc).
  virtual AcGeEntity3d* project(const AcGePlane& projectionPlane, const AcGeVector3d& projectDirection,
                                const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeEntity3d* orthoProject(const AcGePlane& projectionPlane, const AcGeTol& tol = AcGeContext::gTol) const;

  AcGeCurve3d* copyCurve() const { return static_cast<AcGeCurve3d*>(copy()); }

 protected:
  AcGeCurve3d() = default;
  // The parameter range searched by the numeric defaults (a bounded window
  // for an unbounded curve).
  void searchRange(double& lo, double& hi) const;
  // The parameter of the nearest point of the curve between lo and hi.
  double closestParam(const AcGePoint3d& p, double lo, double hi) const;
};
