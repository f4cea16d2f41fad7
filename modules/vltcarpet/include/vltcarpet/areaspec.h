#pragma once
// The display entity of a typed sub-area of a carpet: which sub-area it
// shows and how. Its record comes with the carpet areas.
#include "db/dbentity.h"
#include "vltcarpet/minimalclass.h"

class VLT_CROLMAT_AreaSpec : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_AreaSpec);
  VLT_CROLMAT_AreaSpec();
  ~VLT_CROLMAT_AreaSpec() override;

  VLT_CARPET_DECLARE_FILERS();
};
