// The records of a DXF file read into a drawing: tables and their records,
// blocks and entities with their owners by position, objects; handles made
// up where a file has none, names in handle groups looked up, table records
// an entity names but the file lacks made.
#include "files/dxf_reader.h"

#include <algorithm>
#include <array>
#include <cwchar>

#include "core/charcase.h"
#include "core/quoted.h"
#include "database/dbinternal.h"
#include "database/standardobjects.h"
#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbelipse.h"
#include "db/dbmesh.h"
#include "db/dbpoly2d3d.h"
#include "db/dbproxy.h"
#include "db/dbseqend.h"
#include "db/dbsymtb.h"
#include "files/drawingfile_internal.h"
#include "files/dxf_common.h"
#include "files/dxf_keptrecord.h"
#include "objects/ownedlists.h"
#include "rx/rxclass.h"

namespace vlt::host {

using namespace std::string_view_literals;
using dxffile::handleOf;
using dxffile::hexText;

namespace {

// The DXF name of each table, its class and the class of its records.
struct TableKind {
  const wchar_t* name;
  const AcRxClass* (*table)();
  const AcRxClass* (*record)();
};
template <class T>
const AcRxClass* classOf() {
  return T::desc();
}
const TableKind kTableKinds[] = {
    {L"BLOCK_RECORD", classOf<AcDbBlockTable>, classOf<AcDbBlockTableRecord>},
    {L"LAYER", classOf<AcDbLayerTable>, classOf<AcDbLayerTableRecord>},
    {L"STYLE", classOf<AcDbTextStyleTable>, classOf<AcDbTextStyleTableRecord>},
    {L"LTYPE", classOf<AcDbLinetypeTable>, classOf<AcDbLinetypeTableRecord>},
    {L"DIMSTYLE", classOf<AcDbDimStyleTable>, classOf<AcDbDimStyleTableRecord>},
    {L"APPID", classOf<AcDbRegAppTable>, classOf<AcDbRegAppTableRecord>},
    {L"VIEW", classOf<AcDbViewTable>, classOf<AcDbViewTableRecord>},
    {L"UCS", classOf<AcDbUCSTable>, classOf<AcDbUCSTableRecord>},
    {L"VPORT", classOf<AcDbViewportTable>, classOf<AcDbViewportTableRecord>},
};

// Whether a record of class `record` belongs in the table `table`.
bool recordOfTable(const AcRxClass* record, AcDbObjectId table) {
  const AcRxClass* tableClass = table.objectClass();
  if (record == nullptr || tableClass == nullptr) return false;
  for (const TableKind& kind : kTableKinds)
    if (tableClass->isDerivedFrom(kind.table())) return record->isDerivedFrom(kind.record());
  return false;
}

AcDbObjectId tableIdOf(AcDbDatabase& db, const std::wstring& name) {
  if (name == L"BLOCK_RECORD"sv) return db.blockTableId();
  if (name == L"LAYER"sv) return db.layerTableId();
  if (name == L"STYLE"sv) return db.textStyleTableId();
  if (name == L"LTYPE"sv) return db.linetypeTableId();
  if (name == L"DIMSTYLE"sv) return db.dimStyleTableId();
  if (name == L"APPID"sv) return db.regAppTableId();
  if (name == L"VIEW"sv) return db.viewTableId();
  if (name == L"UCS"sv) return db.UCSTableId();
  if (name == L"VPORT"sv) return db.viewportTableId();
  return AcDbObjectId::kNull;
}

// R12 files name model and paper space "$MODEL_SPACE" and "$PAPER_SPACE".
std::wstring blockName(const std::wstring& name) {
  if (compareNoCase(name, L"$MODEL_SPACE") == 0) return ACDB_MODEL_SPACE;
  if (compareNoCase(name, L"$PAPER_SPACE") == 0) return ACDB_PAPER_SPACE;
  return name;
}

bool derivedFrom(AcDbObjectId id, const AcRxClass* base) {
  const AcRxClass* cls = id.objectClass();
  return cls != nullptr && cls->isDerivedFrom(base);
}

// The groups every entity has in its AcDbEntity part (peers put some of
// them among the groups of the entity's own subclass).
[[gnu::always_inline]] inline bool isCommonEntityGroup(int code) {
  switch (code) {
    case 6: case 8: case 48: case 60: case 62: case 370: case 420: case 430: case 440: return true;
    default: return false;
  }
}

// The subclass an entity kind of R12 files has in later versions, for a
// kind the host lacks (read as a proxy): "AcDb" and the name for others.
std::wstring subclassOfR12Kind(const std::wstring& dxf) {
  if (dxf == L"TRACE"sv) return L"AcDbTrace";
  if (dxf == L"SHAPE"sv) return L"AcDbShape";
  if (dxf == L"3DLINE"sv) return L"AcDbLine";
  return L"AcDb" + dxf;
}

// The groups of the object part, before any subclass.
bool isObjectGroup(int code) { return code == 5 || code == 105 || code == 102 || code == 330 || code == 360; }

// The DXF name of a table ("LAYER").
std::wstring tableKindOf(AcDbObjectId table) {
  const AcRxClass* cls = table.objectClass();
  for (const TableKind& kind : kTableKinds)
    if (cls != nullptr && cls->isDerivedFrom(kind.table())) return kind.name;
  return L"?";
}

// Adds a record made for a name the file holds, kept as written (a name
// the tables refuse from callers joins under a stand-in first).
Acad::ErrorStatus addAsRead(AcDbSymbolTable* table, AcDbObjectId& id, AcDbSymbolTableRecord* record,
                            const std::wstring& name) {
  if (record->setName(name.c_str()) == Acad::eOk) return table->add(id, record);
  if (name.empty() || table->has(name.c_str()) || record->setName(L"\x01") != Acad::eOk) return Acad::eInvalidInput;
  const Acad::ErrorStatus es = table->add(id, record);
  if (es == Acad::eOk) record->vltSetNameAsRead(name.c_str());
  return es;
}

const AcRxClass* tableClassNamed(const std::wstring& name) {
  for (const TableKind& kind : kTableKinds)
    if (name == kind.name) return kind.table();
  return nullptr;
}

}  // namespace

std::optional<std::uint64_t> DxfReader::handleOfRecord(const std::wstring& dxf, std::wstring& error) {
  for (std::size_t k = 1; k < items_.size(); ++k)
    if ((items_[k].code == 5 || items_[k].code == 105) && items_[k].kind == DxfValue::kText) {
      std::uint64_t handle = 0;
      if (!handleOf(items_[k], handle) || handle == 0) {
        error = L"a " + quotedName(dxf) + L" has a handle that is none: " + quotedName(items_[k].text);
        return std::nullopt;
      }
      // No object could be added after it, and the handle seed would wrap.
      if (isLastHandle(handle)) {
        error = L"a " + quotedName(dxf) + L" holds the last handle " + hexText(handle) +
                L", which leaves no room for new objects";
        return std::nullopt;
      }
      return handle;
    }
  // Objects are found by their handles only: one without is damaged.
  if (section_ == Section::kObjects) {
    error = L"a " + quotedName(dxf) + L" has no handle";
    return std::nullopt;
  }
  // Tables, records and entities of files without handles (R12).
  return freshHandle();
}

// The next free handle, above every handle of the file.
std::uint64_t DxfReader::freshHandle() {
  std::uint64_t handle = std::max<std::uint64_t>(db_.handseed().value(), survey().highestHandle + 1);
  AcDbObjectId taken;
  while (db_.getAcDbObjectId(taken, false, AcDbHandle(handle)) == Acad::eOk) ++handle;
  return handle;
}

void DxfReader::keepGroupHandle(const std::wstring& group, AcDbObjectId owner) {
  std::uint64_t handle = 0;
  for (std::size_t k = 1; k < items_.size(); ++k)
    if (items_[k].code == 5 && !handleOf(items_[k], handle)) return;
  AcDbObjectId slot;
  if (handle == 0 || isLastHandle(handle) || owner.isNull() || db_.impl().stubOf(handle) != nullptr ||
      db_.getAcDbObjectId(slot, true, AcDbHandle(handle)) != Acad::eOk)
    return;
  db_.impl().dxfGroupHandles[{owner.handle().value(), group}] = handle;
}

// The record a name in a handle group stands for: in the table that the
// group names for the record's kind, else in the first table holding it;
// read already, or later in the file.
AcDbObjectId DxfReader::recordByName(const std::wstring& dxf, int code, const std::wstring& name) {
  std::vector<std::wstring> tables;
  if (dxf == L"DIMSTYLE"sv && code == 340) tables.push_back(L"STYLE");
  if (dxf == L"DIMSTYLE"sv && code >= 341 && code <= 344) tables.push_back(L"BLOCK_RECORD");
  if (dxf == L"DIMSTYLE"sv && code >= 345 && code <= 347) tables.push_back(L"LTYPE");
  for (const TableKind& kind : kTableKinds) tables.push_back(kind.name);
  for (const std::wstring& table : tables) {
    AcDbSymbolTable* open = nullptr;
    AcDbObjectId id;
    if (acdbOpenObject(open, tableIdOf(db_, table), AcDb::kForRead) == Acad::eOk) {
      open->getAt(table == L"BLOCK_RECORD"sv ? blockName(name).c_str() : name.c_str(), id);
      open->close();
    }
    if (!id.isNull()) return id;
    const auto t = survey().records.find(table);
    if (t == survey().records.end()) continue;
    const auto r = t->second.find(name);
    if (r != t->second.end() && db_.getAcDbObjectId(id, true, AcDbHandle(r->second)) == Acad::eOk) return id;
  }
  return AcDbObjectId::kNull;
}

// The tables the entities need are there before the first entity: the
// file's own, and those it left out.
void DxfReader::tablesNeeded() {
  if (tablesMade_) return;
  tablesMade_ = true;
  joinTable();
  db_.resolveStandardObjects();
  vlt::db::addMissingTables(db_);
  if (surveySoFar().blockRecordTable || survey().blockRecordTable) return;
  // Without block records every block is there before the first entity,
  // so that a reference finds a block defined further on.
  AcDbBlockTable* table = nullptr;
  if (db_.getBlockTable(table, AcDb::kForWrite) != Acad::eOk) return;
  for (const std::wstring& given : survey().blocks) {
    const std::wstring name = blockName(given);
    if (table->has(name.c_str())) continue;
    auto* record = new AcDbBlockTableRecord();
    AcDbObjectId id;
    if (addAsRead(table, id, record, name) == Acad::eOk) record->close();
    else delete record;
  }
  table->close();
}

// A table's records join it when the table ends; later records look them
// up by name.
void DxfReader::joinTable() {
  if (table_.isNull()) return;
  if (auto it = owned_.find(table_); it != owned_.end()) {
    joinOwned(it->first, it->second);
    owned_.erase(it);
  }
  table_ = AcDbObjectId::kNull;
  db_.resolveStandardObjects();
}

std::optional<std::wstring> DxfReader::tableRecord() {
  const std::wstring dxf = items_[0].text;
  if (dxf == L"ENDTAB"sv) {
    joinTable();
    return std::nullopt;
  }
  if (dxf == L"TABLE"sv) {
    joinTable();
    std::wstring name;
    for (std::size_t k = 1; k < items_.size() && name.empty(); ++k)
      if (items_[k].code == 2 && items_[k].kind == DxfValue::kText) name = items_[k].text;
    const AcRxClass* cls = tableClassNamed(name);
    tableNames_.clear();
    tableKind_ = name;
    // A table of a kind the host does not have, or a second table of a
    // kind, keeps nothing: its records are passed over.
    if (cls == nullptr || !tableIdOf(db_, name).isNull()) return std::nullopt;
    Position position;
    if (auto e = object(cls, dxf, position)) return e;
    return std::nullopt;
  }
  if (table_.isNull()) return std::nullopt;
  // Only records of the table's own kind join it: anything else amid its
  // records (a damaged file, whose end of the table was lost) is left out,
  // and noted, rather than kept where no writer can put it.
  const AcRxClass* cls = classFor(dxf);
  if (cls != nullptr && !recordOfTable(cls, table_)) {
    note(table_, L"a " + quotedName(dxf) + L" among the table's records is left out");
    return std::nullopt;
  }
  if (dxf == L"LAYER"sv) layerLinetype();
  auto e = object(cls, dxf, {table_, Position::Fits::kTable});
  if (!e && !lastObject_.isNull()) nameRecord(lastObject_);
  return e;
}

// A layer's linetype the file names but does not define (no table holds
// it, and no record further on) is made as an entity's is.
void DxfReader::layerLinetype() {
  // The records read so far hold it mostly (linetypes come first); only
  // where they do not is the rest of the file asked.
  const auto definedIn = [](const DxfSurvey& s, const std::wstring& name) {
    const auto linetypes = s.records.find(L"LTYPE");
    return linetypes != s.records.end() && linetypes->second.count(name) != 0;
  };
  for (std::size_t k = 1; k < items_.size(); ++k) {
    const DxfItem& item = items_[k];
    if (item.code != 6 || item.kind != DxfValue::kText || item.text.empty()) continue;
    if (!definedIn(surveySoFar(), item.text) && !definedIn(survey(), item.text)) addMissingRecords(L"LAYER");
    return;
  }
}

// A record's name is kept as the file holds it; a record without a name,
// or with the name of one before it in its table, is given one of its own
// (a number after the name, one no record of the file has), and noted.
void DxfReader::nameRecord(AcDbObjectId id) {
  AcDbSymbolTableRecord* record = nullptr;
  if (acdbOpenObject(record, id, AcDb::kForWrite) != Acad::eOk) return;
  const std::wstring name = record->getName();
  if (!name.empty() && tableNames_.count(name) == 0) {
    tableNames_.insert(name);
    record->close();
    return;
  }
  const auto inFile = survey().records.find(tableKind_);
  const auto taken = [&](const std::wstring& n) {
    return tableNames_.count(n) != 0 || (inFile != survey().records.end() && inFile->second.count(n) != 0);
  };
  const std::wstring base = name.empty() ? L"Unnamed" : name;
  std::wstring given = base;
  for (int n = 2; taken(given); ++n) given = base + L" (" + std::to_wstring(n) + L")";
  if (record->vltSetNameAsRead(given.c_str()) == Acad::eOk) {
    tableNames_.insert(given);
    note(id, (name.empty() ? L"the " + quotedName(tableKind_) + L" record has no name"
                           : L"the name " + quotedName(name) + L" is another " + quotedName(tableKind_) + L" record's") +
                 L": renamed " + quotedName(given));
  }
  record->close();
}

// A BLOCK names the block its entities belong to, up to its ENDBLK: the
// record of its 330, else of its name; R12 files have no block records,
// so a block of a name the table lacks is made.
std::optional<std::wstring> DxfReader::blockBegin() {
  tablesNeeded();
  sequence_ = {};
  std::wstring name, comments;
  AcGePoint3d origin;
  AcDbObjectId given;
  for (std::size_t k = 1; k < items_.size(); ++k) {
    const DxfItem& item = items_[k];
    if ((item.code == 2 || item.code == 3) && item.kind == DxfValue::kText && name.empty()) name = item.text;
    else if (item.code == 4 && item.kind == DxfValue::kText) comments = item.text;
    else if (item.code == 10 && item.kind == DxfValue::kPoint) origin = AcGePoint3d(item.real[0], item.real[1], item.real[2]);
    else if (item.code == 330 && item.kind == DxfValue::kObjectId) given = item.id;
  }
  name = blockName(name);
  block_ = derivedFrom(given, AcDbBlockTableRecord::desc()) ? given : AcDbObjectId::kNull;
  AcDbBlockTable* table = nullptr;
  if (block_.isNull() && db_.getBlockTable(table, AcDb::kForWrite) == Acad::eOk) {
    if (table->getAt(name.c_str(), block_) != Acad::eOk) {
      auto* record = new AcDbBlockTableRecord();
      if (addAsRead(table, block_, record, name) == Acad::eOk) {
        record->close();
      } else {
        delete record;
        block_ = AcDbObjectId::kNull;
      }
    }
    table->close();
  }
  if (block_.isNull()) return L"the BLOCK " + quotedName(name) + L" has no block record";
  keepGroupHandle(L"BLOCK", block_);
  AcDbBlockTableRecord* record = nullptr;
  if (acdbOpenObject(record, block_, AcDb::kForWrite) == Acad::eOk) {
    record->setOrigin(origin);
    if (!comments.empty()) record->setComments(comments.c_str());
    record->close();
  }
  return std::nullopt;
}

std::optional<std::wstring> DxfReader::entityRecord() {
  // Kept apart from the items, which the record's normalising may replace.
  recordKind_.assign(items_[0].text);
  const std::wstring& dxf = recordKind_;
  if (dxf == L"BLOCK"sv) return blockBegin();
  if (dxf == L"ENDBLK"sv) {
    keepGroupHandle(dxf, block_);
    block_ = AcDbObjectId::kNull;
    sequence_ = {};
    return std::nullopt;
  }
  tablesNeeded();
  if (dxf == L"SEQEND"sv && (sequence_.attributes || !hasGroup(5))) {
    // The end of a reference's attributes, or one without a handle: the
    // owner makes its own.
    keepGroupHandle(dxf, sequence_.owner);
    sequence_ = {};
    return std::nullopt;
  }
  Position position;
  if (dxf == L"VERTEX"sv) {
    if (!sequence_.attributes) position = {sequence_.owner, Position::Fits::kPolyline};
  } else if (dxf == L"ATTRIB"sv) {
    if (sequence_.attributes) position = {sequence_.owner, Position::Fits::kReference};
  } else if (dxf == L"SEQEND"sv) {
    position = {sequence_.owner, Position::Fits::kSequenceOwner};
  } else {
    // An entity of the ENTITIES section is in model space, or in paper
    // space when its 67 says so.
    AcDbObjectId space = db_.modelSpaceId();
    const bool paper = std::any_of(items_.begin(), items_.end(), [](const DxfItem& item) {
      return item.code == 67 && item.kind == DxfValue::kInteger && item.integer == 1;
    });
    if (paper) space = db_.paperSpaceId();
    position = {section_ == Section::kBlocks ? block_ : space, Position::Fits::kBlock};
  }
  const AcRxClass* cls = classFor(dxf);
  addMissingRecords(dxf);
  orderSubclassParts(cls != nullptr && cls->constructor() != nullptr && classOwner(cls) == nullptr ? cls : nullptr);
  normalizeEntityRecord(cls);
  if (cls != nullptr && cls->isDerivedFrom(AcDbEllipse::desc())) mendEllipse();
  return object(cls, dxf, position);
}

// A layer, linetype or text style an entity names but the file does not
// define is made with default properties, and noted for the audit.
void DxfReader::addMissingRecords(const std::wstring& dxf) {
  // Whether a 7 names a text style: told only where a record holds one.
  const auto text = [&dxf] { return dxf == L"TEXT"sv || dxf == L"MTEXT"sv || dxf == L"ATTRIB"sv || dxf == L"ATTDEF"sv; };
  // Records are made only between looks at the items, which stay as they are.
  const std::size_t count = items_.size();
  for (std::size_t k = 1; k < count; ++k) {
    const DxfItem& item = items_[k];
    if (item.code >= 1000) break;
    if (item.kind != DxfValue::kText || item.text.empty()) continue;
    const int kind = item.code == 8 ? 0 : item.code == 6 ? 1 : item.code == 7 && text() ? 2 : -1;
    if (kind < 0) continue;
    if (item.text == lastPresent_[kind]) continue;
    std::unordered_set<std::wstring>& present = presentRecords_[kind];
    if (present.count(item.text) != 0) {
      lastPresent_[kind] = item.text;
      continue;
    }
    static const wchar_t* const kTables[] = {L"LAYER", L"LTYPE", L"STYLE"};
    static const wchar_t* const kWhat[] = {L"layer", L"linetype", L"text style"};
    const std::wstring table = kTables[kind], what = kWhat[kind];
    AcDbSymbolTable* open = nullptr;
    if (acdbOpenObject(open, tableIdOf(db_, table), AcDb::kForWrite) != Acad::eOk) continue;
    AcDbObjectId id;
    if (open->getAt(item.text.c_str(), id) == Acad::eOk) {
      present.insert(item.text);
    } else {
      AcDbSymbolTableRecord* record = nullptr;
      if (table == L"LAYER"sv) record = new AcDbLayerTableRecord();
      else if (table == L"LTYPE"sv) record = new AcDbLinetypeTableRecord();
      else record = new AcDbTextStyleTableRecord();
      if (auto* layer = AcDbLayerTableRecord::cast(record)) layer->setLinetypeObjectId(db_.continuousLinetype());
      if (addAsRead(open, id, record, item.text) == Acad::eOk) {
        record->close();
        note(id, L"the " + what + L" \"" + item.text + L"\" is used but not defined in the file: made with default properties");
      } else {
        delete record;
      }
    }
    open->close();
  }
}

// What peers write differently from the form the readers take. Groups of
// the AcDbEntity part found among the groups of the host's own entity
// classes (a colour after "100 AcDbLine") join that part when it lacks
// them. A record without subclass markers (R12) is read by the host's
// classes as it stands (the filer hands each subclass every group); a
// proxy gets the AcDbEntity marker before the groups of that part and the
// marker later versions give its kind before the others, which it keeps as
// its own.
// Common groups before the AcDbEntity marker (after the object groups, as
// some writers put the layer and colour) join the AcDbEntity part when it
// lacks them, for every class.
void DxfReader::normalizeEntityRecord(const AcRxClass* cls) {
  const bool host = cls != nullptr && cls->constructor() != nullptr && classOwner(cls) == nullptr;
  // The items are looked at in place, their count and start taken once.
  std::size_t entityPart = items_.size(), ownPart = items_.size(), xdata = items_.size();
  {
    const DxfItem* const items = items_.data();
    const std::size_t count = items_.size();
    for (std::size_t k = 1; k < count; ++k) {
      if (items[k].code >= 1000 && xdata == count) xdata = k;
      if (items[k].code != 100 || k >= xdata) continue;
      if (entityPart == count) entityPart = k;
      else if (ownPart == count) ownPart = k;
    }
  }
  if (entityPart < items_.size() && isText(entityPart, AcDb::kDxfSubclass, L"AcDbEntity"sv)) {
    const std::size_t moved = commonGroupsBeforeMarker(entityPart, ownPart);
    entityPart -= moved;
  }
  if (entityPart == items_.size()) {
    if (host) return;
    // No marker at all: the object groups, the AcDbEntity part with the
    // common groups, then the rest.
    std::vector<DxfItem> object, entity, rest;
    for (std::size_t k = 1; k < xdata; ++k) {
      DxfItem& item = items_[k];
      (isObjectGroup(item.code) && entity.empty() && rest.empty() ? object
       : isCommonEntityGroup(item.code) || item.code == 67     ? entity
                                                                : rest)
          .push_back(std::move(item));
    }
    std::vector<DxfItem> out;
    const std::wstring dxf = items_[0].text;
    out.push_back(std::move(items_[0]));
    for (auto& i : object) out.push_back(std::move(i));
    out.push_back(DxfItem::makeText(100, L"AcDbEntity"));
    for (auto& i : entity) out.push_back(std::move(i));
    out.push_back(DxfItem::makeText(100, subclassOfR12Kind(dxf)));
    for (auto& i : rest) out.push_back(std::move(i));
    for (std::size_t k = xdata; k < items_.size(); ++k) out.push_back(std::move(items_[k]));
    items_ = std::move(out);
    filer_.setReadWindow(0, items_.size());
    return;
  }
  if (!host || ownPart == items_.size()) return;
  std::vector<DxfItem> moved;
  for (std::size_t k = ownPart; k < xdata;) {
    const int code = items_[k].code;
    const auto inEntityPart = [&] {
      return std::any_of(items_.begin() + entityPart, items_.begin() + ownPart, [&](const DxfItem& i) { return i.code == code; });
    };
    if (isCommonEntityGroup(code) && !inEntityPart()) {
      moved.push_back(std::move(items_[k]));
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(k));
      --xdata;
    } else {
      ++k;
    }
  }
  if (moved.empty()) return;
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(ownPart), std::make_move_iterator(moved.begin()),
                std::make_move_iterator(moved.end()));
  filer_.setReadWindow(0, items_.size());
}

