#pragma once
// AcGeCircArc2d: a circle or an arc in the plane. The parameter is the angle
// measured from the reference vector in the arc's own sense (counter-
// clockwise, or clockwise when isClockWise()): evalPoint(t) = centre +
// r (cos t ref + sin t perp), perp = ref turned a quarter in that sense.
// startAng <= endAng, and endAng - startAng is at most 2 pi.
#include "ge/line2d.h"

class AcGeCircArc2d : public AcGeCurve2d {
 public:
  AcGeCircArc2d();  // the unit circle about the origin
  AcGeCircArc2d(const AcGePoint2d& center, double radius);
  AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAng, double endAng,
                const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
  // Through three points, from startPoint over point to endPoint.
  AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint);
  // From its end points and the bulge b = tan(sweep / 4) (b > 0 counter-
  // clockwise, b < 0 clockwise). bulgeFlag is accepted for either value: the
  // number is always the bulge. A bulge of 0 or equal end points give a
  // degenerate arc of radius 0 at startPoint.
  AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge, bool bulgeFlag = false);

  AcGeCircArc2d& set(const AcGePoint2d& center, double radius);
  AcGeCircArc2d& set(const AcGePoint2d& center, double radius, double startAng, double endAng,
                     const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
  // Three points; collinear or coincident points leave the arc unchanged and
  // report kLinearlyDependentArg1Arg2Arg3 / kEqualArg1Arg2 ... in error.
  AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint);
  AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint,
                     AcGe::ErrorCondition& error);
  AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge,
                     bool bulgeFlag = false);

  AcGePoint2d center() const { return m_center; }
  double radius() const { return m_radius; }
  double startAng() const { return m_start; }
  double endAng() const { return m_end; }
  bool isClockWise() const { return m_clockwise; }
  AcGeVector2d refVec() const { return m_ref; }
  AcGePoint2d startPoint() const { return evalPoint(m_start); }
  AcGePoint2d endPoint() const { return evalPoint(m_end); }
  // tan(sweep / 4), negative for a clockwise arc.
  double bulge() const;
  AcGeCircArc2d& setCenter(const AcGePoint2d& c) { m_center = c; return *this; }
  AcGeCircArc2d& setRadius(double r);
  AcGeCircArc2d& setAngles(double startAng, double endAng);
  AcGeCircArc2d& setToComplement();
  AcGeCircArc2d& setRefVec(const AcGeVector2d& v);
  // Strictly inside the full circle.
  bool isInside(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;

  // The tangent line at a point of the arc; false when p is not on it.
  bool tangent(const AcGePoint2d& p, AcGeLine2d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  bool tangent(const AcGePoint2d& p, AcGeLine2d& line, const AcGeTol& tol, AcGe::ErrorCondition& error) const;
  // Intersections with a line or an arc: numInt is 0, 1 (a touch) or 2. An
  // arc on the same circle overlaps rather than intersects: false, 0.
  bool intersectWith(const AcGeLinearEnt2d& line, int& numInt, AcGePoint2d& p1, AcGePoint2d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  bool intersectWith(const AcGeCircArc2d& arc, int& numInt, AcGePoint2d& p1, AcGePoint2d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;

  // Curve protocol.
  AcGe::EntityId type() const override { return AcGe::kCircArc2d; }
  bool isKindOf(AcGe::EntityId id) const override {
    return id == AcGe::kCircArc2d || id == AcGe::kConic2d || AcGeCurve2d::isKindOf(id);
  }
  AcGeEntity2d* copy() const override { return new AcGeCircArc2d(*this); }
  bool isEqualTo(const AcGeEntity2d& other, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeCircArc2d& transformBy(const AcGeMatrix2d& m) override;
  void getInterval(AcGeInterval& interval) const override { interval.set(m_start, m_end); }
  bool setInterval(const AcGeInterval& interval) override;
  bool isPeriodic(double& period) const override;
  using AcGeCurve2d::evalPoint;
  AcGePoint2d evalPoint(double param) const override;
  AcGePoint2d evalPoint(double param, int numDeriv, AcGeVector2dArray& derivatives) const override;
  double paramOf(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve2d::isOn;
  bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve2d::closestPointTo;
  AcGePoint2d closestPointTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = AcGeContext::gTol.equalPoint()) const override;
  AcGeCircArc2d& reverseParam() override;
  void getSplitCurves(double param, AcGeCurve2d*& piece1, AcGeCurve2d*& piece2) const override;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isLinear(AcGeLine2d& line, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeBoundBlock2d boundBlock() const override;

 private:
  AcGeVector2d perp() const { return m_clockwise ? AcGeVector2d(m_ref.y, -m_ref.x) : m_ref.perpVector(); }
  // The arc's angle of a direction from the centre, in [0, 2 pi).
  double angleOfDirection(const AcGeVector2d& d) const;
  // The parameter of angle a (any turn) inside [start, end], or -1 turn
  // when outside: returns false then.
  bool paramInRange(double a, double& t, double tolAngle) const;

  AcGePoint2d m_center;
  double m_radius = 1.0;
  double m_start = 0.0;
  double m_end = AcGe::k2Pi;
  AcGeVector2d m_ref = AcGeVector2d::kXAxis;
  bool m_clockwise = false;
};
