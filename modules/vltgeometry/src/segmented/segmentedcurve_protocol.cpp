// The segmented curve's curve protocol over its chain: where parameters fall,
// the closed test, end points, the closest point, intersections, splits at
// points, extension to a point, area and centre.
#include "vltgeometry/segmentedcurve.h"

#include "db/dbregion.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/gl.h"
#include "vltgeometry/geomutils.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace vlt::geom {

namespace {

bool sameParam(double a, double b) { return EQUAL(a, b, gTol().equalPoint()); }

}  // namespace

double VLT_SegmentedCurve::length() const {
  assertReadEnabled();
  double total = 0.0;
  for (const SegmentPtr& seg : m_segs) total += seg->length();
  return total;
}

AcGePoint3d VLT_SegmentedCurve::startPoint() const {
  assertReadEnabled();
  VLT_ASSERT(!empty());
  return m_segs.empty() ? AcGePoint3d::kOrigin : m_segs.front()->startPoint();
}

AcGePoint3d VLT_SegmentedCurve::endPoint() const {
  assertReadEnabled();
  VLT_ASSERT(!empty());
  return m_segs.empty() ? AcGePoint3d::kOrigin : m_segs.back()->endPoint();
}

unsigned VLT_SegmentedCurve::getSegmentForParam(double param) const {
  assertReadEnabled();
  if (m_segs.empty()) return InvalidSegment;
  double end = 0.0;
  for (unsigned i = 0; i < m_segs.size(); ++i) {
    end += m_segs[i]->length();
    if (end > param) return i;
  }
  return sameParam(end, param) ? static_cast<unsigned>(m_segs.size() - 1) : InvalidSegment;
}

boost::optional<unsigned> VLT_SegmentedCurve::getSegmentIndexAtParam(double param) const {
  assertReadEnabled();
  double end = 0.0;
  for (unsigned i = 0; i < m_segs.size(); ++i) {
    end += m_segs[i]->length();
    if (end > param) return i;
  }
  return boost::none;
}

std::pair<VLT_SegmentedCurve::SegmentPtr, double> VLT_SegmentedCurve::_getSegmentAndStartDistForParam(
    double param) const {
  double start = 0.0;
  for (const SegmentPtr& seg : m_segs) {
    const double end = start + seg->length();
    if (end > param || sameParam(end, param)) return {seg, start};
    start = end;
  }
  return {SegmentPtr(), 0.0};
}

Adesk::Boolean VLT_SegmentedCurve::isPeriodic() const {
  assertReadEnabled();
  return Adesk::kFalse;
}

Adesk::Boolean VLT_SegmentedCurve::isClosed() const {
  assertReadEnabled();
  if (m_segs.empty()) return Adesk::kFalse;
  if (m_segs.size() == 1) return m_segs.front()->isClosed();
  for (std::size_t i = 0; i < m_segs.size(); ++i) {
    if (m_segs[i]->length() < GL_EPS) continue;
    const VLT_GeomCurve& next = *m_segs[(i + 1) % m_segs.size()];
    if (m_segs[i]->endPoint().distanceTo(next.startPoint()) > gTol().equalPoint()) return Adesk::kFalse;
  }
  return m_segs.front()->startPoint().isEqualTo(m_segs.back()->endPoint(), gTol()) ? Adesk::kTrue : Adesk::kFalse;
}

