// The bar-mark view's 3D bar (its points, axes, view matrices and the turn
// into the world axes) and the curve queries the host asks of the view: a
// 3D bar answers for its bar, a plane view as its polyline.
#include "vltrebar/bmview.h"

#include "db/dbpoly2d3d.h"
#include "ge/context.h"
#include "ge/plane.h"
#include "vltbase/polygeom.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barmark.h"
#include "constants.h"

#include <algorithm>

namespace {

using vlt::rebar::constants::kTolerance7Digits;
// The least distance along a view.
constexpr double kLeastDist = 0.00001;

// A negligible angle gives the exact identity instead of a nearly equal rotation, which lets
// rotate3DBarToZero skip that step.
AcGeMatrix3d turnAbout(double angle, const AcGeVector3d& axis) {
  if (std::fabs(angle) <= kTolerance7Digits) return AcGeMatrix3d::kIdentity;
  return AcGeMatrix3d::rotation(angle, axis, AcGePoint3d::kOrigin);
}

// A plain 3D polyline through the bar's points.
std::unique_ptr<AcDb3dPolyline> plainPolyline(const VLT_CRcBMView& view) {
  // Built anew from the control points on each call and owned by the caller. It is a copy, so
  // changing it leaves the bar as it was.
  AcGePoint3dArray points;
  view.get3DBarPts(points);
  return std::make_unique<AcDb3dPolyline>(AcDb::k3dSimplePoly, points, Adesk::kFalse);
}

}  // namespace

// For a 3D bar the knots are counted, matching the loops below that read one control point per
// knot. Code that walks the vertices of a view therefore gets the bar's count, not that of the
// underlying polyline.
unsigned int VLT_CRcBMView::numVerts() const {
  return isA3DBar() != 0 ? static_cast<unsigned int>(m_3DBar.numKnots()) : AcDbPolyline::numVerts();
}

// Appends without clearing, so points already in the array stay in front of the bar's.
void VLT_CRcBMView::get3DBarPts(AcGePoint3dArray& points) const {
  for (int i = 0; i < m_3DBar.numKnots(); ++i) points.append(m_3DBar.controlPointAt(i));
}

// Moves only the control points of the 3D bar; the underlying polyline keeps its geometry.
int VLT_CRcBMView::transformBy3DBar(const AcGeMatrix3d& matrix) {
  for (int i = 0; i < m_3DBar.numKnots(); ++i) {
    AcGePoint3d p = m_3DBar.controlPointAt(i);
    p.transformBy(matrix);
    m_3DBar.setControlPointAt(i, p);
  }
  return 0;
}

// Builds a right-handed frame from the first two directions of the bar. A return of 0 has two
// meanings: for a view without a 3D bar the outputs are untouched, while for a straight bar they
// are set from the view's normal. Only 1 says that a real bend fixed the frame.
int VLT_CRcBMView::get3DBarCoord(AcGePoint3d& origin, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z,
                                 const AcGePoint3dArray* points) const {
  if (isA3DBar() == 0) return 0;
  const int n = m_3DBar.numKnots();
  // The caller's points take precedence where they exist; an array that is too short is completed
  // from the bar itself.
  const auto point = [&](int i) {
    return points != nullptr && i < points->length() ? (*points)[i] : m_3DBar.controlPointAt(i);
  };
  int i = 0;
  AcGePoint3d o = point(0);
  AcGeVector3d ax(1.0, 0.0, 0.0);
  // Leading duplicate points are passed over, so the origin is the start of the first segment that
  // has a length, and x runs along it.
  for (; i < n - 1; ++i) {
    o = point(i);
    ax = point(i + 1) - point(i);
    if (ax.length() > kTolerance7Digits) break;
  }
  ax.normalize();
  bool found = false;
  AcGeVector3d d;
  // The search goes on from the same index. The segment that gave x is parallel to itself and so
  // is skipped, as are further segments in line with it, until the first one that bends away.
  for (; i < n - 1; ++i) {
    d = point(i + 1) - point(i);
    if (d.length() > kTolerance7Digits && !d.isParallelTo(ax)) {
      found = true;
      break;
    }
  }
  AcGeVector3d az;
  if (found) {
    // Both factors are unit vectors, but the product is shorter than 1 unless the bend is a right
    // angle; the later normal() calls make up for that.
    az = ax.crossProduct(d.normal());
  } else {
    // With no bend there is no plane to derive, so the view's normal supplies it and x becomes an
    // arbitrary axis perpendicular to that normal. In this case x does not follow the bar.
    az = normal().normal();
    ax = vlt_GetArbitraryXAxis(az);
  }
  origin = o;
  x = ax;
  // The order of the products sets the signs. For x = (1,0,0) and a bend towards (0,1,0), az is
  // (0,0,1), y becomes (0,-1,0) and z becomes (0,0,-1): y points away from the bend. Swapping the
  // factors would flip the displayed bar.
  y = ax.crossProduct(az).normal();
  z = ax.crossProduct(y).normal();
  return found ? 1 : 0;
}

