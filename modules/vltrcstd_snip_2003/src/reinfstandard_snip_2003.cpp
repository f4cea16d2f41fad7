/*
 * Computes anchorage and lap lengths from the strengths of steel and concrete. The four public
 * length methods end in compute, which looks up both grades, checks the diameter and scales the
 * basic length by the factor it is given: 1 for anchorages, 1.2 for laps. The tables are constant
 * and compute changes no member, so one request does not affect the next.
 */
#include "reinfstandard_snip_2003.h"

using vlt::rcstd::national::findGrade;
using vlt::rcstd::national::Grade;

namespace {

constexpr const wchar_t* kSteelGrades[] = {L"A240", L"A300", L"A400", L"A500", L"B500"};
// These are the names put into the identity; kConcrete must have a row for each, spelled alike, or
// a listed grade is refused as unknown. The same holds for kSteelGrades and kSteel.
constexpr const wchar_t* kConcreteGrades[] = {L"B10", L"B15", L"B20", L"B25", L"B30", L"B35",
                                              L"B40", L"B45", L"B50", L"B55", L"B60"};

const vlt::rcstd::PluginIdentity kIdentity{
    .coclass = L"SNIP_2003",
    .displayName = L"SNIP 2003",
    .name = L"SNiP 52-01-2003",
    .version = 2,
    .progIdVersion = 1,
    .clsid = vlt::com::makeGuid("{45DC5F0A-A1EF-4C26-B3F7-1A1AF1DC96F6}"),
    .libid = vlt::com::makeGuid("{45DC5F09-A1EF-4C26-B3F7-1A1AF1DC96F6}"),
    .level = 2,
    .steelGrades = kSteelGrades,
    .concreteGrades = kConcreteGrades,
};

// Design resistance of the steel (N/mm2).
constexpr Grade<double> kSteel[] = {
    {L"A240", 215}, {L"A300", 270}, {L"A400", 355}, {L"A500", 435}, {L"B500", 415}};
// Design tensile resistance of the concrete (N/mm2).
constexpr Grade<double> kConcrete[] = {
    {L"B10", 0.56}, {L"B15", 0.75}, {L"B20", 0.9}, {L"B25", 1.05}, {L"B30", 1.15}, {L"B35", 1.3},
    {L"B40", 1.4},  {L"B45", 1.5},  {L"B50", 1.6}, {L"B55", 1.7},  {L"B60", 1.8}};

// Bond coefficient of ribbed bars; diameter coefficient of thick bars.
constexpr double kRibbedBond = 2.5;
// The limit itself still counts as a normal bar: 35 mm keeps the coefficient 1.0, 36 mm gets 0.9.
constexpr double kThickBarMM = 35;
// Stands in the divisor, so it lengthens the bar: dividing by 0.9 adds about 11 percent.
constexpr double kThickBarBond = 0.9;
constexpr double kLapFactor = 1.2;
// Fills the lap percentage and bar distance when OverlapLength2 calls OverlapLength, which reads
// neither.
constexpr double kUnusedLapValue = -1;

const vlt::rcstd::national::DialogStubs kStubs{.testBoxBeforeOverlapDialog = true,
                                               .secondDialogsInterface = &IID_IVLT_ReinfStandard2};

}  // namespace

VLT_CReinfStandard_SNIP_2003::VLT_CReinfStandard_SNIP_2003(IUnknown* outer)
    : NationalStandard(kIdentity, outer, kStubs) {}

const vlt::rcstd::PluginIdentity& VLT_CReinfStandard_SNIP_2003::identity() { return kIdentity; }

// With A500, B25 and 12 mm: 0.25 x 12 x 435 = 1305, over 2.5 x 1.05 = 2.625, gives 497.14 mm or
// 0.497 m; the lap factor makes it 0.597 m.
HRESULT VLT_CReinfStandard_SNIP_2003::compute(double factor, double diameterMM, BSTR concreteGrade,
                                              BSTR steelGrade, double* lengthM) const {
  using namespace vlt::rcstd;
  // Tested before anything else, since the result is delivered through this pointer.
  if (lengthM == nullptr) return E_POINTER;
  const auto rs = findGrade(kSteel, text(steelGrade));
  // Must stay ahead of the concrete lookup: with both grades unknown the caller is told about the
  // steel.
  if (!rs) return failWithString(IDS_UNKNOWN_STEEL);
  const auto rbt = findGrade(kConcrete, text(concreteGrade));
  if (!rbt) return failWithString(IDS_UNKNOWN_CONCRETE);
  // Comes after the lookups, so an unknown grade is reported even when the diameter is invalid
  // too.
  if (!national::validDiameter(diameterMM)) return E_INVALIDARG;
  const double phi = diameterMM;
  const double eta2 = phi > kThickBarMM ? kThickBarBond : 1.0;
  // The bar's design force (pi / 4 x phi^2 x R_s) over its bond force per
  // millimetre (eta1 x eta2 x R_bt x pi x phi), with pi and one phi taken
  // out, so that a bar of no thickness has no length.
  const double basic = (0.25 * phi * *rs) / (kRibbedBond * *rbt * eta2) / 1000;
  return national::answerLength(factor * basic, lengthM);
}

HRESULT VLT_CReinfStandard_SNIP_2003::OverlapLength(VARIANT_BOOL, double diameterMM,
                                                    BSTR concreteGrade, BSTR steelGrade, double,
                                                    double, double, double, double* lengthM) {
  return compute(kLapFactor, diameterMM, concreteGrade, steelGrade, lengthM);
}

HRESULT VLT_CReinfStandard_SNIP_2003::AnchorageLength(VARIANT_BOOL, double diameterMM,
                                                      BSTR concreteGrade, BSTR steelGrade, double,
                                                      double, double* lengthM) {
  return compute(1, diameterMM, concreteGrade, steelGrade, lengthM);
}

// Takes the detour through OverlapLength so that both lap forms share one factor. The needed and
// resulting steel areas are dropped, so surplus steel does not shorten the lap.
HRESULT VLT_CReinfStandard_SNIP_2003::OverlapLength2(VARIANT_BOOL lowerLayer, double diameterMM,
                                                     BSTR concreteGrade, BSTR steelGrade,
                                                     double slabWidthM, double bendUpAngle, double,
                                                     double, double, double, double* lengthM) {
  return OverlapLength(lowerLayer, diameterMM, concreteGrade, steelGrade, slabWidthM, bendUpAngle,
                       kUnusedLapValue, kUnusedLapValue, lengthM);
}

// Steel areas are ignored here too, which makes the result equal to that of AnchorageLength.
HRESULT VLT_CReinfStandard_SNIP_2003::AnchorageLength2(VARIANT_BOOL, double diameterMM,
                                                       BSTR concreteGrade, BSTR steelGrade, double,
                                                       double, double, double, double* lengthM) {
  return compute(1, diameterMM, concreteGrade, steelGrade, lengthM);
}
