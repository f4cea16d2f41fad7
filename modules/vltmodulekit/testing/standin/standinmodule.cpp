// A plain module that stands in for one a module under test loads as a
// dependency (vlt_stand_in_module, cmake/Vlt.cmake); it says on the command
// line when it is unloaded ("unload <name>").
#include "acad/commandline.h"
#include "rx/rxdynlinker.h"
#include "rx/rxobject.h"

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg,
                                                                                  void* appId) {
  if (msg == AcRx::kInitAppMsg) acrxDynamicLinker->unlockApplication(appId);
  if (msg == AcRx::kUnloadAppMsg) acutPrintf(L"unload %s\n", VLT_DEP_NAME);
  return AcRx::kRetOK;
}