void VLT_CRcBMView::get3DBarViewMatrices(AcGeMatrix3d& align, AcGeMatrix3d& rotX, AcGeMatrix3d& rotY,
                                         double angleX, double angleY) const {
  // The defaults are the world frame, because get3DBarCoord leaves its outputs alone when there is
  // no 3D bar. The alignment then comes out as the identity, and the return value need not be
  // looked at.
  AcGePoint3d origin = AcGePoint3d::kOrigin;
  AcGeVector3d x = AcGeVector3d::kXAxis, y = AcGeVector3d::kYAxis, z = AcGeVector3d::kZAxis;
  get3DBarCoord(origin, x, y, z);
  align = AcGeMatrix3d::alignCoordSys(origin, x, y, z, AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                      AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
  // The turns are about the world axes through the world origin, so they are meant to follow the
  // alignment: align, then X, then Y.
  rotX = turnAbout(angleX, AcGeVector3d::kXAxis);
  rotY = turnAbout(angleY, AcGeVector3d::kYAxis);
}

// Only computes; the integer is ignored and the bar stays where it is. The turn angles come from
// the bar mark for an original view, while other view types get the alignment alone. A matrices
// array passed in must have room for three.
void VLT_CRcBMView::rotate3DBarToZero(int, AcGeMatrix3d* matrices) const {
  // Without an array from the caller the result lands in storage shared by all views and is
  // overwritten by the next such call.
  static AcGeMatrix3d kept[3] = {AcGeMatrix3d::kIdentity, AcGeMatrix3d::kIdentity, AcGeMatrix3d::kIdentity};
  AcGeMatrix3d* m = matrices != nullptr ? matrices : kept;
  double angleX = 0.0;
  double angleY = 0.0;
  if (m_ViewType == kOrig_BM) {
    if (const VLT_CBarMark* mark = getBarMark()) {
      angleX = mark->get3DBarRotationX();
      angleY = mark->get3DBarRotationY();
    }
  }
  get3DBarViewMatrices(m[0], m[1], m[2], angleX, angleY);
}

void VLT_CRcBMView::rotate3DBarToZero(int apply, AcGeMatrix3d* matrices) {
  static AcGeMatrix3d kept[3] = {AcGeMatrix3d::kIdentity, AcGeMatrix3d::kIdentity, AcGeMatrix3d::kIdentity};
  AcGeMatrix3d* m = matrices != nullptr ? matrices : kept;
  // as_const selects the computing overload; without it this method would call itself. All three
  // matrices are finished before the bar moves, since they depend on its present position, and
  // they are filled even when apply is 0.
  std::as_const(*this).rotate3DBarToZero(0, m);
  if (apply == 0) return;
  // Applied in the order align, X, Y, each to the bar as the previous one left it.
  for (int i = 0; i < 3; ++i)
    if (!m[i].isEqualTo(AcGeMatrix3d::kIdentity)) transformBy3DBar(m[i]);
}

// Adds the indices to what the record already holds, and the returned length counts those earlier
// entries too. An open polyline of n vertices has n - 1 segments, so the last index asked for is n
// - 2.
int VLT_CRcBMView::getArcVertices(VLT_CNrMGP& record) const {
  const int n = static_cast<int>(numVerts());
  for (int i = 0; i <= n - 2; ++i)
    if (segType(static_cast<unsigned int>(i)) == AcDbPolyline::kArc) record.m_Index.append(i);
  return record.m_Index.length();
}

// Curve queries.

Acad::ErrorStatus VLT_CRcBMView::getStartParam(double& param) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (isA3DBar() == 0) {
      param = 0.0;
      return Acad::eOk;
    }
    // A 3D bar's parameters follow its curve's own interval, so the start is read from there and
    // not taken to be 0 as for a plane view.
    AcGeInterval interval;
    m_3DBar.getInterval(interval);
    param = interval.lowerBound();
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcBMView::getEndParam(double& param) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (isA3DBar() == 0) return AcDbPolyline::getEndParam(param);
    AcGeInterval interval;
    m_3DBar.getInterval(interval);
    param = interval.upperBound();
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcBMView::getStartPoint(AcGePoint3d& point) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (isA3DBar() == 0) return AcDbPolyline::getStartPoint(point);
    point = m_3DBar.controlPointAt(0);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcBMView::getEndPoint(AcGePoint3d& point) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (isA3DBar() == 0) return AcDbPolyline::getEndPoint(point);
    // The last control point is found through the knot count, the same pairing of knots and points
    // that numVerts relies on.
    point = m_3DBar.controlPointAt(m_3DBar.numKnots() - 1);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcBMView::getPointAtParam(double param, AcGePoint3d& point) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (isA3DBar() == 0) return AcDbPolyline::getPointAtParam(param, point);
    point = m_3DBar.evalPoint(param);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcBMView::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (isA3DBar() == 0) return AcDbPolyline::getParamAtPoint(point, param);
    // A point that is not on the bar answers parameter 0.0 together with eOk, so the status does
    // not tell a miss from a hit at parameter 0.
    param = m_3DBar.isOn(point) ? m_3DBar.paramOf(point) : 0.0;
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcBMView::getDistAtParam(double param, double& dist) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    Acad::ErrorStatus es = Acad::eOk;
    if (isA3DBar() == 0) {
      es = AcDbPolyline::getDistAtParam(param, dist);
    } else {
      // Lengths are measured from parameter 0.0, as in getParamAtDist and getPointAtDist, so that
      // distances and parameters convert back and forth.
      dist = m_3DBar.length(0.0, param);
    }
    // The answer never falls below the least distance, for plane views as well: the start of the
    // bar gives 0.00001 and not 0, so a caller may divide by it.
    dist = std::max(dist, kLeastDist);
    return es;
  });
}

