#include "vltrcstd_national/national_testing.h"

#include <cmath>

using namespace vlt::rcstd::national::testing;

namespace {

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new Registration("vltrcstd_din1045-1"));

const Expected kExpected{
    .deliverable = "vltrcstd_din1045-1",
    .clsid = L"{5B346FA7-816D-4210-A463-580D36641DE2}",
    .libid = L"{5C3E96FD-F86C-4515-87D1-8AAFAFD38888}",
    .coclass = L"DIN1045_1",
    .displayName = L"DIN 1045-1",
    .name = L"DIN 1045-1",
    .version = 2,
    .level = 2,
    .steelGrades = {L"BSt 500S(A) (DIN1045-1)", L"BSt 500S(B) (DIN1045-1)"},
    .concreteGrades = {L"C 12/15 (DIN1045-1)", L"C 16/20 (DIN1045-1)", L"C 20/25 (DIN1045-1)",
                       L"C 25/30 (DIN1045-1)", L"C 30/37 (DIN1045-1)", L"C 35/45 (DIN1045-1)",
                       L"C 40/50 (DIN1045-1)", L"C 45/55 (DIN1045-1)", L"C 50/60 (DIN1045-1)",
                       L"C 55/67 (DIN1045-1)", L"C 60/75 (DIN1045-1)", L"C 70/85 (DIN1045-1)",
                       L"C 80/95 (DIN1045-1)", L"C 90/105 (DIN1045-1)", L"C 100/115 (DIN1045-1)"},
    .progIdDescription = L"DIN1045-1 Class",
    .classDescription = L"DIN1045_1 Class",
};

const wchar_t* const kSteel = L"BSt 500S(B) (DIN1045-1)";

}  // namespace

TEST(Din10451, RegistersAndUnregistersItself) { expectRegistersAndUnregisters(kExpected); }

TEST(Din10451, NameGradesAndListing) { expectIdentity(kExpected); }

TEST(Din10451, NoLengthForInvalidDiameters) { expectNoLengthForInvalidDiameters(kExpected); }

TEST(Din10451, DialogsAreNotOffered) { expectDialogStubs(kExpected); }

TEST(Din10451, LengthsInMetres) {
  const LengthCase cases[] = {
      {"12 mm C 20/25: 50 diameters", kOverlaps, true, 12, L"C 20/25 (DIN1045-1)", kSteel, 0, 0.6},
      {"12 mm C 20/25: basic length", kAnchorages, true, 12, L"C 20/25 (DIN1045-1)", kSteel, 0,
       0.567108},
      {"a bare grade name", kAnchorage, true, 12, L"C 20/25", kSteel, 0, 0.567108},
      {"20 mm C 30/37", kOverlaps, true, 20, L"C 30/37 (DIN1045-1)", kSteel, 0, 1.0},
      {"20 mm C 30/37", kAnchorages, true, 20, L"C 30/37 (DIN1045-1)", kSteel, 0, 0.724638},
      {"20 mm C 30/37, poor bond", kAllForms, false, 20, L"C 30/37 (DIN1045-1)", kSteel, 0.35,
       1.035197},
      {"40 mm: large bar", kAnchorages, true, 40, L"C 30/37 (DIN1045-1)", kSteel, 0, 1.575299},
      {"40 mm: large bar", kOverlaps, true, 40, L"C 30/37 (DIN1045-1)", kSteel, 0, 2.0},
      {"32 mm: no reduction", kAnchorage, true, 32, L"C 30/37 (DIN1045-1)", kSteel, 0, 1.159420},
      {"33 mm: reduced", kAnchorage, true, 33, L"C 30/37 (DIN1045-1)", kSteel, 0, 1.207729},
      {"8 mm C 50/60", kOverlap, true, 8, L"C 50/60 (DIN1045-1)", kSteel, 0, 0.4},
      {"8 mm C 50/60", kAnchorage, true, 8, L"C 50/60 (DIN1045-1)", kSteel, 0, 0.202224},
      {"half the steel", kAnchorage2, true, 12, L"C 12/15 (DIN1045-1)", kSteel, 0, 0.407609, 0, 0.5,
       1},
      {"half the steel, lap", kOverlap2, true, 12, L"C 12/15 (DIN1045-1)", kSteel, 0, 0.6, 0, 0.5,
       1},
      {"twice the steel needed", kAllForms & ~kPlain, true, 12, L"C 20/25 (DIN1045-1)", kSteel, 0,
       1.134216, 0, 2, 1},
      {"no steel needed: 10 diameters", kAnchorage2, true, 12, L"C 20/25 (DIN1045-1)", kSteel, 0,
       0.12, 0, 0, 1},
      {"depth 0.30 is still good bond", kAnchorage, false, 12, L"C 20/25 (DIN1045-1)", kSteel, 0.30,
       0.567108},
      {"depth 0.3001 is poor bond", kAnchorage, false, 12, L"C 25/30 (DIN1045-1)", kSteel, 0.3001,
       0.690131},
      {"the lower layer keeps good bond", kAnchorage, true, 12, L"C 20/25 (DIN1045-1)", kSteel, 0.5,
       0.567108},
      {"C 90/105, 36 mm, poor bond", kOverlap, false, 36, L"C 90/105 (DIN1045-1)", kSteel, 0.4,
       1.8},
      {"C 100/115, 10 mm", kAnchorage, true, 10, L"C 100/115 (DIN1045-1)", kSteel, 0, 0.221828},
      {"any steel text", kAnchorage, true, 25, L"C 12/15 (DIN1045-1)", L"whatever", 0, 1.698370},
  };
  expectLengths(kExpected.displayName, cases);
}

TEST(Din10451, UnknownConcreteGradesFail) {
  const GradeFailure failures[] = {
      {"lower-case c", L"c 20/25 (DIN1045-1)", kSteel, L"Unbekannter Betontyp"},
      {"shorter than any row", L"C 20", kSteel, L"Unbekannter Betontyp"},
      {"empty", L"", kSteel, L"Unbekannter Betontyp"},
  };
  expectGradeFailures(kExpected, failures);
}

TEST(Din10451, SteelAreasThatGiveNoLengthAreRejected) {
  auto standard = create<IVLT_ReinfStandard2>(kExpected);
  ASSERT_TRUE(standard);
  Bstr concrete(L"C 20/25 (DIN1045-1)"), steel(kSteel);
  struct Areas {
    double needed, provided;
  };
  for (Areas a : {Areas{1, 0}, Areas{0, 0}, Areas{1, -1}, Areas{-1, 1}, Areas{1, NAN}}) {
    double length = -7;
    expectInvalid(standard->AnchorageLength2(1, 12, concrete.get(), steel.get(), 0, 0, a.needed,
                                             a.provided, &length),
                  length, "anchorage with areas");
    expectInvalid(standard->OverlapLength2(1, 12, concrete.get(), steel.get(), 0, 0, 0, 0, a.needed,
                                           a.provided, &length),
                  length, "overlap with areas");
    EXPECT_EQ(manager().anchorageLength(L"DIN 1045-1", true, 12, L"C 20/25 (DIN1045-1)", kSteel, 0,
                                        0, a.needed, a.provided),
              -1);
  }
}
