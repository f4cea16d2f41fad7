#include "vltfemodel/quadload.h"

#include "vltmodulekit/placeholder.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLQuadLoad, VLT_CPLFELoad, 31, 7, 0, L"VLT_CPLQUADLOAD", L"VLT_OE_LOADER_191");

VLT_CPLFELoadARX* VLT_CPLQuadLoad::ms_pProtocolExtension = nullptr;

VLT_CPLQuadLoad::VLT_CPLQuadLoad() = default;
VLT_CPLQuadLoad::~VLT_CPLQuadLoad() = default;

vlt::ColourRGBA VLT_CPLQuadLoad::get_vis_color(vlt::UseSystem&) const { return vlt::Colours::Blue; }

Acad::ErrorStatus VLT_CPLQuadLoad::subGetClassID(GUID* clsid) const {
  if (ms_pProtocolExtension == nullptr) return Acad::eOk;
  return ms_pProtocolExtension->getQuadLoadClassID(clsid);
}

VLT_KIT_PLACEHOLDER_FILERS(VLT_CPLQuadLoad, AcDbEntity)
