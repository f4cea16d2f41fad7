#pragma once
// Registers the DIN 1045 server file through its own entry points, the way
// an installer does, and keeps the runtime initialised for a test.
#include "com/com.h"
#include "core/dialogs.h"
#include "vltrcstd/ireinfstandard.h"
#include "vltrcstd/plugin_testing.h"

#include <gtest/gtest.h>

#include <string>

namespace din1045test {

inline constexpr CLSID kClsid = vlt::com::makeGuid("{670691CF-F355-11D4-8F41-00D0B79239ED}");

inline std::string serverPath() { return vlt::rcstd::testing::serverFile("vltrcstd_din1045"); }

// Calls an exported entry point of the server file.
inline HRESULT callEntry(const char* name) {
  return vlt::rcstd::testing::callEntry(serverPath(), name);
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
  auto error = vlt::rcstd::testing::takeErrorObject();
  if (source != nullptr) *source = error.source;
  if (iid != nullptr) *iid = error.iid;
  return error.description;
}

}  // namespace din1045test
