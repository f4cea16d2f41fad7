#pragma once
// Test helpers for plug-ins and the manager: an in-memory registry for the
// test program, registering server files through their own entry points,
// reading back registrations and the thread's error object. Header only;
// link host_com and host_win.
#include "com/com.h"
#include "core/settings.h"
#include "win/winreg.h"

#include <dlfcn.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace vlt::rcstd::testing {

// Including this header keeps the test program's registry in memory, empty
// at start (set before the registry is first used).
inline const bool kRegistryInMemory =
    (vlt::host::setSetting("REGISTRY_FILE", std::string()), true);

// The module folder (VLT_MODULE_PATH, which every test gets).
inline std::string moduleDir() {
  const char* dir = std::getenv("VLT_MODULE_PATH");
  return dir != nullptr ? dir : ".";
}

// "<module folder>/<deliverable>.so".
inline std::string serverFile(const std::string& deliverable) {
  return moduleDir() + "/" + deliverable + ".so";
}

// Calls an exported entry point ("DllRegisterServer", "DllUnregisterServer",
// "DllCanUnloadNow") of a server file; CO_E_DLLNOTFOUND or CO_E_ERRORINDLL
// when the file or the entry is missing.
inline HRESULT callEntry(const std::string& path, const char* entry = "DllRegisterServer") {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return CO_E_DLLNOTFOUND;
  auto fn = reinterpret_cast<HRESULT (*)()>(dlsym(handle, entry));
  const HRESULT hr = fn != nullptr ? fn() : CO_E_ERRORINDLL;
  dlclose(handle);
  return hr;
}

inline bool keyExists(const std::wstring& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

// A string value under HKEY_CLASSES_ROOT\<path> (null name: the default);
// nullopt when missing or not a string.
inline std::optional<std::wstring> readString(const std::wstring& path,
                                              const wchar_t* name = nullptr) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return std::nullopt;
  DWORD type = 0, size = 0;
  std::optional<std::wstring> result;
  if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      type == REG_SZ) {
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                         &size) == ERROR_SUCCESS)
      result = std::wstring(buffer.data());
  }
  RegCloseKey(key);
  return result;
}

// The DWORD "Version" of a class's VLT_REINF_STANDARD key; nullopt when absent.
inline std::optional<DWORD> readVersion(const std::wstring& clsid) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, (L"CLSID\\" + clsid + L"\\VLT_REINF_STANDARD").c_str(), 0,
                    KEY_READ, &key) != ERROR_SUCCESS)
    return std::nullopt;
  DWORD value = 0, size = sizeof value, type = 0;
  const bool ok = RegQueryValueExW(key, L"Version", nullptr, &type,
                                   reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS &&
                  type == REG_DWORD;
  RegCloseKey(key);
  return ok ? std::optional<DWORD>(value) : std::nullopt;
}

// A class marked as a standard, without a server behind it.
inline void writeMarker(const std::wstring& clsid, const std::wstring& displayName,
                        std::optional<DWORD> version) {
  HKEY key = nullptr;
  const std::wstring path = L"CLSID\\" + clsid + L"\\VLT_REINF_STANDARD";
  if (RegCreateKeyW(HKEY_CLASSES_ROOT, path.c_str(), &key) != ERROR_SUCCESS) return;
  RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(displayName.c_str()),
                 static_cast<DWORD>((displayName.size() + 1) * sizeof(wchar_t)));
  if (version)
    RegSetValueExW(key, L"Version", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&*version),
                   sizeof(DWORD));
  RegCloseKey(key);
}

struct ErrorObject {
  bool present = false;
  std::wstring description;
  std::wstring source;
  GUID iid{};
  std::wstring helpFile;
  DWORD helpContext = 0;
};

// Takes the thread's error object (GetErrorInfo clears it).
inline ErrorObject takeErrorObject() {
  ErrorObject result;
  vlt::com::ComPtr<IErrorInfo> info;
  if (GetErrorInfo(0, info.put()) != S_OK || !info) return result;
  result.present = true;
  vlt::com::Bstr text;
  info->GetDescription(text.put());
  result.description = text.str();
  info->GetSource(text.put());
  result.source = text.str();
  info->GetHelpFile(text.put());
  result.helpFile = text.str();
  info->GetGUID(&result.iid);
  info->GetHelpContext(&result.helpContext);
  return result;
}

// The strings of a VT_ARRAY | VT_BSTR from its lower bound on; empty for
// anything else.
inline std::vector<std::wstring> stringsOf(const VARIANT& value) {
  std::vector<std::wstring> items;
  if (value.vt != (VT_ARRAY | VT_BSTR) || value.parray == nullptr) return items;
  LONG lower = 0, upper = -1;
  SafeArrayGetLBound(value.parray, 1, &lower);
  SafeArrayGetUBound(value.parray, 1, &upper);
  for (LONG i = lower; i <= upper; ++i) {
    vlt::com::Bstr item;
    if (FAILED(SafeArrayGetElement(value.parray, &i, item.put()))) break;
    items.push_back(item.str());
  }
  return items;
}

}  // namespace vlt::rcstd::testing
