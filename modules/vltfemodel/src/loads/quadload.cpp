#include "vltfemodel/quadload.h"

#include "bridgedefinitions.h"

VLT_FE_DEFINE_BRIDGE_LOAD(VLT_CPLQuadLoad, L"VLT_CPLQUADLOAD", Blue, if (ms_pProtocolExtension == nullptr) return Acad::eOk; return ms_pProtocolExtension->getQuadLoadClassID(clsid);)
