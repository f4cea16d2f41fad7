#include "vltdocument/docapplication.h"

#include "common/modulestatic.h"
#include "db/dbapserv.h"
#include "entry/statics.h"
#include "rx/rxdynlinker.h"
#include "vltdocument/adbrecord.h"
#include "vltdocument/keyvalue.h"
#include "vltdocument/legacyload.h"
#include "vltdocument/namedselection.h"
#include "vltdocument/syspar.h"
#include "vltdocument/systemmanager.h"
#include "vltmodulekit/classtable.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The ids a named selection holds, for the audit: an entry to mend is taken
// out of its set (and what replaces it put in).
void namedSelectionReferences(vlt::VLT_NamedSelection& selection, std::vector<vlt::host::FieldReference>& out) {
  using Ids = std::set<AcDbObjectId>& (vlt::VLT_NamedSelection::*)();
  const std::pair<const wchar_t*, Ids> sets[] = {{L"ids", &vlt::VLT_NamedSelection::ids},
                                                 {L"second ids", &vlt::VLT_NamedSelection::secondIds}};
  for (const auto& set : sets) {
    const wchar_t* const name = set.first;
    const Ids writable = set.second;
    const std::set<AcDbObjectId>& held =
        writable == sets[0].second ? std::as_const(selection).ids() : std::as_const(selection).secondIds();
    std::size_t i = 0;
    for (const AcDbObjectId& id : held) {
      vlt::host::FieldReference r;
      r.field = std::wstring(name) + L" " + std::to_wstring(i++);
      r.id = id;
      r.set = [&selection, writable, id](const AcDbObjectId& to) {
        std::set<AcDbObjectId>& ids = (selection.*writable)();
        ids.erase(id);
        if (!to.isNull()) ids.insert(to);
      };
      out.push_back(std::move(r));
    }
  }
}

// A legacy load's references for the audit: the element it is bound to (an
// entity), then those of its element block.
void loadReferences(vlt::elem::legacy::VLT_Load& load, std::vector<vlt::host::FieldReference>& out) {
  vlt::host::FieldReference element;
  element.field = L"element";
  element.id = load.getElement();
  element.takes = &AcDbEntity::desc;
  element.set = [&load](const AcDbObjectId& to) { load.setElement(to); };
  out.push_back(std::move(element));
  load.references(out);
}

// The module's classes in the order they are registered (deleted in the
// reverse order on unload).
const vlt::kit::ClassTable kClasses{
    vlt::kit::classEntry<VLT_CObjAdbRecord>(),
    vlt::kit::classEntry<vlt::VLT_AdbRecord>(),
    vlt::kit::classEntry<vlt::elem::legacy::VLT_Load, &loadReferences>(),
    vlt::kit::classEntry<vlt::VLT_NamedSelection, &namedSelectionReferences>(),
    vlt::kit::classEntry<VLT_CCSysPar>(),
};

constinit vlt::doc::ModuleStatic<VeltDOC_DBX_Application> g_application;

void unload(const wchar_t* fileName) {
  if (AcRxDynamicLinker* linker = acrxDynamicLinker) linker->unloadModule(fileName, false);
}

VeltDOC_DBX_Application& application() { return g_application.get(); }

}  // namespace

VeltDOC_DBX_Application::VeltDOC_DBX_Application() : vlt::DBX_Application(L"vltdocument.dbx", &kClasses) {}

int VeltDOC_DBX_Application::onLoadDwg(void*) {
  vlt::SystemManager::instance().initFromDatabase(acdbHostApplicationServices()->workingDatabase());
  return 0;
}

// The module's own file is not among the requests: it is being unloaded.
int VeltDOC_DBX_Application::onUnloadApp(void* pkt) {
  unload(L"veltdoc.arx");
  vlt::KeyValueSerialization::instance().clear();
  for (const wchar_t* name : {L"vlt_trasal.arx", L"vltaxisplace.dbx", L"vlt_kestrum.arx", L"vltsection.dbx",
                              L"veltplbe.arx", L"vltstructelem.dbx", L"vltstructmodel.dbx", L"veltplfe.arx",
                              L"vltfemodel.dbx", L"veltplus.arx", L"vltloads.dbx", L"veltdoc.arx", L"vltassoc.dbx"}) {
    unload(name);
  }
  return DBX_Application::onUnloadApp(pkt);
}

VLT_DBX_APPLICATION_ENTRY(application())

namespace vlt::doc::statics {
void makeApplication() { g_application.make(); }
void destroyApplication() { g_application.destroy(); }
}  // namespace vlt::doc::statics
