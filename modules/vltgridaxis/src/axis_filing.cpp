// The records of a grid axis. Binary: the entity's part, the version (102),
// the straight part, the arc part (from 102), the four switches (from 2),
// the entity colour for wblock and id-translation copies, the reserved byte
// and the end marker (from 2). DXF: the same values (no colour, no end
// marker), read by position because group codes repeat. A member axis of a
// raster writes its DXF items without entity part and subclass marker,
// right after the items before it in its raster's record.
//
// Every filer call that fails is reported; the result is the filer's
// status. An exception ends the filer with the critical-error message (once
// per filer) and eNotApplicable.
#include "vltgridaxis/axis.h"

#include "common.h"
#include "memberproperties.h"
#include "vltmodulekit/positionaldxf.h"
#include "vlt_assert/status_check.h"
#include "vltbase/versionwarning.h"
#include "vltgridaxis/axisraster.h"
#include "vltmodulekit/guard.h"

namespace {

constexpr int kArcVersion = 102;
constexpr int kSwitchesVersion = 2;

bool filesColour(AcDb::FilerType type) { return type == AcDb::kWblockCloneFiler || type == AcDb::kIdXlateFiler; }

void warnOnVersion(int stored) {
  vlt_warnOnNewVersion(stored, VLT_CAxis::kCurrentVersion, CString(vlt::gridaxis::kVersionApp));
}

}  // namespace

Acad::ErrorStatus VLT_CAxis::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return writeDwg(filer); });
}

Acad::ErrorStatus VLT_CAxis::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return readDwg(filer); });
}

Acad::ErrorStatus VLT_CAxis::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return writeDxf(filer); });
}

Acad::ErrorStatus VLT_CAxis::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return readDxf(filer); });
}

