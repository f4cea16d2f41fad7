#include "vltfemodel/boundaryload.h"

#include "bridgedefinitions.h"

VLT_FE_DEFINE_BRIDGE_LOAD(VLT_CPLFEBoundaryLoad, L"VLT_CPLFEBOUNDARYLOAD", Blue, (void)clsid; return Acad::eNotImplementedYet;)
