// The module's life in the host: library attach and detach, the host's
// application messages, the class table, the demand-load registration, the
// load reactor and the association placeholder.
#include "vltrebar/vltrebar.h"
#include "filing/references.h"

#include "core/modulehandle.h"
#include "db/dbassocpersubentid.h"
#include "mfc/resources.h"
#include "rx/rx.h"
#include "rx/rxdynlinker.h"
#include "rx/rxevent.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/registry.h"
#include "vltbase/kithooks.h"
#include "vltmodulekit/classtable.h"
#include "vltmodulekit/entry.h"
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
#include "vltrebar/meshgeometry.h"
#include "win/winreg.h"

#include <string>

namespace {

// The library's resources join the framework's chain from attach to detach.
struct ExtensionModule {
  AFX_EXTENSION_MODULE state;
  // Set only after a successful initialisation, so that the destructor never ends a module state
  // that was not started.
  bool attached = false;

  // Runs as the library is loaded, through the global below. The address of this object serves to
  // find the handle of the library that contains it.
  ExtensionModule() {
    if (AfxInitExtensionModule(state, vlt::host::moduleHandleOf(this))) {
      // Not a leak: the object links itself into the framework's chain, and AfxTermExtensionModule
      // deletes it at detach.
      new CDynLinkLibrary(state);
      attached = true;
    }
  }
  ~ExtensionModule() {
    if (attached) AfxTermExtensionModule(state);
  }
};
[[maybe_unused]] const ExtensionModule g_extensionModule;

VLT_KIT_MODULE_HOOKS(vlt::kit::baseHooks())

// The classes in the order they are registered.
// A class whose objects hold references gives them to the host's audit.
template <class T>
vlt::kit::ClassEntry withReferences() {
  return vlt::kit::classEntry<T, &VLT_CRebarReferences::gather<T>>();
}

const vlt::kit::ClassTable kClasses{
    vlt::kit::classEntry<VLT_CDictParam>(),           vlt::kit::classEntry<VLT_CDictRcParam>(),
    vlt::kit::classEntry<VLT_CMeshStyle>(),           vlt::kit::classEntry<VLT_CRcStyle>(),
    withReferences<VLT_CAcMeshField>(),              withReferences<VLT_CBarMark>(),
    withReferences<VLT_CRcBMView>(),                 withReferences<VLT_CRcSLView>(),
    withReferences<VLT_CRcSoBView>(),                withReferences<VLT_CRcSBView>(),
    withReferences<VLT_CRcCoupling>(),               withReferences<VLT_CRcThread>(),
    withReferences<VLT_CRcNut>(),                    withReferences<VLT_CRcBending>(),
    withReferences<VLT_CRcBMStVar>(),                withReferences<VLT_CSingleBar>(),
    withReferences<VLT_CSetOfBars>(),                withReferences<VLT_CSetList>(),
    vlt::kit::classEntry<VLT_CBMGrid>(),              withReferences<VLT_CCPRMFrame>(),
    withReferences<VLT_CCPRMLaying>(),
};

// The entity classes that carry the association placeholder, by name, in
// the order it is attached and in the order it is detached.
struct PlaceholderClass {
  // Used only in the text of a report.
  const char* name;
  // A function rather than a class pointer, because these tables are set up before the classes are
  // registered; desc() is asked when the placeholder is attached or detached.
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
// Holds the same fourteen classes as the attach table, with the VLT_CRcSLView and VLT_CRcSBView
// entries changing places. A class added to one table must be added to the other: if it were only
// attached, it would keep a pointer to the deleted placeholder.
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
// One instance shared by all the classes in the tables and owned by this module, not by the
// classes.
AcDbAssocPersSubentIdPE* g_assocPlaceholder = nullptr;
// -1 stands for not yet read; isExperimental fills it on demand.
int g_experimental = -1;

// The file context is always this function's own line, so the expression text has to tell which
// class failed.
void report(const std::string& expression) {
  vlt::smartassert::SmartAssert(expression).setFileContext(__FILE__, __LINE__);
}

// Runs after class registration, since addX needs the class descriptors. An existing placeholder
// is used again rather than replaced, which would orphan the one that the classes already hold.
void attachPlaceholder() {
  if (g_assocPlaceholder == nullptr) g_assocPlaceholder = new AcDbAssocPersSubentIdPE();
  for (const PlaceholderClass& c : kAttachOrder) {
    AcRxClass* cls = c.desc();
    if (cls != nullptr) cls->addX(AcDbAssocPersSubentIdPE::desc(), g_assocPlaceholder);
    // Asks the class back for its extension instead of relying on addX, so an unregistered class
    // and one that answers with a different extension are both reported. The loop goes on either
    // way.
    if (cls == nullptr || cls->queryX(AcDbAssocPersSubentIdPE::desc()) != g_assocPlaceholder)
      report(std::string("pAssocDummy == ") + c.name + "::desc()->queryX(AcDbAssocPersSubentIdPE::desc())");
  }
}

// Every class is asked to let go before the shared object is deleted. A null from delX means that
// the class held no such extension; this is reported and the rest are still detached.
void detachPlaceholder() {
  for (const PlaceholderClass& c : kDetachOrder) {
    AcRxClass* cls = c.desc();
    if (cls == nullptr || cls->delX(AcDbAssocPersSubentIdPE::desc()) == nullptr)
      report(std::string(c.name) + "::desc()->delX(AcDbAssocPersSubentIdPE::desc())");
  }
  delete g_assocPlaceholder;
  // Cleared so that a later attach makes a new placeholder instead of using the deleted one.
  g_assocPlaceholder = nullptr;
}

// After the classes and the demand-load registration: the load reactor, the
// base module, the association placeholder.
void afterInit() {
  // The test keeps a repeated initialisation from adding a second reactor, of which only the last
  // could be removed at unload.
  if (g_loadReactor == nullptr) {
    g_loadReactor = new VLT_CLoadReactor();
    acrxEvent->addReactor(g_loadReactor);
  }
  acrxDynamicLinker->loadModule(L"vltbase.dbx", true, false);
  attachPlaceholder();
}

// Undoes afterInit, apart from loading the base module. Whatever the host could still call or
// reach in this library has to be withdrawn before its code is gone.
void beforeUnload() {
  if (g_loadReactor != nullptr) {
    // Taken off the event source before deletion; otherwise the host would notify a deleted
    // object.
    acrxEvent->removeReactor(g_loadReactor);
    delete g_loadReactor;
    g_loadReactor = nullptr;
  }
  detachPlaceholder();
  vlt_releaseLotLine();
}

vlt::kit::ModuleEntry makeEntry() {
  vlt::kit::ModuleEntry entry;
  // Only the address is kept, so the table must live as long as the entry. Both are globals of
  // this file, and kClasses is defined first and therefore constructed first.
  entry.classes = &kClasses;
  // The classes stay registered (objects of them may outlive the module).
  entry.deleteClassesOnUnload = false;
  entry.demandLoadApp = vlt::rebar::kAppName;
  entry.afterInit = &afterInit;
  entry.beforeUnload = &beforeUnload;
  return entry;
}
const vlt::kit::ModuleEntry kEntry = makeEntry();

}  // namespace

bool isExperimental() {
  // Once a value has been read, later calls use it without going to the registry, so a changed
  // setting takes effect only after the module is loaded again. If the read leaves -1, the answer
  // is false and the next call tries again.
  if (g_experimental == -1) vlt_readKey(g_experimental, L"Experimental", L"Software\\Veltrane", HKEY_CURRENT_USER);
  return g_experimental != -1 && g_experimental != 0;
}

// The kit handles each message except the one for a loaded drawing. That one is answered here, and
// an exception from onDrawingLoaded becomes kRetError instead of passing through the C entry point
// into the host.
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg != AcRx::kLoadDwgMsg) return kEntry.handle(msg, appId);
  try {
    onDrawingLoaded();
  } catch (...) {
    return AcRx::kRetError;
  }
  return AcRx::kRetOK;
}
