/*
 * Describes elliptical arcs in the plane and in space as curves of the library's curve protocol.
 * Each arc holds a centre, two axis directions, two radii and a start and end angle, and its
 * points, interval and orientation follow from those values. A caller builds the arc by
 * constructor or set, then uses it through its own accessors or the base curve's calls. Queries
 * not overridden here, such as length and nearest point, fall to the base class, which works
 * through the interval and evaluation given here.
 */
#pragma once
// AcGeEllipArc2d / AcGeEllipArc3d: elliptical arcs. The parameter t runs from
// startAng to endAng and evalPoint(t) = centre + majorRadius cos t majorAxis
// + minorRadius sin t minorAxis, with unit, perpendicular axes (the minor
// axis follows the sense of the arc: in 3D normal = majorAxis x minorAxis;
// in 2D isClockWise() when the minor axis is the major turned clockwise).
// Lengths, nearest points and parameters of points use the numeric curve
// defaults. Any affine transform keeps an ellipse: the images of the axes
// are brought back to perpendicular principal axes, the parameters shifting
// accordingly.
#include "ge/arc2d.h"
#include "ge/arc3d.h"

// The angles are ellipse parameters in radians, not the polar angles of the points. With radii 2
// and 1 on the X and Y axes, t = pi/4 gives about (1.414, 0.707) from the centre, which lies at a
// polar angle of about 26.6 degrees.
class AcGeEllipArc2d : public AcGeCurve2d {
 public:
  AcGeEllipArc2d() = default;  // the unit circle
  explicit AcGeEllipArc2d(const AcGeCircArc2d& arc);
  AcGeEllipArc2d(const AcGePoint2d& center, const AcGeVector2d& majorAxis, const AcGeVector2d& minorAxis,
                 double majorRadius, double minorRadius, double startAng = 0.0, double endAng = AcGe::k2Pi);
  AcGeEllipArc2d& set(const AcGePoint2d& center, const AcGeVector2d& majorAxis, const AcGeVector2d& minorAxis,
                      double majorRadius, double minorRadius, double startAng = 0.0, double endAng = AcGe::k2Pi);

