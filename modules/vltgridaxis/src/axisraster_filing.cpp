// The records of an axis raster: its own axis part (a whole grid-axis
// record), the version (102), for each family the records of its member
// axes and its spacing records, the cross settings, the reserved byte and
// the end marker; the same values in the same order in both formats. The
// readers rebuild the member axes and give each the raster as its owner.
//
// Counts come from the record: the readers stop at the first value the
// filer cannot give, so a count larger than the data builds no more than
// the data holds.
#include "vltgridaxis/axisraster.h"

#include "common.h"
#include "vltmodulekit/positionaldxf.h"
#include "vlt_assert/status_check.h"
#include "vltbase/versionwarning.h"
#include "vltmodulekit/guard.h"

namespace {

// The insert corner came with version 101.
constexpr int kCornerVersion = 101;

// The member axes a family files (an empty slot files nothing).
std::vector<const VLT_CAxis*> filedMembers(const std::vector<VLT_CAxis*>& axes) {
  std::vector<const VLT_CAxis*> members;
  for (const VLT_CAxis* axis : axes) {
    if (axis != nullptr) members.push_back(axis);
  }
  return members;
}

void warnOnVersion(int stored) {
  vlt_warnOnNewVersion(stored, VLT_CAxisRaster::kCurrentVersion, CString(vlt::gridaxis::kVersionApp));
}

}  // namespace

