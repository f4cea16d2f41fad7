// ASCII DXF of a whole database: writing with the objects' own DXF fields,
// and reading back.
#include <algorithm>
#include <cwctype>
#include <map>
#include <optional>
#include <set>

#include "acad/resbuf.h"
#include "core/textcodec.h"
#include "db/binarydwgfiler.h"
#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbmain.h"
#include "db/dbproxy.h"
#include "db/dbscale.h"
#include "db/dbseqend.h"
#include "db/dbsymtb.h"
#include "db/drawingfile.h"
#include "db/memorydxffiler.h"
#include "files/drawingfile_internal.h"
#include "gi/proxygraphicshook.h"
#include "rx/rxclass.h"

namespace vlt::host {

namespace {

DrawingFileResult dxfFailure(DrawingFileError error, std::wstring message) {
  DrawingFileResult r;
  r.status = Acad::eDxfReadFailed;
  r.error = error;
  r.message = std::move(message);
  return rememberDrawingFileResult(std::move(r));
}

std::wstring hexText(std::uint64_t value) {
  wchar_t buffer[24];
  std::swprintf(buffer, 24, L"%llX", static_cast<unsigned long long>(value));
  return buffer;
}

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

// The header variables that name a table record.
const std::map<std::wstring, int, std::less<>> kNamedHeaderIds = {
    {L"CLAYER", 8}, {L"CELTYPE", 6}, {L"TEXTSTYLE", 7}, {L"DIMSTYLE", 2}, {L"CMLSTYLE", 2}};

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
  std::map<std::wstring, Entry> custom;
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
    auto [it, added] = custom.emplace(e.dxfName, e);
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

// Reading.

struct ClassInfo {
  std::wstring name, app;
  int flags = 0;
  bool entity = false;
};

class DxfReader {
 public:
  // The text is read a record at a time into the filer the objects read
  // from; the reader looks at the same items.
  DxfReader(AcDbDatabase& db, std::string_view text) : db_(db), text_(text), items_(filer_.items()) {}
  DrawingFileResult run();

 private:
  DrawingFileResult error(const std::wstring& what) {
    return dxfFailure(DrawingFileError::kCorrupted, L"the DXF file is damaged: " + what);
  }
  // The next record into the items, its handles made ids of the drawing.
  bool load();
  bool hasHandle(std::size_t begin, std::size_t end) const {
    for (std::size_t k = begin; k < end && k < items_.size(); ++k)
      if (items_[k].code == 5 && items_[k].kind == DxfValue::kText) return true;
    return false;
  }
  // A SEQEND owned by a block reference only closes the reference's
  // attributes: the reference keeps no sequence end (the writer makes one).
  bool closesAttributes(std::size_t begin, std::size_t end) const {
    for (std::size_t k = begin; k < end && k < items_.size(); ++k) {
      if (items_[k].code != 330 || items_[k].kind != DxfValue::kObjectId) continue;
      const AcRxClass* cls = items_[k].id.objectClass();
      return cls != nullptr && cls->isDerivedFrom(AcDbBlockReference::desc());
    }
    return false;
  }
  bool isText(std::size_t i, int code, const wchar_t* value) const {
    return i < items_.size() && items_[i].code == code && items_[i].kind == DxfValue::kText && items_[i].text == value;
  }
  std::optional<std::wstring> header(std::size_t begin, std::size_t end);
  std::optional<std::wstring> classRecord();
  std::optional<std::wstring> objectRecord(bool tables);
  std::optional<std::wstring> object(std::size_t begin, std::size_t end, const AcRxClass* cls, const std::wstring& dxf,
                                     bool tables);
  AcDbObject* makeProxy(std::size_t begin, std::size_t end, const std::wstring& dxf) const;
  const AcRxClass* classFor(const std::wstring& dxfName, std::size_t begin, std::size_t end);

  AcDbDatabase& db_;
  DxfTextReader text_;
  MemoryDxfFiler filer_;
  std::vector<DxfItem>& items_;
  std::map<std::wstring, ClassInfo> classes_;
  std::map<std::wstring, const AcRxClass*> byDxfName_;
  std::vector<std::pair<std::wstring, std::wstring>> namedIds_;  // header variable, record name
  std::uint64_t handseed_ = 0;
  std::map<AcDbObjectId, std::vector<AcDbObjectId>> owned_;
  AcDbObjectId sequenceOwner_;  // the last owner of a sequence read

