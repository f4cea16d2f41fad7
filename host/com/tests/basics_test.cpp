/*
 * Checks the building blocks of the COM runtime from the bottom up: GUID text, counted strings,
 * safe arrays, variants, per-thread error objects, and finally initialisation and server
 * activation. Ownership is the common thread: the tests follow who frees a string, array or
 * reference after each copy, and read counts or contents to prove it. The activation tests also
 * need registry entries, which they write themselves, and a balanced number of CoInitialize and
 * CoUninitialize calls, because that state outlives a single test on the same thread.
 */
#include "com/com.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

using vlt::com::Bstr;
using vlt::com::ComPtr;
using vlt::com::Variant;

TEST(Guid, TextRoundTripAndCompare) {
  constexpr GUID g = vlt::com::makeGuid("{670691CF-F355-11D4-8F41-00D0B79239ED}");
  EXPECT_EQ(g.Data1, 0x670691CFu);
  EXPECT_EQ(g.Data2, 0xF355);
  EXPECT_EQ(g.Data3, 0x11D4);
  EXPECT_EQ(g.Data4[0], 0x8F);
  EXPECT_EQ(g.Data4[7], 0xED);
  EXPECT_EQ(vlt::com::guidToString(g), L"{670691CF-F355-11D4-8F41-00D0B79239ED}");

  // Lower case and the bare form parse to the same GUID.
  EXPECT_EQ(vlt::com::parseGuid(L"{670691cf-f355-11d4-8f41-00d0b79239ed}"), g);
  EXPECT_EQ(vlt::com::parseGuid(L"670691CF-F355-11D4-8F41-00D0B79239ED"), g);

  // The braced form has 38 characters, and 39 with its terminator. StringFromGUID2 returns the
  // count including the terminator, or 0 when the buffer is too small, as with 38 below.
  OLECHAR text[39];
  EXPECT_EQ(StringFromGUID2(g, text, 39), 39);
  EXPECT_STREQ(text, L"{670691CF-F355-11D4-8F41-00D0B79239ED}");
  EXPECT_EQ(StringFromGUID2(g, text, 38), 0);

  IID parsed;
  // `text` is read again after the call that failed for lack of room, so that call must have left
  // the buffer intact.
  ASSERT_EQ(IIDFromString(text, &parsed), S_OK);
  EXPECT_TRUE(IsEqualGUID(parsed, g));
  CLSID clsid;
  ASSERT_EQ(CLSIDFromString(text, &clsid), S_OK);
  EXPECT_EQ(clsid, g);

  GUID other = g;
  // Flips one bit, turning the last byte from 0xED into 0xEC; both equality and ordering have to
  // notice it.
  other.Data4[7] ^= 1;
  EXPECT_FALSE(other == g);
  EXPECT_TRUE(g < other || other < g);
}

TEST(Guid, MalformedTextIsRejected) {
  // Each text breaks the format differently: empty, braces only, a digit short, a wrong closing
  // character, a wrong separator, a non-hex digit, and a closing brace without an opening one.
  for (const wchar_t* bad : {L"", L"{}", L"{670691CF-F355-11D4-8F41-00D0B79239E}",
                             L"{670691CF-F355-11D4-8F41-00D0B79239EDX",
                             L"{670691CF+F355-11D4-8F41-00D0B79239ED}",
                             L"{670691CG-F355-11D4-8F41-00D0B79239ED}",
                             L"670691CF-F355-11D4-8F41-00D0B79239ED}"}) {
    EXPECT_FALSE(vlt::com::parseGuid(bad).has_value()) << bad;
  }
  IID iid;
  EXPECT_EQ(IIDFromString(L"{bogus}", &iid), E_INVALIDARG);
  CLSID clsid;
  // The same bad text gives a different error code here than from IIDFromString.
  EXPECT_EQ(CLSIDFromString(L"{bogus}", &clsid), CO_E_CLASSSTRING);
}

