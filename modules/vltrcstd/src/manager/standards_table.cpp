/*
 * Builds the process-wide table from display name to class and version, and creates plug-in
 * objects from it. The first instance() call scans the CLSID registry key for classes carrying a
 * marker subkey; if none turns up, the DIN 1045 plug-in is registered from the manager's folder
 * and entered by hand. Later calls use only the table, so the registry scan is not repeated.
 * createStandardObject resolves an entry to a class id and leaves the choice of interface to its
 * callers.
 */
#include "standards_table.h"

#include "core/modulehandle.h"
#include "core/stringtable.h"
#include "core/textcodec.h"
#include "vltrcstd/reinforcementstandards.h"
#include "win/libloaderapi.h"
#include "win/winreg.h"
#include "win/winuser.h"

#include <filesystem>
#include <vector>

namespace {

enum : UINT { IDS_NO_STANDARD_FOUND = 1 };

const vlt::host::StringResource kGermanStrings[] = {
    {IDS_NO_STANDARD_FOUND, L"Es wurde kein Standard gefunden. Registriere die DIN 1045."},
};
VLT_STRING_TABLE(de, kGermanStrings);

constexpr const wchar_t* kDin1045 = L"DIN 1045";
// A ProgID in place of a braced class id; createStandardObject tells the two apart by the first
// character.
constexpr const wchar_t* kDin1045ProgId = L"ReinfStandard_DIN1045.DIN1045";
// The version the DIN 1045 plug-in registers: its lengths are in metres.
constexpr int kDin1045Version = 3;

// Reads the default value of `key` as a string: true and the text (cut at
// the returned length) for a REG_SZ of at most `maxBytes` bytes.
bool readDefaultString(HKEY key, DWORD maxBytes, std::wstring& text) {
  // The extra zero element keeps the buffer terminated even if the value fills all `maxBytes`.
  std::vector<wchar_t> buffer(maxBytes / sizeof(wchar_t) + 1, L'\0');
  DWORD size = maxBytes;
  DWORD type = 0;
  if (RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                       &size) != ERROR_SUCCESS ||
      type != REG_SZ)
    return false;
  // `size` now holds the bytes returned, so it is divided down to characters and capped at the
  // buffer.
  text.assign(buffer.data(), std::min<std::size_t>(size / sizeof(wchar_t), buffer.size()));
  // The stored text may or may not carry its terminator.
  const auto end = text.find(L'\0');
  if (end != std::wstring::npos) text.resize(end);
  return true;
}

// Finds the module through the address of a function inside it, which gives the folder of this
// library and not that of the host program.
std::filesystem::path managerFolder() {
  HMODULE self = vlt::host::moduleHandleOf(reinterpret_cast<const void*>(&managerFolder));
  return vlt::host::modulePath(self).parent_path();
}

}  // namespace

namespace vlt::rcstd {

// The function-local static is built on first use, so the table is ready whatever the order in
// which other static objects are initialised.
std::map<CString, VLT_StandardInfo>& standardsTable() {
  static std::map<CString, VLT_StandardInfo> s_standards;
  return s_standards;
}

std::map<CString, vlt::com::ComPtr<IVLT_ReinfStandard3>>& persistentStandards() {
  static std::map<CString, vlt::com::ComPtr<IVLT_ReinfStandard3>> s_persistentStandards;
  return s_persistentStandards;
}

void vlt_registerStandardDll(const wchar_t* fileName) {
  SetErrorMode(SEM_FAILCRITICALERRORS);
  // Plug-in files sit beside the manager; the platform's ".dll" is ".so"
  // here. Nothing is loaded by bare name or from anywhere else, and only a
  // file that is there.
  std::filesystem::path name(fileName);
  // "ReinfStandard_DIN1045.dll" becomes "ReinfStandard_DIN1045.so"; names with another extension
  // stay as they are.
  if (name.extension() == ".dll") name.replace_extension(".so");
  const std::filesystem::path folder = managerFolder();
  if (folder.empty() || !folder.is_absolute()) return;
  const std::filesystem::path file = folder / name.filename();
  // With an error code the check reports a missing or unreadable path as false and does not throw.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return;
  HMODULE library = LoadLibraryExW(file.wstring().c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (library == nullptr) return;
  using Register = HRESULT (*)();
  if (auto entry = reinterpret_cast<Register>(GetProcAddress(library, "DllRegisterServer")))
    entry();
  // The registration lives in the registry, so the library need not stay loaded; creating an
  // object loads it again.
  FreeLibrary(library);
}

vlt::com::ComPtr<IDispatch> createStandardObject(const CString& standard, int& version) {
  const auto& table = standardsTable();
  auto it = table.find(standard);
  if (it == table.end()) return {};
  // Set before the object is created, so it is valid even when null is returned later. For an
  // unknown standard it is left untouched, and callers therefore start it at 0.
  version = it->second.m_nVersion;
  const CString& server = it->second.m_strServer;
  CLSID clsid;
  // The length test guards the access to the first character; an empty server string goes to the
  // ProgID lookup.
  const HRESULT hr = server.GetLength() > 0 && server[0] == L'{'
                         ? CLSIDFromString(server.GetString(), &clsid)
                         : CLSIDFromProgID(server.GetString(), &clsid);
  if (FAILED(hr)) return {};
  vlt::com::ComPtr<IDispatch> object;
  if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                              object.putVoid())))
    return {};
  return object;
}

}  // namespace vlt::rcstd

