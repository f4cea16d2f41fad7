/*
 * Reads, expands and changes the variables of the process environment through wide-character
 * calls, converting to and from UTF-8 at the border. Both reading functions go through one lookup
 * that falls back to a name differing in case. One mutex serialises them with the setter, which
 * also notifies the host after each successful change.
 */
#include "win/processenv.h"

#include "core/settings.h"
#include "core/textcodec.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <mutex>
#include <optional>
#include <string>

extern char** environ;

namespace {

std::mutex& envMutex() {
  static std::mutex m;
  return m;
}

// Folds ASCII letters only; bytes of other UTF-8 characters must match exactly.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

// The variable's value: the exact name first, else a name that differs
// only in case.
std::optional<std::wstring> lookup(std::wstring_view name) {
  // An empty name is never found, so "%%" stays "%%" when expanded.
  if (name.empty() || name.find(L'=') != std::wstring_view::npos) return std::nullopt;
  const std::string n = vlt::host::wideToUtf8(name);
  // The value is copied while the caller holds envMutex, because a later setenv or unsetenv may
  // invalidate the pointer from getenv.
  if (const char* v = std::getenv(n.c_str()); v != nullptr) return vlt::host::utf8ToWide(v);
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    const char* eq = std::strchr(*e, '=');
    if (eq == nullptr) continue;
    if (sameIgnoringCase(std::string_view(*e, static_cast<std::size_t>(eq - *e)), n))
      return vlt::host::utf8ToWide(eq + 1);
  }
  return std::nullopt;
}

}  // namespace

extern "C" {

DWORD ExpandEnvironmentStringsW(LPCWSTR lpSrc, LPWSTR lpDst, DWORD nSize) {
  if (lpSrc == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::wstring out;
  {
    // Held over the whole expansion, so a change made through SetEnvironmentVariableW cannot fall
    // between two substitutions.
    std::lock_guard lock(envMutex());
    const std::wstring_view src(lpSrc);
    std::size_t i = 0;
    while (i < src.size()) {
      if (src[i] != L'%') {
        out.push_back(src[i++]);
        continue;
      }
      const std::size_t close = src.find(L'%', i + 1);
      // A percent sign without a partner is literal, as is the text after it.
      if (close == std::wstring_view::npos) {
        out.append(src.substr(i));
        break;
      }
      const auto name = src.substr(i + 1, close - i - 1);
      if (auto value = lookup(name)) {
        // The value is not scanned again, so percent signs inside it stay as they are.
        out += *value;
        i = close + 1;
      } else {
        // Not a variable: kept as written.
        out.append(src.substr(i, close - i + 1));
        i = close + 1;
      }
    }
  }
  // Counts the terminator, on success as well as when the buffer is too small, in which case lpDst
  // is left untouched.
  const auto needed = static_cast<DWORD>(out.size() + 1);
  if (lpDst == nullptr || nSize < needed) return needed;
  std::wmemcpy(lpDst, out.c_str(), out.size() + 1);
  return needed;
}

DWORD GetEnvironmentVariableW(LPCWSTR lpName, LPWSTR lpBuffer, DWORD nSize) {
  if (lpName == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::optional<std::wstring> value;
  {
    std::lock_guard lock(envMutex());
    value = lookup(lpName);
  }
  if (!value) {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  // The size needed includes the terminator but the length returned on success does not: for "abc"
  // a short buffer gives 4, a sufficient one 3.
  if (lpBuffer == nullptr || nSize < value->size() + 1) return static_cast<DWORD>(value->size() + 1);
  std::wmemcpy(lpBuffer, value->c_str(), value->size() + 1);
  return static_cast<DWORD>(value->size());
}

BOOL SetEnvironmentVariableW(LPCWSTR lpName, LPCWSTR lpValue) {
  if (lpName == nullptr || lpName[0] == L'\0' || std::wcschr(lpName, L'=') != nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const std::string name = vlt::host::wideToUtf8(lpName);
  std::lock_guard lock(envMutex());
  // A null value removes the variable, while an empty string sets it to empty.
  const int rc = lpValue == nullptr ? ::unsetenv(name.c_str())
                                    : ::setenv(name.c_str(), vlt::host::wideToUtf8(lpValue).c_str(), 1);
  if (rc != 0) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return FALSE;
  }
  // Runs with envMutex still held; the mutex is not recursive, so nothing called from here may
  // re-enter the functions of this group.
  vlt::host::environmentChanged();
  return TRUE;
}

}  // extern "C"
