// A test module built on AcRxDbxApp, with one flag of the base cleared by
// the module before init.
#include "rx/rx.h"

namespace {

class TestApp : public AcRxDbxApp {
 public:
  TestApp() { setMDIAwareFlag(false); }
  int serverComponents = 0;
  void registerServerComponents() override { ++serverComponents; }
};

TestApp theApp;

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      return theApp.On_kInitAppMsg(appId);
    case AcRx::kUnloadAppMsg:
      return theApp.On_kUnloadAppMsg(appId);
    default:
      return AcRx::kRetOK;
  }
}

extern "C" HINSTANCE vlt_testdbxapp_instance() { return theApp.instanceHandle(); }
extern "C" int vlt_testdbxapp_server_components() { return theApp.serverComponents; }
