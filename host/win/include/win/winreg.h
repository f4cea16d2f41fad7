#pragma once
// The Windows registry functions of the host, over the process registry of
// win/registry.h (persisted in one file, see there).
//
// As on Windows: key and value names compare without regard to case; sizes
// of value data are in bytes; string values (REG_SZ, REG_EXPAND_SZ,
// REG_MULTI_SZ) are arrays of WCHAR stored with their terminating zero when
// the caller includes it in the size. WCHAR is wchar_t, 4 bytes here, so a
// text of n characters with its terminator takes (n + 1) * sizeof(WCHAR)
// bytes. Name lengths (RegEnumKeyExW, RegEnumValueW) are in characters.
// HKEY_CLASSES_ROOT is a hive of its own (not a view of HKLM\Software\Classes);
// KEY_WOW64_32KEY and KEY_WOW64_64KEY are accepted and name the one view.
#include "core/wintypes.h"
#include "win/winerror.h"

#include <cstdint>

using LSTATUS = LONG;
using REGSAM = DWORD;
using PHKEY = HKEY*;
using PLONG = LONG*;

struct FILETIME {
  DWORD dwLowDateTime = 0;
  DWORD dwHighDateTime = 0;
};
using PFILETIME = FILETIME*;
using LPFILETIME = FILETIME*;

struct SECURITY_ATTRIBUTES {
  DWORD nLength = 0;
  LPVOID lpSecurityDescriptor = nullptr;
  BOOL bInheritHandle = FALSE;
};
using PSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

// Predefined keys.
#define VLT_PREDEFINED_HKEY(v) (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(v)))
#define HKEY_CLASSES_ROOT VLT_PREDEFINED_HKEY(0x80000000u)
#define HKEY_CURRENT_USER VLT_PREDEFINED_HKEY(0x80000001u)
#define HKEY_LOCAL_MACHINE VLT_PREDEFINED_HKEY(0x80000002u)
#define HKEY_USERS VLT_PREDEFINED_HKEY(0x80000003u)
#define HKEY_CURRENT_CONFIG VLT_PREDEFINED_HKEY(0x80000005u)

// Value types.
#define REG_NONE 0u
#define REG_SZ 1u
#define REG_EXPAND_SZ 2u
#define REG_BINARY 3u
#define REG_DWORD 4u
#define REG_DWORD_LITTLE_ENDIAN 4u
#define REG_DWORD_BIG_ENDIAN 5u
#define REG_LINK 6u
#define REG_MULTI_SZ 7u
#define REG_QWORD 11u
#define REG_QWORD_LITTLE_ENDIAN 11u

// Access rights.
#define DELETE 0x00010000u
#define READ_CONTROL 0x00020000u
#define WRITE_DAC 0x00040000u
#define WRITE_OWNER 0x00080000u
#define SYNCHRONIZE 0x00100000u
#define STANDARD_RIGHTS_READ READ_CONTROL
#define STANDARD_RIGHTS_WRITE READ_CONTROL
#define STANDARD_RIGHTS_EXECUTE READ_CONTROL
#define STANDARD_RIGHTS_REQUIRED 0x000F0000u
#define STANDARD_RIGHTS_ALL 0x001F0000u
#define KEY_QUERY_VALUE 0x0001u
#define KEY_SET_VALUE 0x0002u
#define KEY_CREATE_SUB_KEY 0x0004u
#define KEY_ENUMERATE_SUB_KEYS 0x0008u
#define KEY_NOTIFY 0x0010u
#define KEY_CREATE_LINK 0x0020u
#define KEY_WOW64_64KEY 0x0100u
#define KEY_WOW64_32KEY 0x0200u
#define KEY_WOW64_RES 0x0300u
#define KEY_READ 0x00020019u
#define KEY_EXECUTE KEY_READ
#define KEY_WRITE 0x00020006u
#define KEY_ALL_ACCESS 0x000F003Fu
#define MAXIMUM_ALLOWED 0x02000000u

// Key options and dispositions.
#define REG_OPTION_RESERVED 0x0000u
#define REG_OPTION_NON_VOLATILE 0x0000u
#define REG_OPTION_VOLATILE 0x0001u
#define REG_OPTION_CREATE_LINK 0x0002u
#define REG_OPTION_BACKUP_RESTORE 0x0004u
#define REG_OPTION_OPEN_LINK 0x0008u
#define REG_CREATED_NEW_KEY 1u
#define REG_OPENED_EXISTING_KEY 2u

