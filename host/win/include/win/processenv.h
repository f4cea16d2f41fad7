#pragma once
// The process environment in Windows terms. Names are looked up exactly
// first, then without regard to case (Windows names ignore case); values are
// UTF-8 in the Linux environment and wide here.
#include "core/wintypes.h"
#include "win/winerror.h"

extern "C" {

// Replaces every %NAME% by the variable's value; a name that is not set
// stays as it is, with its percent signs. Returns the characters of the
// result with its terminator; when nSize is too small, the size needed (the
// buffer is then left alone). 0 on failure (GetLastError tells why).
DWORD ExpandEnvironmentStringsW(LPCWSTR lpSrc, LPWSTR lpDst, DWORD nSize);

// The value's length without terminator; when nSize is too small, the size
// needed with terminator; 0 with ERROR_ENVVAR_NOT_FOUND when unset.
DWORD GetEnvironmentVariableW(LPCWSTR lpName, LPWSTR lpBuffer, DWORD nSize);

// A null value removes the variable.
BOOL SetEnvironmentVariableW(LPCWSTR lpName, LPCWSTR lpValue);

}  // extern "C"

inline DWORD ExpandEnvironmentStrings(LPCWSTR s, LPWSTR d, DWORD n) {
  return ExpandEnvironmentStringsW(s, d, n);
}
inline DWORD GetEnvironmentVariable(LPCWSTR n, LPWSTR b, DWORD s) {
  return GetEnvironmentVariableW(n, b, s);
}
inline BOOL SetEnvironmentVariable(LPCWSTR n, LPCWSTR v) { return SetEnvironmentVariableW(n, v); }
