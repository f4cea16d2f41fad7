#include "vltfemodel/truss.h"

#include "vltmodulekit/placeholder.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFETruss, VLT_CPLFELinear, 31, 7, 0, L"VLT_CPLFETRUSS", L"VLT_OE_LOADER_191");

VLT_CPLFETrussARX* VLT_CPLFETruss::ms_pProtExt = nullptr;

VLT_CPLFETruss::VLT_CPLFETruss() = default;
VLT_CPLFETruss::~VLT_CPLFETruss() = default;

Acad::ErrorStatus VLT_CPLFETruss::subGetClassID(GUID* clsid) const {
  if (ms_pProtExt == nullptr) return Acad::eOk;
  return ms_pProtExt->getClassID(clsid);
}

VLT_KIT_PLACEHOLDER_FILERS(VLT_CPLFETruss, AcDbEntity)
