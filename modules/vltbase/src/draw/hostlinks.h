#pragma once
// What the drawing helpers take from the setup of a drawing and from the
// module's geometry code: one place to look them up.
#include "core/acad_status.h"
#include "db/dbid.h"
#include "ge/vector3d.h"

class AcDbDatabase;
class AcDbPolyline;
class AcGePoint3d;

namespace vlt::draw {

// True when the object is a layout viewport with perspective on.
bool viewportIsPerspective(AcDbObjectId viewportId);
// x metres in drawing units of db.
double scaleFacToMeter(double x, AcDbDatabase* db);
// The drawing scale, the setup's z direction and angle of db.
double setupDwgScale(AcDbDatabase* db);
AcGeVector3d setupZDir(AcDbDatabase* db);
double setupAngle(AcDbDatabase* db);
// The draw scaler's factor of the working drawing (1 without one).
double drawScaleFactor();

// Angles into [0, 2 pi).
double wmod(double angle);
// Near-equality of the geometry code.
bool nearEqual(double a, double b, double eps);
// The arbitrary-axis x direction of a normal.
AcGeVector3d arbitraryXAxis(const AcGeVector3d& normal);
// A vertex from a world point.
Acad::ErrorStatus addVertexAt(AcDbPolyline& polyline, unsigned int index, const AcGePoint3d& point, double bulge,
                              double startWidth, double endWidth);
// destination rebuilt as a copy of source.
Acad::ErrorStatus copyPoly(const AcDbPolyline& source, AcDbPolyline& destination);

}  // namespace vlt::draw
