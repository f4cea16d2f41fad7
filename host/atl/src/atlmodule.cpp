// The server module object: object map, class initialisation, factories.
#include "atl/atlbase.h"

namespace {

// Walks the object map, an array ended by an entry with a null pclsid, to start classes, find
// their factories and shut them down. Init must come first, since it stores the map;
// GetClassObject then fills each entry's pCF on demand, and Term releases those factories.
template <class Visit>
void forEachEntry(_ATL_OBJMAP_ENTRY* map, Visit&& visit) {
  if (map == nullptr) return;
  for (_ATL_OBJMAP_ENTRY* entry = map; entry->pclsid != nullptr; ++entry) visit(*entry);
}

}  // namespace

HRESULT CComModule::Init(_ATL_OBJMAP_ENTRY* objectMap, HINSTANCE instance, const GUID* libid) {
  m_pObjMap = objectMap;
  m_hInst = instance;
  m_hInstResource = instance;
  if (libid != nullptr) m_libid = *libid;
  forEachEntry(m_pObjMap, [](_ATL_OBJMAP_ENTRY& entry) {
    if (entry.pfnObjectMain != nullptr) entry.pfnObjectMain(true);
  });
  return S_OK;
}

void CComModule::Term() {
  forEachEntry(m_pObjMap, [](_ATL_OBJMAP_ENTRY& entry) {
    if (entry.pCF != nullptr) {
      // The entry is cleared before the Release, so it never points to a factory that is gone.
      IUnknown* factory = entry.pCF;
      entry.pCF = nullptr;
      factory->Release();
    }
    if (entry.pfnObjectMain != nullptr) entry.pfnObjectMain(false);
  });
  // Without a map, a later GetClassObject finds no entry and a second Term does nothing.
  m_pObjMap = nullptr;
}

HRESULT CComModule::GetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  HRESULT result = CLASS_E_CLASSNOTAVAILABLE;
  bool found = false;
  forEachEntry(m_pObjMap, [&](_ATL_OBJMAP_ENTRY& entry) {
    // The visitor cannot end the walk, so `found` makes it pass over the entries after the first
    // match.
    if (found || *entry.pclsid != rclsid) return;
    found = true;
    if (entry.pCF == nullptr) {
      if (entry.pfnGetClassObject == nullptr) return;
      // The factory is made once, as IUnknown, and its reference stays in the entry; callers get
      // their own through QueryInterface below.
      result = entry.pfnGetClassObject(reinterpret_cast<void*>(entry.pfnCreateInstance), IID_IUnknown,
                                       reinterpret_cast<LPVOID*>(&entry.pCF));
      if (FAILED(result)) return;
    }
    result = entry.pCF != nullptr ? entry.pCF->QueryInterface(riid, ppv) : CLASS_E_CLASSNOTAVAILABLE;
  });
  return result;
}
