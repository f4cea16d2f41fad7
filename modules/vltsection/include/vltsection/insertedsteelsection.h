#pragma once
// VLT_CKinsertedSteelSection ("VLT_CKinsertedSteelSection", DXF "VLT_CK_INSERTED_STEELSECTION"): a steel section from the catalogue placed in the section.
// Registered with its final class data; its record is still to come, so
// drawings keep these objects as proxies (301) and write them back unchanged.
#include "vltgeometry/segmentedcurve.h"
#include "vltsection/elementpart.h"
#include "vltsection/filers.h"
#include "vltsection/protext.h"

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKinsertedSteelSection_2ARX);

class VLT_CKinsertedSteelSection : public vlt::geom::VLT_SegmentedCurve, public vlt::elem::ElementBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKinsertedSteelSection);

  VLT_CKinsertedSteelSection();
  ~VLT_CKinsertedSteelSection() override;

  VLT_CK_FILER_OVERRIDES;

  VLT_CK_ELEMENT_ACCESS;

  VLT_CK_PROTEXT_SLOT(VLT_CKinsertedSteelSection_2ARX);
};