  void joinOwned(AcDbObjectId ownerId, const std::vector<AcDbObjectId>& ids);
};

// A table lists its records and a block its entities; DXF holds no such
// list (the records follow their table, the entities name their block), so
// they join their owner here, in file order. The owner's binary record
// ends with that list (a count and the ids); an empty list at its end is
// replaced by the ids and the record read back in.
void DxfReader::joinOwned(AcDbObjectId ownerId, const std::vector<AcDbObjectId>& ids) {
  AcDbObject* owner = nullptr;
  if (ownerId.isNull() || acdbOpenAcDbObject(owner, ownerId, AcDb::kForWrite, true) != Acad::eOk) return;
  if (auto* ref = AcDbBlockReference::cast(owner)) {
    // A reference's attributes follow it in the file.
    std::vector<AcDbObjectId> attributes = ref->attributeIds();
    for (const AcDbObjectId& id : ids) {
      const AcRxClass* cls = id.objectClass();
      if (cls != nullptr && cls->isDerivedFrom(AcDbAttribute::desc())) {
        if (std::find(attributes.begin(), attributes.end(), id) == attributes.end()) attributes.push_back(id);
      }
    }
    ref->vltSetAttributeIds(attributes);
  } else if (owner->isKindOf(AcDbSymbolTable::desc()) || owner->isKindOf(AcDbBlockTableRecord::desc())) {
    BinaryDwgFiler out(AcDb::kFileFiler, &db_);
    owner->dwgOutFields(&out);
    std::vector<std::uint8_t> data = out.data();
    std::vector<DwgReference> refs = out.references();
    const std::size_t n = data.size();
    if (n >= 4 && data[n - 1] == 0 && data[n - 2] == 0 && data[n - 3] == 0 && data[n - 4] == 0) {
      data.resize(n - 4);
      auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) data.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
      };
      put32(static_cast<std::uint32_t>(ids.size()));
      for (const AcDbObjectId& id : ids) {
        put32(static_cast<std::uint32_t>(refs.size()));
        refs.push_back({ReferenceKind::kHardOwnership, id});
      }
      BinaryDwgFiler in(std::move(data), std::move(refs), AcDb::kFileFiler, &db_);
      owner->dwgInFields(&in);
    }
  } else if (auto* seqOwner = dynamic_cast<vlt::db::SequenceOwner*>(owner)) {
    seqOwner->entitySequence().join(ids);
  }
  owner->close();
}

std::optional<std::wstring> DxfReader::header(std::size_t begin, std::size_t end) {
  for (std::size_t i = begin; i < end;) {
    if (items_[i].code != 9 || items_[i].kind != DxfValue::kText || items_[i].text.size() < 2 || items_[i].text[0] != L'$')
      return L"a header variable name was expected at item " + std::to_wstring(i);
    const std::wstring name = items_[i].text.substr(1);
    ++i;
    if (i >= end) return L"header variable $" + name + L" has no value";
    const DxfItem& v = items_[i];
    ++i;
    while (i < end && items_[i].code != 9) ++i;  // further groups of one variable are passed over
    if (name == L"ACADVER" || name == L"DWGCODEPAGE") continue;
    if (name == L"HANDSEED") {
      handseed_ = std::wcstoull(v.text.c_str(), nullptr, 16);
      continue;
    }
    if (kNamedHeaderIds.count(name) != 0 && v.kind == DxfValue::kText) {
      namedIds_.emplace_back(name, v.text);
      continue;
    }
    const vlt::db::HeaderValue* known = db_.headerVariables().find(name);
    vlt::db::HeaderValue value;
    switch (v.kind) {
      case DxfValue::kInteger:
        if (known != nullptr && std::holds_alternative<bool>(*known)) value = v.integer != 0;
        else if (known != nullptr && std::holds_alternative<Adesk::Int32>(*known)) value = static_cast<Adesk::Int32>(v.integer);
        else if (known != nullptr && std::holds_alternative<double>(*known)) value = static_cast<double>(v.integer);
        else if (v.code >= 90 && v.code < 100) value = static_cast<Adesk::Int32>(v.integer);
        else value = static_cast<Adesk::Int16>(v.integer);
        break;
      case DxfValue::kReal:
        value = v.real[0];
        break;
      case DxfValue::kPoint:
        if (known != nullptr && std::holds_alternative<AcGeVector3d>(*known)) value = AcGeVector3d(v.real[0], v.real[1], v.real[2]);
        else value = AcGePoint3d(v.real[0], v.real[1], v.real[2]);
        break;
      case DxfValue::kText:
        if (v.code == 5) {
          AcDbObjectId id;
          db_.getAcDbObjectId(id, true, AcDbHandle(std::wcstoull(v.text.c_str(), nullptr, 16)));
          value = id;
        } else {
          value = v.text;
        }
        break;
      case DxfValue::kObjectId:
        value = v.id;
        break;
      default:
        continue;
    }
    db_.headerVariables().set(name, value);
  }
  return std::nullopt;
}

