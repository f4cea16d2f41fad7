// Adds the document layer's objects to a drawing, beside what it holds: an
// in-drawing analysis-database store "DIZID" with its system records (a
// system in millimetres, its unit, settings block and visual settings) and a
// few records of nodes, the store's older parameters object, and a named
// selection of the model space's entities, a legacy load with two vertices,
// two load cases and its unit text; and saves the drawing in place.
// It registers the module for the objects' application, so that a host that
// opens the drawing loads the module. Nothing of it is drawn (the legacy
// load draws nothing, with or without the module).
//
//   vltdocument_sample DRAWING.vdwg
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbsymtb.h"
#include "rx/rxdynlinker.h"
#include "vltdocument/dictionaries.h"
#include "vltdocument/legacyload.h"
#include "vltdocument/namedselection.h"
#include "vltdocument/nodadb.h"
#include "vltdocument/syspar.h"
#include "vltdocument/system.h"
#include "vltmodulekit/sample/sample.h"
#include "samplestore.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace sample = vlt::kit::sample;

bool addParameters(AcDbDatabase& db) {
  AcDbObjectId veltplus = vlt::dictionary::getVeltPLUS(&db);
  AcDbObjectId store = vlt::acad::get_subDict_id(veltplus, vlt::adb::kStandardNodAdbName, false, &db);
  const AcDbObjectId systemId = vlt::acad::get_subDict_id(store, L"SYSTEM", true, &db);
  AcDbDictionary* dict = nullptr;
  if (acdbOpenObject(dict, systemId, AcDb::kForWrite) != Acad::eOk) return false;
  ccsys data;
  std::wcscpy(data.projectName, L"Demo hall");
  data.anzkn = 3;
  data.maxkn = 3;
  data.iachs = -3;
  data.norm = 1;
  data.oldCodeNameFromNorm();
  data.saveVersionString = L"VLT 19.1";
  auto* parameters = new VLT_CCSysPar(data);
  const bool added = dict->setAt(L"SYST", parameters) == Acad::eOk;
  added ? parameters->close() : (delete parameters, Acad::eOk);
  dict->close();
  return added;
}

bool addNamedSelection(AcDbDatabase& db) {
  auto* selection = new vlt::VLT_NamedSelection();
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead) == Acad::eOk) {
    for (const AcDbObjectId& id : space->entityIds())
      if (!id.isErased() && selection->ids().size() < 4) selection->ids().insert(id);
    space->close();
  }
  selection->names().insert(L"Demo selection");
  AcDbObjectId data = vlt::dictionary::getOrCreateVeltPLUSDATA(&db);
  const AcDbObjectId owner = vlt::acad::get_subDict_id(data, L"NamedSelections", true, &db);
  AcDbDictionary* dict = nullptr;
  if (acdbOpenObject(dict, owner, AcDb::kForWrite) != Acad::eOk) {
    delete selection;
    return false;
  }
  const bool added = dict->setAt(L"Demo", selection) == Acad::eOk;
  added ? selection->close() : (delete selection, Acad::eOk);
  dict->close();
  return added;
}

// A legacy load of an earlier generation of the structural modules: a line
// load over two vertices with two load cases and its unit text. It carries
// no plug-in (the concrete loads belong to the structural-element module)
// and draws nothing.
bool addLegacyLoad(AcDbDatabase& db) {
  auto* load = new vlt::elem::legacy::VLT_Load();
  load->setType(10);
  load->setDistribution(vlt::elem::LD_LINE);
  load->setLoadCases({1, 3});
  vlt::elem::LoadVertex start;
  start.pt = AcGePoint3d(0, 0, 0);
  start.value = 2.5;
  start.text = L"2.5";
  vlt::elem::LoadVertex end = start;
  end.pt = AcGePoint3d(6000, 0, 0);
  end.value = 4.0;
  end.text = L"4.0";
  load->setVertices({start, end});
  load->setUnitText(L"kN/m");
  load->setProperties().set<std::wstring>(30001, L"Snow");
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
    delete load;
    return false;
  }
  AcDbObjectId id;
  const bool added = space->appendAcDbEntity(id, load) == Acad::eOk;
  added ? load->close() : (delete load, Acad::eOk);
  space->close();
  return added;
}

Acad::ErrorStatus addAll(AcDbDatabase& db) {
  const bool added = vlt::doc::sample::addStore(db) && addParameters(db) && addNamedSelection(db) && addLegacyLoad(db);
  return added ? Acad::eOk : Acad::eInvalidInput;
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing of it draws: no proxy graphics.
  return sample::run(argc, argv,
                     {.program = "vltdocument_sample",
                      .modules = {"vltdocument"},
                      .applications = {{L"VLT_OE_LOADER_191", "vltdocument", L"VLT document layer"}},
                      .add = addAll,
                      .added = "an analysis-database store, a parameters object, a named selection and a legacy load",
                      .recordProxyGraphics = false,
                      .saveProxyGraphics = false});
}
