#include "rx/dbxapp.h"

#include "rx/rxdynlinker.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <map>
#include <string>

namespace vlt::host {
namespace {

// Entries by the file of the shared object that holds them.
std::map<std::string, std::vector<AcRxObjectEntry*>>& tables() {
  static auto* instance = new std::map<std::string, std::vector<AcRxObjectEntry*>>();
  return *instance;
}

std::string fileOf(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
  return info.dli_fname;
}

// The file as the loader names it, the same name dladdr gives.
std::string fileOfHandle(HMODULE handle) {
  struct link_map* map = nullptr;
  if (handle == nullptr || dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr ||
      map->l_name == nullptr)
    return {};
  return map->l_name;
}

const LoadedModule* moduleOf(const std::vector<LoadedModule>& modules, const void* appId) {
  for (const auto& m : modules)
    if (m.appId == appId) return &m;
  return nullptr;
}

}  // namespace

ObjectEntryRegistration::ObjectEntryRegistration(AcRxClass* (*desc)(), void (*rxInit)()) {
  entry_.desc = desc;
  entry_.rxInit = rxInit;
  tables()[fileOf(this)].push_back(&entry_);
}

ObjectEntryRegistration::~ObjectEntryRegistration() {
  for (auto& [file, entries] : tables())
    entries.erase(std::remove(entries.begin(), entries.end(), &entry_), entries.end());
}

std::vector<AcRxObjectEntry*> objectEntriesOf(const void* appId) {
  const auto modules = loadedModules();
  const LoadedModule* module = moduleOf(modules, appId);
  if (module == nullptr) return {};
  auto it = tables().find(fileOfHandle(module->handle));
  return it == tables().end() ? std::vector<AcRxObjectEntry*>{} : it->second;
}

}  // namespace vlt::host

AcRx::AppRetCode AcRxDbxApp::On_kInitAppMsg(void* pkt) {
  for (const auto& m : vlt::host::loadedModules())
    if (m.appId == pkt) instance_ = m.handle;
  if (unlock_) acrxDynamicLinker->unlockApplication(pkt);
  if (mdiAware_) acrxDynamicLinker->registerAppMDIAware(pkt);
  registerServerComponents();
  bool any = false;
  for (AcRxObjectEntry* entry : vlt::host::objectEntriesOf(pkt)) {
    if (entry->rxInit == nullptr) continue;
    entry->rxInit();
    entry->registered = true;
    any = true;
  }
  if (any) acrxBuildClassHierarchy();
  return AcRx::kRetOK;
}

AcRx::AppRetCode AcRxDbxApp::On_kUnloadAppMsg(void* pkt) {
  const auto entries = vlt::host::objectEntriesOf(pkt);
  auto classOf = [](const AcRxObjectEntry* e) { return e->desc != nullptr ? e->desc() : nullptr; };
  for (AcRxObjectEntry* entry : entries) {
    if (!entry->registered) continue;
    AcRxClass* cls = classOf(entry);
    for (AcRxObjectEntry* other : entries) {
      if (other == entry || !other->registered) continue;
      AcRxClass* child = classOf(other);
      if (child != nullptr && cls != nullptr && child->myParent() == cls) {
        deleteAcRxClass(child);
        other->registered = false;
      }
    }
    if (cls != nullptr) deleteAcRxClass(cls);
    entry->registered = false;
  }
  return AcRx::kRetOK;
}
