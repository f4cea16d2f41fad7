#pragma once
// Local frames along a segmented curve (the line supports draw their
// symbols on them): count + 1 frames at the distances step x i, each kept
// between margin and the curve's length - margin; local x along the curve,
// local y = reference x local x, local z = local x x local y (all unit).
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <deque>

namespace vlt::geom {
class VLT_SegmentedCurve;
}

namespace vlt::be {

struct CurveFrame {
  AcGePoint3d point;
  AcGeVector3d localX;
  AcGeVector3d localY;
  AcGeVector3d localZ;
};

std::deque<CurveFrame> sampleCurveFrames(const vlt::geom::VLT_SegmentedCurve& elem, const AcGeVector3d& reference,
                                         unsigned count, double step, double margin);

}  // namespace vlt::be
