#pragma once
// AcGeCircArc3d: a circle or an arc in space: centre, unit normal, unit
// reference vector in the arc's plane, radius, and the angles of its ends
// measured counter-clockwise about the normal from the reference vector.
// The parameter is that angle: evalPoint(t) = centre + r (cos t ref +
// sin t (normal x ref)); startAng <= endAng <= startAng + 2 pi.
#include "ge/arc2d.h"
#include "ge/line3d.h"

class AcGeCircArc3d : public AcGeCurve3d {
 public:
  AcGeCircArc3d();  // the unit circle about the origin in the XY plane
  // A full circle; the reference vector follows the arbitrary-axis rule.
  AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec, double radius,
                double startAngle = 0.0, double endAngle = AcGe::k2Pi);
  // Through three points: the normal makes them run counter-clockwise, the
  // reference vector points at startPoint, the start angle is 0 and the end
  // angle the sweep.
  AcGeCircArc3d(const AcGePoint3d& startPoint, const AcGePoint3d& point, const AcGePoint3d& endPoint);

  AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  // A reference vector not in the plane is projected into it; one parallel
  // to the normal is replaced by the arbitrary axis. A zero normal keeps Z.
  AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                     double radius, double startAngle, double endAngle);
  // Collinear or coincident points leave the arc unchanged (error says why).
  AcGeCircArc3d& set(const AcGePoint3d& startPoint, const AcGePoint3d& point, const AcGePoint3d& endPoint);
  AcGeCircArc3d& set(const AcGePoint3d& startPoint, const AcGePoint3d& point, const AcGePoint3d& endPoint,
                     AcGe::ErrorCondition& error);
  // The arc of the radius tangent to two coplanar curves (lines, segments,
  // rays or arcs), running the short way from its tangent point on curve1
  // to the one on curve2; param1 and param2 are the curves' parameters of
  // those points. Of several such arcs the one whose tangent points lie
  // nearest each other is taken; without one (curves of other kinds, not
  // in one plane, a radius not above 0) success is false and the arc stays.
  AcGeCircArc3d& set(const AcGeCurve3d& curve1, const AcGeCurve3d& curve2, double radius, double& param1,
                     double& param2, bool& success);

  AcGePoint3d center() const { return m_center; }
  AcGeVector3d normal() const { return m_normal; }
  AcGeVector3d refVec() const { return m_ref; }
  double radius() const { return m_radius; }
  double startAng() const { return m_start; }
  double endAng() const { return m_end; }
  AcGePoint3d startPoint() const { return evalPoint(m_start); }
  AcGePoint3d endPoint() const { return evalPoint(m_end); }
  // The arc's plane: origin at the centre, axes ref and normal x ref.
  void getPlane(AcGePlane& plane) const;
  AcGeCircArc3d& setCenter(const AcGePoint3d& c) { m_center = c; return *this; }
  AcGeCircArc3d& setAxes(const AcGeVector3d& normal, const AcGeVector3d& refVec);
  AcGeCircArc3d& setRadius(double r);
  AcGeCircArc3d& setAngles(double startAngle, double endAngle);
  // Inside the full circle, measured in the arc's plane.
  bool isInside(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;

  bool tangent(const AcGePoint3d& p, AcGeLine3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  bool tangent(const AcGePoint3d& p, AcGeLine3d& line, const AcGeTol& tol, AcGe::ErrorCondition& error) const;
  // numInt is 0, 1 or 2. Coplanar pieces meet in the plane; otherwise the
  // line (or the other arc's plane) crosses this arc's plane.
  bool intersectWith(const AcGeLinearEnt3d& line, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  bool intersectWith(const AcGeCircArc3d& arc, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  bool intersectWith(const AcGePlanarEnt& plane, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  // The arc in its own plane coordinates (centre at the origin, ref = X).
  AcGeCircArc2d toLocal2d() const;

  // Curve protocol.
  AcGe::EntityId type() const override { return AcGe::kCircArc3d; }
  bool isKindOf(AcGe::EntityId id) const override {
    return id == AcGe::kCircArc3d || id == AcGe::kConic3d || AcGeCurve3d::isKindOf(id);
  }
  AcGeEntity3d* copy() const override { return new AcGeCircArc3d(*this); }
  bool isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeCircArc3d& transformBy(const AcGeMatrix3d& m) override;
  void getInterval(AcGeInterval& interval) const override { interval.set(m_start, m_end); }
  bool setInterval(const AcGeInterval& interval) override;
  bool isPeriodic(double& period) const override;
  using AcGeCurve3d::evalPoint;
  AcGePoint3d evalPoint(double param) const override;
  AcGePoint3d evalPoint(double param, int numDeriv, AcGeVector3dArray& derivatives) const override;
  double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve3d::isOn;
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve3d::closestPointTo;
  AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = AcGeContext::gTol.equalPoint()) const override;
  // The normal turns round; the reference vector stays.
  AcGeCircArc3d& reverseParam() override;
  void getSplitCurves(double param, AcGeCurve3d*& piece1, AcGeCurve3d*& piece2) const override;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isPlanar(AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isLinear(AcGeLine3d& line, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeBoundBlock3d boundBlock() const override;
  // An AcGeCircArc3d when the image is a circle, else an AcGeEllipArc3d.
  AcGeEntity3d* project(const AcGePlane& projectionPlane, const AcGeVector3d& projectDirection,
                        const AcGeTol& tol = AcGeContext::gTol) const override;

 private:
  AcGeVector3d perp() const { return m_normal.crossProduct(m_ref); }
  AcGePoint2d toLocal(const AcGePoint3d& p) const;
  AcGePoint3d fromLocal(const AcGePoint2d& p) const;

  AcGePoint3d m_center;
  AcGeVector3d m_normal = AcGeVector3d::kZAxis;
  AcGeVector3d m_ref = AcGeVector3d::kXAxis;
  double m_radius = 1.0;
  double m_start = 0.0;
  double m_end = AcGe::k2Pi;
};

namespace vlt::ge {
// tan(sweep / 4) of the arc seen from normal: negative when the arc runs
// clockwise about it.
double bulgeOf(const AcGeCircArc3d& arc, const AcGeVector3d& normal = AcGeVector3d::kZAxis);
}  // namespace vlt::ge
