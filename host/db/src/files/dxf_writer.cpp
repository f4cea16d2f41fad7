// ASCII DXF of a whole database written with the objects' own DXF fields.
#include <algorithm>
#include <array>
#include <cwctype>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <typeindex>
#include <unordered_map>

#include "acad/resbuf.h"
#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbelipse.h"
#include "db/dbentity.h"
#include "db/dbmain.h"
#include "db/dbpl.h"
#include "db/dbpoly2d3d.h"
#include "db/dbproxy.h"
#include "db/dbseqend.h"
#include "db/dbspline.h"
#include "db/dbsymtb.h"
#include "db/dbviewport.h"
#include "db/drawingfile.h"
#include "db/dxfversion.h"
#include "db/memorydxffiler.h"
#include "database/dbinternal.h"
#include "files/keptgraphics.h"
#include "files/drawingfile_internal.h"
#include "files/dxf_common.h"
#include "files/dxf_headerdims.h"
#include "files/dxf_idset.h"
#include "files/dxf_writefiler.h"
#include "files/dxfversion_rules.h"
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

const vlt::db::ProxyData* proxyDataOf(const AcDbObject* obj) {
  if (auto* p = AcDbProxyObject::cast(obj)) return &p->proxyData();
  if (auto* p = AcDbProxyEntity::cast(obj)) return &p->proxyData();
  return nullptr;
}

// Whether a DXF reader of this host would read a record of a proxy's
// original class with that class (its name or its DXF name registered).
bool namesARegisteredClass(const vlt::db::ProxyData& proxy) {
  const auto isProxyClass = [](const AcRxClass* cls) {
    return cls->isDerivedFrom(AcDbProxyObject::desc()) || cls->isDerivedFrom(AcDbProxyEntity::desc());
  };
  if (!proxy.className.empty())
    if (const AcRxClass* cls = vlt::host::findClass(proxy.className.c_str()); cls != nullptr && !isProxyClass(cls))
      return true;
  if (proxy.dxfName.empty()) return false;
  for (const AcRxClass* cls : vlt::host::registeredClasses())
    if (cls->dxfName() != nullptr && proxy.dxfName == cls->dxfName() && !isProxyClass(cls)) return true;
  return false;
}

// A proxy that keeps the record of a drawing file writes its proxy form
// (the record in AcDbProxyObject/AcDbProxyEntity groups) under the proxy
// class's own name: its original class's name would promise that class's
// groups. So does one that keeps neither items nor a record when its class
// is registered, which would read the proxy's groups as its own. Proxies
// read from DXF keep their items and their name.
bool writesProxyForm(const vlt::db::ProxyData* proxy) {
  return proxy != nullptr && proxy->dxfItems.empty() && (!proxy->data.empty() || namesARegisteredClass(*proxy));
}

// The DXF name of a proxy's original class in the CLASSES section.
std::wstring originalDxfName(const vlt::db::ProxyData& proxy) {
  return proxy.dxfName.empty() ? upper(proxy.className) : proxy.dxfName;
}

// The DXF name an object is written under.
std::wstring dxfNameOf(const AcDbObject* obj) {
  if (const auto* proxy = proxyDataOf(obj); proxy != nullptr && !writesProxyForm(proxy) && !proxy->dxfName.empty())
    return proxy->dxfName;
  const AcRxClass* cls = obj->isA();
  if (cls == nullptr) return L"ACDB_UNKNOWN";
  if (cls->dxfName() != nullptr && *cls->dxfName() != 0) return cls->dxfName();
  return upper(cls->name());
}

// One item of binary data.
DxfItem chunkItem(int code, const std::uint8_t* data, std::size_t size) {
  DxfItem chunk;
  chunk.code = code;
  chunk.kind = DxfValue::kBinary;
  chunk.bytes.assign(data, data + size);
  return chunk;
}

bool isText(const DxfItem& item, int code, const wchar_t* value) {
  return item.code == code && item.kind == DxfValue::kText && item.text == value;
}

class DxfWriter {
 public:
  DxfWriter(AcDbDatabase& db, AcDb::AcDbDwgVersion version)
      : db_(db), customGraphics_(db), filer_(AcDb::kFileFiler, &db), version_(dxfVersionFor(version)),
        text_(out_, encoding()) {
    filer_.setDwgVersion(version_.version, AcDb::kMReleaseCurrent);
  }
  DrawingFileResult run(std::string& text);

