#include "vltfemodel/spring.h"

#include "vltmodulekit/placeholder.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFESpring, AcDbEntity, 31, 7, 0, L"VLT_CPLFESPRING", L"VLT_OE_LOADER_191");

VLT_CPLFESpringPE* VLT_CPLFESpring::ms_pProtExt = nullptr;

VLT_CPLFESpring::VLT_CPLFESpring() = default;
VLT_CPLFESpring::~VLT_CPLFESpring() = default;

Acad::ErrorStatus VLT_CPLFESpring::fixOnMovedNode(const AcDbObjectId&, const AcGePoint3d&) {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus VLT_CPLFESpring::subGetClassID(GUID* clsid) const {
  if (ms_pProtExt == nullptr) return Acad::eOk;
  return ms_pProtExt->getClassID(clsid);
}

VLT_KIT_PLACEHOLDER_FILERS(VLT_CPLFESpring, AcDbEntity)
