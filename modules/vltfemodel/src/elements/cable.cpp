#include "vltfemodel/cable.h"

#include "vltmodulekit/placeholder.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFECable, VLT_CPLFELinear, 31, 7, 0, L"VLT_CPLFECABLE", L"VLT_OE_LOADER_191");

VLT_CPLFECableARX* VLT_CPLFECable::ms_pProtExt = nullptr;

VLT_CPLFECable::VLT_CPLFECable() = default;
VLT_CPLFECable::~VLT_CPLFECable() = default;

Acad::ErrorStatus VLT_CPLFECable::subGetClassID(GUID* clsid) const {
  if (ms_pProtExt == nullptr) return Acad::eOk;
  return ms_pProtExt->getClassID(clsid);
}

VLT_KIT_PLACEHOLDER_FILERS(VLT_CPLFECable, AcDbEntity)
