// The tendon geometry's record in DWG and DXF, its position records of
// versions 1 to 4.
#include "curveentity/dxfform.h"
#include "filing/loadfiling.h"
#include "segments/statuscheck.h"
#include "vltloads/tendongeometry.h"
#include "vltmodulekit/guard.h"

namespace vlt {
namespace {

using vlt::loads::kNewerRecord;

// The bytes a position record holds at least (version, distance, type,
// alignment, value and end marker).
constexpr std::uint64_t kSmallestPosition = 4 + 8 + 4 + 4 + 8 + 4;

Acad::ErrorStatus writePosition(AcDbDwgFiler& filer, const VLT_TendonGeometry::PointOnGeometry& p) {
  VLT_SEG_CHECK(filer.writeInt32(VLT_TendonGeometry::kPositionVersion));
  VLT_SEG_CHECK(filer.writeDouble(p.m_position));
  VLT_SEG_CHECK(filer.writeInt32(p.m_type));
  VLT_SEG_CHECK(filer.writeInt32(p.m_alignment));
  VLT_SEG_CHECK(filer.writeDouble(p.m_value));
  VLT_SEG_CHECK(filer.writeInt32(p.m_flags));
  VLT_SEG_CHECK(filer.writeSoftPointerId(AcDbSoftPointerId(p.m_sourceId)));
  VLT_SEG_CHECK(filer.writeInt32(VLT_TendonGeometry::kPositionMagic));
  return Acad::eOk;
}

// Reads over a default position.
Acad::ErrorStatus readPosition(AcDbDwgFiler& filer, VLT_TendonGeometry::PointOnGeometry& p) {
  Adesk::Int32 version = 0;
  VLT_SEG_READ(filer, readInt32(&version));
  if (version > VLT_TendonGeometry::kPositionVersion) return kNewerRecord;
  vlt::loads::warnOnVersion(version, VLT_TendonGeometry::kPositionVersion);
  Adesk::Int32 type = 0, tmp = 0;
  VLT_SEG_READ(filer, readDouble(&p.m_position));
  VLT_SEG_READ(filer, readInt32(&type));
  VLT_ASSERT(type < VLT_TendonGeometry::PT_LAST)(type);
  p.m_type = static_cast<VLT_TendonGeometry::PointType>(type);
  VLT_SEG_READ(filer, readInt32(&tmp));
  VLT_ASSERT(tmp < VLT_TendonGeometry::PA_LAST)(tmp);
  p.m_alignment = static_cast<VLT_TendonGeometry::PointAlignment>(tmp);
  VLT_SEG_READ(filer, readDouble(&p.m_value));
  if (version >= 3) VLT_SEG_READ(filer, readInt32(&p.m_flags));
  if (version >= 4) {
    AcDbSoftPointerId source;
    VLT_SEG_READ(filer, readSoftPointerId(&source));
    p.m_sourceId = source;
  }
  constexpr Adesk::Int32 kMagic = VLT_TendonGeometry::kPositionMagic;
  Adesk::Int32 magicNo = 0;
  VLT_SEG_READ(filer, readInt32(&magicNo));
  VLT_ASSERT_MSG(magicNo == kMagic, "filing error")(version)(magicNo);
  return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus VLT_TendonGeometry::writeOwnRecord(AcDbDwgFiler& filer) const {
  VLT_SEG_CHECK(filer.writeInt32(static_cast<Adesk::Int32>(m_number)));
  VLT_SEG_CHECK(filer.writeInt32(static_cast<Adesk::Int32>(m_positions.size())));
  for (const PointOnGeometry& p : m_positions) VLT_SEG_CHECK(writePosition(filer, p));
  VLT_SEG_CHECK(filer.writeUInt32(m_stressingTechnique.size()));
  if (!m_stressingTechnique.empty())
    VLT_SEG_CHECK(filer.writeBytes(m_stressingTechnique.data(), m_stressingTechnique.size()));
  VLT_SEG_CHECK(filer.writeInt32(m_geometryFlags));
  VLT_SEG_CHECK(vlt_dwgOutBinaryChunk(reserved_, &filer));
  VLT_SEG_CHECK(filer.writeInt32(kMagic));
  return Acad::eOk;
}

Acad::ErrorStatus VLT_TendonGeometry::readOwnRecord(AcDbDwgFiler& filer) {
  Adesk::Int32 number = 0, count = 0;
  VLT_SEG_READ(filer, readInt32(&number));
  m_number = number;
  m_positions.clear();
  VLT_SEG_READ(filer, readInt32(&count));
  if (count < 0 || !vlt::kit::mayHold(filer, static_cast<std::uint64_t>(count), kSmallestPosition)) {
    VLT_ASSERT(false && "position count beyond the data left")(count);
    filer.setFilerStatus(Acad::eInvalidInput);
    return Acad::eInvalidInput;
  }
  for (Adesk::Int32 i = 0; i < count; ++i) {
    PointOnGeometry p;
    if (const Acad::ErrorStatus es = readPosition(filer, p); es != Acad::eOk) return es;
    m_positions.push_back(p);
  }
  Adesk::UInt32 size = 0;
  VLT_SEG_READ(filer, readUInt32(&size));
  if (size != 0) {
    if (!vlt::kit::mayHold(filer, size, 1)) {
      VLT_ASSERT(false && "stressing technique beyond the data left")(size);
      filer.setFilerStatus(Acad::eInvalidInput);
      return Acad::eInvalidInput;
    }
    vlt::Blob block(size);
    VLT_SEG_READ(filer, readBytes(block.data(), size));
    m_stressingTechnique = std::move(block);
  }
  VLT_SEG_READ(filer, readInt32(&m_geometryFlags));
  VLT_SEG_CHECK(vlt_dwgInBinaryChunk(reserved_, &filer));
  Adesk::Int32 magicNo = 0;
  VLT_SEG_READ(filer, readInt32(&magicNo));
  VLT_ASSERT_MSG(magicNo == kMagic, "filing error")(kVersion)(kMagic)(magicNo);
  return Acad::eOk;
}

void VLT_TendonGeometry::becomeEmptyTendon() {
  m_number = 0;
  m_stressingTechnique.clear();
  m_geometryFlags = 1;
  m_positions.clear();
  createDefaultPositions();
}

Acad::ErrorStatus VLT_TendonGeometry::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    VLT_ASSERT(filer);
    if (filer == nullptr) return Acad::eNullFilerPointer;
    assertReadEnabled();
    VLT_SEG_CHECK(filer->writeInt32(kVersion));
    VLT_SEG_CHECK(SegmentedCurveEntity::dwgOutFields(filer));
    return writeOwnRecord(*filer);
  });
}

