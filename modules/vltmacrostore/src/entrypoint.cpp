// The module's entry: registers the macro dictionary class and the module's
// service on initialisation and takes both back on unload. It writes no
// demand-load registration and loads no other module.
#include "vltmacrostore/macrodictobj.h"

#include "rx/rx.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      VLT_CMacroDictObj::rxInit();
      acrxBuildClassHierarchy();
      acrxRegisterService(VLT_MACRODICT_SERVICE);
      break;
    case AcRx::kUnloadAppMsg:
      deleteAcRxClass(VLT_CMacroDictObj::desc());
      delete acrxServiceDictionary->remove(VLT_MACRODICT_SERVICE);
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
