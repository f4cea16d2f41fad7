#pragma once
// Demand-load registrations: an application name, the module that serves it
// and the occasions on which the host loads it. AcadAppInfo writes them into
// the host's application registry; vlt::host::loadApp loads the module of a
// registered application when one of its occasions comes.
//
// The application registry is kept behind AppRegistryStore. By default it
// lives in the host's registry (host/win), key
// HKEY_LOCAL_MACHINE\Software\VltHost\Applications\<application name>, with
// the values "Loader" (REG_SZ, the module name as written), "LoadReasons"
// (REG_DWORD), "Description" (REG_SZ, only when set) and "Modules"
// (REG_MULTI_SZ): every module registered for the application, in the order
// they registered. Several modules may serve one application (their classes
// name it), each writing itself as the "Loader"; the last one written is the
// "Loader". Application names compare without case.
#include "core/adesk.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AcadApp {

enum LoadReasons {
  kOnProxyDetection = 0x01,
  kOnStartup = 0x02,
  kOnCommandInvocation = 0x04,
  kOnLoadRequest = 0x08,
  kLoadDisabled = 0x10,
  kTransparentlyLoadable = 0x20,
  kOnIdleLoad = 0x40,
};

enum ErrorStatus {
  eOk = 0,
  eInvalidKey = 1,
  eInvalidSubKey = 2,
  eKeyNotFound = 3,
  eOutOfMemory = 4,
  eInvalidValue = 5,
  eValueNotFound = 6,
  eKeyExists = 7,
  eRegAccessDenied = 8,
  eRejected = 9,
  eUnknownError = 10,
};

}  // namespace AcadApp

class AcadAppInfo {
 public:
  AcadAppInfo() = default;

  const ACHAR* appName() const { return appName_.c_str(); }
  void setAppName(const ACHAR* name) { appName_ = name != nullptr ? name : L""; }
  const ACHAR* moduleName() const { return moduleName_.c_str(); }
  void setModuleName(const ACHAR* name) { moduleName_ = name != nullptr ? name : L""; }
  const ACHAR* appDesc() const { return appDesc_.c_str(); }
  void setAppDesc(const ACHAR* desc) { appDesc_ = desc != nullptr ? desc : L""; }
  AcadApp::LoadReasons loadReason() const { return loadReason_; }
  void setLoadReason(AcadApp::LoadReasons reason) { loadReason_ = reason; }
  void setLoadReason(int reason) { loadReason_ = static_cast<AcadApp::LoadReasons>(reason); }

  // Writes the registration of appName(): its module name and description;
  // the load reasons when writeLoadReason is set (else those registered stay,
  // 0 for a new entry). writeCommands asks for the application's command
  // section as well: no commands are kept here, so it writes nothing more.
  // eInvalidKey for an empty name or one with '\'; eRejected when the store
  // cannot write.
  AcadApp::ErrorStatus writeToRegistry(bool writeLoadReason = true, bool writeCommands = false);
  // Fills module name, description and load reasons from the registration of
  // appName(); eKeyNotFound when there is none.
  AcadApp::ErrorStatus readFromRegistry();
  // Removes the registration of appName(); eKeyNotFound when there is none.
  AcadApp::ErrorStatus delFromRegistry();
  // The result of the last of the three.
  AcadApp::ErrorStatus status() const { return status_; }

 private:
  std::wstring appName_;
  std::wstring moduleName_;
  std::wstring appDesc_;
  AcadApp::LoadReasons loadReason_ = static_cast<AcadApp::LoadReasons>(0);
  AcadApp::ErrorStatus status_ = AcadApp::eOk;
};

namespace vlt::host {

struct DemandLoadEntry {
  std::wstring appName;
  std::wstring moduleName;
  std::wstring description;
  Adesk::UInt32 loadReasons = 0;
  // Every module registered for the application (moduleName among them).
  std::vector<std::wstring> modules;
  bool operator==(const DemandLoadEntry&) const = default;
};

// Where the application registry is kept.
class AppRegistryStore {
 public:
  virtual ~AppRegistryStore() = default;
  virtual AcadApp::ErrorStatus put(const DemandLoadEntry& entry) = 0;
  virtual std::optional<DemandLoadEntry> get(std::wstring_view appName) = 0;
  virtual AcadApp::ErrorStatus remove(std::wstring_view appName) = 0;
  // Every entry, in name order.
  virtual std::vector<DemandLoadEntry> entries() = 0;
};

// The store in use (the host registry unless a program set another).
AppRegistryStore& appRegistryStore();
// Sets the store and returns the previous one; null restores the host registry.
std::unique_ptr<AppRegistryStore> setAppRegistryStore(std::unique_ptr<AppRegistryStore> store);
std::unique_ptr<AppRegistryStore> makeMemoryAppRegistryStore();
std::unique_ptr<AppRegistryStore> makeHostRegistryAppStore();

std::vector<DemandLoadEntry> demandLoadEntries();
std::optional<DemandLoadEntry> demandLoadEntry(std::wstring_view appName);

// Loads the module registered for appName through the dynamic linker when
// its load reasons include `reason` and do not hold kLoadDisabled; true when
// it is loaded (also when it was already).
bool loadApp(const ACHAR* appName, AcadApp::LoadReasons reason, bool printit = true);
// The same for every module registered for appName; true when all of them
// are loaded.
bool loadAppModules(const ACHAR* appName, AcadApp::LoadReasons reason, bool printit = true);

}  // namespace vlt::host
