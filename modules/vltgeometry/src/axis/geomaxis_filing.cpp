// Filed by hand: an end word reported with the stored and current versions.
// The axis' record (version 2, end word kMagic) with the 3D curve's own
// record inside, and its DXF form. The record holds counts, byte blocks and
// the curve's record, and the first failing filer call ends it with its
// status.
#include "vltgeometry/geomaxis.h"

#include "core/acstring.h"
#include "db/binarydwgfiler.h"
#include "db/dxfcode.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/sizedbytes.h"
#include "vltgeometry/dwgbufferfiler.h"
#include "vltmodulekit/handrecord.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vlt::geom {

namespace {

const vlt::kit::HandRecordHead kAxisHead =
    vlt::kit::HandRecordHead{L"VLT_GeomAxis", VLT_GeomAxis::kVersion, L"VeltGEOM_DBX"}.expectedText(
        L"nError: expected group code %d");

// The secondary-axis number stands in a Boolean's place. The host's binary
// filer files a Boolean as a 32-bit word, and the in-memory filer keeps the
// word whole: through these two the whole number is written and read there.
// Any other filer gets a plain Boolean (0 or 1).
Acad::ErrorStatus writeBooleanWord(AcDbDwgFiler& filer, Adesk::Int32 value) {
  if (dynamic_cast<vlt::host::BinaryDwgFiler*>(&filer) != nullptr) return filer.writeInt32(value);
  if (auto* buffer = dynamic_cast<vlt::DwgBufferFiler*>(&filer)) return buffer->writeBooleanWord(value);
  return filer.writeBoolean(value != 0);
}

Acad::ErrorStatus readBooleanWord(AcDbDwgFiler& filer, Adesk::Int32& value) {
  if (dynamic_cast<vlt::host::BinaryDwgFiler*>(&filer) != nullptr) return filer.readInt32(&value);
  if (auto* buffer = dynamic_cast<vlt::DwgBufferFiler*>(&filer)) return buffer->readBooleanWord(&value);
  Adesk::Boolean b = false;
  const Acad::ErrorStatus es = filer.readBoolean(&b);
  if (es == Acad::eOk) value = b ? 1 : 0;
  return es;
}

// A block's bytes. The in-memory filer holds each block as one value; any
// other filer is read in slices, so that a damaged count costs no more
// memory than the data holds.
Acad::ErrorStatus readBlobBytes(AcDbDwgFiler& filer, std::uint32_t count, vlt::Blob& blob) {
  if (vlt::DwgBufferFiler::cast(&filer) != nullptr) {
    blob.resize(count);
    return filer.readBytes(blob.data(), count);
  }
  std::vector<std::uint8_t> bytes;
  const Acad::ErrorStatus es = vlt::serialization::readSizedBytes(filer, count, bytes);
  if (es == Acad::eOk) blob.assign(bytes.data(), count);
  return es;
}

}  // namespace

Acad::ErrorStatus VLT_GeomAxis::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::handFiler(filer, [this](AcDbDwgFiler& f) { return writeRecord(f); });
}

Acad::ErrorStatus VLT_GeomAxis::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::handFiler(filer, [this](AcDbDwgFiler& f) { return readRecord(f); });
}

Acad::ErrorStatus VLT_GeomAxis::writeRecord(AcDbDwgFiler& filer) const {
  assertReadEnabled();
  vlt::kit::FirstStatus ok;
  if (!ok(kAxisHead.dwgOut(filer, [&] { return AcDbEntity::dwgOutFields(&filer); })) ||
      !ok(m_vis3d.dwgOutFields(&filer)) || !ok(filer.writeDouble(m_common.minS)) ||
      !ok(filer.writeDouble(m_common.maxS)) || !ok(filer.writeDouble(m_common.arcLength)) ||
      !ok(filer.writeVector3d(m_common.zAxis)) || !ok(filer.writeString(AcString(m_common.name.c_str()))) ||
      !ok(writeBooleanWord(filer, m_common.secondaryAxisId)) ||
      !ok(filer.writeUInt32(static_cast<Adesk::UInt32>(m_blobs.size()))))
    return ok.status();
  for (const vlt::Blob& b : m_blobs) {
    if (!ok(filer.writeUInt32(b.size())) || (b.size() > 0 && !ok(filer.writeBytes(b.data(), b.size()))))
      return ok.status();
  }
  if (!ok(filer.writeUInt32(static_cast<Adesk::UInt32>(m_geomPoints.size())))) return ok.status();
  for (const GeomPoint& p : m_geomPoints)
    if (!ok(filer.writePoint3d(p.point))) return ok.status();
  ok(vlt_dwgOutBinaryChunk(m_reserved, &filer)) && ok(filer.writeInt32(kMagic));
  return ok.status();
}

