/*
 * Tests the Italian server with the shared helpers and a table of lengths in metres. The table
 * covers both spellings of the grades, poor bond, large bars, the minimum lengths and the
 * reduction by steel areas. The remaining tests cover requests that must yield no length: unknown
 * concrete names and steel areas that make no sense.
 */
#include "vltrcstd_national/national_testing.h"

using namespace vlt::rcstd::national::testing;

namespace {

// Created before main runs and owned by GoogleTest from then on.
const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new Registration("vltrcstd_italia"));

// An independent copy of the identity, so a changed id, name or order in the server shows up as a
// difference.
const Expected kExpected{
    .deliverable = "vltrcstd_italia",
    .clsid = L"{2DBAAF43-9D6C-44E5-8A06-6D0BC7D2660F}",
    .libid = L"{3D4949AE-1D6D-4666-A25D-64F9C6E443B5}",
    .coclass = L"Italia",
    .displayName = L"Italia",
    .name = L"Italia",
    .version = 2,
    .level = 2,
    .steelGrades = {L"B 450 A (Italia)", L"B 450 C (Italia)", L"B 22 (D.M. 2008)",
                    L"B 32 (D.M. 2008)", L"B 38 (D.M. 2008)", L"B 39 (D.M. 2008)",
                    L"B 44 (D.M. 2008)"},
    .concreteGrades = {L"CA 16/20 (Italia)", L"CA 20/25 (Italia)",  L"CA 25/30 (Italia)",
                       L"CA 28/35 (Italia)", L"CA 32/40 (Italia)",  L"CA 35/45 (Italia)",
                       L"CA 40/50 (Italia)", L"CA 45/55 (Italia)",  L"CA 50/60 (Italia)",
                       L"CA 55/67 (Italia)", L"CA 60/75 (Italia)",  L"CA 70/85 (Italia)",
                       L"CA 80/95 (Italia)", L"CA 90/105 (Italia)", L"CA 20 (D.M. 2008)",
                       L"CA 25 (D.M. 2008)", L"CA 30 (D.M. 2008)",  L"CA 35 (D.M. 2008)",
                       L"CA 40 (D.M. 2008)", L"CA 45 (D.M. 2008)",  L"CA 50 (D.M. 2008)",
                       L"CA 55 (D.M. 2008)", L"CA 60 (D.M. 2008)",  L"CA 67 (D.M. 2008)",
                       L"CA 75 (D.M. 2008)", L"CA 85 (D.M. 2008)",  L"CA 95 (D.M. 2008)",
                       L"CA 105 (D.M. 2008)"},
};

// Passed wherever a steel name is required; the lengths do not depend on it, as one of the cases
// below shows.
const wchar_t* const kSteel = L"B 450 C (Italia)";

}  // namespace

TEST(Italia, RegistersAndUnregistersItself) { expectRegistersAndUnregisters(kExpected); }

TEST(Italia, NameGradesAndListing) { expectIdentity(kExpected); }

TEST(Italia, NoLengthForInvalidDiameters) { expectNoLengthForInvalidDiameters(kExpected); }

TEST(Italia, DialogsAreNotOffered) { expectDialogStubs(kExpected); }

