// The continuous beam as a curve: its parameter is the distance along the
// chain of elements from the first element's start. The elements answer
// through the host line's own operations (theirs are the editor
// application's).
#include "vlt_assert/report.h"
#include "db/dbextents.h"
#include "vlt_assert/status_check.h"
#include "vltdocument/usesystem.h"
#include "vltfemodel/continuousbeam.h"
#include "vltfemodel/linear.h"
#include "vltgeometry/segmentedcurve.h"

#include <algorithm>
#include <cmath>

namespace {
// How close a parameter must be to an element's end for getPointAtParam to return the stored end
// point.
constexpr double kCurveCoincidence = 2.220446049250313e-10;
}

Acad::ErrorStatus VLT_CPLFEContinuousBeam::getStartParam(double& param) const {
  assertReadEnabled();
  param = 0.0;
  return Acad::eOk;
}

// The parameter is the distance itself, so the end parameter equals the total length, and 0 for an
// empty chain.
Acad::ErrorStatus VLT_CPLFEContinuousBeam::getEndParam(double& param) const {
  assertReadEnabled();
  param = getLengthOfBeams();
  return Acad::eOk;
}

// An empty chain has no start; the call fails and leaves the point untouched.
Acad::ErrorStatus VLT_CPLFEContinuousBeam::getStartPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  if (m_beams.empty()) return Acad::eInvalidInput;
  point = m_beams.front()->getStartPoint();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFEContinuousBeam::getEndPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  if (m_beams.empty()) return Acad::eInvalidInput;
  point = m_beams.back()->getEndPoint();
  return Acad::eOk;
}

// This form cannot return an error, so an empty chain answers with the origin. Use getStartPoint
// where the two cases must be told apart.
AcGePoint3d VLT_CPLFEContinuousBeam::startPoint() const {
  assertReadEnabled();
  return m_beams.empty() ? AcGePoint3d::kOrigin : m_beams.front()->getStartPoint();
}

// Walks the chain with f as the distance at the current element's start. For lengths 4 and 6,
// parameter 7 falls in the second element, 3 from its start. A parameter below 0, beyond the total
// length or NaN matches no element and fails.
Acad::ErrorStatus VLT_CPLFEContinuousBeam::getPointAtParam(double param, AcGePoint3d& point) const {
  assertReadEnabled();
  double f = 0.0;
  for (const auto& e : m_beams) {
    const double d = e->length();
    if (f <= param && param <= f + d) {
      // At an element's end the stored point is returned as it is, so a joint gives exactly the
      // vertex point and no rounding in the line's own length can make the query fail.
      if (std::fabs(param - f - d) < kCurveCoincidence) {
        point = e->getEndPoint();
        return Acad::eOk;
      }
      AcGePoint3d at;
      // The result goes to a local first. If the line refuses the distance, the caller's point is
      // unchanged and the walk goes on to the next element.
      if (e->AcDbLine::getPointAtDist(param - f, at) == Acad::eOk) {
        point = at;
        return Acad::eOk;
      }
    }
    f += d;
  }
  return Acad::eInvalidInput;
}

