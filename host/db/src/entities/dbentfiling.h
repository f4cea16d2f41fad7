#pragma once
// Helpers of the entities' filing and geometry.
#include "acad/resbuf.h"
#include "db/dxffiler.h"
#include "filers/dxfgroups.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"


namespace vlt::db {

// A normal read from a file: unit length, or the Z axis when degenerate.
AcGeVector3d sanitizedNormal(const AcGeVector3d& n);
// Angle in [0, 2 pi).
double normalizedAngle(double a);
bool finite(const AcGePoint3d& p);
bool finite(double v);

}  // namespace vlt::db
