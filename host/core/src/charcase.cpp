#include "core/charcase.h"

namespace vlt::host {

bool isSpaceChar(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

wchar_t toLowerChar(wchar_t c) {
  const auto u = static_cast<char32_t>(c);
  if (u < 0x80) return (u >= 'A' && u <= 'Z') ? static_cast<wchar_t>(u + 32) : c;
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<wchar_t>(u + 32);
  if (u >= 0x100 && u <= 0x137 && u % 2 == 0) return static_cast<wchar_t>(u + 1);
  if (u >= 0x139 && u <= 0x148 && u % 2 == 1) return static_cast<wchar_t>(u + 1);
  if (u >= 0x14A && u <= 0x177 && u % 2 == 0) return static_cast<wchar_t>(u + 1);
  if (u == 0x178) return static_cast<wchar_t>(0xFF);
  if ((u == 0x179 || u == 0x17B || u == 0x17D)) return static_cast<wchar_t>(u + 1);
  if (u >= 0x391 && u <= 0x3AB && u != 0x3A2) return static_cast<wchar_t>(u + 32);
  if (u >= 0x410 && u <= 0x42F) return static_cast<wchar_t>(u + 32);
  if (u >= 0x400 && u <= 0x40F) return static_cast<wchar_t>(u + 80);
  return c;
}

wchar_t toUpperChar(wchar_t c) {
  const auto u = static_cast<char32_t>(c);
  if (u < 0x80) return (u >= 'a' && u <= 'z') ? static_cast<wchar_t>(u - 32) : c;
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<wchar_t>(u - 32);
  if (u == 0xFF) return static_cast<wchar_t>(0x178);
  if (u >= 0x101 && u <= 0x138 && u % 2 == 1 && u != 0x131 && u != 0x138)
    return static_cast<wchar_t>(u - 1);
  if (u >= 0x13A && u <= 0x148 && u % 2 == 0) return static_cast<wchar_t>(u - 1);
  if (u >= 0x14B && u <= 0x177 && u % 2 == 1) return static_cast<wchar_t>(u - 1);
  if ((u == 0x17A || u == 0x17C || u == 0x17E)) return static_cast<wchar_t>(u - 1);
  if (u >= 0x3B1 && u <= 0x3CB && u != 0x3C2) return static_cast<wchar_t>(u - 32);
  if (u >= 0x430 && u <= 0x44F) return static_cast<wchar_t>(u - 32);
  if (u >= 0x450 && u <= 0x45F) return static_cast<wchar_t>(u - 80);
  return c;
}

int compareNoCase(std::wstring_view a, std::wstring_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<char32_t>(toLowerChar(a[i]));
    const auto y = static_cast<char32_t>(toLowerChar(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace vlt::host
