/*
 * Answers MSZ lengths as a multiple of the bar diameter read from a table, with the steel grade
 * choosing the row and the concrete grade the column. All four interface methods lead to the same
 * compute call, so laps and anchorages of the same bar are equal. Layer, depth, angle, spacing and
 * steel areas have no influence. Results are in metres.
 */
#include "reinfstandard_msz.h"

#include <array>

using vlt::rcstd::national::findGrade;
using vlt::rcstd::national::Grade;

namespace {

// The listed names must appear in kSteel with the same spelling, and those of kConcreteGrades in
// kConcrete, or a grade offered for selection would be refused.
constexpr const wchar_t* kSteelGrades[] = {L"B 38.24 (MSZ)", L"B 50.36 (MSZ)",  L"B 60.40 (MSZ)",
                                           L"B 60.50 (MSZ)", L"B 60.50S (MSZ)", L"C 15 (MSZ)"};
constexpr const wchar_t* kConcreteGrades[] = {L"C10 (MSZ)", L"C12 (MSZ)", L"C16 (MSZ)",
                                              L"C20 (MSZ)", L"C30 (MSZ)", L"C40 (MSZ)",
                                              L"C50 (MSZ)"};

const vlt::rcstd::PluginIdentity kIdentity{
    .coclass = L"MSZ",
    .displayName = L"MSZ",
    .name = L"MSZ",
    .version = 2,
    .progIdVersion = 1,
    .clsid = vlt::com::makeGuid("{7065892A-648E-49F5-911D-C3127FAED999}"),
    .libid = vlt::com::makeGuid("{7065892A-648E-49F5-911D-C3127FAED998}"),
    .level = 2,
    .steelGrades = kSteelGrades,
    .concreteGrades = kConcreteGrades,
};

// Diameters by concrete grade C10, C12, C16, C20, C30, C40, C50, and for a
// request without concrete grade.
using Row = std::array<double, 8>;
// The last entry repeats the one for C10, the largest of the row, so a missing concrete grade gets
// the longest length for that steel. The other rows follow the same pattern.
constexpr Row kRowB38_24 = {75, 60, 45, 40, 35, 25, 20, 75};
constexpr Row kRowB50_36 = {55, 45, 35, 30, 25, 20, 15, 55};
constexpr Row kRowB60_40 = {60, 50, 40, 35, 30, 20, 15, 60};
constexpr Row kRowB60_50S = {150, 120, 90, 80, 65, 50, 40, 150};

// Steels may share a row: B 60.50 uses that of B 38.24, and C 15 that of B 60.50S. The empty name
// is absent on purpose of the lookup, because compute treats it separately.
constexpr Grade<const Row*> kSteel[] = {
    {L"B 38.24 (MSZ)", &kRowB38_24},   {L"B 50.36 (MSZ)", &kRowB50_36},
    {L"B 60.40 (MSZ)", &kRowB60_40},   {L"B 60.50 (MSZ)", &kRowB38_24},
    {L"B 60.50S (MSZ)", &kRowB60_50S}, {L"C 15 (MSZ)", &kRowB60_50S},
};
// The numbers are column positions in Row and must keep its order. They run from 0 to 7, so they
// stay within the eight entries.
constexpr Grade<int> kConcrete[] = {
    {L"C10 (MSZ)", 0}, {L"C12 (MSZ)", 1}, {L"C16 (MSZ)", 2}, {L"C20 (MSZ)", 3},
    {L"C30 (MSZ)", 4}, {L"C40 (MSZ)", 5}, {L"C50 (MSZ)", 6}, {L"", 7},
};
// A request without steel grade: the largest multiple.
constexpr double kWithoutSteel = 150;

}  // namespace

VLT_CReinfStandard_MSZ::VLT_CReinfStandard_MSZ(IUnknown* outer)
    : NationalStandard(kIdentity, outer, {}) {}

const vlt::rcstd::PluginIdentity& VLT_CReinfStandard_MSZ::identity() { return kIdentity; }

// Names are checked before the diameter, so an unknown grade is reported even when the diameter is
// invalid too. Example: 12 mm, B 60.40 in C20 takes column 3 of its row, 35, and gives 0.012 * 35
// = 0.42 m.
HRESULT VLT_CReinfStandard_MSZ::compute(double diameterMM, BSTR concreteGrade, BSTR steelGrade,
                                        double* lengthM) const {
  using namespace vlt::rcstd;
  if (lengthM == nullptr) return E_POINTER;
  const std::wstring_view steel = text(steelGrade);
  const auto row = findGrade(kSteel, steel);
  // A missing row means either an empty name, which is allowed, or an unknown one, which fails.
  if (!row && !steel.empty()) return failWithString(IDS_UNKNOWN_STEEL);
  // Looked up even when no steel is given, so an unknown concrete name fails in that case too.
  const auto column = findGrade(kConcrete, text(concreteGrade));
  if (!column) return failWithString(IDS_UNKNOWN_CONCRETE);
  if (!national::validDiameter(diameterMM)) return E_INVALIDARG;
  // The first star unwraps the optional, the second follows the pointer to the row. Without a
  // steel grade the column is ignored and 150 diameters apply: 1.8 m for 12 mm.
  const double factor = row ? (**row)[static_cast<std::size_t>(*column)] : kWithoutSteel;
  return national::answerLength(diameterMM / 1000 * factor, lengthM);
}

// The unnamed parameters belong to the interface and are not read.
HRESULT VLT_CReinfStandard_MSZ::OverlapLength(VARIANT_BOOL, double diameterMM, BSTR concreteGrade,
                                              BSTR steelGrade, double, double, double, double,
                                              double* lengthM) {
  return compute(diameterMM, concreteGrade, steelGrade, lengthM);
}
HRESULT VLT_CReinfStandard_MSZ::AnchorageLength(VARIANT_BOOL, double diameterMM, BSTR concreteGrade,
                                                BSTR steelGrade, double, double, double* lengthM) {
  return compute(diameterMM, concreteGrade, steelGrade, lengthM);
}
// The steel areas are ignored as well, so this form gives the same length as OverlapLength.
HRESULT VLT_CReinfStandard_MSZ::OverlapLength2(VARIANT_BOOL, double diameterMM, BSTR concreteGrade,
                                               BSTR steelGrade, double, double, double, double,
                                               double, double, double* lengthM) {
  return compute(diameterMM, concreteGrade, steelGrade, lengthM);
}
// Needing less steel than provided does not shorten the anchorage here.
HRESULT VLT_CReinfStandard_MSZ::AnchorageLength2(VARIANT_BOOL, double diameterMM,
                                                 BSTR concreteGrade, BSTR steelGrade, double,
                                                 double, double, double, double* lengthM) {
  return compute(diameterMM, concreteGrade, steelGrade, lengthM);
}
