/*
 * The four public length methods take the long argument lists of the plug-in interfaces, but name
 * just the diameter, the two grades and the result, which are the parameters of the private
 * compute. The dialog methods are inherited from NationalStandard, which fails them as not
 * implemented.
 */
#pragma once
// The MSZ reinforcement-standard class: every length, lap or anchorage, is
// a number of bar diameters taken from a table by steel and concrete grade,
// in metres.
#include "vltrcstd_national/national.h"

class VLT_CReinfStandard_MSZ final : public vlt::rcstd::national::NationalStandard {
 public:
  explicit VLT_CReinfStandard_MSZ(IUnknown* outer);
  static const vlt::rcstd::PluginIdentity& identity();

  HRESULT STDMETHODCALLTYPE OverlapLength(VARIANT_BOOL, double diameterMM, BSTR concreteGrade,
                                          BSTR steelGrade, double, double, double, double,
                                          double* lengthM) override;
  HRESULT STDMETHODCALLTYPE AnchorageLength(VARIANT_BOOL, double diameterMM, BSTR concreteGrade,
                                            BSTR steelGrade, double, double,
                                            double* lengthM) override;
  HRESULT STDMETHODCALLTYPE OverlapLength2(VARIANT_BOOL, double diameterMM, BSTR concreteGrade,
                                           BSTR steelGrade, double, double, double, double, double,
                                           double, double* lengthM) override;
  HRESULT STDMETHODCALLTYPE AnchorageLength2(VARIANT_BOOL, double diameterMM, BSTR concreteGrade,
                                             BSTR steelGrade, double, double, double, double,
                                             double* lengthM) override;

 private:
  // Private, so code outside the class can neither delete the object nor put it on the stack; its
  // life follows the COM reference count.
  ~VLT_CReinfStandard_MSZ() override = default;
  // With 30 diameters for B 50.36 in C20, a 16 mm bar gives 30 x 16 / 1000 = 0.48 m.
  HRESULT compute(double diameterMM, BSTR concreteGrade, BSTR steelGrade, double* lengthM) const;
};
