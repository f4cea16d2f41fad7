// The Reg* functions: open keys are handles onto a hive and a key path of
// the process registry.
#include "win/winreg.h"

#include "regtree.h"
#include "win/processenv.h"
#include "win/registry.h"

#include <cstring>
#include <cwchar>
#include <mutex>
#include <string>
#include <unordered_map>

using vlt::host::registry;
using vlt::host::RegistryHive;
using vlt::host::RegistryValue;

namespace {

#define GENERIC_READ_RIGHT 0x80000000u
#define GENERIC_WRITE_RIGHT 0x40000000u
#define GENERIC_EXECUTE_RIGHT 0x20000000u
#define GENERIC_ALL_RIGHT 0x10000000u

struct OpenKey {
  RegistryHive hive = RegistryHive::CurrentUser;
  std::wstring path;
  REGSAM access = 0;
  bool predefined = false;
};

class HandleTable {
 public:
  HKEY add(OpenKey key) {
    std::lock_guard lock(mutex_);
    next_ += 0x10;
    keys_.emplace(next_, std::move(key));
    return reinterpret_cast<HKEY>(next_);
  }
  bool get(HKEY h, OpenKey& key) {
    std::lock_guard lock(mutex_);
    auto it = keys_.find(reinterpret_cast<std::uintptr_t>(h));
    if (it == keys_.end()) return false;
    key = it->second;
    return true;
  }
  bool remove(HKEY h) {
    std::lock_guard lock(mutex_);
    return keys_.erase(reinterpret_cast<std::uintptr_t>(h)) != 0;
  }

 private:
  std::mutex mutex_;
  std::uintptr_t next_ = 0x10000;
  std::unordered_map<std::uintptr_t, OpenKey> keys_;
};

HandleTable& handles() {
  static auto* table = new HandleTable;  // outlives every static destructor
  return *table;
}

REGSAM effectiveAccess(REGSAM sam) {
  REGSAM a = sam & ~(KEY_WOW64_32KEY | KEY_WOW64_64KEY);
  if (sam & (MAXIMUM_ALLOWED | GENERIC_ALL_RIGHT)) a |= KEY_ALL_ACCESS;
  if (sam & GENERIC_READ_RIGHT) a |= KEY_READ;
  if (sam & GENERIC_WRITE_RIGHT) a |= KEY_WRITE;
  if (sam & GENERIC_EXECUTE_RIGHT) a |= KEY_EXECUTE;
  return a;
}

// The open key behind a handle; for a key deleted since it was opened,
// ERROR_KEY_DELETED.
LONG resolve(HKEY h, OpenKey& key) {
  if (h == nullptr) return ERROR_INVALID_HANDLE;
  RegistryHive hive;
  if (vlt::host::hiveOfPredefinedKey(h, hive)) {
    key = OpenKey{hive, L"", KEY_ALL_ACCESS, true};
    return ERROR_SUCCESS;
  }
  if (!handles().get(h, key)) return ERROR_INVALID_HANDLE;
  return ERROR_SUCCESS;
}

LONG resolveWith(HKEY h, REGSAM needed, OpenKey& key) {
  const LONG rc = resolve(h, key);
  if (rc != ERROR_SUCCESS) return rc;
  if ((key.access & needed) != needed) return ERROR_ACCESS_DENIED;
  return ERROR_SUCCESS;
}

// Missing results of a key that is gone are reported as such.
LONG keyGone(const OpenKey& key, LONG rc) {
  if (rc == ERROR_FILE_NOT_FOUND && !key.predefined && !registry().keyExists(key.hive, key.path))
    return ERROR_KEY_DELETED;
  return rc;
}

std::wstring joinPath(const std::wstring& base, LPCWSTR sub) {
  std::wstring out;
  for (auto part : vlt::host::detail::splitKeyPath(base)) {
    if (!out.empty()) out += L'\\';
    out += part;
  }
  if (sub != nullptr) {
    for (auto part : vlt::host::detail::splitKeyPath(sub)) {
      if (!out.empty()) out += L'\\';
      out += part;
    }
  }
  return out;
}

std::wstring_view nameOf(LPCWSTR name) { return name != nullptr ? std::wstring_view(name) : L""; }

LONG openKey(HKEY hKey, LPCWSTR sub, REGSAM sam, PHKEY result) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  OpenKey base;
  LONG rc = resolve(hKey, base);
  if (rc != ERROR_SUCCESS) return rc;
  if (!base.predefined && !registry().keyExists(base.hive, base.path)) return ERROR_KEY_DELETED;
  OpenKey key{base.hive, joinPath(base.path, sub), effectiveAccess(sam), false};
  if (!registry().keyExists(key.hive, key.path)) return ERROR_FILE_NOT_FOUND;
  *result = handles().add(std::move(key));
  return ERROR_SUCCESS;
}

