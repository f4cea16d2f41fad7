#pragma once
// VLT_CStructEdge: the structural line, a polyline between structural points.
// Registered with its final class data and bases; its record is still to
// come, so drawings keep its objects as proxies.
#include "db/dbpl.h"
#include "vltbase/entity.h"
#include "vltfemodel/elementwithloads.h"
#include "vltstructmodel/bridgemembers.h"
#include "vltstructmodel/hostforwards.h"
#include "vltstructmodel/structelem.h"

class VLT_CStructEdge : public VLT_CEntity<AcDbPolyline>, public VLT_CStructElem, public VLT_CPLElementWithLoads {
  VLT_STRUCT_BRIDGE_MEMBERS(VLT_CStructEdge, L"VLT_STRUCT_EDGE");
  VLT_STRUCT_LOADS_HOST_FORWARDS
};
