#pragma once
// The legend of the plans' basic parameters. Its record is built by the
// plans part of the module.
#include "db/dbentity.h"
#include "vltcarpet/minimalclass.h"

class VLT_CROLMAT_BasicParameters : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_BasicParameters);
  VLT_CROLMAT_BasicParameters();
  ~VLT_CROLMAT_BasicParameters() override;

  VLT_CARPET_DECLARE_FILERS();
};
