#include "vltrcstd_national/national_testing.h"

using namespace vlt::rcstd::national::testing;

namespace {

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new Registration("vltrcstd_bs8110"));

const Expected kExpected{
    .deliverable = "vltrcstd_bs8110",
    .clsid = L"{4547B222-032F-11D5-8F50-00D0B79239ED}",
    .libid = L"{4547B220-032F-11D5-8F50-00D0B79239ED}",
    .coclass = L"BS8110",
    .displayName = L"BS 8110",
    .name = L"BS 8110",
    .version = std::nullopt,
    .level = 1,
    .steelGrades = {L"grade 250 (BS 4449)", L"grade 460 (BS 4449)"},
    .concreteGrades = {L"C 25 (BS 8110)", L"C 30 (BS 8110)", L"C 35 (BS 8110)", L"C 40 (BS 8110)"},
    .testBoxBeforeOverlapDialog = true,
};

const wchar_t* const k460 = L"grade 460 (BS 4449)";

}  // namespace

TEST(Bs8110, RegistersAndUnregistersItself) { expectRegistersAndUnregisters(kExpected); }

TEST(Bs8110, NameGradesAndListing) { expectIdentity(kExpected); }

TEST(Bs8110, NoLengthForInvalidDiameters) { expectNoLengthForInvalidDiameters(kExpected); }

TEST(Bs8110, DialogsShowTheTestBoxAndFail) { expectDialogStubs(kExpected); }

TEST(Bs8110, AnswersMillimetres) {
  auto standard = create<IVLT_ReinfStandard>(kExpected);
  ASSERT_TRUE(standard);
  Bstr concrete(L"C 30 (BS 8110)"), steel(k460);
  double length = 0;
  ASSERT_EQ(standard->OverlapLength(1, 16, concrete.get(), steel.get(), 0, 0, 0, 0, &length), S_OK);
  EXPECT_DOUBLE_EQ(length, 896);
  ASSERT_EQ(standard->AnchorageLength(0, 16, concrete.get(), steel.get(), 0.5, 0, &length), S_OK);
  EXPECT_DOUBLE_EQ(length, 640);
}

TEST(Bs8110, LengthsInMetresThroughTheManager) {
  // Without the second interface the forms with areas are the plain ones.
  const LengthCase cases[] = {
      {"460, C 30, 16 mm", kOverlaps, true, 16, L"C 30 (BS 8110)", k460, 0, 0.896},
      {"460, C 30, 16 mm", kAnchorages, false, 16, L"C 30 (BS 8110)", k460, 0.5, 0.640},
      {"250 in capitals, C 40, 10 mm", kOverlap, true, 10, L"C 40 (BS 8110)",
       L"GRADE 250 (BS 8110)", 0, 0.480},
      {"250 in capitals, C 40, 10 mm", kAnchorage, true, 10, L"C 40 (BS 8110)",
       L"GRADE 250 (BS 8110)", 0, 0.340},
      {"empty grades: 460 and C 25", kOverlap, true, 12, L"", L"", 0, 0.744},
      {"empty grades: 460 and C 25", kAnchorage, true, 12, L"", L"", 0, 0.528},
      {"250 (BS 4449), C 35", kOverlap, true, 20, L"C 35 (BS 8110)", L"grade 250 (BS 4449)", 0,
       1.020},
      {"460 (BS 8110), C 35", kAnchorage, true, 20, L"C 35 (BS 8110)", L"Grade 460 (BS 8110)", 0,
       0.760},
      {"250, C 25", kAnchorage, true, 25, L"C 25 (BS 8110)", L"Grade 250 (BS 4449)", 0, 1.075},
  };
  expectLengths(kExpected.displayName, cases, 1e-12);
}

TEST(Bs8110, UnknownGradesFail) {
  const GradeFailure failures[] = {
      {"unlisted steel", L"C 30 (BS 8110)", L"grade 500 (BS 4449)", L"Unbekannte Stahlsorte"},
      {"steel is tested first", L"C 45", L"grade 500", L"Unbekannte Stahlsorte"},
      {"concrete differing in case", L"c 30 (bs 8110)", k460, L"Unbekannter Betontyp"},
      {"unlisted concrete", L"C 45 (BS 8110)", L"", L"Unbekannter Betontyp"},
  };
  expectGradeFailures(kExpected, failures);
}
