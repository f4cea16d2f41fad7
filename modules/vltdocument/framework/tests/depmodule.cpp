// A plain module that a framework module loads as a dependency; it says on
// the command line when it is unloaded.
#include "acad/commandline.h"
#include "rx/rxdynlinker.h"
#include "rx/rxobject.h"

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg,
                                                                                  void* appId) {
  if (msg == AcRx::kInitAppMsg) acrxDynamicLinker->unlockApplication(appId);
  if (msg == AcRx::kUnloadAppMsg) acutPrintf(L"unload %s\n", VLT_DEP_NAME);
  return AcRx::kRetOK;
}
