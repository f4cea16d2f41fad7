#include "vltfemodel/bric.h"

#include "bridgedefinitions.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLBric, AcDbEntity, 21, 126, 0, L"VLT_PL_BRIC", L"VLT_OE_LOADER_191");
VLT_FE_DEFINE_BRIDGE_ELEMENT(VLT_CPLBric)
