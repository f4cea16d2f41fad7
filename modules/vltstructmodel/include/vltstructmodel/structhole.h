#pragma once
// VLT_CStructHole: the hole in a structural area, a text entity bounded by structural lines.
// Registered with its final class data and bases; its record is still to
// come, so drawings keep its objects as proxies.
#include "db/dbmtext.h"
#include "vltbase/entity.h"
#include "vltstructmodel/bridgemembers.h"
#include "vltstructmodel/hostforwards.h"
#include "vltstructmodel/structelem.h"

class VLT_CStructHole : public VLT_CEntity<AcDbMText>, public VLT_CStructElem {
  VLT_STRUCT_BRIDGE_MEMBERS(VLT_CStructHole, L"VLT_STRUCT_HOLE");
  VLT_STRUCT_HOST_FORWARDS
};
