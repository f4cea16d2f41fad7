#pragma once
// The object side of the active-template library: reference counting in
// the single-threaded apartment (CComObjectRootEx), the interface map
// (BEGIN_COM_MAP), the object a class is completed into (CComObject), its
// creators and class factory for the module's object map (OBJECT_ENTRY),
// the class's identity and error information (CComCoClass,
// ISupportErrorInfoImpl), dispatch through a member table instead of a type
// library (IDispatchImpl), and connection points (IConnectionPointContainerImpl).
#include "atl/atlbase.h"
#include "com/com.h"

#include <new>
#include <span>
#include <vector>

// --- Reference counting ----------------------------------------------------

class CComSingleThreadModel {
 public:
  static ULONG Increment(LONG* p) { return static_cast<ULONG>(++*p); }
  static ULONG Decrement(LONG* p) { return static_cast<ULONG>(--*p); }
};

class CComObjectRootBase {
 public:
  // Hooks of the completed object: after construction (a failure ends the
  // creation) and before the object is deleted.
  HRESULT FinalConstruct() { return S_OK; }
  void FinalRelease() {}

 protected:
  LONG m_dwRef = 0;
};

template <class ThreadModel>
class CComObjectRootEx : public CComObjectRootBase {
 public:
  ULONG InternalAddRef() { return ThreadModel::Increment(&m_dwRef); }
  ULONG InternalRelease() { return ThreadModel::Decrement(&m_dwRef); }
};

// The interface map: the interfaces a class answers, the first one also for
// IUnknown.
//
//   BEGIN_COM_MAP(MyClass)
//     COM_INTERFACE_ENTRY(IMine)
//     COM_INTERFACE_ENTRY2(IDispatch, IMine)
//     COM_INTERFACE_ENTRY_IID(IID_IOther, IOther)
//   END_COM_MAP()
#define BEGIN_COM_MAP(x)                                        \
 public:                                                        \
  HRESULT _InternalQueryInterface(REFIID iid, void** ppv) {     \
    if (ppv == nullptr) return E_POINTER;                       \
    *ppv = nullptr;                                             \
    IUnknown* _first = nullptr;                                 \
    IUnknown* _found = nullptr;
#define COM_INTERFACE_ENTRY_IID(id, I)                   \
  {                                                      \
    I* _p = static_cast<I*>(this);                       \
    if (_first == nullptr) _first = _p;                  \
    if (_found == nullptr && iid == (id)) _found = _p;   \
  }
#define COM_INTERFACE_ENTRY(I) COM_INTERFACE_ENTRY_IID(I::kIid, I)
// Interface I reached through its derived interface D.
#define COM_INTERFACE_ENTRY2(I, D)                                 \
  {                                                                \
    I* _p = static_cast<I*>(static_cast<D*>(this));                \
    if (_first == nullptr) _first = _p;                            \
    if (_found == nullptr && iid == I::kIid) _found = _p;          \
  }
#define END_COM_MAP()                                       \
  if (_found == nullptr && iid == IID_IUnknown) _found = _first; \
  if (_found == nullptr) return E_NOINTERFACE;              \
  _found->AddRef();                                         \
  *ppv = _found;                                            \
  return S_OK;                                              \
  }                                                         \
  IUnknown* GetUnknown() {                                  \
    void* _p = nullptr;                                     \
    if (FAILED(_InternalQueryInterface(IID_IUnknown, &_p))) return nullptr; \
    static_cast<IUnknown*>(_p)->Release();                  \
    return static_cast<IUnknown*>(_p);                      \
  }

// --- The completed object ----------------------------------------------------

// A class completed with IUnknown: its count, FinalConstruct after
// creation, FinalRelease and deletion when the last reference goes.
template <class Base>
class CComObject final : public Base {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    return this->_InternalQueryInterface(iid, ppv);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return this->InternalAddRef(); }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG count = this->InternalRelease();
    if (count == 0) {
      this->m_dwRef = 1;  // calls from FinalRelease do not delete it again
      this->FinalRelease();
      delete this;
    }
    return count;
  }

  // A new object with no reference yet; the failure of FinalConstruct.
  static HRESULT CreateInstance(CComObject** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    auto* made = new (std::nothrow) CComObject();
    if (made == nullptr) return E_OUTOFMEMORY;
    made->m_dwRef = 1;
    const HRESULT hr = made->FinalConstruct();
    made->m_dwRef = 0;
    if (FAILED(hr)) {
      delete made;
      return hr;
    }
    *object = made;
    return S_OK;
  }
};

