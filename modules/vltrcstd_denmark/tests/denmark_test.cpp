#include "vltrcstd_national/national_testing.h"

using namespace vlt::rcstd::national::testing;

namespace {

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new Registration("vltrcstd_denmark"));

const Expected kExpected{
    .deliverable = "vltrcstd_denmark",
    .clsid = L"{2DBAAF41-9D6C-44E5-8A06-6D0BC7D2660F}",
    .libid = L"{3D4949AC-1D6D-4666-A25D-64F9C6E443B5}",
    .coclass = L"Denmark",
    .displayName = L"Denmark",
    .name = L"Denmark",
    .version = 2,
    .level = 2,
    .steelGrades = {L"K550TS (Denmark)"},
    .concreteGrades = {L"K12 (Denmark)", L"K16 (Denmark)", L"K20 (Denmark)", L"K25 (Denmark)",
                       L"K30 (Denmark)", L"K35 (Denmark)", L"K40 (Denmark)", L"K45 (Denmark)",
                       L"K50 (Denmark)", L"K55 (Denmark)", L"K60 (Denmark)"},
};

}  // namespace

TEST(Denmark, RegistersAndUnregistersItself) { expectRegistersAndUnregisters(kExpected); }

TEST(Denmark, NameGradesAndListing) { expectIdentity(kExpected); }

TEST(Denmark, NoLengthForInvalidDiameters) { expectNoLengthForInvalidDiameters(kExpected); }

TEST(Denmark, DialogsAreNotOffered) { expectDialogStubs(kExpected); }

TEST(Denmark, FiftyDiametersWhateverTheGradesAndTheBond) {
  const LengthCase cases[] = {
      {"12 mm", kAllForms, true, 12, L"K30 (Denmark)", L"K550TS (Denmark)", 0, 0.60},
      {"25 mm", kAllForms, false, 25, L"K30 (Denmark)", L"K550TS (Denmark)", 0.5, 1.25},
      {"empty grades", kAllForms, true, 12, L"", L"", 0, 0.60},
      {"unlisted grades", kAllForms, false, 16, L"C 99", L"S 1", 0.1, 0.80},
      {"the steel areas change nothing", kAllForms & ~kPlain, true, 12, L"K30 (Denmark)",
       L"K550TS (Denmark)", 0, 0.60, 0, 0, 0},
  };
  expectLengths(kExpected.displayName, cases);
}
