#include "vltfemodel/quad.h"

#include "vltmodulekit/placeholder.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLQuad, AcDbFace, 31, 7, 0, L"VLT_CPLQUAD", L"VLT_OE_LOADER_191");

VLT_CPLQuadARX* VLT_CPLQuad::ms_pProtExt = nullptr;

VLT_CPLQuad::VLT_CPLQuad() = default;
VLT_CPLQuad::~VLT_CPLQuad() = default;

Acad::ErrorStatus VLT_CPLQuad::fixOnMovedNode(const AcDbObjectId&, const AcGePoint3d&) {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus VLT_CPLQuad::subGetClassID(GUID* clsid) const {
  if (ms_pProtExt == nullptr) return Acad::eOk;
  return ms_pProtExt->getClassID(clsid);
}

VLT_KIT_PLACEHOLDER_FILERS(VLT_CPLQuad, AcDbEntity)
