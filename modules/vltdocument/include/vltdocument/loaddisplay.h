#pragma once
// Free drawing helpers of the loads: the shaft of a point load and the red
// hatch of an area load (a hatch outside any drawing, drawn into the given
// context).
#include "ge/point3d.h"
#include "ge/vector3d.h"

namespace vlt {
class AcadWorldDraw;
class System;
namespace geom {
class VLT_SegmentedCurve;
}
}  // namespace vlt

namespace vlt::elem {

// The line from point to point + direction·length; the host's answer.
bool drawPointLoad(vlt::AcadWorldDraw& draw, const vlt::System& system, const AcGeVector3d& direction,
                   const AcGePoint3d& point, double length);
// Always false.
bool drawHatch(vlt::AcadWorldDraw& draw, const vlt::System& system, const vlt::geom::VLT_SegmentedCurve& boundary,
               const AcGeVector3d& normal);

}  // namespace vlt::elem
