#pragma once
// vlt::VLT_TendonSupportLine: the curve entity that wraps a line or spline
// and carries the distance a tendon keeps from it. Registered by the module;
// its record is not built yet: its reader refuses the record, so drawings
// keep such entities as proxies and write them back unchanged.
#include "db/dbcurve.h"
#include "vltgeometry/entity.h"

namespace vlt {

class VLT_TendonSupportLine : public VLT_CEntity<AcDbCurve> {
 public:
  ACRX_DECLARE_MEMBERS(VLT_TendonSupportLine);

  VLT_TendonSupportLine();
  ~VLT_TendonSupportLine() override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
};

}  // namespace vlt
