/*
 * Presents a 2D spline by keeping a 3D one, m_c, in the plane z = 0 and leaving the curve
 * mathematics to it. Input points and vectors are lifted with z = 0, and results are flattened by
 * dropping z. Knots, weights, degree and parameters pass through unchanged, so a parameter means
 * the same on both curves. The scheme holds as long as each change to m_c keeps it in that plane,
 * which setControlPointAt and transformBy take care to do.
 */
#include "ge/nurbcurve2d.h"

namespace {
AcGePoint3dArray lift(const AcGePoint2dArray& pts) {
  AcGePoint3dArray out;
  for (const auto& p : pts) out.append(AcGePoint3d(p.x, p.y, 0.0));
  return out;
}
AcGePoint2d flat(const AcGePoint3d& p) { return {p.x, p.y}; }
AcGeVector3d lift(const AcGeVector2d& v) { return {v.x, v.y, 0.0}; }
}  // namespace

AcGeNurbCurve2d::AcGeNurbCurve2d(int degree, const AcGeKnotVector& knots, const AcGePoint2dArray& controlPoints,
                                 bool isPeriodic)
    : m_c(degree, knots, lift(controlPoints), isPeriodic) {}

AcGeNurbCurve2d::AcGeNurbCurve2d(int degree, const AcGeKnotVector& knots, const AcGePoint2dArray& controlPoints,
                                 const AcGeDoubleArray& weights, bool isPeriodic)
    : m_c(degree, knots, lift(controlPoints), weights, isPeriodic) {}

AcGeNurbCurve2d::AcGeNurbCurve2d(const AcGePoint2dArray& fitPoints, const AcGeTol& fitTolerance)
    : m_c(lift(fitPoints), fitTolerance) {}

AcGeNurbCurve2d::AcGeNurbCurve2d(const AcGePoint2dArray& fitPoints, const AcGeVector2d& startTangent,
                                 const AcGeVector2d& endTangent, bool startTangentDefined, bool endTangentDefined,
                                 const AcGeTol& fitTolerance)
    : m_c(lift(fitPoints), lift(startTangent), lift(endTangent), startTangentDefined, endTangentDefined,
          fitTolerance) {}

AcGeNurbCurve2d::AcGeNurbCurve2d(const AcGeLineSeg2d& line)
    : m_c(AcGeLineSeg3d(AcGePoint3d(line.startPoint().x, line.startPoint().y, 0),
                        AcGePoint3d(line.endPoint().x, line.endPoint().y, 0))) {}

AcGeNurbCurve2d::AcGeNurbCurve2d(const AcGeCircArc2d& arc) {
  // The arc in the XY plane: a clockwise arc runs counter-clockwise about -Z.
  const AcGeVector3d normal(0, 0, arc.isClockWise() ? -1.0 : 1.0);
  // The angles and reference vector need no sign change because the normal carries the sense:
  // about -Z with refVec (1, 0), an angle of 90 degrees points to (0, -1), which is clockwise.
  const AcGeCircArc3d a(AcGePoint3d(arc.center().x, arc.center().y, 0), normal, lift(arc.refVec()), arc.radius(),
                        arc.startAng(), arc.endAng());
  m_c = AcGeNurbCurve3d(a);
}

AcGeNurbCurve2d::AcGeNurbCurve2d(const AcGePolyline2d& polyline) {
  AcGePoint3dArray pts;
  for (int i = 0; i < polyline.numFitPoints(); ++i) pts.append(AcGePoint3d(polyline.fitPointAt(i).x, polyline.fitPointAt(i).y, 0));
  // Passing the polyline's own knots along keeps its parametrization instead of having a new one
  // chosen from the points.
  m_c = AcGeNurbCurve3d(AcGePolyline3d(polyline.knots(), pts));
}

AcGeNurbCurve2d& AcGeNurbCurve2d::set(int degree, const AcGeKnotVector& knots, const AcGePoint2dArray& controlPoints,
                                      const AcGeDoubleArray& weights, bool isPeriodic) {
  m_c.set(degree, knots, lift(controlPoints), weights, isPeriodic);
  return *this;
}

