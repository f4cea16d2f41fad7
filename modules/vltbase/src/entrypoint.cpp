// The module's life in the host: library attach and detach, the host's
// application messages, the class table and the demand-load registration.
#include "vltbase/vltbase.h"

#include "acad/commandline.h"
#include "core/modulehandle.h"
#include "mfc/resources.h"
#include "rx/rx.h"
#include "vlt_assert/mfc_handler.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/annodemo.h"
#include "vltbase/baseeventreactor.h"
#include "vltbase/docdata.h"
#include "vltbase/gidraw.h"
#include "vltbase/objsetup.h"
#include "vltbase/registryobject.h"
#include "vltbase/registry.h"
#include "vltbase/secscale.h"
#include "vltbase_module.h"
#include "win/winnls.h"
#include "win/winreg.h"
#include "vltbase/kithooks.h"
#include "vltmodulekit/entry.h"

#include <string>

namespace vlt::base {
extern VLT_CBaseEventReactor* g_baseEventReactor;
}

// The module's filers report through the base module's notice, message
// stream and smart assertion.
VLT_KIT_MODULE_HOOKS(vlt::kit::baseHooks())

namespace {

// The library's record as an extension module of the framework: its
// resources join the host's chain from attach to detach.
struct ExtensionModule {
  bool attached = false;
  HINSTANCE defaultResource = nullptr;
  HINSTANCE moduleResource = nullptr;
  AFX_EXTENSION_MODULE state;

  ExtensionModule() {
    HMODULE self = vlt::host::moduleHandleOf(this);
    if (!attached && AfxInitExtensionModule(state, self)) {
      defaultResource = AfxGetResourceHandle();
      moduleResource = self;
      new CDynLinkLibrary(state);
      attached = true;
    }
  }
  ~ExtensionModule() {
    if (attached) {
      AfxTermExtensionModule(state);
      attached = false;
    }
  }
};

ExtensionModule& extensionModule() {
  static ExtensionModule module;
  return module;
}
// Attach when the library is loaded.
[[maybe_unused]] const ExtensionModule& g_attach = extensionModule();

// The classes in the order they are registered (`vltdbx modules` lists a
// module's classes in that order).
const vlt::kit::ClassTable kClassTable{
    vlt::kit::classEntry<VLT_CObjSetup>(),
    vlt::kit::classEntry<VLT_CRegion>(),
    vlt::kit::classEntry<VLT_CSecondaryScale>(),
    vlt::kit::classEntry<VLT_CMultiplArea>(),
    vlt::kit::classEntry<VLT_CRegistry>(),
    vlt::kit::classEntry<VLT_CGiViewportDraw>(),
    vlt::kit::classEntry<VLT_CGiWorldDraw>(),
    vlt::kit::classEntry<VLT_CBaseEventReactor>(),
    vlt::kit::classEntry<vlt::acad::annotative::VLT_AnnoDemo>(),
};

void deleteReactorAndHandler() {
  delete vlt::base::g_baseEventReactor;
  vlt::base::g_baseEventReactor = nullptr;
  vlt::smartassert::SmartAssert::unregHandlerFn(&vlt_assert_mfc_handler);
}

const wchar_t kEmptyText[] = L"";

}  // namespace

namespace vlt::base {
HINSTANCE moduleResourceHandle() { return extensionModule().moduleResource; }
HINSTANCE defaultResourceHandle() { return extensionModule().defaultResource; }
}  // namespace vlt::base

void error_exit(int code) {
  if (code == 0) return;
  throw static_cast<const wchar_t*>(kEmptyText);
}

extern "C" void error_exitC(int code) { error_exit(code); }

void vlt_moduleEvent(int code) {
  switch (code) {
    case -3: {
      vlt::smartassert::SmartAssert::regHandlerFn(&vlt_assert_mfc_handler);
      int showAll = 0;
      vlt_readKey(showAll, L"show_all_asserts", vlt::base::kSettingsKey, HKEY_CURRENT_USER);
      if (showAll == 0) {
        vlt::smartassert::SmartAssert::ignore_level(1);
        vlt::smartassert::SmartAssert::ignore_level(0);
      }
      if (vlt::base::g_baseEventReactor == nullptr) {
        vlt::base::g_baseEventReactor = new VLT_CBaseEventReactor();
      }
      int experimental = 0;
      vlt_readKey(experimental, L"Experimental", vlt::base::kMakerKey, HKEY_CURRENT_USER);
      if (experimental != 0) {
        const std::wstring stars(64, L'*');
        acutPrintf(L"\n \n");
        acutPrintf(L"%s\n", stars.c_str());
        acutPrintf(L"    Experimental Features are ON!\n");
        acutPrintf(L"%s\n \n", stars.c_str());
      }
      break;
    }
    case -4:
      deleteReactorAndHandler();
      break;
    case -2:
    case -1:
    case 0:
      break;
    default:
      error_exit(code);
  }
}

unsigned short language() {
  switch (PRIMARYLANGID(LANGIDFROMLCID(GetThreadLocale()))) {
    case LANG_GERMAN:
      return 0;
    case LANG_FRENCH:
      return 2;
    default:
      return 1;
  }
}

namespace {

// Unload takes the reactor and the report handler; the classes, the data
// manager and the demand-load registration stay.
vlt::kit::ModuleEntry baseEntry() {
  vlt::kit::ModuleEntry entry;
  entry.classes = &kClassTable;
  entry.deleteClassesOnUnload = false;
  entry.demandLoadApp = vlt::base::kLoaderAppName;
  entry.beforeClasses = [] { VLT_CMDIDataManager::instance(); };
  entry.afterInit = [] { vlt_moduleEvent(-3); };
  entry.beforeUnload = &deleteReactorAndHandler;
  return entry;
}

const vlt::kit::ModuleEntry kEntry = baseEntry();

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt) { return kEntry.handle(msg, pkt); }
