#include "vltfemodel/nodeload.h"

#include "bridgedefinitions.h"

VLT_FE_DEFINE_BRIDGE_LOAD(VLT_CPLFENodeLoad, L"VLT_CPLFENODELOAD", Blue, if (ms_pProtocolExtension == nullptr) return Acad::eOk; return ms_pProtocolExtension->getNodeLoadClassID(clsid);)
