// The segment's own edits: reversing its direction and moving one end, per
// kind of wrapped curve.
#include "vltgeometry/geomcurve.h"

#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/dbspline.h"
#include "vlt_assert/report.h"
#include "vltgeometry/curveconvert.h"
#include "vltgeometry/curvequeries.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vlt::geom {
namespace {

// The middle of the arc about `axis` from a to b (counter-clockwise about
// the axis), centre c.
AcGePoint3d arcMidpoint(const AcGePoint3d& c, const AcGePoint3d& a, const AcGePoint3d& b, const AcGeVector3d& n) {
  AcGeVector3d toStart = a - c;
  const AcGeVector3d toEnd = b - c;
  VLT_ASSERT(fabs(toStart.length() - toEnd.length()) < 0.01);
  VLT_ASSERT(toStart.isPerpendicularTo(n,geom::gTol()));
  VLT_ASSERT(toEnd.isPerpendicularTo(n,geom::gTol()));
  // Measured counter-clockwise about n, so it may exceed a half turn: from 0 to 90 degrees the
  // middle is at 45, from 90 to 0 it is at 225. It must be taken before rotateBy, which turns
  // toStart itself.
  const double angle = toStart.angleTo(toEnd, n);
  return c + toStart.rotateBy(angle / 2.0, n);
}

// The polyline with its vertices in reverse order: each segment keeps its
// arc (the bulge negated) and its widths (swapped) and vertex identifiers
// stay with their vertices.
void reversePolyline(AcDbPolyline& pl) {
  struct Vertex {
    AcGePoint2d point;
    double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
    Adesk::Int32 id = 0;
  };
  const unsigned n = pl.numVerts();
  if (n < 2) return;
  // Everything is copied first, since the second loop overwrites the vertices it would otherwise
  // still have to read.
  std::vector<Vertex> old(n);
  for (unsigned i = 0; i < n; ++i) {
    pl.getPointAt(i, old[i].point);
    pl.getBulgeAt(i, old[i].bulge);
    pl.getWidthsAt(i, old[i].startWidth, old[i].endWidth);
    pl.getVertexIdentifierAt(i, old[i].id);
  }
  // A closed polyline keeps its first vertex (its start and end point).
  const bool closed = pl.isClosed();
  for (unsigned j = 0; j < n; ++j) {
    // With n = 4, a closed polyline takes the old vertices 0, 3, 2, 1 and an open one 3, 2, 1, 0.
    const Vertex& v = closed ? old[(n - j) % n] : old[n - 1 - j];
    // The segment that now starts at vertex j is the one that ended there.
    const Vertex& seg = closed ? old[(2 * n - 1 - j) % n] : old[(2 * n - 2 - j) % n];
    // For n = 4 the old segments come in the order 3, 2, 1, 0 when closed and 2, 1, 0, 3 when
    // open; the open polyline's last vertex so keeps the values of its undrawn segment. Starting
    // from 2 * n keeps the unsigned index from wrapping below zero.
    pl.setPointAt(j, v.point);
    pl.setVertexIdentifierAt(j, v.id);
    pl.setBulgeAt(j, -seg.bulge);
    pl.setWidthsAt(j, seg.endWidth, seg.startWidth);
  }
}

// True when one end has left its old place and the opposite end now lies there. An end that stayed
// put does not count, so an arc with only one end moved is not taken for swapped.
bool swappedEnds(const AcGePoint3d& s0, const AcGePoint3d& e0, const AcGePoint3d& s1, const AcGePoint3d& e1) {
  const AcGeTol& tol = gTol();
  return (!s1.isEqualTo(s0, tol) && e1.isEqualTo(s0, tol)) || (!e1.isEqualTo(e0, tol) && s1.isEqualTo(e0, tol));
}

}  // namespace

// The caller passes the ends it expects, taken before the host changes the arc, and calls this
// after the change. Kinds other than arcs are left alone.
void VLT_GeomCurve::reinvertSwappedArc(const AcGePoint3d& startBefore, const AcGePoint3d& endBefore) {
  if (m_curveType != CT_ARC || !m_curve) return;
  if (swappedEnds(startBefore, endBefore, startPoint(), endPoint())) invert();
}

void VLT_GeomCurve::invert() {
  assertWriteEnabled();
  VLT_ASSERT(m_curve);
  if (!m_curve) return;
  switch (m_curveType) {
    case CT_LINE: {
      // Both ends are read before either is set, or the second setter would get the point just
      // written.
      const AcGePoint3d s = startPoint(), e = endPoint();
      if (AcDbLine* line = AcDbLine::cast(m_curve.get())) {
        line->setStartPoint(e);
        line->setEndPoint(s);
      }
      return;
    }
    case CT_SPLINE: {
      AcDbSpline* elem = AcDbSpline::cast(m_curve.get());
      if (elem == nullptr) return;
      AcGePoint3dArray fitPoints;
      int degree = 0;
      double fitTolerance = 0.0;
      Adesk::Boolean tangentsExist = Adesk::kFalse;
      AcGeVector3d startTangent, endTangent;
      if (elem->hasFitData() &&
          elem->getFitData(fitPoints, degree, fitTolerance, tangentsExist, startTangent, endTangent) == Acad::eOk) {
        // The direction of travel turns round, so the two tangents trade places and change sign
        // along with the reversed points.
        fitPoints.reverse();
        const Acad::ErrorStatus es = elem->setFitData(fitPoints, degree, fitTolerance, -endTangent, -startTangent);
        if (es != Acad::eOk) {
          VLT_REPORT("elem->setFitData(fitPoints, degree, fitTolerance, -startTangent, -endTangent)")
              .addValue(static_cast<int>(es), "es");
        }
        return;
      }
      // The rebuild puts a new object into m_curve, so elem must not be used after this line.
      if (elem->reverseCurve() != Acad::eOk) rebuildSplineReversed();
      onReversed();
      return;
    }
    case CT_ARC:
      invertArc();
      return;
    case CT_CIRCLE:
      return;
    case CT_POLYLINE:
      if (AcDbPolyline* pl = AcDbPolyline::cast(m_curve.get())) reversePolyline(*pl);
      return;
    default:
      VLT_ASSERT(1==0).addValue(static_cast<int>(m_curveType), "m_curveType").debug("unhandled curve type");
      onReversed();
      return;
  }
}

