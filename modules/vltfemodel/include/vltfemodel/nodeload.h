#pragma once
// VLT_CPLFENodeLoad: the load on an FE node, with the offset of its point of
// action from the node in the analysis system's axes. Drawn as a single
// arrow at the shifted point, joined to the node.
#include "vltfemodel/classmembers.h"
#include "vltfemodel/feload.h"

class VLT_CPLFENodeLoad : public VLT_CPLFELoad {
  ACRX_DECLARE_MEMBERS(VLT_CPLFENodeLoad);
  VLT_FE_LOAD_MEMBERS(VLT_CPLFENodeLoad)
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFENODELOAD";
  static constexpr Adesk::UInt16 kCurrentVersion = 2;
  static void describe(vlt::kit::Record<VLT_CPLFENodeLoad>& r);

  // Nothing during undo or redo.
  void setExcentricOffset(const AcGeVector3d& offset);
  AcGeVector3d getExcentricOffset() const;
  // The FE load's properties, and the offset of another node load.
  void copyPropertiesFrom(const VLT_CPLLoadBase* other) override;

 private:
  AcGeVector3d m_excentricOffset;
  VLT_CBinaryChunk<Adesk::UInt8> m_reserved;
};
