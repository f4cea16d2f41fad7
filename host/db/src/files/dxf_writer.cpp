// ASCII DXF of a whole database written with the objects' own DXF fields.
#include <algorithm>
#include <cwctype>
#include <map>
#include <optional>
#include <set>

#include "acad/resbuf.h"
#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbmain.h"
#include "db/dbproxy.h"
#include "db/dbseqend.h"
#include "db/dbsymtb.h"
#include "db/drawingfile.h"
#include "db/memorydxffiler.h"
#include "files/drawingfile_internal.h"
#include "files/dxf_common.h"
#include "gi/proxygraphicshook.h"
#include "rx/rxclass.h"

namespace vlt::host {

namespace {

using dxffile::dxfFailure;
using dxffile::hexText;
using dxffile::kNamedHeaderIds;

struct TableInfo {
  const wchar_t* name;     // the TABLE's group 2 and the records' DXF name
  AcDbObjectId (AcDbDatabase::*id)() const;
};

// The tables in the order DXF files hold them.
const TableInfo kTables[] = {
    {L"VPORT", &AcDbDatabase::viewportTableId},   {L"LTYPE", &AcDbDatabase::linetypeTableId},
    {L"LAYER", &AcDbDatabase::layerTableId},      {L"STYLE", &AcDbDatabase::textStyleTableId},
    {L"VIEW", &AcDbDatabase::viewTableId},        {L"UCS", &AcDbDatabase::UCSTableId},
    {L"APPID", &AcDbDatabase::regAppTableId},     {L"DIMSTYLE", &AcDbDatabase::dimStyleTableId},
    {L"BLOCK_RECORD", &AcDbDatabase::blockTableId},
};

std::wstring upper(std::wstring s) {
  for (wchar_t& c : s) c = static_cast<wchar_t>(std::towupper(c));
  return s;
}

// The DXF name an object is written under.
std::wstring dxfNameOf(const AcDbObject* obj) {
  if (auto* p = AcDbProxyObject::cast(obj); p != nullptr && !p->proxyData().dxfName.empty()) return p->proxyData().dxfName;
  if (auto* p = AcDbProxyEntity::cast(obj); p != nullptr && !p->proxyData().dxfName.empty()) return p->proxyData().dxfName;
  const AcRxClass* cls = obj->isA();
  if (cls == nullptr) return L"ACDB_UNKNOWN";
  if (cls->dxfName() != nullptr && *cls->dxfName() != 0) return cls->dxfName();
  return upper(cls->name());
}

class DxfWriter {
 public:
  DxfWriter(AcDbDatabase& db, AcDb::AcDbDwgVersion version) : db_(db), filer_(AcDb::kFileFiler, &db), version_(version) {
    filer_.setDwgVersion(version, AcDb::kMReleaseCurrent);
  }
  DrawingFileResult run(std::string& text);

 private:
  void item(DxfItem i) { filer_.append(std::move(i)); }
  // The items written so far go to the text: the item list stays small.
  void flush() {
    appendDxfText(out_, filer_.items());
    filer_.items().clear();
  }
  void text(int code, const std::wstring& value) { item(DxfItem::makeText(code, value)); }
  void sectionStart(const wchar_t* name) {
    text(0, L"SECTION");
    text(2, name);
  }
  void sectionEnd() { text(0, L"ENDSEC"); }
  std::uint64_t newHandle() { return nextHandle_++; }
  bool object(AcDbObjectId id, const std::wstring& dxfName = L"");
  void proxyGraphics(AcDbObject* obj, std::size_t start);
  void header();
  void classes();
  void tables();
  void blocks();
  void entities(AcDbObjectId block);
  bool sequence(AcDbObjectId ownerId);
  void nameRecord(AcDbObjectId record, std::size_t start);

  AcDbDatabase& db_;
  MemoryDxfFiler filer_;
  AcDb::AcDbDwgVersion version_;
  std::uint64_t nextHandle_ = 0;
  std::wstring error_;
  std::vector<AcDbObjectId> all_;
  std::map<AcDbObjectId, std::vector<AcDbObjectId>> entitiesOf_;
  std::set<AcDbObjectId> written_;
  std::string out_;
};

bool DxfWriter::object(AcDbObjectId id, const std::wstring& dxfName) {
  if (id.isNull() || written_.count(id) != 0) return true;
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false) != Acad::eOk || obj == nullptr) {
    error_ = L"object " + hexText(id.handle().value()) + L" cannot be opened for writing";
    return false;
  }
  written_.insert(id);
  const std::size_t start = filer_.items().size();
  text(0, dxfName.empty() ? dxfNameOf(obj) : dxfName);
  const Acad::ErrorStatus es = obj->dxfOut(&filer_, true, nullptr);
  if (es == Acad::eOk && obj->isKindOf(AcDbEntity::desc())) proxyGraphics(obj, start);
  obj->close();
  if (es != Acad::eOk) {
    error_ = L"object " + hexText(id.handle().value()) + L" failed to write its DXF fields";
    return false;
  }
  return true;
}

