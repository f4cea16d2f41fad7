// The structural-element module's application on the module framework: at
// start the seven modules it stands on loaded by name (each that does not
// load is reported on the message stream, and start-up goes on), then the
// five classes registered in table order; unload asks the editor
// application to go first, takes the plug-in, action and selector creators
// out and deletes the classes, the last first. The plug-in creators are registered at load
// (entry/plugins.cpp), and again when the module is loaded again.
#include "entry/actions.h"
#include "entry/plugins.h"
#include "grouper/selectors.h"
#include "rx/rxdynlinker.h"
#include "vltbase/hostservices.h"
#include "vltbase/kithooks.h"
#include "vltbase/ostream.h"
#include "vltdbxframework/dbxapplication.h"
#include "vltmodulekit/classtable.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/begrouper.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/besegmentedcurve.h"

VLT_KIT_MODULE_HOOKS(vlt::kit::baseHooks())

namespace {

const vlt::kit::ClassTable kClasses{
    vlt::kit::classEntry<vlt::be::VLT_BEPoint>(),
    vlt::kit::classEntry<vlt::be::VLT_BESegmentedCurve>(),
    vlt::kit::classEntry<vlt::be::VLT_BECurve>(),
    vlt::kit::classEntry<vlt::be::VLT_BEArea>(),
    vlt::kit::classEntry<vlt::be::VLT_BEGrouper>(),
};

constexpr const wchar_t* kDependencies[] = {
    L"vltbase.dbx",  L"vltgeometry.dbx",    L"vltdocument.dbx", L"vltloads.dbx",
    L"vltfemodel.dbx", L"vltstructmodel.dbx", L"vltassoc.dbx",
};

class VeltREVA_DBX_Application : public vlt::DBX_Application {
 public:
  VeltREVA_DBX_Application() : vlt::DBX_Application(L"vltstructelem.dbx", &kClasses) {}

  // The editor application goes first, by name and not as a command; its
  // answer does not matter.
  int onUnloadApp(void* pkt) override {
    if (AcRxDynamicLinker* linker = acrxDynamicLinker) linker->unloadModule(L"veltplbe.arx", false, false);
    vlt::be::entry::unregisterPlugins();
    vlt::be::entry::unregisterActions();
    vlt::be::entry::unregisterSelectors();
    return vlt::DBX_Application::onUnloadApp(pkt);
  }

  int initModule(void*) override {
    vlt::be::entry::registerPlugins();
    vlt::be::entry::registerActions();
    vlt::be::entry::registerSelectors();
    for (const wchar_t* module : kDependencies) {
      if (!vlt_loadModule(CString(module))) vltBeep << L"Could not load " << module << L"." << ::endl;
    }
    return 0;
  }

  int registerClasses(void* pkt) override { return vlt::DBX_Application::registerClasses(pkt); }
};

VeltREVA_DBX_Application theApp;

}  // namespace

VLT_DBX_APPLICATION_ENTRY(theApp)
