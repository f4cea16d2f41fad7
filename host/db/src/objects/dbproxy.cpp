#include "db/dbproxy.h"
#include "db/dbreadfindings.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "acad/resbuf.h"
#include "database/dbinternal.h"
#include "gi/proxygraphicshook.h"

#include <algorithm>
#include <optional>
#include <span>
#include <variant>

ACRX_DXF_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, 0, 0, 0, L"ACAD_PROXY_OBJECT", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, 0, 0, 0, L"ACAD_PROXY_ENTITY", nullptr)

namespace {

using vlt::db::ProxyData;
using vlt::db::ProxyDxfItem;
using vlt::db::ProxyReference;
using vlt::db::ResItem;

// Drawings of format 1 kept neither the class versions nor DXF items.
constexpr std::uint32_t kFirstFormatWithVersions = 2;
constexpr std::uint32_t kFirstFormatWithBaseOffsets = 3;
constexpr std::uint32_t kFirstFormatWithEncodings = 4;

// Value tags of the kept DXF items.
enum DxfTag : Adesk::UInt8 { kTagNone, kTagInt16, kTagInt32, kTagInt64, kTagReal, kTagText, kTagPoint, kTagBinary,
                             kTagId, kTagHandle, kTagBool };

ProxyReference::Kind referenceKindOfCode(int code) {
  if (code >= 340 && code < 350) return ProxyReference::kHardPointer;
  if (code >= 350 && code < 360) return ProxyReference::kSoftOwnership;
  if (code >= 360 && code < 370) return ProxyReference::kHardOwnership;
  return ProxyReference::kSoftPointer;
}

void writeReference(AcDbDwgFiler* filer, ProxyReference::Kind kind, const AcDbObjectId& id) {
  switch (kind) {
    case ProxyReference::kSoftPointer: filer->writeSoftPointerId(id); break;
    case ProxyReference::kHardPointer: filer->writeHardPointerId(id); break;
    case ProxyReference::kSoftOwnership: filer->writeSoftOwnershipId(id); break;
    case ProxyReference::kHardOwnership: filer->writeHardOwnershipId(id); break;
  }
}

bool readReference(AcDbDwgFiler* filer, int kind, AcDbObjectId& out) {
  switch (kind) {
    case ProxyReference::kSoftPointer: { AcDbSoftPointerId id; filer->readSoftPointerId(&id); out = id; return true; }
    case ProxyReference::kHardPointer: { AcDbHardPointerId id; filer->readHardPointerId(&id); out = id; return true; }
    case ProxyReference::kSoftOwnership: { AcDbSoftOwnershipId id; filer->readSoftOwnershipId(&id); out = id; return true; }
    case ProxyReference::kHardOwnership: { AcDbHardOwnershipId id; filer->readHardOwnershipId(&id); out = id; return true; }
    default: filer->setFilerStatus(Acad::eInvalidInput); return false;
  }
}

void writeBlock(AcDbDwgFiler* filer, const std::vector<std::uint8_t>& bytes) {
  filer->writeUInt32(Adesk::UInt32(bytes.size()));
  if (!bytes.empty()) filer->writeBytes(bytes.data(), bytes.size());
}

bool readBlock(AcDbDwgFiler* filer, std::vector<std::uint8_t>& bytes) {
  Adesk::UInt32 n = 0;
  bytes.clear();
  if (filer->readUInt32(&n) != Acad::eOk) return false;
  if (n == 0) return true;
  if (n > (1u << 28)) {
    filer->setFilerStatus(Acad::eInvalidInput);
    return false;
  }
  // Read in pieces so that a length beyond the data fails before a large allocation.
  constexpr Adesk::UInt32 kPiece = 1u << 16;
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

std::wstring readText(AcDbDwgFiler* filer) {
  ACHAR* text = nullptr;
  filer->readString(&text);
  std::wstring out = text == nullptr ? L"" : text;
  acdbFree(text);
  return out;
}

void writeDxfItems(AcDbDwgFiler* filer, const std::vector<ProxyDxfItem>& items) {
  filer->writeUInt32(Adesk::UInt32(items.size()));
  for (const ProxyDxfItem& kept : items) {
    filer->writeInt16(kept.item.code);
    filer->writeBool(kept.planar);
    filer->writeUInt8(Adesk::UInt8(kept.item.value.index()));
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, Adesk::Int16>) filer->writeInt16(v);
          else if constexpr (std::is_same_v<T, Adesk::Int32>) filer->writeInt32(v);
          else if constexpr (std::is_same_v<T, Adesk::Int64>) filer->writeInt64(v);
          else if constexpr (std::is_same_v<T, double>) filer->writeDouble(v);
          else if constexpr (std::is_same_v<T, std::wstring>) filer->writeString(v.c_str());
          else if constexpr (std::is_same_v<T, AcGePoint3d>) filer->writePoint3d(v);
          else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) writeBlock(filer, v);
          else if constexpr (std::is_same_v<T, AcDbObjectId>) writeReference(filer, referenceKindOfCode(kept.item.code), v);
          else if constexpr (std::is_same_v<T, AcDbHandle>) filer->writeAcDbHandle(v);
          else if constexpr (std::is_same_v<T, bool>) filer->writeBool(v);
        },
        kept.item.value);
  }
}

