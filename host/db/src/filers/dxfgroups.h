#pragma once
// Reading the groups of one DXF subclass of an entity.
#include "acad/resbuf.h"
#include "db/dxfcode.h"
#include "db/dxffiler.h"

#include <functional>

namespace vlt::db {

// Reads the groups after subclass marker `subclass` up to the next marker,
// extended data or the end of the object, handing each to `visit`.
// eBadDxfSequence when the marker is missing.
inline Acad::ErrorStatus readDxfGroups(AcDbDxfFiler* filer, const ACHAR* subclass,
                                       const std::function<void(const resbuf&)>& visit) {
  if (!filer->atSubclassData(subclass)) return filer->setError(Acad::eBadDxfSequence, L"no %ls data", subclass);
  resbuf item{};
  while (!filer->atEOF() && !filer->atEndOfObject()) {
    if (filer->readResBuf(&item) != Acad::eOk) break;
    if (item.restype == AcDb::kDxfSubclass || item.restype >= 1000 || item.restype == AcDb::kDxfXDataStart) {
      filer->pushBackItem();
      break;
    }
    visit(item);
  }
  return filer->filerStatus();
}

inline AcGePoint3d dxfPoint(const resbuf& item) {
  return AcGePoint3d(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
}
inline AcGeVector3d dxfVector(const resbuf& item) {
  return AcGeVector3d(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
}

}  // namespace vlt::db