Acad::ErrorStatus VLT_CAxisRaster::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    if (filer == nullptr) return Acad::eNullFilerPointer;
    VLT_ASSERT_STATUS(VLT_CAxis::dwgOutFields(filer));
    VLT_ASSERT_STATUS(filer->writeUInt16(kCurrentVersion));
    for (int family : {kAlong, kCross}) {
      const std::vector<const VLT_CAxis*> members = filedMembers(m_vecAxis[family]);
      VLT_ASSERT_STATUS(filer->writeUInt32(static_cast<Adesk::UInt32>(members.size())));
      for (const VLT_CAxis* axis : members) VLT_ASSERT_STATUS(axis->dwgOutFields(filer));
      VLT_ASSERT_STATUS(filer->writeUInt32(static_cast<Adesk::UInt32>(m_vecAxisArray[family].size())));
      for (const VLT_CDistNr& record : m_vecAxisArray[family]) {
        VLT_ASSERT_STATUS(filer->writeUInt32(static_cast<Adesk::UInt32>(record.nr)));
        VLT_ASSERT_STATUS(filer->writeDouble(record.dist));
      }
    }
    VLT_ASSERT_STATUS(filer->writeInt16(static_cast<Adesk::Int16>(m_rasterType)));
    VLT_ASSERT_STATUS(filer->writeInt16(static_cast<Adesk::Int16>(m_insertCorner)));
    VLT_ASSERT_STATUS(filer->writeDouble(m_dTHmmCross));
    VLT_ASSERT_STATUS(filer->writeUInt16(m_textColorIndexCross));
    VLT_ASSERT_STATUS(filer->writeUInt16(m_axisColorIndexCross));
    for (int family : {kAlong, kCross}) {
      // Boolean items: 32-bit words, kept whole.
      VLT_ASSERT_STATUS(filer->writeInt32(m_bCaptionCross[family]));
      VLT_ASSERT_STATUS(filer->writeInt32(m_bCreate[family]));
      VLT_ASSERT_STATUS(filer->writeDouble(m_dLapLength[family][0]));
      VLT_ASSERT_STATUS(filer->writeDouble(m_dLapLength[family][1]));
      VLT_ASSERT_STATUS(filer->writeDouble(m_dSummaryLen[family]));
    }
    VLT_ASSERT_STATUS(filer->writeString(m_strPosNumberCross.GetString()));
    vlt_dwgOutBinaryChunk(m_binReserved, filer);
    VLT_ASSERT_STATUS(filer->writeUInt32(kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CAxisRaster::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    if (filer == nullptr) return Acad::eNullFilerPointer;
    // An own axis part that cannot be read (a newer one among them) ends
    // the read: what follows would be read out of place.
    Acad::ErrorStatus es = VLT_CAxis::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::UInt16 version = 0;
    VLT_ASSERT_STATUS(filer->readUInt16(&version));
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (version > kCurrentVersion) return Acad::eMakeMeProxy;
    warnOnVersion(version);
    for (int family : {kAlong, kCross}) {
      Adesk::UInt32 count = 0;
      VLT_ASSERT_STATUS(filer->readUInt32(&count));
      releaseAxes(family);
      for (Adesk::UInt32 k = 0; k < count && filer->filerStatus() == Acad::eOk; ++k) {
        es = appendMember(family)->dwgInFields(filer);
        if (es != Acad::eOk) return es;
      }
      VLT_ASSERT_STATUS(filer->readUInt32(&count));
      m_vecAxisArray[family].clear();
      for (Adesk::UInt32 k = 0; k < count && filer->filerStatus() == Acad::eOk; ++k) {
        Adesk::UInt32 nr = 0;
        VLT_CDistNr record;
        VLT_ASSERT_STATUS(filer->readUInt32(&nr));
        VLT_ASSERT_STATUS(filer->readDouble(&record.dist));
        record.nr = static_cast<Adesk::Int32>(nr);
        if (filer->filerStatus() == Acad::eOk) m_vecAxisArray[family].push_back(record);
      }
    }
    Adesk::Int16 word = 0;
    VLT_ASSERT_STATUS(filer->readInt16(&word));
    m_rasterType = static_cast<RasterType>(word);
    if (version >= kCornerVersion) {
      VLT_ASSERT_STATUS(filer->readInt16(&word));
      m_insertCorner = static_cast<InsertCorner>(word);
    }
    VLT_ASSERT_STATUS(filer->readDouble(&m_dTHmmCross));
    VLT_ASSERT_STATUS(filer->readUInt16(&m_textColorIndexCross));
    VLT_ASSERT_STATUS(filer->readUInt16(&m_axisColorIndexCross));
    for (int family : {kAlong, kCross}) {
      VLT_ASSERT_STATUS(filer->readInt32(&m_bCaptionCross[family]));
      VLT_ASSERT_STATUS(filer->readInt32(&m_bCreate[family]));
      VLT_ASSERT_STATUS(filer->readDouble(&m_dLapLength[family][0]));
      VLT_ASSERT_STATUS(filer->readDouble(&m_dLapLength[family][1]));
      VLT_ASSERT_STATUS(filer->readDouble(&m_dSummaryLen[family]));
    }
    ACHAR* label = nullptr;
    VLT_ASSERT_STATUS(filer->readString(&label));
    m_strPosNumberCross = label != nullptr ? label : L"";
    acutDelBuffer(label);
    vlt_dwgInBinaryChunk(m_binReserved, filer);
    Adesk::UInt32 marker = 0;
    VLT_ASSERT_STATUS(filer->readUInt32(&marker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CAxisRaster::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    if (filer == nullptr) return Acad::eNullFilerPointer;
    const Acad::ErrorStatus es = VLT_CAxis::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    VLT_ASSERT_STATUS(filer->writeUInt16(70, kCurrentVersion));
    for (int family : {kAlong, kCross}) {
      const std::vector<const VLT_CAxis*> members = filedMembers(m_vecAxis[family]);
      VLT_ASSERT_STATUS(filer->writeUInt32(90, static_cast<Adesk::UInt32>(members.size())));
      for (const VLT_CAxis* axis : members) VLT_ASSERT_STATUS(axis->dxfOutFields(filer));
      VLT_ASSERT_STATUS(filer->writeUInt32(90, static_cast<Adesk::UInt32>(m_vecAxisArray[family].size())));
      for (const VLT_CDistNr& record : m_vecAxisArray[family]) {
        VLT_ASSERT_STATUS(filer->writeUInt32(90, static_cast<Adesk::UInt32>(record.nr)));
        VLT_ASSERT_STATUS(filer->writeDouble(40, record.dist));
      }
    }
    // Raster type and insert corner as the 16-bit integers they are read as.
    VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_rasterType)));
    VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_insertCorner)));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_dTHmmCross));
    VLT_ASSERT_STATUS(filer->writeUInt16(90, m_textColorIndexCross));
    VLT_ASSERT_STATUS(filer->writeUInt16(90, m_axisColorIndexCross));
    for (int family : {kAlong, kCross}) {
      VLT_ASSERT_STATUS(filer->writeInt16(290, static_cast<Adesk::Int16>(m_bCaptionCross[family])));
      VLT_ASSERT_STATUS(filer->writeInt16(290, static_cast<Adesk::Int16>(m_bCreate[family])));
      VLT_ASSERT_STATUS(filer->writeDouble(40, m_dLapLength[family][0]));
      VLT_ASSERT_STATUS(filer->writeDouble(40, m_dLapLength[family][1]));
      VLT_ASSERT_STATUS(filer->writeDouble(40, m_dSummaryLen[family]));
    }
    VLT_ASSERT_STATUS(filer->writeString(1, m_strPosNumberCross.GetString()));
    vlt_dxfOutBinaryChunk(m_binReserved, filer);
    VLT_ASSERT_STATUS(filer->writeUInt32(90, kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CAxisRaster::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    if (filer == nullptr) return Acad::eNullFilerPointer;
    Acad::ErrorStatus es = VLT_CAxis::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    vlt::kit::PositionalDxfReader in(*filer, vlt::gridaxis::kDxfRules);
    Adesk::UInt16 version = 0;
    if (!in.uint16(version)) return filer->filerStatus();
    if (version > kCurrentVersion) return Acad::eMakeMeProxy;
    warnOnVersion(version);
    for (int family : {kAlong, kCross}) {
      Adesk::UInt32 count = 0;
      in.uint32(count);
      releaseAxes(family);
      for (Adesk::UInt32 k = 0; k < count && in.ok(); ++k) {
        es = appendMember(family)->dxfInFields(filer);
        if (es != Acad::eOk) return es;
      }
      count = 0;
      in.uint32(count);
      m_vecAxisArray[family].clear();
      for (Adesk::UInt32 k = 0; k < count && in.ok(); ++k) {
        VLT_CDistNr record;
        if (in.int32(record.nr) && in.real(record.dist)) m_vecAxisArray[family].push_back(record);
      }
    }
    Adesk::Int16 word = 0;
    if (in.int16(word)) m_rasterType = static_cast<RasterType>(word);
    if (version >= kCornerVersion && in.int16(word)) m_insertCorner = static_cast<InsertCorner>(word);
    in.real(m_dTHmmCross);
    in.uint16(m_textColorIndexCross);
    in.uint16(m_axisColorIndexCross);
    for (int family : {kAlong, kCross}) {
      if (in.int16(word)) m_bCaptionCross[family] = word;
      if (in.int16(word)) m_bCreate[family] = word;
      in.real(m_dLapLength[family][0]);
      in.real(m_dLapLength[family][1]);
      in.real(m_dSummaryLen[family]);
    }
    in.text(m_strPosNumberCross);
    in.chunk(m_binReserved);
    in.skip();
    return filer->filerStatus();
  });
}
