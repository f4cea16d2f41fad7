// The standard objects of a drawing. A new drawing gets them all; a drawing
// read from a file that leaves some out (R12 DXF, files of entities only)
// gets those it lacks, so that every drawing has them.
#include "database/standardobjects.h"

#include "core/charcase.h"
#include "database/dbinternal.h"
#include "db/dbdict.h"
#include "db/dblayout.h"
#include "db/dbscale.h"
#include "db/dbsymtb.h"

#include <memory>
#include <string>

namespace vlt::db {

namespace {

// A new object of the drawing's own, placed; none where no handle is left
// (a file that took the last ones), and the object goes.
template <class T>
AcDbObjectId placeNew(DatabaseImpl& d) {
  auto obj = std::make_unique<T>();
  AcDbStub* stub = d.place(obj.get());
  if (stub == nullptr) return AcDbObjectId::kNull;
  // Ownership is given up only after the placement succeeded; until then the unique_ptr deletes
  // the object.
  obj.release();
  return AcDbObjectId(stub);
}

template <class Table>
void addTable(DatabaseImpl& d, AcDbObjectId& slot) {
  // A table that the file supplied is kept.
  if (slot.isNull()) slot = placeNew<Table>(d);
}

// The record of that name (no case), made when the table lacks it.
template <class Record>
AcDbObjectId record(AcDbObjectId tableId, const ACHAR* name, bool* made = nullptr) {
  AcDbSymbolTable* table = nullptr;
  if (acdbOpenObject(table, tableId, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (table->getAt(name, id) != Acad::eOk) {
    auto* rec = new Record();
    rec->setName(name);
    // A record the table refused still belongs to this function and is deleted; one it took
    // belongs to the database and may only be closed.
    if (table->add(id, rec) != Acad::eOk) {
      delete rec;
    } else {
      rec->close();
      // Only ever set to true, so a caller that reuses its flag must reset it before the next
      // call.
      if (made != nullptr) *made = true;
    }
  }
  table->close();
  return id;
}

AcDbObjectId subDictionary(AcDbObjectId nodId, const ACHAR* key) {
  AcDbDictionary* nod = nullptr;
  if (acdbOpenObject(nod, nodId, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  // An entry already under the key is returned as it is, without a look at its class.
  if (nod->getAt(key, id) != Acad::eOk) {
    auto* sub = new AcDbDictionary();
    if (nod->setAt(key, sub, id) == Acad::eOk) sub->close();
    else delete sub;
  }
  nod->close();
  return id;
}

void setIfNull(DatabaseImpl& d, const wchar_t* variable, AcDbObjectId id) {
  // A null id never overwrites a variable, so a failed lookup by the caller leaves the header
  // alone.
  if (id.isNull()) return;
  const HeaderValue* value = d.header.find(variable);
  // A valid id from the file is kept; a variable that is missing, of another type, null or no
  // longer valid is replaced.
  if (value == nullptr || !std::holds_alternative<AcDbObjectId>(*value) || std::get<AcDbObjectId>(*value).isNull() ||
      !std::get<AcDbObjectId>(*value).isValid())
    d.header.set(variable, id);
}

bool isPaperSpaceName(const std::wstring& name) {
  // Only the first 12 characters count, the length of "*Paper_Space", so numbered blocks such as
  // "*Paper_Space0" match too.
  return name.size() >= 12 && compareNoCase(name.substr(0, 12), ACDB_PAPER_SPACE) == 0;
}

// A layout for each layout block that has none: "Model" for model space,
// "Layout1", "Layout2", ... for the paper-space blocks in table order.
void addMissingLayouts(AcDbDatabase& db, AcDbObjectId layoutsId) {
  AcDbSymbolTable* blocks = nullptr;
  if (acdbOpenObject(blocks, db.blockTableId(), AcDb::kForRead) != Acad::eOk) return;
  // Copies the ids so that the table can be closed before the loop opens records and adds layouts.
  const std::vector<AcDbObjectId> records = blocks->recordIds();
  blocks->close();
  int paper = 0;
  for (AcDbObjectId block : records) {
    AcDbBlockTableRecord* btr = nullptr;
    if (block.isErased() || acdbOpenObject(btr, block, AcDb::kForRead) != Acad::eOk) continue;
    const std::wstring name = btr->getName();
    btr->close();
    const bool model = block == db.modelSpaceId();
    if (!model && !isPaperSpaceName(name)) continue;
    // Counted before the test for an existing layout, so the number follows the block's place: if
    // the first paper-space block has a layout and the second has none, the second becomes
    // "Layout2".
    if (!model) ++paper;
    if (!layoutOfBlock(&db, block).isNull()) continue;
    AcDbDictionary* layouts = nullptr;
    if (acdbOpenObject(layouts, layoutsId, AcDb::kForWrite) != Acad::eOk) return;
    std::wstring layoutName = model ? L"Model" : L"Layout" + std::to_wstring(paper);
    // Steps past names in use: for the second block with "Layout2" taken, "Layout3" is tried next.
    // The tab order stays 2.
    for (int n = paper; !model && layouts->has(layoutName.c_str()); ) layoutName = L"Layout" + std::to_wstring(++n);
    auto* layout = new AcDbLayout();
    layout->setLayoutName(layoutName.c_str());
    layout->setTabOrder(model ? 0 : paper);
    AcDbObjectId layoutId;
    if (layouts->setAt(layoutName.c_str(), layout, layoutId) != Acad::eOk) {
      delete layout;
      layouts->close();
      return;
    }
    layout->setBlockTableRecordId(block);
    layout->close();
    layouts->close();
    // The link is kept on both sides: the layout names its block above, and here the block, so far
    // open only for reading, names its layout.
    if (acdbOpenObject(btr, block, AcDb::kForWrite) == Acad::eOk) {
      btr->setLayoutId(layoutId);
      btr->close();
    }
  }
}

}  // namespace

// The order matters: tables come before their records, the Continuous linetype before layer 0, and
// the text style before the dimension style, because the later ones refer to the earlier by id.
void addMissingTables(AcDbDatabase& db) {
  DatabaseImpl& d = db.impl();
  addTable<AcDbBlockTable>(d, d.blockTable);
  addTable<AcDbLayerTable>(d, d.layerTable);
  addTable<AcDbTextStyleTable>(d, d.textStyleTable);
  addTable<AcDbLinetypeTable>(d, d.linetypeTable);
  addTable<AcDbViewTable>(d, d.viewTable);
  addTable<AcDbUCSTable>(d, d.ucsTable);
  addTable<AcDbViewportTable>(d, d.viewportTable);
  addTable<AcDbRegAppTable>(d, d.regAppTable);
  addTable<AcDbDimStyleTable>(d, d.dimStyleTable);
  d.modelSpace = record<AcDbBlockTableRecord>(d.blockTable, ACDB_MODEL_SPACE);
  d.paperSpace = record<AcDbBlockTableRecord>(d.blockTable, ACDB_PAPER_SPACE);
  d.byBlock = record<AcDbLinetypeTableRecord>(d.linetypeTable, L"ByBlock");
  d.byLayer = record<AcDbLinetypeTableRecord>(d.linetypeTable, L"ByLayer");
  bool made = false;
  d.continuous = record<AcDbLinetypeTableRecord>(d.linetypeTable, L"Continuous", &made);
  // Only a record made just now gets its defaults; one that came with the file keeps its own
  // settings.
  if (made) {
    AcDbLinetypeTableRecord* lt = nullptr;
    if (acdbOpenObject(lt, d.continuous, AcDb::kForWrite) == Acad::eOk) {
      lt->setComments(L"Solid line");
      lt->close();
    }
  }
  // Without this reset, a newly made Continuous would let a layer 0 from the file pass for new and
  // lose its linetype.
  made = false;
  d.layerZero = record<AcDbLayerTableRecord>(d.layerTable, L"0", &made);
  if (made) {
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, d.layerZero, AcDb::kForWrite) == Acad::eOk) {
      layer->setLinetypeObjectId(d.continuous);
      layer->close();
    }
  }
  const AcDbObjectId standardStyle = record<AcDbTextStyleTableRecord>(d.textStyleTable, L"Standard");
  made = false;
  const AcDbObjectId standardDim = record<AcDbDimStyleTableRecord>(d.dimStyleTable, L"Standard", &made);
  if (made) {
    AcDbDimStyleTableRecord* dim = nullptr;
    if (acdbOpenObject(dim, standardDim, AcDb::kForWrite) == Acad::eOk) {
      dim->setDimtxsty(standardStyle);
      dim->close();
    }
  }
  // These two need only exist, so their ids are not kept.
  record<AcDbViewportTableRecord>(d.viewportTable, L"*Active");
  record<AcDbRegAppTableRecord>(d.regAppTable, L"ACAD");
}

// Relies on addMissingTables() having run, as it reads the ids and tables set there. Running it on
// a complete drawing keeps the entries and valid header ids already present.
void addMissingObjects(AcDbDatabase& db) {
  DatabaseImpl& d = db.impl();
  if (d.namedObjects.isNull()) d.namedObjects = placeNew<AcDbDictionary>(d);
  subDictionary(d.namedObjects, ACAD_GROUP);
  const AcDbObjectId layouts = subDictionary(d.namedObjects, ACAD_LAYOUT);
  subDictionary(d.namedObjects, ACAD_MLINESTYLE);
  setIfNull(d, L"CLAYER", d.layerZero);
  setIfNull(d, L"CELTYPE", d.byLayer);
  AcDbObjectId standard;
  AcDbSymbolTable* table = nullptr;
  if (acdbOpenObject(table, d.textStyleTable, AcDb::kForRead) == Acad::eOk) {
    table->getAt(L"Standard", standard);
    table->close();
  }
  setIfNull(d, L"TEXTSTYLE", standard);
  // Cleared so that, if the dimension style table cannot be opened, DIMSTYLE is not given the text
  // style's id.
  standard = AcDbObjectId::kNull;
  if (acdbOpenObject(table, d.dimStyleTable, AcDb::kForRead) == Acad::eOk) {
    table->getAt(L"Standard", standard);
    table->close();
  }
  setIfNull(d, L"DIMSTYLE", standard);
  ensureScaleList(db);
  addMissingLayouts(db, layouts);
}

}  // namespace vlt::db
