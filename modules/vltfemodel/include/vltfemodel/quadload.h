#pragma once
// VLT_CPLQuadLoad: the load on a quad element; its extension's query of its class identifier. Registered with its final class data; its
// record is still to come, so drawings keep its objects as proxies (its
// colour the fallback of a drawing without an analysis system).
#include "vltfemodel/classmembers.h"
#include "vltfemodel/feload.h"

class VLT_CPLQuadLoad : public VLT_CPLFELoad {
  ACRX_DECLARE_MEMBERS(VLT_CPLQuadLoad);
  VLT_FE_LOAD_MEMBERS(VLT_CPLQuadLoad)
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLQUADLOAD";
};
