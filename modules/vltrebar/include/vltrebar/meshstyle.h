#pragma once
// The named display style of mesh fields.
#include "db/dbmain.h"
#include "vltrebar/minimalrecord.h"

class VLT_CMeshStyle : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CMeshStyle);
  VLT_CMeshStyle() = default;
  ~VLT_CMeshStyle() override = default;
  VLT_REBAR_DECLARE_FILERS();
};
