// The segmented curve's parameter queries: the point at a distance, the
// distance of a point, derivatives, extents, and the plane of the curve
// with its orientation.
#include "vltgeometry/segmentedcurve.h"

#include "db/dbextents.h"
#include "vlt_assert/report.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltgeometry/curvequeries.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace vlt::geom {

namespace {

// The end distance reaches the parameter: not below it, or within the
// module tolerance, or within the relative bound of the parameter.
bool reaches(double param, double end) {
  const double tol = gTol().equalPoint();
  if (param <= end) return true;
  const double d = std::fabs(param - end);
  if (d <= tol) return true;
  return param != 0.0 && end != 0.0 && tol != 0.0 && d <= tol * 0.01 * std::fabs(param);
}

// A segment's own parameter at a distance along it (0 when it cannot say).
double localParamAtDist(const VLT_GeomCurve& seg, double dist) {
  double param = 0.0;
  if (seg.getParamAtDist(dist, param) != Acad::eOk) return 0.0;
  return param;
}

// Reports a status that the host has no text for.
void checkStatus(Acad::ErrorStatus es) { VLT_ASSERT_STATUS(es); }

}  // namespace

Acad::ErrorStatus VLT_SegmentedCurve::getPointAtParam(double param, AcGePoint3d& point) const {
  assertReadEnabled();
  if (m_segs.empty()) return Acad::eNullEntityPointer;
  double start = 0.0;
  for (const SegmentPtr& seg : m_segs) {
    const double len = seg->length();
    const double end = start + len;
    if (param < start) {
      // Only before the first segment: asked unclamped.
      const double localDist = param - start;
      const Acad::ErrorStatus es = seg->getPointAtDist(localDist, point);
      if (es != Acad::eOk) VLT_REPORT("seg->getPointAtDist( localDist, pt )").addValue(static_cast<int>(es), "es");
      return es;
    }
    if (reaches(param, end)) {
      const double localDist = std::clamp(param - start, 0.0, len);
      // The segment's failure is the caller's too.
      const Acad::ErrorStatus es = seg->getPointAtDist(localDist, point);
      VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
      return es;
    }
    start = end;
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus VLT_SegmentedCurve::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  if (m_segs.empty()) return Acad::eNullEntityPointer;
  double start = 0.0;
  for (const SegmentPtr& seg : m_segs) {
    const double len = seg->length();
    double local = 0.0, sp = 0.0, ep = 0.0;
    if (seg->getParamAtPoint(point, local) == Acad::eOk && seg->getStartParam(sp) == Acad::eOk &&
        seg->getEndParam(ep) == Acad::eOk && sp - GL_EPS < local && local < ep + GL_EPS) {
      double dist = 0.0;
      if (seg->getDistAtParam(local, dist) == Acad::eOk) {
        param = start + dist;
        return Acad::eOk;
      }
    }
    if (seg->startPoint().distanceTo(point) < gTol().equalPoint()) {
      param = start;
      return Acad::eOk;
    }
    if (seg->endPoint().distanceTo(point) < gTol().equalPoint()) {
      param = start + len;
      return Acad::eOk;
    }
    start += len;
  }
  return Acad::eInvalidInput;
}

namespace {

enum class Deriv { kFirst, kSecond };

}  // namespace

static Acad::ErrorStatus derivativeAt(const std::pair<VLT_SegmentedCurve::SegmentPtr, double>& found, double param,
                                      Deriv which, AcGeVector3d& out) {
  const VLT_GeomCurve& seg = *found.first;
  const double local = localParamAtDist(seg, param - found.second);
  // The segment's failure is the caller's too.
  const Acad::ErrorStatus es =
      which == Deriv::kFirst ? seg.getFirstDeriv(local, out) : seg.getSecondDeriv(local, out);
  checkStatus(es);
  return es;
}

Acad::ErrorStatus VLT_SegmentedCurve::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  assertReadEnabled();
  if (m_segs.empty()) return Acad::eNullEntityPointer;
  const auto found = _getSegmentAndStartDistForParam(param);
  if (!found.first) return Acad::eInvalidInput;
  return derivativeAt(found, param, Deriv::kFirst, firstDeriv);
}

