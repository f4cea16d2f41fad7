// Questions about curves and boxes, and the arc offset of the segments.
#include "vltgeometry/curvequeries.h"

#include "curves/offsetarc.h"
#include "vlt_assert/report.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltgeometry/geomcurve.h"

#include <cmath>
#include <sstream>
#include <string>

namespace vlt::geom {
namespace {

// Answers geometric questions about curve entities, planes and boxes, and builds the offset arc
// declared in offsetarc.h. The curve queries work through parameters and distances along the
// curve, and the longer intersect overload builds on isPointOnCurve for the end points. Tangent
// queries step slightly along the curve when the derivative is missing at the exact parameter. Box
// tests for containment allow a tolerance, while those for overlap compare exactly. Failed curve
// calls are mostly reported and the calculation goes on with the values it has.
constexpr double kIntervalTol = 0.001;

// a equals b within t: absolutely, or relative to a when all are non-zero.
bool tolerantEqual(double a, double b, double t) {
  if (std::fabs(a - b) <= t) return true;
  // The relative limit is t percent of a, so it is wider than the absolute one only when a exceeds
  // 100 in size. With t = 0.001, 1000 and 1000.005 differ by more than t but by less than 1000 *
  // 0.001 * 0.01 = 0.01, and count as equal.
  return a != 0.0 && b != 0.0 && t != 0.0 && std::fabs(a - b) <= std::fabs(a) * t * 0.01;
}

bool isNaN(double x) { return std::isnan(x); }
bool isInfinite(double x) { return std::isinf(x); }
bool isValid(const AcGePoint3d& p) {
  return !isNaN(p.x) && !isNaN(p.y) && !isNaN(p.z) && !isInfinite(p.x) && !isInfinite(p.y) && !isInfinite(p.z);
}

std::string pointText(const AcGePoint3d& p) {
  std::ostringstream out;
  // Seventeen significant digits are enough to tell any two doubles apart in a report.
  out.precision(17);
  out << "Point3d(" << p.x << ", " << p.y << ", " << p.z << ")";
  return out.str();
}

void startAndEnd(const AcDbCurve& c, AcGePoint3d& start, AcGePoint3d& end) {
  double ps = 0.0, pe = 0.0;
  VLT_ASSERT_STATUS(c.getStartParam(ps));
  VLT_ASSERT_STATUS(c.getEndParam(pe));
  VLT_ASSERT_STATUS(c.getPointAtParam(ps, start));
  VLT_ASSERT_STATUS(c.getPointAtParam(pe, end));
}

void intersections(const AcDbCurve& a, const AcDbCurve& b, AcGePoint3dArray& found) {
  a.intersectWith(&b, AcDb::kOnBothOperands, found);
  // The outcome can depend on which entity's implementation does the work, so an empty result is
  // tried again with the operands swapped.
  if (found.isEmpty()) b.intersectWith(&a, AcDb::kOnBothOperands, found);
}

}  // namespace

bool intersect(const AcDbCurve& a, const AcDbCurve& b) {
  double start = 0.0, end = 0.0;
  VLT_ASSERT_STATUS(a.getStartParam(start));
  VLT_ASSERT_STATUS(a.getEndParam(end));
  AcGePoint3dArray found;
  // kOnBothOperands extends neither curve, so crossings beyond the ends are not asked for.
  a.intersectWith(&b, AcDb::kOnBothOperands, found);
  for (int i = 0; i < found.length(); ++i) {
    double p = 0.0;
    a.getParamAtPoint(found[i], p);
    // Only the parameter range of a is tested here, with both ends included and no tolerance.
    if (start <= p && p <= end) return true;
  }
  return false;
}

bool intersect(const AcDbCurve& thisCurve, const AcDbCurve& otherCurve, AcGePoint3dArray& points, int flags) {
  // Whatever the caller's array held is dropped, so the return value speaks for this call alone.
  points.setLogicalLength(0);
  AcGePoint3d aStart, aEnd, bStart, bEnd;
  startAndEnd(thisCurve, aStart, aEnd);
  startAndEnd(otherCurve, bStart, bEnd);
  // Bit 1 of flags leaves out contacts at end points. When it is clear, each end lying on the
  // other curve is added, without a check for duplicates: lines (0,0)-(1,0) and (1,0)-(1,1) give
  // (1,0) twice, once as an end of each.
  if ((flags & 1) == 0) {
    if (isPointOnCurve(thisCurve, bStart)) points.append(bStart);
    if (isPointOnCurve(thisCurve, bEnd)) points.append(bEnd);
    if (isPointOnCurve(otherCurve, aStart)) points.append(aStart);
    if (isPointOnCurve(otherCurve, aEnd)) points.append(aEnd);
  }
  AcGePoint3dArray found;
  intersections(thisCurve, otherCurve, found);
  if (!found.isEmpty()) {
    double thisStartParam = 0.0, thisEndParam = 0.0, otherStartParam = 0.0, otherEndParam = 0.0;
    VLT_ASSERT(thisCurve.getStartParam(thisStartParam) == Acad::eOk);
    VLT_ASSERT(thisCurve.getEndParam(thisEndParam) == Acad::eOk);
    VLT_ASSERT(otherCurve.getStartParam(otherStartParam) == Acad::eOk);
    VLT_ASSERT(otherCurve.getEndParam(otherEndParam) == Acad::eOk);
    const AcGeTol& tol = gTol();
    for (int i = 0; i < found.length(); ++i) {
      const AcGePoint3d& p = found[i];
      // Crossings at an end were dealt with above, or left out on request through flags, so they
      // are skipped here in both cases.
      if (p.isEqualTo(aStart, tol) || p.isEqualTo(aEnd, tol) || p.isEqualTo(bStart, tol) || p.isEqualTo(bEnd, tol)) {
        continue;
      }
      double pa = 0.0, pb = 0.0;
      thisCurve.getParamAtPoint(p, pa);
      otherCurve.getParamAtPoint(p, pb);
      // The parameters are calculated back from a point, so rounding may put them just outside;
      // GL_EPS widens both ranges for that.
      if (thisStartParam - GL_EPS <= pa && pa <= thisEndParam + GL_EPS && otherStartParam - GL_EPS <= pb &&
          pb <= otherEndParam + GL_EPS) {
        points.append(p);
      }
    }
  }
  return !points.isEmpty();
}

bool isPointOnCurve(const AcDbCurve& curve, const AcGePoint3d& pt) {
  double param = 0.0;
  // getParamAtPoint can refuse a point that is slightly off the curve. The closest point then
  // decides, and the distance must be below the equal-point tolerance.
  if (curve.getParamAtPoint(pt, param) != Acad::eOk) {
    AcGePoint3d closestPt;
    VLT_ASSERT(curve.getClosestPointTo(pt,closestPt) == Acad::eOk);
    return closestPt.distanceTo(pt) < gTol().equalPoint();
  }
  double start = 0.0, end = 0.0;
  VLT_ASSERT_STATUS(curve.getStartParam(start));
  VLT_ASSERT_STATUS(curve.getEndParam(end));
  return start <= param && param <= end;
}

AcGeVector3d getStartTangent(const AcDbCurve& crv) {
  double param = 0.0;
  if (crv.getStartParam(param) != Acad::eOk) VLT_REPORT("crv.getStartParam(param)");
  AcGeVector3d deriv;
  // The second call runs only when the first fails, for instance where the curve has no derivative
  // exactly at its start. The step goes forward to stay within the curve.
  if (crv.getFirstDeriv(param, deriv) != Acad::eOk && crv.getFirstDeriv(param + GL_EPS, deriv) != Acad::eOk) {
    VLT_REPORT("crv.getFirstDeriv(param+GL_EPS,deriv)");
  }
  return deriv.normal(AcGeContext::gTol);
}

AcGeVector3d getEndTangent(const AcDbCurve& crv) {
  double param = 0.0;
  if (crv.getEndParam(param) != Acad::eOk) VLT_REPORT("crv.getEndParam(param)");
  AcGeVector3d deriv;
  // Here the step goes backward, since a larger parameter would lie past the end.
  if (crv.getFirstDeriv(param, deriv) != Acad::eOk && crv.getFirstDeriv(param - GL_EPS, deriv) != Acad::eOk) {
    VLT_REPORT("crv.getFirstDeriv(param-GL_EPS,deriv)");
  }
  return deriv.normal(AcGeContext::gTol);
}

AcGeVector3d getTangentAtS(const AcDbCurve& crv, double S) {
  double ps = 0.0, pe = 0.0, ds = 0.0, de = 0.0;
  if (crv.getStartParam(ps) != Acad::eOk || crv.getDistAtParam(ps, ds) != Acad::eOk) ds = 0.0;
  if (crv.getEndParam(pe) != Acad::eOk || crv.getDistAtParam(pe, de) != Acad::eOk) de = 0.0;
  double param = 0.0;
  // S is a fraction of the arc length, not of the parameter range: on a curve of length 8 starting
  // at distance 0, S = 0.25 asks for distance 2. Unlike the fraction in getPointAtFraction, it is
  // not clamped.
  if (crv.getParamAtDist(ds + S * (de - ds), param) != Acad::eOk) {
    VLT_REPORT("crv.getParamAtDist(ds+S*(de-ds),param)");
  }
  AcGeVector3d deriv;
  // S may fall at either end of the curve, where one of the neighbours is outside it, so both
  // sides are tried.
  if (crv.getFirstDeriv(param, deriv) != Acad::eOk && crv.getFirstDeriv(param - GL_EPS, deriv) != Acad::eOk &&
      crv.getFirstDeriv(param + GL_EPS, deriv) != Acad::eOk) {
    VLT_REPORT("crv.getFirstDeriv(param+GL_EPS,deriv)");
  }
  return deriv.normal(AcGeContext::gTol);
}

AcGePoint3d getPointAtFraction(const AcDbCurve& crv, double f) {
  // NaN clamps to the start.
  const double fraction = f >= 1.0 ? 1.0 : (f > 0.0 ? f : 0.0);
  double ps = 0.0, pe = 0.0, ds = 0.0, de = 0.0;
  if (crv.getStartParam(ps) != Acad::eOk || crv.getDistAtParam(ps, ds) != Acad::eOk) ds = 0.0;
  if (crv.getEndParam(pe) != Acad::eOk || crv.getDistAtParam(pe, de) != Acad::eOk) de = 0.0;
  AcGePoint3d point;
  // Failure gives the origin without a report, so a caller cannot tell it from a curve point that
  // lies there.
  if (crv.getPointAtDist(ds + fraction * (de - ds), point) != Acad::eOk) return AcGePoint3d::kOrigin;
  return point;
}

AcGeInterval getInterval(const AcDbCurve& curve) {
  double start = 0.0, end = 0.0;
  VLT_ASSERT_STATUS(curve.getStartParam(start));
  VLT_ASSERT_STATUS(curve.getEndParam(end));
  AcGeInterval interval(start, end, kIntervalTol);
  return interval;
}

AcGeInterval getInterval(const AcGeCurve3d& curve) {
  AcGeInterval interval(1e-12);
  curve.getInterval(interval);
  // Set after the curve has filled in the interval, so that both overloads return the same
  // tolerance.
  interval.setTolerance(kIntervalTol);
  return interval;
}

AcGeVector3d calculateSurfaceNormal(const std::deque<AcGePoint3d>& points) {
  const std::size_t numPoints = points.size();
  VLT_ASSERT(numPoints > 2);
  if (numPoints <= 2) return AcGeVector3d();
  AcGeVector3d n;
  for (std::size_t i = 0; i < numPoints; ++i) {
    const AcGePoint3d& P = points[i];
    // The modulo joins the last point to the first, so the caller need not repeat the first point.
    const AcGePoint3d& Q = points[(i + 1) % numPoints];
    // Newell's method: the sum over the edges gives a vector along the normal, twice as long as
    // the polygon's area, and also works for concave outlines. For the unit square (0,0), (1,0),
    // (1,1), (0,1) only the third edge contributes, (1 - 0) * (1 + 1) = 2 to z, so a
    // counterclockwise outline faces +Z.
    n.x += (P.y - Q.y) * (P.z + Q.z);
    n.y += (P.z - Q.z) * (P.x + Q.x);
    n.z += (P.x - Q.x) * (P.y + Q.y);
  }
  return n.normal(AcGeContext::gTol);
}

double getValueOnGeomAndValuePlanes(const AcGePlane& geomPlane, const AcGePlane& valuePlane, const AcGePoint3d& pt) {
  // The point moves along the geometry plane's normal, so its own height above that plane has no
  // influence. With geomPlane z = 0 and valuePlane z = 3 + x, the point (2,0,0) lands on (2,0,5)
  // and the result is 5. The value plane must not be parallel to that normal.
  const AcGePoint3d ptOnValueSurf = pt.project(valuePlane, geomPlane.normal());
  VLT_ASSERT(isValid(ptOnValueSurf)).addValue(pointText(pt), "pt").addValue(pointText(ptOnValueSurf), "ptOnValueSurf");
  const double retValue = geomPlane.signedDistanceTo(ptOnValueSurf);
  VLT_ASSERT(!isNaN(retValue) && !isInfinite(retValue))
      .addValue(pointText(pt), "pt")
      .addValue(pointText(ptOnValueSurf), "ptOnValueSurf")
      .addValue(retValue, "retValue");
  return retValue;
}

bool extentsContains(const AcDbExtents& e, const AcGePoint3d& p) {
  const AcGePoint3d lo = e.minPoint(), hi = e.maxPoint();
  for (int i = 0; i < 3; ++i) {
    // Points on the border count as inside, with a tolerance that grows with the size of the
    // coordinate.
    const bool above = lo[i] < p[i] || tolerantEqual(p[i], lo[i], GL_EPS);
    const bool below = hi[i] > p[i] || tolerantEqual(p[i], hi[i], GL_EPS);
    if (!above || !below) return false;
  }
  return true;
}

bool extentsContains(const AcDbExtents& outer, const AcDbExtents& inner) {
  const AcGePoint3d olo = outer.minPoint(), ohi = outer.maxPoint(), ilo = inner.minPoint(), ihi = inner.maxPoint();
  for (int i = 0; i < 3; ++i) {
    const bool above = ilo[i] > olo[i] || tolerantEqual(ilo[i], olo[i], GL_EPS);
    const bool below = ihi[i] < ohi[i] || tolerantEqual(ihi[i], ohi[i], GL_EPS);
    if (!above || !below) return false;
  }
  return true;
}

bool extendsIntersect(const AcDbExtents& a, const AcDbExtents& b) {
  const AcGePoint3d alo = a.minPoint(), ahi = a.maxPoint(), blo = b.minPoint(), bhi = b.maxPoint();
  for (int i = 0; i < 3; ++i) {
    // A gap on one axis is enough to separate the boxes. The comparison is strict, so boxes that
    // merely touch do intersect: a maximum of 5 meets a minimum of 5.
    if (ahi[i] < blo[i] || bhi[i] < alo[i]) return false;
  }
  return true;
}

bool orthoBoundsIntersect(const AcGeBoundBlock3d& a, const AcGeBoundBlock3d& b) {
  AcGePoint3d alo, ahi, blo, bhi;
  a.getMinMaxPoints(alo, ahi);
  b.getMinMaxPoints(blo, bhi);
  for (int i = 0; i < 3; ++i) {
    if (blo[i] > ahi[i] || alo[i] > bhi[i]) return false;
  }
  return true;
}

Acad::ErrorStatus offsetArc(const AcDbArc& source, const AcGeVector3d& normal, double offset, AcDbArc*& newArc) {
  // Cleared first, so that the failing returns below leave the caller with a null pointer.
  newArc = nullptr;
  VLT_ASSERT(!normal.isZeroLength());
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  // An arc of no radius, or turned inside out, is no arc.
  const double radius = source.radius() + offset;
  VLT_ASSERT(radius > gTol().equalPoint())(radius);
  // Written as a negated comparison so that a NaN radius is refused too. A radius of 5 with an
  // offset of -5 gives 0 and ends here.
  if (!(radius > gTol().equalPoint())) return Acad::eInvalidInput;
  auto* arc = new AcDbArc();
  arc->setNormal(source.normal());
  arc->setCenter(source.center());
  arc->setStartAngle(source.startAngle());
  arc->setEndAngle(source.endAngle());
  arc->setRadius(radius);
  // The arc is in no database yet; the caller takes ownership of it.
  newArc = arc;
  return Acad::eOk;
}

}  // namespace vlt::geom
