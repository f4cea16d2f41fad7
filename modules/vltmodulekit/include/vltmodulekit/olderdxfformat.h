#pragma once
// A record the DXF files of the older drawing formats do not hold: written
// to a DXF filer of a format up to `last` as its AcDbObject part only, the
// record's own groups (and those of the bases between) left out.
//
//   if (vlt::kit::objectOnlyInOlderDxf(*this, *filer, AcDb::kDHL_1012)) return Acad::eOk;
//   return vlt::kit::writeDxfFields(*this, filer, ...);
//
// True when the filer's format is one of those: the object part is written,
// a failing call reported through the module's hooks (failedCall). False,
// nothing written, for later formats; a filer that cannot tell its format
// (also reported) is taken as writing the current one.
#include "db/dbmain.h"
#include "db/dxffiler.h"
#include "vltmodulekit/hooks.h"

namespace vlt::kit {

inline bool objectOnlyInOlderDxf(const AcDbObject& object, AcDbDxfFiler& filer, AcDb::AcDbDwgVersion last) {
  const auto reported = [](Acad::ErrorStatus es) {
    if (es != Acad::eOk && moduleHooks().failedCall != nullptr) moduleHooks().failedCall(es);
  };
  AcDb::AcDbDwgVersion format = AcDb::kDHL_CURRENT;
  AcDb::MaintenanceReleaseVersion maintenance = AcDb::kMReleaseCurrent;
  reported(filer.dwgVersion(format, maintenance));
  if (format > last) return false;
  reported(object.AcDbObject::dxfOutFields(&filer));
  return true;
}

}  // namespace vlt::kit
