#pragma once
// A bar-mark view scales its working polylines about a point before each
// draw: for a polyline in the plan this is done here with each vertex's
// coordinates alone, to the bit what the polyline's own transform gives.
#include "db/dbpl.h"
#include "ge/point3d.h"

namespace vlt::rebar::viewdraw {

// Scales `polyline` by `factor` about `center` as
// polyline.transformBy(AcGeMatrix3d::scaling(factor, center)) does, and
// answers true; false, with the polyline untouched, where it is not one of
// those this does (a normal other than the world's Z axis exactly, a factor
// outside [2^-16, 2^16], more than 64 vertices, a width other than zero, a value that is not
// finite): the caller then transforms it.
bool scaleInPlan(AcDbPolyline& polyline, double factor, const AcGePoint3d& center);

}  // namespace vlt::rebar::viewdraw