  AcGePoint2d center() const { return m_center; }
  AcGeVector2d majorAxis() const { return m_major; }
  AcGeVector2d minorAxis() const { return m_minor; }
  double majorRadius() const { return m_a; }
  double minorRadius() const { return m_b; }
  double startAng() const { return m_start; }
  double endAng() const { return m_end; }
  // No flag stores the sense; it is the sign of the cross product of the axes. Major (1, 0) with
  // minor (0, -1) gives -1, so clockwise. Flipping either axis alone changes the answer.
  bool isClockWise() const { return m_major.crossProduct(m_minor) < 0.0; }
  AcGePoint2d startPoint() const { return evalPoint(m_start); }
  // On a full turn this meets the start point only up to rounding, so compare the two with a
  // tolerance.
  AcGePoint2d endPoint() const { return evalPoint(m_end); }
  bool isCircular(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isInside(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  // Moves the arc without turning or resizing it, so each parameter keeps its offset from the
  // centre.
  AcGeEllipArc2d& setCenter(const AcGePoint2d& c) { m_center = c; return *this; }
  AcGeEllipArc2d& setAngles(double startAng, double endAng);

  AcGe::EntityId type() const override { return AcGe::kEllipArc2d; }
  // Also answers to the conic id, although the class derives straight from AcGeCurve2d; a true
  // answer for that id therefore promises no conic base class to cast to.
  bool isKindOf(AcGe::EntityId id) const override {
    return id == AcGe::kEllipArc2d || id == AcGe::kConic2d || AcGeCurve2d::isKindOf(id);
  }
  // Allocates a new arc, which the caller must delete.
  AcGeEntity2d* copy() const override { return new AcGeEllipArc2d(*this); }
  bool isEqualTo(const AcGeEntity2d& other, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeEllipArc2d& transformBy(const AcGeMatrix2d& m) override;
  // The interval is the stored angles unchanged, so curve parameters and ellipse angles are the
  // same numbers.
  void getInterval(AcGeInterval& interval) const override { interval.set(m_start, m_end); }
  bool setInterval(const AcGeInterval& interval) override;
  using AcGeCurve2d::evalPoint;
  AcGePoint2d evalPoint(double param) const override;
  AcGePoint2d evalPoint(double param, int numDeriv, AcGeVector2dArray& derivatives) const override;
  AcGeEllipArc2d& reverseParam() override;
  void getSplitCurves(double param, AcGeCurve2d*& piece1, AcGeCurve2d*& piece2) const override;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override;

 private:
  AcGePoint2d m_center;
  AcGeVector2d m_major = AcGeVector2d::kXAxis;
  AcGeVector2d m_minor = AcGeVector2d::kYAxis;
  // Radius along m_major; m_b is the one along m_minor. Equal radii, as by default, make a circle.
  double m_a = 1.0;
  double m_b = 1.0;
  double m_start = 0.0;
  double m_end = AcGe::k2Pi;
};

// The orientation in space rests on the two axes alone, with no stored normal that could disagree
// with them.
class AcGeEllipArc3d : public AcGeCurve3d {
 public:
  AcGeEllipArc3d() = default;  // the unit circle in the XY plane
  explicit AcGeEllipArc3d(const AcGeCircArc3d& arc);
  AcGeEllipArc3d(const AcGePoint3d& center, const AcGeVector3d& majorAxis, const AcGeVector3d& minorAxis,
                 double majorRadius, double minorRadius, double startAng = 0.0, double endAng = AcGe::k2Pi);
  AcGeEllipArc3d& set(const AcGePoint3d& center, const AcGeVector3d& majorAxis, const AcGeVector3d& minorAxis,
                      double majorRadius, double minorRadius, double startAng = 0.0, double endAng = AcGe::k2Pi);

  AcGePoint3d center() const { return m_center; }
  AcGeVector3d majorAxis() const { return m_major; }
  AcGeVector3d minorAxis() const { return m_minor; }
  // Unit length without normalising, because the axes are unit and perpendicular. The default X
  // and Y axes give +Z; a minor axis of -Y would give -Z.
  AcGeVector3d normal() const { return m_major.crossProduct(m_minor); }
  double majorRadius() const { return m_a; }
  double minorRadius() const { return m_b; }
  double startAng() const { return m_start; }
  double endAng() const { return m_end; }
  // For example, a start angle of pi/2 gives the centre plus minorRadius along the minor axis.
  AcGePoint3d startPoint() const { return evalPoint(m_start); }
  AcGePoint3d endPoint() const { return evalPoint(m_end); }
  // The plane through the centre spanned by the two axes, whatever part of the ellipse the arc
  // covers.
  void getPlane(AcGePlane& plane) const { plane.set(m_center, m_major, m_minor); }
  bool isCircular(const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeEllipArc3d& setCenter(const AcGePoint3d& c) { m_center = c; return *this; }
  AcGeEllipArc3d& setAngles(double startAng, double endAng);

  AcGe::EntityId type() const override { return AcGe::kEllipArc3d; }
  // As in the plane class, the conic id is answered here and not by a base class.
  bool isKindOf(AcGe::EntityId id) const override {
    return id == AcGe::kEllipArc3d || id == AcGe::kConic3d || AcGeCurve3d::isKindOf(id);
  }
  AcGeEntity3d* copy() const override { return new AcGeEllipArc3d(*this); }
  bool isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeEllipArc3d& transformBy(const AcGeMatrix3d& m) override;
  void getInterval(AcGeInterval& interval) const override { interval.set(m_start, m_end); }
  bool setInterval(const AcGeInterval& interval) override;
  using AcGeCurve3d::evalPoint;
  AcGePoint3d evalPoint(double param) const override;
  AcGePoint3d evalPoint(double param, int numDeriv, AcGeVector3dArray& derivatives) const override;
  AcGeEllipArc3d& reverseParam() override;
  void getSplitCurves(double param, AcGeCurve3d*& piece1, AcGeCurve3d*& piece2) const override;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isPlanar(AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const override;

 private:
  AcGePoint3d m_center;
  AcGeVector3d m_major = AcGeVector3d::kXAxis;
  AcGeVector3d m_minor = AcGeVector3d::kYAxis;
  double m_a = 1.0;
  double m_b = 1.0;
  // Both angles are in radians; the defaults cover one full turn, hence a closed curve.
  double m_start = 0.0;
  double m_end = AcGe::k2Pi;
};