std::size_t DxfReader::commonGroupsBeforeMarker(std::size_t marker, std::size_t ownPart) {
  std::vector<DxfItem> moved;
  for (std::size_t k = 1; k < marker;) {
    const int code = items_[k].code;
    const bool common = isCommonEntityGroup(code) || code == 67;
    if (common && std::none_of(items_.begin() + static_cast<std::ptrdiff_t>(marker),
                               items_.begin() + static_cast<std::ptrdiff_t>(ownPart),
                               [&](const DxfItem& i) { return i.code == code; })) {
      moved.push_back(std::move(items_[k]));
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(k));
      --marker;
      --ownPart;
    } else {
      ++k;
    }
  }
  if (moved.empty()) return 0;
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(marker + 1), std::make_move_iterator(moved.begin()),
                std::make_move_iterator(moved.end()));
  filer_.setReadWindow(0, items_.size());
  return moved.size();
}

bool DxfReader::fits(AcDbObjectId owner, Position::Fits kind) const {
  switch (kind) {
    case Position::Fits::kNothing: return true;
    case Position::Fits::kTable: return derivedFrom(owner, AcDbSymbolTable::desc());
    case Position::Fits::kBlock: return derivedFrom(owner, AcDbBlockTableRecord::desc());
    case Position::Fits::kReference: return derivedFrom(owner, AcDbBlockReference::desc());
    case Position::Fits::kPolyline:
      return derivedFrom(owner, AcDb2dPolyline::desc()) || derivedFrom(owner, AcDb3dPolyline::desc()) ||
             derivedFrom(owner, AcDbPolygonMesh::desc());
    case Position::Fits::kSequenceOwner:
      return fits(owner, Position::Fits::kPolyline) || fits(owner, Position::Fits::kReference);
  }
  return false;
}

