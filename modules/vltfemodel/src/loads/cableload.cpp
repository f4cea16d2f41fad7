#include "vltfemodel/cableload.h"

#include "vltmodulekit/placeholder.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFECableLoad, VLT_CPLFELoad, 31, 7, 0, L"VLT_CPLFECABLELOAD", L"VLT_OE_LOADER_191");

VLT_CPLFELoadARX* VLT_CPLFECableLoad::ms_pProtocolExtension = nullptr;

VLT_CPLFECableLoad::VLT_CPLFECableLoad() = default;
VLT_CPLFECableLoad::~VLT_CPLFECableLoad() = default;

vlt::ColourRGBA VLT_CPLFECableLoad::get_vis_color(vlt::UseSystem&) const { return vlt::Colours::Purple; }

Acad::ErrorStatus VLT_CPLFECableLoad::subGetClassID(GUID* clsid) const {
  if (ms_pProtocolExtension == nullptr) return Acad::eOk;
  return ms_pProtocolExtension->getCableLoadClassID(clsid);
}

VLT_KIT_PLACEHOLDER_FILERS(VLT_CPLFECableLoad, AcDbEntity)
