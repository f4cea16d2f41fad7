// The module's life in the host: library attach and detach, the host's
// application messages, the class table and the demand-load registration.
#include "vltbase/vltbase.h"

#include "acad/commandline.h"
#include "core/modulehandle.h"
#include "mfc/resources.h"
#include "rx/appinfo.h"
#include "rx/dbxapp.h"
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
#include "win/shlobj.h"
#include "win/winnls.h"
#include "win/winreg.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>

namespace vlt::base {
extern VLT_CBaseEventReactor* g_baseEventReactor;
}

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

// The registration functions, in the order the classes are registered.
using RegisterFn = void (*)();
const RegisterFn kClassTable[] = {
    static_cast<void (*)()>(&VLT_CObjSetup::rxInit),
    static_cast<void (*)()>(&VLT_CRegion::rxInit),
    static_cast<void (*)()>(&VLT_CSecondaryScale::rxInit),
    static_cast<void (*)()>(&VLT_CMultiplArea::rxInit),
    static_cast<void (*)()>(&VLT_CRegistry::rxInit),
    static_cast<void (*)()>(&VLT_CGiViewportDraw::rxInit),
    static_cast<void (*)()>(&VLT_CGiWorldDraw::rxInit),
    static_cast<void (*)()>(&VLT_CBaseEventReactor::rxInit),
    static_cast<void (*)()>(&vlt::acad::annotative::VLT_AnnoDemo::rxInit),
};

void registerClasses() {
  for (RegisterFn fn : kClassTable) {
    if (fn != nullptr) fn();
  }
  acrxBuildClassHierarchy();
}

// Lets the host find the object-enabler loader when a drawing needs it.
void writeDemandLoadRegistration() {
  try {
    AcadAppInfo info;
    info.setAppName(vlt::base::kLoaderAppName);
    info.setLoadReason(AcadApp::kOnProxyDetection | AcadApp::kOnLoadRequest);
    wchar_t folder[MAX_PATH] = {};
    std::filesystem::path common;
    if (SHGetSpecialFolderPathW(nullptr, folder, CSIDL_PROGRAM_FILES_COMMON, FALSE)) common = folder;
    const std::filesystem::path loader = common / L"Dodazova Virazu" / L"vltloader.dbx";
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(loader, ec))) return;
    std::wstring name = loader.wstring();
    std::replace(name.begin(), name.end(), L'/', L'\\');
    info.setModuleName(name.c_str());
    info.writeToRegistry(true, false);
  } catch (const std::exception&) {
    // The registration is a convenience; the module works without it.
  }
}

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

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt) {
  try {
    switch (msg) {
      case AcRx::kInitAppMsg:
        acrxDynamicLinker->unlockApplication(pkt);
        acrxRegisterAppMDIAware(pkt);
        VLT_CMDIDataManager::instance();
        registerClasses();
        writeDemandLoadRegistration();
        vlt_moduleEvent(-3);
        break;
      case AcRx::kUnloadAppMsg:
        deleteReactorAndHandler();
        break;
      default:
        break;
    }
  } catch (...) {
    return AcRx::kRetError;
  }
  return AcRx::kRetOK;
}
