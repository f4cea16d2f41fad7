#pragma once
// The component runtime: per-thread initialisation, creation of objects of
// in-process servers by class id, ProgIDs, and the server entry points.
//
// A class is registered under HKEY_CLASSES_ROOT\CLSID\{clsid}: its
// InprocServer32 subkey's default value is the absolute path of the shared
// object that serves it (any other path is not loaded, CO_E_DLLNOTFOUND, so
// that nothing comes from the current folder). CoCreateInstance loads that object (once per process), asks its
// exported DllGetClassObject for the class factory and creates the object.
// CoFreeUnusedLibraries unloads every server whose DllCanUnloadNow answers
// S_OK; so does the last CoUninitialize of a thread.
#include "com/guid.h"
#include "com/unknown.h"

#include <cstddef>

enum CLSCTX : DWORD {
  CLSCTX_INPROC_SERVER = 0x1,
  CLSCTX_INPROC_HANDLER = 0x2,
  CLSCTX_LOCAL_SERVER = 0x4,
  CLSCTX_REMOTE_SERVER = 0x10,
  CLSCTX_INPROC = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER,
  CLSCTX_SERVER = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER,
  CLSCTX_ALL = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER |
               CLSCTX_REMOTE_SERVER,
};

enum COINIT : DWORD {
  COINIT_MULTITHREADED = 0x0,
  COINIT_APARTMENTTHREADED = 0x2,
  COINIT_DISABLE_OLE1DDE = 0x4,
};

// S_OK for the first call on a thread, S_FALSE for further ones; each call
// that succeeded is paired with one CoUninitialize.
HRESULT CoInitialize(LPVOID pvReserved);
HRESULT CoInitializeEx(LPVOID pvReserved, DWORD dwCoInit);
void CoUninitialize();
// Whether the calling thread has initialised the runtime (host extension).
bool CoIsInitialized();

// CO_E_NOTINITIALIZED on a thread that did not initialise the runtime;
// REGDB_E_CLASSNOTREG when the class or its InprocServer32 is not registered;
// CO_E_DLLNOTFOUND when the server does not load; CO_E_ERRORINDLL when it
// lacks DllGetClassObject; else what the server answers
// (CLASS_E_CLASSNOTAVAILABLE, E_NOINTERFACE, ...). Only in-process servers.
HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, DWORD dwClsContext, REFIID riid,
                         LPVOID* ppv);
HRESULT CoGetClassObject(REFCLSID rclsid, DWORD dwClsContext, LPVOID pvReserved, REFIID riid,
                         LPVOID* ppv);
void CoFreeUnusedLibraries();

// HKEY_CLASSES_ROOT\<progid>\CLSID; REGDB_E_CLASSNOTREG or CO_E_CLASSSTRING.
HRESULT CLSIDFromProgID(LPCOLESTR lpszProgID, LPCLSID lpclsid);
// "{...}" or a registered ProgID.
HRESULT CLSIDFromString(LPCOLESTR lpsz, LPCLSID pclsid);
// HKEY_CLASSES_ROOT\CLSID\{clsid}\ProgID, allocated with CoTaskMemAlloc.
HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* lplpszProgID);
// A copy of "{...}" allocated with CoTaskMemAlloc.
HRESULT StringFromCLSID(REFCLSID rclsid, LPOLESTR* lplpsz);
HRESULT StringFromIID(REFIID rclsid, LPOLESTR* lplpsz);

LPVOID CoTaskMemAlloc(std::size_t cb);
LPVOID CoTaskMemRealloc(LPVOID pv, std::size_t cb);
void CoTaskMemFree(LPVOID pv);

// The entry points an in-process server exports (extern "C", by these names).
using LPFNGETCLASSOBJECT = HRESULT (*)(REFCLSID, REFIID, LPVOID*);
using LPFNCANUNLOADNOW = HRESULT (*)();
using LPFNREGISTERSERVER = HRESULT (*)();
using LPFNUNREGISTERSERVER = HRESULT (*)();

namespace vlt::com {

// The servers loaded so far by CoCreateInstance and still loaded (paths as
// registered); for diagnostics and tests.
std::size_t loadedServerCount();

}  // namespace vlt::com