// RegGetValueW flags.
#define RRF_RT_REG_NONE 0x00000001u
#define RRF_RT_REG_SZ 0x00000002u
#define RRF_RT_REG_EXPAND_SZ 0x00000004u
#define RRF_RT_REG_BINARY 0x00000008u
#define RRF_RT_REG_DWORD 0x00000010u
#define RRF_RT_REG_MULTI_SZ 0x00000020u
#define RRF_RT_REG_QWORD 0x00000040u
#define RRF_RT_DWORD (RRF_RT_REG_BINARY | RRF_RT_REG_DWORD)
#define RRF_RT_QWORD (RRF_RT_REG_BINARY | RRF_RT_REG_QWORD)
#define RRF_RT_ANY 0x0000FFFFu
#define RRF_NOEXPAND 0x10000000u
#define RRF_ZEROONFAILURE 0x20000000u

extern "C" {

LSTATUS RegOpenKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD ulOptions, REGSAM samDesired,
                      PHKEY phkResult);
LSTATUS RegOpenKeyW(HKEY hKey, LPCWSTR lpSubKey, PHKEY phkResult);
// Creates every missing key of the path; REG_OPTION_VOLATILE keys live in
// memory only and are never written to the registry file.
LSTATUS RegCreateKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD Reserved, LPWSTR lpClass,
                        DWORD dwOptions, REGSAM samDesired,
                        const SECURITY_ATTRIBUTES* lpSecurityAttributes, PHKEY phkResult,
                        LPDWORD lpdwDisposition);
LSTATUS RegCreateKeyW(HKEY hKey, LPCWSTR lpSubKey, PHKEY phkResult);
LSTATUS RegCloseKey(HKEY hKey);
LSTATUS RegFlushKey(HKEY hKey);

// lpData null: *lpcbData receives the size. A buffer too small gives
// ERROR_MORE_DATA with the size needed in *lpcbData; the type is given in
// both cases. A null or empty name is the key's default value.
LSTATUS RegQueryValueExW(HKEY hKey, LPCWSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType,
                         LPBYTE lpData, LPDWORD lpcbData);
LSTATUS RegSetValueExW(HKEY hKey, LPCWSTR lpValueName, DWORD Reserved, DWORD dwType,
                       const BYTE* lpData, DWORD cbData);
LSTATUS RegGetValueW(HKEY hkey, LPCWSTR lpSubKey, LPCWSTR lpValue, DWORD dwFlags,
                     LPDWORD pdwType, LPVOID pvData, LPDWORD pcbData);
LSTATUS RegDeleteValueW(HKEY hKey, LPCWSTR lpValueName);

// The default value (REG_SZ) of a subkey: RegSetValueW creates the subkey.
LSTATUS RegSetValueW(HKEY hKey, LPCWSTR lpSubKey, DWORD dwType, LPCWSTR lpData, DWORD cbData);
LSTATUS RegQueryValueW(HKEY hKey, LPCWSTR lpSubKey, LPWSTR lpData, PLONG lpcbData);

// A key with subkeys is not deleted (ERROR_ACCESS_DENIED); RegDeleteTreeW
// deletes a key with everything below it, or, with a null subkey, only what
// lies below hKey.
LSTATUS RegDeleteKeyW(HKEY hKey, LPCWSTR lpSubKey);
LSTATUS RegDeleteKeyExW(HKEY hKey, LPCWSTR lpSubKey, REGSAM samDesired, DWORD Reserved);
LSTATUS RegDeleteTreeW(HKEY hKey, LPCWSTR lpSubKey);

// Subkeys enumerate in name order (without regard to case), values in the
// order they were first set. Past the end: ERROR_NO_MORE_ITEMS. A name that
// does not fit the buffer (with its terminator): ERROR_MORE_DATA.
LSTATUS RegEnumKeyW(HKEY hKey, DWORD dwIndex, LPWSTR lpName, DWORD cchName);
LSTATUS RegEnumKeyExW(HKEY hKey, DWORD dwIndex, LPWSTR lpName, LPDWORD lpcchName,
                      LPDWORD lpReserved, LPWSTR lpClass, LPDWORD lpcchClass,
                      PFILETIME lpftLastWriteTime);
LSTATUS RegEnumValueW(HKEY hKey, DWORD dwIndex, LPWSTR lpValueName, LPDWORD lpcchValueName,
                      LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData);