// Whether a kept item of this value tag can stand under its group code: as
// the DXF reader keeps it (integers of every width, handles as names or
// texts), and within a record, which neither a 0 group (the next record)
// nor extended data (1000 on) is. Another item would be written as DXF that
// does not read back.
bool fitsItsCode(int code, Adesk::UInt8 tag) {
  using K = vlt::host::ResbufValue;
  if (code == 0 || code >= 1000) return false;
  switch (vlt::host::resbufValueKind(code)) {
    case K::None: return tag == kTagNone;
    case K::Real: return tag == kTagReal;
    case K::Point2d:
    case K::Point3d: return tag == kTagPoint;
    case K::Int16:
    case K::Int32:
    case K::Int64: return tag == kTagInt16 || tag == kTagInt32 || tag == kTagInt64 || tag == kTagBool;
    case K::Name: return tag == kTagId || tag == kTagHandle;
    case K::Binary: return tag == kTagBinary;
    case K::String: return tag == kTagText || tag == kTagHandle;
    case K::Unknown: return tag == kTagText;
  }
  return false;
}

// A list cut short or holding an item that does not fit its code is no
// list: nothing half read is left behind.
void readDxfItems(AcDbDwgFiler* filer, std::vector<ProxyDxfItem>& items) {
  items.clear();
  Adesk::UInt32 n = 0;
  if (filer->readUInt32(&n) != Acad::eOk) return;
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    ProxyDxfItem kept;
    Adesk::UInt8 tag = 0;
    filer->readInt16(&kept.item.code);
    filer->readBool(&kept.planar);
    if (filer->readUInt8(&tag) != Acad::eOk) break;
    if (!fitsItsCode(kept.item.code, tag)) {
      filer->setFilerStatus(Acad::eInvalidInput);
      break;
    }
    ResItem::Value& value = kept.item.value;
    switch (tag) {
      case kTagNone: break;
      case kTagInt16: { Adesk::Int16 v = 0; filer->readInt16(&v); value = v; break; }
      case kTagInt32: { Adesk::Int32 v = 0; filer->readInt32(&v); value = v; break; }
      case kTagInt64: { Adesk::Int64 v = 0; filer->readInt64(&v); value = v; break; }
      case kTagReal: { double v = 0; filer->readDouble(&v); value = v; break; }
      case kTagText: value = readText(filer); break;
      case kTagPoint: { AcGePoint3d v; filer->readPoint3d(&v); value = v; break; }
      case kTagBinary: { std::vector<std::uint8_t> v; readBlock(filer, v); value = std::move(v); break; }
      case kTagId: { AcDbObjectId v; readReference(filer, referenceKindOfCode(kept.item.code), v); value = v; break; }
      case kTagHandle: { AcDbHandle v; filer->readAcDbHandle(&v); value = v; break; }
      case kTagBool: { bool v = false; filer->readBool(&v); value = v; break; }
      default: filer->setFilerStatus(Acad::eInvalidInput); break;
    }
    if (filer->filerStatus() == Acad::eOk) items.push_back(std::move(kept));
  }
  if (filer->filerStatus() != Acad::eOk) items.clear();
}