TEST(Bstr, LengthPrefixAndEmbeddedZeros) {
  BSTR s = SysAllocString(L"Stahl");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(SysStringLen(s), 5u);
  EXPECT_EQ(SysStringByteLen(s), 5u * sizeof(OLECHAR));
  // The terminator sits just past the counted length and is not part of it.
  EXPECT_EQ(s[5], L'\0');
  // The length comes from the prefix, not from a terminator search.
  BSTR z = SysAllocStringLen(L"a\0b", 3);
  EXPECT_EQ(SysStringLen(z), 3u);
  EXPECT_EQ(z[2], L'b');
  // Without a source text the call still allocates room for the requested length.
  BSTR blank = SysAllocStringLen(nullptr, 4);
  EXPECT_EQ(SysStringLen(blank), 4u);
  EXPECT_EQ(blank[0], L'\0');

  // Takes the address of `s` because the old string is freed and replaced; only the new one is
  // released below.
  EXPECT_TRUE(SysReAllocString(&s, L"Beton B 25"));
  EXPECT_EQ(SysStringLen(s), 10u);
  EXPECT_STREQ(s, L"Beton B 25");

  EXPECT_EQ(SysStringLen(nullptr), 0u);
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  SysFreeString(nullptr);
  SysFreeString(s);
  SysFreeString(z);
  SysFreeString(blank);
}

namespace {

// Builds a zero-based vector of strings; the caller owns the result and must destroy it or hand it
// to a variant.
SAFEARRAY* stringVector(std::initializer_list<const wchar_t*> items) {
  SAFEARRAY* psa = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(items.size()));
  LONG i = 0;
  for (const wchar_t* item : items) {
    Bstr b(item);
    // The array stores its own copy of the string, so `b` can go out of scope after each pass.
    EXPECT_EQ(SafeArrayPutElement(psa, &i, b.get()), S_OK);
    ++i;
  }
  return psa;
}

}  // namespace

TEST(SafeArray, VectorOfStringsBoundsAndDeepCopy) {
  SAFEARRAY* psa = stringVector({L"B 15", L"B 25", L"B 35"});
  ASSERT_NE(psa, nullptr);
  EXPECT_EQ(SafeArrayGetDim(psa), 1u);
  VARTYPE vt = VT_EMPTY;
  EXPECT_EQ(SafeArrayGetVartype(psa, &vt), S_OK);
  EXPECT_EQ(vt, VT_BSTR);
  LONG lb = -1, ub = -1;
  EXPECT_EQ(SafeArrayGetLBound(psa, 1, &lb), S_OK);
  EXPECT_EQ(SafeArrayGetUBound(psa, 1, &ub), S_OK);
  EXPECT_EQ(lb, 0);
  EXPECT_EQ(ub, 2);
  // Dimensions count from 1, so a vector has no dimension 2.
  EXPECT_EQ(SafeArrayGetLBound(psa, 2, &lb), DISP_E_BADINDEX);

  LONG index = 1;
  Bstr got;
  ASSERT_EQ(SafeArrayGetElement(psa, &index, got.put()), S_OK);
  EXPECT_EQ(got.view(), L"B 25");
  // Valid indexes are 0 to 2; 3 and -1 lie just outside either end.
  index = 3;
  EXPECT_EQ(SafeArrayGetElement(psa, &index, got.put()), DISP_E_BADINDEX);
  index = -1;
  EXPECT_EQ(SafeArrayPutElement(psa, &index, got.get()), DISP_E_BADINDEX);

  // A VARIANT holding the array owns it; copies are independent.
  Variant v;
  v->vt = VT_ARRAY | VT_BSTR;
  v->parray = psa;
  Variant copy(v);
  ASSERT_EQ(copy->vt, VT_ARRAY | VT_BSTR);
  ASSERT_NE(copy->parray, psa);
  // Element 0 changes only in the original; the copy must still read "B 15".
  index = 0;
  Bstr replaced(L"C 20/25");
  EXPECT_EQ(SafeArrayPutElement(psa, &index, replaced.get()), S_OK);
  ASSERT_EQ(SafeArrayGetElement(copy->parray, &index, got.put()), S_OK);
  EXPECT_EQ(got.view(), L"B 15");

  // A locked array cannot be destroyed.
  void* data = nullptr;
  EXPECT_EQ(SafeArrayAccessData(psa, &data), S_OK);
  EXPECT_EQ(SafeArrayDestroy(psa), DISP_E_ARRAYISLOCKED);
  // Unlocking matters beyond this check: `v` still owns the array and can only free it at the end
  // of the test once the lock is gone.
  EXPECT_EQ(SafeArrayUnaccessData(psa), S_OK);
}