Acad::ErrorStatus VLT_GeomAxis::readRecord(AcDbDwgFiler& filer) {
  assertWriteEnabled();
  int version = 0;
  const Acad::ErrorStatus head = kAxisHead.dwgIn(filer, [&] { return AcDbEntity::dwgInFields(&filer); }, version);
  if (head != Acad::eOk) return head;
  const BlobsRead read(*this);
  vlt::kit::FirstStatus ok;
  if (!ok(m_vis3d.dwgInFields(&filer))) return ok.status();
  m_vis3d.setOwnerId(AcDbObjectId::kNull);  // the curve is the axis' own, owned by nothing
  AcString name;
  if (!ok(filer.readDouble(&m_common.minS)) || !ok(filer.readDouble(&m_common.maxS)) ||
      !ok(filer.readDouble(&m_common.arcLength)) || !ok(filer.readVector3d(&m_common.zAxis)) ||
      !ok(filer.readString(name)))
    return ok.status();
  m_common.name = name.kszPtr();
  if (version >= 2) {
    if (!ok(readBooleanWord(filer, m_common.secondaryAxisId))) return ok.status();
  }
  m_blobs.clear();
  Adesk::UInt32 blobs = 0;
  if (!ok(filer.readUInt32(&blobs))) return ok.status();
  for (Adesk::UInt32 i = 0; i < blobs; ++i) {
    m_blobs.emplace_back();
    Adesk::UInt32 count = 0;
    if (!ok(filer.readUInt32(&count)) || (count != 0 && !ok(readBlobBytes(filer, count, m_blobs.back()))))
      return ok.status();
  }
  m_geomPoints.clear();
  Adesk::UInt32 points = 0;
  if (!ok(filer.readUInt32(&points))) return ok.status();
  for (Adesk::UInt32 i = 0; i < points; ++i) {
    AcGePoint3d p;
    if (!ok(filer.readPoint3d(&p))) return ok.status();
    m_geomPoints.push_back(GeomPoint{p, 0, 0.0});
  }
  Adesk::Int32 magicNo = 0;
  if (!ok(vlt_dwgInBinaryChunk(m_reserved, &filer)) || !ok(filer.readInt32(&magicNo))) return ok.status();
  VLT_ASSERT(magicNo == kMagic)(kVersion)(version)(kMagic)(magicNo).debug("filing error");
  return Acad::eOk;
}

// ---- DXF form ----
//
// After the entity's groups: 100 "VLT_GeomAxis", 90 version, the 3D curve in
// its own DXF form (its entity groups, then its "VLT_GeomCurve" subclass),
// 40 minS, 41 maxS, 42 arcLength, 11 the vertical, 1 the name, 91 the
// secondary-axis number, 92 the number of blobs and per blob 93 its byte
// count and its bytes in 310 chunks, 94 the number of geometry points and
// 10 each point, 310 the reserved byte, 95 the end word. DXF written
// without the subclass reads as an empty axis.

Acad::ErrorStatus VLT_GeomAxis::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::handFiler(filer, [this](AcDbDxfFiler& f) { return writeDxfRecord(f); });
}

Acad::ErrorStatus VLT_GeomAxis::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::handFiler(filer, [this](AcDbDxfFiler& f) { return readDxfRecord(f); });
}