// An entity that programs without its class cannot draw (a custom entity,
// a proxy) carries what it draws at the end of its AcDbEntity part: the
// byte count (92; 160 from R2013 on) and chunks (310) of its proxy graphics
// in the form DXF readers take.
void DxfWriter::proxyGraphics(AcDbObject* obj, std::size_t start) {
  const std::vector<std::uint8_t>* kept = proxyGraphicsOf(obj);
  const std::vector<std::uint8_t> bytes =
      vlt::gi::dxfProxyGraphics(kept != nullptr ? *kept : customEntityGraphics(obj, db_));
  if (bytes.empty()) return;
  std::vector<DxfItem>& items = filer_.items();
  std::size_t at = start;
  while (at < items.size() && !(items[at].code == AcDb::kDxfSubclass && items[at].text == L"AcDbEntity")) ++at;
  if (at == items.size()) return;
  ++at;
  while (at < items.size() && items[at].code != AcDb::kDxfSubclass && items[at].code != AcDb::kDxfXDataStart) ++at;
  std::vector<DxfItem> graphics;
  graphics.push_back(DxfItem::makeInteger(version_ >= AcDb::kDHL_1027 ? 160 : 92, static_cast<std::int64_t>(bytes.size())));
  constexpr std::size_t kChunk = 127;
  for (std::size_t i = 0; i < bytes.size(); i += kChunk) {
    DxfItem chunk;
    chunk.code = 310;
    chunk.kind = DxfValue::kBinary;
    chunk.bytes.assign(bytes.begin() + static_cast<std::ptrdiff_t>(i),
                       bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), i + kChunk)));
    graphics.push_back(std::move(chunk));
  }
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), graphics.begin(), graphics.end());
}

void DxfWriter::header() {
  sectionStart(L"HEADER");
  text(9, L"$ACADVER");
  text(1, L"AC1032");
  text(9, L"$DWGCODEPAGE");
  text(3, L"ANSI_1252");
  text(9, L"$HANDSEED");
  // Past the handles the BLOCK and ENDBLK groups take, two a block.
  std::uint64_t blocks = 0;
  AcDbSymbolTable* blockTable = nullptr;
  if (acdbOpenObject(blockTable, db_.blockTableId(), AcDb::kForRead) == Acad::eOk) {
    for (AcDbObjectId record : blockTable->recordIds()) blocks += record.isErased() ? 0 : 1;
    blockTable->close();
  }
  text(5, hexText(nextHandle_ + 2 * blocks));
  for (const auto& entry : db_.headerVariables().all()) {
    const std::wstring& name = entry.first;
    const vlt::db::HeaderValue& value = entry.second;
    if (name == L"ACADVER" || name == L"DWGCODEPAGE" || name == L"HANDSEED") continue;
    text(9, L"$" + name);
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, bool>) {
            item(DxfItem::makeInteger(70, v ? 1 : 0));
          } else if constexpr (std::is_same_v<T, Adesk::Int16>) {
            item(DxfItem::makeInteger(70, v));
          } else if constexpr (std::is_same_v<T, Adesk::Int32>) {
            item(DxfItem::makeInteger(90, v));
          } else if constexpr (std::is_same_v<T, double>) {
            item(DxfItem::makeReal(40, v));
          } else if constexpr (std::is_same_v<T, std::wstring>) {
            text(1, v);
          } else if constexpr (std::is_same_v<T, AcGePoint3d>) {
            item(DxfItem::makePoint(10, v.x, v.y, v.z));
          } else if constexpr (std::is_same_v<T, AcGeVector3d>) {
            item(DxfItem::makePoint(10, v.x, v.y, v.z));
          } else {
            const auto named = kNamedHeaderIds.find(name);
            AcDbSymbolTableRecord* record = nullptr;
            if (named != kNamedHeaderIds.end() && !v.isNull() &&
                acdbOpenObject(record, v, AcDb::kForRead) == Acad::eOk) {
              text(named->second, record->getName());
              record->close();
            } else {
              text(named != kNamedHeaderIds.end() ? named->second : 5, v.isNull() ? L"0" : hexText(v.handle().value()));
            }
          }
        },
        value);
  }
  sectionEnd();
  flush();
}


