#pragma once
// The EC 2 reinforcement-standard class: anchorage and lap lengths from the
// design bond stress of the concrete class, rounded to whole centimetres and
// answered in millimetres (the plug-in registers no Version).
#include "vltrcstd_national/national.h"

class VLT_CReinfStandard_EC2 final : public vlt::rcstd::national::NationalStandard {
 public:
  explicit VLT_CReinfStandard_EC2(IUnknown* outer);
  static const vlt::rcstd::PluginIdentity& identity();

  HRESULT STDMETHODCALLTYPE OverlapLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                          BSTR concreteGrade, BSTR steelGrade, double slabWidthM,
                                          double bendUpAngle, double overlapPercentage,
                                          double barDistanceM, double* lengthM) override;
  HRESULT STDMETHODCALLTYPE AnchorageLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                            BSTR concreteGrade, BSTR steelGrade, double slabWidthM,
                                            double bendUpAngle, double* lengthM) override;

 private:
  ~VLT_CReinfStandard_EC2() override = default;
  enum class Kind { Lap, Anchorage };
  HRESULT compute(Kind kind, bool lowerLayer, double diameterMM, BSTR concreteGrade,
                  BSTR steelGrade, double slabWidthM, double bendUpAngle, double* lengthM) const;
};
