/*
 * Declares a standard whose laps and anchorages differ in length, which is why it overrides all
 * four length methods instead of a single one. They share the private compute, so a change to the
 * formula reaches them together.
 */
#pragma once
// The SNiP 52-01-2003 reinforcement-standard class: the anchorage length
// from the design resistances of steel and concrete (the bar's force over
// its bond force per unit length), the lap length 1.2 times that, in metres.
#include "vltrcstd_national/national.h"

class VLT_CReinfStandard_SNIP_2003 final : public vlt::rcstd::national::NationalStandard {
 public:
  explicit VLT_CReinfStandard_SNIP_2003(IUnknown* outer);
  // Static, so the identity can be read without creating an object.
  static const vlt::rcstd::PluginIdentity& identity();

  // Of the inputs, the diameter and the two grades decide the length; the others are accepted for
  // the interface and ignored.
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
  // Private, so code outside the class can neither delete an object directly nor place one on the
  // stack.
  ~VLT_CReinfStandard_SNIP_2003() override = default;
  // Takes the diameter in millimetres and delivers metres; factor multiplies the basic anchorage
  // length.
  HRESULT compute(double factor, double diameterMM, BSTR concreteGrade, BSTR steelGrade,
                  double* lengthM) const;
};
