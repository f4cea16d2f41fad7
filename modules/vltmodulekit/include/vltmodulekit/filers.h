#pragma once
// The four filers of a described class, declared and defined once:
//
//   class VLT_CRegion : public AcDbPolyline {
//     ...
//     VLT_KIT_FILERS;
//   };
//
//   VLT_KIT_DEFINE_FILERS(VLT_CRegion, AcDbPolyline)   // in its filing file
//
// The definitions pass each call through the filer boundary of
// vltmodulekit/filing.h (which the filing file includes), the base class's
// filer of the same name filing the base part. A class whose base part is
// filed another way writes its four filers out.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"

#define VLT_KIT_FILERS                                                  \
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;          \
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;   \
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;          \
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override

// (the base as variadic arguments, so that a template's commas pass)
#define VLT_KIT_DEFINE_FILERS(CLASS, ...)                                                      \
  Acad::ErrorStatus CLASS::dwgOutFields(AcDbDwgFiler* filer) const {                           \
    return ::vlt::kit::writeDwgFields(*this, filer, [&] { return __VA_ARGS__::dwgOutFields(filer); }); \
  }                                                                                            \
  Acad::ErrorStatus CLASS::dwgInFields(AcDbDwgFiler* filer) {                                  \
    return ::vlt::kit::readDwgFields(*this, filer, [&] { return __VA_ARGS__::dwgInFields(filer); });   \
  }                                                                                            \
  Acad::ErrorStatus CLASS::dxfOutFields(AcDbDxfFiler* filer) const {                           \
    return ::vlt::kit::writeDxfFields(*this, filer, [&] { return __VA_ARGS__::dxfOutFields(filer); }); \
  }                                                                                            \
  Acad::ErrorStatus CLASS::dxfInFields(AcDbDxfFiler* filer) {                                  \
    return ::vlt::kit::readDxfFields(*this, filer, [&] { return __VA_ARGS__::dxfInFields(filer); });   \
  }                                                                                            \
  static_assert(true, "")
