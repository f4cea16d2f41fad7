#pragma once
// Scalar and string types of the component object model, sized as on the
// platform the modules come from.
#include "core/wintypes.h"

#include <cstdint>

using OLECHAR = wchar_t;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
// A BSTR points at the first character of a length-prefixed, zero-terminated
// wide string allocated by SysAllocString (see com/bstr.h).
using BSTR = OLECHAR*;
using VARIANT_BOOL = std::int16_t;
using VARTYPE = std::uint16_t;
using SCODE = std::int32_t;
using DISPID = LONG;
using MEMBERID = DISPID;
using USHORT = std::uint16_t;
using SHORT = std::int16_t;
using CHAR = char;
using FLOAT = float;
using DOUBLE = double;
using DATE = double;
using PVOID = void*;
using ULONG_PTR = std::uintptr_t;

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// Calling-convention and declaration helpers the interfaces are written with.
#ifndef STDMETHODCALLTYPE
#define STDMETHODCALLTYPE
#define STDAPICALLTYPE
#define STDMETHODIMP HRESULT STDMETHODCALLTYPE
#define STDMETHODIMP_(type) type STDMETHODCALLTYPE
#define STDAPI extern "C" HRESULT STDAPICALLTYPE
#endif
