/*
 * Pairs a curve with one parameter and evaluates the point or derivatives there on request.
 * Nothing evaluated is stored, so a result reflects the curve as it is at the time of the call.
 * The calls that take a parameter store it first and then evaluate, which makes them setters as
 * well as queries.
 */
#pragma once
// AcGePointOnCurve2d / AcGePointOnCurve3d: a parameter on a curve, with the
// point and the derivatives there. The curve is referenced, not owned.
#include "ge/curve2d.h"
#include "ge/curve3d.h"

class AcGePointOnCurve2d {
 public:
  AcGePointOnCurve2d() = default;
  explicit AcGePointOnCurve2d(const AcGeCurve2d& curve, double param = 0.0) : m_curve(&curve), m_param(param) {}

  const AcGeCurve2d* curve() const { return m_curve; }
  double parameter() const { return m_param; }
  // The origin / zero vectors without a curve.
  AcGePoint2d point() const { return m_curve ? m_curve->evalPoint(m_param) : AcGePoint2d(); }
  // Moves the stored parameter, so a later point() or deriv(order) without a parameter evaluates
  // here too.
  AcGePoint2d point(double param) { m_param = param; return point(); }
  AcGeVector2d deriv(int order) const;
  AcGeVector2d deriv(int order, double param) { m_param = param; return deriv(order); }
  // The parameter carries over to the new curve without a range check.
  AcGePointOnCurve2d& setCurve(const AcGeCurve2d& curve) { m_curve = &curve; return *this; }
  AcGePointOnCurve2d& setParameter(double param) { m_param = param; return *this; }

 private:
  // Null until a curve is given; afterwards the curve must outlive this object.
  const AcGeCurve2d* m_curve = nullptr;
  double m_param = 0.0;
};

class AcGePointOnCurve3d {
 public:
  AcGePointOnCurve3d() = default;
  explicit AcGePointOnCurve3d(const AcGeCurve3d& curve, double param = 0.0) : m_curve(&curve), m_param(param) {}

  const AcGeCurve3d* curve() const { return m_curve; }
  double parameter() const { return m_param; }
  AcGePoint3d point() const { return m_curve ? m_curve->evalPoint(m_param) : AcGePoint3d(); }
  AcGePoint3d point(double param) { m_param = param; return point(); }
  AcGeVector3d deriv(int order) const;
  AcGeVector3d deriv(int order, double param) { m_param = param; return deriv(order); }
  AcGePointOnCurve3d& setCurve(const AcGeCurve3d& curve) { m_curve = &curve; return *this; }
  AcGePointOnCurve3d& setParameter(double param) { m_param = param; return *this; }

 private:
  const AcGeCurve3d* m_curve = nullptr;
  double m_param = 0.0;
};
