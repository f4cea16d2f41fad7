#pragma once
// What the records of set lists and sets of bars share in their readers.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/vpdepdata.h"

namespace vlt::rebar::laying {

// Lists read from a record hold fewer entries than this.
using vlt::rebar::vpdep::kMostEntries;

// Marks the filer failing for a malformed record.
inline Acad::ErrorStatus malformed(AcDbDwgFiler* filer) {
  filer->setFilerStatus(Acad::eDwgReadFailed);
  return Acad::eDwgReadFailed;
}
inline Acad::ErrorStatus malformed(AcDbDxfFiler* filer) {
  filer->setFilerStatus(Acad::eDwgReadFailed);
  return Acad::eDwgReadFailed;
}

// Whether text-block data are kept per viewport.
inline bool perViewport() {
  const VLT_CMeshParam* param = VLT_CMeshParam::instance(nullptr);
  return param != nullptr && param->getTbPerVp();
}

}  // namespace vlt::rebar::laying
