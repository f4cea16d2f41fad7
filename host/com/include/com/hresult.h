/*
 * Packs success or failure, a facility and a 16-bit code into one signed number, and provides the
 * macros that test, split and build such numbers. Bit 31 is the severity, so every failure is
 * negative and the tests need only look at the sign. The named constants below go through one
 * constexpr conversion, which keeps them usable in constant expressions.
 */
#pragma once
// HRESULT codes of the component object model and the tests on them.
#include "core/wintypes.h"

// S_FALSE (1) passes as success as well, so code that must tell it from S_OK has to compare the
// value.
#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)
#define FAILED(hr) (static_cast<HRESULT>(hr) < 0)
#define HRESULT_CODE(hr) ((hr) & 0xFFFF)
// The mask also strips the severity and any sign bits the shift brings in: 0x80070005 gives 7.
#define HRESULT_FACILITY(hr) (((hr) >> 16) & 0x1FFF)
#define SCODE_CODE(sc) ((sc) & 0xFFFF)
// Fields are joined unmasked, so `code` must fit 16 bits or it changes the facility.
// MAKE_HRESULT(1, 4, 0x200) gives 0x80040200.
#define MAKE_HRESULT(sev, fac, code) \
  static_cast<HRESULT>((static_cast<unsigned>(sev) << 31) | (static_cast<unsigned>(fac) << 16) | \
                       static_cast<unsigned>(code))

#define FACILITY_NULL 0
#define FACILITY_RPC 1
#define FACILITY_DISPATCH 2
#define FACILITY_STORAGE 3
#define FACILITY_ITF 4
#define FACILITY_WIN32 7
#define SEVERITY_SUCCESS 0
#define SEVERITY_ERROR 1

// Zero and negative values pass through unchanged, so an existing HRESULT is not wrapped twice; 5
// becomes 0x80070005, which is E_ACCESSDENIED. `x` is evaluated more than once and must have no
// side effects.
#define HRESULT_FROM_WIN32(x)                                                               \
  (static_cast<HRESULT>(x) <= 0 ? static_cast<HRESULT>(x)                                   \
                                : static_cast<HRESULT>((static_cast<unsigned>(x) & 0xFFFF) | \
                                                       (FACILITY_WIN32 << 16) | 0x80000000u))

namespace vlt::com::detail {
// Turns the unsigned literal into a negative value, which relies on HRESULT being 32 bits wide.
constexpr HRESULT hr(unsigned value) { return static_cast<HRESULT>(value); }
}  // namespace vlt::com::detail

#define S_OK (static_cast<HRESULT>(0))
#define S_FALSE (static_cast<HRESULT>(1))
#define NOERROR S_OK
#define E_NOTIMPL (vlt::com::detail::hr(0x80004001u))
#define E_NOINTERFACE (vlt::com::detail::hr(0x80004002u))
#define E_POINTER (vlt::com::detail::hr(0x80004003u))
#define E_ABORT (vlt::com::detail::hr(0x80004004u))
#define E_FAIL (vlt::com::detail::hr(0x80004005u))
#define E_UNEXPECTED (vlt::com::detail::hr(0x8000FFFFu))
#define E_ACCESSDENIED (vlt::com::detail::hr(0x80070005u))
#define E_HANDLE (vlt::com::detail::hr(0x80070006u))
#define E_OUTOFMEMORY (vlt::com::detail::hr(0x8007000Eu))
#define E_INVALIDARG (vlt::com::detail::hr(0x80070057u))

#define CLASS_E_NOAGGREGATION (vlt::com::detail::hr(0x80040110u))
#define CLASS_E_CLASSNOTAVAILABLE (vlt::com::detail::hr(0x80040111u))
#define REGDB_E_READREGDB (vlt::com::detail::hr(0x80040150u))
#define REGDB_E_WRITEREGDB (vlt::com::detail::hr(0x80040151u))
#define REGDB_E_KEYMISSING (vlt::com::detail::hr(0x80040152u))
#define REGDB_E_CLASSNOTREG (vlt::com::detail::hr(0x80040154u))
#define REGDB_E_IIDNOTREG (vlt::com::detail::hr(0x80040155u))
#define MK_E_UNAVAILABLE (vlt::com::detail::hr(0x800401E3u))
#define CO_E_NOTINITIALIZED (vlt::com::detail::hr(0x800401F0u))
#define CO_E_CLASSSTRING (vlt::com::detail::hr(0x800401F3u))
#define CO_E_DLLNOTFOUND (vlt::com::detail::hr(0x800401F8u))
#define CO_E_ERRORINDLL (vlt::com::detail::hr(0x800401F9u))
#define RPC_E_CHANGED_MODE (vlt::com::detail::hr(0x80010106u))
#define SELFREG_E_TYPELIB (vlt::com::detail::hr(0x80040200u))
#define SELFREG_E_CLASS (vlt::com::detail::hr(0x80040201u))
// The low half may have its own top bit set: here the facility is still 2 and the code 0x801C.
#define TYPE_E_REGISTRYACCESS (vlt::com::detail::hr(0x8002801Cu))
#define TYPE_E_LIBNOTREGISTERED (vlt::com::detail::hr(0x8002801Du))
#define DISP_E_MEMBERNOTFOUND (vlt::com::detail::hr(0x80020003u))
#define DISP_E_TYPEMISMATCH (vlt::com::detail::hr(0x80020005u))
#define DISP_E_BADPARAMCOUNT (vlt::com::detail::hr(0x8002000Eu))
#define DISP_E_UNKNOWNNAME (vlt::com::detail::hr(0x80020006u))
#define DISP_E_BADVARTYPE (vlt::com::detail::hr(0x80020008u))
#define DISP_E_ARRAYISLOCKED (vlt::com::detail::hr(0x8002000Du))
#define DISP_E_BADINDEX (vlt::com::detail::hr(0x8002000Bu))