namespace vlt::atl {

// Creates a T and asks it for `riid`; what the object map calls.
template <class T>
struct Creator {
  static HRESULT CreateInstance(void*, REFIID riid, LPVOID* ppv) {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    T* object = nullptr;
    HRESULT hr = T::CreateInstance(&object);
    if (FAILED(hr)) return hr;
    object->AddRef();
    hr = object->QueryInterface(riid, ppv);
    object->Release();
    return hr;
  }
};

// The class factory of the object map: creates objects through the
// creator it was made with; no aggregation.
class ClassFactory final : public IClassFactory {
 public:
  explicit ClassFactory(_ATL_CREATORFUNC* creator) : m_creator(creator) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++m_count); }
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override;
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
  // What the object map calls with the class's creator as `pv`.
  static HRESULT Make(void* pv, REFIID riid, LPVOID* ppv);

 private:
  ~ClassFactory() = default;
  _ATL_CREATORFUNC* m_creator;
  LONG m_count = 0;
};

// Sets the thread's error information: `description` from the class
// `clsid` (its ProgID, else its id, as source) about interface `iid`;
// returns `hr`.
HRESULT setErrorInfo(REFCLSID clsid, const wchar_t* description, REFIID iid, HRESULT hr);

}  // namespace vlt::atl

// An entry of the module's object map for class `cls` under `clsid`.
#define OBJECT_ENTRY(clsid, cls)                                                                           \
  _ATL_OBJMAP_ENTRY{&(clsid), &cls::UpdateRegistry, &vlt::atl::ClassFactory::Make,                         \
                    &vlt::atl::Creator<CComObject<cls>>::CreateInstance, nullptr, 0, &cls::GetObjectDescription, \
                    nullptr, &cls::ObjectMain},

// The class's identity: its class id, and error information under it.
template <class T, const CLSID* pclsid>
class CComCoClass {
 public:
  static const CLSID& GetObjectCLSID() { return *pclsid; }
  static const wchar_t* GetObjectDescription() { return nullptr; }
  static void ObjectMain(bool) {}
  static HRESULT Error(const wchar_t* description, REFIID iid, HRESULT hr) {
    return vlt::atl::setErrorInfo(*pclsid, description, iid, hr);
  }
};

// Error information for the one interface given.
template <const IID* piid>
class ISupportErrorInfoImpl : public ISupportErrorInfo {
 public:
  HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID riid) override {
    return riid == *piid ? S_OK : S_FALSE;
  }
};

// --- Dispatch through a member table -------------------------------------

namespace vlt::atl {

// One member of a dual interface as late-bound callers reach it: its name,
// id, kinds (DISPATCH_METHOD, ...) and the call, which takes the arguments
// (last first, as they come) and fills the result.
template <class T>
struct DispatchMember {
  const wchar_t* name;
  DISPID id;
  WORD kinds;
  HRESULT (*call)(T& object, DISPPARAMS& params, VARIANT* result);
};

// Finds the member of `table` by name (case-insensitive) or by id and kind.
template <class T>
const DispatchMember<T>* findMember(std::span<const DispatchMember<T>> table, const wchar_t* name);
template <class T>
const DispatchMember<T>* findMember(std::span<const DispatchMember<T>> table, DISPID id, WORD kind) {
  for (const DispatchMember<T>& member : table) {
    if (member.id == id && (member.kinds & kind) != 0) return &member;
  }
  return nullptr;
}
bool sameName(const wchar_t* a, const wchar_t* b);
template <class T>
const DispatchMember<T>* findMember(std::span<const DispatchMember<T>> table, const wchar_t* name) {
  for (const DispatchMember<T>& member : table) {
    if (sameName(member.name, name)) return &member;
  }
  return nullptr;
}

}  // namespace vlt::atl

