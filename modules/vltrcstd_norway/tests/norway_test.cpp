#include "vltrcstd_national/national_testing.h"

using namespace vlt::rcstd::national::testing;

namespace {

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new Registration("vltrcstd_norway"));

const Expected kExpected{
    .deliverable = "vltrcstd_norway",
    .clsid = L"{FDBBF203-CA46-3201-A54F-F42DB89EDA8E}",
    .libid = L"{B3CFEEA7-F3C6-3201-B4E6-F4F4858F993B}",
    .coclass = L"Norway",
    .displayName = L"Norway",
    .name = L"Norway",
    .version = 2,
    .level = 2,
    .steelGrades = {L"B500C (Norway)"},
    .concreteGrades = {L"C15 (Norway)", L"C25 (Norway)", L"C35 (Norway)", L"C45 (Norway)",
                       L"C55 (Norway)", L"C65 (Norway)", L"C75 (Norway)", L"C85 (Norway)",
                       L"C95 (Norway)", L"C105 (Norway)", L"C115 (Norway)"},
};

}  // namespace

TEST(Norway, RegistersAndUnregistersItself) { expectRegistersAndUnregisters(kExpected); }

TEST(Norway, NameGradesAndListing) { expectIdentity(kExpected); }

TEST(Norway, NoLengthForInvalidDiameters) { expectNoLengthForInvalidDiameters(kExpected); }

TEST(Norway, DialogsAreNotOffered) { expectDialogStubs(kExpected); }

TEST(Norway, FiftyDiametersWhateverTheGradesAndTheBond) {
  const LengthCase cases[] = {
      {"12 mm", kAllForms, true, 12, L"C35 (Norway)", L"B500C (Norway)", 0, 0.60},
      {"25 mm", kAllForms, false, 25, L"C35 (Norway)", L"B500C (Norway)", 0.5, 1.25},
      {"empty grades", kAllForms, true, 12, L"", L"", 0, 0.60},
      {"unlisted grades", kAllForms, false, 16, L"C 99", L"S 1", 0.1, 0.80},
      {"the steel areas change nothing", kAllForms & ~kPlain, true, 12, L"C35 (Norway)",
       L"B500C (Norway)", 0, 0.60, 0, 0, 0},
  };
  expectLengths(kExpected.displayName, cases);
}
