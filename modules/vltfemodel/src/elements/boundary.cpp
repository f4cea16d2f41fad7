#include "vltfemodel/boundary.h"

#include "vltmodulekit/placeholder.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFEBoundary, AcDbEntity, 31, 7, 0, L"VLT_CPLFEBOUNDARY", L"VLT_OE_LOADER_191");

VLT_CPLFEBoundaryPE* VLT_CPLFEBoundary::ms_pProtExt = nullptr;

VLT_CPLFEBoundary::VLT_CPLFEBoundary() = default;
VLT_CPLFEBoundary::~VLT_CPLFEBoundary() = default;

Acad::ErrorStatus VLT_CPLFEBoundary::fixOnMovedNode(const AcDbObjectId&, const AcGePoint3d&) {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus VLT_CPLFEBoundary::subGetClassID(GUID* clsid) const {
  if (ms_pProtExt == nullptr) return Acad::eOk;
  return ms_pProtExt->getClassID(clsid);
}

VLT_KIT_PLACEHOLDER_FILERS(VLT_CPLFEBoundary, AcDbEntity)
