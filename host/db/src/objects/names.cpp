/*
 * Compares and upper-cases names through one per-character fold, so two names compare equal
 * exactly when their upper-case forms are the same.
 */
#include "database/dbinternal.h"

namespace vlt::db {
namespace {
wchar_t fold(wchar_t c) {
  if (c >= L'a' && c <= L'z') return wchar_t(c - 32);
  // 0xE9 becomes 0xC9; 0xF7 is the division sign, which would otherwise turn into the
  // multiplication sign 0xD7.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return wchar_t(c - 32);
  return c;
}
}  // namespace

int compareNoCase(std::wstring_view a, std::wstring_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const wchar_t x = fold(a[i]), y = fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::wstring upperName(const std::wstring& text) {
  std::wstring out(text);
  for (wchar_t& c : out) c = fold(c);
  return out;
}

bool isUpperName(std::wstring_view text) {
  for (const wchar_t c : text)
    if (fold(c) != c) return false;
  return true;
}

}  // namespace vlt::db