// Same walk as getPointAtParam, but the first element that holds the distance decides: its status
// is reported if bad and returned, and later elements are not tried.
Acad::ErrorStatus VLT_CPLFEContinuousBeam::getPointAtDist(double dist, AcGePoint3d& point) const {
  assertReadEnabled();
  double q = 0.0;
  for (const auto& e : m_beams) {
    const double d = e->length();
    if (q <= dist && dist <= q + d) {
      const Acad::ErrorStatus es = e->AcDbLine::getPointAtDist(dist - q, point);
      if (es != Acad::eOk)
        VLT_REPORT("es == Acad::eOk")
            .addValue(static_cast<long>(es), "es")
            .addValue(dist - q, "localDist")
            .addValue(dist, "dist");
      return es;
    }
    q += d;
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus VLT_CPLFEContinuousBeam::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  double s = 0.0;
  for (const auto& e : m_beams) {
    double u = 0.0;
    // The line's query fails for a point that is not on it, which is how the right element is
    // found. A point shared by two elements is answered by the earlier one: with lengths 4 and 6
    // the joint gives 0 + 4. The qualified call keeps to the plain line's distance.
    if (e->AcDbLine::getDistAtPoint(point, u) == Acad::eOk) {
      param = s + u;
      return Acad::eOk;
    }
    s += e->length();
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus VLT_CPLFEContinuousBeam::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  // Parameter and distance are the same number on this curve, so one search serves both.
  return getParamAtPoint(point, dist);
}

Acad::ErrorStatus VLT_CPLFEContinuousBeam::getDistAtParam(double param, double& dist) const {
  assertReadEnabled();
  const double length = getLengthOfBeams();
  // Only the range needs checking, as the value passes through unchanged. Written as a negation so
  // that NaN is refused as well.
  if (!(param >= 0. && param <= length)) {
    VLT_REPORT("param >= 0. && param <= Lseg").addValue(param, "param").addValue(length, "Lseg");
    return Acad::eInvalidInput;
  }
  dist = param;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFEContinuousBeam::getParamAtDist(double dist, double& param) const {
  assertReadEnabled();
  const double length = getLengthOfBeams();
  if (!(dist >= 0. && dist <= length)) {
    VLT_REPORT("dist >= 0. && dist <= Lseg").addValue(dist, "dist").addValue(length, "Lseg");
    return Acad::eInvalidInput;
  }
  param = dist;
  return Acad::eOk;
}

namespace {
// The candidate nearest to `given` among the elements' answers (the earliest
// of equally near ones).
template <class Query>
Acad::ErrorStatus closestOver(const VLT_CPLFEContinuousBeam::Elements& beams, const AcGePoint3d& given,
                              AcGePoint3d& pointOnCurve, Query query) {
  // The flag is needed because best starts at 0, which no distance could beat. An element whose
  // query fails is passed over, and the call fails only if none answers; pointOnCurve is then
  // untouched.
  bool found = false;
  double best = 0.0;
  for (const auto& e : beams) {
    AcGePoint3d candidate;
    if (query(*e, candidate) != Acad::eOk) continue;
    const double d = candidate.distanceTo(given);
    if (!found || d < best) {
      found = true;
      best = d;
      pointOnCurve = candidate;
    }
  }
  return found ? Acad::eOk : Acad::eInvalidInput;
}
}  // namespace

Acad::ErrorStatus VLT_CPLFEContinuousBeam::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& pointOnCurve,
                                                             Adesk::Boolean extend) const {
  assertReadEnabled();
  // With extend set, each element's line is extended, inner ones included, and not just the two
  // ends of the chain.
  return closestOver(m_beams, given, pointOnCurve, [&](const VLT_CPLFELinear& e, AcGePoint3d& out) {
    return e.AcDbLine::getClosestPointTo(given, out, extend);
  });
}

Acad::ErrorStatus VLT_CPLFEContinuousBeam::getClosestPointTo(const AcGePoint3d& given, const AcGeVector3d& direction,
                                                             AcGePoint3d& pointOnCurve, Adesk::Boolean extend) const {
  assertReadEnabled();
  // The direction only shapes each element's candidate. The choice between candidates still goes
  // by the straight distance from the given point.
  return closestOver(m_beams, given, pointOnCurve, [&](const VLT_CPLFELinear& e, AcGePoint3d& out) {
    return e.AcDbLine::getClosestPointTo(given, direction, out, extend);
  });
}

// Adds the crossings of all elements to the caller's points. A null entity is reported but still
// returns eOk, with nothing added.
Acad::ErrorStatus VLT_CPLFEContinuousBeam::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                            AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                            Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  if (ent == nullptr) {
    VLT_REPORT("pEnt");
    return Acad::eOk;
  }
  AcGePoint3dArray found;
  for (const auto& e : m_beams) {
    // A temporary plain line stands in for the element, so the host's line intersection is used
    // whatever class the element has.
    AcDbLine line(e->getStartPoint(), e->getEndPoint());
    line.intersectWith(ent, intType, found, thisGsMarker, otherGsMarker);
  }
  for (int i = 0; i < found.length(); ++i) {
    bool there = false;
    // A crossing at a joint is found by both neighbouring elements and would otherwise appear
    // twice. The test runs against the caller's whole array, so points already there on entry are
    // not repeated either.
    for (int k = 0; k < points.length() && !there; ++k) there = points[k].isEqualTo(found[i]);
    if (!there) points.append(found[i]);
  }
  return Acad::eOk;
}

// Extends the box passed in without resetting it, so its earlier content stays included. Without
// elements the call fails, even if there is a reference curve.
Acad::ErrorStatus VLT_CPLFEContinuousBeam::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  if (m_beams.empty()) return Acad::eInvalidInput;
  for (const auto& e : m_beams) {
    AcDbExtents own;
    VLT_ASSERT_STATUS(e->getGeomExtents(own));
    extents.addExt(own);
  }
  // The reference curve may bulge beyond the straight elements, so its own box is added.
  if (m_refGeometry != nullptr) {
    AcDbExtents own;
    VLT_ASSERT_STATUS(m_refGeometry->getGeomExtents(own));
    extents.addExt(own);
  }
  return Acad::eOk;
}

namespace {
// Whether a vertex lies within 0.1 analysis units of the point; `missing`
// (reported as `expression`) without an analysis system.
bool vertexNear(const VLT_CPLFEContinuousBeam& beam, const VLT_CPLFEContinuousBeam::Vertices& vertices,
                const AcGePoint3d& point, bool missing, const char* expression) {
  vlt::UseSystem system(&beam);
  if (!system) {
    VLT_REPORT(expression);
    return missing;
  }
  const double tol = 0.1 * system->scaleAdb2Wcs();
  return std::any_of(vertices.begin(), vertices.end(),
                     [&](const VLT_CPLFEContinuousBeam::Vertex& v) { return v.point.distanceTo(point) < tol; });
}
}  // namespace

// Without an analysis system the answer is true, which makes splitAt skip the point.
bool VLT_CPLFEContinuousBeam::hasVertexAt(const AcGePoint3d& point) const {
  return vertexNear(*this, m_nodes, point, true, "!system.empty()");
}

// Same test as hasVertexAt, except that without an analysis system the answer is false: no
// connection is claimed that could not be checked.
bool VLT_CPLFEContinuousBeam::isSegmentConnectionPoint(const AcGePoint3d& point) const {
  assertReadEnabled();
  return vertexNear(*this, m_nodes, point, false, "system");
}
