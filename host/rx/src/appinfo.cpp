#include "rx/appinfo.h"

#include "rx/rxdynlinker.h"
#include "hostprint.h"
#include "win/registry.h"
#include "win/winerror.h"
#include "win/winreg.h"

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <map>

namespace vlt::host {
namespace {

std::wstring lowerAppName(std::wstring_view text) {
  std::wstring out(text);
  for (auto& ch : out) ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
  return out;
}

bool validName(std::wstring_view name) {
  return !name.empty() && name.find(L'\\') == std::wstring_view::npos;
}

class MemoryStore : public AppRegistryStore {
 public:
  AcadApp::ErrorStatus put(const DemandLoadEntry& entry) override {
    entries_[lowerAppName(entry.appName)] = entry;
    return AcadApp::eOk;
  }
  std::optional<DemandLoadEntry> get(std::wstring_view appName) override {
    auto it = entries_.find(lowerAppName(appName));
    if (it == entries_.end()) return std::nullopt;
    return it->second;
  }
  AcadApp::ErrorStatus remove(std::wstring_view appName) override {
    return entries_.erase(lowerAppName(appName)) > 0 ? AcadApp::eOk : AcadApp::eKeyNotFound;
  }
  std::vector<DemandLoadEntry> entries() override {
    std::vector<DemandLoadEntry> out;
    for (const auto& [key, entry] : entries_) out.push_back(entry);
    return out;
  }

 private:
  std::map<std::wstring, DemandLoadEntry> entries_;
};

constexpr std::wstring_view kApplications = L"Software\\VltHost\\Applications";
constexpr RegistryHive kHive = RegistryHive::LocalMachine;

class HostRegistryStore : public AppRegistryStore {
 public:
  AcadApp::ErrorStatus put(const DemandLoadEntry& entry) override {
    const std::wstring key = keyOf(entry.appName);
    Registry& reg = registry();
    // One write for the whole entry, and none when nothing changed.
    Registry::ChangeSet set(reg);
    const AcadApp::ErrorStatus status = putValues(reg, key, entry);
    return set.commit() == ERROR_SUCCESS ? status : AcadApp::eRejected;
  }

 private:
  static AcadApp::ErrorStatus putValues(Registry& reg, const std::wstring& key, const DemandLoadEntry& entry) {
    if (reg.createKey(kHive, key) != ERROR_SUCCESS) return AcadApp::eRejected;
    if (reg.setString(kHive, key, L"Loader", entry.moduleName) != ERROR_SUCCESS ||
        reg.setDword(kHive, key, L"LoadReasons", entry.loadReasons) != ERROR_SUCCESS)
      return AcadApp::eRejected;
    if (entry.description.empty()) {
      reg.deleteValue(kHive, key, L"Description");
    } else if (reg.setString(kHive, key, L"Description", entry.description) != ERROR_SUCCESS) {
      return AcadApp::eRejected;
    }
    const std::vector<BYTE> modules = multiString(entry.modules);
    if (reg.setValue(kHive, key, L"Modules", REG_MULTI_SZ, modules) != ERROR_SUCCESS) return AcadApp::eRejected;
    return AcadApp::eOk;
  }

 public:

  std::optional<DemandLoadEntry> get(std::wstring_view appName) override {
    const std::wstring key = keyOf(appName);
    Registry& reg = registry();
    if (!reg.keyExists(kHive, key)) return std::nullopt;
    DemandLoadEntry entry;
    entry.appName = storedName(appName);
    entry.moduleName = readString(key, L"Loader");
    entry.description = readString(key, L"Description");
    entry.modules = readStrings(key, L"Modules");
    // Registrations written before the list was kept name the loader only.
    if (entry.modules.empty() && !entry.moduleName.empty()) entry.modules.push_back(entry.moduleName);
    RegistryValue value;
    if (reg.queryValue(kHive, key, L"LoadReasons", value) == ERROR_SUCCESS &&
        value.type == REG_DWORD && value.data.size() >= sizeof(DWORD)) {
      DWORD reasons = 0;
      std::memcpy(&reasons, value.data.data(), sizeof reasons);
      entry.loadReasons = reasons;
    }
    return entry;
  }

  AcadApp::ErrorStatus remove(std::wstring_view appName) override {
    const std::wstring key = keyOf(appName);
    Registry& reg = registry();
    if (!reg.keyExists(kHive, key)) return AcadApp::eKeyNotFound;
    return reg.deleteTree(kHive, key) == ERROR_SUCCESS ? AcadApp::eOk : AcadApp::eRejected;
  }

  std::vector<DemandLoadEntry> entries() override {
    std::vector<DemandLoadEntry> out;
    std::wstring name;
    for (DWORD i = 0; registry().enumKey(kHive, kApplications, i, name) == ERROR_SUCCESS; ++i)
      if (auto entry = get(name)) out.push_back(std::move(*entry));
    return out;
  }

 private:
  static std::wstring keyOf(std::wstring_view appName) {
    return std::wstring(kApplications) + L"\\" + std::wstring(appName);
  }

  // The name as the registry spells it (names compare without case).
  static std::wstring storedName(std::wstring_view appName) {
    std::wstring name;
    for (DWORD i = 0; registry().enumKey(kHive, kApplications, i, name) == ERROR_SUCCESS; ++i)
      if (lowerAppName(name) == lowerAppName(appName)) return name;
    return std::wstring(appName);
  }

  static std::vector<BYTE> multiString(const std::vector<std::wstring>& texts) {
    std::wstring joined;
    for (const std::wstring& text : texts) joined += text + L'\0';
    joined += L'\0';
    const auto* bytes = reinterpret_cast<const BYTE*>(joined.data());
    return std::vector<BYTE>(bytes, bytes + joined.size() * sizeof(wchar_t));
  }

