/*
 * Checks the SIA 162 plug-in by its outward behaviour: the class header is not included, and what
 * is expected stands in literals here. One Registration is set up for the whole test program, and
 * kExpected goes to the shared helpers for registration, identity, diameters, dialogs and
 * failures. The length and failure tables hold what is particular to this standard.
 */
#include "vltrcstd_national/national_testing.h"

using namespace vlt::rcstd::national::testing;

namespace {

// googletest owns the environment and deletes it, so the new needs no delete here. Initialising
// this constant adds it before the tests run.
const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new Registration("vltrcstd_sia162"));

const Expected kExpected{
    .deliverable = "vltrcstd_sia162",
    .clsid = L"{673D1EB5-41DA-4D15-9753-0B08AD61DFC4}",
    .libid = L"{673D1EB4-41DA-4D15-9753-0B08AD61DFC4}",
    .coclass = L"SIA162",
    .displayName = L"SIA",
    .name = L"SIA",
    .version = 2,
    .level = 2,
    .steelGrades = {L"S 500 (SIA 162)"},
    .concreteGrades = {L"B 20 (SIA 162)", L"B 25 (SIA 162)", L"B 30 (SIA 162)", L"B 35 (SIA 162)",
                       L"B 40 (SIA 162)", L"B 45 (SIA 162)", L"B 50 (SIA 162)", L"B 55 (SIA 162)"},
    .testBoxBeforeOverlapDialog = true,
    .secondDialogsInterface = IID_IVLT_ReinfStandard2,
};

const wchar_t* const kSteel = L"S 500 (SIA 162)";

}  // namespace

TEST(Sia162, RegistersAndUnregistersItself) { expectRegistersAndUnregisters(kExpected); }

TEST(Sia162, NameGradesAndListing) { expectIdentity(kExpected); }

TEST(Sia162, NoLengthForInvalidDiameters) { expectNoLengthForInvalidDiameters(kExpected); }

TEST(Sia162, DialogsShowTheTestBoxAndFail) { expectDialogStubs(kExpected); }

// The poor-bond rows pin the depth limit: at 0.30 m a 12 mm bar needs 60 x 12 / 1000 = 0.72 m, at
// exactly 0.25 m still 40 x 12 / 1000 = 0.48 m.
TEST(Sia162, OneLengthForEveryRequestInMetres) {
  const LengthCase cases[] = {
      {"B 35, 12 mm, good bond", kAllForms, true, 12, L"B 35 (SIA 162)", kSteel, 0, 0.48, 0, 1, 2},
      {"poor bond above 0.25 m", kAllForms, false, 12, L"B 35 (SIA 162)", kSteel, 0.30, 0.72},
      {"0.25 m keeps good bond", kAllForms, false, 12, L"B 35 (SIA 162)", kSteel, 0.25, 0.48},
      {"the lower layer keeps good bond", kAnchorage, true, 12, L"B 55 (SIA 162)", kSteel, 0.5,
       0.48},
      {"B 25: factor 5", kAllForms, true, 12, L"B 25 (SIA 162)", kSteel, 0, 2.4},
      {"B 25: factor 5, poor bond", kAllForms, false, 12, L"B 25 (SIA 162)", kSteel, 0.4, 3.6},
      {"B 20, 10 mm", kOverlap, true, 10, L"B 20 (SIA 162)", kSteel, 0, 2.0},
  };
  expectLengths(kExpected.displayName, cases);
}

TEST(Sia162, UnknownGradesFail) {
  // The first row has both grades wrong and expects the steel message, which fixes the order of
  // the two checks.
  const GradeFailure failures[] = {
      {"unlisted steel and concrete", L"B 60 (SIA 162)", L"S 550 (SIA 162)",
       L"Unbekannte Stahlsorte"},
      {"no steel", L"B 35 (SIA 162)", L"", L"Unbekannte Stahlsorte"},
      {"unlisted concrete", L"B 60 (SIA 162)", kSteel, L"Unbekannter Betontyp"},
      {"no concrete", L"", kSteel, L"Unbekannter Betontyp"},
  };
  expectGradeFailures(kExpected, failures);
}
