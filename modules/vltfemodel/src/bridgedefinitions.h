#pragma once
// The definitions of the members of classmembers.h that the element classes
// share: the class's extension and its class-identifier query.

#define VLT_FE_DEFINE_CLASS_EXTENSION(CLASS, EXT)                 \
  EXT* CLASS::ms_pProtExt = nullptr;                              \
  Acad::ErrorStatus CLASS::subGetClassID(GUID* clsid) const {     \
    if (ms_pProtExt == nullptr) return Acad::eOk;                 \
    return ms_pProtExt->getClassID(clsid);                        \
  }