using vlt::rcstd::standardsTable;
using vlt::rcstd::VLT_StandardInfo;

VLT_CReinforcementStandards* VLT_CReinforcementStandards::m_instance = nullptr;

VLT_CReinforcementStandards& VLT_CReinforcementStandards::instance() {
  // The pointer is set before initialize() runs, so a nested call, for instance while the message
  // box is open, gets this object and does not start a second scan.
  if (m_instance == nullptr) {
    m_instance = new VLT_CReinforcementStandards;
    m_instance->initialize();
  }
  return *m_instance;
}

void VLT_CReinforcementStandards::initialize() {
  auto& table = standardsTable();
  HKEY root = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID", 0, KEY_READ, &root) != ERROR_SUCCESS) {
    // Without the CLSID key there is nothing to scan, so the entry is made unconditionally and no
    // plug-in file is registered.
    table[kDin1045] = VLT_StandardInfo{kDin1045ProgId, kDin1045Version};
    return;
  }
  searchForStandardDLLs(root);
  RegCloseKey(root);

  if (table.empty()) {
    HMODULE self = vlt::host::moduleHandleOf(kGermanStrings);
    const wchar_t* text = vlt::host::moduleString(self, IDS_NO_STANDARD_FOUND);
    MessageBoxW(nullptr, text != nullptr ? text : L"", L"vltrcstd", MB_OK);
    vlt::rcstd::vlt_registerStandardDll(L"ReinfStandard_DIN1045.dll");
    // The scan is already over, so the entry is added directly. It is added even if registration
    // did not work; creating the object then fails and callers see a null plug-in.
    table[kDin1045] = VLT_StandardInfo{kDin1045ProgId, kDin1045Version};
  }
  if (table.find(L"DIN 1045-1") == table.end())
    vlt::rcstd::vlt_registerStandardDll(L"vltrcstd_din1045-1.dll");
}

void VLT_CReinforcementStandards::searchForStandardDLLs(HKEY classIdRoot) {
  auto& table = standardsTable();
  for (DWORD index = 0;; ++index) {
    wchar_t name[1024];
    DWORD length = 1024;
    const LSTATUS status =
        RegEnumKeyExW(classIdRoot, index, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_MORE_DATA) continue;  // a name longer than any class id
    if (status != ERROR_SUCCESS) break;
    const std::wstring classId(name, std::min<DWORD>(length, 1023));

    HKEY marker = nullptr;
    // Classes without the marker subkey are not standards and are skipped.
    if (RegOpenKeyExW(classIdRoot, (classId + L"\\VLT_REINF_STANDARD").c_str(), 0, KEY_READ,
                      &marker) != ERROR_SUCCESS)
      continue;
    std::wstring displayName;
    if (readDefaultString(marker, 1024, displayName)) {
      DWORD version = 0;
      DWORD size = sizeof version;
      DWORD type = 0;
      int v = 0;
      // A missing Version, or one of another type, counts as 0 and so as millimetres. "SIA" is the
      // exception: it gets 2, so its lengths are taken as metres.
      if (RegQueryValueExW(marker, L"Version", nullptr, &type, reinterpret_cast<BYTE*>(&version),
                           &size) == ERROR_SUCCESS &&
          type == REG_DWORD && size == sizeof version)
        v = static_cast<int>(version);
      else if (displayName == L"SIA")
        v = 2;
      // Assignment replaces an existing entry, so of two classes with the same display name the
      // one enumerated last wins.
      table[CString(displayName)] = VLT_StandardInfo{CString(classId), v};
    }
    RegCloseKey(marker);
  }
}
