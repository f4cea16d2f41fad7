// The loads module's application on the module framework: the modules it
// needs loaded by name, and its eleven classes in their order. The classes
// stay registered when the module is unloaded (the host keeps the module
// mapped while they stand), so the framework is given no class table to
// delete.
#include "entry/listing.h"
#include "tendon/tendon_listing.h"
#include "vltbase/hostservices.h"
#include "vltbase/kithooks.h"
#include "vltdbxframework/dbxapplication.h"
#include "vltloads/designpar.h"
#include "vltloads/freeareaload.h"
#include "vltloads/freelineload.h"
#include "vltloads/freesingleload.h"
#include "vltloads/freevolumeload.h"
#include "vltloads/lcpar.h"
#include "vltloads/loaddistributionarea.h"
#include "vltloads/segmentedcurveentity.h"
#include "vltloads/tendongeometry.h"
#include "vltloads/tendonsupportline.h"
#include "vltmodulekit/classtable.h"

VLT_KIT_MODULE_HOOKS(vlt::kit::baseHooks())

namespace {

const vlt::kit::ClassTable kClasses{
    vlt::kit::classEntry<VLT_CObjDesignPar>(),
    vlt::kit::classEntry<VLT_CLcPar>(),
    vlt::kit::classEntry<VLT_CFreeLoad>(),
    vlt::kit::classEntry<VLT_CFreeSingleLoad>(),
    vlt::kit::classEntry<VLT_CFreeLineLoad>(),
    vlt::kit::classEntry<VLT_CFreeAreaLoad>(),
    vlt::kit::classEntry<VLT_CPLFreeVolumeLoad>(),
    vlt::kit::classEntry<VLT_CPLLoadDistributionArea>(),
    vlt::kit::classEntry<vlt::SegmentedCurveEntity>(),
    vlt::kit::classEntry<vlt::VLT_TendonGeometry>(),
    vlt::kit::classEntry<vlt::VLT_TendonSupportLine>(),
};

// The modules the loads module needs, loaded by name; what does not load is
// reported by the host's dynamic linker and does not stop the start-up.
constexpr const wchar_t* kModulesToLoad[] = {L"vltbase.dbx", L"vltgridaxis.dbx", L"vltgeometry.dbx",
                                             L"vltdocument.dbx"};

class VeltPLUS_DBX_Application : public vlt::DBX_Application {
 public:
  VeltPLUS_DBX_Application() : vlt::DBX_Application(L"vltloads.dbx") {}

  int onUnloadApp(void* pkt) override { return vlt::DBX_Application::onUnloadApp(pkt); }

  int initModule(void*) override {
    for (const wchar_t* name : kModulesToLoad) vlt_loadModule(CString(name));
    return 0;
  }

  int registerClasses(void*) override {
    kClasses.registerAll();
    vlt::loads::attachListings();
    vlt::loads::attachTendonListings();
    return 0;
  }
};

VeltPLUS_DBX_Application theApp;

}  // namespace

VLT_DBX_APPLICATION_ENTRY(theApp)