 private:
  bool r12() const { return version_.version <= AcDb::kDHL_1009; }
  bool before(AcDb::AcDbDwgVersion v) const { return version_.version < v; }
  DxfTextEncoding encoding() const {
    return before(AcDb::kDHL_1021) ? DxfTextEncoding::kAnsi1252 : DxfTextEncoding::kUtf8;
  }
  void item(DxfItem i) { filer_.append(std::move(i)); }
  // The items written so far go to the text: the item list stays small.
  void flush() {
    for (const DxfItem& i : filer_.items()) text_.item(i);
    filer_.items().clear();
  }
  void text(int code, const std::wstring& value) { item(DxfItem::makeText(code, value)); }
  void sectionStart(const wchar_t* name) {
    text(0, L"SECTION");
    text(2, name);
  }
  void sectionEnd() { text(0, L"ENDSEC"); }
  // A handle for a group that is no object here (BLOCK, ENDBLK, a SEQEND
  // the writer makes): above the seed, so never one an object holds.
  std::uint64_t newHandle() {
    if (nextHandle_ == 0 || isLastHandle(nextHandle_)) {
      if (error_.empty()) error_ = L"the drawing has no handles left for its BLOCK, ENDBLK and SEQEND groups";
      return 0;
    }
    return nextHandle_++;
  }
  // The handle such a group was read with while its slot is still free
  // (so that a drawing read and written again gives the same file), else
  // a new one.
  std::uint64_t groupHandle(AcDbObjectId owner, const wchar_t* group);
  // A made-up sequence end, owned by `owner` (an id, or a handle made up),
  // under `handle` (0: a new one).
  void sequenceEnd(const DxfItem& owner, const std::wstring& layer, std::uint64_t handle = 0);
  // `dxfName` names a table record; `keepItems` leaves the record's items
  // in the list for the caller to rework.
  bool object(AcDbObjectId id, const std::wstring& dxfName = L"", bool keepItems = false);
  // The same for an object open for read (closed by the caller).
  bool write(AcDbObject* obj, AcDbObjectId id, const std::wstring& dxfName, bool keepItems) {
    return write(obj, factsOf(obj), id, dxfName, keepItems);
  }
  struct ClassFacts;
  bool write(AcDbObject* obj, const ClassFacts& facts, AcDbObjectId id, const std::wstring& dxfName, bool keepItems);
  // Whether the object's record needs none of the reworking of its items
  // below, so that its groups go straight to the text.
  bool writesStraight(const ClassFacts& facts) const;
  // What the writer needs of an object's class, looked up once.
  struct ClassFacts {
    std::wstring dxfName;  // of all but proxies
    AcDb::AcDbDwgVersion firstVersion = AcDb::kDHL_CURRENT;
    bool custom = false;  // an entity class not the host's own
    bool owned = false;   // registered by a module
    bool entity = false;
    bool dictionary = false;
    bool proxy = false;
    bool blockReference = false;
  };
  const ClassFacts& factsOf(const AcDbObject* obj) { return factsOf(obj->isA()); }
  // Entities of a few classes take turns: the facts of each stay at hand.
  const ClassFacts& factsOf(const AcRxClass* cls) {
    Recent& recent = recent_[(reinterpret_cast<std::uintptr_t>(cls) >> 4) % recent_.size()];
    if (recent.cls != cls || recent.facts == nullptr) recent = {cls, &lookUp(cls)};
    return *recent.facts;
  }
  const ClassFacts& lookUp(const AcRxClass* cls);
  // The DXF name an object is written under (while it is open).
  std::wstring_view dxfName(const AcDbObject* obj, const ClassFacts& facts);
  AcDb::AcDbDwgVersion firstVersionOf(const AcDbObject* obj, const ClassFacts& facts);
  AcDb::AcDbDwgVersion firstVersionOf(const AcDbObject* obj) { return firstVersionOf(obj, factsOf(obj)); }
  // The items of one record as the version has them.
  void fitToVersion(std::size_t start, bool tableRecord);
  void dropFromDictionary(std::size_t start);
  void proxyGraphics(AcDbObject* obj, std::size_t start);
  void originalClassNumber(const AcDbObject* obj, std::size_t start);
  void r12Viewport(AcDbObject* obj);
  void header(std::string& text);
  void classes();
  void tables();
  void blocks();
  void entities(AcDbObjectId block);
  bool entity(AcDbObjectId id, AcDbObjectId block);
  // Entities in place of one the version has no record for.
  bool olderForms(AcDbObjectId id, AcDbObjectId block);
  void loose(AcDbEntity* entity, AcDbObjectId block, int depth);
  // The sub-entities of a sequence owner and its end, taken while it is open.
  struct Sequence {
    bool owner = false;
    std::vector<AcDbObjectId> ids;
    AcDbObjectId end;
    std::wstring layer = L"0";
  };
  Sequence sequenceOf(const AcDbObject* obj);
  bool sequence(AcDbObjectId ownerId, const Sequence& seq);
  void nameRecord(AcDbObjectId record, std::size_t start);

  AcDbDatabase& db_;
  // The custom entities' graphics, as their file holds them while it may.
  SavedGraphics customGraphics_;
  DxfWriteFiler filer_;
  const DxfVersion& version_;
  std::uint64_t nextHandle_ = 0;
  std::wstring error_;
  std::vector<AcDbObjectId> all_;
  // The objects of proxies and of the modules' classes, which CLASS entries name.
  std::vector<AcDbObjectId> classed_;
  std::map<AcDbObjectId, std::vector<AcDbObjectId>> entitiesOf_;
  IdSet written_;
  std::set<std::uint64_t> groupHandles_;
  std::map<std::pair<std::wstring, std::wstring>, int> classNumbers_;  // by DXF and class name
  // Objects the version has no record for.
  IdSet dropped_;
  std::unordered_map<const AcRxClass*, ClassFacts> classFacts_;
  struct Recent {
    const AcRxClass* cls = nullptr;
    const ClassFacts* facts = nullptr;
  };
  std::array<Recent, 16> recent_{};
  // Whether objects of a type own sequences, by their type.
  std::unordered_map<std::type_index, bool> ownsSequence_;
  std::string out_;
  DxfTextOut text_;
};

