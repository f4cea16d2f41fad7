#include "vltfemodel/truss.h"

#include "bridgedefinitions.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/settings.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFETruss, VLT_CPLFELinear, 31, 7, 0, L"VLT_CPLFETRUSS", L"VLT_OE_LOADER_191");
VLT_FE_DEFINE_CLASS_EXTENSION(VLT_CPLFETruss, VLT_CPLFETrussARX)
VLT_CPLFETruss::VLT_CPLFETruss() = default;
VLT_CPLFETruss::~VLT_CPLFETruss() = default;
VLT_KIT_PLACEHOLDER_FILERS(VLT_CPLFETruss, AcDbEntity)

bool VLT_CPLFETruss::getVis_text_on() const {
  vlt::UseSystem system(this);
  return system ? system->visSettings().isOn(44) : true;
}

vlt::ColourRGBA VLT_CPLFETruss::getVis_text_color() const {
  vlt::UseSystem system(this);
  return system ? system->visSettings().getColour(53) : vlt::Colours::Yellow;
}
