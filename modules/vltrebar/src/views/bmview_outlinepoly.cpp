// The other face of a bar: the polyline one bar diameter from a face
// polyline on the inner side of its bends, with sharp corners, built
// vertex by vertex (first and last vertex of an open line, mitred corners
// between legs, offset arcs cut where they meet an offset leg).
#include "vltrebar/bmview.h"

#include "ge/arc3d.h"
#include "ge/line3d.h"
#include "vlt_assert/status_check.h"
#include "vltbase/polygeom.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bendingshapes.h"
#include "constants.h"

#include <cmath>
#include <numbers>

namespace {

using vlt::rebar::constants::kPi;
using vlt::rebar::constants::kTolerance3Digits;

bool isStraight(double angle) {
  const double d = std::fabs(angle - kPi);
  return d <= 0.01 || (angle != 0.0 && d <= std::fabs(angle) * 0.01 * 0.01);
}

AcGeVector3d bmviewOutlinepolyTurned(const AcGeVector3d& v, double angle, const AcGeVector3d& axis) {
  AcGeVector3d r = v;
  r.rotateBy(angle, axis);
  return r;
}

AcGePoint3d pointAt(const AcDbPolyline& poly, unsigned int i) {
  AcGePoint3d p;
  VLT_ASSERT_STATUS(poly.getPointAt(i, p));
  return p;
}

double bulgeAt(const AcDbPolyline& poly, unsigned int i) {
  double b = 0.0;
  VLT_ASSERT_STATUS(poly.getBulgeAt(i, b));
  return b;
}

AcGeCircArc3d arcAt(const AcDbPolyline& poly, unsigned int segment) {
  AcGeCircArc3d arc;
  VLT_ASSERT_STATUS(poly.getArcSegAt(segment, arc));
  return arc;
}

// The unit vector from the point to the centre of arc segment `segment`.
AcGeVector3d getDirToArcCenter(const AcDbPolyline& poly, unsigned int segment, const AcGePoint3d& point) {
  return (arcAt(poly, segment).center() - point).normal();
}

// The full circle about the centre of the arc, |d| nearer to it.
AcGeCircArc3d getOffsetCircle(const AcDbPolyline& poly, double d, unsigned int segment) {
  const AcGeCircArc3d arc = arcAt(poly, segment);
  return AcGeCircArc3d(arc.center(), arc.normal(), arc.radius() - std::fabs(d));
}

// The unbounded parallel of line segment `segment`, moved towards the
// centre of the arc before it (arcBefore) or after it.
AcGeLine3d getOffsetLine(unsigned int segment, double d, bool arcBefore, const AcGeVector3d& direction,
                         const AcDbPolyline& poly) {
  AcGeLineSeg3d line;
  VLT_ASSERT_STATUS(poly.getLineSegAt(segment, line));
  AcGeVector3d offset = bmviewOutlinepolyTurned(direction, kPi / 2.0, poly.normal()) * d;
  if (arcBefore) {
    if (segment > 0 && !arcAt(poly, segment - 1).normal().isEqualTo(poly.normal())) offset = -offset;
  } else if (arcAt(poly, (segment + 1) % poly.numVerts()).normal().isEqualTo(poly.normal())) {
    offset = -offset;
  }
  const AcGePoint3d a = line.startPoint() + offset;
  const AcGePoint3d b = line.endPoint() + offset;
  return AcGeLine3d(a, b - a);
}

// The offset of the vertex to where the offset circle meets the offset
// line and the angle cut from the arc there. Curves that do not meet
// even with the widened tolerance give d towards the centre and no cut.
void intersectOffsetCurves(const AcGeCircArc3d& circle, const AcGeLine3d& line, const AcGePoint3d& vertex, double angle,
                           bool arcBefore, double d, AcGeVector3d& offset, double& cut) {
  AcGeTol tol = AcGeContext::gTol;
  tol.setEqualPoint(tol.equalPoint() * 10.0);
  int count = 0;
  AcGePoint3d p1, p2;
  circle.intersectWith(line, count, p1, p2, tol);
  if (count == 0) {
    const double gap = std::fabs(line.closestPointTo(circle.center()).distanceTo(circle.center()) - circle.radius());
    tol.setEqualPoint(gap * 10.0);
    circle.intersectWith(line, count, p1, p2, tol);
  }
  if (count == 0) {
    offset = (circle.center() - vertex).normal() * d;
    cut = 0.0;
    return;
  }
  const AcGePoint3d hit = count == 2 && p2.distanceTo(vertex) < p1.distanceTo(vertex) ? p2 : p1;
  offset = hit - vertex;
  cut = (vertex - circle.center()).angleTo(hit - circle.center(), circle.normal());
  if (cut > kPi) cut = 2.0 * kPi - cut;
  if ((arcBefore && angle < kPi) || (!arcBefore && angle > kPi)) cut = -cut;
}

// Arc before the vertex, line after it: the offset arc (its start already
// written at `prev`) ends where it meets the offset line.
AcGeVector3d calcOutlineVertexArcLine(const AcDbPolyline& src, AcDbPolyline& res, unsigned int i, unsigned int prev,
                                      const AcGePoint3d& vertex, double angle, const AcGeVector3d& e2, double d) {
  if (isStraight(angle)) return getDirToArcCenter(src, prev, vertex) * d;
  AcGeVector3d offset;
  double cut = 0.0;
  intersectOffsetCurves(getOffsetCircle(src, d, prev), getOffsetLine(i, d, true, e2, src), vertex, angle, true, d,
                        offset, cut);
  if (prev < res.numVerts()) {
    const double b = bulgeAt(res, prev);
    VLT_ASSERT_STATUS(res.setBulgeAt(prev, std::tan((4.0 * std::atan(b) - cut) / 4.0)));
  }
  return offset;
}

// Line before the vertex, arc after it: the offset arc starts where it
// meets the offset line.
AcGeVector3d calcOutlineVertexLineArc(const AcDbPolyline& src, unsigned int i, unsigned int prev,
                                      const AcGePoint3d& vertex, double angle, const AcGeVector3d& e1, double d,
                                      double& bulge) {
  if (isStraight(angle)) {
    bulge = bulgeAt(src, i);
    return getDirToArcCenter(src, i, vertex) * d;
  }
  AcGeVector3d offset;
  double cut = 0.0;
  intersectOffsetCurves(getOffsetCircle(src, d, i), getOffsetLine(prev, d, false, e1, src), vertex, angle, false, d,
                        offset, cut);
  bulge = std::tan((4.0 * std::atan(bulge) + cut) / 4.0);
  return offset;
}

}  // namespace