// The arc runs counter-clockwise about its normal, so swapping its ends alone would give the rest
// of the circle. It is made anew through three points, old end, middle and old start, which turns
// the normal over, and is written back into the same arc object.
void VLT_GeomCurve::invertArc() {
  AcDbArc* arc = AcDbArc::cast(m_curve.get());
  if (arc == nullptr) return;
  const AcGePoint3d s = startPoint(), e = endPoint(), c = arc->center();
  const AcGeVector3d n = arc->normal();
  // The middle is sought about -n, the normal of the reversed arc. For an arc from 0 to 90 degrees
  // it lies at 45; about n it would be at 225, on the part not covered by the arc.
  const AcGePoint3d m = arcMidpoint(c, e, s, -n);
  AcGeCircArc3d reversed;
  reversed.set(e, m, s);
  vlt::to_arc(reversed, *arc);
}

void VLT_GeomCurve::rebuildSplineReversed() {
  const AcDbSpline* old = AcDbSpline::cast(m_curve.get());
  if (old == nullptr) return;
  double ds = 0.0, de = 0.0;
  distanceRange(ds, de);
  const double length = std::fabs(de - ds);
  // About two samples per drawing unit: length 10 gives 20 steps and 21 points. Length 0.3 still
  // gets one step, and from length 500 on the count stays at 1000 while the steps grow longer.
  const int n = std::clamp(static_cast<int>(2.0 * length), 1, 1000);
  const double step = length / n;
  AcGePoint3dArray points;
  for (int i = 0; i <= n; ++i) {
    AcGePoint3d p;
    if (old->getPointAtDist(i * step, p) != Acad::eOk) p = AcGePoint3d::kOrigin;
    points.append(p);
  }
  points.reverse();
  const AcGeVector3d startTangent = -getEndTangent(*old);
  const AcGeVector3d endTangent = -getStartTangent(*old);
  // The constructor takes the order, which is the degree plus one: a cubic passes 4.
  auto rebuilt = std::make_shared<AcDbSpline>(points, startTangent, endTangent, old->degree() + 1, old->fitTolerance());
  // This may destroy the spline that old points to, so all reading from it comes before.
  m_curve = std::move(rebuilt);
}

void VLT_GeomCurve::moveGripsAtPoint(AcDbCurve& curve, const AcGePoint3d& point, const AcGeVector3d& offset) {
  AcGePoint3dArray grips;
  AcDbIntArray osnapModes, geomIds;
  curve.getGripPoints(grips, osnapModes, geomIds);
  AcDbIntArray indices;
  // Grips that coincide at the point are collected and moved in one call, so they stay together;
  // with none there, nothing moves.
  for (int i = 0; i < grips.length(); ++i) {
    if (grips[i].isEqualTo(point, AcGeContext::gTol)) indices.append(i);
  }
  if (!indices.isEmpty()) curve.moveGripPointsAt(indices, offset);
}

void VLT_GeomCurve::setStartPoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  if (!m_curve) return;
  switch (m_curveType) {
    case CT_LINE:
      if (AcDbLine* line = AcDbLine::cast(m_curve.get())) line->setStartPoint(point);
      return;
    case CT_SPLINE: {
      double param = 0.0;
      AcGePoint3d p0;
      m_curve->getStartParam(param);
      m_curve->getPointAtParam(param, p0);
      // The spline is moved directly, since the grips wanted here are those of the wrapped curve.
      moveGripsAtPoint(*m_curve, p0, point - p0);
      return;
    }
    case CT_CIRCLE:
      return;
    case CT_ARC:
    case CT_POLYLINE: {
      const AcGePoint3d p0 = startPoint();
      // Going through the segment itself, not m_curve, brings in its own grip move, which turns an
      // arc back when the host has swapped its ends.
      moveGripsAtPoint(*this, p0, point - p0);
      return;
    }
    default:
      VLT_ASSERT(1==0).addValue(static_cast<int>(m_curveType), "m_curveType").debug("unhandled curve type");
      return;
  }
}

void VLT_GeomCurve::setEndPoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  if (!m_curve) return;
  switch (m_curveType) {
    case CT_LINE:
      if (AcDbLine* line = AcDbLine::cast(m_curve.get())) line->setEndPoint(point);
      return;
    case CT_SPLINE: {
      double param = 0.0;
      AcGePoint3d p0;
      m_curve->getEndParam(param);
      m_curve->getPointAtParam(param, p0);
      // The grips are looked up at the old end point, so p0 must be read before anything moves.
      moveGripsAtPoint(*m_curve, p0, point - p0);
      return;
    }
    case CT_CIRCLE:
      return;
    case CT_ARC:
    case CT_POLYLINE: {
      const AcGePoint3d p0 = endPoint();
      // As for the start point, the move passes through the segment so that a swapped arc is
      // turned back.
      moveGripsAtPoint(*this, p0, point - p0);
      return;
    }
    default:
      VLT_ASSERT(1==0).addValue(static_cast<int>(m_curveType), "m_curveType").debug("unhandled curve type");
      return;
  }
}

}  // namespace vlt::geom