TEST(SafeArray, MultiDimensionalIndexingAndEmpty) {
  // Each bound is an element count followed by a lower bound, so {3, 0} has the upper bound 0 + 3
  // - 1 = 2.
  SAFEARRAYBOUND bounds[2] = {{2, 1}, {3, 0}};  // rows 1..2, columns 0..2
  SAFEARRAY* psa = SafeArrayCreate(VT_I4, 2, bounds);
  ASSERT_NE(psa, nullptr);
  LONG lb = 0, ub = 0;
  SafeArrayGetLBound(psa, 1, &lb);
  SafeArrayGetUBound(psa, 1, &ub);
  EXPECT_EQ(lb, 1);
  EXPECT_EQ(ub, 2);
  SafeArrayGetUBound(psa, 2, &ub);
  EXPECT_EQ(ub, 2);
  for (LONG r = 1; r <= 2; ++r)
    for (LONG c = 0; c <= 2; ++c) {
      LONG idx[2] = {c, r};  // rightmost dimension first
      // Row and column are encoded in the value, so swapped indexes would show up as a wrong
      // number.
      LONG value = r * 10 + c;
      ASSERT_EQ(SafeArrayPutElement(psa, idx, &value), S_OK);
    }
  // Column 2, row 1, which was stored as 1 * 10 + 2 = 12.
  LONG idx[2] = {2, 1};
  LONG value = 0;
  ASSERT_EQ(SafeArrayGetElement(psa, idx, &value), S_OK);
  EXPECT_EQ(value, 12);
  EXPECT_EQ(SafeArrayDestroy(psa), S_OK);

  SAFEARRAY* empty = SafeArrayCreateVector(VT_BSTR, 0, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(SafeArrayGetUBound(empty, 1, &ub), S_OK);
  // With no elements the upper bound is one below the lower: 0 + 0 - 1 = -1. The array still
  // exists and needs destroying.
  EXPECT_EQ(ub, -1);
  EXPECT_EQ(SafeArrayDestroy(empty), S_OK);
  EXPECT_EQ(SafeArrayCreateVector(static_cast<VARTYPE>(36), 0, 1), nullptr);
}

namespace {

// Counts its references and its destruction.
class Counted final : public IUnknown {
 public:
  // The destruction counter lives outside the object, since it has to be read after the object has
  // deleted itself.
  explicit Counted(std::atomic<int>& destroyed) : destroyed_(destroyed) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    if (riid != IID_IUnknown) return E_NOINTERFACE;
    *ppv = this;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The new count is kept in a local because no member may be read after `delete this`.
    ULONG left = --refs_;
    if (left == 0) {
      ++destroyed_;
      delete this;
    }
    return left;
  }
  ULONG refs() const { return refs_; }

 private:
  // Being private, the destructor rules out stack instances and outside deletes; Release is the
  // way to end the object.
  ~Counted() = default;
  std::atomic<ULONG> refs_{1};
  std::atomic<int>& destroyed_;
};

}  // namespace

