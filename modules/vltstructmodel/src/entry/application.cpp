// The structural-model module's application on the module framework: at
// start the base, loads and FE modules loaded by name (not remembered, so
// unloading leaves them loaded), then the five classes registered in their
// order; unload deletes them, the last first.
#include "vltbase/hostservices.h"
#include "vltbase/kithooks.h"
#include "vltdbxframework/dbxapplication.h"
#include "vltmodulekit/classtable.h"
#include "vltstructmodel/nurbsstructuraledge.h"
#include "vltstructmodel/structarea.h"
#include "vltstructmodel/structedge.h"
#include "vltstructmodel/structhole.h"
#include "vltstructmodel/structpoint.h"

VLT_KIT_MODULE_HOOKS(vlt::kit::baseHooks())

namespace {

const vlt::kit::ClassTable kClasses{
    vlt::kit::classEntry<VLT_CStructPoint>(),
    vlt::kit::classEntry<VLT_CStructEdge>(),
    vlt::kit::classEntry<VLT_CStructHole>(),
    vlt::kit::classEntry<VLT_CStructArea>(),
    vlt::kit::classEntry<VLT_CNurbsStructuralEdge>(),
};

class VeltPLUM_DBX_Application : public vlt::DBX_Application {
 public:
  VeltPLUM_DBX_Application() : vlt::DBX_Application(L"vltstructmodel.dbx", &kClasses) {}

  int onUnloadApp(void* pkt) override { return vlt::DBX_Application::onUnloadApp(pkt); }

  // What does not load does not stop the start-up.
  int initModule(void*) override {
    vlt_loadModule(CString(L"vltbase.dbx"));
    vlt_loadModule(CString(L"vltloads.dbx"));
    vlt_loadModule(CString(L"vltfemodel.dbx"));
    return 0;
  }

  // The table's classes in order, the hierarchy rebuilt (the framework's).
  int registerClasses(void* pkt) override { return vlt::DBX_Application::registerClasses(pkt); }
};

VeltPLUM_DBX_Application theApp;

}  // namespace

VLT_DBX_APPLICATION_ENTRY(theApp)
