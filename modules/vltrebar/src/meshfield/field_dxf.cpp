// The mesh field's DXF record: the current form (1200) and the readers of
// every version from 700, items taken by their place in the record.
#include "vltrebar/meshfield.h"

#include "db/dxffiler.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltbase/versionwarning.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/drawingmesh.h"
#include "vltrebar/shapeadds.h"
#include "vltrebar/vltrebar.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

const wchar_t kSubclass[] = L"VLT_CAcMeshField";
constexpr Acad::ErrorStatus kNoSubclass = Acad::eBadDxfSequence;

// The text form of DXF need not give back the bits of -FLT_MAX: a value
// within single precision of it stands for "not set".
bool unsetAsText(double value) {
  constexpr double kTol = 1.1920928955078125e-3;
  const double d = std::fabs(value - (-FLT_MAX));
  return d <= kTol || (value != 0.0 && d <= std::fabs(value) * kTol * 0.01);
}

// A count of the record; a negative one fails it (lists grow as their items
// read, so a count beyond the data ends at the data's end).
bool readCount(vlt::rebar::DxfPositionalReader& in, Adesk::Int32& count) {
  count = 0;
  if (!in.int32(count)) return false;
  if (count >= 0) return true;
  count = 0;
  in.filer()->setFilerStatus(Acad::eInvalidInput);
  return false;
}

bool readCount16(vlt::rebar::DxfPositionalReader& in, Adesk::Int32& count) {
  Adesk::Int16 stored = 0;
  count = 0;
  if (!in.int16(stored)) return false;
  if (stored >= 0) {
    count = stored;
    return true;
  }
  in.filer()->setFilerStatus(Acad::eInvalidInput);
  return false;
}

}  // namespace

Acad::ErrorStatus VLT_CAcMeshField::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(Acad::eWriteFailed, [&] { return writeDxfRecord(filer); });
}

Acad::ErrorStatus VLT_CAcMeshField::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(Acad::eReadFailed, [&] { return readDxfRecord(filer); });
}

