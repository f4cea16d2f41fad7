#include "vltrcstd_national/national_testing.h"

using namespace vlt::rcstd::national::testing;

namespace {

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new Registration("vltrcstd_bbk94"));

const Expected kExpected{
    .deliverable = "vltrcstd_bbk94",
    .clsid = L"{68DF897C-BC78-4172-95FF-A55800975837}",
    .libid = L"{A841698C-2882-42AE-99C8-546D73040A24}",
    .coclass = L"BBK94",
    .displayName = L"BBK94",
    .name = L"BBK94",
    .version = 2,
    .level = 2,
    .steelGrades = {L"B500BT (BBK94)", L"KS600ST (BBK94)"},
    .concreteGrades = {L"K25 (BBK94)", L"K30 (BBK94)", L"K35 (BBK94)", L"K40 (BBK94)",
                       L"K45 (BBK94)", L"K50 (BBK94)", L"K55 (BBK94)", L"K60 (BBK94)",
                       L"K70 (BBK94)", L"K80 (BBK94)"},
};

const wchar_t* const kB500 = L"B500BT (BBK94)";
const wchar_t* const kKs600 = L"KS600ST (BBK94)";
const wchar_t* const kK30 = L"K30 (BBK94)";

}  // namespace

TEST(Bbk94, RegistersAndUnregistersItself) { expectRegistersAndUnregisters(kExpected); }

TEST(Bbk94, NameGradesAndListing) { expectIdentity(kExpected); }

TEST(Bbk94, NoLengthForInvalidDiameters) { expectNoLengthForInvalidDiameters(kExpected); }

TEST(Bbk94, DialogsAreNotOffered) { expectDialogStubs(kExpected); }

TEST(Bbk94, OneLengthForEveryRequestInMetres) {
  // Every form answers the same length; the steel areas are not read.
  const LengthCase cases[] = {
      {"12 mm K30, lower layer", kAllForms, true, 12, kK30, kB500, 0.3, 0.436724, 0, 1, 2},
      {"25 mm", kAllForms, true, 25, kK30, kB500, 0, 1.605601},
      {"8 mm: the second formula governs", kAllForms, true, 8, kK30, kB500, 0, 0.271739},
      // Above the lower layer the bond factor falls with the depth, from 1
      // at 0.1 m to 0.7 from 0.25 m on, and stays within these bounds.
      {"upper layer, 0.30 m", kAllForms, false, 12, kK30, kB500, 0.30, 0.623891},
      {"upper layer, 0.20 m", kAllForms, false, 12, kK30, kB500, 0.20, 0.545905},
      {"upper layer, 0.10 m", kAnchorage, false, 12, kK30, kB500, 0.10, 0.436724},
      {"upper layer, 0.05 m: held at 1", kAnchorage, false, 12, kK30, kB500, 0.05, 0.436724},
      {"upper layer, no depth: held at 1", kOverlap, false, 12, kK30, kB500, 0, 0.436724},
      {"KS600ST, K80, 16 mm, 0.175 m", kOverlap2, false, 16, L"K80 (BBK94)", kKs600, 0.175,
       0.626959},
      {"KS600ST", kAllForms, true, 12, kK30, kKs600, 0, 0.524068},
      {"K50, 20 mm", kAnchorage2, true, 20, L"K50 (BBK94)", kB500, 0, 0.776398},
      {"without concrete grade", kAllForms, true, 12, L"", kB500, 0, 0.698758},
  };
  expectLengths(kExpected.displayName, cases);
}

TEST(Bbk94, UnknownGradesFail) {
  const GradeFailure failures[] = {
      {"unlisted steel", kK30, L"B500 (BBK94)", L"Unbekannte Stahlsorte"},
      {"no steel", kK30, L"", L"Unbekannte Stahlsorte"},
      {"steel is tested first", L"K20", L"S", L"Unbekannte Stahlsorte"},
      {"unlisted concrete", L"K20 (BBK94)", kB500, L"Unbekannter Betontyp"},
      {"concrete in lower case", L"k30 (bbk94)", kKs600, L"Unbekannter Betontyp"},
  };
  expectGradeFailures(kExpected, failures);
}
