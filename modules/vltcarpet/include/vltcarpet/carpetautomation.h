#pragma once
// The carpet's automation object: the class the host creates for a carpet
// (its class id is what the carpet reports), the carpet interface with the
// host's entity operations and whether the carpet is laid automatically,
// and the reinforcement query interfaces of the FE result viewer.
#include "acax/acadinterfaces.h"
#include "com/guid.h"

namespace vlt::carpet {

inline constexpr GUID kCarpetAutomationClassId = {
    0xDB0BB5DB, 0x9E78, 0x4943, {0xAE, 0x18, 0x9C, 0xDC, 0x28, 0x90, 0xAA, 0x63}};
inline constexpr wchar_t kCarpetProgId[] = L"VLT_ROLMAT_Carpet.VLT_ROLMAT_Carpet.1";
inline constexpr wchar_t kCarpetVersionIndependentProgId[] = L"VLT_ROLMAT_Carpet.VLT_ROLMAT_Carpet";

}  // namespace vlt::carpet

inline constexpr CLSID CLSID_VLT_ROLMAT_Carpet = vlt::carpet::kCarpetAutomationClassId;
inline constexpr IID IID_IVLT_ROLMAT_Carpet = vlt::com::makeGuid("{5E0C0D3A-6F1B-4B8E-9A57-3C1D2E4F6071}");
inline constexpr IID IID_IVLT_Tessmor_Reinforcement = vlt::com::makeGuid("{5E0C0D3A-6F1B-4B8E-9A57-3C1D2E4F6072}");
inline constexpr IID IID_IVLT_Tessmor_Reinforcement2 = vlt::com::makeGuid("{5E0C0D3A-6F1B-4B8E-9A57-3C1D2E4F6073}");
inline constexpr GUID LIBID_FE_Interface_COMLib = vlt::com::makeGuid("{5E0C0D3A-6F1B-4B8E-9A57-3C1D2E4F6070}");

struct IVLT_ROLMAT_Carpet : IAcadEntity {
  static constexpr const IID& kIid = IID_IVLT_ROLMAT_Carpet;
  virtual HRESULT STDMETHODCALLTYPE get_IsAutomaticLaying(VARIANT_BOOL* value) = 0;

 protected:
  ~IVLT_ROLMAT_Carpet() = default;
};

struct IVLT_Tessmor_Reinforcement : IDispatch {
  static constexpr const IID& kIid = IID_IVLT_Tessmor_Reinforcement;
  virtual HRESULT STDMETHODCALLTYPE PrepareLayer(VARIANT_BOOL upper) = 0;
  // The steel areas, bar directions and largest diameters at the point;
  // `reserved` is the viewer's and not read.
  virtual HRESULT STDMETHODCALLTYPE GetReinforcement(VARIANT point, LONGLONG reserved, VARIANT* as,
                                                     VARIANT* directions, VARIANT* maxDiameters) = 0;

 protected:
  ~IVLT_Tessmor_Reinforcement() = default;
};

struct IVLT_Tessmor_Reinforcement2 : IVLT_Tessmor_Reinforcement {
  static constexpr const IID& kIid = IID_IVLT_Tessmor_Reinforcement2;
  virtual HRESULT STDMETHODCALLTYPE PrepareLayer2(VARIANT_BOOL upper, VARIANT_BOOL onlyIgnoringExisting) = 0;

 protected:
  ~IVLT_Tessmor_Reinforcement2() = default;
};
