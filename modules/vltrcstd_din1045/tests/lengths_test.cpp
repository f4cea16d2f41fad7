/*
 * Checks the calculated lengths, the refusal of bad input and the grade lists of the DIN 1045
 * standard, mostly through its COM interfaces. A table of cases goes through the calls with and
 * without steel areas, and further tests require that a failing call leaves the output alone. The
 * last test works below the interfaces, where classifyDin1045Input turns raw arguments into a
 * record of small codes and din1045LengthFromTable computes a length from such a record.
 */
#include "plugin_fixture.h"
#include "vltrcstd_din1045/din1045.h"

#include <cmath>

using namespace din1045test;
using vlt::com::Bstr;
using vlt::com::ComPtr;

namespace {

// One call and its result. Lengths and widths are in metres, the diameter in millimetres.
// overlapPercentage is a fraction, so 0.2 means 20 %; it and barDistanceM are not passed on when
// `lap` is false.
struct Case {
  const char* what;
  bool lap;
  bool lowerLayer;
  double diameterMM;
  const wchar_t* concrete;
  const wchar_t* steel;
  double slabWidthM;
  double overlapPercentage;
  double barDistanceM;
  double neededAs;
  double resultingAs;
  double expected;
};

// Expected values are rounded up to whole centimetres: 0.012 x 500 / (7 x 1.8) = 0.476 gives 0.48.
// Several rows sit in pairs around a limit. At 16 mm a lap takes the factor 1.4 (0.635 x 1.4 =
// 0.889, so 0.89), at 15.99 mm it takes 1.2 (0.761, so 0.77). Zone II doubles the anchorage length
// (0.952, so 0.96) but raises the lap above 50 % by just half (1.746 x 1.5 = 2.619, so 2.62). B 15
// with BSt 420 comes to exactly 0.60, which floating-point noise must not push to 0.61.
const Case kCases[] = {
    {"anchorage 12 mm B 25", false, true, 12, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)", 0, 0, 0,
     1, 1, 0.48},
    {"lap, wide spacing, factor held at 1", true, true, 12, L"B 25 (DIN 1045)",
     L"BST 500 (DIN 1045)", 0, 0.2, 0.2, 1, 1, 0.48},
    {"lap above 50 %, 20 mm", true, true, 20, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)", 0, 1, 0.1,
     1, 1, 1.75},
    {"lap above 50 %, 20 mm, bond zone II", true, false, 20, L"B 25 (DIN 1045)",
     L"BST 500 (DIN 1045)", 0.3, 1, 0.1, 1, 1, 2.62},
    {"16 mm takes the larger column", true, true, 16, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)", 0,
     0.2, 0, 1, 1, 0.89},
    {"15.99 mm the smaller", true, true, 15.99, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)", 0, 0.2,
     0, 1, 1, 0.77},
    {"ratio 2 counts as 1", false, true, 12, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)", 0, 0, 0, 2,
     1, 0.48},
    {"no steel needed", false, true, 12, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)", 0, 0, 0, 0, 1,
     0.0},
    {"half the steel", false, true, 12, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)", 0, 0, 0, 1, 2,
     0.24},
    {"width 0.25 stays in zone I", false, false, 12, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)",
     0.25, 0, 0, 1, 1, 0.48},
    {"width 0.2501 is zone II", false, false, 12, L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)",
     0.2501, 0, 0, 1, 1, 0.96},
    {"empty grades are BSt 500 and B 25", false, true, 12, L"", L"", 0, 0, 0, 1, 1, 0.48},
    {"BSt 420, B 15", false, true, 14, L"B 15 (DIN 1045)", L"BST 420 (DIN 1045)", 0, 0, 0, 1, 1,
     0.60},
    {"B 55", false, true, 25, L"B 55 (DIN 1045)", L"BST 500 (DIN 1045)", 0, 0, 0, 1, 1, 0.60},
    {"lap up to 50 %, 10 mm", true, true, 10, L"B 35 (DIN 1045)", L"BST 500 (DIN 1045)", 0, 0.5, 0,
     1, 1, 0.46},
    {"lap just above 50 %", true, true, 10, L"B 35 (DIN 1045)", L"BST 500 (DIN 1045)", 0,
     0.5000001, 0, 1, 1, 0.52},
    {"lap just above 20 %", true, true, 10, L"B 35 (DIN 1045)", L"BST 500 (DIN 1045)", 0,
     0.2000001, 0, 1, 1, 0.46},
    {"exactly 10 diameters is not wide", true, true, 12, L"B 25 (DIN 1045)",
     L"BST 500 (DIN 1045)", 0, 0.2, 0.12, 1, 1, 0.58},
};

}  // namespace

