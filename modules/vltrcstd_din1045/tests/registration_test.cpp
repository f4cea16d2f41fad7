/*
 * Checks the DIN 1045 server file from three sides: the registry entries it writes and removes,
 * the objects it creates, and the rules of its class factory. The first test is a plain TEST
 * because it has to end unregistered. The other two use the Registered fixture, which registers
 * the server again and initialises the runtime before each of them, so the order of the tests does
 * not matter. References matter throughout the last two tests, since the unload checks hold only
 * once each pointer has been released.
 */
#include "plugin_fixture.h"
#include "win/winreg.h"

#include <filesystem>

using namespace din1045test;
using vlt::com::ComPtr;

namespace {

// The same class id as kClsid, spelled as a path below HKEY_CLASSES_ROOT; the two must change
// together.
const wchar_t* kClassKey = L"CLSID\\{670691CF-F355-11D4-8F41-00D0B79239ED}";

// Returns a marker text in angle brackets instead of failing, so a failed EXPECT_EQ shows whether
// the key, the value or the type was wrong. A null name reads the default value of the key.
std::wstring readString(const std::wstring& path, const wchar_t* name = nullptr) {
  wchar_t buffer[1024] = {};
  // The registry counts in bytes, not characters: the full buffer size goes in and the stored size
  // comes back.
  DWORD size = sizeof buffer;
  DWORD type = 0;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return L"<missing key>";
  LSTATUS status =
      RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS) return L"<missing value>";
  if (type != REG_SZ) return L"<not a string>";
  // The stored size can include the terminating null. Going through c_str() cuts the text at the
  // first null, since a wstring with a trailing null would not compare equal to the expected
  // literal.
  return std::wstring(buffer, size / sizeof(wchar_t)).c_str();
}

// Opens the key only to see whether that succeeds, and closes it again so that no handle stays
// open on a key which is about to be deleted.
bool keyExists(const std::wstring& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

}  // namespace