// A record of a class this host does not have becomes a proxy that keeps
// its items (an entity when its class says so, it has entity data, or it
// stands among the entities).
AcDbObject* DxfReader::makeProxy(const std::wstring& dxf, bool entity) const {
  vlt::db::ProxyData kept;
  kept.dxfName = dxf;
  if (const ClassInfo* c = classInfoFor(dxf, 1, items_.size())) {
    kept.className = c->name;
    kept.appName = c->app;
    kept.proxyFlags = c->flags;
    entity = entity || c->entity;
  }
  for (std::size_t k = 1; k < items_.size() && !entity; ++k) entity = isText(k, AcDb::kDxfSubclass, L"AcDbEntity"sv);
  if (entity) {
    auto* proxy = new AcDbProxyEntity();
    proxy->setProxyData(std::move(kept));
    return proxy;
  }
  auto* proxy = new AcDbProxyObject();
  proxy->setProxyData(std::move(kept));
  return proxy;
}

const DxfReader::TypeFacts& DxfReader::factsOf(AcDbObject* obj) {
  const std::type_info& type = typeid(*obj);
  const AcRxClass* cls = obj->isA();
  // The type of the record before first: records of a kind often come together.
  if (lastFacts_ < typeFacts_.size() && typeFacts_[lastFacts_].type == &type && typeFacts_[lastFacts_].cls == cls)
    return typeFacts_[lastFacts_];
  // The latest types first: the tables' and blocks' types come before the
  // entities' in a file.
  for (std::size_t k = typeFacts_.size(); k-- > 0;)
    if (typeFacts_[k].type == &type && typeFacts_[k].cls == cls) {
      lastFacts_ = k;
      return typeFacts_[k];
    }
  TypeFacts facts;
  facts.type = &type;
  facts.cls = cls;
  facts.sequenceOwner = dynamic_cast<vlt::db::SequenceOwner*>(obj) != nullptr;
  facts.reference = AcDbBlockReference::cast(obj) != nullptr;
  facts.owned = obj->isKindOf(AcDbSymbolTableRecord::desc()) || obj->isKindOf(AcDbEntity::desc());
  facts.proxy = AcDbProxyObject::cast(obj) != nullptr || AcDbProxyEntity::cast(obj) != nullptr;
  typeFacts_.push_back(facts);
  lastFacts_ = typeFacts_.size() - 1;
  return typeFacts_.back();
}

