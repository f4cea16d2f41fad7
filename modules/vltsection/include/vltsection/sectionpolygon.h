#pragma once
// VLT_CKsectionPolygon ("VLT_CKsectionPolygon", DXF "VLT_CK_SECTION_POLYGON"): a section part bounded by a closed polygon, a structural area.
// Registered with its final class data; its record is still to come, so
// drawings keep these objects as proxies (301) and write them back unchanged.
#include "vltsection/elementpart.h"
#include "vltstructelem/bearea.h"
#include "vltsection/filers.h"
#include "vltsection/protext.h"

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKsectionPolygon_2ARX);

class VLT_CKsectionPolygon : public vlt::be::VLT_BEArea {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKsectionPolygon);

  VLT_CKsectionPolygon();
  ~VLT_CKsectionPolygon() override;

  VLT_CK_FILER_OVERRIDES;
  void onPostClone() override;

 protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

  VLT_CK_PROTEXT_SLOT(VLT_CKsectionPolygon_2ARX);
};
