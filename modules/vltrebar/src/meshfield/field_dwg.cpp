// The mesh field's binary record: the current form (1200) and the readers of
// every version from 22.
#include "vltrebar/meshfield.h"

#include "db/dwgfiler.h"
#include "filing/dwgitems.h"
#include "ge/point2d.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/versionwarning.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/drawingmesh.h"
#include "vltrebar/shapeadds.h"
#include "vltrebar/vltrebar.h"

#include <algorithm>

using namespace vlt::rebar::dwg;

namespace {

void writePoint3d(AcDbDwgFiler* filer, const AcGePoint3d& point) { VLT_ASSERT_STATUS(filer->writePoint3d(point)); }

bool readPoint3d(AcDbDwgFiler* filer, AcGePoint3d& point) {
  AcGePoint3d read;
  const Acad::ErrorStatus es = filer->readPoint3d(&read);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || filer->filerStatus() != Acad::eOk) return false;
  point = read;
  return true;
}

constexpr Adesk::Int32 kRowsReserved = 256;

bool reading(AcDbDwgFiler* filer) { return filer->filerStatus() == Acad::eOk; }

// A count of the record; a negative one is no record of this class and
// fails it. Lists grow as their items read, so a count beyond the data
// ends at the data's end.
bool readCount(AcDbDwgFiler* filer, Adesk::Int32& count) {
  count = 0;
  if (!readInt32(filer, count)) return false;
  if (count >= 0) return true;
  count = 0;
  filer->setFilerStatus(Acad::eInvalidInput);
  return false;
}

bool readCount16(AcDbDwgFiler* filer, Adesk::Int32& count) {
  Adesk::Int16 stored = 0;
  count = 0;
  if (!readInt16(filer, stored)) return false;
  if (stored >= 0) {
    count = stored;
    return true;
  }
  filer->setFilerStatus(Acad::eInvalidInput);
  return false;
}

}  // namespace

Acad::ErrorStatus VLT_CAcMeshField::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(Acad::eWriteFailed, [&] { return writeDwgRecord(filer); });
}

Acad::ErrorStatus VLT_CAcMeshField::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(Acad::eMakeMeProxy, [&] { return readDwgRecord(filer); });
}

