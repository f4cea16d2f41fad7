// The module's life in the host: library attach and detach, the host's
// application messages, the class table and the demand-load registration.
#include "core/modulehandle.h"
#include "mfc/resources.h"
#include "module.h"
#include "vltbase/kithooks.h"
#include "vltmodulekit/entry.h"
#include "vltslabparts/edgemodifier.h"
#include "vltslabparts/holeobject.h"
#include "vltslabparts/slabobject.h"

// The filers report through the base module's notice, message stream and
// smart assertion.
VLT_KIT_MODULE_HOOKS(vlt::kit::baseHooks())

namespace {

// The library as an extension module of the framework: it joins the
// resource chain from attach to detach.
struct ExtensionModule {
  AFX_EXTENSION_MODULE state;
  HINSTANCE instance = nullptr;

  ExtensionModule() {
    instance = vlt::host::moduleHandleOf(this);
    if (AfxInitExtensionModule(state, instance)) new CDynLinkLibrary(state);
  }
  ~ExtensionModule() { AfxTermExtensionModule(state); }
};

ExtensionModule& extensionModule() {
  static ExtensionModule module;
  return module;
}
[[maybe_unused]] const ExtensionModule& g_attach = extensionModule();

// The classes in the order they are registered.
const vlt::kit::ClassTable kClasses{
    vlt::kit::classEntry<VLT_CAreaObject>(),       vlt::kit::classEntry<VLT_CHoleObject>(),
    vlt::kit::classEntry<VLT_CSlabObject>(),       vlt::kit::classEntry<VLT_CSlabObjectPlugin>(),
    vlt::kit::classEntry<VLT_CLinearObject>(),     vlt::kit::classEntry<VLT_CEdgeModifier>(),
    vlt::kit::classEntry<VLT_CEdgeModifierPlugin>(),
};

// No service, no other module loaded; the demand-load record only for an
// installed loader.
vlt::kit::ModuleEntry makeEntry() {
  vlt::kit::ModuleEntry entry;
  entry.classes = &kClasses;
  entry.demandLoadApp = L"VLT_ConstrCompDBX";
  return entry;
}

const vlt::kit::ModuleEntry kEntry = makeEntry();

}  // namespace

namespace vlt::slabparts {
HINSTANCE moduleInstance() { return extensionModule().instance; }
}  // namespace vlt::slabparts

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) { return kEntry.handle(msg, appId); }
