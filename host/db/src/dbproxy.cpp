/*
 * Holds proxy objects and entities: class names, flags, raw data bytes, typed references and
 * graphics bytes are kept as one ProxyData record and written back as they were read. The object
 * and the entity class each own such a record and share the helpers that write, read and list it.
 * In DWG filing the base class part goes first and the record follows, so reading and writing must
 * keep the same order of fields. In DXF the record contributes its flags alone. The flags also
 * decide whether an erase is allowed.
 */
#include "db/dbproxy.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "dbinternal.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, 0, 0, 0, L"ACAD_PROXY_OBJECT", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, 0, 0, 0, L"ACAD_PROXY_ENTITY", nullptr)

namespace {

using vlt::db::ProxyData;
using vlt::db::ProxyReference;

// The kept record after the base part: class names, flags, the data bytes,
// the references (as ids of their kind, so that copies translate them) and
// the graphics.
Acad::ErrorStatus writeProxy(AcDbDwgFiler* filer, const ProxyData& d) {
  // The order here is the file layout, and readProxy must take the fields in the same order. Each
  // variable part is preceded by its length or count, since nothing else marks where it ends.
  filer->writeString(d.className.c_str());
  filer->writeString(d.dxfName.c_str());
  filer->writeString(d.appName.c_str());
  filer->writeInt32(d.proxyFlags);
  filer->writeUInt32(Adesk::UInt32(d.data.size()));
  // An empty block is its zero length and nothing more; readBlock likewise returns right after
  // reading a length of 0.
  if (!d.data.empty()) filer->writeBytes(d.data.data(), d.data.size());
  filer->writeUInt32(Adesk::UInt32(d.references.size()));
  for (const ProxyReference& r : d.references) {
    // The kind byte goes before the id because the reader needs it to choose the matching read
    // call. Filing a hard owner as a soft pointer, for instance, would change how the filer treats
    // the referenced object.
    filer->writeUInt8(Adesk::UInt8(r.kind));
    switch (r.kind) {
      case ProxyReference::kSoftPointer: filer->writeSoftPointerId(r.id); break;
      case ProxyReference::kHardPointer: filer->writeHardPointerId(r.id); break;
      case ProxyReference::kSoftOwnership: filer->writeSoftOwnershipId(r.id); break;
      case ProxyReference::kHardOwnership: filer->writeHardOwnershipId(r.id); break;
    }
  }
  filer->writeUInt32(Adesk::UInt32(d.graphics.size()));
  if (!d.graphics.empty()) filer->writeBytes(d.graphics.data(), d.graphics.size());
  return filer->filerStatus();
}

// Reads one string into a wstring. The filer hands over an allocated buffer, so the text is copied
// before acdbFree releases it, and a null pointer is caught first because a wstring cannot be
// built from one.
std::wstring readText(AcDbDwgFiler* filer) {
  ACHAR* text = nullptr;
  filer->readString(&text);
  std::wstring out = text == nullptr ? L"" : text;
  acdbFree(text);
  return out;
}

// Reads a length and that many bytes. False means the filer's status holds the error and the bytes
// are empty; a length of 0 is a success with no bytes.
bool readBlock(AcDbDwgFiler* filer, std::vector<std::uint8_t>& bytes) {
  Adesk::UInt32 n = 0;
  bytes.clear();
  if (filer->readUInt32(&n) != Acad::eOk) return false;
  if (n == 0) return true;
  // Lengths above 2^28 (268435456) are refused before anything is allocated, and the status is set
  // here because the reads so far succeeded.
  if (n > (1u << 28)) {
    filer->setFilerStatus(Acad::eInvalidInput);
    return false;
  }
  // Read in pieces so that a length beyond the data fails before a large allocation.
  constexpr Adesk::UInt32 kPiece = 1u << 16;
  // A length of 150000 is read as 65536, 65536 and 18928 bytes. The vector grows just ahead of
  // each read, so done + part is its size every time.
  for (Adesk::UInt32 done = 0; done < n;) {
    const Adesk::UInt32 part = std::min(kPiece, n - done);
    bytes.resize(done + part);
    if (filer->readBytes(bytes.data() + done, part) != Acad::eOk) {
      bytes.clear();
      return false;
    }
    done += part;
  }
  return true;
}

// Mirror of writeProxy. It starts from a fresh record so that nothing of an earlier one survives;
// after a failure the record holds what had been read so far, and the returned status tells the
// caller.
Acad::ErrorStatus readProxy(AcDbDwgFiler* filer, ProxyData& d) {
  d = ProxyData();
  d.className = readText(filer);
  d.dxfName = readText(filer);
  d.appName = readText(filer);
  Adesk::Int32 flags = 0;
  filer->readInt32(&flags);
  d.proxyFlags = flags;
  if (!readBlock(filer, d.data)) return filer->filerStatus();
  Adesk::UInt32 n = 0;
  filer->readUInt32(&n);
  // The status is part of the loop condition, so a count larger than the data ends at the first
  // failed read instead of running n times.
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    Adesk::UInt8 kind = 0;
    filer->readUInt8(&kind);
    ProxyReference r;
    switch (kind) {
      case ProxyReference::kSoftPointer: { AcDbSoftPointerId id; filer->readSoftPointerId(&id); r.id = id; break; }
      case ProxyReference::kHardPointer: { AcDbHardPointerId id; filer->readHardPointerId(&id); r.id = id; break; }
      case ProxyReference::kSoftOwnership: { AcDbSoftOwnershipId id; filer->readSoftOwnershipId(&id); r.id = id; break; }
      case ProxyReference::kHardOwnership: { AcDbHardOwnershipId id; filer->readHardOwnershipId(&id); r.id = id; break; }
      // An unknown kind fails the whole read: without the kind there is no telling which id call
      // would fit, and the fields after it could not be found.
      default: filer->setFilerStatus(Acad::eInvalidInput); break;
    }
    r.kind = ProxyReference::Kind(kind);
    // A reference joins the list when both its kind and its id were read; a half-read one is
    // dropped.
    if (filer->filerStatus() == Acad::eOk) d.references.push_back(r);
  }
  readBlock(filer, d.graphics);
  return filer->filerStatus();
}

