#include "rx/rxdynlinker.h"

#include "core/objectfile.h"
#include "core/settings.h"
#include "core/textcodec.h"
#include "hostprint.h"
#include "rx/rxabort.h"
#include "rx/rxdictionary.h"
#include "rx/rxevent.h"
#include "rx_internal.h"
#include "win/modulefile.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <list>
#include <memory>
#include <system_error>

ACRX_NO_CONS_DEFINE_MEMBERS(AcRxDynamicLinker, AcRxObject)

namespace fs = std::filesystem;

namespace vlt::host {
namespace {

using EntryPoint = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*);

struct Module {
  std::wstring name;
  fs::path path;
  std::string file;  // the object's file as the loader names it
  void* handle = nullptr;
  EntryPoint entry = nullptr;
  int loadCount = 1;
  bool locked = true;
  bool mdiAware = false;
  bool initialising = true;
  bool unloading = false;  // its unload message is being handled
};

struct Linker {
  std::list<std::unique_ptr<Module>> loaded;
  // Unloaded modules whose code is still referenced (classes, reactors or
  // protocol extensions they left behind): their object stays mapped.
  std::list<std::unique_ptr<Module>> retained;
  std::vector<fs::path> folders;
  std::wstring lastError;
};

Linker& linker() {
  static Linker* instance = new Linker();  // outlives every module
  return *instance;
}

std::wstring lower(std::wstring_view text) {
  std::wstring out(text);
  for (auto& ch : out) ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
  return out;
}

bool sameStem(std::wstring_view a, std::wstring_view b) { return lower(a) == lower(b); }

Module* findLoaded(std::wstring_view stem) {
  for (auto& m : linker().loaded)
    if (sameStem(m->name, stem)) return m.get();
  return nullptr;
}

Module* findByAppId(const void* appId) {
  if (appId == nullptr) return nullptr;
  for (auto& m : linker().loaded)
    if (m.get() == appId) return m.get();
  return nullptr;
}

bool isLoadedRecord(const Module* module) {
  for (auto& m : linker().loaded)
    if (m.get() == module) return true;
  return false;
}

std::wstring pathText(const fs::path& p) { return utf8ToWide(p.string()); }

std::wstring searchPathText() {
  std::wstring text;
  for (const auto& folder : moduleSearchPath()) {
    if (!text.empty()) text += L":";
    text += pathText(folder);
  }
  return text.empty() ? L"(empty)" : text;
}

// The file of the shared object that holds `address`, empty when none.
std::string objectFileHolding(const void* address) { return objectFileOf(address).value_or(std::string()); }

std::string objectFileOfHandle(void* handle) {
  struct link_map* map = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr || map->l_name == nullptr)
    return {};
  return map->l_name;
}

// True when the object's virtual table lies in the shared object `file`.
bool objectCodeIn(const AcRxObject* object, const std::string& file) {
  if (object == nullptr) return false;
  const void* vtable = *reinterpret_cast<const void* const*>(object);
  return objectFileHolding(vtable) == file;
}

// The classes of a module in the order it registered them (the class
// dictionary numbers its entries as they are added).
std::vector<AcRxClass*> ownedClasses(const Module* module) {
  rx::ensureRootClasses();
  std::vector<AcRxClass*> out;
  std::unique_ptr<AcRxDictionaryIterator> it(
      rx::classDictionaryRaw()->newIterator(AcRx::kDictCollated));
  for (; !it->done(); it->next()) {
    auto* cls = static_cast<AcRxClass*>(it->object());
    if (classOwner(cls) == module) out.push_back(cls);
  }
  return out;
}

std::vector<LiveObjectsCheck>& liveObjectsChecks() {
  static auto* checks = new std::vector<LiveObjectsCheck>();
  return *checks;
}

// True while the host still holds something whose code lies in the module.
bool stillReferenced(const Module& module) {
  if (!ownedClasses(&module).empty()) return true;
  const std::string file = objectFileOfHandle(module.handle);
  if (file.empty()) return true;  // cannot tell: keep the code
  const ObjectCodeTest hasModuleCode = [&file](const AcRxObject* object) { return objectCodeIn(object, file); };
  for (LiveObjectsCheck check : liveObjectsChecks())
    if (check(hasModuleCode)) return true;
  for (AcRxEventReactor* reactor : hostEvent().reactors())
    if (objectCodeIn(reactor, file)) return true;
  for (AcRxClass* cls : registeredClasses()) {
    if (cls->constructor() != nullptr &&
        objectFileHolding(reinterpret_cast<const void*>(cls->constructor())) == file)
      return true;
    for (const auto& [protocol, extension] : cls->extensions())
      if (objectCodeIn(extension, file)) return true;
  }
  return false;
}

