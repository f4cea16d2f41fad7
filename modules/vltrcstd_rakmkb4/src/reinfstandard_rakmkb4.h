#pragma once
// The RakMkB4 reinforcement-standard class: lap and anchorage lengths of
// straight bars from the steel strength, the tensile strength of the
// concrete class and a bond factor, in metres. The lap length is twice the
// anchorage length; the steel areas are not read.
#include "vltrcstd_national/national.h"

class VLT_CReinfStandard_RakMkB4 final : public vlt::rcstd::national::NationalStandard {
 public:
  explicit VLT_CReinfStandard_RakMkB4(IUnknown* outer);
  static const vlt::rcstd::PluginIdentity& identity();

  HRESULT STDMETHODCALLTYPE OverlapLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                          BSTR concreteGrade, BSTR steelGrade, double slabWidthM,
                                          double bendUpAngle, double overlapPercentage,
                                          double barDistanceM, double* lengthM) override;
  HRESULT STDMETHODCALLTYPE AnchorageLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                            BSTR concreteGrade, BSTR steelGrade, double slabWidthM,
                                            double bendUpAngle, double* lengthM) override;
  HRESULT STDMETHODCALLTYPE OverlapLength2(VARIANT_BOOL lowerLayer, double diameterMM,
                                           BSTR concreteGrade, BSTR steelGrade, double slabWidthM,
                                           double bendUpAngle, double overlapPercentage,
                                           double barDistanceM, double neededAs, double resultingAs,
                                           double* lengthM) override;
  HRESULT STDMETHODCALLTYPE AnchorageLength2(VARIANT_BOOL lowerLayer, double diameterMM,
                                             BSTR concreteGrade, BSTR steelGrade, double slabWidthM,
                                             double bendUpAngle, double neededAs,
                                             double resultingAs, double* lengthM) override;

 private:
  ~VLT_CReinfStandard_RakMkB4() override = default;
  // `share` is 0.5 for the lap length, 0.25 for the anchorage length.
  HRESULT compute(double share, bool lowerLayer, double diameterMM, BSTR concreteGrade,
                  BSTR steelGrade, double slabWidthM, double* lengthM) const;
};
