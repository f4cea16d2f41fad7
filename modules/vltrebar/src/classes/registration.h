#pragma once
// How the module's classes are registered with the host, and the filers of
// classes whose records are not built yet.
#include "com/guid.h"
#include "core/acad_status.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "rx/rxclass.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/vltrebar.h"

// The run-time class members: the host parent is named as given (the
// module's intermediate classes are not registered), DWG version 31 and
// maintenance version 7, no proxy flags, the module's application name.
#define VLT_REBAR_DEFINE_MEMBERS(CLASS, PARENT, DXF_NAME)                                               \
  ACRX_DEFINE_MEMBERS_EX(CLASS, VLT_RX_WIDE_NAME(CLASS), VLT_RX_WIDE_NAME(PARENT), 31, 7, 0,             \
                         vlt::host::pseudoConstructorOf<CLASS>, DXF_NAME, vlt::rebar::kAppName)

namespace vlt::rebar::minimal {

// The host base part alone; the readers refuse the record (301), so that a
// drawing keeps the object as a proxy.
template <class Base>
Acad::ErrorStatus dwgIn(Base* self, AcDbDwgFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] {
    const Acad::ErrorStatus es = self->Base::dwgInFields(filer);
    return es != Acad::eOk ? es : Acad::eMakeMeProxy;
  });
}
template <class Base>
Acad::ErrorStatus dwgOut(const Base* self, AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return self->Base::dwgOutFields(filer); });
}
template <class Base>
Acad::ErrorStatus dxfIn(Base* self, AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    const Acad::ErrorStatus es = self->Base::dxfInFields(filer);
    return es != Acad::eOk ? es : Acad::eMakeMeProxy;
  });
}
template <class Base>
Acad::ErrorStatus dxfOut(const Base* self, AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return self->Base::dxfOutFields(filer); });
}

}  // namespace vlt::rebar::minimal

#define VLT_REBAR_MINIMAL_FILERS(CLASS, BASE)                                                                  \
  Acad::ErrorStatus CLASS::dwgInFields(AcDbDwgFiler* filer) { return vlt::rebar::minimal::dwgIn<BASE>(this, filer); } \
  Acad::ErrorStatus CLASS::dwgOutFields(AcDbDwgFiler* filer) const {                                           \
    return vlt::rebar::minimal::dwgOut<BASE>(this, filer);                                                     \
  }                                                                                                            \
  Acad::ErrorStatus CLASS::dxfInFields(AcDbDxfFiler* filer) { return vlt::rebar::minimal::dxfIn<BASE>(this, filer); } \
  Acad::ErrorStatus CLASS::dxfOutFields(AcDbDxfFiler* filer) const {                                           \
    return vlt::rebar::minimal::dxfOut<BASE>(this, filer);                                                     \
  }

namespace vlt::rebar {

// The class identifiers the entities report while the editor application's
// extension is registered: {<data1>-3958-464B-8B6E-E7CF50709974}.
inline GUID classIdentifier(unsigned long data1) {
  GUID id;
  id.Data1 = static_cast<DWORD>(data1);
  id.Data2 = 0x3958;
  id.Data3 = 0x464B;
  const BYTE tail[8] = {0x8B, 0x6E, 0xE7, 0xCF, 0x50, 0x70, 0x99, 0x74};
  for (int i = 0; i < 8; ++i) id.Data4[i] = tail[i];
  return id;
}

inline constexpr unsigned long kLayingViewId = 0x0053E7F9;
inline constexpr unsigned long kBarMarkId = 0x0053E7FB;
inline constexpr unsigned long kBMStVarId = 0x0053E7FA;
inline constexpr unsigned long kBMGridId = 0x0053E7FE;
inline constexpr unsigned long kCPRMFrameId = 0x0053E7FF;
inline constexpr unsigned long kCPRMLayingId = 0x0053E100;

}  // namespace vlt::rebar

// subGetClassID of an entity class: the module's identifier while the
// extension is registered, else the host's.
#define VLT_REBAR_CLASS_ID(CLASS, REGISTERED, DATA1)                    \
  Acad::ErrorStatus CLASS::subGetClassID(GUID* pClsid) const {          \
    if (!(REGISTERED))                                                  \
      AcDbEntity::subGetClassID(pClsid);                                \
    else if (pClsid != nullptr)                                         \
      *pClsid = vlt::rebar::classIdentifier(DATA1);                     \
    return Acad::eOk;                                                   \
  }