void AcGeNurbCurve2d::getDefinitionData(int& degree, bool& rational, bool& periodic, AcGeKnotVector& knots,
                                        AcGePoint2dArray& controlPoints, AcGeDoubleArray& weights) const {
  AcGePoint3dArray pts;
  m_c.getDefinitionData(degree, rational, periodic, knots, pts, weights);
  // Emptied first, so the caller's array ends up with just this curve's control points, in the
  // order that matches weights.
  controlPoints.removeAll();
  for (const auto& p : pts) controlPoints.append(flat(p));
}

bool AcGeNurbCurve2d::getFitPointAt(int i, AcGePoint2d& point) const {
  AcGePoint3d p;
  // A refused index leaves point as the caller set it.
  if (!m_c.getFitPointAt(i, p)) return false;
  point = flat(p);
  return true;
}

AcGePoint2d AcGeNurbCurve2d::controlPointAt(int i) const { return flat(m_c.controlPointAt(i)); }

AcGeNurbCurve2d& AcGeNurbCurve2d::setControlPointAt(int i, const AcGePoint2d& p) {
  m_c.setControlPointAt(i, AcGePoint3d(p.x, p.y, 0));
  return *this;
}

bool AcGeNurbCurve2d::isEqualTo(const AcGeEntity2d& other, const AcGeTol& tol) const {
  // The type test must come first: it guards the static_cast, which would be undefined for another
  // kind of entity.
  return other.type() == AcGe::kNurbCurve2d && m_c.isEqualTo(static_cast<const AcGeNurbCurve2d&>(other).m_c, tol);
}

AcGeNurbCurve2d& AcGeNurbCurve2d::transformBy(const AcGeMatrix2d& m) {
  AcGeMatrix3d m3;
  // The 2D translation column 2 moves to 3D column 3, because column 2 of m3 multiplies z. An
  // offset (5, 7) left in column 2 would be multiplied by z = 0 and lost. The entries not written
  // here keep their constructed values, so this relies on a default matrix being the identity.
  m3.entry[0][0] = m.entry[0][0];
  m3.entry[0][1] = m.entry[0][1];
  m3.entry[0][3] = m.entry[0][2];
  m3.entry[1][0] = m.entry[1][0];
  m3.entry[1][1] = m.entry[1][1];
  m3.entry[1][3] = m.entry[1][2];
  m_c.transformBy(m3);
  return *this;
}

AcGePoint2d AcGeNurbCurve2d::evalPoint(double param) const { return flat(m_c.evalPoint(param)); }

AcGePoint2d AcGeNurbCurve2d::evalPoint(double param, int numDeriv, AcGeVector2dArray& derivatives) const {
  AcGeVector3dArray d;
  const AcGePoint3d p = m_c.evalPoint(param, numDeriv, d);
  derivatives.removeAll();
  for (const auto& v : d) derivatives.append(AcGeVector2d(v.x, v.y));
  return flat(p);
}

double AcGeNurbCurve2d::paramOf(const AcGePoint2d& p, const AcGeTol& tol) const {
  return m_c.paramOf(AcGePoint3d(p.x, p.y, 0), tol);
}

void AcGeNurbCurve2d::getSplitCurves(double param, AcGeCurve2d*& piece1, AcGeCurve2d*& piece2) const {
  piece1 = piece2 = nullptr;
  AcGeCurve3d* a = nullptr;
  AcGeCurve3d* b = nullptr;
  m_c.getSplitCurves(param, a, b);
  // Both halves must exist, otherwise the outputs stay null. The casts rely on a NURBS curve
  // splitting into NURBS curves. The caller owns the two new pieces, while the 3D halves are
  // deleted below, where a null pointer does no harm.
  if (a && b) {
    piece1 = new AcGeNurbCurve2d(*static_cast<AcGeNurbCurve3d*>(a));
    piece2 = new AcGeNurbCurve2d(*static_cast<AcGeNurbCurve3d*>(b));
  }
  delete a;
  delete b;
}

AcGeBoundBlock2d AcGeNurbCurve2d::boundBlock() const {
  AcGeBoundBlock2d box;
  // Bounds the control points, not the curve itself. With positive weights the curve lies within
  // their hull, so the box encloses it but can be loose: a quadratic Bezier with points (0, 0),
  // (1, 2), (2, 0) peaks at y = 1, while the box reaches y = 2.
  for (int i = 0; i < m_c.numControlPoints(); ++i) box.extend(controlPointAt(i));
  return box;
}
