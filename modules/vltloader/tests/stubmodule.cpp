// A module that does nothing but unlock itself, so that the tests can unload
// the copies they loaded.
#include "rx/rxdynlinker.h"

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg,
                                                                                   void* appId) {
  if (msg == AcRx::kInitAppMsg) acrxDynamicLinker->unlockApplication(appId);
  return AcRx::kRetOK;
}
