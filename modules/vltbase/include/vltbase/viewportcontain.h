#pragma once
// Whether points given in layout coordinates lie inside a paper-space
// viewport.
#include "ge/point3d.h"

#include <vector>

class AcDbViewport;

// 1 inside (the border included), 0 outside, -1 when the viewport's clip
// boundary cannot be evaluated (no or an unopenable clip entity, or one that
// is neither a curve nor a region). A non-rectangular clip decides through
// its entity: a closed curve, or a region asked of the document extension
// (every point is inside a region when no extension is registered).
int vlt_isPointInsideViewPort(const AcGePoint3d& point, const AcDbViewport* viewport);
// True when the box of the points overlaps the viewport's box in x and y
// (touching counts); false for no points.
bool vlt_arePointsInsideViewPort(std::vector<AcGePoint3d> points, const AcDbViewport* viewport);
