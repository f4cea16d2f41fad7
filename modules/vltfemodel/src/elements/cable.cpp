#include "vltfemodel/cable.h"

#include "bridgedefinitions.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFECable, VLT_CPLFELinear, 31, 7, 0, L"VLT_CPLFECABLE", L"VLT_OE_LOADER_191");
VLT_FE_DEFINE_CLASS_EXTENSION(VLT_CPLFECable, VLT_CPLFECableARX)
VLT_CPLFECable::VLT_CPLFECable() = default;
VLT_CPLFECable::~VLT_CPLFECable() = default;
VLT_KIT_PLACEHOLDER_FILERS(VLT_CPLFECable, AcDbEntity)
