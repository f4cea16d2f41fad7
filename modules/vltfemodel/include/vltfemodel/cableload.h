#pragma once
// VLT_CPLFECableLoad: the load along a cable element, a line load over the
// whole element when new, in the direction of gravity. Strain loads of older
// drawings are kept in thousandths.
#include "vltfemodel/classmembers.h"
#include "vltfemodel/feload.h"

class VLT_CPLFECableLoad : public VLT_CPLFELoad {
  ACRX_DECLARE_MEMBERS(VLT_CPLFECableLoad);
  VLT_FE_LOAD_MEMBERS(VLT_CPLFECableLoad)
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFECABLELOAD";
  static constexpr Adesk::UInt16 kCurrentVersion = 3;
  // The load in the direction of gravity.
  static constexpr Adesk::Int32 kGravity = 10;
  // Strain along the local x axis.
  static constexpr Adesk::Int32 kStrainX = 37;
  static void describe(vlt::kit::Record<VLT_CPLFECableLoad>& r);

 private:
  VLT_CBinaryChunk<Adesk::UInt8> m_reserved;
};
