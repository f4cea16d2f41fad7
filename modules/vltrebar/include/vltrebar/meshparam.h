#pragma once
// The mesh parameters of a drawing.
#include "mfc/cstring.h"

namespace StdDepReinfSettings {
// The kind of standard-dependent reinforcement settings; -1 for none chosen.
enum ReinfSettingsType : int { kNoSettings = -1 };
}  // namespace StdDepReinfSettings

class VLT_CMeshParam {
 public:
  void setUsedStandardSettings(StdDepReinfSettings::ReinfSettingsType type) { UsedStandardSettings = type; }
  void setSuffix(const CString& suffix) { Suffix = suffix; }
  void setTolSimLong(double tolerance) { TolSimLong = tolerance; }
  StdDepReinfSettings::ReinfSettingsType getUsedStandardSettings() const { return UsedStandardSettings; }
  const CString& getSuffix() const { return Suffix; }
  double getTolSimLong() const { return TolSimLong; }

 private:
  StdDepReinfSettings::ReinfSettingsType UsedStandardSettings = StdDepReinfSettings::kNoSettings;
  CString Suffix;
  double TolSimLong = 0.0;
};
