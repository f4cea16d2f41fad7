#pragma once
// vlt::VLT_TendonGeometry: the drawing entity of a prestressing tendon's
// geometry on the segmented curve entity. Registered by the module; its
// record is not built yet: its reader refuses the record, so drawings keep
// such entities as proxies and write them back unchanged.
#include "vltloads/segmentedcurveentity.h"

namespace vlt {

class VLT_TendonGeometry : public SegmentedCurveEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_TendonGeometry);

  VLT_TendonGeometry();
  ~VLT_TendonGeometry() override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
};

}  // namespace vlt
