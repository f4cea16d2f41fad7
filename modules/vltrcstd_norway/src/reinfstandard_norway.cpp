#include "reinfstandard_norway.h"

namespace {

constexpr const wchar_t* kSteelGrades[] = {L"B500C (Norway)"};
constexpr const wchar_t* kConcreteGrades[] = {L"C15 (Norway)",  L"C25 (Norway)", L"C35 (Norway)",
                                              L"C45 (Norway)",  L"C55 (Norway)", L"C65 (Norway)",
                                              L"C75 (Norway)",  L"C85 (Norway)", L"C95 (Norway)",
                                              L"C105 (Norway)", L"C115 (Norway)"};

const vlt::rcstd::PluginIdentity kIdentity{
    .coclass = L"Norway",
    .displayName = L"Norway",
    .name = L"Norway",
    .version = 2,
    .progIdVersion = 1,
    .clsid = vlt::com::makeGuid("{FDBBF203-CA46-3201-A54F-F42DB89EDA8E}"),
    .libid = vlt::com::makeGuid("{B3CFEEA7-F3C6-3201-B4E6-F4F4858F993B}"),
    .level = 2,
    .steelGrades = kSteelGrades,
    .concreteGrades = kConcreteGrades,
};

// Laps and anchorages alike, in diameters.
constexpr double kDiameters = 50;

}  // namespace

VLT_CReinfStandard_Norway::VLT_CReinfStandard_Norway(IUnknown* outer)
    : FixedMultipleStandard(kIdentity, outer, kDiameters) {}

const vlt::rcstd::PluginIdentity& VLT_CReinfStandard_Norway::identity() { return kIdentity; }