// The kept record after the base part: class names, flags and versions,
// the data bytes, the references (as ids of their kind, so that copies
// translate them), the graphics and the DXF items.
Acad::ErrorStatus writeProxy(AcDbDwgFiler* filer, const ProxyData& d) {
  filer->writeString(d.className.c_str());
  filer->writeString(d.dxfName.c_str());
  filer->writeString(d.appName.c_str());
  filer->writeInt32(d.proxyFlags);
  filer->writeInt32(d.dwgVersion);
  filer->writeInt32(d.maintenanceVersion);
  writeBlock(filer, d.data);
  filer->writeUInt32(Adesk::UInt32(d.references.size()));
  for (const ProxyReference& r : d.references) {
    filer->writeUInt8(Adesk::UInt8(r.kind));
    writeReference(filer, r.kind, r.id);
  }
  writeBlock(filer, d.graphics);
  writeDxfItems(filer, d.dxfItems);
  filer->writeUInt32(d.basePartOffset);
  filer->writeBool(d.compactData);
  return filer->filerStatus();
}

Acad::ErrorStatus readProxy(AcDbDwgFiler* filer, ProxyData& d) {
  const auto* binary = dynamic_cast<const vlt::host::BinaryDwgFiler*>(filer);
  const bool current = binary == nullptr || binary->formatVersion() == 0 ||
                       binary->formatVersion() >= kFirstFormatWithVersions;
  d = ProxyData();
  d.className = readText(filer);
  d.dxfName = readText(filer);
  d.appName = readText(filer);
  Adesk::Int32 value = 0;
  filer->readInt32(&value);
  d.proxyFlags = value;
  if (current) {
    filer->readInt32(&value);
    d.dwgVersion = value;
    filer->readInt32(&value);
    d.maintenanceVersion = value;
  }
  if (!readBlock(filer, d.data)) return filer->filerStatus();
  Adesk::UInt32 n = 0;
  filer->readUInt32(&n);
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    Adesk::UInt8 kind = 0;
    filer->readUInt8(&kind);
    ProxyReference r;
    if (!readReference(filer, kind, r.id)) break;
    r.kind = ProxyReference::Kind(kind);
    if (filer->filerStatus() == Acad::eOk) d.references.push_back(r);
  }
  readBlock(filer, d.graphics);
  if (current) readDxfItems(filer, d.dxfItems);
  const bool withBaseOffset = binary == nullptr || binary->formatVersion() == 0 ||
                              binary->formatVersion() >= kFirstFormatWithBaseOffsets;
  if (withBaseOffset) {
    Adesk::UInt32 offset = 0;
    filer->readUInt32(&offset);
    d.basePartOffset = offset <= d.data.size() ? offset : 0;
  }
  if (binary == nullptr || binary->formatVersion() == 0 || binary->formatVersion() >= kFirstFormatWithEncodings)
    filer->readBool(&d.compactData);
  return filer->filerStatus();
}

Acad::ErrorStatus references(const ProxyData& d, AcDbObjectIdArray& ids, AcDbIntArray& types) {
  ids.setLogicalLength(0);
  types.setLogicalLength(0);
  for (const ProxyReference& r : d.references) {
    ids.append(r.id);
    types.append(int(r.kind));
  }
  for (const ProxyDxfItem& kept : d.dxfItems) {
    if (const auto* id = std::get_if<AcDbObjectId>(&kept.item.value)) {
      ids.append(*id);
      types.append(int(referenceKindOfCode(kept.item.code)));
    }
  }
  return Acad::eOk;
}

