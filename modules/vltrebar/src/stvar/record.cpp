// The variable-length table's record: the current form (1200) and the
// readers of every older version.
#include "vltrebar/bmstvar.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
#include "filing/recordhead.h"
#include "vlt_assert/status_check.h"
#include "vltbase/versionwarning.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/barmark.h"
#include "vltrebar/vltrebar.h"

using namespace vlt::rebar::dwg;

namespace {

const wchar_t kSubclass[] = L"VLT_CRcBMStVar";
// More columns or rows than a table holds: a count beyond it (or below 0)
// is a malformed record.
constexpr Adesk::Int32 kMostEntries = 100000;

bool malformedCount(Adesk::Int32 count) { return count < 0 || count > kMostEntries; }

// Shape form 7 of versions up to 712 numbered its varying leg 1 where it
// is leg 2 now.
void renumberE2(VLT_CStVarLeg& column, long version, const VLT_CBarMark* mark) {
  if (version <= 712 && mark != nullptr && mark->getShape() == VLT_CNBEnums::kE2 && column.getLegsVar() == 1)
    column.setLegsVar(2);
}

}  // namespace

VLT_REBAR_SHIELDED_FILERS(VLT_CRcBMStVar)

Acad::ErrorStatus VLT_CRcBMStVar::writeDwg(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  VLT_ASSERT_STATUS(AcDbEntity::dwgOutFields(filer));
  writeInt32(filer, kVersion);
  VLT_ASSERT_STATUS(filer->writeSoftPointerId(m_BarMarkId));
  VLT_ASSERT_STATUS(filer->writePoint3d(m_PtInsert));
  writeDouble(filer, m_Angle);
  writeDouble(filer, m_AngleBars);
  writeDouble(filer, m_nmCorrection);
  writeInt32(filer, static_cast<Adesk::Int32>(m_Columns.size()));
  for (const VLT_CStVarLeg& column : m_Columns) column.dwgOutFields(filer);
  writeInt32(filer, static_cast<Adesk::Int32>(m_Rows.size()));
  for (const VLT_CStVarNum& row : m_Rows) row.dwgOutFields(filer);
  for (int flag : {m_ShowTable, m_ShortTable, m_DisplaySum, m_DisplayColumnF}) writeFlag(filer, flag);
  VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_Reserved, filer));
  writeInt32(filer, kEndMarker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CRcBMStVar::readDwg(AcDbDwgFiler* filer) {
  assertWriteEnabled(false, false);
  VLT_ASSERT_STATUS(AcDbEntity::dwgInFields(filer));
  Adesk::Int32 v = 0;
  if (!readInt32(filer, v)) return filer->filerStatus();
  if (v < 110 || v > kVersion) return Acad::eMakeMeProxy;
  vlt_warnOnNewVersion(v, kVersion, vlt::rebar::kRecordAppName);
  const long version = v;
  AcDbSoftPointerId mark;
  VLT_ASSERT_STATUS(filer->readSoftPointerId(&mark));
  m_BarMarkId = mark;
  AcGePoint3d insert;
  if (filer->readPoint3d(&insert) == Acad::eOk) m_PtInsert = insert;
  readDouble(filer, m_Angle);
  if (v >= 900) readDouble(filer, m_AngleBars);
  readDouble(filer, m_nmCorrection);
  const VLT_CBarMark* barMark = getBarMark();
  Adesk::Int32 columns = 0;
  if (!readInt32(filer, columns)) return filer->filerStatus();
  if (malformedCount(columns)) {
    filer->setFilerStatus(Acad::eInvalidInput);
    return filer->filerStatus();
  }
  m_Columns.resize(static_cast<std::size_t>(columns));
  for (VLT_CStVarLeg& column : m_Columns) {
    column.dwgInFields(filer, version);
    renumberE2(column, version, barMark);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  }
  Adesk::Int32 rows = 0;
  if (!readInt32(filer, rows)) return filer->filerStatus();
  if (malformedCount(rows)) {
    filer->setFilerStatus(Acad::eInvalidInput);
    return filer->filerStatus();
  }
  m_Rows.resize(static_cast<std::size_t>(rows));
  for (VLT_CStVarNum& row : m_Rows) row.dwgInFields(filer);
  readFlagInto(filer, m_ShowTable);
  if (v >= 900) {
    readFlagInto(filer, m_ShortTable);
    readFlagInto(filer, m_DisplaySum);
    readFlagInto(filer, m_DisplayColumnF);
  } else {
    m_DisplayColumnF = 0;
  }
  VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_Reserved, filer));
  Adesk::Int32 marker = 0;
  readInt32(filer, marker);
  if (m_BarMarkId.isNull() && VLT_CBarMark::getProtExt() != nullptr && !isErased()) {
    VLT_ASSERT_STATUS(erase());
  }
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CRcBMStVar::writeDxf(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (avoidR12DXFOUT(this, filer) != 0) return Acad::eOk;
  VLT_ASSERT_STATUS(AcDbEntity::dxfOutFields(filer));
  VLT_ASSERT_STATUS(filer->writeString(100, kSubclass));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kVersion));
  VLT_ASSERT_STATUS(filer->writeObjectId(330, m_BarMarkId));
  VLT_ASSERT_STATUS(filer->writePoint3d(10, m_PtInsert));
  for (double value : {m_Angle, m_AngleBars, m_nmCorrection}) {
    VLT_ASSERT_STATUS(filer->writeDouble(40, value));
  }
  VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(m_Columns.size())));
  for (const VLT_CStVarLeg& column : m_Columns) column.dxfOutFields(filer);
  VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(m_Rows.size())));
  for (const VLT_CStVarNum& row : m_Rows) row.dxfOutFields(filer);
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_ShowTable));
  for (int flag : {m_ShortTable, m_DisplaySum, m_DisplayColumnF})
    VLT_ASSERT_STATUS(filer->writeInt16(290, static_cast<Adesk::Int16>(flag)));
  VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_Reserved, filer));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CRcBMStVar::readDxf(AcDbDxfFiler* filer) {
  assertWriteEnabled(false, false);
  vlt::rebar::DxfPositionalReader in(filer);
  Adesk::Int32 v = 0;
  if (const auto end = vlt::rebar::readDxfHead(in, AcDbEntity::dxfInFields(filer), kSubclass, kVersion, v, 200)) return *end;
  const long version = v;
  in.id(m_BarMarkId);
  in.point(m_PtInsert);
  in.real(m_Angle);
  if (v >= 900) in.real(m_AngleBars);
  in.real(m_nmCorrection);
  Adesk::Int32 columns = 0;
  if (!in.int32(columns)) return in.status();
  if (malformedCount(columns)) {
    filer->setFilerStatus(Acad::eInvalidInput);
    return filer->filerStatus();
  }
  const VLT_CBarMark* barMark = getBarMark();
  m_Columns.resize(static_cast<std::size_t>(columns));
  for (VLT_CStVarLeg& column : m_Columns) {
    column.dxfInFields(filer, version);
    renumberE2(column, version, barMark);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  }
  Adesk::Int32 rows = 0;
  if (!in.int32(rows)) return in.status();
  if (malformedCount(rows)) {
    filer->setFilerStatus(Acad::eInvalidInput);
    return filer->filerStatus();
  }
  m_Rows.resize(static_cast<std::size_t>(rows));
  for (VLT_CStVarNum& row : m_Rows) row.dxfInFields(filer);
  in.int16Into(m_ShowTable);
  if (v >= 900) {
    in.int16Into(m_ShortTable);
    in.int16Into(m_DisplaySum);
    in.int16Into(m_DisplayColumnF);
  } else {
    m_DisplayColumnF = 0;
  }
  in.chunk(m_Reserved);
  Adesk::Int32 marker = 0;
  in.int32(marker);
  if (m_BarMarkId.isNull() && !isErased()) {
    VLT_ASSERT_STATUS(erase());
  }
  return in.status();
}
