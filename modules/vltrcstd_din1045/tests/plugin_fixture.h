#pragma once
// Registers the DIN 1045 server file through its own entry points, the way
// an installer does, and keeps the runtime initialised for a test.
#include "com/com.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "vltrcstd/ireinfstandard.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace din1045test {

// Every run starts from an empty registry kept in memory.
inline const bool kRegistryInMemory = (vlt::host::setSetting("REGISTRY_FILE", std::string()), true);

inline constexpr CLSID kClsid = vlt::com::makeGuid("{670691CF-F355-11D4-8F41-00D0B79239ED}");

inline std::string serverPath() {
  const char* dir = std::getenv("VLT_MODULE_PATH");
  return std::string(dir != nullptr ? dir : ".") + "/vltrcstd_din1045.so";
}

// Calls an exported entry point of the server file.
inline HRESULT callEntry(const char* name) {
  void* handle = dlopen(serverPath().c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return CO_E_DLLNOTFOUND;
  auto entry = reinterpret_cast<HRESULT (*)()>(dlsym(handle, name));
  const HRESULT hr = entry != nullptr ? entry() : CO_E_ERRORINDLL;
  dlclose(handle);
  return hr;
}

class Registered : public ::testing::Test {
 protected:
  void SetUp() override {
    vlt::host::setDialogEcho(false);
    vlt::host::resetDialogs();
    ASSERT_EQ(callEntry("DllRegisterServer"), S_OK);
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
  }
  void TearDown() override {
    vlt::host::resetDialogs();
    CoUninitialize();
  }

  template <class T>
  vlt::com::ComPtr<T> create() {
    vlt::com::ComPtr<T> object;
    EXPECT_EQ(CoCreateInstance(kClsid, nullptr, CLSCTX_INPROC_SERVER, T::kIid, object.putVoid()),
              S_OK);
    return object;
  }
};

// The description of the thread's error object ("" when there is none).
inline std::wstring lastErrorDescription(std::wstring* source = nullptr, GUID* iid = nullptr) {
  vlt::com::ComPtr<IErrorInfo> info;
  if (GetErrorInfo(0, info.put()) != S_OK) return L"";
  vlt::com::Bstr text;
  info->GetDescription(text.put());
  if (source != nullptr) {
    vlt::com::Bstr s;
    info->GetSource(s.put());
    *source = s.str();
  }
  if (iid != nullptr) info->GetGUID(iid);
  return text.str();
}

}  // namespace din1045test
