#pragma once
// VLT_CPLFEBoundaryLoad: the load on a boundary element between the nodes at
// the start and at the end of its loaded stretch. The editor application
// draws it (nothing is drawn without one); it has no class identifier
// (eNotImplementedYet, the identifier untouched).
#include "vltfemodel/classmembers.h"
#include "vltfemodel/feload.h"

class VLT_CPLFEBoundaryLoad : public VLT_CPLFELoad {
  ACRX_DECLARE_MEMBERS(VLT_CPLFEBoundaryLoad);
  VLT_FE_LOAD_MEMBERS(VLT_CPLFEBoundaryLoad)
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFEBOUNDARYLOAD";
  static constexpr Adesk::UInt16 kCurrentVersion = 1;
  static constexpr Adesk::Int32 kNewLoadType = 1000;
  static void describe(vlt::kit::Record<VLT_CPLFEBoundaryLoad>& r);

  // Nothing while the host undoes or redoes.
  void setStartNode(const AcDbObjectId& node);
  void setEndNode(const AcDbObjectId& node);
  AcDbObjectId getStartNode() const;
  AcDbObjectId getEndNode() const;

  // Both by the extension; nothing without one or a draw.
  void drawBoundaryLoad(AcGiWorldDraw* draw) const override;
  void drawLoadTypeText(AcGiWorldDraw* draw, double value, AcGePoint3d point) const override;
  using VLT_CPLFELoad::drawLoadTypeText;

 private:
  void setNode(AcDbObjectId& member, const AcDbObjectId& node);

  // Filed as its low 16 bits.
  Adesk::Int32 m_reservedWord = 0;
  AcDbObjectId m_startNode;
  AcDbObjectId m_endNode;
  VLT_CBinaryChunk<Adesk::UInt8> m_reserved;
};
