#pragma once
// VLT_CKcircularReinforcement ("VLT_CKcircularReinforcement", DXF "VLT_CK_CIRCULAR_REINFORCEMENT"): reinforcement on a circle.
// Registered with its final class data; its record is still to come, so
// drawings keep these objects as proxies (301) and write them back unchanged.
#include "vltgeometry/geomcurve.h"
#include "vltsection/filers.h"
#include "vltsection/protext.h"

class VLT_CKcircularReinforcement : public vlt::geom::VLT_GeomCurve {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKcircularReinforcement);

  VLT_CKcircularReinforcement();
  ~VLT_CKcircularReinforcement() override;

  VLT_CK_FILER_OVERRIDES;
};
