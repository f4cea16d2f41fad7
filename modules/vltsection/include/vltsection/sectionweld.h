#pragma once
// VLT_CKsectionWeld ("VLT_CKsectionWeld", DXF "VLT_CK_SECTION_WELD"): a weld seam of the section.
// Registered with its final class data; its record is still to come, so
// drawings keep these objects as proxies (301) and write them back unchanged.
#include "vltgeometry/segmentedcurve.h"
#include "vltsection/elementpart.h"
#include "vltsection/clsid.h"
#include "vltsection/filers.h"
#include "vltsection/protext.h"

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKsectionWeld_2ARX);

class VLT_CKsectionWeld : public vlt::geom::VLT_SegmentedCurve, public vlt::elem::ElementBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKsectionWeld);

  VLT_CKsectionWeld();
  ~VLT_CKsectionWeld() override;

  VLT_CK_FILER_OVERRIDES;

  VLT_CK_ELEMENT_ACCESS;
  void onPostClone() override;

 protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

  VLT_CK_CLSID_SLOT;

  VLT_CK_PROTEXT_SLOT(VLT_CKsectionWeld_2ARX);
};
