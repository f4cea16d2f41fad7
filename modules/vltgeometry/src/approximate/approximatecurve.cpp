// Curve approximation by chords within a tolerance, or by a fixed number of
// points at equal distances.
#include "vltgeometry/approximatecurve.h"

#include "ge/polyline3d.h"
#include "vlt_assert/smartassert.h"
#include "vltgeometry/curveconvert.h"
#include "vltgeometry/segmentedcurve.h"

#include <algorithm>

namespace vlt {

namespace {

// Results grow by 8 points.
AcGePoint3dArray growing() { return AcGePoint3dArray(0, 8); }

}  // namespace

// The tolerance serves twice: as the allowed chord deviation of the polyline in create, and as the
// distance below which two joint points of a segmented curve count as one. With 0 no points are
// merged, because that test is strict.
ApproximateCurve::ApproximateCurve(double eps) : m_eps(eps) {
  VLT_ASSERT(m_eps >= 0.)(m_eps);
}

AcGePoint3dArray ApproximateCurve::create(const AcGeCurve3d& curve) const {
  AcGePoint3dArray result = growing();
  const AcGePolyline3d polyline(curve, m_eps);
  if (polyline.numFitPoints() <= 1) return result;
  for (int i = 0; i < polyline.numFitPoints(); ++i) result.append(polyline.fitPointAt(i));
  return result;
}

AcGePoint3dArray ApproximateCurve::create(const AcDbCurve& curve) const {
  if (const auto* segmented = vlt::geom::VLT_SegmentedCurve::cast(&curve)) {
    AcGePoint3dArray result = growing();
    for (unsigned i = 0; i < segmented->getSegmentCount(); ++i) {
      const vlt::geom::VLT_GeomCurve* seg = segmented->getSegmentAt(i);
      if (seg == nullptr) continue;
      const AcGePoint3dArray points = create(static_cast<const AcDbCurve&>(*seg));
      for (int p = 0; p < points.length(); ++p) {
        // Only a segment's first point can be dropped, as the repeat of the previous segment's
        // end. Across a gap of the tolerance or more both points stay.
        if (p == 0 && !result.isEmpty() && points[p].distanceTo(result.last()) < m_eps) continue;
        result.append(points[p]);
      }
    }
    // A closed chain comes out without its first point repeated: four lines of a square, at two
    // points each, collect five points and return four. A result of two points is left alone, so
    // that it stays a chord.
    if (result.length() > 2 && result.last().distanceTo(result.first()) < m_eps) {
      result.setLogicalLength(result.length() - 1);
    }
    return result;
  }
  const std::shared_ptr<AcGeCurve3d> geCurve = vlt::geom::createGeCurveFromAcDbCurve(curve);
  VLT_ASSERT(geCurve.get());
  if (!geCurve) return growing();
  return create(*geCurve);
}

AcGePoint3dArray ApproximateCurve::createNumSegments(const AcDbCurve& curve, unsigned numSegments) const {
  AcGePoint3dArray result = growing();
  VLT_ASSERT(numSegments >= 1)(numSegments);
  if (numSegments == 0) return result;
  // The bound is inclusive because n chords need n + 1 points: 4 chords on a curve of length 8 are
  // evaluated at 0, 2, 4, 6 and 8.
  for (unsigned i = 0; i <= numSegments; ++i) {
    double sp = 0.0, ep = 0.0, s = 0.0, e = 0.0;
    if (curve.getStartParam(sp) == Acad::eOk && curve.getEndParam(ep) == Acad::eOk &&
        curve.getDistAtParam(sp, s) == Acad::eOk) {
      curve.getDistAtParam(ep, e);
    }
    const double t = std::clamp(static_cast<double>(i) / numSegments, 0.0, 1.0);
    AcGePoint3d point;
    // A failed evaluation still adds a point, which keeps the count at numSegments + 1.
    if (curve.getPointAtDist(s + t * (e - s), point) != Acad::eOk) point = AcGePoint3d::kOrigin;
    result.append(point);
  }
  return result;
}

}  // namespace vlt
