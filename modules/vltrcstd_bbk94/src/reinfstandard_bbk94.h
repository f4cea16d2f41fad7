#pragma once
// The BBK94 reinforcement-standard class: one length per bar, for laps and
// anchorages alike, from the design steel stress, the tensile value of the
// concrete class and a bond factor by member depth, in metres.
#include "vltrcstd_national/national.h"

class VLT_CReinfStandard_BBK94 final : public vlt::rcstd::national::SingleLengthStandard {
 public:
  explicit VLT_CReinfStandard_BBK94(IUnknown* outer);
  static const vlt::rcstd::PluginIdentity& identity();

  HRESULT STDMETHODCALLTYPE OverlapLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                          BSTR concreteGrade, BSTR steelGrade, double slabWidthM,
                                          double bendUpAngle, double overlapPercentage,
                                          double barDistanceM, double* lengthM) override;

  // The bond factor of a bar: 1 in the lower layer; above it 0.7 in
  // members deeper than 0.25 m, otherwise falling from 1 at 0.1 m to 0.7 at
  // 0.25 m (never beyond these bounds).
  static double bondFactor(bool lowerLayer, double slabWidthM);

 private:
  ~VLT_CReinfStandard_BBK94() override = default;
};