// One item as the host's DXF filer holds it: integers whole, points with
// their number of coordinates, texts under codes of other kinds as texts.
ProxyDxfItem keptItem(const vlt::host::DxfItem& from) {
  using vlt::host::DxfValue;
  ProxyDxfItem kept;
  kept.item.code = Adesk::Int16(from.code);
  switch (from.kind) {
    case DxfValue::kNone: break;
    case DxfValue::kText: kept.item.value = from.text; break;
    case DxfValue::kInteger: kept.item.value = Adesk::Int64(from.integer); break;
    case DxfValue::kReal: kept.item.value = from.real[0]; break;
    case DxfValue::kPoint:
      kept.item.value = AcGePoint3d(from.real[0], from.real[1], from.real[2]);
      kept.planar = from.dimensions == 2;
      break;
    case DxfValue::kBinary: kept.item.value = from.bytes; break;
    case DxfValue::kObjectId: kept.item.value = from.id; break;
  }
  return kept;
}

std::optional<ProxyData> keptRecordOf(const ProxyData& d, bool& namesBasePart);

// The proxy graphics a DXF record carries at the end of its AcDbEntity part
// (a byte count, 92 or 160, and 310 chunks), from the next item on.
std::vector<std::uint8_t> entityPartGraphics(AcDbDxfFiler* filer) {
  std::vector<std::uint8_t> bytes;
  auto* memory = dynamic_cast<vlt::host::MemoryDxfFiler*>(filer);
  if (memory == nullptr) return bytes;
  const std::vector<vlt::host::DxfItem>& items = memory->items();
  std::size_t at = memory->position();
  auto isMarker = [&](std::size_t i) { return items[i].code == AcDb::kDxfSubclass; };
  while (at < items.size() && !(isMarker(at) && items[at].text == L"AcDbEntity")) {
    if (items[at].code == AcDb::kDxfXDataStart) return bytes;
    ++at;
  }
  for (++at; at < items.size() && !isMarker(at) && items[at].code != AcDb::kDxfXDataStart; ++at)
    if (items[at].code == 310 && items[at].kind == vlt::host::DxfValue::kBinary)
      bytes.insert(bytes.end(), items[at].bytes.begin(), items[at].bytes.end());
  return bytes;
}

// Where the base part of a kept record begins, for a record of the proxy
// form without its offset (96; earlier writers gave none): the first place
// whose base part names the owner, and of an entity the layer and colour,
// that the record's DXF groups gave `read`; none when no place does.
std::optional<std::uint32_t> findBasePart(const AcDbObject& read, const ProxyData& d) {
  constexpr std::size_t kFarthest = 64;  // records put a version or a few fields first
  std::vector<vlt::host::DwgReference> refs;
  refs.reserve(d.references.size());
  for (const ProxyReference& r : d.references) refs.push_back({static_cast<vlt::host::ReferenceKind>(r.kind), r.id});
  const AcDbEntity* entity = AcDbEntity::cast(&read);
  const std::span<const std::uint8_t> data(d.data);
  for (std::size_t at = 0; at <= std::min(kFarthest, data.size()); ++at) {
    vlt::host::BinaryDwgFiler filer(data.subspan(at), refs, AcDb::kFileFiler, read.database());
    filer.setEncoding(d.compactData ? vlt::host::FilerEncoding::kCompact : vlt::host::FilerEncoding::kFixed);
    filer.setFormatVersion(d.compactData ? 0 : kFirstFormatWithEncodings - 1);  // fixed: before format 4
    bool same = false;
    if (entity != nullptr) {
      AcDbProxyEntity scratch;
      same = scratch.AcDbEntity::dwgInFields(&filer) == Acad::eOk && filer.filerStatus() == Acad::eOk &&
             scratch.ownerId() == read.ownerId() && scratch.colorIndex() == entity->colorIndex() &&
             (entity->layerId().isNull() || scratch.layerId() == entity->layerId());
    } else {
      AcDbProxyObject scratch;
      same = scratch.AcDbObject::dwgInFields(&filer) == Acad::eOk && filer.filerStatus() == Acad::eOk &&
             scratch.ownerId() == read.ownerId();
    }
    if (same) return static_cast<std::uint32_t>(at);
  }
  return std::nullopt;
}

