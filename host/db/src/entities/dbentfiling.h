#pragma once
// Helpers of the entities' filing and geometry.
#include "acad/resbuf.h"
#include "db/dwgfiler.h"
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
bool finite(const AcGeVector3d& v);
bool finite(double v);
// An angle in radians that is a number in degrees too (its DXF form).
bool finiteAngle(double radians);

// A record whose values the entity refuses (a coordinate or length that is
// no finite number): the binary reader fails with eDwgReadFailed (the
// record stays a proxy), the DXF reader with `what` as its message.
Acad::ErrorStatus refusedDwgRecord(AcDbDwgFiler* filer);
Acad::ErrorStatus refusedDxfRecord(AcDbDxfFiler* filer, const ACHAR* what);

}  // namespace vlt::db
