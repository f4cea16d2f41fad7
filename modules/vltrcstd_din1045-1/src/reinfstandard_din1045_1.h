#pragma once
// The DIN 1045-1 reinforcement-standard class: lengths from the design bond
// stress of the concrete class, bounded below by the minimum lengths, in
// metres.
#include "vltrcstd_national/design_bond.h"

class VLT_CReinfStandard_DIN1045_1 final : public vlt::rcstd::national::DesignBondStandard {
 public:
  explicit VLT_CReinfStandard_DIN1045_1(IUnknown* outer);
  static const vlt::rcstd::PluginIdentity& identity();

 private:
  ~VLT_CReinfStandard_DIN1045_1() override = default;
  std::optional<double> goodBondStress(std::wstring_view concreteGrade) const override;
  double lapLength(double basicM, double diameterMM) const override;
  double anchorageLength(double basicM, double diameterMM) const override;
};