// The proxy form writes no offset of its record's base part where it is 0,
// and earlier writers wrote none at all: a record whose base part at its
// start does not name what the DXF groups gave, but does further on, has
// it there (the mend is noted), so that the record saved again opens as
// the proxy it is. Where no place names it, the start stands.
void placeBasePart(AcDbObject& read, ProxyData& d) {
  const std::optional<std::uint32_t> at = findBasePart(read, d);
  if (!at || *at == 0) return;
  d.basePartOffset = *at;
  if (AcDbDatabase* db = read.database())
    vlt::db::addReadFinding(*db, read.objectId(),
                            L"its proxy record names no offset of its base part (an earlier form): found at byte " +
                                std::to_wstring(*at));
}

// Keeps the items after the base part, up to the extended data: the kept
// record where they are one (`read`, the object read, places a base part
// its form does not name).
Acad::ErrorStatus keepDxfItems(AcDbDxfFiler* filer, ProxyData& d, AcDbObject& read) {
  d.dxfItems.clear();
  auto* memory = dynamic_cast<vlt::host::MemoryDxfFiler*>(filer);
  resbuf item{};
  while (!filer->atEOF() && !filer->atEndOfObject()) {
    if (filer->readResBuf(&item) != Acad::eOk) break;
    if (item.restype >= 1000) {
      filer->pushBackItem();
      break;
    }
    if (memory != nullptr && memory->lastItem() != nullptr) {
      d.dxfItems.push_back(keptItem(*memory->lastItem()));
      continue;
    }
    item.rbnext = nullptr;
    vlt::db::ResItems one;
    if (vlt::db::fromResbuf(&item, one, filer->database()) == Acad::eOk && !one.empty())
      d.dxfItems.push_back({one.front(), false});
  }
  bool namesBasePart = false;
  if (std::optional<ProxyData> record = keptRecordOf(d, namesBasePart)) {
    if (!namesBasePart) placeBasePart(read, *record);
    d = std::move(*record);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus writeDxfItems(AcDbDxfFiler* filer, const std::vector<ProxyDxfItem>& items) {
  for (const ProxyDxfItem& kept : items) {
    const int code = kept.item.code;
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::monostate>) {
            resbuf rb{};
            rb.restype = Adesk::Int16(code);
            filer->writeResBuf(rb);
          } else if constexpr (std::is_same_v<T, Adesk::Int16>) filer->writeInt16(code, v);
          else if constexpr (std::is_same_v<T, Adesk::Int32>) filer->writeInt32(code, v);
          else if constexpr (std::is_same_v<T, Adesk::Int64>) filer->writeInt64(code, v);
          else if constexpr (std::is_same_v<T, double>) filer->writeDouble(code, v);
          else if constexpr (std::is_same_v<T, std::wstring>) filer->writeString(code, v.c_str());
          else if constexpr (std::is_same_v<T, AcGePoint3d>) {
            if (kept.planar) filer->writePoint2d(code, AcGePoint2d(v.x, v.y));
            else filer->writePoint3d(code, v);
          } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
            ads_binary chunk{};
            chunk.clen = Adesk::Int16(std::min<std::size_t>(v.size(), 0x7FFF));
            chunk.buf = const_cast<char*>(reinterpret_cast<const char*>(v.data()));
            filer->writeBChunk(code, chunk);
          } else if constexpr (std::is_same_v<T, AcDbObjectId>) filer->writeObjectId(code, v);
          else if constexpr (std::is_same_v<T, AcDbHandle>) filer->writeAcDbHandle(code, v);
          else if constexpr (std::is_same_v<T, bool>) filer->writeBool(code, v);
        },
        kept.item.value);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus writeChunks(AcDbDxfFiler* filer, const std::vector<std::uint8_t>& bytes) {
  constexpr std::size_t kChunk = 127;
  for (std::size_t at = 0; at < bytes.size(); at += kChunk) {
    ads_binary chunk{};
    chunk.clen = Adesk::Int16(std::min(kChunk, bytes.size() - at));
    chunk.buf = const_cast<char*>(reinterpret_cast<const char*>(bytes.data() + at));
    filer->writeBChunk(310, chunk);
  }
  return filer->filerStatus();
}

