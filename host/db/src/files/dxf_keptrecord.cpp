// Objects made again from the records their proxies kept in DXF.
#include "files/dxf_keptrecord.h"

#include "db/binarydwgfiler.h"
#include "db/dbproxy.h"
#include "db/memorydxffiler.h"
#include "rx/rxclass.h"

#include <vector>

namespace vlt::host {

namespace {

// Records of drawings before format 4 are in the fixed encoding.
constexpr std::uint32_t kLastFixedFormat = 3;

const vlt::db::ProxyData* keptOf(const AcDbObject* open) {
  if (auto* p = AcDbProxyObject::cast(open)) return &p->proxyData();
  if (auto* p = AcDbProxyEntity::cast(open)) return &p->proxyData();
  return nullptr;
}

// The registered class a kept record names, when it can take the proxy's
// place: a custom class of the same kind (entity or object).
const AcRxClass* classOfKept(const vlt::db::ProxyData& kept, bool entity) {
  if (kept.className.empty()) return nullptr;
  const AcRxClass* cls = findClass(kept.className.c_str());
  if (cls == nullptr || cls->constructor() == nullptr) return nullptr;
  if (entity != cls->isDerivedFrom(AcDbEntity::desc()) || cls->isDerivedFrom(AcDbProxyObject::desc()) ||
      cls->isDerivedFrom(AcDbProxyEntity::desc()))
    return nullptr;
  return cls;
}

// Puts `obj` in the place of `open` and has it read (`read` answers whether
// it took its record): the proxy stays, and `obj` goes, when either fails.
template <class Read>
AcDbObject* takePlace(AcDbObject* open, AcDbObject* obj, Read read) {
  const AcDbObjectId owner = open->ownerId();
  if (open->handOverTo(obj) != Acad::eOk) {
    delete obj;
    return open;
  }
  if (!read(*obj) && obj->handOverTo(open) == Acad::eOk) {
    // Refused (a record newer than its class, or damaged).
    delete obj;
    return open;
  }
  obj->setOwnerId(owner);
  delete open;
  return obj;
}

}  // namespace

AcDbObject* objectOfKeptRecord(AcDbObject* open, AcDbDatabase& db) {
  const vlt::db::ProxyData* kept = keptOf(open);
  const bool entity = AcDbProxyEntity::cast(open) != nullptr;
  // Only a record in the binary form: items kept as DXF stay what they are.
  if (kept == nullptr || !kept->dxfItems.empty() || kept->data.empty()) return open;
  const AcRxClass* cls = classOfKept(*kept, entity);
  if (cls == nullptr) return open;
  AcDbObject* obj = AcDbObject::cast(cls->create());
  if (obj == nullptr) return open;
  std::vector<DwgReference> refs;
  refs.reserve(kept->references.size());
  for (const vlt::db::ProxyReference& r : kept->references)
    refs.push_back({static_cast<ReferenceKind>(r.kind), r.id});
  // The proxy's record stays its own until the object took it.
  const std::vector<std::uint8_t> data = kept->data;
  const bool compact = kept->compactData;
  return takePlace(open, obj, [&](AcDbObject& made) {
    BinaryDwgFiler filer(data, std::move(refs), AcDb::kFileFiler, &db);
    filer.setEncoding(compact ? FilerEncoding::kCompact : FilerEncoding::kFixed);
    filer.setFormatVersion(compact ? 0 : kLastFixedFormat);
    return made.dwgInFields(&filer) == Acad::eOk && filer.filerStatus() == Acad::eOk;
  });
}

AcDbObject* objectOfKeptDxfItems(AcDbObject* open, AcDbDatabase& db) {
  const vlt::db::ProxyData* kept = keptOf(open);
  const bool entity = AcDbProxyEntity::cast(open) != nullptr;
  if (kept == nullptr || kept->dxfItems.empty() || !kept->data.empty()) return open;
  const AcRxClass* cls = classOfKept(*kept, entity);
  if (cls == nullptr) return open;
  AcDbObject* obj = AcDbObject::cast(cls->create());
  if (obj == nullptr) return open;
  // The record as the DXF writer gives it for the proxy: the base part, the
  // kept items and the extended data.
  MemoryDxfFiler filer(AcDb::kFileFiler, &db);
  if (open->dxfOut(&filer, Adesk::kTrue, nullptr) != Acad::eOk || filer.filerStatus() != Acad::eOk) {
    delete obj;
    return open;
  }
  return takePlace(open, obj, [&](AcDbObject& made) {
    filer.setReadWindow(0, filer.items().size());
    return made.dxfIn(&filer) == Acad::eOk && filer.filerStatus() == Acad::eOk;
  });
}

}  // namespace vlt::host