TEST(Variant, ClearAndCopyManageOwnedValues) {
  std::atomic<int> destroyed{0};
  auto* object = new Counted(destroyed);
  {
    Variant v;
    v->vt = VT_UNKNOWN;
    v->punkVal = object;  // the variant owns the first reference
    Variant copy(v);
    EXPECT_EQ(object->refs(), 2u);
    // Copying over a variant frees what it held.
    Variant text;
    text->vt = VT_BSTR;
    text->bstrVal = SysAllocString(L"x");
    // Frees the string "x" and adds the third reference, next to those of `v` and `copy`.
    text = v;
    EXPECT_EQ(text->vt, VT_UNKNOWN);
    EXPECT_EQ(object->refs(), 3u);
  }
  // The three variants left scope, taking the count from 3 to 0, so the object was destroyed
  // exactly once.
  EXPECT_EQ(destroyed, 1);

  VARIANT bad;
  VariantInit(&bad);
  // Carries neither the array nor the by-reference flag, so it has to match a known type and does
  // not.
  bad.vt = 0x0FFE;
  EXPECT_EQ(VariantClear(&bad), DISP_E_BADVARTYPE);
  VARIANT dst;
  VariantInit(&dst);
  EXPECT_EQ(VariantCopy(&dst, &bad), DISP_E_BADVARTYPE);
  // The copy failed before the destination was touched.
  EXPECT_EQ(dst.vt, VT_EMPTY);

  VARIANT d;
  VariantInit(&d);
  d.vt = VT_R8;
  d.dblVal = 1.75;
  double value = 0;
  VARIANT ref;
  VariantInit(&ref);
  ref.vt = VT_R8 | VT_BYREF;
  ref.pdblVal = &value;
  // Changed after `ref` was set up: the copy must read the target at the time of the call and
  // replace the old 1.75 with 2.5.
  value = 2.5;
  ASSERT_EQ(VariantCopyInd(&d, &ref), S_OK);
  EXPECT_EQ(d.vt, VT_R8);
  EXPECT_EQ(d.dblVal, 2.5);
}

TEST(ErrorInfo, PerThreadAndTakenOnce) {
  ComPtr<ICreateErrorInfo> create;
  ASSERT_EQ(CreateErrorInfo(create.put()), S_OK);
  create->SetDescription(const_cast<LPOLESTR>(L"Unbekannte Stahlsorte"));
  create->SetSource(const_cast<LPOLESTR>(L"ReinfStandard_DIN1045.DIN1045.3"));
  create->SetGUID(IID_IDispatch);
  // The object is filled through ICreateErrorInfo but handed over as IErrorInfo, so the second
  // interface is queried from the first.
  auto info = ComPtr<IErrorInfo>::queryFrom(create.get());
  ASSERT_TRUE(info);
  ASSERT_EQ(SetErrorInfo(0, info.get()), S_OK);

  // Another thread sees no error object.
  std::thread([] {
    // A non-null marker, never dereferenced, shows that the call writes null when there is nothing
    // to return.
    IErrorInfo* other = reinterpret_cast<IErrorInfo*>(1);
    EXPECT_EQ(GetErrorInfo(0, &other), S_FALSE);
    EXPECT_EQ(other, nullptr);
  }).join();

  ComPtr<IErrorInfo> taken;
  ASSERT_EQ(GetErrorInfo(0, taken.put()), S_OK);
  Bstr text;
  taken->GetDescription(text.put());
  EXPECT_EQ(text.view(), L"Unbekannte Stahlsorte");
  taken->GetSource(text.put());
  EXPECT_EQ(text.view(), L"ReinfStandard_DIN1045.DIN1045.3");
  GUID guid;
  taken->GetGUID(&guid);
  EXPECT_EQ(guid, IID_IDispatch);
  // No help context was set, so the 7 must be overwritten with 0.
  DWORD context = 7;
  taken->GetHelpContext(&context);
  EXPECT_EQ(context, 0u);

  // Taking it cleared it.
  ComPtr<IErrorInfo> again;
  EXPECT_EQ(GetErrorInfo(0, again.put()), S_FALSE);
}

TEST(Runtime, InitialisationIsCountedPerThread) {
  EXPECT_FALSE(CoIsInitialized());
  ComPtr<IUnknown> object;
  const CLSID clsid = vlt::com::makeGuid("{00000000-1111-2222-3333-444444444444}");
  EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.putVoid()),
            CO_E_NOTINITIALIZED);
  EXPECT_EQ(CoInitialize(nullptr), S_OK);
  // S_FALSE means already initialised, yet the call still counts and needs its own CoUninitialize;
  // after the first of the two below the thread is still initialised.
  EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
  // The same class id failed above for lack of initialisation; now the lookup runs and finds no
  // registration.
  EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.putVoid()),
            REGDB_E_CLASSNOTREG);
  CoUninitialize();
  EXPECT_TRUE(CoIsInitialized());
  CoUninitialize();
  EXPECT_FALSE(CoIsInitialized());
  EXPECT_EQ(_com_error(E_POINTER).ErrorMessage(), L"E_POINTER");
}