// Fills two parallel arrays: types[i] is the kind of ids[i]. Both are emptied first, so earlier
// contents do not remain.
Acad::ErrorStatus references(const ProxyData& d, AcDbObjectIdArray& ids, AcDbIntArray& types) {
  ids.setLogicalLength(0);
  types.setLogicalLength(0);
  for (const ProxyReference& r : d.references) {
    ids.append(r.id);
    types.append(int(r.kind));
  }
  return Acad::eOk;
}

}  // namespace

AcDbProxyObject::AcDbProxyObject() = default;
AcDbProxyObject::~AcDbProxyObject() = default;
int AcDbProxyObject::proxyFlags() const { return mData.proxyFlags; }
// This pointer and those of the next two getters point into mData, so they last until the record
// is replaced or read again.
const ACHAR* AcDbProxyObject::originalClassName() const { return mData.className.c_str(); }
const ACHAR* AcDbProxyObject::originalDxfName() const { return mData.dxfName.c_str(); }
const ACHAR* AcDbProxyObject::applicationDescription() const { return mData.appName.c_str(); }
Acad::ErrorStatus AcDbProxyObject::getReferences(AcDbObjectIdArray& ids, AcDbIntArray& types) const {
  return references(mData, ids, types);
}
const ProxyData& AcDbProxyObject::proxyData() const { return mData; }
void AcDbProxyObject::setProxyData(ProxyData data) { mData = std::move(data); }

Acad::ErrorStatus AcDbProxyObject::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The record follows the base class fields; dwgInFields relies on that order.
  return writeProxy(filer, mData);
}

