#pragma once
// The filers of a class whose record is not built yet: they file the base
// class's part alone, and the readers refuse the record (301), so that a
// drawing keeps the object as a proxy and writes it back unchanged. An
// exception is caught at the boundary with the critical-error message.
//
//   VLT_KIT_PLACEHOLDER_FILERS(VLT_CMyClass, AcDbEntity)
#include "core/acad_status.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/guard.h"


namespace vlt::kit::placeholder {

template <class Base, class T>
Acad::ErrorStatus dwgIn(T* self, AcDbDwgFiler* filer) {
  return shielded(Acad::eDwgReadFailed, [&] {
    const Acad::ErrorStatus es = self->Base::dwgInFields(filer);
    return es != Acad::eOk ? es : Acad::eMakeMeProxy;
  });
}
template <class Base, class T>
Acad::ErrorStatus dwgOut(const T* self, AcDbDwgFiler* filer) {
  return shielded(kCaughtException, [&] { return self->Base::dwgOutFields(filer); });
}
template <class Base, class T>
Acad::ErrorStatus dxfIn(T* self, AcDbDxfFiler* filer) {
  return shielded(kCaughtException, [&] {
    const Acad::ErrorStatus es = self->Base::dxfInFields(filer);
    return es != Acad::eOk ? es : Acad::eMakeMeProxy;
  });
}
template <class Base, class T>
Acad::ErrorStatus dxfOut(const T* self, AcDbDxfFiler* filer) {
  return shielded(kCaughtException, [&] { return self->Base::dxfOutFields(filer); });
}

}  // namespace vlt::kit::placeholder

#define VLT_KIT_PLACEHOLDER_FILERS(CLASS, BASE)                                   \
  Acad::ErrorStatus CLASS::dwgInFields(AcDbDwgFiler* filer) {                     \
    return vlt::kit::placeholder::dwgIn<BASE>(this, filer);                       \
  }                                                                               \
  Acad::ErrorStatus CLASS::dwgOutFields(AcDbDwgFiler* filer) const {              \
    return vlt::kit::placeholder::dwgOut<BASE>(this, filer);                      \
  }                                                                               \
  Acad::ErrorStatus CLASS::dxfInFields(AcDbDxfFiler* filer) {                     \
    return vlt::kit::placeholder::dxfIn<BASE>(this, filer);                       \
  }                                                                               \
  Acad::ErrorStatus CLASS::dxfOutFields(AcDbDxfFiler* filer) const {              \
    return vlt::kit::placeholder::dxfOut<BASE>(this, filer);                      \
  }
