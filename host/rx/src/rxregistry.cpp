#include "rx/rxregistry.h"

#include "core/objectfile.h"
#include "rx/rxdynlinker.h"
#include "rx/rxevent.h"
#include "rx/rxservice.h"
#include "rx_internal.h"

#include <dlfcn.h>

namespace vlt::host::rx {
namespace {

struct Registry {
  // Never destroyed: modules and other libraries may reach the registry
  // from their own static destructors at process exit.
  AcRxDictionary* sys = new AcRxDictionary(false);
  AcRxDictionary* classes = new AcRxDictionary(false);
  AcRxDictionary* services = new AcRxDictionary(false);
  AcRxEvent* event = new AcRxEvent();
  AcRxDynamicLinker* linker = new AcRxDynamicLinker();
  Registry() {
    sys->atPut(ACRX_CLASS_DICTIONARY, classes);
    sys->atPut(ACRX_SERVICE_DICTIONARY, services);
    sys->atPut(ACRX_EVENT_OBJ, event);
    sys->atPut(ACRX_DYNAMIC_LINKER, linker);
  }
};

Registry& registry() {
  static Registry* instance = new Registry();
  return *instance;
}

void registerRootClasses() {
  initClass(rootDescriptor(), L"AcRxObject", nullptr, 0, 0, 0, nullptr, nullptr, nullptr,
            nullptr);
  AcRxClass::rxInit();
  AcRxDictionary::rxInit();
  AcRxDictionaryIterator::rxInit();
  AcRxService::rxInit();
  AcRxEventReactor::rxInit();
  AcRxEvent::rxInit();
  AcRxDynamicLinker::rxInit();
  acrxBuildClassHierarchy();
}

// The host's classes exist from the moment the library is loaded.
[[maybe_unused]] const bool kRootsAtStart = (ensureRootClasses(), true);

}  // namespace

void ensureRootClasses() {
  static bool started = false;
  if (started) return;
  started = true;
  registerRootClasses();
}

AcRxClass*& rootDescriptor() {
  static AcRxClass* descriptor = nullptr;
  return descriptor;
}

Owner& currentOwner() {
  static Owner* owner = new Owner();
  return *owner;
}

const void* ownerFor(const void* evidence) {
  const Owner& owner = currentOwner();
  if (owner.module == nullptr || evidence == nullptr) return nullptr;
  const std::optional<std::string> file = objectFileOf(evidence);
  return file && owner.file == *file ? owner.module : nullptr;
}

AcRxDictionary* sysRegistryRaw() { return registry().sys; }
AcRxDictionary* classDictionaryRaw() { return registry().classes; }
AcRxDynamicLinker* hostDynamicLinker() { return registry().linker; }

}  // namespace vlt::host::rx

AcRxDictionary* acrxSysRegistry() {
  vlt::host::rx::ensureRootClasses();
  return vlt::host::rx::sysRegistryRaw();
}

namespace vlt::host {

AcRxDictionary* classDictionary() {
  rx::ensureRootClasses();
  return rx::classDictionaryRaw();
}

AcRxEvent& hostEvent() { return *rx::registry().event; }

AcRxDictionary* serviceDictionary() {
  rx::ensureRootClasses();
  return rx::registry().services;
}

}  // namespace vlt::host
