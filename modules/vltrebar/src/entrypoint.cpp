// The module's life in the host: library attach and detach, the host's
// application messages, the class table, the demand-load registration, the
// load reactor and the association placeholder.
#include "vltrebar/vltrebar.h"

#include "core/modulehandle.h"
#include "db/dbassocpersubentid.h"
#include "mfc/resources.h"
#include "rx/appinfo.h"
#include "rx/rx.h"
#include "rx/rxdynlinker.h"
#include "rx/rxevent.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/registry.h"
#include "vltrebar/additions.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/bmstvar.h"
#include "vltrebar/bmview.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/dictparam.h"
#include "vltrebar/dictrcparam.h"
#include "vltrebar/legacyobjects.h"
#include "vltrebar/loadreactor.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"
#include "win/shlobj.h"
#include "win/winreg.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>

namespace {

// The library's resources join the framework's chain from attach to detach.
struct ExtensionModule {
  AFX_EXTENSION_MODULE state;
  bool attached = false;

  ExtensionModule() {
    if (AfxInitExtensionModule(state, vlt::host::moduleHandleOf(this))) {
      new CDynLinkLibrary(state);
      attached = true;
    }
  }
  ~ExtensionModule() {
    if (attached) AfxTermExtensionModule(state);
  }
};
[[maybe_unused]] const ExtensionModule g_extensionModule;

// The registration functions, in the order the classes are registered.
using RegisterFn = void (*)();
const RegisterFn kClassTable[] = {
    static_cast<RegisterFn>(&VLT_CDictParam::rxInit),   static_cast<RegisterFn>(&VLT_CDictRcParam::rxInit),
    static_cast<RegisterFn>(&VLT_CMeshStyle::rxInit),   static_cast<RegisterFn>(&VLT_CRcStyle::rxInit),
    static_cast<RegisterFn>(&VLT_CAcMeshField::rxInit), static_cast<RegisterFn>(&VLT_CBarMark::rxInit),
    static_cast<RegisterFn>(&VLT_CRcBMView::rxInit),    static_cast<RegisterFn>(&VLT_CRcSLView::rxInit),
    static_cast<RegisterFn>(&VLT_CRcSoBView::rxInit),   static_cast<RegisterFn>(&VLT_CRcSBView::rxInit),
    static_cast<RegisterFn>(&VLT_CRcCoupling::rxInit),  static_cast<RegisterFn>(&VLT_CRcThread::rxInit),
    static_cast<RegisterFn>(&VLT_CRcNut::rxInit),       static_cast<RegisterFn>(&VLT_CRcBending::rxInit),
    static_cast<RegisterFn>(&VLT_CRcBMStVar::rxInit),   static_cast<RegisterFn>(&VLT_CSingleBar::rxInit),
    static_cast<RegisterFn>(&VLT_CSetOfBars::rxInit),   static_cast<RegisterFn>(&VLT_CSetList::rxInit),
    static_cast<RegisterFn>(&VLT_CBMGrid::rxInit),      static_cast<RegisterFn>(&VLT_CCPRMFrame::rxInit),
    static_cast<RegisterFn>(&VLT_CCPRMLaying::rxInit),
};

// The entity classes that carry the association placeholder, by name, in
// the order it is attached and in the order it is detached.
struct PlaceholderClass {
  const char* name;
  AcRxClass* (*desc)();
};
const PlaceholderClass kAttachOrder[] = {
    {"VLT_CAcMeshField", &VLT_CAcMeshField::desc}, {"VLT_CCPRMFrame", &VLT_CCPRMFrame::desc},
    {"VLT_CCPRMLaying", &VLT_CCPRMLaying::desc},   {"VLT_CRcBending", &VLT_CRcBending::desc},
    {"VLT_CRcCoupling", &VLT_CRcCoupling::desc},   {"VLT_CRcThread", &VLT_CRcThread::desc},
    {"VLT_CRcNut", &VLT_CRcNut::desc},             {"VLT_CBMGrid", &VLT_CBMGrid::desc},
    {"VLT_CRcBMStVar", &VLT_CRcBMStVar::desc},     {"VLT_CBarMark", &VLT_CBarMark::desc},
    {"VLT_CRcBMView", &VLT_CRcBMView::desc},       {"VLT_CRcSLView", &VLT_CRcSLView::desc},
    {"VLT_CRcSoBView", &VLT_CRcSoBView::desc},     {"VLT_CRcSBView", &VLT_CRcSBView::desc},
};
const PlaceholderClass kDetachOrder[] = {
    {"VLT_CAcMeshField", &VLT_CAcMeshField::desc}, {"VLT_CCPRMFrame", &VLT_CCPRMFrame::desc},
    {"VLT_CCPRMLaying", &VLT_CCPRMLaying::desc},   {"VLT_CRcBending", &VLT_CRcBending::desc},
    {"VLT_CRcCoupling", &VLT_CRcCoupling::desc},   {"VLT_CRcThread", &VLT_CRcThread::desc},
    {"VLT_CRcNut", &VLT_CRcNut::desc},             {"VLT_CBMGrid", &VLT_CBMGrid::desc},
    {"VLT_CRcBMStVar", &VLT_CRcBMStVar::desc},     {"VLT_CBarMark", &VLT_CBarMark::desc},
    {"VLT_CRcBMView", &VLT_CRcBMView::desc},       {"VLT_CRcSBView", &VLT_CRcSBView::desc},
    {"VLT_CRcSoBView", &VLT_CRcSoBView::desc},     {"VLT_CRcSLView", &VLT_CRcSLView::desc},
};

VLT_CLoadReactor* g_loadReactor = nullptr;
AcDbAssocPersSubentIdPE* g_assocPlaceholder = nullptr;
int g_experimental = -1;

void report(const std::string& expression) {
  vlt::smartassert::SmartAssert(expression).setFileContext(__FILE__, __LINE__);
}

void registerClasses() {
  for (RegisterFn fn : kClassTable) fn();
  acrxBuildClassHierarchy();
}

// Lets the host start the object-enabler loader when a drawing holds the
// module's objects. Only a loader found at an absolute path in the shared
// components folder is registered.
void writeDemandLoadRegistration() {
  try {
    AcadAppInfo info;
    info.setAppName(vlt::rebar::kAppName);
    info.setLoadReason(static_cast<AcadApp::LoadReasons>(AcadApp::kOnProxyDetection | AcadApp::kOnLoadRequest));
    wchar_t folder[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathW(nullptr, folder, CSIDL_PROGRAM_FILES_COMMON, FALSE) || folder[0] == 0) return;
    const std::filesystem::path loader = std::filesystem::path(folder) / L"Dodazova Virazu" / L"vltloader.dbx";
    if (!loader.is_absolute()) return;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::status(loader, ec))) return;
    std::wstring name = loader.wstring();
    std::replace(name.begin(), name.end(), L'/', L'\\');
    info.setModuleName(name.c_str());
    info.writeToRegistry(true, false);
  } catch (const std::exception&) {
    // The registration is a convenience; the module works without it.
  }
}

