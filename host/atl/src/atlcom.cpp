// The class factory of the object map, error information, member names and
// connection points.
#include "atl/atlcom.h"

#include <cwctype>

namespace vlt::atl {

// Creates objects on request and keeps the sinks that listen to them. Make wraps a creator
// function in a factory, and CreateInstance later calls that function. A connection point stores
// sinks in numbered slots: Advise fills one, Unadvise clears one, and releaseSinks empties them
// together. The error and name helpers share no members with either.
HRESULT ClassFactory::QueryInterface(REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  if (riid != IID_IUnknown && riid != IID_IClassFactory) return E_NOINTERFACE;
  AddRef();
  *ppv = static_cast<IClassFactory*>(this);
  return S_OK;
}

ULONG ClassFactory::Release() {
  // The count is copied to a local because `delete this` ends the life of m_count before the
  // return.
  const LONG count = --m_count;
  if (count == 0) delete this;
  return static_cast<ULONG>(count);
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  // A non-null outer is refused before the creator runs, so the creator can be given a plain null
  // for it.
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  return m_creator != nullptr ? m_creator(nullptr, riid, ppv) : E_UNEXPECTED;
}

HRESULT ClassFactory::Make(void* pv, REFIID riid, LPVOID* ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  auto* factory = new (std::nothrow) ClassFactory(reinterpret_cast<_ATL_CREATORFUNC*>(pv));
  if (factory == nullptr) return E_OUTOFMEMORY;
  // This reference keeps the factory alive across QueryInterface. When riid is not supported, the
  // Release below drops it and the factory goes too; otherwise the caller's reference remains.
  factory->AddRef();
  const HRESULT hr = factory->QueryInterface(riid, ppv);
  factory->Release();
  return hr;
}

// Returns `hr` whatever happens here, so a method can end with this call and still report its own
// failure code.
HRESULT setErrorInfo(REFCLSID clsid, const wchar_t* description, REFIID iid, HRESULT hr) {
  ICreateErrorInfo* create = nullptr;
  if (FAILED(CreateErrorInfo(&create))) return hr;
  LPOLESTR progId = nullptr;
  std::wstring source;
  if (SUCCEEDED(ProgIDFromCLSID(clsid, &progId)) && progId != nullptr) {
    source = progId;
    CoTaskMemFree(progId);
  } else {
    // A GUID in text form has 38 characters plus the terminator, so 40 is enough.
    wchar_t text[40];
    StringFromGUID2(clsid, text, 40);
    source = text;
  }
  create->SetGUID(iid);
  create->SetSource(source.data());
  // A std::wstring cannot be built from null, hence the test.
  std::wstring text = description != nullptr ? description : L"";
  create->SetDescription(text.data());
  IErrorInfo* info = nullptr;
  if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
    SetErrorInfo(0, info);
    info->Release();
  }
  create->Release();
  return hr;
}

bool sameName(const wchar_t* a, const wchar_t* b) {
  if (a == nullptr || b == nullptr) return false;
  for (; *a != L'\0' && *b != L'\0'; ++a, ++b) {
    if (std::towlower(static_cast<wint_t>(*a)) != std::towlower(static_cast<wint_t>(*b))) return false;
  }
  // True only when both texts ended together: "Val" against "Value" stops with the terminator
  // against 'u' and gives false.
  return *a == *b;
}

HRESULT ConnectionPoint::QueryInterface(REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  if (riid != IID_IUnknown && riid != IID_IConnectionPoint) return E_NOINTERFACE;
  AddRef();
  *ppv = static_cast<IConnectionPoint*>(this);
  return S_OK;
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid) {
  if (iid == nullptr) return E_POINTER;
  *iid = m_iid;
  return S_OK;
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
  if (container == nullptr) return E_POINTER;
  m_owner.AddRef();
  *container = &m_owner;
  return S_OK;
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
  if (sink == nullptr || cookie == nullptr) return E_POINTER;
  *cookie = 0;
  IUnknown* held = nullptr;
  if (FAILED(sink->QueryInterface(m_iid, reinterpret_cast<void**>(&held))) || held == nullptr)
    return CONNECT_E_CANNOTCONNECT;
  // The reference QueryInterface gave is the one the list keeps, so there is no further AddRef.
  // The cookie is the slot index plus one: the first sink gets 1, and 0 is never a valid cookie.
  m_sinks.push_back(held);
  *cookie = static_cast<DWORD>(m_sinks.size());
  return S_OK;
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie) {
  if (cookie == 0 || cookie > m_sinks.size() || m_sinks[cookie - 1] == nullptr) return CONNECT_E_NOCONNECTION;
  IUnknown* sink = m_sinks[cookie - 1];
  // The slot is emptied, not erased, so later cookies keep their meaning: after Unadvise(1),
  // cookie 2 still finds m_sinks[1]. It is cleared before Release, which may run foreign code.
  m_sinks[cookie - 1] = nullptr;
  sink->Release();
  return S_OK;
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** connections) {
  if (connections != nullptr) *connections = nullptr;
  return E_NOTIMPL;
}

void ConnectionPoint::releaseSinks() {
  std::vector<IUnknown*> sinks;
  // The list is emptied first, so a sink that calls back during its Release finds no connections.
  // Slots cleared by Unadvise are still in it as nulls.
  sinks.swap(m_sinks);
  for (IUnknown* sink : sinks) {
    if (sink != nullptr) sink->Release();
  }
}

}  // namespace vlt::atl
