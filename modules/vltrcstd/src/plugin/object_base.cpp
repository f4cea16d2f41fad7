/*
 * Gives a concrete standard its COM side: reference counting, interface lookup, name lookup,
 * property answers and error reports. QueryInterface, AddRef and Release on the object pass to the
 * controlling unknown, which is the outer object when aggregated and the embedded inner one
 * otherwise; the inner one alone changes the count and deletes the object. The level in the
 * identity decides which interfaces and method names are visible. Optional methods end in the same
 * "Not implemented" error until a derived class overrides them.
 */
#include "vltrcstd/plugin.h"

#include "core/dialogs.h"

#include <cwctype>

namespace vlt::rcstd {

// The back pointer lets the inner unknown reach the count and the interfaces. The object is
// counted here and uncounted in the destructor, and the module may unload only when that count is
// zero.
ReinfStandardBase::ReinfStandardBase(const PluginIdentity& identity, IUnknown* outer)
    : identity_(identity), controlling_(outer != nullptr ? outer : &inner_) {
  inner_.self = this;
  module::objectCreated();
}

ReinfStandardBase::~ReinfStandardBase() { module::objectDestroyed(); }

// Levels are cumulative: with level 2 the first two interfaces are offered and the third is
// refused.
bool ReinfStandardBase::offers(REFIID riid) const {
  return riid == IID_IVLT_ReinfStandard || (riid == IID_IVLT_ReinfStandard2 && identity_.level >= 2) ||
         (riid == IID_IVLT_ReinfStandard3 && identity_.level >= 3);
}

// The non-delegating lookup. It must not ask the controlling unknown, or an outer object that
// forwards an unknown interface here would be asked again without end.
HRESULT ReinfStandardBase::Inner::QueryInterface(REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  // IUnknown has to yield the inner object itself: it is the one pointer through which an outer
  // object can hold and release this one.
  if (riid == IID_IUnknown)
    *ppv = static_cast<IUnknown*>(this);
  else if (riid == IID_IDispatch || self->offers(riid))
    *ppv = static_cast<IVLT_ReinfStandard3*>(self);
  else if (riid == IID_ISupportErrorInfo)
    *ppv = static_cast<ISupportErrorInfo*>(self);
  else
    return E_NOINTERFACE;
  // The reference is taken through the pointer handed out, so an interface pointer counts on the
  // outer object when aggregated, and IUnknown counts on the inner one.
  static_cast<IUnknown*>(*ppv)->AddRef();
  return S_OK;
}

ULONG ReinfStandardBase::Inner::AddRef() { return ++self->refs_; }

// The new count is kept in a local because refs_ no longer exists once self is deleted.
ULONG ReinfStandardBase::Inner::Release() {
  const ULONG left = --self->refs_;
  if (left == 0) delete self;
  return left;
}

// When not aggregated, controlling_ is the inner unknown, so this ends in Inner::QueryInterface.
HRESULT ReinfStandardBase::QueryInterface(REFIID riid, void** ppv) {
  return controlling_->QueryInterface(riid, ppv);
}
ULONG ReinfStandardBase::AddRef() { return controlling_->AddRef(); }
ULONG ReinfStandardBase::Release() { return controlling_->Release(); }

// Zero means that no type information is available, which agrees with GetTypeInfo answering
// E_NOTIMPL.
HRESULT ReinfStandardBase::GetTypeInfoCount(UINT* pctinfo) {
  if (pctinfo == nullptr) return E_POINTER;
  *pctinfo = 0;
  return S_OK;
}

HRESULT ReinfStandardBase::GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) {
  if (ppTInfo != nullptr) *ppTInfo = nullptr;
  return E_NOTIMPL;
}

