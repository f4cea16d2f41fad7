#pragma once
// The module object of an in-process server built on the active-template
// library: the server's object map (one entry per creatable class, ended by
// an entry without class id), the classes' initialisation when the module
// starts, their class factories, and the reverse when it ends.
//
//   BEGIN_OBJECT_MAP(ObjectMap)
//   END_OBJECT_MAP()
//   CComModule _Module;
//   _Module.Init(ObjectMap, instance);   // each entry's pfnObjectMain(true)
//   _Module.Term();                      // factories released, pfnObjectMain(false)
#include "com/guid.h"
#include "com/unknown.h"
#include "core/wintypes.h"

using _ATL_CREATORFUNC = HRESULT(void* pv, REFIID riid, LPVOID* ppv);
using _ATL_DESCRIPTIONFUNC = const wchar_t*();

struct _ATL_OBJMAP_ENTRY {
  const CLSID* pclsid = nullptr;
  HRESULT (*pfnUpdateRegistry)(BOOL bRegister) = nullptr;
  // Makes the class factory: called with pfnCreateInstance as pv.
  _ATL_CREATORFUNC* pfnGetClassObject = nullptr;
  _ATL_CREATORFUNC* pfnCreateInstance = nullptr;
  IUnknown* pCF = nullptr;  // the factory, once made
  DWORD dwRegister = 0;
  _ATL_DESCRIPTIONFUNC* pfnGetObjectDescription = nullptr;
  const void* (*pfnGetCategoryMap)() = nullptr;
  // The class's initialisation (true) and termination (false).
  void (*pfnObjectMain)(bool bStarting) = nullptr;
};

#define BEGIN_OBJECT_MAP(x) static _ATL_OBJMAP_ENTRY x[] = {
#define END_OBJECT_MAP() _ATL_OBJMAP_ENTRY{} };

class CComModule {
 public:
  CComModule() = default;
  CComModule(const CComModule&) = delete;
  CComModule& operator=(const CComModule&) = delete;

  // Takes the object map and the module's instance and runs the
  // initialisation of every entry; every call does so again.
  HRESULT Init(_ATL_OBJMAP_ENTRY* objectMap, HINSTANCE instance, const GUID* libid = nullptr);
  // Releases the class factories made so far and runs the termination of
  // every entry; nothing before Init or after a Term.
  void Term();

  // The class factory of a class of the map (made on first request and kept
  // until Term), asked for `riid`; CLASS_E_CLASSNOTAVAILABLE for a class
  // the map lacks.
  HRESULT GetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv);

  // Applies (or removes) the module's registry script `id`
  // (atl/registryscript.h) with "%MODULE%" the module's path.
  HRESULT UpdateRegistryFromResource(UINT id, BOOL bRegister);

  HINSTANCE GetModuleInstance() const { return m_hInst; }
  HINSTANCE GetResourceInstance() const { return m_hInstResource; }
  _ATL_OBJMAP_ENTRY* objectMap() const { return m_pObjMap; }

 private:
  _ATL_OBJMAP_ENTRY* m_pObjMap = nullptr;
  HINSTANCE m_hInst = nullptr;
  HINSTANCE m_hInstResource = nullptr;
  GUID m_libid{};
};
