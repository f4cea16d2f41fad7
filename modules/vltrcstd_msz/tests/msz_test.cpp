/*
 * Checks the MSZ plug-in as a registered COM server, with kExpected as the shared description of
 * what it must register and answer. Lengths are asked through the manager, error objects through
 * the plug-in's own interfaces.
 */
#include "vltrcstd_national/national_testing.h"

using namespace vlt::rcstd::national::testing;

namespace {

// Runs during static initialisation, so the plug-in is registered before the first test.
// GoogleTest owns the environment; do not delete it.
const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new Registration("vltrcstd_msz"));

// The grade lists are compared in order, and the invalid-diameter test uses the first entry of
// each, so neither may be empty.
const Expected kExpected{
    .deliverable = "vltrcstd_msz",
    .clsid = L"{7065892A-648E-49F5-911D-C3127FAED999}",
    .libid = L"{7065892A-648E-49F5-911D-C3127FAED998}",
    .coclass = L"MSZ",
    .displayName = L"MSZ",
    .name = L"MSZ",
    .version = 2,
    .level = 2,
    .steelGrades = {L"B 38.24 (MSZ)", L"B 50.36 (MSZ)", L"B 60.40 (MSZ)", L"B 60.50 (MSZ)",
                    L"B 60.50S (MSZ)", L"C 15 (MSZ)"},
    .concreteGrades = {L"C10 (MSZ)", L"C12 (MSZ)", L"C16 (MSZ)", L"C20 (MSZ)", L"C30 (MSZ)",
                       L"C40 (MSZ)", L"C50 (MSZ)"},
};

}  // namespace

// Ends by registering again, because the other tests create the class from the same registry.
TEST(Msz, RegistersAndUnregistersItself) { expectRegistersAndUnregisters(kExpected); }

TEST(Msz, NameGradesAndListing) { expectIdentity(kExpected); }

TEST(Msz, NoLengthForInvalidDiameters) { expectNoLengthForInvalidDiameters(kExpected); }

TEST(Msz, DialogsAreNotOffered) { expectDialogStubs(kExpected); }

// In the first row the areas are 1 and 2: a length scaled by their ratio would be 0.24 instead of
// 0.48. An empty steel grade is accepted and takes 150 diameters, so 10 mm gives 1.50.
TEST(Msz, DiametersByGradeInMetres) {
  // Bond position and steel areas change nothing.
  const LengthCase cases[] = {
      {"B 50.36, C20, 16 mm", kAllForms, true, 16, L"C20 (MSZ)", L"B 50.36 (MSZ)", 0, 0.48, 0, 1,
       2},
      {"B 50.36, C20, 16 mm, upper layer", kAllForms, false, 16, L"C20 (MSZ)", L"B 50.36 (MSZ)",
       0.5, 0.48},
      {"B 60.50, C30, 20 mm", kAllForms, true, 20, L"C30 (MSZ)", L"B 60.50 (MSZ)", 0, 0.70},
      {"B 38.24, C30, 20 mm", kAnchorage, true, 20, L"C30 (MSZ)", L"B 38.24 (MSZ)", 0, 0.70},
      {"C 15 as steel, C50, 10 mm", kAllForms, true, 10, L"C50 (MSZ)", L"C 15 (MSZ)", 0, 0.40},
      {"B 60.50S, C10, 10 mm", kOverlap, true, 10, L"C10 (MSZ)", L"B 60.50S (MSZ)", 0, 1.50},
      {"B 60.40, C12, 12 mm", kAnchorage2, true, 12, L"C12 (MSZ)", L"B 60.40 (MSZ)", 0, 0.60},
      {"B 60.40, C40, 25 mm", kOverlap2, true, 25, L"C40 (MSZ)", L"B 60.40 (MSZ)", 0, 0.50},
      {"B 38.24, C16, 8 mm", kOverlap, true, 8, L"C16 (MSZ)", L"B 38.24 (MSZ)", 0, 0.36},
      {"without steel grade: 150", kAllForms, true, 10, L"C50 (MSZ)", L"", 0, 1.50},
      {"without concrete grade: the weakest column", kAllForms, true, 10, L"", L"B 50.36 (MSZ)", 0,
       0.55},
  };
  expectLengths(kExpected.displayName, cases);
}

TEST(Msz, UnknownGradesFail) {
  // The second row has both grades unknown, so its message proves the order of the checks. The
  // last row passes the steel check with an empty name and fails on the lower-case concrete name.
  const GradeFailure failures[] = {
      {"unlisted steel", L"C50 (MSZ)", L"B 60.60 (MSZ)", L"Unbekannte Stahlsorte"},
      {"steel is tested first", L"C60 (MSZ)", L"B 60.60", L"Unbekannte Stahlsorte"},
      {"unlisted concrete", L"C25 (MSZ)", L"B 50.36 (MSZ)", L"Unbekannter Betontyp"},
      {"unlisted concrete without steel", L"c10 (msz)", L"", L"Unbekannter Betontyp"},
  };
  expectGradeFailures(kExpected, failures);
}