std::uint64_t DxfWriter::groupHandle(AcDbObjectId owner, const wchar_t* group) {
  const vlt::db::DatabaseImpl& impl = db_.impl();
  const auto kept = impl.dxfGroupHandles.find({owner.handle().value(), group});
  if (kept != impl.dxfGroupHandles.end()) {
    const AcDbStub* stub = impl.stubOf(kept->second);
    if (stub != nullptr && stub->object == nullptr && groupHandles_.insert(kept->second).second) return kept->second;
  }
  return newHandle();
}

// A proxy in its proxy form names its original class by its number in the
// CLASSES section (91, after the proxy class number 90).
void DxfWriter::originalClassNumber(const AcDbObject* obj, std::size_t start) {
  const vlt::db::ProxyData* proxy = proxyDataOf(obj);
  if (!writesProxyForm(proxy)) return;
  const auto number = classNumbers_.find({originalDxfName(*proxy), proxy->className});
  if (number == classNumbers_.end()) return;
  std::vector<DxfItem>& items = filer_.items();
  for (std::size_t at = start; at < items.size(); ++at) {
    if (items[at].code == AcDb::kDxfSubclass &&
        (items[at].text == L"AcDbProxyObject" || items[at].text == L"AcDbProxyEntity") && at + 1 < items.size() &&
        items[at + 1].code == 90) {
      items.insert(items.begin() + static_cast<std::ptrdiff_t>(at + 2), DxfItem::makeInteger(91, number->second));
      return;
    }
  }
}

bool DxfWriter::object(AcDbObjectId id, const std::wstring& dxfName, bool keepItems) {
  if (id.isNull() || written_.count(id) != 0) return true;
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false) != Acad::eOk || obj == nullptr) {
    error_ = L"object " + hexText(id.handle().value()) + L" cannot be opened for writing";
    return false;
  }
  const bool written = write(obj, id, dxfName, keepItems);
  obj->close();
  return written;
}

const DxfWriter::ClassFacts& DxfWriter::lookUp(const AcRxClass* cls) {
  auto found = classFacts_.find(cls);
  if (found != classFacts_.end()) return found->second;
  ClassFacts facts;
  if (cls == nullptr) facts.dxfName = L"ACDB_UNKNOWN";
  else if (cls->dxfName() != nullptr && *cls->dxfName() != 0) facts.dxfName = cls->dxfName();
  else facts.dxfName = upper(cls->name());
  facts.firstVersion = dxfrules::firstVersionOf(facts.dxfName);
  if (cls != nullptr) {
    facts.custom = isCustomEntityClass(cls);
    facts.owned = classOwner(cls) != nullptr;
    facts.entity = cls->isDerivedFrom(AcDbEntity::desc());
    facts.dictionary = cls->isDerivedFrom(AcDbDictionary::desc());
    facts.proxy = cls->isDerivedFrom(AcDbProxyObject::desc()) || cls->isDerivedFrom(AcDbProxyEntity::desc());
    facts.blockReference = cls->isDerivedFrom(AcDbBlockReference::desc());
  }
  return classFacts_.emplace(cls, std::move(facts)).first->second;
}

std::wstring_view DxfWriter::dxfName(const AcDbObject* obj, const ClassFacts& facts) {
  if (!facts.proxy) return facts.dxfName;
  if (const auto* proxy = proxyDataOf(obj); proxy != nullptr && !writesProxyForm(proxy) && !proxy->dxfName.empty())
    return proxy->dxfName;
  return facts.dxfName;
}

AcDb::AcDbDwgVersion DxfWriter::firstVersionOf(const AcDbObject* obj, const ClassFacts& facts) {
  return facts.proxy ? dxfrules::firstVersionOf(dxfNameOf(obj)) : facts.firstVersion;
}

// Older versions lose groups, a proxy names its original class, a
// dictionary loses the entries of dropped objects, a custom entity gains
// its graphics: all in the items. Other records are written as they are.
bool DxfWriter::writesStraight(const ClassFacts& facts) const {
  if (before(AcDb::kDHL_1032) || facts.proxy) return false;
  if (facts.dictionary && !dropped_.empty()) return false;
  return !facts.entity || !facts.custom;
}