void DxfWriter::classes() {
  sectionStart(L"CLASSES");
  struct Entry {
    std::wstring dxfName, name, app;
    int flags = 0;
    int count = 0;
    bool proxy = false;
    bool entity = false;
  };
  // By DXF name and class name: classes sharing a DXF name each keep their
  // CLASS.
  std::map<std::pair<std::wstring, std::wstring>, Entry> custom;
  for (AcDbObjectId id : all_) {
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false) != Acad::eOk || obj == nullptr) continue;
    Entry e;
    const vlt::db::ProxyData* proxy = nullptr;
    if (auto* p = AcDbProxyObject::cast(obj)) proxy = &p->proxyData();
    if (auto* p = AcDbProxyEntity::cast(obj)) proxy = &p->proxyData();
    const AcRxClass* cls = obj->isA();
    if (proxy != nullptr) {
      e = {proxy->dxfName, proxy->className, proxy->appName, proxy->proxyFlags, 0, true, obj->isKindOf(AcDbEntity::desc())};
    } else if (cls != nullptr && classOwner(cls) != nullptr) {
      e = {dxfNameOf(obj), cls->name(), cls->userAppName(AcDb::kDHL_CURRENT), cls->proxyFlags(), 0, false,
           obj->isKindOf(AcDbEntity::desc())};
    }
    obj->close();
    if (e.name.empty()) continue;
    auto [it, added] = custom.emplace(std::make_pair(e.dxfName, e.name), e);
    it->second.count++;
  }
  for (const auto& [dxf, e] : custom) {
    text(0, L"CLASS");
    text(1, e.dxfName);
    text(2, e.name);
    text(3, e.app.empty() ? L"Host Classes" : e.app);
    item(DxfItem::makeInteger(90, e.flags));
    item(DxfItem::makeInteger(91, e.count));
    item(DxfItem::makeInteger(280, e.proxy ? 1 : 0));
    item(DxfItem::makeInteger(281, e.entity ? 1 : 0));
  }
  sectionEnd();
  flush();
}

void DxfWriter::tables() {
  sectionStart(L"TABLES");
  for (const TableInfo& info : kTables) {
    const AcDbObjectId tableId = (db_.*info.id)();
    if (tableId.isNull()) continue;
    AcDbSymbolTable* table = nullptr;
    if (acdbOpenObject(table, tableId, AcDb::kForRead) != Acad::eOk) continue;
    const std::vector<AcDbObjectId> records = table->recordIds();
    table->close();
    text(0, L"TABLE");
    text(2, info.name);
    written_.erase(tableId);
    const std::size_t before = filer_.items().size();
    if (!object(tableId)) return;
    // The TABLE item written by the object itself goes: "0 TABLE" stands.
    filer_.items().erase(filer_.items().begin() + static_cast<std::ptrdiff_t>(before));
    for (AcDbObjectId record : records) {
      if (record.isErased()) continue;
      const std::size_t start = filer_.items().size();
      if (!object(record, info.name)) return;
      nameRecord(record, start);
      flush();
    }
    text(0, L"ENDTAB");
    flush();
  }
  sectionEnd();
}

// Every table record carries its name (group 2): DXF readers key the
// records by it. A record whose class writes none gets one.
void DxfWriter::nameRecord(AcDbObjectId record, std::size_t start) {
  for (std::size_t i = start + 1; i < filer_.items().size(); ++i)
    if (filer_.items()[i].code == 2) return;
  AcDbSymbolTableRecord* rec = nullptr;
  if (acdbOpenObject(rec, record, AcDb::kForRead) != Acad::eOk) return;
  const std::wstring name = rec->getName();
  const AcRxClass* cls = rec->isA();
  rec->close();
  text(100, cls != nullptr ? cls->name() : L"AcDbSymbolTableRecord");
  text(2, name);
  item(DxfItem::makeInteger(70, 0));
}

void DxfWriter::entities(AcDbObjectId block) {
  for (AcDbObjectId entity : entitiesOf_[block]) {
    if (!object(entity)) return;
    if (!sequence(entity)) return;
    flush();
    // The attributes of a block reference follow it, closed by a SEQEND.
    std::vector<AcDbObjectId> attributes;
    AcDbBlockReference* ref = nullptr;
    if (acdbOpenObject(ref, entity, AcDb::kForRead) == Acad::eOk) {
      for (AcDbObjectId id : ref->attributeIds())
        if (!id.isNull() && !id.isErased()) attributes.push_back(id);
      ref->close();
    }
    if (attributes.empty()) continue;
    for (AcDbObjectId id : attributes) {
      if (!object(id)) return;
      flush();
    }
    text(0, L"SEQEND");
    text(5, hexText(newHandle()));
    item(DxfItem::makeId(330, entity));
    text(100, L"AcDbEntity");
    text(8, L"0");
    flush();
  }
}

