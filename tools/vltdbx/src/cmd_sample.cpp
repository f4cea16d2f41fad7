// vltdbx sample OUT (hidden): writes the sample drawing of scripts/demo,
// made of the host's standard objects: layers, a dictionary with xrecords
// and the standard entities the host offers.
#include "commands.h"
#include "drawing.h"

#include "acad/resbuf.h"
#include "db/dbapserv.h"
#include "db/dbdict.h"
#include "db/dbsymtb.h"
#include "db/dbxrecord.h"
#include "core/textcodec.h"
#include "sample.h"

#include <iostream>
#include <memory>

namespace vltdbx {
namespace {

Acad::ErrorStatus addLayer(AcDbDatabase& db, const wchar_t* name, Adesk::UInt16 colour) {
  AcDbLayerTable* table = nullptr;
  Acad::ErrorStatus es = db.getSymbolTable(table, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  auto* layer = new AcDbLayerTableRecord();
  layer->setName(name);
  layer->setColorIndex(colour);
  es = table->add(layer);
  // Once added, the record belongs to the database and may only be closed. If the add failed it is
  // still owned here and must be deleted.
  if (es == Acad::eOk) layer->close();
  else delete layer;
  table->close();
  return es;
}

Acad::ErrorStatus addProjectData(AcDbDatabase& db) {
  AcDbDictionary* nod = nullptr;
  Acad::ErrorStatus es = db.getNamedObjectsDictionary(nod, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  auto* dict = new AcDbDictionary();
  AcDbObjectId dictId;
  // Success hands the new dictionary to the database and leaves it open for the entries below. It
  // is deleted only when this call fails.
  es = nod->setAt(L"VLT_DEMO", dict, dictId);
  nod->close();
  if (es != Acad::eOk) {
    delete dict;
    return es;
  }
  struct Entry {
    const wchar_t* key;
    resbuf* items;
  };
  // Each list is made of pairs of group code and value, ended by 0. The arguments are variadic, so
  // the values after 40 must be written as doubles: a plain 0 or 3 would be read with the wrong
  // type.
  const Entry entries[] = {
      {L"PROJECT", acutBuildList(1, L"Sample building", 70, 1, 40, 2.5, 0)},
      {L"STOREYS", acutBuildList(70, 3, 40, 0.0, 40, 3.0, 40, 6.0, 0)},
  };
  for (const Entry& e : entries) {
    auto* rec = new AcDbXrecord();
    rec->setFromRbChain(*e.items);
    // The record keeps its own copy of the chain, so the chain is released here whether or not the
    // record can be stored.
    acutRelRb(e.items);
    es = dict->setAt(e.key, rec);
    if (es != Acad::eOk) {
      delete rec;
      break;
    }
    rec->close();
  }
  dict->close();
  return es;
}

int sample(const std::string& out) {
  // The first argument builds the default drawing, which supplies the layer table and named
  // objects dictionary opened by the helpers. The second leaves the database without a document.
  AcDbDatabase db(true, true);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  // Each step runs only if those before it succeeded, so the status tested below is that of the
  // first failure, and nothing is saved after one.
  Acad::ErrorStatus es = addLayer(db, L"Walls", 1);
  if (es == Acad::eOk) es = addLayer(db, L"Texts", 5);
  if (es == Acad::eOk) es = addLayer(db, L"Slab", 254);  // a light grey under the walls
  if (es == Acad::eOk) es = addProjectData(db);
  if (es == Acad::eOk) es = addSampleEntities(db);
  if (es == Acad::eOk) es = addSampleDimensions(db);
  if (es != Acad::eOk) {
    printError(std::string("cannot build the sample drawing: ") + vlt::host::wideToUtf8(acadErrorStatusText(es)));
    return kExitFailure;
  }
  if (!saveDrawing(db, out)) return kExitFailure;
  std::cout << "Wrote " << out << "\n";
  return kExitOk;
}

}  // namespace

Command addSampleCommand(CLI::App& app) {
  auto* sub = app.add_subcommand("sample", "Write the sample drawing of the host's standard objects (the demo's start)");
  // Shared with the action, because parsing stores the path here after this function has returned.
  auto out = std::make_shared<std::string>();
  sub->add_option("out", *out, "The drawing to write (.vdwg or .dxf)")->required();
  return {sub, [out]() { return sample(*out); }};
}

}  // namespace vltdbx
