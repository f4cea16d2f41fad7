/*
 * Computes EC 2 anchorage and lap lengths from three inputs looked up or derived in one place: the
 * yield strength of the steel, the bond stress of the concrete and the factor for bent-up bars.
 * Both interface methods only pass their arguments on to compute, with a Kind that selects the
 * formula. The calculation runs in millimetres and N/mm2 and keeps no state between calls.
 */
#include "reinfstandard_ec2.h"

#include <algorithm>
#include <cmath>

using vlt::rcstd::national::findGrade;
using vlt::rcstd::national::Grade;

namespace {

// The names offered to the user. Each must also stand in kSteel below with the same spelling, or a
// listed grade would be refused as unknown; the same holds for kConcreteGrades and kConcrete.
constexpr const wchar_t* kSteelGrades[] = {L"S 450 (EC 2)", L"S 500 (EC 2)"};
constexpr const wchar_t* kConcreteGrades[] = {L"C 12 (EC 2)", L"C 16 (EC 2)", L"C 20 (EC 2)",
                                              L"C 25 (EC 2)", L"C 30 (EC 2)", L"C 35 (EC 2)",
                                              L"C 40 (EC 2)", L"C 45 (EC 2)", L"C 50 (EC 2)"};

const vlt::rcstd::PluginIdentity kIdentity{
    .coclass = L"EC2",
    .displayName = L"EC 2",
    .name = L"EC 2",
    .version = std::nullopt,  // lengths in millimetres
    .progIdVersion = 1,
    .clsid = vlt::com::makeGuid("{10F95B92-2E6F-11D5-8F7A-00D0B79239ED}"),
    .libid = vlt::com::makeGuid("{10F95B91-2E6F-11D5-8F7A-00D0B79239ED}"),
    .level = 1,
    .steelGrades = kSteelGrades,
    .concreteGrades = kConcreteGrades,
};

// Characteristic yield strength (N/mm2); the empty name is S 500.
constexpr Grade<double> kSteel[] = {{L"S 450 (EC 2)", 450}, {L"S 500 (EC 2)", 500}, {L"", 500}};
// Design bond stress for good bond (N/mm2); the empty name is C 12.
constexpr Grade<double> kConcrete[] = {{L"C 12 (EC 2)", 1.6}, {L"C 16 (EC 2)", 2.0},
                                       {L"C 20 (EC 2)", 2.3}, {L"C 25 (EC 2)", 2.7},
                                       {L"C 30 (EC 2)", 3.0}, {L"C 35 (EC 2)", 3.4},
                                       {L"C 40 (EC 2)", 3.7}, {L"C 45 (EC 2)", 4.0},
                                       {L"C 50 (EC 2)", 4.3}, {L"", 1.6}};

// Divides the yield strength: S 500 is used with 500 / 1.15 = 434.8 N/mm2.
constexpr double kSteelSafety = 1.15;
constexpr double kGoodBondDepthM = 0.25;
constexpr double kPoorBondFactor = 0.7;
// Anchorage factor: straight bars 0.7, bent-up bars (angle above this) 1.0.
constexpr double kBentUpAngle = 0.001;
// Applied before rounding, so a lap can differ from twice the rounded anchorage length.
constexpr double kLapFactor = 2;

}  // namespace

VLT_CReinfStandard_EC2::VLT_CReinfStandard_EC2(IUnknown* outer)
    : NationalStandard(kIdentity, outer, {.testBoxBeforeOverlapDialog = true}) {}

const vlt::rcstd::PluginIdentity& VLT_CReinfStandard_EC2::identity() { return kIdentity; }

// The checks run in a fixed order: result pointer, steel, concrete, diameter. With two unknown
// grades the caller therefore hears about the steel. Example: 12 mm, C 20, S 500, good bond, bent
// up gives lb = 12 / 4 * 434.8 / 2.3 = 567.1, so 570 mm anchorage and, from 1134.2, a lap of 1130
// mm.
HRESULT VLT_CReinfStandard_EC2::compute(Kind kind, bool lowerLayer, double diameterMM,
                                        BSTR concreteGrade, BSTR steelGrade, double slabWidthM,
                                        double bendUpAngle, double* lengthM) const {
  using namespace vlt::rcstd;
  if (lengthM == nullptr) return E_POINTER;
  const auto fyk = findGrade(kSteel, text(steelGrade));
  if (!fyk) return failWithString(IDS_UNKNOWN_STEEL);
  // The lower layer has good bond at any depth. Otherwise a depth of exactly 0.25 m still counts
  // as good; only a greater one reduces the stress to 70 percent.
  const bool goodBond = lowerLayer || !(slabWidthM > kGoodBondDepthM);
  const auto bond = findGrade(kConcrete, text(concreteGrade));
  if (!bond) return failWithString(IDS_UNKNOWN_CONCRETE);
  if (!national::validDiameter(diameterMM)) return E_INVALIDARG;
  const double alphaA = bendUpAngle > kBentUpAngle ? 1.0 : 0.7;

  const double ds = diameterMM;
  const double fbd = goodBond ? *bond : *bond * kPoorBondFactor;
  const double lb = ds / 4 * *fyk / kSteelSafety / fbd;
  // The minimums are in millimetres. A 6 mm straight bar of S 450 in C 50 has lb = 136.5 and 0.7 *
  // lb = 95.6, so the 100 mm minimum decides; its lap of 191.1 is raised to 200.
  const double length = kind == Kind::Anchorage
                            ? std::max(std::max({0.3 * lb, 10 * ds, 100.0}), alphaA * lb)
                            : std::max(std::max({0.3 * alphaA * kLapFactor * lb, 15 * ds, 200.0}),
                                       kLapFactor * alphaA * lb);
  // Whole centimetres, answered in millimetres.
  const double centimetres = std::floor(length / 10 + 0.5);
  // Converts centimetres to metres and then to millimetres: 57 / 100 * 1000 = 570.
  return national::answerLength(centimetres / 100 * 1000, lengthM);
}

// The last two numbers, overlap percentage and bar distance, are unnamed because they do not enter
// the result.
HRESULT VLT_CReinfStandard_EC2::OverlapLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                              BSTR concreteGrade, BSTR steelGrade,
                                              double slabWidthM, double bendUpAngle, double, double,
                                              double* lengthM) {
  return compute(Kind::Lap, isTrue(lowerLayer), diameterMM, concreteGrade, steelGrade, slabWidthM,
                 bendUpAngle, lengthM);
}

HRESULT VLT_CReinfStandard_EC2::AnchorageLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                                BSTR concreteGrade, BSTR steelGrade,
                                                double slabWidthM, double bendUpAngle,
                                                double* lengthM) {
  return compute(Kind::Anchorage, isTrue(lowerLayer), diameterMM, concreteGrade, steelGrade,
                 slabWidthM, bendUpAngle, lengthM);
}
