#include "reinfstandard_denmark.h"

namespace {

constexpr const wchar_t* kSteelGrades[] = {L"K550TS (Denmark)"};
constexpr const wchar_t* kConcreteGrades[] = {L"K12 (Denmark)", L"K16 (Denmark)", L"K20 (Denmark)",
                                              L"K25 (Denmark)", L"K30 (Denmark)", L"K35 (Denmark)",
                                              L"K40 (Denmark)", L"K45 (Denmark)", L"K50 (Denmark)",
                                              L"K55 (Denmark)", L"K60 (Denmark)"};

const vlt::rcstd::PluginIdentity kIdentity{
    .coclass = L"Denmark",
    .displayName = L"Denmark",
    .name = L"Denmark",
    .version = 2,
    .progIdVersion = 1,
    .clsid = vlt::com::makeGuid("{2DBAAF41-9D6C-44E5-8A06-6D0BC7D2660F}"),
    .libid = vlt::com::makeGuid("{3D4949AC-1D6D-4666-A25D-64F9C6E443B5}"),
    .level = 2,
    .steelGrades = kSteelGrades,
    .concreteGrades = kConcreteGrades,
};

// Laps and anchorages alike, in diameters.
constexpr double kDiameters = 50;

}  // namespace

VLT_CReinfStandard_Denmark::VLT_CReinfStandard_Denmark(IUnknown* outer)
    : FixedMultipleStandard(kIdentity, outer, kDiameters) {}

const vlt::rcstd::PluginIdentity& VLT_CReinfStandard_Denmark::identity() { return kIdentity; }