TEST(Italia, LengthsInMetres) {
  // Poor bond divides by 0.7: 0.483092 / 0.7 = 0.690131. Other grades scale with their stress:
  // 0.483092 * 2.7 / 2.3 = 0.567108. Where one row covers all forms, the basic length exceeds 50
  // diameters, as with 1.086957 against 1.0 m for 20 mm. The 40 mm bar matches a stress lowered by
  // the factor 0.92, and the 34 mm bar one lowered by 0.98. Trailing numbers are the angle, then
  // steel needed and provided: needing half turns 0.931677 into 0.465839, and the lap is then
  // raised to 50 diameters, 0.6 m.
  const LengthCase cases[] = {
      {"CA 25/30, 12 mm: 50 diameters", kOverlaps, true, 12, L"CA 25/30 (Italia)", kSteel, 0, 0.6},
      {"CA 25/30, 12 mm", kAnchorages, true, 12, L"CA 25/30 (Italia)", kSteel, 0, 0.483092},
      {"poor bond above 0.3 m", kAllForms, false, 12, L"CA 25/30 (Italia)", kSteel, 0.35, 0.690131},
      {"0.3 m keeps good bond", kAnchorage, false, 12, L"CA 25/30 (Italia)", kSteel, 0.30,
       0.483092},
      {"the lower layer keeps good bond", kAnchorage, true, 12, L"CA 25/30 (Italia)", kSteel, 0.35,
       0.483092},
      {"CA 16/20, 20 mm", kAllForms, true, 20, L"CA 16/20 (Italia)", kSteel, 0, 1.086957},
      {"CA 90/105, 40 mm: large bar", kAnchorage, true, 40, L"CA 90/105 (Italia)", kSteel, 0,
       0.964469},
      {"CA 90/105, 40 mm: large bar", kOverlap, true, 40, L"CA 90/105 (Italia)", kSteel, 0, 2.0},
      {"34 mm, poor bond", kAllForms, false, 34, L"CA 28/35 (Italia)", kSteel, 0.4, 1.857672},
      {"D.M. 2008 spelling", kAnchorage, true, 12, L"CA 30 (D.M. 2008)", kSteel, 0, 0.483092},
      {"CA 60/75 and CA 75 share a row", kAnchorage, true, 12, L"CA 60/75 (Italia)", kSteel, 0,
       0.289855},
      {"CA 60/75 and CA 75 share a row", kAnchorage, true, 12, L"CA 75 (D.M. 2008)", kSteel, 0,
       0.289855},
      {"CA 20/25 is not CA 20 ", kAnchorage, true, 12, L"CA 20/25 (Italia)", kSteel, 0, 0.567108},
      {"8 mm: 0.2 m and 50 diameters", kOverlap, false, 8, L"CA 32/40 (Italia)", kSteel, 0.5, 0.4},
      {"8 mm, poor bond", kAnchorage, false, 8, L"CA 32/40 (Italia)", kSteel, 0.5, 0.388199},
      {"half the steel before the minimums", kOverlap2, false, 12, L"CA 16/20 (Italia)", kSteel,
       0.35, 0.6, 0, 1, 2},
      {"without the areas", kOverlap, false, 12, L"CA 16/20 (Italia)", kSteel, 0.35, 0.931677},
      {"half the steel", kAnchorage2, false, 12, L"CA 16/20 (Italia)", kSteel, 0.35, 0.465839, 0, 1,
       2},
      {"the steel grade is not read", kAnchorage, true, 12, L"CA 25/30 (Italia)", L"anything", 0,
       0.483092},
  };
  // No tolerance is given, so the helper's own applies; the expected values are rounded to six
  // decimals.
  expectLengths(kExpected.displayName, cases);
}

TEST(Italia, UnknownConcreteGradesFail) {
  // The empty name fails here, since the Italian table has no entry for it. "CA 30" fails because
  // the D.M. 2008 prefix includes the blank after the number.
  const GradeFailure failures[] = {
      {"lower case", L"ca 25/30 (Italia)", kSteel, L"Unbekannter Betontyp"},
      {"shorter than the prefix", L"CA 30", kSteel, L"Unbekannter Betontyp"},
      {"empty", L"", kSteel, L"Unbekannter Betontyp"},
      {"unlisted", L"CA 12/15 (Italia)", kSteel, L"Unbekannter Betontyp"},
  };
  expectGradeFailures(kExpected, failures);
}

// The ratio of needed to provided steel scales the length, so zero provided or a negative need has
// no usable answer and must be refused, not turned into a number.
TEST(Italia, SteelAreasThatGiveNoLengthAreRejected) {
  auto standard = create<IVLT_ReinfStandard2>(kExpected);
  ASSERT_TRUE(standard);
  Bstr concrete(L"CA 25/30 (Italia)"), steel(kSteel);
  // Starts with a value that cannot be a length, so it cannot be mistaken for a result.
  double length = -7;
  // The last two numbers before the result pointer are steel needed, 1, and steel provided, 0.
  expectInvalid(
      standard->OverlapLength2(1, 12, concrete.get(), steel.get(), 0, 0, 0, 0, 1, 0, &length),
      length, "no steel provided");
  expectInvalid(
      standard->AnchorageLength2(1, 12, concrete.get(), steel.get(), 0, 0, -1, 1, &length), length,
      "negative steel needed");
  // The manager returns the length itself and has no separate status, so it reports the refusal as
  // -1.
  EXPECT_EQ(
      manager().overlapLength(L"Italia", true, 12, L"CA 25/30 (Italia)", kSteel, 0, 0, 1, 0, 0, 0),
      -1);
}
