/*
 * Defines the cable load through the bridge load macro, with its own class ID lookup.
 */
#include "vltfemodel/cableload.h"

#include "bridgedefinitions.h"

VLT_FE_DEFINE_BRIDGE_LOAD(VLT_CPLFECableLoad, L"VLT_CPLFECABLELOAD", Purple, if (ms_pProtocolExtension == nullptr) return Acad::eOk; return ms_pProtocolExtension->getCableLoadClassID(clsid);)