bool DxfWriter::write(AcDbObject* obj, const ClassFacts& facts, AcDbObjectId id, const std::wstring& dxfName,
                      bool keepItems) {
  written_.insert(id);
  auto failed = [&] {
    error_ = L"object " + hexText(id.handle().value()) + L" failed to write its DXF fields";
    return false;
  };
  if (!keepItems && dxfName.empty() && writesStraight(facts)) {
    flush();
    text_.text(0, this->dxfName(obj, facts));
    filer_.writeTo(&text_);
    const Acad::ErrorStatus es = obj->dxfOut(&filer_, true, nullptr);
    filer_.writeTo(nullptr);
    return es == Acad::eOk || failed();
  }
  const bool isEntity = facts.entity;
  const bool dictionary = facts.dictionary;
  const std::size_t start = filer_.items().size();
  text(0, dxfName.empty() ? std::wstring(this->dxfName(obj, facts)) : dxfName);
  const Acad::ErrorStatus es = obj->dxfOut(&filer_, true, nullptr);
  if (es == Acad::eOk && isEntity && !r12()) proxyGraphics(obj, start);
  if (es == Acad::eOk && r12() && obj->isKindOf(AcDbViewport::desc())) r12Viewport(obj);
  if (es == Acad::eOk) originalClassNumber(obj, start);
  if (es != Acad::eOk) return failed();
  if (dictionary && !dropped_.empty()) dropFromDictionary(start);
  fitToVersion(start, !dxfName.empty());
  return true;
}

// Groups the version lacks go; R12 records lose their subclass markers,
// owners and pointers too.
void DxfWriter::fitToVersion(std::size_t start, bool tableRecord) {
  if (!before(AcDb::kDHL_1032)) return;
  std::vector<DxfItem>& items = filer_.items();
  const std::wstring dxfName = items[start].text;
  std::wstring subclass;
  bool inGroup = false;  // a 102 group: reactors, extension dictionary
  bool xdata = false;
  auto keep = [&](const DxfItem& it) {
    if (it.code == AcDb::kDxfXDataStart) xdata = true;
    if (xdata) return true;
    if (it.code == AcDb::kDxfSubclass) {
      subclass = it.text;
      return !r12();
    }
    if (!r12()) return dxfrules::hasGroup(subclass, it.code, version_.version);
    if (it.code == AcDb::kDxfControlString) {
      inGroup = it.kind == DxfValue::kText && !it.text.empty() && it.text[0] == L'{';
      return false;
    }
    return !inGroup && dxfrules::hasR12Group(dxfName, it.code, tableRecord);
  };
  auto out = items.begin() + static_cast<std::ptrdiff_t>(start + 1);
  for (auto in = out; in != items.end(); ++in) {
    if (!keep(*in)) continue;
    if (out != in) *out = std::move(*in);
    ++out;
  }
  items.erase(out, items.end());
}

// A dictionary names no object the version drops.
void DxfWriter::dropFromDictionary(std::size_t start) {
  std::vector<DxfItem>& items = filer_.items();
  for (std::size_t i = start + 1; i + 1 < items.size();) {
    const DxfItem& next = items[i + 1];
    if (items[i].code == 3 && (next.code == 350 || next.code == 360) && dropped_.count(next.id) != 0) {
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(i), items.begin() + static_cast<std::ptrdiff_t>(i + 2));
    } else {
      ++i;
    }
  }
}

// An entity that programs without its class cannot draw (a custom entity,
// a proxy) carries what it draws at the end of its AcDbEntity part: the
// byte count (92; 160 from R2013 on) and chunks (310) of its proxy graphics
// in the form DXF readers take.
void DxfWriter::proxyGraphics(AcDbObject* obj, std::size_t start) {
  std::vector<DxfItem>& items = filer_.items();
  // A proxy in its proxy form carries them in its own part.
  for (std::size_t i = start; i < items.size(); ++i)
    if (isText(items[i], AcDb::kDxfSubclass, L"AcDbProxyEntity")) return;
  const std::vector<std::uint8_t>* kept = proxyGraphicsOf(obj);
  const std::vector<std::uint8_t> bytes =
      vlt::gi::dxfProxyGraphics(kept != nullptr ? *kept : customGraphics_.plain(obj), &db_);
  if (bytes.empty()) return;
  std::size_t at = start;
  while (at < items.size() && !isText(items[at], AcDb::kDxfSubclass, L"AcDbEntity")) ++at;
  if (at == items.size()) return;
  ++at;
  while (at < items.size() && items[at].code != AcDb::kDxfSubclass && items[at].code != AcDb::kDxfXDataStart) ++at;
  std::vector<DxfItem> graphics;
  graphics.push_back(DxfItem::makeInteger(before(AcDb::kDHL_1027) ? 92 : 160, static_cast<std::int64_t>(bytes.size())));
  constexpr std::size_t kChunk = 127;
  for (std::size_t i = 0; i < bytes.size(); i += kChunk)
    graphics.push_back(chunkItem(310, bytes.data() + i, std::min(kChunk, bytes.size() - i)));
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), graphics.begin(), graphics.end());
}

