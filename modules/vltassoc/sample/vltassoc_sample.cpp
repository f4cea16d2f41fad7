// Adds the associativity module's objects to a drawing, beside what it
// holds: two lines, the drawing's action network with a stock action
// between them (the second line is erased with the first), and the global
// association reactor with a link from the first line to the second; and
// saves the drawing in place. The module is registered for the application
// its drawings name ("VLT_ASSOC_DBX"), so that a host that opens the drawing
// loads it.
//
//   vltassoc_sample DRAWING.vdwg
#include "graph/graphaccess.h"
#include "vltassoc/assocobjectreactor.h"
#include "vltassoc/globalgraphs.h"
#include "vltassoc/networkaccess.h"
#include "vltassoc/stockactions.h"

#include "core/textcodec.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "db/drawingfile.h"
#include "rx/rx.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/sample/sample.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace vlt::assoc;

namespace sample = vlt::kit::sample;

int fail(const std::string& what) { return sample::fail("vltassoc_sample", what); }

AcDbObjectId addLine(AcDbDatabase& db, const AcGePoint3d& from, const AcGePoint3d& to) {
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
  auto* line = new AcDbLine(from, to);
  line->setDatabaseDefaults(&db);
  line->setColorIndex(6);
  AcDbObjectId id;
  if (space->appendAcDbEntity(id, line) == Acad::eOk) {
    line->close();
  } else {
    delete line;
  }
  space->close();
  return id;
}

Acad::ErrorStatus addAssociations(AcDbDatabase& db) {
  const AcDbObjectId first = addLine(db, AcGePoint3d(67, 2, 0), AcGePoint3d(75, 2, 0));
  const AcDbObjectId second = addLine(db, AcGePoint3d(67, 5, 0), AcGePoint3d(75, 5, 0));
  if (first.isNull() || second.isNull()) return Acad::eInvalidInput;
  {
    VLT_DOZTransactionManager tm(&db, false);
    arx::AccessNetwork access(tm, AcDb::kForWrite);
    if (!access.valid()) return Acad::eInvalidInput;
    auto erase = std::make_shared<arx::EraseDependentObject>();
    erase->add_read_dependency(arx::DependsOnErasedObject::create(erase, access.get_or_create_node(first)));
    erase->add_write_dependency(WriteDependency::create(erase, access.get_or_create_node(second)));
    access.action(erase);
  }
  const AcDbObjectId reactor =
      vlt::getGlobalAssocGraphObjectId(&db, vlt::kGlobalAssocGraph, AcDb::kForWrite, true);
  VLT_DOZTransactionManager tm(&db, false);
  auto* r = vltGetObject<vlt::VLT_AssocObjectReactor>(tm, reactor, AcDb::kForWrite);
  if (r == nullptr) return Acad::eInvalidInput;
  vlt::AssocGraphAccess::add_edge(r->refGraph(), first, second, vlt::AssocGraph::edge_data());
  return vlt::acad::addPersistentReactorIfNotExists(first, reactor);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return fail("usage: vltassoc_sample DRAWING.vdwg");
  // The save records the proxy graphics of every custom entity whose
  // module is loaded here (the base module's among them) anew: without the
  // display's recorder they would be written empty.
  sample::recordProxyGraphics();
  const std::string path = argv[1];
  const fs::path module = sample::moduleFile("vltassoc");
  if (const std::string error = sample::loadModule(module); !error.empty()) return fail(error);
  if (!sample::registerApplication(L"VLT_ASSOC_DBX", module)) return fail("cannot register VLT_ASSOC_DBX");

  auto db = std::make_unique<AcDbDatabase>(false, true);
  const std::wstring file = vlt::host::utf8ToWide(path);
  if (const std::string error = sample::readDrawing(*db, path); !error.empty()) return fail(error);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  Acad::ErrorStatus es = addAssociations(*db);
  if (es == Acad::eOk) es = db->saveAs(file.c_str());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  if (es != Acad::eOk) return fail("cannot add the associations to \"" + path + "\"");
  std::cout << "vltassoc_sample: added two lines, the action network with an action between them and the "
               "global association reactor with a link to "
            << path << "\n";
  return 0;
}
