#pragma once
// The carpet module's plug-in of an edge modifier (name "ROLMAT"): a
// partition edge of a carpet. Its record and hooks are built by the
// carpet-area part of the module.
#include "vltcarpet/minimalclass.h"
#include "vltslabparts/edgemodifierplugin.h"

class VLT_CROLMAT_PartitionEdgePlugin : public VLT_CEdgeModifierPlugin {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_PartitionEdgePlugin);
  VLT_CROLMAT_PartitionEdgePlugin();
  ~VLT_CROLMAT_PartitionEdgePlugin() override;

  VLT_CARPET_DECLARE_FILERS();
};
