// Objects on the library: the interface map with IUnknown as the first
// entry, creation through the object map's factory, FinalConstruct and
// FinalRelease, late-bound calls through each interface's member table,
// error information, connection points, and registry scripts.
#include "atl/atlcom.h"
#include "atl/registryscript.h"
#include "win/winreg.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

// Drives one small COM class through the library from the outside. The fixture starts a module on
// an object map, create() gets a Thing through its factory, and the tests then query, call and
// release it while two globals steer and count its construction and end. A counting Sink stands in
// for a listener. The registry test needs no module: it applies a script directly and reads the
// keys back.
constexpr IID IID_IFirst = vlt::com::makeGuid("{A1A1A1A1-0000-0000-0000-000000000001}");
constexpr IID IID_ISecond = vlt::com::makeGuid("{A1A1A1A1-0000-0000-0000-000000000002}");
constexpr CLSID kClass = vlt::com::makeGuid("{A1A1A1A1-0000-0000-0000-0000000000C1}");
constexpr IID IID_ISink = vlt::com::makeGuid("{A1A1A1A1-0000-0000-0000-0000000000E1}");

struct IFirst : IDispatch {
  static constexpr const IID& kIid = IID_IFirst;
  virtual HRESULT STDMETHODCALLTYPE get_Value(LONG* value) = 0;
};
struct ISecond : IDispatch {
  static constexpr const IID& kIid = IID_ISecond;
  virtual HRESULT STDMETHODCALLTYPE Twice(LONG in, LONG* out) = 0;
};

// Counts FinalRelease calls, so a test can tell when an object really ended after the object
// itself is gone.
int g_finalReleases = 0;
// Makes the next FinalConstruct fail with E_OUTOFMEMORY; SetUp turns it off again.
bool g_failConstruct = false;