Acad::ErrorStatus VLT_SegmentedCurve::getSecondDeriv(double param, AcGeVector3d& secDeriv) const {
  assertReadEnabled();
  if (m_segs.empty()) return Acad::eNullEntityPointer;
  const auto found = _getSegmentAndStartDistForParam(param);
  if (!found.first) return Acad::eInvalidInput;
  return derivativeAt(found, param, Deriv::kSecond, secDeriv);
}

Acad::ErrorStatus VLT_SegmentedCurve::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const {
  assertReadEnabled();
  double param = 0.0;
  const Acad::ErrorStatus es = getParamAtPoint(point, param);
  checkStatus(es);
  if (es != Acad::eOk) return es;
  return getFirstDeriv(param, firstDeriv);
}

Acad::ErrorStatus VLT_SegmentedCurve::getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secDeriv) const {
  assertReadEnabled();
  double param = 0.0;
  const Acad::ErrorStatus es = getParamAtPoint(point, param);
  checkStatus(es);
  if (es != Acad::eOk) return es;
  return getSecondDeriv(param, secDeriv);
}

std::pair<unsigned, double> VLT_SegmentedCurve::_getSegmentIdxAndLocalParamForDist(double dist) const {
  if (m_segs.empty()) return {1u, 0.0};
  double start = 0.0;
  for (unsigned i = 0; i < m_segs.size(); ++i) {
    const VLT_GeomCurve& seg = *m_segs[i];
    if (start + seg.length() >= dist - GL_EPS) {
      const double local = localParamAtDist(seg, dist - start);
      double ep = 0.0;
      const bool atEnd = seg.getEndParam(ep) == Acad::eOk && std::fabs(local - ep) <= GL_EPS;
      if (atEnd && i + 1 < m_segs.size()) {
        double nextStart = 0.0;
        m_segs[i + 1]->getStartParam(nextStart);
        return {i + 1, nextStart};
      }
      return {i, local};
    }
    start += seg.length();
  }
  return {static_cast<unsigned>(m_segs.size()), 0.0};
}

Acad::ErrorStatus VLT_SegmentedCurve::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  for (const SegmentPtr& seg : m_segs) {
    AcDbExtents own;
    const Acad::ErrorStatus es = seg->getGeomExtents(own);
    checkStatus(es);
    if (es == Acad::eOk) extents.addExt(own);
  }
  return Acad::eOk;
}

// ---- the plane of the curve ----

namespace {

using Points = std::deque<AcGePoint3d>;

// Adds a point unless it equals the list's last one (module tolerance).
bool addDistinct(Points& points, const AcGePoint3d& p) {
  if (!points.empty() && points.back().isEqualTo(p, gTol())) return false;
  points.push_back(p);
  return true;
}

// The coordinate system of the points: z their surface normal, x along the
// first two, origin at the world origin. None for two points or fewer.
boost::optional<AcGeMatrix3d> coordinateSystemOf(const Points& points) {
  if (points.size() <= 2) return boost::none;
  AcGeVector3d totalN = calculateSurfaceNormal(points);
  if (totalN.isZeroLength()) {
    VLT_ASSERT(false).debug("Failed to calculate normal.");
    return boost::none;
  }
  totalN.normalize();
  AcGeVector3d x = (points[1] - points[0]).normal();
  VLT_ASSERT(!x.isParallelTo(totalN));
  const AcGeVector3d y = totalN.crossProduct(x).normal();
  x = y.crossProduct(totalN).normal();
  VLT_ASSERT(x.isPerpendicularTo(totalN));
  VLT_ASSERT(y.isPerpendicularTo(totalN));
  VLT_ASSERT(y.isPerpendicularTo(x));
  AcGeMatrix3d m;
  m.setCoordSystem(AcGePoint3d::kOrigin, x, y, totalN);
  return m;
}

// The first point q of the list for which q - b is not parallel to b - a.
boost::optional<AcGePoint3d> firstPointOffLine(const AcGePoint3d& a, const AcGePoint3d& b, const Points& points) {
  if (a.isEqualTo(b, AcGeContext::gTol)) return boost::none;
  const AcGeVector3d dir = b - a;
  for (const AcGePoint3d& q : points) {
    const AcGeVector3d v = q - b;
    if (v.isZeroLength(AcGeContext::gTol)) continue;
    if (!v.isParallelTo(dir, AcGeContext::gTol)) return q;
  }
  return boost::none;
}

}  // namespace

