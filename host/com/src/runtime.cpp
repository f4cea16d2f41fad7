#include "com/objbase.h"

#include "com/comptr.h"
#include "core/textcodec.h"
#include "registry_lookup.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace {

thread_local int t_initCount = 0;

struct Server {
  void* handle = nullptr;
  LPFNGETCLASSOBJECT getClassObject = nullptr;
  LPFNCANUNLOADNOW canUnloadNow = nullptr;
};

// The in-process servers loaded by the runtime, by registered path.
struct ServerTable {
  std::mutex mutex;
  std::map<std::wstring, Server> servers;
};

ServerTable& serverTable() {
  static ServerTable* table = new ServerTable;  // outlives every static user
  return *table;
}

HRESULT loadServer(const std::wstring& path, Server& out) {
  ServerTable& table = serverTable();
  std::lock_guard lock(table.mutex);
  auto it = table.servers.find(path);
  if (it == table.servers.end()) {
    // Only an absolute registered path is loaded: a relative one (or a bare
    // name, which the dynamic loader would search for) could bring code in
    // from the current folder.
    if (path.empty() || path.front() != L'/') return CO_E_DLLNOTFOUND;
    void* handle = dlopen(vlt::host::wideToUtf8(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return CO_E_DLLNOTFOUND;
    Server server;
    server.handle = handle;
    server.getClassObject =
        reinterpret_cast<LPFNGETCLASSOBJECT>(dlsym(handle, "DllGetClassObject"));
    server.canUnloadNow = reinterpret_cast<LPFNCANUNLOADNOW>(dlsym(handle, "DllCanUnloadNow"));
    if (server.getClassObject == nullptr) {
      dlclose(handle);
      return CO_E_ERRORINDLL;
    }
    it = table.servers.emplace(path, server).first;
  }
  out = it->second;
  return S_OK;
}

}  // namespace

HRESULT CoInitialize(LPVOID pvReserved) {
  return CoInitializeEx(pvReserved, COINIT_APARTMENTTHREADED);
}

HRESULT CoInitializeEx(LPVOID, DWORD) { return t_initCount++ == 0 ? S_OK : S_FALSE; }

void CoUninitialize() {
  if (t_initCount == 0) return;
  if (--t_initCount == 0) CoFreeUnusedLibraries();
}

bool CoIsInitialized() { return t_initCount > 0; }

HRESULT CoGetClassObject(REFCLSID rclsid, DWORD dwClsContext, LPVOID, REFIID riid, LPVOID* ppv) {
  if (ppv == nullptr) return E_INVALIDARG;
  *ppv = nullptr;
  if (!CoIsInitialized()) return CO_E_NOTINITIALIZED;
  if (!(dwClsContext & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
  auto path = vlt::com::detail::classesRootDefault(L"CLSID\\" + vlt::com::guidToString(rclsid) +
                                                   L"\\InprocServer32");
  if (!path || path->empty()) return REGDB_E_CLASSNOTREG;
  Server server;
  HRESULT hr = loadServer(*path, server);
  if (FAILED(hr)) return hr;
  return server.getClassObject(rclsid, riid, ppv);
}

HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, DWORD dwClsContext, REFIID riid,
                         LPVOID* ppv) {
  if (ppv == nullptr) return E_INVALIDARG;
  *ppv = nullptr;
  vlt::com::ComPtr<IClassFactory> factory;
  HRESULT hr = CoGetClassObject(rclsid, dwClsContext, nullptr, IID_IClassFactory,
                                factory.putVoid());
  if (FAILED(hr)) return hr;
  if (!factory) return E_NOINTERFACE;
  return factory->CreateInstance(pUnkOuter, riid, ppv);
}

void CoFreeUnusedLibraries() {
  ServerTable& table = serverTable();
  std::lock_guard lock(table.mutex);
  for (auto it = table.servers.begin(); it != table.servers.end();) {
    const Server& server = it->second;
    if (server.canUnloadNow != nullptr && server.canUnloadNow() == S_OK) {
      dlclose(server.handle);
      it = table.servers.erase(it);
    } else {
      ++it;
    }
  }
}

namespace vlt::com {

std::size_t loadedServerCount() {
  ServerTable& table = serverTable();
  std::lock_guard lock(table.mutex);
  return table.servers.size();
}

}  // namespace vlt::com

HRESULT CLSIDFromProgID(LPCOLESTR lpszProgID, LPCLSID lpclsid) {
  if (lpszProgID == nullptr || lpclsid == nullptr) return E_INVALIDARG;
  auto text = vlt::com::detail::classesRootDefault(std::wstring(lpszProgID) + L"\\CLSID");
  if (!text) return CO_E_CLASSSTRING;
  auto guid = vlt::com::parseGuid(*text);
  if (!guid) return CO_E_CLASSSTRING;
  *lpclsid = *guid;
  return S_OK;
}

HRESULT CLSIDFromString(LPCOLESTR lpsz, LPCLSID pclsid) {
  if (pclsid == nullptr) return E_INVALIDARG;
  if (lpsz == nullptr) {
    *pclsid = CLSID_NULL;
    return S_OK;
  }
  if (lpsz[0] == L'{') {
    auto guid = std::wstring_view(lpsz).size() == 38 ? vlt::com::parseGuid(lpsz) : std::nullopt;
    if (!guid) return CO_E_CLASSSTRING;
    *pclsid = *guid;
    return S_OK;
  }
  return CLSIDFromProgID(lpsz, pclsid);
}

namespace {

HRESULT taskMemString(const std::wstring& text, LPOLESTR* out) {
  auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(OLECHAR)));
  if (copy == nullptr) return E_OUTOFMEMORY;
  std::memcpy(copy, text.c_str(), (text.size() + 1) * sizeof(OLECHAR));
  *out = copy;
  return S_OK;
}

}  // namespace

HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* lplpszProgID) {
  if (lplpszProgID == nullptr) return E_INVALIDARG;
  *lplpszProgID = nullptr;
  auto text =
      vlt::com::detail::classesRootDefault(L"CLSID\\" + vlt::com::guidToString(clsid) + L"\\ProgID");
  if (!text) return REGDB_E_CLASSNOTREG;
  return taskMemString(*text, lplpszProgID);
}

HRESULT StringFromCLSID(REFCLSID rclsid, LPOLESTR* lplpsz) {
  if (lplpsz == nullptr) return E_INVALIDARG;
  return taskMemString(vlt::com::guidToString(rclsid), lplpsz);
}

HRESULT StringFromIID(REFIID rclsid, LPOLESTR* lplpsz) { return StringFromCLSID(rclsid, lplpsz); }

LPVOID CoTaskMemAlloc(std::size_t cb) { return std::malloc(cb == 0 ? 1 : cb); }
LPVOID CoTaskMemRealloc(LPVOID pv, std::size_t cb) { return std::realloc(pv, cb == 0 ? 1 : cb); }
void CoTaskMemFree(LPVOID pv) { std::free(pv); }
