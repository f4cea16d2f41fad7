#pragma once
// VLT_CKcalculate ("VLT_CKcalculate", DXF "VLT_CK_CALCULATE"): the
// calculation marker of a cross section.
#include "vltbase/entity.h"
#include "vltsection/filers.h"
#include "vltsection/protext.h"

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKcalculate_2ARX);

class VLT_CKcalculate : public VLT_CEntity<AcDbEntity> {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKcalculate);

  VLT_CKcalculate();
  ~VLT_CKcalculate() override;

  VLT_CK_FILER_OVERRIDES;

  VLT_CK_PROTEXT_SLOT(VLT_CKcalculate_2ARX);
};
