#include "vltfemodel/beam.h"

#include "vltmodulekit/placeholder.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CBeam, VLT_CPLFELinear, 31, 7, 0, L"VLT_CBEAM", L"VLT_OE_LOADER_191");

VLT_CBeamARX* VLT_CBeam::ms_pProtExt = nullptr;

VLT_CBeam::VLT_CBeam() = default;
VLT_CBeam::~VLT_CBeam() = default;

Acad::ErrorStatus VLT_CBeam::subGetClassID(GUID* clsid) const {
  if (ms_pProtExt == nullptr) return Acad::eOk;
  return ms_pProtExt->getClassID(clsid);
}

VLT_KIT_PLACEHOLDER_FILERS(VLT_CBeam, AcDbEntity)
