// The module's life in the host: the construction components loaded first
// (three classes derive from theirs), the class table, the demand-load
// registration, the reinforcement module, the editor-event reactor; the
// redraw of recorded carpets and the automation server's start on every
// drawing-loaded message; the reverse on unload. The server's entry points
// serve and register the carpet's automation class.
#include "vltcarpet/vltcarpet.h"

#include "atl/atlcom.h"
#include "automation/carpetcom.h"
#include "entry/listings.h"
#include "rx/rxdynlinker.h"
#include "rx/rxevent.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/kithooks.h"
#include "vltcarpet/adresseinfo.h"
#include "vltcarpet/areaspec.h"
#include "vltcarpet/basicparameters.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/eventreactor.h"
#include "vltcarpet/paperspacedefinition.h"
#include "vltcarpet/partitionedgeplugin.h"
#include "vltcarpet/propdictproxy.h"
#include "vltcarpet/properties.h"
#include "vltcarpet/reinfareaobject.h"
#include "vltcarpet/slabplugin.h"
#include "vltcarpet/steellist.h"
#include "vltmodulekit/entry.h"
#include "vltmodulekit/extensionmodule.h"

#include <stdexcept>
#include <string>

VLT_KIT_MODULE_HOOKS(vlt::kit::baseHooks())

namespace {

// The module's resources join the framework's chain from attach to detach.
[[maybe_unused]] const vlt::kit::ExtensionModule& g_module = vlt::kit::extensionModule();

const wchar_t kSlabParts[] = L"vltslabparts.dbx";
const wchar_t kRebar[] = L"vltrebar.dbx";

template <class T>
vlt::kit::ClassEntry listedEntry(void (*attach)(), void (*detach)()) {
  vlt::kit::ClassEntry entry = vlt::kit::classEntry<T>();
  entry.attach = attach;
  entry.detach = detach;
  return entry;
}

// The classes in the order they are registered.
const vlt::kit::ClassTable kClasses{
    vlt::kit::classEntry<VLT_CROLMAT_PaperSpaceDefinition>(),
    vlt::kit::classEntry<VLT_CROLMAT_Carpet>(),
    vlt::kit::classEntry<VLT_CROLMAT_SteelList>(),
    vlt::kit::classEntry<VLT_CROLMAT_BasicParameters>(),
    vlt::kit::classEntry<VLT_CROLMAT_AreaSpec>(),
    listedEntry<VLT_CROLMAT_PropDictProxy>(&vlt::carpet::attachSettingsListing, &vlt::carpet::detachSettingsListing),
    listedEntry<VLT_CROLMAT_AdresseInfoProxy>(&vlt::carpet::attachAddressListing,
                                              &vlt::carpet::detachAddressListing),
    vlt::kit::classEntry<VLT_CReinfAreaObject>(),
    vlt::kit::classEntry<VLT_CROLMAT_SlabPlugin>(),
    vlt::kit::classEntry<VLT_CROLMAT_PartitionEdgePlugin>(),
};

// The automation server: the carpet's automation class.
BEGIN_OBJECT_MAP(g_objectMap)
OBJECT_ENTRY(CLSID_VLT_ROLMAT_Carpet, VLT_CCarpetCOM)
END_OBJECT_MAP()
CComModule g_server;

// The server started (on the first drawing loaded, or when a client asks
// before one is).
CComModule& startedServer() {
  if (g_server.objectMap() == nullptr) g_server.Init(g_objectMap, vlt::kit::extensionModule().instance());
  return g_server;
}

VLT_CROLMAT_EventReactor* g_reactor = nullptr;
bool g_slabPartsLoaded = false;
bool g_rebarLoaded = false;

// The construction components, once: their classes are the parents of
// three of the module's.
void beforeClasses() {
  if (g_slabPartsLoaded) return;
  g_slabPartsLoaded = acrxDynamicLinker->loadModule(kSlabParts, false, false);
  if (g_slabPartsLoaded) return;
  const std::wstring reason = vlt::host::lastModuleError();
  VLT_ASSERT(g_slabPartsLoaded)(reason);
  throw std::runtime_error("the construction components did not load");
}

void afterInit() {
  if (!g_rebarLoaded) g_rebarLoaded = acrxDynamicLinker->loadModule(kRebar, true, false);
  if (g_reactor == nullptr) {
    g_reactor = new VLT_CROLMAT_EventReactor();
    acrxEvent->addReactor(g_reactor);
  }
}

void beforeUnload() {
  if (g_reactor != nullptr) {
    acrxEvent->removeReactor(g_reactor);
    delete g_reactor;
    g_reactor = nullptr;
  }
  g_server.Term();
}

// After the classes: the modules, each once.
void afterUnload() {
  if (g_rebarLoaded) acrxDynamicLinker->unloadModule(kRebar, false, false);
  g_rebarLoaded = false;
  if (g_slabPartsLoaded) acrxDynamicLinker->unloadModule(kSlabParts, false, false);
  g_slabPartsLoaded = false;
}

vlt::kit::ModuleEntry makeEntry() {
  vlt::kit::ModuleEntry entry;
  entry.classes = &kClasses;
  entry.demandLoadApp = vlt::carpet::kAppName;
  entry.beforeClasses = &beforeClasses;
  entry.afterInit = &afterInit;
  entry.beforeUnload = &beforeUnload;
  entry.afterUnload = &afterUnload;
  return entry;
}
const vlt::kit::ModuleEntry kEntry = makeEntry();

void drawingLoaded() {
  VLT_CROLMAT_Properties::redrawRecordedCarpets();
  g_server.Init(g_objectMap, vlt::kit::extensionModule().instance());
}

}  // namespace

HRESULT VLT_CCarpetCOM::UpdateRegistry(BOOL bRegister) {
  return startedServer().UpdateRegistryFromResource(101, bRegister);
}

#define VLT_CARPET_SERVER_EXPORT extern "C" __attribute__((visibility("default")))

VLT_CARPET_SERVER_EXPORT HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
  return startedServer().GetClassObject(rclsid, riid, ppv);
}

// The module stays while the host has it loaded.
VLT_CARPET_SERVER_EXPORT HRESULT DllCanUnloadNow() { return S_FALSE; }

VLT_CARPET_SERVER_EXPORT HRESULT DllRegisterServer() { return VLT_CCarpetCOM::UpdateRegistry(TRUE); }

VLT_CARPET_SERVER_EXPORT HRESULT DllUnregisterServer() { return VLT_CCarpetCOM::UpdateRegistry(FALSE); }

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg != AcRx::kLoadDwgMsg) return kEntry.handle(msg, appId);
  try {
    drawingLoaded();
  } catch (...) {
    return AcRx::kRetError;
  }
  return AcRx::kRetOK;
}