  static std::vector<std::wstring> readStrings(const std::wstring& key, const wchar_t* name) {
    RegistryValue value;
    if (registry().queryValue(kHive, key, name, value) != ERROR_SUCCESS || value.type != REG_MULTI_SZ) return {};
    std::wstring text(value.data.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), value.data.data(), text.size() * sizeof(wchar_t));
    std::vector<std::wstring> out;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = std::min(text.find(L'\0', at), text.size());
      if (end > at) out.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    return out;
  }

  static std::wstring readString(const std::wstring& key, const wchar_t* name) {
    RegistryValue value;
    if (registry().queryValue(kHive, key, name, value) != ERROR_SUCCESS) return {};
    if (value.type != REG_SZ && value.type != REG_EXPAND_SZ) return {};
    std::wstring text(value.data.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), value.data.data(), text.size() * sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return text;
  }
};

std::unique_ptr<AppRegistryStore>& currentStore() {
  static auto* store = new std::unique_ptr<AppRegistryStore>(makeHostRegistryAppStore());
  return *store;
}

}  // namespace

AppRegistryStore& appRegistryStore() { return *currentStore(); }

std::unique_ptr<AppRegistryStore> setAppRegistryStore(std::unique_ptr<AppRegistryStore> store) {
  if (store == nullptr) store = makeHostRegistryAppStore();
  std::swap(store, currentStore());
  return store;
}

std::unique_ptr<AppRegistryStore> makeMemoryAppRegistryStore() {
  return std::make_unique<MemoryStore>();
}

std::unique_ptr<AppRegistryStore> makeHostRegistryAppStore() {
  return std::make_unique<HostRegistryStore>();
}

std::vector<DemandLoadEntry> demandLoadEntries() { return appRegistryStore().entries(); }

std::optional<DemandLoadEntry> demandLoadEntry(std::wstring_view appName) {
  if (!validName(appName)) return std::nullopt;
  return appRegistryStore().get(appName);
}

namespace {

// The registration of an application when it is to be loaded for `reason`.
std::optional<DemandLoadEntry> entryToLoad(const ACHAR* appName, AcadApp::LoadReasons reason, bool printit) {
  const std::wstring name = appName != nullptr ? appName : L"";
  auto entry = demandLoadEntry(name);
  if (!entry) {
    if (printit) rx::printHostLine(L"Cannot load application \"" + name + L"\": not registered");
    return std::nullopt;
  }
  if ((entry->loadReasons & AcadApp::kLoadDisabled) != 0 ||
      (entry->loadReasons & static_cast<Adesk::UInt32>(reason)) == 0)
    return std::nullopt;
  return entry;
}

bool loadModule(const std::wstring& module, bool printit) {
  if (acrxAppIsLoaded(module.c_str())) return true;
  return acrxDynamicLinker->loadModule(module.c_str(), printit, false);
}

}  // namespace

bool loadApp(const ACHAR* appName, AcadApp::LoadReasons reason, bool printit) {
  const auto entry = entryToLoad(appName, reason, printit);
  return entry && loadModule(entry->moduleName, printit);
}

bool loadAppModules(const ACHAR* appName, AcadApp::LoadReasons reason, bool printit) {
  const auto entry = entryToLoad(appName, reason, printit);
  if (!entry) return false;
  bool all = true;
  for (const std::wstring& module : entry->modules) all = loadModule(module, printit) && all;
  return all;
}

}  // namespace vlt::host

AcadApp::ErrorStatus AcadAppInfo::writeToRegistry(bool writeLoadReason, bool /*writeCommands*/) {
  if (!vlt::host::validName(appName_)) return status_ = AcadApp::eInvalidKey;
  auto& store = vlt::host::appRegistryStore();
  vlt::host::DemandLoadEntry entry;
  entry.appName = appName_;
  entry.moduleName = moduleName_;
  entry.description = appDesc_;
  const auto existing = store.get(appName_);
  if (writeLoadReason) {
    entry.loadReasons = static_cast<Adesk::UInt32>(loadReason_);
  } else if (existing) {
    entry.loadReasons = existing->loadReasons;
  }
  // The modules registered before for the application stay registered, and
  // a module registered again leaves the application's module as it is:
  // several modules that register under one application name (each with
  // its own path where the loader is not installed) give it one value, not
  // the last one to start.
  if (existing) entry.modules = existing->modules;
  if (existing && !existing->moduleName.empty() &&
      std::find(entry.modules.begin(), entry.modules.end(), moduleName_) != entry.modules.end())
    entry.moduleName = existing->moduleName;
  if (!moduleName_.empty() && std::find(entry.modules.begin(), entry.modules.end(), moduleName_) == entry.modules.end())
    entry.modules.push_back(moduleName_);
  return status_ = store.put(entry);
}

AcadApp::ErrorStatus AcadAppInfo::readFromRegistry() {
  if (!vlt::host::validName(appName_)) return status_ = AcadApp::eInvalidKey;
  const auto entry = vlt::host::appRegistryStore().get(appName_);
  if (!entry) return status_ = AcadApp::eKeyNotFound;
  moduleName_ = entry->moduleName;
  appDesc_ = entry->description;
  loadReason_ = static_cast<AcadApp::LoadReasons>(entry->loadReasons);
  return status_ = AcadApp::eOk;
}

AcadApp::ErrorStatus AcadAppInfo::delFromRegistry() {
  if (!vlt::host::validName(appName_)) return status_ = AcadApp::eInvalidKey;
  return status_ = vlt::host::appRegistryStore().remove(appName_);
}
