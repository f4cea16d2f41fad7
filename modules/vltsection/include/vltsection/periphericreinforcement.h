#pragma once
// VLT_CKsectionPeriphericReinforcement ("VLT_CKsectionPeriphericReinforcement", DXF "VLT_CK_SECTION_PERIPHERIC_REINFORCEMENT"): the reinforcement along the outline of one section polygon.
// Registered with its final class data; its record is still to come, so
// drawings keep these objects as proxies (301) and write them back unchanged.
#include "vltbase/entity.h"
#include "vltsection/filers.h"
#include "vltsection/protext.h"

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKsectionPeriphericReinforcement_2ARX);

class VLT_CKsectionPeriphericReinforcement : public VLT_CEntity<AcDbEntity> {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKsectionPeriphericReinforcement);

  VLT_CKsectionPeriphericReinforcement();
  ~VLT_CKsectionPeriphericReinforcement() override;

  VLT_CK_FILER_OVERRIDES;

 protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

  VLT_CK_PROTEXT_SLOT(VLT_CKsectionPeriphericReinforcement_2ARX);
};
