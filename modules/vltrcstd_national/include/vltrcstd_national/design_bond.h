#pragma once
// The codes that derive their lengths from the design bond stress of the
// concrete and the design yield strength of the steel (DIN 1045-1, the
// Italian code): the basic length ds / 4 x fyd / fbd, scaled by the ratio
// of required to provided steel in the forms with areas, then bounded below
// by the code's minimum lengths. The steel grade is not read; a concrete
// grade the code does not know fails with "Unbekannter Betontyp".
#include "vltrcstd_national/national.h"

#include <optional>
#include <string_view>

namespace vlt::rcstd::national {

class DesignBondStandard : public NationalStandard {
 public:
  DesignBondStandard(const PluginIdentity& identity, IUnknown* outer);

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

  // Bond is good in the lower layer and in members up to this depth.
  static constexpr double kGoodBondDepthM = 0.30;

 protected:
  ~DesignBondStandard() override = default;

  // The design bond stress for good bond of a concrete grade (N/mm2);
  // nullopt for a grade the code does not know.
  virtual std::optional<double> goodBondStress(std::wstring_view concreteGrade) const = 0;
  // The lengths in metres from the basic length `basicM` (ratio applied)
  // of a bar of `diameterMM`.
  virtual double lapLength(double basicM, double diameterMM) const = 0;
  virtual double anchorageLength(double basicM, double diameterMM) const = 0;

 private:
  enum class Kind { Lap, Anchorage };
  HRESULT compute(Kind kind, bool lowerLayer, double diameterMM, BSTR concreteGrade,
                  double slabWidthM, double ratio, double* lengthM) const;
  HRESULT computeWithAreas(Kind kind, bool lowerLayer, double diameterMM, BSTR concreteGrade,
                           double slabWidthM, double neededAs, double resultingAs,
                           double* lengthM) const;
};

}  // namespace vlt::rcstd::national