Acad::ErrorStatus VLT_TendonGeometry::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    VLT_ASSERT(filer);
    if (filer == nullptr) return Acad::eNullFilerPointer;
    assertWriteEnabled();
    m_stressingTechnique.clear();
    Adesk::Int32 version = 0;
    VLT_SEG_READ(*filer, readInt32(&version));
    if (version > kVersion) return kNewerRecord;
    vlt::loads::warnOnVersion(version, kVersion);
    if (const Acad::ErrorStatus es = SegmentedCurveEntity::dwgInFields(filer); es != Acad::eOk) return es;
    return readOwnRecord(*filer);
  });
}

Acad::ErrorStatus VLT_TendonGeometry::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    if (filer == nullptr) return Acad::eNullFilerPointer;
    if (const Acad::ErrorStatus es = SegmentedCurveEntity::dxfOutFields(filer); es != Acad::eOk) return es;
    return vlt::loads::writeDxfForm(*filer, L"VLT_TendonGeometry", kVersion,
                                    [&](AcDbDwgFiler& f) { return writeOwnRecord(f); });
  });
}

Acad::ErrorStatus VLT_TendonGeometry::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    if (filer == nullptr) return Acad::eNullFilerPointer;
    if (const Acad::ErrorStatus es = SegmentedCurveEntity::dxfInFields(filer); es != Acad::eOk) return es;
    return vlt::loads::readDxfForm(
        *filer, L"VLT_TendonGeometry", kVersion, [&](AcDbDwgFiler& f, Adesk::Int32) { return readOwnRecord(f); },
        [&] { becomeEmptyTendon(); });
  });
}

}  // namespace vlt
