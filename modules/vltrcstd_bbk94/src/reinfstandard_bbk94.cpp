#include "reinfstandard_bbk94.h"

#include <algorithm>

using vlt::rcstd::national::findGrade;
using vlt::rcstd::national::Grade;

namespace {

constexpr const wchar_t* kSteelGrades[] = {L"B500BT (BBK94)", L"KS600ST (BBK94)"};
constexpr const wchar_t* kConcreteGrades[] = {
    L"K25 (BBK94)", L"K30 (BBK94)", L"K35 (BBK94)", L"K40 (BBK94)", L"K45 (BBK94)",
    L"K50 (BBK94)", L"K55 (BBK94)", L"K60 (BBK94)", L"K70 (BBK94)", L"K80 (BBK94)"};

const vlt::rcstd::PluginIdentity kIdentity{
    .coclass = L"BBK94",
    .displayName = L"BBK94",
    .name = L"BBK94",
    .version = 2,
    .progIdVersion = 1,
    .clsid = vlt::com::makeGuid("{68DF897C-BC78-4172-95FF-A55800975837}"),
    .libid = vlt::com::makeGuid("{A841698C-2882-42AE-99C8-546D73040A24}"),
    .level = 2,
    .steelGrades = kSteelGrades,
    .concreteGrades = kConcreteGrades,
};

// Characteristic yield strength (N/mm2).
constexpr Grade<double> kSteel[] = {{L"B500BT (BBK94)", 500}, {L"KS600ST (BBK94)", 600}};
// Tensile value (N/mm2); a request without concrete grade takes 1.0.
constexpr Grade<double> kConcrete[] = {{L"K25 (BBK94)", 1.4},
                                       {L"K30 (BBK94)", 1.6},
                                       {L"K35 (BBK94)", 1.8},
                                       {L"K40 (BBK94)", 1.95},
                                       {L"K45 (BBK94)", 2.1},
                                       {L"K50 (BBK94)", 2.25},
                                       {L"K55 (BBK94)", 2.4},
                                       {L"K60 (BBK94)", 2.5},
                                       {L"K70 (BBK94)", 2.6},
                                       {L"K80 (BBK94)", 2.65},
                                       {L"", 1.0}};

constexpr double kSteelSafety = 1.15;
constexpr double kConcreteSafety = 1.5;
constexpr double kShallowDepthM = 0.1;
constexpr double kDeepDepthM = 0.25;
constexpr double kReducedBond = 0.7;
constexpr double kDiameterTermM = 0.06;

}  // namespace

VLT_CReinfStandard_BBK94::VLT_CReinfStandard_BBK94(IUnknown* outer)
    : SingleLengthStandard(kIdentity, outer, {}, 0) {}

const vlt::rcstd::PluginIdentity& VLT_CReinfStandard_BBK94::identity() { return kIdentity; }

double VLT_CReinfStandard_BBK94::bondFactor(bool lowerLayer, double slabWidthM) {
  if (lowerLayer) return 1.0;
  if (slabWidthM > kDeepDepthM) return kReducedBond;
  const double eta = 1 - (slabWidthM - kShallowDepthM) / 0.15 * 0.3;
  return std::clamp(eta, kReducedBond, 1.0);
}

HRESULT VLT_CReinfStandard_BBK94::OverlapLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                                BSTR concreteGrade, BSTR steelGrade,
                                                double slabWidthM, double, double, double,
                                                double* lengthM) {
  using namespace vlt::rcstd;
  if (lengthM == nullptr) return E_POINTER;
  const auto fyk = findGrade(kSteel, text(steelGrade));
  if (!fyk) return failWithString(IDS_UNKNOWN_STEEL);
  const auto fct = findGrade(kConcrete, text(concreteGrade));
  if (!fct) return failWithString(IDS_UNKNOWN_CONCRETE);
  if (!national::validDiameter(diameterMM)) return E_INVALIDARG;

  const double d = diameterMM / 1000;
  const double fyd = *fyk / kSteelSafety;
  const double fctd = *fct / kConcreteSafety;
  const double eta = bondFactor(isTrue(lowerLayer), slabWidthM);
  const double l1 = (d * (0.75 * fyd)) / ((1 + kDiameterTermM / d) * (eta * fctd * 1.4));
  const double l2 = (d * (0.25 * fyd)) / (3 * fctd * eta);
  return national::answerLength(l2 < l1 ? l1 : l2, lengthM);
}