// An R12 viewport keeps its view in the extended data of "ACAD" (MVIEW),
// after any extended data of its own.
void DxfWriter::r12Viewport(AcDbObject* obj) {
  const AcDbViewport* vp = AcDbViewport::cast(obj);
  if (vp == nullptr) return;
  auto integer = [&](int v) { item(DxfItem::makeInteger(1070, v)); };
  auto real = [&](double v) { item(DxfItem::makeReal(1040, v)); };
  std::vector<DxfItem>& items = filer_.items();
  // Extended data of "ACAD" written by the viewport itself makes way.
  bool hasXData = false;
  for (const DxfItem& it : items) hasXData = hasXData || it.code == AcDb::kDxfXDataStart;
  if (!hasXData) item(DxfItem::makeText(AcDb::kDxfXDataStart, L""));
  items.pop_back();
  text(1001, L"ACAD");
  text(1000, L"MVIEW");
  text(1002, L"{");
  integer(16);
  const AcGePoint3d target = vp->viewTarget();
  const AcGeVector3d direction = vp->viewDirection();
  item(DxfItem::makePoint(1010, target.x, target.y, target.z));
  item(DxfItem::makePoint(1010, direction.x, direction.y, direction.z));
  real(vp->twistAngle());
  real(vp->viewHeight());
  real(vp->viewCenter().x);
  real(vp->viewCenter().y);
  real(vp->lensLength());
  real(vp->frontClipDistance());
  real(vp->backClipDistance());
  for (int v : {0, 1000, 0, 0, 0, 0, 0, 0}) integer(v);  // render mode, circle zoom, fast zoom, UCS icon, snap, grid, style, pair
  for (double v : {0.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0}) real(v);  // snap angle, base, spacing, grid spacing
  integer(0);  // hidden-line plot
  text(1002, L"{");
  AcDbObjectIdArray frozen;
  vp->getFrozenLayerList(frozen);
  for (int i = 0; i < frozen.length(); ++i) {
    AcDbSymbolTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, frozen[i], AcDb::kForRead) != Acad::eOk) continue;
    text(1003, layer->getName());
    layer->close();
  }
  text(1002, L"}");
  text(1002, L"}");
}

void DxfWriter::header(std::string& out) {
  sectionStart(L"HEADER");
  text(9, L"$ACADVER");
  text(1, version_.acadver);
  text(9, L"$DWGCODEPAGE");
  text(3, L"ANSI_1252");
  text(9, L"$HANDSEED");
  text(5, hexText(nextHandle_));
  if (r12()) {
    text(9, L"$HANDLING");
    item(DxfItem::makeInteger(70, 1));
  }
  for (const auto& entry : db_.headerVariables().all()) {
    const std::wstring& name = entry.first;
    const vlt::db::HeaderValue& value = entry.second;
    if (name == L"ACADVER" || name == L"DWGCODEPAGE" || name == L"HANDSEED" || name == L"HANDLING") continue;
    if (!dxfrules::hasHeaderVariable(name, version_.version)) continue;
    if (dxffile::isHeaderDimensionVariable(name)) continue;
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
  for (DxfItem& dim : dxffile::headerDimensionVariables(db_, version_.version)) item(std::move(dim));
  sectionEnd();
  appendDxfText(out, filer_.items(), encoding());
  filer_.items().clear();
}

void DxfWriter::classes() {
  if (r12()) return;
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
  for (AcDbObjectId id : classed_) {
    if (dropped_.count(id) != 0) continue;
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false) != Acad::eOk || obj == nullptr) continue;
    Entry e;
    const vlt::db::ProxyData* proxy = proxyDataOf(obj);
    const AcRxClass* cls = obj->isA();
    if (proxy != nullptr) {
      e = {originalDxfName(*proxy), proxy->className, proxy->appName, proxy->proxyFlags, 0, true,
           obj->isKindOf(AcDbEntity::desc())};
    } else if (cls != nullptr && classOwner(cls) != nullptr) {
      e = {dxfNameOf(obj), cls->name(), cls->userAppName(AcDb::kDHL_CURRENT), cls->proxyFlags(), 0, false,
           obj->isKindOf(AcDbEntity::desc())};
    }
    obj->close();
    if (e.name.empty() || e.dxfName.empty()) continue;
    auto [it, added] = custom.emplace(std::make_pair(e.dxfName, e.name), e);
    it->second.count++;
  }
  for (const auto& [dxf, e] : custom) {
    // Proxies name their original class by its number (group 91).
    classNumbers_[dxf] = 500 + static_cast<int>(classNumbers_.size());
    text(0, L"CLASS");
    text(1, e.dxfName);
    text(2, e.name);
    text(3, e.app.empty() ? L"Host Classes" : e.app);
    item(DxfItem::makeInteger(90, e.flags));
    if (!before(AcDb::kDHL_1800)) item(DxfItem::makeInteger(91, e.count));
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
    // R12 knows its blocks by their BLOCK records only.
    if (r12() && tableId == db_.blockTableId()) continue;
    AcDbSymbolTable* table = nullptr;
    if (acdbOpenObject(table, tableId, AcDb::kForRead) != Acad::eOk) continue;
    const std::vector<AcDbObjectId> records = table->recordIds();
    table->close();
    text(0, L"TABLE");
    text(2, info.name);
    written_.erase(tableId);
    if (r12()) {
      written_.insert(tableId);
      std::int64_t count = 0;
      for (AcDbObjectId record : records) count += record.isErased() ? 0 : 1;
      item(DxfItem::makeInteger(70, count));
    } else {
      const std::size_t before = filer_.items().size();
      if (!object(tableId, L"", true)) return;
      // The TABLE item written by the object itself goes: "0 TABLE" stands.
      filer_.items().erase(filer_.items().begin() + static_cast<std::ptrdiff_t>(before));
    }
    for (AcDbObjectId record : records) {
      // A record kept as a proxy is no record of the table: it goes with the
      // objects, in its proxy form.
      if (record.isErased() || (record.objectClass() != nullptr && record.objectClass()->isDerivedFrom(AcDbProxyObject::desc())))
        continue;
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
  if (!r12()) text(100, cls != nullptr ? cls->name() : L"AcDbSymbolTableRecord");
  text(2, name);
  item(DxfItem::makeInteger(70, 0));
}

void DxfWriter::sequenceEnd(const DxfItem& owner, const std::wstring& layer, std::uint64_t handle) {
  text(0, L"SEQEND");
  text(5, hexText(handle != 0 ? handle : newHandle()));
  if (!r12()) {
    DxfItem ownerItem = owner;
    ownerItem.code = 330;
    item(std::move(ownerItem));
    text(100, L"AcDbEntity");
  }
  text(8, layer);
}

void DxfWriter::entities(AcDbObjectId block) {
  for (AcDbObjectId id : entitiesOf_[block])
    if (!entity(id, block)) return;
}

bool DxfWriter::entity(AcDbObjectId id, AcDbObjectId block) {
  // Opened once for all that is asked of it.
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false) != Acad::eOk || obj == nullptr) return object(id);
  const ClassFacts& facts = factsOf(obj);
  if (firstVersionOf(obj, facts) > version_.version) {
    obj->close();
    return olderForms(id, block);
  }
  const bool written = written_.count(id) != 0 || write(obj, facts, id, L"", false);
  const Sequence seq = written ? sequenceOf(obj) : Sequence();
  // The attributes of a block reference follow it, closed by a SEQEND.
  std::vector<AcDbObjectId> attributes;
  if (facts.blockReference && written) {
    for (AcDbObjectId a : static_cast<const AcDbBlockReference*>(obj)->attributeIds())
      if (!a.isNull() && !a.isErased()) attributes.push_back(a);
  }
  obj->close();
  if (!written || !sequence(id, seq)) return false;
  flush();
  if (attributes.empty()) return true;
  for (AcDbObjectId a : attributes) {
    if (!object(a)) return false;
    flush();
  }
  sequenceEnd(DxfItem::makeId(330, id), L"0", groupHandle(id, L"SEQEND"));
  flush();
  return true;
}