std::optional<std::wstring> DxfReader::classRecord() {
  if (!isText(0, 0, L"CLASS")) return L"a CLASS was expected in the CLASSES section";
  std::wstring dxf;
  ClassInfo info;
  for (std::size_t k = 1; k < items_.size(); ++k) {
    const DxfItem& it = items_[k];
    if (it.code == 1) dxf = it.text;
    else if (it.code == 2) info.name = it.text;
    else if (it.code == 3) info.app = it.text;
    else if (it.code == 90) info.flags = static_cast<int>(it.integer);
    else if (it.code == 281) info.entity = it.integer != 0;
  }
  if (dxf.empty() || info.name.empty()) return L"a CLASS lacks its names";
  classes_[dxf] = info;
  return std::nullopt;
}

const AcRxClass* DxfReader::classFor(const std::wstring& dxfName, std::size_t begin, std::size_t end) {
  if (dxfName == L"TABLE") {
    for (std::size_t k = begin; k < end; ++k) {
      if (items_[k].code != 2) continue;
      const std::wstring& t = items_[k].text;
      if (t == L"BLOCK_RECORD") return AcDbBlockTable::desc();
      if (t == L"LAYER") return AcDbLayerTable::desc();
      if (t == L"STYLE") return AcDbTextStyleTable::desc();
      if (t == L"LTYPE") return AcDbLinetypeTable::desc();
      if (t == L"VIEW") return AcDbViewTable::desc();
      if (t == L"UCS") return AcDbUCSTable::desc();
      if (t == L"VPORT") return AcDbViewportTable::desc();
      if (t == L"APPID") return AcDbRegAppTable::desc();
      if (t == L"DIMSTYLE") return AcDbDimStyleTable::desc();
      return nullptr;
    }
    return nullptr;
  }
  if (auto c = classes_.find(dxfName); c != classes_.end()) {
    if (const AcRxClass* cls = findClass(c->second.name.c_str())) return cls;
  }
  if (dxfName == L"POLYLINE" || dxfName == L"VERTEX") {
    // Several classes share these names: the subclass marker tells which,
    // or, without one, the flags.
    int flags = 0;
    for (std::size_t k = begin; k < end; ++k) {
      if (items_[k].code == 70 && items_[k].kind == DxfValue::kInteger) flags = static_cast<int>(items_[k].integer);
      if (items_[k].code != 100 || items_[k].kind != DxfValue::kText) continue;
      const AcRxClass* cls = findClass(items_[k].text.c_str());
      if (cls != nullptr && cls->dxfName() != nullptr && dxfName == cls->dxfName()) return cls;
    }
    const wchar_t* name = dxfName == L"POLYLINE"
                              ? ((flags & 16) ? L"AcDbPolygonMesh" : (flags & 8) ? L"AcDb3dPolyline" : L"AcDb2dPolyline")
                              : ((flags & 64) ? L"AcDbPolygonMeshVertex"
                                 : (flags & 32) ? L"AcDb3dPolylineVertex" : L"AcDb2dVertex");
    return findClass(name);
  }
  if (byDxfName_.empty())
    for (AcRxClass* cls : registeredClasses())
      if (cls->dxfName() != nullptr) byDxfName_.emplace(cls->dxfName(), cls);
  auto found = byDxfName_.find(dxfName);
  return found == byDxfName_.end() ? nullptr : found->second;
}