// A proxy not made from DXF writes its kept record: the proxy marker, the
// versions (95: maintenance version in the high word), the graphics of an
// entity (92 byte count, 160 from R2013 on, and 310 chunks), the record (70 its data format, 93
// bit count, 310 chunks), its references in order under the code of their
// kind, 94 0 after the last, and 96 the offset of the base part in the
// record when it does not begin it.
constexpr int kBasePartOffsetCode = 96;

Acad::ErrorStatus writeProxyDxf(AcDbDxfFiler* filer, const ProxyData& d, const ACHAR* subclass, int marker, bool entity) {
  if (!d.dxfItems.empty()) return writeDxfItems(filer, d.dxfItems);
  filer->writeString(AcDb::kDxfSubclass, subclass);
  filer->writeInt32(90, marker);
  filer->writeInt32(95, Adesk::Int32((Adesk::UInt32(d.maintenanceVersion & 0xFFFF) << 16) |
                                     Adesk::UInt32(d.dwgVersion & 0xFFFF)));
  if (entity) {
    // The graphics in the form DXF readers take (as kept when no display
    // is loaded to convert them); their count under 160 from R2013 on.
    const std::vector<std::uint8_t> converted = vlt::gi::dxfProxyGraphics(d.graphics, filer->database());
    const std::vector<std::uint8_t>& graphics = converted.empty() ? d.graphics : converted;
    AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT;
    AcDb::MaintenanceReleaseVersion maintenance = AcDb::kMReleaseCurrent;
    filer->dwgVersion(version, maintenance);
    filer->writeInt32(version >= AcDb::kDHL_1027 ? 160 : 92, Adesk::Int32(graphics.size()));
    writeChunks(filer, graphics);
  }
  // The record's data format: 0 for binary data in the filer's fixed
  // encoding, 2 for its compact one (records of drawings from format 4 on).
  filer->writeInt16(70, d.compactData ? 2 : 0);
  filer->writeInt32(93, Adesk::Int32(d.data.size() * 8));
  writeChunks(filer, d.data);
  static const int kCodes[] = {330, 340, 350, 360};
  for (const ProxyReference& r : d.references) filer->writeObjectId(kCodes[r.kind], r.id);
  filer->writeInt32(94, 0);
  // Where the host's base part begins in the record, when not at its start
  // (the binary drawing's frame keeps it; other readers pass over it).
  if (d.basePartOffset != 0) filer->writeInt32(kBasePartOffsetCode, Adesk::Int32(d.basePartOffset));
  return filer->filerStatus();
}

bool integerOf(const ResItem& item, std::int64_t& value) {
  if (const auto* v = std::get_if<Adesk::Int64>(&item.value)) value = *v;
  else if (const auto* v32 = std::get_if<Adesk::Int32>(&item.value)) value = *v32;
  else if (const auto* v16 = std::get_if<Adesk::Int16>(&item.value)) value = *v16;
  else return false;
  return true;
}