#include "core/modulehandle.h"
#include "core/settings.h"
#include "win/winreg.h"

namespace {

// The tests' registry lives in memory.
const bool kRegistryInMemory = (vlt::host::setSetting("REGISTRY_FILE", std::string()), true);

// Writes the server path where activation looks for it. A failed assertion leaves only this
// helper, not the calling test.
void registerServer(const std::wstring& clsid, const std::wstring& path) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyW(HKEY_CLASSES_ROOT, (L"CLSID\\" + clsid + L"\\InprocServer32").c_str(),
                          &key),
            ERROR_SUCCESS);
  // A null name sets the key's default value. The size is in bytes and includes the terminator: a
  // 22-character path takes 23 * sizeof(wchar_t).
  RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                 static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

}  // namespace

TEST(Runtime, ServersThatCannotServe) {
  ASSERT_TRUE(kRegistryInMemory);
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
  ComPtr<IUnknown> object;
  const std::wstring missing = L"{00000000-1111-2222-3333-000000000001}";
  registerServer(missing, L"/nonexistent/server.so");
  EXPECT_EQ(CoCreateInstance(*vlt::com::parseGuid(missing), nullptr, CLSCTX_INPROC_SERVER,
                             IID_IUnknown, object.putVoid()),
            CO_E_DLLNOTFOUND);
  // A shared object that is no server: it has no DllGetClassObject.
  const std::wstring plain = L"{00000000-1111-2222-3333-000000000002}";
  // The address of a function in the core library leads to the module containing it, which gives a
  // real, loadable file.
  const auto corePath = vlt::host::modulePath(
      vlt::host::moduleHandleOf(reinterpret_cast<const void*>(&vlt::host::homeDir)));
  registerServer(plain, corePath.wstring());
  // The error differs from the missing file above: this library was found but lacks the entry
  // point.
  EXPECT_EQ(CoCreateInstance(*vlt::com::parseGuid(plain), nullptr, CLSCTX_INPROC_SERVER,
                             IID_IUnknown, object.putVoid()),
            CO_E_ERRORINDLL);
  // A registered path that is not absolute is not loaded: from the core
  // library's folder, its file name or "./name" would find it there.
  const std::wstring relative = L"{00000000-1111-2222-3333-000000000003}";
  // The working directory belongs to the whole process and must be put back. The loop uses EXPECT,
  // not ASSERT, so a failure still reaches the line that restores it.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(corePath.parent_path());
  // From this folder all three forms name an existing file, so a refusal can only come from the
  // path not being absolute.
  for (const std::wstring& path : {corePath.filename().wstring(), L"./" + corePath.filename().wstring(),
                                   L"../" + corePath.parent_path().filename().wstring() + L"/" +
                                       corePath.filename().wstring()}) {
    registerServer(relative, path);
    EXPECT_EQ(CoCreateInstance(*vlt::com::parseGuid(relative), nullptr, CLSCTX_INPROC_SERVER,
                               IID_IUnknown, object.putVoid()),
              CO_E_DLLNOTFOUND);
  }
  std::filesystem::current_path(before);
  // Only in-process servers are served.
  EXPECT_EQ(CoCreateInstance(*vlt::com::parseGuid(plain), nullptr, CLSCTX_LOCAL_SERVER,
                             IID_IUnknown, object.putVoid()),
            REGDB_E_CLASSNOTREG);
  // None of the failed activations may leave a server counted as loaded, including the library
  // without an entry point.
  EXPECT_EQ(vlt::com::loadedServerCount(), 0u);
  CoUninitialize();
}
