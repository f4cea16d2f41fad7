#include "vltfemodel/nodeload.h"

#include "vltmodulekit/placeholder.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFENodeLoad, VLT_CPLFELoad, 31, 7, 0, L"VLT_CPLFENODELOAD", L"VLT_OE_LOADER_191");

VLT_CPLFELoadARX* VLT_CPLFENodeLoad::ms_pProtocolExtension = nullptr;

VLT_CPLFENodeLoad::VLT_CPLFENodeLoad() = default;
VLT_CPLFENodeLoad::~VLT_CPLFENodeLoad() = default;

vlt::ColourRGBA VLT_CPLFENodeLoad::get_vis_color(vlt::UseSystem&) const { return vlt::Colours::Blue; }

Acad::ErrorStatus VLT_CPLFENodeLoad::subGetClassID(GUID* clsid) const {
  if (ms_pProtocolExtension == nullptr) return Acad::eOk;
  return ms_pProtocolExtension->getNodeLoadClassID(clsid);
}

VLT_KIT_PLACEHOLDER_FILERS(VLT_CPLFENodeLoad, AcDbEntity)
