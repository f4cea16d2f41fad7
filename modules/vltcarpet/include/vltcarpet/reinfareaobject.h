#pragma once
// The carpet's reinforcement area object on a slab, an area component of
// the construction components. Its record and behaviour are built by the
// carpet-area part of the module.
#include "vltcarpet/minimalclass.h"
#include "vltslabparts/areaobject.h"

class VLT_CReinfAreaObject : public VLT_CAreaObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CReinfAreaObject);
  VLT_CReinfAreaObject();
  ~VLT_CReinfAreaObject() override;

  VLT_CARPET_DECLARE_FILERS();
};
