// ASCII DXF of a whole database read back: the records by handle, joined
// to their tables and blocks.
#include <algorithm>
#include <cwctype>
#include <map>
#include <optional>
#include <set>

#include "acad/resbuf.h"
#include "core/quoted.h"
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
#include "database/dbinternal.h"
#include "files/drawingfile_internal.h"
#include "files/dxf_common.h"
#include "rx/rxclass.h"

namespace vlt::host {

namespace {

using dxffile::dxfFailure;
using dxffile::handleOf;
using dxffile::hexText;
using dxffile::kNamedHeaderIds;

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
  // The handle of a group that is no object here (BLOCK, ENDBLK, the SEQEND
  // after attributes) is kept with its owner, so that the drawing written
  // again gives it the same one; its slot stays reserved.
  void keepGroupHandle(const std::wstring& group, std::size_t end) {
    std::uint64_t handle = 0;
    AcDbObjectId owner;
    for (std::size_t k = 1; k < end; ++k) {
      if (items_[k].code == 5 && !handleOf(items_[k], handle)) return;
      if (items_[k].code == 330 && items_[k].kind == DxfValue::kObjectId && owner.isNull()) owner = items_[k].id;
    }
    AcDbObjectId slot;
    if (handle == 0 || isLastHandle(handle) || owner.isNull() || db_.impl().stubOf(handle) != nullptr ||
        db_.getAcDbObjectId(slot, true, AcDbHandle(handle)) != Acad::eOk)
      return;
    db_.impl().dxfGroupHandles[{owner.handle().value(), group}] = handle;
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
  void originalClass(AcDbObject* obj, std::size_t begin, std::size_t end) const;
  const AcRxClass* classFor(const std::wstring& dxfName, std::size_t begin, std::size_t end);
  // Whether the record holds the subclass marker `name`.
  bool hasSubclass(std::size_t begin, std::size_t end, const std::wstring& name) const {
    for (std::size_t k = begin; k < end && k < items_.size(); ++k)
      if (isText(k, AcDb::kDxfSubclass, name.c_str())) return true;
    return false;
  }
  // The CLASS of a DXF name; of several, the one whose class name the record
  // holds as a subclass marker, else the first. Null when there is none.
  const ClassInfo* classInfoFor(const std::wstring& dxf, std::size_t begin, std::size_t end) const;

  AcDbDatabase& db_;
  DxfTextReader text_;
  MemoryDxfFiler filer_;
  std::vector<DxfItem>& items_;
  // CLASS records and registered classes by DXF name, in order: several
  // classes may share one name.
  std::map<std::wstring, std::vector<ClassInfo>> classes_;
  std::map<std::wstring, std::vector<const AcRxClass*>> byDxfName_;
  // The CLASS records in file order: a proxy names its original class by
  // its number among them.
  std::vector<std::pair<std::wstring, ClassInfo>> classOrder_;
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
    if (i >= end) return L"header variable " + quotedName(L"$" + name) + L" has no value";
    const DxfItem& v = items_[i];
    ++i;
    while (i < end && items_[i].code != 9) ++i;  // further groups of one variable are passed over
    if (name == L"ACADVER" || name == L"DWGCODEPAGE") continue;
    if (name == L"HANDSEED") {
      if (!handleOf(v, handseed_)) return L"the handle seed " + quotedName(v.text) + L" is not a handle";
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
          std::uint64_t handle = 0;
          if (!handleOf(v, handle) || isLastHandle(handle))
            return L"header variable " + quotedName(L"$" + name) + L" holds no handle: " + quotedName(v.text);
          AcDbObjectId id;
          db_.getAcDbObjectId(id, true, AcDbHandle(handle));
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
  std::vector<ClassInfo>& named = classes_[dxf];
  auto same = std::find_if(named.begin(), named.end(), [&](const ClassInfo& c) { return c.name == info.name; });
  if (same != named.end()) {
    *same = info;
  } else {
    named.push_back(info);
  }
  classOrder_.emplace_back(dxf, info);
  return std::nullopt;
}

const ClassInfo* DxfReader::classInfoFor(const std::wstring& dxf, std::size_t begin, std::size_t end) const {
  auto c = classes_.find(dxf);
  if (c == classes_.end() || c->second.empty()) return nullptr;
  if (c->second.size() > 1)
    for (const ClassInfo& info : c->second)
      if (hasSubclass(begin, end, info.name)) return &info;
  return &c->second.front();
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
  // The classes of the name: those the CLASSES section names, then the
  // registered ones. Of several, the record's subclass marker tells which.
  if (byDxfName_.empty())
    for (AcRxClass* cls : registeredClasses())
      if (cls->dxfName() != nullptr) byDxfName_[cls->dxfName()].push_back(cls);
  std::vector<const AcRxClass*> candidates;
  auto add = [&](const AcRxClass* cls) {
    if (cls != nullptr && std::find(candidates.begin(), candidates.end(), cls) == candidates.end())
      candidates.push_back(cls);
  };
  if (auto c = classes_.find(dxfName); c != classes_.end())
    for (const ClassInfo& info : c->second) add(findClass(info.name.c_str()));
  if (auto r = byDxfName_.find(dxfName); r != byDxfName_.end())
    for (const AcRxClass* cls : r->second) add(cls);
  if (candidates.size() > 1) {
    // Of the classes whose markers the record holds, the most derived (a
    // rotated dimension holds its parent's marker too).
    const AcRxClass* found = nullptr;
    for (const AcRxClass* cls : candidates)
      if (hasSubclass(begin, end, cls->name()) && (found == nullptr || cls->isDerivedFrom(found))) found = cls;
    if (found != nullptr) return found;
  }
  if (dxfName == L"DIMENSION") {
    // Without markers (R12) the type in group 70 tells the kind.
    int type = 0;
    for (std::size_t k = begin; k < end; ++k)
      if (items_[k].code == 70 && items_[k].kind == DxfValue::kInteger) type = static_cast<int>(items_[k].integer) & 15;
    static const wchar_t* const kKinds[] = {L"AcDbRotatedDimension",       L"AcDbAlignedDimension",
                                            L"AcDb2LineAngularDimension",  L"AcDbDiametricDimension",
                                            L"AcDbRadialDimension",        L"AcDb3PointAngularDimension",
                                            L"AcDbOrdinateDimension"};
    if (type < 7) return findClass(kKinds[type]);
  }
  if (dxfName == L"POLYLINE" || dxfName == L"VERTEX") {
    // The host's own classes of these names tell themselves apart by their
    // flags where the marker is missing.
    int flags = 0;
    for (std::size_t k = begin; k < end; ++k)
      if (items_[k].code == 70 && items_[k].kind == DxfValue::kInteger) flags = static_cast<int>(items_[k].integer);
    const wchar_t* name = dxfName == L"POLYLINE"
                              ? ((flags & 16) ? L"AcDbPolygonMesh" : (flags & 8) ? L"AcDb3dPolyline" : L"AcDb2dPolyline")
                              : ((flags & 64) ? L"AcDbPolygonMeshVertex"
                                 : (flags & 32) ? L"AcDb3dPolylineVertex" : L"AcDb2dVertex");
    return findClass(name);
  }
  return candidates.empty() ? nullptr : candidates.front();
}

// A record of a class this host does not have becomes a proxy that keeps
// its items (an entity when its class says so or it has entity data).
AcDbObject* DxfReader::makeProxy(std::size_t begin, std::size_t end, const std::wstring& dxf) const {
  vlt::db::ProxyData kept;
  kept.dxfName = dxf;
  bool entity = false;
  if (const ClassInfo* c = classInfoFor(dxf, begin, end)) {
    kept.className = c->name;
    kept.appName = c->app;
    kept.proxyFlags = c->flags;
    entity = c->entity;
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

// A proxy in its proxy form (ACAD_PROXY_OBJECT, ACAD_PROXY_ENTITY) names its
// original class by its number in the CLASSES section (91 after 90): the
// proxy takes that class's names, application and flags.
void DxfReader::originalClass(AcDbObject* obj, std::size_t begin, std::size_t end) const {
  auto* object = AcDbProxyObject::cast(obj);
  auto* entity = AcDbProxyEntity::cast(obj);
  if (object == nullptr && entity == nullptr) return;
  vlt::db::ProxyData data = object != nullptr ? object->proxyData() : entity->proxyData();
  if (!data.className.empty()) return;
  for (std::size_t k = begin; k + 2 < end; ++k) {
    if (!isText(k, AcDb::kDxfSubclass, L"AcDbProxyObject") && !isText(k, AcDb::kDxfSubclass, L"AcDbProxyEntity")) continue;
    const DxfItem& number = items_[k + 2];
    if (items_[k + 1].code != 90 || number.code != 91 || number.kind != DxfValue::kInteger) return;
    if (number.integer < 500 || number.integer - 500 >= static_cast<std::int64_t>(classOrder_.size())) return;
    const auto& [dxf, info] = classOrder_[static_cast<std::size_t>(number.integer - 500)];
    data.className = info.name;
    data.dxfName = dxf;
    data.appName = info.app;
    data.proxyFlags = info.flags;
    if (object != nullptr) object->setProxyData(std::move(data));
    else entity->setProxyData(std::move(data));
    return;
  }
}

std::optional<std::wstring> DxfReader::object(std::size_t begin, std::size_t end, const AcRxClass* cls,
                                              const std::wstring& dxf, bool tables) {
  const std::wstring quoted = quotedName(dxf);
  std::uint64_t handle = 0;
  for (std::size_t k = begin; k < end; ++k)
    if ((items_[k].code == 5 || items_[k].code == 105) && items_[k].kind == DxfValue::kText) {
      if (!handleOf(items_[k], handle) || handle == 0)
        return L"a " + quoted + L" has a handle that is none: " + quotedName(items_[k].text);
      break;
    }
  if (handle == 0) return L"a " + quoted + L" has no handle";
  // No object could be added after it, and the handle seed would wrap.
  if (isLastHandle(handle)) return L"a " + quoted + L" holds the last handle " + hexText(handle) + L", which leaves no room for new objects";
  AcDbObject* obj = cls != nullptr && cls->constructor() != nullptr ? AcDbObject::cast(cls->create()) : nullptr;
  if (obj == nullptr) {
    // Tables and records of unknown kinds have no place among the tables.
    if (tables) return std::nullopt;
    obj = makeProxy(begin, end, dxf);
  }
  AcDbObjectId id;
  if (db_.addObjectWithHandle(id, obj, AcDbHandle(handle)) != Acad::eOk) {
    delete obj;
    return L"handle " + hexText(handle) + L" of a " + quoted + L" is used twice";
  }
  AcDbObject* open = nullptr;
  if (acdbOpenAcDbObject(open, id, AcDb::kForWrite, true) != Acad::eOk || open == nullptr)
    return L"a " + quoted + L" cannot be opened for reading";
  filer_.resetFilerStatus();
  filer_.setReadWindow(begin, end);
  Acad::ErrorStatus es = open->dxfIn(&filer_);
  if (es == Acad::eMakeMeProxy) {
    // A record newer than its class's reader is kept as it stands in a
    // proxy, as the binary reader keeps it.
    AcDbObject* proxy = makeProxy(begin, end, dxf);
    if (open->handOverTo(proxy) == Acad::eOk) {
      delete open;
      open = proxy;
      filer_.resetFilerStatus();
      filer_.setReadWindow(begin, end);
      es = open->dxfIn(&filer_);
    } else {
      delete proxy;
    }
  }
  if (es == Acad::eOk) originalClass(open, begin, end);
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
    return L"the " + quoted + L" of handle " + hexText(handle) + L" cannot be read" + (why.empty() ? L"" : L": " + why);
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
    keepGroupHandle(dxf, stop);
  } else if (dxf == L"BLOCK" || dxf == L"ENDBLK") {
    keepGroupHandle(dxf, stop);
  } else {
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
    if (!ended) return error(L"section " + quotedName(name) + L" has no end");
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
