/*
 * Samples a curve at even steps and gives a point with a local axis system for each of the count +
 * 1 positions. The tangent is x, reference cross tangent is y, and z is computed from these two,
 * so it stands square to the curve even where the reference does not.
 */
#include "vltstructelem/curveframes.h"

#include "vlt_assert/report.h"
#include "ge/context.h"
#include "vltgeometry/segmentedcurve.h"

namespace vlt::be {

std::deque<CurveFrame> sampleCurveFrames(const vlt::geom::VLT_SegmentedCurve& elem, const AcGeVector3d& reference,
                                         unsigned count, double step, double margin) {
  std::deque<CurveFrame> frames;
  const double length = elem.length();
  for (unsigned i = 0; i <= count; ++i) {
    double dist = step * i;
    // Keeps samples off the ends: with length 10, margin 0.1 and step 2.5, the distances 0 and 10
    // become 0.1 and 9.9.
    if (dist < margin) {
      dist = margin;
    } else if (dist > length - margin) {
      dist = length - margin;
    }
    CurveFrame atPt;
    if (elem.getPointAtDist(dist, atPt.point) != Acad::eOk) VLT_REPORT("elem.getPointAtDist(dist,atPt.point)");
    if (elem.getFirstDeriv(atPt.point, atPt.localX) != Acad::eOk)
      VLT_REPORT("elem.getFirstDeriv(atPt.point,atPt.localX)");
    atPt.localX.normalize(AcGeContext::gTol);
    atPt.localY = reference.crossProduct(atPt.localX).normalize(AcGeContext::gTol);
    atPt.localZ = atPt.localX.crossProduct(atPt.localY).normalize(AcGeContext::gTol);
    frames.push_back(atPt);
  }
  return frames;
}

}  // namespace vlt::be
