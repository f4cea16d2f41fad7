#include "reinfstandard_rakmkb4.h"

#include <cmath>

using vlt::rcstd::national::findGrade;
using vlt::rcstd::national::Grade;

namespace {

constexpr const wchar_t* kSteelGrades[] = {L"A500HW (RakMkB4)", L"A700HW (RakMkB4)"};
constexpr const wchar_t* kConcreteGrades[] = {
    L"K10 (RakMkB4)", L"K15 (RakMkB4)", L"K20 (RakMkB4)", L"K25 (RakMkB4)", L"K30 (RakMkB4)",
    L"K35 (RakMkB4)", L"K40 (RakMkB4)", L"K45 (RakMkB4)", L"K50 (RakMkB4)", L"K55 (RakMkB4)",
    L"K60 (RakMkB4)", L"K70 (RakMkB4)", L"K80 (RakMkB4)", L"K90 (RakMkB4)", L"K100 (RakMkB4)"};

const vlt::rcstd::PluginIdentity kIdentity{
    .coclass = L"RakMkB4",
    .displayName = L"RakMkB4",
    .name = L"RakMkB4",
    .version = 2,
    .progIdVersion = 1,
    .clsid = vlt::com::makeGuid("{63ED54AB-1A5C-4316-B3D7-0D2683AA4439}"),
    .libid = vlt::com::makeGuid("{B43CF0B5-5D7A-4228-8051-CB142C3DD7A0}"),
    .level = 2,
    .steelGrades = kSteelGrades,
    .concreteGrades = kConcreteGrades,
};

// Characteristic yield strength (N/mm2).
constexpr Grade<double> kSteel[] = {{L"A500HW (RakMkB4)", 500}, {L"A700HW (RakMkB4)", 700}};
// Class number K; a request without concrete grade is computed with K 1.
constexpr Grade<int> kConcrete[] = {{L"K10 (RakMkB4)", 10},   {L"K15 (RakMkB4)", 15},
                                    {L"K20 (RakMkB4)", 20},   {L"K25 (RakMkB4)", 25},
                                    {L"K30 (RakMkB4)", 30},   {L"K35 (RakMkB4)", 35},
                                    {L"K40 (RakMkB4)", 40},   {L"K45 (RakMkB4)", 45},
                                    {L"K50 (RakMkB4)", 50},   {L"K55 (RakMkB4)", 55},
                                    {L"K60 (RakMkB4)", 60},   {L"K70 (RakMkB4)", 70},
                                    {L"K80 (RakMkB4)", 80},   {L"K90 (RakMkB4)", 90},
                                    {L"K100 (RakMkB4)", 100}, {L"", 1}};

constexpr double kSteelSafety = 1.2;
constexpr double kConcreteSafety = 1.5;
constexpr double kBondFactor = 2.4;
constexpr double kReducedBondFactor = 1.7;
constexpr double kGoodBondDepthM = 0.3;
constexpr double kLapShare = 0.5;
constexpr double kAnchorageShare = 0.25;

// Characteristic tensile strength of class K (N/mm2).
double tensileStrength(int k) {
  if (k >= 70) return (k - 70) / 50.0 + 3.3;
  return 0.2 * std::exp(std::log(static_cast<double>(k)) * 0.6666666666666666);
}

}  // namespace

VLT_CReinfStandard_RakMkB4::VLT_CReinfStandard_RakMkB4(IUnknown* outer)
    : NationalStandard(kIdentity, outer, {}) {}

const vlt::rcstd::PluginIdentity& VLT_CReinfStandard_RakMkB4::identity() { return kIdentity; }

HRESULT VLT_CReinfStandard_RakMkB4::compute(double share, bool lowerLayer, double diameterMM,
                                            BSTR concreteGrade, BSTR steelGrade, double slabWidthM,
                                            double* lengthM) const {
  using namespace vlt::rcstd;
  if (lengthM == nullptr) return E_POINTER;
  const auto fyk = findGrade(kSteel, text(steelGrade));
  if (!fyk) return failWithString(IDS_UNKNOWN_STEEL);
  const auto k = findGrade(kConcrete, text(concreteGrade));
  if (!k) return failWithString(IDS_UNKNOWN_CONCRETE);
  if (!national::validDiameter(diameterMM)) return E_INVALIDARG;
  // Bars above the lower layer of a deep member bond less well.
  const double eta = !lowerLayer && slabWidthM > kGoodBondDepthM ? kReducedBondFactor : kBondFactor;
  const double length = ((diameterMM / 1000) * share * (*fyk / kSteelSafety)) /
                        ((tensileStrength(*k) * eta) / kConcreteSafety);
  return national::answerLength(length, lengthM);
}

HRESULT VLT_CReinfStandard_RakMkB4::OverlapLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                                  BSTR concreteGrade, BSTR steelGrade,
                                                  double slabWidthM, double, double, double,
                                                  double* lengthM) {
  return compute(kLapShare, isTrue(lowerLayer), diameterMM, concreteGrade, steelGrade, slabWidthM,
                 lengthM);
}

HRESULT VLT_CReinfStandard_RakMkB4::AnchorageLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                                    BSTR concreteGrade, BSTR steelGrade,
                                                    double slabWidthM, double, double* lengthM) {
  return compute(kAnchorageShare, isTrue(lowerLayer), diameterMM, concreteGrade, steelGrade,
                 slabWidthM, lengthM);
}

HRESULT VLT_CReinfStandard_RakMkB4::OverlapLength2(VARIANT_BOOL lowerLayer, double diameterMM,
                                                   BSTR concreteGrade, BSTR steelGrade,
                                                   double slabWidthM, double, double, double,
                                                   double, double, double* lengthM) {
  return compute(kLapShare, isTrue(lowerLayer), diameterMM, concreteGrade, steelGrade, slabWidthM,
                 lengthM);
}

HRESULT VLT_CReinfStandard_RakMkB4::AnchorageLength2(VARIANT_BOOL lowerLayer, double diameterMM,
                                                     BSTR concreteGrade, BSTR steelGrade,
                                                     double slabWidthM, double, double, double,
                                                     double* lengthM) {
  return compute(kAnchorageShare, isTrue(lowerLayer), diameterMM, concreteGrade, steelGrade,
                 slabWidthM, lengthM);
}
