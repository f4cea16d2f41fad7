#pragma once
// VLT_CKcsecPointRef99 ("VLT_CKcsecPointRef99", DXF
// "VLT_CK_CSEC_POINT_REFERENCE"): the reference point of a cross section.
#include "vltbase/entity.h"
#include "vltsection/elementpart.h"
#include "vltsection/filers.h"
#include "vltsection/protext.h"

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKcsecPointRef99_2ARX);

class VLT_CKcsecPointRef99 : public VLT_CEntity<AcDbEntity>, public vlt::elem::ElementBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKcsecPointRef99);

  VLT_CKcsecPointRef99();
  ~VLT_CKcsecPointRef99() override;

  VLT_CK_FILER_OVERRIDES;

  VLT_CK_ELEMENT_ACCESS;
  void onPostClone() override;

  VLT_CK_PROTEXT_SLOT(VLT_CKcsecPointRef99_2ARX);
};
