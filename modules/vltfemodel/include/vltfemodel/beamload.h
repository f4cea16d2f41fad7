#pragma once
// VLT_CBeamLoad: the load on a beam element; its extension's query of its class identifier. Registered with its final class data; its
// record is still to come, so drawings keep its objects as proxies (its
// colour the fallback of a drawing without an analysis system).
#include "vltfemodel/classmembers.h"
#include "vltfemodel/feload.h"

class VLT_CBeamLoad : public VLT_CPLFELoad {
  ACRX_DECLARE_MEMBERS(VLT_CBeamLoad);
  VLT_FE_LOAD_MEMBERS(VLT_CBeamLoad)
  static constexpr const wchar_t* kDXFNAME = L"VLT_CBEAMLOAD";
};
