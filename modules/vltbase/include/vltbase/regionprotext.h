#pragma once
// The region protocol extension: the editor application implements it and
// registers one instance for the process (VLT_CRegion::setProtExt, region.h);
// through it the region polylines hand over their editing, and the document
// locks and the current-command query reach the host's document manager.
// Without a registered extension every caller takes its own default.
#include "core/acad_status.h"
#include "db/dbgrip.h"
#include "db/dbidar.h"
#include "mfc/cstring.h"

class AcDbDatabase;
class AcGeMatrix3d;
class AcGeVector3d;
class VLT_CRegion;

class VLT_CRegion2ARX {
 public:
  virtual ~VLT_CRegion2ARX() = default;

  virtual Acad::ErrorStatus erase(VLT_CRegion* region, int erasing) = 0;
  virtual Acad::ErrorStatus explode(const VLT_CRegion* region, AcDbVoidPtrArray& entities) = 0;
  virtual Acad::ErrorStatus transformBy(VLT_CRegion* region, const AcGeMatrix3d& xform) = 0;
  virtual Acad::ErrorStatus getGripPoints(const VLT_CRegion* region, AcDbGripDataPtrArray& grips,
                                          double curViewUnitSize, int gripSize,
                                          const AcGeVector3d& curViewDir, int bitflags) = 0;
  virtual Acad::ErrorStatus moveGripPointsAt(VLT_CRegion* region, const AcDbIntArray& indices,
                                             const AcGeVector3d& offset, int bitflags,
                                             const AcDbVoidPtrArray& appData) = 0;
  // The document is locked from lockDocument or lockCurrentDocument until
  // unlockDocument; callers always pair them.
  virtual void lockDocument(AcDbDatabase* db) = 0;
  virtual void lockCurrentDocument() = 0;
  virtual void unlockDocument() = 0;
  // The command that runs in the host; empty when none runs.
  virtual CString getCurrentCmd() = 0;
};

namespace vlt::base {
// The registered region extension (null while none is registered): the
// region polyline's class-wide pointer (VLT_CRegion::getProtExt/setProtExt).
VLT_CRegion2ARX* regionProtExt();
void setRegionProtExt(VLT_CRegion2ARX* protExt);
}  // namespace vlt::base