LSTATUS RegQueryInfoKeyW(HKEY hKey, LPWSTR lpClass, LPDWORD lpcchClass, LPDWORD lpReserved,
                         LPDWORD lpcSubKeys, LPDWORD lpcbMaxSubKeyLen, LPDWORD lpcbMaxClassLen,
                         LPDWORD lpcValues, LPDWORD lpcbMaxValueNameLen,
                         LPDWORD lpcbMaxValueLen, LPDWORD lpcbSecurityDescriptor,
                         PFILETIME lpftLastWriteTime);

}  // extern "C"

// The unsuffixed names of a wide-character build.
inline LSTATUS RegOpenKeyEx(HKEY k, LPCWSTR s, DWORD o, REGSAM a, PHKEY r) {
  return RegOpenKeyExW(k, s, o, a, r);
}
inline LSTATUS RegOpenKey(HKEY k, LPCWSTR s, PHKEY r) { return RegOpenKeyW(k, s, r); }
inline LSTATUS RegCreateKeyEx(HKEY k, LPCWSTR s, DWORD res, LPWSTR c, DWORD o, REGSAM a,
                              const SECURITY_ATTRIBUTES* sa, PHKEY r, LPDWORD d) {
  return RegCreateKeyExW(k, s, res, c, o, a, sa, r, d);
}
inline LSTATUS RegCreateKey(HKEY k, LPCWSTR s, PHKEY r) { return RegCreateKeyW(k, s, r); }
inline LSTATUS RegQueryValueEx(HKEY k, LPCWSTR n, LPDWORD res, LPDWORD t, LPBYTE d,
                               LPDWORD cb) {
  return RegQueryValueExW(k, n, res, t, d, cb);
}
inline LSTATUS RegSetValueEx(HKEY k, LPCWSTR n, DWORD res, DWORD t, const BYTE* d, DWORD cb) {
  return RegSetValueExW(k, n, res, t, d, cb);
}
inline LSTATUS RegGetValue(HKEY k, LPCWSTR s, LPCWSTR n, DWORD f, LPDWORD t, LPVOID d,
                           LPDWORD cb) {
  return RegGetValueW(k, s, n, f, t, d, cb);
}
inline LSTATUS RegDeleteValue(HKEY k, LPCWSTR n) { return RegDeleteValueW(k, n); }
inline LSTATUS RegSetValue(HKEY k, LPCWSTR s, DWORD t, LPCWSTR d, DWORD cb) {
  return RegSetValueW(k, s, t, d, cb);
}
inline LSTATUS RegQueryValue(HKEY k, LPCWSTR s, LPWSTR d, PLONG cb) {
  return RegQueryValueW(k, s, d, cb);
}
inline LSTATUS RegDeleteKey(HKEY k, LPCWSTR s) { return RegDeleteKeyW(k, s); }
inline LSTATUS RegDeleteKeyEx(HKEY k, LPCWSTR s, REGSAM a, DWORD r) {
  return RegDeleteKeyExW(k, s, a, r);
}
inline LSTATUS RegDeleteTree(HKEY k, LPCWSTR s) { return RegDeleteTreeW(k, s); }
inline LSTATUS RegEnumKey(HKEY k, DWORD i, LPWSTR n, DWORD cch) { return RegEnumKeyW(k, i, n, cch); }
inline LSTATUS RegEnumKeyEx(HKEY k, DWORD i, LPWSTR n, LPDWORD cch, LPDWORD r, LPWSTR c,
                            LPDWORD cc, PFILETIME t) {
  return RegEnumKeyExW(k, i, n, cch, r, c, cc, t);
}
inline LSTATUS RegEnumValue(HKEY k, DWORD i, LPWSTR n, LPDWORD cch, LPDWORD r, LPDWORD t,
                            LPBYTE d, LPDWORD cb) {
  return RegEnumValueW(k, i, n, cch, r, t, d, cb);
}
inline LSTATUS RegQueryInfoKey(HKEY k, LPWSTR c, LPDWORD cc, LPDWORD r, LPDWORD sk, LPDWORD msk,
                               LPDWORD mc, LPDWORD v, LPDWORD mvn, LPDWORD mv, LPDWORD sd,
                               PFILETIME t) {
  return RegQueryInfoKeyW(k, c, cc, r, sk, msk, mc, v, mvn, mv, sd, t);
}