int VLT_CRcBMView::calcOutlinePolyFirst(const AcDbPolyline& src, AcDbPolyline& res, unsigned int n, double d,
                                        AcGeVector3d& startDir, unsigned int& first, bool) const {
  const AcGePoint3d p0 = pointAt(src, 0);
  const AcGePoint3d p1 = pointAt(src, 1);
  if (src.segType(0) == AcDbPolyline::kArc) {
    startDir = getDirToArcCenter(src, 0, p0);
  } else {
    double turn = kPi / 2.0;
    if (n > 2 && src.segType(1) == AcDbPolyline::kArc) {
      if (bulgeAt(src, 1) < 0.0) turn = -kPi / 2.0;
    } else if (n > 2 && getAngleAtVertex(src, 1) < kPi) {
      turn = -kPi / 2.0;
    }
    startDir = bmviewOutlinepolyTurned(p1 - p0, turn, normal()).normal();
  }
  const bool closed = src.isClosed() == Adesk::kTrue;
  if (closed) {
    first = 0;
    return 1;
  }
  VLT_ASSERT_STATUS(vltAddVertexAt(res, 0, p0 + startDir * d, bulgeAt(src, 0), -1.0, -1.0));
  return 0;
}

double VLT_CRcBMView::calcOutlinePolyVertex(const AcDbPolyline& src, AcDbPolyline& res, AcGeVector3d& lastOffset,
                                            unsigned int i, unsigned int n, double d, bool half, bool) const {
  const bool closed = src.isClosed() == Adesk::kTrue;
  const unsigned int prev = i > 0 ? i - 1 : (closed ? n - 1 : n - 2);
  const unsigned int next = closed && i == n - 1 ? 0 : i + 1;
  const AcGePoint3d before = pointAt(src, prev);
  const AcGePoint3d at = pointAt(src, i);
  const AcGePoint3d after = pointAt(src, next);
  double bulge = bulgeAt(src, i);
  const AcGeVector3d e1 = (before - at).normal();
  const AcGeVector3d e2 = (after - at).normal();
  const double angle = getAngleAtVertex(src, static_cast<int>(i));
  const AcDbPolyline::SegType in = src.segType(prev);
  const AcDbPolyline::SegType out = src.segType(i);
  AcGeVector3d offset(0.0, 0.0, 0.0);
  if (in == AcDbPolyline::kLine && out == AcDbPolyline::kLine) {
    double k = std::sin(e1.angleTo(e2));
    if (d < 0.0) k = -k;
    if (half) k = -k;
    if (std::fabs(k) < kTolerance3Digits) {
      offset = bmviewOutlinepolyTurned(e1 * d, -kPi / 2.0, normal());
      if (i + 2 == n && barEndDefConst().getEnd().isHook()) offset = -offset;
    } else {
      offset = (e1 + e2) * (d / k);
    }
  } else if (in == AcDbPolyline::kLine && out == AcDbPolyline::kArc) {
    offset = calcOutlineVertexLineArc(src, i, prev, at, angle, e1, d, bulge);
  } else if (in == AcDbPolyline::kArc && out == AcDbPolyline::kLine) {
    offset = calcOutlineVertexArcLine(src, res, i, prev, at, angle, e2, d);
  } else if (out == AcDbPolyline::kArc) {
    offset = getDirToArcCenter(src, i, at) * d;
  }
  VLT_ASSERT_STATUS(vltAddVertexAt(res, i, at + offset, bulge, -1.0, -1.0));
  lastOffset = offset;
  return angle;
}