LONG copyName(const std::wstring& name, LPWSTR buffer, DWORD capacity) {
  if (buffer == nullptr) return ERROR_INVALID_PARAMETER;
  if (name.size() + 1 > capacity) return ERROR_MORE_DATA;
  std::wmemcpy(buffer, name.data(), name.size());
  buffer[name.size()] = L'\0';
  return ERROR_SUCCESS;
}

// Hands out value data by the Windows rules: null data asks for the size,
// a buffer too small gives ERROR_MORE_DATA with the size needed.
LONG copyData(const RegistryValue& v, LPDWORD type, LPBYTE data, LPDWORD cbData) {
  if (data != nullptr && cbData == nullptr) return ERROR_INVALID_PARAMETER;
  if (type != nullptr) *type = v.type;
  const auto size = static_cast<DWORD>(v.data.size());
  if (cbData == nullptr) return ERROR_SUCCESS;
  if (data == nullptr) {
    *cbData = size;
    return ERROR_SUCCESS;
  }
  if (*cbData < size) {
    *cbData = size;
    return ERROR_MORE_DATA;
  }
  if (size > 0) std::memcpy(data, v.data.data(), size);
  *cbData = size;
  return ERROR_SUCCESS;
}

}  // namespace

extern "C" {

LSTATUS RegOpenKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD /*ulOptions*/, REGSAM samDesired,
                      PHKEY phkResult) {
  return openKey(hKey, lpSubKey, samDesired, phkResult);
}

LSTATUS RegOpenKeyW(HKEY hKey, LPCWSTR lpSubKey, PHKEY phkResult) {
  return openKey(hKey, lpSubKey, MAXIMUM_ALLOWED, phkResult);
}

