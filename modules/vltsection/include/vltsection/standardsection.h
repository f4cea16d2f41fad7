#pragma once
// VLT_CKstandardSection ("VLT_CKstandardSection", DXF "VLT_CK_STANDARD_SECTION"): a standard section shape.
// Registered with its final class data; its record is still to come, so
// drawings keep these objects as proxies (301) and write them back unchanged.
#include "vltgeometry/segmentedcurve.h"
#include "vltsection/elementpart.h"
#include "vltsection/filers.h"
#include "vltsection/protext.h"

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKstandardSection_2ARX);

class VLT_CKstandardSection : public vlt::geom::VLT_SegmentedCurve, public vlt::elem::ElementBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKstandardSection);

  VLT_CKstandardSection();
  ~VLT_CKstandardSection() override;

  VLT_CK_FILER_OVERRIDES;

  VLT_CK_ELEMENT_ACCESS;

 protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

  VLT_CK_PROTEXT_SLOT(VLT_CKstandardSection_2ARX);
};
