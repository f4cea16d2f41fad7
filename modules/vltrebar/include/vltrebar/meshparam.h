#pragma once
// The mesh parameters of a drawing: the reinforcement standard in use, the
// mesh position prefix, suffix and count mode, the mesh tolerances, the
// steel and concrete grades of each layout, the concrete lap length, the
// influence factors, the scale value, the per-viewport switch of text
// blocks, and the catalogue of list meshes with the standard meshes used.
// One set per drawing, made on first access (instance / instanceNc) and
// deleted with its drawing; the drawing files it through VLT_CDictParam.
#include "db/dbid.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltbase/docdata.h"
#include "vltrebar/allima.h"
#include "vltrebar/enums.h"

#include <cstddef>
#include <map>
#include <memory>

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbDxfFiler;
namespace vlt::kit {
template <class T>
class Fields;
}

namespace StdDepReinfSettings {
// The kind of standard-dependent reinforcement settings; -1 for none chosen.
enum ReinfSettingsType : int { kNoSettings = -1 };
}  // namespace StdDepReinfSettings

class VLT_CMeshParam {
 public:
  // Grades by layout: the key is the block of a layout (model space or a
  // paper space); a null key is kept in memory only.
  using GradeMap = std::map<AcDbObjectId, CString>;

  // The record's version and the application its version notice names.
  static constexpr int kCurrentVersion = 1200;

  // The parameters of db (the working drawing when null), made on first
  // use and offered to the editor application while they are not
  // initialised (without it the standard is "DIN_1045.INI").
  static const VLT_CMeshParam* instance(AcDbDatabase* db = nullptr);
  // The same for a change: for the working drawing the editor application
  // hears of it first.
  static VLT_CMeshParam* instanceNc(AcDbDatabase* db = nullptr);
  // Tells the editor application that the working drawing's parameters are
  // about to change.
  static void assertWriteEnabled();
  // A set of no drawing, for a keeper read outside one.
  static std::unique_ptr<VLT_CMeshParam> makeScratch();
  ~VLT_CMeshParam();

  // The drawing the set belongs to (null for a scratch set).
  AcDbDatabase* database() const { return m_pDb; }

  // The INI file of the reinforcement standard.
  const CString& getUsedNorm() const { return m_UsedNorm; }
  void setUsedNorm(const CString& name) { m_UsedNorm = name; }
  // The name up to its first underscore (from the second character on)
  // with ".INI": "DIN_1045.INI" gives "DIN.INI"; other names unchanged.
  CString getUsedNormFallBack() const;
  StdDepReinfSettings::ReinfSettingsType getUsedStandardSettings() const { return m_UsedStandardSettings; }
  void setUsedStandardSettings(StdDepReinfSettings::ReinfSettingsType type) { m_UsedStandardSettings = type; }
  // The project file of an old drawing.
  CString getOldDvbFileName() const { return m_OldDvbFileName; }
  void setOldDvbFileName(CString name) { m_OldDvbFileName = name; }
  // 0 numbers, 1 letters.
  VLT_CParamEnums::CountMode getCountMode() const { return m_CountMode; }
  void setCountMode(VLT_CParamEnums::CountMode mode) { m_CountMode = mode; }
  const CString& getPrefix() const { return m_Prefix; }
  void setPrefix(const CString& prefix) { m_Prefix = prefix; }
  const CString& getCountVar() const { return m_CountVar; }
  void setCountVar(const CString& text) { m_CountVar = text; }
  const CString& getSuffix() const { return m_Suffix; }
  void setSuffix(const CString& suffix) { m_Suffix = suffix; }
  // Tolerances in centimetres.
  double getTolEqLong() const { return m_TolEqLong; }
  void setTolEqLong(double tolerance) { m_TolEqLong = tolerance; }
  double getTolEqCross() const { return m_TolEqCross; }
  void setTolEqCross(double tolerance) { m_TolEqCross = tolerance; }
  double getTolSimLong() const { return m_TolSimLong; }
  void setTolSimLong(double tolerance) { m_TolSimLong = tolerance; }
  double getTolSimCross() const { return m_TolSimCross; }
  void setTolSimCross(double tolerance) { m_TolSimCross = tolerance; }
  // Whether sheets of polygonal fields are compared as similar.
  int getUseLike4Poly() const { return m_UseLike4Poly; }
  void setUseLike4Poly(int value) { m_UseLike4Poly = value; }
  // Whether text blocks are kept per viewport.
  int getTbPerVp() const { return m_TbPerVp; }
  void setTbPerVp(int value) { m_TbPerVp = value; }
  short getLengthFac() const { return m_LengthFac; }
  void setLengthFac(short factor) { m_LengthFac = factor; }
  double getConcreteLapLength() const { return m_ConcreteLapLength; }
  void setConcreteLapLength(double length) { m_ConcreteLapLength = length; }
  // i is 0 or 1; another index is reported and answers 0 / changes nothing.
  double getTessmorInfluenceFactor(int i) const;
  void setTessmorInfluenceFactor(int i, double value);
  double getMuMScale() const { return m_MuMScale.value(); }
  void setMuMScale(double scale) { m_MuMScale.value() = scale; }
  int getInitDone() const { return m_InitDone; }
  void setInitDone() { m_InitDone = 1; }

