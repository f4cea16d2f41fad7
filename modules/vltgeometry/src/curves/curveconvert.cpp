// Copies of curves and conversions between curve entities and the geometry
// library's curves.
#include "vltgeometry/curveconvert.h"

#include "db/dbents.h"
#include "db/dbspline.h"
#include "vlt_assert/report.h"
#include "vltbase/utilities.h"
#include "vltgeometry/geomcurve.h"
#include "vltgeometry/segmentedcurve.h"

namespace vlt::geom {
// Copies curve entities by way of the geometry library and converts between the two kinds of
// curve. A plain curve goes through createGeCurveFromAcDbCurve and back into a new entity, so the
// copy carries its geometry and not its entity properties. A VLT_GeomCurve gets a new wrapper
// around a copy of its inner curve. createGeCurve and createGeCurveFromAcDbCurve call each other
// to unwrap such curves. A conversion that yields no curve gives an empty pointer, which callers
// must test.
std::shared_ptr<AcDbCurve> copyCurve(const AcDbCurve& origCurve) {
  if (const VLT_GeomCurve* segment = VLT_GeomCurve::cast(&origCurve)) {
    std::shared_ptr<VLT_GeomCurve> copy(new VLT_GeomCurve());
    // The pointer overload reports a null inner curve and returns empty; the wrapper is then
    // returned without a replaced curve.
    if (std::shared_ptr<AcDbCurve> curve = copyCurve(segment->getCurve())) copy->replaceCurve(curve);
    VLT_ASSERT(copy->getCurve());
    return copy;
  }
  const std::shared_ptr<AcGeCurve3d> gecrv = createGeCurveFromAcDbCurve(origCurve);
  VLT_ASSERT(gecrv);
  if (!gecrv) return {};
  AcDbCurve* dbcrv = nullptr;
  const Acad::ErrorStatus es = acdbConvertGelibCurveToAcDbCurve(*gecrv, dbcrv, nullptr, AcGeContext::gTol);
  if (es != Acad::eOk) {
    VLT_REPORT("acdbConvertGelibCurveToAcDbCurve(*gecrv, dbcrv)").addValue(static_cast<int>(es), "es");
  }
  VLT_ASSERT(dbcrv);
  // The pointer, not the status, decides whether there is a result; a bad status alone is only
  // reported.
  if (dbcrv == nullptr) return {};
  return std::shared_ptr<AcDbCurve>(dbcrv);
}

std::shared_ptr<AcDbCurve> copyCurve(const AcDbCurve* origCurve) {
  VLT_ASSERT(origCurve);
  if (origCurve == nullptr) return {};
  return copyCurve(*origCurve);
}

std::shared_ptr<AcGeCurve3d> createGeCurve(const VLT_GeomCurve& in) {
  if (const AcDbCurve* curve = in.getCurve()) return createGeCurveFromAcDbCurve(*curve);
  VLT_ASSERT(false).addValue(static_cast<int>(in.getCurveType()), "in.getCurveType()").debug("unsupported curve type");
  return {};
}

// A segmented curve converts through its first segment only (a longer
// chain is reported).
std::shared_ptr<AcGeCurve3d> createGeCurveFromAcDbCurve(const AcDbCurve& in) {
  // The library's own curve classes are unwrapped before the ObjectARX converter is called on what
  // they hold.
  if (const VLT_GeomCurve* segment = VLT_GeomCurve::cast(&in)) return createGeCurve(*segment);
  if (const VLT_SegmentedCurve* segCrv = VLT_SegmentedCurve::cast(&in)) {
    VLT_ASSERT(segCrv->getSegmentCount() <= 1)(segCrv->getSegmentCount());
    const VLT_GeomCurve* first = segCrv->firstSegment();
    return first != nullptr ? createGeCurve(*first) : std::shared_ptr<AcGeCurve3d>();
  }
  AcGeCurve3d* gecrv = nullptr;
  const Acad::ErrorStatus es = acdbConvertAcDbCurveToGelibCurve(&in, gecrv, AcGeContext::gTol);
  if (es != Acad::eOk) {
    VLT_REPORT("acdbConvertAcDbCurveToGelibCurve(&in, gecrv)").addValue(static_cast<int>(es), "es");
  }
  if (gecrv == nullptr) {
    VLT_ASSERT(false).debug("unhandled curve type");
    return {};
  }
  return std::shared_ptr<AcGeCurve3d>(gecrv);
}

std::shared_ptr<AcGeNurbCurve3d> toGeNurbCurve(const AcDbSpline& spline) {
  int degree = 0;
  Adesk::Boolean rational = Adesk::kFalse, closed = Adesk::kFalse, periodic = Adesk::kFalse;
  AcGePoint3dArray controlPoints;
  AcGeDoubleArray knots, weights;
  double controlPtTol = 0.0, knotTol = 0.0;
  spline.getNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, controlPtTol, knotTol);
  AcGeKnotVector knotVector(knots, AcGeKnotVector::globalKnotTolerance);
  // A spline without weights is non-rational and needs the constructor that takes none.
  if (weights.isEmpty()) {
    return std::make_shared<AcGeNurbCurve3d>(degree, knotVector, controlPoints, periodic != Adesk::kFalse);
  }
  return std::make_shared<AcGeNurbCurve3d>(degree, knotVector, controlPoints, weights, periodic != Adesk::kFalse);
}

}  // namespace vlt::geom

namespace vlt {

void to_arc(const AcGeCircArc3d& source, AcDbArc& target) {
  const AcGeVector3d normal = source.normal();
  // An AcDbArc measures its angles from an axis derived from the normal alone, while the source
  // measures them from its own refVec.
  const AcGeVector3d reference = normal.perpVector().normal(AcGeContext::gTol);
  // The angle from the entity's axis to refVec, turning about the normal, is added to both ends.
  // With refVec a quarter turn on, a source arc from 0 to pi/2 becomes pi/2 to pi.
  const double offset = reference.angleTo(source.refVec(), normal);
  target.setCenter(source.center());
  target.setNormal(normal);
  target.setRadius(source.radius());
  target.setStartAngle(vlt_wmod(source.startAng() + offset));
  target.setEndAngle(vlt_wmod(source.endAng() + offset));
}

}  // namespace vlt