std::optional<std::wstring> DxfReader::object(const AcRxClass* cls, const std::wstring& dxf, const Position& position) {
  const bool amongEntities = section_ == Section::kBlocks || section_ == Section::kEntities;
  AcDbObject* obj = cls != nullptr && cls->constructor() != nullptr ? AcDbObject::cast(cls->create()) : nullptr;
  if (obj == nullptr) {
    // Tables and records of unknown kinds have no place among the tables.
    if (section_ == Section::kTables) return std::nullopt;
    obj = makeProxy(dxf, amongEntities);
  }
  // The record's kind as messages name it, made only for one.
  const auto quoted = [&dxf] { return quotedName(dxf); };
  std::wstring bad;
  std::optional<std::uint64_t> given = handleOfRecord(dxf, bad);
  // An entity whose handle is none, or another's, gets one of its own.
  if (!given && amongEntities) {
    given = freshHandle();
    pendingNotes_.push_back(bad + L": given the handle " + hexText(*given));
  }
  if (!given) {
    delete obj;
    return bad;
  }
  std::uint64_t handle = *given;
  AcDbObjectId id;
  lastObject_ = AcDbObjectId::kNull;
  if (db_.addObjectWithHandle(id, obj, AcDbHandle(handle)) != Acad::eOk) {
    const std::uint64_t taken = handle;
    if (!amongEntities || db_.addObjectWithHandle(id, obj, AcDbHandle(handle = freshHandle())) != Acad::eOk) {
      delete obj;
      return L"handle " + hexText(taken) + L" of a " + quoted() + L" is used twice";
    }
    pendingNotes_.push_back(L"its handle " + hexText(taken) + L" is another object's: given the handle " +
                            hexText(handle));
  }
  AcDbObject* open = nullptr;
  if (acdbOpenAcDbObject(open, id, AcDb::kForWrite, true) != Acad::eOk || open == nullptr)
    return L"a " + quoted() + L" cannot be opened for reading";
  // A record without subclass markers (R12) hands every group to each of
  // its class's subclass readers.
  const bool markers = hasGroup(AcDb::kDxfSubclass);
  filer_.resetFilerStatus();
  filer_.setReadWindow(1, items_.size());
  filer_.setWithoutSubclassMarkers(!markers);
  Acad::ErrorStatus es = open->dxfIn(&filer_);
  if (es == Acad::eMakeMeProxy || (es != Acad::eOk && !filer_.readPastEnd() && isCustomClass(open->isA()))) {
    // A record newer than its class's reader, or one a module's class
    // cannot read (an action of a module not loaded in a graph it holds,
    // say), is kept as it stands in a proxy, as the binary reader keeps it.
    AcDbObject* proxy = makeProxy(dxf, amongEntities);
    if (open->handOverTo(proxy) == Acad::eOk) {
      delete open;
      open = proxy;
      filer_.resetFilerStatus();
      filer_.setReadWindow(1, items_.size());
      es = open->dxfIn(&filer_);
    } else {
      delete proxy;
    }
  }
  filer_.setWithoutSubclassMarkers(false);
  if (es == Acad::eOk && factsOf(open).proxy) {
    originalClass(open, 1, items_.size());
    open = objectOfKeptRecord(open, db_);
  }
  const TypeFacts& facts = factsOf(open);
  if (section_ == Section::kTables && dxf == L"TABLE"sv) table_ = id;
  // The owner the record names is kept when it is of the kind its place
  // calls for; otherwise the record belongs where it stands. A table record
  // belongs to the table of its kind, the one it stands in, whatever table
  // or other object it names.
  const AcDbObjectId named = open->ownerId();
  const bool table = position.fits == Position::Fits::kTable;
  if (!position.owner.isNull() && named != position.owner && (table || !fits(named, position.fits))) {
    if (table && !named.isNull())
      pendingNotes_.push_back(L"its owner (330) " + hexText(named.handle().value()) +
                              L" is not its table: filed into the " + quotedName(tableKindOf(position.owner)) +
                              L" table");
    open->setOwnerId(position.owner);
  }
  if (es != Acad::eOk && amongEntities && !filer_.readPastEnd()) {
    const std::wstring why = filer_.errorMessage();
    const std::wstring what = L"the " + quoted() + L" of handle " + hexText(handle) + L" cannot be read" +
                              (why.empty() ? L"" : L" (" + why + L")") +
                              (partsOutOfOrder_ ? L", its subclass groups out of order (--recover reads it)" : L"");
    // A vertex is part of its polyline, which goes with it.
    const bool vertex = position.fits == Position::Fits::kPolyline && !position.owner.isNull() && !position.owner.isErased();
    leaveOut(open, position, vertex ? std::wstring() : what);
    if (vertex) leaveOutPolyline(position.owner, what);
    return std::nullopt;
  }
  if (amongEntities && !position.owner.isNull() && position.owner.isErased()) {
    // A vertex, attribute or end of a sequence whose owner was left out.
    leaveOut(open, position, {});
    return std::nullopt;
  }
  if (amongEntities) {
    if (facts.sequenceOwner) sequence_ = {id, false};
    else if (facts.reference) sequence_ = {id, true};
    else if (dxf != L"VERTEX"sv && dxf != L"ATTRIB"sv) sequence_ = {};
  }
  if (facts.owned) owned_[open->ownerId()].push_back(id);
  lastObject_ = id;
  if (section_ == Section::kObjects)
    for (const DxfItem& item : items_)
      if ((item.code == 350 || item.code == 360) && item.kind == DxfValue::kObjectId && !item.id.isNull())
        listedBy_.emplace(item.id, id);
  open->close();
  for (std::wstring& text : pendingNotes_) note(id, L"the " + quoted() + L" of handle " + hexText(handle) + L": " + text);
  pendingNotes_.clear();
  for (std::wstring& text : pendingMends_) note(id, L"the " + quoted() + L" of handle " + hexText(handle) + L": " + text);
  pendingMends_.clear();
  if (es != Acad::eOk && !filer_.readPastEnd()) {
    std::wstring why = filer_.errorMessage();
    return L"the " + quoted() + L" of handle " + hexText(handle) + L" cannot be read" + (why.empty() ? L"" : L": " + why);
  }
  return std::nullopt;
}

