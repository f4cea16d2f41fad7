// The mesh parameters' DXF record: the binary record's items in its order
// under their groups, read by position whatever their codes.
#include "db/dxffiler.h"
#include "filing/dxfitems.h"
#include "filing/dxfpositional.h"
#include "meshparams/meshparam_record.h"
#include "vlt_assert/status_check.h"
#include "vltbase/utilities.h"
#include "vltbase/versionwarning.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/stlitab.h"

namespace record = vlt::rebar::meshparam;
using vlt::rebar::dxf::writeInteger;
using vlt::rebar::dxf::writeText;

namespace {

void writeReal(AcDbDxfFiler* filer, double value) { VLT_ASSERT_STATUS(filer->writeDouble(40, value)); }

void writeGrades(AcDbDxfFiler* filer, const VLT_CMeshParam::GradeMap& grades) {
  writeInteger(filer, 70, record::writtenCount(grades));
  for (const auto& [layout, grade] : grades) {
    if (layout.isNull()) continue;
    VLT_ASSERT_STATUS(filer->writeObjectId(330, layout));
    writeText(filer, grade);
  }
}

// Replaces the map (an undo or a second read leaves nothing behind);
// pairs of a null layout are read and dropped.
void readGrades(vlt::rebar::DxfPositionalReader& in, VLT_CMeshParam::GradeMap& grades) {
  Adesk::Int16 count = 0;
  if (!in.int16(count)) return;
  grades.clear();
  for (Adesk::Int16 i = 0; i < count && in.ok(); ++i) {
    AcDbObjectId layout;
    CString grade;
    if (in.id(layout) && in.text(grade) && !layout.isNull()) grades[layout] = grade;
  }
}

}  // namespace

Acad::ErrorStatus VLT_CMeshParam::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return writeDxf(filer); });
}

Acad::ErrorStatus VLT_CMeshParam::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return readDxf(filer); });
}

Acad::ErrorStatus VLT_CMeshParam::writeDxf(AcDbDxfFiler* filer) const {
  VLT_ASSERT_STATUS(filer->writeInt32(90, kCurrentVersion));
  VLT_ASSERT_STATUS(filer->writeInt32(90, record::kMarker));
  writeText(filer, m_UsedNorm);
  writeInteger(filer, 70, m_UsedStandardSettings);
  writeText(filer, m_OldDvbFileName);
  writeText(filer, VLT_CStliTab::instance(drawing(nullptr))->getIniName());
  writeInteger(filer, 70, m_CountMode);
  for (const CString* text : {&m_Prefix, &m_CountVar, &m_Suffix}) writeText(filer, *text);
  for (double value : {m_TolEqLong, m_TolEqCross, m_TolSimLong, m_TolSimCross}) writeReal(filer, value);
  writeInteger(filer, 290, m_UseLike4Poly);
  writeInteger(filer, 290, m_TbPerVp);
  writeInteger(filer, 70, m_LengthFac);
  for (const GradeMap* grades : {&m_SteelGrade, &m_MeshGrade, &m_ConcreteGrade}) writeGrades(filer, *grades);
  writeReal(filer, m_ConcreteLapLength);
  writeReal(filer, m_TessmorInfluenceFactor[0]);
  writeReal(filer, m_TessmorInfluenceFactor[1]);
  VLT_ASSERT_STATUS(m_AllLima.dxfOutFields(filer));
  VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_MuMScale, filer));
  VLT_ASSERT_STATUS(filer->writeInt32(90, record::kMarker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CMeshParam::readDxf(AcDbDxfFiler* filer) {
  const AcDb::FilerType type = filer->filerType();
  vlt::rebar::DxfPositionalReader in(filer);
  Adesk::Int32 v = 0;
  if (!in.int32(v)) return in.status();
  if (v < record::kOldestVersion || v > kCurrentVersion) return Acad::eMakeMeProxy;
  vlt_warnOnNewVersion(v, kCurrentVersion, record::kAppName);
  in.skip();
  if (v <= 599) {
    Adesk::Int16 selector = 0;
    if (in.int16(selector)) {
      m_OldDvbFileName = record::oldProjectFile(selector);
      m_UsedStandardSettings = StdDepReinfSettings::kNoSettings;
      convertOldStandard(record::oldStandard(selector), type, nullptr);
      vltStliMapIni(m_UsedNorm);
    }
  } else {
    CString standard;
    if (in.text(standard)) {
      if (v < 900)
        convertOldStandard(standard, type, nullptr);
      else
        m_UsedNorm = standard;
      vltStliMapIni(m_UsedNorm);
    }
    if (v < 1003) {
      in.text(m_OldDvbFileName);
      m_UsedStandardSettings = StdDepReinfSettings::kNoSettings;
    } else {
      in.int16Into(m_UsedStandardSettings);
      in.text(m_OldDvbFileName);
    }
    if (v >= 902) {
      CString ini;
      if (in.text(ini)) {
        vltStliMapIni(ini);
        VLT_CStliTab::instance(drawing(nullptr))->setIniName(ini);
      }
    }
  }
  in.int16Into(m_CountMode);
  for (CString* text : {&m_Prefix, &m_CountVar, &m_Suffix}) in.text(*text);
  for (double* value : {&m_TolEqLong, &m_TolEqCross, &m_TolSimLong, &m_TolSimCross}) in.real(*value);
  if (v >= 700) in.int16Into(m_UseLike4Poly);
  if (v < 800) {
    m_TbPerVp = 0;
  } else {
    if (v < 900) in.skip();
    in.int16Into(m_TbPerVp);
  }
  if (v >= 200) in.int16Into(m_LengthFac);
  if (v >= 700) {
    for (GradeMap* grades : {&m_SteelGrade, &m_MeshGrade, &m_ConcreteGrade}) readGrades(in, *grades);
  } else if (v >= 400) {
    for (GradeMap* grades : {&m_SteelGrade, &m_MeshGrade, &m_ConcreteGrade}) {
      CString grade;
      if (in.text(grade)) *grades = GradeMap{{currentLayoutKey(), grade}};
    }
  }
  if (v >= 400) {
    in.real(m_ConcreteLapLength);
  } else if (VLT_CAcMeshField::getProtExt() == nullptr) {
    initDefaultValuesDBX();
  }
  if (v >= 800) {
    in.real(m_TessmorInfluenceFactor[0]);
    in.real(m_TessmorInfluenceFactor[1]);
  }
  if (v >= 600 && in.ok()) {
    VLT_ASSERT_STATUS(m_AllLima.dxfInFields(filer, v));
  }
  if (v >= 100 && in.ok()) in.chunk(m_MuMScale);
  if (in.ok()) in.skip();
  m_InitDone = 1;
  return in.status();
}
