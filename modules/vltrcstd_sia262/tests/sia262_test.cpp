/*
 * Checks the SIA 262 plug-in against literals kept apart from its source. The shared helpers take
 * kExpected for registration, identity, diameters, dialogs and failures, while the tables below
 * carry the lengths and grade errors of this standard. A change to a grade, an identifier or a
 * multiple in the plug-in therefore has to be made here as well.
 */
#include "vltrcstd_national/national_testing.h"

using namespace vlt::rcstd::national::testing;

namespace {

// Added during static initialisation, before the tests run; googletest takes ownership of the
// object.
const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new Registration("vltrcstd_sia262"));

// The two identifiers differ in one digit of the first group, 2185 for the class and 2184 for the
// library, and are easily swapped.
const Expected kExpected{
    .deliverable = "vltrcstd_sia262",
    .clsid = L"{4FEA2185-730D-44A4-8324-87799661EFA7}",
    .libid = L"{4FEA2184-730D-44A4-8324-87799661EFA7}",
    .coclass = L"SIA262",
    .displayName = L"SIA 262",
    .name = L"SIA",
    .version = 2,
    .level = 2,
    .steelGrades = {L"B 500 B (SIA 262)"},
    .concreteGrades = {L"C 12/15 (SIA 262)", L"C 16/20 (SIA 262)", L"C 20/25 (SIA 262)",
                       L"C 25/30 (SIA 262)", L"C 30/37 (SIA 262)", L"C 35/45 (SIA 262)",
                       L"C 40/50 (SIA 262)", L"C 45/55 (SIA 262)", L"C 50/60 (SIA 262)"},
    .testBoxBeforeOverlapDialog = true,
    .secondDialogsInterface = IID_IVLT_ReinfStandard2,
};

const wchar_t* const kSteel = L"B 500 B (SIA 262)";

}  // namespace

TEST(Sia262, RegistersAndUnregistersItself) { expectRegistersAndUnregisters(kExpected); }

TEST(Sia262, NameGradesAndListing) { expectIdentity(kExpected); }

TEST(Sia262, NoLengthForInvalidDiameters) { expectNoLengthForInvalidDiameters(kExpected); }

TEST(Sia262, DialogsShowTheTestBoxAndFail) { expectDialogStubs(kExpected); }

// The rows reach each of the three multiples: 60 x 14 mm = 0.84 m, 50 x 12 mm = 0.60 m and 40 x 20
// mm = 0.80 m. The upper-layer row at 0.5 m repeats the length of the lower layer.
TEST(Sia262, OneLengthForEveryRequestInMetres) {
  // Bond position and steel areas change nothing.
  const LengthCase cases[] = {
      {"C 25/30, 12 mm", kAllForms, true, 12, L"C 25/30 (SIA 262)", kSteel, 0, 0.60, 0, 1, 2},
      {"C 25/30, 12 mm, upper layer deep", kAllForms, false, 12, L"C 25/30 (SIA 262)", kSteel, 0.5,
       0.60},
      {"C 16/20, 10 mm", kAllForms, true, 10, L"C 16/20 (SIA 262)", kSteel, 0, 0.60},
      {"C 12/15, 14 mm", kAnchorage, true, 14, L"C 12/15 (SIA 262)", kSteel, 0, 0.84},
      {"C 50/60, 20 mm", kAllForms, false, 20, L"C 50/60 (SIA 262)", kSteel, 0.3, 0.80},
      {"C 30/37, 16 mm", kOverlap2, true, 16, L"C 30/37 (SIA 262)", kSteel, 0, 0.64},
  };
  expectLengths(kExpected.displayName, cases);
}

TEST(Sia262, UnknownGradesFail) {
  // Names must match exactly: the lower-case row differs from a listed grade in nothing but its
  // case and still fails.
  const GradeFailure failures[] = {
      {"unlisted steel and concrete", L"C 55/67 (SIA 262)", L"B 500 A (SIA 262)",
       L"Unbekannte Stahlsorte"},
      {"no steel", L"C 25/30 (SIA 262)", L"", L"Unbekannte Stahlsorte"},
      {"unlisted concrete", L"C 55/67 (SIA 262)", kSteel, L"Unbekannter Betontyp"},
      {"concrete in lower case", L"c 25/30 (sia 262)", kSteel, L"Unbekannter Betontyp"},
  };
  expectGradeFailures(kExpected, failures);
}
