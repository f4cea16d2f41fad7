#pragma once
// AcGeNurbCurve3d: a non-uniform rational B-spline curve: degree, knots
// (numControlPoints + degree + 1 of them), control points and, for a
// rational curve, one positive weight per control point. The parameter runs
// over [knot[degree], knot[numControlPoints]]. Points come from de Boor's
// algorithm in homogeneous coordinates, derivatives from the basis function
// derivatives. An inconsistent definition (wrong knot count, too few
// points, non-positive weights) gives a curve that evaluates to its first
// control point (or the origin) over [0, 0]; isValid() tells.
#include "ge/arc3d.h"
#include "ge/polyline3d.h"
#include "ge/splineent3d.h"

class AcGeNurbCurve3d : public AcGeSplineEnt3d {
 public:
  AcGeNurbCurve3d() = default;
  AcGeNurbCurve3d(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints,
                  bool isPeriodic = false);
  AcGeNurbCurve3d(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints,
                  const AcGeDoubleArray& weights, bool isPeriodic = false);
  // Interpolation through fit points (cubic, or lower for 2 or 3 points) with
  // chord-length parameters from 0 to the total chord length; given end
  // tangents are matched as unit first derivatives.
  AcGeNurbCurve3d(const AcGePoint3dArray& fitPoints, const AcGeTol& fitTolerance = AcGeContext::gTol);
  AcGeNurbCurve3d(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent,
                  const AcGeVector3d& endTangent, bool startTangentDefined = true, bool endTangentDefined = true,
                  const AcGeTol& fitTolerance = AcGeContext::gTol);
  // Exact conversions: a segment (degree 1, parameters 0..1) and an arc
  // (rational quadratic, parameters spanning the arc's angles).
  explicit AcGeNurbCurve3d(const AcGeLineSeg3d& line);
  explicit AcGeNurbCurve3d(const AcGeCircArc3d& arc);
  // Degree 1 through the polyline's points with its parameters.
  explicit AcGeNurbCurve3d(const AcGePolyline3d& polyline);

  AcGeNurbCurve3d& set(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints,
                       const AcGeDoubleArray& weights, bool isPeriodic = false);
  void getDefinitionData(int& degree, bool& rational, bool& periodic, AcGeKnotVector& knots,
                         AcGePoint3dArray& controlPoints, AcGeDoubleArray& weights) const;
  bool isValid() const;

  // Fit data kept from an interpolating construction.
  int numFitPoints() const { return m_fit.length(); }
  bool getFitPointAt(int i, AcGePoint3d& point) const;
  bool getFitTolerance(AcGeTol& tol) const;

  int numWeights() const { return m_weights.length(); }
  // 1 for a non-rational curve or an index out of range.
  double weightAt(int i) const;
  AcGeNurbCurve3d& setWeightAt(int i, double weight);
  AcGeNurbCurve3d& makeRational(double weight = 1.0);
  AcGeNurbCurve3d& makeNonRational();

  // Boehm knot insertion; the curve keeps its shape.
  AcGeNurbCurve3d& insertKnot(double param);
  // The piece between two parameters of the curve.
  AcGeNurbCurve3d& hardTrimByParams(double newStartParam, double newEndParam);

  // Spline entity.
  bool isRational() const override { return !m_weights.isEmpty(); }
  int degree() const override { return m_degree; }
  int numKnots() const override { return m_knots.length(); }
  const AcGeKnotVector& knots() const override { return m_knots; }
  int numControlPoints() const override { return m_ctrl.length(); }
  AcGePoint3d controlPointAt(int i) const override;
  AcGeNurbCurve3d& setControlPointAt(int i, const AcGePoint3d& p) override;
  bool hasFitData() const override { return !m_fit.isEmpty(); }

  // Curve protocol.
  AcGe::EntityId type() const override { return AcGe::kNurbCurve3d; }
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kNurbCurve3d || AcGeSplineEnt3d::isKindOf(id); }
  AcGeEntity3d* copy() const override { return new AcGeNurbCurve3d(*this); }
  bool isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeNurbCurve3d& transformBy(const AcGeMatrix3d& m) override;
  void getInterval(AcGeInterval& interval) const override;
  bool setInterval(const AcGeInterval& interval) override;
  bool isPeriodic(double& period) const override;
  using AcGeCurve3d::evalPoint;
  AcGePoint3d evalPoint(double param) const override;
  AcGePoint3d evalPoint(double param, int numDeriv, AcGeVector3dArray& derivatives) const override;
  double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve3d::getSamplePoints;
  void getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points,
                       AcGeDoubleArray& params) const override;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = AcGeContext::gTol.equalPoint()) const override;
  AcGeNurbCurve3d& reverseParam() override;
  void getSplitCurves(double param, AcGeCurve3d*& piece1, AcGeCurve3d*& piece2) const override;
  AcGeBoundBlock3d boundBlock() const override;

 private:
  void interpolate(const AcGePoint3dArray& fit, const AcGeVector3d* startTangent, const AcGeVector3d* endTangent);
  // Homogeneous control points (x w, y w, z w, w).
  std::vector<double> homogeneous() const;
  // Distinct knots inside the interval (span boundaries).
  void spanBounds(AcGeDoubleArray& bounds) const;
  // The length between two parameters of a valid curve, span by span (not
  // kept).
  double integrate(double from, double to, double tol) const;

  bool checkValidity() const;
  void changed() {
    m_validity = -1;
    for (LengthAsked& asked : m_lastLengths) asked.known = false;
  }

  // The last lengths asked for: callers ask for the whole length again and
  // again (at more than one tolerance), and each answer integrates over
  // every span.
  struct LengthAsked {
    bool known = false;
    double from = 0.0, to = 0.0, tol = 0.0, length = 0.0;
  };

  mutable int m_validity = -1;  // -1 not known yet
  mutable LengthAsked m_lastLengths[2];  // the newer first
  int m_degree = 1;
  AcGeKnotVector m_knots;
  AcGePoint3dArray m_ctrl;
  AcGeDoubleArray m_weights;
  bool m_periodic = false;
  AcGePoint3dArray m_fit;
  AcGeTol m_fitTol;
};
