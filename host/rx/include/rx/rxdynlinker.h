#pragma once
// The dynamic linker ("DynamicLinker" in the system registry) loads object
// modules: ELF shared objects that export
//     extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
//
// Module names resolve by one rule: take the file name (after the last '/'
// or '\'), drop an extension .dbx, .arx, .crx, .dll or .so (any case), and
// look for "<stem>.so" in each folder of the module search path, in order:
//   1. folders the program added (addModuleSearchFolder, vltdbx --module-path),
//   2. the absolute folders of the setting MODULE_PATH (VLT_MODULE_PATH,
//      separated by ':'; empty and relative elements are passed over, so no
//      module is ever found through the current folder),
//   3. the folder ../modules beside the running executable.
// An absolute path to an existing file is taken as it is. A name that comes
// from a drawing (a class's application) is only ever a name: see
// isModuleName.
//
// Loading sends kInitAppMsg with the module's application id; an answer
// kRetError, an acrx_abort or any exception makes the load fail: the classes
// the module registered meanwhile are deleted and the object is unloaded.
// Loading a module that is loaded already only counts it; unloading counts
// down and sends kUnloadAppMsg at the last unload. A module starts locked:
// while locked (until it calls unlockApplication) it refuses to be unloaded,
// and so does a module that answers kUnloadAppMsg with kRetError. Failures are
// printed when printit is set and kept for lastModuleError().
#include "core/wintypes.h"
#include "rx/rxregistry.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AcRxDynamicLinker : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcRxDynamicLinker);
  AcRxDynamicLinker() = default;

  virtual bool loadModule(const ACHAR* fileName, bool printit = true, bool asCmd = false);
  virtual bool unloadModule(const ACHAR* fileName, bool printit = false, bool asCmd = false);
  // appId: the value the module's entry point received.
  virtual bool unlockApplication(void* appId) const;
  virtual bool lockApplication(void* appId) const;
  virtual bool isApplicationLocked(const ACHAR* name) const;
  virtual bool registerAppMDIAware(void* appId) const;
  virtual bool registerAppNotMDIAware(void* appId) const;
  virtual bool isAppMDIAware(const ACHAR* name) const;
  // True while a module of that name (compared by stem, ignoring case) is
  // loaded or being loaded.
  virtual bool isApplicationLoaded(const ACHAR* name) const;
};

#define acrxDynamicLinker (AcRxDynamicLinker::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER)))

bool acrxLoadModule(const ACHAR* fileName, bool printit, bool asCmd = false);
bool acrxUnloadModule(const ACHAR* fileName, bool asCmd = false);
bool acrxAppIsLoaded(const ACHAR* name);
bool acrxRegisterAppMDIAware(void* appId);
bool acrxRegisterAppNotMDIAware(void* appId);

namespace vlt::host {

// The module search path (see above).
void addModuleSearchFolder(const std::filesystem::path& folder);
void clearModuleSearchFolders();
std::vector<std::filesystem::path> moduleSearchPath();

// The stem a module name stands for ("C:\x\vltbase.dbx" -> "vltbase").
std::wstring moduleStem(std::wstring_view name);
// The file a module name resolves to; nullopt when there is none.
std::optional<std::filesystem::path> resolveModule(std::wstring_view name);
// True for a module name that is a name only: not empty, no folder part ('/'
// or '\'), no drive (':') and not "." or "..". Names taken from drawings
// must pass it before they are looked up.
bool isModuleName(std::wstring_view name);

struct LoadedModule {
  std::wstring name;            // the stem of the loaded file
  std::filesystem::path path;
  const void* appId = nullptr;  // as passed to the entry point
  HMODULE handle = nullptr;
  int loadCount = 0;
  bool locked = true;
  bool mdiAware = false;
  bool initialising = false;    // the entry point is still handling kInitAppMsg
};

// The loaded modules in load order.
std::vector<LoadedModule> loadedModules();
// The classes a loaded module registered, in the order it registered them.
std::vector<AcRxClass*> classesOfModule(const void* appId);

// Sends a message to every loaded module in load order (the module's
// application id as packet); answers and exceptions are ignored.
void sendAppMessageToModules(AcRx::AppMsgCode msg);
// A drawing was opened / is being closed.
void sendLoadDwgMessage();
void sendUnloadDwgMessage();

// A module whose code the host still uses stays mapped after its unload
// (until exit). Libraries above the linker that keep objects (the database
// library, its databases' objects) add a check that answers whether one of
// their live objects passes `hasModuleCode` (its virtual table lies in the
// module being released).
using ObjectCodeTest = std::function<bool(const AcRxObject* object)>;
using LiveObjectsCheck = bool (*)(const ObjectCodeTest& hasModuleCode);
void addLiveObjectsCheck(LiveObjectsCheck check);

// The reason of the last failed load or unload; empty after a success.
std::wstring lastModuleError();

}  // namespace vlt::host