// Has two dispatch interfaces, so IDispatch is a base twice over and a plain cast to it would be
// ambiguous.
class Thing : public CComObjectRootEx<CComSingleThreadModel>,
              public CComCoClass<Thing, &kClass>,
              public ISupportErrorInfoImpl<&IID_IFirst>,
              public IDispatchImpl<Thing, IFirst, &IID_IFirst>,
              public IConnectionPointContainerImpl<Thing>,
              public IDispatchImpl<Thing, ISecond, &IID_ISecond> {
 public:
  // The order matters: IFirst comes first and so also answers for IUnknown. The two-name entry
  // settles that IDispatch means the one below IFirst.
  BEGIN_COM_MAP(Thing)
  COM_INTERFACE_ENTRY(IFirst)
  COM_INTERFACE_ENTRY2(IDispatch, IFirst)
  COM_INTERFACE_ENTRY(ISupportErrorInfo)
  COM_INTERFACE_ENTRY(IConnectionPointContainer)
  COM_INTERFACE_ENTRY(ISecond)
  END_COM_MAP()

  HRESULT FinalConstruct() { return g_failConstruct ? E_OUTOFMEMORY : S_OK; }
  void FinalRelease() { ++g_finalReleases; }
  static HRESULT UpdateRegistry(BOOL) { return S_OK; }

  HRESULT STDMETHODCALLTYPE get_Value(LONG* value) override {
    // The error path that ErrorInformationNamesTheInterface reads back: the text, the interface
    // and the code all come from this call.
    if (value == nullptr) return Error(L"no place for the value", IID_IFirst, E_POINTER);
    *value = 42;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Twice(LONG in, LONG* out) override {
    *out = 2 * in;
    return S_OK;
  }

  // Both tables give their member the id 1 on purpose: only a lookup by interface can tell Value
  // from Twice. Any iid other than IID_ISecond gets the first table.
  static std::span<const vlt::atl::DispatchMember<Thing>> dispatchMembers(const IID& iid) {
    static const vlt::atl::DispatchMember<Thing> first[] = {
        {L"Value", 1, DISPATCH_PROPERTYGET, [](Thing& t, DISPPARAMS&, VARIANT* result) {
           LONG v = 0;
           const HRESULT hr = t.get_Value(&v);
           // A caller may pass no place for the result; the getter still runs and its code is
           // returned.
           if (result != nullptr) {
             result->vt = VT_I4;
             result->lVal = v;
           }
           return hr;
         }}};
    static const vlt::atl::DispatchMember<Thing> second[] = {
        {L"Twice", 1, DISPATCH_METHOD, [](Thing& t, DISPPARAMS& params, VARIANT* result) {
           if (params.cArgs != 1) return E_INVALIDARG;
           LONG v = 0;
           const HRESULT hr = t.Twice(params.rgvarg[0].lVal, &v);
           result->vt = VT_I4;
           result->lVal = v;
           return hr;
         }}};
    if (iid == IID_ISecond) return second;
    return first;
  }
  std::span<vlt::atl::ConnectionPoint* const> connectionPoints() { return m_points; }

  // Part of the object, which it is given as its owner; it accepts only sinks that answer to
  // IID_ISink.
  vlt::atl::ConnectionPoint m_events{*this, IID_ISink};
  vlt::atl::ConnectionPoint* const m_points[1] = {&m_events};
};

BEGIN_OBJECT_MAP(g_map)
OBJECT_ENTRY(kClass, Thing)
END_OBJECT_MAP()

struct Sink final : IUnknown {
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    *ppv = nullptr;
    // Refusing other interfaces matters, because Advise asks for IID_ISink and must be able to
    // fail.
    if (riid != IID_IUnknown && riid != IID_ISink) return E_NOINTERFACE;
    *ppv = this;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  // Does not delete at zero, so a Sink can live on the stack. As `refs` starts at 0, it shows
  // exactly the references held by others.
  ULONG STDMETHODCALLTYPE Release() override { return --refs; }
  ULONG refs = 0;
};

class AtlObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    // The globals outlive a test, so each test starts by resetting them.
    g_finalReleases = 0;
    g_failConstruct = false;
    module.Init(g_map, nullptr);
  }
  // Releases the factory that the map entry keeps, leaving g_map ready for the next test's Init.
  void TearDown() override { module.Term(); }
  // Returns an object with one reference, which the caller must release, or null. It uses EXPECT
  // because gtest's ASSERT macros need a function that returns void.
  IUnknown* create() {
    IClassFactory* factory = nullptr;
    EXPECT_EQ(module.GetClassObject(kClass, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    IUnknown* object = nullptr;
    if (factory == nullptr) return nullptr;
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&object)), S_OK);
    // Drops only this function's reference; the map entry keeps its own until Term.
    factory->Release();
    return object;
  }
  CComModule module;
};

