/*
 * Checks the SNiP plug-in through the shared helpers, with its names, identifiers and grades
 * repeated as literals in kExpected. The length table covers both kinds of request, the step at
 * thick bars and the zero diameter. The failure table covers the grade names and the order in
 * which they are tested.
 */
#include "vltrcstd_national/national_testing.h"

using namespace vlt::rcstd::national::testing;

namespace {

// Handed over to googletest, which deletes it; the pointer is kept so that the call can run as an
// initialiser.
const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new Registration("vltrcstd_snip_2003"));

const Expected kExpected{
    .deliverable = "vltrcstd_snip_2003",
    .clsid = L"{45DC5F0A-A1EF-4C26-B3F7-1A1AF1DC96F6}",
    .libid = L"{45DC5F09-A1EF-4C26-B3F7-1A1AF1DC96F6}",
    .coclass = L"SNIP_2003",
    .displayName = L"SNIP 2003",
    .name = L"SNiP 52-01-2003",
    .version = 2,
    .level = 2,
    .steelGrades = {L"A240", L"A300", L"A400", L"A500", L"B500"},
    .concreteGrades = {L"B10", L"B15", L"B20", L"B25", L"B30", L"B35", L"B40", L"B45", L"B50",
                       L"B55", L"B60"},
    .testBoxBeforeOverlapDialog = true,
    .secondDialogsInterface = IID_IVLT_ReinfStandard2,
};

}  // namespace

TEST(Snip2003, RegistersAndUnregistersItself) { expectRegistersAndUnregisters(kExpected); }

TEST(Snip2003, NameGradesAndListing) { expectIdentity(kExpected); }

TEST(Snip2003, NoLengthForInvalidDiameters) { expectNoLengthForInvalidDiameters(kExpected); }

TEST(Snip2003, DialogsShowTheTestBoxAndFail) { expectDialogStubs(kExpected); }

// Expected values are rounded to six decimals, as in 0.497143 for 0.49714285... The 35 mm lap
// shows the limit: 0.25 x 35 x 270 / (2.5 x 0.9) = 1050 mm, times 1.2 = 1.26 m. With the thick-bar
// coefficient it would be 1.4 m.
TEST(Snip2003, LengthsInMetres) {
  // Bond position and steel areas are not read.
  const LengthCase cases[] = {
      {"A500 B25, 12 mm", kAnchorages, true, 12, L"B25", L"A500", 0, 0.497143, 0, 1, 2},
      {"A500 B25, 12 mm", kOverlaps, false, 12, L"B25", L"A500", 0.5, 0.596571, 0, 1, 2},
      {"40 mm: thick bar", kAnchorages, true, 40, L"B25", L"A500", 0, 1.841270},
      {"40 mm: thick bar", kOverlaps, true, 40, L"B25", L"A500", 0, 2.209524},
      {"A400 B35, 32 mm", kAnchorage, true, 32, L"B35", L"A400", 0, 0.873846},
      {"A400 B35, 36 mm", kAnchorage, true, 36, L"B35", L"A400", 0, 1.092308},
      {"35 mm is not thick", kOverlap, true, 35, L"B20", L"A300", 0, 1.26},
      {"A240 B10, 10 mm", kAnchorage, true, 10, L"B10", L"A240", 0, 0.383929},
      {"B500 B60, 20 mm", kAnchorage2, true, 20, L"B60", L"B500", 0, 0.461111},
      {"A500 B50, 16 mm", kOverlap2, true, 16, L"B50", L"A500", 0, 0.522},
      {"no bar, no length", kAllForms, true, 0, L"B50", L"A500", 0, 0},
  };
  expectLengths(kExpected.displayName, cases);
}

TEST(Snip2003, UnknownGradesFail) {
  // Grades are compared as written: lower case or a blank inside the name makes them unknown.
  const GradeFailure failures[] = {
      {"steel in lower case", L"B25", L"a500", L"Unbekannte Stahlsorte"},
      {"no steel", L"B25", L"", L"Unbekannte Stahlsorte"},
      {"steel is tested first", L"B 25", L"A600", L"Unbekannte Stahlsorte"},
      {"concrete with a blank", L"B 25", L"A500", L"Unbekannter Betontyp"},
      {"no concrete", L"", L"A240", L"Unbekannter Betontyp"},
  };
  expectGradeFailures(kExpected, failures);
}
