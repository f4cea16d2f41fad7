#include "reinfstandard_din1045_1.h"

#include <algorithm>

using vlt::rcstd::national::beginsWith;

namespace {

constexpr const wchar_t* kSteelGrades[] = {L"BSt 500S(A) (DIN1045-1)", L"BSt 500S(B) (DIN1045-1)"};
constexpr const wchar_t* kConcreteGrades[] = {
    L"C 12/15 (DIN1045-1)", L"C 16/20 (DIN1045-1)",  L"C 20/25 (DIN1045-1)",
    L"C 25/30 (DIN1045-1)", L"C 30/37 (DIN1045-1)",  L"C 35/45 (DIN1045-1)",
    L"C 40/50 (DIN1045-1)", L"C 45/55 (DIN1045-1)",  L"C 50/60 (DIN1045-1)",
    L"C 55/67 (DIN1045-1)", L"C 60/75 (DIN1045-1)",  L"C 70/85 (DIN1045-1)",
    L"C 80/95 (DIN1045-1)", L"C 90/105 (DIN1045-1)", L"C 100/115 (DIN1045-1)"};

const vlt::rcstd::PluginIdentity kIdentity{
    .coclass = L"DIN1045_1",
    .displayName = L"DIN 1045-1",
    .name = L"DIN 1045-1",
    .version = 2,
    .progIdVersion = 1,
    .clsid = vlt::com::makeGuid("{5B346FA7-816D-4210-A463-580D36641DE2}"),
    .libid = vlt::com::makeGuid("{5C3E96FD-F86C-4515-87D1-8AAFAFD38888}"),
    .level = 2,
    .steelGrades = kSteelGrades,
    .concreteGrades = kConcreteGrades,
    .progIdDescription = L"DIN1045-1 Class",
};

// Design bond stress for good bond by the beginning of the concrete name;
// the first row that the name begins with wins.
struct BondRow {
  const wchar_t* prefix;
  double stress;
};
constexpr BondRow kBondStress[] = {
    {L"C 12/15", 1.6}, {L"C 16/20", 2.0},  {L"C 20/25", 2.3},   {L"C 25/30", 2.7},
    {L"C 30/37", 3.0}, {L"C 35/45", 3.4},  {L"C 40/50", 3.7},   {L"C 45/55", 4.0},
    {L"C 50/60", 4.3}, {L"C 55/67", 4.4},  {L"C 60/75", 4.5},   {L"C 70/85", 4.7},
    {L"C 80/95", 4.8}, {L"C 90/105", 4.9}, {L"C 100/115", 4.9},
};

constexpr double kMinimumShareOfBasic = 0.3;
constexpr double kAnchorageDiameters = 10;
constexpr double kLapDiameters = 50;
constexpr double kMinimumLapM = 0.20;
// Lap factor: bars below 16 mm, and from 16 mm on.
constexpr double kThickBarMM = 16;
constexpr double kLapFactorThin = 1.4;
constexpr double kLapFactorThick = 2.0;

}  // namespace

VLT_CReinfStandard_DIN1045_1::VLT_CReinfStandard_DIN1045_1(IUnknown* outer)
    : DesignBondStandard(kIdentity, outer) {}

const vlt::rcstd::PluginIdentity& VLT_CReinfStandard_DIN1045_1::identity() { return kIdentity; }

std::optional<double> VLT_CReinfStandard_DIN1045_1::goodBondStress(
    std::wstring_view concreteGrade) const {
  for (const BondRow& row : kBondStress)
    if (beginsWith(concreteGrade, row.prefix)) return row.stress;
  return std::nullopt;
}

double VLT_CReinfStandard_DIN1045_1::lapLength(double basicM, double diameterMM) const {
  const double alpha = diameterMM < kThickBarMM ? kLapFactorThin : kLapFactorThick;
  return std::max({basicM, kMinimumShareOfBasic * alpha * basicM, kLapDiameters * diameterMM / 1000,
                   kMinimumLapM});
}

double VLT_CReinfStandard_DIN1045_1::anchorageLength(double basicM, double diameterMM) const {
  return std::max({basicM, kAnchorageDiameters * diameterMM / 1000, kMinimumShareOfBasic * basicM});
}
