// The module's application on the module framework: it loads the base
// module and the document layer, registers the object reactor (its drawings
// saved under this module's application name) and the network object, and
// deletes both on unload before the modules it loaded go.
#include "vltassoc/assocnetwork.h"
#include "vltassoc/assocobjectreactor.h"

#include "report.h"

#include "acad/resbuf.h"
#include "vltdbxframework/dbxapplication.h"
#include "vltmodulekit/classtable.h"

namespace vlt {
namespace {

// The application name the reactor's drawings are saved under.
void assocAppName(const AcRxClass*, ACHAR*& newAppName, int) {
  newAppName = acutNewString(L"VLT_ASSOC_DBX");
  if (newAppName == nullptr) VLT_REPORT("acutNewString(L\"VLT_ASSOC_DBX\", newAppName)");
}

// The reactor gives the ends of its graph's links to the host's audit.
void reactorReferences(VLT_AssocObjectReactor& reactor, std::vector<vlt::host::FieldReference>& out) {
  reactor.references(out);
}

vlt::kit::ClassEntry reactorEntry() {
  vlt::kit::ClassEntry entry = vlt::kit::classEntry<VLT_AssocObjectReactor, &reactorReferences>();
  entry.rxInit = [] { VLT_AssocObjectReactor::rxInit(&assocAppName); };
  return entry;
}

// The network gives the objects it names to the host's audit.
void networkReferences(assoc::arx::VLT_AssocNetwork& network, std::vector<vlt::host::FieldReference>& out) {
  network.references(out);
}

const vlt::kit::ClassTable kClasses{
    reactorEntry(),
    vlt::kit::classEntry<assoc::arx::VLT_AssocNetwork, &networkReferences>(),
};

class ASSOC_DBX_Application : public DBX_Application {
 public:
  ASSOC_DBX_Application() : DBX_Application(L"vltassoc.dbx", &kClasses) {}

  int onLoadDwg(void*) override { return 0; }
  int onUnloadDwg(void*) override { return 0; }
  int initModule(void*) override {
    loadDependentModule(L"vltbase.dbx");
    loadDependentModule(L"vltdocument.dbx");
    return 0;
  }
};

ASSOC_DBX_Application theApp;

}  // namespace
}  // namespace vlt

VLT_DBX_APPLICATION_ENTRY(vlt::theApp)