// Runs the whole life of the registration in order: register, compare, register over a changed
// key, unregister, unregister again, then ask the runtime for the class. Each step builds on the
// state left by the one before.
TEST(Din1045Registration, RegistersAndUnregistersItself) {
  ASSERT_EQ(callEntry("DllRegisterServer"), S_OK);
  const std::wstring cls = kClassKey;
  EXPECT_EQ(readString(cls), L"DIN1045 Class");
  EXPECT_EQ(readString(cls + L"\\ProgID"), L"ReinfStandard_DIN1045.DIN1045.3");
  EXPECT_EQ(readString(cls + L"\\VersionIndependentProgID"), L"ReinfStandard_DIN1045.DIN1045");
  EXPECT_TRUE(keyExists(cls + L"\\Programmable"));
  const std::wstring server = readString(cls + L"\\InprocServer32");
  EXPECT_TRUE(std::filesystem::path(server).is_absolute()) << server;
  // Compares the files rather than the path texts, so a different spelling of the same location
  // still passes.
  EXPECT_TRUE(std::filesystem::equivalent(server, serverPath()));
  EXPECT_EQ(readString(cls + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
  EXPECT_EQ(readString(cls + L"\\TypeLib"), L"{670691C1-F355-11D4-8F41-00D0B79239ED}");
  EXPECT_EQ(readString(cls + L"\\VLT_REINF_STANDARD"), L"DIN 1045");
  // Version is a number, which readString would answer with "<not a string>", so it is queried
  // directly here with its type and size.
  DWORD version = 0, size = sizeof version, type = 0;
  HKEY marker = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, (cls + L"\\VLT_REINF_STANDARD").c_str(), 0, KEY_READ,
                          &marker),
            ERROR_SUCCESS);
  EXPECT_EQ(RegQueryValueExW(marker, L"Version", nullptr, &type, reinterpret_cast<BYTE*>(&version),
                             &size),
            ERROR_SUCCESS);
  RegCloseKey(marker);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(version, 3u);

  EXPECT_EQ(readString(L"ReinfStandard_DIN1045.DIN1045"), L"DIN1045 Class");
  EXPECT_EQ(readString(L"ReinfStandard_DIN1045.DIN1045\\CLSID"),
            L"{670691CF-F355-11D4-8F41-00D0B79239ED}");
  EXPECT_EQ(readString(L"ReinfStandard_DIN1045.DIN1045\\CurVer"),
            L"ReinfStandard_DIN1045.DIN1045.3");
  EXPECT_EQ(readString(L"ReinfStandard_DIN1045.DIN1045.3\\CLSID"),
            L"{670691CF-F355-11D4-8F41-00D0B79239ED}");
  EXPECT_EQ(readString(L"TypeLib\\{670691C1-F355-11D4-8F41-00D0B79239ED}\\1.0"),
            L"ReinfStandard_DIN1045 1.0 Type Library");
  EXPECT_EQ(readString(L"Interface\\{55643B0E-6B58-4CBB-9D50-AC15135E5094}"),
            L"IVLT_ReinfStandard3");

  // Registration rewrites the class key: a stray subkey goes.
  HKEY stray = nullptr;
  ASSERT_EQ(RegCreateKeyW(HKEY_CLASSES_ROOT, (cls + L"\\Stray").c_str(), &stray), ERROR_SUCCESS);
  RegCloseKey(stray);
  ASSERT_EQ(callEntry("DllRegisterServer"), S_OK);
  EXPECT_FALSE(keyExists(cls + L"\\Stray"));

  // Both ProgIDs and the type library must go along with the class key; a ProgID left behind would
  // still lead to a class that no longer exists.
  ASSERT_EQ(callEntry("DllUnregisterServer"), S_OK);
  EXPECT_FALSE(keyExists(cls));
  EXPECT_FALSE(keyExists(L"ReinfStandard_DIN1045.DIN1045"));
  EXPECT_FALSE(keyExists(L"ReinfStandard_DIN1045.DIN1045.3"));
  EXPECT_FALSE(keyExists(L"TypeLib\\{670691C1-F355-11D4-8F41-00D0B79239ED}"));
  EXPECT_TRUE(keyExists(L"CLSID"));  // the root of all classes stays
  // Unregistering twice is fine.
  EXPECT_EQ(callEntry("DllUnregisterServer"), S_OK);

  // Not registered: the runtime does not find the class.
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
  ComPtr<IUnknown> object;
  EXPECT_EQ(CoCreateInstance(kClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.putVoid()),
            REGDB_E_CLASSNOTREG);
  CLSID clsid;
  // The lookup by name fails with its own code, CO_E_CLASSSTRING, before any class id is known.
  EXPECT_EQ(CLSIDFromProgID(L"ReinfStandard_DIN1045.DIN1045", &clsid), CO_E_CLASSSTRING);
  CoUninitialize();
}

TEST_F(Registered, CreatedByClassIdAndProgIdWithCountedReferences) {
  CLSID byProgId;
  ASSERT_EQ(CLSIDFromProgID(L"ReinfStandard_DIN1045.DIN1045", &byProgId), S_OK);
  EXPECT_EQ(byProgId, kClsid);
  // CLSIDFromString is given a ProgID here instead of a braced id and has to resolve it as well.
  ASSERT_EQ(CLSIDFromString(L"ReinfStandard_DIN1045.DIN1045.3", &byProgId), S_OK);
  EXPECT_EQ(byProgId, kClsid);
  // The way back from the class id yields the ProgID with its version number. The string is
  // allocated for the caller, who frees it with CoTaskMemFree.
  LPOLESTR progId = nullptr;
  ASSERT_EQ(ProgIDFromCLSID(kClsid, &progId), S_OK);
  EXPECT_STREQ(progId, L"ReinfStandard_DIN1045.DIN1045.3");
  CoTaskMemFree(progId);

  auto dispatch = create<IDispatch>();
  ASSERT_TRUE(dispatch);
  auto v1 = ComPtr<IVLT_ReinfStandard>::queryFrom(dispatch.get());
  auto v3 = ComPtr<IVLT_ReinfStandard3>::queryFrom(dispatch.get());
  auto errors = ComPtr<ISupportErrorInfo>::queryFrom(dispatch.get());
  ASSERT_TRUE(v1 && v3 && errors);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IVLT_ReinfStandard2), S_OK);
  // S_FALSE is a success code meaning "no", so the test compares exact values rather than using
  // SUCCEEDED.
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IClassFactory), S_FALSE);
  // One object: every interface gives the same identity.
  auto unk1 = ComPtr<IUnknown>::queryFrom(v1.get());
  // COM lets clients compare objects by their IUnknown pointers, so this query must give the same
  // address whichever interface it starts from.
  auto unk3 = ComPtr<IUnknown>::queryFrom(v3.get());
  EXPECT_EQ(unk1.get(), unk3.get());
  EXPECT_EQ(v1->AddRef(), 7u);  // dispatch, v1, v3, errors, unk1, unk3 and this one
  EXPECT_EQ(v1->Release(), 6u);

  // Dispatch names map to the ids of the type library; id 9 is unused.
  LPOLESTR names[] = {const_cast<LPOLESTR>(L"overlaplength2")};
  // The name is passed in lower case, so this also shows that the lookup ignores case.
  DISPID id = 0;
  EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
  EXPECT_EQ(id, 10);
  LPOLESTR unknown[] = {const_cast<LPOLESTR>(L"Nothing")};
  EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, unknown, 1, 0, &id), DISP_E_UNKNOWNNAME);

  // While an object lives the server stays loaded.
  const auto loaded = vlt::com::loadedServerCount();
  // The count is taken while the object lives and serves as the reference for both unload checks
  // below.
  EXPECT_GE(loaded, 1u);
  CoFreeUnusedLibraries();
  EXPECT_EQ(vlt::com::loadedServerCount(), loaded);
  // All six pointers refer to one object, so a single one left set would keep the server loaded
  // and the last count would not drop.
  dispatch.reset();
  v1.reset();
  v3.reset();
  errors.reset();
  unk1.reset();
  unk3.reset();
  CoFreeUnusedLibraries();
  EXPECT_EQ(vlt::com::loadedServerCount(), loaded - 1);
}

