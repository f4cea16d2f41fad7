// A test module built on AcRxDbxApp: its two classes come from the automatic
// registration table (the derived class listed first).
#include "rx/rx.h"

class VltDbxAppItem : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(VltDbxAppItem);
};

class VltDbxAppPart : public VltDbxAppItem {
 public:
  ACRX_DECLARE_MEMBERS(VltDbxAppPart);
};

ACRX_DXF_DEFINE_MEMBERS(VltDbxAppItem, AcRxObject, 31, 7, 0, L"VLT_DBXAPP_ITEM", L"VLT_TEST_APP")
ACRX_DXF_DEFINE_MEMBERS(VltDbxAppPart, VltDbxAppItem, 31, 7, 0, L"VLT_DBXAPP_PART",
                        L"VLT_TEST_APP")

ACDB_REGISTER_OBJECT_ENTRY_AUTO(VltDbxAppPart)
ACDB_REGISTER_OBJECT_ENTRY_AUTO(VltDbxAppItem)

namespace {

class TestApp : public AcRxDbxApp {
 public:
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
