#pragma once
// vlt::be::VLT_BEGrouper ("VLT_BEGrouper", DXF "VLT_BEGROUPER"): the
// element grouper. Registered with its final class data; its record is
// still to come, so drawings keep groupers as proxies (301) and write them
// back unchanged.
#include "vltbase/entity.h"

namespace vlt::be {

class VLT_BEGrouper : public VLT_CEntity<AcDbEntity> {
 public:
  ACRX_DECLARE_MEMBERS(VLT_BEGrouper);

  VLT_BEGrouper();
  ~VLT_BEGrouper() override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
};

}  // namespace vlt::be