// An entity that cannot be read is left out of the drawing (erased, and
// so not saved), with the vertices or attributes that follow it; `why`
// names it in its block's findings.
void DxfReader::leaveOut(AcDbObject* obj, const Position& position, const std::wstring& why) {
  const TypeFacts& facts = factsOf(obj);
  if (facts.sequenceOwner || facts.reference) sequence_ = {obj->objectId(), facts.reference};
  obj->erase();
  obj->close();
  pendingNotes_.clear();
  if (!why.empty()) note(blockOf(position.owner), why + L": left out of the drawing");
}

void DxfReader::leaveOutPolyline(AcDbObjectId polyline, const std::wstring& why) {
  AcDbObject* open = nullptr;
  if (acdbOpenAcDbObject(open, polyline, AcDb::kForWrite, true) != Acad::eOk) return;
  const AcDbObjectId block = blockOf(open->ownerId());
  const std::wstring what = L"the polyline of handle " + hexText(polyline.handle().value());
  open->erase();
  open->close();
  if (auto vertices = owned_.find(polyline); vertices != owned_.end()) {
    for (const AcDbObjectId& id : vertices->second) {
      AcDbObject* vertex = nullptr;
      if (acdbOpenAcDbObject(vertex, id, AcDb::kForWrite, true) != Acad::eOk) continue;
      vertex->erase();
      vertex->close();
    }
    owned_.erase(vertices);
  }
  note(block, what + L" with its vertices: " + why + L": left out of the drawing");
}