boost::optional<AcGeMatrix3d> VLT_SegmentedCurve::getCoordinateSystemFromSegments() const {
  assertReadEnabled();
  if (m_segs.empty()) return boost::none;
  Points points;
  for (const SegmentPtr& seg : m_segs) {
    addDistinct(points, seg->startPoint());
    if (seg->getCurveType() == CT_ARC) {
      points.push_back(seg->getPointAtNormalizedDist(0.5));
    } else if (seg->getCurveType() == CT_CIRCLE) {
      points.push_back(seg->getPointAtNormalizedDist(0.33));
      points.push_back(seg->getPointAtNormalizedDist(0.66));
    }
  }
  for (std::size_t i = 0; points.size() < 3 && i < m_segs.size(); ++i) {
    for (const double t : {0.5, 0.25, 0.125, 0.0625}) {
      const AcGePoint3d p = m_segs[i]->getPointAtNormalizedDist(t);
      if (points.empty() || !points.back().isEqualTo(p, gTol())) {
        points.push_back(p);
        break;
      }
    }
  }
  if (auto system = coordinateSystemOf(points)) return system;

  // Three points: two of the first segment that gives two distinct ones,
  // and the first sample of the curve off their line.
  boost::optional<std::pair<AcGePoint3d, AcGePoint3d>> base;
  for (const SegmentPtr& seg : m_segs) {
    if (seg->length() <= GL_EPS) continue;
    const AcGePoint3d p0 = seg->startPoint();
    AcGePoint3d p1 = seg->endPoint();
    if (p0.isEqualTo(p1, AcGeContext::gTol)) p1 = seg->getPointAtNormalizedDist(0.5);
    if (!p0.isEqualTo(p1, AcGeContext::gTol)) {
      base = std::make_pair(p0, p1);
      break;
    }
  }
  VLT_ASSERT(base);
  if (!base) return boost::none;
  for (const int n : {10, 50, 100}) {
    Points samples;
    for (int i = 0; i < n; ++i) samples.push_back(getPointAtNormalizedDist(static_cast<double>(i) / n));
    if (auto q = firstPointOffLine(base->first, base->second, samples)) {
      return coordinateSystemOf(Points{base->first, base->second, *q});
    }
  }
  return boost::none;
}

Adesk::Boolean VLT_SegmentedCurve::isPlanar() const {
  return getCoordinateSystemFromSegments() ? Adesk::kTrue : Adesk::kFalse;
}

Acad::ErrorStatus VLT_SegmentedCurve::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  const boost::optional<AcGeMatrix3d> system = getCoordinateSystemFromSegments();
  if (!system) {
    planarity = AcDb::kNonPlanar;
    return Acad::eNotApplicable;
  }
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  system->getCoordSystem(origin, x, y, z);
  plane.set(origin, x, y);
  planarity = AcDb::kPlanar;
  return Acad::eOk;
}

boost::optional<AcGeVector3d> VLT_SegmentedCurve::getNormalFromSegments() const {
  const boost::optional<AcGeMatrix3d> system = getCoordinateSystemFromSegments();
  if (!system) return boost::none;
  AcGeVector3d z = AcGeVector3d::kZAxis;
  return z.transformBy(*system);
}

bool VLT_SegmentedCurve::isDefinedClockwise(const AcGeVector3d& n) const {
  const boost::optional<AcGeVector3d> normal = getNormalFromSegments();
  return normal && n.dotProduct(*normal) > -GL_EPS;
}

bool VLT_SegmentedCurve::isDefinedCounterClockwise(const AcGeVector3d& n) const { return !isDefinedClockwise(n); }

}  // namespace vlt::geom
