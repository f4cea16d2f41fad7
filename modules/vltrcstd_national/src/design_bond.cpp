#include "vltrcstd_national/design_bond.h"

namespace vlt::rcstd::national {

DesignBondStandard::DesignBondStandard(const PluginIdentity& identity, IUnknown* outer)
    : NationalStandard(identity, outer, DialogStubs{}) {}

HRESULT DesignBondStandard::compute(Kind kind, bool lowerLayer, double diameterMM,
                                    BSTR concreteGrade, double slabWidthM, double ratio,
                                    double* lengthM) const {
  if (lengthM == nullptr) return E_POINTER;
  const std::optional<double> stress = goodBondStress(text(concreteGrade));
  if (!stress) return failWithString(IDS_UNKNOWN_CONCRETE);
  if (!validDiameter(diameterMM)) return E_INVALIDARG;
  const bool goodBond = lowerLayer || !(slabWidthM > kGoodBondDepthM);
  const double fbd = designBondStress(*stress, diameterMM, goodBond);
  const double basic = diameterMM / 1000 * 0.25 * kDesignYieldStrength / fbd * ratio;
  return answerLength(
      kind == Kind::Lap ? lapLength(basic, diameterMM) : anchorageLength(basic, diameterMM),
      lengthM);
}

HRESULT DesignBondStandard::computeWithAreas(Kind kind, bool lowerLayer, double diameterMM,
                                             BSTR concreteGrade, double slabWidthM, double neededAs,
                                             double resultingAs, double* lengthM) const {
  if (lengthM == nullptr) return E_POINTER;
  if (!goodBondStress(text(concreteGrade))) return failWithString(IDS_UNKNOWN_CONCRETE);
  double ratio = 1;
  const HRESULT hr = steelAreaRatio(neededAs, resultingAs, ratio);
  if (FAILED(hr)) return hr;
  return compute(kind, lowerLayer, diameterMM, concreteGrade, slabWidthM, ratio, lengthM);
}

HRESULT DesignBondStandard::OverlapLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                          BSTR concreteGrade, BSTR, double slabWidthM, double,
                                          double, double, double* lengthM) {
  return compute(Kind::Lap, isTrue(lowerLayer), diameterMM, concreteGrade, slabWidthM, 1, lengthM);
}

HRESULT DesignBondStandard::AnchorageLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                            BSTR concreteGrade, BSTR, double slabWidthM, double,
                                            double* lengthM) {
  return compute(Kind::Anchorage, isTrue(lowerLayer), diameterMM, concreteGrade, slabWidthM, 1,
                 lengthM);
}

HRESULT DesignBondStandard::OverlapLength2(VARIANT_BOOL lowerLayer, double diameterMM,
                                           BSTR concreteGrade, BSTR, double slabWidthM, double,
                                           double, double, double neededAs, double resultingAs,
                                           double* lengthM) {
  return computeWithAreas(Kind::Lap, isTrue(lowerLayer), diameterMM, concreteGrade, slabWidthM,
                          neededAs, resultingAs, lengthM);
}

HRESULT DesignBondStandard::AnchorageLength2(VARIANT_BOOL lowerLayer, double diameterMM,
                                             BSTR concreteGrade, BSTR, double slabWidthM, double,
                                             double neededAs, double resultingAs, double* lengthM) {
  return computeWithAreas(Kind::Anchorage, isTrue(lowerLayer), diameterMM, concreteGrade,
                          slabWidthM, neededAs, resultingAs, lengthM);
}

}  // namespace vlt::rcstd::national
