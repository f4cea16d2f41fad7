#pragma once
// Building blocks of a reinforcement-standard plug-in: its identity (class
// id, ProgIDs, display name, grade lists), the object base that carries
// IUnknown (with aggregation), IDispatch, ISupportErrorInfo, the properties
// and the "Not implemented" defaults, the error convention, and the four
// server entry points (VLT_RCSTD_SERVER). A plug-in is then its tables and
// its length rules; see docs/reinforcement-standard-plugins.md.
#include "com/com.h"
#include "vltrcstd/ireinfstandard.h"

#include <atomic>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#define VLT_RCSTD_EXPORT __attribute__((visibility("default")))

namespace vlt::rcstd {

// String resources every plug-in carries (German): the texts of the two
// grade errors.
inline constexpr UINT IDS_UNKNOWN_CONCRETE = 101;  // "Unbekannter Betontyp"
inline constexpr UINT IDS_UNKNOWN_STEEL = 102;     // "Unbekannte Stahlsorte"

struct StringResource {
  UINT id;
  const wchar_t* text;
};

// Everything that names and registers a plug-in class.
struct PluginIdentity {
  const wchar_t* coclass;      // "DIN1045": ProgIDs, class description, type library
  const wchar_t* displayName;  // "DIN 1045": registered, the name callers select
  const wchar_t* name;         // what the `name` property answers
  std::optional<DWORD> version;  // the registered "Version"; nullopt writes none
  int progIdVersion;           // n of the versioned ProgID
  CLSID clsid;
  GUID libid;
  int level;  // highest interface offered: 1, 2 or 3
  std::span<const wchar_t* const> steelGrades;
  std::span<const wchar_t* const> concreteGrades;
  // Overrides of the class description (coclass + " Class") under the
  // ProgID keys and under the class key; null for the usual text.
  const wchar_t* progIdDescription = nullptr;
  const wchar_t* classKeyDescription = nullptr;
  // Further string resources of the module (101 and 102 are built in).
  std::span<const StringResource> strings = {};
};

// "ReinfStandard_<coclass>.<coclass>" and the same with ".<n>".
std::wstring versionIndependentProgId(const PluginIdentity& id);
std::wstring versionedProgId(const PluginIdentity& id);
// "<coclass> Class".
std::wstring classDescription(const PluginIdentity& id);

// Writes the registration of the class, the type library and its
// interfaces under HKEY_CLASSES_ROOT; `modulePath` is the server file.
// SELFREG_E_CLASS when a key cannot be written.
HRESULT registerPlugin(const PluginIdentity& id, const std::wstring& modulePath);
// Removes the ProgID keys, the class key with everything below it and the
// type library. SELFREG_E_CLASS when a key exists but cannot be removed.
HRESULT unregisterPlugin(const PluginIdentity& id);

// The module's string `id`: the plug-in's own strings, then the built-in
// ones; "Unknown Error" for an id it does not have.
std::wstring loadPluginString(const PluginIdentity& id, UINT stringId);

// Objects and locks alive in this module (one count per plug-in file).
namespace module {
void objectCreated();
void objectDestroyed();
void lock();
void unlock();
bool canUnload();
}  // namespace module

// The base of every plug-in class. A class derives from it, passes its
// identity, and overrides the length methods it carries out: OverlapLength
// and AnchorageLength always; OverlapLength2 and AnchorageLength2 from level
// 2 on; the dialog and persistent methods where it offers them. Everything
// else answers from the identity or fails "Not implemented".
class ReinfStandardBase : public IVLT_ReinfStandard3, public ISupportErrorInfo {
 public:
  ReinfStandardBase(const PluginIdentity& identity, IUnknown* outer);
  ReinfStandardBase(const ReinfStandardBase&) = delete;
  ReinfStandardBase& operator=(const ReinfStandardBase&) = delete;

  // The object's own (non-delegating) IUnknown: what the class factory hands
  // out, also to an aggregating outer object.
  IUnknown* innerUnknown() { return &inner_; }
  const PluginIdentity& identity() const { return identity_; }

  // IUnknown: delegates to the outer object when aggregated.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // IDispatch: names map to the dispatch ids of the type library; the
  // methods are called through the interface table, not through Invoke.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID,
                                          DISPID* rgDispId) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override;

