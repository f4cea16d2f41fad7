// VLT_CStructArea as far as it is built.
#include "vltstructmodel/structarea.h"

#include "bridges/bridgedefinitions.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CStructArea, AcDbMText, 21, 126, 0, L"VLT_STRUCT_AREA", L"VLT_OE_LOADER_191");
VLT_STRUCT_DEFINE_BRIDGE(VLT_CStructArea, AcDbMText)
