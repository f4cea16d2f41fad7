#pragma once
// The carpet module's plug-in of a slab (name "ROLMAT"). Its record and
// hooks are built by the carpet-area part of the module.
#include "vltcarpet/minimalclass.h"
#include "vltslabparts/slabplugin.h"

class VLT_CROLMAT_SlabPlugin : public VLT_CSlabObjectPlugin {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_SlabPlugin);
  VLT_CROLMAT_SlabPlugin();
  ~VLT_CROLMAT_SlabPlugin() override;

  VLT_CARPET_DECLARE_FILERS();
};
