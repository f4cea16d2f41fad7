#pragma once
// Helpers of the manager's tests: registering plug-in files through their
// own entry points and writing bare registrations.
#include "com/com.h"
#include "core/dialogs.h"
#include "vltrcstd/plugin_testing.h"
#include "win/winreg.h"

#include <gtest/gtest.h>

#include <string>

namespace managertest {

using vlt::rcstd::testing::moduleDir;
using vlt::rcstd::testing::writeMarker;

inline HRESULT registerFile(const std::string& path) {
  return vlt::rcstd::testing::callEntry(path, "DllRegisterServer");
}

inline HRESULT registerDin1045() {
  return registerFile(vlt::rcstd::testing::serverFile("vltrcstd_din1045"));
}

inline bool classRegistered(const std::wstring& clsid) {
  return vlt::rcstd::testing::keyExists(L"CLSID\\" + clsid + L"\\InprocServer32");
}

}  // namespace managertest