void attachPlaceholder() {
  if (g_assocPlaceholder == nullptr) g_assocPlaceholder = new AcDbAssocPersSubentIdPE();
  for (const PlaceholderClass& c : kAttachOrder) {
    AcRxClass* cls = c.desc();
    if (cls != nullptr) cls->addX(AcDbAssocPersSubentIdPE::desc(), g_assocPlaceholder);
    if (cls == nullptr || cls->queryX(AcDbAssocPersSubentIdPE::desc()) != g_assocPlaceholder)
      report(std::string("pAssocDummy == ") + c.name + "::desc()->queryX(AcDbAssocPersSubentIdPE::desc())");
  }
}

void detachPlaceholder() {
  for (const PlaceholderClass& c : kDetachOrder) {
    AcRxClass* cls = c.desc();
    if (cls == nullptr || cls->delX(AcDbAssocPersSubentIdPE::desc()) == nullptr)
      report(std::string(c.name) + "::desc()->delX(AcDbAssocPersSubentIdPE::desc())");
  }
  delete g_assocPlaceholder;
  g_assocPlaceholder = nullptr;
}

void initialise(void* appId) {
  acrxDynamicLinker->unlockApplication(appId);
  acrxRegisterAppMDIAware(appId);
  registerClasses();
  writeDemandLoadRegistration();
  if (g_loadReactor == nullptr) {
    g_loadReactor = new VLT_CLoadReactor();
    acrxEvent->addReactor(g_loadReactor);
  }
  acrxDynamicLinker->loadModule(L"vltbase.dbx", true, false);
  attachPlaceholder();
}

void unload() {
  if (g_loadReactor != nullptr) {
    acrxEvent->removeReactor(g_loadReactor);
    delete g_loadReactor;
    g_loadReactor = nullptr;
  }
  detachPlaceholder();
}

}  // namespace

bool isExperimental() {
  if (g_experimental == -1) vlt_readKey(g_experimental, L"Experimental", L"Software\\Veltrane", HKEY_CURRENT_USER);
  return g_experimental != -1 && g_experimental != 0;
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  try {
    switch (msg) {
      case AcRx::kInitAppMsg:
        initialise(appId);
        break;
      case AcRx::kUnloadAppMsg:
        unload();
        break;
      case AcRx::kLoadDwgMsg:
        onDrawingLoaded();
        break;
      default:
        break;
    }
  } catch (...) {
    return AcRx::kRetError;
  }
  return AcRx::kRetOK;
}