// Names resolve only up to the level of this plug-in, so a method of a higher interface stays
// unknown.
HRESULT ReinfStandardBase::GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID,
                                         DISPID* rgDispId) {
  if (riid != IID_NULL) return DISP_E_UNKNOWNNAME;
  if (rgszNames == nullptr || rgDispId == nullptr) return E_POINTER;
  // Both strings must end together: for "abc" and "ab" the loop stops at the end of the second,
  // and 'c' against the terminator gives false.
  auto sameName = [](const wchar_t* a, const wchar_t* b) {
    for (; *a != L'\0' && *b != L'\0'; ++a, ++b)
      if (std::towlower(*a) != std::towlower(*b)) return false;
    return *a == *b;
  };
  HRESULT hr = S_OK;
  // Each slot is written even after a miss. A request for a method and two parameters may get the
  // method's id in slot 0, but the result is still DISP_E_UNKNOWNNAME.
  for (UINT i = 0; i < cNames; ++i) {
    rgDispId[i] = DISPID_UNKNOWN;
    // Only the method name (the first entry) is looked up; parameter names
    // are not described.
    if (i == 0 && rgszNames[0] != nullptr)
      for (const MethodInfo& m : kReinfStandardMethods)
        if (m.level <= identity_.level && sameName(m.name, rgszNames[0])) rgDispId[0] = m.dispid;
    if (rgDispId[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

// An id from GetIDsOfNames cannot be called this way; callers have to use the interface methods
// directly.
HRESULT ReinfStandardBase::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                  UINT*) {
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT ReinfStandardBase::InterfaceSupportsErrorInfo(REFIID riid) {
  return offers(riid) ? S_OK : S_FALSE;
}

HRESULT ReinfStandardBase::get_name(BSTR* pVal) {
  if (pVal == nullptr) return E_POINTER;
  *pVal = SysAllocString(identity_.name);
  return *pVal == nullptr ? E_OUTOFMEMORY : S_OK;
}

HRESULT ReinfStandardBase::get_VLTStliTabId(LONG* pVal) {
  if (pVal == nullptr) return E_POINTER;
  *pVal = 1;
  return S_OK;
}

// A null pVal is caught in answerStringList and answered with E_FAIL, not E_POINTER as in the
// getters above.
HRESULT ReinfStandardBase::get_AvailableSteelGrades(VARIANT* pVal) {
  return answerStringList(identity_.steelGrades, pVal);
}

HRESULT ReinfStandardBase::get_AvailableConcreteGrades(VARIANT* pVal) {
  return answerStringList(identity_.concreteGrades, pVal);
}

// This and the following defaults leave their arguments untouched, so a caller's output variables
// keep their old values.
HRESULT ReinfStandardBase::OverlapLengthDlg(VARIANT_BOOL*, double*, BSTR*, BSTR*, double*,
                                            double*, double*, double*, double*) {
  return failNotImplemented();
}
HRESULT ReinfStandardBase::AnchorageLengthDlg(VARIANT_BOOL*, double*, BSTR*, BSTR*, double*,
                                              double*, double*) {
  return failNotImplemented();
}
HRESULT ReinfStandardBase::OverlapLength2(VARIANT_BOOL, double, BSTR, BSTR, double, double, double,
                                          double, double, double, double*) {
  return failNotImplemented();
}
HRESULT ReinfStandardBase::AnchorageLength2(VARIANT_BOOL, double, BSTR, BSTR, double, double,
                                            double, double, double*) {
  return failNotImplemented();
}
HRESULT ReinfStandardBase::OverlapLengthDlg2(VARIANT_BOOL*, double*, BSTR*, BSTR*, double*,
                                             double*, double*, double*, double*, double*,
                                             double*) {
  return failNotImplemented();
}
HRESULT ReinfStandardBase::AnchorageLengthDlg2(VARIANT_BOOL*, double*, BSTR*, BSTR*, double*,
                                               double*, double*, double*, double*) {
  return failNotImplemented();
}
HRESULT ReinfStandardBase::OverlapLengthPersistentDlg(double, LONG*, double*) {
  return failNotImplemented();
}
HRESULT ReinfStandardBase::AnchorageLengthPersistentDlg(double, LONG*, double*) {
  return failNotImplemented();
}
HRESULT ReinfStandardBase::LengthPersistentDlg(double, LONG*, double*) {
  return failNotImplemented();
}
HRESULT ReinfStandardBase::GetPersistentData(LONG, VARIANT*) { return failNotImplemented(); }
HRESULT ReinfStandardBase::PutPersistentData(LONG*, VARIANT) { return failNotImplemented(); }
HRESULT ReinfStandardBase::AllocPersistentData(LONG*) { return failNotImplemented(); }

// The result is E_FAIL even when no error object can be made; the description is an extra for
// callers that ask for it.
HRESULT ReinfStandardBase::fail(std::wstring_view description, const IID& iid) const {
  vlt::com::ComPtr<ICreateErrorInfo> create;
  if (SUCCEEDED(CreateErrorInfo(create.put()))) {
    // SetDescription takes a non-const, terminated string, and a view promises neither.
    std::wstring desc(description);
    create->SetDescription(desc.data());
    LPOLESTR progId = nullptr;
    // The ProgID is found only while the class is registered; otherwise the error goes out without
    // a source. The returned string belongs to the caller and is freed here.
    if (SUCCEEDED(ProgIDFromCLSID(identity_.clsid, &progId))) {
      create->SetSource(progId);
      CoTaskMemFree(progId);
    }
    create->SetGUID(iid);
    create->SetHelpContext(0);
    auto info = vlt::com::ComPtr<IErrorInfo>::queryFrom(create.get());
    SetErrorInfo(0, info.get());
  }
  return E_FAIL;
}

HRESULT ReinfStandardBase::failWithString(UINT stringId, const IID& iid) const {
  return fail(loadPluginString(identity_, stringId), iid);
}

HRESULT ReinfStandardBase::failNotImplemented(const IID& iid) const {
  return fail(L"Not implemented", iid);
}

void ReinfStandardBase::showTestMessageBox() const {
  vlt::host::recordDialog(vlt::host::DialogKind::MessageBox, identity_.displayName, L"Test",
                          MB_OK);
}

// Two grades become a BSTR array with the indexes 0 and 1; an empty list becomes an array without
// elements and still succeeds.
HRESULT ReinfStandardBase::answerStringList(std::span<const wchar_t* const> items, VARIANT* out) {
  if (out == nullptr) return E_FAIL;
  SAFEARRAY* psa = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(items.size()));
  if (psa == nullptr) return E_FAIL;
  LONG index = 0;
  for (const wchar_t* item : items) {
    BSTR s = SysAllocString(item);
    // SafeArrayPutElement stores its own copy of the string, so the temporary is freed whether or
    // not the call succeeded.
    const HRESULT hr = SafeArrayPutElement(psa, &index, s);
    SysFreeString(s);
    if (FAILED(hr)) {
      SafeArrayDestroy(psa);
      return E_FAIL;
    }
    ++index;
  }
  vlt::com::Variant list;
  list->vt = VT_ARRAY | VT_BSTR;
  list->parray = psa;
  // VariantCopy clears the target before it copies the array, so out must already be an
  // initialised VARIANT.
  return SUCCEEDED(VariantCopy(out, list.get())) ? S_OK : E_FAIL;
}

// The old string is freed before the new one is made, so value must not point into it, and *slot
// must be null or a valid BSTR.
void ReinfStandardBase::replaceString(BSTR* slot, std::wstring_view value) {
  if (slot == nullptr) return;
  SysFreeString(*slot);
  *slot = SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
}

}  // namespace vlt::rcstd
