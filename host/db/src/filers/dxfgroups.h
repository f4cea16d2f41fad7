#pragma once
// Reading the groups of one DXF subclass, for every class of the database
// library that reads its DXF record subclass by subclass.
#include "acad/resbuf.h"
#include "db/dxfcode.h"
#include "db/dxffiler.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <functional>

namespace vlt::db {

// Reads the groups after subclass marker `subclass` (which must come next)
// up to the next marker, extended data or the end of the object, handing
// each to `visit`. eBadDxfSequence when the marker is missing.
Acad::ErrorStatus readDxfSubclass(AcDbDxfFiler* filer, const ACHAR* subclass,
                                  const std::function<void(const resbuf&)>& visit);

// The same for a reader that has taken the marker itself: the groups up to
// the next marker, extended data or the end of the object.
Acad::ErrorStatus readDxfGroups(AcDbDxfFiler* filer, const std::function<void(const resbuf&)>& visit);

// The point or vector of a group read with readDxfSubclass.
inline AcGePoint3d dxfPoint(const resbuf& item) {
  return AcGePoint3d(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
}
inline AcGeVector3d dxfVector(const resbuf& item) {
  return AcGeVector3d(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
}

}  // namespace vlt::db
