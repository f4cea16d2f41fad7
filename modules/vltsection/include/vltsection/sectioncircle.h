#pragma once
// VLT_CKsectionCircle ("VLT_CKsectionCircle", DXF "VLT_CK_SECTION_CIRCLE"): a circular section part.
// Registered with its final class data; its record is still to come, so
// drawings keep these objects as proxies (301) and write them back unchanged.
#include "vltgeometry/geomcurve.h"
#include "vltsection/filers.h"
#include "vltsection/protext.h"

class VLT_CKsectionCircle : public vlt::geom::VLT_GeomCurve {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKsectionCircle);

  VLT_CKsectionCircle();
  ~VLT_CKsectionCircle() override;

  VLT_CK_FILER_OVERRIDES;
};
