// The detail-frame laying's record (version 1200; the fixed length from
// 702): its frame, the text and group-line entries, distances, width and
// the label's offset and angle.
#include "vltrebar/cprmframe.h"

#include "db/dbmain.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "detailframes/filing.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
#include "filing/recordhead.h"
#include "vlt_assert/status_check.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/vltrebar.h"

using namespace vlt::rebar::dwg;

namespace {
const wchar_t kSubclass[] = L"VLT_CCPRMLaying";
}  // namespace

VLT_REBAR_SHIELDED_FILERS(VLT_CCPRMLaying)

Acad::ErrorStatus VLT_CCPRMLaying::writeDwg(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  VLT_ASSERT_STATUS(AcDbPolyline::dwgOutFields(filer));
  writeInt32(filer, kVersion);
  VLT_ASSERT_STATUS(filer->writeSoftPointerId(m_FrameId));
  VLT_ASSERT_STATUS(m_StyleText.dwgOutFields(filer));
  writeFlag(filer, m_DisplayLength);
  writeDouble(filer, m_Dist2Groupline);
  writeDouble(filer, m_LayingWidth);
  VLT_ASSERT_STATUS(m_StyleGroupline.dwgOutFields(filer));
  writeVector3d(filer, m_vecToBlock);
  writeDouble(filer, m_Angle4Block);
  writeDouble(filer, m_LengthOnly);
  VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_Reserved, filer));
  writeInt32(filer, kEndMarker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CCPRMLaying::readDwg(AcDbDwgFiler* filer) {
  assertWriteEnabled(false, false);
  Adesk::Int32 v = 0;
  if (const auto end = vlt::rebar::readDwgHead(filer, AcDbPolyline::dwgInFields(filer), kVersion, v)) return *end;
  AcDbSoftPointerId frame;
  if (filer->readSoftPointerId(&frame) == Acad::eOk) m_FrameId = frame;
  vlt::rebar::frames::readTextEntry(m_StyleText, filer, v, database());
  readFlagInto(filer, m_DisplayLength);
  readDouble(filer, m_Dist2Groupline);
  readDouble(filer, m_LayingWidth);
  vlt::rebar::frames::readLineEntry(m_StyleGroupline, filer, v, database());
  readVector3d(filer, m_vecToBlock);
  readDouble(filer, m_Angle4Block);
  if (v >= kLengthOnlyVersion) readDouble(filer, m_LengthOnly);
  VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_Reserved, filer));
  Adesk::Int32 marker = 0;
  readInt32(filer, marker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CCPRMLaying::writeDxf(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (avoidR12DXFOUT(this, filer) != 0) return Acad::eOk;
  VLT_ASSERT_STATUS(AcDbPolyline::dxfOutFields(filer));
  VLT_ASSERT_STATUS(filer->writeString(100, kSubclass));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kVersion));
  VLT_ASSERT_STATUS(filer->writeObjectId(330, m_FrameId));
  VLT_ASSERT_STATUS(m_StyleText.dxfOutFields(filer));
  VLT_ASSERT_STATUS(filer->writeBool(290, m_DisplayLength != 0));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_Dist2Groupline));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_LayingWidth));
  VLT_ASSERT_STATUS(m_StyleGroupline.dxfOutFields(filer));
  VLT_ASSERT_STATUS(filer->writeVector3d(210, m_vecToBlock));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_Angle4Block));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_LengthOnly));
  VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_Reserved, filer));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CCPRMLaying::readDxf(AcDbDxfFiler* filer) {
  assertWriteEnabled(false, false);
  vlt::rebar::DxfPositionalReader in(filer);
  Adesk::Int32 v = 0;
  if (const auto end = vlt::rebar::readDxfHead(in, AcDbPolyline::dxfInFields(filer), kSubclass, kVersion, v)) return *end;
  in.id(m_FrameId);
  if (in.ok()) {
    VLT_ASSERT_STATUS(m_StyleText.dxfInFields(filer, v));
  }
  // The 290 boolean is taken as an integer.
  in.int16Into(m_DisplayLength);
  in.real(m_Dist2Groupline);
  in.real(m_LayingWidth);
  if (in.ok()) {
    VLT_ASSERT_STATUS(m_StyleGroupline.dxfInFields(filer, v));
  }
  in.vector(m_vecToBlock);
  in.real(m_Angle4Block);
  if (v >= kLengthOnlyVersion) in.real(m_LengthOnly);
  in.chunk(m_Reserved);
  Adesk::Int32 marker = 0;
  in.int32(marker);
  return in.status();
}