Acad::ErrorStatus VLT_SegmentedCurve::getStartParam(double& param) const {
  assertReadEnabled();
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_SegmentedCurve::getEndParam(double& param) const {
  assertReadEnabled();
  if (m_segs.empty()) return Acad::eNullEntityPointer;
  param = length();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_SegmentedCurve::getDistAtParam(double param, double& dist) const {
  assertReadEnabled();
  dist = param;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_SegmentedCurve::getParamAtDist(double dist, double& param) const {
  assertReadEnabled();
  param = dist;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_SegmentedCurve::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  return getParamAtPoint(point, dist);
}

Acad::ErrorStatus VLT_SegmentedCurve::getPointAtDist(double dist, AcGePoint3d& point) const {
  return getPointAtParam(dist, point);
}

Acad::ErrorStatus VLT_SegmentedCurve::getStartPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  if (m_segs.empty()) return Acad::eNullEntityPointer;
  return m_segs.front()->getStartPoint(point);
}

Acad::ErrorStatus VLT_SegmentedCurve::getEndPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  if (m_segs.empty()) return Acad::eNullEntityPointer;
  return m_segs.back()->getEndPoint(point);
}

namespace {

// The candidate nearest to the given point among the segments that answer;
// the earlier segment wins a tie.
template <class Ask>
Acad::ErrorStatus nearestAnswer(const VLT_SegmentedCurve::Segments& segs, const AcGePoint3d& given,
                                AcGePoint3d& pointOnCurve, Ask&& ask) {
  bool found = false;
  double best = 0.0;
  AcGePoint3d bestPoint;
  for (const VLT_SegmentedCurve::SegmentPtr& seg : segs) {
    AcGePoint3d candidate;
    if (ask(*seg, candidate) != Acad::eOk) continue;
    const double d = given.distanceTo(candidate);
    if (!found || d < best) {
      found = true;
      best = d;
      bestPoint = candidate;
    }
  }
  if (!found) return Acad::eInvalidInput;
  pointOnCurve = bestPoint;
  return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus VLT_SegmentedCurve::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                        Adesk::Boolean extend) const {
  assertReadEnabled();
  if (m_segs.empty()) return Acad::eNullEntityPointer;
  return nearestAnswer(m_segs, givenPoint, pointOnCurve, [&](const VLT_GeomCurve& seg, AcGePoint3d& p) {
    return seg.getClosestPointTo(givenPoint, p, extend);
  });
}

Acad::ErrorStatus VLT_SegmentedCurve::getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                                        AcGePoint3d& pointOnCurve, Adesk::Boolean extend) const {
  assertReadEnabled();
  if (m_segs.empty()) return Acad::eNullEntityPointer;
  return nearestAnswer(m_segs, givenPoint, pointOnCurve, [&](const VLT_GeomCurve& seg, AcGePoint3d& p) {
    return seg.getClosestPointTo(givenPoint, direction, p, extend);
  });
}

Acad::ErrorStatus VLT_SegmentedCurve::getSplitCurves(const AcGePoint3dArray& points,
                                                     AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  if (m_segs.empty() || !canBeSplit()) return Acad::eInvalidInput;
  AcGeDoubleArray params;
  for (int i = 0; i < points.length(); ++i) {
    double param = 0.0;
    const Acad::ErrorStatus es = getParamAtPoint(points[i], param);
    if (es != Acad::eOk) return es;
    params.append(param);
  }
  return getSplitCurves(params, curveSegments);
}

Acad::ErrorStatus VLT_SegmentedCurve::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  assertWriteEnabled();
  if (m_segs.empty()) return Acad::eInvalidInput;
  VLT_GeomCurve& seg = extendStart ? *m_segs.front() : *m_segs.back();
  return seg.extend(extendStart, toPoint);
}

Acad::ErrorStatus VLT_SegmentedCurve::getArea(double& area) const {
  assertReadEnabled();
  std::unique_ptr<AcDbRegion> region(createRegion(*this));
  if (!region) return Acad::eNullEntityPointer;
  return region->getArea(area);
}

std::pair<bool, AcGePoint3d> VLT_SegmentedCurve::_getCenter() const {
  assertReadEnabled();
  if (m_segs.empty()) return {false, AcGePoint3d::kOrigin};
  AcGeVector3d sum;
  for (const SegmentPtr& seg : m_segs) sum += seg->startPoint().asVector() + seg->endPoint().asVector();
  return {true, AcGePoint3d::kOrigin + sum / (2.0 * static_cast<double>(m_segs.size()))};
}

