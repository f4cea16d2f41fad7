// The mesh parameters' binary record: the current form (1200), the readers
// of every version from 22, and the conversion of old standard names.
#include "db/dbapserv.h"
#include "db/dwgfiler.h"
#include "filing/dwgitems.h"
#include "meshparams/meshparam_record.h"
#include "vlt_assert/status_check.h"
#include "vltbase/utilities.h"
#include "vltbase/versionwarning.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/stlitab.h"

using namespace vlt::rebar::dwg;
namespace record = vlt::rebar::meshparam;

namespace {

// The layouts' grades: the count of entries with a layout, then each layout
// and its grade.
void writeGrades(AcDbDwgFiler* filer, const VLT_CMeshParam::GradeMap& grades) {
  writeInt16(filer, record::writtenCount(grades));
  for (const auto& [layout, grade] : grades) {
    if (layout.isNull()) continue;
    VLT_ASSERT_STATUS(filer->writeSoftPointerId(AcDbSoftPointerId(layout)));
    writeString(filer, grade);
  }
}

// Replaces the map; pairs of a null or invalid layout are read and dropped.
void readGrades(AcDbDwgFiler* filer, VLT_CMeshParam::GradeMap& grades) {
  grades.clear();
  Adesk::Int16 count = 0;
  readInt16(filer, count);
  for (Adesk::Int16 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbSoftPointerId layout;
    VLT_ASSERT_STATUS(filer->readSoftPointerId(&layout));
    CString grade;
    if (readString(filer, grade) && !layout.isNull() && layout.isValid()) grades[layout] = grade;
  }
}

}  // namespace

Acad::ErrorStatus VLT_CMeshParam::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return writeDwg(filer); });
}

Acad::ErrorStatus VLT_CMeshParam::dwgInFields(AcDbDwgFiler* filer, AcDbDatabase* db) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return readDwg(filer, db); });
}

AcDbDatabase* VLT_CMeshParam::drawing(AcDbDatabase* db) const {
  if (db != nullptr) return db;
  return m_pDb != nullptr ? m_pDb : acdbHostApplicationServices()->workingDatabase();
}

void VLT_CMeshParam::convertOldStandard(const CString& oldName, AcDb::FilerType type, AcDbDatabase* db) {
  VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt();
  const bool fromFile = type == AcDb::kFileFiler;
  vltStliTab2Ini(oldName, m_UsedNorm, fromFile && app == nullptr ? 1 : 0);
  if (!fromFile) return;
  VLT_CAcMeshField::ms_Tab2Ini.get(drawing(db)) = std::make_pair(oldName, m_UsedNorm);
  if (app != nullptr) app->onStandardFileConverted();
}

Acad::ErrorStatus VLT_CMeshParam::writeDwg(AcDbDwgFiler* filer) const {
  writeInt32(filer, kCurrentVersion);
  writeInt32(filer, record::kMarker);
  writeString(filer, m_UsedNorm);
  writeInt16(filer, m_UsedStandardSettings);
  writeString(filer, m_OldDvbFileName);
  writeString(filer, VLT_CStliTab::instance(drawing(nullptr))->getIniName());
  writeInt16(filer, m_CountMode);
  for (const CString* text : {&m_Prefix, &m_CountVar, &m_Suffix}) writeString(filer, *text);
  for (double value : {m_TolEqLong, m_TolEqCross, m_TolSimLong, m_TolSimCross}) writeDouble(filer, value);
  writeFlag(filer, m_UseLike4Poly);
  writeFlag(filer, m_TbPerVp);
  writeInt16(filer, m_LengthFac);
  for (const GradeMap* grades : {&m_SteelGrade, &m_MeshGrade, &m_ConcreteGrade}) writeGrades(filer, *grades);
  writeDouble(filer, m_ConcreteLapLength);
  writeDouble(filer, m_TessmorInfluenceFactor[0]);
  writeDouble(filer, m_TessmorInfluenceFactor[1]);
  VLT_ASSERT_STATUS(m_AllLima.dwgOutFields(filer));
  VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_MuMScale, filer));
  writeInt32(filer, record::kMarker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CMeshParam::readDwg(AcDbDwgFiler* filer, AcDbDatabase* db) {
  const AcDb::FilerType type = filer->filerType();
  Adesk::Int32 v = 0;
  if (!readInt32(filer, v)) return filer->filerStatus();
  if (v < record::kOldestVersion || v > kCurrentVersion) return Acad::eMakeMeProxy;
  vlt_warnOnNewVersion(v, kCurrentVersion, record::kAppName);
  Adesk::Int32 marker = 0;
  readInt32(filer, marker);
  if (v <= 599) {
    Adesk::Int16 selector = 0;
    if (readInt16(filer, selector)) {
      m_OldDvbFileName = record::oldProjectFile(selector);
      m_UsedStandardSettings = StdDepReinfSettings::kNoSettings;
      convertOldStandard(record::oldStandard(selector), type, db);
      vltStliMapIni(m_UsedNorm);
    }
  } else {
    CString standard;
    if (readString(filer, standard)) {
      if (v < 900)
        convertOldStandard(standard, type, db);
      else
        m_UsedNorm = standard;
      vltStliMapIni(m_UsedNorm);
    }
    if (v < 1103) {
      readString(filer, m_OldDvbFileName);
      m_UsedStandardSettings = StdDepReinfSettings::kNoSettings;
    } else {
      readInt16Into(filer, m_UsedStandardSettings);
      readString(filer, m_OldDvbFileName);
    }
    if (v >= 902) {
      CString ini;
      if (readString(filer, ini)) {
        vltStliMapIni(ini);
        VLT_CStliTab::instance(drawing(db))->setIniName(ini);
      }
    }
  }
  readInt16Into(filer, m_CountMode);
  for (CString* text : {&m_Prefix, &m_CountVar, &m_Suffix}) readString(filer, *text);
  for (double* value : {&m_TolEqLong, &m_TolEqCross, &m_TolSimLong, &m_TolSimCross}) readDouble(filer, *value);
  if (v >= 700) readFlagInto(filer, m_UseLike4Poly);
  if (v < 800) {
    m_TbPerVp = 0;
  } else {
    if (v < 900) {
      Adesk::Int32 dropped = 0;
      readInt32(filer, dropped);
    }
    readFlagInto(filer, m_TbPerVp);
  }
  if (v >= 200) readInt16Into(filer, m_LengthFac);
  if (v >= 700) {
    for (GradeMap* grades : {&m_SteelGrade, &m_MeshGrade, &m_ConcreteGrade}) readGrades(filer, *grades);
  } else if (v >= 400) {
    for (GradeMap* grades : {&m_SteelGrade, &m_MeshGrade, &m_ConcreteGrade}) {
      CString grade;
      if (readString(filer, grade)) *grades = GradeMap{{currentLayoutKey(), grade}};
    }
  }
  if (v >= 400) {
    readDouble(filer, m_ConcreteLapLength);
  } else if (VLT_CAcMeshField::getProtExt() == nullptr) {
    initDefaultValuesDBX();
  }
  if (v >= 800) {
    readDouble(filer, m_TessmorInfluenceFactor[0]);
    readDouble(filer, m_TessmorInfluenceFactor[1]);
  }
  if (v >= 600 && filer->filerStatus() == Acad::eOk) {
    VLT_ASSERT_STATUS(m_AllLima.dwgInFields(filer, v, drawing(db)));
  }
  if (v >= 100) {
    VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_MuMScale, filer));
  }
  readInt32(filer, marker);
  m_InitDone = 1;
  return filer->filerStatus();
}
