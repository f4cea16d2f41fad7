/*
 * Defines what spline code may ask of a curve without knowing its concrete class: degree, knots
 * and control points come from the derived class, and the rest is built on those. The 2D and 3D
 * bases are separate but have matching interfaces.
 */
#pragma once
// AcGeSplineEnt3d: the base of the space curves given by knots and control
// points (AcGePolyline3d, AcGeNurbCurve3d).
#include "ge/curve2d.h"
#include "ge/curve3d.h"
#include "ge/knotvector.h"

class AcGeSplineEnt3d : public AcGeCurve3d {
 public:
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kSplineEnt3d || AcGeCurve3d::isKindOf(id); }

  virtual bool isRational() const = 0;
  virtual int degree() const = 0;
  // Derived from degree() so the two cannot disagree; a polyline of degree 1 has order 2.
  int order() const { return degree() + 1; }
  virtual int numKnots() const = 0;
  virtual const AcGeKnotVector& knots() const = 0;
  double knotAt(int i) const;
  virtual int numControlPoints() const = 0;
  virtual AcGePoint3d controlPointAt(int i) const = 0;
  virtual AcGeSplineEnt3d& setControlPointAt(int i, const AcGePoint3d& p) = 0;
  // Classes that keep fit points override this, as the polylines do.
  virtual bool hasFitData() const { return false; }
  double startParam() const;
  double endParam() const;
  // Evaluates the curve at its first parameter rather than returning control point 0, which a
  // spline need not pass through.
  AcGePoint3d startPoint() const { return evalPoint(startParam()); }
  AcGePoint3d endPoint() const { return evalPoint(endParam()); }
};

class AcGeSplineEnt2d : public AcGeCurve2d {
 public:
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kSplineEnt2d || AcGeCurve2d::isKindOf(id); }

  virtual bool isRational() const = 0;
  virtual int degree() const = 0;
  int order() const { return degree() + 1; }
  virtual int numKnots() const = 0;
  virtual const AcGeKnotVector& knots() const = 0;
  double knotAt(int i) const;
  virtual int numControlPoints() const = 0;
  virtual AcGePoint2d controlPointAt(int i) const = 0;
  virtual AcGeSplineEnt2d& setControlPointAt(int i, const AcGePoint2d& p) = 0;
  virtual bool hasFitData() const { return false; }
  double startParam() const;
  double endParam() const;
  AcGePoint2d startPoint() const { return evalPoint(startParam()); }
  AcGePoint2d endPoint() const { return evalPoint(endParam()); }
};
