// The module entry's steps in their fixed order.
#include "vltmodulekit/entry.h"

#include "rx/rxdynlinker.h"
#include "rx/rxregistry.h"
#include "rx/rxservice.h"
#include "vltmodulekit/demandload.h"

namespace vlt::kit {

void ModuleEntry::init(void* appId) const {
  acrxDynamicLinker->unlockApplication(appId);
  acrxDynamicLinker->registerAppMDIAware(appId);
  if (beforeClasses != nullptr) beforeClasses();
  if (classes != nullptr) classes->registerAll();
  if (service != nullptr) acrxRegisterService(service);
  if (demandLoadApp != nullptr) writeDemandLoadRegistration(demandLoadApp);
  for (const wchar_t* module : modulesToLoad) acrxDynamicLinker->loadModule(module, false);
  if (afterInit != nullptr) afterInit();
}

void ModuleEntry::unload(void*) const {
  if (beforeUnload != nullptr) beforeUnload();
  if (service != nullptr) delete acrxServiceDictionary->remove(service);
  if (classes != nullptr && deleteClassesOnUnload) classes->deleteAll();
  if (afterUnload != nullptr) afterUnload();
}

AcRx::AppRetCode ModuleEntry::handle(AcRx::AppMsgCode msg, void* appId) const {
  try {
    switch (msg) {
      case AcRx::kInitAppMsg: init(appId); break;
      case AcRx::kUnloadAppMsg: unload(appId); break;
      default: break;
    }
  } catch (...) {
    return AcRx::kRetError;
  }
  return AcRx::kRetOK;
}

}  // namespace vlt::kit
