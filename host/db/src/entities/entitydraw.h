#pragma once
// Helpers the entities share to draw themselves through the graphics interface.
#include "ge/point3d.h"
#include "ge/vector3d.h"

class AcGiWorldDraw;

namespace vlt::db {

// Extruded entities: the same outline again, moved along the normal.
AcGeVector3d extrusion(double thickness, const AcGeVector3d& normal);

// Segments of a tessellated curve for the deviation the display asks for.
int segmentsFor(AcGiWorldDraw* wd, const AcGePoint3d& at, double radius, double sweep);

}  // namespace vlt::db