Acad::ErrorStatus AcDbProxyObject::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return readProxy(filer, mData);
}

Acad::ErrorStatus AcDbProxyObject::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  // The names, data, references and graphics are not written to DXF, so a DXF round trip brings
  // back the flags and not the rest of the record.
  filer->writeString(AcDb::kDxfSubclass, L"AcDbProxyObject");
  filer->writeInt32(90, 499);
  filer->writeInt32(95, mData.proxyFlags);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbProxyObject::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbProxyObject")) return filer->setError(Acad::eBadDxfSequence, L"no proxy data");
  resbuf item{};
  while (!filer->atEOF() && !filer->atEndOfObject()) {
    if (filer->readResBuf(&item) != Acad::eOk) break;
    // A new subclass marker or extended data (codes from 1000) belongs to the next reader, so the
    // item is pushed back before leaving. Other codes except 95 are read and ignored.
    if (item.restype == AcDb::kDxfSubclass || item.restype >= 1000) {
      filer->pushBackItem();
      break;
    }
    if (item.restype == 95) mData.proxyFlags = item.resval.rlong;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbProxyObject::subErase(Adesk::Boolean erasing) {
  // The flag is consulted when erasing; bringing an erased proxy back passes whatever the flags
  // say.
  if (erasing && (mData.proxyFlags & kEraseAllowed) == 0) return Acad::eCannotBeErasedByCaller;
  return Acad::eOk;
}

AcDbProxyEntity::AcDbProxyEntity() = default;
AcDbProxyEntity::~AcDbProxyEntity() = default;
int AcDbProxyEntity::proxyFlags() const { return mData.proxyFlags; }
const ACHAR* AcDbProxyEntity::originalClassName() const { return mData.className.c_str(); }
const ACHAR* AcDbProxyEntity::originalDxfName() const { return mData.dxfName.c_str(); }
const ACHAR* AcDbProxyEntity::applicationDescription() const { return mData.appName.c_str(); }
Acad::ErrorStatus AcDbProxyEntity::getReferences(AcDbObjectIdArray& ids, AcDbIntArray& types) const {
  return references(mData, ids, types);
}
// Refers to the stored bytes without copying them, so setProxyData or a new read changes what the
// caller sees.
const std::vector<std::uint8_t>& AcDbProxyEntity::proxyGraphics() const { return mData.graphics; }
const ProxyData& AcDbProxyEntity::proxyData() const { return mData; }
void AcDbProxyEntity::setProxyData(ProxyData data) { mData = std::move(data); }

Acad::ErrorStatus AcDbProxyEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // Same record layout as for proxy objects, after the entity's common fields.
  return writeProxy(filer, mData);
}

Acad::ErrorStatus AcDbProxyEntity::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return readProxy(filer, mData);
}

Acad::ErrorStatus AcDbProxyEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  // The marker differs from the proxy object's, and dxfInFields refuses a record without it.
  filer->writeString(AcDb::kDxfSubclass, L"AcDbProxyEntity");
  filer->writeInt32(90, 498);
  filer->writeInt32(95, mData.proxyFlags);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbProxyEntity::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbProxyEntity")) return filer->setError(Acad::eBadDxfSequence, L"no proxy data");
  resbuf item{};
  while (!filer->atEOF() && !filer->atEndOfObject()) {
    if (filer->readResBuf(&item) != Acad::eOk) break;
    // Ends at the first item that is not this subclass's own and gives it back, as the proxy
    // object does.
    if (item.restype == AcDb::kDxfSubclass || item.restype >= 1000) {
      filer->pushBackItem();
      break;
    }
    if (item.restype == 95) mData.proxyFlags = item.resval.rlong;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbProxyEntity::subErase(Adesk::Boolean erasing) {
  // Tested before anything else happens, so a refused erase changes nothing.
  if (erasing && (mData.proxyFlags & kEraseAllowed) == 0) return Acad::eCannotBeErasedByCaller;
  return Acad::eOk;
}