// What a DXF writer puts in place of an entity the version has no record
// for: a custom entity or a proxy what it draws (its proxy graphics), a
// light-weight polyline a 2d polyline, an ellipse or spline a 3d polyline
// through points along it, others their exploded entities; an entity that
// cannot be exploded is left out.
bool DxfWriter::olderForms(AcDbObjectId id, AcDbObjectId block) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return true;
  written_.insert(id);
  loose(entity, block, 0);
  entity->close();
  flush();
  return error_.empty();
}

// Writes an entity outside the database (made for the version) with a
// made-up handle, or what stands for it.
void DxfWriter::loose(AcDbEntity* entity, AcDbObjectId block, int depth) {
  std::vector<std::unique_ptr<AcDbEntity>> standIns;
  const std::wstring dxfName = dxfNameOf(entity);
  if (dxfrules::firstVersionOf(dxfName) <= version_.version && depth > 0) {
    const std::uint64_t handle = newHandle();
    const std::size_t start = filer_.items().size();
    text(0, dxfName);
    if (entity->dxfOut(&filer_, true, nullptr) != Acad::eOk) {
      filer_.items().resize(start);
      return;
    }
    std::vector<DxfItem>& items = filer_.items();
    for (std::size_t i = start + 1; i < items.size(); ++i) {
      if (items[i].code == AcDb::kDxfHandle && items[i].kind == DxfValue::kText) items[i].text = hexText(handle);
      if (items[i].code == AcDb::kDxfSoftPointerId && items[i].kind == DxfValue::kObjectId) {
        items[i].id = block;
        break;
      }
    }
    if (block == db_.paperSpaceId()) {
      for (std::size_t i = start + 1; i < items.size(); ++i)
        if (isText(items[i], AcDb::kDxfSubclass, L"AcDbEntity")) {
          items.insert(items.begin() + static_cast<std::ptrdiff_t>(i + 1), DxfItem::makeInteger(67, 1));
          break;
        }
    }
    fitToVersion(start, false);
    // A polyline's vertices, then its end.
    if (auto* owner = dynamic_cast<vlt::db::SequenceOwner*>(entity)) {
      DxfItem self;
      self.kind = DxfValue::kObjectId;
      self.handle = handle;
      owner->entitySequence().forEach(AcDb::kForRead, [&](AcDbEntity* vertex, std::size_t) {
        const std::size_t at = filer_.items().size();
        text(0, dxfNameOf(vertex));
        if (vertex->dxfOut(&filer_, true, nullptr) == Acad::eOk) {
          for (std::size_t i = at + 1; i < filer_.items().size(); ++i) {
            DxfItem& it = filer_.items()[i];
            if (it.code == AcDb::kDxfHandle && it.kind == DxfValue::kText) it.text = hexText(newHandle());
            if (it.code == AcDb::kDxfSoftPointerId && it.kind == DxfValue::kObjectId) it.handle = handle;
          }
          fitToVersion(at, false);
        }
        return true;
      });
      ACHAR* layer = entity->layer();
      sequenceEnd(self, layer != nullptr ? layer : L"0");
      if (layer != nullptr) acutDelBuffer(layer);
    }
    return;
  }
  if (depth > 4) return;
  // A custom entity or a proxy stands as what it draws.
  const std::vector<std::uint8_t>* kept = proxyGraphicsOf(entity);
  const std::vector<std::uint8_t> drawn = kept == nullptr ? customGraphics_.plain(entity) : std::vector<std::uint8_t>();
  std::vector<AcGiDrawable*> pictured;
  if (vlt::gi::explodeProxyGraphics(kept != nullptr ? *kept : drawn, pictured)) {
    for (AcGiDrawable* d : pictured) {
      std::unique_ptr<AcDbEntity> part(AcDbEntity::cast(d));
      if (!part) {
        delete d;
        continue;
      }
      part->setLayer(entity->layerId());
      if (!entity->linetypeId().isNull()) part->setLinetype(entity->linetypeId());
      standIns.push_back(std::move(part));
    }
  } else if (auto* pl = AcDbPolyline::cast(entity); pl != nullptr && r12()) {
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    for (unsigned i = 0; i < pl->numVerts(); ++i) {
      AcGePoint2d p;
      double bulge = 0.0;
      pl->getPointAt(i, p);
      pl->getBulgeAt(i, bulge);
      points.append(AcGePoint3d(p.x, p.y, 0.0));
      bulges.append(bulge);
    }
    auto poly = std::make_unique<AcDb2dPolyline>(AcDb::k2dSimplePoly, points, pl->elevation(), pl->isClosed(), 0.0, 0.0,
                                                 &bulges);
    poly->setPropertiesFrom(entity);
    poly->setNormal(pl->normal());
    poly->setThickness(pl->thickness());
    unsigned index = 0;
    poly->entitySequence().forEach(AcDb::kForWrite, [&](AcDbEntity* v, std::size_t) {
      double startWidth = 0.0, endWidth = 0.0;
      pl->getWidthsAt(index++, startWidth, endWidth);
      if (auto* vertex = AcDb2dVertex::cast(v)) {
        vertex->setPropertiesFrom(entity);
        vertex->setStartWidth(startWidth);
        vertex->setEndWidth(endWidth);
      }
      return true;
    });
    standIns.push_back(std::move(poly));
  } else if (entity->isKindOf(AcDbEllipse::desc()) || entity->isKindOf(AcDbSpline::desc())) {
    const auto* curve = AcDbCurve::cast(entity);
    double from = 0.0, to = 0.0;
    if (curve->getStartParam(from) == Acad::eOk && curve->getEndParam(to) == Acad::eOk && to > from) {
      const auto* spline = AcDbSpline::cast(entity);
      const int steps = spline != nullptr ? std::clamp(8 * spline->numControlPoints(), 16, 512) : 72;
      AcGePoint3dArray points;
      for (int i = 0; i <= steps; ++i) {
        AcGePoint3d p;
        if (curve->getPointAtParam(from + (to - from) * i / steps, p) == Acad::eOk) points.append(p);
      }
      if (points.length() >= 2) {
        auto poly = std::make_unique<AcDb3dPolyline>(AcDb::k3dSimplePoly, points, false);
        poly->setPropertiesFrom(entity);
        standIns.push_back(std::move(poly));
      }
    }
  } else {
    AcDbVoidPtrArray parts;
    if (entity->explode(parts) == Acad::eOk)
      for (int i = 0; i < parts.length(); ++i) standIns.emplace_back(static_cast<AcDbEntity*>(parts[i]));
    else
      vlt::db::deleteEntities(parts);
  }
  for (auto& standIn : standIns) loose(standIn.get(), block, depth + 1);
}

