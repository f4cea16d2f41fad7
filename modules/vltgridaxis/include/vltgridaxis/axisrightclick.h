#pragma once
// The grid-axis editor application's extension: one object of a class the
// application derives from this one, kept in VLT_CAxis::ms_protExt while the
// application is loaded (it sets and clears the pointer; this module never
// does). Callers read the pointer at the moment of the call; null means no
// extension and the fixed answers of the callers.
//
// The module does not register the class; an application that wants its
// run-time class calls rxInit() itself.
#include "core/acad_status.h"
#include "db/dbid.h"
#include "db/dbidar.h"
#include "rx/rxclass.h"

class VLT_CAxisRaster;

class VLT_CAxisRightClick : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CAxisRightClick);
  ~VLT_CAxisRightClick() override = default;

  // Builds the plain entities of an exploded raster into `entitySet`; the
  // status goes to the host unchanged.
  virtual Acad::ErrorStatus explodeAxisRaster(const VLT_CAxisRaster* raster, AcDbVoidPtrArray& entitySet) = 0;
  // A layout viewport of the working drawing (its active one), or an
  // invalid id.
  virtual AcDbObjectId activeViewportId() = 0;
};
