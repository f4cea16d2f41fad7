#pragma once
// The dictionary object that keeps the drawing's mesh parameters.
#include "db/dbmain.h"
#include "vltrebar/minimalrecord.h"

class VLT_CDictParam : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CDictParam);
  VLT_CDictParam() = default;
  ~VLT_CDictParam() override = default;
  VLT_REBAR_DECLARE_FILERS();
};
