// A module built on the geometry module, as the structural modules are:
// when it is unloaded it notes in the environment whether the geometry
// module's classes still stood.
#include "rx/rxclass.h"
#include "rx/rxdynlinker.h"
#include "rx/rxobject.h"

#include <cstdlib>

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) acrxDynamicLinker->unlockApplication(appId);
  if (msg == AcRx::kUnloadAppMsg) {
    const bool standing = vlt::host::findClass(L"VLT_SegmentedCurve") != nullptr &&
                          vlt::host::findClass(L"VLT_GeomAxis") != nullptr;
    setenv("VLT_TEST_GEOMETRY_AT_UNLOAD", standing ? "standing" : "gone", 1);
  }
  return AcRx::kRetOK;
}
