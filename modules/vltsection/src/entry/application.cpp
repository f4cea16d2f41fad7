// The cross-section module's application on the module framework: at start
// it loads the geometry module and the structural-element module (whose
// area the section polygon derives from) by name, then registers its
// sixteen classes in table order; unload asks the host's dynamic linker to
// unload the cross-section editor application first, then deletes the
// classes, the last first, and unloads the two modules in reverse order.
#include "rx/rxdynlinker.h"
#include "vltbase/kithooks.h"
#include "vltdbxframework/dbxapplication.h"
#include "vltmodulekit/classtable.h"
#include "vltsection/calculate.h"
#include "vltsection/circularreinforcement.h"
#include "vltsection/insertedsteelsection.h"
#include "vltsection/linereinforcement.h"
#include "vltsection/mainframe.h"
#include "vltsection/periphericreinforcement.h"
#include "vltsection/pointreinforcement.h"
#include "vltsection/refpoint.h"
#include "vltsection/sectioncircle.h"
#include "vltsection/sectionnoneffective.h"
#include "vltsection/sectionpanel.h"
#include "vltsection/sectionpolygon.h"
#include "vltsection/sectionweld.h"
#include "vltsection/shearcut.h"
#include "vltsection/standardsection.h"
#include "vltsection/stresspoint.h"

namespace {

// A compared end word or layout marker that differs is reported with both
// words (the record is then refused), under the record's own condition
// when it states one.
void endWordMismatch(unsigned found, unsigned expected, const char* condition, const char*) {
  vlt::smartassert::SmartAssert(condition != nullptr ? condition : "word == expected")
      .setFileContext(__FILE__, __LINE__)
      .addValue(static_cast<long>(static_cast<Adesk::Int32>(found)), "word")
      .addValue(static_cast<long>(static_cast<Adesk::Int32>(expected)), "expected");
}

vlt::kit::Hooks sectionHooks() {
  vlt::kit::Hooks hooks = vlt::kit::baseHooks();
  hooks.endWordMismatch = &endWordMismatch;
  return hooks;
}

}  // namespace

VLT_KIT_MODULE_HOOKS(sectionHooks())

namespace {

const vlt::kit::ClassTable kClasses{
    vlt::kit::classEntry<VLT_CKmainFrame>(),
    vlt::kit::classEntry<VLT_CKsectionPolygon>(),
    vlt::kit::classEntry<VLT_CKsectionCircle>(),
    vlt::kit::classEntry<VLT_CKlineReinforcement>(),
    vlt::kit::classEntry<VLT_CKsectionPanel>(),
    vlt::kit::classEntry<VLT_CKcsecPointRef99>(),
    vlt::kit::classEntry<VLT_CKstressPoint>(),
    vlt::kit::classEntry<VLT_CKshearCut>(),
    vlt::kit::classEntry<VLT_CKcalculate>(),
    vlt::kit::classEntry<VLT_CKcircularReinforcement>(),
    vlt::kit::classEntry<VLT_CKpointReinforcement>(),
    vlt::kit::classEntry<VLT_CKsectionWeld>(),
    vlt::kit::classEntry<VLT_CKsectionNonEffective>(),
    vlt::kit::classEntry<VLT_CKinsertedSteelSection>(),
    vlt::kit::classEntry<VLT_CKsectionPeriphericReinforcement>(),
    vlt::kit::classEntry<VLT_CKstandardSection>(),
};

// The cross-section editor application, unloaded before this module.
constexpr const wchar_t* kEditorApplication = L"vlt_kestrum.arx";

class VLT_KESTRUM_DBX_Application : public vlt::DBX_Application {
 public:
  VLT_KESTRUM_DBX_Application() : vlt::DBX_Application(L"vltsection.dbx", &kClasses) {}

  // A module that does not load shows only when a class that needs it is
  // used; start-up goes on.
  int initModule(void*) override {
    loadDependentModule(L"vltgeometry.dbx");
    loadDependentModule(L"vltstructelem.dbx");
    return 0;
  }

  int registerClasses(void* pkt) override { return vlt::DBX_Application::registerClasses(pkt); }

  // The editor application goes first; its answer does not matter.
  int onUnloadApp(void* pkt) override {
    if (AcRxDynamicLinker* linker = acrxDynamicLinker) linker->unloadModule(kEditorApplication, false, false);
    return vlt::DBX_Application::onUnloadApp(pkt);
  }
};

VLT_KESTRUM_DBX_Application theApp;

}  // namespace

VLT_DBX_APPLICATION_ENTRY(theApp)
