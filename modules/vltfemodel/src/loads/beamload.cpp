#include "vltfemodel/beamload.h"

#include "vltmodulekit/placeholder.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CBeamLoad, VLT_CPLFELoad, 31, 7, 0, L"VLT_CBEAMLOAD", L"VLT_OE_LOADER_191");

VLT_CPLFELoadARX* VLT_CBeamLoad::ms_pProtocolExtension = nullptr;

VLT_CBeamLoad::VLT_CBeamLoad() = default;
VLT_CBeamLoad::~VLT_CBeamLoad() = default;

vlt::ColourRGBA VLT_CBeamLoad::get_vis_color(vlt::UseSystem&) const { return vlt::Colours::Blue; }

Acad::ErrorStatus VLT_CBeamLoad::subGetClassID(GUID* clsid) const {
  if (ms_pProtocolExtension == nullptr) return Acad::eOk;
  return ms_pProtocolExtension->getBeamLoadClassID(clsid);
}

VLT_KIT_PLACEHOLDER_FILERS(VLT_CBeamLoad, AcDbEntity)