TEST_F(AtlObjects, TheMapAnswersEachInterfaceAndTheFirstForIUnknown) {
  IUnknown* object = create();
  ASSERT_NE(object, nullptr);
  IFirst* first = nullptr;
  ISecond* second = nullptr;
  IDispatch* dispatch = nullptr;
  ASSERT_EQ(object->QueryInterface(IID_IFirst, reinterpret_cast<void**>(&first)), S_OK);
  ASSERT_EQ(object->QueryInterface(IID_ISecond, reinterpret_cast<void**>(&second)), S_OK);
  ASSERT_EQ(object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
  // The addresses are compared as void pointers, so they show that the object, IFirst and
  // IDispatch are the same base and not just equal after a conversion.
  EXPECT_EQ(static_cast<void*>(object), static_cast<void*>(first));
  EXPECT_EQ(static_cast<void*>(dispatch), static_cast<void*>(first));
  IUnknown* again = nullptr;
  // COM requires that asking any interface for IUnknown gives the same pointer; this asks from the
  // second branch of bases.
  ASSERT_EQ(second->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&again)), S_OK);
  EXPECT_EQ(again, object) << "one identity";
  void* none = nullptr;
  EXPECT_EQ(object->QueryInterface(IID_IClassFactory, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
  // Gives back the four references from the queries, so only the one from create() is left and the
  // next Release must return 0.
  for (IUnknown* p : {static_cast<IUnknown*>(first), static_cast<IUnknown*>(second),
                      static_cast<IUnknown*>(dispatch), again})
    p->Release();
  EXPECT_EQ(g_finalReleases, 0);
  EXPECT_EQ(object->Release(), 0u);
  EXPECT_EQ(g_finalReleases, 1);
}

TEST_F(AtlObjects, AFailedFinalConstructFailsTheCreation) {
  g_failConstruct = true;
  IClassFactory* factory = nullptr;
  ASSERT_EQ(module.GetClassObject(kClass, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
  void* object = nullptr;
  // The code from FinalConstruct must come out of CreateInstance unchanged, and with no object.
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, &object), E_OUTOFMEMORY);
  EXPECT_EQ(object, nullptr);
  // Any non-null outer will do. g_failConstruct is still set, so getting CLASS_E_NOAGGREGATION
  // shows that the refusal comes before construction.
  Sink outer;
  EXPECT_EQ(factory->CreateInstance(&outer, IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
  factory->Release();
}

TEST_F(AtlObjects, LateBoundCallsGoThroughEachInterfacesOwnTable) {
  IUnknown* object = create();
  IDispatch* first = nullptr;
  IDispatch* second = nullptr;
  object->QueryInterface(IID_IFirst, reinterpret_cast<void**>(&first));
  object->QueryInterface(IID_ISecond, reinterpret_cast<void**>(&second));
  DISPID id = 0;
  // Lower case, while the table says "Twice": names are matched without regard to case. It is an
  // array because the call takes pointers to writable text.
  wchar_t name[] = L"twice";
  LPOLESTR names[] = {name};
  EXPECT_EQ(first->GetIDsOfNames(IID_NULL, names, 1, 0, &id), DISP_E_UNKNOWNNAME);
  ASSERT_EQ(second->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
  VARIANT arg;
  VariantInit(&arg);
  arg.vt = VT_I4;
  arg.lVal = 21;
  // One positional argument and no named ones; Twice(21) must give 42.
  DISPPARAMS params{&arg, nullptr, 1, 0};
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(second->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.lVal, 42);
  // The id is 1 in both tables, so the lookup finds Value here, but as a property it does not
  // answer a method call.
  EXPECT_EQ(first->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND)
      << "id 1 of the first interface is a property";
  ASSERT_EQ(first->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYGET, nullptr, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.lVal, 42);
  // Starts at 9 so that the 0 below must have been written by the call.
  UINT count = 9;
  EXPECT_EQ(first->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 0u);
  first->Release();
  second->Release();
  object->Release();
}

TEST_F(AtlObjects, ErrorInformationNamesTheInterface) {
  IUnknown* object = create();
  IFirst* first = nullptr;
  object->QueryInterface(IID_IFirst, reinterpret_cast<void**>(&first));
  ISupportErrorInfo* support = nullptr;
  object->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support));
  // Only IFirst was named in ISupportErrorInfoImpl, so ISecond gets S_FALSE, which is a success
  // code and not an error.
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IFirst), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_ISecond), S_FALSE);
  EXPECT_EQ(first->get_Value(nullptr), E_POINTER);
  IErrorInfo* info = nullptr;
  // GetErrorInfo hands over the thread's error object and clears it, so the reference is released
  // here.
  ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
  BSTR text = nullptr;
  info->GetDescription(&text);
  EXPECT_EQ(std::wstring(text), L"no place for the value");
  // GetDescription returns a string that belongs to the caller.
  SysFreeString(text);
  GUID guid{};
  info->GetGUID(&guid);
  EXPECT_EQ(guid, IID_IFirst);
  info->Release();
  support->Release();
  first->Release();
  object->Release();
}

