#pragma once
// AcGeCurve2d: the curve protocol of plane curves. A curve is a map from its
// parameter interval to points. Subclasses give the evaluation, the interval
// and reversal; the rest has numeric defaults (sampling refined by Newton
// steps, adaptive Gauss-Legendre lengths) that closed forms override.
#include "ge/arrays.h"
#include "ge/boundblock.h"
#include "ge/interval.h"
#include "ge/entity2d.h"

class AcGeLine2d;
class AcGePointOnCurve2d;

class AcGeCurve2d : public AcGeEntity2d {
 public:
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kCurve2d || AcGeEntity2d::isKindOf(id); }

  // Parameters.
  virtual void getInterval(AcGeInterval& interval) const = 0;
  void getInterval(AcGeInterval& interval, AcGePoint2d& start, AcGePoint2d& end) const;
  // Trims or extends the curve to the interval; false where the curve cannot.
  virtual bool setInterval(const AcGeInterval& interval);
  bool isBounded() const;
  virtual bool isPeriodic(double& period) const;

  // Evaluation. derivatives receives numDeriv vectors (first, second, ...).
  virtual AcGePoint2d evalPoint(double param) const = 0;
  virtual AcGePoint2d evalPoint(double param, int numDeriv, AcGeVector2dArray& derivatives) const = 0;
  // The parameter of the curve point nearest p.
  virtual double paramOf(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  using AcGeEntity2d::isOn;
  bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isOn(const AcGePoint2d& p, double& param, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isOn(double param, const AcGeTol& tol = AcGeContext::gTol) const;

  // Nearest points.
  virtual AcGePoint2d closestPointTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  // The nearest pair of points; pntOnOther receives the other's point.
  virtual AcGePoint2d closestPointTo(const AcGeCurve2d& other, AcGePoint2d& pntOnOther,
                                     const AcGeTol& tol = AcGeContext::gTol) const;
  // The nearest point with its parameter (the result refers to this curve).
  void getClosestPointTo(const AcGePoint2d& p, AcGePointOnCurve2d& result,
                         const AcGeTol& tol = AcGeContext::gTol) const;
  double distanceTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  double distanceTo(const AcGeCurve2d& other, const AcGeTol& tol = AcGeContext::gTol) const;

  // Lengths. length(from, to) is positive whatever the order.
  virtual double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const;
  // The parameter at the given arc length from datumParam, forward or
  // backward; clamped to the interval of a bounded curve.
  virtual double paramAtLength(double datumParam, double length, bool posParamDir = true,
                               double tol = AcGeContext::gTol.equalPoint()) const;

  // Sampling. numSample points evenly in the parameter; or, between two
  // parameters, points whose chords stay within approxEps of the curve.
  void getSamplePoints(int numSample, AcGePoint2dArray& points) const;
  void getSamplePoints(int numSample, AcGePoint2dArray& points, AcGeDoubleArray& params) const;
  virtual void getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint2dArray& points,
                               AcGeDoubleArray& params) const;

  // Editing. getSplitCurves gives the pieces before and after param (a null
  // piece where param is at or outside an end); the caller owns them.
  virtual AcGeCurve2d& reverseParam() = 0;
  virtual void getSplitCurves(double param, AcGeCurve2d*& piece1, AcGeCurve2d*& piece2) const;
  // Simple pieces: a copy of each (owned by the caller); newCurve[i] tells
  // whether piece i is new (1) or the curve itself copied (0).
  virtual bool explode(AcGeVoidPointerArray& curves, AcGeIntArray& newCurve) const;

  // Shape.
  virtual bool hasStartPoint(AcGePoint2d& p) const;
  virtual bool hasEndPoint(AcGePoint2d& p) const;
  virtual bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const;
  virtual bool isLinear(AcGeLine2d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  virtual AcGeBoundBlock2d boundBlock() const;
  AcGeBoundBlock2d boundBlock(const AcGeInterval& range) const;
  AcGeBoundBlock2d orthoBoundBlock() const { return boundBlock(); }

  AcGeCurve2d* copyCurve() const { return static_cast<AcGeCurve2d*>(copy()); }

 protected:
  AcGeCurve2d() = default;
  // The parameter range searched by the numeric defaults (a bounded window
  // for an unbounded curve).
  void searchRange(double& lo, double& hi) const;
  // The parameter of the nearest point of the curve between lo and hi.
  double closestParam(const AcGePoint2d& p, double lo, double hi) const;
};
