#include "vltfemodel/boundaryload.h"

#include "vltmodulekit/placeholder.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFEBoundaryLoad, VLT_CPLFELoad, 31, 7, 0, L"VLT_CPLFEBOUNDARYLOAD", L"VLT_OE_LOADER_191");

VLT_CPLFELoadARX* VLT_CPLFEBoundaryLoad::ms_pProtocolExtension = nullptr;

VLT_CPLFEBoundaryLoad::VLT_CPLFEBoundaryLoad() = default;
VLT_CPLFEBoundaryLoad::~VLT_CPLFEBoundaryLoad() = default;

vlt::ColourRGBA VLT_CPLFEBoundaryLoad::get_vis_color(vlt::UseSystem&) const { return vlt::Colours::Blue; }

Acad::ErrorStatus VLT_CPLFEBoundaryLoad::subGetClassID(GUID* clsid) const {
  (void)clsid;
  return Acad::eNotImplementedYet;
}

VLT_KIT_PLACEHOLDER_FILERS(VLT_CPLFEBoundaryLoad, AcDbEntity)