TEST_F(Registered, LengthsOfTheTables) {
  auto standard = create<IVLT_ReinfStandard2>();
  ASSERT_TRUE(standard);
  for (const Case& c : kCases) {
    Bstr concrete(c.concrete), steel(c.steel);
    // True is passed as 1, not as VARIANT_TRUE, which is -1. The standard has to accept it: read
    // as false, the first row would fall into zone II and give 0.96.
    const VARIANT_BOOL lower = c.lowerLayer ? 1 : 0;
    // No calculation yields a negative length, so -7 still standing afterwards means that nothing
    // was written.
    double length = -7;
    const HRESULT hr =
        c.lap ? standard->OverlapLength2(lower, c.diameterMM, concrete.get(), steel.get(),
                                         c.slabWidthM, 0, c.overlapPercentage, c.barDistanceM,
                                         c.neededAs, c.resultingAs, &length)
              : standard->AnchorageLength2(lower, c.diameterMM, concrete.get(), steel.get(),
                                           c.slabWidthM, 0, c.neededAs, c.resultingAs, &length);
    EXPECT_EQ(hr, S_OK) << c.what;
    EXPECT_NEAR(length, c.expected, 1e-9) << c.what;
    // The forms without areas take the areas as equal.
    if (c.neededAs == c.resultingAs) {
      // The result codes of the plain forms are not looked at; a failing call would show as -7 in
      // the comparison.
      double plain = -7;
      if (c.lap)
        standard->OverlapLength(lower, c.diameterMM, concrete.get(), steel.get(), c.slabWidthM, 0,
                                c.overlapPercentage, c.barDistanceM, &plain);
      else
        standard->AnchorageLength(lower, c.diameterMM, concrete.get(), steel.get(), c.slabWidthM,
                                  0, &plain);
      EXPECT_NEAR(plain, c.expected, 1e-9) << c.what;
    }
  }
}

TEST_F(Registered, UnknownGradesFailWithTheirMessages) {
  auto standard = create<IVLT_ReinfStandard2>();
  ASSERT_TRUE(standard);
  struct Bad {
    const wchar_t* concrete;
    const wchar_t* steel;
    const wchar_t* message;
  };
  // Grade names must match whole and in case: the first row lacks the suffix, the second is in
  // lower case. In the third both grades are unknown, which fixes the order of the tests.
  const Bad kBad[] = {
      {L"B 25 (DIN 1045)", L"BST 500", L"Unbekannte Stahlsorte"},
      {L"b 25 (din 1045)", L"BST 500 (DIN 1045)", L"Unbekannter Betontyp"},
      {L"C 20/25", L"S 500", L"Unbekannte Stahlsorte"},  // steel is tested first
  };
  for (const Bad& b : kBad) {
    Bstr concrete(b.concrete), steel(b.steel);
    double length = -7;
    EXPECT_EQ(standard->AnchorageLength(1, 12, concrete.get(), steel.get(), 0, 0, &length), E_FAIL);
    EXPECT_EQ(length, -7) << "nothing written on failure";
    std::wstring source;
    GUID iid{};
    EXPECT_EQ(lastErrorDescription(&source, &iid), b.message);
    EXPECT_EQ(source, L"ReinfStandard_DIN1045.DIN1045.3");
    // The error names the base interface, although the call came in through IVLT_ReinfStandard2.
    EXPECT_EQ(iid, IID_IVLT_ReinfStandard);
  }
  // A ratio that is no number, infinite or negative is no valid request.
  Bstr concrete(L"B 25 (DIN 1045)"), steel(L"BST 500 (DIN 1045)");
  double length = -7;
  // The quotients are no number, infinity, -1 and -0.5. Zero needed steel over a positive area is
  // different: it is valid and gives the length 0.
  for (auto [needed, provided] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {-1.0, 1.0}, {1.0, -2.0}}) {
    EXPECT_EQ(standard->AnchorageLength2(1, 12, concrete.get(), steel.get(), 0, 0, needed,
                                         provided, &length),
              E_INVALIDARG)
        << needed << "/" << provided;
    EXPECT_EQ(standard->OverlapLength2(1, 12, concrete.get(), steel.get(), 0, 0, 0.2, 0, needed,
                                       provided, &length),
              E_INVALIDARG);
  }
  // So is a diameter that is negative or no number.
  for (double diameter : {-12.0, std::nan(""), static_cast<double>(INFINITY)}) {
    EXPECT_EQ(standard->AnchorageLength(1, diameter, concrete.get(), steel.get(), 0, 0, &length),
              E_INVALIDARG);
    // The areas are valid here, so the diameter alone must cause the refusal.
    EXPECT_EQ(standard->AnchorageLength2(1, diameter, concrete.get(), steel.get(), 0, 0, 1,
                                               1, &length),
              E_INVALIDARG);
  }
  // One variable served all the calls since the ratio loop, so a single write by any of them would
  // show here.
  EXPECT_EQ(length, -7);
}

