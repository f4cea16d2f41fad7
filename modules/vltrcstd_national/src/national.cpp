#include "vltrcstd_national/national.h"

#include <cmath>

namespace vlt::rcstd::national {

bool equalsIgnoringCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  auto fold = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? wchar_t(c - L'A' + L'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}

bool validDiameter(double diameterMM) { return std::isfinite(diameterMM) && diameterMM >= 0; }

HRESULT answerLength(double length, double* lengthM) {
  if (lengthM == nullptr) return E_POINTER;
  if (!std::isfinite(length) || length < 0) return E_INVALIDARG;
  *lengthM = length;
  return S_OK;
}

HRESULT steelAreaRatio(double neededAs, double resultingAs, double& ratio) {
  if (!(resultingAs > 0)) return E_INVALIDARG;
  const double r = neededAs / resultingAs;
  if (!std::isfinite(r) || r < 0) return E_INVALIDARG;
  ratio = r;
  return S_OK;
}

double designBondStress(double goodBondStress, double diameterMM, bool goodBond) {
  double stress = goodBondStress;
  if (!goodBond) stress *= kPoorBondFactor;
  if (diameterMM > kLargeDiameterMM) stress = stress * (132 - diameterMM) / 100;
  return stress;
}

bool beginsWith(std::wstring_view name, std::wstring_view prefix) {
  return name.size() >= prefix.size() && name.substr(0, prefix.size()) == prefix;
}

NationalStandard::NationalStandard(const PluginIdentity& identity, IUnknown* outer,
                                   DialogStubs stubs)
    : ReinfStandardBase(identity, outer), stubs_(stubs) {}

HRESULT NationalStandard::OverlapLengthDlg(VARIANT_BOOL*, double*, BSTR*, BSTR*, double*, double*,
                                           double*, double*, double*) {
  if (stubs_.testBoxBeforeOverlapDialog) showTestMessageBox();
  return failNotImplemented();
}

HRESULT NationalStandard::OverlapLengthDlg2(VARIANT_BOOL*, double*, BSTR*, BSTR*, double*, double*,
                                            double*, double*, double*, double*, double*) {
  return failNotImplemented(*stubs_.secondDialogsInterface);
}

HRESULT NationalStandard::AnchorageLengthDlg2(VARIANT_BOOL*, double*, BSTR*, BSTR*, double*,
                                              double*, double*, double*, double*) {
  return failNotImplemented(*stubs_.secondDialogsInterface);
}

SingleLengthStandard::SingleLengthStandard(const PluginIdentity& identity, IUnknown* outer,
                                           DialogStubs stubs, double unusedLapValue)
    : NationalStandard(identity, outer, stubs), unusedLapValue_(unusedLapValue) {}

HRESULT SingleLengthStandard::AnchorageLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                              BSTR concreteGrade, BSTR steelGrade,
                                              double slabWidthM, double bendUpAngle,
                                              double* lengthM) {
  return OverlapLength(lowerLayer, diameterMM, concreteGrade, steelGrade, slabWidthM, bendUpAngle,
                       unusedLapValue_, unusedLapValue_, lengthM);
}

HRESULT SingleLengthStandard::OverlapLength2(VARIANT_BOOL lowerLayer, double diameterMM,
                                             BSTR concreteGrade, BSTR steelGrade, double slabWidthM,
                                             double bendUpAngle, double, double, double, double,
                                             double* lengthM) {
  return OverlapLength(lowerLayer, diameterMM, concreteGrade, steelGrade, slabWidthM, bendUpAngle,
                       unusedLapValue_, unusedLapValue_, lengthM);
}

HRESULT SingleLengthStandard::AnchorageLength2(VARIANT_BOOL lowerLayer, double diameterMM,
                                               BSTR concreteGrade, BSTR steelGrade,
                                               double slabWidthM, double bendUpAngle, double,
                                               double, double* lengthM) {
  return OverlapLength(lowerLayer, diameterMM, concreteGrade, steelGrade, slabWidthM, bendUpAngle,
                       unusedLapValue_, unusedLapValue_, lengthM);
}

FixedMultipleStandard::FixedMultipleStandard(const PluginIdentity& identity, IUnknown* outer,
                                             double multiple)
    : NationalStandard(identity, outer, DialogStubs{}), multiple_(multiple) {}

HRESULT FixedMultipleStandard::length(double diameterMM, double* lengthM) const {
  if (lengthM == nullptr) return E_POINTER;
  if (!validDiameter(diameterMM)) return E_INVALIDARG;
  return answerLength(diameterMM / 1000 * multiple_, lengthM);
}

HRESULT FixedMultipleStandard::OverlapLength(VARIANT_BOOL, double diameterMM, BSTR, BSTR, double,
                                             double, double, double, double* lengthM) {
  return length(diameterMM, lengthM);
}
HRESULT FixedMultipleStandard::AnchorageLength(VARIANT_BOOL, double diameterMM, BSTR, BSTR, double,
                                               double, double* lengthM) {
  return length(diameterMM, lengthM);
}
HRESULT FixedMultipleStandard::OverlapLength2(VARIANT_BOOL, double diameterMM, BSTR, BSTR, double,
                                              double, double, double, double, double,
                                              double* lengthM) {
  return length(diameterMM, lengthM);
}
HRESULT FixedMultipleStandard::AnchorageLength2(VARIANT_BOOL, double diameterMM, BSTR, BSTR, double,
                                                double, double, double, double* lengthM) {
  return length(diameterMM, lengthM);
}

}  // namespace vlt::rcstd::national