Acad::ErrorStatus VLT_CAxis::writeDwg(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer == nullptr) return Acad::eNullFilerPointer;
  const AcDb::FilerType type = filer->filerType();
  const Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  VLT_ASSERT_STATUS(filer->writeUInt16(kCurrentVersion));
  VLT_ASSERT_STATUS(filer->writePoint3d(m_startPoint));
  VLT_ASSERT_STATUS(filer->writePoint3d(m_endPoint));
  VLT_ASSERT_STATUS(filer->writeVector3d(m_normal));
  VLT_ASSERT_STATUS(filer->writeDouble(m_dTHmm));
  VLT_ASSERT_STATUS(filer->writeString(m_strPosNumber.GetString()));
  VLT_ASSERT_STATUS(filer->writeHardPointerId(m_textStyleId));
  VLT_ASSERT_STATUS(filer->writeUInt16(m_textColorIndex));
  VLT_ASSERT_STATUS(filer->writeUInt16(m_symbolType));
  VLT_ASSERT_STATUS(filer->writeInt16(static_cast<Adesk::Int16>(m_axisType)));
  VLT_ASSERT_STATUS(filer->writeDouble(m_dRadius));
  VLT_ASSERT_STATUS(filer->writeDouble(m_dStartAng));
  VLT_ASSERT_STATUS(filer->writeDouble(m_dEndAng));
  VLT_ASSERT_STATUS(filer->writePoint3d(m_centerPoint));
  // The switches are Boolean items: 32-bit words, kept whole.
  VLT_ASSERT_STATUS(filer->writeInt32(m_bCaptionStart));
  VLT_ASSERT_STATUS(filer->writeInt32(m_bCaptionEnd));
  VLT_ASSERT_STATUS(filer->writeInt32(m_bAngleZero));
  VLT_ASSERT_STATUS(filer->writeInt32(m_bCircleSize));
  if (filesColour(type)) {
    VLT_ASSERT_STATUS(filer->writeUInt16(colorIndex()));
  }
  vlt_dwgOutBinaryChunk(m_binReserved, filer);
  VLT_ASSERT_STATUS(filer->writeUInt32(kEndMarker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CAxis::readDwg(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (filer == nullptr) return Acad::eNullFilerPointer;
  const AcDb::FilerType type = filer->filerType();
  const Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  VLT_ASSERT_STATUS(filer->readUInt16(&version));
  if (version > kCurrentVersion) return Acad::eMakeMeProxy;
  warnOnVersion(version);

  VLT_ASSERT_STATUS(filer->readPoint3d(&m_startPoint));
  VLT_ASSERT_STATUS(filer->readPoint3d(&m_endPoint));
  VLT_ASSERT_STATUS(filer->readVector3d(&m_normal));
  VLT_ASSERT_STATUS(filer->readDouble(&m_dTHmm));
  ACHAR* label = nullptr;
  VLT_ASSERT_STATUS(filer->readString(&label));
  m_strPosNumber = label != nullptr ? label : L"";
  acutDelBuffer(label);
  AcDbHardPointerId style;
  VLT_ASSERT_STATUS(filer->readHardPointerId(&style));
  m_textStyleId = style;
  VLT_ASSERT_STATUS(filer->readUInt16(&m_textColorIndex));
  VLT_ASSERT_STATUS(filer->readUInt16(&m_symbolType));
  if (version >= kArcVersion) {
    Adesk::Int16 axisType = 0;
    VLT_ASSERT_STATUS(filer->readInt16(&axisType));
    m_axisType = static_cast<AxisType>(axisType);
    VLT_ASSERT_STATUS(filer->readDouble(&m_dRadius));
    VLT_ASSERT_STATUS(filer->readDouble(&m_dStartAng));
    VLT_ASSERT_STATUS(filer->readDouble(&m_dEndAng));
    VLT_ASSERT_STATUS(filer->readPoint3d(&m_centerPoint));
  } else {
    m_axisType = kLine;
    m_dRadius = m_dStartAng = m_dEndAng = 0.0;
    m_centerPoint = AcGePoint3d::kOrigin;
  }
  if (version >= kSwitchesVersion) {
    VLT_ASSERT_STATUS(filer->readInt32(&m_bCaptionStart));
    VLT_ASSERT_STATUS(filer->readInt32(&m_bCaptionEnd));
    VLT_ASSERT_STATUS(filer->readInt32(&m_bAngleZero));
    VLT_ASSERT_STATUS(filer->readInt32(&m_bCircleSize));
  } else {
    m_bCaptionStart = 1;
    m_bCaptionEnd = 0;
    m_bAngleZero = 0;
    m_bCircleSize = 0;
  }
  if (filesColour(type)) {
    Adesk::UInt16 colour = 0;
    VLT_ASSERT_STATUS(filer->readUInt16(&colour));
    if (filer->filerStatus() == Acad::eOk) setColorIndex(colour, true);
  }
  vlt_dwgInBinaryChunk(m_binReserved, filer);
  if (version >= kSwitchesVersion) {
    Adesk::UInt32 marker = 0;
    VLT_ASSERT_STATUS(filer->readUInt32(&marker));
  }
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CAxis::writeDxf(AcDbDxfFiler* filer) const {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  if (m_pAxisRaster == nullptr) {
    assertReadEnabled();
    VLT_ASSERT_STATUS(AcDbCurve::dxfOutFields(filer));
    VLT_ASSERT_STATUS(filer->writeItem(AcDb::kDxfSubclass, isRasterObject() ? L"VLT_AXISRASTER" : L"VLT_AXIS"));
  }
  VLT_ASSERT_STATUS(filer->writeUInt16(70, kCurrentVersion));
  VLT_ASSERT_STATUS(filer->writePoint3d(10, m_startPoint));
  VLT_ASSERT_STATUS(filer->writePoint3d(11, m_endPoint));
  VLT_ASSERT_STATUS(filer->writeVector3d(210, m_normal));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_dTHmm));
  VLT_ASSERT_STATUS(filer->writeString(1, m_strPosNumber.GetString()));
  VLT_ASSERT_STATUS(filer->writeObjectId(340, m_textStyleId));
  VLT_ASSERT_STATUS(filer->writeUInt16(71, m_textColorIndex));
  VLT_ASSERT_STATUS(filer->writeUInt16(72, m_symbolType));
  // The axis type and the switches as 16-bit integers (what the reader
  // takes), so that every value comes back.
  VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_axisType)));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_dRadius));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_dStartAng));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_dEndAng));
  VLT_ASSERT_STATUS(filer->writePoint3d(10, m_centerPoint));
  VLT_ASSERT_STATUS(filer->writeInt16(290, static_cast<Adesk::Int16>(m_bCaptionStart)));
  VLT_ASSERT_STATUS(filer->writeInt16(291, static_cast<Adesk::Int16>(m_bCaptionEnd)));
  VLT_ASSERT_STATUS(filer->writeInt16(292, static_cast<Adesk::Int16>(m_bAngleZero)));
  VLT_ASSERT_STATUS(filer->writeInt16(293, static_cast<Adesk::Int16>(m_bCircleSize)));
  vlt_dxfOutBinaryChunk(m_binReserved, filer);
  if (m_pAxisRaster != nullptr) vlt::gridaxis::writeMemberProperties(*filer, *this);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CAxis::readDxf(AcDbDxfFiler* filer) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  if (m_pAxisRaster != nullptr) {
    // A member axis takes its raster's entity properties unless its own
    // follow its axis groups.
    VLT_ASSERT_STATUS(setPropertiesFrom(m_pAxisRaster, true));
  } else {
    assertWriteEnabled();
    if (AcDbCurve::dxfInFields(filer) != Acad::eOk) return filer->filerStatus();
    if (!filer->atSubclassData(isRasterObject() ? L"VLT_AXISRASTER" : L"VLT_AXIS")) {
      // No axis record follows: refused, never read as an empty one.
      return filer->filerStatus() != Acad::eOk ? filer->filerStatus() : Acad::eBadDxfSequence;
    }
  }
  vlt::kit::PositionalDxfReader in(*filer, vlt::gridaxis::kDxfRules);
  Adesk::UInt16 version = 0;
  if (!in.uint16(version)) return filer->filerStatus();
  if (version > kCurrentVersion) return Acad::eMakeMeProxy;
  warnOnVersion(version);

  in.point(m_startPoint);
  in.point(m_endPoint);
  in.vector(m_normal);
  in.real(m_dTHmm);
  in.text(m_strPosNumber);
  in.id(m_textStyleId);
  in.uint16(m_textColorIndex);
  in.uint16(m_symbolType);
  if (version >= kArcVersion) {
    Adesk::Int16 axisType = static_cast<Adesk::Int16>(m_axisType);
    if (in.int16(axisType)) m_axisType = static_cast<AxisType>(axisType);
    in.real(m_dRadius);
    in.real(m_dStartAng);
    in.real(m_dEndAng);
    in.point(m_centerPoint);
  } else {
    // As the binary reader: an older record is a straight axis.
    m_axisType = kLine;
    m_dRadius = m_dStartAng = m_dEndAng = 0.0;
    m_centerPoint = AcGePoint3d::kOrigin;
  }
  if (version >= kSwitchesVersion) {
    Adesk::Int16 value = 0;
    for (Adesk::Int32* flag : {&m_bCaptionStart, &m_bCaptionEnd, &m_bAngleZero, &m_bCircleSize}) {
      if (in.int16(value)) *flag = value;
    }
  } else {
    m_bCaptionStart = 1;
    m_bCaptionEnd = 0;
    m_bAngleZero = 0;
    m_bCircleSize = 0;
  }
  in.chunk(m_binReserved);
  if (m_pAxisRaster != nullptr) vlt::gridaxis::readMemberProperties(in, *this);
  return filer->filerStatus();
}
