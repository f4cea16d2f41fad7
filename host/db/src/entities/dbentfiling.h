#pragma once
// Helpers of the entities' filing and geometry.
#include "acad/resbuf.h"
#include "db/dxffiler.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <functional>

namespace vlt::db {

// Reads the items of one subclass (after its marker, which must come next)
// up to the next marker, extended data or the end of the object, handing
// each to `item`. eBadDxfSequence when the marker is missing.
Acad::ErrorStatus readDxfSubclass(AcDbDxfFiler* filer, const ACHAR* subclass,
                                  const std::function<void(const resbuf&)>& item);

inline AcGePoint3d dxfPoint(const resbuf& rb) { return {rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]}; }
inline AcGeVector3d dxfVector(const resbuf& rb) {
  return {rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]};
}

// A normal read from a file: unit length, or the Z axis when degenerate.
AcGeVector3d sanitizedNormal(const AcGeVector3d& n);
// Angle in [0, 2 pi).
double normalizedAngle(double a);
bool finite(const AcGePoint3d& p);
bool finite(double v);

}  // namespace vlt::db