// Takes back what a module left in the host when its initialisation failed.
void cleanUpAfterFailedInit(const Module& module) {
  for (AcRxClass* cls : ownedClasses(&module)) deleteAcRxClass(cls);
  const std::string file = objectFileOfHandle(module.handle);
  if (file.empty()) return;
  std::vector<AcRxEventReactor*> reactors = hostEvent().reactors();
  for (AcRxEventReactor* reactor : reactors)
    if (objectCodeIn(reactor, file)) hostEvent().removeReactor(reactor);
  for (AcRxClass* cls : registeredClasses()) {
    std::vector<const AcRxClass*> gone;
    for (const auto& [protocol, extension] : cls->extensions())
      if (objectCodeIn(extension, file)) gone.push_back(protocol);
    for (const AcRxClass* protocol : gone) cls->delX(const_cast<AcRxClass*>(protocol));
  }
}

// Sends a message; false with the reason when the module fails it.
bool sendMessage(Module& module, AcRx::AppMsgCode msg, std::wstring& reason) {
  rx::ScopedOwner owner(&module, module.file);
  try {
    if (module.entry(msg, &module) == AcRx::kRetError) {
      reason = L"answered kRetError";
      return false;
    }
    return true;
  } catch (const AbortError& e) {
    reason = L"aborted: " + e.message();
  } catch (const std::exception& e) {
    reason = L"raised an exception: " + utf8ToWide(e.what());
  } catch (...) {
    reason = L"raised an exception";
  }
  return false;
}

bool fail(const std::wstring& message, bool printit) {
  linker().lastError = message;
  if (printit) rx::printHostLine(message);
  return false;
}

// Drops a module record that is no longer loaded: its object is closed, or
// kept mapped while the host still references its code.
void release(std::unique_ptr<Module> module) {
  if (stillReferenced(*module)) {
    linker().retained.push_back(std::move(module));
    return;
  }
  dlclose(module->handle);
}

std::unique_ptr<Module> takeLoaded(Module* module) {
  auto& list = linker().loaded;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == module) {
      std::unique_ptr<Module> owned = std::move(*it);
      list.erase(it);
      return owned;
    }
  }
  return nullptr;
}

std::unique_ptr<Module> takeRetained(const fs::path& path) {
  auto& list = linker().retained;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->path == path) {
      std::unique_ptr<Module> owned = std::move(*it);
      list.erase(it);
      return owned;
    }
  }
  return nullptr;
}

