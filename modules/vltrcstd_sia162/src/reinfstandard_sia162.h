#pragma once
// The SIA 162 reinforcement-standard class: one length per bar, for laps and anchorages alike: 40
// diameters in good bond, 60 in poor bond, times the factor of the concrete grade, in metres.
#include "vltrcstd_national/national.h"

class VLT_CReinfStandard_SIA162 final : public vlt::rcstd::national::SingleLengthStandard {
 public:
  explicit VLT_CReinfStandard_SIA162(IUnknown* outer);
  static const vlt::rcstd::PluginIdentity& identity();

  HRESULT STDMETHODCALLTYPE OverlapLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                          BSTR concreteGrade, BSTR steelGrade, double slabWidthM,
                                          double bendUpAngle, double overlapPercentage,
                                          double barDistanceM, double* lengthM) override;

 private:
  ~VLT_CReinfStandard_SIA162() override = default;
};
