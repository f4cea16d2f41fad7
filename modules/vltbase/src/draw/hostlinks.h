#pragma once
// What the drawing helpers take from other parts of the module and from
// host classes that may be missing: one place to look them up.
#include "db/dbid.h"
#include "ge/vector3d.h"

class AcDbDatabase;

namespace vlt::draw {

// True when the object is a layout viewport with perspective on.
bool viewportIsPerspective(AcDbObjectId viewportId);
// x drawing units per metre, by the drawing's units.
double scaleFacToMeter(double x, AcDbDatabase* db);
// Angles into [0, 2 pi).
double wmod(double angle);
// Near-equality of the geometry code.
bool nearEqual(double a, double b, double eps);
// The arbitrary-axis x direction of a normal.
AcGeVector3d arbitraryXAxis(const AcGeVector3d& normal);

}  // namespace vlt::draw