TEST_F(AtlObjects, ConnectionPointsHoldTheirSinksUntilUnadvisedOrReleased) {
  IUnknown* object = create();
  IConnectionPointContainer* container = nullptr;
  ASSERT_EQ(object->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)), S_OK);
  IConnectionPoint* point = nullptr;
  EXPECT_EQ(container->FindConnectionPoint(IID_IFirst, &point), CONNECT_E_NOCONNECTION);
  ASSERT_EQ(container->FindConnectionPoint(IID_ISink, &point), S_OK);
  Sink sink;
  DWORD first = 0;
  DWORD second = 0;
  ASSERT_EQ(point->Advise(&sink, &first), S_OK);
  // The same sink may be advised twice; each call takes its own slot and reference, so refs is 2.
  ASSERT_EQ(point->Advise(&sink, &second), S_OK);
  EXPECT_EQ(sink.refs, 2u);
  EXPECT_EQ(point->Unadvise(first), S_OK);
  // The slot is empty by now, so the old cookie is refused and the sink is not released a second
  // time.
  EXPECT_EQ(point->Unadvise(first), CONNECT_E_NOCONNECTION);
  EXPECT_EQ(sink.refs, 1u);
  IUnknown* other = nullptr;
  // The container does not answer to IID_ISink, so there is nothing to connect.
  EXPECT_EQ(point->Advise(container, &first), CONNECT_E_CANNOTCONNECT);
  (void)other;
  point->Release();
  container->Release();
  // The second connection was never unadvised; the end of the object has to release it, taking
  // refs from 1 to 0.
  object->Release();
  EXPECT_EQ(sink.refs, 0u) << "the last release lets the sinks go";
}

// Covers the grammar in one script: a plain key, both flags, a class id as a key name, a named
// value, a mark to replace, and a quoted key with no value. The CLSID key inside Atl.Test.1 is an
// ordinary one and goes with its parent.
constexpr wchar_t kScript[] = LR"(HKCR
{
  Atl.Test.1 = s 'Atl Test Class'
  {
    CLSID = s '{A1A1A1A1-0000-0000-0000-0000000000C1}'
  }
  NoRemove CLSID
  {
    ForceRemove {A1A1A1A1-0000-0000-0000-0000000000C1} = s 'Atl Test Class'
    {
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Apartment'
      }
      'Programmable'
    }
  }
})";

// Reads a text value, the default one when `value` is null. "(none)" stands for any failure, so it
// also comes back for a key that exists without a default value.
std::wstring read(const std::wstring& key, const wchar_t* value = nullptr) {
  wchar_t text[512] = {};
  DWORD size = sizeof text;
  if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), value, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
    return L"(none)";
  return text;
}

TEST(RegistryScripts, WriteTheKeysWithTheModuleAndRemoveAllButNoRemoveKeys) {
  const std::wstring cls = L"CLSID\\{A1A1A1A1-0000-0000-0000-0000000000C1}";
  ASSERT_EQ(vlt::atl::applyRegistryScript(kScript, {{L"MODULE", L"/opt/server.so"}}, true), S_OK);
  EXPECT_EQ(read(L"Atl.Test.1"), L"Atl Test Class");
  EXPECT_EQ(read(L"Atl.Test.1\\CLSID"), L"{A1A1A1A1-0000-0000-0000-0000000000C1}");
  EXPECT_EQ(read(cls + L"\\InprocServer32"), L"/opt/server.so");
  EXPECT_EQ(read(cls + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
  HKEY programmable = nullptr;
  // Programmable has no default value, so read() could not tell it from a missing key; it is
  // opened instead.
  EXPECT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, (cls + L"\\Programmable").c_str(), 0, KEY_READ, &programmable),
            ERROR_SUCCESS);
  RegCloseKey(programmable);
  // Removal uses only names and flags, so the mark left in the InprocServer32 value does no harm.
  ASSERT_EQ(vlt::atl::applyRegistryScript(kScript, {}, false), S_OK);
  EXPECT_EQ(read(L"Atl.Test.1"), L"(none)");
  EXPECT_EQ(read(cls), L"(none)");
  HKEY classes = nullptr;
  // The class id below CLSID is gone, but CLSID itself must still open.
  EXPECT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID", 0, KEY_READ, &classes), ERROR_SUCCESS) << "NoRemove";
  RegCloseKey(classes);
  // The quote is never closed, so the value has no token and the parse fails.
  EXPECT_EQ(vlt::atl::applyRegistryScript(L"HKCR { Key = s 'open", {}, true), E_INVALIDARG);
  // Only HKCR, or its long name, is accepted as the root.
  EXPECT_EQ(vlt::atl::applyRegistryScript(L"HKLM { }", {}, true), E_INVALIDARG);
}

}  // namespace