bool load(const ACHAR* fileName, bool printit) {
  const std::wstring given = fileName != nullptr ? fileName : L"";
  const std::wstring prefix = L"Cannot load module \"" + given + L"\": ";
  const std::wstring stem = moduleStem(given);
  if (stem.empty()) return fail(prefix + L"no module name", printit);

  if (Module* loaded = findLoaded(stem)) {
    ++loaded->loadCount;
    linker().lastError.clear();
    return true;
  }

  const auto path = resolveModule(given);
  if (!path)
    return fail(prefix + L"no file " + stem + L".so in the module search path " + searchPathText(),
                printit);

  std::unique_ptr<Module> module = takeRetained(*path);
  if (module == nullptr) {
    module = std::make_unique<Module>();
    module->path = *path;
    module->name = utf8ToWide(path->stem().string());
    {
      // Classes registered by the object's static initialisers belong to it.
      rx::ScopedOwner owner(module.get(), module->path.string());
      module->handle = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (module->handle == nullptr) {
      const char* why = dlerror();
      return fail(prefix + utf8ToWide(why != nullptr ? why : "the object cannot be loaded"),
                  printit);
    }
    module->file = objectFileOfHandle(module->handle);
    void* symbol = dlsym(module->handle, "acrxEntryPoint");
    // A dependency's entry point does not count: the object needs its own.
    if (symbol != nullptr && objectFileHolding(symbol) != objectFileOfHandle(module->handle))
      symbol = nullptr;
    if (symbol == nullptr) {
      cleanUpAfterFailedInit(*module);
      release(std::move(module));
      return fail(prefix + L"it has no entry point acrxEntryPoint", printit);
    }
    module->entry = reinterpret_cast<EntryPoint>(symbol);
  }
  module->loadCount = 1;
  module->locked = true;
  module->mdiAware = false;
  module->initialising = true;

  Module* record = module.get();
  linker().loaded.push_back(std::move(module));
  std::wstring reason;
  const bool ok = sendMessage(*record, AcRx::kInitAppMsg, reason);
  record->initialising = false;
  if (!ok) {
    std::unique_ptr<Module> failed = takeLoaded(record);
    if (failed != nullptr) {
      cleanUpAfterFailedInit(*failed);
      release(std::move(failed));
    }
    return fail(prefix + L"its initialisation " + reason, printit);
  }
  linker().lastError.clear();
  return true;
}

bool unload(const ACHAR* fileName, bool printit) {
  const std::wstring given = fileName != nullptr ? fileName : L"";
  const std::wstring prefix = L"Cannot unload module \"" + given + L"\": ";
  Module* module = findLoaded(moduleStem(given));
  if (module == nullptr) return fail(prefix + L"it is not loaded", printit);
  if (module->initialising) return fail(prefix + L"it is still being initialised", printit);
  if (module->loadCount > 1) {
    --module->loadCount;
    linker().lastError.clear();
    return true;
  }
  // A module that the unload it is handling reaches again (through the
  // modules it unloads in turn) is not unloaded twice.
  if (module->unloading) return fail(prefix + L"it is being unloaded", printit);
  if (module->locked) return fail(prefix + L"the application is locked", printit);
  std::wstring reason;
  module->unloading = true;
  const bool unloaded = sendMessage(*module, AcRx::kUnloadAppMsg, reason);
  module->unloading = false;
  if (!unloaded) return fail(prefix + L"its unload " + reason, printit);
  if (std::unique_ptr<Module> done = takeLoaded(module)) release(std::move(done));
  linker().lastError.clear();
  return true;
}

}  // namespace

void addModuleSearchFolder(const fs::path& folder) {
  // Fixed now: a later change of the current folder does not move it.
  std::error_code ec;
  if (!folder.empty()) linker().folders.push_back(fs::absolute(folder, ec).lexically_normal());
}

void clearModuleSearchFolders() { linker().folders.clear(); }

std::vector<fs::path> moduleSearchPath() {
  std::vector<fs::path> path = linker().folders;
  if (auto setting = vlt::host::setting("MODULE_PATH"); setting && !setting->empty()) {
    std::size_t start = 0;
    while (start <= setting->size()) {
      const std::size_t end = std::min(setting->find(':', start), setting->size());
      // An empty or relative element would mean the current folder.
      const fs::path folder(setting->substr(start, end - start));
      if (folder.is_absolute()) path.push_back(folder);
      start = end + 1;
    }
  }
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && !exe.empty()) path.push_back((exe.parent_path() / ".." / "modules").lexically_normal());
  return path;
}

std::wstring moduleStem(std::wstring_view name) {
  const std::size_t slash = name.find_last_of(L"/\\");
  std::wstring file(slash == std::wstring_view::npos ? name : name.substr(slash + 1));
  const std::size_t dot = file.rfind(L'.');
  if (dot != std::wstring::npos) {
    const std::wstring ext = lower(std::wstring_view(file).substr(dot + 1));
    if (ext == L"dbx" || ext == L"arx" || ext == L"crx" || ext == L"dll" || ext == L"so")
      file.erase(dot);
  }
  return file;
}

bool isModuleName(std::wstring_view name) {
  if (name.empty() || name == L"." || name == L"..") return false;
  return name.find_first_of(L"/\\:") == std::wstring_view::npos;
}

std::optional<fs::path> resolveModule(std::wstring_view name) {
  std::error_code ec;
  // A name with an absolute folder is looked for in that folder first, as
  // the file-name rule has it (D/X.dbx stands for D/X.dbx, D/X.so, D/libX.so).
  if (!name.empty() && name.front() == L'/') {
    std::string text = wideToUtf8(name);
    std::replace(text.begin(), text.end(), '\\', '/');
    if (auto file = moduleFileIn(fs::path(text))) return file->lexically_normal();
  }
  const std::wstring stem = moduleStem(name);
  if (stem.empty()) return std::nullopt;
  const std::string file = wideToUtf8(stem) + ".so";
  for (const auto& folder : moduleSearchPath()) {
    const fs::path candidate = folder / file;
    if (fs::is_regular_file(candidate, ec)) return fs::absolute(candidate, ec).lexically_normal();
  }
  return std::nullopt;
}

