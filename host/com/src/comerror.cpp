#include "com/comerror.h"

#include <cstdio>

namespace vlt::com {

std::wstring hresultName(HRESULT hr) {
  struct Entry {
    HRESULT code;
    const wchar_t* name;
  };
  static const Entry kNames[] = {
      {S_OK, L"S_OK"},
      {S_FALSE, L"S_FALSE"},
      {E_NOTIMPL, L"E_NOTIMPL"},
      {E_NOINTERFACE, L"E_NOINTERFACE"},
      {E_POINTER, L"E_POINTER"},
      {E_ABORT, L"E_ABORT"},
      {E_FAIL, L"E_FAIL"},
      {E_UNEXPECTED, L"E_UNEXPECTED"},
      {E_ACCESSDENIED, L"E_ACCESSDENIED"},
      {E_OUTOFMEMORY, L"E_OUTOFMEMORY"},
      {E_INVALIDARG, L"E_INVALIDARG"},
      {CLASS_E_NOAGGREGATION, L"CLASS_E_NOAGGREGATION"},
      {CLASS_E_CLASSNOTAVAILABLE, L"CLASS_E_CLASSNOTAVAILABLE"},
      {REGDB_E_CLASSNOTREG, L"REGDB_E_CLASSNOTREG"},
      {MK_E_UNAVAILABLE, L"MK_E_UNAVAILABLE"},
      {CO_E_NOTINITIALIZED, L"CO_E_NOTINITIALIZED"},
      {CO_E_CLASSSTRING, L"CO_E_CLASSSTRING"},
      {CO_E_DLLNOTFOUND, L"CO_E_DLLNOTFOUND"},
      {CO_E_ERRORINDLL, L"CO_E_ERRORINDLL"},
      {SELFREG_E_TYPELIB, L"SELFREG_E_TYPELIB"},
      {SELFREG_E_CLASS, L"SELFREG_E_CLASS"},
      {DISP_E_BADVARTYPE, L"DISP_E_BADVARTYPE"},
      {DISP_E_BADINDEX, L"DISP_E_BADINDEX"},
      {DISP_E_TYPEMISMATCH, L"DISP_E_TYPEMISMATCH"},
      {DISP_E_UNKNOWNNAME, L"DISP_E_UNKNOWNNAME"},
  };
  for (const Entry& e : kNames)
    if (e.code == hr) return e.name;
  wchar_t text[16];
  std::swprintf(text, 16, L"0x%08X", static_cast<unsigned>(hr));
  return text;
}

}  // namespace vlt::com

std::wstring _com_error::ErrorMessage() const { return vlt::com::hresultName(hr_); }
