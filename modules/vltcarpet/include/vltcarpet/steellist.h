#pragma once
// The steel list of carpets. Its record is built by the plans part of the
// module.
#include "db/dbentity.h"
#include "vltcarpet/minimalclass.h"

class VLT_CROLMAT_SteelList : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_SteelList);
  VLT_CROLMAT_SteelList();
  ~VLT_CROLMAT_SteelList() override;

  VLT_CARPET_DECLARE_FILERS();
};
