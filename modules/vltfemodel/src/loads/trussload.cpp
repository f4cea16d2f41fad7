#include "vltfemodel/trussload.h"

#include "vltmodulekit/placeholder.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFETrussLoad, VLT_CPLFELoad, 31, 7, 0, L"VLT_CPLFETRUSSLOAD", L"VLT_OE_LOADER_191");

VLT_CPLFELoadARX* VLT_CPLFETrussLoad::ms_pProtocolExtension = nullptr;

VLT_CPLFETrussLoad::VLT_CPLFETrussLoad() = default;
VLT_CPLFETrussLoad::~VLT_CPLFETrussLoad() = default;

vlt::ColourRGBA VLT_CPLFETrussLoad::get_vis_color(vlt::UseSystem&) const { return vlt::Colours::Yellow; }

Acad::ErrorStatus VLT_CPLFETrussLoad::subGetClassID(GUID* clsid) const {
  if (ms_pProtocolExtension == nullptr) return Acad::eOk;
  return ms_pProtocolExtension->getTrussLoadClassID(clsid);
}

VLT_KIT_PLACEHOLDER_FILERS(VLT_CPLFETrussLoad, AcDbEntity)
