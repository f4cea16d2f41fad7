#pragma once
// The automation interface of the reinforcement-detailing application, as
// far as the carpet module calls it: after IUnknown and IDispatch (slots 0
// to 6) come 83 entries the module never calls (slots 7 to 89), then, at
// slot 90, the maximal steel-bar length in metres. The application's
// running object is registered under the same id, and its program id
// names the class to create when none runs.
#include "com/guid.h"
#include "com/unknown.h"

inline constexpr IID IID_IVeltCADBApplication = vlt::com::makeGuid("{0053E134-3958-464B-8B6E-E7CF50709974}");
inline constexpr CLSID CLSID_VeltCADBApplication = IID_IVeltCADBApplication;
inline constexpr const wchar_t* kVeltCADBApplicationProgId = L"VeltCADB.Application.191";

// X(n) for each slot from 7 to 89.
#define VLT_DETAILING_RESERVED_SLOTS(X) \
  X(7) \
  X(8) \
  X(9) \
  X(10) \
  X(11) \
  X(12) \
  X(13) \
  X(14) \
  X(15) \
  X(16) \
  X(17) \
  X(18) \
  X(19) \
  X(20) \
  X(21) \
  X(22) \
  X(23) \
  X(24) \
  X(25) \
  X(26) \
  X(27) \
  X(28) \
  X(29) \
  X(30) \
  X(31) \
  X(32) \
  X(33) \
  X(34) \
  X(35) \
  X(36) \
  X(37) \
  X(38) \
  X(39) \
  X(40) \
  X(41) \
  X(42) \
  X(43) \
  X(44) \
  X(45) \
  X(46) \
  X(47) \
  X(48) \
  X(49) \
  X(50) \
  X(51) \
  X(52) \
  X(53) \
  X(54) \
  X(55) \
  X(56) \
  X(57) \
  X(58) \
  X(59) \
  X(60) \
  X(61) \
  X(62) \
  X(63) \
  X(64) \
  X(65) \
  X(66) \
  X(67) \
  X(68) \
  X(69) \
  X(70) \
  X(71) \
  X(72) \
  X(73) \
  X(74) \
  X(75) \
  X(76) \
  X(77) \
  X(78) \
  X(79) \
  X(80) \
  X(81) \
  X(82) \
  X(83) \
  X(84) \
  X(85) \
  X(86) \
  X(87) \
  X(88) \
  X(89)

struct IVeltCADBApplication : IDispatch {
  static constexpr const IID& kIid = IID_IVeltCADBApplication;
#define VLT_DETAILING_RESERVED_SLOT(n) virtual HRESULT STDMETHODCALLTYPE reserved##n() = 0;
  VLT_DETAILING_RESERVED_SLOTS(VLT_DETAILING_RESERVED_SLOT)
#undef VLT_DETAILING_RESERVED_SLOT
  // Slot 90.
  virtual HRESULT STDMETHODCALLTYPE get_MaxSteelbarLength(double* length) = 0;

 protected:
  ~IVeltCADBApplication() = default;
};