  // ISupportErrorInfo: S_OK for the interfaces the class offers.
  HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID riid) override;

  // Properties answered from the identity.
  HRESULT STDMETHODCALLTYPE get_name(BSTR* pVal) override;
  HRESULT STDMETHODCALLTYPE get_VLTStliTabId(LONG* pVal) override;
  HRESULT STDMETHODCALLTYPE get_AvailableSteelGrades(VARIANT* pVal) override;
  HRESULT STDMETHODCALLTYPE get_AvailableConcreteGrades(VARIANT* pVal) override;

  // "Not implemented" defaults.
  HRESULT STDMETHODCALLTYPE OverlapLengthDlg(VARIANT_BOOL*, double*, BSTR*, BSTR*, double*,
                                             double*, double*, double*, double*) override;
  HRESULT STDMETHODCALLTYPE AnchorageLengthDlg(VARIANT_BOOL*, double*, BSTR*, BSTR*, double*,
                                               double*, double*) override;
  HRESULT STDMETHODCALLTYPE OverlapLength2(VARIANT_BOOL, double, BSTR, BSTR, double, double,
                                           double, double, double, double, double*) override;
  HRESULT STDMETHODCALLTYPE AnchorageLength2(VARIANT_BOOL, double, BSTR, BSTR, double, double,
                                             double, double, double*) override;
  HRESULT STDMETHODCALLTYPE OverlapLengthDlg2(VARIANT_BOOL*, double*, BSTR*, BSTR*, double*,
                                              double*, double*, double*, double*, double*,
                                              double*) override;
  HRESULT STDMETHODCALLTYPE AnchorageLengthDlg2(VARIANT_BOOL*, double*, BSTR*, BSTR*, double*,
                                                double*, double*, double*, double*) override;
  HRESULT STDMETHODCALLTYPE OverlapLengthPersistentDlg(double, LONG*, double*) override;
  HRESULT STDMETHODCALLTYPE AnchorageLengthPersistentDlg(double, LONG*, double*) override;
  HRESULT STDMETHODCALLTYPE LengthPersistentDlg(double, LONG*, double*) override;
  HRESULT STDMETHODCALLTYPE GetPersistentData(LONG, VARIANT*) override;
  HRESULT STDMETHODCALLTYPE PutPersistentData(LONG*, VARIANT) override;
  HRESULT STDMETHODCALLTYPE AllocPersistentData(LONG*) override;

 protected:
  virtual ~ReinfStandardBase();

  // The error convention: sets the thread's error object (description, the
  // versioned ProgID registered for the class id as source, `iid`, no help)
  // and returns E_FAIL.
  HRESULT fail(std::wstring_view description, const IID& iid = IID_IVLT_ReinfStandard) const;
  // fail() with the module string `stringId` (101, 102, ...).
  HRESULT failWithString(UINT stringId, const IID& iid = IID_IVLT_ReinfStandard) const;
  HRESULT failNotImplemented(const IID& iid = IID_IVLT_ReinfStandard) const;
  // The modal message box "Test" with an OK button (recorded, never blocks).
  void showTestMessageBox() const;

  // A VARIANT holding a new VT_ARRAY | VT_BSTR of `items`, copied into
  // `out` (which the copy clears first). E_FAIL without error object when
  // the copy fails.
  static HRESULT answerStringList(std::span<const wchar_t* const> items, VARIANT* out);
  // The text of an argument string (null counts as empty).
  static std::wstring_view text(BSTR value) {
    return {value ? value : L"", SysStringLen(value)};
  }
  static bool isTrue(VARIANT_BOOL value) { return value != 0; }
  // Frees the string in `*slot` and stores a new copy of `value`; a null
  // slot is skipped.
  static void replaceString(BSTR* slot, std::wstring_view value);

 private:
  // The non-delegating IUnknown.
  struct Inner final : IUnknown {
    ReinfStandardBase* self = nullptr;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
  };

  bool offers(REFIID riid) const;

  const PluginIdentity& identity_;
  Inner inner_;
  IUnknown* controlling_;
  std::atomic<ULONG> refs_{0};
};

// The class factory of plug-in class T (constructed as T(IUnknown* outer),
// T::identity() gives its PluginIdentity). One static factory per module;
// its references count as module locks.
template <class T>
class ClassFactory final : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    if (riid != IID_IUnknown && riid != IID_IClassFactory) return E_NOINTERFACE;
    *ppv = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override {
    module::lock();
    return 2;
  }
  ULONG STDMETHODCALLTYPE Release() override {
    module::unlock();
    return 1;
  }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    if (outer != nullptr && riid != IID_IUnknown) return CLASS_E_NOAGGREGATION;
    T* object = new (std::nothrow) T(outer);
    if (object == nullptr) return E_OUTOFMEMORY;
    IUnknown* inner = object->innerUnknown();
    inner->AddRef();
    const HRESULT hr = inner->QueryInterface(riid, ppv);
    inner->Release();  // the object goes away when the query failed
    return hr;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL fLock) override {
    if (fLock)
      module::lock();
    else
      module::unlock();
    return S_OK;
  }
};

// The server entry points of a module serving class T.
template <class T>
struct Server {
  static HRESULT getClassObject(REFCLSID rclsid, REFIID riid, void** ppv) {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    if (rclsid != T::identity().clsid) return CLASS_E_CLASSNOTAVAILABLE;
    static ClassFactory<T> factory;
    return factory.QueryInterface(riid, ppv);
  }
  static HRESULT canUnloadNow() { return module::canUnload() ? S_OK : S_FALSE; }
  static HRESULT registerServer() {
    const std::wstring path = thisModulePath();
    if (path.empty()) return SELFREG_E_CLASS;
    return registerPlugin(T::identity(), path);
  }
  static HRESULT unregisterServer() { return unregisterPlugin(T::identity()); }

 private:
  static std::wstring thisModulePath();
};

// The absolute path of the loaded file that holds `address`.
std::wstring modulePathOf(const void* address);

template <class T>
std::wstring Server<T>::thisModulePath() {
  return modulePathOf(reinterpret_cast<const void*>(&Server<T>::getClassObject));
}

}  // namespace vlt::rcstd

// Defines the four exported entry points of the module for class `Class`.
#define VLT_RCSTD_SERVER(Class)                                                        \
  extern "C" VLT_RCSTD_EXPORT HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid,  \
                                                        LPVOID* ppv) {                 \
    return vlt::rcstd::Server<Class>::getClassObject(rclsid, riid, ppv);               \
  }                                                                                    \
  extern "C" VLT_RCSTD_EXPORT HRESULT DllCanUnloadNow() {                              \
    return vlt::rcstd::Server<Class>::canUnloadNow();                                  \
  }                                                                                    \
  extern "C" VLT_RCSTD_EXPORT HRESULT DllRegisterServer() {                            \
    return vlt::rcstd::Server<Class>::registerServer();                                \
  }                                                                                    \
  extern "C" VLT_RCSTD_EXPORT HRESULT DllUnregisterServer() {                          \
    return vlt::rcstd::Server<Class>::unregisterServer();                              \
  }