// IDispatch of interface `I` over the members T lists for `*piid`
// (`T::dispatchMembers(*piid)`); no type information. The library id and
// version are the interface's type library's, kept for the declaration.
template <class T, class I, const IID* piid, const GUID* plibid = nullptr, WORD major = 1, WORD minor = 0>
class IDispatchImpl : public I {
 public:
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info != nullptr) *info = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    if (names == nullptr || ids == nullptr) return E_POINTER;
    HRESULT hr = S_OK;
    for (UINT i = 0; i < count; ++i) {
      const auto* member = i == 0 ? vlt::atl::findMember<T>(T::dispatchMembers(*piid), names[0]) : nullptr;
      ids[i] = member != nullptr ? member->id : DISPID_UNKNOWN;
      if (member == nullptr) hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO*, UINT*) override {
    const auto* member = vlt::atl::findMember<T>(T::dispatchMembers(*piid), id, kind);
    if (member == nullptr) return DISP_E_MEMBERNOTFOUND;
    DISPPARAMS none;
    return member->call(*static_cast<T*>(this), params != nullptr ? *params : none, result);
  }
  static const IID& interfaceId() { return *piid; }
};

// --- Connection points -----------------------------------------------------

inline constexpr IID IID_IConnectionPointContainer = vlt::com::makeGuid("B196B284-BAB4-101A-B69C-00AA00341D07");
inline constexpr IID IID_IConnectionPoint = vlt::com::makeGuid("B196B286-BAB4-101A-B69C-00AA00341D07");
inline constexpr IID IID_IPropertyNotifySink = vlt::com::makeGuid("9BFBBC02-EFF1-101A-84ED-00AA00341D07");

struct IConnectionPointContainer;
struct IEnumConnections;
struct IEnumConnectionPoints;

struct IConnectionPoint : IUnknown {
  static constexpr const IID& kIid = IID_IConnectionPoint;
  virtual HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** container) = 0;
  virtual HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) = 0;
  virtual HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) = 0;
  virtual HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** connections) = 0;

 protected:
  ~IConnectionPoint() = default;
};

struct IConnectionPointContainer : IUnknown {
  static constexpr const IID& kIid = IID_IConnectionPointContainer;
  virtual HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** points) = 0;
  virtual HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) = 0;

 protected:
  ~IConnectionPointContainer() = default;
};

namespace vlt::atl {

// One connection point of an object: the sinks advised for its interface,
// each held with a reference; its own count is its owner's. Enumerations
// are not offered (E_NOTIMPL).
class ConnectionPoint final : public IConnectionPoint {
 public:
  ConnectionPoint(IConnectionPointContainer& owner, const IID& iid) : m_owner(owner), m_iid(iid) {}
  ConnectionPoint(const ConnectionPoint&) = delete;
  ConnectionPoint& operator=(const ConnectionPoint&) = delete;
  ~ConnectionPoint() { releaseSinks(); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return m_owner.AddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return m_owner.Release(); }
  HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override;
  HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** container) override;
  // Keeps the sink when it answers the point's interface
  // (CONNECT_E_CANNOTCONNECT otherwise); cookies count from 1.
  HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
  HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** connections) override;

  const IID& iid() const { return m_iid; }
  // The sinks advised, in the order they came (null where one went).
  const std::vector<IUnknown*>& sinks() const { return m_sinks; }
  void releaseSinks();

 private:
  IConnectionPointContainer& m_owner;
  IID m_iid;
  std::vector<IUnknown*> m_sinks;
};

}  // namespace vlt::atl

#define CONNECT_E_NOCONNECTION static_cast<HRESULT>(0x80040200L)
#define CONNECT_E_CANNOTCONNECT static_cast<HRESULT>(0x80040202L)

// The container of the connection points T lists (`T::connectionPoints()`,
// a span of ConnectionPoint pointers).
template <class T>
class IConnectionPointContainerImpl : public IConnectionPointContainer {
 public:
  HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** points) override {
    if (points != nullptr) *points = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) override {
    if (point == nullptr) return E_POINTER;
    *point = nullptr;
    for (vlt::atl::ConnectionPoint* candidate : static_cast<T*>(this)->connectionPoints()) {
      if (candidate->iid() == iid) {
        candidate->AddRef();
        *point = candidate;
        return S_OK;
      }
    }
    return CONNECT_E_NOCONNECTION;
  }
};
