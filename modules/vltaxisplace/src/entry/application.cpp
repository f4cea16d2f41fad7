// The axis module's application on the module framework: at start it loads
// the base, geometry and structural-element modules by name (a module that
// does not load is no error here), then registers the axis class; unload
// deletes the class and unloads the modules that loaded, the last first.
#include "vltaxisplace/axis.h"
#include "vltbase/kithooks.h"
#include "vltframework/dbxapplication.h"
#include "vltmodulekit/classtable.h"

VLT_KIT_MODULE_HOOKS(vlt::kit::baseHooks())

namespace vlt {
namespace {

const vlt::kit::ClassTable kClasses{
    vlt::kit::classEntry<VLT_TRASAL_Axis>(),
};

class TRASAL_DBX_Application : public vlt::DBX_Application {
 public:
  TRASAL_DBX_Application() : vlt::DBX_Application(L"vltaxisplace.dbx", &kClasses) {}

  int initModule(void*) override {
    loadDependentModule(L"vltbase.dbx");
    loadDependentModule(L"vltgeometry.dbx");
    loadDependentModule(L"vltstructelem.dbx");
    return 0;
  }
};

TRASAL_DBX_Application theApp;

}  // namespace
}  // namespace vlt

VLT_DBX_APPLICATION_ENTRY(vlt::theApp)
