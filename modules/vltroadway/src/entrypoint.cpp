// The module's life in the host: library attach and detach, the host's
// application messages, the class table and the demand-load registration.
#include "module.h"
#include "vltbase/kithooks.h"
#include "vltmodulekit/entry.h"
#include "vltmodulekit/extensionmodule.h"
#include "vltroadway/crsect.h"
#include "vltroadway/grad.h"
#include "vltroadway/qnb.h"
#include "vltroadway/region.h"
#include "vltroadway/stcs.h"

// The filers report through the base module's notice, message stream and
// smart assertion.
VLT_KIT_MODULE_HOOKS(vlt::kit::baseHooks())

namespace {

// The library joins the framework's resource chain from attach to detach.
[[maybe_unused]] const vlt::kit::ExtensionModule& g_module = vlt::kit::extensionModule();

// The classes in the order they are registered.
const vlt::kit::ClassTable kClasses{
    vlt::kit::classEntry<VLT_CVGrad>(),        vlt::kit::classEntry<VLT_CVQnb>(),
    vlt::kit::classEntry<VLT_CVRegion>(),      vlt::kit::classEntry<VLT_CV164StCrSect>(),
    vlt::kit::classEntry<VLT_CV164CrSect>(),
};

// Unload deletes them in its own order (band, gradient, region, standard
// cross section, cross section): this table deletes last first.
const vlt::kit::ClassTable kUnloadOrder{
    vlt::kit::classEntry<VLT_CV164CrSect>(),   vlt::kit::classEntry<VLT_CV164StCrSect>(),
    vlt::kit::classEntry<VLT_CVRegion>(),      vlt::kit::classEntry<VLT_CVGrad>(),
    vlt::kit::classEntry<VLT_CVQnb>(),
};

// No service, no reactor, no extension, no other module loaded; the
// demand-load record (spelled so) only for an installed loader.
vlt::kit::ModuleEntry makeEntry() {
  vlt::kit::ModuleEntry entry;
  entry.classes = &kClasses;
  entry.deleteClassesOnUnload = false;
  entry.beforeUnload = [] { kUnloadOrder.deleteAll(); };
  entry.demandLoadApp = L"DoruZODO_DEZ";
  return entry;
}

const vlt::kit::ModuleEntry kEntry = makeEntry();

}  // namespace

namespace vlt::roadway {
HINSTANCE moduleInstance() { return vlt::kit::extensionModule().instance(); }
}  // namespace vlt::roadway

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) { return kEntry.handle(msg, appId); }