// The sub-entities of an owner of a sequence follow it, closed by the
// sequence end (one is made up when the owner has none).
bool DxfWriter::sequence(AcDbObjectId ownerId) {
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, ownerId, AcDb::kForRead, false) != Acad::eOk || obj == nullptr) return true;
  const auto* owner = dynamic_cast<const vlt::db::SequenceOwner*>(obj);
  std::vector<AcDbObjectId> ids;
  AcDbObjectId end;
  std::wstring layer = L"0";
  if (owner != nullptr) {
    const vlt::db::EntitySequence& seq = owner->entitySequence();
    for (std::size_t i = 0; i < seq.size(); ++i)
      if (!seq.idAt(i).isNull() && !seq.idAt(i).isErased()) ids.push_back(seq.idAt(i));
    end = seq.endId();
    if (auto* ent = AcDbEntity::cast(obj)) {
      if (ACHAR* name = ent->layer()) {
        layer = name;
        acutDelBuffer(name);
      }
    }
  }
  obj->close();
  if (owner == nullptr) return true;
  for (AcDbObjectId id : ids)
    if (!object(id)) return false;
  if (!end.isNull() && !end.isErased()) return object(end);
  text(0, L"SEQEND");
  text(5, hexText(newHandle()));
  item(DxfItem::makeId(330, ownerId));
  text(100, L"AcDbEntity");
  text(8, layer);
  return true;
}

void DxfWriter::blocks() {
  sectionStart(L"BLOCKS");
  AcDbSymbolTable* table = nullptr;
  std::vector<AcDbObjectId> records;
  if (acdbOpenObject(table, db_.blockTableId(), AcDb::kForRead) == Acad::eOk) {
    records = table->recordIds();
    table->close();
  }
  for (AcDbObjectId record : records) {
    if (record.isErased()) continue;
    AcDbBlockTableRecord* btr = nullptr;
    if (acdbOpenObject(btr, record, AcDb::kForRead) != Acad::eOk) continue;
    const std::wstring name = btr->getName();
    const AcGePoint3d origin = btr->origin();
    btr->close();
    const bool paper = acdbSymbolNameEqual(name.c_str(), ACDB_PAPER_SPACE);
    text(0, L"BLOCK");
    text(5, hexText(newHandle()));
    item(DxfItem::makeId(330, record));
    text(100, L"AcDbEntity");
    if (paper) item(DxfItem::makeInteger(67, 1));
    text(8, L"0");
    text(100, L"AcDbBlockBegin");
    text(2, name);
    item(DxfItem::makeInteger(70, 0));
    item(DxfItem::makePoint(10, origin.x, origin.y, origin.z));
    text(3, name);
    text(1, L"");
    if (record != db_.modelSpaceId() && !paper) entities(record);
    text(0, L"ENDBLK");
    text(5, hexText(newHandle()));
    item(DxfItem::makeId(330, record));
    text(100, L"AcDbEntity");
    if (paper) item(DxfItem::makeInteger(67, 1));
    text(8, L"0");
    text(100, L"AcDbBlockEnd");
    flush();
  }
  sectionEnd();
}

DrawingFileResult DxfWriter::run(std::string& out) {
  out.clear();
  out_.clear();
  nextHandle_ = db_.handseed().value();
  db_.forEachObjectId([&](AcDbObjectId id) {
    if (!id.isErased()) all_.push_back(id);
  });
  for (AcDbObjectId id : all_) {
    AcDbEntity* entity = nullptr;
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false) != Acad::eOk || obj == nullptr) continue;
    entity = AcDbEntity::cast(obj);
    if (entity != nullptr) entitiesOf_[entity->ownerId()].push_back(id);
    obj->close();
  }
  header();
  classes();
  tables();
  if (error_.empty()) blocks();
  if (error_.empty()) {
    sectionStart(L"ENTITIES");
    entities(db_.modelSpaceId());
    entities(db_.paperSpaceId());
    sectionEnd();
  }
  if (error_.empty()) {
    sectionStart(L"OBJECTS");
    object(db_.namedObjectsDictionaryId());
    for (AcDbObjectId id : all_) {
      if (!error_.empty()) break;
      if (written_.count(id) != 0) continue;
      AcDbObject* obj = nullptr;
      if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false) != Acad::eOk || obj == nullptr) continue;
      const bool skip = obj->isKindOf(AcDbEntity::desc()) || obj->isKindOf(AcDbSymbolTable::desc()) ||
                        obj->isKindOf(AcDbSymbolTableRecord::desc());
      obj->close();
      if (!skip) object(id);
      flush();
    }
    sectionEnd();
  }
  if (!error_.empty()) return dxfFailure(DrawingFileError::kObjectAccess, error_);
  text(0, L"EOF");
  flush();
  out = std::move(out_);
  return rememberDrawingFileResult({});
}

}  // namespace

DrawingFileResult writeDxf(AcDbDatabase& db, std::string& text, AcDb::AcDbDwgVersion version) {
  return DxfWriter(db, version).run(text);
}

}  // namespace vlt::host