  // The catalogue, after the editor application made its project data.
  const VLT_CAllLima& getAllLima() const {
    m_AllLima.getProjectData();
    return m_AllLima;
  }
  VLT_CAllLima& getAllLimaNc() {
    m_AllLima.getProjectData();
    return m_AllLima;
  }

  // The grade of the current layout when db is the working drawing, else
  // that of the map's first layout. A grade missing or empty is asked of
  // the editor application (without its view extension: the first
  // layout's, else the built-in default) and stored: for the working
  // drawing under the current layout, for another one in the first entry.
  const CString& getSteelGrade(AcDbDatabase* db) const;
  const CString& getMeshGrade(AcDbDatabase* db) const;
  const CString& getConcreteGrade(AcDbDatabase* db) const;
  // Store the grade of the current layout.
  void setSteelGrade(const CString& grade) { m_SteelGrade[currentLayoutKey()] = grade; }
  void setMeshGrade(const CString& grade) { m_MeshGrade[currentLayoutKey()] = grade; }
  void setConcreteGrade(const CString& grade) { m_ConcreteGrade[currentLayoutKey()] = grade; }
  const GradeMap& steelGrades() const { return m_SteelGrade; }
  const GradeMap& meshGrades() const { return m_MeshGrade; }
  const GradeMap& concreteGrades() const { return m_ConcreteGrade; }
  // The grades of a host without the editor application ("B500B" bars,
  // "B500A" meshes, "C20/25" concrete) and a concrete lap length of 3.0.
  void initDefaultValuesDBX();

  // The record (version 1200) and the readers of every version from 22.
  // db is the drawing read (its steel list takes the record's INI name, its
  // catalogue the mesh types); null: the set's own drawing.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, AcDbDatabase* db = nullptr);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
  // The record, filed inside its keeper's.
  static void describe(vlt::kit::Fields<VLT_CMeshParam>& fields);

  // The key of the current layout of the set's drawing (of the working
  // drawing for a scratch set): its block, opened for read; null when it
  // cannot be opened.
  AcDbObjectId currentLayoutKey() const;

  static VLT_CDocDataP<VLT_CMeshParam*> ms_pInstance;

 private:
  enum class Grade { kSteel, kMesh, kConcrete };

  explicit VLT_CMeshParam(AcDbDatabase* db);
  VLT_CMeshParam(const VLT_CMeshParam&) = delete;
  VLT_CMeshParam& operator=(const VLT_CMeshParam&) = delete;
  static void* operator new[](std::size_t) = delete;
  static void operator delete[](void*) = delete;

  const CString& grade(GradeMap& map, AcDbDatabase* db, Grade which) const;
  // The drawing whose steel list the record names.
  AcDbDatabase* drawing(AcDbDatabase* db) const;
  // Replaces an old steel-list table name read from a record by its INI
  // name (told for a file read without the editor application, and kept
  // for the drawing's editor application).
  void convertOldStandard(const CString& oldName, AcDb::FilerType type, AcDbDatabase* db);

  CString m_UsedNorm;
  StdDepReinfSettings::ReinfSettingsType m_UsedStandardSettings = StdDepReinfSettings::kNoSettings;
  CString m_OldDvbFileName;
  VLT_CParamEnums::CountMode m_CountMode = VLT_CParamEnums::kCountMode0;
  CString m_Prefix;
  CString m_CountVar = L"1";
  CString m_Suffix;
  double m_TolEqLong = 1.0;
  double m_TolEqCross = 1.0;
  double m_TolSimLong = 5.0;
  double m_TolSimCross = 5.0;
  int m_UseLike4Poly = 1;
  int m_TbPerVp = 0;
  short m_LengthFac = 1;
  mutable GradeMap m_SteelGrade;
  mutable GradeMap m_MeshGrade;
  mutable GradeMap m_ConcreteGrade;
  double m_ConcreteLapLength = -3.4028234663852886e+38;
  double m_TessmorInfluenceFactor[2] = {0.25, 0.5};
  VLT_CAllLima m_AllLima;
  VLT_CBinaryChunk<double> m_MuMScale{25.0};
  int m_InitDone = 0;
  AcDbDatabase* m_pDb = nullptr;
  // The drawing a binary record is read for, while it is read.
  AcDbDatabase* m_readDb = nullptr;
};
