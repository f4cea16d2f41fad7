// The axis module's application on the module framework: at start it loads
// the base, geometry and structural-element modules by name (a module that
// does not load is no error here), then registers the axis class; unload
// deletes the class and unloads the modules that loaded, the last first.
// The registrations by identifier (entry/registrations.h) are entered when
// the module's statics are made, after the application object, and again
// at a later initialisation; unload and the end of the statics take them
// out.
#include "entry/registrations.h"
#include "vltaxisplace/axis.h"
#include "vltaxisplace/dependencies.h"
#include "vltbase/kithooks.h"
#include "vltdbxframework/dbxapplication.h"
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
    vlt::axis::entry::registerAll();
    loadDependentModule(L"vltbase.dbx");
    loadDependentModule(L"vltgeometry.dbx");
    loadDependentModule(L"vltstructelem.dbx");
    return 0;
  }

  int onUnloadApp(void* pkt) override {
    vlt::axis::entry::unregisterAll();
    return vlt::DBX_Application::onUnloadApp(pkt);
  }
};

TRASAL_DBX_Application theApp;

}  // namespace
}  // namespace vlt

// The dependency identifiers, which the registrations set (and unload
// clears): made here, before the registrations below, since the statics of
// one file are made in their order and those of two files in none (set
// first from another file, an identifier was made again over its text,
// which it leaked).
namespace vlt::assoc::arx {
std::string Placement_DependsOn_Axis::ID = "Placement_DependsOn_Axis";
std::string DependsOn_PlacementXform::ID = "DependsOn_PlacementXform";
std::string DependsOn_PointOnAxisAtPlc::ID = "DependsOn_PointOnAxisAtPlc";
std::string DependsOn_PointOnAxisAtPlcAtCs::ID = "DependsOn_PointOnAxisAtPlcAtCs";
std::string DependsOn_PointOnAxisAtS::ID = "DependsOn_PointOnAxisAtS";
}  // namespace vlt::assoc::arx

namespace vlt {
namespace {

struct Registrations {
  Registrations() { vlt::axis::entry::registerAll(); }
  ~Registrations() { vlt::axis::entry::unregisterAll(true); }
};

const Registrations g_registrations;

}  // namespace
}  // namespace vlt

VLT_DBX_APPLICATION_ENTRY(vlt::theApp)