TEST_F(Registered, ClassFactoryRulesAndAggregation) {
  ComPtr<IClassFactory> factory;
  ASSERT_EQ(CoGetClassObject(kClsid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                             factory.putVoid()),
            S_OK);
  // Another class id is not served by this file.
  void* handle = dlopen(serverPath().c_str(), RTLD_NOW | RTLD_LOCAL);
  // The entry points are fetched from the file itself to call them without the runtime in between.
  // They work on the same loaded image as the factory above, which is why canUnloadNow sees that
  // factory.
  auto getClassObject = reinterpret_cast<LPFNGETCLASSOBJECT>(dlsym(handle, "DllGetClassObject"));
  auto canUnloadNow = reinterpret_cast<LPFNCANUNLOADNOW>(dlsym(handle, "DllCanUnloadNow"));
  void* other = nullptr;
  EXPECT_EQ(getClassObject(IID_IDispatch, IID_IClassFactory, &other), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(canUnloadNow(), S_FALSE);  // the factory is held

  // Aggregated: only the inner IUnknown may be asked for.
  struct Outer final : IUnknown {
    // Starts at 1 for the test's own reference. Release only counts and deletes nothing, because
    // the object lives on the stack.
    ULONG refs = 1;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --refs; }
  } outer;
  void* p = nullptr;
  // An outer object needs the inner IUnknown to control the lifetime of the inner object, so a
  // request for any other interface is refused while aggregating.
  EXPECT_EQ(factory->CreateInstance(&outer, IID_IVLT_ReinfStandard, &p), CLASS_E_NOAGGREGATION);
  ComPtr<IUnknown> inner;
  ASSERT_EQ(factory->CreateInstance(&outer, IID_IUnknown, inner.putVoid()), S_OK);
  auto itf = ComPtr<IVLT_ReinfStandard>::queryFrom(inner.get());
  ASSERT_TRUE(itf);
  EXPECT_EQ(outer.refs, 2u);  // references on the interface count on the outer object
  vlt::com::Bstr name;
  EXPECT_EQ(itf->get_name(name.put()), S_OK);
  EXPECT_EQ(name.view(), L"DIN 1045");
  // This pointer must go before inner: its reference counts on the outer object and does not keep
  // the aggregated one alive.
  itf.reset();
  EXPECT_EQ(outer.refs, 1u);
  inner.reset();
  factory.reset();
  // The object and the factory are both gone by now, so nothing holds the server. The call has to
  // come before dlclose, since the function pointer leads into the file.
  EXPECT_EQ(canUnloadNow(), S_OK);
  dlclose(handle);
}
