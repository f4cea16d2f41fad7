#pragma once
// The plan definition of the viewports of a layout (laying, production,
// check and overview plans). Its record is built by the plans part of the
// module.
#include "db/dbmain.h"
#include "vltcarpet/minimalclass.h"

class VLT_CROLMAT_PaperSpaceDefinition : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_PaperSpaceDefinition);
  VLT_CROLMAT_PaperSpaceDefinition();
  ~VLT_CROLMAT_PaperSpaceDefinition() override;

  VLT_CARPET_DECLARE_FILERS();
};
