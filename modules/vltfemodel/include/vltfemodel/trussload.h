#pragma once
// VLT_CPLFETrussLoad: the load along a truss element, a line load over the
// whole element when new. Strain loads of older drawings are kept in
// thousandths.
#include "vltfemodel/classmembers.h"
#include "vltfemodel/feload.h"

class VLT_CPLFETrussLoad : public VLT_CPLFELoad {
  ACRX_DECLARE_MEMBERS(VLT_CPLFETrussLoad);
  VLT_FE_LOAD_MEMBERS(VLT_CPLFETrussLoad)
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFETRUSSLOAD";
  static constexpr Adesk::UInt16 kCurrentVersion = 3;
  // Strain along the local x axis.
  static constexpr Adesk::Int32 kStrainX = 37;
  static void describe(vlt::kit::Record<VLT_CPLFETrussLoad>& r);

 private:
  VLT_CBinaryChunk<Adesk::UInt8> m_reserved;
};