namespace {

// The points of every segment that answers, each once in the caller's
// array (a point already there, from before the call too, is not added).
template <class Ask>
Acad::ErrorStatus collectIntersections(const VLT_SegmentedCurve::Segments& segs, AcGePoint3dArray& points,
                                       Ask&& ask) {
  if (segs.empty()) return Acad::eInvalidInput;
  bool answered = false;
  for (const VLT_SegmentedCurve::SegmentPtr& seg : segs) {
    AcGePoint3dArray found;
    if (ask(*seg, found) != Acad::eOk) continue;
    answered = true;
    for (int i = 0; i < found.length(); ++i) {
      bool known = false;
      for (int j = 0; j < points.length() && !known; ++j) known = points[j].isEqualTo(found[i], AcGeContext::gTol);
      if (!known) points.append(found[i]);
    }
  }
  return answered ? Acad::eOk : Acad::eInvalidInput;
}

}  // namespace

Acad::ErrorStatus VLT_SegmentedCurve::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                       AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                       Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  return collectIntersections(m_segs, points, [&](const VLT_GeomCurve& seg, AcGePoint3dArray& found) {
    return seg.intersectWith(ent, intType, found, thisGsMarker, otherGsMarker);
  });
}

Acad::ErrorStatus VLT_SegmentedCurve::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                       const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                       Adesk::GsMarker thisGsMarker,
                                                       Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  return collectIntersections(m_segs, points, [&](const VLT_GeomCurve& seg, AcGePoint3dArray& found) {
    return seg.intersectWith(ent, intType, projPlane, found, thisGsMarker, otherGsMarker);
  });
}

// ---- normalized distances ----

namespace {

// The distances at the curve's start and end parameters, asked in turn and
// stopping at the first failure (what was not obtained stays 0).
void distanceRange(const AcDbCurve& curve, double& start, double& end) {
  start = end = 0.0;
  double sp = 0.0, ep = 0.0;
  if (curve.getStartParam(sp) != Acad::eOk || curve.getEndParam(ep) != Acad::eOk) return;
  if (curve.getDistAtParam(sp, start) != Acad::eOk) return;
  curve.getDistAtParam(ep, end);
}

}  // namespace

double VLT_SegmentedCurve::getNormalizedDistAtPoint(const AcGePoint3d& point) const {
  assertReadEnabled();
  double d = 0.0;
  if (getDistAtPoint(point, d) != Acad::eOk) d = 0.0;
  double start = 0.0, end = 0.0;
  distanceRange(*this, start, end);
  const double l = end - start;
  return std::fabs(l) <= GL_EPS ? 0.0 : d / l;
}

AcGePoint3d VLT_SegmentedCurve::getPointAtNormalizedDist(double t) const {
  assertReadEnabled();
  t = std::clamp(t, 0.0, 1.0);
  double start = 0.0, end = 0.0;
  distanceRange(*this, start, end);
  AcGePoint3d p;
  if (getPointAtDist(start + t * (end - start), p) != Acad::eOk) return AcGePoint3d::kOrigin;
  return p;
}

AcGeVector3d VLT_SegmentedCurve::getFirstDerivAtNormalizedDist(double t) const {
  if (t <= 0.0 && !m_segs.empty()) {
    // The start: the first segment's derivative where its distance is 0,
    // without the search for the point's distance along the curve.
    const VLT_GeomCurve& first = *m_segs.front();
    double param = 0.0;
    if (first.getParamAtDist(0.0, param) != Acad::eOk) param = 0.0;
    AcGeVector3d d;
    if (first.getFirstDeriv(param, d) != Acad::eOk) return AcGeVector3d();
    return d;
  }
  const AcGePoint3d p = getPointAtNormalizedDist(t);
  AcGeVector3d d;
  if (getFirstDeriv(p, d) != Acad::eOk) return AcGeVector3d();
  return d;
}

}  // namespace vlt::geom
