/*
 * Tests the EC 2 server against a separately written copy of its identity and against lengths
 * worked out from its formula. The general checks are shared helpers that receive kExpected; only
 * the lengths and the grade failures are specific to this standard. Lengths are tested twice,
 * directly on the interface in millimetres and through the manager in metres.
 */
#include "vltrcstd_national/national_testing.h"

using namespace vlt::rcstd::national::testing;

namespace {

// The initialiser runs before main, so the environment is in place before the first test starts.
// GoogleTest takes ownership of the object, and it must not be deleted here.
const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new Registration("vltrcstd_ec2"));

// Written out again instead of being taken from the server's tables, so that an accidental change
// of an id or a grade name there makes a test fail.
const Expected kExpected{
    .deliverable = "vltrcstd_ec2",
    .clsid = L"{10F95B92-2E6F-11D5-8F7A-00D0B79239ED}",
    .libid = L"{10F95B91-2E6F-11D5-8F7A-00D0B79239ED}",
    .coclass = L"EC2",
    .displayName = L"EC 2",
    .name = L"EC 2",
    .version = std::nullopt,
    .level = 1,
    .steelGrades = {L"S 450 (EC 2)", L"S 500 (EC 2)"},
    .concreteGrades = {L"C 12 (EC 2)", L"C 16 (EC 2)", L"C 20 (EC 2)", L"C 25 (EC 2)",
                       L"C 30 (EC 2)", L"C 35 (EC 2)", L"C 40 (EC 2)", L"C 45 (EC 2)",
                       L"C 50 (EC 2)"},
    .testBoxBeforeOverlapDialog = true,
};

const wchar_t* const kS500 = L"S 500 (EC 2)";
const wchar_t* const kS450 = L"S 450 (EC 2)";

}  // namespace

TEST(Ec2, RegistersAndUnregistersItself) { expectRegistersAndUnregisters(kExpected); }

TEST(Ec2, NameGradesAndListing) { expectIdentity(kExpected); }

TEST(Ec2, NoLengthForInvalidDiameters) { expectNoLengthForInvalidDiameters(kExpected); }

TEST(Ec2, DialogsShowTheTestBoxAndFail) { expectDialogStubs(kExpected); }

// Calls the object without the manager, so the raw unit of the server is visible.
TEST(Ec2, AnswersWholeCentimetresInMillimetres) {
  auto standard = create<IVLT_ReinfStandard>(kExpected);
  ASSERT_TRUE(standard);
  Bstr concrete(L"C 20 (EC 2)"), steel(kS500);
  double length = 0;
  // The angle of 1 is above the 0.001 limit, so the full length applies: 567.1 mm rounds to 570.
  ASSERT_EQ(standard->AnchorageLength(1, 12, concrete.get(), steel.get(), 0, 1, &length), S_OK);
  EXPECT_NEAR(length, 570, 1e-9);
  ASSERT_EQ(standard->OverlapLength(1, 12, concrete.get(), steel.get(), 0, 1, 0, 0, &length), S_OK);
  // The factor 2 is applied to the unrounded 567.1, giving 1134.2 and so 1130, not 2 * 570 = 1140.
  EXPECT_NEAR(length, 1130, 1e-9);
}

TEST(Ec2, LengthsInMetresThroughTheManager) {
  // The forms with areas fall back to the plain ones: no second interface.
  const unsigned anchorage = kAnchorages;
  const unsigned lap = kOverlaps;
  // Each row gives the forms to call, lower layer, diameter, grades, depth, expected metres and
  // angle. Poor bond, 25 mm in C 30: the stress is 3.0 * 0.7 = 2.1, lb = 6.25 * 434.8 / 2.1 = 1294
  // mm, hence 1.29 m, and the lap of 2588 mm gives 2.59 m. Empty grades, 12 mm: 3 * 434.8 / 1.6 =
  // 815.2 mm, hence 0.82 m.
  const LengthCase cases[] = {
      {"12 mm C 20, bent up", anchorage, true, 12, L"C 20 (EC 2)", kS500, 0, 0.57, 1},
      {"12 mm C 20, bent up", lap, true, 12, L"C 20 (EC 2)", kS500, 0, 1.13, 1},
      {"12 mm C 20, straight", anchorage, true, 12, L"C 20 (EC 2)", kS500, 0, 0.40, 0},
      {"12 mm C 20, straight", lap, true, 12, L"C 20 (EC 2)", kS500, 0, 0.79, 0},
      {"angle 0.001 is straight", anchorage, true, 12, L"C 20 (EC 2)", kS500, 0, 0.40, 0.001},
      {"8 mm S 450 C 50", anchorage, true, 8, L"C 50 (EC 2)", kS450, 0, 0.18, 1},
      {"8 mm S 450 C 50", lap, true, 8, L"C 50 (EC 2)", kS450, 0, 0.36, 1},
      {"25 mm C 30, poor bond", anchorage, false, 25, L"C 30 (EC 2)", kS500, 0.3, 1.29, 1},
      {"25 mm C 30, poor bond", lap, false, 25, L"C 30 (EC 2)", kS500, 0.3, 2.59, 1},
      {"depth 0.25 keeps good bond", anchorage, false, 12, L"C 20 (EC 2)", kS500, 0.25, 0.57, 1},
      {"6 mm C 50, straight", anchorage, true, 6, L"C 50 (EC 2)", kS500, 0, 0.11, 0},
      {"6 mm C 50, straight", lap, true, 6, L"C 50 (EC 2)", kS500, 0, 0.21, 0},
      {"6 mm S 450: the 100 mm minimum", anchorage, true, 6, L"C 50 (EC 2)", kS450, 0, 0.10, 0},
      {"6 mm S 450: the 200 mm minimum", lap, true, 6, L"C 50 (EC 2)", kS450, 0, 0.20, 0},
      {"empty grades: S 500 and C 12", anchorage, true, 12, L"", L"", 0, 0.82, 1},
      {"empty grades: S 500 and C 12", lap, true, 12, L"", L"", 0, 1.63, 1},
      {"16 mm S 450 C 25, poor bond, straight", lap, false, 16, L"C 25 (EC 2)", kS450, 0.4, 1.16,
       0},
  };
  // The tolerance can be this tight because the answers are whole centimetres.
  expectLengths(kExpected.displayName, cases, 1e-9);
}

TEST(Ec2, UnknownGradesFail) {
  // The columns are label, concrete, steel and expected message. In the last row the empty steel
  // name is accepted as S 500, so the failure comes from the concrete alone. Names must match
  // exactly, including case and suffix.
  const GradeFailure failures[] = {
      {"steel", L"C 20 (EC 2)", L"S 600 (EC 2)", L"Unbekannte Stahlsorte"},
      {"steel in lower case", L"C 20 (EC 2)", L"s 500 (ec 2)", L"Unbekannte Stahlsorte"},
      {"steel is tested first", L"C 99", L"S 600", L"Unbekannte Stahlsorte"},
      {"concrete", L"C 55 (EC 2)", kS500, L"Unbekannter Betontyp"},
      {"concrete without its suffix", L"C 20", L"", L"Unbekannter Betontyp"},
  };
  expectGradeFailures(kExpected, failures);
}
