// The geometry module's application on the module framework: its four
// classes, and an unload that takes the modules built on it down before
// its classes go.
#include "rx/rxdynlinker.h"
#include "rx/rxregistry.h"
#include "vltdbxframework/dbxapplication.h"
#include "vltgeometry/endpointinterface.h"
#include "vltgeometry/geomaxis.h"
#include "vltgeometry/geomcurve.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltmodulekit/classtable.h"

namespace {

const vlt::kit::ClassTable kClasses{
    vlt::kit::classEntry<vlt::geom::VLT_EndpointInterface_Rx>(),
    vlt::kit::classEntry<vlt::geom::VLT_GeomCurve>(),
    vlt::kit::classEntry<vlt::geom::VLT_SegmentedCurve>(),
    vlt::kit::classEntry<vlt::geom::VLT_GeomAxis>(),
};

// The companion applications and the modules whose classes derive from
// this module's, in the order they are asked to unload.
constexpr const wchar_t* kDependentModules[] = {
    L"veltpmld.arx",        L"vltdbxloader.arx",  L"vlt_filtering.arx",  L"vlt_importexport.arx",
    L"vlt_trasal_sidebar.arx", L"vlt_prestressing.arx", L"vlt_trasal.arx", L"vlt_kestrum.arx",
    L"veltplbe.arx",        L"veltplfe.arx",      L"veltplus.arx",       L"veltdoc.arx",
    L"vltaxisplace.dbx",    L"vltsection.dbx",    L"vltstructelem.dbx",  L"vltstructmodel.dbx",
    L"vltfemodel.dbx",      L"vltloads.dbx",      L"vltdocument.dbx",    L"vltassoc.dbx",
};

class VeltGEOM_DBX_Application : public vlt::DBX_Application {
 public:
  VeltGEOM_DBX_Application() : vlt::DBX_Application(L"vltgeometry.dbx", &kClasses) {}

  // The modules built on this one go while its classes still stand; then
  // the framework deletes the classes and unloads what the module loaded.
  int onUnloadApp(void* pkt) override {
    if (AcRxDynamicLinker* linker = AcRxDynamicLinker::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER))) {
      for (const wchar_t* name : kDependentModules) linker->unloadModule(name, false, false);
    }
    return vlt::DBX_Application::onUnloadApp(pkt);
  }
};

VeltGEOM_DBX_Application theApp;

}  // namespace

VLT_DBX_APPLICATION_ENTRY(theApp)