// The block an entity, or the owner of a sub-entity, belongs to (model
// space when none is found).
AcDbObjectId DxfReader::blockOf(AcDbObjectId owner) const {
  while (!owner.isNull() && !derivedFrom(owner, AcDbBlockTableRecord::desc())) {
    AcDbObject* open = nullptr;
    if (acdbOpenAcDbObject(open, owner, AcDb::kForRead, true) != Acad::eOk) return db_.modelSpaceId();
    const AcDbObjectId up = open->ownerId();
    open->close();
    if (up == owner) break;
    owner = up;
  }
  return owner.isNull() ? db_.modelSpaceId() : owner;
}

// A table lists its records and a block its entities; DXF holds no such
// list (the records follow their table, the entities name their block or
// stand in it), so they join their owner here, in file order, after those
// it lists already.
void DxfReader::joinOwned(AcDbObjectId ownerId, const std::vector<AcDbObjectId>& ids) {
  AcDbObject* owner = nullptr;
  if (ownerId.isNull() || acdbOpenAcDbObject(owner, ownerId, AcDb::kForWrite, true) != Acad::eOk) return;
  if (auto* ref = AcDbBlockReference::cast(owner)) {
    // A reference's attributes follow it in the file.
    std::vector<AcDbObjectId> attributes = ref->attributeIds();
    for (const AcDbObjectId& id : ids) {
      if (derivedFrom(id, AcDbAttribute::desc()) && std::find(attributes.begin(), attributes.end(), id) == attributes.end())
        attributes.push_back(id);
    }
    ref->vltSetAttributeIds(attributes);
  } else if (owner->isKindOf(AcDbSymbolTable::desc()) || owner->isKindOf(AcDbBlockTableRecord::desc())) {
    vlt::db::appendOwnedIds(owner, ids);
  } else if (auto* seqOwner = dynamic_cast<vlt::db::SequenceOwner*>(owner)) {
    seqOwner->entitySequence().join(ids);
  }
  owner->close();
}

}  // namespace vlt::host
