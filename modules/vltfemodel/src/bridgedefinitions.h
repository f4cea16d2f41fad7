#pragma once
// The definitions of the members of classmembers.h for the classes whose
// records are still to come: their filers file the entity's part alone and
// refuse the record (drawings keep such objects as proxies).
#include "vltmodulekit/placeholder.h"

#define VLT_FE_DEFINE_CLASS_EXTENSION(CLASS, EXT)                 \
  EXT* CLASS::ms_pProtExt = nullptr;                              \
  Acad::ErrorStatus CLASS::subGetClassID(GUID* clsid) const {     \
    if (ms_pProtExt == nullptr) return Acad::eOk;                 \
    return ms_pProtExt->getClassID(clsid);                        \
  }

// An element class: the default construction, the node it does not follow
// yet, the placeholder filers.
#define VLT_FE_DEFINE_BRIDGE_ELEMENT(CLASS)                                              \
  CLASS::CLASS() = default;                                                              \
  CLASS::~CLASS() = default;                                                             \
  Acad::ErrorStatus CLASS::fixOnMovedNode(const AcDbObjectId&, const AcGePoint3d&) {     \
    return Acad::eNotImplementedYet;                                                     \
  }                                                                                      \
  VLT_KIT_PLACEHOLDER_FILERS(CLASS, AcDbEntity)

// A load class: the fallback colour and the query of its class identifier
// (`QUERY(clsid)` of the loads' extension).
#define VLT_FE_DEFINE_BRIDGE_LOAD(CLASS, DXF, COLOUR, CLASS_ID)                                         \
  ACRX_DXF_DEFINE_MEMBERS(CLASS, VLT_CPLFELoad, 31, 7, 0, DXF, L"VLT_OE_LOADER_191");                  \
  VLT_CPLFELoadARX* CLASS::ms_pProtocolExtension = nullptr;                                            \
  CLASS::CLASS() = default;                                                                             \
  CLASS::~CLASS() = default;                                                                            \
  vlt::ColourRGBA CLASS::get_vis_color(vlt::UseSystem&) const { return vlt::Colours::COLOUR; }          \
  Acad::ErrorStatus CLASS::subGetClassID(GUID* clsid) const { CLASS_ID }                                \
  VLT_KIT_PLACEHOLDER_FILERS(CLASS, AcDbEntity)
