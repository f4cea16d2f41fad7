#include "vltfemodel/beam.h"

#include "bridgedefinitions.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CBeam, VLT_CPLFELinear, 31, 7, 0, L"VLT_CBEAM", L"VLT_OE_LOADER_191");
VLT_FE_DEFINE_CLASS_EXTENSION(VLT_CBeam, VLT_CBeamARX)
VLT_CBeam::VLT_CBeam() = default;
VLT_CBeam::~VLT_CBeam() = default;
VLT_KIT_PLACEHOLDER_FILERS(VLT_CBeam, AcDbEntity)
