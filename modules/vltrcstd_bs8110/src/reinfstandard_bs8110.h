#pragma once
// The BS 8110 reinforcement-standard class (steel to BS 4449): lap and
// anchorage lengths as numbers of bar diameters by steel group and concrete
// grade, answered in millimetres (the plug-in registers no Version).
#include "vltrcstd_national/national.h"

class VLT_CReinfStandard_BS8110 final : public vlt::rcstd::national::NationalStandard {
 public:
  explicit VLT_CReinfStandard_BS8110(IUnknown* outer);
  static const vlt::rcstd::PluginIdentity& identity();

  HRESULT STDMETHODCALLTYPE OverlapLength(VARIANT_BOOL, double diameterMM, BSTR concreteGrade,
                                          BSTR steelGrade, double, double, double, double,
                                          double* lengthM) override;
  HRESULT STDMETHODCALLTYPE AnchorageLength(VARIANT_BOOL, double diameterMM, BSTR concreteGrade,
                                            BSTR steelGrade, double, double,
                                            double* lengthM) override;

 private:
  ~VLT_CReinfStandard_BS8110() override = default;
  enum class Kind { Lap, Anchorage };
  HRESULT compute(Kind kind, double diameterMM, BSTR concreteGrade, BSTR steelGrade,
                  double* lengthM) const;
};