// A record of a class this host does not have becomes a proxy that keeps
// its items (an entity when its class says so or it has entity data).
AcDbObject* DxfReader::makeProxy(std::size_t begin, std::size_t end, const std::wstring& dxf) const {
  vlt::db::ProxyData kept;
  kept.dxfName = dxf;
  bool entity = false;
  if (auto c = classes_.find(dxf); c != classes_.end()) {
    kept.className = c->second.name;
    kept.appName = c->second.app;
    kept.proxyFlags = c->second.flags;
    entity = c->second.entity;
  } else {
    for (std::size_t k = begin; k < end && !entity; ++k) entity = isText(k, AcDb::kDxfSubclass, L"AcDbEntity");
  }
  if (entity) {
    auto* proxy = new AcDbProxyEntity();
    proxy->setProxyData(std::move(kept));
    return proxy;
  }
  auto* proxy = new AcDbProxyObject();
  proxy->setProxyData(std::move(kept));
  return proxy;
}

std::optional<std::wstring> DxfReader::object(std::size_t begin, std::size_t end, const AcRxClass* cls,
                                              const std::wstring& dxf, bool tables) {
  std::uint64_t handle = 0;
  for (std::size_t k = begin; k < end; ++k)
    if ((items_[k].code == 5 || items_[k].code == 105) && items_[k].kind == DxfValue::kText) {
      handle = std::wcstoull(items_[k].text.c_str(), nullptr, 16);
      break;
    }
  if (handle == 0) return L"a " + dxf + L" has no handle";
  AcDbObject* obj = cls != nullptr && cls->constructor() != nullptr ? AcDbObject::cast(cls->create()) : nullptr;
  if (obj == nullptr) {
    // Tables and records of unknown kinds have no place among the tables.
    if (tables) return std::nullopt;
    obj = makeProxy(begin, end, dxf);
  }
  AcDbObjectId id;
  if (db_.addObjectWithHandle(id, obj, AcDbHandle(handle)) != Acad::eOk) {
    delete obj;
    return L"handle " + hexText(handle) + L" of a " + dxf + L" is used twice";
  }
  AcDbObject* open = nullptr;
  if (acdbOpenAcDbObject(open, id, AcDb::kForWrite, true) != Acad::eOk || open == nullptr)
    return L"a " + dxf + L" cannot be opened for reading";
  filer_.resetFilerStatus();
  filer_.setReadWindow(begin, end);
  const Acad::ErrorStatus es = open->dxfIn(&filer_);
  // Vertices and sequence ends without an owner handle belong to the
  // sequence owner they follow.
  const bool inSequence = dxf == L"VERTEX" || dxf == L"SEQEND";
  if (inSequence && open->ownerId().isNull() && !sequenceOwner_.isNull()) open->setOwnerId(sequenceOwner_);
  if (dynamic_cast<vlt::db::SequenceOwner*>(open) != nullptr) sequenceOwner_ = id;
  else if (!inSequence) sequenceOwner_ = AcDbObjectId::kNull;
  if (open->isKindOf(AcDbSymbolTableRecord::desc()) || open->isKindOf(AcDbEntity::desc()))
    owned_[open->ownerId()].push_back(id);
  open->close();
  if (es != Acad::eOk && !filer_.readPastEnd()) {
    std::wstring why = filer_.errorMessage();
    return L"the " + dxf + L" of handle " + hexText(handle) + L" cannot be read" + (why.empty() ? L"" : L": " + why);
  }
  return std::nullopt;
}

std::optional<std::wstring> DxfReader::objectRecord(bool tables) {
  if (items_.empty() || items_[0].code != 0 || items_[0].kind != DxfValue::kText) return L"an object was expected";
  const std::wstring dxf = items_[0].text;
  const std::size_t stop = items_.size();
  if (dxf == L"ENDTAB") {
    // The table is complete: later objects look its records up by name.
    for (auto it = owned_.begin(); it != owned_.end(); ++it) {
      AcDbObject* owner = nullptr;
      bool isTable = false;
      if (acdbOpenAcDbObject(owner, it->first, AcDb::kForRead, true) == Acad::eOk) {
        isTable = owner->isKindOf(AcDbSymbolTable::desc());
        owner->close();
      }
      if (isTable) {
        joinOwned(it->first, it->second);
        owned_.erase(it);
        db_.resolveStandardObjects();
        break;
      }
    }
  } else if (dxf == L"SEQEND" && (!hasHandle(1, stop) || closesAttributes(1, stop))) {
    // A sequence end without a handle: the owner makes its own.
  } else if (dxf != L"BLOCK" && dxf != L"ENDBLK") {
    if (auto e = object(1, stop, classFor(dxf, 1, stop), dxf, tables)) return e;
  }
  return std::nullopt;
}

