#pragma once
// What the national reinforcement-standard plug-ins share: grade tables
// looked up by name, the checks of the numeric arguments, the dialog
// methods they do not carry out, and the object bases of the plug-ins that
// answer one length for every request.
#include "vltrcstd/plugin.h"

#include <optional>
#include <span>
#include <string_view>

namespace vlt::rcstd::national {

// One row of a grade table: the grade's name as the plug-in lists it and
// the value the rules take from it.
template <class T>
struct Grade {
  const wchar_t* name;
  T value;
};

// The value of the row whose name equals `name` (whole, case-sensitive).
template <class T>
std::optional<T> findGrade(std::span<const Grade<T>> table, std::wstring_view name) {
  for (const Grade<T>& row : table)
    if (name == row.name) return row.value;
  return std::nullopt;
}
template <class T, std::size_t N>
std::optional<T> findGrade(const Grade<T> (&table)[N], std::wstring_view name) {
  return findGrade(std::span<const Grade<T>>(table), name);
}

// Letters compared without regard to case (A-Z only, locale-free).
bool equalsIgnoringCase(std::wstring_view a, std::wstring_view b);

// A diameter is a number of millimetres, zero or more.
bool validDiameter(double diameterMM);

// Writes a finite, non-negative length; E_INVALIDARG for anything else (an
// undefined or infinite result is no answer).
HRESULT answerLength(double length, double* lengthM);

// neededAs / resultingAs: E_INVALIDARG when resultingAs is not greater than
// zero or the ratio is negative or no finite number.
HRESULT steelAreaRatio(double neededAs, double resultingAs, double& ratio);

// How a plug-in fails the dialog methods it does not carry out.
struct DialogStubs {
  // OverlapLengthDlg first shows the message box "Test" (recorded by the
  // host, never blocking).
  bool testBoxBeforeOverlapDialog = false;
  // The interface named in the error object of OverlapLengthDlg2 and
  // AnchorageLengthDlg2.
  const IID* secondDialogsInterface = &IID_IVLT_ReinfStandard;
};

// The base of the national plug-ins: the dialog methods fail "Not
// implemented" as `stubs` says.
class NationalStandard : public ReinfStandardBase {
 public:
  NationalStandard(const PluginIdentity& identity, IUnknown* outer, DialogStubs stubs);

  HRESULT STDMETHODCALLTYPE OverlapLengthDlg(VARIANT_BOOL*, double*, BSTR*, BSTR*, double*, double*,
                                             double*, double*, double*) override;
  HRESULT STDMETHODCALLTYPE OverlapLengthDlg2(VARIANT_BOOL*, double*, BSTR*, BSTR*, double*,
                                              double*, double*, double*, double*, double*,
                                              double*) override;
  HRESULT STDMETHODCALLTYPE AnchorageLengthDlg2(VARIANT_BOOL*, double*, BSTR*, BSTR*, double*,
                                                double*, double*, double*, double*) override;

 protected:
  ~NationalStandard() override = default;

 private:
  DialogStubs stubs_;
};

// A plug-in whose rules give one length for laps and anchorages alike and
// ignore the steel areas: AnchorageLength and the forms with areas ask the
// object's own OverlapLength, with `unusedLapValue` as overlap share and
// bar distance.
class SingleLengthStandard : public NationalStandard {
 public:
  SingleLengthStandard(const PluginIdentity& identity, IUnknown* outer, DialogStubs stubs,
                       double unusedLapValue);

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

 protected:
  ~SingleLengthStandard() override = default;

 private:
  double unusedLapValue_;
};

// The codes that answer a fixed number of diameters for every request,
// whatever the grades and the bond position (Denmark, Norway).
class FixedMultipleStandard : public NationalStandard {
 public:
  FixedMultipleStandard(const PluginIdentity& identity, IUnknown* outer, double multiple);

  HRESULT STDMETHODCALLTYPE OverlapLength(VARIANT_BOOL, double diameterMM, BSTR, BSTR, double,
                                          double, double, double, double* lengthM) override;
  HRESULT STDMETHODCALLTYPE AnchorageLength(VARIANT_BOOL, double diameterMM, BSTR, BSTR, double,
                                            double, double* lengthM) override;
  HRESULT STDMETHODCALLTYPE OverlapLength2(VARIANT_BOOL, double diameterMM, BSTR, BSTR, double,
                                           double, double, double, double, double,
                                           double* lengthM) override;
  HRESULT STDMETHODCALLTYPE AnchorageLength2(VARIANT_BOOL, double diameterMM, BSTR, BSTR, double,
                                             double, double, double, double* lengthM) override;

 protected:
  ~FixedMultipleStandard() override = default;

 private:
  HRESULT length(double diameterMM, double* lengthM) const;
  double multiple_;
};

// The bond rules that DIN 1045-1 and the Italian code share: the design
// yield strength of the steel, the reduction for poor bond and for large
// bars.
inline constexpr double kDesignYieldStrength = 500 / 1.15;  // N/mm2
inline constexpr double kPoorBondFactor = 0.7;
inline constexpr double kLargeDiameterMM = 32;

// The design bond stress for a bar of `diameterMM` from the table value
// `goodBondStress`: times 0.7 in poor bond, times (132 - ds) / 100 for bars
// thicker than 32 mm.
double designBondStress(double goodBondStress, double diameterMM, bool goodBond);

// True when `name` begins with `prefix` (case-sensitive); a shorter name
// never does.
bool beginsWith(std::wstring_view name, std::wstring_view prefix);

}  // namespace vlt::rcstd::national
