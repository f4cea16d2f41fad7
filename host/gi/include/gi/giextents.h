#pragma once
// The extents of whatever a drawable draws: a world draw that keeps no
// primitives, only the box around them (model transforms and nested
// drawables included). The host's entities without extents of their own
// answer getGeomExtents from it.
#include "ge/point3d.h"

class AcGiDrawable;
class AcDbDatabase;

namespace vlt::gi {

// The box of a drawable's world draw (regen type kAcGiStandardDisplay).
// Circles, arcs and elliptical arcs count with their exact extremes, texts
// with the box of the host's font metric, rays with their base point;
// construction lines not at all. A drawable that tells its extents
// (AcGiWorldGeometry::setExtents) adds those. False when nothing was drawn.
bool drawnExtents(AcGiDrawable* drawable, AcGePoint3d& min, AcGePoint3d& max, AcDbDatabase* database = nullptr);

}  // namespace vlt::gi