Acad::ErrorStatus VLT_CAcMeshField::writeDxfRecord(AcDbDxfFiler* filer) const {
  if (avoidR12DXFOUT(this, filer)) return Acad::eOk;
  assertReadEnabled();
  if (filer->filerType() == AcDb::kBagFiler) {
    VLT_ASSERT_STATUS(filer->writePoint3d(10, m_PtInsert));
  }
  VLT_ASSERT_STATUS(AcDbPolyline::dxfOutFields(filer));
  VLT_ASSERT_STATUS(filer->writeString(100, kSubclass));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kRecordVersion));
  VLT_ASSERT_STATUS(filer->writePoint3d(10, m_PtInsert));
  VLT_ASSERT_STATUS(filer->writeDouble(50, m_Angle));
  for (double value : {m_Width, m_Length, m_Radius}) {
    VLT_ASSERT_STATUS(filer->writeDouble(40, value));
  }
  VLT_ASSERT_STATUS(m_Mesh.dxfOutFields(filer));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_MinLapLength[0]));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_MinLapLength[1]));
  for (Adesk::Int32 value : {m_Layout[0], m_Layout[1], static_cast<Adesk::Int32>(m_Displace2nd),
                             static_cast<Adesk::Int32>(m_MeshView), static_cast<Adesk::Int32>(m_SideView),
                             static_cast<Adesk::Int32>(m_Rectangular)}) {
    VLT_ASSERT_STATUS(filer->writeInt32(90, value));
  }
  VLT_ASSERT_STATUS(filer->writeInt16(70, m_MultArea));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_nmCorrection));
  VLT_ASSERT_STATUS(filer->writeInt16(70, m_MFDT));
  VLT_ASSERT_STATUS(filer->writeInt16(70, m_NrMPOS));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_BSdbr));
  VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(m_Arrows4MPOS.size())));
  for (const VLT_CMPOSArrow& arrow : m_Arrows4MPOS) {
    VLT_ASSERT_STATUS(filer->writeDouble(40, arrow.m_Length));
    VLT_ASSERT_STATUS(filer->writeDouble(40, arrow.m_Angle));
  }
  VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(m_CutMarks.size())));
  for (const std::vector<BV3CutMark>& row : m_CutMarks) {
    VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(row.size())));
    for (const BV3CutMark& mark : row) {
      VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(mark.m_DrawCut)));
      VLT_ASSERT_STATUS(filer->writePoint3d(10, mark.m_PtCut));
    }
  }
  VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(m_LapLengthVecs.size())));
  for (const AcGeVector3d& move : m_LapLengthVecs) {
    VLT_ASSERT_STATUS(filer->writeVector3d(210, move));
  }
  VLT_ASSERT_STATUS(filer->writeObjectId(340, m_MeshStyleId));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_DistBothSides));
  VLT_ASSERT_STATUS(filer->writeInt16(70, m_ActualDistLabel));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_SizeMBMPOS[0]));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_SizeMBMPOS[1]));
  VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(m_MeshRowArray.size())));
  for (const VLT_CMeshRow& row : m_MeshRowArray) {
    VLT_ASSERT_STATUS(row.dxfOutFields(filer));
  }
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_IsAStirrup));
  // A single-bars field's additions stand where the readers take them.
  if (hasExtractAdds(kRecordVersion)) {
    VLT_CExtractAdds empty;
    VLT_ASSERT_STATUS(extractAddsToWrite(empty).dxfOutFields(filer));
  }
  VLT_ASSERT_STATUS(filer->writeString(1, stageName(recordDatabase(filer->database()))));
  VLT_ASSERT_STATUS(filer->writeBool(290, m_UseTotalLength));
  VLT_ASSERT_STATUS(filer->writeInt16(70, m_pDrawingMesh != nullptr ? 1 : 0));
  if (m_pDrawingMesh != nullptr) {
    VLT_ASSERT_STATUS(m_pDrawingMesh->dxfOutFields(filer));
  }
  VLT_ASSERT_STATUS(filer->writeBool(290, m_DrawFrame != 0));
  VLT_ASSERT_STATUS(filer->writeBool(290, m_DrawZMDim != 0));
  VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_VecPosZMDim.size())));
  for (const VLT_CPosZMDim& dim : m_VecPosZMDim) {
    VLT_ASSERT_STATUS(dim.dxfOutFields(filer));
  }
  VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(m_MPOSMeshlines.size())));
  for (const AcDbObjectId& line : m_MPOSMeshlines) {
    VLT_ASSERT_STATUS(filer->writeObjectId(330, line));
  }
  VLT_ASSERT_STATUS(m_MeshFieldData.dxfOutFields(filer));
  VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_OldBlock, filer));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
  VLT_ASSERT_STATUS(m_PolyMesh.dxfOutFields(filer));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CAcMeshField::readDxfRecord(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  const AcDb::FilerType type = filer->filerType();
  if (type == AcDb::kBagFiler) {
    vlt::rebar::DxfPositionalReader point(filer);
    if (!point.skip()) return filer->filerStatus();
  }
  const Acad::ErrorStatus base = AcDbPolyline::dxfInFields(filer);
  if (base != Acad::eOk) return base;
  const Acad::ErrorStatus lined = setLinetype(L"CONTINUOUS");
  if (database() != nullptr) {
    VLT_ASSERT_STATUS(lined);
  }
  if (!filer->atSubclassData(kSubclass)) return kNoSubclass;

  vlt::rebar::DxfPositionalReader in(filer);
  const auto live = [&] { return in.ok() && filer->filerStatus() == Acad::eOk; };
  Adesk::Int32 v = 0;
  if (!in.int32(v)) return in.status();
  if (v < kOldestDxfVersion || v > kRecordVersion) return Acad::eMakeMeProxy;
  vlt_warnOnNewVersion(v, kRecordVersion, vlt::rebar::kRecordAppName);
  AcDbDatabase* const db = recordDatabase(filer->database());

  in.point(m_PtInsert);
  for (double* value : {&m_Angle, &m_Width, &m_Length}) in.real(*value);
  if (v >= 1000) in.real(m_Radius);
  if (!live()) return in.status();
  VLT_ASSERT_STATUS(m_Mesh.dxfInFields(filer, v));
  if (!live()) return in.status();
  in.real(m_MinLapLength[0]);
  in.real(m_MinLapLength[1]);
  in.int32(m_Layout[0]);
  in.int32(m_Layout[1]);
  Adesk::Int32 value = 0;
  if (in.int32(value)) m_Displace2nd = static_cast<VLT_CNBEnums::Displace2nd>(value);
  if (in.int32(value)) m_MeshView = static_cast<VLT_CNBEnums::MeshView>(value);
  if (in.int32(value)) m_SideView = static_cast<VLT_CNBEnums::SideView>(value);
  if (in.int32(value)) m_Rectangular = value;
  Adesk::Int16 storedMultiplier = 0;
  in.int16(storedMultiplier);
  takeMultArea();
  in.real(m_nmCorrection);
  in.int16(m_MFDT);
  in.int16(m_NrMPOS);
  double bsdbr = 0.0;
  if (in.real(bsdbr)) m_BSdbr = unsetAsText(bsdbr) ? -FLT_MAX : bsdbr;

  Adesk::Int32 count = 0;
  m_Arrows4MPOS.clear();
  readCount(in, count);
  for (Adesk::Int32 i = 0; i < count && live(); ++i) {
    VLT_CMPOSArrow arrow;
    if (in.real(arrow.m_Length) && in.real(arrow.m_Angle)) m_Arrows4MPOS.push_back(arrow);
  }
  m_CutMarks.clear();
  readCount(in, count);
  for (Adesk::Int32 r = 0; r < count && live(); ++r) {
    std::vector<BV3CutMark>& row = m_CutMarks.emplace_back();
    Adesk::Int32 marks = 0;
    readCount(in, marks);
    for (Adesk::Int32 k = 0; k < marks && live(); ++k) {
      BV3CutMark mark;
      if (in.int16Into(mark.m_DrawCut) && in.point(mark.m_PtCut)) row.push_back(mark);
    }
  }
  m_LapLengthVecs.clear();
  readCount(in, count);
  for (Adesk::Int32 i = 0; i < count && live(); ++i) {
    AcGeVector3d move;
    if (in.vector(move)) m_LapLengthVecs.push_back(move);
  }
  if (v >= 900) {
    in.id(m_MeshStyleId);
  } else {
    in.text(m_MeshStyleName);
  }
  if (v < 800 && live()) {
    m_MeshFieldData.clear();
    VLT_CMeshFieldData& labels = m_MeshFieldData.get(AcDbObjectId::kNull);
    in.real(labels.m_DistLabelMem[0]);
    in.real(labels.m_DistLabelMem[1]);
  }
  in.real(m_DistBothSides);
  in.int16(m_ActualDistLabel);
  in.real(m_SizeMBMPOS[0]);
  in.real(m_SizeMBMPOS[1]);

  m_MeshRowArray.clear();
  readCount(in, count);
  m_MeshRowArray.reserve(static_cast<std::size_t>(std::min<Adesk::Int32>(count, 256)));
  for (Adesk::Int32 i = 0; i < count && live(); ++i) {
    long version = v;
    VLT_ASSERT_STATUS(m_MeshRowArray.emplace_back(this).dxfInFields(filer, this, version));
  }
  for (VLT_CMeshRow& row : m_MeshRowArray) row.setMeshField(this);
  if (in.int32(value)) m_IsAStirrup = value;
  if (hasExtractAdds(v) && live()) {
    VLT_ASSERT_STATUS(newExtractAdds().dxfInFields(filer, this, v));
    noteMissingRoll(type);
  }
  CString stage;
  if (in.text(stage)) takeStageName(stage, db);
  if (v >= 1104) {
    Adesk::Int16 total = 0;
    if (in.int16(total)) m_UseTotalLength = total != 0;
  }
  Adesk::Int16 hasDrawingMesh = 0;
  if (in.int16(hasDrawingMesh)) {
    if (hasDrawingMesh != 0) {
      if (m_pDrawingMesh == nullptr) m_pDrawingMesh = new VLT_CDrawingMesh(this);
      VLT_ASSERT_STATUS(m_pDrawingMesh->dxfInFields(filer, v));
    } else {
      setDrawingMesh(nullptr);
    }
  }
  in.int16Into(m_DrawFrame);
  in.int16Into(m_DrawZMDim);
  m_VecPosZMDim.clear();
  readCount16(in, count);
  for (Adesk::Int32 i = 0; i < count && live(); ++i) {
    VLT_ASSERT_STATUS(m_VecPosZMDim.emplace_back().dxfInFields(filer, v));
  }
  if (v < 900 && live()) {
    VLT_ASSERT_STATUS(m_PolyMesh.dxfInFields(filer, v));
  }
  m_MPOSMeshlines.clear();
  if (v >= 806) {
    readCount(in, count);
    for (Adesk::Int32 i = 0; i < count && live(); ++i) {
      AcDbObjectId line;
      if (in.id(line)) m_MPOSMeshlines.push_back(line);
    }
  }
  if (v >= 800 && live()) {
    VLT_ASSERT_STATUS(m_MeshFieldData.dxfInFields(filer, v));
  }
  in.chunk(m_OldBlock);
  Adesk::Int32 marker = 0;
  in.int32(marker);
  if (v >= 900 && live()) {
    VLT_ASSERT_STATUS(m_PolyMesh.dxfInFields(filer, v));
  }
  return in.status();
}
