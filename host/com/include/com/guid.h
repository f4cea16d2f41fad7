#pragma once
// Globally unique identifiers (class ids, interface ids, library ids) and
// their registry text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
#include "com/types.h"

#include <optional>
#include <string>
#include <string_view>

struct GUID {
  DWORD Data1 = 0;
  WORD Data2 = 0;
  WORD Data3 = 0;
  BYTE Data4[8] = {};

  friend constexpr bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
      if (a.Data4[i] != b.Data4[i]) return false;
    return true;
  }
  // Orders by the fields, so that GUIDs can key ordered maps.
  friend constexpr bool operator<(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1) return a.Data1 < b.Data1;
    if (a.Data2 != b.Data2) return a.Data2 < b.Data2;
    if (a.Data3 != b.Data3) return a.Data3 < b.Data3;
    for (int i = 0; i < 8; ++i)
      if (a.Data4[i] != b.Data4[i]) return a.Data4[i] < b.Data4[i];
    return false;
  }
};

using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;
using LPGUID = GUID*;
using LPCLSID = CLSID*;

inline constexpr GUID GUID_NULL{};
inline constexpr IID IID_NULL{};
inline constexpr CLSID CLSID_NULL{};

inline bool IsEqualGUID(REFGUID a, REFGUID b) { return a == b; }
inline bool IsEqualIID(REFIID a, REFIID b) { return a == b; }
inline bool IsEqualCLSID(REFCLSID a, REFCLSID b) { return a == b; }

// Writes "{...}" (upper-case hex, 38 characters and the terminator) into
// `text`; returns the characters written including the terminator, or 0 when
// `size` is below 39.
int StringFromGUID2(REFGUID guid, LPOLESTR text, int size);

// Parses "{...}" (hex digits of either case). CLSIDFromString also takes a
// registered ProgID (see com/objbase.h) and answers CO_E_CLASSSTRING for
// text that is neither.
HRESULT IIDFromString(LPCOLESTR text, IID* iid);

namespace vlt::com {

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case.
std::wstring guidToString(const GUID& guid);

// Parses the 38-character braced form or the 36-character bare form, hex
// digits of either case; nullopt for anything else.
std::optional<GUID> parseGuid(std::wstring_view text);

// A GUID from its braced or bare text at compile time; ill-formed text is a
// compile error where used in a constant expression.
consteval GUID makeGuid(const char* text) {
  auto hex = [](char c) -> unsigned {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    throw "bad hex digit in GUID";
  };
  const char* p = text[0] == '{' ? text + 1 : text;
  auto read = [&](int digits) {
    unsigned long long value = 0;
    for (int i = 0; i < digits; ++i) value = value * 16 + hex(*p++);
    return value;
  };
  auto dash = [&] {
    if (*p++ != '-') throw "missing dash in GUID";
  };
  GUID g{};
  g.Data1 = static_cast<DWORD>(read(8));
  dash();
  g.Data2 = static_cast<WORD>(read(4));
  dash();
  g.Data3 = static_cast<WORD>(read(4));
  dash();
  g.Data4[0] = static_cast<BYTE>(read(2));
  g.Data4[1] = static_cast<BYTE>(read(2));
  dash();
  for (int i = 2; i < 8; ++i) g.Data4[i] = static_cast<BYTE>(read(2));
  return g;
}

}  // namespace vlt::com
