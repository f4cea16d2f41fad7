#pragma once
// The specification of a typed sub-area of a carpet. Its record is built
// by the carpet-area part of the module.
#include "db/dbentity.h"
#include "vltcarpet/minimalclass.h"

class VLT_CROLMAT_AreaSpec : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_AreaSpec);
  VLT_CROLMAT_AreaSpec();
  ~VLT_CROLMAT_AreaSpec() override;

  VLT_CARPET_DECLARE_FILERS();
};