Acad::ErrorStatus VLT_CRcBMView::getParamAtDist(double dist, double& param) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (isA3DBar() == 0) return AcDbPolyline::getParamAtDist(dist, param);
    param = m_3DBar.paramAtLength(0.0, dist);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcBMView::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (isA3DBar() == 0) return AcDbPolyline::getDistAtPoint(point, dist);
    // Unlike getParamAtPoint, this does not test whether the point lies on the bar, and unlike
    // getDistAtParam it sets no least distance, so the start can give 0.
    dist = m_3DBar.length(0.0, m_3DBar.paramOf(point));
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcBMView::getPointAtDist(double dist, AcGePoint3d& point) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (isA3DBar() == 0) return AcDbPolyline::getPointAtDist(dist, point);
    // Goes from length to parameter to point, since the curve is evaluated by parameter only.
    point = m_3DBar.evalPoint(m_3DBar.paramAtLength(0.0, dist));
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcBMView::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (isA3DBar() == 0) return AcDbPolyline::getFirstDeriv(param, firstDeriv);
    // The derivative at a parameter is taken from a temporary polyline through the bar's points,
    // which is gone once the call returns.
    return plainPolyline(*this)->getFirstDeriv(param, firstDeriv);
  });
}

Acad::ErrorStatus VLT_CRcBMView::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (isA3DBar() == 0) return AcDbPolyline::getFirstDeriv(point, firstDeriv);
    // Here the bar's own curve answers instead of the temporary polyline. A point off the bar gets
    // parameter 0.0 from getParamAtPoint, and so the derivative there. firstDeriv keeps its old
    // value if the curve yields no derivative.
    double t = 0.0;
    getParamAtPoint(point, t);
    AcGeVector3dArray derivatives;
    m_3DBar.evalPoint(t, 1, derivatives);
    if (derivatives.length() > 0) firstDeriv = derivatives[0];
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcBMView::getSecondDeriv(double param, AcGeVector3d& secDeriv) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (isA3DBar() == 0) return AcDbPolyline::getSecondDeriv(param, secDeriv);
    return plainPolyline(*this)->getSecondDeriv(param, secDeriv);
  });
}

Acad::ErrorStatus VLT_CRcBMView::getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secDeriv) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (isA3DBar() == 0) return AcDbPolyline::getSecondDeriv(point, secDeriv);
    return plainPolyline(*this)->getSecondDeriv(point, secDeriv);
  });
}

// A plane view is planar by definition; only a 3D bar has to test its points, and the plane found
// along the way is dropped.
Adesk::Boolean VLT_CRcBMView::isPlanar() const {
  if (isA3DBar() == 0) return Adesk::kTrue;
  AcGePlane plane;
  return m_3DBar.isPlanar(plane) ? Adesk::kTrue : Adesk::kFalse;
}

Acad::ErrorStatus VLT_CRcBMView::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (isA3DBar() == 0) return AcDbPolyline::getPlane(plane, planarity);
    // The plane goes into a local first, so the caller's plane and planarity stay unchanged when
    // the bar does not lie in one plane.
    AcGePlane own;
    if (!m_3DBar.isPlanar(own)) return Acad::eNonPlanarEntity;
    plane = own;
    planarity = AcDb::kPlanar;
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcBMView::extend(double newParam) {
  assertWriteEnabled();
  // While this state is set the view must keep its geometry, so the request is dropped and still
  // reported as eOk. A caller cannot take eOk as proof that the view was extended. The write check
  // comes first and applies in both cases.
  if (getExInFwReestablish() != 0) return Acad::eOk;
  return AcDbPolyline::extend(newParam);
}

Acad::ErrorStatus VLT_CRcBMView::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  assertWriteEnabled();
  // The same rule as for the extension by parameter: nothing changes in this state and eOk is
  // returned.
  if (getExInFwReestablish() != 0) return Acad::eOk;
  return AcDbPolyline::extend(extendStart, toPoint);
}
