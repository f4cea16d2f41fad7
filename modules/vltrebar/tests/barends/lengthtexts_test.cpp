// Length texts: the unit's number and name, decimals by unit and step, the
// pre/suffix and radius forms, and rounding up and down by the parameters.
#include "barmarkfixture.h"

#include "vltrebar/shapes.h"

#include <optional>

namespace vlt::rebar::testing {
namespace {

class LengthTexts : public BarMarkTest {};

TEST_F(LengthTexts, TheTextOfALengthByUnitAndStep) {
  struct Case {
    double length;
    VLT_CNBEnums::Units unit;
    std::optional<double> step;
    const wchar_t* text;
  };
  const Case cases[] = {
      {0.85, VLT_CNBEnums::kM, {}, L"85"},
      {1.5, VLT_CNBEnums::kM, {}, L"1.50"},
      {12.3456, VLT_CNBEnums::kM, 0.005, L"12.346"},
      {12.5, VLT_CNBEnums::kM, 0.005, L"12.50"},
      {0.85, VLT_CNBEnums::kMeter, {}, L"850"},
      {1.5, VLT_CNBEnums::kMeter, {}, L"1.500"},
      {2.25, VLT_CNBEnums::kMeter, 0.00025, L"2.250"},
      {0.35, VLT_CNBEnums::kMM, {}, L"350"},
      {0.35, VLT_CNBEnums::kCM, {}, L"35"},
      {0.35, VLT_CNBEnums::kInch, {}, L"13.78"},
  };
  params().setDimPreSuffix(L"");
  for (const Case& c : cases) {
    const double* step = c.step ? &*c.step : nullptr;
    EXPECT_EQ(vltLenAsString(c.length, c.unit, 0, 0, step), CString(c.text)) << c.length << " " << c.unit;
  }
  EXPECT_EQ(vltLenAsString(1.5, VLT_CNBEnums::kM, 1, 0, nullptr), CString(L"R=1.50"));
  params().setDimPreSuffix(L"-");
  EXPECT_EQ(vltLenAsString(1.5, VLT_CNBEnums::kM, 0, 0, nullptr), CString(L"-1.50-"));
  EXPECT_EQ(vltLenAsString(1.5, VLT_CNBEnums::kM, 0, 1, nullptr), CString(L"1.50")) << "in the unit: no pre/suffix";
}

TEST_F(LengthTexts, TheUnitOfALengthAndRoundingByTheParameters) {
  double length = 2.0;
  CString unit = L"?";
  vltGetLengthInUnit(VLT_CNBEnums::kMeter, length, unit);
  EXPECT_EQ(length, 2.0);
  EXPECT_EQ(unit, CString(L"m"));
  vltGetLengthInUnit(static_cast<VLT_CNBEnums::Units>(7), length, unit);
  EXPECT_EQ(length, 2.0);
  EXPECT_EQ(unit, CString(L"m")) << "an unknown unit changes nothing";
  vltGetLengthInUnit(VLT_CNBEnums::kCM, length, unit);
  EXPECT_EQ(length, 200.0);

  params().setHookLenRoundUp(0);
  params().setPartLenRoundDown(0);
  double x = 1.0;
  specialRound(x, true, 0.01);
  EXPECT_EQ(x, 1.0) << "the flags are clear";
  params().setHookLenRoundUp(1);
  specialRound(x, true, 0.01);
  EXPECT_DOUBLE_EQ(x, 1.0 + 0.00488079071044921875);
  params().setPartLenRoundDown(1);
  x = 1.0;
  specialRound(x, false, 0.01);
  EXPECT_DOUBLE_EQ(x, 1.0 - 0.00488079071044921875);
}

}  // namespace
}  // namespace vlt::rebar::testing
