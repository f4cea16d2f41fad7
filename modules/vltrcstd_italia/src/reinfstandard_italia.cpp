/*
 * Supplies the Italian values to the shared design-bond calculation: the bond stress of a concrete
 * grade and the lower limits for laps and anchorages. The base class holds the calculation and
 * reaches this code through three private overrides, passing in a basic length already worked out
 * in metres. Nothing here reads the steel grade or changes state.
 */
#include "reinfstandard_italia.h"

#include <algorithm>

using vlt::rcstd::national::beginsWith;

namespace {

constexpr const wchar_t* kSteelGrades[] = {
    L"B 450 A (Italia)", L"B 450 C (Italia)", L"B 22 (D.M. 2008)", L"B 32 (D.M. 2008)",
    L"B 38 (D.M. 2008)", L"B 39 (D.M. 2008)", L"B 44 (D.M. 2008)"};
// Fourteen grades in two spellings. The number in a D.M. 2008 name is the second number of its
// Italian partner: "CA 30" belongs to "CA 25/30".
constexpr const wchar_t* kConcreteGrades[] = {
    L"CA 16/20 (Italia)", L"CA 20/25 (Italia)",  L"CA 25/30 (Italia)", L"CA 28/35 (Italia)",
    L"CA 32/40 (Italia)", L"CA 35/45 (Italia)",  L"CA 40/50 (Italia)", L"CA 45/55 (Italia)",
    L"CA 50/60 (Italia)", L"CA 55/67 (Italia)",  L"CA 60/75 (Italia)", L"CA 70/85 (Italia)",
    L"CA 80/95 (Italia)", L"CA 90/105 (Italia)", L"CA 20 (D.M. 2008)", L"CA 25 (D.M. 2008)",
    L"CA 30 (D.M. 2008)", L"CA 35 (D.M. 2008)",  L"CA 40 (D.M. 2008)", L"CA 45 (D.M. 2008)",
    L"CA 50 (D.M. 2008)", L"CA 55 (D.M. 2008)",  L"CA 60 (D.M. 2008)", L"CA 67 (D.M. 2008)",
    L"CA 75 (D.M. 2008)", L"CA 85 (D.M. 2008)",  L"CA 95 (D.M. 2008)", L"CA 105 (D.M. 2008)"};

const vlt::rcstd::PluginIdentity kIdentity{
    .coclass = L"Italia",
    .displayName = L"Italia",
    .name = L"Italia",
    .version = 2,
    .progIdVersion = 1,
    .clsid = vlt::com::makeGuid("{2DBAAF43-9D6C-44E5-8A06-6D0BC7D2660F}"),
    .libid = vlt::com::makeGuid("{3D4949AE-1D6D-4666-A25D-64F9C6E443B5}"),
    .level = 2,
    .steelGrades = kSteelGrades,
    .concreteGrades = kConcreteGrades,
};

// Design bond stress for good bond: a grade belongs to the first row whose
// Italian or D.M. 2008 beginning it has (the latter ends in a blank, so
// "CA 20/25" is not "CA 20 ").
struct BondRow {
  const wchar_t* italian;
  // The closing blank is part of the match, so a bare "CA 30" without a suffix is not found.
  const wchar_t* decree;
  // In N/mm2, before any reduction for poor bond.
  double stress;
};
// "CA 75 (D.M. 2008)" and "CA 60/75 (Italia)" both end in the row with 4.5.
constexpr BondRow kBondStress[] = {
    {L"CA 16/20", L"CA 20 ", 2.0}, {L"CA 20/25", L"CA 25 ", 2.3},   {L"CA 25/30", L"CA 30 ", 2.7},
    {L"CA 28/35", L"CA 35 ", 2.9}, {L"CA 32/40", L"CA 40 ", 3.2},   {L"CA 35/45", L"CA 45 ", 3.4},
    {L"CA 40/50", L"CA 50 ", 3.7}, {L"CA 45/55", L"CA 55 ", 4.0},   {L"CA 50/60", L"CA 60 ", 4.3},
    {L"CA 55/67", L"CA 67 ", 4.4}, {L"CA 60/75", L"CA 75 ", 4.5},   {L"CA 70/85", L"CA 85 ", 4.7},
    {L"CA 80/95", L"CA 95 ", 4.8}, {L"CA 90/105", L"CA 105 ", 4.9},
};

constexpr double kLapDiameters = 50;
constexpr double kMinimumLapM = 0.200;
constexpr double kAnchorageDiameters = 10;

}  // namespace

VLT_CReinfStandard_Italia::VLT_CReinfStandard_Italia(IUnknown* outer)
    : DesignBondStandard(kIdentity, outer) {}

const vlt::rcstd::PluginIdentity& VLT_CReinfStandard_Italia::identity() { return kIdentity; }

// An empty or unlisted name matches no row and gives no value, which callers must treat as an
// unknown grade; there is no default concrete.
std::optional<double> VLT_CReinfStandard_Italia::goodBondStress(
    std::wstring_view concreteGrade) const {
  for (const BondRow& row : kBondStress)
    if (beginsWith(concreteGrade, row.italian) || beginsWith(concreteGrade, row.decree))
      return row.stress;
  return std::nullopt;
}

// The largest of three values in metres. For 8 mm, 50 diameters are 0.4 m, which outweighs both
// the 0.2 m minimum and a basic length of 0.388 m.
double VLT_CReinfStandard_Italia::lapLength(double basicM, double diameterMM) const {
  return std::max({basicM, kLapDiameters * diameterMM / 1000, kMinimumLapM});
}

// Ten diameters are 0.12 m for a 12 mm bar, so this limit decides only when the basic length is
// very short.
double VLT_CReinfStandard_Italia::anchorageLength(double basicM, double diameterMM) const {
  return std::max(basicM, kAnchorageDiameters * diameterMM / 1000);
}
