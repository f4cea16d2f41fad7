// VLT_CStructHole as far as it is built.
#include "vltstructmodel/structhole.h"

#include "bridges/bridgedefinitions.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CStructHole, AcDbMText, 21, 126, 0, L"VLT_STRUCT_HOLE", L"VLT_OE_LOADER_191");
VLT_STRUCT_DEFINE_BRIDGE(VLT_CStructHole, AcDbMText)
