#include "vltfemodel/continuousbeam.h"

#include "bridgedefinitions.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFEContinuousBeam, AcDbCurve, 31, 7, 0, L"VLT_CPLFECONTINUOUSBEAM", L"VLT_OE_LOADER_191");
VLT_FE_DEFINE_BRIDGE_ELEMENT(VLT_CPLFEContinuousBeam)
