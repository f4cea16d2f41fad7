#pragma once
// vlt::VLT_TRASAL_Axis ("VLT_TRASAL_Axis", DXF "VLT_TRASAL_AXIS"): the
// analysis axis, a structural line built from the axis records of the
// analysis database. Registered with its final class data; until its record
// is built drawings keep these objects as proxies (301) and write them back
// unchanged.
#include "vltstructelem/becurve.h"

namespace vlt {

class VLT_TRASAL_Axis : public vlt::be::VLT_BECurve {
 public:
  ACRX_DECLARE_MEMBERS(VLT_TRASAL_Axis);

  VLT_TRASAL_Axis();
  ~VLT_TRASAL_Axis() override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
};

}  // namespace vlt