void VLT_CRcBMView::calcOutlinePolyLastOpen(const AcDbPolyline& src, AcDbPolyline& res, const AcGeVector3d& lastOffset,
                                            unsigned int n, double d, AcGeVector3d& startDir, bool half, bool) const {
  const AcGePoint3d p = pointAt(src, n - 1);
  AcGeVector3d dir;
  if (src.segType(n - 2) == AcDbPolyline::kArc) {
    dir = getDirToArcCenter(src, n - 2, p);
  } else {
    dir = bmviewOutlinepolyTurned(pointAt(src, n - 2) - p, kPi / 2.0, normal()).normal();
    if (lastOffset.isZeroLength() || dir.angleTo(lastOffset) > kPi / 2.0) dir = -dir;
  }
  // Half a diameter goes outwards; a bar without inner vertex has taken its
  // start's side already, which the sign of d holds.
  if (half && !lastOffset.isZeroLength()) dir = -dir;
  VLT_ASSERT_STATUS(vltAddVertexAt(res, n - 1, p + dir * d, 0.0, -1.0, -1.0));
  startDir = dir;
}

void VLT_CRcBMView::calcOutlinePoly(const AcDbPolyline& src, AcDbPolyline& res, bool half, bool flag) const {
  res.reset(Adesk::kFalse, 0);
  res.setElevation(elevation());
  res.setNormal(normal());
  const unsigned int n = src.numVerts();
  // A vertex for each of the bar's, one more closing it.
  res.reserveVertices(n + 1);
  if (n < 2) {
    if (n == 1) {
      VLT_ASSERT_STATUS(vltAddVertexAt(res, 0, pointAt(src, 0), 0.0, -1.0, -1.0));
    }
    return;
  }
  const VLT_CBarMark* mark = getBarMark();
  double d = (mark != nullptr ? mark->getRealDiameter() : 0.0) * m_nmCorrection / 1000.0;
  if (half) d = -0.5 * d;
  if (mark != nullptr && (mark->getShape() == VLT_CNBEnums::kA1 || mark->getShape() == VLT_CNBEnums::k00) &&
      getMirrorFlag() != 0 && !barEndDefConst().hasHooks())
    d = -d;
  AcGeVector3d startDir(0.0, 0.0, 0.0);
  AcGeVector3d lastOffset(0.0, 0.0, 0.0);
  unsigned int first = 1;
  const bool closed = calcOutlinePolyFirst(src, res, n, d, startDir, first, flag) != 0;
  const unsigned int last = closed ? n : n - 1;
  for (unsigned int i = first; i < last; ++i) calcOutlinePolyVertex(src, res, lastOffset, i, n, d, half, flag);
  if (closed) {
    VLT_ASSERT_STATUS(vltAddVertexAt(res, res.numVerts(), pointAt(res, 0), bulgeAt(src, 0), -1.0, -1.0));
  } else {
    calcOutlinePolyLastOpen(src, res, lastOffset, n, d, startDir, half, flag);
  }
}