Acad::ErrorStatus VLT_GeomAxis::writeDxfRecord(AcDbDxfFiler& filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = kAxisHead.dxfOut(filer, [&] { return AcDbEntity::dxfOutFields(&filer); });
      es != Acad::eOk)
    return es;
  if (const Acad::ErrorStatus es = m_vis3d.dxfOutFields(&filer); es != Acad::eOk) return es;
  filer.writeDouble(40, m_common.minS);
  filer.writeDouble(41, m_common.maxS);
  filer.writeDouble(42, m_common.arcLength);
  filer.writeVector3d(11, m_common.zAxis);
  filer.writeString(1, AcString(m_common.name.c_str()));
  filer.writeInt32(91, m_common.secondaryAxisId);
  filer.writeInt32(92, static_cast<Adesk::Int32>(m_blobs.size()));
  for (const vlt::Blob& b : m_blobs) vlt::kit::writeDxfBytes(filer, 93, b.data(), b.size());
  filer.writeInt32(94, static_cast<Adesk::Int32>(m_geomPoints.size()));
  for (const GeomPoint& p : m_geomPoints) filer.writePoint3d(10, p.point);
  if (const Acad::ErrorStatus es = vlt_dxfOutBinaryChunk(m_reserved, &filer); es != Acad::eOk) return es;
  filer.writeInt32(95, kMagic);
  return filer.filerStatus();
}

Acad::ErrorStatus VLT_GeomAxis::readDxfRecord(AcDbDxfFiler& filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus entity = AcDbEntity::dxfInFields(&filer);
  if (entity != Acad::eOk) return entity;
  const BlobsRead read(*this);
  int version = 0;
  bool withPart = false;
  const Acad::ErrorStatus head = kAxisHead.dxfIn(filer, [] { return Acad::eOk; }, version, withPart);
  if (head == Acad::eOk && !withPart) {
    m_common = CommonData{};
    m_blobs.clear();
    m_geomPoints.clear();
    m_vis3d.releaseCurve();
  }
  if (head != Acad::eOk || !withPart) return head;
  using vlt::kit::takeGroup;
  if (const Acad::ErrorStatus es = m_vis3d.dxfInFields(&filer); es != Acad::eOk) return es;
  m_vis3d.setOwnerId(AcDbObjectId::kNull);
  std::wstring name;
  if (!takeGroup(filer, 40, m_common.minS) || !takeGroup(filer, 41, m_common.maxS) ||
      !takeGroup(filer, 42, m_common.arcLength) || !takeGroup(filer, 11, m_common.zAxis) ||
      !takeGroup(filer, 1, name))
    return filer.filerStatus();
  m_common.name = AcString(name.c_str()).kszPtr();
  if (!takeGroup(filer, 91, m_common.secondaryAxisId)) return filer.filerStatus();
  m_blobs.clear();
  Adesk::Int32 blobs = 0;
  if (!takeGroup(filer, 92, blobs)) return filer.filerStatus();
  if (blobs < 0) return Acad::eInvalidInput;
  for (Adesk::Int32 i = 0; i < blobs; ++i) {
    std::vector<std::uint8_t> bytes;
    if (const Acad::ErrorStatus es = vlt::kit::readDxfBytes(filer, 93, bytes); es != Acad::eOk) return es;
    m_blobs.emplace_back(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  }
  m_geomPoints.clear();
  Adesk::Int32 points = 0;
  if (!takeGroup(filer, 94, points)) return filer.filerStatus();
  if (points < 0) return Acad::eInvalidInput;
  for (Adesk::Int32 i = 0; i < points; ++i) {
    AcGePoint3d p;
    if (!takeGroup(filer, 10, p)) return filer.filerStatus();
    m_geomPoints.push_back(GeomPoint{p, 0, 0.0});
  }
  if (const Acad::ErrorStatus es = vlt_dxfInBinaryChunk(m_reserved, &filer); es != Acad::eOk) return es;
  Adesk::Int32 magicNo = 0;
  if (!takeGroup(filer, 95, magicNo)) return filer.filerStatus();
  VLT_ASSERT(magicNo == kMagic)(kVersion)(version)(kMagic)(magicNo).debug("filing error");
  return filer.filerStatus();
}

}  // namespace vlt::geom
