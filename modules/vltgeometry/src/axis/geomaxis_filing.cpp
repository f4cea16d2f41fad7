// By hand: the end word is reported with the stored and current versions, which the kit's end-word report lacks.
// The axis' record (version 2, end word kMagic) with the 3D curve's own
// record inside, and its DXF form. Hand filers inside the kit's exception
// boundary: the record holds counts, byte blocks and the curve's record,
// and the first failing filer call ends it with its status.
#include "vltgeometry/geomaxis.h"

#include "core/acstring.h"
#include "db/dxfcode.h"
#include "filing/booleanword.h"
#include "filing/filerchecks.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/sizedbytes.h"
#include "vltbase/versionwarning.h"
#include "vltgeometry/dwgbufferfiler.h"
#include "vltmodulekit/guard.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vlt::geom {

using filing::check;
using filing::untilFailure;

namespace {

constexpr const wchar_t* kAppName = L"VeltGEOM_DBX";
constexpr const wchar_t* kSubclass = L"VLT_GeomAxis";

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
  return filing::atFilerBoundary(filer, [this](AcDbDwgFiler& f) { return writeRecord(f); });
}

Acad::ErrorStatus VLT_GeomAxis::dwgInFields(AcDbDwgFiler* filer) {
  return filing::atFilerBoundary(filer, [this](AcDbDwgFiler& f) { return readRecord(f); });
}

