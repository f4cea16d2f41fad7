// The module's life in the host: library attach and detach, the host's
// application messages, the class table and the demand-load registration.
#include "module.h"
#include "vltgridaxis/axisraster.h"
#include "vltbase/kithooks.h"
#include "vltmodulekit/entry.h"
#include "vltmodulekit/extensionmodule.h"

// The filers report through the base module's notice, message stream and
// smart assertion.
VLT_KIT_MODULE_HOOKS(vlt::kit::baseHooks())

namespace {

// The library's resources (the string table) join the framework's chain
// from attach to detach.
[[maybe_unused]] const vlt::kit::ExtensionModule& g_module = vlt::kit::extensionModule();

// The grid axis, then the raster.
const vlt::kit::ClassTable kClasses{
    vlt::kit::classEntry<VLT_CAxis>(),
    vlt::kit::classEntry<VLT_CAxisRaster>(),
};

// No service, no reactor, no extension, no module loaded; the demand-load
// record only for an installed loader.
vlt::kit::ModuleEntry makeEntry() {
  vlt::kit::ModuleEntry entry;
  entry.classes = &kClasses;
  entry.demandLoadApp = L"VIVEDIDE_ZIZ";
  return entry;
}

const vlt::kit::ModuleEntry kEntry = makeEntry();

}  // namespace

namespace vlt::gridaxis {
HINSTANCE moduleInstance() { return vlt::kit::extensionModule().instance(); }
}  // namespace vlt::gridaxis

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) { return kEntry.handle(msg, appId); }
