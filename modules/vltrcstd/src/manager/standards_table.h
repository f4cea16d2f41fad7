#pragma once
// The manager's table of registered standards and the plug-in objects it
// keeps alive.
#include "com/com.h"
#include "mfc/cstring.h"
#include "vltrcstd/ireinfstandard.h"

#include <map>

namespace vlt::rcstd {

struct VLT_StandardInfo {
  CString m_strServer;  // "{clsid}" as the registry spells it, or a ProgID
  int m_nVersion = 0;   // the registered "Version"; 0 when absent
};

std::map<CString, VLT_StandardInfo>& standardsTable();
std::map<CString, vlt::com::ComPtr<IVLT_ReinfStandard3>>& persistentStandards();

// Loads the plug-in file `fileName` from the manager's own folder, when it
// exists there, and runs its DllRegisterServer.
void vlt_registerStandardDll(const wchar_t* fileName);

// A new plug-in object of `standard` (found by exact display name), created
// through its dispatch interface; null when the standard is unknown or not
// creatable. `version` receives the registered version.
vlt::com::ComPtr<IDispatch> createStandardObject(const CString& standard, int& version);

// The object asked for interface T (IVLT_ReinfStandard, ...2 or ...3); null
// when it does not offer it. Every call creates a new object.
template <class T>
vlt::com::ComPtr<T> getStandardInterface(const CString& standard, int& version) {
  vlt::com::ComPtr<IDispatch> object = createStandardObject(standard, version);
  return vlt::com::ComPtr<T>::queryFrom(object.get());
}

}  // namespace vlt::rcstd
