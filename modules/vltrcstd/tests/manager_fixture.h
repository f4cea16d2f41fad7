#pragma once
// Helpers of the manager's tests: registering plug-in files through their
// own entry points and writing bare registrations.
#include "com/com.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "win/winreg.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace managertest {

// Every run starts from an empty registry kept in memory.
inline const bool kRegistryInMemory = (vlt::host::setSetting("REGISTRY_FILE", std::string()), true);

inline std::string moduleDir() {
  const char* dir = std::getenv("VLT_MODULE_PATH");
  return dir != nullptr ? dir : ".";
}

inline HRESULT registerFile(const std::string& path, const char* entry = "DllRegisterServer") {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return CO_E_DLLNOTFOUND;
  auto fn = reinterpret_cast<HRESULT (*)()>(dlsym(handle, entry));
  const HRESULT hr = fn != nullptr ? fn() : CO_E_ERRORINDLL;
  dlclose(handle);
  return hr;
}

inline HRESULT registerDin1045() { return registerFile(moduleDir() + "/vltrcstd_din1045.so"); }

// A class marked as a standard without a server behind it.
inline void writeMarker(const std::wstring& clsid, const std::wstring& displayName,
                        std::optional<DWORD> version) {
  HKEY key = nullptr;
  const std::wstring path = L"CLSID\\" + clsid + L"\\VLT_REINF_STANDARD";
  ASSERT_EQ(RegCreateKeyW(HKEY_CLASSES_ROOT, path.c_str(), &key), ERROR_SUCCESS);
  RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(displayName.c_str()),
                 static_cast<DWORD>((displayName.size() + 1) * sizeof(wchar_t)));
  if (version)
    RegSetValueExW(key, L"Version", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&*version),
                   sizeof(DWORD));
  RegCloseKey(key);
}

inline bool classRegistered(const std::wstring& clsid) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, (L"CLSID\\" + clsid + L"\\InprocServer32").c_str(), 0,
                    KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

}  // namespace managertest
