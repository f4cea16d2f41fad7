#pragma once
// The Italian reinforcement-standard class: lengths of straight bars from
// the design bond stress of the concrete grade, in both spellings of the
// grades ("CA 25/30 (Italia)", "CA 30 (D.M. 2008)"), in metres.
#include "vltrcstd_national/design_bond.h"

class VLT_CReinfStandard_Italia final : public vlt::rcstd::national::DesignBondStandard {
 public:
  explicit VLT_CReinfStandard_Italia(IUnknown* outer);
  static const vlt::rcstd::PluginIdentity& identity();

 private:
  ~VLT_CReinfStandard_Italia() override = default;
  std::optional<double> goodBondStress(std::wstring_view concreteGrade) const override;
  double lapLength(double basicM, double diameterMM) const override;
  double anchorageLength(double basicM, double diameterMM) const override;
};
