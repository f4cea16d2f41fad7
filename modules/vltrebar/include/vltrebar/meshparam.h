#pragma once
// The mesh parameters of a drawing: the mesh position prefix, suffix and
// count mode, the mesh tolerances, the per-viewport switch of text blocks,
// and the catalogue of list meshes with the standard meshes used.
#include "mfc/cstring.h"
#include "vltrebar/allima.h"
#include "vltrebar/enums.h"

#include <set>

class AcDbDatabase;

namespace StdDepReinfSettings {
// The kind of standard-dependent reinforcement settings; -1 for none chosen.
enum ReinfSettingsType : int { kNoSettings = -1 };
}  // namespace StdDepReinfSettings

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
  void setTolSimCross(double tolerance) { TolSimCross = tolerance; }
  void setUseLike4Poly(int value) { UseLike4Poly = value; }
  double getTolSimCross() const { return TolSimCross; }
  // Whether sheets of polygonal fields are compared as similar.
  int getUseLike4Poly() const { return UseLike4Poly; }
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
  // The catalogue, after the editor application made its project data.
  const VLT_CAllLima& getAllLima() const {
    AllLima.getProjectData();
    return AllLima;
  }
  VLT_CAllLima& getAllLimaNc() {
    AllLima.getProjectData();
    return AllLima;
  }

 private:
  StdDepReinfSettings::ReinfSettingsType UsedStandardSettings = StdDepReinfSettings::kNoSettings;
  CString Suffix;
  CString Prefix;
  VLT_CParamEnums::CountMode CountMode = VLT_CParamEnums::kCountMode0;
  CString CountVar = L"1";
  // Hundredths of the size unit.
  double TolSimLong = 5.0;
  double TolSimCross = 5.0;
  double TolEqLong = 1.0;
  double TolEqCross = 1.0;
  int UseLike4Poly = 1;
  bool TbPerVp = false;
  VLT_CAllLima AllLima;
};
