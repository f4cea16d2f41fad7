#pragma once
// How the module's classes are registered with the host.
#include "com/guid.h"
#include "core/acad_status.h"
#include "rx/rxclass.h"
#include "vltrebar/vltrebar.h"

// The run-time class members: the host parent is named as given (the
// module's intermediate classes are not registered), DWG version 31 and
// maintenance version 7, no proxy flags, the module's application name.
#define VLT_REBAR_DEFINE_MEMBERS(CLASS, PARENT, DXF_NAME)                                               \
  ACRX_DEFINE_MEMBERS_EX(CLASS, VLT_RX_WIDE_NAME(CLASS), VLT_RX_WIDE_NAME(PARENT), 31, 7, 0,             \
                         vlt::host::pseudoConstructorOf<CLASS>, DXF_NAME, vlt::rebar::kAppName)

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
