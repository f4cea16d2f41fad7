// The process's running-object table.
#include "com/activeobject.h"

#include "com/objbase.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

struct Registration {
  DWORD token = 0;
  CLSID clsid{};
  IUnknown* object = nullptr;
  bool strong = true;
};

struct Table {
  std::mutex mutex;
  std::vector<Registration> entries;  // in registration order
  DWORD lastToken = 0;
};

Table& table() {
  static Table* t = new Table;  // outlives every static user
  return *t;
}

}  // namespace

HRESULT RegisterActiveObject(IUnknown* punk, REFCLSID rclsid, DWORD dwFlags, DWORD* pdwRegister) {
  if (pdwRegister != nullptr) *pdwRegister = 0;
  if (punk == nullptr || pdwRegister == nullptr) return E_INVALIDARG;
  if (!CoIsInitialized()) return CO_E_NOTINITIALIZED;
  Registration r;
  r.clsid = rclsid;
  r.object = punk;
  r.strong = (dwFlags & ACTIVEOBJECT_WEAK) == 0;
  if (r.strong) punk->AddRef();
  Table& t = table();
  std::lock_guard lock(t.mutex);
  if (++t.lastToken == 0) ++t.lastToken;
  r.token = t.lastToken;
  t.entries.push_back(r);
  *pdwRegister = r.token;
  return S_OK;
}

HRESULT RevokeActiveObject(DWORD dwRegister, void*) {
  if (!CoIsInitialized()) return CO_E_NOTINITIALIZED;
  Registration gone;
  {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    auto it = std::find_if(t.entries.begin(), t.entries.end(),
                           [&](const Registration& r) { return r.token == dwRegister; });
    if (it == t.entries.end()) return E_INVALIDARG;
    gone = *it;
    t.entries.erase(it);
  }
  // Released outside the lock: the object's last release may revoke others.
  if (gone.strong) gone.object->Release();
  return S_OK;
}

HRESULT GetActiveObject(REFCLSID rclsid, void*, IUnknown** ppunk) {
  if (ppunk == nullptr) return E_POINTER;
  *ppunk = nullptr;
  if (!CoIsInitialized()) return CO_E_NOTINITIALIZED;
  Table& t = table();
  std::lock_guard lock(t.mutex);
  for (const Registration& r : t.entries) {
    if (r.clsid == rclsid) {
      r.object->AddRef();
      *ppunk = r.object;
      return S_OK;
    }
  }
  return MK_E_UNAVAILABLE;
}

HRESULT OleRun(IUnknown* pUnknown) { return pUnknown == nullptr ? E_INVALIDARG : S_OK; }
