// The FE module's application on the module framework: the loads module
// loaded by name at start, the eighteen classes registered in their order,
// the editor application unloaded by name at unload. The classes stay
// registered when the module is unloaded (the loads module stays loaded
// too), so the framework is given no class table to delete.
#include "rx/rxdynlinker.h"
#include "vltbase/hostservices.h"
#include "vltbase/kithooks.h"
#include "vltfemodel/beam.h"
#include "vltfemodel/beamload.h"
#include "vltfemodel/boundary.h"
#include "vltfemodel/boundaryload.h"
#include "vltfemodel/bric.h"
#include "vltfemodel/cable.h"
#include "vltfemodel/cableload.h"
#include "vltfemodel/continuousbeam.h"
#include "vltfemodel/kinematicconstraint.h"
#include "vltfemodel/module.h"
#include "vltfemodel/node.h"
#include "vltfemodel/nodeload.h"
#include "vltfemodel/quad.h"
#include "vltfemodel/quadload.h"
#include "vltfemodel/spring.h"
#include "vltfemodel/truss.h"
#include "vltfemodel/trussload.h"
#include "vltdbxframework/dbxapplication.h"
#include "vltmodulekit/classtable.h"
#include "vltmodulekit/extensionmodule.h"

AcDbObjectId (*s_getCurVPortId)() = nullptr;

VLT_KIT_MODULE_HOOKS(vlt::kit::baseHooks())

namespace {

const vlt::kit::ClassTable kClasses{
    vlt::kit::classEntry<VLT_CPLNode>(),
    vlt::kit::classEntry<VLT_CPLQuad>(),
    vlt::kit::classEntry<VLT_CPLFESpring>(),
    vlt::kit::classEntry<VLT_CPLFEBoundary>(),
    vlt::kit::classEntry<VLT_CPLFEKinematicConstraint>(),
    vlt::kit::classEntry<VLT_CPLFELinear>(),
    vlt::kit::classEntry<VLT_CPLFETruss>(),
    vlt::kit::classEntry<VLT_CPLFECable>(),
    vlt::kit::classEntry<VLT_CBeam>(),
    vlt::kit::classEntry<VLT_CPLBric>(),
    vlt::kit::classEntry<VLT_CPLFEContinuousBeam>(),
    vlt::kit::classEntry<VLT_CPLFELoad>(),
    vlt::kit::classEntry<VLT_CPLFENodeLoad>(),
    vlt::kit::classEntry<VLT_CPLFETrussLoad>(),
    vlt::kit::classEntry<VLT_CPLFECableLoad>(),
    vlt::kit::classEntry<VLT_CBeamLoad>(),
    vlt::kit::classEntry<VLT_CPLFEBoundaryLoad>(),
    vlt::kit::classEntry<VLT_CPLQuadLoad>(),
};

class VeltPLFE_DBX_Application : public vlt::DBX_Application {
 public:
  VeltPLFE_DBX_Application() : vlt::DBX_Application(L"vltfemodel.dbx") {}

  int initModule(void*) override {
    vlt_loadModule(CString(L"vltloads.dbx"));
    return 0;
  }

  int registerClasses(void*) override {
    kClasses.registerAll();
    return 0;
  }

  // The editor application goes first, by name and not as a command; its
  // answer does not matter.
  int onUnloadApp(void* pkt) override {
    if (AcRxDynamicLinker* linker = acrxDynamicLinker) linker->unloadModule(L"veltplfe.arx", false, false);
    return vlt::DBX_Application::onUnloadApp(pkt);
  }
};

VeltPLFE_DBX_Application theApp;

}  // namespace

VLT_DBX_APPLICATION_ENTRY(theApp)