TEST_F(Registered, PropertiesAndGradeLists) {
  auto standard = create<IVLT_ReinfStandard>();
  ASSERT_TRUE(standard);
  Bstr name;
  ASSERT_EQ(standard->get_name(name.put()), S_OK);
  EXPECT_EQ(name.view(), L"DIN 1045");
  LONG id = 0;
  ASSERT_EQ(standard->get_VLTStliTabId(&id), S_OK);
  EXPECT_EQ(id, 1);

  // Reads a string array back into a vector. The upper bound is inclusive, and an empty array has
  // -1 there, so the loop does not run. SafeArrayGetElement hands out a copy of each string, which
  // `item` frees at the end of its pass.
  auto listOf = [](const VARIANT& v) {
    std::vector<std::wstring> items;
    EXPECT_EQ(v.vt, VT_ARRAY | VT_BSTR);
    LONG lb = -1, ub = -1;
    SafeArrayGetLBound(v.parray, 1, &lb);
    SafeArrayGetUBound(v.parray, 1, &ub);
    EXPECT_EQ(lb, 0);
    for (LONG i = 0; i <= ub; ++i) {
      Bstr item;
      SafeArrayGetElement(v.parray, &i, item.put());
      items.push_back(item.str());
    }
    return items;
  };
  vlt::com::Variant steel;
  steel->vt = VT_BSTR;  // the answer replaces what the variant held
  steel->bstrVal = SysAllocString(L"old");
  ASSERT_EQ(standard->get_AvailableSteelGrades(steel.get()), S_OK);
  // Comparing whole vectors fixes the order of the grades as well as their names.
  EXPECT_EQ(listOf(*steel.get()),
            (std::vector<std::wstring>{L"BST 420 (DIN 1045)", L"BST 500 (DIN 1045)"}));
  vlt::com::Variant concrete;
  ASSERT_EQ(standard->get_AvailableConcreteGrades(concrete.get()), S_OK);
  EXPECT_EQ(listOf(*concrete.get()),
            (std::vector<std::wstring>{L"B 15 (DIN 1045)", L"B 25 (DIN 1045)", L"B 35 (DIN 1045)",
                                       L"B 45 (DIN 1045)", L"B 55 (DIN 1045)"}));
}

TEST(Din1045Rules, ClassificationCodes) {
  auto in = std::get<VLT_DIN1045Input>(classifyDin1045Input(
      false, 12, L"B 45 (DIN 1045)", L"BST 420 (DIN 1045)", 0.3, 45, 0.2, 0.2, 1, 4));
  // Steel codes do not follow the grade list: BST 420 comes first there but has code 2. Concrete
  // codes do, with B 45 as the fourth.
  EXPECT_EQ(in.steel, 2);
  // Not in the lower layer and 0.3 m wide, over the limit of 0.25, so zone II; the angle of 45
  // does not change that.
  EXPECT_EQ(in.bondZone, 2);
  EXPECT_EQ(in.concrete, 4);
  EXPECT_EQ(in.alpha1, 1);
  EXPECT_EQ(in.lapShare, 1);
  // 0.2 m is more than ten diameters, 0.12 m.
  EXPECT_EQ(in.wideSpacing, 1);
  EXPECT_EQ(in.asRatio, 0.25);
  // The limits 0.2 and 0.5 belong to the lower class; the smallest step above moves to the next
  // code.
  for (auto [share, code] : {std::pair{0.2, 1}, {0.2000001, 2}, {0.5, 2}, {0.5000001, 3}}) {
    auto c = std::get<VLT_DIN1045Input>(
        classifyDin1045Input(true, 12, L"", L"", 0, 0, share, 0, 1, 1));
    EXPECT_EQ(c.lapShare, code) << share;
  }
  // A record whose lap share was never chosen gives the factor 1.
  VLT_DIN1045Input lap;
  lap.kind = 2;
  lap.lapShare = 0;
  lap.bondZone = 1;
  // The diameter is in metres here, unlike the millimetres of the interface calls. The factor 1
  // leaves the plain 0.476, up to 0.48.
  EXPECT_NEAR(din1045LengthFromTable(0.012, lap), 0.48, 1e-12);
  // Concrete codes end at 5 for B 55. A code outside the table yields no number instead of an
  // error, so callers have to test for it.
  lap.concrete = 9;
  EXPECT_TRUE(std::isnan(din1045LengthFromTable(0.012, lap)));
}
