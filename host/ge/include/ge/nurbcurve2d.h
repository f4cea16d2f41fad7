/*
 * Presents a plane curve by keeping one spatial curve, m_c, as its only data and passing the work
 * to it. Queries and edits that deal in numbers, knots or intervals forward in one line, so
 * validity, fit data and remembered lengths have a single home. Members that take or return plane
 * points, vectors or matrices have no body here, because their arguments need converting between
 * two and three coordinates. Edits return this object, not m_c, so chained calls keep the plane
 * type.
 */
#pragma once
// AcGeNurbCurve2d: the plane NURBS curve; the same definition, parameters
// and rules as AcGeNurbCurve3d (which it uses in the z = 0 plane).
#include "ge/arc2d.h"
#include "ge/nurbcurve3d.h"
#include "ge/polyline3d.h"

class AcGeNurbCurve2d : public AcGeSplineEnt2d {
 public:
  AcGeNurbCurve2d() = default;
  AcGeNurbCurve2d(int degree, const AcGeKnotVector& knots, const AcGePoint2dArray& controlPoints,
                  bool isPeriodic = false);
  AcGeNurbCurve2d(int degree, const AcGeKnotVector& knots, const AcGePoint2dArray& controlPoints,
                  const AcGeDoubleArray& weights, bool isPeriodic = false);
  // Explicit, so a point array never turns silently into a curve; the spatial counterpart allows
  // that conversion.
  explicit AcGeNurbCurve2d(const AcGePoint2dArray& fitPoints, const AcGeTol& fitTolerance = AcGeContext::gTol);
  AcGeNurbCurve2d(const AcGePoint2dArray& fitPoints, const AcGeVector2d& startTangent,
                  const AcGeVector2d& endTangent, bool startTangentDefined = true, bool endTangentDefined = true,
                  const AcGeTol& fitTolerance = AcGeContext::gTol);
  explicit AcGeNurbCurve2d(const AcGeLineSeg2d& line);
  explicit AcGeNurbCurve2d(const AcGeCircArc2d& arc);
  explicit AcGeNurbCurve2d(const AcGePolyline2d& polyline);

  AcGeNurbCurve2d& set(int degree, const AcGeKnotVector& knots, const AcGePoint2dArray& controlPoints,
                       const AcGeDoubleArray& weights, bool isPeriodic = false);
  void getDefinitionData(int& degree, bool& rational, bool& periodic, AcGeKnotVector& knots,
                         AcGePoint2dArray& controlPoints, AcGeDoubleArray& weights) const;
  bool isValid() const { return m_c.isValid(); }
  int numFitPoints() const { return m_c.numFitPoints(); }
  bool getFitPointAt(int i, AcGePoint2d& point) const;
  bool getFitTolerance(AcGeTol& tol) const { return m_c.getFitTolerance(tol); }
  int numWeights() const { return m_c.numWeights(); }
  // Gives 1 for a non-rational curve or an index out of range, so callers needn't test
  // isRational() first.
  double weightAt(int i) const { return m_c.weightAt(i); }
  AcGeNurbCurve2d& setWeightAt(int i, double weight) { m_c.setWeightAt(i, weight); return *this; }
  // Control points grow along with the knots, since the knot count must stay numControlPoints +
  // degree + 1. Refetch counts and indices afterwards.
  AcGeNurbCurve2d& insertKnot(double param) { m_c.insertKnot(param); return *this; }
  AcGeNurbCurve2d& hardTrimByParams(double a, double b) { m_c.hardTrimByParams(a, b); return *this; }

  bool isRational() const override { return m_c.isRational(); }
  int degree() const override { return m_c.degree(); }
  // A cubic with 5 control points needs 5 + 3 + 1 = 9 knots, and its parameter runs from knot[3]
  // to knot[5].
  int numKnots() const override { return m_c.numKnots(); }
  // The reference leads into m_c: it ends with this curve, and edits to the knots show through it.
  // Copy the vector to keep the old values.
  const AcGeKnotVector& knots() const override { return m_c.knots(); }
  int numControlPoints() const override { return m_c.numControlPoints(); }
  AcGePoint2d controlPointAt(int i) const override;
  AcGeNurbCurve2d& setControlPointAt(int i, const AcGePoint2d& p) override;
  bool hasFitData() const override { return m_c.hasFitData(); }

  AcGe::EntityId type() const override { return AcGe::kNurbCurve2d; }
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kNurbCurve2d || AcGeSplineEnt2d::isKindOf(id); }
  AcGeEntity2d* copy() const override { return new AcGeNurbCurve2d(*this); }
  bool isEqualTo(const AcGeEntity2d& other, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeNurbCurve2d& transformBy(const AcGeMatrix2d& m) override;
  void getInterval(AcGeInterval& interval) const override { m_c.getInterval(interval); }
  bool setInterval(const AcGeInterval& interval) override { return m_c.setInterval(interval); }
  bool isPeriodic(double& period) const override { return m_c.isPeriodic(period); }
  using AcGeCurve2d::evalPoint;
  // The using declaration keeps the base class overloads callable; these two overrides would
  // otherwise hide them.
  AcGePoint2d evalPoint(double param) const override;
  AcGePoint2d evalPoint(double param, int numDeriv, AcGeVector2dArray& derivatives) const override;
  double paramOf(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  // Although const, this may update the lengths m_c remembers, so threads sharing one curve need
  // their own locking.
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override {
    return m_c.length(fromParam, toParam, tol);
  }
  AcGeNurbCurve2d& reverseParam() override { m_c.reverseParam(); return *this; }
  void getSplitCurves(double param, AcGeCurve2d*& piece1, AcGeCurve2d*& piece2) const override;
  AcGeBoundBlock2d boundBlock() const override;

 private:
  // Private because nothing here checks that c lies in the z = 0 plane; callers inside the class
  // must ensure it.
  explicit AcGeNurbCurve2d(const AcGeNurbCurve3d& c) : m_c(c) {}

  // Change it through its own methods, which can reset its remembered validity and lengths. Being
  // held by value, it is duplicated by the implicit copy constructor that copy() uses.
  AcGeNurbCurve3d m_c;
};