LSTATUS RegCreateKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD /*Reserved*/, LPWSTR /*lpClass*/,
                        DWORD dwOptions, REGSAM samDesired,
                        const SECURITY_ATTRIBUTES* /*lpSecurityAttributes*/, PHKEY phkResult,
                        LPDWORD lpdwDisposition) {
  if (phkResult == nullptr) return ERROR_INVALID_PARAMETER;
  *phkResult = nullptr;
  if (lpSubKey != nullptr && lpSubKey[0] == L'\\') return ERROR_BAD_PATHNAME;
  OpenKey base;
  LONG rc = resolve(hKey, base);
  if (rc != ERROR_SUCCESS) return rc;
  if (!base.predefined && !registry().keyExists(base.hive, base.path)) return ERROR_KEY_DELETED;
  OpenKey key{base.hive, joinPath(base.path, lpSubKey), effectiveAccess(samDesired), false};
  const bool exists = registry().keyExists(key.hive, key.path);
  if (!exists && (base.access & KEY_CREATE_SUB_KEY) == 0) return ERROR_ACCESS_DENIED;
  bool created = false;
  if (!exists) {
    rc = registry().createKey(key.hive, key.path, (dwOptions & REG_OPTION_VOLATILE) != 0, &created);
    if (rc != ERROR_SUCCESS) return rc;
  }
  if (lpdwDisposition != nullptr)
    *lpdwDisposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  *phkResult = handles().add(std::move(key));
  return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyW(HKEY hKey, LPCWSTR lpSubKey, PHKEY phkResult) {
  return RegCreateKeyExW(hKey, lpSubKey, 0, nullptr, REG_OPTION_NON_VOLATILE, MAXIMUM_ALLOWED,
                         nullptr, phkResult, nullptr);
}

LSTATUS RegCloseKey(HKEY hKey) {
  RegistryHive hive;
  if (vlt::host::hiveOfPredefinedKey(hKey, hive)) return ERROR_SUCCESS;
  return handles().remove(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegFlushKey(HKEY hKey) {
  OpenKey key;
  return resolve(hKey, key);  // every change is on disk already
}

LSTATUS RegQueryValueExW(HKEY hKey, LPCWSTR lpValueName, LPDWORD /*lpReserved*/, LPDWORD lpType,
                         LPBYTE lpData, LPDWORD lpcbData) {
  if (lpData != nullptr && lpcbData == nullptr) return ERROR_INVALID_PARAMETER;
  OpenKey key;
  LONG rc = resolveWith(hKey, KEY_QUERY_VALUE, key);
  if (rc != ERROR_SUCCESS) return rc;
  RegistryValue v;
  rc = registry().queryValue(key.hive, key.path, nameOf(lpValueName), v);
  if (rc != ERROR_SUCCESS) return keyGone(key, rc);
  return copyData(v, lpType, lpData, lpcbData);
}

LSTATUS RegSetValueExW(HKEY hKey, LPCWSTR lpValueName, DWORD /*Reserved*/, DWORD dwType,
                       const BYTE* lpData, DWORD cbData) {
  if (lpData == nullptr && cbData != 0) return ERROR_NOACCESS;
  OpenKey key;
  LONG rc = resolveWith(hKey, KEY_SET_VALUE, key);
  if (rc != ERROR_SUCCESS) return rc;
  rc = registry().setValue(key.hive, key.path, nameOf(lpValueName), dwType,
                           std::span<const BYTE>(lpData, lpData != nullptr ? cbData : 0));
  return keyGone(key, rc);
}

LSTATUS RegDeleteValueW(HKEY hKey, LPCWSTR lpValueName) {
  OpenKey key;
  LONG rc = resolveWith(hKey, KEY_SET_VALUE, key);
  if (rc != ERROR_SUCCESS) return rc;
  return keyGone(key, registry().deleteValue(key.hive, key.path, nameOf(lpValueName)));
}

LSTATUS RegGetValueW(HKEY hkey, LPCWSTR lpSubKey, LPCWSTR lpValue, DWORD dwFlags,
                     LPDWORD pdwType, LPVOID pvData, LPDWORD pcbData) {
  if (pvData != nullptr && pcbData == nullptr) return ERROR_INVALID_PARAMETER;
  if ((dwFlags & RRF_RT_ANY) == 0) return ERROR_INVALID_PARAMETER;
  OpenKey key;
  LONG rc = resolveWith(hkey, KEY_QUERY_VALUE, key);
  if (rc != ERROR_SUCCESS) return rc;
  const std::wstring path = joinPath(key.path, lpSubKey);
  RegistryValue v;
  rc = registry().queryValue(key.hive, path, nameOf(lpValue), v);
  auto zero = [&] {
    if ((dwFlags & RRF_ZEROONFAILURE) && pvData != nullptr && pcbData != nullptr)
      std::memset(pvData, 0, *pcbData);
  };
  if (rc != ERROR_SUCCESS) {
    zero();
    return keyGone(key, rc);
  }
  DWORD allowed = 0;
  switch (v.type) {
    case REG_NONE: allowed = RRF_RT_REG_NONE; break;
    case REG_SZ: allowed = RRF_RT_REG_SZ; break;
    case REG_EXPAND_SZ: allowed = (dwFlags & RRF_NOEXPAND) ? RRF_RT_REG_EXPAND_SZ : RRF_RT_REG_SZ; break;
    case REG_BINARY: allowed = RRF_RT_REG_BINARY; break;
    case REG_DWORD: allowed = RRF_RT_REG_DWORD; break;
    case REG_MULTI_SZ: allowed = RRF_RT_REG_MULTI_SZ; break;
    case REG_QWORD: allowed = RRF_RT_REG_QWORD; break;
    default: break;
  }
  if ((dwFlags & allowed) == 0) {
    zero();
    return ERROR_UNSUPPORTED_TYPE;
  }
  const bool isText = v.type == REG_SZ || v.type == REG_EXPAND_SZ || v.type == REG_MULTI_SZ;
  if (isText) {
    // The text as stored, up to its terminator, then closed properly.
    std::wstring units(v.data.size() / sizeof(wchar_t), L'\0');
    if (!units.empty()) std::memcpy(units.data(), v.data.data(), units.size() * sizeof(wchar_t));
    if (v.type != REG_MULTI_SZ) {
      const auto end = units.find(L'\0');
      if (end != std::wstring::npos) units.resize(end);
      if (v.type == REG_EXPAND_SZ && !(dwFlags & RRF_NOEXPAND)) {
        const DWORD n = ExpandEnvironmentStringsW(units.c_str(), nullptr, 0);
        std::wstring expanded(n, L'\0');
        ExpandEnvironmentStringsW(units.c_str(), expanded.data(), n);
        expanded.resize(n > 0 ? n - 1 : 0);
        units = expanded;
        v.type = REG_SZ;
      }
      units.push_back(L'\0');
    } else {
      while (units.size() < 2 || units[units.size() - 1] != L'\0' || units[units.size() - 2] != L'\0')
        units.push_back(L'\0');
    }
    v.data.resize(units.size() * sizeof(wchar_t));
    std::memcpy(v.data.data(), units.data(), v.data.size());
  }
  rc = copyData(v, pdwType, static_cast<LPBYTE>(pvData), pcbData);
  if (rc != ERROR_SUCCESS) zero();
  return rc;
}

LSTATUS RegSetValueW(HKEY hKey, LPCWSTR lpSubKey, DWORD dwType, LPCWSTR lpData, DWORD /*cbData*/) {
  if (dwType != REG_SZ || lpData == nullptr) return ERROR_INVALID_PARAMETER;
  HKEY sub = nullptr;
  LONG rc = RegCreateKeyExW(hKey, lpSubKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                            nullptr, &sub, nullptr);
  if (rc != ERROR_SUCCESS) return rc;
  const DWORD bytes = static_cast<DWORD>((std::wcslen(lpData) + 1) * sizeof(wchar_t));
  rc = RegSetValueExW(sub, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpData), bytes);
  RegCloseKey(sub);
  return rc;
}

LSTATUS RegQueryValueW(HKEY hKey, LPCWSTR lpSubKey, LPWSTR lpData, PLONG lpcbData) {
  if (lpData != nullptr && lpcbData == nullptr) return ERROR_INVALID_PARAMETER;
  HKEY sub = nullptr;
  LONG rc = RegOpenKeyExW(hKey, lpSubKey, 0, KEY_QUERY_VALUE, &sub);
  if (rc != ERROR_SUCCESS) return rc;
  DWORD size = lpcbData != nullptr ? static_cast<DWORD>(*lpcbData < 0 ? 0 : *lpcbData) : 0;
  rc = RegQueryValueExW(sub, nullptr, nullptr, nullptr, reinterpret_cast<LPBYTE>(lpData),
                        lpcbData != nullptr ? &size : nullptr);
  if (rc == ERROR_FILE_NOT_FOUND) {
    // No default value: an empty text.
    rc = ERROR_SUCCESS;
    size = sizeof(wchar_t);
    if (lpData != nullptr) {
      if (*lpcbData < static_cast<LONG>(sizeof(wchar_t)))
        rc = ERROR_MORE_DATA;
      else
        lpData[0] = L'\0';
    }
  }
  if (lpcbData != nullptr) *lpcbData = static_cast<LONG>(size);
  RegCloseKey(sub);
  return rc;
}

LSTATUS RegDeleteKeyW(HKEY hKey, LPCWSTR lpSubKey) {
  if (lpSubKey == nullptr) return ERROR_INVALID_PARAMETER;
  OpenKey key;
  LONG rc = resolve(hKey, key);
  if (rc != ERROR_SUCCESS) return rc;
  const std::wstring path = joinPath(key.path, lpSubKey);
  if (path == joinPath(key.path, nullptr)) return ERROR_ACCESS_DENIED;  // not the key itself
  return keyGone(key, registry().deleteKey(key.hive, path));
}

LSTATUS RegDeleteKeyExW(HKEY hKey, LPCWSTR lpSubKey, REGSAM /*samDesired*/, DWORD /*Reserved*/) {
  return RegDeleteKeyW(hKey, lpSubKey);
}

LSTATUS RegDeleteTreeW(HKEY hKey, LPCWSTR lpSubKey) {
  OpenKey key;
  LONG rc = resolveWith(hKey, DELETE | KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE, key);
  if (rc != ERROR_SUCCESS) return rc;
  const bool self = lpSubKey == nullptr || vlt::host::detail::splitKeyPath(lpSubKey).empty();
  return keyGone(key, registry().deleteTree(key.hive, joinPath(key.path, lpSubKey), self));
}

LSTATUS RegEnumKeyW(HKEY hKey, DWORD dwIndex, LPWSTR lpName, DWORD cchName) {
  OpenKey key;
  LONG rc = resolveWith(hKey, KEY_ENUMERATE_SUB_KEYS, key);
  if (rc != ERROR_SUCCESS) return rc;
  std::wstring name;
  rc = registry().enumKey(key.hive, key.path, dwIndex, name);
  if (rc != ERROR_SUCCESS) return keyGone(key, rc);
  return copyName(name, lpName, cchName);
}

LSTATUS RegEnumKeyExW(HKEY hKey, DWORD dwIndex, LPWSTR lpName, LPDWORD lpcchName,
                      LPDWORD /*lpReserved*/, LPWSTR lpClass, LPDWORD lpcchClass,
                      PFILETIME lpftLastWriteTime) {
  if (lpcchName == nullptr) return ERROR_INVALID_PARAMETER;
  OpenKey key;
  LONG rc = resolveWith(hKey, KEY_ENUMERATE_SUB_KEYS, key);
  if (rc != ERROR_SUCCESS) return rc;
  std::wstring name;
  rc = registry().enumKey(key.hive, key.path, dwIndex, name);
  if (rc != ERROR_SUCCESS) return keyGone(key, rc);
  rc = copyName(name, lpName, *lpcchName);
  if (rc != ERROR_SUCCESS) return rc;
  *lpcchName = static_cast<DWORD>(name.size());
  if (lpClass != nullptr && lpcchClass != nullptr && *lpcchClass > 0) lpClass[0] = L'\0';
  if (lpcchClass != nullptr) *lpcchClass = 0;
  if (lpftLastWriteTime != nullptr) *lpftLastWriteTime = FILETIME{};
  return ERROR_SUCCESS;
}

LSTATUS RegEnumValueW(HKEY hKey, DWORD dwIndex, LPWSTR lpValueName, LPDWORD lpcchValueName,
                      LPDWORD /*lpReserved*/, LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData) {
  if (lpcchValueName == nullptr || (lpData != nullptr && lpcbData == nullptr))
    return ERROR_INVALID_PARAMETER;
  OpenKey key;
  LONG rc = resolveWith(hKey, KEY_QUERY_VALUE, key);
  if (rc != ERROR_SUCCESS) return rc;
  RegistryValue v;
  rc = registry().enumValue(key.hive, key.path, dwIndex, v);
  if (rc != ERROR_SUCCESS) return keyGone(key, rc);
  rc = copyName(v.name, lpValueName, *lpcchValueName);
  if (rc != ERROR_SUCCESS) return rc;
  *lpcchValueName = static_cast<DWORD>(v.name.size());
  return copyData(v, lpType, lpData, lpcbData);
}

LSTATUS RegQueryInfoKeyW(HKEY hKey, LPWSTR lpClass, LPDWORD lpcchClass, LPDWORD /*lpReserved*/,
                         LPDWORD lpcSubKeys, LPDWORD lpcbMaxSubKeyLen, LPDWORD lpcbMaxClassLen,
                         LPDWORD lpcValues, LPDWORD lpcbMaxValueNameLen,
                         LPDWORD lpcbMaxValueLen, LPDWORD lpcbSecurityDescriptor,
                         PFILETIME lpftLastWriteTime) {
  OpenKey key;
  LONG rc = resolveWith(hKey, KEY_QUERY_VALUE, key);
  if (rc != ERROR_SUCCESS) return rc;
  vlt::host::RegistryKeyInfo info;
  rc = registry().keyInfo(key.hive, key.path, info);
  if (rc != ERROR_SUCCESS) return keyGone(key, rc);
  if (lpClass != nullptr && lpcchClass != nullptr && *lpcchClass > 0) lpClass[0] = L'\0';
  if (lpcchClass != nullptr) *lpcchClass = 0;
  if (lpcSubKeys != nullptr) *lpcSubKeys = info.subKeys;
  if (lpcbMaxSubKeyLen != nullptr) *lpcbMaxSubKeyLen = info.maxSubKeyLen;
  if (lpcbMaxClassLen != nullptr) *lpcbMaxClassLen = 0;
  if (lpcValues != nullptr) *lpcValues = info.values;
  if (lpcbMaxValueNameLen != nullptr) *lpcbMaxValueNameLen = info.maxValueNameLen;
  if (lpcbMaxValueLen != nullptr) *lpcbMaxValueLen = info.maxValueLen;
  if (lpcbSecurityDescriptor != nullptr) *lpcbSecurityDescriptor = 0;
  if (lpftLastWriteTime != nullptr) *lpftLastWriteTime = FILETIME{};
  return ERROR_SUCCESS;
}

}  // extern "C"