Acad::ErrorStatus VLT_CAcMeshField::writeDwgRecord(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->filerType() == AcDb::kUndoFiler) {
    VLT_ASSERT_STATUS(AcDbEntity::dwgOutFields(filer));
  } else {
    VLT_ASSERT_STATUS(AcDbPolyline::dwgOutFields(filer));
  }
  writeInt32(filer, kRecordVersion);
  writePoint3d(filer, m_PtInsert);
  for (double value : {m_Angle, m_Width, m_Length, m_Radius}) writeDouble(filer, value);
  VLT_ASSERT_STATUS(m_Mesh.dwgOutFields(filer));
  writeDouble(filer, m_MinLapLength[0]);
  writeDouble(filer, m_MinLapLength[1]);
  writeInt32(filer, m_Layout[0]);
  writeInt32(filer, m_Layout[1]);
  writeInt32(filer, m_Displace2nd);
  writeInt32(filer, m_MeshView);
  writeInt16(filer, m_SideView);
  writeFlag(filer, m_Rectangular);
  writeInt16(filer, m_MultArea);
  writeDouble(filer, m_nmCorrection);
  writeInt16(filer, m_MFDT);
  writeInt16(filer, m_NrMPOS);
  writeDouble(filer, m_BSdbr);
  writeInt32(filer, static_cast<Adesk::Int32>(m_Arrows4MPOS.size()));
  for (const VLT_CMPOSArrow& arrow : m_Arrows4MPOS) {
    writeDouble(filer, arrow.m_Length);
    writeDouble(filer, arrow.m_Angle);
  }
  writeInt32(filer, static_cast<Adesk::Int32>(m_CutMarks.size()));
  for (const std::vector<BV3CutMark>& row : m_CutMarks) {
    writeInt32(filer, static_cast<Adesk::Int32>(row.size()));
    for (const BV3CutMark& mark : row) {
      writeFlag(filer, mark.m_DrawCut);
      writePoint3d(filer, mark.m_PtCut);
    }
  }
  writeInt32(filer, static_cast<Adesk::Int32>(m_LapLengthVecs.size()));
  for (const AcGeVector3d& move : m_LapLengthVecs) writeVector3d(filer, move);
  VLT_ASSERT_STATUS(filer->writeHardPointerId(AcDbHardPointerId(m_MeshStyleId)));
  writeDouble(filer, m_DistBothSides);
  writeInt16(filer, m_ActualDistLabel);
  writePoint2d(filer, AcGePoint2d(m_SizeMBMPOS[0], m_SizeMBMPOS[1]));
  writeInt32(filer, static_cast<Adesk::Int32>(m_MeshRowArray.size()));
  for (const VLT_CMeshRow& row : m_MeshRowArray) {
    VLT_ASSERT_STATUS(row.dwgOutFields(filer));
  }
  writeFlag(filer, m_IsAStirrup);
  // A single-bars field's additions stand where the readers take them.
  if (hasExtractAdds(kRecordVersion)) {
    VLT_CExtractAdds empty;
    VLT_ASSERT_STATUS(extractAddsToWrite(empty).dwgOutFields(filer));
  }
  writeString(filer, stageName(recordDatabase(filer->database())));
  writeBool(filer, m_UseTotalLength);
  writeFlag(filer, m_pDrawingMesh != nullptr ? 1 : 0);
  if (m_pDrawingMesh != nullptr) {
    VLT_ASSERT_STATUS(m_pDrawingMesh->dwgOutFields(filer));
  }
  writeFlag(filer, m_DrawFrame);
  writeFlag(filer, m_DrawZMDim);
  writeInt16(filer, static_cast<Adesk::Int32>(m_VecPosZMDim.size()));
  for (const VLT_CPosZMDim& dim : m_VecPosZMDim) {
    VLT_ASSERT_STATUS(dim.dwgOutFields(filer));
  }
  VLT_ASSERT_STATUS(m_PolyMesh.dwgOutFields(filer));
  writeInt32(filer, static_cast<Adesk::Int32>(m_MPOSMeshlines.size()));
  for (const AcDbObjectId& line : m_MPOSMeshlines) {
    VLT_ASSERT_STATUS(filer->writeSoftPointerId(AcDbSoftPointerId(line)));
  }
  VLT_ASSERT_STATUS(m_MeshFieldData.dwgOutFields(filer, this));
  VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_OldBlock, filer));
  writeInt32(filer, kEndMarker);
  if (filer->filerType() == AcDb::kPurgeFiler) {
    VLT_ASSERT_STATUS(dwgOutFieldsPurge(filer));
  }
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CAcMeshField::readDwgRecord(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const AcDb::FilerType type = filer->filerType();
  if (type == AcDb::kUndoFiler) {
    VLT_ASSERT_STATUS(AcDbEntity::dwgInFields(filer));
  } else {
    VLT_ASSERT_STATUS(AcDbPolyline::dwgInFields(filer));
  }
  Adesk::Int32 v = 0;
  if (!readInt32(filer, v)) return filer->filerStatus();
  if (v < kOldestDwgVersion || v > kRecordVersion) return Acad::eMakeMeProxy;
  vlt_warnOnNewVersion(v, kRecordVersion, vlt::rebar::kRecordAppName);
  AcDbDatabase* const db = recordDatabase(filer->database());

  readPoint3d(filer, m_PtInsert);
  for (double* value : {&m_Angle, &m_Width, &m_Length}) readDouble(filer, *value);
  if (v >= 1000) readDouble(filer, m_Radius);
  VLT_ASSERT_STATUS(m_Mesh.dwgInFields(filer, v));
  readDouble(filer, m_MinLapLength[0]);
  readDouble(filer, m_MinLapLength[1]);
  readInt32(filer, m_Layout[0]);
  readInt32(filer, m_Layout[1]);
  if (v < 600) {
    Adesk::Int32 inY = 0;
    if (readInt32(filer, inY)) m_Displace2nd = inY == 0 ? VLT_CNBEnums::kInY : VLT_CNBEnums::kInX;
  } else {
    readInt32Into(filer, m_Displace2nd);
  }
  readInt32Into(filer, m_MeshView);
  if (v < 800) {
    Adesk::Int32 width = 1;
    readInt32(filer, width);
    m_SideView = width != 0 ? VLT_CNBEnums::kShowWidth : VLT_CNBEnums::kShowLength;
  } else {
    readInt16Into(filer, m_SideView);
  }
  readFlagInto(filer, m_Rectangular);
  Adesk::Int16 storedMultiplier = 0;
  readInt16(filer, storedMultiplier);
  takeMultArea();
  readDouble(filer, m_nmCorrection);
  readInt16(filer, m_MFDT);
  readInt16(filer, m_NrMPOS);
  if (v >= 111) readDouble(filer, m_BSdbr);

  Adesk::Int32 count = 0;
  m_Arrows4MPOS.clear();
  readCount(filer, count);
  for (Adesk::Int32 i = 0; i < count && reading(filer); ++i) {
    VLT_CMPOSArrow arrow;
    if (readDouble(filer, arrow.m_Length) && readDouble(filer, arrow.m_Angle)) m_Arrows4MPOS.push_back(arrow);
  }
  if (v >= 700) {
    m_CutMarks.clear();
    readCount(filer, count);
    for (Adesk::Int32 r = 0; r < count && reading(filer); ++r) {
      std::vector<BV3CutMark>& row = m_CutMarks.emplace_back();
      Adesk::Int32 marks = 0;
      readCount(filer, marks);
      for (Adesk::Int32 k = 0; k < marks && reading(filer); ++k) {
        BV3CutMark mark;
        if (readFlagInto(filer, mark.m_DrawCut) && readPoint3d(filer, mark.m_PtCut)) row.push_back(mark);
      }
    }
  }
  if (v >= 100) {
    m_LapLengthVecs.clear();
    readCount(filer, count);
    for (Adesk::Int32 i = 0; i < count && reading(filer); ++i) {
      AcGeVector3d move;
      if (readVector3d(filer, move)) m_LapLengthVecs.push_back(move);
    }
  }
  if (v >= 900) {
    AcDbHardPointerId style;
    const Acad::ErrorStatus es = filer->readHardPointerId(&style);
    VLT_ASSERT_STATUS(es);
    if (es == Acad::eOk) m_MeshStyleId = style;
  } else {
    CString name;
    if (readString(filer, name)) takeStyleName(name, type != AcDb::kIdXlateFiler, db);
  }
  if (v < 800) {
    m_MeshFieldData.clear();
    VLT_CMeshFieldData& labels = m_MeshFieldData.get(static_cast<const AcGiCommonDraw*>(nullptr));
    readDouble(filer, labels.m_DistLabelMem[0]);
    readDouble(filer, labels.m_DistLabelMem[1]);
  }
  if (v > 22) readDouble(filer, m_DistBothSides);
  readInt16(filer, m_ActualDistLabel);
  AcGePoint2d size(m_SizeMBMPOS[0], m_SizeMBMPOS[1]);
  if (readPoint2d(filer, size)) setSizeMBMPOS(size.x, size.y);

  m_MeshRowArray.clear();
  readCount(filer, count);
  // Rows that move copy their sheets: room for the usual counts at once.
  m_MeshRowArray.reserve(static_cast<std::size_t>(std::min<Adesk::Int32>(count, kRowsReserved)));
  for (Adesk::Int32 i = 0; i < count && reading(filer); ++i) {
    long version = v;
    VLT_ASSERT_STATUS(m_MeshRowArray.emplace_back(this).dwgInFields(filer, this, version));
  }
  for (VLT_CMeshRow& row : m_MeshRowArray) row.setMeshField(this);
  readFlagInto(filer, m_IsAStirrup);
  if (hasExtractAdds(v) && reading(filer)) {
    VLT_ASSERT_STATUS(newExtractAdds().dwgInFields(filer, this, v));
    noteMissingRoll(type);
  }
  if (v >= 300) {
    CString stage;
    if (readString(filer, stage)) takeStageName(stage, db);
  }
  if (v >= 1104) readBool(filer, m_UseTotalLength);
  if (v >= 600) {
    Adesk::Int32 hasDrawingMesh = 0;
    if (readInt32(filer, hasDrawingMesh)) {
      if (hasDrawingMesh != 0) {
        if (m_pDrawingMesh == nullptr) m_pDrawingMesh = new VLT_CDrawingMesh(this);
        VLT_ASSERT_STATUS(m_pDrawingMesh->dwgInFields(filer, v));
      } else {
        setDrawingMesh(nullptr);
      }
    }
    readFlagInto(filer, m_DrawFrame);
    readFlagInto(filer, m_DrawZMDim);
    m_VecPosZMDim.clear();
    readCount16(filer, count);
    for (Adesk::Int32 i = 0; i < count && reading(filer); ++i) {
      VLT_ASSERT_STATUS(m_VecPosZMDim.emplace_back().dwgInFields(filer, v));
    }
  }
  if (v >= 700 && reading(filer)) {
    VLT_ASSERT_STATUS(m_PolyMesh.dwgInFields(filer, v));
  }
  m_MPOSMeshlines.clear();
  if (v >= 806) {
    readCount(filer, count);
    for (Adesk::Int32 i = 0; i < count && reading(filer); ++i) {
      AcDbSoftPointerId line;
      const Acad::ErrorStatus es = filer->readSoftPointerId(&line);
      VLT_ASSERT_STATUS(es);
      if (es == Acad::eOk) m_MPOSMeshlines.push_back(line);
    }
  }
  if (v >= 800 && reading(filer)) {
    VLT_ASSERT_STATUS(m_MeshFieldData.dwgInFields(filer, v));
  }
  if (v >= 100) {
    VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_OldBlock, filer));
    Adesk::Int32 marker = 0;
    readInt32(filer, marker);
  }
  if (v < 113 && m_MeshView == VLT_CNBEnums::kSingleBars) addMeshCorrDim(this);
  // A single-bars field read from a file becomes a bar mark once its
  // drawing has loaded; no other read converts it.
  if (m_MeshView == VLT_CNBEnums::kSingleBars && type == AcDb::kFileFiler) addSingleBars2Convert(objectId(), database());
  return filer->filerStatus();
}
