#include "vltrcstd_national/national_testing.h"

using namespace vlt::rcstd::national::testing;

namespace {

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new Registration("vltrcstd_rakmkb4"));

const Expected kExpected{
    .deliverable = "vltrcstd_rakmkb4",
    .clsid = L"{63ED54AB-1A5C-4316-B3D7-0D2683AA4439}",
    .libid = L"{B43CF0B5-5D7A-4228-8051-CB142C3DD7A0}",
    .coclass = L"RakMkB4",
    .displayName = L"RakMkB4",
    .name = L"RakMkB4",
    .version = 2,
    .level = 2,
    .steelGrades = {L"A500HW (RakMkB4)", L"A700HW (RakMkB4)"},
    .concreteGrades = {L"K10 (RakMkB4)", L"K15 (RakMkB4)", L"K20 (RakMkB4)", L"K25 (RakMkB4)",
                       L"K30 (RakMkB4)", L"K35 (RakMkB4)", L"K40 (RakMkB4)", L"K45 (RakMkB4)",
                       L"K50 (RakMkB4)", L"K55 (RakMkB4)", L"K60 (RakMkB4)", L"K70 (RakMkB4)",
                       L"K80 (RakMkB4)", L"K90 (RakMkB4)", L"K100 (RakMkB4)"},
};

const wchar_t* const kA500 = L"A500HW (RakMkB4)";
const wchar_t* const kA700 = L"A700HW (RakMkB4)";
const wchar_t* const kK30 = L"K30 (RakMkB4)";

}  // namespace

TEST(RakMkB4, RegistersAndUnregistersItself) { expectRegistersAndUnregisters(kExpected); }

TEST(RakMkB4, NameGradesAndListing) { expectIdentity(kExpected); }

TEST(RakMkB4, NoLengthForInvalidDiameters) { expectNoLengthForInvalidDiameters(kExpected); }

TEST(RakMkB4, DialogsAreNotOffered) { expectDialogStubs(kExpected); }

TEST(RakMkB4, LengthsInMetres) {
  // The steel areas are not read: the forms with areas answer the plain
  // lengths, here with areas that would halve them.
  const LengthCase cases[] = {
      {"K30, 12 mm, lower layer", kAnchorages, true, 12, kK30, kA500, 0, 0.404588, 0, 1, 2},
      {"K30, 12 mm, lower layer", kOverlaps, true, 12, kK30, kA500, 0, 0.809175, 0, 1, 2},
      // The reduced bond factor belongs to bars above the lower layer of a
      // member deeper than 0.3 m.
      {"upper layer, 0.35 m", kAnchorages, false, 12, kK30, kA500, 0.35, 0.571182},
      {"upper layer, 0.35 m", kOverlaps, false, 12, kK30, kA500, 0.35, 1.142365},
      {"upper layer, 0.30 m", kAnchorage, false, 12, kK30, kA500, 0.30, 0.404588},
      {"lower layer, 0.35 m", kAnchorage, true, 12, kK30, kA500, 0.35, 0.404588},
      {"A700HW", kAnchorage, true, 12, kK30, kA700, 0, 0.566423},
      {"K70, 20 mm", kAnchorage, true, 20, L"K70 (RakMkB4)", kA500, 0, 0.394571},
      {"K100, 16 mm, A700HW, upper layer deep", kOverlap, false, 16, L"K100 (RakMkB4)", kA700, 0.5,
       1.055807},
      {"K10, 10 mm", kAnchorage, true, 10, L"K10 (RakMkB4)", kA500, 0, 0.701313},
      {"K60, 25 mm", kOverlap2, true, 25, L"K60 (RakMkB4)", kA500, 0, 1.061976},
      {"without concrete grade", kAnchorages, true, 12, L"", kA500, 0, 3.90625},
      {"without concrete grade", kOverlaps, true, 12, L"", kA500, 0, 7.8125},
  };
  expectLengths(kExpected.displayName, cases);
}

TEST(RakMkB4, UnknownGradesFail) {
  const GradeFailure failures[] = {
      {"steel in lower case", kK30, L"a500hw (rakmkb4)", L"Unbekannte Stahlsorte"},
      {"no steel", kK30, L"", L"Unbekannte Stahlsorte"},
      {"steel is tested first", L"K31", L"B500", L"Unbekannte Stahlsorte"},
      {"unlisted concrete", L"K65 (RakMkB4)", kA500, L"Unbekannter Betontyp"},
      {"concrete in lower case", L"k30 (RakMkB4)", kA700, L"Unbekannter Betontyp"},
  };
  expectGradeFailures(kExpected, failures);
}
