// VLT_CStructEdge as far as it is built.
#include "vltstructmodel/structedge.h"

#include "bridges/bridgedefinitions.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CStructEdge, AcDbPolyline, 21, 126, 0, L"VLT_STRUCT_EDGE", L"VLT_OE_LOADER_191");
VLT_STRUCT_DEFINE_BRIDGE(VLT_CStructEdge, AcDbPolyline)
