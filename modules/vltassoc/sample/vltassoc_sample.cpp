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

#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/sample/sample.h"

#include <memory>
#include <string>

namespace {

using namespace vlt::assoc;

namespace sample = vlt::kit::sample;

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
  // The lines draw as they are: the drawing keeps its own proxy-graphics
  // setting (the base module's objects saved before are recorded anew).
  return sample::run(argc, argv,
                     {.program = "vltassoc_sample",
                      .modules = {"vltassoc"},
                      .applications = {{L"VLT_ASSOC_DBX", "vltassoc"}},
                      .add = addAssociations,
                      .added = "two lines, the action network with an action between them and the global "
                               "association reactor with a link",
                      .saveProxyGraphics = false});
}
