#include "vltfemodel/beam.h"

#include "bridgedefinitions.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/settings.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CBeam, VLT_CPLFELinear, 31, 7, 0, L"VLT_CBEAM", L"VLT_OE_LOADER_191");
VLT_FE_DEFINE_CLASS_EXTENSION(VLT_CBeam, VLT_CBeamARX)
VLT_CBeam::VLT_CBeam() = default;
VLT_CBeam::~VLT_CBeam() = default;
VLT_KIT_PLACEHOLDER_FILERS(VLT_CBeam, AcDbEntity)

bool VLT_CBeam::getVis_text_on() const {
  vlt::UseSystem system(this);
  return system ? system->visSettings().isOn(43) : true;
}

vlt::ColourRGBA VLT_CBeam::getVis_text_color() const {
  vlt::UseSystem system(this);
  return system ? system->visSettings().getColour(52) : vlt::Colours::Blue;
}
