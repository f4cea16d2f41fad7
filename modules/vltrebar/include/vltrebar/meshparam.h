#pragma once
// The mesh parameters of a drawing: the mesh position prefix, suffix and
// count mode, the mesh tolerances, the per-viewport switch of text blocks,
// and the catalogue of list meshes with the standard meshes used.
#include "mfc/cstring.h"
#include "vltrebar/enums.h"

#include <set>

class AcDbDatabase;

namespace StdDepReinfSettings {
// The kind of standard-dependent reinforcement settings; -1 for none chosen.
enum ReinfSettingsType : int { kNoSettings = -1 };
}  // namespace StdDepReinfSettings

// The list meshes of a drawing and the standard meshes its bars use.
class VLT_CAllLima {
 public:
  void addUsedStdMesh(const CString& name) { m_UsedStdMeshes.insert(name); }
  const std::set<CString>& getUsedStdMeshes() const { return m_UsedStdMeshes; }

 private:
  std::set<CString> m_UsedStdMeshes;
};

class VLT_CMeshParam {
 public:
  // The parameters of db (the working drawing when null), made on first
  // use: read-only / writable.
  static const VLT_CMeshParam* instance(AcDbDatabase* db = nullptr);
  static VLT_CMeshParam* instanceNc(AcDbDatabase* db = nullptr);

  void setUsedStandardSettings(StdDepReinfSettings::ReinfSettingsType type) { UsedStandardSettings = type; }
  void setSuffix(const CString& suffix) { Suffix = suffix; }
  void setPrefix(const CString& prefix) { Prefix = prefix; }
  void setCountMode(VLT_CParamEnums::CountMode mode) { CountMode = mode; }
  void setCountVar(const CString& text) { CountVar = text; }
  void setTolSimLong(double tolerance) { TolSimLong = tolerance; }
  void setTolEqLong(double tolerance) { TolEqLong = tolerance; }
  void setTolEqCross(double tolerance) { TolEqCross = tolerance; }
  void setTbPerVp(bool value) { TbPerVp = value; }
  StdDepReinfSettings::ReinfSettingsType getUsedStandardSettings() const { return UsedStandardSettings; }
  const CString& getSuffix() const { return Suffix; }
  const CString& getPrefix() const { return Prefix; }
  // 0 numbers, 1 letters.
  VLT_CParamEnums::CountMode getCountMode() const { return CountMode; }
  const CString& getCountVar() const { return CountVar; }
  double getTolSimLong() const { return TolSimLong; }
  // Centimetres.
  double getTolEqLong() const { return TolEqLong; }
  double getTolEqCross() const { return TolEqCross; }
  // Whether text blocks are kept per viewport.
  bool getTbPerVp() const { return TbPerVp; }
  const VLT_CAllLima& getAllLima() const { return AllLima; }
  VLT_CAllLima& getAllLimaNc() { return AllLima; }

 private:
  StdDepReinfSettings::ReinfSettingsType UsedStandardSettings = StdDepReinfSettings::kNoSettings;
  CString Suffix;
  CString Prefix;
  VLT_CParamEnums::CountMode CountMode = VLT_CParamEnums::kCountMode0;
  CString CountVar = L"1";
  double TolSimLong = 0.0;
  double TolEqLong = 0.0;
  double TolEqCross = 0.0;
  bool TbPerVp = false;
  VLT_CAllLima AllLima;
};
