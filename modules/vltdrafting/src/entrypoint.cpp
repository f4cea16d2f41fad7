// The module's life in the host: library attach and detach, the host's
// application messages, the class table, the demand-load registration, the
// level mark's annotation extensions and the level-mark event reactor.
#include "module.h"
#include "rx/rx.h"
#include "vltdrafting/entry.h"
#include "vltdrafting/hatchcurve.h"
#include "vltdrafting/lmanno.h"
#include "vltdrafting/lmchain.h"
#include "vltdrafting/lmeventreactor.h"
#include "vltdrafting/lmmark.h"
#include "vltdrafting/posarea.h"
#include "vltdrafting/posline.h"
#include "vltdrafting/possingle.h"
#include "vltdrafting/posstyle.h"
#include "vltdrafting/possymbol.h"
#include "vltdrafting/rectangle.h"
#include "vltdrafting/woodhatch.h"
#include "vltbase/kithooks.h"
#include "vltmodulekit/entry.h"
#include "vltmodulekit/extensionmodule.h"

// The filers report through the base module's notice, message stream and
// smart assertion.
VLT_KIT_MODULE_HOOKS(vlt::kit::baseHooks())

namespace {

// The library's resources join the framework's resource chain.
[[maybe_unused]] const vlt::kit::ExtensionModule& g_module = vlt::kit::extensionModule();

// The classes in the order they are registered.
const vlt::kit::ClassTable kClasses{
    vlt::kit::classEntry<VLT_CHoehenKotenKette>(),
    vlt::kit::classEntry<VLT_CHoehenKote>(),
    vlt::kit::classEntry<VLT_CRectangle>(),
    vlt::kit::classEntry<VLT_CWoodHatch>(),
    vlt::kit::classEntry<VELThatchCurveReactor>(),
    vlt::kit::classEntry<VLTCPositioningStyle>(),
    vlt::kit::classEntry<VLT_CPosSymbol>(),
    vlt::kit::classEntry<VLT_CPosSingle>(),
    vlt::kit::classEntry<VLT_CPosLine>(),
    vlt::kit::classEntry<VLT_CPosArea>(),
};

VLT_CLevelMarkAnno* g_anno = nullptr;
VLT_CLevelMarkContext* g_context = nullptr;
LMEventReactor* g_reactor = nullptr;
int g_reactorDrawings = 0;

// The level mark is annotative through the two extensions.
void attachAnnotation() {
  if (g_anno == nullptr) g_anno = new VLT_CLevelMarkAnno();
  if (g_context == nullptr) g_context = new VLT_CLevelMarkContext();
  VLT_CHoehenKote::desc()->addX(AcDbAnnotativeObjectPE::desc(), g_anno);
  VLT_CHoehenKote::desc()->addX(AcDbObjectContextInterface::desc(), g_context);
}

void removeReactor() {
  if (g_reactor == nullptr) return;
  acrxEvent->removeReactor(g_reactor);
  delete g_reactor;
  g_reactor = nullptr;
  g_reactorDrawings = 0;
}

// Before the classes go: the reactor and the extensions, whatever drawings
// are still open.
void beforeUnload() {
  removeReactor();
  if (AcRxClass* mark = VLT_CHoehenKote::desc()) {
    mark->delX(AcDbAnnotativeObjectPE::desc());
    mark->delX(AcDbObjectContextInterface::desc());
  }
  delete g_anno;
  g_anno = nullptr;
  delete g_context;
  g_context = nullptr;
}

void drawingLoaded() {
  if (g_reactor == nullptr) {
    g_reactor = new LMEventReactor();
    acrxEvent->addReactor(g_reactor);
  }
  ++g_reactorDrawings;
  VLT_CHoehenKote::handleAnnoScalesForDXF();
}

void drawingUnloaded() {
  if (g_reactor == nullptr) return;
  if (--g_reactorDrawings <= 0) removeReactor();
}

// No service, no other module loaded; the demand-load record only for an
// installed loader.
vlt::kit::ModuleEntry makeEntry() {
  vlt::kit::ModuleEntry entry;
  entry.classes = &kClasses;
  entry.demandLoadApp = vlt::drafting::kAppName;
  entry.afterInit = &attachAnnotation;
  entry.beforeUnload = &beforeUnload;
  return entry;
}
const vlt::kit::ModuleEntry kEntry = makeEntry();

}  // namespace

namespace vlt::drafting {
LMEventReactor* levelMarkReactor() { return g_reactor; }
int levelMarkReactorDrawings() { return g_reactorDrawings; }
}  // namespace vlt::drafting

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg != AcRx::kLoadDwgMsg && msg != AcRx::kUnloadDwgMsg) return kEntry.handle(msg, appId);
  try {
    if (msg == AcRx::kLoadDwgMsg) {
      drawingLoaded();
    } else {
      drawingUnloaded();
    }
  } catch (...) {
    return AcRx::kRetError;
  }
  return AcRx::kRetOK;
}