// Items in the form writeProxyDxf gives are the kept record again (so that
// a drawing saved from this DXF holds the record as it was); none for other
// items, which stay as they are. `namesBasePart` tells whether the items
// named the offset of the record's base part (96).
std::optional<ProxyData> keptRecordOf(const ProxyData& d, bool& namesBasePart) {
  namesBasePart = false;
  const std::vector<ProxyDxfItem>& items = d.dxfItems;
  if (items.empty() || items[0].item.code != AcDb::kDxfSubclass) return std::nullopt;
  const auto* marker = std::get_if<std::wstring>(&items[0].item.value);
  if (marker == nullptr || (*marker != L"AcDbProxyObject" && *marker != L"AcDbProxyEntity")) return std::nullopt;
  ProxyData r = d;
  r.dxfItems.clear();
  r.data.clear();
  r.references.clear();
  r.graphics.clear();
  enum { kNowhere, kGraphics, kData } into = kNowhere;
  std::int64_t bits = -1;
  bool ended = false;
  std::size_t i = 1;
  for (; i < items.size() && !ended; ++i) {
    const ResItem& item = items[i].item;
    std::int64_t value = 0;
    if (item.code == 310) {
      const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&item.value);
      if (bytes == nullptr || into == kNowhere) return std::nullopt;
      std::vector<std::uint8_t>& to = into == kGraphics ? r.graphics : r.data;
      to.insert(to.end(), bytes->begin(), bytes->end());
    } else if (item.code >= 330 && item.code < 370) {
      const auto* id = std::get_if<AcDbObjectId>(&item.value);
      if (id == nullptr) return std::nullopt;
      r.references.push_back({referenceKindOfCode(item.code), *id});
    } else if (!integerOf(item, value)) {
      return std::nullopt;
    } else if (item.code == 95) {
      r.dwgVersion = int(value & 0xFFFF);
      r.maintenanceVersion = int((value >> 16) & 0xFFFF);
    } else if (item.code == 70) {
      if (value != 0 && value != 2) return std::nullopt;  // the record was kept in DXF form
      r.compactData = value == 2;
    } else if (item.code == 92 || item.code == 160) {
      into = kGraphics;
    } else if (item.code == 93) {
      into = kData;
      bits = value;
    } else if (item.code == 94) {
      ended = true;
    } else if (item.code != 90 && item.code != 91) {
      return std::nullopt;
    }
  }
  if (!ended || bits < 0 || std::uint64_t(bits + 7) / 8 != r.data.size()) return std::nullopt;
  r.basePartOffset = 0;
  if (i < items.size() && items[i].item.code == kBasePartOffsetCode) {
    std::int64_t offset = 0;
    if (!integerOf(items[i].item, offset) || offset < 0 || std::uint64_t(offset) > r.data.size()) return std::nullopt;
    r.basePartOffset = std::uint32_t(offset);
    namesBasePart = true;
  }
  // Graphics carried in the AcDbEntity part stand when the record has none.
  if (r.graphics.empty()) r.graphics = d.graphics;
  return r;
}

}  // namespace

AcDbProxyObject::AcDbProxyObject() = default;
AcDbProxyObject::~AcDbProxyObject() = default;
int AcDbProxyObject::proxyFlags() const { return mData.proxyFlags; }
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
  return writeProxyDxf(filer, mData, L"AcDbProxyObject", 499, false);
}

Acad::ErrorStatus AcDbProxyObject::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  return keepDxfItems(filer, mData, *this);
}

Acad::ErrorStatus AcDbProxyObject::subErase(Adesk::Boolean erasing) {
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
const std::vector<std::uint8_t>& AcDbProxyEntity::proxyGraphics() const { return mData.graphics; }
const ProxyData& AcDbProxyEntity::proxyData() const { return mData; }
void AcDbProxyEntity::setProxyData(ProxyData data) { mData = std::move(data); }

Acad::ErrorStatus AcDbProxyEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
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
  return writeProxyDxf(filer, mData, L"AcDbProxyEntity", 498, true);
}

Acad::ErrorStatus AcDbProxyEntity::dxfInFields(AcDbDxfFiler* filer) {
  mData.graphics = entityPartGraphics(filer);
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  return keepDxfItems(filer, mData, *this);
}

Acad::ErrorStatus AcDbProxyEntity::subErase(Adesk::Boolean erasing) {
  if (erasing && (mData.proxyFlags & kEraseAllowed) == 0) return Acad::eCannotBeErasedByCaller;
  return Acad::eOk;
}
