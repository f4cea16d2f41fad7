#include "vltfemodel/trussload.h"

#include "bridgedefinitions.h"

VLT_FE_DEFINE_BRIDGE_LOAD(VLT_CPLFETrussLoad, L"VLT_CPLFETRUSSLOAD", Yellow, if (ms_pProtocolExtension == nullptr) return Acad::eOk; return ms_pProtocolExtension->getTrussLoadClassID(clsid);)
