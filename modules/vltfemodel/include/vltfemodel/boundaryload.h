#pragma once
// VLT_CPLFEBoundaryLoad: the load on a boundary element; no class identifier (eNotImplementedYet, the identifier untouched). Registered with its final class data; its
// record is still to come, so drawings keep its objects as proxies (its
// colour the fallback of a drawing without an analysis system).
#include "vltfemodel/classmembers.h"
#include "vltfemodel/feload.h"

class VLT_CPLFEBoundaryLoad : public VLT_CPLFELoad {
  ACRX_DECLARE_MEMBERS(VLT_CPLFEBoundaryLoad);
  VLT_FE_LOAD_MEMBERS(VLT_CPLFEBoundaryLoad)
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFEBOUNDARYLOAD";
};
