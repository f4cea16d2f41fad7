#include "rx/dbxapp.h"

#include "rx/rxdynlinker.h"

AcRx::AppRetCode AcRxDbxApp::On_kInitAppMsg(void* pkt) {
  for (const auto& m : vlt::host::loadedModules())
    if (m.appId == pkt) instance_ = m.handle;
  if (unlock_) acrxDynamicLinker->unlockApplication(pkt);
  if (mdiAware_) acrxDynamicLinker->registerAppMDIAware(pkt);
  registerServerComponents();
  return AcRx::kRetOK;
}

AcRx::AppRetCode AcRxDbxApp::On_kUnloadAppMsg(void*) { return AcRx::kRetOK; }