DxfWriter::Sequence DxfWriter::sequenceOf(const AcDbObject* obj) {
  Sequence seq;
  // The cast across the hierarchy costs more than the rest of the lookup.
  auto owns = ownsSequence_.find(typeid(*obj));
  if (owns == ownsSequence_.end())
    owns = ownsSequence_.emplace(typeid(*obj), dynamic_cast<const vlt::db::SequenceOwner*>(obj) != nullptr).first;
  if (!owns->second) return seq;
  const auto* owner = dynamic_cast<const vlt::db::SequenceOwner*>(obj);
  seq.owner = true;
  const vlt::db::EntitySequence& entities = owner->entitySequence();
  for (std::size_t i = 0; i < entities.size(); ++i)
    if (!entities.idAt(i).isNull() && !entities.idAt(i).isErased()) seq.ids.push_back(entities.idAt(i));
  seq.end = entities.endId();
  if (auto* ent = AcDbEntity::cast(obj)) {
    if (ACHAR* name = ent->layer()) {
      seq.layer = name;
      acutDelBuffer(name);
    }
  }
  return seq;
}

// The sub-entities of an owner of a sequence follow it, closed by the
// sequence end (one is made up when the owner has none).
bool DxfWriter::sequence(AcDbObjectId ownerId, const Sequence& seq) {
  if (!seq.owner) return true;
  for (AcDbObjectId id : seq.ids)
    if (!object(id)) return false;
  if (!seq.end.isNull() && !seq.end.isErased()) return object(seq.end);
  sequenceEnd(DxfItem::makeId(330, ownerId), seq.layer);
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
    std::wstring name = btr->getName();
    const AcGePoint3d origin = btr->origin();
    btr->close();
    const bool paper = acdbSymbolNameEqual(name.c_str(), ACDB_PAPER_SPACE);
    // R12 names the spaces' blocks as they were named then.
    if (r12() && record == db_.modelSpaceId()) name = L"$MODEL_SPACE";
    if (r12() && paper) name = L"$PAPER_SPACE";
    text(0, L"BLOCK");
    text(5, hexText(groupHandle(record, L"BLOCK")));
    if (!r12()) {
      item(DxfItem::makeId(330, record));
      text(100, L"AcDbEntity");
      if (paper) item(DxfItem::makeInteger(67, 1));
    }
    text(8, L"0");
    if (!r12()) text(100, L"AcDbBlockBegin");
    text(2, name);
    item(DxfItem::makeInteger(70, 0));
    item(DxfItem::makePoint(10, origin.x, origin.y, origin.z));
    text(3, name);
    text(1, L"");
    if (record != db_.modelSpaceId() && !paper) entities(record);
    text(0, L"ENDBLK");
    text(5, hexText(groupHandle(record, L"ENDBLK")));
    if (!r12()) {
      item(DxfItem::makeId(330, record));
      text(100, L"AcDbEntity");
      if (paper) item(DxfItem::makeInteger(67, 1));
    }
    text(8, L"0");
    if (!r12()) text(100, L"AcDbBlockEnd");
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
  // Room for the text at once, rather than grown through copies: objects
  // take some 150 bytes each, and what is not used is never touched.
  out_.reserve((std::size_t{1} << 16) + 256 * all_.size());
  written_.reserve(&db_, nextHandle_, all_.size());
  // The header comes first, though its handle seed lies past every handle
  // made up on the way: it is written now to take its place and again at
  // the end, so that the text need not move.
  std::string head;
  header(head);
  out_ = head;
  std::vector<AcDbObjectId> dictionaries;
  for (AcDbObjectId id : all_) {
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false) != Acad::eOk || obj == nullptr) continue;
    const ClassFacts& facts = factsOf(obj);
    if (facts.proxy || facts.owned) classed_.push_back(id);
    if (facts.entity) entitiesOf_[obj->ownerId()].push_back(id);
    else if (firstVersionOf(obj, facts) > version_.version) dropped_.insert(id);
    else if (facts.dictionary) dictionaries.push_back(id);
    obj->close();
  }
  // A dictionary of dropped objects only (the scale list) goes with them.
  for (bool more = !dropped_.empty(); more;) {
    more = false;
    for (AcDbObjectId id : dictionaries) {
      AcDbDictionary* dict = nullptr;
      if (dropped_.count(id) != 0 || acdbOpenObject(dict, id, AcDb::kForRead) != Acad::eOk) continue;
      const auto entries = dict->entries();
      dict->close();
      const bool all = !entries.empty() && std::all_of(entries.begin(), entries.end(), [&](const auto& e) {
        return dropped_.count(e.second) != 0;
      });
      if (all) more = dropped_.insert(id) || more;
    }
  }
  classes();
  tables();
  if (error_.empty()) blocks();
  if (error_.empty()) {
    sectionStart(L"ENTITIES");
    entities(db_.modelSpaceId());
    entities(db_.paperSpaceId());
    sectionEnd();
  }
  if (error_.empty() && !r12()) {
    sectionStart(L"OBJECTS");
    object(db_.namedObjectsDictionaryId());
    for (AcDbObjectId id : all_) {
      if (!error_.empty()) break;
      if (written_.count(id) != 0 || dropped_.count(id) != 0) continue;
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
  text_.flush();
  std::string final;
  header(final);
  if (final.size() == head.size()) std::copy(final.begin(), final.end(), out_.begin());
  else out_.replace(0, head.size(), final);
  out = std::move(out_);
  out_.clear();
  return rememberDrawingFileResult({});
}

}  // namespace

DrawingFileResult writeDxf(AcDbDatabase& db, std::string& text, AcDb::AcDbDwgVersion version) {
  return DxfWriter(db, version).run(text);
}

}  // namespace vlt::host
