#include "com/guid.h"

#include "com/hresult.h"

#include <cstdio>
#include <cwchar>

namespace vlt::com {

std::wstring guidToString(const GUID& g) {
  wchar_t text[40];
  std::swprintf(text, 40, L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(g.Data1), static_cast<unsigned>(g.Data2),
                static_cast<unsigned>(g.Data3), g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3],
                g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
  return text;
}

namespace {

int hexValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

}  // namespace

std::optional<GUID> parseGuid(std::wstring_view text) {
  if (text.size() == 38) {
    if (text.front() != L'{' || text.back() != L'}') return std::nullopt;
    text = text.substr(1, 36);
  }
  if (text.size() != 36) return std::nullopt;
  std::size_t pos = 0;
  bool ok = true;
  auto read = [&](int digits) {
    unsigned long long value = 0;
    for (int i = 0; i < digits; ++i) {
      int d = hexValue(text[pos++]);
      if (d < 0) ok = false;
      value = value * 16 + static_cast<unsigned>(d < 0 ? 0 : d);
    }
    return value;
  };
  auto dash = [&] {
    if (text[pos++] != L'-') ok = false;
  };
  GUID g;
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
  if (!ok) return std::nullopt;
  return g;
}

}  // namespace vlt::com

int StringFromGUID2(REFGUID guid, LPOLESTR text, int size) {
  if (text == nullptr || size < 39) return 0;
  std::wstring s = vlt::com::guidToString(guid);
  std::wmemcpy(text, s.c_str(), 39);
  return 39;
}

HRESULT IIDFromString(LPCOLESTR text, IID* iid) {
  if (iid == nullptr) return E_INVALIDARG;
  if (text == nullptr) {
    *iid = IID_NULL;
    return S_OK;
  }
  std::wstring_view view(text);
  if (view.size() != 38) return E_INVALIDARG;
  auto g = vlt::com::parseGuid(view);
  if (!g) return E_INVALIDARG;
  *iid = *g;
  return S_OK;
}
