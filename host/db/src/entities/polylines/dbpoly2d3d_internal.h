#pragma once
// Helpers shared by the old-style polylines and meshes.
#include "db/dbpl.h"
#include "gi/gidraw.h"

#include <vector>

namespace vlt::db::poly {

// Points of the uniform B-spline of a frame (degree 2 or 3; fewer frame
// points lower the degree), segs points per frame span; a closed frame
// gives the periodic curve (its first point not repeated at the end).
std::vector<AcGePoint3d> splineFitPoints(const std::vector<AcGePoint3d>& frame, int degree, int segs, bool closed);

// Draws the segments of a light-weight polyline: lines and arcs with the
// segment's marker (index + 1), wide straight segments as filled outlines.
void drawShape(const AcDbPolyline& shape, AcGiCommonDraw* draw);

// The SPLINESEGS and SURFU/SURFV defaults of a fit.
inline constexpr int kSplineSegs = 8;
inline constexpr int kSurfaceDensity = 6;

}  // namespace vlt::db::poly
