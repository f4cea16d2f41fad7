/*
 * Presents a polyline as a degree 1 spline, so that code written for knots and control points can
 * work on it. One point array serves as both fit and control points, and a parallel knot array
 * gives the parameter at which the curve passes each point. piece() is the step from a curve
 * parameter to a segment and a position on it. The space and plane classes follow the same scheme,
 * and the space class adds a planarity test.
 */
#pragma once
// AcGePolyline3d / AcGePolyline2d: chains of straight pieces through their
// points (fit points = control points, degree 1). The parameter of point i
// is i, so numKnots() equals the number of points; evalPoint(t) runs along
// piece floor(t). An empty polyline evaluates to the origin.
#include "ge/line3d.h"
#include "ge/line2d.h"
#include "ge/splineent3d.h"

class AcGePolyline3d : public AcGeSplineEnt3d {
 public:
  AcGePolyline3d() = default;
  explicit AcGePolyline3d(const AcGePoint3dArray& points);
  // Knots give the parameter of each point (as many knots as points).
  AcGePolyline3d(const AcGeKnotVector& knots, const AcGePoint3dArray& points);
  // Points along the curve, each chord within approxEps of it.
  AcGePolyline3d(const AcGeCurve3d& curve, double approxEps);

  int numFitPoints() const { return m_points.length(); }
  AcGePoint3d fitPointAt(int i) const { return controlPointAt(i); }
  // Goes through setControlPointAt, so fit points and control points cannot drift apart.
  AcGePolyline3d& setFitPointAt(int i, const AcGePoint3d& p) { setControlPointAt(i, p); return *this; }
  // A reference to the polyline's own array: it follows later edits and must not be used after the
  // polyline is gone.
  const AcGePoint3dArray& points() const { return m_points; }

  // Spline entity.
  bool isRational() const override { return false; }
  int degree() const override { return 1; }
  // One knot per point, unlike the usual B-spline count of control points plus order. Four points
  // have 4 knots here, where the usual degree 1 form has 6, so general spline formulas cannot
  // index this vector unchanged.
  int numKnots() const override { return m_knots.length(); }
  const AcGeKnotVector& knots() const override { return m_knots; }
  int numControlPoints() const override { return m_points.length(); }
  // Out of range: the origin.
  AcGePoint3d controlPointAt(int i) const override;
  AcGePolyline3d& setControlPointAt(int i, const AcGePoint3d& p) override;
  bool hasFitData() const override { return true; }

  // Curve protocol.
  AcGe::EntityId type() const override { return AcGe::kPolyline3d; }
  // Accepts its own id first and then asks the base, so a polyline also answers to the spline id
  // and to what AcGeCurve3d accepts.
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kPolyline3d || AcGeSplineEnt3d::isKindOf(id); }
  // Allocated with new; the caller takes ownership.
  AcGeEntity3d* copy() const override { return new AcGePolyline3d(*this); }
  // The default tolerance is read from gTol at each call, not fixed when the polyline is built.
  bool isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePolyline3d& transformBy(const AcGeMatrix3d& m) override;
  void getInterval(AcGeInterval& interval) const override;
  using AcGeCurve3d::evalPoint;
  // With the default knots, parameter 2.25 lies on the piece from point 2 to point 3, a quarter of
  // the way along.
  AcGePoint3d evalPoint(double param) const override;
  AcGePoint3d evalPoint(double param, int numDeriv, AcGeVector3dArray& derivatives) const override;
  double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve3d::isOn;
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = AcGeContext::gTol.equalPoint()) const override;
  using AcGeCurve3d::getSamplePoints;
  void getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points,
                       AcGeDoubleArray& params) const override;
  AcGePolyline3d& reverseParam() override;
  void getSplitCurves(double param, AcGeCurve3d*& piece1, AcGeCurve3d*& piece2) const override;
  // One AcGeLineSeg3d per piece (parameter 0..1 each), all new.
  bool explode(AcGeVoidPointerArray& curves, AcGeIntArray& newCurve) const override;
  AcGeBoundBlock3d boundBlock() const override;
  // The plane of all points (true for collinear points too).
  bool isPlanar(AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const override;

 private:
  void resetKnots();
  // Piece index and local parameter of t.
  int piece(double t, double& local) const;

  AcGePoint3dArray m_points;
  // Runs parallel to m_points: entry i is the parameter of point i. Code that changes the number
  // of points has to bring this array to the same length.
  AcGeKnotVector m_knots;
};

// The plane counterpart of AcGePolyline3d, with the same pairing of points and knots. It derives
// from the 2D spline base, so the two polyline classes are not interchangeable through a common
// curve pointer.
class AcGePolyline2d : public AcGeSplineEnt2d {
 public:
  AcGePolyline2d() = default;
  explicit AcGePolyline2d(const AcGePoint2dArray& points);
  // Takes one knot per point, as in the space class; the knots replace the default parameters 0,
  // 1, 2 and so on.
  AcGePolyline2d(const AcGeKnotVector& knots, const AcGePoint2dArray& points);
  AcGePolyline2d(const AcGeCurve2d& curve, double approxEps);

  int numFitPoints() const { return m_points.length(); }
  AcGePoint2d fitPointAt(int i) const { return controlPointAt(i); }
  // Returns this polyline and not the spline base, so calls can be chained on the derived type.
  AcGePolyline2d& setFitPointAt(int i, const AcGePoint2d& p) { setControlPointAt(i, p); return *this; }
  const AcGePoint2dArray& points() const { return m_points; }

  bool isRational() const override { return false; }
  int degree() const override { return 1; }
  int numKnots() const override { return m_knots.length(); }
  const AcGeKnotVector& knots() const override { return m_knots; }
  int numControlPoints() const override { return m_points.length(); }
  AcGePoint2d controlPointAt(int i) const override;
  AcGePolyline2d& setControlPointAt(int i, const AcGePoint2d& p) override;
  bool hasFitData() const override { return true; }

  AcGe::EntityId type() const override { return AcGe::kPolyline2d; }
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kPolyline2d || AcGeSplineEnt2d::isKindOf(id); }
  AcGeEntity2d* copy() const override { return new AcGePolyline2d(*this); }
  bool isEqualTo(const AcGeEntity2d& other, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePolyline2d& transformBy(const AcGeMatrix2d& m) override;
  void getInterval(AcGeInterval& interval) const override;
  using AcGeCurve2d::evalPoint;
  AcGePoint2d evalPoint(double param) const override;
  AcGePoint2d evalPoint(double param, int numDeriv, AcGeVector2dArray& derivatives) const override;
  double paramOf(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve2d::isOn;
  bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = AcGeContext::gTol.equalPoint()) const override;
  using AcGeCurve2d::getSamplePoints;
  void getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint2dArray& points,
                       AcGeDoubleArray& params) const override;
  AcGePolyline2d& reverseParam() override;
  void getSplitCurves(double param, AcGeCurve2d*& piece1, AcGeCurve2d*& piece2) const override;
  bool explode(AcGeVoidPointerArray& curves, AcGeIntArray& newCurve) const override;
  AcGeBoundBlock2d boundBlock() const override;

 private:
  void resetKnots();
  // Returns the piece index and hands back the position on that piece through local. With the
  // default knots, 1.75 means piece 1 and local 0.75.
  int piece(double t, double& local) const;

  AcGePoint2dArray m_points;
  AcGeKnotVector m_knots;
};