Acad::ErrorStatus VLT_GeomAxis::writeRecord(AcDbDwgFiler& filer) const {
  assertReadEnabled();
  return untilFailure([&] {
    check(AcDbEntity::dwgOutFields(&filer));
    check(filer.writeInt32(kVersion));
    check(m_vis3d.dwgOutFields(&filer));
    check(filer.writeDouble(m_common.minS));
    check(filer.writeDouble(m_common.maxS));
    check(filer.writeDouble(m_common.arcLength));
    check(filer.writeVector3d(m_common.zAxis));
    check(filer.writeString(AcString(m_common.name.c_str())));
    check(filing::writeBooleanWord(filer, m_common.secondaryAxisId));
    check(filer.writeUInt32(static_cast<Adesk::UInt32>(m_blobs.size())));
    for (const vlt::Blob& b : m_blobs) {
      check(filer.writeUInt32(b.size()));
      if (b.size() > 0) check(filer.writeBytes(b.data(), b.size()));
    }
    check(filer.writeUInt32(static_cast<Adesk::UInt32>(m_geomPoints.size())));
    for (const GeomPoint& p : m_geomPoints) check(filer.writePoint3d(p.point));
    check(vlt_dwgOutBinaryChunk(m_reserved, &filer));
    check(filer.writeInt32(kMagic));
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_GeomAxis::readRecord(AcDbDwgFiler& filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus entity = AcDbEntity::dwgInFields(&filer);
  if (entity != Acad::eOk) return entity;
  const BlobsRead read(*this);
  return untilFailure([&] {
    Adesk::Int32 version = 0;
    check(filer.readInt32(&version));
    if (version > kVersion) return Acad::eMakeMeProxy;
    vlt_warnOnNewVersion(version, kVersion, kAppName);
    check(m_vis3d.dwgInFields(&filer));
    m_vis3d.setOwnerId(AcDbObjectId::kNull);  // the curve is the axis' own, owned by nothing
    check(filer.readDouble(&m_common.minS));
    check(filer.readDouble(&m_common.maxS));
    check(filer.readDouble(&m_common.arcLength));
    check(filer.readVector3d(&m_common.zAxis));
    AcString name;
    check(filer.readString(name));
    m_common.name = name.kszPtr();
    if (version >= 2) {
      check(filing::readBooleanWord(filer, m_common.secondaryAxisId));
    }
    m_blobs.clear();
    Adesk::UInt32 blobs = 0;
    check(filer.readUInt32(&blobs));
    for (Adesk::UInt32 i = 0; i < blobs; ++i) {
      m_blobs.emplace_back();
      Adesk::UInt32 count = 0;
      check(filer.readUInt32(&count));
      if (count != 0) check(readBlobBytes(filer, count, m_blobs.back()));
    }
    m_geomPoints.clear();
    Adesk::UInt32 points = 0;
    check(filer.readUInt32(&points));
    for (Adesk::UInt32 i = 0; i < points; ++i) {
      AcGePoint3d p;
      check(filer.readPoint3d(&p));
      m_geomPoints.push_back(GeomPoint{p, 0, 0.0});
    }
    check(vlt_dwgInBinaryChunk(m_reserved, &filer));
    Adesk::Int32 magicNo = 0;
    check(filer.readInt32(&magicNo));
    VLT_ASSERT(magicNo == kMagic)(kVersion)(version)(kMagic)(magicNo).debug("filing error");
    return Acad::eOk;
  });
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
  return filing::atFilerBoundary(filer, [this](AcDbDxfFiler& f) { return writeDxfRecord(f); });
}

Acad::ErrorStatus VLT_GeomAxis::dxfInFields(AcDbDxfFiler* filer) {
  return filing::atFilerBoundary(filer, [this](AcDbDxfFiler& f) { return readDxfRecord(f); });
}

namespace {

void writeBlob(AcDbDxfFiler& filer, const vlt::Blob& b) {
  filing::writeByteChunks(filer, 93, std::vector<std::uint8_t>(b.data(), b.data() + b.size()));
}

vlt::Blob readBlob(AcDbDxfFiler& filer) {
  const std::vector<std::uint8_t> bytes = filing::readByteChunks(filer, 93);
  return vlt::Blob(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

}  // namespace

Acad::ErrorStatus VLT_GeomAxis::writeDxfRecord(AcDbDxfFiler& filer) const {
  assertReadEnabled();
  return untilFailure([&] {
    check(AcDbEntity::dxfOutFields(&filer));
    filer.writeString(AcDb::kDxfSubclass, kSubclass);
    filer.writeInt32(90, kVersion);
    check(m_vis3d.dxfOutFields(&filer));
    filer.writeDouble(40, m_common.minS);
    filer.writeDouble(41, m_common.maxS);
    filer.writeDouble(42, m_common.arcLength);
    filer.writeVector3d(11, m_common.zAxis);
    filer.writeString(1, AcString(m_common.name.c_str()));
    filer.writeInt32(91, m_common.secondaryAxisId);
    filer.writeInt32(92, static_cast<Adesk::Int32>(m_blobs.size()));
    for (const vlt::Blob& b : m_blobs) writeBlob(filer, b);
    filer.writeInt32(94, static_cast<Adesk::Int32>(m_geomPoints.size()));
    for (const GeomPoint& p : m_geomPoints) filer.writePoint3d(10, p.point);
    check(vlt_dxfOutBinaryChunk(m_reserved, &filer));
    filer.writeInt32(95, kMagic);
    return filer.filerStatus();
  });
}

Acad::ErrorStatus VLT_GeomAxis::readDxfRecord(AcDbDxfFiler& filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus entity = AcDbEntity::dxfInFields(&filer);
  if (entity != Acad::eOk) return entity;
  const BlobsRead read(*this);
  if (!filer.atSubclassData(kSubclass)) {
    m_common = CommonData{};
    m_blobs.clear();
    m_geomPoints.clear();
    m_vis3d.releaseCurve();
    return filer.filerStatus();
  }
  using Kind = vlt::host::ResbufValue;
  using filing::expectInteger;
  return untilFailure([&] {
    const std::int64_t version = expectInteger(filer, 90, Kind::Int32);
    if (version > kVersion) return Acad::eMakeMeProxy;
    vlt_warnOnNewVersion(static_cast<int>(version), kVersion, kAppName);
    check(m_vis3d.dxfInFields(&filer));
    m_vis3d.setOwnerId(AcDbObjectId::kNull);
    m_common.minS = filing::expectReal(filer, 40);
    m_common.maxS = filing::expectReal(filer, 41);
    m_common.arcLength = filing::expectReal(filer, 42);
    m_common.zAxis = filing::expectVector(filer, 11);
    m_common.name = AcString(filing::expectText(filer, 1).c_str()).kszPtr();
    m_common.secondaryAxisId = static_cast<Adesk::Int32>(expectInteger(filer, 91, Kind::Int32));
    m_blobs.clear();
    const std::int64_t blobs = expectInteger(filer, 92, Kind::Int32);
    if (blobs < 0) return Acad::eInvalidInput;
    for (std::int64_t i = 0; i < blobs; ++i) m_blobs.push_back(readBlob(filer));
    m_geomPoints.clear();
    const std::int64_t points = expectInteger(filer, 94, Kind::Int32);
    if (points < 0) return Acad::eInvalidInput;
    for (std::int64_t i = 0; i < points; ++i) m_geomPoints.push_back(GeomPoint{filing::expectPoint(filer, 10), 0, 0.0});
    check(vlt_dxfInBinaryChunk(m_reserved, &filer));
    const std::int64_t magicNo = expectInteger(filer, 95, Kind::Int32);
    VLT_ASSERT(magicNo == kMagic)(kVersion)(version)(kMagic)(magicNo).debug("filing error");
    return filer.filerStatus();
  });
}

}  // namespace vlt::geom
