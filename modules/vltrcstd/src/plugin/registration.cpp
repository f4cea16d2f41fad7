/*
 * Writes and removes the HKEY_CLASSES_ROOT entries that let COM create a plug-in and mark it as a
 * reinforcement standard. Registration goes from the ProgIDs to the class key, the server path and
 * the marker, and then to the type library with its interfaces; the first failed write ends it.
 * Removal works the other way about: it goes on after a failure within a group of keys and reports
 * it at the end. Both derive their key names from the same identity, so an identity must not
 * change between the two.
 */
#include "vltrcstd/plugin.h"

#include "win/winreg.h"

#include <filesystem>
#include <utility>

namespace vlt::rcstd {

// Coclass "TestMM" gives "ReinfStandard_TestMM.TestMM".
std::wstring versionIndependentProgId(const PluginIdentity& id) {
  return std::wstring(L"ReinfStandard_") + id.coclass + L"." + id.coclass;
}

// With progIdVersion 1 the name above becomes "ReinfStandard_TestMM.TestMM.1".
std::wstring versionedProgId(const PluginIdentity& id) {
  return versionIndependentProgId(id) + L"." + std::to_wstring(id.progIdVersion);
}

std::wstring classDescription(const PluginIdentity& id) {
  return std::wstring(id.coclass) + L" Class";
}

namespace {

// An open registry key, closed when it goes.
class Key {
 public:
  Key() = default;
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  // The source is left empty so that the handle is closed only once.
  Key(Key&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}
  ~Key() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  // Opens the key if it exists and creates it, with missing parents, if not. A failure gives an
  // empty Key, which callers must test before using get().
  static Key create(HKEY parent, const std::wstring& path) {
    Key k;
    if (RegCreateKeyExW(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                        nullptr, &k.key_, nullptr) != ERROR_SUCCESS)
      k.key_ = nullptr;
    return k;
  }
  explicit operator bool() const { return key_ != nullptr; }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// The size is in bytes and includes the terminator: "1.0" counts as 4 characters. A null name sets
// the key's default value.
bool setString(HKEY key, const wchar_t* name, const std::wstring& value) {
  const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        bytes) == ERROR_SUCCESS;
}

bool setDword(HKEY key, const wchar_t* name, DWORD value) {
  return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                        sizeof value) == ERROR_SUCCESS;
}

// Creates HKCR\<path> with its default value (none when `value` is null).
bool writeKey(const std::wstring& path, const std::wstring* value) {
  // The key is created even without a value, which is how the bare "Programmable" key comes about.
  Key key = Key::create(HKEY_CLASSES_ROOT, path);
  if (!key) return false;
  return value == nullptr || setString(key.get(), nullptr, *value);
}

// Passing the address selects the pointer overload, so this does not call itself.
bool writeKey(const std::wstring& path, const std::wstring& value) {
  return writeKey(path, &value);
}

// Removes HKCR\<path> with everything below it; a missing key is fine.
bool removeTree(const std::wstring& path) {
  const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, path.c_str());
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

// Gives an empty string for a missing key, a value that is not REG_SZ or a failed read, so callers
// cannot tell these apart.
std::wstring readDefault(const std::wstring& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return {};
  std::wstring result;
  DWORD type = 0;
  DWORD bytes = 0;
  // The first query asks only for type and size; the second fetches the text.
  if (RegQueryValueExW(key, nullptr, nullptr, &type, nullptr, &bytes) == ERROR_SUCCESS &&
      type == REG_SZ) {
    std::wstring buffer(bytes / sizeof(wchar_t) + 1, L'\0');
    DWORD size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                         &size) == ERROR_SUCCESS) {
      // The size now holds the bytes really read. Stored terminators are cut off, since the result
      // is compared with strings that do not contain them.
      buffer.resize(size / sizeof(wchar_t));
      while (!buffer.empty() && buffer.back() == L'\0') buffer.pop_back();
      result = buffer;
    }
  }
  RegCloseKey(key);
  return result;
}

std::wstring typeLibName(const PluginIdentity& id) {
  return std::wstring(L"ReinfStandard_") + id.coclass + L" 1.0 Type Library";
}

// The interface registrations: the automation marshaller and the type
// library that describes them.
constexpr const wchar_t* kAutomationProxy = L"{00020424-0000-0000-C000-000000000046}";

