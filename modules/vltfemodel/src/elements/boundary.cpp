#include "vltfemodel/boundary.h"

#include "bridgedefinitions.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFEBoundary, AcDbEntity, 31, 7, 0, L"VLT_CPLFEBOUNDARY", L"VLT_OE_LOADER_191");
VLT_FE_DEFINE_CLASS_EXTENSION(VLT_CPLFEBoundary, VLT_CPLFEBoundaryPE)
VLT_FE_DEFINE_BRIDGE_ELEMENT(VLT_CPLFEBoundary)
