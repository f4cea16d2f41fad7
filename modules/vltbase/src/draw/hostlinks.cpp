// Links of the drawing helpers to the rest of the module.
#include "hostlinks.h"

#include "db/dbpl.h"
#include "ge/point3d.h"
#include "vltbase/gl.h"
#include "vltbase/polygeom.h"
#include "vltbase/utilities.h"

namespace vlt::draw {

bool viewportIsPerspective(AcDbObjectId) { return false; }

double scaleFacToMeter(double x, AcDbDatabase*) { return x; }
double setupDwgScale(AcDbDatabase*) { return 1.0; }
AcGeVector3d setupZDir(AcDbDatabase*) { return AcGeVector3d::kZAxis; }
double setupAngle(AcDbDatabase*) { return 0.0; }
double drawScaleFactor() { return 1.0; }

double wmod(double angle) { return vlt_wmod(angle); }
bool nearEqual(double a, double b, double eps) { return EQUAL(a, b, eps); }
AcGeVector3d arbitraryXAxis(const AcGeVector3d& normal) { return vlt_GetArbitraryXAxis(normal); }

Acad::ErrorStatus addVertexAt(AcDbPolyline& polyline, unsigned int index, const AcGePoint3d& point, double bulge,
                              double startWidth, double endWidth) {
  return vltAddVertexAt(polyline, index, point, bulge, startWidth, endWidth);
}

Acad::ErrorStatus copyPoly(const AcDbPolyline& source, AcDbPolyline& destination) {
  return vlt_copyPoly(source, destination);
}

}  // namespace vlt::draw