bool registerTypeLibrary(const PluginIdentity& id, const std::wstring& modulePath) {
  const std::wstring libid = vlt::com::guidToString(id.libid);
  const std::wstring base = L"TypeLib\\" + libid + L"\\1.0";
  const std::wstring folder = std::filesystem::path(modulePath).parent_path().wstring();
  bool ok = writeKey(base, typeLibName(id)) && writeKey(base + L"\\0\\win32", modulePath) &&
            writeKey(base + L"\\FLAGS", std::wstring(L"0")) && writeKey(base + L"\\HELPDIR", folder);
  // Levels count from 1 and the table from 0: level 2 registers entries 0 and 1.
  for (int level = 1; ok && level <= id.level; ++level) {
    const InterfaceInfo& itf = kReinfStandardInterfaces[level - 1];
    const std::wstring key = L"Interface\\" + vlt::com::guidToString(*itf.iid);
    ok = writeKey(key, std::wstring(itf.name)) &&
         writeKey(key + L"\\ProxyStubClsid", std::wstring(kAutomationProxy)) &&
         writeKey(key + L"\\ProxyStubClsid32", std::wstring(kAutomationProxy));
    if (ok) {
      // Two values go under this key, the library id and its version, so it is opened here instead
      // of through writeKey. The version has to match the "1.0" in the TypeLib path.
      Key tlb = Key::create(HKEY_CLASSES_ROOT, key + L"\\TypeLib");
      ok = tlb && setString(tlb.get(), nullptr, libid) &&
           setString(tlb.get(), L"Version", L"1.0");
    }
  }
  return ok;
}

bool unregisterTypeLibrary(const PluginIdentity& id) {
  const std::wstring libid = vlt::com::guidToString(id.libid);
  bool ok = true;
  // The interfaces are shared by every plug-in: remove their keys only while
  // they still name this library.
  for (int level = 1; level <= id.level; ++level) {
    const std::wstring key =
        L"Interface\\" + vlt::com::guidToString(*kReinfStandardInterfaces[level - 1].iid);
    // If plug-in A and then B register, the keys name B's library, and removing A leaves them
    // alone. The removal stands before "&& ok" so that an earlier failure does not skip it.
    if (readDefault(key + L"\\TypeLib") == libid) ok = removeTree(key) && ok;
  }
  return removeTree(L"TypeLib\\" + libid) && ok;
}

}  // namespace

HRESULT registerPlugin(const PluginIdentity& id, const std::wstring& modulePath) {
  const std::wstring clsid = vlt::com::guidToString(id.clsid);
  const std::wstring progId = versionIndependentProgId(id);
  const std::wstring versioned = versionedProgId(id);
  // Without a description of its own the plug-in gets the default, such as "TestMM Class".
  const std::wstring progIdDesc =
      id.progIdDescription != nullptr ? id.progIdDescription : classDescription(id);
  const std::wstring classDesc =
      id.classKeyDescription != nullptr ? id.classKeyDescription : classDescription(id);
  const std::wstring classKey = L"CLSID\\" + clsid;

  // CurVer leads from the name without a version to the versioned one.
  bool ok = writeKey(versioned, progIdDesc) && writeKey(versioned + L"\\CLSID", clsid) &&
            writeKey(progId, progIdDesc) && writeKey(progId + L"\\CLSID", clsid) &&
            writeKey(progId + L"\\CurVer", versioned);
  // The class key is rewritten from scratch.
  ok = ok && removeTree(classKey) && writeKey(classKey, classDesc) &&
       writeKey(classKey + L"\\ProgID", versioned) &&
       writeKey(classKey + L"\\VersionIndependentProgID", progId) &&
       writeKey(classKey + L"\\Programmable", nullptr) &&
       writeKey(classKey + L"\\TypeLib", vlt::com::guidToString(id.libid));
  if (ok) {
    // The default value is the file COM loads. "Apartment" makes COM create and call the objects
    // in a single-threaded apartment.
    Key server = Key::create(HKEY_CLASSES_ROOT, classKey + L"\\InprocServer32");
    ok = server && setString(server.get(), nullptr, modulePath) &&
         setString(server.get(), L"ThreadingModel", L"Apartment");
  }
  if (ok) {
    // This subkey marks the class as a standard and carries its display name. Version is written
    // only if the identity has one, so a reader can tell the two cases apart.
    Key marker = Key::create(HKEY_CLASSES_ROOT, classKey + L"\\VLT_REINF_STANDARD");
    ok = marker && setString(marker.get(), nullptr, id.displayName) &&
         (!id.version || setDword(marker.get(), L"Version", *id.version));
  }
  // The two codes tell whether the class entries or the type library failed.
  if (!ok) return SELFREG_E_CLASS;
  if (!registerTypeLibrary(id, modulePath)) return SELFREG_E_TYPELIB;
  return S_OK;
}

// All three removals are tried, but the type library is left in place if one of them failed.
HRESULT unregisterPlugin(const PluginIdentity& id) {
  bool ok = removeTree(versionedProgId(id));
  ok = removeTree(versionIndependentProgId(id)) && ok;
  ok = removeTree(L"CLSID\\" + vlt::com::guidToString(id.clsid)) && ok;
  if (!ok) return SELFREG_E_CLASS;
  return unregisterTypeLibrary(id) ? S_OK : SELFREG_E_TYPELIB;
}

}  // namespace vlt::rcstd
