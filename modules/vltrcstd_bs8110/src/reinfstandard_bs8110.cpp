#include "reinfstandard_bs8110.h"

#include <array>

using vlt::rcstd::national::equalsIgnoringCase;
using vlt::rcstd::national::findGrade;
using vlt::rcstd::national::Grade;

namespace {

constexpr const wchar_t* kSteelGrades[] = {L"grade 250 (BS 4449)", L"grade 460 (BS 4449)"};
constexpr const wchar_t* kConcreteGrades[] = {L"C 25 (BS 8110)", L"C 30 (BS 8110)",
                                              L"C 35 (BS 8110)", L"C 40 (BS 8110)"};

const vlt::rcstd::PluginIdentity kIdentity{
    .coclass = L"BS8110",
    .displayName = L"BS 8110",
    .name = L"BS 8110",
    .version = std::nullopt,  // lengths in millimetres
    .progIdVersion = 1,
    .clsid = vlt::com::makeGuid("{4547B222-032F-11D5-8F50-00D0B79239ED}"),
    .libid = vlt::com::makeGuid("{4547B220-032F-11D5-8F50-00D0B79239ED}"),
    .level = 1,
    .steelGrades = kSteelGrades,
    .concreteGrades = kConcreteGrades,
};

// Steel groups; the names are compared without regard to case, and a
// request without steel grade is group 460.
enum Group { kGroup250, kGroup460 };
constexpr Grade<Group> kSteel[] = {{L"Grade 250 (BS 8110)", kGroup250},
                                   {L"Grade 250 (BS 4449)", kGroup250},
                                   {L"Grade 460 (BS 8110)", kGroup460},
                                   {L"Grade 460 (BS 4449)", kGroup460},
                                   {L"", kGroup460}};
// Columns C 25, C 30, C 35, C 40; a request without concrete grade is C 25.
constexpr Grade<int> kConcrete[] = {{L"C 25 (BS 8110)", 0},
                                    {L"C 30 (BS 8110)", 1},
                                    {L"C 35 (BS 8110)", 2},
                                    {L"C 40 (BS 8110)", 3},
                                    {L"", 0}};

// Diameters by group (250, 460) and column.
using Factors = std::array<std::array<double, 4>, 2>;
constexpr Factors kLap = {{{60, 55, 51, 48}, {62, 56, 52, 49}}};
constexpr Factors kAnchorage = {{{43, 39, 36, 34}, {44, 40, 38, 35}}};

std::optional<Group> steelGroup(std::wstring_view name) {
  for (const auto& row : kSteel)
    if (equalsIgnoringCase(name, row.name)) return row.value;
  return std::nullopt;
}

}  // namespace

VLT_CReinfStandard_BS8110::VLT_CReinfStandard_BS8110(IUnknown* outer)
    : NationalStandard(kIdentity, outer, {.testBoxBeforeOverlapDialog = true}) {}

const vlt::rcstd::PluginIdentity& VLT_CReinfStandard_BS8110::identity() { return kIdentity; }

HRESULT VLT_CReinfStandard_BS8110::compute(Kind kind, double diameterMM, BSTR concreteGrade,
                                           BSTR steelGrade, double* lengthM) const {
  using namespace vlt::rcstd;
  if (lengthM == nullptr) return E_POINTER;
  const auto group = steelGroup(text(steelGrade));
  if (!group) return failWithString(IDS_UNKNOWN_STEEL);
  const auto column = findGrade(kConcrete, text(concreteGrade));
  if (!column) return failWithString(IDS_UNKNOWN_CONCRETE);
  if (!national::validDiameter(diameterMM)) return E_INVALIDARG;
  const Factors& factors = kind == Kind::Lap ? kLap : kAnchorage;
  return national::answerLength(
      factors[static_cast<std::size_t>(*group)][static_cast<std::size_t>(*column)] * diameterMM,
      lengthM);
}

HRESULT VLT_CReinfStandard_BS8110::OverlapLength(VARIANT_BOOL, double diameterMM,
                                                 BSTR concreteGrade, BSTR steelGrade, double,
                                                 double, double, double, double* lengthM) {
  return compute(Kind::Lap, diameterMM, concreteGrade, steelGrade, lengthM);
}

HRESULT VLT_CReinfStandard_BS8110::AnchorageLength(VARIANT_BOOL, double diameterMM,
                                                   BSTR concreteGrade, BSTR steelGrade, double,
                                                   double, double* lengthM) {
  return compute(Kind::Anchorage, diameterMM, concreteGrade, steelGrade, lengthM);
}