std::vector<LoadedModule> loadedModules() {
  std::vector<LoadedModule> out;
  for (const auto& m : linker().loaded) {
    LoadedModule info;
    info.name = m->name;
    info.path = m->path;
    info.appId = m.get();
    info.handle = static_cast<HMODULE>(m->handle);
    info.loadCount = m->loadCount;
    info.locked = m->locked;
    info.mdiAware = m->mdiAware;
    info.initialising = m->initialising;
    out.push_back(std::move(info));
  }
  return out;
}

std::vector<AcRxClass*> classesOfModule(const void* appId) {
  if (appId == nullptr) return {};
  return ownedClasses(static_cast<const Module*>(appId));
}

void sendAppMessageToModules(AcRx::AppMsgCode msg) {
  std::vector<Module*> snapshot;
  for (auto& m : linker().loaded) snapshot.push_back(m.get());
  for (Module* module : snapshot) {
    if (!isLoadedRecord(module) || module->initialising) continue;
    std::wstring reason;
    if (!sendMessage(*module, msg, reason))
      rx::printHostLine(L"Module \"" + module->name + L"\" " + reason + L" on message " +
                        std::to_wstring(static_cast<int>(msg)));
  }
}

void sendLoadDwgMessage() { sendAppMessageToModules(AcRx::kLoadDwgMsg); }
void sendUnloadDwgMessage() { sendAppMessageToModules(AcRx::kUnloadDwgMsg); }

std::wstring lastModuleError() { return linker().lastError; }

void addLiveObjectsCheck(LiveObjectsCheck check) {
  if (check != nullptr) liveObjectsChecks().push_back(check);
}

}  // namespace vlt::host

using vlt::host::findByAppId;
using vlt::host::findLoaded;

bool AcRxDynamicLinker::loadModule(const ACHAR* fileName, bool printit, bool) {
  return vlt::host::load(fileName, printit);
}

bool AcRxDynamicLinker::unloadModule(const ACHAR* fileName, bool printit, bool) {
  return vlt::host::unload(fileName, printit);
}

bool AcRxDynamicLinker::unlockApplication(void* appId) const {
  auto* module = findByAppId(appId);
  if (module == nullptr) return false;
  module->locked = false;
  return true;
}

bool AcRxDynamicLinker::lockApplication(void* appId) const {
  auto* module = findByAppId(appId);
  if (module == nullptr) return false;
  module->locked = true;
  return true;
}

bool AcRxDynamicLinker::isApplicationLocked(const ACHAR* name) const {
  auto* module = name != nullptr ? findLoaded(vlt::host::moduleStem(name)) : nullptr;
  return module != nullptr && module->locked;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId) const {
  auto* module = findByAppId(appId);
  if (module == nullptr) return false;
  module->mdiAware = true;
  return true;
}

bool AcRxDynamicLinker::registerAppNotMDIAware(void* appId) const {
  auto* module = findByAppId(appId);
  if (module == nullptr) return false;
  module->mdiAware = false;
  return true;
}

bool AcRxDynamicLinker::isAppMDIAware(const ACHAR* name) const {
  auto* module = name != nullptr ? findLoaded(vlt::host::moduleStem(name)) : nullptr;
  return module != nullptr && module->mdiAware;
}

bool AcRxDynamicLinker::isApplicationLoaded(const ACHAR* name) const {
  if (name == nullptr) return false;
  const std::wstring stem = vlt::host::moduleStem(name);
  return !stem.empty() && findLoaded(stem) != nullptr;
}

namespace {
AcRxDynamicLinker& hostLinker() { return *vlt::host::rx::hostDynamicLinker(); }
}  // namespace

bool acrxLoadModule(const ACHAR* fileName, bool printit, bool asCmd) {
  return hostLinker().loadModule(fileName, printit, asCmd);
}

bool acrxUnloadModule(const ACHAR* fileName, bool asCmd) {
  return hostLinker().unloadModule(fileName, false, asCmd);
}

bool acrxAppIsLoaded(const ACHAR* name) { return hostLinker().isApplicationLoaded(name); }

bool acrxRegisterAppMDIAware(void* appId) { return hostLinker().registerAppMDIAware(appId); }

bool acrxRegisterAppNotMDIAware(void* appId) { return hostLinker().registerAppNotMDIAware(appId); }
