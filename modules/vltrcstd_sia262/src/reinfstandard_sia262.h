#pragma once
// The SIA 262 reinforcement-standard class: one length per bar, for laps and anchorages alike: 40,
// 50 or 60 diameters by concrete grade, in metres.
#include "vltrcstd_national/national.h"

class VLT_CReinfStandard_SIA262 final : public vlt::rcstd::national::SingleLengthStandard {
 public:
  explicit VLT_CReinfStandard_SIA262(IUnknown* outer);
  static const vlt::rcstd::PluginIdentity& identity();

  HRESULT STDMETHODCALLTYPE OverlapLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                          BSTR concreteGrade, BSTR steelGrade, double slabWidthM,
                                          double bendUpAngle, double overlapPercentage,
                                          double barDistanceM, double* lengthM) override;

 private:
  ~VLT_CReinfStandard_SIA262() override = default;
};
