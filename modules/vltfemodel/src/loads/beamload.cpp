#include "vltfemodel/beamload.h"

#include "bridgedefinitions.h"

VLT_FE_DEFINE_BRIDGE_LOAD(VLT_CBeamLoad, L"VLT_CBEAMLOAD", Blue, if (ms_pProtocolExtension == nullptr) return Acad::eOk; return ms_pProtocolExtension->getBeamLoadClassID(clsid);)