bool DxfReader::load() {
  if (!text_.nextRecord(items_)) return false;
  for (DxfItem& item : items_) {
    if (item.kind == DxfValue::kObjectId && item.handle != 0) db_.getAcDbObjectId(item.id, true, AcDbHandle(item.handle));
  }
  filer_.setReadWindow(0, items_.size());
  return true;
}

DrawingFileResult DxfReader::run() {
  filer_.setDatabase(&db_);
  bool sawEof = false;
  std::size_t records = 0;
  while (load()) {
    ++records;
    if (isText(0, 0, L"EOF")) {
      sawEof = true;
      break;
    }
    if (!isText(0, 0, L"SECTION") || items_.size() < 2 || items_[1].code != 2)
      return error(L"a SECTION was expected at record " + std::to_wstring(records));
    const std::wstring name = items_[1].text;
    std::optional<std::wstring> e;
    if (name == L"HEADER") e = header(2, items_.size());
    if (e) return error(*e);
    const bool objects = name == L"TABLES" || name == L"BLOCKS" || name == L"ENTITIES" || name == L"OBJECTS";
    bool ended = false;
    while (load()) {
      ++records;
      if (isText(0, 0, L"ENDSEC")) {
        ended = true;
        break;
      }
      if (name == L"CLASSES") e = classRecord();
      else if (objects) e = objectRecord(name == L"TABLES");
      if (e) return error(*e);
    }
    if (text_.failed()) break;
    if (!ended) return error(L"section " + name + L" has no end");
  }
  if (text_.failed()) return dxfFailure(DrawingFileError::kCorrupted, text_.message());
  if (!sawEof) return error(L"the end of file (0 EOF) is missing");
  for (const auto& [ownerId, ids] : owned_) joinOwned(ownerId, ids);
  if (handseed_ != 0) db_.setHandseed(AcDbHandle(handseed_));
  if (db_.resolveStandardObjects() != Acad::eOk || db_.modelSpaceId().isNull())
    return error(L"the block table, its model space or the named-object dictionary is missing");
  for (const auto& [variable, recordName] : namedIds_) {
    AcDbObjectId tableId = variable == L"CLAYER" ? db_.layerTableId()
                           : variable == L"CELTYPE" ? db_.linetypeTableId()
                           : variable == L"TEXTSTYLE" ? db_.textStyleTableId()
                           : variable == L"DIMSTYLE" ? db_.dimStyleTableId()
                                                     : AcDbObjectId::kNull;
    AcDbSymbolTable* table = nullptr;
    if (tableId.isNull() || acdbOpenObject(table, tableId, AcDb::kForRead) != Acad::eOk) continue;
    AcDbObjectId record;
    if (table->getAt(recordName.c_str(), record) == Acad::eOk) db_.headerVariables().set(variable, record);
    table->close();
  }
  // A drawing without a scale list gets the default one.
  vlt::db::ensureScaleList(db_);
  return rememberDrawingFileResult({});
}

}  // namespace

DrawingFileResult writeDxf(AcDbDatabase& db, std::string& text, AcDb::AcDbDwgVersion version) {
  return DxfWriter(db, version).run(text);
}

DrawingFileResult readDxf(AcDbDatabase& db, std::string_view text) {
  if (db.approxNumObjects() != 0)
    return dxfFailure(DrawingFileError::kNotEmpty, L"a DXF file is read only into a database made without the default drawing");
  // Malformed text is refused before anything is read into the drawing.
  DxfTextReader check(text);
  DxfItem item;
  while (check.nextItem(item)) {
  }
  if (check.failed()) return dxfFailure(DrawingFileError::kCorrupted, check.message());
  return DxfReader(db, text).run();
}

}  // namespace vlt::host
