#pragma once
// VLT_CKpointReinforcement ("VLT_CKpointReinforcement", DXF "VLT_CK_POINT_REINFORCEMENT"): a single reinforcement bar.
// Registered with its final class data; its record is still to come, so
// drawings keep these objects as proxies (301) and write them back unchanged.
#include "db/dbents.h"
#include "vltbase/entity.h"
#include "vltsection/elementpart.h"
#include "vltsection/filers.h"
#include "vltsection/protext.h"

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKpointReinforcement_2ARX);

class VLT_CKpointReinforcement : public VLT_CEntity<AcDbPoint>, public vlt::elem::ElementBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKpointReinforcement);

  VLT_CKpointReinforcement();
  ~VLT_CKpointReinforcement() override;

  VLT_CK_FILER_OVERRIDES;

  VLT_CK_ELEMENT_ACCESS;
  void onPostClone() override;

 protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

  VLT_CK_PROTEXT_SLOT(VLT_CKpointReinforcement_2ARX);
};
