// The bar-mark grid's record (version 1200) with the readers of older
// versions: stage by name, text entry, caption offset and cell from 900,
// directions from 1102 (older grids get theirs after loading).
#include "vltrebar/bmgrid.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
#include "filing/recordhead.h"
#include "vlt_assert/status_check.h"
#include "vltbase/binarychunk.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/soclist.h"
#include "vltrebar/vltrebar.h"

using namespace vlt::rebar::dwg;

namespace {

const wchar_t kSubclass[] = L"VLT_CBMGridGrid";
constexpr Adesk::Int32 kTypeVersion = 700;
constexpr Adesk::Int32 kStyleVersion = 900;
constexpr Adesk::Int32 kDirectionsVersion = 1102;

// The drawing whose stage list names the grid's stage: the grid's own,
// else the filer's, else the working drawing.
AcDbDatabase* stageDatabase(const AcDbObject& grid, AcDbDatabase* filerDb) {
  if (grid.database() != nullptr) return grid.database();
  if (filerDb != nullptr) return filerDb;
  return acdbHostApplicationServices()->workingDatabase();
}

// The stage's name in the drawing's list (empty when unknown).
CString stageName(AcDbDatabase* db, int socId) {
  const VLT_CRcParam* params = VLT_CRcParam::instance(db);
  const VLT_CSoCList* stages = params != nullptr ? params->getSoCList() : nullptr;
  return stages != nullptr ? stages->getName(socId) : CString();
}

// The name of the drawing's current text style, empty when there is none.
CString currentTextStyleName(AcDbDatabase* db) {
  if (db == nullptr || db->textstyle().isNull()) return CString();
  VLT_CObjectOpener<AcDbTextStyleTableRecord> record(db->textstyle(), AcDb::kForRead, false, true);
  if (!record) return CString();
  const ACHAR* name = nullptr;
  if (record->getName(name) != Acad::eOk || name == nullptr) return CString();
  return CString(name);
}

}  // namespace

VLT_REBAR_SHIELDED_FILERS(VLT_CBMGrid)

void VLT_CBMGrid::takeStageName(AcDbDatabase* db, const CString& name) {
  VLT_CRcParam* params = VLT_CRcParam::instanceNc(db);
  VLT_CSoCList* stages = params != nullptr ? params->getSoCListNc() : nullptr;
  if (stages == nullptr) return;
  m_SoCId = stages->doesNameExist(name) ? stages->getId(name) : stages->add(name, 1);
}

void VLT_CBMGrid::awaitDirections() { ms_GridsWithoutCalculatedDirs.get(nullptr).insert(this); }

Acad::ErrorStatus VLT_CBMGrid::writeDwg(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  VLT_ASSERT_STATUS(AcDbEntity::dwgOutFields(filer));
  writeInt32(filer, kVersion);
  VLT_ASSERT_STATUS(filer->writePoint3d(m_ptInsert));
  writeInt16(filer, m_NrInOneRow);
  writeInt16(filer, m_GridType);
  writeString(filer, stageName(stageDatabase(*this, filer->database()), m_SoCId));
  VLT_ASSERT_STATUS(m_StyleText.dwgOutFields(filer));
  writeVector3d(filer, m_vecToBlock);
  writePoint2d(filer, m_BMGridCell);
  writeVector3d(filer, m_XDir);
  writeVector3d(filer, m_YDir);
  VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_Reserved, filer));
  writeInt32(filer, kEndMarker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CBMGrid::readDwg(AcDbDwgFiler* filer) {
  assertWriteEnabled(false, false);
  Adesk::Int32 v = 0;
  if (const auto end = vlt::rebar::readDwgHead(filer, AcDbEntity::dwgInFields(filer), kVersion, v)) return *end;
  AcGePoint3d insert;
  if (filer->readPoint3d(&insert) == Acad::eOk) m_ptInsert = insert;
  readInt16Into(filer, m_NrInOneRow);
  if (v >= kTypeVersion) {
    Adesk::Int16 type = 0;
    if (readInt16(filer, type)) m_GridType = static_cast<GRID_TYPE>(type);
  }
  if (v >= kStyleVersion) {
    CString stage;
    if (readString(filer, stage)) takeStageName(stageDatabase(*this, filer->database()), stage);
    AcDbDatabase* db = database();
    AcDbTextStyleTable* textStyles = nullptr;
    if (db != nullptr && db->getTextStyleTable(textStyles, AcDb::kForRead) != Acad::eOk) textStyles = nullptr;
    const CString current = currentTextStyleName(db);
    CString lastMissing;
    int repeat = 0;
    // The entry's reader closes the table.
    VLT_ASSERT_STATUS(m_StyleText.dwgInFields(filer, v, textStyles, current, lastMissing, repeat));
    readVector3d(filer, m_vecToBlock);
    readPoint2d(filer, m_BMGridCell);
  }
  if (v >= kDirectionsVersion) {
    readVector3d(filer, m_XDir);
    readVector3d(filer, m_YDir);
  } else {
    awaitDirections();
  }
  VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_Reserved, filer));
  Adesk::Int32 marker = 0;
  readInt32(filer, marker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CBMGrid::writeDxf(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (avoidR12DXFOUT(this, filer) != 0) return Acad::eOk;
  VLT_ASSERT_STATUS(AcDbEntity::dxfOutFields(filer));
  VLT_ASSERT_STATUS(filer->writeString(100, kSubclass));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kVersion));
  VLT_ASSERT_STATUS(filer->writePoint3d(10, m_ptInsert));
  VLT_ASSERT_STATUS(filer->writeInt16(70, m_NrInOneRow));
  VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_GridType)));
  VLT_ASSERT_STATUS(filer->writeString(1, stageName(stageDatabase(*this, filer->database()), m_SoCId).GetString()));
  VLT_ASSERT_STATUS(m_StyleText.dxfOutFields(filer));
  VLT_ASSERT_STATUS(filer->writeVector3d(210, m_vecToBlock));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_BMGridCell.x));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_BMGridCell.y));
  VLT_ASSERT_STATUS(filer->writeVector3d(10, m_XDir));
  VLT_ASSERT_STATUS(filer->writeVector3d(10, m_YDir));
  VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_Reserved, filer));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CBMGrid::readDxf(AcDbDxfFiler* filer) {
  assertWriteEnabled(false, false);
  vlt::rebar::DxfPositionalReader in(filer);
  Adesk::Int32 v = 0;
  if (const auto end = vlt::rebar::readDxfHead(in, AcDbEntity::dxfInFields(filer), kSubclass, kVersion, v, 200)) return *end;
  in.point(m_ptInsert);
  in.int16(m_NrInOneRow);
  if (v >= kTypeVersion) {
    Adesk::Int16 type = 0;
    if (in.int16(type)) m_GridType = static_cast<GRID_TYPE>(type);
  }
  if (v >= kStyleVersion) {
    CString stage;
    if (in.text(stage)) takeStageName(stageDatabase(*this, filer->database()), stage);
    VLT_ASSERT_STATUS(m_StyleText.dxfInFields(filer, v));
    in.vector(m_vecToBlock);
    in.real(m_BMGridCell.x);
    in.real(m_BMGridCell.y);
  }
  if (v >= kDirectionsVersion) {
    in.vector(m_XDir);
    in.vector(m_YDir);
  } else {
    awaitDirections();
  }
  in.chunk(m_Reserved);
  Adesk::Int32 marker = 0;
  in.int32(marker);
  return in.status();
}
